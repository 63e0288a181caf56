// The rolls a running move makes (reversal, counter, break, throw-out), the damage of its impact,
// the counter lists, and one tick of a submission hold with its release.
#include <cmath>
#include <cstdlib>
#include <string>

#include "animation/animation_frame.h"
#include "bodies/condition.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "combat/down_time.h"
#include "combat/grapple/ground_moves.h"
#include "combat/grapple/move_kit.h"
#include "control/alerts.h"
#include "control/control_state.h"
#include "conversations/promo.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/impact_hurts.h"
#include "objects/item_types.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "objects/smashes.h"
#include "platform/log.h"
#include "storylines/defeat.h"
#include "ui/sound_effects.h"
#include "world/arena.h"
#include "world/platforms.h"

namespace {

constexpr int kInRow = 1;
constexpr int kHammerLock = 318;
constexpr int kTestOfStrength = 361;
constexpr int kLyingBack = 90;
constexpr int kLyingAfterGroin = 864;
constexpr int kHeldForever = 10000;  // ticks a hold may last before it lets go by itself

bool InRows(int person) { return person >= kInRow && person < kPlayerRows; }
bool OnGame() { return scr.screen == ScreenId::kGame; }
bool Preview() { return scr.screen == ScreenId::kEditor; }

// Averages stats 2, 3 and 4 and makes the result whole, so the halving in GetReversalChance is
// whole-number division.
int WholeAverage(int person) {
  const auto& s = players.pStat[PlayerRow(person)];
  return ToWhole((s[2] + s[3] + s[4]) / 3);
}

bool HoldsProp(int person) { return players.pHolding[PlayerRow(person)] > 0; }

bool PropBurns(int person) {
  // The test for a held prop comes first, so PropFire is not asked about prop 0.
  const int prop = players.pHolding[PlayerRow(person)];
  return prop > 0 && PropFire(prop) > 0;
}

// What stops a reversal or a counter before any draw.
bool CanTurn(int mover, int victim) {
  // A reversal already made, a third person on either side, or a victim who has tapped out (phase
  // 2 or -2) each rule out a turn. RiskReversal and RiskCounter share this test; BreakMove has a
  // looser one of its own.
  const auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  return OnGame() && p.pReverse[v] <= 0 && p.pGrappleAssist[m] <= 0 && p.pGrappleAssist[v] <= 0 &&
         p.pDead[v] <= 0 && p.pFreezeFrame[v] == 0 && std::abs(p.pStretched[v]) != 2;
}

void Breathless(int person) {
  players.pBreatheSpeed[PlayerRow(person)] = 10 + ToWhole(RandomUnit() * 10);
}

// The new stagger point lies up to 50 units to either side, regardless of facing.
void LoseBalance(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  p.pHP[n] = 0;
  p.pStagger[n] = p.pX[n] + Rnd(-50, 50);
}

// One row of a counter list. The last two fields default to 0, so short rows carry no condition,
// and tick may be negative to start the counter before its tick 0.
struct Counter {
  int risk, first, last, tick;  // the counter move is Rnd(first, last)
  int not265 = 0;               // 1: not while the mover performs the Tornado DDT
  int frontOnly = 0;            // 1: only for leaps at the victim's front
};

// Tries each counter in order; the first success ends the list (the victim then moves no
// more for this mover). The counter taken, or 0.
template <size_t N>
int TryCounters(int mover, const Counter (&list)[N], int direction = 1) {
  // The victim is kept from the start because a successful counter empties the mover's link, and
  // the comparison below needs the old value.
  const int victim = VictimOf(mover);
  for (const Counter& c : list) {
    if (VictimOf(mover) != victim || victim == 0) return 0;
    if (c.not265 && players.pAnim[PlayerRow(mover)] == 265) continue;
    if (c.frontOnly && direction != 1) continue;
    // The number is drawn before the roll, so the move returned is the very one that was started.
    const int move = c.first == c.last ? c.first : Rnd(c.first, c.last);
    RiskCounter(mover, victim, c.risk, move, c.tick);
    // Success is read from the link, since RiskCounter returns its draw both when it fails and
    // when it works.
    if (VictimOf(mover) != victim) return move;
  }
  return 0;
}

}  // namespace

// The result is the size of a die, not a likelihood: the larger it is, the rarer a reversal.
// Averages of 80 against 60 give 80 - 30 = 50; 30 against 60 gives 0, raised to 10. The floor
// keeps the callers' doubled die at 20 or more.
int GetReversalChance(int mover, int victim) {
  if (!InRows(mover) || !InRows(victim)) return 10;
  const int mine = WholeAverage(mover), theirs = WholeAverage(victim);
  int chance = mine - theirs / 2;
  if (chance < 10) chance = 10;
  platform::Log("Reversal chance of " + std::to_string(mine) + " vs " + std::to_string(theirs) +
                " = " + std::to_string(chance));
  return chance;
}

void RiskReversal(int mover, int, int risk) {
  const int victim = VictimOf(mover);
  if (victim == 0 || !CanTurn(mover, victim)) return;
  const int die = 2 * GetReversalChance(mover, victim);
  // The roll succeeds at or below risk, so even a risk of 0 leaves a small chance.
  if (RollDraw(MoveRoll::kReversal, die, Rnd(0, die)) > risk) return;
  auto& p = players;
  const size_t v = PlayerRow(victim);
  PainSound(victim, 0.5);
  SoundAt(victim, sounds.sSwing, 0.25);
  CounterStatEffects(mover, victim);
  p.pStretched[v] = 0;
  // The link and the roles stay as they are; only this mark is set. It stops a second reversal
  // through CanTurn and also blocks BreakMove and DirectMove until it is cleared.
  p.pReverse[v] = 1;
  // The mover's timer steps back by 2, so the running move replays those ticks with the reversal
  // marked.
  p.pAnimTim[PlayerRow(mover)] -= 2;
  platform::Log(Who(victim) + " reverses anim " + std::to_string(p.pAnim[PlayerRow(mover)]));
}

// On success the roles swap: the victim performs counterMove and the old mover is moved by it.
// Returns -1 when no roll was allowed, otherwise the draw, so a caller that needs the outcome must
// check the link.
int RiskCounter(int mover, int, int risk, int counterMove, int startTick) {
  const int victim = VictimOf(mover);
  if (victim == 0 || !CanTurn(mover, victim)) return -1;
  const int die = 2 * GetReversalChance(mover, victim);
  const int draw = RollDraw(MoveRoll::kCounter, die, ToWhole(RandomUnit() * die));
  if (draw > risk) return draw;
  auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  // Saved for the log line, because ChangeAnim below replaces the mover's number.
  const int move = p.pAnim[m];
  PainSound(victim, 0.5);
  SoundAt(victim, sounds.sSwing, 0.25);
  if (counterMove == 415) SoundAt(victim, sounds.sFall, 0.5);
  ChangeAnim(mover, kMovedByOther);
  ChangeAnim(victim, counterMove);
  p.pAnimTim[v] = startTick;
  CounterStatEffects(mover, victim);
  // The old link goes first and the opposite one is written after it, so the pair is not left
  // holding each other both ways.
  ClearLink(mover, victim);
  p.pGrappling[v] = mover;
  p.pGrappler[m] = victim;
  // Stretch and reversal marks belong to the old roles; left standing, they would be read as the
  // state of the new victim.
  p.pStretched[m] = p.pStretched[v] = 0;
  p.pReverse[m] = p.pReverse[v] = 0;
  platform::Log("Countered anim " + std::to_string(move) + " with anim " +
                std::to_string(counterMove));
  return draw;
}

void BreakMove(int mover, int, int, int risk) {
  const int victim = VictimOf(mover);
  if (victim == 0 || !OnGame()) return;
  auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  if (p.pReverse[v] > 0 || p.pDead[v] > 0) return;
  int die = 2 * GetReversalChance(mover, victim);
  // An injured mover is easier to break: a chance of 50 gives a die of 100, cut here to 50.
  if (p.pInjured[m] > 0) die /= 2;
  if (RollDraw(MoveRoll::kBreak, die, Rnd(0, die)) > risk) return;
  platform::Log("Broke anim " + std::to_string(p.pAnim[m]));
  PainSound(victim, 0.5);
  RiskInjury(mover, 0, 0);
  RiskInjury(victim, 0, 0);
  LoseBalance(mover);
  LoseBalance(victim);
  CounterStatEffects(mover, victim);
  ChangeAnim(mover, 0);
  ChangeAnim(victim, 0);
  // This must run before ClearLink, because MoveThrowOuts finds its victim through the link. It
  // also follows the reset to anim 0, so a fall it starts is not overwritten.
  if (p.pPlatform[m] > 0) MoveThrowOuts(mover, victim, Rnd(0, 1) == 0 ? -1 : 1, Rnd(80, 83));
  ClearLink(mover, victim);
  Breathless(mover);
  Breathless(victim);
  // Third persons attached to either side are released too, then the field is zeroed so that no
  // later move counts them as still taking part.
  for (const int side : {mover, victim}) {
    const size_t s = PlayerRow(side);
    const int partner = p.pGrappleAssist[s];
    if (InRows(partner)) {
      ChangeAnim(partner, 0);
      p.pHP[PlayerRow(partner)] = 0;
    }
    p.pGrappleAssist[s] = 0;
  }
}

void MoveImpact(int mover, int, int style, double level, double weapon) {
  const int victim = VictimOf(mover);
  if (victim == 0) return;
  auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  const int move = p.pAnim[m], before = p.pOldAnim[m];
  static constexpr int kAfterRolls[] = {347, 403, 412, 415, 422, 423};
  // The caller's level is overridden for some sequences: 230 that did not come from the clinch
  // counts 5, and so does 281 when the victim's previous anim is in the list.
  if (move == 230 && before != kClinch) level = 5;
  if (move == 281)
    for (const int from : kAfterRolls)
      if (p.pOldAnim[v] == from) {
        level = 5;
        style = 1;
      }
  const int c = CharacterOfPerson(mover);
  const int super = c > 0 ? ToWhole(roster.charMove[static_cast<size_t>(c)][kMoveSlots]) : 0;
  // The last standing slot raises the level to 10, whether it is the running move or the one
  // before it. Coming after the tests above, it wins over their 5.
  if (move != 382 && move != 437 && super > 0 && (move == super || before == super)) level = 10;

  const double volume = move == 382 || move == 437 ? RndDec(0.5, 1) : level / 8;
  // Style picks the layers of sound: 0 is the high impact alone, 1 the low impact with a hard
  // fall, 2 the high impact with a hard fall, and 3 the same as 1 plus the bend.
  if (style == 0 || style == 2) SoundAt(victim, SoundVariant(sounds.sHighImpact, 5), volume);
  if (style == 1 || style == 3) SoundAt(victim, SoundVariant(sounds.sLowImpact, 5), volume);
  if (style != 0) SoundAt(victim, sounds.sHardFall, volume);
  if (style == 3) SoundAt(victim, sounds.sBend, volume);
  PainSound(victim, volume);

  // Whole at every step; half the Defence is whole too.
  double pain = ToWhole((100 + p.pStat[m][2] - ToWhole(p.pStat[v][3] / 2)) / 2);
  // With stat 2 at 80 against a defence of 60, the base is (100 + 80 - 30) / 2 = 75. Level 4 makes
  // it 300 at a pain option of 1, a run-up lifts it to 330, and a helper lifts that to 396.
  pain = ToWhole(pain * level);
  pain = ToWhole(pain * opt.optPain);
  if (p.pRunUp[v] > 0) pain = ToWhole(pain + pain / 10);
  if (p.pGrappleAssist[m] > 0) pain = ToWhole(pain + pain / 5);
  platform::Log("Pain=" + std::to_string(ToWhole(pain)));
  p.pHealth[v] -= pain;
  p.pDT[v] += GetDT(victim, ToWhole(pain));  // read after the loss
  if (style == 2) RiskHeadDamage(victim, ToWhole(level / 2));
  if (weapon > 0) WeaponImpact(mover, victim, style == 2 ? 1 : 0, weapon);
  if (style == 2) MaterialImpact(victim, mover, 3, 1);
  if (style == 3) {
    MaterialImpact(mover, victim, 2, 1);
    MaterialImpact(victim, mover, 2, 1);
  }
  RiskInjury(victim, 0, -1);
  Breathless(mover);
  Breathless(victim);
  // A second person held in the same move is hurt from the same pain figure, with separate sounds
  // and down time.
  const int second = p.pGrappleAssist[v];
  if (InRows(second)) {
    const size_t s = PlayerRow(second);
    p.pHealth[s] -= pain * opt.optPain;
    p.pHP[s] = 0;
    p.pDT[s] += GetDT(second, ToWhole(pain));
    PainSound(second, level / 10);
    SoundAt(second, SoundVariant(sounds.sLowImpact, 5), 1);
    SoundAt(second, sounds.sHardFall, 1);
  }
  // The draw runs up to the mover's stat 2, so a stronger mover is less likely to stumble after
  // the impact.
  if (Rnd(0, p.pStat[m][2]) <= 1) LoseBalance(mover);
  ShakePlatform(victim, 1);
  // Slammed from up on an item, the victim takes the item's own damage too, and both may be
  // hurt by that item again.
  const int item = p.pPlatform[m] - kItemPlatform;
  // Platform values above kItemPlatform carry the item number as the excess, so kItemPlatform + 3
  // is item 3. SceneItemRow must accept the number before the item tables are read.
  if (p.pPlatform[m] > kItemPlatform && SceneItemRow(item)) {
    const double damage = itemTypes.iDamage[static_cast<size_t>(ItemTypeRow(item))];
    p.pHealth[v] -= damage * opt.optPain;
    p.pDT[v] += damage;
    SetItemSting(mover, item, 0);
    SetItemSting(victim, item, 0);
  }
  AlertOthers(mover, victim);
}

// Two draws must both come out 0 and the mover must be on a platform above 100. Otherwise the move
// simply runs on with its link intact.
void MoveThrowOuts(int mover, int, int direction, int fall) {
  const int victim = VictimOf(mover);
  if (victim == 0 || !OnGame()) return;
  if (RollDraw(MoveRoll::kThrowOut, 1, Rnd(0, 1)) != 0) return;
  auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  p.pLandX[v] = p.pX[v] + direction * 200;
  double landY = 0;
  // The roll stands before the platform test, so it is drawn even when the platform rules the
  // throw out.
  if (RollDraw(MoveRoll::kThrowOut, 1, Rnd(0, 1)) == 0 && p.pPlatform[m] > 100) {
    landY = p.pGround[v] + Rnd(-50, 50);
    // A landing point short of the arena horizon is moved to the horizon or up to 50 units past
    // it.
    if (landY < arena.arenaHorizon) landY = arena.arenaHorizon + ToWhole(RandomUnit() * 50);
    SetItemSting(victim, p.pPlatform[m] - 100, -1);
  }
  // landY still at 0 means that no throw was decided, so the fall and the release below are
  // skipped.
  if (landY <= 0) return;
  p.pLandY[v] = landY;
  ChangeAnim(victim, fall);
  // The victim leaves the platform and the link together; with the link kept, the mover's later
  // steps would go on finding this victim.
  p.pPlatform[v] = 0;
  ClearLink(mover, victim);
}

void CounterStatEffects(int loser, int winner) {
  // One draw serves both sides, so a single call changes at most one of them: 2 lowers the loser's
  // stat 3 and 4 raises the winner's.
  const int r = Rnd(1, 100);
  if (r == 2 && InRows(loser)) ChangeStat(loser, 3, -1);
  if (r == 4 && InRows(winner)) ChangeStat(winner, 3, 1);
}

// The rows are tried from the top and each makes its own roll, so an earlier row gets its chance
// first and a longer list gives more chances in total.
void RiskRearCounters(int mover, int) {
  static constexpr Counter kList[] = {{0, 230, 231, 2},  {2, 319, 319, 2},  {0, 268, 268, -1},
                                      {1, 267, 267, -1}, {1, 341, 341, -1}, {0, 354, 354, 0},
                                      {1, 377, 377, 0},  {1, 381, 381, 1}};
  TryCounters(mover, kList);
}

void RiskBackMoves(int mover, int) {
  static constexpr Counter kSetA[] = {{0, 224, 224, 0}, {0, 269, 269, 0}, {0, 306, 306, 0},
                                      {0, 308, 308, 0}, {0, 317, 317, 0}, {1, 318, 318, 0},
                                      {1, 347, 347, 0}, {0, 350, 350, 0}, {1, 379, 379, 0}};
  static constexpr Counter kSetB[] = {{0, 223, 223, 6}, {1, 262, 262, 4}, {1, 266, 266, 4},
                                      {0, 307, 307, 0}, {0, 309, 309, 0}, {0, 310, 310, 3},
                                      {0, 351, 351, 0}, {0, 352, 352, 0}, {0, 362, 362, 0}};
  // One set is picked per call and the other is not tried, which keeps the total chance to nine
  // rolls.
  if (Rnd(0, 1) == 0)
    TryCounters(mover, kSetA);
  else
    TryCounters(mover, kSetB);
}

void RiskBuriedHeadCounters(int mover, int) {
  // In the last row the first and last numbers differ, so 359 or 360 is drawn; the other rows name
  // a single move.
  static constexpr Counter kList[] = {{0, 211, 211, 0}, {0, 215, 215, 1}, {0, 285, 285, 0},
                                      {1, 338, 338, 0}, {1, 339, 339, 3}, {0, 340, 340, 4},
                                      {1, 342, 342, 1}, {1, 348, 348, 0}, {1, 359, 360, 0}};
  TryCounters(mover, kList);
}

void RiskLowHeadMoves(int mover, int) {
  static constexpr Counter kList[] = {{0, 218, 218, 5}, {0, 225, 225, 9}, {0, 226, 226, 9},
                                      {0, 311, 311, 3}, {1, 265, 265, 8}, {1, 348, 348, 0},
                                      {1, 363, 363, 0}, {0, 364, 365, 0}, {0, 375, 375, 0}};
  TryCounters(mover, kList);
}

void RiskLeapCounters(int mover, int, int direction) {
  static constexpr Counter kList[] = {
      {0, 215, 215, 14},   {0, 226, 226, 18},     {0, 228, 228, 17}, {0, 231, 231, 6},
      {0, 262, 262, 9, 1}, {0, 266, 266, 9, 1},   {0, 285, 285, 6},  {0, 286, 286, 10},
      {0, 319, 319, 6},    {1, 342, 342, 6},      {0, 359, 360, 6},  {0, 364, 366, 10, 0, 1},
      {0, 369, 369, 6},    {0, 375, 375, 7, 0, 1}};
  // Read before the attempt, since after a successful counter VictimOf(mover) no longer gives this
  // person.
  const int victim = VictimOf(mover);
  const int taken = TryCounters(mover, kList, direction);
  if (taken == 0 || victim == 0) return;
  auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  const auto any = [taken](std::initializer_list<int> ids) {
    for (const int id : ids)
      if (id == taken) return true;
    return false;
  };
  // These moves need a set facing, which depends on the side the leap came from. With the mover
  // facing 1, 228 from the front turns the victim to 1 and 215 from behind turns the victim to -1;
  // 369 turns against the mover from either side.
  if (direction == 1 && any({228, 231, 262, 266, 319})) p.pDir[v] = p.pDir[m];
  if (direction == -1 && any({215, 226, 285, 286, 342, 359, 360})) p.pDir[v] = -p.pDir[m];
  if (taken == 369) p.pDir[v] = -p.pDir[m];
}

// Runs one tick in a fixed order: drag, steer, set the phase, hurt, roll for submission, animate
// the tapping, then try the release. The phase is settled before the damage because its sign
// changes the strength.
void HoldEffects(int mover, int, double travel, int transition, int power, int tapper, int weapon) {
  const int victim = VictimOf(mover);
  if (victim == 0) return;
  auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  const int T = transition;
  const bool human = p.pControl[m] > 0 && p.pMental[m] <= 0;
  if (!Preview()) {
    if (p.pFrictionX[m] <= 0 && std::abs(p.pTX[v] - p.pX[v]) > 1) {
      const int side = p.pTX[v] > p.pX[v] ? 1 : -1;
      // The victim pulls the pair towards a target, at half speed when the mover wants to go more
      // than 20 units the other way. With the victim heading right and the mover's target 30 to
      // the left, -30 is below -20 and travel is halved.
      const bool against = side * (p.pTX[m] - p.pX[m]) < -20;
      p.pX[v] += side * (against ? travel / 2 : travel);
    }
    if (p.pFrictionY[m] <= 0 && std::abs(p.pTY[v] - p.pY[v]) > 1) {
      const int side = p.pTY[v] > p.pY[v] ? 1 : -1;
      const bool against = side * (p.pTY[m] - p.pY[m]) < -10;
      // Depth uses half the sideways travel, or a quarter when the mover resists, and the limit
      // for resisting is 10 units.
      p.pY[v] += side * (against ? travel / 4 : travel / 2);
    }
  }
  p.pTransition[m] = p.pTransition[v] = T;
  if (human && !Preview()) {
    const double ahead = (p.pTX[m] - p.pX[m]) * p.pDir[m];
    // Steering jumps the timer into the half that matches the pad. With T at 10, pushing back sets
    // 119, inside 101 to 120, and pushing forward sets 139, inside 121 to 140.
    if (ahead < -1) p.pAnimTim[m] = 99 + 2 * T;
    if (ahead > 1) p.pAnimTim[m] = 99 + 4 * T;
  }
  const int t = p.pAnimTim[m];
  // A reference, so each sign change below and the doubling on a tap-out are written straight to
  // the victim's pStretched.
  int& phase = p.pStretched[v];
  // The sign marks the half of the cycle and the size marks the state. Flipping the sign keeps a 2
  // a 2, so a victim who has tapped out stays so, and 0 is left alone.
  if (t >= 101 && t <= 100 + 2 * T && phase > 0) phase = -phase;
  if (t >= 101 + 2 * T && t <= 100 + 4 * T && phase < 0) phase = -phase;
  if (t > 100 + 4 * T) p.pAnimTim[m] = 100;

  int strength = power;
  const bool choke = p.pAnim[m] == kChokeHold;
  // The hold bites 1 harder in one half of the cycle: the negative half for ordinary holds, the
  // positive half for the choke.
  if ((!choke && phase < 0) || (choke && phase > 0)) strength += 1;
  if (weapon > 0 && HoldsProp(mover)) {
    strength += Rnd(0, 1);
    if (PropBurns(mover)) strength += Rnd(0, 1);
  }
  // The loss runs from strength to twice strength: at 2 it is between 2 and 4 for the tick.
  p.pHealth[v] -= strength + std::round(RandomUnit() * strength);
  // This one draw picks all the sounds below, so the numbered ones from 20 to 25 cannot coincide
  // within a tick.
  const int r = Rnd(0, 100);
  if (r <= strength) PainSound(victim, RndDec(0, 0.5));
  if (r == 20) ChokeVoice(victim, 1);
  if (r == 21) SoundAt(victim, sounds.sBend, 1);
  if (HoldsProp(mover) && (r == 22 || r == 23))
    SoundAt(mover, WeaponSound(PropType(p.pHolding[m])), 1);
  if (PropBurns(mover) && (r == 24 || r == 25)) SoundAt(mover, sounds.sIgnite, 1);
  p.pFuel[v] -= strength;
  p.pAttacker[v] = mover;
  p.pAnger[v] = mover;

  // The submission roll, only for a victim still in the wrench (+1 or -1): a victim that has
  // tapped out (+2 or -2) is not rolled again, and phase 0 (no hold set up) never taps.
  int die = ToWhole(50 + p.pHealth[v] / 10);
  // With 3000 health the base is 50 + 300 = 350. Defence 80 against a stat 2 of 60 adds (80 - 15)
  // * 10 = 650, for a die of 1000. Lost health, weak defence or an injury shrink it and bring the
  // tap-out closer.
  die = ToWhole(die + (p.pStat[v][3] - ToWhole(p.pStat[m][2] / 4)) * 10);
  if (p.pInjured[v] > 0) die /= 2;
  if (std::abs(phase) == 1 && p.pDead[v] <= 0) {
    platform::Log("Risking submission with chance of " + std::to_string(die) + " vs " +
                  std::to_string(strength));
    // The die can fall to 0 or below when defence is low. The draw is then taken as 0, which
    // avoids a range that runs backwards.
    const int draw = die <= 0 ? 0 : RollDraw(MoveRoll::kSubmission, die, Rnd(0, die));
    if (draw <= strength) {
      SoundAt(victim, sounds.sBend, 1);
      AgonyVoice(victim, Rnd(2, 3), 1);
      // Doubling turns 1 into 2 and -1 into -2, so the sign still follows the cycle while the size
      // stops further submission rolls.
      phase *= 2;
      p.pHealth[v] /= 2;
      p.pFuel[v] /= 2;
      p.pDT[v] = GetDT(victim, 500);
      RiskInjury(victim, 0, 10);
      platform::Log(Who(victim) + " taps out to " + Who(mover));
      // Defeat is conceded only if ActivateSuperhuman returns 0; the tap-out phase and the halved
      // health apply in both cases.
      if (ActivateSuperhuman(victim) == 0) ConcedeDefeat(mover, victim);
    }
  }
  if (std::abs(phase) == 2) {
    // The victim's own timer drives the tapping: the limb is offset one way on ticks 1 to 3 and
    // the other way on 4 and 5, the sound falls on 3, and past 5 it starts over. The sign of
    // tapper mirrors the motion.
    int& own = p.pAnimTim[v];
    if (own > 5) own = 0;
    const bool head = p.pAnim[m] == kHammerLock || p.pAnim[m] == kTestOfStrength;
    const int limb = head ? 3 : 10;
    const double up = head ? 10 : 60, down = head ? 10 : 15;
    if (own >= 1 && own <= 3) p.pLimbOffsetA[v][static_cast<size_t>(limb)] = up * tapper;
    if (own >= 4 && own <= 5) p.pLimbOffsetA[v][static_cast<size_t>(limb)] = -down * tapper;
    if (own == 3) SoundAt(victim, SoundVariant(sounds.sLowImpact, Rnd(1, 2)), RndDec(0, 0.25));
  }
  p.pStretchTim[v] += 1;
  // No release is considered for the first 20 ticks, not even by taunt. After that the hold's
  // strength is passed on as the risk.
  if (p.pStretchTim[v] > 20) ReleaseHold(mover, victim, strength);
}

// A hold ends by the mover's taunt, by running past the time limit or by a kick-out on the roll. A
// kick-out counts only if neither of the others applies, and it is the one that costs the mover
// balance.
void ReleaseHold(int mover, int, int risk) {
  const int victim = VictimOf(mover);
  if (victim == 0) return;
  auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  const bool human = p.pControl[m] > 0 && p.pMental[m] <= 0;
  const int port = p.pGamepad[m];
  const bool taunt =
      human && port >= 0 && port <= kPadPorts && pads.padTaunt[static_cast<size_t>(port)] != 0;
  bool letGo = taunt || p.pStretchTim[v] > kHeldForever;
  if (p.pStretchTim[v] > kHeldForever)
    platform::Log("Aborting hold because pStretchTim=" + std::to_string(p.pStretchTim[v]));
  int die = 2 * GetReversalChance(mover, victim);
  // In these promos a victim who has tapped out kicks out far less often: a die of 100 becomes
  // 500.
  if (std::abs(p.pStretched[v]) == 2 && promo.matchPromo >= 1000) die *= 5;
  const int draw = RollDraw(MoveRoll::kKickOut, die, Rnd(0, die));
  const bool kickOut = !letGo && draw <= risk;
  if (kickOut) platform::Log("Kicking out of hold on chance=" + std::to_string(die));
  // Mounted punches can also end without a kick-out. At risk 2, a draw of 0 to 2 is a kick-out,
  // while 3 or 4 makes the mover stop and keep balance.
  if (!letGo && !kickOut && p.pAnim[m] == kMountedPunches && draw <= 2 * risk) letGo = true;
  if (!letGo && !kickOut) return;

  SoundAt(mover, sounds.sSwing, 0.2);
  SoundAt(mover, sounds.sFall, 0.35);
  // Kept because the mover's anim is replaced below, while the question of throwing off a ground
  // hold is asked at the very end.
  const int held = p.pAnim[m];
  ChangeAnim(victim, p.pReleaseAnim[v]);
  p.pHurtTim[v] = 3;
  p.pStagger[v] = p.pX[v];
  // The groin stomp overrides the release anim just set, so this block has to come after it.
  if (held == kGroinStomp) {
    ChangeAnim(victim, kLyingBack);
    p.pAnimTim[v] = 2;
    p.pSell[v] = kLyingAfterGroin;
  }
  ChangeAnim(mover, p.pReleaseAnim[m]);
  p.pHurtTim[m] = 3;
  p.pStagger[m] = p.pX[m];
  // A negative timer gives these two release anims extra ticks before their tick 0.
  if (p.pReleaseAnim[m] == 0 || p.pReleaseAnim[m] == 96) p.pAnimTim[m] = -5;
  ClearLink(mover, victim);
  if (kickOut) {
    PainSound(mover, 0.5);
    LoseBalance(mover);
    if (GroundHold(held)) ThrowOff(mover, victim);
  }
  // Every way out of the hold leaves the victim's pHP at 0; the mover's is zeroed only on a
  // kick-out.
  p.pHP[v] = 0;
}
