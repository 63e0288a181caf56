// What the canvas learns from a picture's pixels the first time it draws it: the outline a
// turned, bilinear drawing of it can reach (from the span of each row that is not clear), whether
// it is opaque throughout (it then hides what lies under it), and a clear box inside it (a frame,
// such as the screen's border) that an upright drawing leaves out, drawing only the strips
// around it.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/picture_cache.h"

namespace platform {

struct OutlinePoint {
  double x = 0, y = 0;  // picture pixels (0, 0 is the top left corner of the first pixel)
};

struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) × [y0, y1)
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// Upright pictures smaller than this are drawn whole: they have no hole worth leaving out and do
// not hide enough to matter.
constexpr std::size_t kLargePicturePixels = std::size_t{1} << 16;

struct PictureShape {
  // Convex, in order round it: every point where a bilinear sample takes something from a pixel
  // that is not clear lies inside. Empty when every pixel is clear.
  std::vector<OutlinePoint> outline;
  bool opaque = false;  // every pixel fully opaque
  PixelBox hole;  // every pixel in it clear; empty unless it spares a good share of the drawing
};

// The shape worked out from the pixels.
PictureShape MeasureShape(const Picture& picture);
// The picture's shape, measured on the first call and kept with the picture. Only the thread that
// queues the drawing calls it.
const PictureShape& ShapeOf(const Picture& picture);

}  // namespace platform
