// What a team-mate says about the district's ruler and the opponents around, and the offers of
// freedom made through the bars of the Prison Block's cells.
#pragma once

#include <span>

#include "conversations/promo_scripts.h"

// The rows of the district and cell promos, in the civilian family's range.
std::span<const PromoScript> BossPromoScripts();
