/*
 * Checks how TranslateInput turns a person's pending requests and state into targets, poses and
 * follow-up actions. The tests write globals such as players, promo, pads and roster, run one or
 * more sub-steps and read the result back. Walking and running are settled before the grapple and
 * strike steps, and greetings and falls come after the object steps; stepTrace lets two tests
 * observe that order. Many tests call TranslateInput without GetInput, so counters aged by
 * GetInput stand still there. Where an outcome is random, the call is repeated and a range or
 * share is checked.
 */
#include "control/command_resolution.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "control/control_test_support.h"

namespace hallowmere_test {
namespace {

class CommandResolutionTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    MakePersons(2);
  }
  // Person 2 stands `d` to the right of person 1, the two facing each other.
  static void FaceEachOther(double d) {
    // The target moves along with the position, otherwise person 2 would have somewhere to walk
    // to.
    players.pX[2] = players.pTX[2] = players.pX[1] + d;
    players.pDir[1] = 1;
    players.pDir[2] = -1;
  }
  // One sub-step of the person: input, then resolution.
  static void SubStep(int person) {
    // GetInput is also what ages the counters: TranslateInput alone leaves a forced run of 3 at 3,
    // so tests that count down need both calls.
    GetInput(person);
    TranslateInput(person);
  }
};

// The trace joins step name and person number into one string, while onStep receives them apart.
// TranslateInput itself is the first entry.
const std::vector<std::string> kFightPowerObjectSteps = {
    "TranslateInput 1",      "RescaleCommand 1",      "GrappleCommand 1",
    "RefineStrikeCommand 1", "PlatformLeapCommand 1", "StrikeChoiceCommand 1",
    "PowerCommands 1",       "GuardCommand 1",        "ItemPickUpCommand 1",
    "PropPickUpCommand 1",   "ItemPutDownCommand 1",  "CarryingUpkeep 1",
    "WallPhoneHangUp 1",     "PropDropCommand 1",     "SetFireCommand 1",
    "ComputerIgnition 1",
};

TEST_F(CommandResolutionTest, MovementStepsRunBeforeTheFightStepsInTheirOrder) {
  auto& p = players;
  GivePort(1, 1);
  p.pRunX[1] = 400;  // a run destination ...
  p.pRunY[1] = 310;
  p.pOverrideX[1] = 250;  // ... and a forced walk target, which wins
  p.pOverrideY[1] = 305;
  p.pAttack[1] = 2;
  std::map<std::string, std::vector<double>> seen;  // step -> pTX, pAnim, pAttack, pFollowX
  stepTrace.on = true;
  // The hook fires as a step begins, so a snapshot shows what the code before that step has left
  // behind.
  stepTrace.onStep = [&](const std::string& name, int person) {
    const size_t n = static_cast<size_t>(person);
    seen[name] = {p.pTX[n], static_cast<double>(p.pAnim[n]), static_cast<double>(p.pAttack[n]),
                  p.pFollowX[n]};
  };
  TranslateInput(1);
  EXPECT_EQ(stepTrace.steps, kFightPowerObjectSteps);
  // Before the Rescale step: the forced target has already dropped the attack, nothing moved.
  EXPECT_EQ(seen["RescaleCommand"], (std::vector<double>{100, 0, 0, 20}));
  // Before the grapple: run destination, then forced target, then walk start.
  EXPECT_EQ(seen["GrappleCommand"], (std::vector<double>{250, 10, 0, 10}));
  // The run flag is set although the forced target won the coordinates: the run destination was
  // handled first and then overruled in pTX.
  EXPECT_EQ(p.pRun[1], 1);
}

TEST_F(CommandResolutionTest, SocialStepsRunAfterTheObjectStepsInTheirOrder) {
  auto& p = players;
  FaceEachOther(200);
  Tie(1, 2, 1);
  p.pFoc[1] = 2;
  p.pHP[1] = 0;  // balance spent, health left: a knock-down
  p.pReaction[1] = 95;
  stepTrace.on = true;
  // -1 would mean that the step never ran; the expected 0 shows that it ran and that the wave had
  // not yet been given.
  int tauntAtIgnition = -1;
  stepTrace.onStep = [&](const std::string& name, int) {
    if (name == "ComputerIgnition") tauntAtIgnition = p.pTaunt[1];
  };
  TranslateInput(1);
  std::vector<std::string> expected = kFightPowerObjectSteps;
  expected.push_back("TriggerFall 1");
  EXPECT_EQ(stepTrace.steps, expected);
  EXPECT_EQ(tauntAtIgnition, 0);
  // The wave came first (standing), then the fall, and the queued gesture waits for the floor.
  EXPECT_EQ(p.pTauntFrame[1], kGreetingWavePose);
  EXPECT_EQ(p.pTaunt[1], kGreetingWaveTicks);
  EXPECT_EQ(p.pAnim[1], 71);
  EXPECT_EQ(p.pReaction[1], 95);
}

TEST_F(CommandResolutionTest, OnceAConversationIsUnderWayAHumanStandsButAComputerWalks) {
  auto& p = players;
  GivePort(1, 1);
  promo.matchPromo = 3;
  promo.promoTim = 5;
  pads.padCursorRight[1] = 1;
  pads.padButtonA[1] = 1;
  pads.padButtonX[1] = 1;
  // Person 2 has no port, so it goes on walking to 600 and keeps its fetch. Its strike is dropped
  // all the same, as a conversation holds back strikes for human and computer persons alike.
  p.pTX[2] = 600;
  p.pAgenda[2] = 3;
  p.pPickUp[2] = 104;  // a fetch under way
  p.pAttack[2] = 105;
  SubStep(1);
  SubStep(2);
  EXPECT_EQ(p.pAnim[1], 0);
  EXPECT_EQ(p.pTX[1], p.pX[1]);
  EXPECT_EQ(p.pAttack[1], 0);
  EXPECT_EQ(p.pPickUp[1], 0);
  EXPECT_EQ(p.pAnim[2], 10);
  EXPECT_EQ(p.pPickUp[2], 104);
  EXPECT_EQ(p.pAttack[2], 0);

  promo.promoTim = 0;  // a conversation not yet under way holds strikes, not feet
  SubStep(1);
  EXPECT_EQ(p.pAnim[1], 10);
  EXPECT_EQ(p.pAttack[1], 0);

  using Set = void (*)();
  for (Set underWay : {Set{[] { promo.promoPage = 2; }}, Set{[] { promo.negStage = 1; }}}) {
    promo.negStage = 0;
    p.pAnim[1] = 0;
    underWay();
    SubStep(1);
    EXPECT_EQ(p.pAnim[1], 0);
  }

  p.pAnim[1] = 20;  // airborne: aims at its own floor line
  p.pY[1] = 200;
  TranslateInput(1);
  EXPECT_EQ(p.pTY[1], p.pGround[1]);
}

// 9 is the last locked tick tried and 10 the first free one. While locked, the run destination,
// strike and gesture are wiped and not kept for later.
TEST_F(CommandResolutionTest, NobodyActsInTheFirstTenTicksOfAFightScene) {
  auto& p = players;
  gam.gamMode = 0;
  for (int gotim : {0, 9, 10}) {
    SCOPED_TRACE(gotim);
    scr.gotim = gotim;
    p.pAnim[1] = 0;
    p.pX[1] = 100;
    p.pTX[1] = 500;
    p.pRunX[1] = 500;
    p.pRunY[1] = 300;
    p.pAttack[1] = 2;
    p.pTaunt[1] = 20;
    TranslateInput(1);
    const bool locked = gotim < 10;
    // Unlocked, the low strike wins over the walk.
    if (locked) {
      EXPECT_EQ(p.pAnim[1], 0);
    } else {
      EXPECT_TRUE(p.pAnim[1] == 1002 || p.pAnim[1] == 1009 || p.pAnim[1] == 1010 ||
                  p.pAnim[1] == 1012)
          << p.pAnim[1];
    }
    EXPECT_EQ(p.pRunX[1], locked ? 0 : 500);
    // Resolving a strike does not use up the request: it is still 2 after the strike pose has
    // started.
    EXPECT_EQ(p.pAttack[1], locked ? 0 : 2);
    EXPECT_EQ(p.pTaunt[1], locked ? 0 : 20);
  }
}

TEST_F(CommandResolutionTest, IncapacityDropsEveryRequestOfTheSameSubStep) {
  struct Case {
    const char* what;
    void (*set)(Players&);
  } const cases[] = {
      {"dizzy", [](Players& p) { p.pDizzy[1] = 5; }},
      {"blind", [](Players& p) { p.pBlind[1] = 5; }},
      {"forced run", [](Players& p) { p.pRun[1] = 30; }},
      {"forced walk", [](Players& p) { p.pOverrideX[1] = 400, p.pOverrideY[1] = 300; }},
      {"frozen", [](Players& p) { p.pFreezeFrame[1] = 7; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    players = {};
    MakePersons(2);
    auto& p = players;
    c.set(p);
    // The seven requests are set together on top of the incapacity, so that one call shows whether
    // any of them slips through.
    p.pAttack[1] = 2;
    p.pBlock[1] = 5;
    p.pGrapple[1] = 1;
    p.pPickUp[1] = 104;
    p.pTaunt[1] = 10;
    p.pDoubleTap[1] = 13;
    p.pSetFire[1] = 1;
    TranslateInput(1);
    for (int v : {p.pAttack[1], p.pBlock[1], p.pGrapple[1], p.pPickUp[1], p.pTaunt[1],
                  p.pDoubleTap[1], p.pSetFire[1]})
      EXPECT_EQ(v, 0);
  }
  players = {};
  MakePersons(2);
  players.pToiletTim[1] = -30;  // a bodily function stops fights, not pick-ups
  players.pAttack[1] = 2;
  players.pGrapple[1] = 1;
  players.pPickUp[1] = 104;
  TranslateInput(1);
  EXPECT_EQ(players.pAttack[1], 0);
  EXPECT_EQ(players.pGrapple[1], 0);
  EXPECT_EQ(players.pPickUp[1], 104);
}

TEST_F(CommandResolutionTest, RunDestinationIsFollowedUntilArrivalOrAbort) {
  // Arrival means within 20 in x and 10 in depth, edges included: for the destination 400, 300 the
  // point 380, 290 has arrived, while x 379 is 21 short and y 289 is 11 short. Friction and
  // nowhere counts of 10 are still allowed, and 11 ends the run.
  struct Case {
    const char* what;
    double x, y;
    int friction, nowhere, run, anim, dizzy;
    bool abandoned;
  } const cases[] = {
      {"far away", 100, 300, 0, 0, 0, 0, 0, false},
      {"walking there", 100, 300, 0, 0, 1, 10, 0, false},
      {"arrived, edges in", 380, 290, 0, 0, 1, 10, 0, true},
      {"just short in x", 379, 300, 0, 0, 1, 10, 0, false},
      {"just short in depth", 400, 289, 0, 0, 1, 10, 0, false},
      {"pushing a wall", 100, 300, 11, 0, 1, 10, 0, true},
      {"pushing, not yet long", 100, 300, 10, 10, 1, 10, 0, false},
      {"getting nowhere", 100, 300, 0, 11, 1, 10, 0, true},
      {"a forced run ends at 2", 100, 300, 0, 0, 2, 10, 0, true},
      {"a forced run at 3 goes on", 100, 300, 0, 0, 3, 10, 0, false},
      {"knocked out of walking", 100, 300, 0, 0, 1, 60, 0, true},
      {"dizzy", 100, 300, 0, 0, 1, 10, 4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    players = {};
    MakePersons(2);
    auto& p = players;
    p.pX[1] = c.x;
    p.pY[1] = c.y;
    p.pRunX[1] = 400;
    p.pRunY[1] = 300;
    p.pFrictionX[1] = c.friction;
    p.pNowhere[1] = c.nowhere;
    p.pRun[1] = c.run;
    p.pAnim[1] = c.anim;
    p.pDizzy[1] = c.dizzy;
    TranslateInput(1);
    if (c.abandoned) {
      EXPECT_EQ(p.pRun[1], 0);
      EXPECT_EQ(p.pRunX[1], 0);
      EXPECT_EQ(p.pRunY[1], 0);
      // Giving up also makes the person's own position the target, or it would walk on toward the
      // old destination.
      EXPECT_EQ(p.pTX[1], c.x);
      EXPECT_EQ(p.pTY[1], c.y);
    } else {
      // The maximum covers the first row: a run of 0 becomes 1 once a destination is followed,
      // while a forced count of 3 stays as it is.
      EXPECT_EQ(p.pRun[1], std::max(c.run, 1));
      EXPECT_EQ(p.pTX[1], 400);
      EXPECT_EQ(p.pTY[1], 300);
    }
  }
  players.pRunX[1] = 400;  // a destination on the zero line is no destination
  players.pRunY[1] = 0;
  players.pTX[1] = players.pX[1];
  TranslateInput(1);
  EXPECT_EQ(players.pTX[1], players.pX[1]);
}

TEST_F(CommandResolutionTest, AForcedRunEndsWhenItsCounterReachesTwo) {
  auto& p = players;
  p.pRun[1] = 6;
  p.pRunX[1] = 900;
  p.pRunY[1] = 300;
  int steps = 0;
  // The cap of 10 keeps a run that does not end from hanging the test.
  while (p.pRunX[1] != 0 && steps < 10) {
    SubStep(1);
    ++steps;
  }
  EXPECT_EQ(steps, 4);  // aged to 5, 4, 3, then 2 ends it
  EXPECT_EQ(p.pRun[1], 0);
  EXPECT_EQ(p.pTX[1], p.pX[1]);
}

TEST_F(CommandResolutionTest, AForcedWalkTargetIsClearedOnlyWithinTenByFive) {
  struct Case {
    double dx, dy;
    bool cleared;
  } const cases[] = {{10, 5, true},  {-10, -5, true}, {0, 0, true},
                     {11, 0, false}, {0, 6, false},   {-11, -6, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    players = {};
    MakePersons(2);
    auto& p = players;
    p.pOverrideX[1] = p.pX[1] + c.dx;
    p.pOverrideY[1] = p.pY[1] + c.dy;
    TranslateInput(1);
    EXPECT_EQ(p.pFollowX[1], 10);
    EXPECT_EQ(p.pFollowY[1], 5);
    // The target is set even in the sub-step that clears the override. The tighter follow distance
    // of 10 by 5 then decides whether it is near enough for no walk to start.
    EXPECT_EQ(p.pTX[1], p.pX[1] + c.dx);
    EXPECT_EQ(p.pOverrideX[1] == 0 && p.pOverrideY[1] == 0, c.cleared);
    EXPECT_EQ(p.pAnim[1], c.cleared ? 0 : 10);
  }
}

TEST_F(CommandResolutionTest, WalkStartByStateAndContentment) {
  // The follow tolerance is 20, so a target 20 away starts no walk and one 21 away does. Satisfied
  // 5 holds a computer person back, but not with a run of 30 or with control 1. An animTim of -2,
  // dizziness or sinking blocks the start.
  struct Case {
    const char* what;
    int anim, animTim, control, satisfied, run, dizzy, sink;
    bool skateboard;
    double targetDx;
    int expected;
  } const cases[] = {
      {"standing, target away", 0, 0, 0, 0, 0, 0, 0, false, 21, 10},
      {"target within tolerance", 0, 0, 0, 0, 0, 0, 0, false, 20, 0},
      {"locked after an action", 0, -2, 0, 0, 0, 0, 0, false, 100, 0},
      {"walking goes on", 10, 7, 0, 0, 0, 0, 0, false, 100, 10},
      {"a content computer waits", 0, 0, 0, 5, 0, 0, 0, false, 100, 0},
      {"unless in a forced run", 0, 0, 0, 5, 30, 0, 0, false, 100, 10},
      {"a content human walks", 0, 0, 1, 5, 0, 0, 0, false, 100, 10},
      {"dizzy", 0, 0, 0, 0, 0, 3, 0, false, 100, 0},
      {"dropping from an item", 0, 0, 0, 0, 0, 0, 1, false, 100, 0},
      {"a skateboard rolls", 0, 0, 0, 0, 0, 0, 0, true, 100, 8},
      {"seated", 4, 0, 0, 0, 0, 0, 0, false, 100, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    players = {};
    MakePersons(2);
    hallowmere_test::MakeSceneProps({kPropSkateboard});
    weaps.weapWear[1] = 7;
    auto& p = players;
    p.pAnim[1] = c.anim;
    p.pAnimTim[1] = c.animTim;
    p.pControl[1] = c.control;
    p.pSatisfied[1] = c.satisfied;
    p.pRun[1] = c.run;
    p.pDizzy[1] = c.dizzy;
    p.pSink[1] = c.sink;
    p.pHolding[1] = c.skateboard ? 1 : 0;
    p.pTX[1] = p.pX[1] + c.targetDx;
    TranslateInput(1);
    EXPECT_EQ(p.pAnim[1], c.expected);
    if (c.expected == 10) {
      EXPECT_EQ(p.pAnimTim[1], 0);  // entered afresh every sub-step
    }
  }
}

TEST_F(CommandResolutionTest, TakeOffByIdentityFlightKindAndJetpack) {
  // 20 is flight and 21 a leap. Costume 2 flies with flight 4 or 2; costume 1 with flight 4 just
  // leaps, and not when injured. Bag type 58 flies even with costume 1, flight 0 and an injury.
  struct Case {
    const char* what;
    int costume, flight, injured, bagType, anim;
    double dt;
    int expected;
  } const cases[] = {
      {"super Wings flies", 2, 4, 0, 0, 0, 0, 20},
      {"super Extended Arms flies", 2, 2, 0, 0, 10, 0, 20},
      {"civilian Wings leaps", 1, 4, 0, 0, 0, 0, 21},
      {"injured civilian stays", 1, 4, 1, 0, 0, 0, 0},
      {"super Jump leaps", 2, 1, 0, 0, 0, 0, 21},
      {"civilian Jump cannot", 1, 1, 0, 0, 0, 0, 0},
      {"no flight", 2, 0, 0, 0, 0, 0, 0},
      {"a jetpack flies any identity", 1, 0, 1, 58, 0, 0, 20},
      {"from sitting up", 2, 4, 0, 0, 96, 0, 20},
      {"not while still dazed", 2, 4, 0, 0, 96, 5, 96},
      {"not from a seat", 2, 4, 0, 0, 4, 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    players = {};
    MakePersons(2);
    auto& p = players;
    GivePort(1, 1);
    p.pCostume[1] = c.costume;
    // roster is not wiped between rows, so the value is written even when it is 0, to undo the row
    // before.
    roster.charFlight[1] = c.flight;
    p.pInjured[1] = c.injured;
    p.pBag[1] = c.bagType > 0 ? 1 : 0;
    hallowmere_test::MakeSceneProps({c.bagType});
    p.pAnim[1] = c.anim;
    p.pDT[1] = c.dt;
    p.pAccel[1] = 1.5;
    p.pRun[1] = 1;
    p.pDoubleTap[1] = 13;
    p.pTX[1] = p.pX[1] + 90;  // running ahead
    TranslateInput(1);
    // A refused take-off does not leave the person standing: the target is 90 ahead, beyond the
    // tolerance of 20, so a 0 in the table shows up as the walk, 10.
    const int landed = c.expected == 0 ? (c.anim == 0 ? 10 : c.anim) : c.expected;
    EXPECT_EQ(p.pAnim[1], landed);
    if (c.expected == 20) {
      EXPECT_EQ(p.pAccel[1], 0.5);
    }
  }
  players.pAnim[1] = 0;  // a single press is no take-off
  players.pDoubleTap[1] = 3;
  roster.charFlight[1] = 4;
  players.pCostume[1] = 2;
  TranslateInput(1);
  EXPECT_EQ(players.pAnim[1], 10);
}

// Friends with a tie of 1 both ways shake hands (202) at a distance of 80; a tie of 11 at 40 gives
// 203 or 204. The partner's pose becomes -1 and pGrappling names the partner.
TEST_F(CommandResolutionTest, FriendsShakeHandsAndLoversHugOrKiss) {
  auto& p = players;
  FaceEachOther(80);
  Tie(1, 2, 1);
  Tie(2, 1, 1);
  p.pFoc[1] = 2;
  TranslateInput(1);
  EXPECT_EQ(p.pAnim[1], 202);
  EXPECT_EQ(p.pAnim[2], -1);
  EXPECT_EQ(p.pGrappling[1], 2);
  EXPECT_EQ(p.pWalkTim[1], 0);

  auto hugOrKiss = [&](int genderOfTwo) {
    std::map<int, int> moves;
    roster.charGender[2] = genderOfTwo;
    for (int i = 0; i < 400; ++i) {
      // A greeting occupies both persons and marks the pair as acknowledged, and a marked pair is
      // not greeted again. Without these resets the loop would see one greeting and not 400.
      p.pAnim[1] = p.pAnim[2] = 0;
      p.pGrappling[1] = p.pGrappler[2] = 0;
      p.pAcknowledge[1][2] = p.pAcknowledge[2][1] = 0;
      TranslateInput(1);
      moves[p.pAnim[1]] += 1;
    }
    return moves;
  };
  Tie(1, 2, 11);
  FaceEachOther(40);
  auto mixed = hugOrKiss(1);
  EXPECT_EQ(mixed[203] + mixed[204], 400);
  // One in four of 400 is 100, with a standard deviation of about 9, so the limits 60 and 140 lie
  // more than four deviations out.
  EXPECT_GT(mixed[204], 60);  // about one in four
  EXPECT_LT(mixed[204], 140);
  auto men = hugOrKiss(0);
  EXPECT_EQ(men[203], 400);
}

TEST_F(CommandResolutionTest, GreetingsNeedLikingFacingAndAFreshPair) {
  // The first row changes nothing and waves, so in the others the one change is what stops the
  // wave. A wave writes 1 into pAcknowledge in both directions; a 1 or a 2 already there blocks
  // it.
  struct Case {
    const char* what;
    void (*set)(Players&);
    bool waves;
  } const cases[] = {
      {"a friend across the floor", [](Players&) {}, true},
      {"already waved to", [](Players& p) { p.pAcknowledge[1][2] = 1; }, false},
      {"a fight scene's pair", [](Players& p) { p.pAcknowledge[1][2] = 2; }, false},
      {"angry at the friend", [](Players& p) { p.pAnger[1] = 2; }, false},
      {"the friend is angry", [](Players& p) { p.pAnger[2] = 1; }, false},
      {"the friend looks away", [](Players& p) { p.pDir[2] = 1; }, false},
      {"no focus", [](Players& p) { p.pFoc[1] = 0; }, false},
      {"focus on itself", [](Players& p) { p.pFoc[1] = 1; }, false},
      {"not level", [](Players& p) { p.pGround[2] = p.pY[2] = 311; }, false},
      {"dizzy friend", [](Players& p) { p.pDizzy[2] = 4; }, false},
      {"half a screen away", [](Players& p) { p.pX[2] = 400; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    players = {};
    MakePersons(2);
    FaceEachOther(200);
    Tie(1, 2, 1);
    players.pFoc[1] = 2;
    c.set(players);
    TranslateInput(1);
    EXPECT_EQ(
        players.pTaunt[1] == kGreetingWaveTicks && players.pTauntFrame[1] == kGreetingWavePose,
        c.waves);
    if (c.waves) {
      EXPECT_EQ(players.pAcknowledge[1][2], 1);
      EXPECT_EQ(players.pAcknowledge[2][1], 1);
      EXPECT_EQ(players.pTaunt[2], 0);  // the friend does not like back: no wave in return
    }
  }
  players = {};
  MakePersons(2);
  FaceEachOther(200);
  Tie(1, 2, 1);
  Tie(2, 1, 11);
  players.pFoc[1] = 2;
  TranslateInput(1);
  EXPECT_EQ(players.pTaunt[2], kGreetingWaveTicks);
}

TEST_F(CommandResolutionTest, AComputerPersonGivesItsOwnPropNowAndThen) {
  auto& p = players;
  FaceEachOther(60);
  p.pFoc[1] = 2;
  p.pHolding[1] = 1;
  hallowmere_test::MakeSceneProps({kPropBook});
  weaps.weapStockID[1] = 5;
  weaps.weapHolder[1] = 1;
  // The list is indexed by stock ID: entry 5 belongs to the prop with weapStockID 5 and says that
  // character 1 owns it.
  weaponStock.stock_weapHolder = {0, 0, 0, 0, 0, 1};
  int given = 0;
  // The gift is random, so the loop waits up to 4000 sub-steps. given keeps i + 1, which lets 0
  // mean that it did not happen.
  for (int i = 0; i < 4000 && given == 0; ++i) {
    TranslateInput(1);
    if (p.pAnim[1] == 205) given = i + 1;
  }
  EXPECT_GT(given, 0);
  EXPECT_EQ(p.pAnim[2], -1);

  p.pAnim[1] = p.pAnim[2] = 0;
  weaponStock.stock_weapHolder[5] = 2;  // someone else's prop is kept
  for (int i = 0; i < 4000; ++i) TranslateInput(1);
  EXPECT_EQ(p.pAnim[1], 0);
  // Ownership is restored first, so that the human driver is the one thing left to prevent the
  // gift.
  weaponStock.stock_weapHolder[5] = 1;
  GivePort(1, 1);  // a human gives through its own buttons
  for (int i = 0; i < 4000; ++i) TranslateInput(1);
  EXPECT_EQ(p.pAnim[1], 0);
}

TEST_F(CommandResolutionTest, SpentBalanceSleepsOrFalls) {
  // 71 stands for any fall and is checked as 70 to 73. Sleep needs balance and health both at 0
  // with no daze, injury, anger or conversation; it is 103, or 104 from pose 93. Pose 203 is not
  // interrupted, and its balance stays 0.
  struct Case {
    const char* what;
    int anim;
    double health, dt;
    int injured, anger, promo;
    int expected;
  } const cases[] = {
      {"exhausted standing lies down to sleep", 0, 0, 0, 0, 0, 0, 103},
      {"exhausted walking", 10, 0, 0, 0, 0, 0, 103},
      {"exhausted sitting up", 96, 0, 0, 0, 0, 0, 103},
      {"exhausted on all fours sleeps", 93, 0, 0, 0, 0, 0, 104},
      {"exhausted but dazed sitting up falls", 96, 0, 3, 0, 0, 0, 71},
      {"injured falls", 0, 0, 0, 2, 0, 0, 71},
      {"angry falls", 0, 0, 0, 0, 2, 0, 71},
      {"in a conversation falls", 0, 0, 0, 0, 0, 4, 71},
      {"health left falls", 0, 10, 0, 0, 0, 0, 71},
      {"no collapse from a move", 203, 0, 0, 0, 0, 0, 203},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    players = {};
    MakePersons(2);
    auto& p = players;
    p.pAnim[1] = c.anim;
    p.pHP[1] = 0;
    p.pHealth[1] = c.health;
    p.pDT[1] = c.dt;
    p.pInjured[1] = c.injured;
    p.pAnger[1] = c.anger;
    // promo is not part of players, so the row's value is written even when it is 0, to end the
    // conversation of the row before.
    promo.matchPromo = c.promo;
    TranslateInput(1);
    if (c.expected == 71) {
      // A knock-down on the spot: toppling backward or forward, crumpling or a stagger.
      EXPECT_GE(p.pAnim[1], 70);
      EXPECT_LE(p.pAnim[1], 73);
    } else {
      EXPECT_EQ(p.pAnim[1], c.expected);
    }
    if (c.expected != 71) {
      EXPECT_EQ(p.pHP[1], c.expected == 203 ? 0 : 100);  // asleep: the balance is back
    }
  }
}

TEST_F(CommandResolutionTest, AQueuedGestureWaitsUntilThePersonCanGesture) {
  auto& p = players;
  p.pReaction[1] = 95;
  p.pDizzy[1] = 3;
  TranslateInput(1);
  EXPECT_EQ(p.pReaction[1], 95);
  EXPECT_EQ(p.pTaunt[1], 0);
  // The request was kept during the dizziness, and the first call after it spends the request:
  // pReaction drops to 0 and its value 95 becomes the gesture frame for 30 ticks.
  p.pDizzy[1] = 0;
  TranslateInput(1);
  EXPECT_EQ(p.pReaction[1], 0);
  EXPECT_EQ(p.pTaunt[1], 30);
  EXPECT_EQ(p.pTauntFrame[1], 95);

  promo.matchPromo = 2;  // a conversation gesture may last longer
  int longest = 0;
  for (int i = 0; i < 200; ++i) {
    p.pReaction[1] = 1056;
    TranslateInput(1);
    longest = std::max(longest, p.pTaunt[1]);
    EXPECT_GE(p.pTaunt[1], 30);
    EXPECT_LE(p.pTaunt[1], 80);
  }
  // The range check alone would also pass with a fixed 30. A value above 60 within 200 tries shows
  // that the length really varies.
  EXPECT_GT(longest, 60);
}

TEST_F(CommandResolutionTest, OnlyAWanderingComputerPersonSitsDownToRelax) {
  auto& p = players;
  // Returning at once leaves the person in pose 109, which is why the pose is put back to 0 before
  // the next check.
  auto relaxesWithin = [&](int subSteps) {
    for (int i = 0; i < subSteps; ++i) {
      TranslateInput(1);
      if (p.pAnim[1] == 109) return true;
    }
    return false;
  };
  // Sitting down is a rare random event. Seeing it happen first, within 100000 sub-steps, gives
  // the two negative checks below their meaning.
  EXPECT_TRUE(relaxesWithin(100000));
  p.pAnim[1] = 0;
  p.pAgenda[1] = 1;
  EXPECT_FALSE(relaxesWithin(30000));
  p.pAgenda[1] = 0;
  GivePort(1, 1);
  EXPECT_FALSE(relaxesWithin(30000));
}

}  // namespace
}  // namespace hallowmere_test
