#include "platform/picture_shape.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {
namespace {

// The outline reaches this far past the exact reach of the filter, in picture pixels: the canvas
// steps across a picture in fixed point, a little off the exact position at a row's far end.
constexpr double kSlack = 1.0 / 16;

double Cross(const OutlinePoint& o, const OutlinePoint& a, const OutlinePoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull, in order round it (Andrew's monotone chain).
std::vector<OutlinePoint> Hull(std::vector<OutlinePoint> points) {
  std::sort(points.begin(), points.end(), [](const OutlinePoint& a, const OutlinePoint& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  if (points.size() < 3) return points;
  std::vector<OutlinePoint> hull(points.size() * 2);
  std::size_t k = 0;
  for (const OutlinePoint& p : points) {  // lower chain
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  const std::size_t lower = k + 1;
  for (std::size_t i = points.size() - 1; i-- > 0;) {  // upper chain
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);  // the last point is the first
  return hull;
}

bool ClearRun(const std::uint32_t* row, int x0, int x1) {
  std::uint32_t any = 0;
  for (int x = x0; x < x1; ++x) any |= row[x];
  return any == 0;
}

// The largest clear box found round the longest clear run of a few rows; empty when it would not
// spare a quarter of the picture.
PixelBox FindHole(const Picture& p) {
  const int w = p.width, h = p.height;
  const auto row = [&](int y) {
    return p.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
  };
  PixelBox best;
  long long bestArea = 0;
  for (const int mid : {h / 2, h / 4, h * 3 / 4}) {
    const std::uint32_t* r = row(mid);
    int a = 0, b = 0;
    for (int x = 0; x < w;) {
      if (r[x] != 0) {
        ++x;
        continue;
      }
      int end = x;
      while (end < w && r[end] == 0) ++end;
      if (end - x > b - a) {
        a = x;
        b = end;
      }
      x = end;
    }
    if (b - a < w / 4) continue;
    int y0 = mid, y1 = mid + 1;
    while (y0 > 0 && ClearRun(row(y0 - 1), a, b)) --y0;
    while (y1 < h && ClearRun(row(y1), a, b)) ++y1;
    const long long area = static_cast<long long>(b - a) * (y1 - y0);
    if (area > bestArea) {
      bestArea = area;
      best = {a, y0, b, y1};
    }
  }
  if (bestArea * 4 < static_cast<long long>(w) * h) return {};
  return best;
}

}  // namespace

PictureShape MeasureShape(const Picture& p) {
  PictureShape shape;
  const int w = p.width, h = p.height;
  if (w <= 0 || h <= 0 || p.pixels.size() < static_cast<std::size_t>(w) * h) return shape;
  // A pixel (i, j) shows in the bilinear samples taken in [i - 0.5, i + 1.5) × [j - 0.5, j + 1.5):
  // each row's span that is not clear, grown so, makes the points the outline is the hull of.
  std::vector<OutlinePoint> points;
  bool opaque = true;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = p.pixels.data() + static_cast<std::size_t>(y) * w;
    int first = 0;
    while (first < w && row[first] == 0) ++first;
    if (first == w) {
      opaque = false;
      continue;
    }
    int last = w - 1;
    while (row[last] == 0) --last;
    if (opaque) {
      std::uint32_t all = 0xffffffffu;
      for (int x = 0; x < w; ++x) all &= row[x];
      opaque = all >> 24 == 255;
    }
    const double left = first - 0.5 - kSlack, right = last + 1.5 + kSlack;
    const double top = y - 0.5 - kSlack, bottom = y + 1.5 + kSlack;
    points.insert(points.end(), {{left, top}, {left, bottom}, {right, top}, {right, bottom}});
  }
  shape.outline = Hull(std::move(points));
  shape.opaque = opaque;
  if (!opaque && static_cast<std::size_t>(w) * h >= kLargePicturePixels) shape.hole = FindHole(p);
  return shape;
}

const PictureShape& ShapeOf(const Picture& picture) {
  if (!picture.shape.shape) {
    picture.shape.shape = std::make_shared<const PictureShape>(MeasureShape(picture));
  }
  return *picture.shape.shape;
}

}  // namespace platform
