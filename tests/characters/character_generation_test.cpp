/*
 * Checks character generation by running it against the shared global roster and reading the
 * results back. The fixture gives the random generator a fixed seed and collects error-level log
 * lines, so a logged error can fail a test. Tests that depend on real donors or links first load
 * the committed roster; the others write just the fields they need. Random behaviour is checked in
 * two ways: by rules that must hold after any draw, and by counting outcomes over many runs and
 * comparing them with expected odds.
 */
#include "characters/character_generation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "characters/roster_file.h"
#include "characters/roster_queries.h"
#include "combat/move_lists.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "test_support.h"

namespace {

std::size_t Row(int c) { return static_cast<std::size_t>(c); }

class CharacterGenerationTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SeedRandom(7);
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed; otherwise a later log line would push into a dead vector.
    platform::SetLogSink([this](platform::LogLevel level, const std::string& line) {
      if (level == platform::LogLevel::kError) errors.push_back(line);
    });
  }
  void TearDown() override { platform::SetLogSink(nullptr); }

  void LoadCommittedRoster() {
    std::ifstream in(hallowmere_test::SourceDir() + "/data/Characters.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    RosterReport report;
    ASSERT_EQ(ParseDefaultChars(text.str(), MoveArsenalLists(), report), no_chars);
  }

  std::vector<std::string> errors;
};

// A new city: every row generated in order from the roster as it stands.
TEST_F(CharacterGenerationTest, ANewCityHoldsDistinctNamesAndKeepsEveryRule) {
  LoadCommittedRoster();
  for (int c = 1; c <= no_chars; ++c) GenerateCharacter(c);

  std::vector<std::string> names;
  const auto& moves = libMove;
  for (int c = 1; c <= no_chars; ++c) {
    SCOPED_TRACE(c);
    const std::size_t i = Row(c);
    const Roster& r = roster;
    for (int id : {kCivilian, kSuper}) {
      EXPECT_FALSE(r.charName[i][Row(id)].empty());
      names.push_back(r.charName[i][Row(id)]);
    }
    const bool female = r.charGender[i] == 1;
    const auto& civ = r.charScale[i][kCivilian];
    // Element 0 of a woman's civilian scale may not pass 100. A man is judged by the gap between
    // two slots instead: a body at 103 with hips at 100 passes, while a body at 106 or 99 fails.
    if (female) {
      EXPECT_LE(civ[0], 100);
    } else {
      EXPECT_GE(civ[kSlotBody] - civ[kSlotHips], 0);
      EXPECT_LE(civ[kSlotBody] - civ[kSlotHips], 5);
    }
    EXPECT_NE(r.charTransform[i], 2);
    EXPECT_NE(r.charStance[i][kCivilian], 5);
    EXPECT_EQ(r.charStance[i][kCivilian], r.charStance[i][kSuper]);
    EXPECT_TRUE(r.charProp[i] >= 0 && r.charProp[i] <= 75);
    EXPECT_EQ(r.charGroundMove[i][1][2], 410);
    EXPECT_EQ(r.charGroundMove[i][2][2], 411);
    EXPECT_NE(r.charMove[i][kMoveSlots], moves[0]);
    EXPECT_NE(std::find(moves.begin(), moves.end(), ToWhole(r.charMove[i][kMoveSlots])),
              moves.end());
    EXPECT_TRUE(std::isnan(r.charAttack[i][0]));
    EXPECT_EQ(r.charHome[i], 0);
    for (int k = 1; k <= kStatCount; ++k) {
      const double s = r.charStat[i][Row(k)];
      EXPECT_TRUE(s >= 50 && s <= (k <= 4 ? 99 : 200)) << "stat " << k << " " << s;
    }
    // Ties seeded here are symmetric and never with oneself.
    EXPECT_EQ(r.charRelationship[i][i], 0);
    for (int v = 1; v <= no_chars; ++v) {
      // Each pair is compared once, from its lower row: for c = 3 and v = 8, a tie of 2 in row 3
      // must also be 2 in row 8.
      if (r.charRelationship[i][Row(v)] != 0 && v > c) {
        EXPECT_EQ(r.charRelationship[i][Row(v)], r.charRelationship[Row(v)][i]) << v;
      }
    }
  }
  // Civilian and super names share one list, so a name used once as each also counts as a repeat.
  // Sorting puts equal names side by side, which is what adjacent_find needs.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name twice";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Odds over a large sample of one row: each share within a few standard deviations.
TEST_F(CharacterGenerationTest, StatsPowersAndStancesFollowTheirOdds) {
  LoadCommittedRoster();
  // Copies are recognisable: every donor has civilian stats of 99 and super stats of 50.
  for (int v = 2; v <= no_chars; ++v) {
    for (int k = 1; k <= kStatCount; ++k) roster.charStat[Row(v)][Row(k)] = k <= 4 ? 99 : 50;
  }
  constexpr int kRuns = 20000;
  std::map<int, int> kinds, flights, stancesMan, stancesWoman;
  int props = 0;
  for (int run = 0; run < kRuns; ++run) {
    // Gender alternates, giving each gender half of the runs, which is why the stance shares are
    // measured against 10000 and the others against 20000.
    roster.charGender[1] = run % 2;
    GenerateStats(1);
    GenerateGimmick(1);
    const std::size_t c = 1;
    kinds[ToWhole(roster.charTransform[c])]++;
    flights[ToWhole(roster.charFlight[c])]++;
    props += roster.charProp[c] > 0;
    (run % 2 ? stancesWoman : stancesMan)[ToWhole(roster.charStance[c][kCivilian])]++;
    const auto& stat = roster.charStat[c];
    for (int k = 1; k <= kStatCount; ++k) {
      const double s = stat[Row(k)];
      ASSERT_FALSE(std::isnan(s)) << "an emptied stat was read";
      // A rolled civilian stat lies in 60 to 90, so 99 can only be a donor's. A rolled super stat
      // is never below its civilian one, so at least 60, and 50 marks a copy there.
      const bool copied = s == (k <= 4 ? 99 : 50);
      if (copied) continue;
      if (k <= 4) {
        ASSERT_TRUE(s >= 60 && s <= 90) << k << " " << s;
      } else {
        // Super stat k pairs with civilian stat k - 4: stat 6 is compared with stat 2. If stat 2
        // was copied as 99, a rolled stat 6 must reach 99 too.
        ASSERT_GE(s, stat[Row(k - 4)]) << "a rolled super stat below the civilian one";
      }
    }
  }
  struct Share {
    const char* what;
    int count, total;
    double expected;
  };
  const int half = kRuns / 2;
  const Share shares[] = {
      {"kind 0", kinds[0], kRuns, 1.0 / 10},
      {"kind 1", kinds[1], kRuns, 2.0 / 5},
      {"kind 2", kinds[2], kRuns, 0},
      {"kind 3", kinds[3], kRuns, 1.0 / 5},
      {"kind 5", kinds[5], kRuns, 1.0 / 10},
      {"flight 0", flights[0], kRuns, 1.0 / 8},
      {"flight 2", flights[2], kRuns, 1.0 / 4},
      {"prop", props, kRuns, 149.0 / 750},
      {"man 1", stancesMan[1], half, 17.0 / 30},
      {"man 4", stancesMan[4], half, 7.0 / 60},
      {"man 5", stancesMan[5], half, 0},
      {"man 6", stancesMan[6], half, 1.0 / 20},
      {"woman 6", stancesWoman[6], half, 31.0 / 40},
      {"woman 1", stancesWoman[1], half, 1.0 / 30},
      {"woman 5", stancesWoman[5], half, 0},
  };
  for (const Share& s : shares) {
    // Standard deviation of a share over independent draws. For kind 1 it is sqrt(0.4 * 0.6 /
    // 20000), about 0.0035, so the share may stray by about 0.014. An expected share of 0 leaves
    // only 1e-9, so a single hit in 20000 runs fails.
    const double sd = std::sqrt(s.expected * (1 - s.expected) / s.total);
    EXPECT_NEAR(static_cast<double>(s.count) / s.total, s.expected, 4 * sd + 1e-9) << s.what;
  }
}

TEST_F(CharacterGenerationTest, TheSideAheadInPowersRecruitsNobody) {
  LoadCommittedRoster();
  struct Case {
    int poweredTeam;  // every other character: powered, of this team
    double refused;   // the team a generated character never joins
  };
  for (const Case& c : {Case{1, 1}, Case{2, 2}}) {
    for (int v = 2; v <= no_chars; ++v) {
      roster.charTeam[Row(v)] = c.poweredTeam;
      // Every row but the generated one gets a power on the same team, so that side is far ahead,
      // and row 1 must land elsewhere in each of the 40 runs.
      roster.charTransform[Row(v)] = 1;
    }
    for (int run = 0; run < 40; ++run) {
      GenerateCharacter(1);
      EXPECT_NE(roster.charTeam[1], c.refused) << c.poweredTeam;
    }
  }
}

TEST_F(CharacterGenerationTest, StatLimitsClampEveryStatHealthAndEnergy) {
  struct Case {
    int stat;
    double value, expected;
  };
  // The cases sit just past the limits or well inside them: 49 rises to 50, 100 falls to 99 for
  // stat 1 and 201 falls to 200 for stat 8, while 75 and 150 pass unchanged.
  const Case cases[] = {
      {1, 49, 50}, {1, 100, 99}, {4, 75, 75}, {5, 49, 50}, {8, 201, 200}, {6, 150, 150},
  };
  for (const Case& c : cases) {
    roster.charStat[1][Row(c.stat)] = c.value;
    CheckStatLimits(1);
    EXPECT_EQ(roster.charStat[1][Row(c.stat)], c.expected) << c.stat << " " << c.value;
  }
  for (auto* table : {&roster.charHealth, &roster.charFuel}) {
    (*table)[1] = -5;
    CheckStatLimits(1);
    EXPECT_EQ((*table)[1], 0);
    (*table)[1] = 10001;
    CheckStatLimits(1);
    EXPECT_EQ((*table)[1], 10000);
  }
}

// The scratch row is generated once at start-up: it gets every table, and nobody else's links or
// feelings change because of it.
TEST_F(CharacterGenerationTest, TheScratchRowIsGeneratedWithoutTouchingTheCity) {
  LoadCommittedRoster();
  const Roster before = roster;
  GenerateCharacter(0);
  EXPECT_FALSE(roster.charName[0][kCivilian].empty());
  EXPECT_FALSE(std::isnan(roster.charScale[0][kSuper][0]));
  EXPECT_EQ(roster.charLimb[0][kIdentityLive][kSlotHips], 1);
  for (int c = 1; c <= no_chars; ++c) {
    const std::size_t i = Row(c);
    EXPECT_EQ(roster.charFriend[i], before.charFriend[i]) << c;
    EXPECT_EQ(roster.charPartner[i], before.charPartner[i]) << c;
    for (int v = 1; v <= no_chars; ++v) {
      EXPECT_EQ(roster.charRelationship[i][Row(v)], before.charRelationship[i][Row(v)]) << c;
    }
  }
}

// A roster never filled (every row absent) must not hang or crash generation.
TEST_F(CharacterGenerationTest, GenerationEndsOnAnEmptyRoster) {
  // With all rows absent there is no donor to find, so a search that repeats until it finds one
  // would never return.
  GenerateCharacter(5);
  EXPECT_FALSE(roster.charName[5][kCivilian].empty());
  EXPECT_NE(DrawOtherCharacter(5), 5);
}

TEST_F(CharacterGenerationTest, ADrawnFaceSuitsTheCharactersGender) {
  for (int gender : {0, 1}) {
    roster.charGender[3] = gender;
    for (int run = 0; run < 200; ++run) {
      const int face = DrawCivilianFace(3);
      // The draw must both return the face and store it in the civilian head slot, since
      // GenderCompatible is given the slot and not the face.
      EXPECT_EQ(roster.charLimb[3][kCivilian][kSlotHead], face);
      EXPECT_EQ(GenderCompatible(3, kCivilian, kSlotHead), 1) << gender << " face " << face;
    }
  }
}

}  // namespace
