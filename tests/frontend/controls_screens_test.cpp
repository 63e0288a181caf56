// The controls screen's guide and boxes by device, and the cross-promotion screen's offer, link
// and way out.
#include "frontend/controls_screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../tools/menu_art_guides.h"
#include "bodies/health_meter.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "control/control_state.h"
#include "control/virtual_controls.h"
#include "conversations/portraits.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "frontend/title_screen.h"
#include "platform/app_files.h"
#include "platform/art_library.h"
#include "platform/display.h"
#include "platform/store.h"
#include "test_support.h"
#include "ui/menu_boxes.h"
#include "ui/online_notice_state.h"
#include "ui/pause_menu.h"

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

// --- The legend of the on-screen controls --------------------------------------------------------

namespace guides = menu_art_guides;
std::size_t Row(int n) { return static_cast<std::size_t>(n); }
using guides::Named;

struct Rect {
  double left, top, right, bottom;
  bool Holds(double x, double y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
  bool Meets(const Rect& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

// A box of the guide's own drawing, on the stage.
Rect OnStage(const platform::Clip& guide, const guides::Box& b) {
  Rect r;
  guide.LocalToStage(b.Left(), b.Top(), &r.left, &r.top);
  guide.LocalToStage(b.Right(), b.Bottom(), &r.right, &r.bottom);
  return r;
}

// What a clip's art covers on the stage (an upright clip).
Rect Drawn(const platform::Clip& clip) {
  const platform::Symbol* symbol = clip.ArtSymbol();
  if (symbol == nullptr) return {0, 0, -1, -1};
  Rect r;
  clip.LocalToStage(-symbol->pivotX, -symbol->pivotY, &r.left, &r.top);
  clip.LocalToStage(symbol->width - symbol->pivotX, symbol->height - symbol->pivotY, &r.right,
                    &r.bottom);
  return r;
}

// Every thing the legend names has a caption, and the committed art is the drawing measured.
void ExpectEveryPartNamedAndCommitted(const guides::GuideLayout& layout, const guides::Svg& drawn,
                                      const std::string& file) {
  for (int k = static_cast<int>(Named::kPad); k <= static_cast<int>(Named::kClock); ++k) {
    int captions = 0;
    for (const guides::Callout& c : layout.callouts) captions += c.named == static_cast<Named>(k);
    EXPECT_EQ(captions, 1) << "part " << k;
  }
  EXPECT_EQ(hallowmere_test::ReadWholeFile(hallowmere_test::SourceDir() +
                                           "/data/art/ControlsLegend/" + file),
            drawn.Text())
      << "data/art is what make_menu_art draws";
}

// On the controls screen of a touch device there is no scene: the legend draws each thing it
// names and points into that picture, and none of it lies under the screen's boxes (without a
// controller the one "Button Size" box; with one whose "Controllers" option is off, its three
// boxes) or under the back arrow. Only a press on the upper half goes back, as its note says.
TEST_F(ControlsScreensTest, TheLegendOnTheControlsScreenPointsAtItsOwnPicturesClearOfTheBoxes) {
  guides::GuideLayout layout;
  const guides::Svg drawn = guides::ControlsLegendFrame(guides::Shown::kControlsScreen, &layout);
  ExpectEveryPartNamedAndCommitted(layout, drawn, "2.svg");
  EXPECT_NE(layout.note.back().find("UPPER HALF TO GO BACK"), std::string::npos);
  for (const bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "a controller, not used" : "no controller");
    pads.padConnected[1] = pad ? 1 : 0;
    opt.optControllers = 0;
    Enter(ScreenId::kControls);
    platform::Clip* guide = ScreenLayer()->Child("Guide");
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->ClassName(), "ControlsLegend");
    EXPECT_EQ(guide->CurrentFrame(), 2);
    ASSERT_EQ(menu.no_boxes, pad ? 3 : 1);
    if (!pad) {
      EXPECT_EQ(menu.menuTitle[1], "Button Size");
    }
    std::vector<Rect> covered = {Drawn(*ScreenLayer()->Child("BackArrow"))};
    for (int b = 1; b <= menu.no_boxes; ++b) covered.push_back(Drawn(*menu.menuBox[Row(b)]));
    if (!pad) {
      EXPECT_TRUE(covered[1].Holds(300, 350));
    }

    for (const guides::Picture& picture : layout.pictures) {
      for (const Rect& c : covered)
        EXPECT_FALSE(OnStage(*guide, picture.box).Meets(c))
            << "picture " << static_cast<int>(picture.named) << " under a box or the arrow";
    }
    for (const guides::Callout& c : layout.callouts) {
      SCOPED_TRACE(c.title);
      double x, y;
      guide->LocalToStage(c.tipX, c.tipY, &x, &y);
      bool onItsPicture = false;
      for (const guides::Picture& picture : layout.pictures)
        onItsPicture |= picture.named == c.named && OnStage(*guide, picture.box).Holds(x, y);
      EXPECT_TRUE(onItsPicture);
      for (const Rect& r : covered) EXPECT_FALSE(r.Holds(x, y));
    }
  }

  // What the note says: a press on the lower half, off the boxes, stays; one on the upper half
  // goes back.
  pads.padConnected[1] = 0;
  Enter(ScreenId::kControls);
  for (int t = 0; t < 12; ++t) ScreenTick();
  for (const double pressY : {250.0, 150.0}) {
    ctl.cClick = 1;
    ctl.cMouseX = ctl.cMouseSX = pads.cMouseX = 500;
    ctl.cMouseY = ctl.cMouseSY = pads.cMouseY = pressY;
    ScreenTick();
    EXPECT_EQ(scr.screen, pressY < 200 ? ScreenId::kOptions : ScreenId::kControls) << pressY;
  }
}

// Over a paused scene the legend points at the scene's own controls, meter, portrait and clock,
// at a spot where a press does what the caption says; any press brings back the pause menu.
TEST_F(ControlsScreensTest, TheLegendOverThePauseMenuPointsAtTheScenesOwnParts) {
  scr.screen = ScreenId::kGame;
  players.no_plays = 1;
  players.matchPlayer = 1;
  players.pChar[1] = 1;
  roster.charCostume[1] = kCivilian;
  SetCostumeVariant(1, kCivilian, kSlotHead, 5);  // a head for the portrait
  LoadVirtualControls();
  LoadHealthMeter(1, 45, 32);
  scr.gotim = 20;
  scr.keytim = 0;
  ctl.cPause = 1;
  PauseProcess();
  ASSERT_EQ(gam.matchPaused, 1);
  scr.keytim = 0;
  menu.menuClicked[2] = 1;  // "Controls"
  PauseProcess();
  platform::Clip* guide = platform::Stage().Child("gControls");
  ASSERT_NE(guide, nullptr);
  ASSERT_EQ(guide->ClassName(), "ControlsLegend");
  EXPECT_EQ(guide->CurrentFrame(), 1);

  guides::GuideLayout layout;
  const guides::Svg drawn = guides::ControlsLegendFrame(guides::Shown::kOverScene, &layout);
  ExpectEveryPartNamedAndCommitted(layout, drawn, "1.svg");
  EXPECT_TRUE(layout.pictures.size() == 10u) << "the d-pad's four arms and six buttons only";
  // Where the scene shows each part, and where a press on it does what the caption says.
  const auto local = [](const platform::Clip* clip, double x, double y) {
    std::pair<double, double> p{1e9, 1e9};
    if (clip) clip->StageToLocal(x, y, &p.first, &p.second);
    return p;
  };
  for (const guides::Callout& c : layout.callouts) {
    SCOPED_TRACE(c.title);
    double x, y;
    guide->LocalToStage(c.tipX, c.tipY, &x, &y);
    bool shown = false, pressed = false;
    switch (c.named) {
      case Named::kPad: {
        const auto [lx, ly] = local(VirtualArm(1), x, y);
        shown =
            std::abs(lx) <= guides::kArmHalfW && -ly >= guides::kArmNear && -ly <= guides::kArmFar;
        pressed = shown;
        break;
      }
      case Named::kPortrait:
        shown = PortraitClip(1) && Drawn(*PortraitClip(1)).Holds(x, y);
        pressed = x < 50 && y < 50;  // the corner that changes identity
        break;
      case Named::kMeter:
        shown = LiveMeter() && Drawn(*LiveMeter()).Holds(x, y);
        pressed = x > 50 && x < 215 && y < 50;  // the meter's strip that sleeps when held
        break;
      case Named::kClock:
        shown = pressed = std::abs(x - kPauseSpotX) <= kPauseSpotReachX &&
                          std::abs(y - kPauseSpotY) <= kPauseSpotReachY;
        break;
      default: {
        const int n = static_cast<int>(c.named) - static_cast<int>(Named::kButton1) + 1;
        const auto [lx, ly] = local(VirtualButton(n), x, y);
        shown = pressed = std::hypot(lx, ly) <= guides::kButtonR;
      }
    }
    EXPECT_TRUE(shown) << "at " << x << ", " << y;
    EXPECT_TRUE(pressed) << "at " << x << ", " << y;
  }
  EXPECT_NE(layout.note.back().find("ANYWHERE FOR THE PAUSE MENU"), std::string::npos);

  // What the note says: a press anywhere closes the legend and shows the pause menu's boxes.
  scr.keytim = 0;
  ctl.cClick = 1;
  ctl.cMouseSX = ctl.cMouseSY = 300;
  PauseProcess();
  EXPECT_EQ(platform::Stage().Child("gControls"), nullptr);
  EXPECT_EQ(scr.screenPage, kPauseBoxes);
  EXPECT_EQ(menu.no_boxes, 4);
  EXPECT_EQ(gam.matchPaused, 1);
}

}  // namespace
