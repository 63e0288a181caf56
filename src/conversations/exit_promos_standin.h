// Stand-in for the conversation engine's start of a promo and the page state the exits use,
// until the conversations exist.
#pragma once

#include <array>

struct PromoPages {
  // The page clock as the animation overlays read it; kept equal to promo.promoTim, which the
  // pause menu and the controllers read, until the conversations hold the one clock.
  int promoTim = 0;
  int promoVariable = 0;  // the promo's subject (a door kept for after a war promo)
  std::array<int, 3> promoActor = {0, 0, 0};  // [1] the addressee, [2] the speaker; 0 none
};
static_assert(sizeof(PromoPages) < 1 << 20, "reset on the stack: keep it small");

inline PromoPages promoPages;

// Starts the promo at once between two scene persons (the speaker may be 0); its first page
// waits 10 ticks unless the caller sets promoTim to 0.
void TriggerPromo(int speaker, int addressee, int promoId);
// 1 when the scene person may take part in a promo: on the floor, alive, present, not frozen.
int PromoViable(int person);
// Shows the running promo's first page without its delay (both page clocks to 0).
void ShowPromoAtOnce();
