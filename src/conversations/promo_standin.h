// Stand-in for the conversation engine's state until it exists.
#pragma once

#include <string>

struct PromoState {
  int matchPromo = 0;                      // the running promo, 0 none
  int promoFoc = 0;                        // the scene person the speech bubble points at, 0 none
  int negStage = 0;                        // 0 talk, 1 the question to the user, 2 its outcome
  int promoTim = 0;                        // ticks of the running page
  std::string promoLineA, promoLineB;      // the words on show
  int promoColourA = 0, promoColourB = 0;  // 0xRRGGBB of each line for this tick
  int promoReact = 0;                      // the last page of the stage whose consequence ran
  int negVerdict = 0;                      // the answer: 0 none yet, 1 the first, -1 the second
  int promoSelection = 1;                  // the answer a game controller has on, 1 or 2
  std::string optionA, optionB;            // the agreeing and the refusing answer
  bool bubbleShown = false;                // lines were drawn and want hiding once they stop
  std::string shownLineA;                  // the first line last drawn, to tell it from the clock
};
static_assert(sizeof(PromoState) < 1 << 20, "reset on the stack: keep it small");

inline PromoState promo;
