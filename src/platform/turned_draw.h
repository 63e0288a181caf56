// The pixel loops that draw a turned picture over the canvas: bilinear, premultiplied, over what
// is there, faded. One loop per instruction set, all giving the same pixels to the bit; the
// fastest the processor has is chosen when the program starts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Rows of one picture drawn: in row r, pixels [xa[r], xb[r]) of canvas row top + r, the first
// sampling the picture at (u[r], v[r]) and each next one (du, dv) on. Positions are picture
// pixels less half a pixel (so the taps are the floor and the next), 16.16 fixed point.
struct TurnedRows {
  const std::uint32_t* src = nullptr;  // the picture's pixels, rows `width` apart
  int width = 0, height = 0;
  // The outer two rows and columns on every side are clear and no side is longer than
  // kMaxRimSide: a tap off the picture then reads as one clamped into it, clear either way.
  bool clearRim = false;
  std::uint32_t fade = 255;  // the picture's opacity, 0-255
  std::int32_t du = 0, dv = 0;
  std::uint32_t* pixels = nullptr;  // the canvas
  std::size_t stride = 0;           // pixels from one canvas row to the next
  int top = 0, rows = 0;
  const int* xa = nullptr;
  const int* xb = nullptr;
  const std::int32_t* u = nullptr;
  const std::int32_t* v = nullptr;
};

constexpr int kMaxRimSide = 32767;

enum class PixelLoop { kScalar, kSse2, kAvx2 };

// The fastest loop this processor runs.
PixelLoop BestPixelLoop();
bool PixelLoopRuns(PixelLoop loop);
void DrawTurnedRows(const TurnedRows& rows);                  // with the fastest loop
void DrawTurnedRows(PixelLoop loop, const TurnedRows& rows);  // with this one (it must run)

}  // namespace platform
