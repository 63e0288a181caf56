#include "combat/standing/move_engine.h"

#include <string>

#include "animation/animation_frame.h"
#include "animation/knockdowns.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/step_trace.h"
#include "combat/grapple/ground_moves.h"
#include "combat/grapple/move_kit.h"
#include "combat/standing/engagement.h"
#include "combat/standing/move_sheet.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/smashes.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "world/platforms.h"

namespace {

constexpr int kGrab = 200;
constexpr int kRun = 10;

bool In(int v, int low, int high) { return v >= low && v <= high; }
size_t R(int person) { return PlayerRow(person); }
bool Preview() { return scr.screen == ScreenId::kEditor; }

bool Engagement(int move) { return In(move, 200, 205) || move == 209; }

// The victim's scale for the size rules: full size once the victim is gone.
double VictimScale(int victim) {
  return victim > 0 && players.pScale[R(victim)] > 0 ? players.pScale[R(victim)] : 100;
}

// The mover's double-team partner, or 0.
int PartnerOf(int mover, int victim) {
  const int partner = players.pGrappleAssist[R(mover)];
  if (partner < 1 || partner >= kPlayerRows || partner == mover || partner == victim) return 0;
  return partner;
}

// One row of a sheet for the person it names.
void Apply(const Step& s, int mover, int victim, int who) {
  auto& p = players;
  const size_t m = R(mover), w = R(who);
  const int t = p.pAnimTim[m];
  const double S = p.pScale[m];
  switch (s.op) {
    case Op::kPose:
      p.pAnimFrame[w] = ToWhole(s.a);
      break;
    case Op::kTransition:
      p.pTransition[w] = ToWhole(s.a);
      break;
    case Op::kCountdown: {
      const int value = ToWhole(s.a) - t;
      p.pTransition[w] = value < s.b ? ToWhole(s.b) : value;
      break;
    }
    case Op::kForward: {
      const int facing = (s.when & kOwnFacing) ? p.pDir[w] : p.pDir[m];
      p.pX[w] += s.a * facing * ((s.when & kByScale) ? S : 1);
      break;
    }
    case Op::kVictimX: {
      const double base = (s.when & kByScale) ? s.a * S : s.a;
      const double toward = base + s.c * (S - VictimScale(victim));
      p.pX[w] =
          SmoothTransition(p.pX[w], p.pX[m] + toward * p.pDir[m], s.b > 0 ? s.b : p.pTransition[w]);
      break;
    }
    case Op::kFaceMover:
      p.pDir[w] = -p.pDir[m];
      break;
    case Op::kSameFacing:
      p.pDir[w] = p.pDir[m];
      break;
    case Op::kTurnRound:
      p.pDir[w] = -p.pDir[w];
      break;
    case Op::kDepth:
      p.pOverrideZ[w] = p.pZ[m] + s.a;
      break;
    case Op::kLimbZ:
    case Op::kLimbOffset:
      for (int limb = 1; limb <= 13; ++limb) {
        if ((s.limbs & (1u << limb)) == 0) continue;
        if (s.op == Op::kLimbZ)
          p.pLimbZ[w][static_cast<size_t>(limb)] = s.a;
        else
          p.pLimbOffsetA[w][static_cast<size_t>(limb)] += s.a + s.c * (S - VictimScale(victim));
      }
      break;
    case Op::kLift: {
      const double s2 = p.pScale[w] > 0 ? p.pScale[w] : 100;
      if (s.when & (kBySquares | kByScale | kBySizes | kSmallerVictim)) {
        double lift = s.a * S * S / s2;
        if (s.when & kByScale) lift = s.a * S;
        if (s.when & kBySizes) lift = s.a * S * s2 / 100;
        if (s.when & kSmallerVictim) lift = S > s2 ? s.a * (S - s2) : 0;
        p.pOffsetY[w] -= lift;
        break;
      }
      const double v = VictimScale(victim), excess = S - v;
      const double bySize = s.d == 2 ? excess : (s.d == 1 && excess > 0 ? excess : 0);
      p.pOffsetY[w] -= s.a + s.b * S + s.c * v + bySize;
      break;
    }
    case Op::kCarry:
      p.pY[w] = p.pY[m];
      p.pExcusedItems[w] = 1;
      break;
    case Op::kNudgeY:
      p.pY[w] += s.a;
      break;
    case Op::kMinTick:
      if (p.pAnimTim[m] < s.a) p.pAnimTim[m] = ToWhole(s.a);
      break;
    case Op::kStepSound:
      StepSound(who, RndDec(0, s.a));
      break;
    case Op::kSwingSound:
      ProduceSound(sounds.sSwing, p.pX[w], p.pY[w], s.b > 0 ? RandomUnit() * s.b : s.a);
      break;
    case Op::kStagger: {
      const int facing = (s.when & kOwnFacing) ? p.pDir[w] : p.pDir[m];
      // b > 0 spreads it by a whole number from 1 - b to b - 1, 0 twice as often.
      const int spread = s.b > 0 ? ToWhole(RandomUnit() * 2 * s.b - s.b) : 0;
      p.pStagger[w] = p.pX[w] + s.a * facing + spread;
      break;
    }
    case Op::kBounce:
      p.pBounceTarget[w] = s.a;
      p.pBounceState[w] = 1;
      break;
    case Op::kBackFall:
      if (VictimOf(mover) != who) break;
      SellBackFall(who);
      ClearLink(mover, who);
      break;
    case Op::kRunOff:
      if (VictimOf(mover) != who) break;
      ChangeAnim(who, kRun);
      p.pRun[w] = Rnd(20, 120);
      p.pRunX[w] = p.pX[w] + 500 * p.pDir[w];
      p.pRunY[w] = p.pY[w];
      if (p.pDizzy[w] > 0 || p.pBlind[w] > 0) p.pHP[w] = 0;
      ClearLink(mover, who);
      platform::Log(Who(who) + " is whipped off by " + Who(mover));
      break;
    case Op::kSlip:
      RiskSlip(who);
      break;
    case Op::kStance:
      ChangeAnim(mover, 0);
      if (s.a > 0) p.pAnimFrame[m] = ToWhole(s.a);
      break;
    case Op::kContinueAs:
      platform::Log(Who(mover) + " goes on from anim " + std::to_string(p.pAnim[m]) + " into " +
                    std::to_string(ToWhole(s.a)));
      ChangeAnim(mover, ToWhole(s.a));
      p.pAnimTim[m] = ToWhole(s.b);
      break;
    case Op::kReversal:
      RiskReversal(mover, victim, ToWhole(s.a));
      break;
    case Op::kCounter:
      RiskCounter(mover, victim, ToWhole(s.a), Rnd(s.b, s.c), ToWhole(s.d));
      break;
    case Op::kBreak:
      BreakMove(mover, victim, ToWhole(s.a), ToWhole(s.b));
      break;
    case Op::kThrowOut: {
      const int fall = s.c > 0 && Rnd(0, 1) == 1 ? ToWhole(s.c) : ToWhole(s.b);
      MoveThrowOuts(mover, victim, ToWhole(s.a) * p.pDir[m] > 0 ? 1 : -1, fall);
      break;
    }
    case Op::kImpact:
      MoveImpact(mover, victim, ToWhole(s.a), s.d > 0 && PartnerOf(mover, victim) > 0 ? s.d : s.b,
                 s.c);
      break;
    case Op::kSeamless:
      SeamlessHold(mover, victim, ToWhole(s.a), ToWhole(s.b), ToWhole(s.c));
      break;
    case Op::kDirect:
      DirectMove(mover, victim, ToWhole(s.a));
      break;
    case Op::kSmashes:
      // The victim's body only while it is held; the mover's own always.
      if (who == mover || VictimOf(mover) == victim) FindSmashes(who, ToWhole(s.a), ToWhole(s.b));
      break;
    case Op::kCounterList:
      if (s.c > 0 && ToWhole(RandomUnit() * 100) > s.c) break;
      switch (ToWhole(s.a)) {
        case kRearList:
          RiskRearCounters(mover, victim);
          break;
        case kBackList:
          RiskBackMoves(mover, victim);
          break;
        case kBuriedHeadList:
          RiskBuriedHeadCounters(mover, victim);
          break;
        case kLowHeadList:
          RiskLowHeadMoves(mover, victim);
          break;
        case kLeapList:
          RiskLeapCounters(mover, victim, ToWhole(s.b));
          break;
        default:
          break;
      }
      break;
    case Op::kHold:
      HoldEffects(mover, victim, s.a, ToWhole(s.b), ToWhole(s.c), ToWhole(s.d), s.limbs);
      break;
    case Op::kWrench:
      p.pStretched[w] = ToWhole(s.a);
      p.pStretchTim[w] = 0;
      break;
    case Op::kRelease:
      p.pReleaseAnim[m] = ToWhole(s.a);
      if (victim > 0) p.pReleaseAnim[R(victim)] = ToWhole(s.b);
      break;
    case Op::kSnap:
      for (int limb = 1; limb <= 13; ++limb)
        if (s.limbs & (1u << limb)) SharpTransition(who, limb, ToWhole(s.a));
      break;
    case Op::kLimbFrame:
      for (int limb = 1; limb <= 13; ++limb)
        if (s.limbs & (1u << limb)) p.pLimbFrame[w][static_cast<size_t>(limb)] = ToWhole(s.a);
      break;
    case Op::kFallSound:
      ProduceSound(sounds.sFall, p.pX[w], p.pY[w], s.a);
      break;
    case Op::kChance:  // run by the pass itself
      break;
    case Op::kSetTick:
      p.pAnimTim[m] = ToWhole(s.a);
      break;
    case Op::kFrontFall:
      if (VictimOf(mover) != who) break;
      SellFrontFall(who);
      ClearLink(mover, who);
      break;
    case Op::kFallInto:
      if (VictimOf(mover) != who) break;
      ChangeAnim(who, ToWhole(s.a));
      p.pAnimTim[w] = ToWhole(s.b);
      ClearLink(mover, who);
      break;
    case Op::kSwapState:
      if (p.pAnim[w] == ToWhole(s.a)) ChangeAnim(who, ToWhole(s.b));
      break;
    case Op::kHurtTim:
      p.pHurtTim[w] = ToWhole(s.a);
      break;
    case Op::kNoBalance:
      p.pHP[w] = 0;
      break;
    case Op::kEndIn:
      ChangeAnim(mover, ToWhole(s.a));
      p.pAnimTim[m] = ToWhole(s.b);
      break;
    case Op::kState: {
      const bool other = s.d > 0 && Rnd(0, 1) == 1;
      ChangeAnim(who, other ? ToWhole(s.d) : ToWhole(s.a));
      p.pAnimTim[w] = other ? 0 : ToWhole(s.b);
      if (s.c > 0) p.pHurtTim[w] = ToWhole(s.c);
      break;
    }
    case Op::kLetGo: {
      // One still held (a move entered past the tick that gave it a state) stands.
      const int held = VictimOf(mover);
      if (held > 0 && p.pAnim[R(held)] == kMovedByOther) ChangeAnim(held, 0);
      ClearLink(mover, held);
      break;
    }
    case Op::kLean:
      p.pSellA[w] = s.a;
      break;
    case Op::kSharp:
      for (int limb = 1; limb <= 13; ++limb)
        if (s.limbs & (1u << limb)) SharpTransition(who, limb, p.pAnimFrame[w]);
      break;
    case Op::kOnMoverLevel:
      p.pPlatform[w] = p.pPlatform[m];
      p.pOldX[w] = p.pX[m];
      p.pOldY[w] = p.pY[m];
      break;
    case Op::kToVictim: {
      if (victim == 0) break;
      const size_t v = R(victim);
      const int facing = (s.when & kOwnFacing) ? p.pDir[v] : p.pDir[m];
      const double off = s.a + s.c * VictimScale(victim);
      p.pX[m] = SmoothTransition(p.pX[m], p.pX[v] + off * facing, s.b > 0 ? s.b : p.pTransition[m]);
      break;
    }
    case Op::kToVictimY:
      if (victim > 0 && s.a > 0) p.pY[m] += (p.pY[R(victim)] - p.pY[m]) * s.a;
      if (victim > 0 && s.a <= 0) p.pY[m] = p.pY[R(victim)];
      break;
    case Op::kMid: {
      if (victim == 0) break;
      const size_t v = R(victim);
      const double mid = (p.pX[m] + p.pX[v]) / 2;
      p.pX[m] = SmoothTransition(p.pX[m], mid + s.a * p.pDir[m], p.pTransition[m]);
      p.pX[v] = SmoothTransition(p.pX[v], mid - s.a * p.pDir[m], p.pTransition[v]);
      break;
    }
    case Op::kTakeFacing:
      if (victim > 0) p.pDir[m] = p.pDir[R(victim)];
      break;
    case Op::kHipsToBase:
      p.pOffsetY[w] = kHipOffsetY;
      break;
    case Op::kAfterCounter: {
      if (victim == 0) break;
      const size_t v = R(victim);
      if (p.pGrappling[v] != mover || !In(p.pAnim[v], ToWhole(s.b), ToWhole(s.c))) break;
      if (s.a == 1) p.pDir[v] = -p.pDir[v];
      if (s.a == 2) p.pDir[m] = p.pDir[v];
      if (s.a == 3) p.pDir[m] = -p.pDir[m];
      break;
    }
    case Op::kReleaseAnim:
      p.pReleaseAnim[w] = ToWhole(s.a);
      break;
    case Op::kRareMorph: {
      if (VictimOf(mover) == 0) break;
      const int r = Rnd(0, 1000);
      if (r <= 1) {
        ProduceSound(sounds.sFall, p.pX[m], p.pY[m], 0.25);
        ChangeAnim(mover, ToWhole(s.a));
      } else if (r == 2) {
        ChangeAnim(mover, ToWhole(s.b));
      }
      break;
    }
    case Op::kDropPartner:
      p.pGrappleAssist[m] = 0;
      break;
    case Op::kEaseY:
      p.pY[w] += (p.pY[m] - p.pY[w]) * s.a;
      p.pExcusedItems[w] = 1;
      break;
    case Op::kFaceAgainst:
      if (victim > 0) p.pDir[m] = -p.pDir[R(victim)];
      break;
    case Op::kPainCry:
      PainSound(who, s.a);
      break;
    case Op::kSell:
      p.pSell[w] = ToWhole(s.a);
      break;
    case Op::kAngles:
      for (int limb = 1; limb <= 13; ++limb) {
        if ((s.limbs & (1u << limb)) == 0) continue;
        const size_t l = static_cast<size_t>(limb);
        p.pLimbA[w][l] =
            SharpTransitionValues(limb, ToWhole(s.a), p.pLimbOffsetA[w][l], p.pOffsetY[w]).pLimbA;
      }
      break;
    case Op::kMorphInto:
      if (victim == 0 || VictimOf(mover) != victim || Preview() || Rnd(0, 1000) > 1) break;
      StepSound(mover, RndDec(0, 0.5));
      platform::Log(Who(mover) + " turns hold " + std::to_string(p.pAnim[m]) + " into " +
                    std::to_string(ToWhole(s.a)));
      p.pAnim[m] = ToWhole(s.a);
      break;
    case Op::kFuel:
      p.pFuel[w] -= s.a;
      break;
    case Op::kCycle: {
      const bool held = victim > 0 && VictimOf(mover) == victim;
      if (held) ResetStings(victim);
      const int draw = RollDraw(MoveRoll::kSheetChance, 3, Rnd(0, 2));
      p.pAnimTim[m] = draw == 1 || draw == 2 ? ToWhole(s.a) : ToWhole(s.b);
      break;
    }
    case Op::kContest:  // run by the pass itself
      break;
    case Op::kHoldTurn: {
      if (victim == 0 || VictimOf(mover) != victim || Preview()) break;
      const int draw = RollDraw(MoveRoll::kSheetChance, 1000, ToWhole(RandomUnit() * 1000));
      const int into = draw <= 1   ? ToWhole(s.a)
                       : draw == 2 ? ToWhole(s.c)
                       : draw == 3 ? ToWhole(s.d)
                                   : 0;
      if (into <= 0) break;
      StepSound(victim, 0.5);
      ChangeAnim(mover, into);
      p.pAnimTim[m] = draw <= 1 ? ToWhole(s.b) : 0;
      break;
    }
  }
}

// The test of strength's swap roll and the value it leaves in hand for the counters after it
// (above any bound once the link is gone).
int Contest(const Step& s, int mover, int victim) {
  auto& p = players;
  if (victim == 0 || VictimOf(mover) != victim) return 1000;
  const int d = RollDraw(MoveRoll::kSheetChance, 100, ToWhole(RandomUnit() * 100));
  if (d > s.a && p.pOldAnim[R(mover)] == 201) return d;
  const int draw = RiskCounter(mover, victim, ToWhole(s.b), p.pAnim[R(mover)], 0);
  return draw >= 0 ? draw : d;
}

// The row's conditions on the people and on where the move came from.
bool Holds(const Step& s, int mover, int victim) {
  auto& p = players;
  if (s.came > 0 && p.pOldAnim[R(mover)] != s.came) return false;
  if (s.came < 0 && p.pOldAnim[R(mover)] == -s.came) return false;
  if (victim == 0) return (s.when & (kRunUpOnly | kHeldBack | kPhasePlus | kPhaseMinus)) == 0;
  const size_t v = R(victim);
  if ((s.when & kRunUpOnly) && p.pRunUp[v] <= 0) return false;
  if ((s.when & kNoRunUp) && p.pRunUp[v] > 0) return false;
  if ((s.when & kHeldBack) && p.pFrictionX[v] <= 0) return false;
  if ((s.when & kNotHeldBack) && p.pFrictionX[v] > 0) return false;
  if ((s.when & kPhasePlus) && p.pStretched[v] <= 0) return false;
  if ((s.when & kPhaseMinus) && p.pStretched[v] >= 0) return false;
  if ((s.when & kNotFlyer) && p.pOldAnim[v] >= 1300) return false;
  return true;
}

// The last tick the sheet has a row for this move (every-pass rows aside), or kForever when a
// row runs on without end (a hold).
bool SelectsSheet(const MoveSheet& sheet, int move) {
  for (const int id : sheet.ids)
    if (id == move) return true;
  return false;
}

// The last tick any sheet of the move has a row for: a move told by two sheets (the
// Backbreaker's lift and its finish) runs past the first one's rows.
int LastRow(int id) {
  int last = 0;
  for (const MoveSheet& sheet : MoveSheets()) {
    if (!SelectsSheet(sheet, id)) continue;
    for (const Step& s : sheet.steps) {
      if (s.from == kEveryTick || (s.only != 0 && s.only != id)) continue;
      if (s.to >= kForever) return kForever;
      if (s.to > last) last = s.to;
    }
  }
  return last;
}

// One pass of a sheet: its rows in order, each in its window of the live tick. The pass ends
// when the mover leaves the id it began with (a continuation, a counter, the end).
// Rows marked kAfterChain are still made once the mover has chained on, in the windows of the
// tick it chained at. A chance row that fails skips the rows it governs.
void RunSheet(const MoveSheet& sheet, int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover);
  const int id = p.pAnim[m];
  int t = p.pAnimTim[m];  // the live tick; once chained on, the tick the chain was made at
  bool chained = false;
  const size_t count = sheet.steps.size();
  for (size_t k = 0; k < count; ++k) {
    const Step& s = sheet.steps[k];
    chained = chained || p.pAnim[m] != id;
    if (!chained) t = p.pAnimTim[m];
    // A counter just won may still turn the people round.
    if (chained && !(s.when & kAfterChain) && s.op != Op::kAfterCounter) continue;
    if (s.only != 0 && s.only != id) continue;
    if (t < s.from || t > s.to) continue;
    const bool reversing = victim > 0 && p.pReverse[R(victim)] > 0;
    if ((s.when & kNotReversing) && reversing) continue;
    if ((s.when & kNotPreview) && Preview()) continue;
    if ((s.when & kOnlyRewind) && !reversing && !Preview()) continue;
    if (!Holds(s, mover, victim)) continue;
    if (s.test != nullptr && !s.test(mover, victim)) continue;
    const int who = s.who == kMover ? mover : s.who == kVictim ? victim : PartnerOf(mover, victim);
    if (who == 0) continue;
    if (s.op == Op::kChance) {
      const int die = ToWhole(s.a);
      const bool held = victim > 0 && VictimOf(mover) == victim;
      const bool open =
          held && !Preview() &&
          RollDraw(MoveRoll::kSheetChance, die, ToWhole(RandomUnit() * die)) <= ToWhole(s.b);
      if (!open) k += static_cast<size_t>(ToWhole(s.c));
      continue;
    }
    if (s.op == Op::kContest) {
      if (Contest(s, mover, victim) > s.a) k += static_cast<size_t>(ToWhole(s.c));
      continue;
    }
    Apply(s, mover, victim, who);
  }
}

// A move without a script yet: both let go and stand, so counters and chains into it end safely.
// So does a move entered past the last tick of its script.
void Fallback(int mover, const char* why = " has no script: ") {
  auto& p = players;
  const int move = p.pAnim[R(mover)];
  const int victim = VictimOf(mover);
  platform::Log("Anim " + std::to_string(move) + why + Who(mover) +
                (victim > 0 ? " and " + Who(victim) : std::string()) + " stand");
  if (victim > 0 && p.pGrappler[R(victim)] == mover && p.pAnim[R(victim)] == kMovedByOther)
    ChangeAnim(victim, 0);
  ClearLink(mover, victim);
  ChangeAnim(mover, 0);
}

// The partner of a double team rides with its model: the mover with an assistant, or the victim
// held together with a second victim. When the model is back in a state of its own, so is the
// partner, and the double team is over.
void PartnerRule(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover);
  int model = 0;
  if (p.pGrappleAssist[m] > 0 && !In(p.pAnim[m], 218, 220))
    model = mover;
  else if (victim > 0 && p.pGrappleAssist[R(victim)] > 0)
    model = victim;
  if (model == 0) return;
  const size_t o = R(model);
  const int partner = p.pGrappleAssist[o];
  if (partner < 1 || partner >= kPlayerRows || partner == mover || partner == victim) {
    p.pGrappleAssist[o] = 0;
    return;
  }
  const size_t q = R(partner);
  if (In(p.pAnim[o], 0, 199) && p.pGrappling[o] == 0 && p.pGrappler[o] == 0) {
    p.pAnim[q] = p.pAnim[o];
    p.pAnimTim[q] = p.pAnimTim[o];
    p.pGrappleAssist[o] = 0;
  }
  p.pAnimFrame[q] = p.pAnimFrame[o];
  p.pTransition[q] = p.pTransition[o];
  p.pDir[q] = p.pDir[o];
  p.pX[q] = SmoothTransition(p.pX[q], p.pX[o] - 20 * p.pDir[o], p.pTransition[q]);
  p.pOffsetY[q] = p.pOffsetY[o];
  p.pY[q] = SmoothTransition(p.pY[q], p.pY[o] - 5, p.pTransition[q]);
  p.pOverrideZ[q] = p.pZ[o] - 1;
  p.pStagger[q] = p.pX[q];
  p.pLandX[q] = p.pLandX[o];
  p.pLandY[q] = p.pLandY[o];
}

// While the victim reverses, the script replays backward a tick a pass; below tick 0 the roles
// turn round into the clinch.
void ReversalRewind(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover);
  if (victim == 0 || !In(p.pAnim[m], 210, 399) || p.pReverse[R(victim)] <= 0) return;
  if (VictimOf(mover) != victim) return;
  const size_t v = R(victim);
  p.pTransition[m] = p.pTransition[v] = 3;
  p.pAnimTim[m] -= 2;
  if (p.pAnimTim[m] >= 0) return;
  platform::Log("Rewinded anim #" + std::to_string(p.pAnim[m]));
  ChangeAnim(mover, kMovedByOther);
  ChangeAnim(victim, kClinch);
  FaceTarget(mover, p.pX[v]);
  FaceTarget(victim, p.pX[m]);
  ClearLink(mover, victim);
  p.pGrappling[v] = mover;
  p.pGrappler[m] = victim;
}

// A mover whose script has handed it a state outside the moves while it still holds someone
// (a move entered past its release tick) lets go: the one held stands.
void LetGoOutsideMoves(int mover) {
  auto& p = players;
  const int a = p.pAnim[R(mover)];
  const int victim = VictimOf(mover);
  if (victim == 0 || In(a, 200, 499) || a == kMovedByOther) return;
  if (p.pGrappler[R(victim)] == mover && p.pAnim[R(victim)] == kMovedByOther) {
    ChangeAnim(victim, 0);
    platform::Log(Who(victim) + " let go by " + Who(mover) + " in state " + std::to_string(a));
  }
  ClearLink(mover, victim);
}

}  // namespace

bool MoveHasScript(int move) {
  return Engagement(move) || SheetOf(move) != nullptr || GroundMoveHasScript(move);
}

void StandingMoves(int person) {
  TraceStep("StandingMoves", person);
  if (person < 1 || person >= kPlayerRows) return;
  auto& p = players;
  const size_t m = R(person);
  if (p.pAnim[m] == kGrab) GrabScript(person);
  const int v = VictimOf(person);  // the victim of this pass, read once
  const auto is = [&](int low, int high) { return In(p.pAnim[m], low, high); };
  if (is(201, 201)) ClinchScript(person, v);
  if (is(202, 202)) HandshakeScript(person, v);
  if (is(203, 204)) EmbraceScript(person, v);
  if (is(205, 205)) HandOverScript(person, v);
  if (is(202, 205)) ContactRules(person, v);
  if (is(209, 209)) CaughtLimbScript(person, v);
  for (const MoveSheet& sheet : MoveSheets()) {
    const int id = p.pAnim[m];
    if (!SelectsSheet(sheet, id)) continue;
    RunSheet(sheet, person, v);
    if (p.pAnim[m] == id && p.pAnimTim[m] > LastRow(id)) Fallback(person, " ran past its script: ");
  }
  if (is(200, 399) && !MoveHasScript(p.pAnim[m])) Fallback(person);
  PartnerRule(person, v);
  ReversalRewind(person, v);
  LetGoOutsideMoves(person);
}

void GroundMoves(int person) {
  TraceStep("GroundMoves", person);
  if (person < 1 || person >= kPlayerRows) return;
  GroundScripts(person);
  if (In(players.pAnim[R(person)], 400, 499) && !MoveHasScript(players.pAnim[R(person)]))
    Fallback(person);
  LetGoOutsideMoves(person);
}
