/*
 * Exercises the countdown that turns a person's shot request into fired shots, together with the
 * aim and the point powers. Each test places people with Person, writes their fields in the shared
 * players and roster state, runs one function or a few ticks, and reads the same state back.
 * Table-driven tests call SetUp again for each row, so a row starts from a cleared stage, a fixed
 * seed and freshly loaded bullets.
 */
#include "objects/shot_requests.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "bodies/condition.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "combat/impacts.h"
#include "control/control_state.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "objects/projectiles.h"
#include "objects/scene_objects.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "scene_props_support.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"

namespace hallowmere_test {
namespace {

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

constexpr double kGround = 300;
constexpr int kAnimLying = 50, kPointPowerState = 1173;

class ShotRequestsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearStage();
    platform::SetDataDir(SourceDir() + "/data");
    SeedRandom(9);
    LoadSounds();
    scr.screen = ScreenId::kGame;
    arena.arenaWidth = 1200;
    arena.arenaHorizon = 225;
    arena.arenaHeight = 400;
    LoadBullets();
  }
  void TearDown() override { platform::ClearStage(); }
  // Person p standing at x, its arms drawn level toward +x (the forearm pointing back along
  // the beam: its angle + 180 is the shot's).
  static void Person(int p, double x, int power = 0) {
    StandScenePerson(p, x, kGround);
    const auto n = Row(p);
    players.pStat[n] = {0, 100, 100, 50, 100};
    players.pHP[n] = 1000;
    players.pFuel[n] = 1000;
    players.pAnimTim[n] = 50;
    players.pCostume[n] = 2;
    // The power goes to roster row p, so the tests count on person p playing character p.
    roster.charTrigger[n] = power;
    for (int limb : {kHead, kBody, kRightForearm, kRightHand, kLeftForearm, kLeftHand}) {
      platform::Clip* clip = platform::Stage().AddChild(platform::CreateClip("TestFigure"));
      clip->x = x;
      clip->y = limb == kHead ? kGround - 90 : kGround - 50;
      // The left forearm is turned the other way: -90 + 180 = 90, the same level angle that the
      // point-power tests pass to FindPointVictim.
      clip->rotation = limb == kLeftForearm ? -90 : 90;
      players.pLimb[n][Row(limb)] = clip;
    }
  }
  // Ticks of the person's tick and the ring, counting those in which a shot fired.
  static int FiringTicks(int person, int ticks) {
    int fired = 0;
    for (int t = 0; t < ticks; ++t) {
      const double fuel = players.pFuel[Row(person)];
      const int rotor = bullets.bulletRotor;
      // The state is read before the call, because a beam already in flight can be fed again
      // without taking a new slot, and only the change from kShotUnfed to kShotFed shows that.
      // With no shot made yet the rotor is 0, and the max keeps the read on slot 1.
      const int state = bullets.bulletState[Row(std::max(rotor, 1))];
      RenderLaserRequests(person);
      const bool newShot = bullets.bulletRotor != rotor;
      const bool refreshed =
          rotor > 0 && state == kShotUnfed && bullets.bulletState[Row(rotor)] == kShotFed;
      // A shot that costs nothing shows only in the ring, while the fuel catches a paid shot that
      // leaves the ring looking the same. BulletCycle comes after the count, so its own changes to
      // the ring are not taken for firing.
      if (newShot || refreshed || players.pFuel[Row(person)] != fuel) ++fired;
      BulletCycle();
    }
    return fired;
  }
};

TEST_F(ShotRequestsTest, ARequestFiresOnAsManyTicksAsItsBandAllowsAndCostsItsEnergy) {
  struct Case {
    int power, request, fires;
    double costEach;
  };
  // The palm laser request of 10 idles for one tick and then fires nine times, which leaves 1000 -
  // 9 * 10 = 910 fuel. The flame request of 115 fires five times and leaves 950.
  const Case cases[] = {
      {kPalmLaser, 2, 2, 10},    // a one-tick command while walking: code + 1
      {kPalmFlame, 115, 5, 10},  // a flame request fires on five
      {0, 62, 2, 0},             // the laser rifle costs nothing
      {0, 1001, 1, 0},           // a handgun shot, once
      {kPalmLaser, 10, 9, 10},   // just above a band: nothing for a tick, then its band
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    SetUp();
    Person(1, 100, c.power);
    players.pLaserRequest[1] = c.request;
    // Twelve ticks cover the longest row, which needs ten: one idle and nine firing. A request
    // stuck between bands would fail the check for 0 that follows.
    EXPECT_EQ(FiringTicks(1, 12), c.fires);
    EXPECT_EQ(players.pLaserRequest[1], 0);
    EXPECT_DOUBLE_EQ(players.pFuel[1], 1000 - c.fires * c.costEach);
  }
  // A power that acts along a ray instead of sending out a projectile, such as mind control, gives
  // 0.
  EXPECT_EQ(GetProjectileCode(kPalmFlame), 114);
  EXPECT_EQ(GetProjectileCode(kNinjaStarPower), 1005);
  EXPECT_EQ(GetProjectileCode(kMindControlPower), 0);
}

TEST_F(ShotRequestsTest, AHitKeepsABeamGoingInItsOwnBandAndNeverStartsOne) {
  struct Case {
    int power, costume, request, after;
  };
  // A hit adds five ticks, 2 + 5 = 7, but the result stops at the power's own code plus five. Palm
  // flame has code 114, so both 115 + 5 = 120 and 117 + 5 = 122 end at 119.
  const Case cases[] = {
      {kPalmLaser, 2, 2, 7},      // five more ticks
      {kPalmFlame, 2, 117, 119},  // not into the mouth flame's band
      {kPalmFlame, 2, 115, 119},  // not onto a value that fires nothing
      {0, 2, 0, 0},               // a powerless victim fires no palm beam
      {kPalmLaser, 2, 0, 0},      // nor a super with no shot on its way
      {kPalmLaser, 1, 2, 2},      // nor one in the civilian identity
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    SetUp();
    Person(1, 100);
    Person(2, 300, c.power);
    // The last row has a fitting power and a request already running, so the costume alone must
    // stop the extension.
    players.pCostume[2] = c.costume;
    players.pLaserRequest[2] = c.request;
    ImpactChecks(1, 2);
    EXPECT_EQ(players.pLaserRequest[2], c.after);
  }
}

TEST_F(ShotRequestsTest, TheAimFollowsTheTargetsHeadOrTheHumansPadAndDriftsBack) {
  auto& p = players;
  Person(1, 100);
  Person(2, 800);  // 700 away: too far to aim at
  p.pFoc[1] = 2;
  // Person puts heads at 210, so this one at 110 is 100 higher than the shooter's. The difference
  // must not matter while the target is out of range.
  p.pLimb[2][Row(kHead)]->y = kGround - 190;
  p.pAim[1] = 0.6;
  for (int t = 0; t < 20; ++t) AimShot(1);
  EXPECT_NEAR(p.pAim[1], 0, 1e-3) << "aims level";
  p.pAnim[1] = 1183;
  for (int t = 0; t < 20; ++t) AimShot(1);
  EXPECT_NEAR(p.pAim[1], -0.25, 1e-3) << "an archer aims a little higher";

  p.pAnim[1] = 0;
  p.pX[2] = 400;  // closer: half way to the target's head height difference
  // The heads are 100 apart in height and the aim settles at -0.5, so a negative aim points
  // upward.
  for (int t = 0; t < 30; ++t) AimShot(1);
  EXPECT_NEAR(p.pAim[1], -1.0 * 0.5, 1e-3);

  p.pAim[1] = 0;
  // With pControl set, the pad moves the aim in place of the target. Both AimShot and ResetAim run
  // in each tick, because the expected 4 * 0.05 = 0.2 is the push less the pull back to level.
  p.pControl[1] = 1;
  p.pGamepad[1] = 0;
  pads.padDown[0] = 1;
  for (int t = 0; t < 4; ++t) {
    AimShot(1);
    ResetAim(1);
  }
  EXPECT_NEAR(p.pAim[1], 0.2, 1e-9) << "held down: 0.05 a tick on balance";
  pads.padDown[0] = 0;
  p.pAnim[1] = 1181;
  p.pAnimTim[1] = 100;
  ResetAim(1);
  EXPECT_NEAR(p.pAim[1], 0.2, 1e-9) << "a gun being fired keeps its aim";
  // Only the timer differs from the check above: at 100 the aim is held, at 5 it is let go. Ten
  // ticks must bring 0.2 to exactly 0 without swinging past it.
  p.pAnimTim[1] = 5;
  for (int t = 0; t < 10; ++t) ResetAim(1);
  EXPECT_DOUBLE_EQ(p.pAim[1], 0);
}

TEST_F(ShotRequestsTest, EachPointPowerActsOnTheFirstPersonAlongTheRay) {
  struct Case {
    int power;
    bool lying;  // the victim lies on the floor
    bool works;
  };
  const Case cases[] = {
      {kMindControlPower, false, true}, {kSleepPower, false, true},
      {kSleepPower, true, false},       {kBlindingPower, false, true},
      {kBlindingPower, true, false},    {kUrinationPower, false, true},
      {kDefecationPower, false, true},  {kForcePushPower, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    SetUp();
    auto& p = players;
    Person(1, 100, c.power);
    Person(2, 250);
    if (!c.lying) Person(3, 350);  // behind the first: never reached
    p.pAnim[1] = kPointPowerState;
    p.pAttack[1] = 100;
    if (c.lying) p.pAnim[2] = kAnimLying;
    // The ray is lowered to 295 for a lying victim, so when a power fails it is because of the
    // pose and not because the ray passed overhead.
    const double rayY = c.lying ? kGround - 5 : kGround - 50;
    FindPointVictim(1, 100, rayY, 90, 300);
    // Person sets the timer to 50, so a value of -5 can only come from the call. Mind control is
    // recognised by its link to person 2 instead.
    const bool hit = p.pAnimTim[1] == -5 || p.pControlling[1] == 2;
    EXPECT_EQ(hit, c.works);
    if (!c.lying) {
      EXPECT_EQ(p.pDizzy[3] + p.pBlind[3] + p.pToiletTim[3] + p.pController[3], 0);
    }
    if (!c.works) continue;
    switch (c.power) {
      case kMindControlPower:
        EXPECT_EQ(p.pController[2], 1);
        EXPECT_GE(p.pMental[2], 100) << "a computer caster holds the mind for a while";
        EXPECT_EQ(p.pDizzy[2], 10);
        break;
      case kSleepPower:
        EXPECT_GE(p.pDizzy[2], 25);
        break;
      case kBlindingPower:
        EXPECT_GE(p.pBlind[2], 25);
        break;
      case kUrinationPower:
        EXPECT_GT(p.pToiletTim[2], 0);
        break;
      case kDefecationPower:
        EXPECT_LT(p.pToiletTim[2], 0);
        break;
      case kForcePushPower:
        EXPECT_EQ(p.pAnim[2], 0) << "even a lying person is set on its feet";
        EXPECT_EQ(p.pHP[2], 0);
        // pStagger holds a position, not a distance: the victim stood at 250 and is to be driven
        // 150 further from the caster, to 400.
        EXPECT_DOUBLE_EQ(p.pStagger[2], 250 + 150);
        break;
      default:
        break;
    }
    // Mind control is left out because it goes on after the hit, with the caster still holding the
    // mind.
    if (c.power != kMindControlPower) {
      EXPECT_EQ(p.pAnim[1], 0) << "one hit ends the use";
      EXPECT_EQ(p.pAttack[1], 0);
      EXPECT_EQ(p.pAgenda[2], 0);
      EXPECT_EQ(p.pOldAgenda[2], -1);
    }
  }
}

TEST_F(ShotRequestsTest, TheMindControlAndTheSleepWearOff) {
  auto& p = players;
  Person(1, 100, kMindControlPower);
  Person(2, 250);
  FindPointVictim(1, 100, kGround - 50, 90, 300);
  ASSERT_EQ(p.pControlling[1], 2);
  FindPointVictim(1, 100, kGround - 50, 90, 300);
  EXPECT_EQ(p.pControlling[1], 2) << "one mind at a time";
  // One tick of control is left. MonitorStatus is called for the victim alone, yet it must clear
  // both ends of the link, or the caster would stay bound to a mind it no longer holds.
  p.pMental[2] = 1;
  MonitorStatus(2);
  EXPECT_EQ(p.pControlling[1], 0);
  EXPECT_EQ(p.pController[2], 0);
}

TEST_F(ShotRequestsTest, ImitatingAnAppearanceKeepsTheCopiedCostume) {
  auto& p = players;
  Person(1, 100, kImitatePower);
  Person(2, 250);
  p.pCostume[2] = 1;
  // charLimb is indexed by character, costume and limb. Person 2 wears costume 1 with head 7 and
  // person 1 wears costume 2 with head 3, so the copy has to land in the row of the imitator's own
  // costume, not in row 1.
  roster.charLimb[2][1][Row(kHead)] = 7;
  roster.charLimb[1][2][Row(kHead)] = 3;
  FindPointVictim(1, 100, kGround - 50, 90, 300);
  EXPECT_EQ(roster.charLimb[1][2][Row(kHead)], 7) << "the stored super costume is the copy";
  EXPECT_EQ(p.pReaction[1], -17);
}

}  // namespace
}  // namespace hallowmere_test
