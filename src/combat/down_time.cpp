/*
 * Turns pain and remaining health into ticks on the ground, picks the state for someone hit while
 * down from their animation and its tick, and decides whether someone getting up can be hit. The
 * functions do not call one another, and only GroundReaction writes to the players table.
 */
#include "combat/down_time.h"

#include <string>

#include "bodies/player.h"
#include "control/control_queries.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "platform/log.h"

int GetDT(int person, int pain) {
  const double health =
      ValidPersonRow(person, "GetDT") ? players.pHealth[static_cast<size_t>(person)] : 0;
  const double share = health / 10000 * 100;
  // Lower health lengthens the stay: pain 500 at health 10000 gives 5 x (250 - 100) / 5 = 150
  // ticks, and at health 0 gives 250. An invalid person counts as health 0.
  const int base = ToWhole(pain / 100.0 * ((250 - share) / 5));
  return ToWhole(base * RndDec(0.75, 1.25));
}

int AddDT(int pain) { return ToWhole(pain * RndDec(0.5, 1)); }

int GroundReaction(int person) {
  if (!ValidPersonRow(person, "GroundReaction")) return 69;
  auto& p = players;
  const size_t n = static_cast<size_t>(person);
  const int a = p.pAnim[n], t = p.pAnimTim[n];
  // Later rules win; the rolling falls turn over part-way, so their tick decides the side.
  int r = 69;
  if (a == -1) r = 68;
  if (a == 51 || a == 52 || (a == 50 && t <= 5)) r = 68;
  if ((a == 53 && t >= 6) || (a == 55 && t >= 8)) r = 68;
  if (a == 66 || a == 68 || a == 90 || a == 100 || a == 109 || a == 1301) r = 68;
  if (a == 77 && p.pAnimFrame[n] == 54) r = 68;
  if (a == 96) r = 79;
  if (a == 1205 || a == 1208) r = 68;
  p.pStagger[n] = p.pX[n];
  platform::Log("anim " + std::to_string(a) + " (at animTim " + std::to_string(t) + " with frame " +
                std::to_string(p.pAnimFrame[n]) + ") caused reaction " + std::to_string(r));
  return r;
}

int RisingImmunity(int person) {
  if (!ValidPersonRow(person, "RisingImmunity")) return 0;
  const auto& p = players;
  const size_t n = static_cast<size_t>(person);
  if (p.pDT[n] > 0 || p.pDead[n] != 0) return 0;
  const int a = p.pAnim[n];
  // Someone without control is immune throughout states 90 to 98; a controlled person must be
  // pressing something.
  if (p.pControl[n] <= 0) return a >= 90 && a <= 98 ? 1 : 0;
  const bool dirOrAction = a == 90 || a == 91 || a == 92 || a == 95 || a == 96 || a == 97;
  if (dirOrAction && (DirPressed(person) || ActionPressed(person))) return 1;
  if ((a == 93 || a == 94 || a == 98) && ActionPressed(person)) return 1;
  return 0;
}
