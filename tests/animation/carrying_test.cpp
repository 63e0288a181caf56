/*
 * Checks how a person crouches, lifts, reaches, lets go and throws, by running the animation frame
 * tick by tick. A test places a crate or a prop, sets pPickUp to say what is wanted, enters a
 * state with ChangeAnim and then calls Tick. Tick goes through the whole of ManageAnimations, so
 * overlays and tick counting take part. States count from tick 0, so what happens at tick 6 shows
 * only after the seventh call. Results are read back from the global person, item, prop and
 * conversation tables.
 */
#include "animation/carrying.h"

#include <gtest/gtest.h>

#include "animation/animation_test_support.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"

namespace {

using hallowmere_test::AnimationTest;

constexpr int kCrate = 5, kBat = 13;

class CarryingTest : public AnimationTest {
 protected:
  static void Tick(int person, int ticks = 1) {
    for (int i = 0; i < ticks; ++i) ManageAnimations(person);
  }
  // A crate, scene item 1, standing at the person's feet.
  static void CrateAtFeet(int person) {
    const auto n = static_cast<size_t>(person);
    sceneObjects.no_items = 1;
    // Clearing the table also wipes a carrier left by an earlier round, so a test that wants the
    // crate already carried must set iCarrier after this call.
    items = {};
    items.iType[1] = kCrate;
    items.iX[1] = players.pX[n] + 5;
    items.iY[1] = items.iGround[1] = players.pGround[n];
  }
  // Prop 1 of the type just ahead of person 1, above its head.
  static void PropUpHigh(int type) {
    hallowmere_test::MakeSceneProps({type});
    weaps.weapX[1] = players.pX[1] + 5;
    weaps.weapGround[1] = players.pGround[1];
    // Y grows downward, so 80 less than the floor line is 80 units up.
    weaps.weapY[1] = players.pGround[1] - 80;
  }
  // Prop 1 (a bat) lying at x on the person's floor line.
  static void BatOnFloor(int person, double x) {
    hallowmere_test::MakeSceneProps({kBat});
    weaps.weapX[1] = x;
    weaps.weapY[1] = weaps.weapGround[1] = players.pGround[static_cast<size_t>(person)];
  }
};

TEST_F(CarryingTest, AnEmptyCrouchBendsFifteenTicksLeaningAheadAndChangesNothingElse) {
  auto& p = players;
  p.pPickUp[1] = -1;
  ChangeAnim(1, kAnimLift);
  // The lean target is 10 units ahead of x 100. The crouch moves toward it without arriving, which
  // is why x must end strictly between 100 and 110.
  p.pStagger[1] = p.pX[1] + 10;
  int deepest = 0;
  for (int t = 0; t <= 15; ++t) {  // ticks 0 to 14 crouch; at 15 it stands
    Tick(1);
    if (p.pAnimFrame[1] == 8) deepest = t;
  }
  EXPECT_GT(deepest, 0);
  EXPECT_EQ(p.pAnim[1], 0);
  EXPECT_GT(p.pX[1], 100);
  EXPECT_LT(p.pX[1], 110);
  EXPECT_EQ(p.pCarrying[1], 0);
  EXPECT_EQ(p.pPickUp[1], 0);
}

TEST_F(CarryingTest, ALiftLinksPersonAndItemAndAStrongPersonRaisesItOverheadAtOnce) {
  auto& p = players;
  // The two Power values lie on either side of 100: 80 ends in the plain carry, 120 goes straight
  // to the overhead lift.
  for (const double power : {80.0, 120.0}) {
    SCOPED_TRACE(power);
    p.pStat[1][2] = power;
    p.pCarrying[1] = 0;
    CrateAtFeet(1);
    // A pick-up value of 1 stands for item 1, while the prop tests below use 101 for prop 1.
    p.pPickUp[1] = 1;
    ChangeAnim(1, kAnimLift);
    int lifted = -1;
    for (int t = 0; t < 10 && lifted < 0; ++t) {
      Tick(1);
      if (p.pCarrying[1] == 1) lifted = t;
    }
    EXPECT_GE(lifted, 0);
    EXPECT_EQ(items.iCarrier[1], 1);
    EXPECT_EQ(p.pPickUp[1], 0);
    EXPECT_EQ(p.pAnim[1], power >= 100 ? kAnimLiftOverhead : kAnimCarry);
  }
  // Someone else's load is not lifted: the crouch ends empty-handed.
  p.pCarrying[1] = 0;
  CrateAtFeet(1);
  items.iCarrier[1] = 2;
  p.pPickUp[1] = 1;
  ChangeAnim(1, kAnimLift);
  // Sixteen calls run ticks 0 to 15, the same length as the crouch that reaches for nothing.
  Tick(1, 16);
  EXPECT_EQ(p.pAnim[1], 0);
  EXPECT_EQ(p.pCarrying[1], 0);
  EXPECT_EQ(p.pPickUp[1], 0);
}

TEST_F(CarryingTest, PickingUpLowTakesThePropInReachAtTheSixthTick) {
  auto& p = players;
  // The person stands at x 100, so a bat at 105 is in reach and one at 400 is not. Both rounds
  // must still end standing with the command cleared.
  for (const double x : {105.0, 400.0}) {
    SCOPED_TRACE(x);
    BatOnFloor(1, x);
    p.pHolding[1] = 0;
    p.pPickUp[1] = 101;
    ChangeAnim(1, kAnimReachLow);
    Tick(1, 6);
    EXPECT_EQ(p.pHolding[1], 0);
    Tick(1);
    EXPECT_EQ(p.pHolding[1], x < 200 ? 1 : 0);
    Tick(1, 10);
    EXPECT_EQ(p.pAnim[1], 0);
    EXPECT_EQ(p.pPickUp[1], 0);
  }
}

TEST_F(CarryingTest, ASteelChairTakenFromHighTurnsIntoItsOwnFollowUp) {
  auto& p = players;
  PropUpHigh(kPropSteelChair);
  p.pStat[1][2] = 90;  // strong enough for the chair
  p.pPickUp[1] = 101;
  ChangeAnim(1, kAnimReachHigh);
  // Five calls run ticks 0 to 4, and the chair is in hand by then. The state has already become
  // the chair's own, so the reach does not return to standing by itself.
  Tick(1, 5);
  EXPECT_EQ(p.pHolding[1], 1);
  EXPECT_EQ(p.pAnim[1], kAnimSteelChair);
  Tick(1, 10);
  EXPECT_EQ(p.pAnim[1], 0);
}

TEST_F(CarryingTest, LiftingARingingWallPhoneAnswersItAndHoldsTheReceiverToTheEar) {
  auto& p = players;
  PropUpHigh(kPropPayPhone);
  weaps.weapStacked[1] = -1;  // on the wall
  weaps.weapRinging[1] = 90;
  players.matchPlayer = 1;
  p.pControl[1] = 1;
  gam.gamPhonePromo = 416;  // the call that waits for the user
  p.pPickUp[1] = 101;
  ChangeAnim(1, kAnimReachHigh);
  Tick(1, 5);
  EXPECT_EQ(p.pHolding[1], 1);
  EXPECT_EQ(weaps.weapRinging[1], 0);
  // Answering moves the waiting call into the running conversation and empties its slot, so the
  // same call cannot be answered twice.
  EXPECT_EQ(promo.matchPromo, 416);
  EXPECT_EQ(gam.gamPhonePromo, 0);
  Tick(1, 5);
  EXPECT_EQ(p.pAnim[1], 0);
  EXPECT_EQ(p.pTauntFrame[1], 1001);
  EXPECT_EQ(p.pTaunt[1], 29) << "30 ticks at the ear, the first of them shown";
}

TEST_F(CarryingTest, LettingGoDropsThePropAtTheThirdTick) {
  auto& p = players;
  Hold(1, kBat);
  ChangeAnim(1, kAnimLetGo);
  // Ticks 0 and 1 still hold the bat, tick 2 drops it and tick 3 ends the state.
  Tick(1, 2);
  EXPECT_EQ(p.pHolding[1], 1);
  Tick(1);
  EXPECT_EQ(p.pHolding[1], 0);
  EXPECT_EQ(weaps.weapHolder[1], 0);
  Tick(1);
  EXPECT_EQ(p.pAnim[1], 0);
}

TEST_F(CarryingTest, AThrowReleasesWithTheChargeWoundUp) {
  struct Case {
    const char* what;
    double power;
    int heldTicks;  // ticks the human keeps the pick-up command pressed
    int dir;
    double flight, gravityLow, gravityHigh;
  } const cases[] = {
      {"let go on tick 2", 80, 2, 1, 17, -12, -10},
      {"thrown left", 80, 2, -1, -17, -12, -10},
      {"Power 150, full charge", 150, 20, 1, 37.5, -20, -10},
  };
  // At Power 80 the flight is 15 plus the charge, as the computer test below also checks: a charge
  // of 2 gives 17, negated when facing left. The strong thrower's 37.5 is one and a half times 25.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& p = players;
    Hold(1, kBat);
    p.pControl[1] = 1;
    p.pStat[1][2] = c.power;
    p.pDir[1] = c.dir;
    p.pTX[1] = p.pX[1] + 50 * c.dir;
    ChangeAnim(1, kAnimThrowProp);
    int released = -1;
    for (int t = 0; t < 40 && p.pAnim[1] == kAnimThrowProp; ++t) {
      // The command is written before the tick runs, so with heldTicks 2 it is down for ticks 0
      // and 1 and already up at tick 2. The loop goes on past the release until the state ends.
      p.pPickUp[1] = t < c.heldTicks ? -2 : 0;
      Tick(1);
      if (released < 0 && p.pHolding[1] == 0) released = t;
    }
    ASSERT_GE(released, 0);
    EXPECT_EQ(weaps.weapHolder[1], 0);
    EXPECT_DOUBLE_EQ(weaps.weapFlight[1], c.flight);
    EXPECT_GE(weaps.weapGravity[1], c.gravityLow);
    EXPECT_LE(weaps.weapGravity[1], c.gravityHigh);
    EXPECT_NEAR(weaps.weapOldX[1], p.pX[1], 20) << "released from the thrower's x";
    EXPECT_EQ(weaps.weapOldHolder[1], 1);
    EXPECT_EQ(WeapSting(1, 1), 0) << "the thrower";
    EXPECT_EQ(WeapSting(2, 1), 1) << "everybody else";
    EXPECT_EQ(p.pAnim[1], 0);
  }
}

TEST_F(CarryingTest, AComputerThrowsAtTheFourthTickWithARandomCharge) {
  auto& p = players;
  Hold(1, kBat);
  p.pControl[1] = 0;
  p.pTX[1] = p.pX[1] + 100;
  ChangeAnim(1, kAnimThrowProp);
  Tick(1, 5);
  // The counter has jumped to 100 or more after five calls, which marks the move from winding up
  // to releasing.
  EXPECT_GE(p.pAnimTim[1], 100);
  EXPECT_GE(p.pCharge[1], 2);
  EXPECT_LE(p.pCharge[1], 10);
  Tick(1, 3);
  EXPECT_EQ(p.pHolding[1], 0);
  // The charge is drawn at random, so the flight is compared with the charge actually drawn and
  // not with a fixed number.
  EXPECT_DOUBLE_EQ(weaps.weapFlight[1], 15 + p.pCharge[1]);
}

}  // namespace
