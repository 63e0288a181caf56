// Drawing the tree on the headless renderer and reading the pixels back.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app_files.h"
#include "platform/art_library.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/picture_cache.h"
#include "platform/picture_files.h"
#include "platform/renderer.h"
#include "platform/store.h"
#include "platform/text_field.h"
#include "test_support.h"

namespace {

using platform::Clip;
using platform::ColourTransform;

struct Rgb {
  int r, g, b;
};

Rgb At(int x, int y) {
  const std::uint32_t p = platform::ReadPixel(x, y);
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255),
          static_cast<int>((p >> 8) & 255)};
}

class RenderTest : public testing::Test {
 protected:
  void SetUp() override {
    oldDataDir_ = platform::DataDir();
    platform::SetDataDir(hallowmere_test::FixturesDir());
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { lines_.push_back(line); });
    ASSERT_TRUE(platform::OpenHeadlessRenderer(600, 400));
    platform::ClearStage();
  }
  void TearDown() override {
    platform::ClearStage();
    platform::CloseRenderer();
    platform::SetFitMode(0);
    platform::SetLogSink(nullptr);
    platform::SetDataDir(oldDataDir_);
    platform::ReloadArt();
  }

  // A clip of the class on the stage, at (x, y), scaled.
  Clip* Put(const std::string& cls, double x, double y, double scale = 2) {
    Clip* c = platform::Stage().AddChild(platform::CreateClip(cls));
    c->x = x;
    c->y = y;
    c->scaleX = c->scaleY = scale;
    return c;
  }
  int LinesWith(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines_) n += l.find(text) != std::string::npos;
    return n;
  }

  std::vector<std::string> lines_;
  std::string oldDataDir_;
};

TEST_F(RenderTest, ColourMultipliersBrightenPastOne) {
  // The fixture square is 50 % grey (128); SDL's own colour modulation would stop at 128.
  const struct {
    const char* what;
    double parentMult, childMult, alpha, redOffset;
    int expected;
  } cases[] = {
      {"plain", 1, 1, 1, 0, 128},
      {"1.5", 1, 1.5, 1, 0, 192},
      {"1.5 at alpha 0.5 over black", 1, 1.5, 0.5, 0, 96},
      {"1.5 inside 1.2", 1.2, 1.5, 1, 0, 230},
      // The colour saturates at full before the opacity applies: 255 at a quarter.
      {"2.5 at alpha 0.25", 1, 2.5, 0.25, 0, 64},
      {"0.5 darkens", 1, 0.5, 1, 0, 64},
      {"offset 40", 1, 1, 1, 40, 168},
  };
  for (const auto& c : cases) {
    platform::ClearStage();
    Clip* parent = platform::Stage().AddChild(platform::CreateContainer());
    ColourTransform pt;
    pt.redMultiplier = pt.greenMultiplier = pt.blueMultiplier = c.parentMult;
    parent->SetColourTransform(pt);
    Clip* square = parent->AddChild(platform::CreateClip("Grey"));
    square->x = square->y = 100;
    square->scaleX = square->scaleY = 2;
    ColourTransform ct;
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = c.childMult;
    ct.redOffset = ct.greenOffset = ct.blueOffset = c.redOffset;
    ct.alphaMultiplier = c.alpha;
    square->SetColourTransform(ct);
    platform::DrawFrame();
    const Rgb p = At(120, 120);
    EXPECT_NEAR(p.r, c.expected, 3) << c.what;
    EXPECT_NEAR(p.g, c.expected, 3) << c.what;
    EXPECT_NEAR(p.b, c.expected, 3) << c.what;
  }
}

// Whatever the game asks, drawing stays bounded: a huge multiplier is one saturated drawing (no
// pass per unit of colour), huge or broken scales draw nothing off the surface, and text scaled
// past reason is drawn enlarged from a bounded raster.
// A frame that needs more than the caches' budget keeps its pictures for the next frame instead
// of pushing out, with each one it makes, one it is about to draw; two frames on they make room.
TEST_F(RenderTest, PicturesOfTheLastFrameOutlastTheBudget) {
  const platform::Symbol* grey = platform::FindSymbol("Grey");
  ASSERT_NE(grey, nullptr);
  platform::SetPictureBudget(1, 1);  // the least there is: a megabyte each
  const auto frame = [&](int first, int count) {
    platform::NextPictureFrame();
    std::vector<platform::PicturePtr> drawn;
    for (int i = first; i < first + count; ++i) {
      platform::PicturePart part{grey, 1, platform::Affine{}, {}};
      part.colour.redMultiplier = 0.5 + i * 0.01;  // a picture of its own for each
      drawn.push_back(platform::ComposedPicture({part}, 8, platform::CompositeOp::kOver));
    }
    return drawn;
  };
  const auto first = frame(0, 40);  // 40 pictures of 160 × 160 pixels: 4 MB
  const auto second = frame(0, 40);
  for (std::size_t i = 0; i < first.size(); ++i) {
    ASSERT_NE(first[i], nullptr);
    EXPECT_EQ(first[i].get(), second[i].get()) << "picture " << i << " was made again";
  }
  EXPECT_GT(platform::PictureBytes(), 4u << 20);
  frame(100, 1);
  frame(101, 1);  // a new picture, when the 40 were last drawn two frames ago
  EXPECT_LT(platform::PictureBytes(), 2u << 20);
  platform::OnSurfaceResized();  // the renderer's own budgets again
}

// A limb keeps the picture it was drawn with for its next frame: the same parts find it again,
// other parts do not, and once the cache has pushed it out it is made afresh.
TEST_F(RenderTest, ALimbsKeptPictureFollowsItsPartsAndTheCache) {
  const platform::Symbol* grey = platform::FindSymbol("Grey");
  ASSERT_NE(grey, nullptr);
  platform::SetPictureBudget(1, 1);
  platform::PictureMemo memo;
  const auto drawn = [&](double red) {
    platform::PicturePart part{grey, 1, platform::Affine{}, {}};
    part.colour.redMultiplier = red;
    return platform::ComposedPicture({part}, 8, platform::CompositeOp::kOver, nullptr, &memo);
  };
  platform::NextPictureFrame();
  const platform::PicturePtr half = drawn(0.5);
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(drawn(0.5).get(), half.get());
  const platform::PicturePtr more = drawn(0.75);
  ASSERT_NE(more, nullptr);
  EXPECT_NE(more.get(), half.get());
  EXPECT_NE(more->pixels, half->pixels);
  EXPECT_EQ(drawn(0.5).get(), half.get());  // still in the cache, found by its key
  // Two frames on, forty other pictures of 100 KB each push both out.
  for (int frame = 0; frame < 3; ++frame) {
    platform::NextPictureFrame();
    for (int i = 0; i < 40; ++i) {
      platform::PicturePart other{grey, 1, platform::Affine{}, {}};
      other.colour.greenMultiplier = 0.1 + frame * 0.3 + i * 0.005;
      platform::ComposedPicture({other}, 8, platform::CompositeOp::kOver);
    }
  }
  const platform::PicturePtr again = drawn(0.5);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again.get(), half.get());
  EXPECT_EQ(again->pixels, half->pixels);
  const platform::PicturePtr plain = drawn(1);  // untinted: the raster itself
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(drawn(1).get(), plain.get());
  platform::OnSurfaceResized();  // the renderer's own budgets, and every picture forgotten
  for (const auto& [red, before] : {std::pair{0.5, again}, {1.0, plain}}) {
    const platform::PicturePtr afterClear = drawn(red);
    ASSERT_NE(afterClear, nullptr);
    EXPECT_NE(afterClear.get(), before.get()) << red;
    EXPECT_EQ(afterClear->pixels, before->pixels) << red;
  }
}

// A limb that grows from one frame to the next is drawn from a raster at its new size, as a limb
// drawn at that size from the first would be: sharp, not its small picture blown up.
TEST_F(RenderTest, ALimbThatGrowsIsDrawnAtItsNewSize) {
  const auto edge = [] {
    platform::DrawFrame();
    std::vector<std::uint32_t> row;
    for (int x = 90; x < 120; ++x) row.push_back(platform::ReadPixel(x, 150));
    return row;
  };
  Clip* grown = Put("TwoTone", 100.3, 100.3, 0.5);
  edge();
  grown->scaleX = grown->scaleY = 7.7;
  const auto after = edge();
  platform::ClearStage();
  Put("TwoTone", 100.3, 100.3, 7.7);
  EXPECT_EQ(after, edge());
}

// Clips keep their class's symbol from frame to frame; art reloaded, or read from another data
// folder, they draw it as it is now, a class added since included, and their sub-clips with them.
TEST_F(RenderTest, KeptClipsDrawTheArtAsItIsAfterAReload) {
  hallowmere_test::TempDir first("art-reload-a"), second("art-reload-b");
  const auto write = [](const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
  };
  const auto square = [&](const std::filesystem::path& data, const char* cls, const char* fill) {
    write(data / "art" / cls / "symbol.json",
          R"({"pivot": [0, 0], "size": [20, 20], "frames": ["1.svg"]})");
    write(data / "art" / cls / "1.svg",
          std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)") +
              R"(<rect width="20" height="20" fill=")" + fill + R"("/></svg>)");
  };
  for (const auto& data : {first.path(), second.path()}) {
    write(data / "art" / "Box" / "symbol.json",
          R"({"subclips": [{"name": "Inner", "class": "Square", "position": [0, 0]}]})");
  }
  square(first.path(), "Square", "#ff0000");
  square(second.path(), "Square", "#00ff00");
  square(second.path(), "Late", "#00ff00");
  platform::SetDataDir(first.path().string());
  Put("Square", 100, 100);
  Put("Box", 200, 100);  // drawn with its part as one picture
  Put("Late", 300, 100);
  const auto colours = [&] {
    platform::DrawFrame();
    std::string seen;
    for (int x : {110, 210, 310}) {
      const Rgb p = At(x, 110);
      seen += p.r > 200 ? 'r' : p.g > 200 ? 'g' : p.b > 200 ? 'b' : '.';
    }
    return seen;
  };
  EXPECT_EQ(colours(), "rr.");
  square(first.path(), "Square", "#0000ff");
  square(first.path(), "Late", "#0000ff");
  platform::ReloadArt();
  EXPECT_EQ(colours(), "bbb");
  platform::SetDataDir(second.path().string());  // forgets every symbol by itself
  EXPECT_EQ(colours(), "ggg");
}

TEST_F(RenderTest, ExtremeTransformsStayBounded) {
  const double nan = std::nan("");
  const double inf = HUGE_VAL;
  const struct {
    const char* what;
    double scale, rotation, mult, x;
  } cases[] = {
      {"multiplier 2e9", 2, 0, 2e9, 100},  {"multiplier inf", 2, 0, inf, 100},
      {"scale 1e9", 1e9, 0, 1, 100},       {"scale 1e9 turned", 1e9, 33, 1, 100},
      {"scale -1e300", -1e300, 0, 1, 100}, {"scale 1e-300", 1e-300, 0, 1, 100},
      {"scale nan", nan, 0, 1, 100},       {"position 1e18", 2, 0, 1, 1e18},
      {"position nan", 2, 0, 1, nan},      {"rotation 1e300", 2, 1e300, 1, 100},
  };
  for (const auto& c : cases) {
    platform::ClearStage();
    Clip* square = Put("Grey", c.x, 100, c.scale);
    square->rotation = c.rotation;
    ColourTransform ct;
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = c.mult;
    square->SetColourTransform(ct);
    auto text = platform::CreateTextField();
    text->SetText("Big");
    text->scaleX = text->scaleY = c.scale;
    text->x = c.x;
    platform::Stage().AddChild(std::move(text));
    platform::DrawFrame();
    if (c.mult > 1) {
      EXPECT_EQ(At(120, 120).r, 255) << c.what;
    }
  }
  platform::ClearStage();
}

TEST_F(RenderTest, MultiplyBelowFullOpacityDarkensByTheRightAmount) {
  Clip* bg = Put("Bar", 0, 0, 15);  // white, 600 × 150
  (void)bg;
  Clip* tint = Put("Grey", 100, 50);
  tint->blendMode = platform::BlendMode::kMultiply;
  ColourTransform ct;
  ct.greenMultiplier = 0.5;
  ct.blueMultiplier = 0;
  ct.alphaMultiplier = 0.5;
  tint->SetColourTransform(ct);
  platform::DrawFrame();
  // dst × (1 − a + a·c) with c = (128, 64, 0) / 255 and a = 0.5.
  const Rgb p = At(120, 70);
  EXPECT_NEAR(p.r, 191, 3);
  EXPECT_NEAR(p.g, 159, 3);
  EXPECT_NEAR(p.b, 128, 3);
  // The transparent margin around the drawing leaves the background alone.
  const Rgb edge = At(99, 70);
  EXPECT_EQ(edge.r, 255);
  EXPECT_EQ(edge.b, 255);
}

TEST_F(RenderTest, RotationAndMirroringPlaceTheDrawing) {
  // The flag is 40 × 10, white with a red top-left corner, its pivot at the top left; drawn at
  // (300, 200).
  const struct {
    const char* what;
    double rotation, scaleX, scaleY;
    int redX, redY, whiteX, whiteY, offX, offY;
  } cases[] = {
      {"plain", 0, 1, 1, 305, 202, 330, 207, 280, 205},
      {"rotated 90 clockwise hangs down-left", 90, 1, 1, 297, 205, 293, 230, 330, 205},
      {"mirrored across", 0, -1, 1, 295, 202, 270, 207, 330, 205},
      {"mirrored down", 0, 1, -1, 305, 198, 330, 193, 330, 205},
      {"rotated 180", 180, 1, 1, 295, 198, 270, 193, 330, 205},
      {"rotated 90 and mirrored", 90, -1, 1, 297, 195, 293, 170, 295, 230},
  };
  for (const auto& c : cases) {
    platform::ClearStage();
    Clip* flag = Put("Flag", 300, 200, 1);
    flag->rotation = c.rotation;
    flag->scaleX = c.scaleX;
    flag->scaleY = c.scaleY;
    platform::DrawFrame();
    const Rgb red = At(c.redX, c.redY), white = At(c.whiteX, c.whiteY);
    EXPECT_TRUE(red.r > 200 && red.g < 60) << c.what;
    EXPECT_TRUE(white.r > 200 && white.g > 200) << c.what;
    EXPECT_LT(At(c.offX, c.offY).r, 30) << c.what;
  }
}

TEST_F(RenderTest, StackingAndFramesChangeWhatShows) {
  Clip* first = Put("TwoTone", 100, 100);  // red (frame 1)
  Clip* second = Put("TwoTone", 110, 110);
  second->GotoFrame(2);  // blue
  platform::DrawFrame();
  EXPECT_GT(At(125, 125).b, 200);  // the later child lies on top
  EXPECT_EQ(At(105, 105).r, 255);
  platform::Stage().SetChildIndex(first, 1);
  platform::DrawFrame();
  EXPECT_GT(At(125, 125).r, 200);
  first->GotoFrame(2);
  platform::DrawFrame();
  EXPECT_EQ(At(105, 105).r, 0);
  EXPECT_GT(At(105, 105).b, 200);
  first->visible = false;
  platform::DrawFrame();
  EXPECT_EQ(At(105, 105).b, 0);
}

TEST_F(RenderTest, SubClipsComeFromTheSymbol) {
  auto holder = platform::CreateClip("Holder");
  Clip* inner = holder->Child("Inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->ClassName(), "TwoTone");
  EXPECT_EQ(inner->CurrentFrame(), 2);
  EXPECT_EQ(inner->TotalFrames(), 2);
  EXPECT_EQ(inner->x, 5);
  EXPECT_EQ(holder->Child("Hat"), nullptr);
  holder->x = 200;
  holder->y = 200;
  platform::Stage().AddChild(std::move(holder));
  platform::DrawFrame();
  EXPECT_GT(At(215, 215).b, 200);  // the sub-clip is drawn at its place in the parent
  EXPECT_TRUE(lines_.empty());
}

TEST_F(RenderTest, BadArtLogsOnceAndDrawsNothing) {
  const struct {
    const char* cls;
    const char* logged;  // a piece of the one line expected
  } cases[] = {
      {"NoSuchClass", "NoSuchClass"},
      {"Broken", "Broken"},
      {"Hollow", "missing.svg"},
      {"Garbled", "1.svg"},
      {"../Grey", "../Grey"},  // never a path outside the art folder
      {"Loop", "Loop"},
  };
  for (const auto& c : cases) {
    lines_.clear();
    platform::ClearStage();
    for (int i = 0; i < 2; ++i) {
      Clip* clip = Put(c.cls, 100, 100);
      ASSERT_NE(clip, nullptr);
      EXPECT_EQ(clip->NumChildren() > 0, std::string(c.cls) == "Loop");
      platform::DrawFrame();
    }
    EXPECT_EQ(lines_.size(), 1u) << c.cls;
    EXPECT_EQ(LinesWith(c.logged), 1) << c.cls;
    EXPECT_EQ(At(110, 110).r, 0) << c.cls;
  }
}

TEST_F(RenderTest, ProportionateModeKeepsBordersBlack) {
  ASSERT_TRUE(platform::OpenHeadlessRenderer(1200, 400));
  platform::SetFitMode(1);
  Put("Bar", 0, 0, 15);  // covers the whole stage width
  platform::DrawFrame();
  EXPECT_EQ(At(100, 50).r, 0);    // left border
  EXPECT_GT(At(600, 50).r, 200);  // the stage, centred
  EXPECT_EQ(At(1100, 50).r, 0);   // right border
  platform::SetFitMode(0);        // stretched: the stage fills the window
  platform::DrawFrame();
  EXPECT_GT(At(100, 50).r, 200);
}

TEST_F(RenderTest, ScreenshotWritesThePicture) {
  Put("TwoTone", 0, 0, 5);
  hallowmere_test::TempDir dir("shot");
  const std::string path = dir / "shot.png";
  ASSERT_TRUE(platform::WriteScreenshot(path));
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 600);
  EXPECT_EQ(shot->h, 400);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  const auto* px = static_cast<const Uint8*>(rgba->pixels);
  const Uint8* red = px + 50 * rgba->pitch + 50 * 4;
  EXPECT_EQ(red[0], 255);
  EXPECT_EQ(red[2], 0);
  const Uint8* dark = px + 300 * rgba->pitch + 300 * 4;
  EXPECT_EQ(dark[0], 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);

  EXPECT_FALSE(platform::WriteScreenshot("/nonexistent-folder/shot.png"));
  EXPECT_EQ(LinesWith("shot.png"), 1);
}

TEST_F(RenderTest, ShippedSymbolsLoadWithTheirConventions) {
  platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
  for (const char* cls : {"IntroBG", "LoadFrame", "LoadMeter", "TestFigure", "Badge"}) {
    EXPECT_NE(platform::FindSymbol(cls), nullptr) << cls;
  }
  auto figure = platform::CreateClip("TestFigure");
  EXPECT_EQ(figure->TotalFrames(), 2);
  Clip* badge = figure->Child("Badge");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->TotalFrames(), 3);

  // The meter's pivot is its left edge: at half scale it reaches from x 200 to about 296.
  Clip* meter = Put("LoadMeter", 200, 335, 1);
  meter->scaleX = 0.5;
  platform::DrawFrame();
  EXPECT_GT(At(205, 335).r, 180);
  EXPECT_GT(At(290, 335).r, 180);
  EXPECT_EQ(At(305, 335).r, 0);
  EXPECT_EQ(At(195, 335).r, 0);
  EXPECT_TRUE(lines_.empty());
}

class TextRenderTest : public RenderTest {
 protected:
  platform::TextField* Text(const std::string& text, double size = 20) {
    platform::TextField* t =
        static_cast<platform::TextField*>(platform::Stage().AddChild(platform::CreateTextField()));
    t->SetText(text);
    platform::TextFormat f;
    f.face = "comic";
    f.size = size;
    f.colour = 0xff0000;
    t->SetFormat(f);
    return t;
  }
  // The brightest red of a row range, and whether any pixel right of maxX is lit.
  int MaxRed(int x0, int y0, int x1, int y1) {
    int best = 0;
    for (int y = y0; y < y1; y += 1)
      for (int x = x0; x < x1; x += 1) best = std::max(best, At(x, y).r);
    return best;
  }
};

TEST_F(TextRenderTest, TextDrawsInItsColourAndMeasures) {
  platform::TextField* t = Text("Hallowmere");
  t->x = 50;
  t->y = 50;
  const double w = t->TextWidth();
  EXPECT_GT(w, 60);
  EXPECT_LT(w, 160);
  EXPECT_GT(t->TextHeight(), 15);
  platform::DrawFrame();
  EXPECT_GT(MaxRed(50, 50, 50 + static_cast<int>(w), 80), 200);
  EXPECT_EQ(At(52 + static_cast<int>(w) + 5, 60).r, 0);

  t->SetText("Hallowmere Hallowmere");
  EXPECT_GT(t->TextWidth(), 1.8 * w);  // measures follow the text
  EXPECT_TRUE(lines_.empty());
}

TEST_F(TextRenderTest, SingleLineIsClippedToItsBox) {
  platform::TextField* t = Text("WWWWWWWWWWWWWWWWWWWW");
  t->x = 100;
  t->y = 100;
  t->SetBox(60, 40);
  platform::DrawFrame();
  EXPECT_GT(MaxRed(100, 100, 160, 130), 200);
  EXPECT_EQ(MaxRed(162, 100, 400, 130), 0);
}

TEST_F(TextRenderTest, CentredTextSitsMidBox) {
  platform::TextField* t = Text("Hi");
  t->SetBox(600, 40);
  platform::TextFormat f = t->Format();
  f.align = platform::TextAlign::kCentre;
  t->SetFormat(f);
  platform::DrawFrame();
  EXPECT_GT(MaxRed(285, 0, 315, 30), 200);
  EXPECT_EQ(MaxRed(0, 0, 260, 30), 0);
}

TEST_F(TextRenderTest, MissingFontLogsAndDrawsNothing) {
  platform::SetFontDir(hallowmere_test::FixturesDir() + "/art");  // no fonts here
  platform::TextField* t = Text("Hallowmere");
  platform::DrawFrame();
  platform::DrawFrame();
  EXPECT_EQ(MaxRed(0, 0, 200, 30), 0);
  EXPECT_EQ(t->TextWidth(), 0);
  EXPECT_EQ(LinesWith("ComicNeue"), 1);
  platform::SetFontDir("");
}

}  // namespace

namespace {

// Large drawings are kept in the cache folder between runs, never in the saves' folder, and a
// file that no longer matches its SVG, or is damaged, is drawn afresh.
TEST(RasterFileCache, KeptBetweenRunsAndRedrawnWhenTheSourceChanges) {
  hallowmere_test::TempDir dir("raster-cache");
  const std::filesystem::path art = dir.path() / "art" / "Wide";
  std::filesystem::create_directories(art);
  auto write = [](const std::filesystem::path& path, const std::string& text) {
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
  };
  write(art / "symbol.json", R"({"pivot": [0, 0], "size": [600, 400], "frames": ["1.svg"]})");
  auto svg = [](const char* fill) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="400" )") +
           R"(viewBox="0 0 600 400"><rect width="600" height="400" fill=")" + fill + R"("/></svg>)";
  };
  const std::string oldData = platform::DataDir();
  const std::string oldPictures = platform::PictureFileDir();
  platform::SetDataDir(dir.path().string());
  platform::SetPictureFileDir((dir.path() / "pictures").string());
  const std::string file = platform::PictureFileDir() + "/Wide-1-100.raster";
  const struct {
    const char* what;
    const char* fill;
    bool damage;
    int red, blue;
  } runs[] = {
      {"first run draws and keeps", "#ff0000", false, 255, 0},
      {"second run reads the kept raster", "#ff0000", false, 255, 0},
      {"a changed drawing is drawn afresh", "#0000ff", false, 0, 255},
      {"a damaged file is drawn afresh", "#0000ff", true, 0, 255},
  };
  for (const auto& r : runs) {
    write(art / "1.svg", svg(r.fill));
    if (r.damage) write(file, "HMRASTR1 cut short");
    platform::ReloadArt();
    ASSERT_TRUE(platform::OpenHeadlessRenderer(600, 400));
    platform::Stage().AddChild(platform::CreateClip("Wide"));
    platform::DrawFrame();
    EXPECT_EQ(At(300, 200).r, r.red) << r.what;
    EXPECT_EQ(At(300, 200).b, r.blue) << r.what;
    EXPECT_TRUE(std::filesystem::exists(file)) << r.what;
    platform::ClearStage();
    platform::CloseRenderer();
  }
  EXPECT_FALSE(std::filesystem::exists(platform::StoreDir() + "/cache"));
  platform::SetPictureFileDir(oldPictures);
  platform::SetDataDir(oldData);
  platform::ReloadArt();
}

// A large drawing drawn tinted (the screen's border) is held as its tinted picture alone, not with
// its raster beside it; tinted another way too, its raster is held, so that tints that change are
// not each drawn from the SVG again.
TEST(RasterFileCache, ALargeRasterTintedOnceIsNotHeldBesideItsTint) {
  hallowmere_test::TempDir dir("raster-tint");
  const std::filesystem::path art = dir.path() / "art" / "Wide";
  std::filesystem::create_directories(art);
  for (const auto& [name, text] :
       {std::pair{"symbol.json", R"({"pivot": [0, 0], "size": [600, 400], "frames": ["1.svg"]})"},
        {"1.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="400" )"
         R"(viewBox="0 0 600 400"><rect width="600" height="400" fill="#808080"/></svg>)"}}) {
    std::FILE* f = std::fopen((art / name).string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
  }
  const std::string oldData = platform::DataDir();
  const std::string oldPictures = platform::PictureFileDir();
  platform::SetDataDir(dir.path().string());
  platform::SetPictureFileDir("");
  platform::ReloadArt();
  ASSERT_TRUE(platform::OpenHeadlessRenderer(600, 400));
  const platform::Symbol* wide = platform::FindSymbol("Wide");
  ASSERT_NE(wide, nullptr);
  const auto tinted = [&](double red) {
    platform::PicturePart part{wide, 1, platform::Affine{}, {}};
    part.colour.redMultiplier = red;
    return platform::ComposedPicture({part}, 1, platform::CompositeOp::kOver);
  };
  constexpr double kOne = 600.0 * 400 * 4;  // bytes of one picture
  const platform::PicturePtr first = tinted(0.5);
  ASSERT_NE(first, nullptr);
  EXPECT_LT(static_cast<double>(platform::PictureBytes()), 1.5 * kOne);
  const platform::PicturePtr second = tinted(0.25);
  ASSERT_NE(second, nullptr);
  EXPECT_GT(static_cast<double>(platform::PictureBytes()), 2.5 * kOne);
  platform::CloseRenderer();
  platform::SetPictureFileDir(oldPictures);
  platform::SetDataDir(oldData);
  platform::ReloadArt();
}

}  // namespace
