/*
 * Advances one person's animation by a tick. The person's state number in pAnim is matched against
 * two ordered tables of ranges, and each matching block runs and may switch the state through
 * ChangeAnim. Overlays, ice and the risk of dropping a held prop follow, working on whatever state
 * the blocks left. Everything is kept in the shared players rows, so the order of the steps
 * decides what each one sees.
 */
#include "animation/animation_frame.h"

#include <cmath>

#include "animation/carrying.h"
#include "animation/climbing.h"
#include "animation/flight.h"
#include "animation/knockdowns.h"
#include "animation/lying.h"
#include "animation/object_use.h"
#include "animation/seats.h"
#include "animation/sleep.h"
#include "animation/standing_walking.h"
#include "bodies/bodily_functions.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "bodies/transformation.h"
#include "combat/grapple/move_kit.h"
#include "combat/standing/move_engine.h"
#include "combat/strike_scripts.h"
#include "control/control_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/prop_handling.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"

namespace {

constexpr int kUnderfoot = 7;
constexpr int kPower = 2, kDefence = 3;

bool In(int a, int low, int high) { return a >= low && a <= high; }

// One row of the state switch: the block runs when pAnim lies in [first, last] as it is reached.
// Rows ascend, so a change to a higher id runs its block in the same tick.
struct StateBlock {
  int first, last;
  void (*run)(int person);
};

// Before block 140: a person standing, walking or reaching for a prop that is too heavy for its
// Power strains under it.
void HeavyPropCheck(int person) {
  // The table row for this check spans 0 to 47, so the few states that count are picked out here.
  // A lift limit of zero or less means no strain.
  const size_t n = PlayerRow(person);
  const int a = players.pAnim[n];
  if (a != 0 && a != 10 && a != 44 && a != 47) return;
  if (players.pHolding[n] <= 0) return;
  const int limit = WeaponLiftLimit(PropType(players.pHolding[n]));
  if (limit > 0 && players.pStat[n][kPower] < limit) ChangeAnim(person, 140);
}

// Order matters: the heavy prop check sits just before the 140 row so that its change to 140 is
// handled in the same pass. SeatUpkeep's huge range makes it run whatever the state.
constexpr StateBlock kBlocks[] = {
    {0, 0, StandingState},       {4, 7, SeatStates},      {-100000, 100000, SeatUpkeep},
    {8, 8, SkateState},          {10, 10, WalkingState},  {20, 29, FlightStates},
    {30, 37, ClimbStates},       {40, 49, CarryStates},   {50, 89, FallStates},
    {90, 102, LyingStates},      {103, 113, SleepStates}, {120, 123, CarryStates},
    {130, 139, ObjectUseStates}, {0, 47, HeavyPropCheck}, {140, 144, ObjectUseStates},
};

constexpr StateBlock kCatalogues[] = {
    {200, 399, StandingMoves}, {400, 499, GroundMoves},   {1001, 1199, AttackAnims},
    {1201, 1299, CrushAnims},  {1300, 1399, FlyingAnims},
};

void RunBlocks(int person, const StateBlock* begin, const StateBlock* end) {
  // pAnim is read afresh for each row, so several blocks can run in one pass. A state whose row
  // has already gone by waits for the next tick.
  for (const StateBlock* b = begin; b != end; ++b)
    if (In(players.pAnim[PlayerRow(person)], b->first, b->last)) b->run(person);
}

// A person posed by another whom nobody moves any more (a double team's helper whose holder
// took a new grip, a script that dropped its partner) would stand frozen for good: it stands.
void FreeUnmoved(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  if (p.pAnim[n] != kMovedByOther || p.pGrappler[n] != 0) return;
  // Either link counts as being moved, the main grip or the assisting one, so both are searched
  // before the person is released.
  for (int q = 1; q <= p.no_plays; ++q) {
    const size_t m = PlayerRow(q);
    if (p.pGrappling[m] == person || p.pGrappleAssist[m] == person) return;
  }
  ChangeAnim(person, 0);
  platform::Log(Who(person) + " stands: nobody moves it");
}

}  // namespace

// Restarts the timer even when the state is unchanged, in which case pOldAnim ends up equal to
// pAnim.
void ChangeAnim(int person, int anim) {
  if (!ValidPersonRow(person, "ChangeAnim")) return;
  const size_t n = PlayerRow(person);
  players.pOldAnim[n] = players.pAnim[n];
  players.pAnim[n] = anim;
  players.pAnimTim[n] = 0;
}

void ManageAnimations(int person) {
  if (!ValidPersonRow(person, "ManageAnimations")) return;
  TraceStep("ManageAnimations", person);
  auto& p = players;
  const size_t n = PlayerRow(person);
  // Ice holds a person still unless someone is moving it.
  if (p.pFreezeFrame[n] > 0 && p.pAnim[n] != 0 && p.pGrappling[n] == 0 && p.pGrappler[n] == 0 &&
      p.pGrappleAssist[n] == 0)
    ChangeAnim(person, 0);
  FreeUnmoved(person);
  RunBlocks(person, std::begin(kBlocks), std::end(kBlocks));
  RunBlocks(person, std::begin(kCatalogues), std::end(kCatalogues));
  DepthDrift(person);
  if (scr.screen == ScreenId::kGame && p.pDead[n] <= 0) BodilyFunctions(person);
  GestureOverlay(person);
  PainOverlay(person);
  PhoneHold(person);
  LookTowardSpeaker(person);
  IceCycle(person);
  WeaponDropRisks(person);
  // Counted last, so a block reached in the tick of the change sees timer 0. A state set after its
  // row has passed normally meets its block with the timer at 1.
  p.pAnimTim[n] += 1;
}

void DepthDrift(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  const int a = p.pAnim[n];
  const int t = p.pAnimTim[n];
  const bool human = p.pControl[n] > 0;
  // Attack states drift only once they have lasted over 100 ticks: 1050 qualifies at timer 101,
  // while 1170 to 1189 and anything from 1300 up do not.
  bool on = a > 1000 && a < 1300 && t > 100 && !In(a, 1170, 1189);
  if ((a == 200 || a == 400) && (!human || t > 100)) on = true;
  if (!on) return;
  // A human-controlled person whose pMental is above zero skips the pad and drifts by focus, as a
  // computer-controlled one does.
  if (human && p.pMental[n] <= 0) {
    const int port = p.pGamepad[n];
    if (port < 0 || port > kPadPorts || p.pLowerFrame[n] == 10) return;
    if (pads.padUp[static_cast<size_t>(port)] > 0) p.pY[n] -= 1;
    if (pads.padDown[static_cast<size_t>(port)] > 0) p.pY[n] += 1;
    return;
  }
  const int foc = p.pFoc[n];
  if (foc <= 0 || foc >= kPlayerRows) return;
  // With grounds of 210 and 200 the gap is 10 and pY drops by 1. Gaps within 5 either way cause no
  // move, which prevents jitter around the target's depth.
  const double gap = p.pGround[n] - p.pGround[PlayerRow(foc)];
  if (gap > 5) p.pY[n] -= 1;
  if (gap < -5) p.pY[n] += 1;
}

void IceCycle(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  if (p.pFreezeFrame[n] <= 0) return;
  // While gripped, the stored frame follows the pose the grip gives; otherwise the stored frame
  // overrides the pose, which keeps the person still.
  if (p.pGrappler[n] > 0)
    p.pFreezeFrame[n] = p.pAnimFrame[n];
  else
    p.pAnimFrame[n] = p.pFreezeFrame[n];
  TransformColours(person, 0, 0.5, 1, 2, 5);
  // Higher Power and Defence shrink the range drawn from, so thawing comes sooner: both at 50 give
  // 1000, both at 100 give 800.
  const double c = 1000 - 2 * (p.pStat[n][kPower] - 50) - 2 * (p.pStat[n][kDefence] - 50);
  if (Rnd(0, c) != 0) return;
  ProduceSound(sounds.sIce, p.pX[n], p.pY[n], 0.5);
  p.pFreezeFrame[n] = 0;
  p.pTransform[n] = p.pCostume[n] == 2 ? 1 : -1;
}

void WeaponDropRisks(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  const int a = p.pAnim[n];
  if (In(a, 50, 89) && a != 61) DropWeapon(person, 25);
  if (a == -1) {
    // A missing or out-of-range mover reads as state 0, so the exemption for states 202 to 204
    // needs a real mover.
    const int mover = p.pGrappler[n];
    const int m = mover > 0 && mover < kPlayerRows ? p.pAnim[PlayerRow(mover)] : 0;
    if (!In(m, 202, 204)) DropWeapon(person, 25);
  }
  // An attack state whose pSting is zero counts as spent. It shares one condition with the other
  // states, so overlapping reasons still make a single call.
  const bool spent = a > 1000 && p.pSting[n] == 0 && !In(a, 1170, 1189);
  if (a == 47 || a == 102 || a == 200 || a == 201 || In(a, 209, 499) || spent ||
      (a > 1200 && a != 1201 && a != 1207))
    DropWeapon(person, 1);
  if (p.pDizzy[n] > 0 || p.pBlind[n] > 0) DropWeapon(person, 25);
  const int held = p.pHolding[n];
  if (held > 0 && PropWear(held) == kUnderfoot) {
    if (a != 0 && a != 8 && a != 138) DropWeapon(person, 1000);
    // The holding is read again because the call above may have emptied the hand. A prop still
    // underfoot shifts pOffsetY by 8 at scale 100.
    if (p.pHolding[n] > 0 && PropWear(p.pHolding[n]) == kUnderfoot)
      p.pOffsetY[n] -= 0.08 * p.pScale[n];
  }
}
