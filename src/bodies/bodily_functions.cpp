/*
 * Runs a person's toilet need and vomiting, one sub-step per call of BodilyFunctions. One signed
 * timer, pToiletTim, holds both kinds of need: above 0 it belongs to Bladder and counts down,
 * below 0 it belongs to Bowels and counts up, and 0 means no need. ToiletViable decides in each
 * sub-step whether the need ends in relief or in an accident. Vomiting has its own timer,
 * pPukeTim, which is only counted down here. The poses share the person's one gesture slot, so the
 * order of the calls decides which is seen.
 */
#include "bodies/bodily_functions.h"

#include <cstddef>

#include "animation/state_predicates.h"
#include "bodies/player.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "objects/explosions.h"
#include "objects/item_types.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "objects/spurts.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"

namespace {

constexpr int kBladderPose = 1074, kBowelPose = 1075, kVomitPose = 1076, kEmbarrassedPose = 95;
constexpr int kPropMeat = 42, kPropTissue = 50;
constexpr int kBathroom = 5;
constexpr int kHips = 1, kHead = 3;
constexpr int kAccident = 10;  // the last ticks of a need, in which it runs out of the body

std::size_t Row(int person) { return static_cast<std::size_t>(person); }

void Gesture(std::size_t n, int ticks, int pose) {
  players.pTaunt[n] = ticks;
  players.pTauntFrame[n] = pose;
}

void Splash(std::size_t n, double volume) {
  ProduceSound(sounds.sSplash, players.pX[n], players.pGround[n], volume);
}

// The need has just run out away from a toilet: everybody saw it, except in the bathroom.
void Embarrassed(std::size_t n) {
  if (gam.gamLocation != kBathroom) Gesture(n, 30, kEmbarrassedPose);
}

void Bladder(int person, std::size_t n) {
  auto& p = players;
  p.pToiletTim[n] -= 1;
  // The gesture is renewed only when it is nearly over, so a longer one already running is left to
  // finish.
  if (p.pTaunt[n] < 5) Gesture(n, 5, kBladderPose);
  if (ToiletViable(person) > 0) {
    // With the step above this makes 6 per sub-step: a need of 300 takes 50 sub-steps here instead
    // of 300.
    if (p.pToiletTim[n] > 0) p.pToiletTim[n] -= 5;
    if (p.pToiletTim[n] <= 0) {
      // The fast count can overshoot, say from 3 to 2 to -3. Without the reset, BodilyFunctions
      // would take the negative rest for a bowel need in the same call.
      p.pToiletTim[n] = 0;
      ReliefVoice(person, 0.5);
    }
    return;
  }
  if (p.pToiletTim[n] == 0) Embarrassed(n);
  if (p.pToiletTim[n] > kAccident) return;
  if (Rnd(0, 1) == 0) {
    SpurtFromLimb(person, kHips, 1, kStyleYellow, 0.5 + RandomUnit() * 0.5);
    SpurtFromLimb(person, kHips, 1, kStyleWater, RandomUnit() * 0.5);
  }
  if (Rnd(0, 3) == 0) Splash(n, RandomUnit() * 0.5);
}

void Bowels(int person, std::size_t n) {
  auto& p = players;
  p.pToiletTim[n] += 1;
  if (p.pTaunt[n] < 5) Gesture(n, 5, kBowelPose);
  if (ToiletViable(person) > 0) {
    if (p.pToiletTim[n] < 0) p.pToiletTim[n] += 5;
    if (p.pToiletTim[n] >= 0) {
      p.pToiletTim[n] = 0;
      ReliefVoice(person, 0.5);
    }
    return;
  }
  if (p.pToiletTim[n] == 0) Embarrassed(n);
  if (p.pToiletTim[n] < -kAccident) return;
  if (Rnd(0, 1) == 0) SpurtFromLimb(person, kHips, -1, kStyleBrown, 0.5 + RandomUnit() * 0.5);
  if (Rnd(0, 2) == 0) ProduceSound(WeaponSound(kPropMeat), p.pX[n], p.pGround[n], RandomUnit());
}

void Vomiting(int person, std::size_t n) {
  auto& p = players;
  p.pPukeTim[n] -= 1;
  // Unlike the needs, this sets the gesture without looking at the running one, and since Vomiting
  // is called last its pose wins.
  Gesture(n, 30, kVomitPose);
  if (Rnd(0, 1) == 0) {
    SpurtFromLimb(person, kHead, 1, kStyleYellow, 0.5 + RandomUnit() * 0.5);
    SpurtFromLimb(person, kHead, 1, kStyleBrown, 0.5 + RandomUnit() * 0.5);
    SpurtFromLimb(person, kHead, 1, kStyleWater, RandomUnit() * 0.5);
  }
  if (Rnd(0, 3) == 0) Splash(n, RandomUnit() * 0.5);
  DropWeapon(person, 100);
}

}  // namespace

void BodilyFunctions(int person) {
  if (person < 1 || person > players.no_plays || person >= kPlayerRows) return;
  auto& p = players;
  const std::size_t n = Row(person);
  if (p.pToiletTim[n] == 0 && opt.optFX > 1) {
    // Rolls 0 and 1 start a bladder need and roll 2 a bowel need, told apart by the sign of the
    // timer. The checks below act on a new need in the same call.
    const int r = Rnd(0, 1000000);
    if (r <= 1) {
      PainSound(person, 0.5);
      p.pToiletTim[n] = Rnd(250, 500);
    } else if (r == 2) {
      PainSound(person, 0.5);
      p.pToiletTim[n] = -Rnd(250, 500);
    }
  }
  if (p.pToiletTim[n] > 0) Bladder(person, n);
  if (p.pToiletTim[n] < 0) Bowels(person, n);
  if (p.pPukeTim[n] > 0) Vomiting(person, n);
}

int ToiletViable(int person) {
  if (person < 1 || person > players.no_plays || person >= kPlayerRows) return 0;
  const std::size_t n = Row(person);
  const int seat = players.pSeat[n];
  // The seat must be proved a scene item row before it is used as an index into the items.
  if (SceneItemRow(seat) && items.iType[Row(seat)] == kToilet) return 1;
  const int held = players.pHolding[n];
  return held > 0 && PropType(held) == kPropTissue && TauntViable(person) > 0 ? 1 : 0;
}
