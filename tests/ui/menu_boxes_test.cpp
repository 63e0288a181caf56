/*
 * Drives menu boxes through the shared menu, pads, ctl, scr and opt state and checks what each
 * tick makes of it. A test fills the box tables, LoadMenuBoxes turns them into clips, and
 * MenuCycle then reads pointer, controller and focus to set menuClicked and the look of each box.
 * BrowseOption steps a value from menuClicked, and NavigateMenu moves the focus from the
 * controller. Both respect scr.keytim, the countdown that spaces out repeats, so tests clear it
 * before expecting a step. Input also needs scr.gotim to be past the screen's first ticks.
 */
#include "ui/menu_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/input_devices.h"
#include "control/menu_input.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text_field.h"
#include "test_support.h"
#include "ui/text_slots.h"

namespace {

// What a test has to say about one box; Build copies it into the parallel menu tables.
struct BoxSpec {
  int type;
  double x, y;
  std::string title;
};

class MenuBoxesTest : public hallowmere_test::GameTest {
 protected:
  // The stage is cleared before the tables are reset, so each test starts with neither boxes on
  // screen nor pointers to old ones.
  void SetUp() override {
    GameTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ClearStage();
    menu = {};
    pads = {};
    slots = {};
    scr.screen = ScreenId::kTitles;
    // Past the opening ticks in which a screen ignores input; tests that want the refusal lower it
    // to 5 or 3.
    scr.gotim = 10;
  }
  void TearDown() override {
    // A test's sink may capture its own local vector by reference, so it must not stay installed
    // after the test returns.
    platform::SetLogSink(nullptr);
    platform::ClearStage();
    menu = {};
    pads = {};
  }

  // Box numbers start at 1, so boxes[0] lands in slot 1. Slots beyond the given boxes keep their
  // old contents; the count passed to LoadMenuBoxes says how many are in use.
  static void Build(const std::vector<BoxSpec>& boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      menu.menuType[i + 1] = boxes[i].type;
      menu.menuX[i + 1] = boxes[i].x;
      menu.menuY[i + 1] = boxes[i].y;
      menu.menuTitle[i + 1] = boxes[i].title;
    }
    LoadMenuBoxes(static_cast<int>(boxes.size()));
  }
  // Only stages the input: menuClicked changes at the next MenuCycle. Start and current positions
  // are separate because a press counts only when both lie on the box.
  static void Press(double startX, double startY, double nowX, double nowY) {
    ctl.cClick = 1;
    ctl.cMouseSX = startX;
    ctl.cMouseSY = startY;
    pads.cMouseX = nowX;
    pads.cMouseY = nowY;
  }
  // Sets the port and the option together, as a real connection does; setting the option alone is
  // used for the focus repair cases.
  static void ConnectPad() {
    pads.padConnected[1] = 1;
    opt.optGamepad = 1;
  }
  // Gives null when the box has no such part, as with ValueText on a button, so check the result
  // where the part is in question.
  static platform::TextField* Text(int box, const char* part) {
    platform::Clip* clip = MenuBoxPart(box, part);
    return clip ? clip->AsTextField() : nullptr;
  }
  // One tick of a menu screen: the screen's own logic, the countdown, the cycle.
  static void Tick() {
    // The countdown stops at 0 and runs after the test's own call, so a delay of 2 set by a step
    // has run out two ticks later.
    if (scr.keytim > 0) --scr.keytim;
    MenuCycle();
  }
};

TEST_F(MenuBoxesTest, BuildsBoxesFromTheTables) {
  std::vector<std::string> lines;
  platform::SetLogSink([&](platform::LogLevel, const std::string& line) { lines.push_back(line); });
  // Starts above the expected 5, so the check below proves that the build itself writes the
  // lockout.
  scr.keytim = 20;
  Build({{kMenuButton, 300, 115, ">>> Resume >>>"}, {kMenuOption, 300, 145, "Speed"}});
  EXPECT_EQ(lines[0], "Removing 0 existing boxes");
  EXPECT_EQ(lines[1], "Generating 2 new boxes");
  EXPECT_EQ(scr.keytim, 5);

  platform::Clip* button = menu.menuBox[1];
  platform::Clip* option = menu.menuBox[2];
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->ClassName(), "MenuBox");
  // The box type chooses the frame of a shared clip: 1 for a button, 3 for an option box. Which
  // parts exist depends on it, hence no value text on the button.
  EXPECT_EQ(button->CurrentFrame(), 1);
  EXPECT_EQ(option->CurrentFrame(), 3);
  EXPECT_EQ(MenuBoxPart(1, "ValueText"), nullptr) << "a button shows no value";
  ASSERT_NE(Text(2, "ValueText"), nullptr);
  ASSERT_NE(Text(1, "TitleText"), nullptr);
  EXPECT_EQ(Text(1, "TitleText")->Text(), ">>> Resume >>>") << "captions show at once";
  EXPECT_DOUBLE_EQ(Text(1, "TitleText")->scaleX, 11.0 / 14);
  EXPECT_DOUBLE_EQ(Text(2, "TitleText")->scaleX, 1);
  EXPECT_EQ(Text(1, "TitleOutline")->Text(), ">>> Resume >>>");
  EXPECT_FALSE(MenuBoxPart(1, "IDText")->visible) << "numbers only on the Game screen";
  EXPECT_FALSE(MenuBoxPart(1, "Tick")->visible);
  // The highlight is hidden by its alpha, unlike the number and the tick, which are hidden by
  // their visible flag.
  EXPECT_DOUBLE_EQ(MenuBoxPart(1, "Highlight")->Alpha(), 0);
  EXPECT_EQ(menu.menuActive[1], 1);
  EXPECT_EQ(menu.menuColoured[1], kLookActive);
  EXPECT_EQ(menu.menuVariable[2], "");

  // The caption is centred on its half of an option box, on the middle of a button.
  platform::TextField* speed = Text(2, "TitleText");
  EXPECT_NEAR(speed->x + speed->TextWidth() / 2, -69, 1e-9);
  platform::TextField* resume = Text(1, "TitleText");
  // The 14-character caption is drawn at 11/14, so its measured width has to be scaled before
  // halving. "Speed" above is at scale 1 and needs no such factor.
  EXPECT_NEAR(resume->x + resume->TextWidth() * resume->scaleX / 2, 0, 1e-9);
}

// With a screen scale of 2, a build that wrote scaled positions back into the tables would move
// the boxes again on each rebuild. The positions must stay at 300 and 285 however often the boxes
// are built.
TEST_F(MenuBoxesTest, RebuildKeepsDesignPositionsAndRemovesOldBoxes) {
  scr.resX = 2;
  scr.resY = 2;
  Build({{kMenuButton, 300, 245, "Story"}, {kMenuButton, 300, 285, "Fight Scene"}});
  LoadMenuBoxes(2);  // a rebuild without rewriting the positions
  EXPECT_DOUBLE_EQ(menu.menuX[2], 300);
  EXPECT_DOUBLE_EQ(menu.menuY[2], 285);
  EXPECT_DOUBLE_EQ(menu.menuBox[2]->x, 300);
  EXPECT_DOUBLE_EQ(menu.menuBox[2]->y, 285);
  // Two children after two builds, not four: the second build took the first one's clips away.
  EXPECT_EQ(platform::Stage().NumChildren(), 2);

  scr.screen = ScreenId::kGame;
  // Rebuilding with a smaller count drops the surplus box too, and the Game screen makes the
  // number visible.
  LoadMenuBoxes(1);
  EXPECT_EQ(platform::Stage().NumChildren(), 1);
  EXPECT_TRUE(MenuBoxPart(1, "IDText")->visible);
  EXPECT_EQ(Text(1, "IDText")->Text(), "1.");
}

TEST_F(MenuBoxesTest, BoxesOfAClosedScreenAreNeverTouched) {
  OpenScreenLayer();
  Build({{kMenuButton, 300, 100, "Map"}});
  EXPECT_EQ(ScreenLayer()->NumChildren(), 1) << "boxes go on the screen's layer";
  CloseScreenLayer();
  // The layer is gone but the tables still describe its box, so the cycle has to notice that and
  // skip it.
  MenuCycle();
  EXPECT_EQ(menu.menuClicked[1], 0);
  Build({{kMenuButton, 300, 100, "Map"}});
  // With no screen layer open, new boxes go straight onto the stage.
  EXPECT_EQ(platform::Stage().NumChildren(), 1);
  RemoveMenuBoxes();
  EXPECT_EQ(platform::Stage().NumChildren(), 0);
  EXPECT_EQ(MenuBoxPart(1, "TitleText"), nullptr);
}

// A freed box's address can be handed to the next clip made; that clip is not the box.
TEST_F(MenuBoxesTest, AClipAtAGoneBoxsAddressIsLeftAlone) {
  OpenScreenLayer();
  Build({{kMenuButton, 300, 100, "Map"}});
  CloseScreenLayer();
  // As the allocator may do: the box's slot now holds another clip, which a person owns.
  platform::Clip* newcomer = platform::Stage().AddChild(platform::CreateClip("MenuBox"));
  // The newcomer has the box's class name as well as its slot, so neither the pointer nor the
  // class can tell them apart. The box's identity has to be checked some other way before it is
  // used or removed.
  menu.menuBox[1] = newcomer;
  EXPECT_EQ(MenuBoxPart(1, "TitleText"), nullptr);
  EXPECT_EQ(LiveMenuBox(1), nullptr);
  RemoveMenuBoxes();
  ASSERT_EQ(platform::Stage().NumChildren(), 1);
  EXPECT_EQ(platform::Stage().ChildAt(0), newcomer);
}

// With two boxes, a focus of 7 falls back to 0 without controller navigation and to 1 with it, as
// does -2. A focus of 0 is valid and stays 0 even with a controller.
TEST_F(MenuBoxesTest, FocusOutOfRangeIsRepairedOnRebuild) {
  const struct {
    int gamepad, focus, expected;
  } cases[] = {{0, 7, 0}, {1, 7, 1}, {1, -2, 1}, {0, 2, 2}, {1, 0, 0}};
  for (const auto& c : cases) {
    // Only the option is set and no port is connected, so the repaired value here follows the
    // option.
    opt.optGamepad = c.gamepad;
    menu.foc = c.focus;
    Build({{kMenuButton, 300, 100, "A"}, {kMenuButton, 300, 150, "B"}});
    EXPECT_EQ(menu.foc, c.expected) << "gamepad " << c.gamepad << " focus " << c.focus;
  }
  // The editor's pick list keeps its row.
  scr.screen = ScreenId::kEditor;
  scr.screenPage = -1;
  menu.foc = 30;
  // No boxes are built, so 30 is far beyond the box count; on this page foc counts rows of the
  // list instead.
  LoadMenuBoxes(0);
  EXPECT_EQ(menu.foc, 30);
}

// The edges belong to the box: 370 is 300 + 70 and hits, 370.1 misses. The sign tells the half,
// with the centre counted as right, so x 300 gives 1 and x 299 gives -1.
TEST_F(MenuBoxesTest, PointerHitAreas) {
  // A button at (300, 200) takes presses within 70 × 19, an option box at (300, 100) 150 × 19.
  const struct {
    double x, y;
    int button, option;
  } cases[] = {
      {300, 200, 1, 0},  {369.9, 200, 1, 0}, {370, 200, 1, 0},  {370.1, 200, 0, 0},
      {230, 200, -1, 0}, {229, 200, 0, 0},   {300, 219, 1, 0},  {300, 219.5, 0, 0},
      {250, 181, -1, 0}, {300, 100, 0, 1},   {299, 100, 0, -1}, {450, 100, 0, 1},
      {150, 100, 0, -1}, {451, 100, 0, 0},   {149, 100, 0, 0},  {300, 119, 0, 1},
  };
  Build({{kMenuButton, 300, 200, "Play"}, {kMenuOption, 300, 100, "Music"}});
  for (const auto& c : cases) {
    // A miss leaves the focus alone, so it is cleared here or the last hit would carry over into
    // the next case.
    menu.foc = 0;
    Press(c.x, c.y, c.x, c.y);
    MenuCycle();
    EXPECT_EQ(menu.menuClicked[1], c.button) << c.x << ", " << c.y;
    EXPECT_EQ(menu.menuClicked[2], c.option) << c.x << ", " << c.y;
    // A hit on either half also moves the focus to that box.
    const int focus = c.button != 0 ? 1 : (c.option != 0 ? 2 : 0);
    EXPECT_EQ(menu.foc, focus) << c.x << ", " << c.y;
  }
}

TEST_F(MenuBoxesTest, PressMustBeginAndStayOnTheBox) {
  Build({{kMenuButton, 300, 200, "Play"}});
  Press(100, 100, 300, 200);  // began elsewhere, slid on
  MenuCycle();
  EXPECT_EQ(menu.menuClicked[1], 0);
  Press(300, 200, 500, 300);  // began on it, left
  MenuCycle();
  EXPECT_EQ(menu.menuClicked[1], 0);
  // Only the current position changes. The recorded start is still on the box, so the same press
  // counts again.
  pads.cMouseX = 320;  // came back while still down
  pads.cMouseY = 200;
  MenuCycle();
  EXPECT_EQ(menu.menuClicked[1], 1);
  ctl.cClick = -1;  // released
  MenuCycle();
  EXPECT_EQ(menu.menuClicked[1], 0);
  Press(300, 200, 300, 200);
  // The press itself is valid here, so only the screen's age can make the cycle refuse it.
  scr.gotim = 5;  // the screen's first ticks take no input
  MenuCycle();
  EXPECT_EQ(menu.menuClicked[1], 0);
}

TEST_F(MenuBoxesTest, PointerEventsReachTheBoxes) {
  LoadInputDevices();
  Build({{kMenuButton, 300, 200, "Play"}});
  // The press starts on the left half and moves to the right one. The expected 1 shows that the
  // half is taken from the current position; the starting point at x 250 would give -1.
  platform::input::QueueMouseButton(true, 250, 205, false);
  platform::input::QueueMouseMove(320, 210, false);
  platform::input::DispatchQueued([] {});
  MenuCycle();
  EXPECT_EQ(menu.menuClicked[1], 1) << "began left of centre, now right of it";
  SettleClick();  // the next tick
  platform::input::QueueMouseButton(false, 320, 210, false);
  platform::input::DispatchQueued([] {});
  EXPECT_EQ(ctl.cClick, -1);
  MenuCycle();
  EXPECT_EQ(menu.menuClicked[1], 0);
  // TearDown does not reset the input layer, so a test that queues events does it itself.
  platform::input::ResetInput();
}

TEST_F(MenuBoxesTest, ControllerPressesTheFocusedBox) {
  ConnectPad();
  menu.foc = 9;  // out of range: a controller's rebuild focuses box 1
  Build({{kMenuButton, 300, 100, "A"}, {kMenuOption, 300, 150, "B"}});
  ASSERT_EQ(menu.foc, 1);
  pads.padButtonA[1] = 1;
  // MenuCycle reports the held button on every call with no regard for scr.keytim; spacing out the
  // steps is left to BrowseOption.
  for (int tick = 0; tick < 3; ++tick) {
    MenuCycle();
    EXPECT_EQ(menu.menuClicked[1], -1) << "held: a press every tick";
    EXPECT_EQ(menu.menuClicked[2], 0);
  }
  // A is still down as well. A gives -1 and Z gives 1, and the press goes to whichever box has the
  // focus now, so box 1 falls back to 0.
  pads.padButtonZ[1] = 1;  // Z wins
  menu.foc = 2;
  MenuCycle();
  EXPECT_EQ(menu.menuClicked[1], 0);
  EXPECT_EQ(menu.menuClicked[2], 1);
  scr.gotim = 3;
  MenuCycle();
  EXPECT_EQ(menu.menuClicked[2], 0);
}

// Without a controller, inactivity shows as half alpha. With one, alpha stays at 1 and the colour
// carries both facts: losing the focus takes 0.25 off red and green, and being inactive takes
// another 0.25 off green. An inactive, unfocused box therefore has red 0.75 and green 0.5.
TEST_F(MenuBoxesTest, LooksFollowFocusAndActivity) {
  Build({{kMenuButton, 300, 100, "A"}, {kMenuButton, 300, 150, "B"}});
  menu.menuActive[2] = 0;
  MenuCycle();
  EXPECT_DOUBLE_EQ(menu.menuBox[1]->Alpha(), 1);
  EXPECT_DOUBLE_EQ(menu.menuBox[2]->Alpha(), 0.5) << "inactive without a controller";
  EXPECT_EQ(menu.menuColoured[2], kLookActiveUnfocused);

  ConnectPad();
  const struct {
    int focus;
    double r1, g1, r2, g2;
  } cases[] = {{1, 1, 1, 0.75, 0.5}, {2, 0.75, 0.75, 1, 0.75}};
  for (const auto& c : cases) {
    menu.foc = c.focus;
    MenuCycle();
    EXPECT_DOUBLE_EQ(menu.menuBox[1]->GetColourTransform().redMultiplier, c.r1);
    EXPECT_DOUBLE_EQ(menu.menuBox[1]->GetColourTransform().greenMultiplier, c.g1);
    EXPECT_DOUBLE_EQ(menu.menuBox[2]->GetColourTransform().redMultiplier, c.r2);
    EXPECT_DOUBLE_EQ(menu.menuBox[2]->GetColourTransform().greenMultiplier, c.g2);
    EXPECT_DOUBLE_EQ(menu.menuBox[2]->Alpha(), 1);
  }

  // This screen marks the focused box by cutting its blue to 0.1, and leaves the red of the
  // unfocused one at 1.
  scr.screen = ScreenId::kEditSelect;
  menu.foc = 1;
  MenuCycle();
  EXPECT_DOUBLE_EQ(menu.menuBox[1]->GetColourTransform().blueMultiplier, 0.1);
  EXPECT_DOUBLE_EQ(menu.menuBox[2]->GetColourTransform().redMultiplier, 1);
}

TEST_F(MenuBoxesTest, PressTiltsAndHighlightsThenSettles) {
  Build({{kMenuButton, 300, 200, "Play"}, {kMenuOption, 300, 100, "Music"}});
  Press(250, 100, 250, 100);  // the option's left half
  MenuCycle();
  platform::Clip* highlight = MenuBoxPart(2, "Highlight");
  // A press on the left half mirrors the bar and moves it left of centre; the tilt is negative for
  // the same reason.
  EXPECT_DOUBLE_EQ(highlight->scaleX, -1);
  EXPECT_DOUBLE_EQ(highlight->x, -71);
  EXPECT_NEAR(highlight->Alpha(), 0.25, 1e-12);
  EXPECT_NEAR(menu.menuBox[2]->rotation, -0.8, 1e-12);

  Press(320, 200, 320, 200);
  MenuCycle();
  EXPECT_NEAR(menu.menuBox[1]->rotation, 1.6, 1e-12);
  EXPECT_DOUBLE_EQ(MenuBoxPart(1, "Highlight")->x, 0) << "a button's bar stays centred";
  ctl.cClick = -1;
  // The tilt must still be there after three cycles and be exactly 0 after the fourth, so it has
  // to land on 0 and not merely approach it.
  for (int tick = 1; tick <= 4; ++tick) {
    MenuCycle();
    if (tick < 4) {
      EXPECT_GT(menu.menuBox[1]->rotation, 0) << tick;
    }
  }
  EXPECT_DOUBLE_EQ(menu.menuBox[1]->rotation, 0) << "upright 4 ticks after the press";
  // The highlight gets ten further cycles, because it may take longer to fade than the box takes
  // to straighten.
  for (int tick = 0; tick < 10; ++tick) MenuCycle();
  EXPECT_DOUBLE_EQ(MenuBoxPart(1, "Highlight")->Alpha(), 0);
}

TEST_F(MenuBoxesTest, CaptionsAndValuesFollowTheTables) {
  Build({{kMenuOption, 300, 100, "Population"}});
  // Written to the tables after the build, so it is the cycle that has to copy the text, refit it
  // and centre it again. The new caption has 21 characters, hence 11/21.
  menu.menuTitle[1] = "A much longer caption";
  menu.menuVariable[1] = "3";
  MenuCycle();
  EXPECT_EQ(Text(1, "TitleText")->Text(), "A much longer caption");
  EXPECT_DOUBLE_EQ(Text(1, "TitleText")->scaleX, 11.0 / 21);
  EXPECT_EQ(Text(1, "ValueOutline")->Text(), "3");
  platform::TextField* value = Text(1, "ValueText");
  // The value is centred at 69, mirroring the caption's -69 on the other half of the box.
  EXPECT_NEAR(value->x + value->TextWidth() / 2, 69, 1e-9);
  EXPECT_DOUBLE_EQ(Text(1, "ValueOutline")->x, value->x + 1);
  EXPECT_TRUE(MenuBoxPart(1, "Tick")->visible) << "a value reading as a number above 0";
  // The whole text must read as a number: "3 / 5" starts with one but does not show the tick.
  menu.menuVariable[1] = "3 / 5";
  MenuCycle();
  EXPECT_FALSE(MenuBoxPart(1, "Tick")->visible);
}

// A press adds or subtracts the increment and sets the delay of 5, even when the result is held at
// the limit. Without a press the value is still brought into range: 140 of 100 becomes 100, or 0
// when cycling. The bottom value shows as "None", others as value and maximum.
TEST_F(MenuBoxesTest, BrowseOptionStepsWrapsAndClamps) {
  const struct {
    double start;
    int clicked, keytim;
    double increment, min, max;
    int cycle;
    double value;
    int keytimAfter;
    const char* shown;
  } cases[] = {
      {3, 1, 0, 1, 0, 3, 1, 0, 5, "None"},    // past the top wraps to the bottom
      {3, 1, 0, 1, 0, 3, 0, 3, 5, "3 / 3"},   // without wrapping it stays
      {0, -1, 0, 1, 0, 3, 1, 3, 5, "3 / 3"},  // below the bottom wraps to the top
      {50, 1, 0, 5, 0, 100, 0, 55, 5, "55 / 100"},
      {50, 1, 2, 5, 0, 100, 0, 50, 2, "50 / 100"},     // locked out: no step
      {50, 0, 0, 5, 0, 100, 0, 50, 0, "50 / 100"},     // not pressed
      {140, 0, 0, 5, 0, 100, 0, 100, 0, "100 / 100"},  // out of range, unpressed: clamped
      {140, 0, 0, 5, 0, 100, 1, 0, 0, "None"},         // or wrapped
      {0.5, 1, 0, 0.25, 0, 2, 0, 0.75, 5, "0.75 / 2"},
  };
  Build({{kMenuOption, 300, 100, "Option"}});
  for (const auto& c : cases) {
    // Set by hand in place of a MenuCycle, so the case depends on neither the pointer nor the
    // box's position.
    menu.menuClicked[1] = c.clicked;
    scr.keytim = c.keytim;
    EXPECT_DOUBLE_EQ(BrowseOption(c.start, 1, c.increment, 5, c.min, c.max, c.cycle), c.value)
        << c.start << " pressed " << c.clicked;
    EXPECT_EQ(scr.keytim, c.keytimAfter) << c.start;
    EXPECT_EQ(menu.menuVariable[1], c.shown) << c.start;
  }
}

TEST_F(MenuBoxesTest, InactiveOptionRefusesAndLocksInput) {
  Build({{kMenuOption, 300, 100, "Option"}});
  menu.menuActive[1] = 0;
  menu.menuClicked[1] = 1;
  // The value stays at 2, and the lockout becomes 10 instead of the delay of 5 passed in.
  EXPECT_DOUBLE_EQ(BrowseOption(2, 1, 1, 5, 0, 5, 0), 2);
  EXPECT_EQ(scr.keytim, 10);
}

TEST_F(MenuBoxesTest, HeldPressStepsOncePerDelay) {
  Build({{kMenuOption, 300, 100, "Music"}});
  // A build can leave a lockout behind, which would swallow the first steps of the count below.
  scr.keytim = 0;
  Press(350, 100, 350, 100);
  // BrowseOption reads menuClicked, so one cycle has to register the press before the loop starts.
  MenuCycle();
  double value = 0;
  // With a delay of 2, steps fall on passes 0, 2, 4, 6 and 8: five steps of 5 make 25.
  for (int tick = 0; tick < 10; ++tick) {
    value = BrowseOption(value, 1, 5, 2, 0, 100, 0);
    Tick();
  }
  EXPECT_DOUBLE_EQ(value, 25) << "every 2 ticks over 10 ticks";
}

// The overload that takes a table row gets range, wrapping and wording from that row, and stores
// the result in opt as well as returning it.
TEST_F(MenuBoxesTest, BrowseOptionByTheOptionsTable) {
  Build({{kMenuOption, 300, 100, "Resolution"}, {kMenuOption, 300, 145, "Speed"}});
  const OptionRow* resolution = FindOption("optResolution");
  const OptionRow* speed = FindOption("optFrameRate");
  ASSERT_NE(resolution, nullptr);
  ASSERT_NE(speed, nullptr);
  opt.optResolution = 3;
  opt.optFrameRate = 30;
  menu.menuClicked[1] = 1;
  menu.menuClicked[2] = 1;
  scr.keytim = 0;
  EXPECT_DOUBLE_EQ(BrowseOption(*resolution, 1), 0) << "wraps";
  EXPECT_EQ(opt.optResolution, 0);
  EXPECT_EQ(menu.menuVariable[1], "Stretched");
  // The first call's step set the lockout; if it stayed, the second press would be refused
  // whatever the range of its option.
  scr.keytim = 0;
  EXPECT_DOUBLE_EQ(BrowseOption(*speed, 2), 30) << "holds at the top";
  EXPECT_EQ(menu.menuVariable[2], "250%");
}

TEST_F(MenuBoxesTest, NavigateMenuWrapsAndRepeatsEveryThreeTicks) {
  ConnectPad();
  Build({{kMenuButton, 300, 100, "A"}, {kMenuButton, 300, 150, "B"}, {kMenuButton, 300, 200, "C"}});
  scr.keytim = 0;
  pads.padCursorUp[1] = 1;
  NavigateMenu();
  EXPECT_EQ(menu.foc, 3) << "above the first wraps to the last";
  EXPECT_EQ(scr.keytim, 3);
  pads.padCursorUp[1] = 0;
  pads.padLeftStickY[1] = 0.9;  // the stick overrides the d-pad
  std::vector<int> seen;
  // The move up left keytim at 3, so the first three passes stay on 3. Then the held stick moves
  // down, wrapping to 1, and after three more passes to 2.
  for (int tick = 0; tick < 9; ++tick) {
    NavigateMenu();
    seen.push_back(menu.foc);
    Tick();
  }
  EXPECT_EQ(seen, (std::vector<int>{3, 3, 3, 1, 1, 1, 2, 2, 2}));

  pads.padLeftStickY[1] = 0.25;  // off centre but below the threshold
  // With the lockout cleared, only the weak deflection can be what keeps the focus in place.
  scr.keytim = 0;
  NavigateMenu();
  EXPECT_EQ(menu.foc, 2);
  pads.padLeftStickY[1] = 1;
  scr.gotim = 5;
  NavigateMenu();
  EXPECT_EQ(menu.foc, 2) << "no moves in the screen's first ticks";
}

// Each screen and page has its own rules. The edit-select and match-setup rows stop at their
// edges, while editor page 3 runs on to 7 with only 4 boxes built and then wraps to 1. On page -1
// the focus moves through list rows and stops at both ends.
TEST_F(MenuBoxesTest, NavigateMenuLayouts) {
  enum Dir { L, R, U, D };
  const struct {
    int screen, page, boxes, from;
    Dir dir;
    int to;
  } cases[] = {
      {ScreenId::kEditSelect, 0, 15, 1, L, 1},   {ScreenId::kEditSelect, 0, 15, 2, L, 1},
      {ScreenId::kEditSelect, 0, 15, 9, R, 9},   {ScreenId::kEditSelect, 0, 15, 8, R, 9},
      {ScreenId::kEditSelect, 0, 15, 2, U, 2},   {ScreenId::kEditSelect, 0, 15, 7, U, 5},
      {ScreenId::kEditSelect, 0, 15, 8, U, 5},   {ScreenId::kEditSelect, 0, 15, 4, D, 6},
      {ScreenId::kEditSelect, 0, 15, 5, D, 8},   {ScreenId::kEditSelect, 0, 15, 13, D, 13},
      {ScreenId::kEditSelect, 0, 11, 10, D, 11},  // the target is missing: the last box
      {ScreenId::kMatchSetup, 0, 4, 4, L, 3},    {ScreenId::kMatchSetup, 0, 4, 3, R, 4},
      {ScreenId::kMatchSetup, 0, 4, 4, U, 2},    {ScreenId::kMatchSetup, 0, 4, 2, D, 3},
      {ScreenId::kMatchSetup, 0, 4, 3, D, 3},    {ScreenId::kMatchSetup, 0, 4, 1, L, 1},
      {ScreenId::kEditor, 3, 4, 4, D, 5},        {ScreenId::kEditor, 3, 4, 7, D, 1},
      {ScreenId::kEditor, 3, 4, 1, U, 7},        {ScreenId::kEditor, 21, 4, 4, D, 1},
      {ScreenId::kEditor, -1, 0, 0, U, 0},       {ScreenId::kEditor, -1, 0, 12, D, 12},
      {ScreenId::kEditor, -1, 0, 5, D, 6},       {ScreenId::kTitles, 0, 4, 2, L, 2},
  };
  ConnectPad();
  for (const auto& c : cases) {
    scr.screen = c.screen;
    scr.screenPage = c.page;
    // All boxes share one position, so the expected moves can come only from box numbers, screen
    // and page.
    std::vector<BoxSpec> boxes(static_cast<std::size_t>(c.boxes), {kMenuButton, 300, 100, "x"});
    Build(boxes);
    // The pick list has 12 rows here, which is why moving down from 12 stays put.
    menu.no_options = 12;
    menu.scrollTim = 9;
    // Set after Build, because a rebuild may replace a focus that lies outside the boxes.
    menu.foc = c.from;
    scr.keytim = 0;
    ReleasePort(1);
    pads.padCursorLeft[1] = c.dir == L;
    pads.padCursorRight[1] = c.dir == R;
    pads.padCursorUp[1] = c.dir == U;
    pads.padCursorDown[1] = c.dir == D;
    NavigateMenu();
    EXPECT_EQ(menu.foc, c.to) << "screen " << c.screen << " page " << c.page << " from " << c.from
                              << " dir " << c.dir;
    // scrollTim was set to 9 above, so a 0 shows that moving to another row cleared it.
    if (c.page < 0 && c.to != c.from) {
      EXPECT_EQ(menu.scrollTim, 0);
    }
  }
}

// Right from 8 leads to 9 and down leads to 11. Each direction is worked out from the box where
// the call began, so the later one replaces the earlier and they do not add up.
TEST_F(MenuBoxesTest, LastDirectionWinsFromTheStartingBox) {
  ConnectPad();
  scr.screen = ScreenId::kEditSelect;
  Build(std::vector<BoxSpec>(15, {kMenuButton, 300, 100, "x"}));
  menu.foc = 8;
  scr.keytim = 0;
  pads.padCursorRight[1] = 1;
  pads.padCursorDown[1] = 1;
  NavigateMenu();
  EXPECT_EQ(menu.foc, 11) << "down from 8, not from 9";
}

TEST_F(MenuBoxesTest, ControllerEventsDriveTheMenu) {
  LoadInputDevices();
  namespace in = platform::input;
  // An assertion, since every later step needs this controller to exist.
  ASSERT_TRUE(in::AddController(7, "Test Pad"));
  in::DispatchQueued([] {});
  EXPECT_EQ(pads.padConnected[1], 1);
  EXPECT_EQ(opt.optGamepad, 1) << "a controller turns controller navigation on";

  Build({{kMenuButton, 300, 100, "A"}, {kMenuButton, 300, 150, "B"}});
  menu.foc = 1;
  scr.keytim = 0;
  in::QueueControllerAxis(7, "lefty", 0.8);
  in::DispatchQueued([] {});
  NavigateMenu();
  EXPECT_EQ(menu.foc, 2);
  // Centres the stick again so that only the button acts from here on.
  in::QueueControllerAxis(7, "lefty", 0);
  in::QueueControllerButton(7, "x", true);  // west: button A
  in::DispatchQueued([] {});
  MenuCycle();
  EXPECT_EQ(menu.menuClicked[2], -1);

  // Several buttons count as a press, but only x and a also browse, as -1 and 1. The b button
  // stops counting as a press once ctl.cExit is set, and guide never counts.
  const struct {
    const char* button;
    int exit, pressed, browse;
  } cases[] = {{"x", 0, 1, -1}, {"a", 0, 1, 1}, {"y", 0, 1, 0},    {"start", 0, 1, 0},
               {"b", 0, 1, 0},  {"b", 1, 0, 0}, {"guide", 0, 0, 0}};
  for (const auto& c : cases) {
    // Reconnecting drops the button held in the previous case, which would otherwise mix into this
    // one.
    in::RemoveController(7);
    in::AddController(7, "Test Pad");
    in::QueueControllerButton(7, c.button, true);
    in::DispatchQueued([] {});
    ctl.cExit = c.exit;
    EXPECT_EQ(ButtonPressed(1), c.pressed) << c.button << " exit " << c.exit;
    EXPECT_EQ(ButtonBrowse(1), c.browse) << c.button;
  }
  in::RemoveController(7);
  in::DispatchQueued([] {});
  EXPECT_EQ(pads.padConnected[1], 0);
  // The last cases left a button down, and removing the controller must leave nothing pressed on
  // the port.
  EXPECT_EQ(ButtonPressed(1), 0);
  in::ResetInput();
}

}  // namespace
