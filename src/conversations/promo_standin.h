// Stand-in for the conversation engine's state until it exists.
#pragma once

#include <string>

struct PromoState {
  int matchPromo = 0;                  // the running promo, 0 none
  int promoFoc = 0;                    // the scene person the speech bubble points at, 0 none
  int negStage = 0;                    // 1 while the running promo asks the user a question
  int promoTim = 0;                    // ticks of the running page
  std::string promoLineA, promoLineB;  // the words on show
};
static_assert(sizeof(PromoState) < 1 << 20, "reset on the stack: keep it small");

inline PromoState promo;
