// The pictures the renderer draws: each limb rasterised together with its costume sub-clips and
// face parts into one premultiplied picture, tints baked in, trimmed to what it covers. Built
// from frame rasters of the art symbols; both kept in memory-bounded caches (least recently
// used goes first). Nothing here is seen by the game: it draws what the display tree says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display.h"

namespace platform {

struct Symbol;
struct PictureShape;

// Where a picture's pixels are clear or opaque, measured on its first draw (picture_shape.h). A
// copy of a picture starts without it: its pixels are about to change.
class ShapeSlot {
 public:
  ShapeSlot() = default;
  ShapeSlot(const ShapeSlot&) {}
  ShapeSlot& operator=(const ShapeSlot&) {
    shape.reset();
    return *this;
  }
  std::shared_ptr<const PictureShape> shape;
};

// The clear rim the pictures of limbs keep round what they cover, in pixels: the turned drawing
// then reads every tap of a sample inside the picture without testing for its edges.
constexpr int kClearRim = 2;

// Premultiplied pixels 0xAARRGGBB (pixman's a8r8g8b8, SDL's ARGB8888). Placed in a local space:
// pixel (i, j)'s top left corner is at (left + i / ppuX, top + j / ppuY).
struct Picture {
  int width = 0, height = 0;
  int rim = 0;  // this many rows and columns on every side are clear
  std::vector<std::uint32_t> pixels;
  double left = 0, top = 0, ppuX = 1, ppuY = 1;
  std::uint64_t id = 0;  // never shared by two pictures in one run (the window's atlas key)
  mutable ShapeSlot shape;
  std::size_t Bytes() const { return pixels.size() * 4 + sizeof(Picture); }
};
using PicturePtr = std::shared_ptr<const Picture>;

// The colour transform as drawn (see docs/art.md): per channel out = min(1, c × mult + offset)
// in normal and additive drawing; multiply keeps only multipliers up to 1.
enum class CompositeOp { kOver, kAdd, kMultiply };
CompositeOp OpFor(BlendMode mode);

// One part of a limb's picture: a frame of a symbol placed by `place` (part space to the limb's
// space) and coloured by `colour` (its whole colour transform but the limb's opacity).
struct PicturePart {
  const Symbol* symbol = nullptr;
  int frame = 1;
  Affine place;
  ColourTransform colour;
};

class PictureLru;  // one of the caches below

// What a limb was last drawn with, kept with the limb from frame to frame (Clip::DrawnWith): the
// same parts asked for again find their picture without their key being made and hashed.
struct PictureMemo {
  // The caller's own: the turn and size of the limb's placing last measured (a, b, c, d) and its
  // pixel scale, measured again only when they change.
  double turn[4] = {};
  double turnScale = -1;
  std::vector<PicturePart> parts;
  double pixelScale = 0;
  CompositeOp op = CompositeOp::kOver;
  PictureLru* cache = nullptr;  // the cache that holds their picture (null: none known)
  void* place = nullptr;        // and where it holds it (the cache's own kind of place)
  std::uint64_t epoch = 0;  // the cache's epoch then: while it stays, the entry does
};

// The picture of these parts, bottom to top, in the first part's space, rasterised at the
// bucketed scale nearest above pixelScale (pixels per unit). Null when nothing shows (empty
// drawings, fully clear) or when the parts cannot be drawn together in a bounded picture (the
// caller then asks for each part on its own). A memo, where given, is read and updated.
PicturePtr ComposedPicture(const std::vector<PicturePart>& parts, double pixelScale, CompositeOp op,
                           bool* tooLarge = nullptr, PictureMemo* memo = nullptr);

// Rasterises the frame at the scale now, so its first draw is quick.
void WarmFrame(const Symbol& symbol, int frame, double pixelScale);

// Text glyph rows (white, straight alpha ARGB8888) coloured and premultiplied, in a cache keyed by
// the text's identity.
struct TextKey {
  std::uint64_t serial = 0;
  int pixels = 0;
  std::uint32_t rgb = 0;
  int srcX = 0, srcW = 0, srcH = 0;
  std::size_t textHash = 0;
  bool operator==(const TextKey&) const = default;
};
PicturePtr TextPicture(const TextKey& key, const std::uint32_t* rgba, int pitchPixels,
                       double alphaScale);

// The pixels that are not clear, as a picture placed in pixel units (ppu 1); null when all are.
// Pixels with nothing to trim become the picture as they are.
PicturePtr TrimmedPicture(std::vector<std::uint32_t>&& pixels, int width, int height);

// A new frame is drawn: the pictures the last one used may now go when the caches are full.
void NextPictureFrame();

// Forgets every picture (art reloaded, window scale changed).
void ClearPictures();
// Bytes held by the caches now.
std::size_t PictureBytes();
// How many bytes the small frame rasters may hold, and the pictures drawn (composed limbs and
// large rasters; texts an eighth as many again).
void SetPictureBudget(std::size_t rasterBytes, std::size_t pictureBytes);

// The bucket of a pixel scale: scales 2^(bucket / 4), 1/16 to 16 pixels per unit.
int ScaleBucket(double pixelScale);
double BucketScale(int bucket);

}  // namespace platform
