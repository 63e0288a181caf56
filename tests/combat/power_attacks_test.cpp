#include "combat/power_attacks.h"

#include <gtest/gtest.h>

#include <vector>

#include "animation/seats.h"
#include "bodies/pose_library.h"
#include "objects/item_types.h"
#include "objects/scene_props.h"
#include "objects/shot_requests.h"
#include "strike_test_support.h"

namespace hallowmere_test {
namespace {

class PowerAttackTest : public StrikeTest {
 protected:
  void SetUp() override {
    StrikeTest::SetUp();
    // A human with no direction held: the aim stays where a test puts it.
    players.pControl[1] = 1;
    players.pGamepad[1] = 1;
    players.pCostume[1] = 2;
    players.pFuel[1] = 5000;
    for (SoundName* s : {&sounds.sGunshot, &sounds.sArrowString, &sounds.sArrowRelease,
                         &sounds.sSabreSwing, &sounds.sThud, &sounds.sTransformation})
      *s = "fx";
    sounds.sGunshot = "gunshot";
    sounds.sThud = "thud";
  }
  static void Power(int power) { roster.charTrigger[1] = power; }
  static double Offset(int limb) { return players.pLimbOffsetA[1][static_cast<size_t>(limb)]; }
  static void ClearOffsets() { players.pLimbOffsetA[1] = {}; }
  // Ticks the state to its tick `t` (the first tick of a released strike is 101).
  static void TickTo(int person, int state, int t) {
    while (players.pAnim[N(person)] == state && players.pAnimTim[N(person)] < t) Tick(person);
  }
};

struct AimCase {
  const char* what;
  int state, tick;
  double aim;
  int limb;
  double angle;
};

TEST_F(PowerAttackTest, AimTurnsTheLimbsThatSteerTheShot) {
  const AimCase cases[] = {
      {"palm aim up: head", 1170, 5, -0.5, kHead, -22.5},
      {"palm aim up: far arm raised", 1170, 5, -0.5, kLeftShoulder, 12.5},
      {"palm aim up: far forearm", 1170, 5, -0.5, kLeftForearm, -12.5},
      {"palm aim down: far arm", 1170, 5, 0.5, kLeftShoulder, -20},
      {"palm aim down: forearm left alone", 1170, 5, 0.5, kLeftForearm, 0},
      {"point aim up: body", 1173, 1, -1, kBody, -45},
      {"eyes, any aim", 1171, 5, 0.4, kBody, 10},
      {"chest down", 1172, 5, 1, kHead, 30},
      {"star wind-up down", 1174, 5, 0.5, kBody, 15},
      {"star thrown up: shoulder and its extra ten", 1174, 102, -0.5, kRightShoulder, -10},
      {"star thrown down", 1174, 102, 0.5, kRightShoulder, 35},
      {"handgun up", 1181, 5, -0.5, kHead, -30},
      {"freeze ray down", 1186, 1, 0.5, kLeftShoulder, -17.5},
      {"machine gun down", 1182, 5, 1, kRightShoulder, 15},
      {"rifle up: the hand too", 1187, 5, -1, kRightHand, -25},
      {"rifle down: the forearm", 1187, 5, 1, kLeftForearm, 30},
      {"bow before the draw: nothing", 1183, 1, -1, kHead, 0},
      {"bow drawn", 1183, 50, -1, kHead, -45},
      {"level: nothing", 1181, 5, 0, kHead, 0},
  };
  Power(1);
  for (const AimCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto& p = players;
    Start(1, c.state);
    p.pAnimTim[1] = c.tick;
    p.pAttack[1] = 100;  // held: no release, no end
    p.pAim[1] = c.aim;
    ClearOffsets();
    AttackAnims(1);
    EXPECT_DOUBLE_EQ(Offset(c.limb), c.angle);
  }
}

TEST_F(PowerAttackTest, HeldAimLastsFourTicksAndClearsItsShotOnTheTickItEnds) {
  auto& p = players;
  for (int power : {1, 25}) {
    SCOPED_TRACE(power);
    Power(power);
    Start(1, 1170);
    p.pAttack[1] = 0;  // lapsed at once
    std::vector<int> requests;
    while (p.pAnim[1] == 1170) {
      Tick(1);
      requests.push_back(p.pLaserRequest[1]);
    }
    const int code = GetProjectileCode(power);
    const int from = power == 25 ? 1 : 2;
    ASSERT_EQ(requests.size(), 5u);  // ticks 0 to 4
    for (int t = 0; t < 4; ++t) EXPECT_EQ(requests[static_cast<size_t>(t)], t >= from ? code : 0);
    EXPECT_EQ(requests[4], 0);
    EXPECT_EQ(p.pAnim[1], 0);
  }
  // Begun kneeling, it ends kneeling with the knees kept.
  Power(2);
  p.pAnim[1] = 96;
  Start(1, 1171);
  RunOut(1, 1171);
  EXPECT_EQ(p.pAnim[1], 96);
  EXPECT_EQ(p.pLowerFrame[1], 10);
  // Held, it goes on.
  Start(1, 1172);
  for (int i = 0; i < 30; ++i) {
    p.pAttack[1] = 100;
    Tick(1);
  }
  EXPECT_EQ(p.pAnim[1], 1172);
}

TEST_F(PowerAttackTest, PointAimHoldsWhileControllingAndCostsEnergy) {
  auto& p = players;
  Power(10);
  Start(1, 1173);
  p.pControlling[1] = 2;
  p.pFuel[1] = 12;
  for (int i = 0; i < 20; ++i) Tick(1);
  EXPECT_EQ(p.pAnim[1], 1173);
  EXPECT_EQ(p.pFuel[1], 0);  // five a tick, never below nothing
  // The link ends with nobody left in the ray to take again: the aim is over.
  p.pControlling[1] = 0;
  p.pActive[2] = 0;
  Tick(1);
  EXPECT_EQ(p.pAnim[1], 0);
  // Another point power, commanded but in the civilian identity: over on tick 4.
  Power(13);
  p.pCostume[1] = 1;
  p.pFuel[1] = 100;
  Start(1, 1173);
  p.pAttack[1] = 100;
  EXPECT_EQ(RunOut(1, 1173), 4);
  EXPECT_EQ(p.pFuel[1], 50);
}

TEST_F(PowerAttackTest, StarStaysInTheHandUntilTheThrowAndEndsStanding) {
  auto& p = players;
  Power(9);
  p.pAnim[1] = 96;
  Start(1, 1174);
  p.pAttack[1] = 100;
  for (int i = 0; i < 10; ++i) {
    Tick(1);
    EXPECT_EQ(p.pLaserRequest[1], 1005);
    EXPECT_EQ(p.pLowerFrame[1], 10);
  }
  p.pAttack[1] = 0;  // released: the throw
  p.pFuel[1] = 15;
  std::vector<int> requestAt(110, -1);
  while (p.pAnim[1] == 1174) {
    const int t = p.pAnimTim[1];
    p.pLaserRequest[1] = 0;
    Tick(1);
    if (t >= 0 && t < 110) requestAt[static_cast<size_t>(t)] = p.pLaserRequest[1];
  }
  for (int t = 101; t <= 103; ++t) EXPECT_EQ(requestAt[static_cast<size_t>(t)], 1005) << t;
  EXPECT_EQ(requestAt[104], 0);
  EXPECT_EQ(p.pAnim[1], 0);  // standing, though begun kneeling
  EXPECT_EQ(p.pFuel[1], 0);
}

TEST_F(PowerAttackTest, HandgunHeldAimedFiresAfterTheReleaseAndReturns) {
  auto& p = players;
  Hold(1, 33);
  Start(1, 1181);
  for (int i = 0; i < 20; ++i) {
    p.pAttack[1] = 2;
    Tick(1);
  }
  EXPECT_EQ(p.pAnim[1], 1181);
  EXPECT_LT(p.pAnimTim[1], 100);
  p.pAttack[1] = 0;
  Tick(1);  // the release
  EXPECT_EQ(p.pAnimTim[1], 101);
  Tick(1);
  EXPECT_EQ(PlayedCount("gunshot"), 1);
  EXPECT_EQ(weaps.weapShoot[1], 3);
  EXPECT_EQ(p.pLaserRequest[1], 0);
  Tick(1);
  EXPECT_EQ(p.pLaserRequest[1], 1001);
  EXPECT_EQ(RunOut(1, 1181), 107);
  EXPECT_TRUE(p.pAnim[1] == 0 || p.pAnim[1] == 142) << p.pAnim[1];
}

// Each gun ends in the reload gesture by its own chance: 1 in 10 for the handgun and the rifle, 1
// in 20 for the machine gun, 1 in 2 for the rocket launcher. Counted over many seeded shots.
TEST_F(PowerAttackTest, EachGunReloadsByItsOwnChance) {
  struct ReloadCase {
    const char* gun;
    int state, propType;
    double chance;
  };
  const ReloadCase cases[] = {
      {"handgun", 1181, 33, 0.1},
      {"machine gun", 1182, 63, 0.05},
      {"rocket launcher", 1184, 75, 0.5},
      {"rifle", 1187, 96, 0.1},
  };
  constexpr int kShots = 1000;
  auto& p = players;
  for (const ReloadCase& c : cases) {
    SCOPED_TRACE(c.gun);
    SeedRandom(7);
    int reloads = 0;
    for (int shot = 0; shot < kShots; ++shot) {
      Hold(1, c.propType);
      Start(1, c.state);
      p.pAttack[1] = 0;
      RunOut(1, c.state);
      if (p.pAnim[1] == 142) ++reloads;
    }
    const double expected = c.chance * kShots;
    EXPECT_GT(reloads, 0.6 * expected);
    EXPECT_LT(reloads, 1.4 * expected);
  }
}

// A shot fired seated sits down again, also through the reload, and keeps its seat; one fired
// kneeling kneels again.
TEST_F(PowerAttackTest, GunEndsOnTheSeatOrKneelingThroughTheReload) {
  auto& p = players;
  sceneObjects.no_items = 1;
  items.iType[1] = 12;  // a folding chair
  items.iGround[1] = 300;
  items.iRider[1] = 1;
  int reloads = 0;
  for (int seed = 1; seed <= 30; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    Hold(1, 33);
    p.pSeat[1] = 1;
    p.pAnim[1] = 4;
    Start(1, 1181);
    p.pAttack[1] = 0;
    RunOut(1, 1181);
    ASSERT_TRUE(p.pAnim[1] == 4 || p.pAnim[1] == 142) << p.pAnim[1];
    if (p.pAnim[1] == 142) {
      ++reloads;
      for (int i = 0; i < 15 && p.pAnim[1] == 142; ++i) ManageAnimations(1);
      EXPECT_EQ(p.pAnim[1], 4);
    }
    EXPECT_EQ(p.pSeat[1], 1);
  }
  EXPECT_GT(reloads, 0);
  // Kneeling.
  p.pSeat[1] = 0;
  p.pAnim[1] = 96;
  Start(1, 1187);
  p.pAttack[1] = 0;
  Tick(1);
  EXPECT_EQ(p.pLowerFrame[1], 10);
  RunOut(1, 1187);
  EXPECT_TRUE(p.pAnim[1] == 96 || (p.pAnim[1] == 142 && p.pOldAnim[1] == 96));
}

TEST_F(PowerAttackTest, MachineGunBurstsForTheComputerAndFiresOnceForAHuman) {
  auto& p = players;
  Hold(1, 39);
  Start(1, 1182);
  p.pAttack[1] = 0;
  int bullets = 0;
  while (p.pAnim[1] == 1182) {
    Tick(1);
    bullets += p.pLaserRequest[1] == 1002;
    p.pLaserRequest[1] = 0;
  }
  EXPECT_EQ(bullets, 1);
  p.pControl[1] = 0;
  std::vector<int> shotTicks;
  int tick = 0;
  Start(1, 1182);
  for (; tick < 300 && p.pAnim[1] == 1182; ++tick) {
    Tick(1);
    if (p.pLaserRequest[1] == 1002) shotTicks.push_back(tick);
    p.pLaserRequest[1] = 0;
  }
  ASSERT_GT(shotTicks.size(), 1u);
  for (size_t i = 1; i < shotTicks.size(); ++i) EXPECT_EQ(shotTicks[i] - shotTicks[i - 1], 3);
}

TEST_F(PowerAttackTest, LaserRifleBeamHoldsWhileTheStrikeIsHeld) {
  auto& p = players;
  Hold(1, 60);
  Start(1, 1185);
  int ended = -1;
  for (int t = 0; t < 60; ++t) {
    p.pAttack[1] = 2;
    Tick(1);
    if (p.pAnim[1] != 1185) {
      ended = t;
      break;
    }
    if (t >= 2) {
      EXPECT_EQ(p.pLaserRequest[1], 62);
    }
  }
  // Only a reload breaks a held beam off, and it cancels the shot.
  if (ended >= 0) {
    EXPECT_EQ(p.pAnim[1], 142);
    EXPECT_EQ(p.pLaserRequest[1], 0);
  }
  Start(1, 1185);
  p.pAttack[1] = 0;
  EXPECT_EQ(RunOut(1, 1185), 4);
  EXPECT_EQ(p.pLaserRequest[1], 0);
}

struct SwingCase {
  const char* what;
  int state;
  std::vector<int> ticks;
  std::vector<double> reaches;
  int endTick;
};

// With a baseball bat (35 long, no beam), released at once by a human.
TEST_F(PowerAttackTest, EachSwingScansItsOwnWindowAndReach) {
  const SwingCase cases[] = {
      {"chair smash", 1190, {103, 104, 105}, {110, 110, 110}, 111},
      {"chair swing", 1191, {101, 102, 103}, {90, 90, 90}, 110},
      {"bat swing", 1193, {102, 103, 104, 105}, {115, 115, 115, 115}, 109},
      {"bat thrust", 1195, {101, 102, 103, 104, 105}, {97, 104, 111, 118, 125}, 108},
  };
  for (const SwingCase& c : cases) {
    SCOPED_TRACE(c.what);
    Hold(1, 13);
    scans().clear();
    Start(1, c.state);
    players.pAttack[1] = 0;
    EXPECT_EQ(RunOut(1, c.state), c.endTick);
    EXPECT_EQ(players.pAnim[1], 0);
    std::vector<int> ticks;
    std::vector<double> reaches;
    for (const Scan& s : scans()) {
      ticks.push_back(s.tick);
      reaches.push_back(s.reach);
      EXPECT_EQ(s.pain, c.state == 1190 || c.state == 1193 ? 300 : 200);
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(reaches, c.reaches);
  }
  // A swing that lands stops scanning; a lost prop adds no reach.
  landOnFirstScan() = true;
  scans().clear();
  Hold(1, 13);
  Start(1, 1193);
  players.pHolding[1] = 0;
  players.pAttack[1] = 0;
  RunOut(1, 1193);
  ASSERT_EQ(scans().size(), 1u);
  EXPECT_EQ(scans()[0].reach, 80);
}

TEST_F(PowerAttackTest, GroundSlamsSoundTheirMissOnTick105) {
  auto& p = players;
  weapTypes.weapSound[5] = "chair";
  weapTypes.weapSound[13] = "bat";
  Hold(1, 5);
  Start(1, 1192);
  p.pAttack[1] = 0;
  TickTo(1, 1192, 105);
  played().clear();
  Tick(1);
  EXPECT_EQ(PlayedCount("chair"), 1);
  EXPECT_EQ(PlayedCount("thud"), 1);
  // The slam of a swung prop thuds whatever, and adds the prop's sound only on a miss.
  Hold(1, 13);
  Start(1, 1194);
  p.pAttack[1] = 0;
  TickTo(1, 1194, 105);
  p.pSting[1] = 0;  // it landed
  played().clear();
  Tick(1);
  EXPECT_EQ(PlayedCount("bat"), 0);
  EXPECT_EQ(PlayedCount("thud"), 1);
}

}  // namespace
}  // namespace hallowmere_test
