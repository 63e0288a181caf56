#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/whole_number.h"
#include "platform/app_files.h"
#include "platform/art_library.h"
#include "platform/device_internal.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/picture_cache.h"
#include "platform/pixman_canvas.h"
#include "platform/text_field.h"

namespace platform {
namespace {

SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;  // headless: SDL's software renderer over the canvas
SDL_Surface* g_surface = nullptr;    // headless: the canvas's pixels, seen by SDL
// Window: the renderer that shows the canvas, its present waiting for the display's refresh so
// that a picture is never shown half old, half new; and the texture the canvas goes up in.
SDL_Renderer* g_presenter = nullptr;
SDL_Texture* g_shown = nullptr;
int g_fittedW = 0, g_fittedH = 0;  // window: the output size the canvas was last fitted to
int g_lowW = 0, g_lowH = 0;        // full-screen mode 1: the drawing's size before scaling up
int g_generation = 0;
PixmanCanvas g_canvas;

Uint8 Byte(double unit) {
  return static_cast<Uint8>(ToWhole(std::round(std::clamp(unit, 0.0, 1.0) * 255)));
}

// Coverage of the drawing: alpha offsets count in full only where the drawing is solid.
double EffectiveAlpha(const ColourTransform& ct) {
  return std::clamp(ct.alphaMultiplier + ct.alphaOffset / 255, 0.0, 1.0);
}

double PixelScale(const Affine& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

// The same, kept in the limb's memo: a limb mostly moves without turning or changing size.
double PixelScale(const Affine& m, PictureMemo& memo) {
  const double turn[4] = {m.a, m.b, m.c, m.d};
  if (memo.turnScale < 0 || std::memcmp(turn, memo.turn, sizeof turn) != 0) {
    std::memcpy(memo.turn, turn, sizeof turn);
    memo.turnScale = PixelScale(m);
  }
  return memo.turnScale;
}

// A picture's pixels to its clip's space.
Affine PictureToLocal(const Picture& p) {
  return Affine{1 / p.ppuX, 0, 0, 1 / p.ppuY, p.left, p.top};
}

void Emit(const PicturePtr& picture, const Affine& toLocal, const Affine& m, double alpha,
          CompositeOp op) {
  if (!picture || !(alpha > 0)) return;
  CanvasQuad q;
  q.picture = picture;
  q.toCanvas = m * toLocal;
  q.alpha = static_cast<float>(std::min(alpha, 1.0));
  q.op = op;
  g_canvas.Add(std::move(q));
}

void DrawText(TextField& field, const Affine& m, const ColourTransform& ct, BlendMode mode) {
  const double alpha = EffectiveAlpha(ct);
  if (alpha <= 0) return;
  double ppu = 1;
  SDL_Surface* glyphs = field.Glyphs(PixelScale(m), &ppu);
  if (!glyphs) return;
  const int tw = glyphs->w, th = glyphs->h;
  const double w = tw / ppu, h = th / ppu;
  const double boxW = field.BoxWidth(), boxH = field.BoxHeight();
  double left = 0;
  if (boxW > 0) {
    const TextAlign align = field.Format().align;
    if (align == TextAlign::kCentre) left = (boxW - w) / 2;
    if (align == TextAlign::kRight) left = boxW - w;
  }
  // Clip to the box: the part of the glyphs inside it, in whole pixels.
  const double visL = boxW > 0 ? std::max(left, 0.0) : left;
  const double visR = boxW > 0 ? std::min(left + w, boxW) : left + w;
  const double visB = boxH > 0 ? std::min(h, boxH) : h;
  if (visR <= visL || visB <= 0) return;
  TextKey key;
  key.srcX = std::clamp(ToWhole(std::round((visL - left) * ppu)), 0, tw);
  key.srcH = std::clamp(ToWhole(std::round(visB * ppu)), 0, th);
  key.srcW = std::min(tw - key.srcX, ToWhole(std::round((visR - visL) * ppu)));
  if (key.srcW <= 0 || key.srcH <= 0) return;
  const std::uint32_t c = field.Format().colour;
  const double base[3] = {((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0};
  // The glyphs are white, so the whole colour transform folds into one colour (clamped exactly
  // where the real result clamps).
  key.rgb =
      static_cast<std::uint32_t>(Byte(base[0] * ct.redMultiplier + ct.redOffset / 255)) << 16 |
      static_cast<std::uint32_t>(Byte(base[1] * ct.greenMultiplier + ct.greenOffset / 255)) << 8 |
      Byte(base[2] * ct.blueMultiplier + ct.blueOffset / 255);
  key.serial = field.Serial();
  key.pixels = ToWhole(std::round(ppu * 1000));
  key.textHash = std::hash<std::string>{}(field.Text());
  SDL_LockSurface(glyphs);
  const PicturePtr picture =
      TextPicture(key, static_cast<const std::uint32_t*>(glyphs->pixels), glyphs->pitch / 4, 1.0);
  SDL_UnlockSurface(glyphs);
  const bool additive = mode == BlendMode::kAdd || mode == BlendMode::kScreen;
  const Affine toLocal{1 / ppu, 0, 0, 1 / ppu, left + key.srcX / ppu, 0};
  Emit(picture, toLocal, m, alpha, additive ? CompositeOp::kAdd : CompositeOp::kOver);
}

constexpr int kMaxParts = 48;  // a limb with more parts than this is drawn part by part
constexpr int kMaxDepth = 6;
std::uint64_t g_artEpoch = 0;  // ArtEpoch() as the frame being drawn began

bool Hidden(const ColourTransform& ct) { return ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0; }

// The clip's visible descendants as parts of its picture, in drawing order, each coloured by its
// transform relative to the limb's; false when one of them cannot be drawn inside it (text, a
// blend mode of its own, too many or too deep).
bool CollectParts(const Clip& clip, const Affine& place, const ColourTransform& rel, int depth,
                  std::vector<PicturePart>* parts) {
  for (int i = 0; i < clip.NumChildren(); ++i) {
    const Clip* child = clip.ChildAt(i);
    if (!child || !child->visible) continue;
    const ColourTransform ct = Concat(rel, child->GetColourTransform());
    if (Hidden(ct)) continue;
    if (depth >= kMaxDepth || child->blendMode != BlendMode::kNormal ||
        const_cast<Clip*>(child)->AsTextField()) {
      return false;
    }
    const Affine at = place * LocalAffine(*child);
    if (const Symbol* symbol = child->ArtSymbol(g_artEpoch)) {
      if (static_cast<int>(parts->size()) >= kMaxParts) return false;
      parts->push_back({symbol, child->CurrentFrame(), at, ct});
    }
    if (!CollectParts(*child, at, ct, depth + 1, parts)) return false;
  }
  return true;
}

void DrawClip(const Clip& clip, const Affine& m, const ColourTransform& ct, BlendMode inherited);

void DrawChildren(const Clip& clip, const Affine& m, const ColourTransform& ct, BlendMode mode) {
  for (int i = 0; i < clip.NumChildren(); ++i) {
    const Clip* child = clip.ChildAt(i);
    if (!child || !child->visible) continue;
    DrawClip(*child, m * LocalAffine(*child), Concat(ct, child->GetColourTransform()), mode);
  }
}

// A clip with art: its drawing and its sub-clips as one picture where they can be, faded by the
// clip's opacity; otherwise the drawing alone and the sub-clips each in turn.
void DrawArt(const Clip& clip, const Symbol& symbol, const Affine& m, const ColourTransform& ct,
             BlendMode mode) {
  const CompositeOp op = OpFor(mode);
  // Kept from limb to limb: no limb drawn below this one (its sub-clips, drawn last) needs them
  // any more by then.
  thread_local std::vector<PicturePart> parts;
  parts.assign(1, {&symbol, clip.CurrentFrame(), Affine{}, {}});
  const bool together =
      mode == BlendMode::kNormal && CollectParts(clip, Affine{}, ColourTransform{}, 1, &parts);
  if (!together) parts.resize(1);
  // The limb's opacity fades the finished picture, where no offset or excess makes that differ
  // from fading each part.
  bool fadeAfter = ct.alphaOffset == 0 && ct.alphaMultiplier >= 0 && ct.alphaMultiplier <= 1;
  for (size_t i = 0; fadeAfter && i < parts.size(); ++i) {
    fadeAfter = parts[i].colour.alphaOffset == 0 && parts[i].colour.alphaMultiplier <= 1;
  }
  ColourTransform outer = ct;
  if (fadeAfter) outer.alphaMultiplier = 1;
  for (PicturePart& part : parts) part.colour = Concat(outer, part.colour);
  const double fade = fadeAfter ? ct.alphaMultiplier : 1;
  PictureMemo& memo = clip.DrawnWith();
  const double scale = PixelScale(m, memo);
  bool tooLarge = false;
  const PicturePtr picture = ComposedPicture(parts, scale, op, &tooLarge, &memo);
  if (!tooLarge) {
    if (picture) Emit(picture, PictureToLocal(*picture), m, fade, op);
    if (!together) DrawChildren(clip, m, ct, mode);
    return;
  }
  // Parts placed too far apart or scaled too far for one picture: each on its own.
  for (const PicturePart& part : parts) {
    const Affine at = m * part.place;
    PicturePart alone = part;
    alone.place = Affine{};
    const PicturePtr p = ComposedPicture({alone}, PixelScale(at), op);
    if (p) Emit(p, PictureToLocal(*p), at, fade, op);
  }
  if (!together) DrawChildren(clip, m, ct, mode);
}

void DrawClip(const Clip& clip, const Affine& m, const ColourTransform& ct, BlendMode inherited) {
  const BlendMode mode = clip.blendMode != BlendMode::kNormal ? clip.blendMode : inherited;
  if (Hidden(ct)) return;  // nothing below can show
  if (auto* text = const_cast<Clip&>(clip).AsTextField()) {
    DrawText(*text, m, ct, mode);
  } else if (const Symbol* symbol = clip.ArtSymbol(g_artEpoch)) {
    DrawArt(clip, *symbol, m, ct, mode);
    return;
  }
  DrawChildren(clip, m, ct, mode);
}

bool Open() { return g_renderer || g_window; }

void ReportSdl(const std::string& what) { LogError(what + ": " + SDL_GetError()); }

// The pixels of the picture shown: the window's renderer's output, or the headless canvas.
void OutputPixels(int* w, int* h) {
  *w = *h = 0;
  if (g_presenter) {
    if (SDL_GetRendererOutputSize(g_presenter, w, h) != 0) *w = *h = 0;
  } else if (g_renderer) {
    *w = g_canvas.Width();
    *h = g_canvas.Height();
  }
}

void UpdatePresentation() {
  if (g_lowW <= 0) {
    SetPresentation(1, 0, 0);
    return;
  }
  int ow = 0, oh = 0;
  OutputPixels(&ow, &oh);
  const double k = std::min(static_cast<double>(ow) / g_lowW, static_cast<double>(oh) / g_lowH);
  SetPresentation(k, (ow - g_lowW * k) / 2, (oh - g_lowH * k) / 2);
}

// The memory the picture caches may hold grows with the drawing's pixels.
void SizeCaches(int w, int h) {
  const double pixels = static_cast<double>(w) * h;
  // The pictures drawn get the most: a background, the border, every limb. The small rasters feed
  // limbs that change; each one pushed out is an SVG drawn again when a limb next needs it (about
  // a millisecond at 1080p, where a fight's people need its parts at several scales), so they get
  // a good share too. What one frame draws is held whatever the budget (see picture_cache.cpp), so
  // these bound what is kept beyond it.
  SetPictureBudget(static_cast<std::size_t>(4.0 * (1 << 20) + 12 * pixels),
                   static_cast<std::size_t>(6.0 * (1 << 20) + 20 * pixels));
}

// Whether the renderer's present waits for the display's refresh. SDL reports vsync for a GL
// renderer whose driver ignores the swap interval too, pacing it by its own clock instead.
bool WaitsForTheDisplay(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_PRESENTVSYNC))
    return false;
  const std::string name = info.name ? info.name : "";
  if (name.rfind("opengl", 0) == 0) return SDL_GL_GetSwapInterval() != 0;
  return name != "software";
}

void DropShown() {
  if (g_shown) SDL_DestroyTexture(g_shown);
  g_shown = nullptr;
}

// Puts the drawn canvas in the window's texture, made afresh when the canvas changed size.
void UploadCanvas() {
  const int cw = g_canvas.Width(), ch = g_canvas.Height();
  int tw = 0, th = 0;
  if (g_shown &&
      (SDL_QueryTexture(g_shown, nullptr, nullptr, &tw, &th) != 0 || tw != cw || th != ch)) {
    DropShown();
  }
  if (!g_shown) {
    g_shown = SDL_CreateTexture(g_presenter, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                cw, ch);
    if (!g_shown) {
      ReportSdl("display: no texture to show the picture");
      return;
    }
    SDL_SetTextureBlendMode(g_shown, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(g_shown, SDL_ScaleModeLinear);  // full-screen mode 1 scales it up
  }
  if (SDL_UpdateTexture(g_shown, nullptr, g_canvas.Pixels(), g_canvas.Stride() * 4) != 0)
    ReportSdl("display: the picture could not be shown");
}

// The surface as a PNG file's bytes, so that the screenshot reaches its file through the
// platform's own file writing; false with SDL_image's reason in *reason. A PNG of 32-bit pixels
// is at most its raw rows with a filter byte each, and the deflate and chunk framing round them.
bool EncodePng(SDL_Surface* surface, std::string* png, std::string* reason) {
  const std::size_t raw = static_cast<std::size_t>(surface->h) * (surface->w * 4 + 1);
  std::string bytes(raw + raw / 64 + 65536, '\0');
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    *reason = SDL_GetError();
    return false;
  }
  if (IMG_SavePNG_RW(surface, rw, 0) != 0) {
    *reason = IMG_GetError();
    SDL_RWclose(rw);
    return false;
  }
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  *png = std::move(bytes);
  return true;
}

}  // namespace

bool OpenHeadlessRenderer(int width, int height) {
  CloseRenderer();
  g_canvas.Resize(width, height);
  // SDL sees the canvas's own pixels: what pixman draws is what it reads back.
  g_surface =
      SDL_CreateRGBSurfaceWithFormatFrom(g_canvas.Pixels(), g_canvas.Width(), g_canvas.Height(), 32,
                                         g_canvas.Stride() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!g_surface) {
    ReportSdl("display: no drawing surface");
    return false;
  }
  g_renderer = SDL_CreateSoftwareRenderer(g_surface);
  if (!g_renderer) {
    ReportSdl("display: no software renderer");
    SDL_FreeSurface(g_surface);
    g_surface = nullptr;
    return false;
  }
  ++g_generation;
  OnSurfaceResized();
  return true;
}

bool OpenWindowRenderer(int width, int height, const std::string& title) {
  CloseRenderer();
  g_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(1, width), std::max(1, height), SDL_WINDOW_RESIZABLE);
  if (!g_window) {
    ReportSdl("display: no window");
    return false;
  }
  // SDL's software renderer draws into the window's framebuffer: shared memory under X11, not a
  // GL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  g_presenter =
      SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (g_presenter && !WaitsForTheDisplay(g_presenter)) {
    // GL that cannot wait for the display (a virtual X server's) would only cost its software
    // rasteriser's work on every picture.
    SDL_DestroyRenderer(g_presenter);
    g_presenter = nullptr;
    SDL_ClearError();
  }
  if (!g_presenter) {
    // Its presents do not wait: the run loop's clock alone paces the ticks and pictures.
    Log(std::string("display: no renderer that waits for the display's refresh") +
        (*SDL_GetError() ? std::string(" (") + SDL_GetError() + ")" : std::string()) +
        "; showing the picture in software");
    g_presenter =
        SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
  }
  if (!g_presenter) {
    ReportSdl("display: no renderer for the window");
    SDL_DestroyWindow(g_window);
    g_window = nullptr;
    return false;
  }
  ++g_generation;
  OnSurfaceResized();
  return true;
}

void CloseRenderer() {
  ClearArtCache();
  g_lowW = g_lowH = 0;
  g_fittedW = g_fittedH = 0;
  g_canvas.Resize(1, 1);
  DropShown();
  if (g_presenter) SDL_DestroyRenderer(g_presenter);
  if (g_renderer) SDL_DestroyRenderer(g_renderer);
  if (g_surface) SDL_FreeSurface(g_surface);
  if (g_window) SDL_DestroyWindow(g_window);
  g_presenter = nullptr;
  g_renderer = nullptr;
  g_surface = nullptr;
  g_window = nullptr;
  SetPresentation(1, 0, 0);
}

bool RendererOpen() { return Open(); }
SDL_Renderer* CurrentSdlRenderer() { return g_renderer; }
SDL_Window* CurrentSdlWindow() { return g_window; }
int RendererGeneration() { return g_generation; }

void OutputSize(int* width, int* height) {
  int w = 0, h = 0;
  OutputPixels(&w, &h);
  if (width) *width = w;
  if (height) *height = h;
}

void OnSurfaceResized() {
  if (!Open()) return;
  ClearArtCache();
  int w = 0, h = 0;
  OutputPixels(&w, &h);
  g_fittedW = w;
  g_fittedH = h;
  if (g_lowW > 0) {
    w = g_lowW;
    h = g_lowH;
  }
  SetWindowPixels(w, h);
  if (g_window && (w != g_canvas.Width() || h != g_canvas.Height())) {
    g_canvas.Resize(std::max(1, w), std::max(1, h));
  }
  SizeCaches(w, h);
  UpdatePresentation();
}

void SetLowResolutionSurface(int width, int height) {
  if (!Open()) return;
  g_lowW = g_lowH = 0;
  if (width > 0 && height > 0 && g_window) {
    g_lowW = width;
    g_lowH = height;
  }
  OnSurfaceResized();
}

void DrawFrame(const Clip* root) {
  if (!Open()) return;
  if (g_window) {
    // The output can change size before the event that says so arrives.
    int ow = 0, oh = 0;
    OutputPixels(&ow, &oh);
    if (ow != g_fittedW || oh != g_fittedH) OnSurfaceResized();
  }
  if (!root) root = &Stage();
  const StageMapping map = CurrentMapping();
  // Only the stage shows: borders stay black in the proportionate and contained modes.
  const PixelRect stageRect{ToWhole(std::round(map.offsetX)), ToWhole(std::round(map.offsetY)),
                            ToWhole(std::round(kStageWidth * map.scaleX)),
                            ToWhole(std::round(kStageHeight * map.scaleY))};
  NextPictureFrame();
  g_artEpoch = ArtEpoch();
  g_canvas.Begin(stageRect);
  const Affine base{map.scaleX, 0, 0, map.scaleY, map.offsetX, map.offsetY};
  if (root->visible) DrawClip(*root, base, root->GetColourTransform(), root->blendMode);
  g_canvas.Flush();
  if (g_presenter) UploadCanvas();
}

void PresentFrame() {
  if (!g_presenter) return;
  // The canvas, scaled to fit (up, in full-screen mode 1) and centred, black round it.
  SDL_SetRenderDrawColor(g_presenter, 0, 0, 0, 255);
  SDL_RenderClear(g_presenter);
  if (g_shown) {
    int ow = 0, oh = 0;
    OutputPixels(&ow, &oh);
    const int cw = g_canvas.Width(), ch = g_canvas.Height();
    const double k = std::min(static_cast<double>(ow) / cw, static_cast<double>(oh) / ch);
    const SDL_FRect at{static_cast<float>((ow - cw * k) / 2), static_cast<float>((oh - ch * k) / 2),
                       static_cast<float>(cw * k), static_cast<float>(ch * k)};
    if (SDL_RenderCopyF(g_presenter, g_shown, nullptr, &at) != 0)
      ReportSdl("display: the picture could not be shown");
  }
  SDL_RenderPresent(g_presenter);  // waits for the display's refresh
}

std::uint32_t ReadPixel(int x, int y) {
  if (!Open() || x < 0 || y < 0 || x >= g_canvas.Width() || y >= g_canvas.Height()) return 0;
  Uint32 pixel = 0;
  const std::uint32_t* at = g_canvas.Pixels() + static_cast<std::size_t>(y) * g_canvas.Stride() + x;
  if (SDL_ConvertPixels(1, 1, SDL_PIXELFORMAT_ARGB8888, at, g_canvas.Stride() * 4,
                        SDL_PIXELFORMAT_RGBA8888, &pixel, 4) != 0)
    return 0;
  return pixel;
}

bool WriteScreenshot(const std::string& path) {
  if (!Open()) {
    LogError("screenshot: no display to read " + path + " from");
    return false;
  }
  DrawFrame();
  const int w = g_canvas.Width(), h = g_canvas.Height();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    ReportSdl("screenshot: no surface for " + path);
    return false;
  }
  bool ok =
      SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, g_canvas.Pixels(), g_canvas.Stride() * 4,
                        SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  if (!ok) ReportSdl("screenshot: reading the picture failed");
  std::string png, reason;
  if (ok && !(EncodePng(shot, &png, &reason) && WriteWholeFile(path, png, false, &reason))) {
    LogError("screenshot: " + path + " not written: " + reason);
    ok = false;
  }
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace platform
