// The committed scenery agrees with the tables the game walks on: every location has its
// background frame, drawn over its whole floor and not squeezed; the city map has a part for
// every district; the prison's cell doors hang where the cells are.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/app_files.h"
#include "platform/art_library.h"
#include "test_support.h"
#include "world/locations.h"

namespace {

class BackgroundArtTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ReloadArt();
  }
  void TearDown() override { platform::ReloadArt(); }
};

std::string ArtPath(const platform::Symbol& s, const std::string& file) {
  return hallowmere_test::SourceDir() + "/data/art/" + s.className + "/" + file;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The width and height an SVG declares on its root element.
bool DeclaredSize(const std::string& svg, double* w, double* h) {
  std::smatch m;
  if (!std::regex_search(svg, m,
                         std::regex("<svg[^>]*width=\"([0-9.]+)\"[^>]*height=\"([0-9.]+)\"")))
    return false;
  *w = std::stod(m[1]);
  *h = std::stod(m[2]);
  return true;
}

// Alpha of the drawing at a point of the frame's box, rasterised at `scale` pixels per unit.
struct Raster {
  SDL_Surface* surface = nullptr;
  double scale = 1;
  ~Raster() { SDL_FreeSurface(surface); }
  int AlphaAt(double x, double y) const {
    const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
    if (!surface || px < 0 || py < 0 || px >= surface->w || py >= surface->h) return -1;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + py * surface->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + px * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return a;
  }
};

void Rasterise(const std::string& path, double boxW, double boxH, double scale, Raster* out) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  ASSERT_NE(rw, nullptr) << path;
  SDL_Surface* drawn =
      IMG_LoadSizedSVG_RW(rw, static_cast<int>(boxW * scale), static_cast<int>(boxH * scale));
  SDL_RWclose(rw);
  ASSERT_NE(drawn, nullptr) << path << ": " << IMG_GetError();
  out->surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  out->scale = scale;
}

TEST_F(BackgroundArtTest, EveryLocationHasAFrameCoveringItsFloor) {
  const platform::Symbol* bg = platform::FindSymbol("BGClip");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->pivotX, 0);  // hung at the scene's origin: drawing points are world points
  EXPECT_EQ(bg->pivotY, 0);
  ASSERT_GE(bg->frameFiles.size(), static_cast<size_t>(kLastDistrict));
  for (int n = kFirstDistrict; n <= kLastDistrict; ++n) {
    SCOPED_TRACE("location " + std::to_string(n));
    const LocationRow& row = kLocationTable[static_cast<size_t>(n)];
    const double w = row.width, h = std::max(400, row.height);  // the floor the camera shows
    const auto [boxW, boxH] = platform::FrameBox(*bg, n);
    ASSERT_GE(boxW, w);
    ASSERT_GE(boxH, h);
    const std::string path = ArtPath(*bg, bg->frameFiles[static_cast<size_t>(n - 1)]);
    // A frame declaring another size than the box the manifest gives it would be squeezed.
    double dw = 0, dh = 0;
    ASSERT_TRUE(DeclaredSize(ReadFile(path), &dw, &dh)) << path;
    EXPECT_EQ(dw, boxW);
    EXPECT_EQ(dh, boxH);
    Raster r;
    Rasterise(path, boxW, boxH, 0.25, &r);
    // The Subway, the Train and the Rooftop show a moving layer (the train, the view, the
    // skyline) through gaps of their frame, which front parts of their own close around it.
    if (n == 4 || n == 13 || n == 25) continue;
    // Opaque just inside each corner of the floor and at its back-wall line.
    const double in = 12;
    for (const auto& [x, y] : {std::pair{in, in}, std::pair{w - in, in}, std::pair{in, h - in},
                               std::pair{w - in, h - in}, std::pair{w / 2, double(row.horizon)}}) {
      EXPECT_EQ(r.AlphaAt(x, y), 255) << "at " << x << ", " << y;
    }
  }
}

TEST_F(BackgroundArtTest, MapHasAPartForEveryDistrictInsideIt) {
  const platform::Symbol* map = platform::FindSymbol("MapClip");
  ASSERT_NE(map, nullptr);
  for (int n = kFirstDistrict; n <= kLastDistrict; ++n) {
    // A district in play is a part the ruler's colour tints; one out of play a lot, left as drawn.
    const std::string kind = kLocationTable[static_cast<size_t>(n)].inPlay ? "Area" : "Lot";
    const std::string name = kind + (n < 10 ? "0" : "") + std::to_string(n);
    const platform::SubClipSpec* part = nullptr;
    for (const auto& sub : map->subClips) {
      if (sub.name == name) part = &sub;
    }
    ASSERT_NE(part, nullptr) << name;
    const platform::Symbol* area = platform::FindSymbol(part->className);
    ASSERT_NE(area, nullptr) << part->className;
    // The part's box lies on the map (positions are in the map's space, from its top left).
    const double left = part->x + map->pivotX - area->pivotX;
    const double top = part->y + map->pivotY - area->pivotY;
    EXPECT_GE(left, 0) << name;
    EXPECT_GE(top, 0) << name;
    EXPECT_LE(left + area->width, map->width) << name;
    EXPECT_LE(top + area->height, map->height) << name;
  }
}

TEST_F(BackgroundArtTest, CellDoorsHangOverTheCells) {
  const platform::Symbol* cells = platform::FindSymbol("UpperCells");
  ASSERT_NE(cells, nullptr);
  const double cellX[] = {184, 504, 824, 1576, 1896, 2216};
  for (int c = 1; c <= 6; ++c) {
    const std::string name = "Door0" + std::to_string(c);
    const platform::SubClipSpec* door = nullptr;
    for (const auto& sub : cells->subClips) {
      if (sub.name == name) door = &sub;
    }
    ASSERT_NE(door, nullptr) << name;
    EXPECT_EQ(door->x, cellX[c - 1]) << name;
    EXPECT_EQ(door->y, 49) << name;  // shut
    const platform::Symbol* art = platform::FindSymbol(door->className);
    ASSERT_NE(art, nullptr);
    // Shut, the bars reach down to the bar line at depth 265.
    EXPECT_NEAR(door->y - art->pivotY + art->height, 265, 2) << name;
  }
}

}  // namespace
