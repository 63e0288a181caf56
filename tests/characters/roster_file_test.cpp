/*
 * Checks that the roster text survives a read and a write unchanged, and that damaged text still
 * leaves a usable roster and a report of what was wrong. The fixture loads the committed file and
 * cuts it at the bars into a list of fields. A typical test edits a few entries of that list,
 * joins it again and parses it into the global `roster`, which is also what the writer takes its
 * values from. Because that state is shared, the loops over several cases clear both `roster` and
 * `report` before each parse.
 */
#include "characters/roster_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "combat/move_lists.h"
#include "core/random.h"
#include "test_support.h"

namespace {

std::vector<int> Of(std::span<const int> list) { return {list.begin(), list.end()}; }
// The game's move lists, as the arsenal slots draw from them.
const std::vector<int> kMoves = Of(libMove);
const std::vector<int> kGroundHead = Of(libGroundMove[1]);
const std::vector<int> kGroundLeg = Of(libGroundMove[2]);
const std::vector<int> kStrikeUpper = Of(libAttack[1]);
const std::vector<int> kStrikeLower = Of(libAttack[2]);
const std::vector<int> kStrikeBig = Of(libAttack[3]);
const std::vector<int> kStrikeFlying = Of(libAttack[5]);
const std::vector<int> kCrushStomp = Of(libCrush[1]);
const std::vector<int> kCrushBig = Of(libCrush[3]);
const std::vector<int> kCrushFlying = Of(libCrush[5]);

ArsenalLists Lists() { return MoveArsenalLists(); }

// The roster keeps ids as doubles, so the id is cut to its whole part before the search.
bool Contains(const std::vector<int>& list, double id) {
  return std::find(list.begin(), list.end(), static_cast<int>(id)) != list.end();
}

// Binary mode keeps line endings as they are on disk, which the byte-for-byte comparison depends
// on. A file that can't be opened gives an empty string, and SetUp stops the test on that.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The text as its fields; Join puts the "|" after each back.
std::vector<std::string> Split(const std::string& text) {
  // A field counts only once its closing bar is seen: "a|b|c" gives "a" and "b", and the "c" is
  // dropped. Joining the fields again therefore loses whatever followed the last bar.
  std::vector<std::string> fields;
  std::string field;
  for (char ch : text) {
    if (ch == '|') {
      fields.push_back(field);
      field.clear();
    } else {
      field += ch;
    }
  }
  return fields;
}
// Takes the first `count` fields, or all of them if there are fewer, which lets a test cut the
// text at a chosen field.
std::string Join(const std::vector<std::string>& fields, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < fields.size(); ++i) text += fields[i] + "|";
  return text;
}
std::string Join(const std::vector<std::string>& fields) { return Join(fields, fields.size()); }

// Index in the split text of a record's field (both counted from 1).
std::size_t At(int record, int position) {
  // Entry 0 is the record count, hence the leading 1. With 339 fields to a record, field 1 of
  // record 2 is at 1 + 339 + 0 = 340.
  return 1 + static_cast<std::size_t>(record - 1) * kRecordFields +
         static_cast<std::size_t>(position - 1);
}
// Positions within a record of one identity's look fields.
int LookStart(int id) { return id == kCivilian ? 18 : 161; }
// Position of a slot's variant, with its red, green and blue in the three fields after it. Limb
// slots take five fields because a size comes just before the variant; slots from 14 on have no
// size and take four. For the civilian look, which starts at 18 with the overall scale, slot 1 has
// its size at 19 and its variant at 20, and slot 14 has its variant at 18 + 66 = 84.
int VariantPos(int id, int slot) {
  return slot <= no_limbs ? LookStart(id) + 2 + (slot - 1) * 5
                          : LookStart(id) + 66 + (slot - 14) * 4;
}

// Matches any part of a line, so tests can look for the telling fragment without fixing the whole
// wording.
bool Mentions(const RosterReport& report, const std::string& what) {
  return std::any_of(report.begin(), report.end(),
                     [&](const std::string& line) { return line.find(what) != std::string::npos; });
}
std::string Lines(const RosterReport& report) {
  std::string all;
  for (const auto& line : report) all += line + "\n";
  return all;
}

// Gives each test the committed file as text and as fields, an emptied roster and a fixed random
// seed. The seed matters because arsenal slots with unusable ids are filled by random draws, and a
// failure should repeat on the next run.
class RosterFileTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    roster = {};
    SeedRandom(3);
    committed = ReadFile(hallowmere_test::SourceDir() + "/data/Characters.txt");
    // A fatal check here keeps the test body from running, so no test indexes into an empty field
    // list.
    ASSERT_FALSE(committed.empty());
    fields = Split(committed);
  }

  int Parse(const std::string& text) { return ParseDefaultChars(text, lists, report); }

  // Every field of every row holds a value: writing reports no absent one.
  static void ExpectEveryRowComplete() {
    RosterReport writeReport;
    WriteDefaultChars(writeReport);
    EXPECT_TRUE(writeReport.empty()) << Lines(writeReport);
  }

  std::string committed;
  std::vector<std::string> fields;
  ArsenalLists lists = Lists();
  RosterReport report;
};

TEST_F(RosterFileTest, CommittedRosterReadsCleanAndWritesBackByteForByte) {
  EXPECT_EQ(Parse(committed), no_chars);
  EXPECT_TRUE(report.empty()) << Lines(report);
  RosterReport writeReport;
  // The writer works from the roster the parse above has just filled, so the two calls can't be
  // swapped.
  EXPECT_EQ(WriteDefaultChars(writeReport), committed);
  EXPECT_TRUE(writeReport.empty()) << Lines(writeReport);
}

TEST_F(RosterFileTest, CommittedRosterIsAVariedCity) {
  Parse(committed);
  int teams[3] = {};
  int women = 0;
  int powerless = 0;
  std::vector<std::string> names;
  for (std::size_t c = 1; c <= no_chars; ++c) {
    // Three counters are enough because the parser turns a team of 3 into 0, as the out-of-range
    // cases below check.
    teams[static_cast<int>(roster.charTeam[c])]++;
    women += roster.charGender[c] == 1;
    powerless += roster.charTransform[c] == 0;
    names.push_back(roster.charName[c][kCivilian]);
    names.push_back(roster.charName[c][kSuper]);
    const double home = roster.charHome[c];
    EXPECT_TRUE(home >= 1 && home <= 40) << c;
    for (double out : {6, 9, 16, 27, 30, 34, 35}) EXPECT_NE(home, out) << c;
  }
  // Sorting brings equal names together, so one pass over neighbours finds a repeat anywhere among
  // both names of all characters, including a character whose two names are the same.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name twice";
  for (int t : teams) EXPECT_GT(t, no_chars / 4);
  EXPECT_GT(women, no_chars / 5);
  EXPECT_GT(powerless, 0);
}

TEST_F(RosterFileTest, TintsAreWrittenToHundredthsHalvesUp) {
  Parse(committed);
  roster.charR[1][kCivilian][kSlotHead] = 0.125;
  roster.charG[1][kCivilian][kSlotHead] = 1.234;
  roster.charB[1][kCivilian][kSlotHead] = -0.125;
  RosterReport writeReport;
  const auto written = Split(WriteDefaultChars(writeReport));
  // Red directly follows the variant. Rounding halves up takes 12.5 hundredths to 13 and -12.5 to
  // -12; the negative value is there because rounding away from zero would give -0.13 instead.
  const std::size_t red = At(1, VariantPos(kCivilian, kSlotHead) + 1);
  EXPECT_EQ(written[red], "0.13");
  EXPECT_EQ(written[red + 1], "1.23");
  EXPECT_EQ(written[red + 2], "-0.12");
}

TEST_F(RosterFileTest, OutOfRangeFieldsTakeSafeValuesAndAreReported) {
  struct Case {
    int position;
    const char* text;
    std::function<double()> read;
    double expected;
    bool reported;
  };
  // The inner lambda copies `id` and `slot`, since it is called long after this one has returned.
  auto limb = [](int id, int slot) {
    return [=] {
      return roster.charLimb[1][static_cast<std::size_t>(id)][static_cast<std::size_t>(slot)];
    };
  };
  // Refers to the table itself and not to its elements, so the reader still finds the current
  // value after `roster = {}` has replaced the contents.
  auto one = [](std::vector<double>& table) { return [&table] { return table[1]; }; };
  const int stanceCiv = 334;
  // Most refused values fall back to a default, while numeric stats go to the nearest bound: a
  // scale of 9 becomes 100, but a stat of 250 becomes 200. Many refused values are paired with an
  // accepted one near the limit. 4294967346 is 2^32 + 50, so narrowing it to 32 bits before the
  // range check would turn it into 50 and hide the overflow. "12.7" and " 75 " show that dropping
  // a fraction or surrounding spaces is not reported.
  const std::vector<Case> cases = {
      {VariantPos(kCivilian, kSlotHead), "130", limb(kCivilian, kSlotHead), 1, true},
      {VariantPos(kCivilian, kSlotHead), "124", limb(kCivilian, kSlotHead), 124, false},
      {VariantPos(kSuper, kSlotHips), "-3", limb(kSuper, kSlotHips), 1, true},
      {VariantPos(kSuper, kSlotLeftHand), "9", limb(kSuper, kSlotLeftHand), 1, true},
      {VariantPos(kCivilian, kSlotHairstyle), "130", limb(kCivilian, kSlotHairstyle), 0, true},
      {VariantPos(kCivilian, kSlotHairstyle), "90", limb(kCivilian, kSlotHairstyle), 90, false},
      {VariantPos(kSuper, kSlotRightGlove), "6", limb(kSuper, kSlotRightGlove), 0, true},
      {VariantPos(kSuper, kSlotHeadwear2), "97", limb(kSuper, kSlotHeadwear2), 97, false},
      {3, "2", one(roster.charGender), 0, true},
      {4, "42", one(roster.charHome), 0, true},
      {5, "3", one(roster.charTeam), 0, true},
      {6, "161", one(roster.charPartner), 0, true},
      {7, "-1", one(roster.charLover), 0, true},
      {9, "160", one(roster.charEnemy), 160, false},
      {10, "abc", [] { return roster.charStat[1][1]; }, 50, true},
      // Stats are clamped to their identity's range, as the game clamps them.
      {17, "250", [] { return roster.charStat[1][8]; }, 200, true},
      {17, "2000000000", [] { return roster.charStat[1][8]; }, 200, true},
      {17, "4294967346", [] { return roster.charStat[1][8]; }, 200, true},
      {11, "2e9", [] { return roster.charStat[1][2]; }, 99, true},
      {12, "-2e9", [] { return roster.charStat[1][3]; }, 50, true},
      {13, "99", [] { return roster.charStat[1][4]; }, 99, false},
      {14, "200", [] { return roster.charStat[1][5]; }, 200, false},
      {LookStart(kCivilian), "12.7", [] { return roster.charScale[1][kCivilian][0]; }, 12, false},
      {LookStart(kCivilian), "2e9", [] { return roster.charScale[1][kCivilian][0]; }, 100, true},
      {LookStart(kSuper), "9", [] { return roster.charScale[1][kSuper][0]; }, 100, true},
      {VariantPos(kSuper, kSlotBody) - 1, "2000000000",
       [] { return roster.charScale[1][kSuper][kSlotBody]; }, 100, true},
      {VariantPos(kSuper, kSlotBody) - 1, "49",
       [] { return roster.charScale[1][kSuper][kSlotBody]; }, 100, true},
      {VariantPos(kSuper, kSlotBody) - 1, "200",
       [] { return roster.charScale[1][kSuper][kSlotBody]; }, 200, false},
      {VariantPos(kSuper, kSlotBody) + 1, "2e9", [] { return roster.charR[1][kSuper][kSlotBody]; },
       1, true},
      {VariantPos(kCivilian, kSlotHead) + 3, "-0.5",
       [] { return roster.charB[1][kCivilian][kSlotHead]; }, 1, true},
      {VariantPos(kCivilian, kSlotHead) + 2, "2.19",
       [] { return roster.charG[1][kCivilian][kSlotHead]; }, 2.19, false},
      {VariantPos(kSuper, kSlotBody) + 1, "x", [] { return roster.charR[1][kSuper][kSlotBody]; }, 1,
       true},
      {LookStart(kSuper) + 142, "4", [] { return roster.charEyes[1][kSuper]; }, 2, true},
      {stanceCiv, "0", [] { return roster.charStance[1][kCivilian]; }, 1, true},
      {stanceCiv + 1, "7", [] { return roster.charStance[1][kSuper]; }, 1, true},
      {336, "-1", one(roster.charTransform), -1, false},
      {336, "6", one(roster.charTransform), 0, true},
      {337, "27", one(roster.charTrigger), 0, true},
      {338, "5", one(roster.charFlight), 0, true},
      {339, "76", one(roster.charProp), 0, true},
      {339, " 75 ", one(roster.charProp), 75, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "field " << k.position << " = \"" << k.text << "\"");
    // Without this reset, a value left by the previous case could pass for the expected one.
    roster = {};
    report.clear();
    auto edited = fields;
    edited[At(1, k.position)] = k.text;
    EXPECT_EQ(Parse(Join(edited)), no_chars);
    EXPECT_EQ(k.read(), k.expected);
    // The closing " (" ends the field number, so field 3 can't be matched by a line about field
    // 33.
    const std::string where =
        "record 1 \"" + fields[1] + "\" field " + std::to_string(k.position) + " (";
    EXPECT_EQ(Mentions(report, where), k.reported) << Lines(report);
    // An exact count also shows that the bad field did not upset its neighbours.
    EXPECT_EQ(report.size(), k.reported ? 1u : 0u) << Lines(report);
  }
}

TEST_F(RosterFileTest, ReportsNameTheFieldTheyAreAbout) {
  struct Case {
    int position;
    std::string label;
  };
  const std::vector<Case> cases = {
      {10, "civilian reputation"},
      {17, "super speed"},
      {LookStart(kSuper) + 1, "super hips size"},
      {VariantPos(kSuper, kSlotLeftHand), "super left hand variant"},
      {VariantPos(kCivilian, kSlotBeard) + 3, "civilian beard blue"},
      {LookStart(kCivilian) + 142, "civilian demeanour"},
      {319, "leg-end ground move 1"},
      {324, "strike 1"},
      {339, "signature prop"},
  };
  for (const Case& k : cases) {
    roster = {};
    report.clear();
    auto edited = fields;
    // A "?" is no number, so it is refused in any numeric field whatever its range. Using record 2
    // shows that the report counts records and picks up the right name.
    edited[At(2, k.position)] = "?";
    Parse(Join(edited));
    EXPECT_TRUE(Mentions(report, "record 2 \"" + fields[At(2, 1)] + "\" field " +
                                     std::to_string(k.position) + " (" + k.label + "): \"?\""))
        << Lines(report);
  }
}

TEST_F(RosterFileTest, ArsenalIdsOutsideTheirSlotsListAreDrawnAfresh) {
  struct Case {
    int position;
    const char* text;
    std::function<double()> read;
    const std::vector<int>* list;
  };
  const std::vector<Case> cases = {
      {304, "9999", [] { return roster.charMove[1][1]; }, &kMoves},
      {304, "217", [] { return roster.charMove[1][1]; }, &kMoves},  // a gap in the list
      {314, "411", [] { return roster.charGroundMove[1][1][1]; }, &kGroundHead},  // leg end's
      {324, "1101", [] { return roster.charAttack[1][1]; }, &kStrikeUpper},       // another slot's
      {333, "junk", [] { return roster.charCrush[1][5]; }, &kCrushFlying},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "field " << k.position << " = " << k.text);
    roster = {};
    report.clear();
    auto edited = fields;
    edited[At(1, k.position)] = k.text;
    Parse(Join(edited));
    // The replacement is random, so the check is that it belongs to the slot's list, not that it
    // equals a given id.
    EXPECT_TRUE(Contains(*k.list, k.read())) << k.read();
    EXPECT_TRUE(Mentions(report, "field " + std::to_string(k.position) + " (")) << Lines(report);
  }
}

TEST_F(RosterFileTest, EmptyArsenalSlotsAreFilledFromTheirListsNeverWithTheFirstMove) {
  auto edited = fields;
  for (int c = 1; c <= no_chars; ++c) {
    // Fields 304 to 333 hold the whole arsenal: ten moves, five head-end and five leg-end ground
    // moves, five strikes and five crushes.
    for (int position = 304; position <= 333; ++position) edited[At(c, position)] = "0";
  }
  Parse(Join(edited));
  EXPECT_TRUE(report.empty()) << Lines(report);  // an empty slot is not a fault
  for (std::size_t c = 1; c <= no_chars; ++c) {
    for (std::size_t k = 1; k <= kMoveSlots; ++k) {
      EXPECT_TRUE(Contains(kMoves, roster.charMove[c][k]));
      EXPECT_NE(roster.charMove[c][k], 210);
    }
    for (std::size_t k = 1; k <= kGroundMoveSlots; ++k) {
      EXPECT_TRUE(Contains(kGroundHead, roster.charGroundMove[c][1][k]));
      EXPECT_TRUE(Contains(kGroundLeg, roster.charGroundMove[c][2][k]));
      EXPECT_NE(roster.charGroundMove[c][1][k], 410);
      // 411 is itself a leg-end id, so the membership check above would let it through; the fill
      // has to leave it out.
      EXPECT_NE(roster.charGroundMove[c][2][k], 411);
    }
    // Indexed by slot from 1, hence the null at 0. Slots 3 and 4 share a list here, and among the
    // crushes slots 1 and 2 do so as well.
    const std::vector<int>* strikes[] = {nullptr,     &kStrikeUpper, &kStrikeLower,
                                         &kStrikeBig, &kStrikeBig,   &kStrikeFlying};
    const std::vector<int>* crushes[] = {nullptr,    &kCrushStomp, &kCrushStomp,
                                         &kCrushBig, &kCrushBig,   &kCrushFlying};
    for (std::size_t k = 1; k <= 5; ++k) {
      EXPECT_TRUE(Contains(*strikes[k], roster.charAttack[c][k]));
      EXPECT_TRUE(Contains(*crushes[k], roster.charCrush[c][k]));
    }
  }
}

TEST_F(RosterFileTest, ABarInANameIsWrittenAsASlashAndTheFileStaysWhole) {
  Parse(committed);
  roster.charName[5][kSuper] = "Mister|Pipe";
  RosterReport writeReport;
  const std::string text = WriteDefaultChars(writeReport);
  ASSERT_EQ(writeReport.size(), 1u);
  EXPECT_TRUE(Mentions(writeReport, "record 5 field 2 (super name)")) << Lines(writeReport);

  roster = {};
  EXPECT_EQ(Parse(text), no_chars);
  EXPECT_TRUE(report.empty()) << Lines(report);
  EXPECT_EQ(roster.charName[5][kSuper], "Mister/Pipe");
  // A bar written as it stands would split the name in two and push every later field along by
  // one. The next record's name and the last field of the last record would both show such a
  // shift.
  EXPECT_EQ(roster.charName[6][kCivilian], fields[At(6, 1)]);
  EXPECT_EQ(ToWhole(roster.charProp[no_chars]), std::stoi(fields[At(no_chars, 339)]));
}

TEST_F(RosterFileTest, AnEmptyFileGivesPlainCharactersOutOfPlay) {
  // Text counts as a field only when a bar closes it, so all three inputs hold none.
  for (const char* text : {"", "\n", "no bars at all"}) {
    SCOPED_TRACE(text);
    roster = {};
    report.clear();
    EXPECT_EQ(Parse(text), 0);
    EXPECT_TRUE(Mentions(report, "no field")) << Lines(report);
    EXPECT_TRUE(Mentions(report, "rows 1-160 not in the file")) << Lines(report);
    for (std::size_t c = 1; c <= no_chars; ++c) {
      EXPECT_EQ(roster.charLocation[c], 0);
      EXPECT_EQ(roster.charLimb[c][kCivilian][kSlotHead], 1);
      EXPECT_EQ(roster.charScale[c][kSuper][0], 100);
    }
    // Rows filled with defaults must be as writable as rows that were read.
    ExpectEveryRowComplete();
  }
}

TEST_F(RosterFileTest, ATruncatedFileKeepsWhatItHoldsAndFillsTheRest) {
  // The count says 160; the text stops inside field 101 of record 3.
  std::string text = Join(fields, At(3, 101)) + fields[At(3, 101)].substr(0, 1);
  // The kept part is the count, two whole records and 100 fields of the third: 1 + 678 + 100 = 779
  // fields. The character after them has no closing bar, so it is reported and not used as field
  // 101.
  EXPECT_EQ(Parse(text), no_chars);
  EXPECT_TRUE(Mentions(report, "after the last \"|\"")) << Lines(report);
  EXPECT_TRUE(Mentions(report, "record 3 ends after field 100 of 339")) << Lines(report);
  EXPECT_TRUE(Mentions(report, "rows 4-160 missing")) << Lines(report);
  EXPECT_EQ(report.size(), 3u) << Lines(report);

  EXPECT_EQ(roster.charName[2][kSuper], fields[At(2, 2)]);
  EXPECT_EQ(ToWhole(roster.charProp[2]), std::stoi(fields[At(2, 339)]));
  EXPECT_EQ(roster.charName[3][kCivilian], fields[At(3, 1)]);
  EXPECT_EQ(roster.charStance[3][kSuper], 1);  // beyond the cut: defaults
  EXPECT_TRUE(roster.charName[4][kCivilian].empty());
  EXPECT_EQ(roster.charLocation[4], 0);
  ExpectEveryRowComplete();
}

TEST_F(RosterFileTest, CountsThatAreNotCountsReadTheRecordsPresent) {
  // Covers text, nothing, a negative number and a word that number parsers may accept as a value.
  for (const char* count : {"abc", "", "-4", "nan"}) {
    SCOPED_TRACE(count);
    roster = {};
    report.clear();
    auto edited = fields;
    edited[0] = count;
    EXPECT_EQ(Parse(Join(edited)), no_chars);
    EXPECT_TRUE(Mentions(report, "is not a count")) << Lines(report);
    EXPECT_EQ(report.size(), 1u) << Lines(report);
    RosterReport writeReport;
    // Getting the committed text back shows that only the count was doubted and every record was
    // still read.
    EXPECT_EQ(WriteDefaultChars(writeReport), committed);
  }
}

TEST_F(RosterFileTest, ACountAbove160ReadsTheFirst160) {
  auto edited = fields;
  edited[0] = "200";
  // Forty more records, copies of the first, that must not land anywhere.
  for (int extra = 0; extra < 40; ++extra) {
    // Skips the count and copies one record's worth of fields. The range comes from `fields`, not
    // `edited`, so growing `edited` doesn't invalidate it.
    edited.insert(edited.end(), fields.begin() + 1, fields.begin() + 1 + kRecordFields);
  }
  EXPECT_EQ(Parse(Join(edited)), no_chars);
  EXPECT_TRUE(Mentions(report, "above 160")) << Lines(report);
  EXPECT_EQ(report.size(), 1u) << Lines(report);
  RosterReport writeReport;
  EXPECT_EQ(WriteDefaultChars(writeReport), committed);
}

TEST_F(RosterFileTest, ASmallerCountLeavesTheRowsAboveItAsTheyWere) {
  Parse(committed);
  // The location is not a field of the file, so 25 serves as a marker: it lasts only if the second
  // read leaves row 3 alone. The roster is deliberately not cleared between the two reads.
  roster.charLocation[3] = 25;
  report.clear();
  auto edited = fields;
  edited[0] = "2";
  edited[At(1, 2)] = "Renamed";
  EXPECT_EQ(Parse(Join(edited)), 2);
  EXPECT_EQ(roster.charName[1][kSuper], "Renamed");
  EXPECT_EQ(roster.charName[3][kSuper], fields[At(3, 2)]);
  EXPECT_EQ(roster.charLocation[3], 25);
  EXPECT_TRUE(Mentions(report, "records beyond 2 ignored")) << Lines(report);
}

TEST_F(RosterFileTest, ReadingSetsTheUnusedLooksAndResetsEachRow) {
  std::vector<int> reset;
  // Stands in for the world and records which row each reset is for.
  rosterServices.relocateChar = [&](int c, int, int, int) { reset.push_back(c); };
  rosterServices.randomLocation = [](int) { return 7; };
  Parse(committed);
  // The hook refers to the local `reset`, so it has to be removed before this test returns.
  rosterServices = {};
  EXPECT_EQ(reset.size(), static_cast<std::size_t>(no_chars));
  for (std::size_t slot = 0; slot <= kSlotCount; ++slot) {
    EXPECT_EQ(roster.charLimb[8][kIdentityLive][slot], 0);
    EXPECT_EQ(roster.charR[8][kIdentityLive][slot], 1);
  }
  EXPECT_EQ(roster.charLimb[8][kSuper][0], 0);
  EXPECT_EQ(roster.charB[8][kCivilian][0], 1);
  // NaN compares unequal even to itself, so an equality check could not confirm it.
  EXPECT_TRUE(std::isnan(roster.charAttack[8][0]));
  EXPECT_EQ(roster.charHP[8], 1000);
}

}  // namespace
