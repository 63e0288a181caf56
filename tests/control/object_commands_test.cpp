/*
 * Puts one or two persons and a few props or items into the shared tables, gives a command by
 * writing a code into pPickUp, and checks which animation it starts and who owns the thing
 * afterwards. Ownership is kept on both sides, pHolding with weapHolder and pCarrying with
 * iCarrier, so a setup that hands something over usually writes both. The commands are mostly
 * called directly; the last test runs input and animation ticks from a dropped prop to a thrown
 * one.
 */
#include "control/object_commands.h"

#include <gtest/gtest.h>

#include "animation/animation_frame.h"
#include "animation/carrying.h"
#include "control/command_resolution.h"
#include "control/control_test_support.h"
#include "objects/scene_items.h"

namespace {

using hallowmere_test::ControlTest;

constexpr int kBat = 13, kCrate = 5;

class ObjectCommandsTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    MakePersons(2);
    players.pScale[1] = players.pScale[2] = 100;
  }
  // A table, scene item 1, beside person 1.
  static void Table() {
    sceneObjects.no_items = 1;
    items.iType[1] = 1;
    items.iX[1] = 130;
    items.iGround[1] = 290;
  }
};

TEST_F(ObjectCommandsTest, APropOnATableIsSnatchedFromTheFloorButPickedUpLowOnAllFours) {
  struct Case {
    const char* what;
    int anim, control, stacked;
    double propY;
    int expected;
  } const cases[] = {
      {"on a table, standing", 0, 1, 1, 240, kAnimReachHigh},
      {"on a table, on all fours", 93, 1, 1, 240, kAnimReachLow},
      {"high above the feet", 0, 1, 0, 230, kAnimReachHigh},
      {"on the floor", 0, 1, 0, 300, kAnimReachLow},
      {"a computer out of reach keeps walking", 0, 2, 0, 300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& p = players;
    // The table stands in each row, so the rows differ by weapStacked, the prop's height and the
    // stance. Y grows downward: 240 is 60 above the ground at 300, and 230 is 70 above it.
    Table();
    hallowmere_test::MakeSceneProps({kBat});
    weaps.weapX[1] = c.control == 2 ? 600 : 130;
    weaps.weapY[1] = c.propY;
    weaps.weapGround[1] = 300;
    weaps.weapStacked[1] = c.stacked;
    p.pAnim[1] = c.anim;
    p.pAnimTim[1] = 0;
    p.pHolding[1] = 0;
    p.pControl[1] = c.control == 2 ? 0 : 1;
    p.pPickUp[1] = 101;
    PropPickUpCommand(1);
    if (c.expected == 0) {
      EXPECT_EQ(p.pAnim[1], c.anim);
      // The request has to survive the call, or the person would forget the prop before getting
      // there.
      EXPECT_EQ(p.pPickUp[1], 101);
    } else {
      EXPECT_EQ(p.pAnim[1], c.expected);
      // The reach aims 20 units ahead in the faced direction: from x 100 facing right, at 120.
      EXPECT_EQ(p.pStagger[1], p.pX[1] + 20 * p.pDir[1]);
    }
  }
}

TEST_F(ObjectCommandsTest, OnlyAnOverheadCarrierThrowsAnItem) {
  auto& p = players;
  for (const int carry : {kAnimCarry, kAnimCarryOverhead}) {
    SCOPED_TRACE(carry);
    sceneObjects.no_items = 1;
    items.iType[1] = kCrate;
    p.pCarrying[1] = 1;
    items.iCarrier[1] = 1;
    p.pAnim[1] = carry;
    p.pAnimTim[1] = 0;
    p.pPickUp[1] = -2;
    ItemPutDownCommand(1);
    EXPECT_EQ(p.pAnim[1], carry == kAnimCarry ? 33 : kAnimThrowOverhead);
    // An overhead throw only begins here, so the item is still carried when the command returns; a
    // plain carry gives it up at once.
    EXPECT_EQ(p.pCarrying[1], carry == kAnimCarry ? 0 : 1);
    EXPECT_EQ(p.pPickUp[1], 0);
  }
}

TEST_F(ObjectCommandsTest, ABrokenItemSetDownIsMendedKneeling) {
  auto& p = players;
  sceneObjects.no_items = 1;
  items.iType[1] = kCrate;
  items.iBroken[1] = 1;
  p.pCarrying[1] = 1;
  items.iCarrier[1] = 1;
  p.pAnim[1] = kAnimCarry;
  p.pPickUp[1] = -1;
  // This one call both frees the item and clears iBroken, without waiting for the mending
  // animation to end.
  ItemPutDownCommand(1);
  EXPECT_EQ(p.pAnim[1], kAnimMend);
  EXPECT_EQ(items.iBroken[1], 0);
  EXPECT_EQ(items.iAnim[1], kItemRepair);
  EXPECT_EQ(items.iCarrier[1], 0);
}

TEST_F(ObjectCommandsTest, ACarrierTakenOutOfCarryingLetsTheItemGo) {
  auto& p = players;
  sceneObjects.no_items = 1;
  items.iType[1] = kCrate;
  p.pCarrying[1] = 1;
  items.iCarrier[1] = 1;
  p.pAnim[1] = 10;
  // State 10 is turned back into the carrying state and keeps the item; state 60 below costs both
  // sides of the link.
  CarryingUpkeep(1);
  EXPECT_EQ(p.pAnim[1], kAnimCarry);
  p.pAnim[1] = 60;  // hit
  CarryingUpkeep(1);
  EXPECT_EQ(p.pCarrying[1], 0);
  EXPECT_EQ(items.iCarrier[1], 0);
}

TEST_F(ObjectCommandsTest, APutDownBagsTheHeldPropUnlessSomeoneStandsReadyToTakeIt) {
  auto& p = players;
  for (const bool ready : {false, true}) {
    SCOPED_TRACE(ready);
    hallowmere_test::MakeSceneProps({kBat, kPropBackpack});
    p.pHolding[1] = 1;
    weaps.weapHolder[1] = 1;
    p.pBag[1] = 2;
    weaps.weapHolder[2] = 1;
    p.pControl[1] = 1;
    p.pAnim[1] = 0;
    p.pAnimTim[1] = 0;
    // Person 2 faces left in both rounds, so only the distance decides: at 160 it can be handed
    // the prop, at 400 it cannot.
    p.pX[2] = ready ? 160 : 400;
    p.pDir[2] = -1;
    p.pPickUp[1] = -1;
    PropDropCommand(1);
    EXPECT_EQ(p.pAnim[1], ready ? kAnimLetGo : 136);
    EXPECT_EQ(p.pPickUp[1], 0);
  }
  // A throw code throws; a slung prop is taken off first.
  p.pAnim[1] = 0;
  p.pPickUp[1] = -2;
  PropDropCommand(1);
  EXPECT_EQ(p.pAnim[1], kAnimThrowProp);
  p.pAnim[1] = 0;
  weaps.weapWear[1] = 2;
  p.pPickUp[1] = -2;
  PropDropCommand(1);
  EXPECT_EQ(p.pAnim[1], 131);
}

TEST_F(ObjectCommandsTest, AWallPhoneIsHungUpOnceTheCallGestureIsOver) {
  auto& p = players;
  hallowmere_test::MakeSceneProps({kPropPayPhone});
  weaps.weapStacked[1] = -1;
  p.pHolding[1] = 1;
  p.pTaunt[1] = 10;
  p.pTauntFrame[1] = 1001;
  // The function only writes the put-down code -1; the drop itself is left to the command that
  // reads pPickUp.
  WallPhoneHangUp(1);
  EXPECT_EQ(p.pPickUp[1], 0);
  p.pTauntFrame[1] = 1074;  // an urge does not keep the receiver up
  WallPhoneHangUp(1);
  EXPECT_EQ(p.pPickUp[1], -1);
}

}  // namespace

namespace {

TEST_F(ObjectCommandsTest, AComputerPersonPicksItsDroppedPropUpAgainAndThrowsIt) {
  auto& p = players;
  hallowmere_test::MakeSceneProps({kBat});
  p.pControl[1] = 0;
  p.pScale[1] = 100;
  p.pHolding[1] = 1;
  weaps.weapHolder[1] = 1;
  weaps.weapX[1] = p.pX[1] + 10;
  weaps.weapY[1] = weaps.weapGround[1] = p.pGround[1];
  DropWeapon(1, 1000);  // knocked out of the hand: it wants it back
  ASSERT_EQ(p.pPickUp[1], 101);
  ASSERT_EQ(p.pAgenda[1], 4);
  int heldAt = -1;
  for (int t = 0; t < 60 && heldAt < 0; ++t) {
    p.pTX[1] = p.pX[1];
    p.pTY[1] = p.pY[1];
    // A tick that lights a flame has the pick-up request written back, so a random draw cannot
    // decide the outcome.
    if (p.pSetFire[1] > 0 || p.pAnim[1] == kAnimSetFire) p.pPickUp[1] = 101;  // a flame drawn
    p.pSetFire[1] = 0;
    TranslateInput(1);
    ManageAnimations(1);
    if (p.pHolding[1] == 1) heldAt = t;
  }
  ASSERT_GE(heldAt, 0) << "the prop is taken up again";
  EXPECT_EQ(weaps.weapHolder[1], 1);
  for (int t = 0; t < 20 && p.pAnim[1] != 0; ++t) ManageAnimations(1);
  // In a fight it throws: the throw code, then the wind-up, released at its fourth tick.
  p.pTX[1] = p.pX[1] + 200;
  p.pPickUp[1] = -2;
  TranslateInput(1);
  ASSERT_EQ(p.pAnim[1], kAnimThrowProp);
  // Twelve ticks run well past the release, yet the flight count is still expected at its starting
  // value, 15 plus the charge: the person's animation ticks do not use it up.
  for (int t = 0; t < 12; ++t) ManageAnimations(1);
  EXPECT_EQ(p.pHolding[1], 0);
  EXPECT_EQ(weaps.weapOldHolder[1], 1);
  EXPECT_EQ(weaps.weapFlight[1], 15 + p.pCharge[1]);
  EXPECT_LT(weaps.weapGravity[1], 0);
  EXPECT_EQ(WeapSting(2, 1), 1);
}

}  // namespace
