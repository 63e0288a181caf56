// Talk about super powers: the user's own thoughts when he has none or has lost them, offers to
// give them back, to teach a power or flight, to hand a super identity on or take the user's,
// and serums that keep the super form, tame it or cure it.
#pragma once

#include <span>

#include "conversations/promo_scripts.h"

// The rows of the power promos, in the civilian family's range.
std::span<const PromoScript> PowerPromoScripts();
