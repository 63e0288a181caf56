// The love and friendship talks of the peer family: courtship and matchmaking, the news of the
// user's new friends and enemies, kisses seen, a loved one taken by another, and break-ups.
#pragma once

#include <span>

#include "conversations/promo_scripts.h"

// The rows of promos 157 to 198 that the game queues, in the peer family's range.
std::span<const PromoScript> LovePromoScripts();
