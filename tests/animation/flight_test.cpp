/*
 * Checks free flight (state 20), the leap (state 21) and the landing (state 29) by stepping
 * FlightStates alone, without the rest of the frame. Flier puts a person into a fresh take-off,
 * the test changes the few inputs it is about, and Step runs one tick and advances the state's
 * clock. Some tests call FlightStates directly, to see the clock exactly as the flight code left
 * it. Tables of cases reuse the same global person from row to row, so a row has to set again
 * whatever Flier does not reset. Negative gravity moves a person up, positive gravity down.
 */
#include "animation/flight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animation_test_support.h"
#include "objects/item_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"

namespace {

using hallowmere_test::AnimationTest;

constexpr double kFloor = 300;

class FlightTest : public AnimationTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first: it gives person 1 the character number through which
    // Flier stores the flight kind.
    AnimationTest::SetUp();
    items = {};
    sceneObjects = {};
    promo.matchPromo = 0;
    // Distinct names let PlayedCount tell the sounds apart.
    sounds.sFlight = "flight";
    sounds.sCape = "cape";
    sounds.sSwing = "swing";
    sounds.sExpire = "expire";
    sounds.sHardFall = "hardfall";
    Flier(1, 3);
  }
  // Person `who` in its super identity, of flight kind `kind`, just taken off as command
  // resolution leaves it: state 20, tick 0, facing right, its target where it is.
  static void Flier(int who, int kind) {
    // Control, run, bag, attack, hit points and platform are left as they were, so tests that
    // depend on them set them after this call. The tilt goes back to 0, so Tilt also has to come
    // after it.
    auto& p = players;
    const auto n = static_cast<size_t>(who);
    p.pCostume[n] = 2;
    // The kind is stored by character, not by person, so two persons sharing a character would
    // share it.
    roster.charFlight[static_cast<size_t>(p.pChar[n])] = kind;
    p.pAnim[n] = 20;
    p.pAnimTim[n] = 0;
    p.pAccel[n] = 0.5;
    p.pGravity[n] = 0;
    p.pDir[n] = 1;
    p.pX[n] = p.pTX[n] = 300;
    p.pY[n] = p.pGround[n] = p.pTY[n] = kFloor;
    p.pFuel[n] = 1000;
    p.pHealth[n] = 10000;
    p.pStat[n][4] = 80;
    p.pLimbA[n][1] = 0;
  }
  static void Tilt(int who, double degrees) {
    players.pLimbA[static_cast<size_t>(who)][1] = degrees;
  }
  // One tick of the frame's flight blocks, with its tick count.
  static void Step(int who = 1) {
    FlightStates(who);
    // FlightStates does not count the tick itself. A clock value read after Step is therefore one
    // higher than the value the flight code left.
    ++players.pAnimTim[static_cast<size_t>(who)];
  }
  static double Height(int who = 1) {
    return players.pGround[static_cast<size_t>(who)] - players.pY[static_cast<size_t>(who)];
  }
};

TEST_F(FlightTest, HumanThrustClimbsFiveATickAndEnergyStopsAtEmpty) {
  auto& p = players;
  p.pControl[1] = 1;
  p.pRun[1] = 1;
  // At 5 a tick, 12 runs 7, 2, 0, 0. The fourth tick begins with nothing left and still climbs 5,
  // so an empty store does not cut the thrust.
  p.pFuel[1] = 12;
  std::vector<double> heights, fuel;
  for (int i = 0; i < 4; ++i) {
    Step();
    heights.push_back(Height());
    fuel.push_back(p.pFuel[1]);
  }
  EXPECT_EQ(heights, (std::vector<double>{5, 10, 15, 20}));
  // Thrust costs 5 a tick, but energy never goes below empty.
  EXPECT_EQ(fuel, (std::vector<double>{7, 2, 0, 0}));
  // Released: the flier sinks ever faster, -4, -3, ... and touches down gently.
  p.pRun[1] = 0;
  std::vector<double> gravity;
  // The cap of 40 ends the loop if the flier never lands, and the state check below then fails.
  while (p.pAnim[1] == 20 && gravity.size() < 40) {
    Step();
    gravity.push_back(p.pGravity[1]);
  }
  EXPECT_EQ(gravity.front(), -4);
  EXPECT_EQ(p.pAnim[1], 29);
  EXPECT_EQ(p.pFlight[1], 1);
  EXPECT_EQ(p.pY[1], kFloor);
  EXPECT_EQ(p.pBounceState[1], 1);
  EXPECT_EQ(p.pBounceTarget[1], p.pGravity[1]);
  EXPECT_TRUE(LoggedContaining("Landing with gravity of " + std::to_string(int(p.pGravity[1]))));
}

TEST_F(FlightTest, ThrustByWhoFliesAndWhetherItTalks) {
  struct Case {
    const char* what;
    int costume;
    bool jetpack, actor;
    double gravity, fuel;  // after one tick holding run
    int flame;
  };
  const Case cases[] = {
      {"a super flier spends energy", 2, false, false, -5, 995, 0},
      {"a jetpack costs nothing and shows its flame", 1, true, false, -5, 1000, 5},
      {"a conversation's actor gets no thrust", 2, false, true, 1, 1000, 0},
      {"a civilian without a pack gets none", 1, false, false, 1, 1000, 0},
  };
  // One tick from gravity 0 tells the cases apart: thrust sets it to -5, and without thrust the
  // fall adds 1.
  for (const Case& c : cases) {
    Flier(1, 3);
    auto& p = players;
    p.pCostume[1] = c.costume;
    p.pControl[1] = 1;
    p.pRun[1] = 1;
    p.pBag[1] = 0;
    if (c.jetpack) {
      hallowmere_test::MakeSceneProps({kPropJetpack});
      weaps.weapHolder[1] = 1;
      // The bag holds the prop's number, here scene prop 1, and this is what makes a civilian a
      // jetpack flier.
      p.pBag[1] = 1;
    }
    promo.matchPromo = c.actor ? 1 : 0;
    // Putting person 1 in an actor slot of a running conversation is enough to take the thrust
    // away, even with run held.
    promo.promoActor[2] = c.actor ? 1 : 0;
    Step();
    EXPECT_EQ(p.pGravity[1], c.gravity) << c.what;
    EXPECT_EQ(p.pFuel[1], c.fuel) << c.what;
    if (c.jetpack) {
      EXPECT_EQ(weaps.weapShoot[1], c.flame) << c.what;
    }
  }
}

TEST_F(FlightTest, ComputerFlierThrustsUntilWithinTenOfItsTarget) {
  auto& p = players;
  p.pControl[1] = 0;
  // The target is 40 away across and 15 in depth, so the first tick pushes.
  p.pTX[1] = 340;
  p.pTY[1] = kFloor + 15;
  Step();
  EXPECT_EQ(p.pGravity[1], -5);
  // Near enough in both directions: it stops pushing and drops.
  p.pX[1] = p.pTX[1] = 335;
  p.pGround[1] = p.pTY[1] - 10;
  // Being 100 units up keeps the floor out of the way, so the next two ticks show only gravity
  // easing by 1 each.
  p.pY[1] = p.pGround[1] - 100;
  Step();
  EXPECT_EQ(p.pGravity[1], -4);
  Step();
  EXPECT_EQ(p.pGravity[1], -3);
}

TEST_F(FlightTest, SpeedAccelerationAndDepthFollowTheTarget) {
  auto& p = players;
  p.pControl[1] = 1;
  p.pRun[1] = 1;
  p.pTX[1] = 1000;
  p.pTY[1] = kFloor - 100;  // behind
  Step();
  // Speed 80: 80 / 8 x 0.5 = 5 across, a quarter of it (1.25) back in depth.
  EXPECT_DOUBLE_EQ(p.pX[1], 305);
  EXPECT_DOUBLE_EQ(p.pGround[1], kFloor - 1.25);
  EXPECT_DOUBLE_EQ(p.pAccel[1], 0.6);
  // Acceleration grows by 0.1 a tick from 0.6 and would reach 2 after 14 more, so 30 ticks go well
  // past the cap. Run stays held so that the flier does not land meanwhile.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_DOUBLE_EQ(p.pAccel[1], 2);  // at most 2
  // Coming forward it covers half of sx; never past the target.
  p.pTY[1] = p.pGround[1] + 3;
  // At acceleration 2 the step across is 80 / 8 x 2 = 20. Half of that, 10, would overshoot the 3
  // units left in depth, so the step has to stop at the target.
  Step();
  EXPECT_DOUBLE_EQ(p.pGround[1], p.pTY[1]);
}

TEST_F(FlightTest, PosesBySetHeightAndMotion) {
  struct Case {
    const char* what;
    int kind;
    bool jetpack;
    int tick;
    double height;
    bool run;
    double gravityBefore, gap;
    int pose, transition;
  };
  // Tick 4 still hovers even at height 200, while tick 5 takes the pose of the flight kind. The
  // last two rows differ only in gravity, 2 against 7: close to the floor, a fast dive is what
  // replaces the hover.
  const Case cases[] = {
      {"the first ticks hover", 3, false, 4, 200, true, 0, 50, 1120, 5},
      {"arms cruising", 2, false, 5, 200, false, 2, 50, 1123, 10},
      {"arms rising on the spot", 2, false, 5, 200, true, 0, 0, 1122, 10},
      {"wings thrusting", 4, false, 5, 200, true, 0, 50, 1132, 10},
      {"missile diving", 3, false, 5, 200, false, 7, 50, 1129, 10},
      {"a jetpack of another kind flies as a missile", 1, true, 5, 200, true, 0, 50, 1128, 10},
      {"low and slow hovers", 4, false, 5, 20, false, 2, 50, 1120, 5},
      {"low but diving", 4, false, 5, 20, false, 7, 50, 1133, 10},
  };
  for (const Case& c : cases) {
    Flier(1, c.kind);
    auto& p = players;
    p.pControl[1] = 1;
    p.pRun[1] = c.run ? 1 : 0;
    p.pCostume[1] = c.jetpack ? 1 : 2;
    p.pBag[1] = 0;
    if (c.jetpack) {
      hallowmere_test::MakeSceneProps({kPropJetpack});
      p.pBag[1] = 1;
    }
    p.pAnimTim[1] = c.tick;
    p.pTX[1] = p.pX[1] + c.gap;
    p.pY[1] = kFloor - c.height;
    p.pGravity[1] = c.gravityBefore;
    // Called without Step, since the pose depends on the tick set above.
    FlightStates(1);
    EXPECT_EQ(p.pAnimFrame[1], c.pose) << c.what;
    EXPECT_EQ(p.pTransition[1], c.transition) << c.what;
  }
}

TEST_F(FlightTest, FlatFlierTurnsInEightTicksAnUprightOneAtOnce) {
  auto& p = players;
  p.pControl[1] = 0;
  p.pAnimTim[1] = 10;
  p.pY[1] = kFloor - 200;
  // The target is now behind a flier at x 300 facing right, which calls for the turn.
  p.pTX[1] = 100;
  Tilt(1, 70);
  std::vector<int> poses, dirs;
  for (int i = 0; i < 8; ++i) {
    Step();
    poses.push_back(p.pAnimFrame[1]);
    dirs.push_back(p.pDir[1]);
  }
  EXPECT_EQ(poses, (std::vector<int>{1135, 1135, 1135, 1135, 1134, 1134, 1134, 1134}));
  EXPECT_EQ(dirs, (std::vector<int>{1, 1, -1, -1, -1, -1, -1, -1}));
  // The turn left the clock at 5 and Step added one. Tick 5 is past the take-off hover, so normal
  // flight poses can follow at once.
  EXPECT_EQ(p.pAnimTim[1], 6);
  // The turn lasts eight ticks but starts its sounds just once.
  EXPECT_EQ(PlayedCount("flight"), 1);
  EXPECT_EQ(PlayedCount("cape"), 1);
  EXPECT_EQ(PlayedCount("swing"), 1);
  EXPECT_LT(p.pX[1], 300);  // it kept closing on the target meanwhile

  Flier(1, 3);
  p.pAnimTim[1] = 10;
  p.pY[1] = kFloor - 200;
  p.pTX[1] = 100;
  Tilt(1, 10);
  Step();
  EXPECT_EQ(p.pDir[1], -1);
  // The clock simply ran on from 10, so no turn was played.
  EXPECT_EQ(p.pAnimTim[1], 11);
}

TEST_F(FlightTest, CrashLandingHurtsByTheFallAndKnocksDown) {
  auto& p = players;
  // The damage and the choice between the two falls vary from run to run, so the bounds are tried
  // 200 times. The person is rebuilt for each run so that losses do not add up.
  for (int i = 0; i < 200; ++i) {
    Flier(1, 3);
    p.pControl[1] = 1;
    p.pAnimTim[1] = 20;
    p.pAccel[1] = 2;
    p.pGravity[1] = 20;
    // Only 10 units up with gravity 20, the flier hits the floor within the single Step below.
    p.pY[1] = kFloor - 10;
    p.pHP[1] = 500;
    p.pDT[1] = 0;
    p.pInjured[1] = 1;  // hurt already, so no new injury halves the health
    Tilt(1, 80);
    Step();
    ASSERT_TRUE(p.pAnim[1] == 54 || p.pAnim[1] == 55);
    const double lost = 10000 - p.pHealth[1];
    EXPECT_GE(lost, 200);
    EXPECT_LE(lost, 400);
    EXPECT_EQ(p.pHP[1], 0);
    EXPECT_GT(p.pDT[1], 0);
    EXPECT_EQ(p.pStagger[1], p.pX[1] + 100);
  }
}

TEST_F(FlightTest, LeapRisesSevenTicksFallsSixAndSlidesTwentyOnLanding) {
  auto& p = players;
  Flier(1, 1);
  p.pAnim[1] = 21;
  p.pControl[1] = 1;
  p.pTX[1] = 1000;
  std::vector<double> heights;
  // The top height of 63 appears twice in the expected list, because the vertical speed passes
  // through 0 for one tick between rise and fall.
  while (p.pAnim[1] == 21 && heights.size() < 40) {
    Step();
    heights.push_back(Height());
  }
  // Take-off tick, then up 18, 15, ... 0 (63 units) and down 3 ... 18.
  const std::vector<double> want = {0, 18, 33, 45, 54, 60, 63, 63, 60, 54, 45, 33, 18, 0};
  EXPECT_EQ(heights, want);
  EXPECT_EQ(p.pAnim[1], 29);
  EXPECT_TRUE(LoggedContaining("Jump TX=1000 vs X="));
  EXPECT_TRUE(LoggedContaining("Landing with gravity of 18"));
  EXPECT_EQ(p.pAnimFrame[1], 1136);
  // 12 a tick for the 13 airborne ticks; the touch-down tick slides on already.
  const double landedAt = 300 + 13 * 12;
  int ticks = 1;  // the touch-down tick ran state 29 already
  while (p.pAnim[1] == 29 && ticks < 30) {
    Step();
    ++ticks;
  }
  // A stumble leaves state 29 early, so the slide's length and distance would not hold. The checks
  // on the leap itself have already run by this point.
  if (p.pAnim[1] == 79) GTEST_SKIP() << "stumbled to all fours (1 in 20)";
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(p.pAnim[1], 0);
  EXPECT_EQ(p.pX[1] - landedAt, 20);
  EXPECT_EQ(p.pAnimFrame[1], 134);
}

TEST_F(FlightTest, HoldingRunCarriesASuperLeapHigherForEnergy) {
  struct Case {
    const char* what;
    int costume, control, run;
    double gap;
    bool boosted;
  };
  const Case cases[] = {
      {"a super leaper holding run", 2, 1, 1, 0, true},
      {"a super leaper not holding it", 2, 1, 0, 0, false},
      {"a civilian flier leaping", 1, 1, 1, 0, false},
      {"a computer leaper far from its target", 2, 0, 0, 150, true},
      {"a computer leaper near it", 2, 0, 0, 100, false},
  };
  for (const Case& c : cases) {
    // The civilian is given a flight kind as well, so that its missing boost comes from the
    // costume and not from being unable to fly.
    Flier(1, c.costume == 2 ? 1 : 3);
    auto& p = players;
    p.pCostume[1] = c.costume;
    p.pAnim[1] = 21;
    p.pControl[1] = c.control;
    p.pRun[1] = c.run;
    p.pFuel[1] = 3;
    double top = 0;
    for (int i = 0; i < 30 && p.pAnim[1] == 21; ++i) {
      // The target moves along with the leaper to keep the gap constant. With a fixed target, a
      // computer leaper could come near enough during the leap to lose its boost.
      p.pTX[1] = p.pX[1] + c.gap;
      Step();
      top = std::max(top, Height());
    }
    // Rising at 19, 17, ... 1 (99 units) instead of 18, 15, ... 3 (63); energy stops at empty.
    EXPECT_EQ(top, c.boosted ? 99 : 63) << c.what;
    // A start of 3 is quickly used up, so a boosted leap must end at exactly 0 and an ordinary one
    // must leave the 3 untouched.
    EXPECT_EQ(p.pFuel[1], c.boosted ? 0 : 3) << c.what;
  }
}

TEST_F(FlightTest, StrikeCommandHighUpStartsTheFlyingAttack) {
  struct Case {
    const char* what;
    int anim, tick, attack;
    double height;
    bool starts;
  };
  // The rows sit right at the limits: a height of 26 is enough and 25 is not, and a leap may
  // strike from tick 5 but not at tick 4. Attack 20 shows that not just any command will do.
  const Case cases[] = {
      {"flying, 26 up", 20, 10, 1, 26, true},
      {"flying, 25 up", 20, 10, 1, 25, false},
      {"flying, not a strike", 20, 10, 20, 100, false},
      {"flying, no command", 20, 10, 0, 100, false},
      {"leaping at its fourth tick", 21, 4, 3, 100, false},
      {"leaping at its fifth tick", 21, 5, 3, 100, true},
      {"leaping, low", 21, 8, 3, 10, false},
  };
  for (const Case& c : cases) {
    Flier(1, 3);
    auto& p = players;
    p.pControl[1] = 0;
    p.pAnim[1] = c.anim;
    p.pAnimTim[1] = c.tick;
    p.pGravity[1] = c.anim == 21 ? -11 : -1;  // neither climbing nor sinking this tick
    p.pX[1] = p.pTX[1] = 300;
    p.pY[1] = kFloor - c.height;
    p.pAttack[1] = c.attack;
    FlightStates(1);
    EXPECT_EQ(p.pAnim[1] == 1300, c.starts) << c.what;
    if (c.starts) {
      // The attack starts at tick 5 instead of 0, and its previous state tells whether it came
      // from flight or from a leap.
      EXPECT_EQ(p.pAnimTim[1], 5) << c.what;
      EXPECT_EQ(p.pOldAnim[1], c.anim) << c.what;
    }
  }
}

TEST_F(FlightTest, FallingOntoAnItemLandsOnItsTopInsteadOfTheFloor) {
  struct Case {
    const char* what;
    int anim;
    double tilt, flight;
    int after;
    double slide;  // pFlight set at the touch-down; state 29 takes 1 off in the same tick
  };
  const Case cases[] = {
      {"a flier lands on its feet", 20, 0, 7, 29, 1},
      {"a leaper lands on its feet, sliding as on the floor", 21, 0, 12, 29, 6},
      {"a flier lying flat falls onto its front", 20, 80, 7, -1, -1},
  };
  for (const Case& c : cases) {
    Flier(1, 3);
    auto& p = players;
    items = {};
    sceneObjects.no_items = 1;
    items.iType[1] = kTable;
    // Sizes come from the item table, so the test still holds if the table's dimensions are
    // changed.
    const double height = itemTypes.iHeight[kTable], depth = itemTypes.iDepth[kTable];
    items.iX[1] = 300;
    items.iY[1] = items.iGround[1] = kFloor;
    const double top = kFloor - height;
    p.pControl[1] = 0;
    p.pAnim[1] = c.anim;
    p.pAnimTim[1] = 8;
    p.pFlight[1] = c.flight;
    p.pGravity[1] = 3;
    // The start is 4 units above the landing line, near enough for one tick's fall to reach it.
    p.pY[1] = top - depth / 2 - 4;
    Tilt(1, c.tilt);
    FlightStates(1);
    // Standing on an item is recorded as 100 plus its number, so item 1 gives 101.
    EXPECT_EQ(p.pPlatform[1], 101) << c.what;
    EXPECT_EQ(p.pY[1] < kFloor - 1, true) << c.what;
    if (c.after > 0) {
      EXPECT_EQ(p.pAnim[1], c.after) << c.what;
      // A slide of 6 reads 5 after the landing state has taken its 1 off, while a slide of 1 is
      // expected to stay 1 and not drop to 0.
      EXPECT_EQ(p.pFlight[1], c.slide - 1 > 0 ? c.slide - 1 : c.slide) << c.what;
    } else {
      EXPECT_NE(p.pAnim[1], 29) << c.what;
      EXPECT_NE(p.pAnim[1], 20) << c.what;
    }
  }
  // With nothing below it the flier comes down on the floor.
  Flier(1, 3);
  items = {};
  sceneObjects.no_items = 0;
  players.pControl[1] = 0;
  players.pGravity[1] = 3;
  players.pY[1] = kFloor - 2;
  FlightStates(1);
  EXPECT_EQ(players.pAnim[1], 29);
  // Flier does not reset the platform, so the 101 from the last row has to be cleared by the floor
  // landing itself.
  EXPECT_EQ(players.pPlatform[1], 0);
  EXPECT_EQ(players.pY[1], kFloor);
}

}  // namespace
