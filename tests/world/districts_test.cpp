// Rulers of the districts: who may rule, how the draws are bounded, and counting territory.
#include "world/districts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "core/random.h"
#include "platform/log.h"
#include "test_support.h"
#include "world/locations.h"

namespace {

class DistrictsTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    // Every character placed, alive and powered; Heroes are the odd rows, Villains the even.
    for (int c = 1; c <= no_chars; ++c) Put(c, 1, 0, 1, c % 2 == 1 ? 1 : 2);
  }
  void TearDown() override { platform::SetLogSink(nullptr); }

  static void Put(int c, double location, double dead, double transform, double team) {
    const auto r = static_cast<std::size_t>(c);
    roster.charLocation[r] = location;
    roster.charDead[r] = dead;
    roster.charTransform[r] = transform;
    roster.charTeam[r] = team;
  }
  static bool Fit(int c) {
    const auto r = static_cast<std::size_t>(c);
    return roster.charLocation[r] > 0 && roster.charDead[r] == 0 && roster.charTransform[r] != 0;
  }

  std::vector<std::string> lines;
};

TEST_F(DistrictsTest, EveryDistrictGetsAPlacedLivingPoweredRulerOfItsOwn) {
  // A third of the city is unfit to rule: out of the city, dead or without powers.
  for (int c = 1; c <= no_chars; c += 3) Put(c, 0, 0, 1, 1);
  for (int c = 2; c <= no_chars; c += 9) Put(c, 5, 1, 1, 2);
  for (int c = 3; c <= no_chars; c += 9) Put(c, 5, 0, 0, 2);
  SeedRandom(3);
  AssignBosses();
  std::set<int> rulers;
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) {
    const int boss = static_cast<int>(locations.mapBoss[static_cast<std::size_t>(area)]);
    EXPECT_TRUE(Fit(boss)) << "district " << area << " ruler " << boss;
    EXPECT_EQ(locations.mapOldBoss[static_cast<std::size_t>(area)], boss);
    rulers.insert(boss);
  }
  EXPECT_EQ(rulers.size(), static_cast<std::size_t>(kLastDistrict));
}

TEST_F(DistrictsTest, ADrawIsBoundedAndRefusesTheUnfitTheWrongTeamAndRulers) {
  SeedRandom(5);
  // Nobody may rule: the hundredth draw stands, whoever it is.
  for (int c = 1; c <= no_chars; ++c) Put(c, 1, 0, 0, 1);
  const int last = AssignBoss(0);
  EXPECT_GE(last, 1);
  EXPECT_LE(last, no_chars);

  // Only character 7 is fit and a Hero; a Villain is asked for, then a Hero.
  Put(7, 3, 0, 1, 1);
  EXPECT_NE(AssignBoss(2), 7);
  EXPECT_EQ(AssignBoss(1), 7);

  // Once 7 rules district 12, it is refused and the refusal names both.
  locations.mapBoss[12] = 7;
  lines.clear();
  EXPECT_NE(AssignBoss(1), 7);
  bool named = false;
  for (const std::string& line : lines) {
    named |= line.find(" 7 ") != std::string::npos && line.find("12") != std::string::npos;
  }
  EXPECT_TRUE(named);
}

TEST_F(DistrictsTest, TerritoryCountsOnlyDistrictsInPlayRuledByTheTeam) {
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area)
    locations.mapBoss[area] = 1;  // a Hero
  locations.mapBoss[2] = 2;       // a Villain
  locations.mapBoss[30] = 2;      // out of play: never counts
  Put(3, 1, 0, 1, 0);             // an independent
  locations.mapBoss[3] = 3;
  locations.mapBoss[4] = 0;    // no ruler
  locations.mapBoss[5] = 999;  // not a character
  EXPECT_EQ(CountTerritory(2), 1);
  EXPECT_EQ(CountTerritory(0), 1);
  EXPECT_EQ(CountTerritory(1), no_areas - 4);
}

TEST_F(DistrictsTest, BossTerritoryCountsOnlyTheCharactersDistrictsInPlay) {
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) locations.mapBoss[area] = 1;
  for (int area : {3, 7, 30, 35}) locations.mapBoss[area] = 9;  // 30 and 35 are out of play
  locations.mapBoss[0] = 9;                                     // rows outside the city count
  locations.mapBoss[41] = 9;                                    // for nobody
  EXPECT_EQ(BossTerritory(9), 2);
  EXPECT_EQ(BossTerritory(1), no_areas - 2);
  EXPECT_EQ(BossTerritory(5), 0);
}

}  // namespace
