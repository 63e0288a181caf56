// Shared set-up of the promo tests: persons who can see each other and be seen.
#pragma once

#include <cstddef>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "control/control_state.h"
#include "conversations/promo.h"
#include "core/whole_number.h"

namespace promo_test {

// Person v wears a whole body in both identities, at full size and opacity.
inline void Seen(int v) {
  const auto n = static_cast<std::size_t>(v);
  players.pScale[n] = 100;
  for (int limb = 1; limb <= no_limbs; ++limb)
    players.pLimbAlpha[n][static_cast<std::size_t>(limb)] = 1;
  for (std::size_t id = 1; id <= 2; ++id)
    for (int slot = 1; slot <= kSlotCount; ++slot)
      roster.charLimb[n][id][static_cast<std::size_t>(slot)] = slot <= 13;
}

// When a question waits and answers count, gives the user's answer for the next tick: 1 a touch
// on the first, 2 the back key. Whether it was asked.
inline bool AnswerIfAsked(int answer) {
  if (promo.negStage != kStageQuestion || promo.negVerdict != 0 || promo.promoTim <= 10)
    return false;
  if (answer == 1) {
    ctl.cClick = 1;
    pads.cMouseX = 300;
    pads.cMouseY = 339;
  } else {
    ctl.cExit = 1;
  }
  return true;
}

// A roster value as the game reads it: a never-written NaN is 0.
inline int Whole(double value) { return ToWhole(value); }

}  // namespace promo_test
