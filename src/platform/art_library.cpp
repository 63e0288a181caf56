/*
 * Turns art folders into textures the renderer can draw. A class name leads FindSymbol to a
 * manifest, parsed once and kept in g_symbols; FrameTexture then finds or makes a frame's texture
 * in g_rasters, at a bucketed scale. FindSymbol and ArtEpoch first check whether the data folder
 * has changed, and a change empties both caches, which ends the life of Symbol pointers handed out
 * earlier. Rasters also depend on the renderer's generation and are dropped when it moves on. The
 * caches are plain globals without locks, so calls belong on one thread.
 */
#include "platform/art_library.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "core/whole_number.h"
#include "platform/app_files.h"
#include "platform/device_internal.h"
#include "platform/log.h"
#include "platform/picture_cache.h"
#include "platform/renderer.h"

namespace platform {
namespace {

std::string g_artDir;  // the folder the symbols below were read from
// FindSymbol hands out pointers into these entries. A std::map leaves its elements in place when
// others are inserted, so they hold until the map is cleared; a container that moves its elements
// would break them.
std::map<std::string, std::optional<Symbol>> g_symbols;  // nullopt: missing, already reported
std::set<std::string> g_reportedFiles;                   // broken frame files, reported once
std::uint64_t g_artEpoch = 1;  // rises whenever g_symbols is emptied (see ArtEpoch)

// The key holds a bucket instead of the exact scale, so scales that fall in one bucket share a
// texture. The data folder is not part of it, which is why a change of folder must empty the
// rasters too.
struct RasterKey {
  std::string className;
  int frame;
  int bucket;
  RasterKind kind;
  auto operator<=>(const RasterKey&) const = default;
};
// An entry with a null texture is kept as well: a frame that could not be drawn is not tried again
// until the rasters are forgotten.
struct Raster {
  SDL_Texture* texture = nullptr;
  double scaleX = 1, scaleY = 1;  // texture pixels per design unit
};
std::map<RasterKey, Raster> g_rasters;
int g_rasterGeneration = -1;  // the renderer the rasters were made for

constexpr int kMaxTexture = 4096;  // pixels along either side

std::string ArtDir() {
  const std::string& data = DataDir();
  return (data.empty() ? std::string(".") : data) + "/art";
}

// Uses g_artDir, not ArtDir(), so frame files come from the folder the manifest was read from.
// Only FollowDataDir sets it, so that must have run first.
std::string SymbolDir(const std::string& className) { return g_artDir + "/" + className; }

// Class names become folder names: keep them to plain names so no path can escape the art folder.
bool PlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.';
  });
}

// False only for a malformed pair; an absent key is fine. In both cases *a and *b keep what the
// caller put there, and the "0, 0" of the log line holds because callers pass fields that start at
// zero.
bool ReadNumberPair(const nlohmann::json& j, const char* key, double* a, double* b,
                    const std::string& where) {
  if (!j.contains(key)) return true;
  const auto& v = j[key];
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
    LogError(where + ": \"" + key + "\" must be two numbers; using 0, 0");
    return false;
  }
  *a = v[0].get<double>();
  *b = v[1].get<double>();
  return true;
}

// Gives nothing only for a bad name, an absent file or text that is not a JSON object. Other
// mistakes in a manifest are logged and cost just the piece they are in.
std::optional<Symbol> LoadSymbol(const std::string& className) {
  if (!PlainName(className)) {
    LogError("art: unknown clip class \"" + className + "\"; drawing an empty clip");
    return std::nullopt;
  }
  const std::string path = SymbolDir(className) + "/symbol.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LogError("art: unknown clip class \"" + className + "\" (no " + path +
             "); drawing an empty clip");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off: bad text comes back as a discarded value, tested next.
  const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    LogError(path + ": not a JSON object; drawing " + className + " as an empty clip");
    return std::nullopt;
  }
  Symbol s;
  s.className = className;
  ReadNumberPair(j, "pivot", &s.pivotX, &s.pivotY, path);
  if (!ReadNumberPair(j, "size", &s.width, &s.height, path) || s.width < 0 || s.height < 0) {
    s.width = s.height = 0;
  }
  if (j.contains("frames")) {
    if (!j["frames"].is_array()) {
      LogError(path + ": \"frames\" must be a list of file names");
    } else {
      for (size_t i = 0; i < j["frames"].size(); ++i) {
        const auto& f = j["frames"][i];
        if (f.is_string() && PlainName(f.get<std::string>())) {
          s.frameFiles.push_back(f.get<std::string>());
        } else {
          LogError(path + ": frame " + std::to_string(i + 1) +
                   " is not a file name in the symbol's folder; it draws empty");
          // The empty name holds the place so later frames keep their numbers: in ["a.svg", 7,
          // "c.svg"], c.svg is still frame 3.
          s.frameFiles.emplace_back();
        }
      }
    }
  }
  if (j.contains("frameSizes")) {
    const auto& sizes = j["frameSizes"];
    if (!sizes.is_array()) {
      LogError(path + ": \"frameSizes\" must be a list of [width, height] pairs");
    } else {
      for (size_t i = 0; i < sizes.size() && i < s.frameFiles.size(); ++i) {
        const auto& v = sizes[i];
        // 0 × 0 makes FrameBox fall back to the symbol's box. A box is pushed for each entry to
        // keep the indexes in step: [null, [40, 20]] leaves frame 1 at the symbol's size and makes
        // frame 2 40 × 20.
        std::pair<double, double> box{0, 0};
        if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
            v[0].get<double>() > 0 && v[1].get<double>() > 0) {
          box = {v[0].get<double>(), v[1].get<double>()};
        } else if (!v.is_null()) {
          LogError(path + ": the size of frame " + std::to_string(i + 1) +
                   " is not a positive [width, height]; it takes the symbol's");
        }
        s.frameSizes.push_back(box);
      }
    }
  }
  if (j.contains("subclips")) {
    if (!j["subclips"].is_array()) {
      LogError(path + ": \"subclips\" must be a list");
    } else {
      for (size_t i = 0; i < j["subclips"].size(); ++i) {
        const auto& c = j["subclips"][i];
        const std::string where = path + ": sub-clip " + std::to_string(i + 1);
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string() ||
            !c.contains("class") || !c["class"].is_string()) {
          LogError(where + " needs a \"name\" and a \"class\"; left out");
          continue;
        }
        SubClipSpec sub;
        sub.name = c["name"].get<std::string>();
        sub.className = c["class"].get<std::string>();
        ReadNumberPair(c, "position", &sub.x, &sub.y, where);
        if (c.contains("frame")) {
          if (c["frame"].is_number_integer()) {
            // Not checked against the sub-clip's own frame count; FrameTexture gives an empty
            // raster for a frame outside it.
            sub.frame = c["frame"].get<int>();
          } else {
            LogError(where + ": \"frame\" must be a whole number; showing frame 1");
          }
        }
        if (c.contains("onFrames")) {
          const auto& on = c["onFrames"];
          bool ok = on.is_array();
          for (size_t k = 0; ok && k < on.size(); ++k) {
            if (on[k].is_number_integer())
              sub.onFrames.push_back(on[k].get<int>());
            else
              ok = false;
          }
          if (!ok) {
            LogError(where +
                     ": \"onFrames\" must be a list of whole numbers; shown on every frame");
            // One bad entry discards the whole list, and an empty list means every frame: [2, "x"]
            // shows the sub-clip throughout, not on frame 2 alone.
            sub.onFrames.clear();
          }
        }
        s.subClips.push_back(std::move(sub));
      }
    }
  }
  return s;
}

void ForgetRasters() {
  // Textures of a renderer that has closed went with it.
  const bool alive = RendererOpen() && g_rasterGeneration == RendererGeneration();
  // SDL frees a renderer's textures along with it, so destroying them afterwards would touch freed
  // memory; then only the map entries go.
  for (auto& [key, raster] : g_rasters) {
    if (alive && raster.texture) SDL_DestroyTexture(raster.texture);
  }
  g_rasters.clear();
  ClearPictures();
}

// Keyed by path alone, so a file that fails at several scales, or in a second way, still logs one
// line until ReloadArt empties the set.
void ReportOnce(const std::string& path, const std::string& problem) {
  if (g_reportedFiles.insert(path).second) LogError("art: " + path + ": " + problem);
}

}  // namespace

std::string FramePath(const Symbol& symbol, int frame) {
  if (frame < 1 || frame > static_cast<int>(symbol.frameFiles.size())) return {};
  const std::string& file = symbol.frameFiles[static_cast<size_t>(frame - 1)];
  return file.empty() ? std::string() : SymbolDir(symbol.className) + "/" + file;
}

// Reads and draws the file on each call, without the raster cache; FrameTexture reaches it through
// Rasterise, which adds the margin and the colour treatment.
SDL_Surface* RasteriseFrame(const Symbol& symbol, int frame, double scale, double* scaleX,
                            double* scaleY) {
  if (frame < 1 || frame > static_cast<int>(symbol.frameFiles.size())) return nullptr;
  const std::string& file = symbol.frameFiles[static_cast<size_t>(frame - 1)];
  const auto [boxW, boxH] = FrameBox(symbol, frame);
  // Written as !(x > 0) so that a NaN size is refused too.
  if (file.empty() || !(boxW > 0) || !(boxH > 0)) return nullptr;
  const std::string path = SymbolDir(symbol.className) + "/" + file;
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  const double longest = std::max(boxW, boxH);
  // The 2 pixels held back are the margin Rasterise adds, which keeps the padded texture within
  // the limit. A box 1000 units wide at scale 5 would need 5000 pixels, so the scale drops to
  // 4.094.
  if (longest * scale > kMaxTexture - 2) scale = (kMaxTexture - 2) / longest;
  const int w = std::max(1, ToWhole(std::ceil(boxW * scale)));
  const int h = std::max(1, ToWhole(std::ceil(boxH * scale)));
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    ReportOnce(path, "missing; the frame draws empty");
    return nullptr;
  }
  SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, w, h);
  // The loader leaves the stream open, so it is closed before the result is tested, covering
  // success and failure alike.
  SDL_RWclose(rw);
  if (!drawn) {
    ReportOnce(path,
               std::string("not a drawable SVG (") + IMG_GetError() + "); the frame draws empty");
    return nullptr;
  }
  // Rasterise works on the bytes as red, green, blue, alpha, so the order must be fixed here.
  if (drawn->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    drawn = converted;
    if (!drawn) return nullptr;
  }
  // Measured from the finished surface because rounding to whole pixels shifts the scale: a
  // 10.5-unit box drawn 11 pixels wide gives about 1.048, not 1.
  if (scaleX) *scaleX = drawn->w / boxW;
  if (scaleY) *scaleY = drawn->h / boxH;
  return drawn;
}

namespace {

Raster Rasterise(SDL_Renderer* renderer, const Symbol& symbol, int frame, int bucket,
                 RasterKind kind) {
  Raster raster;
  SDL_Surface* drawn =
      RasteriseFrame(symbol, frame, BucketScale(bucket), &raster.scaleX, &raster.scaleY);
  if (!drawn) return raster;
  const int w = drawn->w, h = drawn->h;
  // The clear pixel on each side lets linear filtering fade the drawing's edge out instead of
  // cutting it off hard.
  SDL_Surface* padded = SDL_CreateRGBSurfaceWithFormat(0, w + 2, h + 2, 32, SDL_PIXELFORMAT_RGBA32);
  if (!padded) {
    SDL_FreeSurface(drawn);
    return raster;
  }
  SDL_FillRect(padded, nullptr, SDL_MapRGBA(padded->format, 0, 0, 0, 0));
  // Copies colour and alpha untouched. With blending on, half-transparent red 255 would land as
  // about 128.
  SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
  SDL_Rect at{1, 1, drawn->w, drawn->h};
  SDL_BlitSurface(drawn, nullptr, padded, &at);
  SDL_FreeSurface(drawn);
  if (kind != RasterKind::kPlain) {
    SDL_LockSurface(padded);
    for (int row = 0; row < padded->h; ++row) {
      // Rows are stepped by pitch, since SDL may pad them beyond width × 4 bytes.
      auto* px = reinterpret_cast<Uint8*>(padded->pixels) + row * padded->pitch;
      for (int col = 0; col < padded->w; ++col) {
        Uint8* p = px + col * 4;  // RGBA32: red, green, blue, alpha bytes
        for (int ch = 0; ch < 3; ++ch) {
          // Adding 127 rounds the division to nearest: 200 at alpha 128 gives 25727 / 255, so 100.
          // The silhouette whitens clear pixels too, so filtering at the edge does not mix in
          // black.
          p[ch] = kind == RasterKind::kSilhouette ? Uint8{255}
                                                  : static_cast<Uint8>((p[ch] * p[3] + 127) / 255);
        }
      }
    }
    SDL_UnlockSurface(padded);
  }
  raster.texture = SDL_CreateTextureFromSurface(renderer, padded);
  SDL_FreeSurface(padded);
  if (raster.texture) SDL_SetTextureScaleMode(raster.texture, SDL_ScaleModeLinear);
  return raster;
}

}  // namespace

std::pair<double, double> FrameBox(const Symbol& symbol, int frame) {
  const auto i = static_cast<size_t>(frame - 1);
  // Frame 0 wraps to a huge index, so the frame >= 1 test comes first. Looking at the width is
  // enough: LoadSymbol stores two positive sides or 0 × 0.
  if (frame >= 1 && i < symbol.frameSizes.size() && symbol.frameSizes[i].first > 0) {
    return symbol.frameSizes[i];
  }
  return {symbol.width, symbol.height};
}

namespace {

// Symbols read from another folder go when the data folder changes. Asked about often: the
// folder is compared without building its name.
void FollowDataDir() {
  static std::string dataDirSeen;
  if (g_artDir.empty() || DataDir() != dataDirSeen) {
    dataDirSeen = DataDir();
    // Different settings can name one folder: "" and "." both give "./art", and the symbols stay.
    if (g_artDir != ArtDir()) {
      ReloadArt();
      g_artDir = ArtDir();
    }
  }
}

}  // namespace

std::uint64_t ArtEpoch() {
  FollowDataDir();
  return g_artEpoch;
}

const Symbol* FindSymbol(const std::string& className) {
  FollowDataDir();
  auto it = g_symbols.find(className);
  // A failed load is stored too, so a missing class is neither looked up on disk nor logged again
  // until ReloadArt.
  if (it == g_symbols.end()) it = g_symbols.emplace(className, LoadSymbol(className)).first;
  return it->second ? &*it->second : nullptr;
}

// Symbols and the epoch stay as they are, so pointers from FindSymbol survive a resize.
void ClearArtCache() { ForgetRasters(); }

void ReloadArt() {
  ForgetRasters();
  g_symbols.clear();
  ++g_artEpoch;
  g_reportedFiles.clear();
}

FrameRaster FrameTexture(SDL_Renderer* renderer, const Symbol& symbol, int frame, double pixelScale,
                         RasterKind kind) {
  FrameRaster out;
  if (!renderer || frame < 1 || frame > static_cast<int>(symbol.frameFiles.size())) return out;
  const std::string& file = symbol.frameFiles[static_cast<size_t>(frame - 1)];
  const auto [boxW, boxH] = FrameBox(symbol, frame);
  if (file.empty() || boxW <= 0 || boxH <= 0) return out;
  // Must come before the lookup, or a texture of the old renderer could be returned.
  if (g_rasterGeneration != RendererGeneration()) {
    g_rasters.clear();  // made for a renderer that has gone
    g_rasterGeneration = RendererGeneration();
  }
  const RasterKey key{symbol.className, frame, ScaleBucket(pixelScale), kind};
  auto it = g_rasters.find(key);
  if (it == g_rasters.end()) {
    it = g_rasters.emplace(key, Rasterise(renderer, symbol, frame, key.bucket, kind)).first;
  }
  const Raster& r = it->second;
  if (!r.texture) return out;
  out.texture = r.texture;
  // One margin pixel is 1 / scaleX units. With pivot 50, a box 100 wide and scaleX 2, left is
  // -50.5 and width 101, so the drawing itself still starts at -50.
  out.left = -symbol.pivotX - 1 / r.scaleX;
  out.top = -symbol.pivotY - 1 / r.scaleY;
  out.width = boxW + 2 / r.scaleX;
  out.height = boxH + 2 / r.scaleY;
  return out;
}

void WarmArt(const std::string& className) {
  if (!RendererOpen()) return;
  const StageMapping m = CurrentMapping();
  // The larger axis decides: a stretched 1200 × 400 window has scales 2 and 1, and warms at 2.
  const double scale = std::max(std::abs(m.scaleX), std::abs(m.scaleY));
  std::set<std::string> seen;  // symbols may share or nest one another
  std::vector<std::string> todo{className};
  while (!todo.empty()) {
    // A copy, because pop_back destroys the string that back() refers to.
    const std::string name = todo.back();
    todo.pop_back();
    if (!seen.insert(name).second) continue;
    const Symbol* symbol = FindSymbol(name);
    if (!symbol) continue;
    for (int f = 1; f <= static_cast<int>(symbol->frameFiles.size()); ++f) {
      WarmFrame(*symbol, f, scale);
    }
    for (const SubClipSpec& sub : symbol->subClips) todo.push_back(sub.className);
  }
}

}  // namespace platform
