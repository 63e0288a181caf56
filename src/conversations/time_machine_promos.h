// The time machine's two questions: record the present as the moment to come back to, and go
// back to the recorded moment. The user thinks aloud in the machine; nobody else takes part.
#pragma once

#include <span>

#include "conversations/promo_scripts.h"

// The rows of promos 127 (record) and 128 (go back), in the peer family's range.
std::span<const PromoScript> TimeMachinePromoScripts();
