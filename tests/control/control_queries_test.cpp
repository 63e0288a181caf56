#include "control/control_queries.h"

#include <gtest/gtest.h>

#include "control/control_test_support.h"
#include "control/person_input.h"
#include "platform/display.h"

namespace hallowmere_test {
namespace {

class ControlQueriesTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    MakePersons(3);
  }
};

struct QueryCase {
  const char* what;
  int anim;
  int attack, run, block, pickUp, grapple;
  bool directionHeld;
  bool gunInHand, clubInHand;
  bool dir, action;
};

TEST_F(ControlQueriesTest, DirectionAndActionByStateAndIntent) {
  const QueryCase cases[] = {
      {"crawling, attack only", 94, 2, 0, 0, 0, 0, true, false, false, false, false},
      {"crawling, run only", 94, 0, 1, 0, 0, 0, false, false, false, false, true},
      {"all fours, run and attack", 93, 2, 1, 0, 0, 0, false, false, false, false, false},
      {"kneeling, direction", 96, 0, 0, 0, 0, 0, true, false, false, true, false},
      {"standing, direction and attack", 0, 1, 0, 0, 0, 0, true, false, false, true, true},
      {"blocking, block only", 61, 0, 0, 5, 0, 0, false, false, false, false, false},
      {"standing, block only", 0, 0, 0, 5, 0, 0, false, false, false, false, true},
      {"standing, put-down", 0, 0, 0, 0, -1, 0, false, false, false, false, true},
      {"standing, grapple", 0, 0, 0, 0, 0, 1, false, false, false, false, true},
      {"standing, nothing", 0, 0, 0, 0, 0, 0, false, false, false, false, false},
      {"seated gunman attacking", 4, 2, 0, 0, 0, 0, false, true, false, false, false},
      {"riding gunman attacking", 6, 2, 0, 0, 0, 0, false, true, false, false, false},
      {"seated with a club attacking", 4, 2, 0, 0, 0, 0, false, false, true, false, true},
      {"standing gunman attacking", 0, 2, 0, 0, 0, 0, false, true, false, false, true},
  };
  hallowmere_test::MakeSceneProps({5, 6});  // prop 1 a gun, prop 2 a club
  weapTypes.weapGun[5] = 3;
  weapTypes.weapGun[6] = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& p = players;
    GivePort(1, 1);
    p.pAnim[1] = c.anim;
    p.pAttack[1] = c.attack;
    p.pRun[1] = c.run;
    p.pBlock[1] = c.block;
    p.pPickUp[1] = c.pickUp;
    p.pGrapple[1] = c.grapple;
    p.pHolding[1] = c.gunInHand ? 1 : c.clubInHand ? 2 : 0;
    pads.padRight[1] = c.directionHeld ? 1 : 0;
    EXPECT_EQ(DirPressed(1), c.dir);
    EXPECT_EQ(ActionPressed(1), c.action);
  }
}

TEST_F(ControlQueriesTest, DirectionIsReadFromTheOwnPortAndPortZeroWithoutOne) {
  pads.padUp[0] = 1;
  EXPECT_TRUE(DirPressed(2));  // a computer person without a port reads port 0
  GivePort(2, 3);
  EXPECT_FALSE(DirPressed(2));
  pads.padDown[3] = 0.4;
  EXPECT_TRUE(DirPressed(2));
  players.pGamepad[2] = 9;  // a damaged port number reads port 0, and nothing breaks
  EXPECT_TRUE(DirPressed(2));
}

TEST_F(ControlQueriesTest, GestureStickCountsAsActionOnlyWhileDownOnAPort) {
  GivePort(1, 1);
  players.pAnim[1] = 90;
  pads.padRightStickX[1] = 1;  // pushed fully
  GamepadInput(1, 1);
  EXPECT_EQ(pads.padTaunt[1], 1);
  EXPECT_TRUE(ActionPressed(1));

  pads.padRightStickX[1] = 0;  // a push inside the dead zone reaches the port as 0
  GamepadInput(1, 1);
  EXPECT_EQ(pads.padTaunt[1], 0);
  EXPECT_FALSE(ActionPressed(1));

  pads.padTaunt[1] = 1;
  players.pAnim[1] = 96;  // kneeling: not a lying state
  EXPECT_FALSE(ActionPressed(1));
  players.pAnim[1] = 90;
  players.pControl[1] = 0;  // the computer has no stick
  EXPECT_FALSE(ActionPressed(1));
}

TEST_F(ControlQueriesTest, TouchingBodyOfAnUprightPerson) {
  platform::Clip head;
  players.pLimb[1][3] = &head;
  head.x = 100;
  head.y = 300 - 80;  // the head drawn 80 above the feet
  struct Case {
    double x, y;
    int answer;
  } const cases[] = {
      {200, 290, 2},  // 10 above the feet, 100 to the side: the edge counts
      {0, 290, 2},   {100, 300, 2}, {100, 240, 2},  // 0.6 x scale above the feet is still low
      {100, 230, 1},                                // 70 above the feet
      {100, 200, 1},                                // head minus 20
      {100, 199, 0}, {201, 290, 0}, {-1, 290, 0},  {100, 301, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(TouchingBody(1, c.x, c.y, 50), c.answer);
  }
  head.y = 300 - 40;  // a head drawn low gives no upper body above it
  EXPECT_EQ(TouchingBody(1, 100, 230, 50), 0);
  players.pScale[1] = 50;  // half size: half the slack, a lower low band
  EXPECT_EQ(TouchingBody(1, 150, 290, 50), 2);
  EXPECT_EQ(TouchingBody(1, 151, 290, 50), 0);
  EXPECT_EQ(TouchingBody(1, 100, 265, 50), 1);
}

TEST_F(ControlQueriesTest, TouchingBodyOfAGroundedPerson) {
  platform::Clip head, shin;
  players.pLimb[1][3] = &head;
  players.pLimb[1][5] = &shin;
  players.pAnim[1] = 90;  // lying
  head.x = 60;
  head.y = 290;
  shin.x = 140;
  shin.y = 295;
  struct Case {
    double x, y;
    int answer;
  } const cases[] = {
      {10, 300, 3}, {190, 300, 3}, {100, 240, 3}, {100, 325, 3},
      {9, 300, 0},  {191, 300, 0}, {100, 239, 0}, {100, 326, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(TouchingBody(1, c.x, c.y, 50), c.answer);
  }
  players.pLimb[1][3] = nullptr;  // never drawn: measured from the feet, no crash
  players.pLimb[1][5] = nullptr;
  EXPECT_EQ(TouchingBody(1, 100, 300, 50), 3);
}

TEST_F(ControlQueriesTest, LosingMindControlEndsTheLinkAndLogs) {
  auto& p = players;
  p.pAnim[1] = 1173;
  p.pControlling[1] = 2;
  p.pController[2] = 1;
  p.pMental[2] = 300;
  LoseMindControl(1, 2);
  EXPECT_TRUE(Logged("P1 losing mind control over P2"));
  EXPECT_EQ(p.pControlling[1], 0);
  EXPECT_EQ(p.pController[2], 0);
  EXPECT_EQ(p.pMental[2], 0);
  EXPECT_EQ(p.pAnim[1], 0);
  EXPECT_EQ(p.pControl[2], 0);  // a computer controller leaves the victim's controls alone
}

TEST_F(ControlQueriesTest, AVictimGoesBackToWhoeverDroveItBefore) {
  auto& p = players;
  GivePort(1, 1);  // the first player mind-controls
  GivePort(2, 2);  // the second player's person
  p.pAnim[1] = 1173;
  p.pControlling[1] = 2;
  p.pController[2] = 1;
  p.pController[3] = 1;  // and a computer person at once (the link tables allow it)
  GetInput(2);
  GetInput(3);
  EXPECT_EQ(p.pGamepad[2], 1);  // the controller's port drives the victims
  EXPECT_EQ(p.pControl[3], 1);
  EXPECT_EQ(p.pGamepad[3], 1);

  GetInput(2);      // a second sub-step keeps what was remembered
  p.pAnim[1] = 60;  // struck out of the hold
  GetInput(2);
  GetInput(3);
  EXPECT_EQ(p.pController[2], 0);
  EXPECT_EQ(p.pControl[2], 1);
  EXPECT_EQ(p.pGamepad[2], 2);  // back to the second player, not to the computer
  EXPECT_EQ(p.pControl[3], 0);  // the computer person back to the computer, without a port
  EXPECT_EQ(p.pGamepad[3], 0);
  EXPECT_EQ(p.pControl[1], 1);
  EXPECT_EQ(p.pGamepad[1], 1);
}

TEST_F(ControlQueriesTest, AHumanControllerWithoutARecordHandsTheVictimToTheComputer) {
  auto& p = players;
  GivePort(1, 1);
  GivePort(2, 1);  // a victim already on the port, never lent by the input step
  LoseMindControl(1, 2);
  EXPECT_EQ(p.pControl[2], 0);
  EXPECT_EQ(p.pGamepad[2], 0);
}

}  // namespace
}  // namespace hallowmere_test
