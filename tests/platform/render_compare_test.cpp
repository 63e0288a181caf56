// Whole scenes drawn headless against stored reference pictures (tools/make_render_references
// writes them): a dressed crowd, a fight with an effect of every blend mode, the title. Drawing
// may differ only where filtering at edges does.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../bench/render_scenes.h"
#include "core/source_tree.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/store.h"
#include "test_support.h"

namespace {

// Edges placed to a fraction of a pixel rather than a whole one shift outlines by up to a
// pixel: the mean difference stays small, and past a pixel's move almost nothing differs.
constexpr double kMeanLevels = 12;
constexpr double kFarShare = 0.005;

struct Difference {
  double meanLevels = 0;  // mean absolute difference per channel, 0-255
  double farShare = 0;    // share of pixels with a channel off by more than a quarter
  bool sameSize = false;
};

// The drawn picture against the reference file; the drawing is kept beside the build on failure.
Difference CompareWithReference(const std::string& name) {
  Difference d;
  const std::string refPath = hallowmere_test::FixturesDir() + "/render/" + name;
  SDL_Surface* loaded = IMG_Load(refPath.c_str());
  if (!loaded) {
    ADD_FAILURE() << "no reference picture " << refPath;
    return d;
  }
  SDL_Surface* ref = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!ref) return d;
  d.sameSize = ref->w == 600 && ref->h == 400;
  long long sum = 0, far = 0;
  if (d.sameSize) {
    const int w = ref->w, h = ref->h;
    std::vector<std::uint32_t> drawn(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) drawn[static_cast<size_t>(y) * w + x] = platform::ReadPixel(x, y);
    auto refAt = [&](int x, int y, int ch) {
      return static_cast<int>(static_cast<const Uint8*>(ref->pixels)[y * ref->pitch + x * 4 + ch]);
    };
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint32_t p = drawn[static_cast<size_t>(y) * w + x];  // 0xRRGGBBAA
        auto off = [&](int rx, int ry) {
          int worst = 0;
          for (int ch = 0; ch < 3; ++ch) {
            worst = std::max(
                worst, std::abs(static_cast<int>((p >> (24 - 8 * ch)) & 255) - refAt(rx, ry, ch)));
          }
          return worst;
        };
        for (int ch = 0; ch < 3; ++ch) {
          sum += std::abs(static_cast<int>((p >> (24 - 8 * ch)) & 255) - refAt(x, y, ch));
        }
        // Edges may move by up to a pixel: the nearest match among the neighbours counts.
        int best = off(x, y);
        for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1) && best > 64; ++ny)
          for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx)
            best = std::min(best, off(nx, ny));
        far += best > 64;
      }
    }
    const double pixels = static_cast<double>(w) * h;
    d.meanLevels = static_cast<double>(sum) / (pixels * 3);
    d.farShare = static_cast<double>(far) / pixels;
  }
  SDL_FreeSurface(ref);
  if (d.meanLevels > kMeanLevels || d.farShare > kFarShare) {
    const std::string kept = std::string(SourceTreeDir()) + "/build/render-compare-" + name;
    platform::WriteScreenshot(kept);
    ADD_FAILURE() << name << " as drawn now is kept in " << kept;
  }
  return d;
}

// The second frame draws the top that stayed as it was from the overlay composed for it.
void DrawTwice() {
  platform::DrawFrame();
  platform::DrawFrame();
}

class RenderCompareTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::SetLogSink([](platform::LogLevel, const std::string&) {});
  }
  void TearDown() override {
    platform::ClearStage();
    platform::CloseRenderer();
    platform::SetFitMode(0);  // the title's start-up sets the player's fit mode
    platform::SetLogSink(nullptr);
    platform::UnfixClock();
    platform::SetStoreDir(hallowmere_test::RunStoreDir());
  }
};

TEST_F(RenderCompareTest, ScenesMatchTheirReferencePictures) {
  ASSERT_TRUE(render_scenes::LoadCrowd("render_compare"));
  render_scenes::PoseCrowd(5);
  DrawTwice();
  Difference crowd = CompareWithReference("crowd.png");
  ASSERT_TRUE(render_scenes::LoadFightWithEffects("render_compare", render_scenes::kFightTicks));
  DrawTwice();
  Difference fight = CompareWithReference("fight.png");
  platform::CloseRenderer();
  hallowmere_test::TempDir stores("render-compare");
  ASSERT_TRUE(render_scenes::LoadTitle(stores.path().string(), render_scenes::kTitleTicks));
  DrawTwice();
  Difference title = CompareWithReference("title.png");
  platform::Shutdown();
  for (const auto& [name, d] : {std::pair{"crowd", crowd}, {"fight", fight}, {"title", title}}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.meanLevels, kMeanLevels);
    EXPECT_LE(d.farShare, kFarShare);
    std::printf("%s: mean difference %.2f levels, %.3f %% of pixels far off\n", name, d.meanLevels,
                d.farShare * 100);
  }
}

}  // namespace
