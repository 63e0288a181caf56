// What a player reads on three screens, measured on the picture drawn at 1920 × 1080: the
// editor's colour-slider percentages and the city map's district names read at 4.5 : 1 or more
// against what lies under them (relative-luminance contrast), the names stand 14 pixels tall, the
// identity plate above the sliders stays uncovered, the districts out of play take no ruler's
// tint, and an offer above 12 shows the home page's picture, not the announcement's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bodies/person_test_support.h"
#include "control/control_state.h"
#include "control/gamepads.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "frontend/controls_screens.h"
#include "frontend/editor_pages.h"
#include "frontend/editor_screen.h"
#include "frontend/editor_state.h"
#include "frontend/picture_reading.h"
#include "frontend/roster_screens.h"
#include "platform/app_files.h"
#include "platform/art_library.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "ui/menu_boxes.h"
#include "ui/online_notice_state.h"
#include "ui/roster_pages.h"
#include "ui/text_slots.h"
#include "world/arena.h"
#include "world/city_map.h"
#include "world/locations.h"

namespace {

namespace id = ScreenId;

using hallowmere_test::Contrast;

// A box of the drawn picture and what it held.
struct Region : hallowmere_test::PixelBox {
  std::vector<std::uint32_t> px;  // 0xRRGGBBAA, row by row
  std::uint32_t At(int x, int y) const {
    return px[static_cast<size_t>((y - y0) * (x1 - x0) + (x - x0))];
  }
};

// The pixel box of a design-unit box.
Region BoxOf(double left, double top, double right, double bottom) {
  return {hallowmere_test::PixelsUnder(left, top, right, bottom), {}};
}

// Keeps the pixels of the box in the picture last drawn.
Region Read(Region box) {
  box.px.clear();
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) box.px.push_back(platform::ReadPixel(x, y));
  return box;
}

// Draws the stage and keeps the pixels of the box.
Region Capture(const Region& box) {
  platform::DrawFrame();
  return Read(box);
}

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 255); }

int Distance(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {24, 16, 8}) d += std::abs(Channel(a, shift) - Channel(b, shift));
  return d;
}

// A figure drawn over a ground: the pixels that change when it shows, whose commonest colour is
// the figure's face; the face's pixels (its own colour and its edges close to it) are measured
// against the ground under each of them, and its lines of lettering by their rows.
struct FigureReading {
  int facePixels = 0;
  double weakest = 99;  // the lowest contrast of a face pixel with the ground under it
  std::vector<int> lineHeights;
};

FigureReading ReadFigure(const Region& shown, const Region& ground, int x0, int y0, int x1,
                         int y1) {
  std::map<std::uint32_t, int> colours;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (Distance(shown.At(x, y), ground.At(x, y)) > 60) ++colours[shown.At(x, y) | 255];
  FigureReading r;
  if (colours.empty()) return r;
  const std::uint32_t face =
      std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  std::vector<bool> rows(static_cast<size_t>(y1 - y0), false);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t p = shown.At(x, y);
      if (Distance(p, ground.At(x, y)) <= 60 || Distance(p, face) > 24) continue;
      ++r.facePixels;
      r.weakest = std::min(r.weakest, Contrast(p, ground.At(x, y)));
      rows[static_cast<size_t>(y - y0)] = true;
    }
  }
  // A line runs over rows with face pixels; a gap of three empty rows or more ends it.
  int first = -1, last = -1;
  for (int y = 0; y <= static_cast<int>(rows.size()); ++y) {
    const bool on = y < static_cast<int>(rows.size()) && rows[static_cast<size_t>(y)];
    if (on) {
      if (first < 0) first = y;
      last = y;
    } else if (first >= 0 && y - last > 3) {
      r.lineHeights.push_back(last - first + 1);
      first = -1;
    }
  }
  if (first >= 0) r.lineHeights.push_back(last - first + 1);
  return r;
}

class ScreenLegibilityTest : public hallowmere_test::PersonTest {
 protected:
  void SetUp() override {
    PersonTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ReloadArt();
    ASSERT_TRUE(platform::OpenHeadlessRenderer(1920, 1080));
    platform::SetFitMode(1);  // the whole stage, 2.7 pixels a unit
    platform::OnSurfaceResized();
    InstallTickHandler(nullptr);
    menu = {};
    slots = {};
  }
  void TearDown() override {
    InstallTickHandler(nullptr);
    CloseScreenLayer();
    platform::ClearStage();
    platform::CloseRenderer();
    platform::SetFitMode(0);
    PersonTest::TearDown();
  }
};

TEST_F(ScreenLegibilityTest, SliderFiguresReadOnTheirBarsAndTheIdentityPlateStaysClear) {
  rosterScreens = {};
  rosterPages = {};
  ctl = {};
  pads = {};
  for (int c = 1; c <= no_chars; ++c) {
    MakeCharacter(c, 100, 400);
    roster.charLocation[c] = 20;
    roster.charGender[c] = 0;
    for (int id = 1; id <= 2; ++id) roster.charStance[c][id] = 1;
  }
  gam.gamMode = 0;
  gam.gamActive = 0;
  scr.screenAgenda = kPickToEdit;
  editor.editChar = 5;
  scr.screen = id::kEditor;
  Redirect();
  for (int i = 0; i < 8 && scr.screen == id::kEditor; ++i) EditScreen();
  ASSERT_EQ(scr.screen, id::kEditor);
  players.pCostume[1] = kCivilian;  // the identity shown, as its tab sets it
  ShowEditorPage(2, false);         // Looks, then Body
  for (int i = 0; i < 2; ++i) EditScreen();
  ASSERT_EQ(Shown(), kCivilian);
  ASSERT_EQ(scr.screenPage, 2);
  scr.gotim = 5;                                 // no grab yet: the channels stay as set
  for (int i = 0; i < 10; ++i) ColourSliders();  // faded in

  // The plate as the background alone shows it: its blue, the box round it.
  for (int s = 1; s <= 3; ++s) editor.slider[static_cast<size_t>(s)]->visible = false;
  ResetText();
  const Region corner = Capture(BoxOf(272, 40, 600, 120));
  int plateX0 = corner.x1, plateY0 = corner.y1, plateX1 = 0, plateY1 = 0, plate = 0;
  for (int y = corner.y0; y < corner.y1; ++y) {
    for (int x = corner.x0; x < corner.x1; ++x) {
      if (Distance(corner.At(x, y), 0x2458c8ff) > 30) continue;
      ++plate;
      plateX0 = std::min(plateX0, x), plateY0 = std::min(plateY0, y);
      plateX1 = std::max(plateX1, x + 1), plateY1 = std::max(plateY1, y + 1);
    }
  }
  ASSERT_GT(plate, 1500) << "the CIVILIAN plate's blue is in the panel's top right";

  const int slot = editor.limbFoc;
  const struct {
    double channel;
    bool focused;
  } cases[] = {{0.05, false}, {0.5, false}, {1.0, false}, {1.5, false},
               {2.0, false},  {0.05, true}, {1.0, true},  {2.0, true}};
  for (const auto& c : cases) {
    for (int s = 1; s <= 3; ++s) {
      SCOPED_TRACE("slider " + std::to_string(s) + " at " + std::to_string(c.channel) +
                   (c.focused ? ", focused" : ""));
      roster.charR[0][kCivilian][static_cast<size_t>(slot)] = c.channel;
      roster.charG[0][kCivilian][static_cast<size_t>(slot)] = c.channel;
      roster.charB[0][kCivilian][static_cast<size_t>(slot)] = c.channel;
      opt.optGamepad = c.focused ? 1 : 0;
      menu.foc = menu.no_boxes + s;
      platform::Clip* slider = editor.slider[static_cast<size_t>(s)];
      for (int k = 1; k <= 3; ++k) editor.slider[static_cast<size_t>(k)]->visible = true;
      ColourSliders();
      const Region bar = BoxOf(slider->x - 150, slider->y - 20, slider->x + 150, slider->y + 20);
      const Region shown = Capture(bar);
      const Region whole = Read(corner);
      ResetText();
      const Region ground = Capture(bar);
      const FigureReading f = ReadFigure(shown, ground, bar.x0, bar.y0, bar.x1, bar.y1);
      EXPECT_GT(f.facePixels, 300) << "the percentage shows";
      EXPECT_GE(f.weakest, 4.5);
      // Nothing of the sliders or their figures lies on the plate.
      int covered = 0;
      for (int y = plateY0; y < plateY1; ++y)
        for (int x = plateX0; x < plateX1; ++x) covered += whole.At(x, y) != corner.At(x, y);
      EXPECT_EQ(covered, 0) << "pixels of the plate's box drawn over";
    }
  }
}

TEST_F(ScreenLegibilityTest, DistrictNamesReadOnEveryRulersColourAndLotsTakeNoTint) {
  roster.charTeam[1] = 0;  // an independent
  roster.charTeam[2] = 1;  // a hero
  roster.charTeam[3] = 2;  // a villain
  gam.gamLocation = 0;     // no marker over a name
  scr.screen = id::kMap;
  LoadMap();
  platform::Clip* map = arena.gMap;
  ASSERT_NE(map, nullptr);
  const platform::Symbol* mapArt = platform::FindSymbol("MapClip");
  ASSERT_NE(mapArt, nullptr);
  struct Block {
    int n;
    platform::Clip* part;
    platform::Clip* name;
  };
  std::vector<Block> blocks;
  for (int n = kFirstDistrict; n <= kLastDistrict; ++n) {
    char area[8], lot[8];
    std::snprintf(area, sizeof area, "Area%02d", n);
    std::snprintf(lot, sizeof lot, "Lot%02d", n);
    const bool inPlay = kLocationTable[static_cast<size_t>(n)].inPlay;
    platform::Clip* part = map->Child(inPlay ? area : lot);
    ASSERT_NE(part, nullptr) << n;
    EXPECT_EQ(map->Child(inPlay ? lot : area), nullptr) << n;
    EXPECT_EQ(arena.mapSegment[static_cast<size_t>(n)] != nullptr, inPlay) << n;
    platform::Clip* name = part->Child("Name");
    ASSERT_NE(name, nullptr) << n;
    blocks.push_back({n, part, name});
  }
  const Region whole = BoxOf(300 - mapArt->width * 0.2, 225 - mapArt->height * 0.2,
                             300 + mapArt->width * 0.2, 225 + mapArt->height * 0.2);
  for (int ruler : {1, 2, 3}) {
    SCOPED_TRACE("ruled by team " + std::to_string(ruler - 1));
    for (int n = kFirstDistrict; n <= kLastDistrict; ++n)
      locations.mapBoss[static_cast<size_t>(n)] = ruler;
    UpdateMap();
    for (const Block& b : blocks) b.name->visible = true;
    const Region shown = Capture(whole);
    for (const Block& b : blocks) b.name->visible = false;
    const Region ground = Capture(whole);
    for (const Block& b : blocks) {
      SCOPED_TRACE(std::string(kLocationTable[static_cast<size_t>(b.n)].name));
      // A lot keeps its own colours whoever rules the district.
      if (arena.mapSegment[static_cast<size_t>(b.n)] == nullptr) {
        const platform::ColourTransform& t = b.part->GetColourTransform();
        EXPECT_EQ(t.redMultiplier * t.greenMultiplier * t.blueMultiplier, 1);
      }
      const platform::Symbol* art = platform::FindSymbol(b.part->ClassName());
      ASSERT_NE(art, nullptr);
      const double cx = map->x + b.part->x * map->scaleX, cy = map->y + b.part->y * map->scaleY;
      const Region cell =
          BoxOf(cx - art->width * map->scaleX / 2, cy - art->height * map->scaleY / 2,
                cx + art->width * map->scaleX / 2, cy + art->height * map->scaleY / 2);
      // Inside the block's kerb: its outline may land a pixel apart as the block's picture is
      // composed with or without its name.
      constexpr int kKerb = 6;
      const FigureReading f = ReadFigure(
          shown, ground, std::max(cell.x0, whole.x0) + kKerb, std::max(cell.y0, whole.y0) + kKerb,
          std::min(cell.x1, whole.x1) - kKerb, std::min(cell.y1, whole.y1) - kKerb);
      EXPECT_GT(f.facePixels, 100) << "the name shows";
      EXPECT_GE(f.weakest, 4.5);
      ASSERT_FALSE(f.lineHeights.empty());
      for (int h : f.lineHeights) EXPECT_GE(h, 14) << "pixels tall";
    }
  }
}

TEST_F(ScreenLegibilityTest, AnOfferAboveTwelveShowsTheHomePagesPicture) {
  // The poster's box, centred on the stage, and the frame the offer shows.
  const auto poster = [](int offer, int* frame) {
    notice.adCrossover = offer;
    scr.screen = id::kCrossover;
    Redirect();
    const platform::Clip* picture = ScreenLayer()->Child("Crossover");
    *frame = picture != nullptr ? picture->CurrentFrame() : 0;
    const Region box = Capture(BoxOf(300 - 165, 200 - 85, 300 + 165, 200 + 85));
    InstallTickHandler(nullptr);
    CloseScreenLayer();
    platform::ClearStage();
    return box;
  };
  const auto differing = [](const Region& a, const Region& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.px.size(); ++i) n += Distance(a.px[i], b.px[i]) > 60;
    return static_cast<double>(n) / static_cast<double>(a.px.size());
  };
  int frame = 0;
  const Region announcement = poster(12, &frame);
  EXPECT_EQ(frame, 12);
  const Region ours = poster(9, &frame);
  EXPECT_EQ(frame, 9);
  const Region thirteen = poster(13, &frame);
  EXPECT_EQ(frame, 13);
  const Region forty = poster(40, &frame);
  EXPECT_EQ(frame, 13);
  EXPECT_EQ(differing(thirteen, forty), 0) << "every offer above 12 shows one picture";
  EXPECT_GT(differing(thirteen, announcement), 0.3) << "not the announcement";
  EXPECT_GT(differing(thirteen, ours), 0.3) << "a picture of its own";
  EXPECT_EQ(CrossoverLink(40), CrossoverLink(9)) << "the home page it pictures";
}

}  // namespace
