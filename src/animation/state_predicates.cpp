/*
 * Turns a person's animation state number, its timer and its grapple links into small answers: a
 * hit class, a gesture class, or yes and no. Answers are worked out afresh from the players table
 * at each call, and nothing is written back to it. AttackViable, KnockViable and GrimaceViable
 * judge a person in state -1 through the state of its grappler. CollapseViable leans on
 * AttackViable for states 1001 to 1299, so changing the hit classes there also changes who can
 * collapse. A row that fails ValidPersonRow gets 0.
 */
#include "animation/state_predicates.h"

#include <cmath>

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "core/game_state.h"
#include "objects/prop_handling.h"
#include "world/arena.h"
#include "world/scene_assembly.h"

namespace {

bool In(int a, int low, int high) { return a >= low && a <= high; }

// A partner named by a move link; 0 or a bad number reads as nobody.
bool Linked(int other) { return other > 0 && other < kPlayerRows; }

// Nobody reads as state 0, which lies outside the ranges the callers test, so a missing partner
// matches none of them.
int StateOf(int other) { return Linked(other) ? players.pAnim[PlayerRow(other)] : 0; }

int StretchedOf(int other) { return Linked(other) ? players.pStretched[PlayerRow(other)] : 0; }

}  // namespace

int AttackViable(int person) {
  if (!ValidPersonRow(person, "AttackViable")) return 0;
  const auto& p = players;
  const size_t n = PlayerRow(person);
  const int a = p.pAnim[n];
  const int t = p.pAnimTim[n];
  // Later rules override earlier ones; the order is what makes 100 class 4 and 1300 class 1.
  int r = 1;
  if (a == 95 || a == 96) r = 2;
  if (In(a, 106, 109)) r = 2;
  if (a == 112 || a == 113) r = 2;
  if (a > 1000 && a < 1200 && p.pLowerFrame[n] == 10) r = 2;
  if (a == 1019) r = 2;
  if (a == 92 || a == 93 || a == 94 || a == 98) r = 3;
  if (a == 79 || a == 100 || a == 1020) r = 3;
  if (In(a, 50, 59) || In(a, 66, 69) || a == 77 || a == 78) r = 4;
  if (a == 90 || a == 91 || a == 100 || a == 101) r = 4;
  // State 109 is already class 2 from the 106 to 109 rule; these two frames raise it to 4, so this
  // line must stay below that rule.
  if (a == 109 && (p.pAnimFrame[n] == 1091 || p.pAnimFrame[n] == 1092)) r = 4;
  // Ticks up to 4 give 4, 5 to 11 give 0, 12 to 14 give 2 and 15 onward give 1. At tick 20 both
  // later tests hold, so the larger limit has to come last.
  if (a == 99) {
    r = 0;
    if (t <= 4) r = 4;
    if (t >= 12) r = 2;
    if (t >= 15) r = 1;
  }
  // The class climbs with the timer: tick 3 gives 2, tick 5 gives 3 and tick 9 gives 4. State 105
  // below runs the other way, from 3 down to 1.
  if (a == 103) r = t >= 8 ? 4 : t >= 4 ? 3 : 2;
  if (a == 104) r = 4;
  if (a == 105) r = t >= 8 ? 1 : t >= 4 ? 2 : 3;
  // State 1101 at tick 500 gives 0 and at tick 1500 gives 2. Up to tick 100, and at exactly 1000,
  // the class from the earlier rules stands.
  if (a == 1101 || a == 1110 || a == 1202) {
    if (t > 100 && t < 1000) r = 0;
    if (t > 1000) r = 2;
  }
  if (a == 1106 || a == 1107 || a == 1204 || a == 1205 || a == 1206 || In(a, 1208, 1210)) {
    if (t > 100 && t < 1000) r = 0;
    if (t > 1000) r = 4;
  }
  if ((a == 1108 || a == 1114 || a == 1118) && t > 100) r = 0;
  if (a > 1200 && a < 1300 && a != 1201 && a != 1203 && a != 1207 && t > 100) r = 0;
  if (a >= 1301 && a < 1400) r = 0;
  // Here the person holds someone, so the partner's pStretched decides; the -1 rule below reads
  // the person's own, because there the person is the one held.
  if (In(a, 209, 399)) r = StretchedOf(p.pGrappling[n]) != 0 ? 1 : 0;
  if (In(a, 410, 499)) {
    r = 0;
    if (StretchedOf(p.pGrappling[n]) != 0) r = (a == 413 || a == 416 || In(a, 426, 429)) ? 4 : 2;
  }
  if (a == -1) {
    r = 0;
    const int m = StateOf(p.pGrappler[n]);
    if (In(m, 400, 403)) r = 4;
    if (In(m, 201, 204)) r = 1;
    if (In(m, 209, 399) && p.pStretched[n] != 0) r = 1;
    if (In(m, 410, 499) && p.pStretched[n] != 0) r = 4;
  }
  if (a == 30 || a == 32 || a == 33 || a == 34) r = 0;
  if (In(a, 70, 76) || In(a, 80, 89)) r = 0;
  if (a == 102) r = 0;
  return r;
}

int CollapseViable(int person) {
  if (!ValidPersonRow(person, "CollapseViable")) return 0;
  const auto& p = players;
  const size_t n = PlayerRow(person);
  const int a = p.pAnim[n];
  switch (a) {
    case 0:
    case 4:
    case 6:
    case 8:
    case 10:
    case 11:
    case 20:
    case 21:
    case 31:
    case 33:
    case 35:
    case 36:
    case 37:
    case 41:
    case 121:
    case 60:
    case 61:
    case 96:
    case 97:
    case 132:
    case 200:
    case 404:
    case 405:
      return 1;
    default:
      break;
  }
  if (a == 201) return p.pAnimTim[n] > 3 ? 1 : 0;
  if (a == 400) return p.pGrappling[n] == 0 ? 1 : 0;
  // State 1101 at tick 500 has hit class 0 and so cannot collapse; only class 1 passes.
  if (a > 1000 && a < 1300) return AttackViable(person) == 1 ? 1 : 0;
  return 0;
}

int KnockViable(int person) {
  if (!ValidPersonRow(person, "KnockViable")) return 0;
  const auto& p = players;
  const size_t n = PlayerRow(person);
  const int a = p.pAnim[n];
  if (a == 6 || a == 8 || In(a, 80, 83)) return 1;
  // A held person borrows its grappler's state, so both partners of a move in these ranges answer
  // 1.
  const int s = a == -1 ? StateOf(p.pGrappler[n]) : a;
  return In(s, 210, 399) || In(s, 410, 499) ? 1 : 0;
}

int TauntViable(int person) {
  if (!ValidPersonRow(person, "TauntViable")) return 0;
  const auto& p = players;
  const size_t n = PlayerRow(person);
  const int a = p.pAnim[n];
  const int held = p.pHolding[n];
  int r = 0;
  if (a == 0) r = held > 0 && PropWear(held) == 7 ? 2 : 1;
  if (a == 4 || a == 8) r = 2;
  if (a == 10) {
    // One of these conditions is enough to allow an upper body gesture in state 10; with none of
    // them the answer stays 0.
    const bool upper = p.pRun[n] < 1 || p.pInjured[n] > 0 || p.pToiletTim[n] != 0 ||
                       p.pPukeTim[n] > 0 || (held > 0 && WeaponGun(PropType(held)) > 0) ||
                       p.pTauntFrame[n] == 1040;
    r = upper ? 2 : 0;
  }
  if (a == 31) r = 1;
  if ((a == 96 || a == 97) && p.pDT[n] <= 0) r = 2;
  if (p.pTaunt[n] > 0 && p.pTauntFrame[n] == -50 && a != 0) r = 0;
  // This veto comes last so that it beats whatever the state allowed. Through it ToiletViable also
  // refuses the tissue to a dizzy, blind or dead person.
  if (p.pDizzy[n] > 0 || p.pBlind[n] > 0 || p.pDead[n] > 0) r = 0;
  return r;
}

int PrayerViable(int) { return 0; }

int BoardViable(int person) {
  if (!ValidPersonRow(person, "BoardViable")) return 0;
  const NoticeBoard board = SceneNoticeBoard();
  if (!board.present) return 0;
  const size_t n = PlayerRow(person);
  // Only the upper limit is tested: with the horizon at 100, ground 109 passes and 110 does not,
  // while values under 100 pass too.
  const bool nearWall = players.pGround[n] - arena.arenaHorizon < 10;
  const bool nearBoard = std::fabs(players.pX[n] - board.x) < 140;
  return nearWall && nearBoard ? 1 : 0;
}

// The answer is 1 unless a rule forbids it, so a state missing from the list below may grimace.
int GrimaceViable(int person) {
  if (!ValidPersonRow(person, "GrimaceViable")) return 0;
  const auto& p = players;
  const size_t n = PlayerRow(person);
  if (p.pDead[n] > 0) return 0;
  const int a = p.pAnim[n];
  const int t = p.pAnimTim[n];
  switch (a) {
    case 0:
    case 4:
    case 6:
    case 7:
    case 8:
    case 10:
    case 31:
    case 35:
    case 41:
    case 93:
    case 96:
    case 104:
    case 106:
    case 107:
    case 108:
    case 109:
    case 140:
    case 1300:
    case 202:
    case 203:
    case 204:
    case 205:
    case 402:
    case 403:
      return 0;
    default:
      break;
  }
  if ((a == 90 || a == 91) && t > 10) return 0;
  if ((a == 200 || a == 400 || (a > 1000 && a < 1200)) && t < 100) return 0;
  if (a == -1) {
    const int mover = p.pGrappler[n];
    const int m = StateOf(mover);
    if ((m == 402 || m == 403) && p.pDT[n] > opt.optLieTim) return 0;
    if (In(m, 202, 204)) return 0;
  }
  return 1;
}
