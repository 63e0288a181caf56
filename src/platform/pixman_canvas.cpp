#include "platform/pixman_canvas.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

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

int DefaultBands() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
}
int g_bands = DefaultBands();

BandPool& Pool() {
  static BandPool pool(g_bands - 1);
  return pool;
}

// The columns a quad can touch in rows [ya, yb): its picture's outline, grown by a picture pixel
// for the filter's reach, cut to those rows, and a canvas pixel either side.
bool RowSpan(const CanvasQuad& q, double ya, double yb, int* xa, int* xb) {
  const Affine& m = q.toCanvas;
  const double w = q.picture->width + 1.0, h = q.picture->height + 1.0;
  const double us[4] = {-1, w, w, -1}, vs[4] = {-1, -1, h, h};
  double px[4], py[4];
  for (int i = 0; i < 4; ++i) {
    px[i] = m.a * us[i] + m.c * vs[i] + m.tx;
    py[i] = m.b * us[i] + m.d * vs[i] + m.ty;
  }
  double lo = 1e300, hi = -1e300;
  for (int i = 0; i < 4; ++i) {
    double x0 = px[i], y0 = py[i], x1 = px[(i + 1) % 4], y1 = py[(i + 1) % 4];
    if (y0 > y1) {
      std::swap(x0, x1);
      std::swap(y0, y1);
    }
    const double ca = std::max(y0, ya), cb = std::min(y1, yb);
    if (ca > cb) continue;
    double xs = x0, xe = x1;
    if (y1 - y0 > 1e-9) {
      xs = x0 + (x1 - x0) * (ca - y0) / (y1 - y0);
      xe = x0 + (x1 - x0) * (cb - y0) / (y1 - y0);
    }
    lo = std::min({lo, xs, xe});
    hi = std::max({hi, xs, xe});
  }
  if (lo > hi) return false;
  *xa = static_cast<int>(
      std::clamp(std::floor(lo) - 1, static_cast<double>(q.x0), static_cast<double>(q.x1)));
  *xb = static_cast<int>(
      std::clamp(std::ceil(hi) + 1, static_cast<double>(q.x0), static_cast<double>(q.x1)));
  return *xb > *xa;
}

// Two channels of a pixel at a time: red and blue, or alpha and green, each in 16 bits.
constexpr std::uint32_t kLanes = 0x00ff00ffu;

// a + (b - a) × w / 128 per channel.
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  const std::uint32_t rb = (((a & kLanes) * (128 - w) + (b & kLanes) * w) >> 7) & kLanes;
  const std::uint32_t ag =
      ((((a >> 8) & kLanes) * (128 - w) + ((b >> 8) & kLanes) * w) >> 7) & kLanes;
  return rb | ag << 8;
}

// c × k / 255 per channel, rounded.
inline std::uint32_t Scale(std::uint32_t c, std::uint32_t k) {
  std::uint32_t rb = (c & kLanes) * k + 0x00800080u;
  rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
  std::uint32_t ag = ((c >> 8) & kLanes) * k + 0x00800080u;
  ag = ((ag + ((ag >> 8) & kLanes)) >> 8) & kLanes;
  return rb | ag << 8;
}

// A turned picture drawn over rows [top, bottom): bilinear, each row only as wide as the picture
// reaches in it. pixman's general path for turned pictures fetches every pixel of the box.
void DrawTurnedOver(const CanvasQuad& q, std::uint32_t* pixels, int stride, int top, int bottom) {
  const Picture& p = *q.picture;
  const int w = p.width, h = p.height;
  const std::uint32_t* src = p.pixels.data();
  const auto fade = static_cast<std::uint32_t>(std::lround(std::clamp(q.alpha, 0.0f, 1.0f) * 255));
  const auto texel = [&](int x, int y) -> std::uint32_t {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return src[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
               static_cast<std::size_t>(x)];
  };
  constexpr double kOne = 65536;
  const auto du = static_cast<std::int32_t>(std::lround(q.inv[0] * kOne));
  const auto dv = static_cast<std::int32_t>(std::lround(q.inv[3] * kOne));
  for (int y = std::max(top, q.y0); y < std::min(bottom, q.y1); ++y) {
    int xa = 0, xb = 0;
    if (!RowSpan(q, y, y + 1, &xa, &xb)) continue;
    // Pixel centres in the picture, half a pixel back so the taps are the floor and the next.
    const double cx = xa + 0.5, cy = y + 0.5;
    auto u = static_cast<std::int32_t>(
        std::lround((q.inv[0] * cx + q.inv[1] * cy + q.inv[2] - 0.5) * kOne));
    auto v = static_cast<std::int32_t>(
        std::lround((q.inv[3] * cx + q.inv[4] * cy + q.inv[5] - 0.5) * kOne));
    std::uint32_t* out = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
    for (int x = xa; x < xb; ++x, u += du, v += dv) {
      const int x0 = u >> 16, y0 = v >> 16;
      if (x0 < -1 || y0 < -1 || x0 >= w || y0 >= h) continue;
      std::uint32_t tl, tr, bl, br;
      if (x0 >= 0 && y0 >= 0 && x0 + 1 < w && y0 + 1 < h) {
        const std::uint32_t* t = src + static_cast<std::size_t>(y0) * static_cast<std::size_t>(w) +
                                 static_cast<std::size_t>(x0);
        tl = t[0];
        tr = t[1];
        bl = t[w];
        br = t[w + 1];
      } else {
        tl = texel(x0, y0);
        tr = texel(x0 + 1, y0);
        bl = texel(x0, y0 + 1);
        br = texel(x0 + 1, y0 + 1);
      }
      if ((tl | tr | bl | br) == 0) continue;
      const auto fx = static_cast<std::uint32_t>((u >> 9) & 127);
      const auto fy = static_cast<std::uint32_t>((v >> 9) & 127);
      std::uint32_t c = Lerp(Lerp(tl, tr, fx), Lerp(bl, br, fx), fy);
      if (fade < 255) c = Scale(c, fade);
      const std::uint32_t a = c >> 24;
      if (a == 255) {
        out[x] = c;
      } else if (c != 0) {
        out[x] = c + Scale(out[x], 255 - a);
      }
    }
  }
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

void PixmanCanvas::Attach(std::uint32_t* pixels, int width, int height, int stride) {
  if (!pixels || width <= 0 || height <= 0 || stride < width) {
    Resize(width, height);
    return;
  }
  std::vector<std::uint32_t>().swap(pixels_);
  width_ = width;
  height_ = height;
  stride_ = stride;
  data_ = pixels;
  clip_ = {0, 0, width_, height_};
  lastSignatures_.clear();
  overlay_ = nullptr;
  overlayMade_ = false;
}

void PixmanCanvas::Begin(const PixelRect& clip) {
  for (int y = 0; y < height_; ++y) {
    std::uint32_t* row = data_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_);
    std::fill(row, row + width_, 0xff000000u);
  }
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
  double minX = m.tx, maxX = m.tx, minY = m.ty, maxY = m.ty;
  for (const auto& [i, j] : {std::pair{w, 0.0}, {0.0, h}, {w, h}}) {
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
  quads_.push_back(std::move(q));
  return true;
}

void PixmanCanvas::DrawBand(int y0, int y1) const {
  DrawQuads(quads_.data(), quads_.size(), data_, stride_, y0, y1);
}

void PixmanCanvas::DrawQuads(const CanvasQuad* quads, std::size_t count, std::uint32_t* pixels,
                             int stride, int y0, int y1) const {
  const int top = std::max(y0, clip_.y), bottom = std::min(y1, clip_.y + clip_.h);
  if (bottom <= top || clip_.w <= 0) return;
  pixman_image_t* dst =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, bottom - top,
                               pixels + static_cast<std::size_t>(top) * stride, stride * 4);
  for (std::size_t k = 0; k < count; ++k) {
    const CanvasQuad& q = quads[k];
    const int qy0 = std::max(q.y0, top), qy1 = std::min(q.y1, bottom);
    if (qy1 <= qy0) continue;
    if (q.turned && q.op == CompositeOp::kOver) {
      DrawTurnedOver(q, pixels, stride, qy0, qy1);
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
    pixman_image_t* mask = nullptr;
    if (q.alpha < 1) {
      const auto a =
          static_cast<std::uint16_t>(std::lround(std::clamp(q.alpha, 0.0f, 1.0f) * 65535));
      const pixman_color_t colour{a, a, a, a};
      mask = pixman_image_create_solid_fill(&colour);
    }
    const int dy = qy0 - top;
    pixman_image_composite32(PixmanOp(q.op), src, mask, dst, q.x0, dy, 0, 0, q.x0, dy, q.x1 - q.x0,
                             qy1 - qy0);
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
    // Composed once, onto clear pixels: drawn over the frame it gives what the quads would.
    std::vector<std::uint32_t> clear(static_cast<std::size_t>(width_) * height_, 0);
    DrawQuads(quads_.data() + first, same, clear.data(), width_, 0, height_);
    overlay_ = TrimmedPicture(clear.data(), width_, height_);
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
  const int bands = std::min(g_bands, std::max(1, clip_.h / 32));
  if (bands <= 1 || quads_.size() < 8) {
    DrawBand(0, height_);
  } else {
    BandPool& pool = Pool();
    const int n = std::min(pool.Size(), bands);
    // Bands of equal work rather than equal height: the work of a row is the width of the
    // quads crossing it.
    std::vector<double> rowWork(static_cast<std::size_t>(height_) + 1, 0);
    for (const CanvasQuad& q : quads_) {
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
