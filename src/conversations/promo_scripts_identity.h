// The identity and side promos: what people say about a secret identity they saw revealed or
// suspect, and about sides and partners (sidekick offers and splits, recruiting, joining,
// rivalry, peace, and a city ruled by one side).
#pragma once

#include <span>

#include "conversations/promo_scripts.h"

// The rows of the identity and side promos, in the civilian family's range.
std::span<const PromoScript> IdentityPromoScripts();
