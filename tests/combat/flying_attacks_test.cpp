/*
 * Tests flying attacks from the aim through the launch and the strike to the landing. Launch tests
 * put person 1 in kFlyingAim and run FlyingAnims until it picks an attack slot, a speed and a
 * landing point. Strike tests skip the launch, place the flyer in mid-air and call
 * FindFlyingImpacts directly. Landing tests start each attack by hand and tick it to its follow-up
 * state. Chance is taken out of catching through the global catchDraw hook, and many tests call
 * SetUp again to get a fresh scene for each case.
 */
#include "combat/flying_attacks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../animation/animation_test_support.h"
#include "combat/flight_physics.h"
#include "combat/strike_scripts.h"
#include "scene_props_support.h"

namespace {

using hallowmere_test::AnimationTest;
using hallowmere_test::MakeSceneProps;

size_t N(int person) { return static_cast<size_t>(person); }

int NeverCatch(int) { return 99; }
int AlwaysCatch(int) { return 0; }

// Flyer 1 at x 100 facing right, victim 2 at x 140 facing it, both on the floor line 300; the
// figures are never drawn, so the victim's head is at 150. Nobody catches unless a test says so.
class FlyingAttacksTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    catchDraw = NeverCatch;
    opt.optPain = 1;
    arena.arenaHorizon = 225;
    arena.arenaHeight = 400;
    sounds.sSwing = "swing";
    sounds.sHardFall = "hard-fall";
    sounds.sHighImpact = {"", "high1", "high2", "high3", "high4", "high5"};
    sounds.sLowImpact = {"", "low1", "low2", "low3", "low4", "low5"};
    auto& p = players;
    p.pX[2] = 140;
    p.pDir[2] = -1;
    p.pControl[1] = 0;
    p.pFoc[1] = 2;
    p.pTX[1] = 140;
    for (int q = 1; q <= 2; ++q) {
      p.pHealth[N(q)] = 10000;
      // A 1 means this victim may still be struck in the current flight; a strike sets the entry
      // to 0.
      for (size_t v = 0; v < p.pMultiSting[N(q)].size(); ++v) p.pMultiSting[N(q)][v] = 1;
    }
    // The two slots hold different attacks so that a test can tell which was chosen: 1302 for an
    // upright target, 1301 for a grounded one.
    roster.charAttack[1][5] = 1302;
    roster.charCrush[1][5] = 1301;
  }
  void TearDown() override {
    // The hook is global and would otherwise outlive this fixture.
    catchDraw = nullptr;
    AnimationTest::TearDown();
  }
  // The flyer in `attack` coming down at height y, on the floor line.
  static void InFlight(int attack, double y) {
    auto& p = players;
    p.pAnim[1] = attack;
    p.pAnimTim[1] = 8;
    p.pY[1] = y;
    p.pGround[1] = 300;
    // Y grows downward, so a positive gravity means the flyer is already falling.
    p.pGravity[1] = 6;
    p.pFlight[1] = 8;
    p.pSting[1] = 1;
  }
  static void Lie(int person) {
    ChangeAnim(person, 90);
    players.pAnimTim[N(person)] = 5;
  }
  // One tick of the flying scripts, then the frame's count.
  static void Tick(int person) {
    // The script sees the count before it is raised, so the fourth call after a state change runs
    // at tick 3.
    FlyingAnims(person);
    players.pAnimTim[N(person)] += 1;
  }
};

struct LaunchCase {
  const char* what;
  double speed, targetX;
  int targetAnim;  // 0 upright, 90 lying
  double wantFlight;
  int wantAttack;
};

TEST_F(FlyingAttacksTest, TheLaunchSpeedAndTheSlot) {
  // The grounded rows show the plain speed: at least 5, but no more than Speed / 6, so Speed 24
  // gives 4 despite the floor. Against an upright target seven eighths of that is left: 5 becomes
  // 4.375 and 10 becomes 8.75.
  const LaunchCase cases[] = {
      {"near, floor of 5, upright cut", 30, 130, 0, 4.375, 1302},
      {"near, floor of 5, grounded", 30, 130, 90, 5, 1301},
      {"far, capped at Speed/6, upright", 60, 500, 0, 8.75, 1302},
      {"far, capped, grounded", 60, 500, 90, 10, 1301},
      {"the cap wins over the floor", 24, 130, 90, 4, 1301},
  };
  for (const LaunchCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& p = players;
    p.pStat[1][4] = c.speed;
    p.pX[2] = c.targetX;
    if (c.targetAnim == 90) Lie(2);
    ChangeAnim(1, kFlyingAim);
    p.pOldAnim[1] = 21;  // from a leap: launches at once
    FlyingAnims(1);
    EXPECT_EQ(p.pAnim[1], c.wantAttack);
    EXPECT_DOUBLE_EQ(p.pFlight[1], c.wantFlight);
    EXPECT_DOUBLE_EQ(p.pLandX[1], c.targetX);
    // Launched from the line: the lift is whole in the first step.
    EXPECT_DOUBLE_EQ(p.pGravity[1], -(12 + c.speed / 10));
    EXPECT_EQ(p.pSting[1], 1);
  }
}

TEST_F(FlyingAttacksTest, TheLandingLineStaysWithinSpeedAndTheFloor) {
  auto& p = players;
  p.pStat[1][4] = 30;
  p.pGround[2] = p.pY[2] = 390;  // 90 nearer the viewer than the flyer
  ChangeAnim(1, kFlyingAim);
  p.pOldAnim[1] = 20;
  FlyingAnims(1);
  // The target's line is 90 away, but the landing line may shift by no more than Speed: 300 + 30.
  EXPECT_DOUBLE_EQ(p.pLandY[1], 330);
  SetUp();
  p.pStat[1][4] = 80;
  p.pY[1] = p.pGround[1] = 230;
  p.pGround[2] = p.pY[2] = 100;  // behind the back wall
  ChangeAnim(1, kFlyingAim);
  p.pOldAnim[1] = 20;
  FlyingAnims(1);
  // Speed 80 alone would allow 230 - 80 = 150; the back wall at 225 stops it first.
  EXPECT_DOUBLE_EQ(p.pLandY[1], 225);
}

TEST_F(FlyingAttacksTest, AHumanAimsWhileTheButtonIsHeldAndLaunchesFromTickThree) {
  auto& p = players;
  p.pControl[1] = 1;
  p.pAttack[1] = 1;
  ChangeAnim(1, kFlyingAim);
  // Six ticks go well past the launch tick, so only the held button keeps the aim going.
  for (int t = 0; t < 6; ++t) Tick(1);
  EXPECT_EQ(p.pAnim[1], kFlyingAim);
  EXPECT_EQ(p.pAnimFrame[1], 121);
  p.pAttack[1] = 0;
  Tick(1);
  EXPECT_EQ(p.pAnim[1], 1302);
  // Released early, it still waits for its third tick.
  SetUp();
  ChangeAnim(1, kFlyingAim);
  // These run at ticks 0, 1 and 2, all too early; the next call is the first at tick 3.
  for (int t = 0; t < 3; ++t) Tick(1);
  EXPECT_EQ(p.pAnim[1], kFlyingAim);
  Tick(1);
  EXPECT_EQ(p.pAnim[1], 1302);
}

TEST_F(FlyingAttacksTest, APropInHandFliesTheAxeHandleFromItsFirstTick) {
  auto& p = players;
  MakeSceneProps({1});  // in the hand
  p.pHolding[1] = 1;
  ChangeAnim(1, kFlyingAim);
  p.pOldAnim[1] = 21;
  FlyingAnims(1);
  // The prop overrides the upright slot, which would have given 1302.
  EXPECT_EQ(p.pAnim[1], 1303);
  EXPECT_EQ(p.pOldAnim[1], kFlyingAim);
  EXPECT_EQ(p.pAnimTim[1], 0);
  EXPECT_EQ(p.pAnimFrame[1], 242);
  // At a grounded target it flies its crush slot all the same.
  SetUp();
  MakeSceneProps({1});
  p.pHolding[1] = 1;
  Lie(2);
  ChangeAnim(1, kFlyingAim);
  p.pOldAnim[1] = 21;
  FlyingAnims(1);
  EXPECT_EQ(p.pAnim[1], 1301);
}

TEST_F(FlyingAttacksTest, APromoCancelsTheLaunch) {
  auto& p = players;
  promo.matchPromo = 7;
  ChangeAnim(1, 0);
  ChangeAnim(1, kFlyingAim);
  p.pPlatform[1] = 101;
  // The fourth call reaches tick 3, where the launch would otherwise come.
  for (int t = 0; t < 4; ++t) Tick(1);
  EXPECT_EQ(p.pAnim[1], 0);
  EXPECT_EQ(p.pPlatform[1], 101);  // still on its item
}

struct ScanCase {
  const char* what;
  int style;
  bool lying;
  // A third value, -3, marks a fallen victim that is struck: its state is not compared, only its
  // hurt time and the flyer's slowing.
  int wantState;    // the victim's after the scan, -2: unchanged
  double wantLoss;  // health
};

TEST_F(FlyingAttacksTest, UprightAttacksStrikeStandersAndBodyDropsCrushTheFallen) {
  // pain = (Power 80 - Defence 80 / 2) x level 6 = 240.
  const ScanCase cases[] = {
      {"upright attack on a stander", kUprightAttack, false, 60, 240},
      {"upright attack over the fallen", kUprightAttack, true, -2, 0},
      {"body drop on a stander: half", kBodyDrop, false, 60, 120},
      {"body drop on the fallen", kBodyDrop, true, -3, 240},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& p = players;
    if (c.lying) Lie(2);
    InFlight(c.style == kBodyDrop ? 1304 : 1302, 280);
    const int before = p.pAnim[2];
    // 75 is the reach, and 600 counts as the level 6 in the pain sum above: 40 x 6 = 240.
    FindFlyingImpacts(1, 75, 600, c.style, 0);
    EXPECT_DOUBLE_EQ(10000 - p.pHealth[2], c.wantLoss);
    if (c.wantState == -2) {
      EXPECT_EQ(p.pAnim[2], before);
      // A pass that strikes nobody leaves the attack armed for a later tick.
      EXPECT_EQ(p.pSting[1], 1);
      continue;
    }
    EXPECT_EQ(p.pSting[1], 0);
    EXPECT_EQ(p.pMultiSting[1][2], 0);
    if (c.wantState == 60) {
      EXPECT_EQ(p.pAnim[2], 60);
      EXPECT_EQ(p.pHurtTim[2], 5);
      EXPECT_DOUBLE_EQ(p.pStagger[2], 240);  // 100 beyond, away from the flyer
      EXPECT_DOUBLE_EQ(p.pFlight[1], 2);     // a quarter of 8
      EXPECT_EQ(p.pHP[2], 0);
    } else {
      EXPECT_EQ(p.pHurtTim[2], 6);
      EXPECT_DOUBLE_EQ(p.pFlight[1], 4);  // a half of 8
    }
  }
}

TEST_F(FlyingAttacksTest, TheStrikeNeedsHeightReachAndFacing) {
  struct Case {
    const char* what;
    double flyerY, victimX;
    int flyerDir;
    bool hit;
  };
  // The flyer stands at x 100 with a reach of 75. Ahead, 40 is within it and 80 is not. Behind,
  // only half counts, 37.5, so a victim 50 away is missed and one 20 away is struck.
  const Case cases[] = {
      {"level with the chest", 280, 140, 1, true},
      {"above the head", 160, 140, 1, false},
      {"below the feet", 305, 140, 1, false},
      {"out of reach", 280, 180, 1, false},
      {"behind, beyond half the reach", 280, 150, -1, false},
      {"behind, close", 280, 120, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    InFlight(1302, c.flyerY);
    players.pDir[1] = c.flyerDir;
    players.pX[2] = c.victimX;
    FindFlyingImpacts(1, 75, 600, kUprightAttack, 0);
    EXPECT_EQ(players.pAnim[2] == 60, c.hit);
  }
}

TEST_F(FlyingAttacksTest, EachPersonIsStruckOncePerFlight) {
  auto& p = players;
  p.no_plays = 3;
  p.pX[3] = 150;
  p.pY[3] = p.pGround[3] = 300;
  p.pActive[3] = 100;
  for (int q = 1; q <= 3; ++q) p.pMultiSting[1][N(q)] = 1;
  InFlight(1302, 280);
  FindFlyingImpacts(1, 75, 600, kUprightAttack, 0);
  EXPECT_EQ(p.pAnim[2], 60);
  // One scan can strike several people; hitting person 2 does not shield person 3.
  EXPECT_EQ(p.pAnim[3], 60);
  const double health = p.pHealth[2];
  // Person 2 is put back on its feet so that a second strike would show in its state as well as
  // its health.
  ChangeAnim(2, 0);
  FindFlyingImpacts(1, 75, 600, kUprightAttack, 0);
  EXPECT_EQ(p.pAnim[2], 0);
  EXPECT_DOUBLE_EQ(p.pHealth[2], health);
}

TEST_F(FlyingAttacksTest, AVictimCatchesTheFlyerIntoAMoveOfItsOwn) {
  const std::set<int> ordinary = {231, 337, 212, 213, 214, 215, 229, 281, 286, 225,
                                  228, 341, 219, 295, 285, 319, 324, 359, 360, 375};
  const std::set<int> body = {369, 364, 365, 366, 362};
  catchDraw = AlwaysCatch;
  for (int round = 0; round < 12; ++round) {
    SetUp();
    // Must follow SetUp, which installs NeverCatch again.
    catchDraw = AlwaysCatch;
    const int attack = round % 2 == 0 ? 1302 : 1319;
    InFlight(attack, 280);
    FindFlyingImpacts(1, 75, 600, kUprightAttack, 0);
    auto& p = players;
    SCOPED_TRACE(attack);
    // Attack 1319 is caught into a separate set of moves. Each attack gets six rounds, and any
    // move from its set will do.
    const std::set<int>& list = attack == 1319 ? body : ordinary;
    EXPECT_EQ(list.count(p.pAnim[2]), 1u) << p.pAnim[2];
    EXPECT_EQ(p.pAnim[1], -1);
    EXPECT_DOUBLE_EQ(p.pHealth[2], 10000);  // a catch costs the catcher nothing
    EXPECT_NE(p.pAnim[2], 60);
    EXPECT_DOUBLE_EQ(p.pY[1], 300);  // brought to the catcher
    EXPECT_EQ(p.pSting[1], 0);
  }
}

TEST_F(FlyingAttacksTest, AFrozenVictimNeverCatches) {
  catchDraw = AlwaysCatch;
  // Any draw would catch here, so the frozen frame alone turns the catch into an ordinary strike.
  players.pFreezeFrame[2] = 28;
  InFlight(1302, 280);
  FindFlyingImpacts(1, 75, 600, kUprightAttack, 0);
  EXPECT_EQ(players.pAnim[2], 60);
}

// Every attack's landing, after a flight that struck nobody and after one that struck: the state
// the flyer is in once the flying attack and any landing it becomes are over.
TEST_F(FlyingAttacksTest, EveryAttackLandsIntoItsFollowUp) {
  struct Case {
    int id;
    std::set<int> afterHit, afterMiss;
  };
  // Landings that may end in one of several states accept any member of these sets; a single
  // number in a row below means a fixed follow-up.
  const std::set<int> front = {53, 54, 55, 69, 72};
  const std::set<int> back = {50, 51, 52};
  const Case cases[] = {
      {1301, {93}, {68}},  {1302, {93}, {69}},  {1303, {0}, {0}},     {1304, {93}, front},
      {1305, {90}, {90}},  {1306, {93}, front}, {1307, {1209}, back}, {1308, {1209}, back},
      {1309, {55}, front}, {1310, {93}, front}, {1311, {93}, front},  {1312, {93}, front},
      {1313, {93}, front}, {1314, {93}, front}, {1315, {90}, {90}},   {1316, {93}, {68}},
      {1317, {93}, front}, {1318, {96}, back},  {1319, {68}, back},   {1320, {97}, {0}},
  };
  for (const Case& c : cases) {
    for (const bool hit : {true, false}) {
      SCOPED_TRACE(std::to_string(c.id) + (hit ? " hit" : " miss"));
      SetUp();
      auto& p = players;
      p.pActive[2] = 0;  // nobody to strike: the landing alone
      p.pY[1] = 200;
      // Changing the state comes first; the flight values, which an aim would normally supply, are
      // then filled in by hand.
      ChangeAnim(1, c.id);
      p.pGravity[1] = -10;
      p.pFlight[1] = 5;
      p.pLandY[1] = 300;
      // With nobody to strike, this flag alone decides between the landing after a hit (0) and
      // after a miss (1).
      p.pSting[1] = hit ? 0 : 1;
      int t = 0;
      // The limit of 200 ticks keeps an attack that never ends from hanging the test; it would
      // leave a flying state, which no expected set contains.
      while (p.pAnim[1] >= kFirstFlyingAttack && p.pAnim[1] <= kLastFlyingAttack && t++ < 200)
        Tick(1);
      const std::set<int>& want = hit ? c.afterHit : c.afterMiss;
      EXPECT_EQ(want.count(p.pAnim[1]), 1u) << "ended in " << p.pAnim[1];
      EXPECT_DOUBLE_EQ(p.pY[1], 300);
      // Missing costs the flyer 250 even where the follow-up state is the same, as with 1305,
      // which ends in 90 both ways.
      EXPECT_DOUBLE_EQ(10000 - p.pHealth[1], hit ? 0 : 250);
    }
  }
}

}  // namespace
