/*
 * Describes the user's options as rows of one table and does the stepping, display and store
 * checking from those rows. A row points at its field in the global opt through a member pointer,
 * and only OptionValue and SetOptionValue follow it. Button presses go through StepOption. Stored
 * values go through ReadStoredOption, which finds the row, has CheckStoredOption judge the value
 * and only then writes it.
 */
#include "core/options.h"

#include <cmath>
#include <cstdio>

#include "core/stores.h"
#include "core/whole_number.h"
#include "platform/log.h"

namespace {

using enum OptionEnds;
using enum OptionShow;
using Labels = std::span<const char* const>;

constexpr const char* kOnOff[] = {"Off", "On"};
// The position in the list is the option's value, so 3 shows "Contained". A label list needs max +
// 1 entries, since StepOption goes by the row's max and not by the list's length.
constexpr const char* kResolution[] = {"Stretched", "Proportionate", "Cropped", "Contained"};
constexpr const char* kWindowMode[] = {"Windowed", "Fullscreen (Low)", "Fullscreen (High)"};
constexpr const char* kMultiplayer[] = {"Off", "Versus", "Co-op", "Mystery"};

// Leaves the real member pointer null. A row has at most one of the two pointers set, and
// OptionValue and SetOptionValue choose the type by which one it is.
constexpr OptionRow Whole(const char* field, int Options::*member, double start, double min,
                          double max, double step, int delay, OptionEnds ends, const char* key,
                          OptionShow show = kNumber, Labels labels = {}) {
  return {field, OptionKind::kWhole, member, nullptr, start, min, max, step, delay, ends, key, show,
          labels};
}

constexpr OptionRow Real(const char* field, double Options::*member, double start, double min,
                         double max, double step, int delay, OptionEnds ends, const char* key,
                         OptionShow show = kNumber) {
  return {field, OptionKind::kReal, nullptr, member, start, min, max, step, delay, ends, key, show,
          {}};
}

// Options no screen changes have step 1 and no repeat delay.
constexpr OptionRow kOptionTable[] = {
    Whole("optControl", &Options::optControl, 1, 0, 2, 1, 0, kHold, "optControl"),
    Whole("optControllers", &Options::optControllers, 1, 0, 1, 1, 5, kWrap, "optControllers",
          kLabels, kOnOff),
    Whole("optFrameRate", &Options::optFrameRate, 18, 15, 30, 1, 2, kHold, "optFrameRate", kSpeed),
    Whole("optSpeedUp", &Options::optSpeedUp, 1, 0, 2, 1, 0, kHold, "optSpeedUp"),
    Whole("optSaving", &Options::optSaving, 1, 0, 1, 1, 0, kHold, "optSaving"),
    Whole("optPopulation", &Options::optPopulation, 100, 25, 100, 5, 2, kHold, "optPopulation",
          kPercent),
    Whole("optGameOver", &Options::optGameOver, 0, 0, 1, 1, 0, kHold, "optGameOver"),
    Whole("optFullscreen", &Options::optFullscreen, 0, 0, 2, 1, 5, kWrap, "optFullscreen", kLabels,
          kWindowMode),
    Whole("optResolution", &Options::optResolution, 0, 0, 3, 1, 5, kWrap, "optResolution", kLabels,
          kResolution),
    // Kept with the options, held by the camera.
    Real("camZoom", nullptr, 1, 0.1, 2, 0, 0, kHold, "camZoom"),
    Whole("optDisplays", &Options::optDisplays, 1, 0, 1, 1, 0, kHold, "optDisplays"),
    Whole("optLighting", &Options::optLighting, 1, 0, 1, 1, 0, kHold, "optLighting"),
    Whole("optShadows", &Options::optShadows, 1, 0, 1, 1, 0, kHold, "optShadows"),
    Whole("optFX", &Options::optFX, 3, 0, 3, 1, 0, kHold, "optFX"),
    Whole("optGore", &Options::optGore, 1, 0, 1, 1, 5, kWrap, "optGore", kLabels, kOnOff),
    Real("optButtonSize", &Options::optButtonSize, 1, 0.7, 1.2, 0.05, 2, kHold, "optButtonSize",
         kHundredths),
    Whole("optBlocking", &Options::optBlocking, 0, 0, 1, 1, 0, kHold, "optBlocking"),
    Whole("optMusicVol", &Options::optMusicVol, 100, 0, 100, 5, 2, kHold, "optMusicVol", kPercent),
    Whole("optMultiplayer", &Options::optMultiplayer, 0, 0, 3, 1, 5, kWrap, nullptr, kLabels,
          kMultiplayer),
};

std::string NumberText(OptionKind kind, double value) {
  if (kind == OptionKind::kWhole) return std::to_string(ToWhole(value));
  char text[32];
  // Fifteen significant digits hide binary rounding noise: 0.30000000000000004 prints as 0.3.
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace

std::span<const OptionRow> OptionTable() { return kOptionTable; }

const OptionRow* FindOption(std::string_view field) {
  for (const OptionRow& row : kOptionTable)
    if (field == row.field) return &row;
  return nullptr;
}

const OptionRow* FindStoredOption(std::string_view storeKey) {
  // Rows without a key are skipped before the comparison, because a string_view must not be built
  // from a null pointer.
  for (const OptionRow& row : kOptionTable)
    if (row.storeKey != nullptr && storeKey == row.storeKey) return &row;
  return nullptr;
}

std::optional<double> OptionValue(const OptionRow& row) {
  if (row.whole != nullptr) return opt.*row.whole;
  if (row.real != nullptr) return opt.*row.real;
  return std::nullopt;
}

bool SetOptionValue(const OptionRow& row, double value) {
  if (row.whole != nullptr) {
    opt.*row.whole = ToWhole(value);
    return true;
  }
  if (row.real != nullptr) {
    opt.*row.real = value;
    return true;
  }
  return false;
}

double StepOption(const OptionRow& row, int direction) {
  const std::optional<double> current = OptionValue(row);
  // camZoom has no field in opt, so the caller gets its start value, 1, and nothing is written.
  if (!current) return row.start;
  double value = *current;
  if (direction > 0) value += row.step;
  if (direction < 0) value -= row.step;
  if (row.ends == kWrap) {
    // The overshoot is dropped, not carried over: optResolution goes from 3 up to 0, and from 0
    // down to 3.
    if (value > row.max) value = row.min;
    if (value < row.min) value = row.max;
  } else {
    // optButtonSize at 1.2 steps up to 1.25 and is brought back to 1.2.
    if (value > row.max) value = row.max;
    if (value < row.min) value = row.min;
  }
  SetOptionValue(row, value);
  // Read back from opt so that the caller gets what was really stored, after a whole option has
  // lost any fraction. The row is known to have a field by now, so the result is not empty.
  return *OptionValue(row);
}

std::string OptionDisplay(const OptionRow& row) {
  const std::optional<double> current = OptionValue(row);
  if (!current) return "";
  const double value = *current;
  switch (row.show) {
    case kSpeed:
      // The start rate of 18 shows as 130%, the lowest, 15, as 100%, and the highest, 30, as 250%.
      return std::to_string(ToWhole(100 + (value - 15) * 10)) + "%";
    case kPercent:
      return NumberText(row.kind, value) + "%";
    case kHundredths:
      // Rounded before the conversion because 1.15 x 100 comes out just under 115 in binary and
      // would be cut to 114.
      return std::to_string(ToWhole(RoundHalfUp(value * 100))) + "%";
    case kLabels: {
      const int index = ToWhole(value);
      // The sign is tested before the cast, which would turn a negative index into a huge one. A
      // value without a label falls through to its plain number.
      if (index >= 0 && static_cast<std::size_t>(index) < row.labels.size())
        return row.labels[static_cast<std::size_t>(index)];
      return NumberText(row.kind, value);
    }
    case kNumber:
      break;
  }
  return NumberText(row.kind, value);
}

std::optional<double> CheckStoredOption(const OptionRow& row, double stored) {
  const char* key = row.storeKey != nullptr ? row.storeKey : row.field;
  const bool whole = row.kind == OptionKind::kWhole;
  // The one exception to "a stored value replaces the field": a button size of 0 reads as 1.
  if (row.real == &Options::optButtonSize && stored == 0) stored = 1;
  // Out of range, the option keeps its value: the same rule as every other stored field.
  const std::optional<double> held =
      HoldStoredNumber("Options", key, stored, {row.min, row.max, kKeepOutside, whole});
  if (!held) return std::nullopt;
  return whole ? ToWhole(*held) : *held;
}

bool ReadStoredOption(std::string_view storeKey, double stored) {
  const OptionRow* row = FindStoredOption(storeKey);
  if (row == nullptr) return false;
  const std::optional<double> value = CheckStoredOption(*row, stored);
  // A refused value stops at the first operand and leaves opt untouched. An accepted camZoom still
  // gives false, as its row has no field to write.
  return value && SetOptionValue(*row, *value);
}
