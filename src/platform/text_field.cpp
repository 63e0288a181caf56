/*
 * Turns a text and its format into pixels with SDL_ttf, as a texture, as a surface or just as a
 * measured size. All three go through RenderText, which gets its font from OpenFace; that maps the
 * role to a file, searches the font folder for it and keeps both the path and the open font for
 * every field to share. A field rasterises only when asked and keeps the last result with the
 * pixel size it was made at. Setters throw that away only when the layout would change, so the
 * caller may set the same values each frame at little cost.
 */
#include "platform/text_field.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "core/whole_number.h"
#include "platform/log.h"
#include "platform/renderer.h"

namespace platform {
namespace {

std::string g_fontDir;
std::map<std::string, std::string> g_fontPaths;            // file name → path ("" = not found)
std::map<std::pair<std::string, int>, TTF_Font*> g_fonts;  // (path, pixel size) → open font
// Failures already logged, so that a text drawn every frame logs its trouble once. Holds "<ttf>",
// regular file names (with " bold" added for a bold request) and full paths.
std::set<std::string> g_reportedFonts;

constexpr double kMeasureScale = 4;  // measured at 4 pixels per unit, so sizes are stable

struct FaceFiles {
  const char* role;
  const char* regular;
  const char* bold;
};
// The first entry also serves every unknown role, so "plain" must stay first.
constexpr FaceFiles kFaces[] = {
    {"plain", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"comic", "ComicNeue-Regular.otf", "ComicNeue-Bold.otf"},
    {"digital", "DSEG14Classic-Regular.ttf", "DSEG14Classic-Bold.ttf"},
};

const FaceFiles& FacesFor(const std::string& role) {
  for (const FaceFiles& f : kFaces) {
    if (role == f.role) return f;
  }
  return kFaces[0];
}

// Searches the folder tree once per file name; a miss is remembered too, as an empty path, until
// CloseFonts. An unreadable or missing root ends the walk through `ec` instead of throwing.
std::string FindFontFile(const std::string& file) {
  auto it = g_fontPaths.find(file);
  if (it != g_fontPaths.end()) return it->second;
  std::string found;
  std::error_code ec;
  for (auto walk = std::filesystem::recursive_directory_iterator(
           FontDir(), std::filesystem::directory_options::skip_permission_denied, ec);
       !ec && walk != std::filesystem::recursive_directory_iterator(); walk.increment(ec)) {
    if (walk->path().filename() == file) {
      found = walk->path().string();
      break;
    }
  }
  g_fontPaths[file] = found;
  return found;
}

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() == 0) return true;
  if (g_reportedFonts.insert("<ttf>").second) {
    LogError(std::string("text: the font library did not start (") + TTF_GetError() +
             "); texts are not drawn");
  }
  return false;
}

// The face of this role at this pixel size; the regular face drawn bold when the bold file is
// missing.
TTF_Font* OpenFace(const std::string& role, bool bold, int pixels) {
  if (!EnsureTtf()) return nullptr;
  const FaceFiles& faces = FacesFor(role);
  std::string path = FindFontFile(bold ? faces.bold : faces.regular);
  bool synthetic = false;
  if (path.empty() && bold) {
    path = FindFontFile(faces.regular);
    synthetic = !path.empty();
  }
  if (path.empty()) {
    if (g_reportedFonts.insert(faces.regular + std::string(bold ? " bold" : "")).second) {
      LogError(std::string("text: font ") + (bold ? faces.bold : faces.regular) + " not found in " +
               FontDir() + "; texts in the \"" + faces.role + "\" face are not drawn");
    }
    return nullptr;
  }
  // Bold made from the regular file needs its own key: the style is set on the font object itself,
  // so sharing one would turn regular texts bold as well.
  const auto key = std::make_pair(path + (synthetic ? "#bold" : ""), pixels);
  auto it = g_fonts.find(key);
  if (it != g_fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
  if (!font) {
    if (g_reportedFonts.insert(path).second) {
      LogError("text: font " + path + " did not open (" + TTF_GetError() + "); texts not drawn");
    }
  } else if (synthetic) {
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  // A font that did not open is stored as null, so it is not tried again until CloseFonts.
  g_fonts[key] = font;
  return font;
}

int WrapAlign(TextAlign align) {
  switch (align) {
    case TextAlign::kCentre:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::kRight:
      return TTF_WRAPPED_ALIGN_RIGHT;
    default:
      return TTF_WRAPPED_ALIGN_LEFT;
  }
}

// White glyphs (the colour is applied when drawn) laid out at this pixel size.
SDL_Surface* RenderText(const std::string& text, const TextFormat& format, int pixels, bool wrap,
                        int wrapPixels) {
  if (text.empty()) return nullptr;
  TTF_Font* font = OpenFace(format.face, format.bold, pixels);
  if (!font) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  if (wrap && wrapPixels > 0) {
    // Alignment is a setting of the shared font, which another field may have left different, so
    // it is set before each wrapped render.
    TTF_SetFontWrappedAlign(font, WrapAlign(format.align));
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                          static_cast<Uint32>(wrapPixels));
  }
  return TTF_RenderUTF8_Blended(font, text.c_str(), white);
}

// A font size past this is drawn enlarged: no scale the game asks for makes a giant raster.
constexpr double kMaxFontPixels = 1024;

// Whole font pixels, held to 1 through 1024: size 12 at scale 1.3 is 15.6, so 16; size 100 at
// scale 20 would be 2000 and gives 1024.
int PixelsFor(double size, double scale) {
  return std::max(1, ToWhole(std::round(std::min(size * scale, kMaxFontPixels))));
}

}  // namespace

TextField::TextField() = default;
TextField::~TextField() { DropTexture(); }

void TextField::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  DropTexture();
  measured_ = false;
}

void TextField::SetFormat(const TextFormat& f) {
  if (f.face == format_.face && f.size == format_.size && f.colour == format_.colour &&
      f.align == format_.align && f.bold == format_.bold) {
    return;
  }
  // Colour is left out because the glyphs are white, and alignment counts only when wrapping,
  // since a single line is rasterised the same for each.
  const bool layoutChanged = f.face != format_.face || f.size != format_.size ||
                             f.bold != format_.bold || (wrap_ && f.align != format_.align);
  format_ = f;
  if (layoutChanged) {
    DropTexture();
    measured_ = false;
  }
}

void TextField::SetBox(double width, double height) {
  if (width == boxWidth_ && height == boxHeight_) return;
  // Only the width of a wrapping field shapes the raster; the height is just stored.
  if (wrap_ && width != boxWidth_) {
    DropTexture();
    measured_ = false;
  }
  boxWidth_ = width;
  boxHeight_ = height;
}

void TextField::SetWordWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  DropTexture();
  measured_ = false;
}

void TextField::Measure() {
  if (measured_) return;
  // Set before the work, so an empty text or a missing font keeps its size of 0 and is not tried
  // again on each call.
  measured_ = true;
  textWidth_ = textHeight_ = 0;
  // Written as a negation so that a NaN size is turned away along with zero and negative ones.
  if (text_.empty() || !(format_.size > 0)) return;
  const int px = PixelsFor(format_.size, kMeasureScale);
  SDL_Surface* s =
      RenderText(text_, format_, px, wrap_, ToWhole(std::round(boxWidth_ * kMeasureScale)));
  if (!s) return;
  textWidth_ = s->w / kMeasureScale;
  textHeight_ = s->h / kMeasureScale;
  SDL_FreeSurface(s);
}

double TextField::TextWidth() {
  Measure();
  return textWidth_;
}

double TextField::TextHeight() {
  Measure();
  return textHeight_;
}

SDL_Texture* TextField::Texture(SDL_Renderer* renderer, double pixelScale, double* pixelsPerUnit) {
  if (!renderer || text_.empty() || !(format_.size > 0)) return nullptr;
  const int px = PixelsFor(format_.size, pixelScale);
  // The density really reached after rounding, not the one asked for: 16 pixels for size 12 is
  // 1.333 per unit, so a box 90 wide wraps at 120 pixels, in step with the glyphs.
  const double ppu = px / format_.size;
  // A texture is reused only with the renderer generation that made it and at the same font size.
  // The field owns what it returns; callers must not destroy it.
  if (texture_ && textureGeneration_ == RendererGeneration() && texturePixels_ == px) {
    *pixelsPerUnit = ppu;
    return texture_;
  }
  DropTexture();
  SDL_Surface* s = RenderText(text_, format_, px, wrap_, ToWhole(std::round(boxWidth_ * ppu)));
  if (!s) return nullptr;
  texture_ = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (!texture_) return nullptr;
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  textureGeneration_ = RendererGeneration();
  texturePixels_ = px;
  *pixelsPerUnit = ppu;
  return texture_;
}

// The field owns the surface. Any call that drops the raster frees it, including Texture when it
// has to make a new one.
SDL_Surface* TextField::Glyphs(double pixelScale, double* pixelsPerUnit) {
  if (text_.empty() || !(format_.size > 0)) return nullptr;
  const int px = PixelsFor(format_.size, pixelScale);
  if (!glyphs_ || glyphPixels_ != px) {
    DropTexture();
    SDL_Surface* s =
        RenderText(text_, format_, px, wrap_, ToWhole(std::round(boxWidth_ * px / format_.size)));
    if (!s) return nullptr;
    glyphs_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!glyphs_) return nullptr;
    glyphPixels_ = px;
  }
  *pixelsPerUnit = px / format_.size;
  return glyphs_;
}

// Frees the surface as well as the texture. The surface is plain memory and can go at any time,
// whatever became of the renderer.
void TextField::DropTexture() {
  if (glyphs_) SDL_FreeSurface(glyphs_);
  glyphs_ = nullptr;
  glyphPixels_ = 0;
  // A texture of a renderer that has closed went with it.
  if (texture_ && RendererOpen() && textureGeneration_ == RendererGeneration()) {
    SDL_DestroyTexture(texture_);
  }
  texture_ = nullptr;
  texturePixels_ = 0;
}

std::unique_ptr<TextField> CreateTextField() { return std::make_unique<TextField>(); }

void SetFontDir(const std::string& dir) {
  // Cached paths and fonts belong to the old folder, so they go before the new one is set.
  CloseFonts();
  g_fontDir = dir;
}

std::string FontDir() {
  if (!g_fontDir.empty()) return g_fontDir;
  // An empty variable counts as unset. It is read on each call, but files already looked up keep
  // their answer until CloseFonts.
  const char* env = std::getenv("HALLOWMERE_FONT_DIR");
  return env && *env ? env : "/usr/share/fonts";
}

void CloseFonts() {
  for (auto& [key, font] : g_fonts) {
    // Null entries stand for fonts that failed to open.
    if (font) TTF_CloseFont(font);
  }
  g_fonts.clear();
  g_fontPaths.clear();
  g_reportedFonts.clear();
}

}  // namespace platform
