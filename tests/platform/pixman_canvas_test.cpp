// The canvas's own drawing against plain references: the pixel loops of every instruction set
// against each other, turned pictures against a sample taken at every pixel of the canvas,
// upright pictures (with a hole, or opaque over the whole frame) against one pixman composite.
#include "platform/pixman_canvas.h"

#include <gtest/gtest.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "platform/picture_shape.h"
#include "platform/turned_draw.h"

namespace {

using platform::Affine;
using platform::CanvasQuad;
using platform::Picture;
using platform::PicturePtr;
using platform::PixelLoop;
using platform::PixmanCanvas;

constexpr int kW = 160, kH = 120;

std::uint32_t Premultiplied(std::mt19937& rng, bool opaque) {
  const std::uint32_t a = opaque ? 255 : rng() % 256;
  std::uint32_t p = a << 24;
  for (int shift : {16, 8, 0}) p |= (a == 0 ? 0 : rng() % (a + 1)) << shift;
  return p;
}

// A picture whose pixel (x, y) is drawn where `inside` says, in random premultiplied colours.
template <class Inside>
PicturePtr MakePicture(int w, int h, std::uint32_t seed, Inside inside, bool opaque = false) {
  std::mt19937 rng(seed);
  auto p = std::make_shared<Picture>();
  p->width = w;
  p->height = h;
  p->pixels.assign(static_cast<std::size_t>(w) * h, 0);
  static std::uint64_t id = 1u << 30;
  p->id = ++id;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (inside(x, y)) p->pixels[static_cast<std::size_t>(y) * w + x] = Premultiplied(rng, opaque);
  return p;
}

int ChannelGap(std::uint32_t a, std::uint32_t b) {
  int worst = 0;
  for (int s = 0; s < 32; s += 8) {
    worst = std::max(worst,
                     std::abs(static_cast<int>((a >> s) & 255) - static_cast<int>((b >> s) & 255)));
  }
  return worst;
}

// The canvas drawn with these quads, one frame, from a canvas full of another frame's leftovers.
std::vector<std::uint32_t> Draw(const std::vector<CanvasQuad>& quads, int bands = 1,
                                platform::PixelRect clip = {0, 0, kW, kH}) {
  PixmanCanvas::SetBands(bands);
  PixmanCanvas canvas;
  canvas.Resize(kW, kH);
  std::fill(canvas.Pixels(), canvas.Pixels() + kW * kH, 0x80402010u);
  canvas.Begin(clip);
  for (const CanvasQuad& q : quads) canvas.Add(q);
  canvas.Flush();
  PixmanCanvas::SetBands(0);
  return {canvas.Pixels(), canvas.Pixels() + kW * kH};
}

CanvasQuad Quad(const PicturePtr& p, const Affine& m, float alpha = 1) {
  CanvasQuad q;
  q.picture = p;
  q.toCanvas = m;
  q.alpha = alpha;
  return q;
}

Affine Turn(double degrees, double scale, double x, double y, const Picture& p) {
  const double r = degrees * M_PI / 180, c = std::cos(r) * scale, s = std::sin(r) * scale;
  // Turned about the picture's centre, which lands on (x, y).
  const double cx = p.width / 2.0, cy = p.height / 2.0;
  return Affine{c, s, -s, c, x - (c * cx - s * cy), y - (s * cx + c * cy)};
}

TEST(PixelLoops, EveryInstructionSetDrawsTheSamePixels) {
  std::mt19937 rng(7);
  const auto pattern = [](int x, int y) { return (x * 7 + y * 3) % 11 != 0; };
  // Drawn to the edge, and with the clear rim that lets the loops read taps without edge tests.
  const PicturePtr edged = MakePicture(37, 23, 3, pattern);
  const auto inRim = [&](int x, int y) {
    return x >= 2 && y >= 2 && x < 35 && y < 21 && pattern(x, y);
  };
  const PicturePtr rimmed = MakePicture(37, 23, 3, inRim);
  // Opaque throughout, but for its holes: the loops' short cut for samples that hide what is there.
  const PicturePtr opaqueEdged = MakePicture(37, 23, 4, pattern, true);
  const PicturePtr opaqueRimmed = MakePicture(37, 23, 4, inRim, true);
  for (int trial = 0; trial < 400; ++trial) {
    const bool rim = trial % 2 == 1, opaque = trial % 5 < 2;
    const PicturePtr& p = opaque ? (rim ? opaqueRimmed : opaqueEdged) : rim ? rimmed : edged;
    constexpr int kRows = 6, kWide = 48;
    std::vector<std::uint32_t> under(static_cast<std::size_t>(kRows) * kWide);
    for (std::uint32_t& px : under) px = Premultiplied(rng, trial % 3 == 0);
    int xa[kRows], xb[kRows];
    std::int32_t u[kRows], v[kRows];
    for (int r = 0; r < kRows; ++r) {
      xa[r] = static_cast<int>(rng() % 8);
      xb[r] = xa[r] + static_cast<int>(rng() % 41);
      // Starting off the picture on every side, so the edges and what lies past them are met.
      u[r] = static_cast<std::int32_t>(rng() % (60 << 16)) - (12 << 16);
      v[r] = static_cast<std::int32_t>(rng() % (40 << 16)) - (8 << 16);
    }
    platform::TurnedRows t;
    t.src = p->pixels.data();
    t.width = p->width;
    t.height = p->height;
    t.clearRim = rim;
    t.fade = trial % 8 < 2 ? 255 : rng() % 256;
    t.du = static_cast<std::int32_t>(rng() % (3 << 16)) - (3 << 15);
    t.dv = static_cast<std::int32_t>(rng() % (3 << 16)) - (3 << 15);
    t.stride = kWide;
    t.rows = kRows;
    t.xa = xa;
    t.xb = xb;
    t.u = u;
    t.v = v;
    std::vector<std::uint32_t> scalar = under;
    t.pixels = scalar.data();
    platform::DrawTurnedRows(PixelLoop::kScalar, t);
    for (PixelLoop loop : {PixelLoop::kSse2, PixelLoop::kAvx2}) {
      if (!platform::PixelLoopRuns(loop)) continue;
      std::vector<std::uint32_t> out = under;
      t.pixels = out.data();
      platform::DrawTurnedRows(loop, t);
      ASSERT_EQ(out, scalar) << "loop " << static_cast<int>(loop) << ", trial " << trial
                             << (rim ? ", clear rim" : "") << (opaque ? ", opaque" : "");
    }
  }
}

TEST(PixelLoops, EveryInstructionSetFindsTheSameRows) {
  std::mt19937 rng(11);
  const auto real = [&](double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(rng);
  };
  for (int trial = 0; trial < 200; ++trial) {
    const int rows = 1 + static_cast<int>(rng() % 23);
    std::vector<double> lo(static_cast<std::size_t>(rows)), hi(lo.size());
    const int x0 = static_cast<int>(rng() % 50), x1 = x0 + static_cast<int>(rng() % 60);
    for (std::size_t r = 0; r < lo.size(); ++r) {
      switch (rng() % 5) {
        case 0:  // no outline on the row
          lo[r] = 1e300;
          hi[r] = -1e300;
          break;
        case 1:  // on pixel centres and halfway between them, where rounding up and down differ
          lo[r] = x0 + static_cast<int>(rng() % 40) * 0.5 - 5;
          hi[r] = lo[r] + static_cast<int>(rng() % 40) * 0.5 - 3;
          break;
        default:  // past the box either way, or crossed
          lo[r] = real(x0 - 30, x1 + 10);
          hi[r] = real(x0 - 10, x1 + 30);
      }
    }
    platform::RowSpans want;
    want.lo = lo.data();
    want.hi = hi.data();
    want.rows = rows;
    want.x0 = x0;
    want.x1 = x1;
    const auto fixed = [&](double whole) {
      return static_cast<std::int64_t>(whole * 4294967296.0);
    };
    want.u0 = fixed(real(-400, 400));
    want.v0 = fixed(real(-400, 400));
    want.ux = fixed(real(-3, 3));
    want.vx = fixed(real(-3, 3));
    want.uy = fixed(real(-3, 3));
    want.vy = fixed(real(-3, 3));
    std::vector<int> xa(lo.size()), xb(lo.size());
    std::vector<std::int32_t> u(lo.size()), v(lo.size());
    want.xa = xa.data();
    want.xb = xb.data();
    want.u = u.data();
    want.v = v.data();
    platform::FindRowSpans(PixelLoop::kScalar, want);
    for (PixelLoop loop : {PixelLoop::kSse2, PixelLoop::kAvx2}) {
      if (!platform::PixelLoopRuns(loop)) continue;
      platform::RowSpans got = want;
      std::vector<int> gxa(lo.size(), -7), gxb(lo.size(), -7);
      std::vector<std::int32_t> gu(lo.size(), -7), gv(lo.size(), -7);
      got.xa = gxa.data();
      got.xb = gxb.data();
      got.u = gu.data();
      got.v = gv.data();
      platform::FindRowSpans(loop, got);
      SCOPED_TRACE(testing::Message() << "loop " << static_cast<int>(loop) << ", trial " << trial);
      EXPECT_EQ(gxa, xa);
      EXPECT_EQ(gxb, xb);
      EXPECT_EQ(gu, u);
      EXPECT_EQ(gv, v);
      EXPECT_EQ(got.first, want.first);
      EXPECT_EQ(got.last, want.last);
    }
  }
}

// Every canvas pixel sampled as the loops sample it, over the whole canvas: what the outline
// leaves out must be what nothing changes.
std::vector<std::uint32_t> Reference(const CanvasQuad& q, const std::vector<std::uint32_t>& under) {
  const Affine& m = q.toCanvas;
  const double det = m.a * m.d - m.b * m.c;
  const double inv[6] = {m.d / det,  -m.c / det, (m.c * m.ty - m.d * m.tx) / det,
                         -m.b / det, m.a / det,  (m.b * m.tx - m.a * m.ty) / det};
  const Picture& p = *q.picture;
  std::vector<std::uint32_t> out = under;
  std::vector<int> xa(kH), xb(kH);
  std::vector<std::int32_t> u(kH), v(kH);
  for (int y = 0; y < kH; ++y) {
    xa[static_cast<std::size_t>(y)] = 0;
    xb[static_cast<std::size_t>(y)] = kW;
    u[static_cast<std::size_t>(y)] = static_cast<std::int32_t>(
        std::lround((inv[0] * 0.5 + inv[1] * (y + 0.5) + inv[2] - 0.5) * 65536));
    v[static_cast<std::size_t>(y)] = static_cast<std::int32_t>(
        std::lround((inv[3] * 0.5 + inv[4] * (y + 0.5) + inv[5] - 0.5) * 65536));
  }
  platform::TurnedRows t;
  t.src = p.pixels.data();
  t.width = p.width;
  t.height = p.height;
  t.fade = static_cast<std::uint32_t>(std::lround(q.alpha * 255));
  t.du = static_cast<std::int32_t>(std::lround(inv[0] * 65536));
  t.dv = static_cast<std::int32_t>(std::lround(inv[3] * 65536));
  t.pixels = out.data();
  t.stride = kW;
  t.rows = kH;
  t.xa = xa.data();
  t.xb = xb.data();
  t.u = u.data();
  t.v = v.data();
  platform::DrawTurnedRows(PixelLoop::kScalar, t);
  return out;
}

TEST(CanvasTurned, DrawsWhatASampleOfEveryPixelDraws) {
  const auto disc = [](int x, int y) { return (x - 20) * (x - 20) + (y - 15) * (y - 15) < 200; };
  const auto ell = [](int x, int y) { return x < 8 || y > 24; };  // not convex
  const auto dot = [](int x, int y) { return x == 3 && y == 2; };
  const auto full = [](int, int) { return true; };
  struct Case {
    PicturePtr picture;
    double degrees, scale;
    float alpha;
  };
  const Case cases[] = {
      {MakePicture(41, 31, 1, disc), 30, 1.1, 1},
      {MakePicture(30, 32, 2, ell), -70, 0.9, 1},
      {MakePicture(30, 32, 2, ell), 135, 2.5, 0.6f},
      {MakePicture(7, 5, 3, dot), 10, 3, 1},
      {MakePicture(1, 40, 4, full), 45, 1, 1},
      {MakePicture(50, 9, 5, full, true), 89, 1.3, 1},
      {MakePicture(41, 31, 6, disc), 200, 0.5, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.degrees << " degrees, " << c.picture->width << " x " << c.picture->height);
    const CanvasQuad q = Quad(c.picture, Turn(c.degrees, c.scale, 70.3, 55.6, *c.picture), c.alpha);
    const std::vector<std::uint32_t> drawn = Draw({q});
    std::vector<std::uint32_t> black(static_cast<std::size_t>(kW) * kH, 0xff000000u);
    const std::vector<std::uint32_t> want = Reference(q, black);
    int far = 0, changed = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      far += ChannelGap(drawn[i], want[i]) > 2;  // a position rounded once per row, not per pixel
      changed += want[i] != 0xff000000u;
    }
    EXPECT_EQ(far, 0);
    EXPECT_GT(changed, 0);
  }
}

// An upright composite by pixman of the whole picture onto black.
std::vector<std::uint32_t> PixmanReference(const CanvasQuad& q) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(kW) * kH, 0xff000000u);
  const Affine& m = q.toCanvas;
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kW, kH, out.data(), kW * 4);
  const Picture& p = *q.picture;
  pixman_image_t* src = pixman_image_create_bits(
      PIXMAN_a8r8g8b8, p.width, p.height, const_cast<std::uint32_t*>(p.pixels.data()), p.width * 4);
  pixman_f_transform f{{{1 / m.a, 0, -m.tx / m.a}, {0, 1 / m.d, -m.ty / m.d}, {0, 0, 1}}};
  pixman_transform fixed;
  pixman_transform_from_pixman_f_transform(&fixed, &f);
  pixman_image_set_transform(src, &fixed);
  pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kW, kH);
  pixman_image_unref(src);
  pixman_image_unref(dst);
  return out;
}

TEST(CanvasUpright, HolesAreLeftOutAndOpaquePicturesHideWhatIsUnder) {
  // A frame round a clear middle, drawn as its strips; an opaque picture over the whole canvas
  // and past it (nothing under it is drawn or cleared); one over part of it (the rest cleared).
  const PicturePtr frame = MakePicture(300, 240, 8, [](int x, int y) {
    return x < 20 || y < 16 || x >= 280 || y >= 224 || (x == 150 && y == 30);
  });
  const PicturePtr solid = MakePicture(
      400, 300, 9, [](int, int) { return true; }, true);
  ASSERT_FALSE(platform::ShapeOf(*frame).hole.Empty());
  ASSERT_TRUE(platform::ShapeOf(*solid).opaque);
  const CanvasQuad whole = Quad(solid, Affine{0.45, 0, 0, 0.45, -10.2, -8.6});
  const CanvasQuad part = Quad(solid, Affine{-0.2, 0, 0, 0.25, 140.5, 20.25});  // mirrored
  for (const CanvasQuad& q : {Quad(frame, Affine{0.5, 0, 0, 0.5, 3.3, 1.7}), whole, part}) {
    SCOPED_TRACE(q.toCanvas.a);
    EXPECT_EQ(Draw({q}), PixmanReference(q));
  }
  const PicturePtr small = MakePicture(20, 20, 10, [](int x, int y) { return x > y; });
  EXPECT_EQ(Draw({Quad(small, Affine{2, 0, 0, 2, 60, 40}), whole}), PixmanReference(whole));
}

TEST(CanvasUpright, OpaquePicturesScaledGivePixmansPixels) {
  // The canvas's own copy of an opaque picture's inside takes pixman's sums from pixman's
  // positions: down, up, stretched, shifted by a fraction, part of the canvas, in two bands.
  const PicturePtr solid = MakePicture(
      400, 300, 11, [](int, int) { return true; }, true);
  const Affine maps[] = {{0.45, 0, 0, 0.45, -10.2, -8.6},
                         {1.7, 0, 0, 1.3, -31.7, -12.05},
                         {0.951201, 0, 0, 0.802616, -147.84, -27},
                         {1, 0, 0, 1, -3.4, -0.75},
                         {2.5, 0, 0, 0.6, -0.3, -1.9},
                         {0.3, 0, 0, 0.2, 20.5, 30.25}};
  // Enough quads under it for two bands; it hides them when it covers the canvas.
  const PicturePtr small = MakePicture(20, 20, 12, [](int x, int y) { return x > y; });
  std::vector<CanvasQuad> banded(7, Quad(small, Affine{2, 0, 0, 2, 60, 40}));
  for (const Affine& m : maps) {
    SCOPED_TRACE(testing::Message() << m.a << " x " << m.d);
    const CanvasQuad q = Quad(solid, m);
    const std::vector<std::uint32_t> want = PixmanReference(q);
    EXPECT_EQ(Draw({q}), want);
    if (m.tx > 0) continue;  // only part of the canvas
    banded.push_back(q);
    EXPECT_EQ(Draw(banded, 2), want);
    banded.pop_back();
  }
}

TEST(CanvasUpright, MultipliedPicturesGivePixmansPixels) {
  // Shadows: upright pictures multiplied over what is there, faded or not, scaled down and up,
  // shifted by fractions, off the canvas's edges, mirrored (left to pixman), in one band and two.
  const PicturePtr under = MakePicture(
      400, 300, 13, [](int, int) { return true; }, true);
  const PicturePtr shadow = MakePicture(47, 23, 14, [](int x, int y) { return (x + 2 * y) % 13; });
  const Affine base{0.45, 0, 0, 0.45, -10.2, -8.6};
  const Affine maps[] = {{1.07, 0, 0, 1.31, 20.3, 30.7},
                         {0.6, 0, 0, 0.45, 100.25, 10.5},
                         {2.3, 0, 0, 1.9, -20.6, 70.1},
                         {1, 0, 0, 1, 140.5, -5.25},
                         {-1.2, 0, 0, 1.1, 80.4, 40.2}};
  std::vector<CanvasQuad> filler(7, Quad(shadow, Affine{0.5, 0, 0, 0.5, 5, 5}));  // two bands
  for (const Affine& m : maps) {
    for (const float alpha : {1.0f, 0.3f}) {
      SCOPED_TRACE(testing::Message() << m.a << " x " << m.d << ", " << alpha);
      CanvasQuad q = Quad(shadow, m, alpha);
      q.op = platform::CompositeOp::kMultiply;
      const CanvasQuad ground = Quad(under, base);
      std::vector<std::uint32_t> want = PixmanReference(ground);
      pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kW, kH, want.data(), kW * 4);
      pixman_image_t* src = pixman_image_create_bits(
          PIXMAN_a8r8g8b8, shadow->width, shadow->height,
          const_cast<std::uint32_t*>(shadow->pixels.data()), shadow->width * 4);
      pixman_f_transform f{{{1 / m.a, 0, -m.tx / m.a}, {0, 1 / m.d, -m.ty / m.d}, {0, 0, 1}}};
      pixman_transform fixed;
      pixman_transform_from_pixman_f_transform(&fixed, &f);
      pixman_image_set_transform(src, &fixed);
      pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
      const auto a = static_cast<std::uint16_t>(std::lround(alpha * 65535));
      const pixman_color_t colour{a, a, a, a};
      pixman_image_t* mask = alpha < 1 ? pixman_image_create_solid_fill(&colour) : nullptr;
      pixman_image_composite32(PIXMAN_OP_MULTIPLY, src, mask, dst, 0, 0, 0, 0, 0, 0, kW, kH);
      if (mask) pixman_image_unref(mask);
      pixman_image_unref(src);
      pixman_image_unref(dst);
      EXPECT_EQ(Draw({ground, q}), want);
      // A band's map counts rows from its top, so its positions may round apart from the whole
      // frame's by one in the last place, a level or two of a channel once multiplied (as pixman's
      // own composites in bands did).
      std::vector<CanvasQuad> banded = filler;
      banded.push_back(ground);
      banded.push_back(q);
      const std::vector<std::uint32_t> inBands = Draw(banded, 2);
      int worst = 0;
      for (std::size_t i = 0; i < want.size(); ++i)
        worst = std::max(worst, ChannelGap(inBands[i], want[i]));
      EXPECT_LE(worst, 2);
    }
  }
}

TEST(CanvasBands, TwoBandsDrawWhatOneDoes) {
  std::vector<CanvasQuad> quads;
  for (int i = 0; i < 40; ++i) {
    const PicturePtr p = MakePicture(20 + i % 7, 30 + i % 5, 20u + static_cast<std::uint32_t>(i),
                                     [](int x, int y) { return (x + y) % 9 != 0; });
    quads.push_back(Quad(p, Turn(i * 17.0, 0.8 + i % 4 * 0.3, 10 + i * 3.5, 15 + i * 2.3, *p),
                         i % 3 ? 1.0f : 0.5f));
    quads.push_back(Quad(p, Affine{1.5, 0, 0, 1.5, i * 4.0, 100 - i * 2.0}));
  }
  EXPECT_EQ(Draw(quads, 2), Draw(quads, 1));
  // Outside the clip stays black, whatever was there.
  const std::vector<std::uint32_t> clipped = Draw(quads, 2, {10, 20, 100, 60});
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      if (x < 10 || x >= 110 || y < 20 || y >= 80) {
        ASSERT_EQ(clipped[static_cast<std::size_t>(y) * kW + x], 0xff000000u) << x << ", " << y;
      }
    }
  }
}

}  // namespace
