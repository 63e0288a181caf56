// The commercial break's title card as shipped: its two words start off either side of the stage
// and meet in the middle while the card is still up.
#include <gtest/gtest.h>

#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "frontend/save_screens.h"
#include "platform/app_files.h"
#include "platform/art_library.h"
#include "platform/display.h"
#include "test_support.h"

namespace {

// The stage and the tick handler are global, so they are emptied both before and after each test.
// The base fixture is set up first and torn down last.
class CommercialBreakTest : public hallowmere_test::StoresFolderTest {
 protected:
  void SetUp() override {
    StoresFolderTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ClearStage();
    InstallTickHandler(nullptr);
  }
  void TearDown() override {
    platform::ClearStage();
    InstallTickHandler(nullptr);
    StoresFolderTest::TearDown();
  }

  // Gives null when the screen layer, the card or the word is missing, so it can be called after
  // the card has gone.
  static platform::Clip* Word(const char* name) {
    platform::Clip* layer = ScreenLayer();
    platform::Clip* card = layer != nullptr ? layer->Child("CommercialBreak") : nullptr;
    return card != nullptr ? card->Child(name) : nullptr;
  }
  // Takes the width from the symbol and ignores any scaling of the clip. An unknown symbol gives
  // 0, which would weaken the edge checks, so the test first expects more than 0.
  static double HalfWidth(const platform::Clip& clip) {
    const platform::Symbol* symbol = platform::FindSymbol(clip.ClassName());
    return symbol != nullptr ? symbol->width / 2 : 0;
  }
};

TEST_F(CommercialBreakTest, TheWordsSlideInFromOffStageAndMeetBeforeTheBreakEnds) {
  scr.screen = ScreenId::kCommercialBreak;
  scr.newScreen = ScreenId::kTitles;
  Redirect();
  platform::Clip* commercial = Word("Commercial");
  platform::Clip* break_ = Word("Break");
  ASSERT_NE(commercial, nullptr);
  ASSERT_NE(break_, nullptr);
  EXPECT_GT(HalfWidth(*commercial), 0);
  EXPECT_LE(commercial->x + HalfWidth(*commercial), 0) << "starts on the stage";
  EXPECT_GE(break_->x - HalfWidth(*break_), scr.screenWidth) << "starts on the stage";

  // The limit of 40 ticks ends the loop if the card never gives way. The last check halves in
  // whole numbers: a card of 21 ticks needs the words together by tick 10.
  int metOn = 0, tick = 0;
  while (scr.screen == ScreenId::kCommercialBreak && tick < 40) {
    ScreenTick();
    ++tick;
    // Both words are looked up afresh after each tick, since the tick that ends the break can take
    // the card away.
    commercial = Word("Commercial");
    break_ = Word("Break");
    if (metOn == 0 && commercial != nullptr && break_ != nullptr && commercial->x == 300 &&
        break_->x == 300)
      metOn = tick;
  }
  EXPECT_EQ(scr.screen, ScreenId::kTitles);
  ASSERT_GT(metOn, 0) << "the words never met";
  // Together in the middle for at least half the card's time.
  EXPECT_LE(metOn, tick / 2);
}

}  // namespace
