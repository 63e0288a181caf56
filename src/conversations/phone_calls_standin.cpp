/*
 * Answering a phone only plays the held-to-ear gesture; the prop is ignored.
 */
#include "conversations/phone_calls_standin.h"

#include "bodies/player.h"
#include "core/random.h"

namespace {
constexpr int kPhoneAtEar = 1001;
}

void AnswerPhone(int person, int) { FakePhoneCall(person); }

void FakePhoneCall(int person) {
  if (person < 1 || person > players.no_plays || person >= kPlayerRows) return;
  auto& p = players;
  const size_t n = PlayerRow(person);
  p.pTauntFrame[n] = kPhoneAtEar;
  p.pTaunt[n] = 30;
  if (p.pControl[n] == 0) {
    // Drawn once, so that the gesture and the state's counter last equally long.
    const int hold = Rnd(30, 300);
    p.pTaunt[n] = hold;
    p.pAnimTim[n] = -hold;
  }
}
