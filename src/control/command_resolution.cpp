/*
 * Turns one person's requests for the tick into state changes. Early steps strike out requests the
 * person may not act on, the next settle a walk target from run orders and forced walks, and the
 * rest start walking, flight, fights, object handling and social moves. The steps talk to each
 * other only through the person's row in players, where a request is a nonzero field, so an
 * earlier step can silence or pre-empt a later one.
 */
#include "control/command_resolution.h"

#include <cmath>

#include "animation/animation_frame.h"
#include "animation/knockdowns.h"
#include "animation/state_predicates.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "combat/grapple/move_kit.h"
#include "combat/impacts.h"  // InLine
#include "control/object_commands.h"
#include "control/power_commands.h"
#include "control/strike_commands.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "objects/stocks.h"
#include "storylines/relationships.h"
#include "storylines/wars.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/blocks.h"

namespace {

constexpr int kJetpack = 58;
constexpr int kUnderfoot = 7;

int FlightOf(int person) {
  return ToWhole(roster.charFlight[static_cast<size_t>(CharacterOfPerson(person))]);
}

bool Standing(size_t n) { return players.pAnim[n] == 0 && players.pAnimTim[n] >= 0; }

// A run value of 2 or more counts, as does a forced walk still in progress, so a person being led
// somewhere cannot attack or pick things up on the way.
bool Incapacitated(size_t n) {
  const auto& p = players;
  return p.pRun[n] > 1 || p.pDizzy[n] > 0 || p.pBlind[n] > 0 ||
         p.pOverrideX[n] + p.pOverrideY[n] > 0 || p.pFreezeFrame[n] > 0;
}

void StandStill(size_t n) {
  players.pTX[n] = players.pX[n];
  players.pTY[n] = players.pY[n];
}

void ConversationHold(int person, size_t n) {
  auto& p = players;
  if (promo.matchPromo <= 0) return;
  // Fight requests are dropped for everyone while a promo is set; the further limits below apply
  // to human control only.
  p.pAttack[n] = p.pBlock[n] = p.pGrapple[n] = p.pDoubleTap[n] = 0;
  if (p.pControl[n] <= 0) return;
  p.pPickUp[n] = p.pSetFire[n] = 0;
  const bool underWay = promo.promoTim > 0 || promo.promoPage > 1 || promo.negStage > 0;
  // Before the promo is under way a human may still walk into place. Once it is, the person is
  // halted, unless pMental is above 0.
  if (!underWay || p.pMental[n] > 0) return;
  StandStill(n);
  // Someone in the air gets the ground as target height, so being held still does not leave it
  // hovering.
  if (OffGround(person)) p.pTY[n] = p.pGround[n];
}

void IncapacityCancel(size_t n) {
  auto& p = players;
  if (!Incapacitated(n)) return;
  p.pAttack[n] = p.pBlock[n] = p.pGrapple[n] = p.pPickUp[n] = 0;
  p.pTaunt[n] = p.pDoubleTap[n] = p.pSetFire[n] = 0;
}

void BodilyFunctionCancel(size_t n) {
  auto& p = players;
  if (p.pToiletTim[n] != 0) p.pAttack[n] = p.pBlock[n] = p.pGrapple[n] = 0;
}

void FightStartLock(size_t n) {
  auto& p = players;
  // Applies in mode 0 while gotim is below 10, and clears the run point too, or RunDestination
  // would replace the halted target in the same tick.
  if (gam.gamMode != 0 || scr.gotim >= 10) return;
  p.pAttack[n] = p.pBlock[n] = p.pGrapple[n] = p.pPickUp[n] = 0;
  p.pTaunt[n] = p.pSetFire[n] = p.pDoubleTap[n] = 0;
  StandStill(n);
  p.pRunX[n] = p.pRunY[n] = 0;
}

void RunDestination(size_t n) {
  auto& p = players;
  // 0 in either coordinate means no run is ordered, so a run point lying exactly on 0 is ignored.
  if (p.pRunX[n] == 0 || p.pRunY[n] == 0) return;
  p.pTX[n] = p.pRunX[n];
  p.pTY[n] = p.pRunY[n];
  if (p.pRun[n] < 1) p.pRun[n] = 1;
  const bool arrived =
      Reached(p.pX[n], p.pRunX[n], p.pFollowX[n]) && Reached(p.pY[n], p.pRunY[n], p.pFollowY[n]);
  const bool stuck = p.pFrictionX[n] > 10 || p.pNowhere[n] > 10;
  const bool moving = p.pAnim[n] == 0 || p.pAnim[n] == 10;
  // Arrival, being blocked for more than 10, a run value of 2, a state other than standing or
  // walking, dizziness or blindness each end the run. The point is cleared and the target pulled
  // back to the person, which also undoes the target set above.
  if (arrived || stuck || p.pRun[n] == 2 || !moving || p.pDizzy[n] > 0 || p.pBlind[n] > 0) {
    p.pRun[n] = 0;
    p.pRunX[n] = p.pRunY[n] = 0;
    StandStill(n);
  }
}

void ForcedWalkTarget(size_t n) {
  auto& p = players;
  // Runs after RunDestination, so a forced target wins over a run point.
  if (p.pOverrideX[n] + p.pOverrideY[n] <= 0) return;
  p.pTX[n] = p.pOverrideX[n];
  p.pTY[n] = p.pOverrideY[n];
  // The follow distances match the arrival test below, so WalkStart does not stop the person short
  // of the point where the order is cleared.
  p.pFollowX[n] = 10;
  p.pFollowY[n] = 5;
  if (Reached(p.pX[n], p.pOverrideX[n], 10) && Reached(p.pY[n], p.pOverrideY[n], 5))
    p.pOverrideX[n] = p.pOverrideY[n] = 0;
}

void WalkStart(int person, size_t n) {
  auto& p = players;
  const int anim = p.pAnim[n];
  if (!(Standing(n) || anim == 8 || anim == 10)) return;
  if (p.pDizzy[n] > 0 || p.pSink[n] != 0) return;
  // One axis beyond its follow distance is enough: with pFollowX 10, a target 10 away is reached
  // and one 11 away starts a walk.
  const bool away =
      std::abs(p.pX[n] - p.pTX[n]) > p.pFollowX[n] || std::abs(p.pY[n] - p.pTY[n]) > p.pFollowY[n];
  if (!away) return;
  // A satisfied computer person stays put unless its run value is above 1.
  if (p.pSatisfied[n] > 0 && p.pControl[n] <= 0 && p.pRun[n] <= 1) return;
  if (p.pHolding[n] > 0 && PropWear(p.pHolding[n]) == kUnderfoot) {
    // State 8 is entered once and then left to run, unlike the walk below.
    if (anim != 8) ChangeAnim(person, 8);
  } else {
    // Entered afresh every sub-step; the walk cycle keeps its own step clock.
    ChangeAnim(person, 10);
  }
}

void TakeOff(int person, size_t n) {
  auto& p = players;
  const int anim = p.pAnim[n];
  if (!(Standing(n) || anim == 10 || (anim == 96 && p.pDT[n] <= 0))) return;
  // A human needs run value 1 together with double tap 13. A computer person needs a target more
  // than 100 away sideways and a rare draw.
  const bool trigger = p.pControl[n] > 0 ? p.pRun[n] == 1 && p.pDoubleTap[n] == 13
                                         : std::abs(p.pTX[n] - p.pX[n]) > 100 && Rnd(0, 200) == 0;
  if (!trigger) return;
  const int flight = FlightOf(person);
  const bool jetpack = p.pBag[n] > 0 && PropType(p.pBag[n]) == kJetpack;
  // Costume 2 with flight 2 or more flies, and a jetpack in the bag does so in any costume. Flight
  // is tried before the leap, and an injury bars only the leap.
  if ((p.pCostume[n] == 2 && flight >= 2) || jetpack) {
    ChangeAnim(person, 20);
    p.pAccel[n] = 0.5;
    ProduceSound(sounds.sFlight, p.pX[n], p.pY[n], RndDec(0, 0.5));
    ProduceSound(sounds.sCape, p.pX[n], p.pY[n], RndDec(0, 0.5));
    return;
  }
  const bool leaper = (p.pCostume[n] == 2 && flight == 1) || (p.pCostume[n] == 1 && flight >= 2);
  if (p.pInjured[n] == 0 && leaper) ChangeAnim(person, 21);
}

bool Likes(int a, int b) {
  return GetRelationship(CharacterOfPerson(a), CharacterOfPerson(b),
                         players.pCostume[PlayerRow(b)]) > 0;
}

void Greeting(int person, int v) {
  auto& p = players;
  const size_t n = PlayerRow(person), m = PlayerRow(v);
  const int tie = GetRelationship(CharacterOfPerson(person), CharacterOfPerson(v), p.pCostume[m]);
  // Only the greeter's feeling must be positive here; the other person's is asked separately
  // before it waves back or joins a closer greeting.
  if (tie <= 0 || TauntViable(person) == 0 || TauntViable(v) == 0) return;
  if (!Facing(person, p.pX[m]) || !Facing(v, p.pX[n]) || !InLine(person, v, 10)) return;
  const double d = std::abs(p.pX[n] - p.pX[m]);
  // On a screen 800 wide, the wave needs a distance above 50 and below 400.
  if (d > 50 && d < scr.screenWidth / 2.0 && Reached(p.pGround[n], p.pGround[m], 50) &&
      p.pAcknowledge[n][m] < 1 && p.pAnger[m] != person) {
    p.pTauntFrame[n] = kGreetingWavePose;
    p.pTaunt[n] = kGreetingWaveTicks;
    if (Likes(v, person)) {
      p.pTauntFrame[m] = kGreetingWavePose;
      p.pTaunt[m] = kGreetingWaveTicks;
    }
    // Marked both ways, so neither greets the other with a second wave on a later tick.
    p.pAcknowledge[n][m] = p.pAcknowledge[m][n] = 1;
  }
  if (!Reached(p.pGround[n], p.pGround[m], 10) || p.pPlatform[n] != p.pPlatform[m] ||
      p.pAcknowledge[n][m] >= 2)
    return;
  // Move 202 needs a tie of exactly 1 and a distance between 70 and 100; the moves below need less
  // than 50, so from 50 to 70 neither starts.
  if (tie == 1 && Likes(v, person) && p.pAnger[m] != person && d > 70 && d < 100) {
    ExecuteMove(person, v, 202, 0);
    p.pWalkTim[n] = 0;
  }
  if (d < 50) {
    int move = ToWhole(RndOr(203, Rnd(203, 204)));
    const auto male = [](int who) {
      return roster.charGender[static_cast<size_t>(CharacterOfPerson(who))] == 0;
    };
    // Two males get 203 whatever was drawn.
    if (male(person) && male(v)) move = 203;
    ExecuteMove(person, v, move, 0);
  }
}

// A computer person now and then hands one of its own props to the one it faces.
void Gift(int person, int v) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  if (p.pControl[n] != 0 || p.pHolding[n] <= 0) return;
  const int stockRow = PropStockID(p.pHolding[n]);
  const auto& holders = weaponStock.stock_weapHolder;
  // Guards the holder lookup against a prop without a valid stock row.
  if (stockRow <= 0 || static_cast<size_t>(stockRow) >= holders.size()) return;
  // A prop registered to another character is not given away.
  if (ToWhole(holders[static_cast<size_t>(stockRow)]) != CharacterOfPerson(person)) return;
  if (Rnd(0, 100) == 0 && GiveViable(person, v, 100) != 0) ExecuteMove(person, v, 205, 0);
}

void GreetingsAndGifts(int person, size_t n) {
  const int v = players.pFoc[n];
  if (v <= 0 || v == person || v > players.no_plays || v >= kPlayerRows) return;
  if (players.pAnger[n] == v) return;
  Greeting(person, v);
  Gift(person, v);
}

void Collapse(int person, size_t n) {
  auto& p = players;
  if (p.pHP[n] > 0) return;
  // Sleep needs health as well as HP used up, and no injury, promo or anger.
  if (p.pHealth[n] <= 0 && p.pInjured[n] == 0 && promo.matchPromo == 0 && p.pAnger[n] == 0) {
    const int anim = p.pAnim[n];
    if (anim == 0 || anim == 10 || (anim == 96 && p.pDT[n] <= 0)) {
      ChangeAnim(person, 103);
      // Refilling HP keeps this step from firing again on the next tick.
      p.pHP[n] = 100;
    } else if (anim == 93 && p.pDT[n] <= 0) {
      ChangeAnim(person, 104);
      p.pHP[n] = 100;
    }
  }
  // An exhausted person falls asleep instead: states 103 and 104 admit no knock-down.
  if (CollapseViable(person) != 0) TriggerFall(person);
}

void QueuedGesture(int person, size_t n) {
  auto& p = players;
  // The reaction is cleared only once it is played, so a gesture that cannot start yet waits for a
  // later tick.
  if (p.pReaction[n] == 0 || TauntViable(person) <= 0) return;
  p.pTaunt[n] = 30;
  p.pTauntFrame[n] = p.pReaction[n];
  p.pReaction[n] = 0;
  // In a promo these two poses are held longer, 30 ticks plus up to 50.
  if (promo.matchPromo > 0 && (p.pTauntFrame[n] == 1056 || p.pTauntFrame[n] == 1069))
    p.pTaunt[n] += Rnd(0, 50);
}

void Relaxing(int person, size_t n) {
  auto& p = players;
  const int anim = p.pAnim[n];
  if (p.pControl[n] != 0 || !(anim == 0 || anim == 10 || anim == 96)) return;
  // Only a computer person with no agenda and no fight relaxes, and the draw is rare because it is
  // repeated each tick.
  if (p.pAgenda[n] != 0 || FightsAnyone(person)) return;
  if (Rnd(0, 5000) == 0) ChangeAnim(person, 109);
}

}  // namespace

// The order is part of the behaviour: cancelling comes first so that later steps find the requests
// already at 0, targets are settled before WalkStart measures the distance to them, and Collapse
// comes after the commands, so it can override what they started. Row 0 is refused although it may
// be a valid row.
void TranslateInput(int person) {
  TraceStep("TranslateInput", person);
  if (!ValidPersonRow(person, "TranslateInput") || person == 0) return;
  const size_t n = PlayerRow(person);
  ConversationHold(person, n);
  IncapacityCancel(n);
  BodilyFunctionCancel(n);
  FightStartLock(n);
  RescaleCommand(person);
  RunDestination(n);
  ForcedWalkTarget(n);
  WalkStart(person, n);
  TakeOff(person, n);
  GrappleCommand(person);
  RefineStrikeCommand(person);
  PlatformLeapCommand(person);
  StrikeChoiceCommand(person);
  PowerCommands(person);
  GuardCommand(person);
  ItemPickUpCommand(person);
  PropPickUpCommand(person);
  ItemPutDownCommand(person);
  CarryingUpkeep(person);
  WallPhoneHangUp(person);
  PropDropCommand(person);
  SetFireCommand(person);
  ComputerIgnition(person);
  GreetingsAndGifts(person, n);
  Collapse(person, n);
  QueuedGesture(person, n);
  Relaxing(person, n);
}
