/*
 * Checks two groups of text helpers: those that turn a number or noun into a display string, and
 * those that shrink, centre or outline text in a platform text field. The string helpers run from
 * a single table, where each row pairs a function with an argument and the exact result. The
 * fitting tests take the character limit as a number and compare scales, or create live text
 * fields and measure them after the call. The outline test also writes the shared screen scale, so
 * it can affect tests that run after it.
 */
#include "ui/formatting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screen_state.h"
#include "platform/display.h"
#include "platform/text_field.h"
#include "test_support.h"

namespace {

// One row of the table. Every op has the same signature, so helpers of different kinds can share a
// loop; name is used only in the failure message.
struct Case {
  std::string (*op)(const std::string&);
  const char* name;
  std::string argument, result;
};

// Adapts a helper that takes a number to the string signature of Case. std::stoi throws on text
// without leading digits, so rows using it need a numeric argument.
std::string NumberOf(const std::string& s) { return DescribeNumber(std::stoi(s)); }
std::string DigOf(const std::string& s) { return Dig(std::stoi(s)); }

TEST(Formatters, TableOfExamples) {
  // The last digit picks the ending except for 11 to 13: 21 gives "21st" but 11 gives "11th".
  // DescribeA matches by case, so "water" becomes "some water" while "Water" becomes "a Water".
  // The accented rows hold letters of two bytes that must come back whole. One literal is split
  // before "clair" because a hex escape would otherwise swallow the c as another digit.
  const std::vector<Case> cases = {
      {NumberOf, "DescribeNumber", "1", "1st"},
      {NumberOf, "DescribeNumber", "2", "2nd"},
      {NumberOf, "DescribeNumber", "3", "3rd"},
      {NumberOf, "DescribeNumber", "4", "4th"},
      {NumberOf, "DescribeNumber", "11", "11th"},
      {NumberOf, "DescribeNumber", "12", "12th"},
      {NumberOf, "DescribeNumber", "13", "13th"},
      {NumberOf, "DescribeNumber", "20", "20th"},
      {NumberOf, "DescribeNumber", "21", "21st"},
      {NumberOf, "DescribeNumber", "22", "22nd"},
      {NumberOf, "DescribeNumber", "23", "23rd"},
      {NumberOf, "DescribeNumber", "30", "30th"},
      {NumberOf, "DescribeNumber", "31", "31st"},
      {DigOf, "Dig", "0", "00"},
      {DigOf, "Dig", "7", "07"},
      {DigOf, "Dig", "10", "10"},
      {DigOf, "Dig", "45", "45"},
      {Pluralize, "Pluralize", "guitar", "guitars"},
      {Pluralize, "Pluralize", "trophy", "trophies"},
      {Pluralize, "Pluralize", "crutch", "crutches"},
      {Pluralize, "Pluralize", "box", "boxes"},
      // A vowel before the y keeps it.
      {Pluralize, "Pluralize", "freeze ray", "freeze rays"},
      {Pluralize, "Pluralize", "key", "keys"},
      {Pluralize, "Pluralize", "grapes", "grapes"},
      {Pluralize, "Pluralize", "cash", "cash"},
      {Pluralize, "Pluralize", "Meat", "Meat"},
      {Pluralize, "Pluralize", "bag of coins", "coins"},
      {Pluralize, "Pluralize", "", "s"},
      {DescribeA, "DescribeA", "apple", "an apple"},
      {DescribeA, "DescribeA", "axe", "an axe"},
      {DescribeA, "DescribeA", "Umbrella", "an Umbrella"},
      {DescribeA, "DescribeA", "football", "a football"},
      {DescribeA, "DescribeA", "thing", "a thing"},
      {DescribeA, "DescribeA", "water", "some water"},
      {DescribeA, "DescribeA", "Water", "a Water"},
      {DescribeA, "DescribeA", "bag of coins", "a bag of coins"},
      {DescribeA, "DescribeA", "", "a "},
      {FirstLetter, "FirstLetter", "Hallow", "H"},
      {FirstLetter, "FirstLetter", "", ""},
      {FirstLetter, "FirstLetter",
       "\xC3\x89"
       "clair",
       "\xC3\x89"},
      {LastLetter, "LastLetter", "Hallow", "w"},
      {LastLetter, "LastLetter", "", ""},
      {LastLetter, "LastLetter", "caf\xC3\xA9", "\xC3\xA9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.op(c.argument), c.result) << c.name << "(\"" << c.argument << "\")";
  }
}

// Up to 50 characters keep size 20. Longer texts scale by limit over length, rounded to the
// nearest whole size: 60 characters give 20 * 50 / 60 = 16.67, so 17, and 75 give 13.33, so 13.
TEST(Fitting, SqueezeFontAndTextShrinkLongTexts) {
  const struct {
    int length;
    int size;
  } cases[] = {{0, 20}, {50, 20}, {60, 17}, {75, 13}, {100, 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(SqueezeFont(std::string(static_cast<std::size_t>(c.length), 'x'), 20, 50), c.size)
        << c.length << " characters";
  }
  EXPECT_DOUBLE_EQ(SqueezeText("", 11), 1);
  EXPECT_DOUBLE_EQ(SqueezeText("short", 11), 1);
  // The caption is 14 characters long with its arrows and spaces, so a limit of 11 gives 11/14.
  EXPECT_DOUBLE_EQ(SqueezeText(">>> Resume >>>", 11), 11.0 / 14);
  // Characters, not bytes: five accented letters fit in five.
  EXPECT_DOUBLE_EQ(SqueezeText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 5), 1);
}

// 22 letters against a limit of 11 give scale 0.5, while "Story" with 5 keeps scale 1. Both must
// end up centred on (-69, 4).
TEST(Fitting, ResizeTextfieldScalesAndCentres) {
  for (const std::string& text : {std::string(22, 'M'), std::string("Story")}) {
    auto field = platform::CreateTextField();
    platform::TextFormat format;
    format.face = "comic";
    format.size = 17;
    field->SetFormat(format);
    field->SetText(text);
    ResizeTextfield(field.get(), -69, 4, 11);
    const double scale = text.size() > 11 ? 0.5 : 1;
    EXPECT_DOUBLE_EQ(field->scaleX, scale) << text;
    EXPECT_DOUBLE_EQ(field->scaleY, scale) << text;
    // Stops here on an empty measurement, since with a width of 0 the centring check below would
    // say nothing about the text.
    ASSERT_GT(field->TextWidth(), 0) << "the comic face is installed";
    // TextWidth is the width before scaling, so it is multiplied by the scale before being halved.
    EXPECT_NEAR(field->x + field->TextWidth() * scale / 2, -69, 1e-9) << text;
    EXPECT_NEAR(field->y + field->TextHeight() * scale / 2, 4, 1e-9) << text;
  }
  ResizeTextfield(nullptr, 0, 0, 11);  // absent field: nothing happens
}

TEST(Fitting, OutlineTextfieldCopiesOneUnitDownRight) {
  // One unit of the screen's scale: set here, since other tests leave other scales behind.
  scr.resX = scr.resY = 1;
  auto source = platform::CreateTextField();
  auto shadow = platform::CreateTextField();
  platform::TextFormat format;
  format.face = "comic";
  format.colour = 0xFFFFFF;
  source->SetFormat(format);
  source->SetText("Options");
  source->x = 10;
  source->y = -5;
  source->scaleX = source->scaleY = 0.75;
  // The last argument is the shadow's colour. The offset is not multiplied by the field's own
  // scale of 0.75: x goes from 10 to 11 and y from -5 to -4.
  OutlineTextfield(source.get(), shadow.get(), 0);
  EXPECT_EQ(shadow->Text(), "Options");
  EXPECT_EQ(shadow->Format().colour, 0u);
  EXPECT_EQ(shadow->Format().face, "comic");
  EXPECT_DOUBLE_EQ(shadow->x, 11);
  EXPECT_DOUBLE_EQ(shadow->y, -4);
  EXPECT_DOUBLE_EQ(shadow->scaleX, 0.75);
  EXPECT_EQ(source->Format().colour, 0xFFFFFFu) << "the source keeps its colour";
}

}  // namespace
