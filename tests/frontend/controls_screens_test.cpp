// The controls screen's guide and boxes by device, and the cross-promotion screen's offer, link
// and way out.
#include "frontend/controls_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "control/control_state.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "frontend/title_screen.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/store.h"
#include "test_support.h"
#include "ui/menu_boxes.h"
#include "ui/online_notice_state.h"

namespace {

class ControlsScreensTest : public hallowmere_test::StoresFolderTest {
 protected:
  void SetUp() override {
    StoresFolderTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ClearStage();
  }
  void TearDown() override {
    InstallTickHandler(nullptr);
    platform::ClearStage();
    StoresFolderTest::TearDown();
  }
  void Enter(int id) {
    scr.screen = id;
    Redirect();
  }
  static bool Shows(const char* cls) {
    platform::Clip* layer = ScreenLayer();
    platform::Clip* guide = layer ? layer->Child("Guide") : nullptr;
    return guide != nullptr && guide->ClassName() == cls;
  }
};

TEST_F(ControlsScreensTest, TheGuideAndTheBoxesFollowTheDeviceAndTheControllersOption) {
  struct Case {
    bool pad;
    int controllers;
    const char* guide;
    int boxes;
  };
  for (const Case c : {Case{true, 1, "GuideDeck", 3}, Case{true, 0, "ControlsLegend", 3},
                       Case{false, 1, "ControlsLegend", 1}}) {
    SCOPED_TRACE(c.guide);
    pads.padConnected[1] = c.pad ? 1 : 0;
    opt.optControllers = c.controllers;
    Enter(ScreenId::kControls);
    EXPECT_TRUE(Shows(c.guide));
    EXPECT_EQ(menu.no_boxes, c.boxes);
    EXPECT_EQ(menu.foc, c.boxes) << "the focus starts on the last box";
    ScreenTick();
    if (c.pad) {
      EXPECT_EQ(opt.optGamepad, c.controllers);
    }
  }
}

TEST_F(ControlsScreensTest, TheOfferDecidesTheCaptionAndTheLink) {
  EXPECT_EQ(CrossoverLink(3).find("play."), 8u) << "the Android store page";
  opt.optDevice = 3;
  scr.screenSize = 4;
  EXPECT_NE(CrossoverLink(2), CrossoverLink(6)) << "each product its own page";
  const std::string phone = CrossoverLink(2);
  scr.screenSize = 9;
  EXPECT_NE(CrossoverLink(2), phone) << "a tablet gets the tablet edition";
  EXPECT_EQ(CrossoverLink(11), kMicroblogLink);
  EXPECT_EQ(CrossoverLink(10), CrossoverLink(12));
  EXPECT_EQ(CrossoverLink(9), CrossoverLink(400)) << "the home page";

  notice.adCrossover = 11;
  Enter(ScreenId::kCrossover);
  EXPECT_EQ(menu.menuTitle[1], "Visit Website");
  EXPECT_EQ(menu.menuTitle[2], "No Thanks");
}

TEST_F(ControlsScreensTest, TheOfferScreenEndsEightTicksAfterItsLinkAndRemembersTheOffer) {
  notice.adCrossover = 4;
  gam.gamCrossoverOffered = 4;
  Enter(ScreenId::kCrossover);
  for (int t = 0; t < 11; ++t) ScreenTick();
  menu.menuClicked[1] = 1;  // what MenuCycle records for a press of box 1
  ScreenTick();
  int ticks = 0;
  while (scr.screen == ScreenId::kCrossover && ticks < 20) {
    ScreenTick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 8);
  EXPECT_EQ(scr.screen, ScreenId::kTitles);
  EXPECT_EQ(notice.adCrossover, 0);
  EXPECT_EQ(platform::OpenStore("System").GetNumber("gamCrossoverOffered"), 4);
}

}  // namespace
