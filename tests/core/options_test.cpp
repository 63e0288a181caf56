/*
 * Checks the option table and the functions that step, display and load options through its rows.
 * A row is found by field name or by store key, and its limits decide how a step ends and which
 * stored values are accepted. Most tests change the global opt through a row and then read it
 * back. Log lines are captured because a refused stored value has to leave a message.
 */
#include "core/options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/log.h"
#include "test_support.h"

namespace {

class OptionsTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The sink holds a pointer to this fixture, so TearDown must take it out again.
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { lines_.push_back(line); });
  }
  void TearDown() override { platform::SetLogSink(nullptr); }

  static const OptionRow& Row(const char* field) {
    const OptionRow* row = FindOption(field);
    EXPECT_NE(row, nullptr) << field;
    return *row;
  }

  std::vector<std::string> lines_;
};

TEST_F(OptionsTest, ScreenOptionsStepAsTheirBoxesDo) {
  struct Case {
    const char* field;
    double min, max, step;
    int delay;
    bool wraps;
  };
  const std::vector<Case> cases = {
      {"optResolution", 0, 3, 1, 5, true},         {"optFullscreen", 0, 2, 1, 5, true},
      {"optFrameRate", 15, 30, 1, 2, false},       {"optMusicVol", 0, 100, 5, 2, false},
      {"optPopulation", 25, 100, 5, 2, false},     {"optGore", 0, 1, 1, 5, true},
      {"optControllers", 0, 1, 1, 5, true},        {"optMultiplayer", 0, 3, 1, 5, true},
      {"optButtonSize", 0.7, 1.2, 0.05, 2, false},
  };
  // Each option is tried at both ends of its range. A wrapping one goes round, so optResolution
  // steps from 3 to 0 and from 0 to 3; the others stay put, so optFrameRate holds at 30 and at 15.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const OptionRow& row = Row(c.field);
    EXPECT_EQ(row.delay, c.delay);
    SetOptionValue(row, c.max);
    EXPECT_DOUBLE_EQ(StepOption(row, +1), c.wraps ? c.min : c.max);
    SetOptionValue(row, c.min);
    EXPECT_DOUBLE_EQ(StepOption(row, -1), c.wraps ? c.max : c.min);
    // This step starts where the one before it ended. A wrapping option is then at its maximum and
    // returns to the minimum, while a holding one is still at its minimum and moves up by one
    // step, such as 15 to 16.
    EXPECT_NEAR(StepOption(row, +1), c.wraps ? c.min : c.min + c.step, 1e-9);
  }
}

TEST_F(OptionsTest, DisplaysFollowTheirBoxes) {
  struct Case {
    const char* field;
    double value;
    const char* shown;
  };
  // The frame rate is shown as 100% at 15 plus 10 points for each step above it, so 18 reads 130%.
  // The button size is shown as a hundredfold, so 1.15 reads 115%.
  const std::vector<Case> cases = {
      {"optFrameRate", 15, "100%"},
      {"optFrameRate", 18, "130%"},
      {"optFrameRate", 30, "250%"},
      {"optMusicVol", 55, "55%"},
      {"optPopulation", 25, "25%"},
      {"optButtonSize", 0.7, "70%"},
      {"optButtonSize", 1.15, "115%"},
      {"optResolution", 0, "Stretched"},
      {"optResolution", 3, "Contained"},
      {"optGore", 0, "Off"},
      {"optControllers", 1, "On"},
      {"optMultiplayer", 2, "Co-op"},
      {"optFullscreen", 1, "Fullscreen (Low)"},
      {"optResolution", 7, "7"},  // a value without a label shows as its number
      {"optFX", 2, "2"},
  };
  for (const Case& c : cases) {
    // The setter does not limit the value to the row's range; the case with optResolution at 7
    // relies on that.
    SetOptionValue(Row(c.field), c.value);
    EXPECT_EQ(OptionDisplay(Row(c.field)), c.shown) << c.field << " = " << c.value;
  }
}

TEST_F(OptionsTest, EdgeCasesOfTheOptionsScreens) {
  const OptionRow& speed = Row("optFrameRate");
  opt.optFrameRate = 30;
  StepOption(speed, +1);
  EXPECT_EQ(opt.optFrameRate, 30);
  EXPECT_EQ(OptionDisplay(speed), "250%");

  const OptionRow& resolution = Row("optResolution");
  opt.optResolution = 3;
  StepOption(resolution, +1);
  EXPECT_EQ(OptionDisplay(resolution), "Stretched");
  StepOption(resolution, -1);
  EXPECT_EQ(OptionDisplay(resolution), "Contained");

  // Six presses down from 1 reach 0.7 despite the inexact step, and a seventh holds there.
  const OptionRow& buttons = Row("optButtonSize");
  for (int i = 0; i < 7; ++i) StepOption(buttons, -1);
  EXPECT_DOUBLE_EQ(opt.optButtonSize, 0.7);
  EXPECT_EQ(OptionDisplay(buttons), "70%");

  // A whole option drops the fraction instead of rounding it.
  SetOptionValue(Row("optPopulation"), 57.5);
  EXPECT_EQ(opt.optPopulation, 57);
}

TEST_F(OptionsTest, TableStartsMatchTheStartValuesAndKeysFollowTheStoreOrder) {
  // A newly built Options carries the defaults of the struct itself, so the table is compared with
  // them and not with the current opt.
  const Options fresh;
  std::vector<std::string> keys;
  for (const OptionRow& row : OptionTable()) {
    // The row holds a pointer to a member of Options, either whole or real. A row with neither,
    // whose value is kept elsewhere, skips both comparisons.
    if (row.whole != nullptr) {
      EXPECT_EQ(row.start, fresh.*row.whole) << row.field;
    }
    if (row.real != nullptr) {
      EXPECT_EQ(row.start, fresh.*row.real) << row.field;
    }
    EXPECT_EQ(row.whole != nullptr, row.kind == OptionKind::kWhole) << row.field;
    EXPECT_TRUE(row.start >= row.min && row.start <= row.max) << row.field;
    if (row.storeKey != nullptr) {
      keys.push_back(row.storeKey);
      // Compares addresses, so two rows sharing a store key would fail here: the lookup can return
      // only one of them.
      EXPECT_EQ(FindStoredOption(row.storeKey), &row);
    }
  }
  const std::vector<std::string> expected = {
      "optControl",    "optControllers", "optFrameRate",  "optSpeedUp",    "optSaving",
      "optPopulation", "optGameOver",    "optFullscreen", "optResolution", "camZoom",
      "optDisplays",   "optLighting",    "optShadows",    "optFX",         "optGore",
      "optButtonSize", "optBlocking",    "optMusicVol"};
  // The order counts as well as the names, so moving a stored row within the table fails this
  // check.
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(Row("optMultiplayer").storeKey, nullptr);
  EXPECT_EQ(FindOption("optNoSuchThing"), nullptr);
  EXPECT_EQ(FindStoredOption("optMultiplayer"), nullptr);
}

TEST_F(OptionsTest, StoredValuesAreConvertedByKind) {
  EXPECT_TRUE(ReadStoredOption("optPopulation", 57.5));
  EXPECT_EQ(opt.optPopulation, 57);
  EXPECT_TRUE(ReadStoredOption("optButtonSize", 0));  // a stored 0 reads as 1
  EXPECT_EQ(opt.optButtonSize, 1);
  EXPECT_TRUE(ReadStoredOption("optButtonSize", 0.85));
  EXPECT_EQ(opt.optButtonSize, 0.85);
  EXPECT_TRUE(ReadStoredOption("optResolution", 2));
  EXPECT_EQ(opt.optResolution, 2);
  EXPECT_TRUE(lines_.empty());

  // camZoom's row checks the value; the camera keeps the field itself.
  EXPECT_EQ(CheckStoredOption(Row("camZoom"), 1.5), 1.5);
  // The value passed the check above, yet the result is false because no field of Options took it.
  EXPECT_FALSE(ReadStoredOption("camZoom", 1.5));
  EXPECT_FALSE(OptionValue(Row("camZoom")).has_value());
}

TEST_F(OptionsTest, DamagedStoredValuesChangeNothingAndAreLogged) {
  struct Case {
    const char* key;
    double stored;
  };
  // The cases lie below the range, above it, or are not finite. NaN needs its own case because
  // each ordered comparison with it is false, so a test for "too small or too large" alone would
  // let it through.
  const std::vector<Case> cases = {
      {"optFrameRate", 0},
      {"optFrameRate", 1e9},
      {"optPopulation", -5},
      {"optButtonSize", 40},
      {"optMusicVol", NAN},
      {"optFX", INFINITY},
      {"optResolution", 4},
      {"camZoom", 0},
      {"optFrameRate", 4294967314.0},  // 2^32 + 18: a whole conversion would wrap it to 18
  };
  for (const Case& c : cases) {
    // Emptied for each case so that the count below covers one refusal only.
    lines_.clear();
    // A copy taken before the call shows whether a refused value still reached one of the fields
    // these cases aim at.
    const Options before = opt;
    EXPECT_FALSE(ReadStoredOption(c.key, c.stored)) << c.key;
    EXPECT_EQ(lines_.size(), 1u) << c.key;
    if (!lines_.empty()) {
      EXPECT_NE(lines_[0].find(c.key), std::string::npos) << lines_[0];
    }
    EXPECT_EQ(opt.optFrameRate, before.optFrameRate);
    EXPECT_EQ(opt.optPopulation, before.optPopulation);
    EXPECT_EQ(opt.optButtonSize, before.optButtonSize);
    EXPECT_EQ(opt.optMusicVol, before.optMusicVol);
    EXPECT_EQ(opt.optFX, before.optFX);
    EXPECT_EQ(opt.optResolution, before.optResolution);
  }
  lines_.clear();
  // A key that no row has is refused too.
  EXPECT_FALSE(ReadStoredOption("noSuchKey", 1));
}

}  // namespace
