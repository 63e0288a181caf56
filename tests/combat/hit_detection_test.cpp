#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "combat/impacts.h"
#include "core/game_state.h"
#include "core/random.h"
#include "platform/log.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "world/fixtures.h"

namespace {

using hallowmere_test::GameTest;

std::vector<std::string>* heard = nullptr;
void Record(const SoundName& sound, double) { heard->push_back(sound); }

// Striker 1 at x 100 facing right, victim 2 at x 150 facing away (so it neither blocks nor
// parries), both on the floor line 300; figures never drawn, so the head is at 150 and the body
// at 185. A body blow lands at height 200, a head blow at 140.
class HitDetectionTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    log_.clear();
    sounds_.clear();
    heard = &sounds_;
    effectSink = Record;
    sounds.sHighImpact = {"", "high1", "high2", "high3", "high4", "high5"};
    sounds.sLowImpact = {"", "low1", "low2", "low3", "low4", "low5"};
    platform::SetLogSink([this](platform::LogLevel, const std::string& l) { log_.push_back(l); });
    auto& p = players;
    p.no_plays = 3;
    for (size_t n = 1; n <= 3; ++n) {
      p.pChar[n] = static_cast<int>(n);
      p.pX[n] = 100 + 50.0 * static_cast<double>(n - 1);
      p.pY[n] = p.pGround[n] = 300;
      p.pDir[n] = 1;
      p.pHP[n] = 1000;
      p.pStat[n] = {0, 50, 60, 60, 60};
    }
    p.pActive[3] = 0;  // a third person only when a test wants one
    p.pAnim[1] = 1001;
    p.pSting[1] = 1;
  }
  void TearDown() override {
    effectSink = nullptr;
    platform::SetLogSink(nullptr);
    sounds = {};
    heard = nullptr;
  }
  void Strike(double height = 200, double painLevel = 100, double reach = 85) {
    FindImpacts(1, 1, reach, height, painLevel, 0);
  }
  bool Logged(const std::string& line) const {
    for (const auto& l : log_)
      if (l == line) return true;
    return false;
  }
  bool Heard(const std::string& name) const {
    for (const auto& s : sounds_)
      if (s == name) return true;
    return false;
  }
  std::vector<std::string> log_;
  std::vector<std::string> sounds_;
};

TEST_F(HitDetectionTest, InLineByGroundPlatformAndCell) {
  struct Case {
    double groundA, groundB;
    int platformA, platformB, tolerance;
    bool expected;
  };
  const Case cases[] = {
      {300, 310, 0, 0, 10, true},      // edge of the tolerance counts
      {300, 311, 0, 0, 10, false},     //
      {300, 320, 0, 101, 10, true},    // b up on a table: 25
      {300, 326, 0, 101, 10, false},   //
      {300, 400, 101, 101, 10, true},  // one table, whatever the lines
      {300, 300, 101, 0, 10, false},   // never from a table down to the floor
      {300, 315, 0, 0, 15, true},      //
  };
  for (const Case& c : cases) {
    players.pGround[1] = c.groundA;
    players.pGround[2] = c.groundB;
    players.pPlatform[1] = c.platformA;
    players.pPlatform[2] = c.platformB;
    EXPECT_EQ(InLine(1, 2, c.tolerance), c.expected)
        << c.groundA << " " << c.groundB << " " << c.platformA << " " << c.platformB;
  }
  EXPECT_FALSE(InLine(0, 2, 10));
  EXPECT_FALSE(InLine(1, kPlayerRows, 10));
}

TEST_F(HitDetectionTest, InLineNeverThroughALockedCellWall) {
  MeasureCells();
  fixtures.no_cells = 6;
  auto& p = players;
  p.pX[1] = fixtures.cellX[1];  // inside cell 1
  p.pGround[1] = p.pGround[2] = fixtures.cellY[1];
  p.pX[2] = 1200;  // between the two rows of cells
  ASSERT_EQ(InsideCell(static_cast<int>(p.pX[1]), static_cast<int>(p.pGround[1])), 1);
  fixtures.cellLocked[1] = 100;
  EXPECT_FALSE(InLine(1, 2, 10));
  fixtures.cellLocked[1] = 50;  // half open lets the blow through
  EXPECT_TRUE(InLine(1, 2, 10));
  fixtures.cellLocked[1] = 100;
  p.pX[2] = p.pX[1] + 10;  // the same cell
  EXPECT_TRUE(InLine(1, 2, 10));
}

TEST_F(HitDetectionTest, AMissChangesNothingAndKeepsTheStingForTheNextTick) {
  players.pX[2] = 200;  // 100 away, beyond a reach of 85
  Strike();
  EXPECT_EQ(players.pSting[1], 1);
  EXPECT_EQ(players.pHealth[2], 10000);
  EXPECT_EQ(players.pAttacker[2], 0);
  EXPECT_TRUE(sounds_.empty());

  players.pSting[1] = 0;  // a spent sting never scans
  players.pX[2] = 150;
  Strike();
  EXPECT_EQ(players.pHealth[2], 10000);
}

TEST_F(HitDetectionTest, ReachAndDirection) {
  struct Case {
    double victimX;
    int direction;
    bool hit;
  };
  const Case cases[] = {
      {184, 1, true},                   // 84 < 85
      {185, 1, false},                  // exactly at the reach misses
      {60, 1, false},                   // behind a forward blow
      {60, -1, true},                   // a backward blow reaches behind
      {150, -1, false}, {96, 1, true},  // within 5 counts from either side
      {104, -1, true},
  };
  for (const Case& c : cases) {
    SetUp();
    players.pX[2] = c.victimX;
    FindImpacts(1, c.direction, 85, 200, 100, 0);
    EXPECT_EQ(players.pHealth[2] < 10000, c.hit) << c.victimX << " " << c.direction;
    EXPECT_EQ(players.pSting[1], c.hit ? 0 : 1);
    TearDown();
  }
}

TEST_F(HitDetectionTest, TheLaterPersonWinsUnlessTheEarlierIsTheFocus) {
  auto& p = players;
  p.pActive[3] = 100;
  p.pX[3] = 160;
  Strike();
  EXPECT_EQ(p.pHealth[2], 10000);
  EXPECT_LT(p.pHealth[3], 10000);

  SetUp();
  p.pActive[3] = 100;
  p.pX[3] = 160;
  p.pFoc[1] = 2;
  Strike();
  EXPECT_LT(p.pHealth[2], 10000);
  EXPECT_EQ(p.pHealth[3], 10000);
}

TEST_F(HitDetectionTest, FriendsAndTeamMatesArePassedOver) {
  auto& p = players;
  roster.charRelationship[1][2] = 1;
  roster.charKnowledge[1][2] = 1;
  Strike();
  EXPECT_EQ(p.pHealth[2], 10000) << "a friend";
  EXPECT_EQ(p.pSting[1], 1);

  p.pMental[1] = 10;  // mind-controlled: anyone
  Strike();
  EXPECT_LT(p.pHealth[2], 10000);

  SetUp();
  roster.charTeam[1] = roster.charTeam[2] = 1;
  Strike();
  EXPECT_EQ(p.pHealth[2], 10000) << "a team-mate";
  p.pAnger[1] = 2;
  Strike();
  EXPECT_LT(p.pHealth[2], 10000) << "unless fought";
}

// Pain = (Power - Defence / 2) x pain level x 1.5, at least 10 x the level x 1.5, x 1.25 with a
// run-up; a rare roll doubles it.
TEST_F(HitDetectionTest, PainFromTheTwoStats) {
  struct Case {
    double power, defence, painLevel, runUp;
    int pain;
    const char* logLine;
  };
  const Case cases[] = {
      {80, 40, 100, 0, 90, "Pain of 80 vs 40 = 90"},
      {80, 40, 2, 0, 180, "Pain of 80 vs 40 = 180"},     // 10 or less is the factor itself
      {75, 51, 150, 0, 111, "Pain of 75 vs 51 = 111"},   // fractions dropped
      {50, 120, 100, 0, 15, "Pain of 50 vs 120 = -15"},  // the floor
      {80, 40, 100, 5, 112, "Pain of 80 vs 40 = 90"},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      SetUp();
      SeedRandom(seed);
      auto& p = players;
      p.pStat[1][2] = c.power;
      p.pStat[2][3] = c.defence;
      p.pRunUp[1] = c.runUp;
      Strike(200, c.painLevel);
      const double lost = 10000 - p.pHealth[2];
      EXPECT_TRUE(lost == c.pain || lost == 2 * c.pain) << c.logLine << " lost " << lost;
      EXPECT_TRUE(Logged(c.logLine)) << c.logLine;
      EXPECT_GT(p.pDT[2], 0);
      if (lost == c.pain && c.pain == 15) {
        EXPECT_EQ(p.pHurtTim[2], 1);
      }
      TearDown();
    }
  }
}

TEST_F(HitDetectionTest, AnUnblockedBlowStaggersWithSoundsByBand) {
  auto& p = players;
  SeedRandom(3);
  p.pStat[1][2] = 80;
  p.pStat[2][3] = 40;  // 90 pain: the lowest band
  Strike(140);         // the head
  EXPECT_EQ(p.pAnim[2], 60);
  EXPECT_GT(p.pStagger[2], p.pX[2]) << "pushed the way the striker faces";
  EXPECT_TRUE(Heard("high1") || Heard("high2"));
  EXPECT_EQ(p.pAttacker[2], 1);
  EXPECT_EQ(p.pSting[1], 0);

  SetUp();
  p.pStat[1][2] = 200;
  p.pStat[2][3] = 0;
  Strike(200, 300);  // 900 pain
  EXPECT_TRUE(Heard("high5"));
}

// Also a striker of Power 150 or more: its knock-down roll has no range left and always floors.
TEST_F(HitDetectionTest, RunningAttacksRunUpsAndHugePowerTakeAllBalance) {
  for (int variant = 0; variant < 3; ++variant) {
    SetUp();
    auto& p = players;
    p.pStat[1][2] = 10;  // the plain knock-down roll rarely floors
    p.pStat[2][3] = 1000;
    if (variant == 0) p.pAnim[1] = 1150;
    if (variant == 1) p.pRunUp[2] = 3;
    if (variant == 2) p.pStat[1][2] = 160;
    Strike();
    EXPECT_EQ(p.pHP[2], 0) << variant;
    TearDown();
  }
}

// What the scan can touch, by the victim's state and place.
TEST_F(HitDetectionTest, HitClassesAsTheScanSeesThem) {
  struct Case {
    int anim;
    int platform;  // the victim's
    double height;
    bool hit;
    const char* sound;  // one of the two impact lists
  };
  const Case cases[] = {
      {0, 0, 200, true, "high"},    // upright
      {96, 0, 200, true, "high"},   // kneeling: low class still takes blows
      {90, 0, 290, false, ""},      // lying on the floor: never
      {90, 101, 200, true, "low"},  // lying on a table the striker is not on
      {93, 101, 200, true, "low"},  // all fours on a table
      {30, 0, 200, false, ""},      // a grab pose: not hittable
      {100, 101, 200, false, ""},   // death throes
      {0, 0, 295, false, ""},       // too low: at the feet
      {0, 0, 100, false, ""},       // too high: over the head
  };
  for (const Case& c : cases) {
    SetUp();
    auto& p = players;
    p.pAnim[2] = c.anim;
    p.pPlatform[2] = c.platform;
    Strike(c.height);
    EXPECT_EQ(p.pHealth[2] < 10000, c.hit) << c.anim << " on " << c.platform;
    if (c.hit) {
      const std::string list = c.sound;
      bool heardList = false;
      for (const auto& s : sounds_) heardList = heardList || s.rfind(list, 0) == 0;
      EXPECT_TRUE(heardList) << c.anim << " " << list;
    }
    TearDown();
  }
}

TEST_F(HitDetectionTest, AGuardBlocksATenthAndHoldsTheGuard) {
  auto& p = players;
  p.pDir[2] = -1;   // faces the striker
  p.pDizzy[2] = 5;  // no parry in this test
  p.pAnim[2] = 61;
  p.pStat[1][2] = 80;
  p.pStat[2][3] = 1000;  // always wins the stat roll
  SeedRandom(7);
  Strike(200);
  const double lost = 10000 - p.pHealth[2];
  EXPECT_GE(lost, 0);
  EXPECT_LE(lost, 0.1 * 2 * 15 + 0.001) << "a tenth of the floored pain";
  EXPECT_EQ(p.pAnim[2], 61);
  EXPECT_EQ(p.pSell[2], 1156);
  EXPECT_GE(p.pHurtTim[2], 2);
  EXPECT_LE(p.pHurtTim[2], 5);
  EXPECT_DOUBLE_EQ(p.pStagger[2], p.pX[2] + 35) << "reach 85 less the distance 50";

  SetUp();
  p.pDir[2] = -1;
  p.pDizzy[2] = 5;
  p.pAnim[2] = 61;
  p.pStat[2][3] = 1000;
  Strike(140);
  EXPECT_EQ(p.pSell[2], 1154) << "a head-high block";
}

TEST_F(HitDetectionTest, AGrabTakesHoldOrDrags) {
  auto& p = players;
  p.pAnim[1] = 200;
  p.pGrapple[1] = 2;
  FindImpacts(1, 1, 85, 200, 0, 0);
  EXPECT_EQ(p.pGrappling[1], 2);
  EXPECT_EQ(p.pGrappler[2], 1);
  EXPECT_EQ(p.pAnim[2], 60);
  EXPECT_EQ(p.pSell[2], 29);
  EXPECT_EQ(p.pGrapple[1], 0);
  EXPECT_GE(p.pHP[2], 100);
  EXPECT_EQ(p.pHealth[2], 10000) << "a grab does no pain";
  EXPECT_DOUBLE_EQ(p.pStagger[2], 100 + 75);
  EXPECT_EQ(p.pSting[1], 0);

  SetUp();
  p.pAnim[1] = 200;
  p.pAnim[2] = 20;
  p.pY[2] = 250;  // 50 above the grabber's line
  FindImpacts(1, 1, 85, 200, 0, 0);
  EXPECT_EQ(p.pAnim[1], 216) << "the Drag";
  EXPECT_EQ(p.pAnim[2], -1);
}

TEST_F(HitDetectionTest, ASpitBlinds) {
  auto& p = players;
  p.pAnim[1] = 1117;
  Strike(140);
  EXPECT_GE(p.pBlind[2], 25);
  EXPECT_LE(p.pBlind[2], 250);
  EXPECT_EQ(p.pAnim[2], 60);
  EXPECT_EQ(p.pHealth[2], 10000);
  EXPECT_DOUBLE_EQ(p.pStagger[2], 170);
}

TEST_F(HitDetectionTest, DoubleImpactCrossesBlowsOnLowOdds) {
  auto& p = players;
  p.pAnim[2] = 1001;
  p.pAnimTim[2] = 103;
  p.pSting[2] = 1;
  p.pFoc[2] = 1;
  p.pStat[2][4] = 200;  // fast victim: the value floors at 20
  p.pStat[2][2] = 70;
  int crossed = 0;
  const int runs = 2000;
  for (int seed = 0; seed < runs; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    p.pHealth[1] = 10000;
    p.pAnim[1] = 1001;
    DoubleImpact(1, 2);
    if (p.pAnim[1] == 60) {
      ++crossed;
      EXPECT_EQ(p.pHealth[1], 10000 - 70);
      EXPECT_EQ(p.pHP[1], 0);
      EXPECT_EQ(p.pHP[2], 0);
    }
  }
  EXPECT_TRUE(Logged("Chance of double impact = 20"));
  // Rnd(0, 20) <= 10: 10.5 of 20 weighted values.
  EXPECT_GT(crossed, runs * 45 / 100);
  EXPECT_LT(crossed, runs * 60 / 100);

  p.pSting[2] = 0;  // a spent strike cannot cross
  p.pAnim[1] = 1001;
  DoubleImpact(1, 2);
  EXPECT_EQ(p.pAnim[1], 1001);
}

}  // namespace
