/*
 * Folds the game date into hours: 5-day weeks, 20-day months, 240-day years.
 */
#include "conversations/promo_clock_standin.h"

#include "core/game_state.h"

int EncodedTime() {
  const GameProgress& g = gam;
  return (((g.gamYear - 1) * 240 + (g.gamMonth - 1) * 20 + (g.gamWeek - 1) * 5 + g.gamDay - 1) *
          24) +
         g.gamHours;
}
