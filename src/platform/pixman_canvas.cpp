#include "platform/pixman_canvas.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "core/whole_number.h"
#include "platform/picture_shape.h"
#include "platform/turned_draw.h"

namespace platform {
namespace {

constexpr double kMaxStretch = 4096;  // canvas pixels per picture pixel, either way
constexpr double kMaxCoord = 30000;   // composites work in 16.16 fixed point

// Workers made once; each frame hands them bands and waits until all are drawn.
class BandPool {
 public:
  explicit BandPool(int threads) {
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this, i] { Work(i + 1); });
  }
  ~BandPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
  }
  int Size() const { return static_cast<int>(workers_.size()) + 1; }
  // Runs job(0..Size()-1), job(0) on the caller, and returns when all have finished.
  void Run(const std::function<void(int)>& job) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job_ = &job;
      pending_ = static_cast<int>(workers_.size());
      ++round_;
    }
    wake_.notify_all();
    job(0);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return pending_ == 0; });
    job_ = nullptr;
  }

 private:
  void Work(int index) {
    std::uint64_t seen = 0;
    for (;;) {
      const std::function<void(int)>* job = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || round_ != seen; });
        if (stop_) return;
        seen = round_;
        job = job_;
      }
      (*job)(index);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        --pending_;
      }
      done_.notify_one();
    }
  }

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int pending_ = 0;
  std::uint64_t round_ = 0;
  bool stop_ = false;
};

// Two bands at most: each further thread pulls the frame's pictures into its own core's caches
// again, and past two that costs more processor time than a quarter of a one-thread frame.
constexpr int kMaxBands = 2;

int DefaultBands() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxBands);
}
int g_bands = DefaultBands();

BandPool& Pool() {
  static BandPool pool(g_bands - 1);
  return pool;
}

// Row scratch of one band, reused by every turned quad it draws.
struct TurnedScratch {
  std::vector<double> lo, hi;
  std::vector<int> xa, xb;
  std::vector<std::int32_t> u, v;
};

constexpr double kFixed32 = 4294967296.0;  // 32.32 fixed point
constexpr double kFixed16 = 65536.0;       // 16.16

// A turned picture drawn over rows [top, bottom): each row only over the part of its picture's
// outline it crosses, the outline's edges walked once per quad. Positions along a row step in
// 16.16 fixed point from a start worked out in 32.32, so no row rounds on its own.
void DrawTurnedOver(const CanvasQuad& q, std::uint32_t* pixels, int stride, int top, int bottom,
                    TurnedScratch& s) {
  const std::vector<OutlinePoint>& outline = q.shape->outline;
  const auto rows = static_cast<std::size_t>(bottom - top);
  if (outline.size() < 3 || bottom <= top) return;
  s.lo.assign(rows, 1e300);
  s.hi.assign(rows, -1e300);
  const Affine& m = q.toCanvas;
  const auto canvasAt = [&](const OutlinePoint& p) {
    return std::pair{m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
  };
  // Each edge marks the rows whose pixel centres it spans with where it crosses them. An edge
  // flatter than this leaves its rows to its neighbours, which end where it does.
  constexpr double kFlat = 1e-6;
  auto [px, py] = canvasAt(outline.back());
  for (const OutlinePoint& point : outline) {
    const auto [cx, cy] = canvasAt(point);
    double xa = px, ya = py, xb = cx, yb = cy;
    px = cx;
    py = cy;
    if (ya > yb) {
      std::swap(xa, xb);
      std::swap(ya, yb);
    }
    if (!(yb - ya > kFlat)) continue;
    const int r0 = std::max(top, CeilWhole(std::clamp(ya - 0.5, top - 1.0, bottom + 1.0)));
    const int r1 = std::min(bottom - 1, FloorWhole(std::clamp(yb - 0.5, top - 1.0, bottom + 1.0)));
    const double slope = (xb - xa) / (yb - ya);
    for (int y = r0; y <= r1; ++y) {
      const double x = xa + slope * (y + 0.5 - ya);
      const auto r = static_cast<std::size_t>(y - top);
      s.lo[r] = std::min(s.lo[r], x);
      s.hi[r] = std::max(s.hi[r], x);
    }
  }
  s.xa.resize(rows);
  s.xb.resize(rows);
  s.u.resize(rows);
  s.v.resize(rows);
  RowSpans spans;
  spans.lo = s.lo.data();
  spans.hi = s.hi.data();
  spans.rows = static_cast<int>(rows);
  spans.x0 = q.x0;
  spans.x1 = q.x1;
  // Positions at the centre of canvas pixel (q.x0, top), half a picture pixel back.
  const double cx = q.x0 + 0.5, cy = top + 0.5;
  spans.u0 = std::llround((q.inv[0] * cx + q.inv[1] * cy + q.inv[2] - 0.5) * kFixed32);
  spans.v0 = std::llround((q.inv[3] * cx + q.inv[4] * cy + q.inv[5] - 0.5) * kFixed32);
  spans.ux = std::llround(q.inv[0] * kFixed32);
  spans.uy = std::llround(q.inv[1] * kFixed32);
  spans.vx = std::llround(q.inv[3] * kFixed32);
  spans.vy = std::llround(q.inv[4] * kFixed32);
  spans.xa = s.xa.data();
  spans.xb = s.xb.data();
  spans.u = s.u.data();
  spans.v = s.v.data();
  FindRowSpans(spans);
  const int firstRow = spans.first, lastRow = spans.last;
  if (firstRow < 0) return;
  const Picture& p = *q.picture;
  TurnedRows t;
  t.src = p.pixels.data();
  t.width = p.width;
  t.height = p.height;
  t.clearRim = p.rim >= kClearRim && p.width <= kMaxRimSide && p.height <= kMaxRimSide;
  t.fade = static_cast<std::uint32_t>(std::lround(std::clamp(q.alpha, 0.0f, 1.0f) * 255));
  t.du = static_cast<std::int32_t>(std::llround(q.inv[0] * kFixed16));
  t.dv = static_cast<std::int32_t>(std::llround(q.inv[3] * kFixed16));
  t.pixels = pixels;
  t.stride = static_cast<std::size_t>(stride);
  const auto first = static_cast<std::size_t>(firstRow);
  t.top = top + firstRow;
  t.rows = lastRow - firstRow + 1;
  t.xa = s.xa.data() + first;
  t.xb = s.xb.data() + first;
  t.u = s.u.data() + first;
  t.v = s.v.data() + first;
  DrawTurnedRows(t);
}

// The canvas pixels whose bilinear samples fall in [sx0, sx1] × [sy0, sy1] of an upright quad's
// picture, less a pixel round for fixed point's rounding; empty when there are none.
PixelRect InnerPixels(const CanvasQuad& q, double sx0, double sx1, double sy0, double sy1) {
  // Upright: picture x = inv[0] × canvas x + inv[2], picture y = inv[4] × canvas y + inv[5].
  const auto range = [](double k, double o, double s0, double s1, int lo, int hi, int* a, int* b) {
    double c0 = (s0 - o) / k, c1 = (s1 - o) / k;
    if (c0 > c1) std::swap(c0, c1);
    *a = std::max(lo, CeilWhole(std::clamp(c0 - 0.5, lo - 1.0, hi + 1.0)) + 1);
    *b = std::min(hi, FloorWhole(std::clamp(c1 - 0.5, lo - 1.0, hi + 1.0)));
  };
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  range(q.inv[0], q.inv[2], sx0, sx1, q.x0, q.x1, &x0, &x1);
  range(q.inv[4], q.inv[5], sy0, sy1, q.y0, q.y1, &y0, &y1);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// The box [x0, x1) × [y0, y1) less `inner`, as up to four rectangles: above, below, left, right.
int Around(int x0, int y0, int x1, int y1, const PixelRect& inner, PixelRect* out) {
  const int ix0 = std::clamp(inner.x, x0, x1), ix1 = std::clamp(inner.x + inner.w, ix0, x1);
  const int iy0 = std::clamp(inner.y, y0, y1), iy1 = std::clamp(inner.y + inner.h, iy0, y1);
  if (ix1 <= ix0 || iy1 <= iy0) {
    out[0] = {x0, y0, x1 - x0, y1 - y0};
    return 1;
  }
  int n = 0;
  const auto put = [&](int a, int b, int c, int d) {
    if (c > a && d > b) out[n++] = {a, b, c - a, d - b};
  };
  put(x0, y0, x1, iy0);
  put(x0, iy1, x1, y1);
  put(x0, iy0, ix0, iy1);
  put(ix1, iy0, x1, iy1);
  return n;
}

// An upright picture's placing over canvas pixels [x0, x0 + wide) × [y0, y0 + high), from the
// positions pixman's composite works out for a band whose rows start at `top`; false when the map
// is not upright and unscaled in depth.
bool PlaceUpright(const Picture& p, const pixman_transform& fixed, std::uint32_t* pixels,
                  int stride, int top, int x0, int y0, int wide, int high, UprightCopy* c) {
  const auto& m = fixed.matrix;
  if (m[0][1] != 0 || m[1][0] != 0 || m[2][0] != 0 || m[2][1] != 0 || m[2][2] != pixman_fixed_1) {
    return false;
  }
  pixman_vector v{{pixman_int_to_fixed(x0) + pixman_fixed_1 / 2,
                   pixman_int_to_fixed(y0 - top) + pixman_fixed_1 / 2, pixman_fixed_1}};
  if (!pixman_transform_point_3d(&fixed, &v)) return false;
  c->src = p.pixels.data();
  c->width = p.width;
  c->height = p.height;
  c->pixels = pixels + static_cast<std::size_t>(y0) * static_cast<std::size_t>(stride) +
              static_cast<std::size_t>(x0);
  c->stride = static_cast<std::size_t>(stride);
  c->wide = wide;
  c->high = high;
  c->x = v.vector[0] - pixman_fixed_1 / 2;
  c->y = v.vector[1] - pixman_fixed_1 / 2;
  c->stepX = m[0][0];
  c->stepY = m[1][1];
  return true;
}

// Canvas pixels [x0, x1) × [y0, y1) set to an upright opaque picture's samples by the canvas's own
// loop, with the sums pixman's composite takes (so from the positions it works out, for a band
// whose rows start at `top`); false when the loop cannot draw them.
bool CopyUpright(const Picture& p, const pixman_transform& fixed, std::uint32_t* pixels, int stride,
                 int top, int x0, int y0, int x1, int y1) {
  UprightCopy c;
  return PlaceUpright(p, fixed, pixels, stride, top, x0, y0, x1 - x0, y1 - y0, &c) &&
         DrawUprightCopy(c);
}

// Canvas pixels of `r` (a band whose rows start at `top`) multiplied by an upright picture's
// samples, faded by `mask` (0-255), with pixman's sums (from the positions it works out). Shadows
// are drawn so, and pixman's general path for them costs several times the canvas's own loop.
// False when the map is not one the loop takes.
bool MultiplyUpright(const Picture& p, const pixman_transform& fixed, std::uint32_t* pixels,
                     int stride, int top, const PixelRect& r, std::uint32_t mask) {
  if (fixed.matrix[0][0] <= 0 || fixed.matrix[1][1] <= 0 || p.width < 1 || p.height < 1 ||
      r.w <= 0 || r.h <= 0) {
    return false;
  }
  UprightMultiply u;
  if (!PlaceUpright(p, fixed, pixels, stride, top, r.x, r.y, r.w, r.h, &u)) return false;
  u.mask = mask;
  DrawUprightMultiply(u);
  return true;
}

pixman_op_t PixmanOp(CompositeOp op) {
  switch (op) {
    case CompositeOp::kAdd:
      return PIXMAN_OP_ADD;
    case CompositeOp::kMultiply:
      return PIXMAN_OP_MULTIPLY;
    case CompositeOp::kOver:
      break;
  }
  return PIXMAN_OP_OVER;
}

}  // namespace

void PixmanCanvas::SetBands(int bands) {
  g_bands = bands <= 0 ? DefaultBands() : std::min(bands, DefaultBands());
}

void PixmanCanvas::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  stride_ = width_;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0xff000000u);
  data_ = pixels_.data();
  clip_ = {0, 0, width_, height_};
  lastSignatures_.clear();
  overlay_ = nullptr;
  overlayMade_ = false;
}

void PixmanCanvas::Begin(const PixelRect& clip) {
  const int x0 = std::clamp(clip.x, 0, width_), y0 = std::clamp(clip.y, 0, height_);
  const int x1 = std::clamp(clip.x + std::max(clip.w, 0), x0, width_);
  const int y1 = std::clamp(clip.y + std::max(clip.h, 0), y0, height_);
  clip_ = {x0, y0, x1 - x0, y1 - y0};
  quads_.clear();
}

bool PixmanCanvas::Add(CanvasQuad q) {
  if (!q.picture || q.picture->width <= 0 || !(q.alpha > 0)) return false;
  const Affine& m = q.toCanvas;
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
    if (!std::isfinite(v)) return false;
  }
  const double det = m.a * m.d - m.b * m.c;
  const double stretch = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  if (!(std::abs(det) > 1e-12) || stretch > kMaxStretch) return false;
  const double w = q.picture->width, h = q.picture->height;
  // The box of what the picture covers: its clear rim changes nothing.
  const double rim =
      std::clamp(q.picture->rim, 0, std::min(q.picture->width, q.picture->height) / 2);
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
  for (const auto& [i, j] :
       {std::pair{rim, rim}, {w - rim, rim}, {rim, h - rim}, {w - rim, h - rim}}) {
    const double x = m.a * i + m.c * j + m.tx, y = m.b * i + m.d * j + m.ty;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  // Only the part on the canvas is ever drawn, so no rectangle outgrows the canvas.
  const double left = clip_.x, right = clip_.x + clip_.w;
  const double top = clip_.y, bottom = clip_.y + clip_.h;
  q.x0 = static_cast<int>(std::clamp(std::floor(minX) - 1, left, right));
  q.y0 = static_cast<int>(std::clamp(std::floor(minY) - 1, top, bottom));
  q.x1 = static_cast<int>(std::clamp(std::ceil(maxX) + 1, left, right));
  q.y1 = static_cast<int>(std::clamp(std::ceil(maxY) + 1, top, bottom));
  if (q.x1 <= q.x0 || q.y1 <= q.y0) return false;
  q.turned = std::abs(m.b) > 1e-9 || std::abs(m.c) > 1e-9;
  q.inv[0] = m.d / det;
  q.inv[1] = -m.c / det;
  q.inv[2] = (m.c * m.ty - m.d * m.tx) / det;
  q.inv[3] = -m.b / det;
  q.inv[4] = m.a / det;
  q.inv[5] = (m.b * m.tx - m.a * m.ty) / det;
  // The picture position of every canvas pixel it covers stays inside fixed point's range.
  for (double v : q.inv) {
    if (!(std::abs(v) < kMaxCoord)) return false;
  }
  for (const auto& [x, y] : {std::pair{q.x0, q.y0}, {q.x1, q.y0}, {q.x0, q.y1}, {q.x1, q.y1}}) {
    if (!(std::abs(q.inv[0] * x + q.inv[1] * y + q.inv[2]) < kMaxCoord) ||
        !(std::abs(q.inv[3] * x + q.inv[4] * y + q.inv[5]) < kMaxCoord))
      return false;
  }
  const bool large =
      static_cast<std::size_t>(q.picture->width) * q.picture->height >= kLargePicturePixels;
  // Pictures drawn over what is there go through the canvas's own loop, but for the large upright
  // ones, whose holes and opaque insides pixman's composites make the most of. (pixman's upright
  // bilinear path is slow for a mirrored picture, and visits the clear corners the outline skips.)
  q.looped = q.op == CompositeOp::kOver && (q.turned || !large);
  if (q.looped) {
    q.shape = &ShapeOf(*q.picture);
    if (q.shape->outline.empty()) return false;  // all clear
  } else if (!q.turned && large) {
    q.shape = &ShapeOf(*q.picture);
    const PixelBox& hole = q.shape->hole;
    if (q.shape->opaque && q.op == CompositeOp::kOver && q.alpha >= 1) {
      q.inner = InnerPixels(q, 0.5, w - 0.5, 0.5, h - 0.5);
      q.solid = true;
    } else if (!hole.Empty()) {
      q.inner = InnerPixels(q, hole.x0 + 0.5, hole.x1 - 0.5, hole.y0 + 0.5, hole.y1 - 0.5);
    }
  }
  quads_.push_back(std::move(q));
  return true;
}

void PixmanCanvas::ClearRows(int y0, int y1) const {
  const PixelRect& c = covered_;
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* row = data_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_);
    if (y >= c.y && y < c.y + c.h && c.w > 0) {
      std::fill(row, row + c.x, 0xff000000u);
      std::fill(row + c.x + c.w, row + width_, 0xff000000u);
    } else {
      std::fill(row, row + width_, 0xff000000u);
    }
  }
}

void PixmanCanvas::DrawBand(int y0, int y1) const {
  ClearRows(y0, y1);
  DrawQuads(quads_.data() + first_, quads_.size() - first_, data_, stride_, y0, y1);
}

void PixmanCanvas::DrawQuads(const CanvasQuad* quads, std::size_t count, std::uint32_t* pixels,
                             int stride, int y0, int y1) const {
  const int top = std::max(y0, clip_.y), bottom = std::min(y1, clip_.y + clip_.h);
  if (bottom <= top || clip_.w <= 0) return;
  pixman_image_t* dst =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, bottom - top,
                               pixels + static_cast<std::size_t>(top) * stride, stride * 4);
  TurnedScratch scratch;
  for (std::size_t k = 0; k < count; ++k) {
    const CanvasQuad& q = quads[k];
    const int qy0 = std::max(q.y0, top), qy1 = std::min(q.y1, bottom);
    if (qy1 <= qy0) continue;
    if (q.looped) {
      DrawTurnedOver(q, pixels, stride, qy0, qy1, scratch);
      continue;
    }
    // Band rows count from the band's top: the map shifts by it.
    pixman_f_transform f{{{q.inv[0], q.inv[1], q.inv[2] + q.inv[1] * top},
                          {q.inv[3], q.inv[4], q.inv[5] + q.inv[4] * top},
                          {0, 0, 1}}};
    pixman_transform fixed;
    if (!pixman_transform_from_pixman_f_transform(&fixed, &f)) continue;
    const Picture& p = *q.picture;
    pixman_image_t* src =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, p.width, p.height,
                                 const_cast<std::uint32_t*>(p.pixels.data()), p.width * 4);
    pixman_image_set_transform(src, &fixed);
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    std::uint16_t fade = 65535;
    pixman_image_t* mask = nullptr;
    if (q.alpha < 1) {
      fade = static_cast<std::uint16_t>(std::lround(std::clamp(q.alpha, 0.0f, 1.0f) * 65535));
      const pixman_color_t colour{fade, fade, fade, fade};
      mask = pixman_image_create_solid_fill(&colour);
    }
    const auto composite = [&](pixman_op_t op, const PixelRect& r) {
      pixman_image_composite32(op, src, mask, dst, r.x, r.y - top, 0, 0, r.x, r.y - top, r.w, r.h);
    };
    // Round a hole, only the strips; over an opaque picture's inside, a copy.
    PixelRect parts[4];
    const int n = Around(q.x0, qy0, q.x1, qy1, q.inner, parts);
    for (int i = 0; i < n; ++i) {
      // pixman's mask holds the fade's top eight bits.
      if (q.op == CompositeOp::kMultiply && !q.turned &&
          MultiplyUpright(p, fixed, pixels, stride, top, parts[i], fade >> 8u)) {
        continue;
      }
      composite(PixmanOp(q.op), parts[i]);
    }
    if (q.solid) {
      const int x0 = q.inner.x, x1 = q.inner.x + q.inner.w;
      const int sy0 = std::max(q.inner.y, qy0), sy1 = std::min(q.inner.y + q.inner.h, qy1);
      if (x1 > x0 && sy1 > sy0 && !CopyUpright(p, fixed, pixels, stride, top, x0, sy0, x1, sy1)) {
        composite(PIXMAN_OP_SRC, {x0, sy0, x1 - x0, sy1 - sy0});
      }
    }
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(src);
  }
  pixman_image_unref(dst);
}

std::uint64_t PixmanCanvas::QuadSignature(const CanvasQuad& q) {
  std::uint64_t h = q.picture->id * 0x9e3779b97f4a7c15ull + static_cast<std::uint64_t>(q.op);
  for (double v : {q.toCanvas.a, q.toCanvas.b, q.toCanvas.c, q.toCanvas.d, q.toCanvas.tx,
                   q.toCanvas.ty, static_cast<double>(q.alpha)}) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    h = (h ^ b) * 1099511628211ull;
  }
  return h;
}

void PixmanCanvas::UseOverlay() {
  std::vector<std::uint64_t> now(quads_.size());
  for (std::size_t i = 0; i < quads_.size(); ++i) now[i] = QuadSignature(quads_[i]);
  // The top of the frame that is as it was last frame, all drawn over what lies below.
  std::size_t same = 0;
  while (same < now.size() && same < lastSignatures_.size() &&
         now[now.size() - 1 - same] == lastSignatures_[lastSignatures_.size() - 1 - same] &&
         quads_[quads_.size() - 1 - same].op == CompositeOp::kOver) {
    ++same;
  }
  lastSignatures_ = std::move(now);
  if (same < kOverlayQuads) return;
  const std::size_t first = quads_.size() - same;
  std::uint64_t key =
      (static_cast<std::uint64_t>(clip_.x) << 48) ^ (static_cast<std::uint64_t>(clip_.y) << 32) ^
      (static_cast<std::uint64_t>(clip_.w) << 16) ^ static_cast<std::uint64_t>(clip_.h) ^ same;
  for (std::size_t i = first; i < quads_.size(); ++i) {
    key = (key ^ lastSignatures_[i]) * 1099511628211ull;
  }
  if (key != overlayKey_ || !overlayMade_) {
    // Composed once, onto clear pixels: drawn over the frame it gives what the quads would. The
    // old one goes first, so that two are never held at once.
    overlay_ = nullptr;
    std::vector<std::uint32_t> clear(static_cast<std::size_t>(width_) * height_, 0);
    DrawQuads(quads_.data() + first, same, clear.data(), width_, 0, height_);
    overlay_ = TrimmedPicture(std::move(clear), width_, height_);
    overlayKey_ = key;
    overlayMade_ = true;
  }
  quads_.resize(first);
  if (!overlay_) return;
  CanvasQuad q;
  q.picture = overlay_;
  q.toCanvas = Affine{1, 0, 0, 1, overlay_->left, overlay_->top};
  Add(std::move(q));
}

void PixmanCanvas::Flush() {
  UseOverlay();
  // An opaque picture that hides the whole frame hides everything under it too; the first one
  // drawn is not drawn over black.
  first_ = 0;
  const auto hides = [&](const CanvasQuad& q) {
    const PixelRect& r = q.inner;
    return q.solid && r.x <= clip_.x && r.y <= clip_.y && r.x + r.w >= clip_.x + clip_.w &&
           r.y + r.h >= clip_.y + clip_.h;
  };
  for (std::size_t k = quads_.size(); k-- > 0;) {
    if (hides(quads_[k])) {
      first_ = k;
      break;
    }
  }
  covered_ = first_ < quads_.size() && quads_[first_].solid ? quads_[first_].inner : PixelRect{};
  ClearRows(0, clip_.y);
  ClearRows(clip_.y + clip_.h, height_);
  const int bands = std::min(g_bands, std::max(1, clip_.h / 32));
  if (bands <= 1 || quads_.size() < 8) {
    DrawBand(clip_.y, clip_.y + clip_.h);
  } else {
    BandPool& pool = Pool();
    const int n = std::min(pool.Size(), bands);
    // Bands of equal work rather than equal height: the work of a row is the width of the
    // quads crossing it.
    std::vector<double> rowWork(static_cast<std::size_t>(height_) + 1, 0);
    for (std::size_t k = first_; k < quads_.size(); ++k) {
      const CanvasQuad& q = quads_[k];
      rowWork[static_cast<std::size_t>(q.y0)] += q.x1 - q.x0 + 16;
      rowWork[static_cast<std::size_t>(q.y1)] -= q.x1 - q.x0 + 16;
    }
    double total = 0, running = 0;
    for (int y = 0; y < height_; ++y) {
      running += rowWork[static_cast<std::size_t>(y)];
      rowWork[static_cast<std::size_t>(y)] = running + 1;
      total += running + 1;
    }
    std::vector<int> edges{clip_.y};
    double sum = 0;
    for (int y = clip_.y; y < clip_.y + clip_.h && static_cast<int>(edges.size()) < n; ++y) {
      sum += rowWork[static_cast<std::size_t>(y)];
      if (sum >= total * static_cast<double>(edges.size()) / n) edges.push_back(y + 1);
    }
    while (static_cast<int>(edges.size()) <= n) edges.push_back(clip_.y + clip_.h);
    edges.back() = clip_.y + clip_.h;
    pool.Run([&](int i) {
      if (i < n)
        DrawBand(edges[static_cast<std::size_t>(i)], edges[static_cast<std::size_t>(i) + 1]);
    });
  }
  quads_.clear();
}

}  // namespace platform
