#include "ui/names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "core/random.h"
#include "platform/log.h"
#include "test_support.h"
#include "ui/name_tables.h"

namespace {

using hallowmere_test::GameTest;
using Table = std::span<const std::string_view>;

std::vector<std::string> Words(const std::string& name) {
  std::vector<std::string> words;
  std::size_t start = 0;
  for (std::size_t space = name.find(' '); space != std::string::npos;
       space = name.find(' ', start)) {
    words.push_back(name.substr(start, space - start));
    start = space + 1;
  }
  words.push_back(name.substr(start));
  return words;
}

std::set<std::string> AsSet(Table table) { return {table.begin(), table.end()}; }

// Within five standard errors of the chance over n draws.
void ExpectChance(int count, int n, double chance, const std::string& what) {
  const double tolerance = 5 * std::sqrt(chance * (1 - chance) / n);
  EXPECT_NEAR(static_cast<double>(count) / n, chance, tolerance) << what;
}

// Captures the log lines of one test.
class LogCapture {
 public:
  LogCapture() {
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { lines_.push_back(line); });
  }
  ~LogCapture() { platform::SetLogSink(nullptr); }
  bool Contains(const std::string& line) const {
    for (const auto& l : lines_)
      if (l == line) return true;
    return false;
  }

 private:
  std::vector<std::string> lines_;
};

using NamesTest = GameTest;

// A new city: every row generated in order, as the character generator does, twice over, so the
// second pass also meets the names of rows not yet regenerated; then the scratch row.
TEST_F(NamesTest, WholeRosterGetsUniqueNamesOfTheRightForm) {
  const auto male = AsSet(textFirstName), female = AsSet(textFemaleName),
             surnames = AsSet(textSurname);
  for (std::uint64_t seed : {11u, 12u, 13u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    roster = {};
    SeedRandom(seed);
    LogCapture quiet;  // redraws log a line each
    for (int pass = 0; pass < 2; ++pass) {
      for (int row = 1; row <= no_chars + 1; ++row) {
        const int c = row % (no_chars + 1);  // rows 1..160, then the scratch row
        auto& names = roster.charName[static_cast<std::size_t>(c)];
        roster.charGender[static_cast<std::size_t>(c)] = Rnd(0, 2) == 0 ? 1 : 0;
        names[kCivilian] = names[kSuper] = "";
        names[kCivilian] = GenerateName(c, kCivilian);
        names[kSuper] = GenerateName(c, kSuper);
      }
      std::set<std::string> seen;
      for (int c = 1; c <= no_chars; ++c) {
        const auto& names = roster.charName[static_cast<std::size_t>(c)];
        for (int id : {kCivilian, kSuper}) {
          EXPECT_FALSE(names[id].empty()) << "char " << c;
          EXPECT_TRUE(seen.insert(names[id]).second) << names[id] << " twice, char " << c;
        }
        const auto words = Words(names[kCivilian]);
        ASSERT_EQ(words.size(), 2u) << names[kCivilian];
        const bool isFemale = roster.charGender[static_cast<std::size_t>(c)] == 1;
        EXPECT_TRUE((isFemale ? female : male).contains(words[0])) << names[kCivilian];
        EXPECT_TRUE(surnames.contains(words[1])) << names[kCivilian];
      }
      // Row 0 is tested against rows 1..160 only.
      for (int id : {kCivilian, kSuper})
        EXPECT_FALSE(seen.contains(roster.charName[0][id])) << roster.charName[0][id];
    }
  }
}

TEST(ConformNameToGenderTest, SwitchesWholeGenderedWords) {
  struct Case {
    const char* name;
    double gender;
    const char* expected;
  };
  const Case cases[] = {
      {"Comet Man", 1, "Comet Woman"},
      {"Comet King", 1, "Comet Queen"},
      {"Mister Comet", 1, "Miss Comet"},
      {"Comet Boy", 1, "Comet Girl"},
      {"Comet Guy", 1, "Comet Gal"},
      {"Male Comet", 1, "Female Comet"},
      {"Prince Comet", 1, "Princess Comet"},
      {"Mister Comet King", 1, "Miss Comet Queen"},  // every switch runs
      {"Man Man", 1, "Woman Man"},                   // the first such word only
      {"Bolt-Man", 1, "Bolt-Woman"},                 // a hyphen ends a word
      {"Manta Man", 1, "Manta Woman"},               // not inside a longer word
      {"Princess Comet", 1, "Princess Comet"},       // already switched
      {"Comet Woman", 1, "Comet Woman"},
      {"Miss Comet", 1, "Miss Comet"},
      {"Frogman", 1, "Frogman"},
      {"comet man", 1, "comet man"},  // case-sensitive
      {"Comet Queen", 0, "Comet King"},
      {"Comet Woman", 0, "Comet Man"},
      {"Miss Comet", 0, "Mister Comet"},
      {"Female Comet", 0, "Male Comet"},
      {"Princess Comet", 0, "Prince Comet"},
      {"Comet Girl", 0, "Comet Boy"},
      {"Galeforce Gal", 0, "Galeforce Guy"},
      {"Galeforce", 0, "Galeforce"},
      {"Mission Girl", 0, "Mission Boy"},
      {"Comet Man", 0, "Comet Man"},
      {"Comet Queen", 2, "Comet King"},  // any gender but 1 is male
      {"Comet Queen", std::nan(""), "Comet King"},
      {"", 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConformNameToGender(c.name, c.gender), c.expected)
        << "'" << c.name << "', gender " << c.gender;
}

TEST(ShortNameTest, PicksFirstOrLastWord) {
  struct Case {
    const char* name;
    int detail;
    const char* expected;
  };
  const Case cases[] = {
      {"Tobin Marsh", 0, "Tobin"},  {"Tobin Marsh", 1, "Marsh"},
      {"Tobin Marsh", -1, "Tobin"}, {"Tobin Marsh", 5, "Marsh"},
      {"The Comet", 0, "Comet"},    {"the Comet", 0, "Comet"},
      {"THE Comet", 0, "Comet"},    {"Theo Marsh", 0, "Theo"},
      {"Nimbus", 0, "Nimbus"},      {"Nimbus", 1, "Nimbus"},
      {"Ana Maria Vell", 0, "Ana"}, {"Ana Maria Vell", 1, "Vell"},
      {"Ana  Vell", 1, "Vell"},     {"", 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShortName(c.name, c.detail), c.expected) << "'" << c.name << "', " << c.detail;
}

// The patterns of a super name come up 1/8, 1/4, 1/4, 1/4, 1/8; a uniform draw would pass every
// other test. The roster holds only names no draw can meet except through pattern 0, whose
// drawn names are free once conformed, so every call returns its first draw.
TEST_F(NamesTest, SuperNamePatternsComeUpAtTheirOdds) {
  const auto adjectives = AsSet(textAdjective), nouns = AsSet(textNoun);
  struct Sample {
    double gender;
    const char* civilian;
    const char* rosterWord;  // the gendered word in the roster's super names
    const char* young;
    const char* grown;
  };
  for (const Sample& s : {Sample{0, "Tobin Marsh", "Woman", "Boy", "Man"},
                          Sample{1, "Orla Venn", "Man", "Girl", "Woman"}}) {
    SCOPED_TRACE(s.civilian);
    roster = {};
    SeedRandom(2718);
    for (int c = 1; c <= no_chars; ++c) {
      roster.charName[static_cast<std::size_t>(c)][kCivilian] = "Civ" + std::to_string(c);
      roster.charName[static_cast<std::size_t>(c)][kSuper] =
          "Marker" + std::to_string(c) + " " + s.rosterWord;
    }
    roster.charGender[0] = s.gender;
    roster.charName[0][kCivilian] = s.civilian;
    const auto civilianWords = Words(s.civilian);
    std::set<std::string> superNames;
    for (auto name : textSuperName)
      superNames.insert(ConformNameToGender(std::string(name), s.gender));

    const int n = 8000;
    std::map<int, int> patterns;
    std::map<std::string, int> lastWords;
    for (int i = 0; i < n; ++i) {
      const std::string name = GenerateName(0, kSuper);
      const auto words = Words(name);
      int pattern = 3;
      if (name.starts_with("Marker"))
        pattern = 0;
      else if (words.back() == civilianWords[0] || words.back() == civilianWords[1])
        pattern = 2;
      else if (superNames.contains(name))
        pattern = 1;
      else if (words.back() == s.young || words.back() == s.grown)
        pattern = 4;
      if (pattern == 2 || pattern == 4) ++lastWords[words.back()];
      if (pattern == 3) {
        ASSERT_EQ(words.size(), 2u) << name;
        EXPECT_TRUE(adjectives.contains(words[0])) << name;
        EXPECT_TRUE(nouns.contains(words[1])) << name;
      }
      if (pattern == 0) {
        EXPECT_TRUE(name.ends_with(std::string(" ") + s.grown)) << name;
      }
      ++patterns[pattern];
    }
    ExpectChance(patterns[0], n, 1.0 / 8, "pattern 0");
    ExpectChance(patterns[1], n, 1.0 / 4, "pattern 1");
    ExpectChance(patterns[2], n, 1.0 / 4, "pattern 2");
    ExpectChance(patterns[3], n, 1.0 / 4, "pattern 3");
    ExpectChance(patterns[4], n, 1.0 / 8, "pattern 4");
    // Either word of the civilian name, either age word, with equal chance.
    ExpectChance(lastWords[civilianWords[0]], patterns[2], 0.5, civilianWords[0]);
    ExpectChance(lastWords[s.young], patterns[4], 0.5, s.young);
  }
}

// Every table row is drawn by Rnd(0, rows - 1): the first and last rows half as often.
TEST_F(NamesTest, FirstAndLastTableRowsComeUpHalfAsOften) {
  SeedRandom(31415);
  roster.charGender[0] = 0;
  const int n = 60000;
  std::map<std::string, int> firsts, lasts;
  for (int i = 0; i < n; ++i) {
    const auto words = Words(GenerateName(0, kCivilian));
    ++firsts[words[0]];
    ++lasts[words[1]];
  }
  const double firstRows = textFirstName.size() - 1, surnameRows = textSurname.size() - 1;
  ExpectChance(firsts[std::string(textFirstName.front())], n, 0.5 / firstRows, "first row");
  ExpectChance(firsts[std::string(textFirstName.back())], n, 0.5 / firstRows, "last row");
  ExpectChance(firsts["Mark"], n, 1 / firstRows, "a middle row");
  ExpectChance(firsts["James"], n, 2 / firstRows, "a name of two rows");
  ExpectChance(lasts[std::string(textSurname.front())], n, 0.5 / surnameRows, "first row");
  ExpectChance(lasts[std::string(textSurname.back())], n, 0.5 / surnameRows, "last row");
}

// When every draw is taken the name is still unique: the last draw gets the lowest free number.
TEST_F(NamesTest, DrawLimitEndsInANumberedFreeName) {
  roster.charGender[1] = 1;
  SeedRandom(99);
  const std::string drawn = GenerateName(1, kCivilian, 1);
  roster.charName[2][kSuper] = drawn;
  roster.charName[3][kCivilian] = drawn + " 2";
  LogCapture log;
  SeedRandom(99);
  EXPECT_EQ(GenerateName(1, kCivilian, 1), drawn + " 3");
  EXPECT_TRUE(log.Contains("'" + drawn + "' is a duplicate name of char2"));
  // A limit below one still draws once.
  SeedRandom(99);
  EXPECT_EQ(GenerateName(1, kCivilian, 0), drawn + " 3");
}

TEST_F(NamesTest, BadRowStillGetsAFreeName) {
  SeedRandom(5);
  for (int bad : {-1, no_chars + 1}) {
    EXPECT_FALSE(GenerateName(bad, kSuper).empty());
    EXPECT_FALSE(GenerateName(bad, kCivilian).empty());
  }
}

// Sizes are fixed by the tables' types; the forms are checked here.
TEST(NameTablesTest, TablesHaveTheirForms) {
  auto counts = [](Table table) {
    std::map<std::string_view, int> c;
    for (auto w : table) ++c[w];
    return c;
  };
  auto rowsOfTwo = [&](Table table) {
    int pairs = 0;
    for (const auto& [word, count] : counts(table)) {
      EXPECT_LE(count, 2) << word;
      if (count == 2) ++pairs;
    }
    return pairs;
  };
  const Table all[] = {textFirstName, textFemaleName, textSurname,
                       textSuperName, textAdjective,  textNoun};
  for (auto table : all) {
    for (auto w : table) {
      ASSERT_FALSE(w.empty());
      EXPECT_NE(w.front(), ' ') << w;
      EXPECT_NE(w.back(), ' ') << w;
      EXPECT_EQ(w.find("  "), std::string_view::npos) << w;
      EXPECT_EQ(w.find('|'), std::string_view::npos) << w;  // the roster file's separator
    }
  }
  const Table oneWordTables[] = {textFirstName, textFemaleName, textSurname, textAdjective,
                                 textNoun};
  for (auto table : oneWordTables)
    for (auto w : table) EXPECT_EQ(w.find(' '), std::string_view::npos) << w;

  EXPECT_EQ(rowsOfTwo(textFirstName), 2);
  EXPECT_EQ(rowsOfTwo(textFemaleName), 3);
  EXPECT_EQ(rowsOfTwo(textSurname), 3);
  EXPECT_EQ(rowsOfTwo(textNoun), 0);
  EXPECT_EQ(rowsOfTwo(textSuperName), 0);

  int oneWord = 0, twoWords = 0, withThe = 0;
  for (auto name : textSuperName) {
    const auto words = Words(std::string(name));
    oneWord += words.size() == 1;
    twoWords += words.size() == 2;
    withThe += words[0] == "The";
  }
  EXPECT_EQ(oneWord, 34);
  EXPECT_EQ(twoWords, 46);
  EXPECT_EQ(withThe, 1);

  // Twelve rows of one word, which appears nowhere else; one other word on two rows.
  const auto adjectiveCounts = counts(textAdjective);
  for (std::size_t row = 0; row < 12; ++row) EXPECT_EQ(textAdjective[row], textAdjective[0]);
  EXPECT_EQ(adjectiveCounts.at(textAdjective[0]), 12);
  int adjectivePairs = 0;
  for (const auto& [word, count] : adjectiveCounts)
    if (word != textAdjective[0]) {
      EXPECT_LE(count, 2) << word;
      adjectivePairs += count == 2;
    }
  EXPECT_EQ(adjectivePairs, 1);

  // Civilian words land in super names, where a gendered one would be switched.
  for (auto table : {Table(textFirstName), Table(textFemaleName), Table(textSurname)})
    for (auto w : table) {
      EXPECT_EQ(ConformNameToGender(std::string(w), 0), w);
      EXPECT_EQ(ConformNameToGender(std::string(w), 1), w);
    }
  // Gendered words in both forms, so that conforming changes super names either way.
  auto switches = [](Table table, double gender) {
    int n = 0;
    for (auto w : table) n += ConformNameToGender(std::string(w), gender) != w;
    return n;
  };
  for (auto table : {Table(textSuperName), Table(textAdjective), Table(textNoun)}) {
    EXPECT_GT(switches(table, 0), 0);
    EXPECT_GT(switches(table, 1), 0);
  }
}

}  // namespace
