#include "platform/picture_cache.h"

#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/whole_number.h"
#include "platform/art_library.h"
#include "platform/log.h"
#include "platform/picture_files.h"

namespace platform {
namespace {

// Raster scales 2^(bucket / 4), 1/16 to 16: a quarter of an octave keeps a raster within 19 % of
// the pixels it is drawn at (in area; 41 % at half an octave) and still reuses it as a scale
// eases.
constexpr int kBucketsPerOctave = 4;
constexpr int kMinBucket = -4 * kBucketsPerOctave;
constexpr int kMaxBucket = 4 * kBucketsPerOctave;
constexpr int kMaxSide = 4100;            // a composed picture's side, pixels
constexpr double kMaxPartScale = 64;      // a part scaled further than this is drawn on its own
std::size_t g_rasterBudget = 8u << 20;    // bytes of frame rasters
std::size_t g_pictureBudget = 10u << 20;  // bytes of the pictures drawn
std::size_t g_textBudget = 2u << 20;      // bytes of texts
std::atomic<std::uint64_t> g_nextId{0};
constexpr int kShift[3] = {16, 8, 0};  // red, green, blue in a pixel 0xAARRGGBB

std::uint64_t Bits(double v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

struct WordsHash {
  std::size_t operator()(const std::vector<std::uint64_t>& words) const {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint64_t w : words) {
      h ^= w + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
      h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
  }
};

// Least recently used goes first once the bytes pass the budget, but never a picture that this
// frame or the last one drew: a frame holds its pictures anyway, and a scene whose frame needs
// more than the budget would otherwise push out, with each picture it makes, one it is about to
// draw, and make every picture again every frame. Empty results are kept too (they cost little
// and spare the work of finding them empty again).
std::uint64_t g_frame = 2;
bool g_warming = false;  // rasters made ahead of their first draw are not held for it

}  // namespace

// Named outside this file only so that a limb's memo can say which cache holds its picture.
class PictureLru {
 public:
  explicit PictureLru(const std::size_t* budget) : budget_(budget) {}
  using Key = std::vector<std::uint64_t>;
  struct Entry {
    Key key;
    PicturePtr picture;
    std::uint64_t used;  // the frame that last drew it (0: none)
  };
  // An entry's place in the order, as the index holds it: good while Epoch() stays.
  using Place = std::list<Entry>::iterator;
  // Null when the key has no entry; else its place, the entry counted as drawn now.
  Place* FindPlace(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    Touch(it->second);
    return &it->second;
  }
  const PicturePtr* Find(const Key& key) {
    Place* place = FindPlace(key);
    return place ? &(*place)->picture : nullptr;
  }
  // The entry at a place found before, counted as drawn now.
  Entry& Touch(Place place) {
    order_.splice(order_.begin(), order_, place);
    if (!g_warming) place->used = g_frame;
    return *place;
  }
  Place& Put(const Key& key, PicturePtr picture) {
    bytes_ += Cost(picture);
    order_.push_front({key, std::move(picture), g_warming ? 0 : g_frame});
    Place& added = index_[key] = order_.begin();
    while (bytes_ > *budget_ && order_.size() > 1 && order_.back().used + 1 < g_frame) {
      bytes_ -= Cost(order_.back().picture);
      index_.erase(order_.back().key);
      order_.pop_back();
      ++epoch_;
    }
    return added;
  }
  void Clear() {
    index_.clear();
    order_.clear();
    bytes_ = 0;
    ++epoch_;
  }
  std::size_t Bytes() const { return bytes_; }
  // Rises whenever an entry goes: a place kept from before is good while this stays.
  std::uint64_t Epoch() const { return epoch_; }

 private:
  static std::size_t Cost(const PicturePtr& p) { return 96 + (p ? p->Bytes() : 0); }
  std::list<Entry> order_;
  std::unordered_map<Key, Place, WordsHash> index_;
  std::size_t bytes_ = 0;
  std::uint64_t epoch_ = 1;
  const std::size_t* budget_;
};

namespace {

PictureLru g_frames(&g_rasterBudget);     // frame rasters of the symbols
PictureLru g_composed(&g_pictureBudget);  // limbs with their parts, tinted; large rasters
PictureLru g_texts(&g_textBudget);
// The large rasters made once only to be tinted and not held (see FrameRasterOf).
std::unordered_set<PictureLru::Key, WordsHash> g_tintedOnce;

std::shared_ptr<Picture> NewPicture(int w, int h) {
  auto p = std::make_shared<Picture>();
  p->width = w;
  p->height = h;
  p->pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  p->id = ++g_nextId;
  return p;
}

// The smallest box holding every pixel that is not clear; false when all are.
bool OpaqueBox(const std::uint32_t* px, int w, int h, int stride, int* x0, int* y0, int* x1,
               int* y1) {
  *x0 = w;
  *y0 = h;
  *x1 = *y1 = -1;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = px + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x) {
      if (row[x] >> 24) {
        first = x;
        break;
      }
    }
    if (first < 0) continue;
    for (int x = w - 1; x >= first; --x) {
      if (row[x] >> 24) {
        last = x;
        break;
      }
    }
    *x0 = std::min(*x0, first);
    *x1 = std::max(*x1, last);
    *y0 = std::min(*y0, y);
    *y1 = y;
  }
  return *x1 >= 0;
}

// The non-clear part of w × h pixels placed at (left, top) with these densities, with a clear rim
// of `rim` pixels round it; null when all are clear.
PicturePtr Trimmed(const std::uint32_t* px, int w, int h, double left, double top, double ppuX,
                   double ppuY, int rim) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (!OpaqueBox(px, w, h, w, &x0, &y0, &x1, &y1)) return nullptr;
  const int wide = x1 - x0 + 1;
  auto p = NewPicture(wide + 2 * rim, y1 - y0 + 1 + 2 * rim);
  p->rim = rim;
  for (int y = y0; y <= y1; ++y) {
    std::memcpy(
        &p->pixels[static_cast<std::size_t>(y - y0 + rim) * static_cast<std::size_t>(p->width) +
                   static_cast<std::size_t>(rim)],
        px + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x0,
        static_cast<std::size_t>(wide) * 4);
  }
  p->left = left + (x0 - rim) / ppuX;
  p->top = top + (y0 - rim) / ppuY;
  p->ppuX = ppuX;
  p->ppuY = ppuY;
  return p;
}

// Large rasters (the screens' backgrounds) take long to draw from their SVG: they are kept on
// disk, each file checked against the SVG's bytes before use.
constexpr double kFilePixels = 150000;

std::string RasterFileName(const Symbol& symbol, int frame, int bucket) {
  return symbol.className + "-" + std::to_string(frame) + "-" + std::to_string(bucket + 100);
}

bool SourceHash(const std::string& path, std::uint64_t* hash, std::uint64_t* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  *hash = h;
  *bytes = text.size();
  return true;
}

// The raster kept on disk; found with null for a drawing known to be empty.
PicturePtr ReadRasterFile(const std::string& name, std::uint64_t hash, std::uint64_t bytes,
                          bool* found) {
  auto p = std::make_shared<Picture>();
  *found = ReadPictureFile(name, hash, bytes, p.get());
  if (!*found || p->width == 0 || p->height == 0) return nullptr;
  p->id = ++g_nextId;
  return p;
}

// The frame's raster at the bucket, premultiplied and trimmed; null for an empty drawing. A large
// one (a screen's background) is drawn as it is, so it is held with the pictures drawn; the
// rasters' own cache keeps the small ones that limbs are composed from. A large one made only to
// be tinted (`keepLarge` false) is not held the first time: the tinted picture is, and the two
// together would hold the memory twice. Made for a tint again (a tint that changes, or a second
// one), it is held, so that it is not drawn from its SVG again for every tint.
// Where a picture is held: its cache and its entry there.
struct Held {
  PictureLru* cache = nullptr;
  PictureLru::Place* place = nullptr;
};

// `held`, where given, learns where the raster is held (nothing when it is not).
PicturePtr FrameRasterOf(const Symbol& symbol, int frame, int bucket, bool keepLarge = true,
                         Held* held = nullptr) {
  const PictureLru::Key key{reinterpret_cast<std::uintptr_t>(&symbol),
                            static_cast<std::uint64_t>(frame), static_cast<std::uint64_t>(bucket)};
  const auto [boxW, boxH] = FrameBox(symbol, frame);
  const double scale = BucketScale(bucket);
  const bool large = boxW * boxH * scale * scale >= kFilePixels;
  PictureLru& cache = large ? g_composed : g_frames;
  PictureLru::Place* hit = cache.FindPlace(key);
  if (held) *held = {&cache, hit};
  if (hit) return (*hit)->picture;
  const bool keep = keepLarge || !large || !g_tintedOnce.insert(key).second;
  const auto hold = [&](const PicturePtr& picture) {
    if (!keep) return;
    PictureLru::Place& place = cache.Put(key, picture);
    if (held) held->place = &place;
  };
  std::uint64_t hash = 0, bytes = 0;
  std::string file;
  if (large && !PictureFileDir().empty() && SourceHash(FramePath(symbol, frame), &hash, &bytes)) {
    file = RasterFileName(symbol, frame, bucket);
    bool found = false;
    PicturePtr cached = ReadRasterFile(file, hash, bytes, &found);
    if (found) {
      hold(cached);
      return cached;
    }
  }
  double sx = 1, sy = 1;
  SDL_Surface* s = RasteriseFrame(symbol, frame, BucketScale(bucket), &sx, &sy);
  PicturePtr result;
  if (s) {
    // Trimmed first and premultiplied into the picture itself: a background's raster is large,
    // and a copy of it in between would be as large again.
    SDL_LockSurface(s);
    const auto* drawn = static_cast<const std::uint32_t*>(s->pixels);  // R, G, B, A bytes
    const int stride = s->pitch / 4;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (OpaqueBox(drawn, s->w, s->h, stride, &x0, &y0, &x1, &y1)) {
      // A background is drawn upright: only the limbs' parts get a rim.
      const int rim = large ? 0 : kClearRim;
      auto p = NewPicture(x1 - x0 + 1 + 2 * rim, y1 - y0 + 1 + 2 * rim);
      p->rim = rim;
      for (int y = y0; y <= y1; ++y) {
        const auto* row = reinterpret_cast<const Uint8*>(
            drawn + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride));
        std::uint32_t* out =
            p->pixels.data() +
            static_cast<std::size_t>(y - y0 + rim) * static_cast<std::size_t>(p->width) +
            static_cast<std::size_t>(rim);
        for (int x = x0; x <= x1; ++x) {
          const Uint8* q = row + static_cast<std::size_t>(x) * 4;
          const unsigned a = q[3];
          const unsigned r = (q[0] * a + 127) / 255, g = (q[1] * a + 127) / 255,
                         b = (q[2] * a + 127) / 255;
          out[x - x0] = b | g << 8 | r << 16 | a << 24;
        }
      }
      p->left = -symbol.pivotX + (x0 - rim) / sx;
      p->top = -symbol.pivotY + (y0 - rim) / sy;
      p->ppuX = sx;
      p->ppuY = sy;
      result = p;
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    if (!file.empty()) WritePictureFile(file, hash, bytes, result.get());
  }
  hold(result);
  return result;
}

bool Identity(const ColourTransform& ct) {
  return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 &&
         ct.alphaMultiplier == 1 && ct.redOffset == 0 && ct.greenOffset == 0 &&
         ct.blueOffset == 0 && ct.alphaOffset == 0;
}

// The raster coloured by the transform as drawn in `op` (see docs/art.md).
PicturePtr Tinted(const PicturePtr& raster, const ColourTransform& ct, CompositeOp op) {
  if (!raster || Identity(ct)) return raster;
  const double alpha = std::clamp(ct.alphaMultiplier + ct.alphaOffset / 255, 0.0, 1.0);
  if (!(alpha > 0)) return nullptr;
  const double m[3] = {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier};
  // An infinite multiplier times a zero offset is no offset.
  const auto clean = [](double v) { return std::isnan(v) ? 0.0 : v; };
  const double o[3] = {clean(ct.redOffset), clean(ct.greenOffset), clean(ct.blueOffset)};
  // Per channel: a darkening offset scales the channel; the rest adds.
  float mult[3], add[3];
  for (int ch = 0; ch < 3; ++ch) {
    double k = std::max(0.0, m[ch] * std::max(0.0, 1 + std::min(o[ch], 0.0) / 255));
    double a = std::max(o[ch], 0.0) / 255;
    if (op == CompositeOp::kMultiply) {
      k = std::min(k, 1.0);
      a = 0;
    }
    mult[ch] = static_cast<float>(std::isnan(k) ? 0 : std::min(k, 1e6));
    add[ch] = static_cast<float>(std::isfinite(a) ? a : 0);
  }
  auto p = std::make_shared<Picture>(*raster);
  p->id = ++g_nextId;
  const float fa = static_cast<float>(alpha);
  // Art is drawn in flat colours: a pixel is most often the one before it again.
  std::uint32_t lastIn = 0, lastOut = 0;
  for (std::uint32_t& px : p->pixels) {
    const std::uint32_t a = px >> 24;
    if (a == 0) continue;
    if (px == lastIn) {
      px = lastOut;
      continue;
    }
    lastIn = px;
    const float cover = a / 255.0f;
    std::uint32_t out = 0;
    for (int ch = 0; ch < 3; ++ch) {
      const float c = ((px >> kShift[ch]) & 255) / 255.0f;  // premultiplied
      float v;
      if (op == CompositeOp::kMultiply) {
        v = c * mult[ch];
      } else {
        v = std::min(1.0f, c / cover * mult[ch] + add[ch]) * cover;
      }
      v = std::clamp(v * fa, 0.0f, 1.0f);
      out |= static_cast<std::uint32_t>(v * 255 + 0.5f) << kShift[ch];
    }
    out |= static_cast<std::uint32_t>(a * fa + 0.5f) << 24;
    px = lastOut = out;
  }
  return p;
}

// A part's raster tinted, kept with the rasters: a limb is composed again from the same tinted
// parts whenever a part of it changes frame.
PicturePtr TintedPart(const PicturePtr& raster, const ColourTransform& ct, CompositeOp op) {
  if (!raster || Identity(ct)) return raster;
  const PictureLru::Key key{~0ull,
                            raster->id,
                            static_cast<std::uint64_t>(op),
                            Bits(ct.redMultiplier),
                            Bits(ct.greenMultiplier),
                            Bits(ct.blueMultiplier),
                            Bits(ct.alphaMultiplier),
                            Bits(ct.redOffset),
                            Bits(ct.greenOffset),
                            Bits(ct.blueOffset),
                            Bits(ct.alphaOffset)};
  if (const PicturePtr* hit = g_frames.Find(key)) return *hit;
  PicturePtr tinted = Tinted(raster, ct, op);
  g_frames.Put(key, tinted);
  return tinted;
}

pixman_image_t* Wrap(const Picture& p) {
  return pixman_image_create_bits(PIXMAN_a8r8g8b8, p.width, p.height,
                                  const_cast<std::uint32_t*>(p.pixels.data()), p.width * 4);
}

struct PlacedPart {
  PicturePtr picture;
  pixman_f_transform toCanvas;  // the picture's pixels to the composed picture's
};

PicturePtr Compose(const std::vector<PicturePart>& parts, int bucket, CompositeOp op,
                   bool* tooLarge) {
  const double s = BucketScale(bucket);
  // The first part's raster sets the grid, so parts that share its box land pixel on pixel.
  const PicturePtr rootRaster = FrameRasterOf(*parts[0].symbol, parts[0].frame, bucket);
  const double ppuX = rootRaster ? rootRaster->ppuX : s, ppuY = rootRaster ? rootRaster->ppuY : s;
  const double gridX = -parts[0].symbol->pivotX, gridY = -parts[0].symbol->pivotY;
  std::vector<PlacedPart> placed;
  double minU = 1e300, minV = 1e300, maxU = -1e300, maxV = -1e300;
  for (const PicturePart& part : parts) {
    const Affine& q = part.place;
    const double partScale = std::max(std::hypot(q.a, q.b), std::hypot(q.c, q.d));
    if (!(partScale <= kMaxPartScale && partScale >= 1 / kMaxPartScale)) {
      *tooLarge = true;
      return nullptr;
    }
    const int partBucket = &part == &parts[0] ? bucket : ScaleBucket(s * partScale);
    PicturePtr raster = FrameRasterOf(*part.symbol, part.frame, partBucket);
    raster = TintedPart(raster, part.colour, op);
    if (!raster) continue;
    // Picture pixels → part space → limb space → composed pixels (before the shift).
    const Affine toPart{1 / raster->ppuX, 0, 0, 1 / raster->ppuY, raster->left, raster->top};
    const Affine toGrid{ppuX, 0, 0, ppuY, -ppuX * gridX, -ppuY * gridY};
    const Affine t = toGrid * q * toPart;
    for (const auto& [i, j] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
      const double u = t.a * i * raster->width + t.c * j * raster->height + t.tx;
      const double v = t.b * i * raster->width + t.d * j * raster->height + t.ty;
      minU = std::min(minU, u);
      maxU = std::max(maxU, u);
      minV = std::min(minV, v);
      maxV = std::max(maxV, v);
    }
    PlacedPart pp;
    pp.picture = std::move(raster);
    pp.toCanvas = {{{t.a, t.c, t.tx}, {t.b, t.d, t.ty}, {0, 0, 1}}};
    placed.push_back(std::move(pp));
  }
  if (placed.empty()) return nullptr;
  const double u0 = std::floor(minU + 1e-6), v0 = std::floor(minV + 1e-6);
  const double wide = std::ceil(maxU - 1e-6) - u0, high = std::ceil(maxV - 1e-6) - v0;
  if (!(wide <= kMaxSide && high <= kMaxSide)) {
    *tooLarge = true;
    return nullptr;
  }
  const int w = std::max(1, ToWhole(wide)), h = std::max(1, ToWhole(high));
  std::vector<std::uint32_t> canvas(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, canvas.data(), w * 4);
  for (PlacedPart& pp : placed) {
    pixman_f_transform f = pp.toCanvas;
    f.m[0][2] -= u0;
    f.m[1][2] -= v0;
    pixman_f_transform inv;
    pixman_transform fixed;
    if (!pixman_f_transform_invert(&inv, &f) ||
        !pixman_transform_from_pixman_f_transform(&fixed, &inv))
      continue;
    pixman_image_t* src = Wrap(*pp.picture);
    pixman_image_set_transform(src, &fixed);
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, 0, 0, w, h);
    pixman_image_unref(src);
  }
  pixman_image_unref(dst);
  return Trimmed(canvas.data(), w, h, gridX + u0 / ppuX, gridY + v0 / ppuY, ppuX, ppuY, kClearRim);
}

}  // namespace

CompositeOp OpFor(BlendMode mode) {
  switch (mode) {
    case BlendMode::kMultiply:
      return CompositeOp::kMultiply;
    case BlendMode::kAdd:
    case BlendMode::kScreen:  // drawn as add
      return CompositeOp::kAdd;
    case BlendMode::kNormal:
    case BlendMode::kDifference:  // drawn as normal
      break;
  }
  return CompositeOp::kOver;
}

int ScaleBucket(double pixelScale) {
  if (!(pixelScale > 0) || !std::isfinite(pixelScale)) return 0;
  const double b = std::ceil(kBucketsPerOctave * std::log2(pixelScale) - 1e-9);
  return static_cast<int>(
      std::clamp(b, static_cast<double>(kMinBucket), static_cast<double>(kMaxBucket)));
}

double BucketScale(int bucket) {
  return std::pow(2.0, static_cast<double>(bucket) / kBucketsPerOctave);
}

namespace {

bool SameBits(double a, double b) { return Bits(a) == Bits(b); }

// Bit for bit the same parts: the same key, so the same picture.
bool SameParts(const std::vector<PicturePart>& a, const std::vector<PicturePart>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const PicturePart& p = a[i];
    const PicturePart& q = b[i];
    if (p.symbol != q.symbol || p.frame != q.frame ||
        std::memcmp(&p.place, &q.place, sizeof p.place) != 0 ||
        std::memcmp(&p.colour, &q.colour, sizeof p.colour) != 0)
      return false;
  }
  return true;
}

// ComposedPicture past its memo.
[[gnu::noinline]] PicturePtr LookUpPicture(const std::vector<PicturePart>& parts, double pixelScale,
                                           CompositeOp op, bool* tooLarge, PictureMemo* memo) {
  bool large = false;
  const auto remember = [&](const Held& held) {
    if (!memo) return;
    memo->cache = held.place ? held.cache : nullptr;
    if (!held.place) return;
    memo->parts = parts;
    memo->pixelScale = pixelScale;
    memo->op = op;
    memo->place = held.place;
    memo->epoch = held.cache->Epoch();
  };
  const int bucket = ScaleBucket(pixelScale);
  if (parts.size() == 1) {
    // One part on its own: its raster, tinted (cached as composed, so tints are not redone).
    const PicturePart& p = parts[0];
    if (Identity(p.colour)) {
      Held held;
      PicturePtr raster = FrameRasterOf(*p.symbol, p.frame, bucket, true, &held);
      remember(held);
      return raster;
    }
  }
  // Asked for every limb of every frame: the key's words are kept from call to call.
  thread_local PictureLru::Key key;
  key.clear();
  key.push_back(static_cast<std::uint64_t>(op));
  key.push_back(static_cast<std::uint64_t>(bucket));
  for (const PicturePart& p : parts) {
    const ColourTransform& c = p.colour;
    const Affine& m = p.place;
    for (std::uint64_t w :
         {static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p.symbol)),
          static_cast<std::uint64_t>(p.frame), Bits(m.a), Bits(m.b), Bits(m.c), Bits(m.d),
          Bits(m.tx), Bits(m.ty), Bits(c.redMultiplier), Bits(c.greenMultiplier),
          Bits(c.blueMultiplier), Bits(c.alphaMultiplier), Bits(c.redOffset), Bits(c.greenOffset),
          Bits(c.blueOffset), Bits(c.alphaOffset)}) {
      key.push_back(w);
    }
  }
  PictureLru::Place* place = g_composed.FindPlace(key);
  if (!place) {
    PicturePtr result;
    if (parts.size() == 1) {
      result = Tinted(FrameRasterOf(*parts[0].symbol, parts[0].frame, bucket, false),
                      parts[0].colour, op);
    } else {
      result = Compose(parts, bucket, op, &large);
    }
    if (large) {
      if (tooLarge) *tooLarge = true;
      return nullptr;
    }
    place = &g_composed.Put(key, std::move(result));
  }
  remember({&g_composed, place});
  return (*place)->picture;
}

}  // namespace

PicturePtr ComposedPicture(const std::vector<PicturePart>& parts, double pixelScale, CompositeOp op,
                           bool* tooLarge, PictureMemo* memo) {
  if (tooLarge) *tooLarge = false;
  if (parts.empty() || !parts[0].symbol) return nullptr;
  PictureLru* memoCache = memo ? memo->cache : nullptr;
  if (memoCache && memo->epoch == memoCache->Epoch() && memo->op == op &&
      SameBits(memo->pixelScale, pixelScale) && SameParts(memo->parts, parts)) {
    return memoCache->Touch(*static_cast<PictureLru::Place*>(memo->place)).picture;
  }
  return LookUpPicture(parts, pixelScale, op, tooLarge, memo);
}

PicturePtr TextPicture(const TextKey& k, const std::uint32_t* rgba, int pitchPixels,
                       double alphaScale) {
  PictureLru::Key key{k.serial,
                      static_cast<std::uint64_t>(k.pixels),
                      k.rgb,
                      static_cast<std::uint64_t>(k.srcX),
                      static_cast<std::uint64_t>(k.srcW),
                      static_cast<std::uint64_t>(k.srcH),
                      k.textHash,
                      Bits(alphaScale)};
  if (const PicturePtr* hit = g_texts.Find(key)) return *hit;
  PicturePtr result;
  if (rgba && k.srcW > 0 && k.srcH > 0) {
    auto p = NewPicture(k.srcW, k.srcH);
    const std::uint32_t col[3] = {(k.rgb >> 16) & 255, (k.rgb >> 8) & 255, k.rgb & 255};
    const float fa = static_cast<float>(std::clamp(alphaScale, 0.0, 1.0));
    for (int y = 0; y < k.srcH; ++y) {
      const std::uint32_t* row =
          rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitchPixels) + k.srcX;
      for (int x = 0; x < k.srcW; ++x) {
        const std::uint32_t px = row[x];
        const float a = (px >> 24) / 255.0f * fa;
        std::uint32_t out = static_cast<std::uint32_t>(a * 255 + 0.5f) << 24;
        for (int ch = 0; ch < 3; ++ch) {
          const float glyph = ((px >> kShift[ch]) & 255) / 255.0f;
          out |= static_cast<std::uint32_t>(glyph * col[ch] * a + 0.5f) << kShift[ch];
        }
        p->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(k.srcW) +
                  static_cast<std::size_t>(x)] = out;
      }
    }
    result = p;
  }
  g_texts.Put(key, result);
  return result;
}

void NextPictureFrame() { ++g_frame; }

void WarmFrame(const Symbol& symbol, int frame, double pixelScale) {
  g_warming = true;
  FrameRasterOf(symbol, frame, ScaleBucket(pixelScale));
  g_warming = false;
}

PicturePtr TrimmedPicture(std::vector<std::uint32_t>&& pixels, int width, int height) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) ||
      !OpaqueBox(pixels.data(), width, height, width, &x0, &y0, &x1, &y1)) {
    return nullptr;
  }
  if (x0 > 0 || y0 > 0 || x1 < width - 1 || y1 < height - 1) {
    return Trimmed(pixels.data(), width, height, 0, 0, 1, 1, 0);
  }
  // Nothing to trim (a frame round the screen): the pixels become the picture, not a copy.
  auto p = std::make_shared<Picture>();
  p->width = width;
  p->height = height;
  p->pixels = std::move(pixels);
  p->id = ++g_nextId;
  return p;
}

void ClearPictures() {
  g_tintedOnce.clear();
  g_frames.Clear();
  g_composed.Clear();
  g_texts.Clear();
}

std::size_t PictureBytes() { return g_frames.Bytes() + g_composed.Bytes() + g_texts.Bytes(); }

void SetPictureBudget(std::size_t rasterBytes, std::size_t pictureBytes) {
  g_rasterBudget = std::max<std::size_t>(rasterBytes, 1u << 20);
  g_pictureBudget = std::max<std::size_t>(pictureBytes, 1u << 20);
  g_textBudget = std::max<std::size_t>(pictureBytes / 8, 1u << 20);
}

}  // namespace platform
