/*
 * Stages defeats of the user and checks who captures him, whether the district changes hands and
 * where he wakes. Beaten sets scr.go to -4, a plain defeat; DefeatReports may turn it into -5, a
 * capture, and returns the reporter or 0, the value DefeatOutcome takes as its argument. Some
 * outcomes are drawn at random, so most tests repeat over many seeds. Everything lives in the
 * game's globals, which a pass changes, so the loops stage the defeat afresh each time.
 */
#include "core/defeat_outcomes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "storylines/missions.h"
#include "test_support.h"
#include "world/locations.h"

namespace {

using hallowmere_test::GameTest;

// Indexes into the roster arrays. SetUp puts the user and kFriend on team 1, kRival on team 2 and
// kLoner on team 0, which is no team.
constexpr int kUser = 5, kRival = 7, kFriend = 8, kLoner = 9;
constexpr int kBar = 37, kHospital = 11, kPrison = 14, kBedroom = 40;
// Enough draws for an outcome with a one in six chance to be missed by all of them only about once
// in 56,000. The seeds are fixed, so a run gives the same result each time.
constexpr int kSeeds = 60;

class DefeatTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scr.screen = ScreenId::kGame;  // the user's moves take the game's location along
    gam.gamMode = 1;
    gam.gamChar = kUser;
    gam.gamLocation = kBar;
    roster.charLocation[kUser] = kBar;
    roster.charTeam[kUser] = 1;
    roster.charTeam[kRival] = 2;
    roster.charTeam[kFriend] = 1;
    roster.charTeam[kLoner] = 0;
    // The user's person alone in the scene.
    players.no_plays = 1;
    players.matchPlayer = 1;
    players.pChar[1] = kUser;
  }
  // Needed before each DefeatReports, since a capture leaves scr.go at -5. The game's location and
  // the user's own are moved together; reports, knowledge and district rulers from an earlier pass
  // stay as they are.
  void Beaten(int by, int here) {
    scr.go = -4;
    gam.gamLocation = here;
    roster.charLocation[kUser] = here;
    roster.charAttacker[kUser] = by;
  }
  // A nonzero threat means the district is at war and names the challenger; the end of the war
  // sets it back to 0.
  void War(int here, int ruler, int challenger) {
    locations.mapBoss[here] = ruler;
    locations.mapThreat[here] = challenger;
  }
};

TEST_F(DefeatTest, IndependentsAndTeamMatesNeverCapture) {
  for (int by : {kLoner, kFriend}) {
    for (int seed = 0; seed < kSeeds; ++seed) {
      SeedRandom(static_cast<std::uint64_t>(seed));
      Beaten(by, kBar);
      EXPECT_EQ(DefeatReports(), 0);
      EXPECT_EQ(scr.go, -4) << "attacker " << by << " seed " << seed;
    }
  }
}

TEST_F(DefeatTest, PrisonBlockNeverCapturesButTheDistrictStillFalls) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    // Put back on every pass, because the defeat before it has left the rival as ruler.
    locations.mapBoss[kPrison] = kFriend;  // ruled by the user's team
    Beaten(kRival, kPrison);
    DefeatReports();
    ASSERT_EQ(scr.go, -4);
    EXPECT_EQ(locations.mapBoss[kPrison], kRival);
    EXPECT_EQ(locations.mapOldBoss[kPrison], kFriend);
  }
}

TEST_F(DefeatTest, PeacetimeCaptureQueuesTheCaptorsReport) {
  int captures = 0;
  // At one in six, 600 seeds give about 100 captures with a standard deviation near 9, so the
  // bounds of 60 and 150 leave over four deviations on either side.
  for (int seed = 0; seed < 600; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    Beaten(kRival, kBar);
    // Cleared so that the values checked after a capture come from this pass and not from an
    // earlier one.
    roster.charPromo[kRival] = 0;
    roster.charKnowledge[kRival][kUser] = 0;
    const int reporter = DefeatReports();
    if (scr.go != -5) continue;
    ++captures;
    EXPECT_EQ(reporter, kRival);
    EXPECT_EQ(roster.charPromo[kRival], 1036);
    EXPECT_EQ(roster.charPromoVariable[kRival], kBar);
    EXPECT_EQ(roster.charKnowledge[kRival][kUser], 1);
  }
  // One in six.
  EXPECT_GT(captures, 60);
  EXPECT_LT(captures, 150);
}

TEST_F(DefeatTest, WartimeDefeatAloneByARivalIsAlwaysACapture) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    War(kBar, kFriend, kRival);  // the user defends
    Beaten(kRival, kBar);
    EXPECT_EQ(DefeatReports(), kRival);
    EXPECT_EQ(scr.go, -5);
    // The wartime report is 1034, where a peacetime capture queues 1036.
    EXPECT_EQ(roster.charPromo[kRival], 1034);
    EXPECT_EQ(locations.mapBoss[kBar], kRival);
    EXPECT_EQ(locations.mapThreat[kBar], 0);
  }
}

TEST_F(DefeatTest, WartimeDefeatWithNoReporterQueuesNothingYetEndsTheWar) {
  bool changedHands = false;
  for (int seed = 0; seed < kSeeds; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    War(kBar, kFriend, kRival);
    roster.charPromo[kLoner] = 0;
    Beaten(kLoner, kBar);
    EXPECT_EQ(DefeatReports(), 0);
    EXPECT_EQ(scr.go, -4);
    EXPECT_EQ(roster.charPromo[kLoner], 0);
    EXPECT_EQ(locations.mapThreat[kBar], 0);
    // With no capture the district may stay or fall depending on the draw, so the test asks only
    // that the challenger took it for at least one seed.
    changedHands = changedHands || locations.mapBoss[kBar] == kRival;
  }
  EXPECT_TRUE(changedHands);
}

TEST_F(DefeatTest, WakesInTheBedroomOrTheHospital) {
  struct Case {
    int defeatedIn;
    int wakesIn;  // 0: either
  };
  // Nobody wakes where he fell: the bedroom leads to the hospital and the hospital to the bedroom.
  // From anywhere else both must turn up among the seeds.
  const Case cases[] = {{kBedroom, kHospital}, {kHospital, kBedroom}, {kBar, 0}};
  for (const Case& c : cases) {
    bool sawBedroom = false, sawHospital = false;
    for (int seed = 0; seed < kSeeds; ++seed) {
      SeedRandom(static_cast<std::uint64_t>(seed));
      Beaten(kLoner, c.defeatedIn);
      DefeatOutcome(0);
      const int l = gam.gamLocation;
      EXPECT_EQ(roster.charLocation[kUser], l);
      if (c.wakesIn != 0) {
        EXPECT_EQ(l, c.wakesIn) << "defeated in " << c.defeatedIn;
      }
      sawBedroom = sawBedroom || l == kBedroom;
      sawHospital = sawHospital || l == kHospital;
      EXPECT_EQ(roster.charAnim[kUser], 104);
      EXPECT_EQ(roster.charAnimFrame[kUser], 1052);
    }
    if (c.wakesIn == 0) {
      EXPECT_TRUE(sawBedroom && sawHospital);
    }
  }
}

TEST_F(DefeatTest, CapturedUsersWakeInTheirSidesCells) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    Beaten(kRival, kBar);
    // The capture is set by hand, which skips DefeatReports and its one in six chance.
    scr.go = -5;
    DefeatOutcome(kRival);
    ASSERT_EQ(gam.gamLocation, kPrison);
    const double x = roster.charX[kUser];
    // A hero is held in the west row (cells 1-3).
    EXPECT_TRUE(x == 184 || x == 504 || x == 824) << x;
    EXPECT_EQ(roster.charY[kUser], 210);
    EXPECT_EQ(roster.charLocation[kRival], kPrison);
    // The cells are 320 apart, so a captor within 150 is still nearer to the user's cell than to
    // the next one.
    EXPECT_LE(std::abs(roster.charX[kRival] - x), 150);
    EXPECT_EQ(roster.charHealth[kUser], 2500);
    EXPECT_EQ(roster.charFuel[kUser], 2500);
  }
}

TEST_F(DefeatTest, AlwaysSuperLosesPowersAndTheMissionFails) {
  // The -1 stands for powers that are always on; the defeat sets it to 0 and queues report 222 for
  // the user himself.
  roster.charTransform[kUser] = -1;
  gam.gamMission = 3;
  Beaten(kLoner, kBar);
  DefeatOutcome(0);
  EXPECT_EQ(roster.charTransform[kUser], 0);
  EXPECT_EQ(roster.charPromo[kUser], 222);
  EXPECT_EQ(gam.gamMission, 0);
  // The failed mission's number moves here when gamMission is cleared, and the banner value is
  // negative for a failure.
  EXPECT_EQ(gam.gamOldMission, 3);
  EXPECT_EQ(mission.missionDisplay, -25);
}

}  // namespace
