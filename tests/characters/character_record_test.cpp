/*
 * Tests resetting and copying characters in the global roster. SetUp empties the roster, seeds the
 * random generator and installs service callbacks that record released props and relocations.
 * FillRow gives a row values that depend on its base, so after a call a field shows whether it was
 * copied, reset or left alone. ResetCharacter is checked for what it clears and what it keeps,
 * CopyCharacter and CopyMoves for which fields cross over.
 */
#include "characters/character_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/random.h"
#include "test_support.h"

namespace {

class CharacterRecordTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    roster = {};
    SeedRandom(7);
    rosterServices.releaseProp = [this](int prop) { released.push_back(prop); };
    // A fixed answer instead of a random one lets the reset test expect location 12 by number.
    rosterServices.randomLocation = [](int) { return 12; };
    rosterServices.relocateChar = [this](int c, int destination, int x, int y) {
      relocations.push_back({c, destination, x, y});
      roster.charLocation[static_cast<std::size_t>(c)] = destination;
    };
  }
  // Two of the callbacks capture this fixture, so they must be gone before it is destroyed.
  void TearDown() override { rosterServices = {}; }

  // A row with every copied field set to a value that tells rows apart.
  static void FillRow(int c, double base) {
    // Offsets tell the fields apart as well as the rows: with base 1 a stat is 2, a strike 6 and a
    // move 8; with base 50 they are 51, 55 and 57. Scales start at element 0 but limbs and colours
    // at 1, so limb and colour entries numbered 0 stay absent.
    const std::size_t i = static_cast<std::size_t>(c);
    roster.charName[i][kCivilian] = "Civ" + std::to_string(c);
    roster.charName[i][kSuper] = "Sup" + std::to_string(c);
    for (auto* f : {&roster.charGender, &roster.charHome, &roster.charTeam, &roster.charPartner,
                    &roster.charLover, &roster.charFriend, &roster.charEnemy, &roster.charTransform,
                    &roster.charTrigger, &roster.charFlight, &roster.charProp, &roster.charCostume,
                    &roster.charLocation}) {
      (*f)[i] = base;
    }
    for (auto& v : roster.charStat[i]) v = base + 1;
    for (int id : {kCivilian, kSuper}) {
      const std::size_t d = static_cast<std::size_t>(id);
      for (std::size_t k = 0; k <= no_limbs; ++k) roster.charScale[i][d][k] = base + 2 + k;
      for (std::size_t k = 1; k <= kSlotCount; ++k) {
        roster.charLimb[i][d][k] = base + k;
        roster.charR[i][d][k] = base + 0.1;
        roster.charG[i][d][k] = base + 0.2;
        roster.charB[i][d][k] = base + 0.3;
      }
      roster.charStance[i][d] = base + 3;
      roster.charEyes[i][d] = base + 4;
    }
    for (auto& v : roster.charAttack[i]) v = base + 5;
    for (auto& v : roster.charCrush[i]) v = base + 6;
    for (auto& v : roster.charMove[i]) v = base + 7;
    for (auto& end : roster.charGroundMove[i]) {
      for (auto& v : end) v = base + 8;
    }
  }

  struct Relocation {
    int c, destination, x, y;
  };
  std::vector<int> released;
  std::vector<Relocation> relocations;
};

TEST_F(CharacterRecordTest, ResetFreesPropsAndGivesAFreshCondition) {
  FillRow(5, 1);
  roster.charHolding[5] = 17;
  roster.charBag[5] = 23;
  roster.charCarrying[5] = 4;
  roster.charSeat[5] = 9;
  roster.charPlatform[5] = 104;
  roster.charDead[5] = 1;
  roster.charTransformed[5] = 1;
  roster.charPromo[5] = 30;

  ResetCharacter(5);

  // The held prop is released before the one in the bag, and each only once.
  EXPECT_EQ(released, (std::vector<int>{17, 23}));
  for (auto* f : {&roster.charHolding, &roster.charBag, &roster.charCarrying, &roster.charSeat,
                  &roster.charPlatform, &roster.charDead, &roster.charTransformed,
                  &roster.charPromo, &roster.charPromoVariable, &roster.charAttacker, &roster.charX,
                  &roster.charY, &roster.charAnim}) {
    // Fields such as charX were not written by the setup and read as NaN, which equals nothing, so
    // this also proves that the reset writes them.
    EXPECT_EQ((*f)[5], 0);
  }
  EXPECT_EQ(roster.charAnimFrame[5], 1);
  EXPECT_TRUE(roster.charDir[5] == 1 || roster.charDir[5] == -1);
  EXPECT_TRUE(roster.charCostume[5] == 1 || roster.charCostume[5] == 2);
  EXPECT_EQ(roster.charRole[5], 2);
  EXPECT_EQ(roster.charHP[5], 1000);
  EXPECT_GE(roster.charHealth[5], 1000);
  EXPECT_LE(roster.charHealth[5], 10000);
  EXPECT_GE(roster.charFuel[5], 1000);
  ASSERT_EQ(relocations.size(), 1u);
  EXPECT_EQ(relocations[0].c, 5);
  EXPECT_EQ(relocations[0].destination, 12);
  EXPECT_EQ(roster.charLocation[5], 12);
  // Looks and links stay.
  EXPECT_EQ(roster.charName[5][kSuper], "Sup5");
  EXPECT_EQ(roster.charPartner[5], 1);
  EXPECT_EQ(roster.charLimb[5][kSuper][kSlotHead], 1 + kSlotHead);
}

TEST_F(CharacterRecordTest, ResetWithNoPropsReleasesNothing) {
  roster.charHolding[5] = 0;  // the bag was never written: absent counts as none
  ResetCharacter(5);
  EXPECT_TRUE(released.empty());
}

TEST_F(CharacterRecordTest, ResetStartsOnlyTheCharactersOwnFeelingsOver) {
  // The first index is the one who feels, the second the one felt about. Row 7's view of 5 must
  // outlive the reset, while row 5's view of anyone starts again at 0.
  roster.charRelationship[7][5] = 3;
  roster.charKnowledge[7][5] = 1;
  roster.charHistory[7][5] = -2;
  roster.charRelationship[5][7] = 4;
  roster.charKnowledge[5][7] = 1;

  ResetCharacter(5);

  EXPECT_EQ(roster.charRelationship[7][5], 3);
  EXPECT_EQ(roster.charKnowledge[7][5], 1);
  EXPECT_EQ(roster.charHistory[7][5], -2);
  for (std::size_t other = 1; other <= no_chars; ++other) {
    EXPECT_EQ(roster.charRelationship[5][other], 0);
    EXPECT_EQ(roster.charKnowledge[5][other], 0);
    EXPECT_EQ(roster.charHistory[5][other], 0);
  }
}

TEST_F(CharacterRecordTest, ResetDrawsTheWornIdentityCivilianFiveTimesInSix) {
  int super = 0;
  int mishaps = 0;
  constexpr int kRuns = 6000;
  for (int run = 0; run < kRuns; ++run) {
    ResetCharacter(1);
    if (roster.charCostume[1] == kSuper) ++super;
    // Blood or injury left from the run before would be counted again and swell the total, so the
    // expected count also shows that a reset clears both.
    if (roster.charBlood[1] > 0 || roster.charInjured[1] > 0) ++mishaps;
  }
  // 6000 / 6 is 1000, give or take 200; the standard deviation is about 29, so chance alone will
  // hardly fail this. The mishap count below is 112 after integer division, with 40 allowed
  // against a deviation between 10 and 11.
  EXPECT_NEAR(super, kRuns / 6, kRuns / 30);
  // Blood 1 time in 160 plus an injury 1 time in 80: 3 in 160.
  EXPECT_NEAR(mishaps, kRuns * 3 / 160, 40);
}

TEST_F(CharacterRecordTest, CopyKeepsTheTargetsLinksOnlyWhenRestoringFromRowZero) {
  struct Case {
    int source;
    int agenda;
    bool linksCopied;
  };
  // Only source 0 together with agenda 101 keeps the target's links: the partner stays 50 there
  // and becomes 1 in the other three cases, which change one condition or the other.
  for (const Case& k :
       {Case{0, 101, false}, Case{0, 100, true}, Case{0, 0, true}, Case{3, 101, true}}) {
    FillRow(k.source, 1);
    FillRow(9, 50);
    CopyCharacter(k.source, 9, k.agenda);
    SCOPED_TRACE(testing::Message() << "source " << k.source << " agenda " << k.agenda);
    const double expected = k.linksCopied ? 1 : 50;
    EXPECT_EQ(roster.charPartner[9], expected);
    EXPECT_EQ(roster.charLover[9], expected);
    EXPECT_EQ(roster.charFriend[9], expected);
    EXPECT_EQ(roster.charEnemy[9], expected);
    EXPECT_EQ(roster.charTeam[9], 1);  // always copied
  }
}

TEST_F(CharacterRecordTest, CopyGivesAnExactCostumeAndLeavesPlaceAndConditionAlone) {
  FillRow(3, 1);
  FillRow(9, 50);
  roster.charTransformed[9] = 1;
  roster.charRelationship[9][4] = 2;
  CopyCharacter(3, 9, 0);

  for (std::size_t id : {1u, 2u}) {
    for (std::size_t k = 1; k <= kSlotCount; ++k) {
      EXPECT_EQ(roster.charLimb[9][id][k], roster.charLimb[3][id][k]) << id << " slot " << k;
      EXPECT_EQ(roster.charR[9][id][k], roster.charR[3][id][k]);
      EXPECT_EQ(roster.charG[9][id][k], roster.charG[3][id][k]);
      EXPECT_EQ(roster.charB[9][id][k], roster.charB[3][id][k]);
    }
    EXPECT_EQ(roster.charScale[9][id], roster.charScale[3][id]);
    EXPECT_EQ(roster.charStance[9][id], roster.charStance[3][id]);
    EXPECT_EQ(roster.charEyes[9][id], roster.charEyes[3][id]);
  }
  EXPECT_EQ(roster.charName[9][kCivilian], "Civ3");
  EXPECT_EQ(roster.charName[9][kSuper], "Sup3");
  EXPECT_EQ(roster.charStat[9][8], 2);
  EXPECT_EQ(roster.charProp[9], 1);
  EXPECT_EQ(roster.charMove[9][10], 8);
  // Not part of the persistent identity.
  EXPECT_EQ(roster.charCostume[9], 50);
  EXPECT_EQ(roster.charLocation[9], 50);
  EXPECT_EQ(roster.charTransformed[9], 1);
  EXPECT_EQ(roster.charRelationship[9][4], 2);
}

TEST_F(CharacterRecordTest, CopyMovesCopiesTheArsenalButNotStrikeZero) {
  FillRow(3, 1);
  FillRow(9, 50);
  CopyMoves(3, 9);
  // Strike 0 keeps the target's 50 + 5, while strikes 1 and up take the source's 1 + 5.
  EXPECT_EQ(roster.charAttack[9][0], 55);
  for (std::size_t k = 1; k <= kStrikeSlots; ++k) EXPECT_EQ(roster.charAttack[9][k], 6);
  for (std::size_t k = 1; k <= kCrushSlots; ++k) EXPECT_EQ(roster.charCrush[9][k], 7);
  for (std::size_t k = 1; k <= kMoveSlots; ++k) EXPECT_EQ(roster.charMove[9][k], 8);
  for (std::size_t end = 1; end <= kGroundEnds; ++end) {
    for (std::size_t k = 1; k <= kGroundMoveSlots; ++k) {
      EXPECT_EQ(roster.charGroundMove[9][end][k], 9);
    }
  }
  EXPECT_EQ(roster.charName[9][kSuper], "Sup9");  // nothing but the arsenal
}

TEST_F(CharacterRecordTest, RowsOutsideTheRosterAreRefusedWithoutHarm) {
  FillRow(9, 50);
  // These are the first values outside 0 to no_chars on either side. Vector indexing does no range
  // check, so the functions themselves have to turn them down before touching a row.
  for (int bad : {-1, no_chars + 1}) {
    ResetCharacter(bad);
    CopyCharacter(bad, 9, 0);
    CopyCharacter(9, bad, 0);
    CopyMoves(bad, 9);
  }
  EXPECT_EQ(roster.charName[9][kSuper], "Sup9");
  EXPECT_EQ(roster.charMove[9][1], 57);
}

TEST_F(CharacterRecordTest, AnUnwrittenRowReadsAsAbsent) {
  // No row was filled here, so this shows what SetUp leaves: numbers as NaN and names as empty
  // strings, which the other tests rely on.
  EXPECT_TRUE(std::isnan(roster.charGender[42]));
  EXPECT_TRUE(std::isnan(roster.charLimb[42][kSuper][kSlotHead]));
  EXPECT_TRUE(roster.charName[42][kCivilian].empty());
}

}  // namespace
