// The link of a two-person move and the choice of what follows the clinch or the ground grab.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "animation/animation_frame.h"
#include "animation/state_predicates.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "combat/grapple/move_kit.h"
#include "combat/impacts.h"
#include "combat/strike_catalogue.h"
#include "control/control_queries.h"
#include "control/control_state.h"
#include "control/perception.h"
#include "conversations/promo.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/smashes.h"
#include "platform/app.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "ui/sound_effects.h"

namespace {

constexpr int kShove = 1116;
constexpr int kDrag = 216;
constexpr int kIrishWhip = 210;
constexpr int kGrabLegs = 339;
constexpr int kGroundApproach = 404;  // standing up from the ground grapple
constexpr int kLyingHurt = 68;
// Draws of the second victim's move before the first qualifying slot is taken instead.
constexpr int kRedrawBound = 16;

// Row 0 fails this test, which lets 0 stand for nobody in the links and in the person numbers
// returned here.
bool InRows(int person) { return person >= 1 && person < kPlayerRows; }
bool In(int v, int low, int high) { return v >= low && v <= high; }

// A control number above 0 is not enough: while pMental is positive, the random choices take over
// as for any computer person.
bool Human(int person) {
  const size_t n = PlayerRow(person);
  return players.pControl[n] > 0 && players.pMental[n] <= 0;
}

// Standing slot 1-10 of the mover's character; 0 for an empty or unusable slot.
int MoveSlot(int person, int slot) {
  const int c = CharacterOfPerson(person);
  if (c <= 0 || slot < 1 || slot > kMoveSlots) return 0;
  const int move = ToWhole(roster.charMove[static_cast<size_t>(c)][static_cast<size_t>(slot)]);
  // Numbers outside 210 to 399 are dropped here. TriggerMoves reads the resulting 0 as no choice,
  // so an empty slot leaves the clinch running.
  return In(move, 210, 399) ? move : 0;
}

// Works like MoveSlot, but for numbers 400 to 499 and with a separate set of slots for each end, 1
// or 2.
int GroundSlot(int person, int end, int slot) {
  const int c = CharacterOfPerson(person);
  if (c <= 0 || end < 1 || end > kGroundEnds || slot < 1 || slot > kGroundMoveSlots) return 0;
  const int move = ToWhole(roster.charGroundMove[static_cast<size_t>(c)][static_cast<size_t>(end)]
                                                [static_cast<size_t>(slot)]);
  return In(move, 400, 499) ? move : 0;
}

// The strike a character keeps in strike slot 1-5, or the shove when the slot holds none.
int StrikeSlot(int person, int slot) {
  const int c = CharacterOfPerson(person);
  if (c <= 0 || slot < 1 || slot > kStrikeSlots) return kShove;
  const int strike = ToWhole(roster.charAttack[static_cast<size_t>(c)][static_cast<size_t>(slot)]);
  return strike > 1000 && strike < 1200 ? strike : kShove;
}

// A port outside the table counts as not held, and the range test has to come before the table is
// indexed.
bool TauntHeld(int person) {
  const int port = players.pGamepad[PlayerRow(person)];
  return port >= 0 && port <= kPadPorts && pads.padTaunt[static_cast<size_t>(port)] != 0;
}

// The order of arguments matters: the call asks about a towards b, and the costume passed is b's.
int Tie(int a, int b) {
  return GetRelationship(CharacterOfPerson(a), CharacterOfPerson(b),
                         players.pCostume[PlayerRow(b)]);
}

bool OnGame() { return scr.screen == ScreenId::kGame; }
bool Preview() { return scr.screen == ScreenId::kEditor; }

// The human's pick at the clinch by the buttons held; later buttons win. A direction held
// takes the second slot of each pair (slot 10, the power command's, has none).
int ButtonChoice(int person) {
  const auto& p = players;
  const size_t n = PlayerRow(person);
  const int dir = DirPressed(person) ? 1 : 0;
  // 0 means nothing pressed and -1 means let go. A later button overwrites even with an empty
  // slot: taunt plus a light attack on an empty slot 1 gives 0, so the grip stays.
  int anim = 0;
  if (TauntHeld(person)) anim = -1;
  if (p.pAttack[n] >= 1 && p.pAttack[n] <= 99) anim = MoveSlot(person, 1 + dir);
  if (p.pGrapple[n] > 0 || p.pBlock[n] > 0) anim = MoveSlot(person, 3 + dir);
  if (p.pRun[n] == 1) anim = MoveSlot(person, 5 + dir);
  if (p.pPickUp[n] != 0) anim = MoveSlot(person, 7 + dir);
  if (p.pAttack[n] >= 100) anim = MoveSlot(person, 10);
  return anim;
}

// The escape's counter-strike of the victim at the mover, at once, out of the grapple.
void CounterStrike(int victim, int mover, int strike) {
  auto& p = players;
  const size_t n = PlayerRow(victim);
  ChangeAnim(victim, strike);
  p.pOldAnim[n] = -1;
  p.pFoc[n] = mover;
  p.pSting[n] = 1;
  // The stagger point becomes the victim's own X, replacing the one that Stagger set 30 units back
  // just before this call.
  p.pStagger[n] = p.pX[n];
}

void Stagger(int person, int hurt) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  ChangeAnim(person, kStaggerState);
  p.pSell[n] = Rnd(28, 29);
  p.pSellTim[n] = 0;
  // The point lies 30 units against the facing: from X 200 it is 170 when facing 1 and 230 when
  // facing -1.
  p.pStagger[n] = p.pX[n] - p.pDir[n] * 30;
  p.pHurtTim[n] = hurt;
}

void StartChosen(int mover, int victim, int move) {
  auto& p = players;
  const size_t v = PlayerRow(victim);
  ChangeAnim(mover, move);
  // What the last move left on the pair is wiped before the new one runs. A pReverse still set on
  // the victim, for instance, would make CanTurn refuse every reversal and counter.
  p.pDT[v] = 0;
  p.pStretched[v] = 0;
  p.pStretchTim[v] = 0;
  p.pReverse[v] = 0;
  p.pReverse[PlayerRow(mover)] = 0;
  ResetStings(mover);
  ResetStings(victim);
  // The tick lets a scripted run find the move again and picture it.
  platform::Log(Who(mover) + " starts anim " + std::to_string(move) + " on " + Who(victim) +
                " at tick " + std::to_string(platform::TickCount()));
}

}  // namespace

std::string Who(int person) { return "P" + std::to_string(person); }

// Callers take the victim from this link and not from their own victim argument. They also call it
// again after a counter roll, since a changed answer is the sign that the counter worked.
int VictimOf(int mover) {
  if (!InRows(mover)) return 0;
  const int v = players.pGrappling[PlayerRow(mover)];
  return InRows(v) && v != mover ? v : 0;
}

// Each half is cleared without checking that it points at the other person, so call it before
// writing a new link for the same two, as RiskCounter does.
void ClearLink(int mover, int victim) {
  auto& p = players;
  if (InRows(mover)) p.pGrappling[PlayerRow(mover)] = 0;
  if (InRows(victim)) p.pGrappler[PlayerRow(victim)] = 0;
}

void ExecuteMove(int mover, int victim, int move, int startTick) {
  if (!InRows(mover) || !InRows(victim) || mover == victim) return;
  auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  // A third person either of them still held or was held by is let go standing.
  for (const int other : {p.pGrappling[m], p.pGrappler[m], p.pGrappling[v], p.pGrappler[v]}) {
    // The four numbers were copied into the list before the loop, so clearing links in the body
    // does not change who is visited. A person listed twice finds nothing left to clear the second
    // time.
    if (!InRows(other) || other == mover || other == victim) continue;
    const size_t o = PlayerRow(other);
    // Only links that point at this pair are cut; a tie between the third person and somebody else
    // stays.
    if (p.pGrappler[o] == mover || p.pGrappler[o] == victim) p.pGrappler[o] = 0;
    if (p.pGrappling[o] == mover || p.pGrappling[o] == victim) p.pGrappling[o] = 0;
    if (p.pAnim[o] == kMovedByOther) ChangeAnim(other, 0);
    platform::Log(Who(other) + " let go: " + Who(mover) + " starts another move");
  }
  // These four lines remove links that run the other way, so that afterwards the pair is joined in
  // one direction only, mover to victim.
  if (p.pGrappler[m] != 0 && p.pGrappler[m] != victim) p.pGrappler[m] = 0;
  if (p.pGrappling[v] != 0 && p.pGrappling[v] != mover) p.pGrappling[v] = 0;
  if (p.pGrappler[m] == victim) p.pGrappler[m] = 0;
  if (p.pGrappling[v] == mover) p.pGrappling[v] = 0;
  p.pGrappling[m] = victim;
  p.pGrappler[v] = mover;
  p.pStretched[v] = 0;
  ChangeAnim(mover, move);
  // The tick is written after ChangeAnim, so the requested start stands whatever the change does
  // to the timer.
  p.pAnimTim[m] = startTick;
  ChangeAnim(victim, kMovedByOther);
}

// One number carries the decision: above 0 is a move, 0 waits for another tick, -1 lets go, and -2
// to -4 are escapes with a strike. Later blocks overwrite earlier ones, so the order of the blocks
// is their priority.
void TriggerMoves(int mover, int) {
  const int victim = VictimOf(mover);
  if (victim == 0) return;
  auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  const int t = p.pAnimTim[m];
  int anim = 0;

  if (Human(mover) && t >= 5 && promo.matchPromo == 0) anim = ButtonChoice(mover);
  if (!Human(mover) && t >= 5) {
    // One draw covers the whole choice: 0 lets go, 1 to 8 name a slot, 9 and 10 give slot 10 to
    // costume 2, and the rest wait.
    const int r = Rnd(0, 50);
    if (r == 0) anim = -1;
    if (r >= 1 && r <= 8) anim = MoveSlot(mover, r);
    if ((r == 9 || r == 10) && p.pCostume[m] == 2) anim = MoveSlot(mover, 10);
    if (anim > 0 && AttackSensible(mover, victim) == 0) anim = -1;
  }
  // The escape roll has no lower limit on the timer, unlike the choices above, and it replaces a
  // move already chosen.
  if (!Preview() && p.pDead[v] <= 0) {
    int die = 2 * GetReversalChance(mover, victim);
    // A smaller die makes the low escape numbers likelier. With a chance of 50 the die is 100, and
    // it drops to 50 on tick 2 or once a move has been picked.
    if (anim > 0 || t == 2) die /= 2;
    const int r = RollDraw(MoveRoll::kEscape, die, Rnd(0, die));
    if (r <= 1) anim = -2;
    if (r == 2) anim = -3;
    if (r == 3 && Rnd(0, 1) == 0) anim = -4;
  }
  // A run-up and a reversal come after the escape roll, so both cancel an escape that was just
  // drawn.
  if (p.pRunUp[v] > 0) anim = MoveSlot(mover, 9);
  if (p.pReverse[m] > 0) {
    anim = MoveSlot(mover, Rnd(1, 8));
    if (p.pCostume[m] == 2 && Rnd(0, 2) == 0) anim = MoveSlot(mover, 10);
  }
  if (p.pGrappleAssist[m] > 0) {
    anim = MoveSlot(mover, Rnd(1, 8));
    // With a helper on the mover's side, holds and the leg grab are swapped for 218 to 220, and
    // about half of the other picks are too.
    if (Rnd(0, 1) == 0 || StandingHold(anim) || anim == kGrabLegs) anim = Rnd(218, 220);
  }
  if (p.pGrappleAssist[v] > 0) {
    // Two held at once: no whip, no hold, no leg grab. The draws are bounded; then the first
    // slot that fits, and with none the mover lets go.
    const auto fits = [](int move) {
      return move > 0 && move != kIrishWhip && move != kGrabLegs && !StandingHold(move);
    };
    // The earlier choice is discarded, otherwise a move that already fits would skip the new draw.
    anim = 0;
    for (int k = 0; k < kRedrawBound && !fits(anim); ++k) anim = MoveSlot(mover, Rnd(1, 8));
    // Random draws could miss the one usable slot, or go on forever with none. The scan settles
    // it: slots 1 to 8 in order, then -1.
    for (int slot = 1; slot <= 8 && !fits(anim); ++slot) anim = MoveSlot(mover, slot);
    if (!fits(anim)) anim = -1;
  }
  // Being last, the drag beats everything above, escapes included, whenever the victim is on a
  // platform and the mover is on the floor.
  if (p.pPlatform[v] > 0 && p.pPlatform[m] == 0) anim = kDrag;

  if (anim > 0 && !Preview()) {
    StartChosen(mover, victim, anim);
    return;
  }
  // Here 0 means nothing was decided. The editor also stops here, so a preview neither starts a
  // move nor breaks the clinch.
  if (anim >= 0 || Preview()) return;
  StepSound(mover, RndDec(0, 1.0 / 3));
  Stagger(mover, 1);
  Stagger(victim, 3);
  if (anim <= -2) {
    int strike = kShove;
    // -4 has no line of its own and keeps the shove, so -2 and -4 can both end in a shove while -3
    // uses strike slot 2.
    if (anim == -2) strike = Rnd(0, 1) == 0 ? kShove : StrikeSlot(victim, 1);
    if (anim == -3) strike = StrikeSlot(victim, 2);
    CounterStrike(victim, mover, strike);
    p.pHurtTim[m] = 3;
    p.pStagger[m] = p.pX[m];
    CounterStatEffects(mover, victim);
    platform::Log(Who(victim) + " escapes " + Who(mover) + " with strike " +
                  std::to_string(strike));
  } else {
    platform::Log(Who(mover) + " lets go of " + Who(victim));
  }
  ClearLink(mover, victim);
}

// Uses the same codes as TriggerMoves, but with no waiting ticks before a choice and with -2 as
// the only escape.
void TriggerGroundMoves(int mover, int, int end) {
  const int victim = VictimOf(mover);
  if (victim == 0 || (end != 1 && end != 2)) return;
  auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  const auto groundSlot = [end](int person, int slot) { return GroundSlot(person, end, slot); };
  int anim = 0;
  if (Human(mover) && promo.matchPromo == 0) {
    if (TauntHeld(mover)) anim = -1;
    if (p.pAttack[m] >= 1 && p.pAttack[m] <= 99) anim = groundSlot(mover, 1);
    if (p.pGrapple[m] > 0 || p.pBlock[m] > 0) anim = groundSlot(mover, 2);
    if (p.pRun[m] == 1) anim = groundSlot(mover, 3);
    if (p.pPickUp[m] != 0) anim = groundSlot(mover, 4);
    if (p.pAttack[m] >= 100) anim = groundSlot(mover, 5);
  }
  if (!Human(mover)) {
    const int r = Rnd(0, 50);
    if (r == 0) anim = -1;
    if (r >= 1 && r <= 4) anim = groundSlot(mover, r);
    if ((r == 5 || r == 6) && p.pCostume[m] == 2) anim = groundSlot(mover, 5);
    // A move judged not sensible does not release the victim here: end 1 gives 410 and end 2 gives
    // 411.
    if (anim > 0 && AttackSensible(mover, victim) == 0) anim = 409 + end;
  }
  if (!Preview() && p.pDead[v] <= 0) {
    int die = 2 * GetReversalChance(mover, victim);
    if (anim > 0) die /= 2;
    const int r = RollDraw(MoveRoll::kGroundEscape, die, ToWhole(std::round(RandomUnit() * die)));
    if (r <= 1) anim = -2;
    // The counters are tried on a draw of 2 to 10, on any higher draw once a move is chosen, and
    // on timer 4 whatever the draw. Each entry then makes its own roll in RiskCounter.
    if ((r >= 2 && r <= 10) || (r > 1 && anim > 0) || p.pAnimTim[m] == 4) {
      struct Counter {
        int risk, move, tick;
      };
      static constexpr Counter kHead[] = {{0, 230, 0}, {1, 319, 6}, {1, 377, 5}};
      static constexpr Counter kLegs[] = {{0, 281, 14}, {1, 428, 0}, {1, 380, 5}};
      for (const Counter& c : end == 1 ? kHead : kLegs) {
        if (VictimOf(mover) != victim) break;
        RiskCounter(mover, victim, c.risk, c.move, c.tick);
      }
    }
  }
  // Without this return, anim could still hold the earlier choice and start it for a person who is
  // now the one being moved.
  if (VictimOf(mover) != victim) return;  // countered: the roles have turned round
  if (anim > 0 && !Preview()) {
    StartChosen(mover, victim, anim);
    return;
  }
  if (anim >= 0 || Preview()) return;
  ProduceSound(sounds.sFall, p.pX[v], p.pY[v], 0.15);
  ChangeAnim(mover, kGroundApproach);
  ChangeAnim(victim, kLyingHurt);
  if (anim == -2) {
    PainSound(mover, 0.5);
    CounterStatEffects(mover, victim);
    p.pHP[m] = 0;
    ChangeAnim(mover, kStaggerState);
    // The escape replaces the rise set just above with a stagger 50 units back, and the facing may
    // flip after that point is worked out.
    p.pStagger[m] = p.pX[m] - p.pDir[m] * 50;
    if (Rnd(0, 1) == 0) p.pDir[m] = -p.pDir[m];
  }
  ClearLink(mover, victim);
}

int FindAssistance(int mover, int victim) {
  if (!InRows(mover) || !InRows(victim)) return 0;
  const auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  if (p.pPlatform[m] != p.pPlatform[v]) return 0;
  int found = 0;
  const int last = std::min(p.no_plays, kMaxPlays);
  for (int a = 1; a <= last; ++a) {
    const size_t n = PlayerRow(a);
    // A helper has to be in anim 200 and hold nobody. The loop does not stop at a match, so the
    // highest-numbered one is returned.
    if (a == mover || a == victim || p.pAnim[n] != 200 || p.pGrappling[n] != 0) continue;
    if (p.pPlatform[n] != p.pPlatform[m]) continue;
    const double dx = std::abs(p.pX[n] - p.pX[v]);
    // Within 25 units either facing will do; from there to 50 the helper must face the same way as
    // the mover. At 40 units, facing the other way is refused.
    if (!(dx <= 25 || (dx <= 50 && p.pDir[n] == p.pDir[m]))) continue;
    const bool side = Tie(a, mover) > 0 || Tie(a, victim) < 0 || p.pAnger[n] == victim;
    if (!side || !Facing(a, p.pX[v]) || !InLine(a, victim, 20)) continue;
    found = a;
  }
  return found;
}

int FindDoubleVictim(int mover, int victim) {
  if (!InRows(mover) || !InRows(victim)) return 0;
  const auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  if (p.pGrappleAssist[m] > 0 || p.pPlatform[m] != p.pPlatform[v]) return 0;
  const double power = p.pStat[m][2];
  int found = 0;
  const int last = std::min(p.no_plays, kMaxPlays);
  for (int a = 1; a <= last; ++a) {
    const size_t n = PlayerRow(a);
    if (a == mover || a == victim || p.pActive[n] <= 0) continue;
    if (std::abs(p.pX[n] - p.pX[v]) > 50 || p.pPlatform[n] != p.pPlatform[m]) continue;
    const bool enemy = Tie(mover, a) < 0 || p.pAnger[n] == mover || p.pAnger[m] == a;
    const int hit = AttackViable(a);
    if (!enemy || hit < 1 || hit > 2) continue;
    if (p.pGrappling[n] != 0 || p.pGrappler[n] != 0 || p.pAnim[n] == kMovedByOther) continue;
    if (!Facing(mover, p.pX[n]) || !InLine(a, victim, 20)) continue;
    // The mover's strength must beat the average defence of both victims: 90 passes against 80 and
    // 90, whose average is 85. The draw after it runs to 220 less the strength, so stronger movers
    // succeed more often.
    if (power <= (p.pStat[v][3] + p.pStat[n][3]) / 2) continue;
    if (Rnd(0, 220 - power) <= 10) found = a;
  }
  return found;
}

// A direction of 0 or more turns the mover towards the target, a negative one turns the back to
// it. Targets within 1 unit are ignored, which avoids flipping on the spot.
void DirectMove(int mover, int, int direction) {
  const int victim = VictimOf(mover);
  if (victim == 0 || !OnGame()) return;
  auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  if (p.pGrappleAssist[m] > 0 || p.pReverse[v] > 0) return;
  if (!Human(mover) && Rnd(0, 3) != 0) return;
  const double target = p.pTX[m];
  if (std::abs(target - p.pX[m]) <= 1) return;
  const int toward = target > p.pX[m] ? 1 : -1;
  const int facing = direction >= 0 ? toward : -toward;
  if (facing == p.pDir[m]) return;
  p.pDir[m] = facing;
  ProduceSound(sounds.sSwing, p.pX[m], p.pY[m], 0.25);
  p.pDir[v] = -p.pDir[v];
  // The victim is mirrored across the mover to keep the same distance: mover at 100 and victim at
  // 130 puts the victim at 70.
  p.pX[v] = p.pX[m] - (p.pX[v] - p.pX[m]);
}

void SeamlessHold(int mover, int, int move, int startTick, int chance) {
  const int victim = VictimOf(mover);
  if (victim == 0 || !OnGame()) return;
  auto& p = players;
  const size_t m = PlayerRow(mover), v = PlayerRow(victim);
  if (p.pGrappleAssist[m] > 0 || p.pGrappleAssist[v] > 0) return;
  const bool applies = p.pControl[m] == 0 ? Rnd(0, 2) == 0 : Rnd(0, 1) == 0 && ActionPressed(mover);
  if (!applies) return;
  // A draw of 0 lets the chain through for anyone; otherwise the move must be in the character's
  // own slots. A larger chance therefore leans more on the arsenal.
  if (Rnd(0, chance) != 0 && !MoveInArsenal(CharacterOfPerson(mover), move)) return;
  platform::Log(Who(mover) + " chains anim " + std::to_string(p.pAnim[m]) + " into " +
                std::to_string(move));
  p.pGrappling[m] = victim;
  p.pGrappler[v] = mover;
  ChangeAnim(mover, move);
  p.pAnimTim[m] = startTick;
  ChangeAnim(victim, kMovedByOther);
}

bool MoveInArsenal(int character, int move) {
  // These numbers count as known to everybody, so they pass even for a character number that the
  // next test would refuse.
  if (move <= 210 || In(move, 401, 409) || move == 428) return true;
  if (character <= 0 || character > no_chars) return false;
  const size_t c = static_cast<size_t>(character);
  if (move > 410 && move < 500) {
    for (int end = 1; end <= kGroundEnds; ++end)
      for (int slot = 2; slot <= 4; ++slot)
        if (ToWhole(
                roster.charGroundMove[c][static_cast<size_t>(end)][static_cast<size_t>(slot)]) ==
            move)
          return true;
    return false;
  }
  for (int slot = 1; slot <= kMoveSlots; ++slot)
    if (ToWhole(roster.charMove[c][static_cast<size_t>(slot)]) == move) return true;
  return false;
}

// TriggerMoves uses this list to keep holds out of moves that involve a third person.
bool StandingHold(int move) {
  for (const int hold : {224, 267, 269, 270, 306, 308, 317, 318, 350, 361})
    if (move == hold) return true;
  return false;
}
