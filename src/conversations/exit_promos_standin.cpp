/*
 * Starts a promo by overwriting the shared promo state, and tells whether a scene person is fit
 * for one. The page clock is held in both promo and promoPages, so whatever sets it here writes
 * both.
 */
#include "conversations/exit_promos_standin.h"

#include <cstddef>

#include "bodies/player.h"
#include "conversations/promo_page_standin.h"
#include "conversations/promo_standin.h"
#include "world/arena.h"

void TriggerPromo(int speaker, int addressee, int promoId) {
  // A start replaces whatever ran: nothing of the old promo survives.
  promo.matchPromo = promoId;
  promo.promoFoc = speaker;
  promo.promoTim = promoPages.promoTim = -10;
  promo.negStage = promo.negVerdict = promo.promoReact = 0;
  promo.promoSelection = 1;
  promoPageState.promoPage = 1;
  promoPages.promoActor = {0, addressee, speaker};
}

int PromoViable(int person) {
  // The range test guards the array reads below; person 0, the absent speaker, gets 0.
  if (person < 1 || person > kMaxPlays) return 0;
  const auto n = static_cast<std::size_t>(person);
  const auto& p = players;
  const bool inside = p.pX[n] > 0 && p.pX[n] < arena.arenaWidth &&
                      p.pGround[n] >= arena.arenaHorizon && p.pGround[n] <= arena.arenaHeight;
  return inside && p.pDead[n] == 0 && p.pActive[n] > 1 && p.pFreezeFrame[n] == 0 ? 1 : 0;
}

void ShowPromoAtOnce() { promo.promoTim = promoPages.promoTim = 0; }
