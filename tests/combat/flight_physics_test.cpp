#include "combat/flight_physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../animation/animation_test_support.h"
#include "../bodies/person_test_support.h"
#include "animation/animation_frame.h"
#include "bodies/person_tick.h"
#include "combat/flying_attacks.h"
#include "world/blocks.h"

namespace {

using hallowmere_test::AnimationTest;
using hallowmere_test::PersonTest;

size_t N(int person) { return static_cast<size_t>(person); }

class FlightPhysicsTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    sounds.sHardFall = "hard-fall";
  }
  // Person 1 in the air in `anim` at `tick`.
  static void Fly(int anim, int tick, double y, double ground, double landY, double gravity,
                  double flight, int sting) {
    auto& p = players;
    p.pAnim[1] = anim;
    p.pAnimTim[1] = tick;
    p.pX[1] = 100;
    p.pY[1] = y;
    p.pGround[1] = ground;
    p.pLandY[1] = landY;
    p.pGravity[1] = gravity;
    p.pFlight[1] = flight;
    p.pSting[1] = sting;
    p.pHealth[1] = 10000;
  }
};

struct Step {
  const char* what;
  int anim, tick;
  double y, ground, landY, gravity, flight;
  int sting;
  // after one step
  double wantY, wantGround, wantGravity, wantFlight;
  int wantTick;
  double wantLoss;  // health lost
};

TEST_F(FlightPhysicsTest, OneStepByTheNumbers) {
  const Step steps[] = {
      // From the line with a negative lift: no gravity yet, the full launch speed upward.
      {"rise from the line", 1304, 1, 300, 300, 300, -20, 6, 1, 280, 300, -20, 6, 1, 0},
      // In the air gravity grows by 4 before the body moves.
      {"gravity in the air", 1304, 2, 280, 300, 300, -20, 6, 1, 264, 300, -16, 6, 2, 0},
      // A landing line 60 below is approached in fifths, never in one jump.
      {"ground eases a fifth", 80, 3, 200, 300, 360, -10, 6, 1, 194, 312, -6, 6, 3, 0},
      {"ground within 5 snaps", 80, 3, 200, 357, 360, -10, 6, 1, 194, 360, -6, 6, 3, 0},
      // Touch-down: on the line, speed halved, tick 1000; the miss costs 250 in an attack...
      {"attack lands on a miss", 1304, 9, 295, 300, 300, 8, 6, 1, 300, 300, 12, 3, 1000, 250},
      // ...500 when thrown, nothing once the flight has struck somebody.
      {"thrown lands", 82, 9, 295, 300, 300, 8, 6, 1, 300, 300, 12, 3, 1000, 500},
      {"a hit lands free", 1304, 9, 295, 300, 300, 8, 6, 0, 300, 300, 12, 3, 1000, 0},
      // Exactly 2 is not halved; 2.5 is.
      {"speed 2 kept", 1304, 9, 295, 300, 300, 8, -2, 0, 300, 300, 12, -2, 1000, 0},
      {"speed 2.5 halved", 1304, 9, 295, 300, 300, 8, 2.5, 0, 300, 300, 12, 1.25, 1000, 0},
      // States 81 and 83 wait on the line up to tick 10, then land.
      {"81 waits at 10", 81, 10, 295, 300, 300, 8, 6, 1, 300, 300, 12, 6, 10, 0},
      {"83 lands at 11", 83, 11, 300, 300, 300, 8, 6, 1, 300, 300, 8, 3, 1000, 500},
      // Rising is no landing, even below the line.
      {"rising never lands", 1304, 4, 310, 300, 300, -3, 6, 1, 307, 300, -3, 6, 4, 0},
      // Landed: only the slide.
      {"landed slides", 1304, 1002, 300, 300, 300, 12, 3, 1, 300, 300, 12, 3, 1002, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Fly(s.anim, s.tick, s.y, s.ground, s.landY, s.gravity, s.flight, s.sting);
    const double x = players.pX[1];
    FlightPhysics(1);
    const auto& p = players;
    EXPECT_DOUBLE_EQ(p.pY[1], s.wantY);
    EXPECT_DOUBLE_EQ(p.pGround[1], s.wantGround);
    EXPECT_DOUBLE_EQ(p.pGravity[1], s.wantGravity);
    EXPECT_DOUBLE_EQ(p.pFlight[1], s.wantFlight);
    EXPECT_EQ(p.pAnimTim[1], s.wantTick);
    EXPECT_DOUBLE_EQ(p.pX[1], x + s.flight);  // the slide comes before the speed is halved
    EXPECT_DOUBLE_EQ(10000 - p.pHealth[1], s.wantLoss);
  }
}

TEST_F(FlightPhysicsTest, TheLandingSettlesTheBody) {
  Fly(1305, 9, 295, 300, 300, 8, 6, 1);
  players.pA[1] = 40;
  players.pSpinner[1] = 5;
  players.pLeftSell[1] = players.pRightSell[1] = 12;
  FlightPhysics(1);
  const auto& p = players;
  EXPECT_EQ(p.pA[1], 0);
  EXPECT_EQ(p.pLeftSell[1], 0);
  EXPECT_EQ(p.pRightSell[1], 0);
  EXPECT_EQ(p.pBounceTarget[1], 16);
  EXPECT_EQ(p.pBounceState[1], 1);
  EXPECT_GE(p.pBreatheSpeed[1], 10);
  EXPECT_LE(p.pBreatheSpeed[1], 19);
  EXPECT_EQ(p.pHP[1], 0);
  EXPECT_GT(p.pDT[1], 0);
  EXPECT_DOUBLE_EQ(p.pOverrideZ[1], 300);
  EXPECT_EQ(p.pExcusedItems[1], 1);
  bool thud = false;
  for (const auto& s : played()) thud = thud || s.sound == "hard-fall";
  EXPECT_TRUE(thud);
}

TEST_F(FlightPhysicsTest, SpinTurnsTheBodyWhileAirborne) {
  Fly(81, 3, 200, 300, 300, -10, 5, 1);
  players.pSpinner[1] = 30;
  FlightPhysics(1);
  FlightPhysics(1);
  EXPECT_DOUBLE_EQ(players.pA[1], 60);
}

TEST_F(FlightPhysicsTest, TheEditorPreviewCutsTheFlightAtTickEleven) {
  scr.screen = ScreenId::kEditor;
  Fly(1304, 10, 200, 300, 300, -10, 5, 1);
  FlightPhysics(1);
  EXPECT_EQ(players.pAnimTim[1], 10);
  EXPECT_DOUBLE_EQ(players.pY[1], 200);  // nobody falls in the preview
  players.pAnimTim[1] = 11;
  FlightPhysics(1);
  EXPECT_EQ(players.pAnimTim[1], kFlightLanded);
  EXPECT_DOUBLE_EQ(players.pY[1], 200);
  EXPECT_DOUBLE_EQ(players.pHealth[1], 10000);
  EXPECT_DOUBLE_EQ(players.pX[1], 110);  // drifting by pFlight all along
}

// The whole person tick, many times over: thrown people and flyers launched from random places
// toward random points all come down on the floor, inside the walls, and on their line.
class FlightLongRunTest : public PersonTest {};

TEST_F(FlightLongRunTest, EveryFlightEndsOnTheFloorInsideTheWalls) {
  for (int c = 1; c <= 3; ++c) MakeCharacter(c, 100.0 * c + 100, 300);
  LoadScene({1, 2, 3});
  arena.arenaWidth = 800;
  arena.arenaHorizon = 225;
  arena.arenaHeight = 400;
  for (int p = 1; p <= 3; ++p) {
    players.pControl[N(p)] = 1;  // a port that holds nothing: nobody walks off
    players.pGamepad[N(p)] = 1;
  }
  int flights = 0, landings = 0;
  for (int round = 0; round < 150; ++round) {
    const int who = 1 + round % 3;
    const size_t n = N(who);
    auto& p = players;
    p.pX[n] = RndDec(20, 780);
    p.pY[n] = p.pGround[n] = RndDec(230, 395);
    p.pHealth[n] = 10000;
    p.pDT[n] = 0;
    p.pDir[n] = Rnd(0, 1) == 0 ? -1 : 1;
    if (round % 2 == 0) {
      ChangeAnim(who, 80 + Rnd(0, 3));
      p.pLandX[n] = RndDec(-200, 1000);
      p.pLandY[n] = 0;
    } else {
      const int target = 1 + (who % 3);
      p.pFoc[n] = target;
      p.pY[n] -= RndDec(0, 120);  // as if on an item or high in a leap
      ChangeAnim(who, kFlyingAim);
      p.pOldAnim[n] = 21;
    }
    bool down = false, landed = false;
    for (int t = 0; t < 600; ++t) {
      PlayerCycle(0);
      const int a = p.pAnim[n];
      const bool flying = (a >= 80 && a <= 83) || (a >= kFlyingAim && a <= kLastFlyingAttack);
      landed = landed || (flying && p.pAnimTim[n] >= kFlightLanded);
      const bool inMove = a == -1 || (a >= 200 && a <= 499);  // caught, or its move from the air
      if (!flying && !inMove) {
        down = true;
        break;
      }
    }
    ASSERT_TRUE(down) << "round " << round << " still flying in state " << p.pAnim[n];
    ++flights;
    landings += landed;
    SCOPED_TRACE(round);
    EXPECT_LE(std::abs(p.pY[n] - p.pGround[n]), 1) << "left in the air";
    EXPECT_LE(p.pGround[n], arena.arenaHeight + 25) << "below the floor";
    EXPECT_GE(p.pGround[n], arena.arenaHorizon - 1) << "inside the back wall";
    EXPECT_GE(p.pX[n], 0) << "inside the left wall";
    EXPECT_LE(p.pX[n], arena.arenaWidth) << "inside the right wall";
    for (int q = 1; q <= 3; ++q) {  // stand everybody up for the next round
      ChangeAnim(q, 0);
      players.pGrappling[N(q)] = players.pGrappler[N(q)] = 0;
    }
  }
  EXPECT_EQ(flights, 150);
  EXPECT_GT(landings, 100);  // most flights run to their landing (the rest are caught or moved)
}

}  // namespace
