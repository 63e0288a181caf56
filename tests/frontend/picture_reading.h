// Reading the drawn picture as a player's eye does: how far apart two colours read (relative
// luminance contrast, 1 to 21; text reads at 4.5 or more), and which pixels lie under a box of
// design units.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/device.h"
#include "platform/renderer.h"

namespace hallowmere_test {

// The relative luminance of a drawn pixel, 0xRRGGBBAA (its alpha aside), 0 to 1.
inline double Luminance(std::uint32_t rgba) {
  const auto linear = [](std::uint32_t level) {
    const double c = (level & 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rgba >> 24) + 0.7152 * linear(rgba >> 16) + 0.0722 * linear(rgba >> 8);
}

// The contrast of two drawn pixels, whichever is the lighter.
inline double Contrast(std::uint32_t a, std::uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A box of the drawn picture, in pixels; x1, y1 past the end.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The pixels under a box of design units, within the picture.
inline PixelBox PixelsUnder(double left, double top, double right, double bottom) {
  double x0, y0, x1, y1;
  platform::DesignToWindow(left, top, &x0, &y0);
  platform::DesignToWindow(right, bottom, &x1, &y1);
  int w = 0, h = 0;
  platform::OutputSize(&w, &h);
  return {std::clamp(static_cast<int>(std::floor(x0)), 0, w),
          std::clamp(static_cast<int>(std::floor(y0)), 0, h),
          std::clamp(static_cast<int>(std::ceil(x1)), 0, w),
          std::clamp(static_cast<int>(std::ceil(y1)), 0, h)};
}

}  // namespace hallowmere_test
