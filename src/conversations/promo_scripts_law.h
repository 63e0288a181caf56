// The law officers' promos: a witness of the user's violence tells him to break up a fight
// (301), or demands back a prop he has just snatched (305).
#pragma once

#include <span>

#include "conversations/promo_scripts.h"

// The rows of promos 301 and 305, in the staff family's range.
std::span<const PromoScript> LawPromoScripts();
