// The phone calls the user's person hears: tips, strangers, threats, an admirer, and the
// maker's calls about its other games and pages.
#pragma once

#include <span>

#include "conversations/promo_scripts.h"

// The rows of the calls 403 to 424, in the phone family's range.
std::span<const PromoScript> PhonePromoScripts();
