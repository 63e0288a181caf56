/*
 * Chooses which strike a person throws and steers it through its wind-up. SelectAttack takes the
 * distance to the focus, then draws from a hand or low pool until a strike passes Refused or the
 * draws run out. CockAttack runs on each wind-up tick: it sets the lunge target in pStagger, arms
 * pSting, and releases the blow by moving pAnimTim to 100. A human's input can instead swap the
 * strike for another state, which the script runner notices by the changed pAnim. The two share
 * the players arrays and read a character's own moves through AttackSlot and CrushSlot.
 */
#include "combat/strike_choice.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "animation/animation_frame.h"
#include "animation/state_predicates.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "platform/log.h"

namespace {

constexpr int kSpeed = 4;  // pStat column
constexpr int kDraws = 11;
constexpr std::array<int, 7> kLeftHand = {1005, 1007, 1008, 1011, 1014, 1015, 1018};
constexpr std::array<int, 7> kRightHand = {1001, 1003, 1004, 1006, 1013, 1016, 1017};
constexpr std::array<int, 4> kLow = {1002, 1009, 1010, 1012};

bool BackwardStrike(int anim) { return anim == 1019 || anim == 1020; }
bool GunState(int anim) { return anim >= 1180 && anim <= 1189; }

// Whole distances print whole; the rest keep their fraction.
std::string NumberText(double value) {
  // The size limit keeps the cast within long long. 75 prints as "75" and 82.5 as "82.5".
  if (value == std::trunc(value) && std::abs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

void RejectForRange(int strike, double distance) {
  platform::Log("Rejecting attack " + std::to_string(strike) + " because of range " +
                NumberText(distance));
}

// True when the draw may not be used at this distance; every rule is tested and logs its own
// refusal.
bool Refused(int strike, double distance) {
  bool refused = false;
  const int range = GetAttackRange(strike);
  // Of the reaches in GetAttackRange only 1013's 75 falls under this rule, so it is refused beyond
  // 70.
  if (range < 80 && distance > 70) {
    RejectForRange(strike, distance);
    refused = true;
  }
  // At distance 110 a strike of reach 80 is refused on a coin draw, while one of reach 90 always
  // passes. The coin is drawn only when the first two tests hold.
  if (range < 90 && distance > 100 && Rnd(0, 1) == 0) {
    RejectForRange(strike, distance);
    refused = true;
  }
  if ((strike == 1013 || strike == 1014) && distance > 50) refused = true;
  if ((strike == 1004 || strike == 1017 || strike == 1018) && Rnd(0, 1) == 0) refused = true;
  return refused;
}

}  // namespace

// A reach of 90 or more takes a strike out of both range rules in Refused.
int GetAttackRange(int strike) {
  switch (strike) {
    case 1002:
    case 1005:
    case 1010:
    case 1011:
      return 90;
    case 1013:
      return 75;
    default:
      return 80;
  }
}

int SelectAttack(int striker, int focus, int level) {
  // An invalid row still gets a usable strike id, 1001.
  if (!ValidPersonRow(striker, "SelectAttack")) return kRightHand[0];
  if (focus < 0 || focus > kMaxPlays) focus = 0;
  const auto& p = players;
  double distance = 0;
  if (focus <= 0) {
    // With no focus the distance is made up. It is at least 70, so Refused turns down 1013 and
    // 1014 unless they are favourites.
    distance = Rnd(70, 100);
  } else {
    distance = std::abs(p.pX[PlayerRow(striker)] - p.pX[PlayerRow(focus)]);
    // A focus rated 2 forces the low pool, whatever level the caller asked for.
    if (AttackViable(focus) == 2) level = 2;
  }
  const int prop = p.pHolding[PlayerRow(striker)];
  const bool inHand = prop > 0 && PropWear(prop) <= 0;
  // A held prop with no wear always uses the right-hand pool; otherwise a coin picks the hand.
  const bool leftHand = !inHand && Rnd(0, 1) == 0;
  const auto& upper = leftHand ? kLeftHand : kRightHand;
  const int favourite1 = AttackSlot(striker, 1);
  const int favourite2 = AttackSlot(striker, 2);

  int strike = 0;
  // If all eleven draws are refused, the last one is kept, so the caller always gets a strike.
  for (int draw = 1; draw <= kDraws; ++draw) {
    if (level == 2) {
      strike = kLow[static_cast<size_t>(Rnd(1, 4) - 1)];
      if (Rnd(0, 1) == 0 && favourite2 > 0) strike = favourite2;
    } else {
      strike = upper[static_cast<size_t>(Rnd(1, 7) - 1)];
      if (Rnd(0, 2) == 0 && favourite1 > 0) strike = favourite1;
    }
    // A favourite skips Refused altogether, even when it came out of the pool by chance.
    if (strike == favourite1 || strike == favourite2) break;
    if (!Refused(strike, distance)) break;
  }
  platform::Log("Selecting attack " + std::to_string(strike) + " for distance of " +
                NumberText(distance));
  return strike;
}

void CockAttack(int striker, int minTick, int lunge) {
  if (!ValidPersonRow(striker, "CockAttack")) return;
  auto& p = players;
  const size_t n = PlayerRow(striker);
  const int anim = p.pAnim[n];
  // A pOldAnim of -1 means no turn to face the target, release on this very tick whatever minTick
  // says, and no swap to another state.
  const bool fromMove = p.pOldAnim[n] == -1;
  const bool runUp = p.pRunUp[n] > 0;

  if (!fromMove && !BackwardStrike(anim)) FaceTarget(striker, p.pTX[n]);

  double travel = lunge;
  // Both operands are whole numbers, so a lunge of 30 becomes 7 here, not 7.5.
  if (p.pOldAnim[n] == 96) travel = lunge / 4;
  if (runUp) travel += p.pStat[n][kSpeed];
  const double ahead = p.pDir[n] * travel;
  // From pX 200 with pDir 1 and travel 30 the target is 230, or 170 for the backward strikes. It
  // is worked out again each tick, so during a run-up it moves along with the striker.
  p.pStagger[n] = BackwardStrike(anim) ? p.pX[n] - ahead : p.pX[n] + ahead;

  p.pSting[n] = 1;

  // The test is strict: with minTick 10 the earliest release is on tick 11. Until released,
  // pControl 0 draws a coin each tick, while pControl 1 holds the blow as long as pAttack is not
  // 0.
  if (p.pAnimTim[n] > minTick) {
    const int prop = p.pHolding[n];
    const bool release = (!GunState(anim) && (runUp || scr.screen == ScreenId::kEditor)) ||
                         (p.pControl[n] == 0 && Rnd(0, 1) == 0) ||
                         (p.pControl[n] == 1 && p.pAttack[n] == 0) ||
                         (anim == 1182 && prop > 0 && WeaponGun(PropType(prop)) == 2);
    if (release) p.pAnimTim[n] = 100;
  }
  if (fromMove) p.pAnimTim[n] = 100;

  // A human may still turn the wind-up into something bigger.
  if (p.pControl[n] <= 0 || runUp || fromMove || BackwardStrike(anim)) return;
  if (anim >= 1170 && anim <= 1189) return;
  // Later choices override earlier ones: prop types 8 and 16 replace the big attack with 1117, and
  // a grapple under optBlocking replaces everything with 200 or 400.
  int next = anim;
  if (p.pAttack[n] == 3) {
    const int big = AttackSlot(striker, 3);
    if (next != big && next != 1117 && big > 0) next = big;
    const int type = p.pHolding[n] > 0 ? PropType(p.pHolding[n]) : 0;
    if ((type == 8 || type == 16) && next != 1117) next = 1117;
  }
  if (p.pAttack[n] == 13) {
    const int crush = CrushSlot(striker, 3);
    if (next != crush && crush > 0) next = crush;
  }
  const int focus = p.pFoc[n];
  if (opt.optBlocking > 0 && p.pGrapple[n] > 0 && focus > 0 && focus <= kMaxPlays) {
    next = AttackViable(focus) <= 2 ? 200 : 400;
  }
  if (next != anim) ChangeAnim(striker, next);
}

// The slot is used directly as a column, so callers must pass one the roster has. Callers treat a
// result of 0 or less as no move.
int AttackSlot(int person, int slot) {
  return ToWhole(
      roster.charAttack[static_cast<size_t>(CharacterOfPerson(person))][static_cast<size_t>(slot)]);
}

int CrushSlot(int person, int slot) {
  return ToWhole(
      roster.charCrush[static_cast<size_t>(CharacterOfPerson(person))][static_cast<size_t>(slot)]);
}
