// Text fields: a clip that draws one text in a face chosen by role, rasterised at pixel density.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

enum class TextAlign { kLeft, kCentre, kRight };

// Faces by role: "plain", "comic", "digital". Unknown roles draw as "plain".
struct TextFormat {
  std::string face = "plain";
  double size = 12;          // design units (the line's em size)
  std::uint32_t colour = 0;  // 0xRRGGBB
  TextAlign align = TextAlign::kLeft;
  bool bold = false;
};

class TextField : public Clip {
 public:
  TextField();
  ~TextField() override;

  void SetText(const std::string& text);
  const std::string& Text() const { return text_; }
  void SetFormat(const TextFormat& format);
  const TextFormat& Format() const { return format_; }
  // The box the text lays out in, design units; 0 = unbounded in that direction.
  void SetBox(double width, double height);
  double BoxWidth() const { return boxWidth_; }
  double BoxHeight() const { return boxHeight_; }
  // Wrapping breaks lines at the box width; without it the text is one line clipped to the box.
  void SetWordWrap(bool wrap);
  bool WordWrap() const { return wrap_; }

  // The laid-out text's size in design units (unscaled); 0 when the face is missing.
  double TextWidth();
  double TextHeight();

  TextField* AsTextField() override { return this; }

  // Renderer side: the texture for this pixel scale (white glyphs; colour is applied when drawn).
  // *pixelsPerUnit gets the raster's density. Null when nothing is to be drawn.
  SDL_Texture* Texture(SDL_Renderer* renderer, double pixelScale, double* pixelsPerUnit);
  void DropTexture();
  // The same glyphs as straight-alpha ARGB8888 pixels, kept until the text or its layout changes.
  SDL_Surface* Glyphs(double pixelScale, double* pixelsPerUnit);

 private:
  void Measure();

  std::string text_;
  TextFormat format_;
  double boxWidth_ = 0, boxHeight_ = 0;
  bool wrap_ = false;
  bool measured_ = false;
  double textWidth_ = 0, textHeight_ = 0;
  SDL_Texture* texture_ = nullptr;
  int textureGeneration_ = -1;  // the renderer the texture belongs to
  int texturePixels_ = 0;       // the font's pixel size in the texture
  SDL_Surface* glyphs_ = nullptr;
  int glyphPixels_ = 0;
};

// Where the font files are looked for (searched recursively). Default: HALLOWMERE_FONT_DIR from
// the environment, else /usr/share/fonts.
void SetFontDir(const std::string& dir);
std::string FontDir();
// Closes every open font and forgets where font files were found.
void CloseFonts();

}  // namespace platform
