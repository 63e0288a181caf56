/*
 * Checks the pool of text fields that the game draws its lettering with. LoadTextFields builds the
 * pool as a container on the stage named "TextSlots", DisplayText fills one slot by number, and
 * ResetText hides them all. Slots run from 0 up to and including the count, and each has two
 * fields, the text and its shadow. A pool has to be loaded before anything can be drawn; without
 * one the drawing calls do nothing.
 */
#include "ui/text_slots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screen_state.h"
#include "platform/display.h"
#include "platform/log.h"
#include "test_support.h"

namespace {

class TextSlotsTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearStage();
    slots = {};
  }
  void TearDown() override {
    // The sink installed by a test refers to that test's local list, so it has to be removed
    // before another test logs a line.
    platform::SetLogSink(nullptr);
    platform::ClearStage();
    slots = {};
  }
  // Counts 0 both when the pool has no fields and when there is no pool on the stage.
  static int FieldsOnStage() {
    platform::Clip* pool = platform::Stage().Child("TextSlots");
    return pool ? pool->NumChildren() : 0;
  }
};

TEST_F(TextSlotsTest, PoolHoldsSlotsZeroToCountAndRebuildsCleanly) {
  std::vector<std::string> lines;
  platform::SetLogSink([&](platform::LogLevel, const std::string& line) { lines.push_back(line); });
  LoadTextFields(10);
  EXPECT_EQ(slots.no_textfields, 10);
  ASSERT_EQ(slots.textMessage.size(), 11u);
  // A count of 10 makes 11 slots, and a text with its shadow in each gives 22 fields. A count of 3
  // gives 4 × 2 = 8.
  EXPECT_EQ(FieldsOnStage(), 22);
  EXPECT_EQ(lines.front(), "Loading textfield 0 of 10");
  EXPECT_EQ(lines.back(), "Loading textfield 10 of 10");
  for (platform::TextField* field : slots.textMessage) EXPECT_FALSE(field->visible);

  LoadTextFields(3);
  EXPECT_EQ(FieldsOnStage(), 8) << "the old pool's fields are gone";
  EXPECT_EQ(platform::Stage().NumChildren(), 1);

  LoadTextFields(0);
  // A count of 0 is special: it makes no slots at all, not even slot 0, and leaves no container on
  // the stage. The drawing calls below must cope with that.
  EXPECT_EQ(slots.no_textfields, 0);
  EXPECT_EQ(FieldsOnStage(), 0);
  DisplayText(0, "nothing", 10, 10, 0, slots.fontComic, 20, 0, 0xFFFFFF, 0, 100);
  ResetText();
  EXPECT_EQ(platform::Stage().NumChildren(), 0);
}

// The pixel size is size × resX, and the shadow moves by two pixels from 30 × resX upwards. So 24
// at a resX of 2 gives 48, below 60, and a shadow of 1, while 36 at a resX of 1 passes 30 and gets
// 2.
TEST_F(TextSlotsTest, SizesAndShadowOffsets) {
  const struct {
    int size;
    double resX;
    bool digital;
    double pixels, shadow;
  } cases[] = {
      {24, 2, false, 48, 1},  // 48 pixels lie below 30 × resX: a one-pixel shadow
      {36, 1, false, 36, 2},  // large lettering: two pixels
      {32, 1, true, 32, 1},   // the clock face stays at one
      {29, 1, false, 29, 1},
  };
  LoadTextFields(10);
  for (const auto& c : cases) {
    scr.resX = c.resX;
    platform::TextFormat& font = c.digital ? slots.fontDigital : slots.fontComic;
    // All the cases draw into slot 2, so nothing from the size or font before may remain. The
    // position is cut to 100 and 50; 48-pixel text then starts at 50 - 24 = 26. An opacity of 80
    // becomes 0.8.
    DisplayText(2, "9:05", 100.7, 50.2, 0, font, c.size, 1, 0xFFFFFF, 0x000000, 80);
    const platform::TextField* text = slots.textMessage[2];
    const platform::TextField* shadow = slots.textOutline[2];
    EXPECT_DOUBLE_EQ(text->Format().size, c.pixels) << c.size;
    EXPECT_TRUE(text->Format().bold);
    EXPECT_EQ(text->Format().colour, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(text->x, 100) << "whole pixels";
    EXPECT_DOUBLE_EQ(text->y, 50 - c.pixels / 2) << "textY is the line's middle";
    EXPECT_TRUE(shadow->visible);
    EXPECT_EQ(shadow->Format().colour, 0u);
    EXPECT_DOUBLE_EQ(shadow->x - text->x, c.shadow) << c.size;
    EXPECT_DOUBLE_EQ(shadow->y - text->y, c.shadow) << c.size;
    EXPECT_DOUBLE_EQ(text->Alpha(), 0.8);
    EXPECT_DOUBLE_EQ(shadow->Alpha(), 0.8);
  }
}

TEST_F(TextSlotsTest, CentringEqualColoursAndRedrawing) {
  LoadTextFields(10);
  DisplayText(1, "Are you sure?", 300, 276, 1, slots.fontComic, 26, 0, 0xFFFFFF, 0, 100);
  const platform::TextField* text = slots.textMessage[1];
  EXPECT_EQ(text->Format().align, platform::TextAlign::kCentre);
  // The field is as wide as the screen and centres its own text, so its left edge lies half a
  // screen width left of 300. The shadow keeps its offset of one pixel, hence 301.
  EXPECT_DOUBLE_EQ(text->BoxWidth(), scr.screenWidth);
  EXPECT_DOUBLE_EQ(text->x + text->BoxWidth() / 2, 300);
  EXPECT_DOUBLE_EQ(slots.textOutline[1]->x + text->BoxWidth() / 2, 301);

  // A second drawing in the same tick replaces the first; equal colours draw no shadow.
  ResetText();
  DisplayText(1, "12:30", 20, 20, 0, slots.fontDigital, 20, 0, 0xFFFFFF, 0, 100);
  DisplayText(1, "Hello there", 40, 60, 0, slots.fontComic, 20, 0, 0x202020, 0x202020, 100);
  EXPECT_EQ(text->Text(), "Hello there");
  EXPECT_DOUBLE_EQ(text->x, 40);
  EXPECT_FALSE(slots.textOutline[1]->visible);
  EXPECT_EQ(text->Format().face, "comic");

  ResetText();
  EXPECT_FALSE(text->visible);
  // The pool holds slots 0 to 10, so 11 and -1 are the nearest numbers outside it. Both calls are
  // ignored.
  DisplayText(11, "outside", 0, 0, 0, slots.fontComic, 20, 0, 0xFFFFFF, 0, 100);
  DisplayText(-1, "outside", 0, 0, 0, slots.fontComic, 20, 0, 0xFFFFFF, 0, 100);
  for (platform::TextField* field : slots.textMessage) EXPECT_FALSE(field->visible);
}

TEST_F(TextSlotsTest, SlotsDrawAboveWhatWasPlacedBefore) {
  LoadTextFields(2);
  // Added after the pool and therefore above it, until DisplayText brings the pool to the front.
  platform::Clip* scene = platform::Stage().AddChild(platform::CreateContainer());
  DisplayText(1, "first", 0, 0, 0, slots.fontComic, 20, 0, 0xFFFFFF, 0, 100);
  DisplayText(0, "last", 0, 0, 0, slots.fontComic, 20, 0, 0xFFFFFF, 0, 100);
  platform::Clip* pool = platform::Stage().Child("TextSlots");
  EXPECT_GT(platform::Stage().GetChildIndex(pool), platform::Stage().GetChildIndex(scene));
  // The order follows the drawing, not the slot numbers: slot 0 was drawn last and ends on top,
  // with its shadow directly beneath it.
  EXPECT_EQ(pool->ChildAt(pool->NumChildren() - 1), slots.textMessage[0]);
  EXPECT_EQ(pool->ChildAt(pool->NumChildren() - 2), slots.textOutline[0]);
}

TEST_F(TextSlotsTest, PoolRemovedWithTheStageIsNotTouched) {
  LoadTextFields(10);
  // Takes the fields away while slots still describes a pool of 10. The two calls after it must
  // notice this instead of using the old pointers, and the next load starts afresh with 3 × 2 = 6
  // fields.
  platform::ClearStage();
  DisplayText(1, "gone", 0, 0, 0, slots.fontComic, 20, 0, 0xFFFFFF, 0, 100);
  ResetText();
  LoadTextFields(2);
  EXPECT_EQ(FieldsOnStage(), 6);
}

}  // namespace
