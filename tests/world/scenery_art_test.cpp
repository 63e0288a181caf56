// The committed scenery agrees with the world code: every location's scene shows a background
// frame of its own, and the Train's benches stand exactly where walking against its back wall
// sits a person down, with its back-wall doors clear down to the floor.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "platform/app_files.h"
#include "platform/art_library.h"
#include "platform/display.h"
#include "world/platforms.h"
#include "world/scene_assembly.h"
#include "world_test_support.h"

namespace {

using world_test::Row;

class SceneryArtTest : public world_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ReloadArt();
    platform::ClearStage();
    gam.gamChar = 1;
    roster.charCostume[1] = 1;
    roster.charScale[1][1][0] = 0;
  }
  void TearDown() override {
    platform::ClearStage();
    SceneTest::TearDown();
  }
};

// A symbol's first drawing rasterised at one pixel per unit, read as RGB.
class Drawing {
 public:
  explicit Drawing(const std::string& className) {
    const platform::Symbol* symbol = platform::FindSymbol(className);
    if (symbol == nullptr || symbol->frameFiles.empty()) return;
    const std::string path =
        hallowmere_test::SourceDir() + "/data/art/" + className + "/" + symbol->frameFiles[0];
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw == nullptr) return;
    SDL_Surface* drawn =
        IMG_LoadSizedSVG_RW(rw, static_cast<int>(symbol->width), static_cast<int>(symbol->height));
    SDL_RWclose(rw);
    if (drawn == nullptr) return;
    surface_ = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
  }
  ~Drawing() { SDL_FreeSurface(surface_); }
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  bool Loaded() const { return surface_ != nullptr; }
  SDL_Color At(int x, int y) const {
    SDL_Color c{0, 0, 0, 0};
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return c;
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + x * 4, 4);
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

int Lightness(SDL_Color c) { return (c.r + c.g + c.b) / 3; }

// The x values (ascending) as runs, "20-275 530-630", for a readable failure.
std::string Span(const std::vector<int>& xs) {
  std::string out;
  for (size_t i = 0; i < xs.size();) {
    size_t j = i;
    while (j + 1 < xs.size() && xs[j + 1] == xs[j] + 1) ++j;
    out += (out.empty() ? "" : " ") + std::to_string(xs[i]) +
           (j > i ? "-" + std::to_string(xs[j]) : "");
    i = j + 1;
  }
  return out;
}

TEST_F(SceneryArtTest, EveryLocationIsShownByAFrameOfItsOwnCoveringItsFloor) {
  const platform::Symbol* bg = platform::FindSymbol("BGClip");
  ASSERT_NE(bg, nullptr);
  for (int n = kFirstDistrict; n <= no_locations; ++n) {
    SCOPED_TRACE("location " + std::to_string(n));
    platform::ClearStage();
    arena = {};
    gam.gamLocation = n;
    LoadWorld();
    ASSERT_NE(arena.gBGClip, nullptr);
    // A missing frame would be clamped to the last one: another place's art.
    EXPECT_EQ(arena.gBGClip->CurrentFrame(), n);
    const LocationRow& row = kLocationTable[Row(n)];
    const auto [w, h] = platform::FrameBox(*bg, n);
    EXPECT_GE(w, row.width);
    EXPECT_GE(h, std::max(400, row.height));
  }
}

TEST_F(SceneryArtTest, TheTrainsBenchesStandWhereSittingWorksAndItsDoorsReachTheFloor) {
  constexpr int kTrain = 13;
  const LocationRow& train = kLocationTable[kTrain];
  const int W = train.width, Hz = train.horizon;
  FitArena(kTrain);
  Cast(1);
  // Where the seat code sits down someone walking against the back wall.
  std::vector<bool> seat(static_cast<size_t>(W) + 1);
  for (int x = 0; x <= W; ++x) {
    players.pAnim[1] = 10;
    players.pFrictionY[1] = 12;
    players.pX[1] = x;
    players.pGround[1] = Hz;
    FindScenerySeat(1);
    seat[static_cast<size_t>(x)] = players.pAnim[1] == 4;
  }
  ASSERT_TRUE(std::find(seat.begin(), seat.end(), true) != seat.end());
  std::vector<DoorRow> backDoors;
  for (const DoorRow& d : LocationDoors(kTrain, W, train.height, Hz))
    if (d.north == 0 && d.south == Hz && d.east - d.west < W / 2.0) backDoors.push_back(d);
  ASSERT_EQ(backDoors.size(), 2u);
  auto nearDoor = [&](int x) {
    return std::any_of(backDoors.begin(), backDoors.end(),
                       [x](const DoorRow& d) { return x >= d.west - 16 && x <= d.east + 16; });
  };
  auto nearSeat = [&](int x) {
    for (int dx = -30; dx <= 30; ++dx) {
      const int at = x + dx;
      if (at >= 0 && at <= W && seat[static_cast<size_t>(at)]) return true;
    }
    return false;
  };

  const Drawing carriage("TrainCarriage");
  ASSERT_TRUE(carriage.Loaded());
  const int benchRow = Hz - 30;           // the bench's front, well above the floor line
  std::vector<int> bare, stray, covered;  // x of seats without a bench, benches without a seat
  for (int x = 0; x <= W; ++x) {
    const int light = Lightness(carriage.At(x, benchRow));
    if (seat[static_cast<size_t>(x)] && light >= 110) bare.push_back(x);
    if (!seat[static_cast<size_t>(x)] && !nearSeat(x) && !nearDoor(x) && x > 8 && x < W - 8 &&
        light <= 150)
      stray.push_back(x);
  }
  // The glass of each door runs down to the floor line: no bench across its foot.
  constexpr int kFoot[] = {40, 6};  // units above the floor line
  for (const DoorRow& d : backDoors) {
    const int mid = static_cast<int>((d.west + d.east) / 2);
    for (int x = static_cast<int>(d.west) + 6; x <= static_cast<int>(d.east) - 6; ++x) {
      if (std::abs(x - mid) < 4) continue;  // the leaves' meeting line
      const bool glass = std::all_of(std::begin(kFoot), std::end(kFoot), [&](int above) {
        const SDL_Color c = carriage.At(x, Hz - above);
        return Lightness(c) > 150 && c.b > c.r + 20;
      });
      if (!glass) covered.push_back(x);
    }
  }
  EXPECT_EQ(Span(bare), "") << "seats with no bench drawn";
  EXPECT_EQ(Span(stray), "") << "benches drawn where nobody can sit";
  EXPECT_EQ(Span(covered), "") << "door glass hidden above the floor";
}

}  // namespace
