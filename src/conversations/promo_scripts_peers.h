// The peer promos: what an ordinary person of the scene says to the user about what he has just
// done to him or near him (blows, killings, props taken and given, seats and beds, reading and
// sweeping, injuries, clothes, sides and grudges).
#pragma once

#include <span>

#include "conversations/promo_scripts.h"

// The rows of promos 101 to 156, in the peer family's range.
std::span<const PromoScript> PeerPromoScripts();
