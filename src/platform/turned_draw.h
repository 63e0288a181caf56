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

// An upright picture scaled over a canvas rectangle, every pixel set to its bilinear sample alone
// (an opaque picture, drawn whole). Every tap lies inside the picture. The sums are pixman's: the
// two rows weighted first, then the two columns, in 7-bit weights, the fraction dropped.
struct UprightCopy {
  const std::uint32_t* src = nullptr;  // the picture's pixels, rows `width` apart
  int width = 0, height = 0;
  std::uint32_t* pixels = nullptr;  // the rectangle's top left pixel on the canvas
  std::size_t stride = 0;           // pixels from one canvas row to the next
  int wide = 0, high = 0;           // the rectangle's size
  // The first pixel's taps (its picture position less half a pixel) and the steps across and
  // down, 16.16 fixed point; both steps above zero.
  std::int32_t x = 0, y = 0, stepX = 0, stepY = 0;
};
// False, drawing nothing, when the loop does not run here or a tap would fall off the picture.
bool DrawUprightCopy(const UprightCopy& copy);

// An upright picture's samples multiplied over a canvas rectangle as pixman's composite does it to
// the bit: the bilinear sample (7-bit weights, the four taps summed whole, clear off the picture),
// faded by `mask`, then s × d + s × (1 - da) + d × (1 - sa) per channel, each product rounded and
// the sum held to 255.
struct UprightMultiply : UprightCopy {
  std::uint32_t mask = 255;  // the fade, 0-255
};
void DrawUprightMultiply(const UprightMultiply& m);

enum class PixelLoop { kScalar, kSse2, kAvx2 };

// Where each row of a turned picture is drawn: in row r, the pixels of [x0, x1) whose centres lie
// within [lo[r], hi[r]] (where the picture's outline crosses the row's centre line; lo > hi for
// none), as [xa[r], xb[r]), both x0 where that is empty; and the picture position of the first,
// (u[r], v[r]) in 16.16, from positions in 32.32 fixed point: (u0, v0) at pixel x0 of row 0, the
// steps (ux, vx) across and (uy, vy) down.
struct RowSpans {
  const double* lo = nullptr;
  const double* hi = nullptr;
  int rows = 0, x0 = 0, x1 = 0;
  std::int64_t u0 = 0, v0 = 0, ux = 0, vx = 0, uy = 0, vy = 0;
  int* xa = nullptr;
  int* xb = nullptr;
  std::int32_t* u = nullptr;
  std::int32_t* v = nullptr;
  // Set by FindRowSpans: the first and last rows that are not empty, -1 when every one is.
  int first = -1, last = -1;
};
// With the fastest loop, or with this one (it must run; every loop gives the same rows).
void FindRowSpans(RowSpans& spans);
void FindRowSpans(PixelLoop loop, RowSpans& spans);

// The fastest loop this processor runs.
PixelLoop BestPixelLoop();
bool PixelLoopRuns(PixelLoop loop);
void DrawTurnedRows(const TurnedRows& rows);                  // with the fastest loop
void DrawTurnedRows(PixelLoop loop, const TurnedRows& rows);  // with this one (it must run)

}  // namespace platform
