#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/whole_number.h"
#include "platform/art_library.h"
#include "platform/device_internal.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/text_field.h"

namespace platform {
namespace {

SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Surface* g_surface = nullptr;    // headless drawing surface
SDL_Texture* g_lowTarget = nullptr;  // full-screen mode 1: the picture before scaling up
int g_lowW = 0, g_lowH = 0;
int g_generation = 0;

Uint8 Byte(double unit) {
  return static_cast<Uint8>(ToWhole(std::round(std::clamp(unit, 0.0, 1.0) * 255)));
}

// One textured quad: the local rectangle (clip space) through the affine map to pixels. Shear
// cannot be drawn by SDL and is dropped; rotation, scale and mirroring are exact.
void Quad(SDL_Texture* tex, const SDL_Rect* src, double left, double top, double width,
          double height, const Affine& m) {
  const double sx = std::hypot(m.a, m.b);
  if (sx <= 0 || !std::isfinite(sx)) return;
  const double sy = (m.a * m.d - m.b * m.c) / sx;  // negative: mirrored
  if (sy == 0 || !std::isfinite(sy)) return;
  const double angle = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
  const double x0 = sx * left, x1 = sx * (left + width);
  const double y0 = std::min(sy * top, sy * (top + height));
  const double y1 = std::max(sy * top, sy * (top + height));
  const SDL_FRect dst{static_cast<float>(m.tx + x0), static_cast<float>(m.ty + y0),
                      static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
  const SDL_FPoint centre{static_cast<float>(-x0), static_cast<float>(-y0)};
  SDL_RenderCopyExF(g_renderer, tex, src, &dst, angle, &centre,
                    sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Pass(SDL_Texture* tex, const SDL_Rect* src, double left, double top, double width,
          double height, const Affine& m, const double rgb[3], double alpha, SDL_BlendMode blend) {
  SDL_SetTextureColorMod(tex, Byte(rgb[0]), Byte(rgb[1]), Byte(rgb[2]));
  SDL_SetTextureAlphaMod(tex, Byte(alpha));
  SDL_SetTextureBlendMode(tex, blend);
  Quad(tex, src, left, top, width, height, m);
}

// Coverage of the drawing: alpha offsets count in full only where the drawing is solid.
double EffectiveAlpha(const ColourTransform& ct) {
  return std::clamp(ct.alphaMultiplier + ct.alphaOffset / 255, 0.0, 1.0);
}

double PixelScale(const Affine& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

void DrawArt(const Symbol& symbol, int frame, const Affine& m, const ColourTransform& ct,
             BlendMode mode) {
  const double alpha = EffectiveAlpha(ct);
  if (alpha <= 0) return;
  const double scale = PixelScale(m);
  double mult[3] = {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier};
  double offs[3] = {ct.redOffset, ct.greenOffset, ct.blueOffset};
  for (int ch = 0; ch < 3; ++ch) {
    // SDL cannot subtract: a darkening offset scales the channel instead (exact for full tones).
    if (offs[ch] < 0) {
      mult[ch] *= std::max(0.0, 1 + offs[ch] / 255);
      offs[ch] = 0;
    }
    mult[ch] = std::max(0.0, mult[ch]);
  }

  if (mode == BlendMode::kMultiply) {
    // dst × (1 − a + a·c): the premultiplied drawing's colour scaled by the opacity.
    const FrameRaster r =
        FrameTexture(g_renderer, symbol, frame, scale, RasterKind::kPremultiplied);
    if (!r.texture) return;
    const double rgb[3] = {std::min(mult[0], 1.0) * alpha, std::min(mult[1], 1.0) * alpha,
                           std::min(mult[2], 1.0) * alpha};
    Pass(r.texture, nullptr, r.left, r.top, r.width, r.height, m, rgb, alpha, SDL_BLENDMODE_MUL);
    return;
  }

  const FrameRaster r = FrameTexture(g_renderer, symbol, frame, scale, RasterKind::kPlain);
  if (!r.texture) return;
  // Screen is drawn as add; difference as normal (see docs/art.md).
  const bool additive = mode == BlendMode::kAdd || mode == BlendMode::kScreen;
  const double first[3] = {std::min(mult[0], 1.0), std::min(mult[1], 1.0), std::min(mult[2], 1.0)};
  Pass(r.texture, nullptr, r.left, r.top, r.width, r.height, m, first, alpha,
       additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  // SDL's colour modulation stops at 1: the excess of a brightening multiplier is added on top,
  // one pass per whole unit, each weighted by the same opacity as the first.
  const double most = std::max({mult[0], mult[1], mult[2]});
  for (int pass = 1; pass < most; ++pass) {
    const double rgb[3] = {std::clamp(mult[0] - pass, 0.0, 1.0),
                           std::clamp(mult[1] - pass, 0.0, 1.0),
                           std::clamp(mult[2] - pass, 0.0, 1.0)};
    Pass(r.texture, nullptr, r.left, r.top, r.width, r.height, m, rgb, alpha, SDL_BLENDMODE_ADD);
  }
  if (offs[0] > 0 || offs[1] > 0 || offs[2] > 0) {
    const FrameRaster s = FrameTexture(g_renderer, symbol, frame, scale, RasterKind::kSilhouette);
    if (!s.texture) return;
    const double rgb[3] = {offs[0] / 255, offs[1] / 255, offs[2] / 255};
    Pass(s.texture, nullptr, s.left, s.top, s.width, s.height, m, rgb, alpha, SDL_BLENDMODE_ADD);
  }
}

void DrawText(TextField& field, const Affine& m, const ColourTransform& ct, BlendMode mode) {
  const double alpha = EffectiveAlpha(ct);
  if (alpha <= 0) return;
  double ppu = 1;
  SDL_Texture* tex = field.Texture(g_renderer, PixelScale(m), &ppu);
  if (!tex) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  const double w = tw / ppu, h = th / ppu;
  const double boxW = field.BoxWidth(), boxH = field.BoxHeight();
  double left = 0;
  if (boxW > 0) {
    const TextAlign align = field.Format().align;
    if (align == TextAlign::kCentre) left = (boxW - w) / 2;
    if (align == TextAlign::kRight) left = boxW - w;
  }
  // Clip to the box: the part of the texture inside it, in whole texture pixels.
  const double visL = boxW > 0 ? std::max(left, 0.0) : left;
  const double visR = boxW > 0 ? std::min(left + w, boxW) : left + w;
  const double visB = boxH > 0 ? std::min(h, boxH) : h;
  if (visR <= visL || visB <= 0) return;
  SDL_Rect src{ToWhole(std::round((visL - left) * ppu)), 0, 0, ToWhole(std::round(visB * ppu))};
  src.w = std::min(tw - src.x, ToWhole(std::round((visR - visL) * ppu)));
  if (src.w <= 0 || src.h <= 0) return;
  const std::uint32_t c = field.Format().colour;
  const double base[3] = {((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0};
  // The glyphs are white, so the whole colour transform folds into one modulation (clamped
  // exactly where the real result clamps).
  const double rgb[3] = {base[0] * ct.redMultiplier + ct.redOffset / 255,
                         base[1] * ct.greenMultiplier + ct.greenOffset / 255,
                         base[2] * ct.blueMultiplier + ct.blueOffset / 255};
  const bool additive = mode == BlendMode::kAdd || mode == BlendMode::kScreen;
  Pass(tex, &src, left + src.x / ppu, src.y / ppu, src.w / ppu, src.h / ppu, m, rgb, alpha,
       additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

void DrawClip(const Clip& clip, const Affine& m, const ColourTransform& ct, BlendMode inherited) {
  const BlendMode mode = clip.blendMode != BlendMode::kNormal ? clip.blendMode : inherited;
  if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;  // nothing below can show
  if (auto* text = const_cast<Clip&>(clip).AsTextField()) {
    DrawText(*text, m, ct, mode);
  } else if (!clip.ClassName().empty()) {
    if (const Symbol* symbol = FindSymbol(clip.ClassName())) {
      DrawArt(*symbol, clip.CurrentFrame(), m, ct, mode);
    }
  }
  for (int i = 0; i < clip.NumChildren(); ++i) {
    const Clip* child = clip.ChildAt(i);
    if (!child || !child->visible) continue;
    DrawClip(*child, m * LocalAffine(*child), Concat(ct, child->GetColourTransform()), mode);
  }
}

void UpdatePresentation() {
  if (!g_lowTarget) {
    SetPresentation(1, 0, 0);
    return;
  }
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(g_renderer, &ow, &oh);
  const double k = std::min(static_cast<double>(ow) / g_lowW, static_cast<double>(oh) / g_lowH);
  SetPresentation(k, (ow - g_lowW * k) / 2, (oh - g_lowH * k) / 2);
}

void ReportSdl(const std::string& what) { LogError(what + ": " + SDL_GetError()); }

}  // namespace

bool OpenHeadlessRenderer(int width, int height) {
  CloseRenderer();
  g_surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                             SDL_PIXELFORMAT_RGBA32);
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
                              std::max(1, width), std::max(1, height),
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!g_window) {
    ReportSdl("display: no window");
    return false;
  }
  g_renderer = SDL_CreateRenderer(
      g_window, -1,
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!g_renderer) {
    Log(std::string("display: no accelerated renderer (") + SDL_GetError() +
        "); drawing in software");
    g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!g_renderer) {
    ReportSdl("display: no renderer");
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
  if (g_lowTarget) SDL_DestroyTexture(g_lowTarget);
  g_lowTarget = nullptr;
  g_lowW = g_lowH = 0;
  if (g_renderer) SDL_DestroyRenderer(g_renderer);
  if (g_surface) SDL_FreeSurface(g_surface);
  if (g_window) SDL_DestroyWindow(g_window);
  g_renderer = nullptr;
  g_surface = nullptr;
  g_window = nullptr;
  SetPresentation(1, 0, 0);
}

bool RendererOpen() { return g_renderer != nullptr; }
SDL_Renderer* CurrentSdlRenderer() { return g_renderer; }
SDL_Window* CurrentSdlWindow() { return g_window; }
int RendererGeneration() { return g_generation; }

void OnSurfaceResized() {
  if (!g_renderer) return;
  ClearArtCache();
  if (g_lowTarget) {
    SetWindowPixels(g_lowW, g_lowH);
  } else {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(g_renderer, &w, &h);
    SetWindowPixels(w, h);
  }
  UpdatePresentation();
}

void SetLowResolutionSurface(int width, int height) {
  if (!g_renderer) return;
  if (g_lowTarget) SDL_DestroyTexture(g_lowTarget);
  g_lowTarget = nullptr;
  g_lowW = g_lowH = 0;
  if (width > 0 && height > 0) {
    g_lowTarget = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                    width, height);
    if (g_lowTarget) {
      SDL_SetTextureScaleMode(g_lowTarget, SDL_ScaleModeLinear);
      g_lowW = width;
      g_lowH = height;
    } else {
      ReportSdl("display: no low-resolution surface; drawing at full resolution");
    }
  }
  OnSurfaceResized();
}

void DrawFrame(const Clip* root) {
  if (!g_renderer) return;
  if (!root) root = &Stage();
  if (g_lowTarget) SDL_SetRenderTarget(g_renderer, g_lowTarget);
  SDL_SetRenderDrawBlendMode(g_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
  SDL_RenderSetClipRect(g_renderer, nullptr);
  SDL_RenderClear(g_renderer);
  const StageMapping map = CurrentMapping();
  // Only the stage shows: borders stay black in the proportionate and contained modes.
  const SDL_Rect stageRect{ToWhole(std::round(map.offsetX)), ToWhole(std::round(map.offsetY)),
                           ToWhole(std::round(kStageWidth * map.scaleX)),
                           ToWhole(std::round(kStageHeight * map.scaleY))};
  SDL_RenderSetClipRect(g_renderer, &stageRect);
  const Affine base{map.scaleX, 0, 0, map.scaleY, map.offsetX, map.offsetY};
  if (root->visible) DrawClip(*root, base, root->GetColourTransform(), root->blendMode);
  SDL_RenderSetClipRect(g_renderer, nullptr);
  if (g_lowTarget) {
    SDL_SetRenderTarget(g_renderer, nullptr);
    SDL_RenderClear(g_renderer);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(g_renderer, &ow, &oh);
    const double k = std::min(static_cast<double>(ow) / g_lowW, static_cast<double>(oh) / g_lowH);
    const SDL_FRect dst{static_cast<float>((ow - g_lowW * k) / 2),
                        static_cast<float>((oh - g_lowH * k) / 2), static_cast<float>(g_lowW * k),
                        static_cast<float>(g_lowH * k)};
    SDL_SetTextureBlendMode(g_lowTarget, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(g_renderer, g_lowTarget, nullptr, &dst);
  }
}

void PresentFrame() {
  if (g_renderer) SDL_RenderPresent(g_renderer);
}

std::uint32_t ReadPixel(int x, int y) {
  if (!g_renderer) return 0;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(g_renderer, &w, &h);
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  const SDL_Rect one{x, y, 1, 1};
  Uint32 pixel = 0;
  if (SDL_RenderReadPixels(g_renderer, &one, SDL_PIXELFORMAT_RGBA8888, &pixel, 4) != 0) return 0;
  return pixel;
}

bool WriteScreenshot(const std::string& path) {
  if (!g_renderer) {
    LogError("screenshot: no display to read " + path + " from");
    return false;
  }
  DrawFrame();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(g_renderer, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    ReportSdl("screenshot: no surface for " + path);
    return false;
  }
  bool ok = SDL_RenderReadPixels(g_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                 shot->pitch) == 0;
  if (!ok) ReportSdl("screenshot: reading the picture failed");
  if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
    LogError("screenshot: " + path + " not written: " + IMG_GetError());
    ok = false;
  }
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace platform
