// Drawing pictures into a pixel buffer: premultiplied, bilinear. Large upright pictures and the
// other blend modes are pixman composites (a picture with a clear hole as the strips round it);
// the rest, turned or not, are drawn by the canvas's own pixel loops over the outline of what they
// cover, row by row. A frame is split into
// horizontal bands drawn at once by a small pool of threads that is made on first use and kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "platform/picture_cache.h"

namespace platform {

struct PictureShape;

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// One picture drawn: its pixels to the canvas's through `toCanvas`, faded by `alpha`.
struct CanvasQuad {
  PicturePtr picture;
  Affine toCanvas;
  float alpha = 1;
  CompositeOp op = CompositeOp::kOver;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the pixels it may touch (filled by Add)
  double inv[6] = {};                  // canvas pixels to picture pixels
  bool turned = false;                 // rotated or sheared (filled by Add)
  bool looped = false;                 // drawn by the canvas's own loop (filled by Add)
  // Filled by Add for looped pictures and large upright ones: where the picture's pixels are
  // clear or opaque, and the canvas pixels inside which an upright quad changes nothing (its
  // picture's clear hole) or sets every pixel to its picture alone (`solid`: an opaque picture,
  // drawn at full opacity).
  const PictureShape* shape = nullptr;
  PixelRect inner;
  bool solid = false;
};

class PixmanCanvas {
 public:
  // Premultiplied 0xAARRGGBB pixels of its own, cleared to opaque black.
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Stride() const { return stride_; }  // pixels from one row to the next
  const std::uint32_t* Pixels() const { return data_; }
  std::uint32_t* Pixels() { return data_; }

  // Starts a frame: nothing queued, drawing limited to `clip`. The frame starts opaque black
  // (cleared as it is drawn, except under an opaque picture that hides it).
  void Begin(const PixelRect& clip);
  // Queues a quad; false (nothing queued) when it lies off the canvas or its map is degenerate
  // or out of the bounds a composite can take.
  bool Add(CanvasQuad quad);
  // Draws the queued quads in order. The top of the frame that stays as it was (the on-screen
  // controls, the screen's border) is composed once into an overlay and drawn as one picture
  // until it changes.
  void Flush();
  // Quads drawn as one overlay in the last frame (tests).
  bool OverlayInUse() const { return overlayMade_; }

  // Threads that share the drawing (including the caller); 1 draws everything on the caller,
  // 0 goes back to the default (two, on a processor with two cores or more).
  static void SetBands(int bands);

 private:
  void DrawBand(int y0, int y1) const;
  void ClearRows(int y0, int y1) const;
  void DrawQuads(const CanvasQuad* quads, std::size_t count, std::uint32_t* pixels, int stride,
                 int y0, int y1) const;
  void UseOverlay();
  static std::uint64_t QuadSignature(const CanvasQuad& q);
  static constexpr std::size_t kOverlayQuads = 3;  // fewer are drawn as they are

  int width_ = 0, height_ = 0, stride_ = 0;
  std::vector<std::uint32_t> pixels_;  // its own pixels
  std::uint32_t* data_ = nullptr;
  PixelRect clip_;
  std::vector<CanvasQuad> quads_;
  std::size_t first_ = 0;  // the quads below it are hidden
  PixelRect covered_;      // the frame's pixels the first quad drawn sets whole (not cleared)
  std::vector<std::uint64_t> lastSignatures_;
  PicturePtr overlay_;
  std::uint64_t overlayKey_ = 0;
  bool overlayMade_ = false;
};

}  // namespace platform
