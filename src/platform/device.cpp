/*
 * Keeps the screen settings and converts between window pixels and design units. CurrentMapping
 * works the mapping out afresh from window size and fit mode, so the setters of those two have
 * only rasterised art to drop. The presentation scale is a second step applied on top of it. Full
 * screen and keep-awake requests pass through hooks.
 */
#include "platform/device.h"

#include <algorithm>

#include "platform/art_library.h"
#include "platform/device_internal.h"

namespace platform {
namespace {
int g_fitMode = 0;
int g_quality = 0;
int g_windowW = kDesignWidth, g_windowH = kDesignHeight;
ScreenInfo g_screen;
FullscreenHook g_fullscreenHook;
bool g_fullscreen = false;
KeepAwakeHook g_keepAwakeHook;
bool g_keptAwake = false;
double g_presentScale = 1, g_presentX = 0, g_presentY = 0;
}  // namespace

void SetFitMode(int mode) {
  if (mode < 0 || mode > 3 || mode == g_fitMode) return;
  g_fitMode = mode;
  ClearArtCache();  // art rasterised for the old scale would only linger
}
int FitMode() { return g_fitMode; }

void SetRenderQuality(int level) {
  if (level < 0) return;
  g_quality = level;
}
int RenderQuality() { return g_quality; }

void SetFullscreen(int mode) {
  // The hook's answer is stored, not the mode asked for; without a hook nothing changes.
  if (g_fullscreenHook) g_fullscreen = g_fullscreenHook(mode);
}
bool IsFullscreen() { return g_fullscreen; }

void KeepScreenAwake(bool awake) {
  // Recorded even without a hook; one installed later is not told of it.
  g_keptAwake = awake;
  if (g_keepAwakeHook) g_keepAwakeHook(awake);
}
bool ScreenKeptAwake() { return g_keptAwake; }
void SetKeepAwakeHook(KeepAwakeHook hook) { g_keepAwakeHook = std::move(hook); }

ScreenInfo Screen() { return g_screen; }
void SetScreenInfo(const ScreenInfo& info) { g_screen = info; }
// A new hook starts from a normal window (the run loop installs it before any switch).
void SetFullscreenHook(FullscreenHook hook) {
  g_fullscreenHook = std::move(hook);
  g_fullscreen = false;
}

void SetWindowPixels(int w, int h) {
  // At least 1 pixel keeps the scales above zero, since WindowToDesign divides by them.
  w = std::max(1, w);
  h = std::max(1, h);
  if (w == g_windowW && h == g_windowH) return;
  g_windowW = w;
  g_windowH = h;
  ClearArtCache();
}

StageMapping CurrentMapping() {
  StageMapping m;
  const double sx = static_cast<double>(g_windowW) / kDesignWidth;
  const double sy = static_cast<double>(g_windowH) / kDesignHeight;
  switch (g_fitMode) {
    case 0:  // stretched: fill, proportions lost
      m.scaleX = sx;
      m.scaleY = sy;
      break;
    case 1:  // proportionate: all of it visible
      m.scaleX = m.scaleY = std::min(sx, sy);
      break;
    case 2:  // cropped: fill, the overflow cut off
      m.scaleX = m.scaleY = std::max(sx, sy);
      break;
    default:  // contained: unscaled
      m.scaleX = m.scaleY = 1;
      break;
  }
  // Centres the stage. A 1200 × 600 window has scales 2 and 1.5: proportionate takes 1.5 and
  // leaves borders of 150 left and right, cropped takes 2 and gives offsetY -100.
  m.offsetX = (g_windowW - kDesignWidth * m.scaleX) / 2;
  m.offsetY = (g_windowH - kDesignHeight * m.scaleY) / 2;
  return m;
}

void SetPresentation(double scale, double offsetX, double offsetY) {
  // Zero, negative and NaN become 1, as this is a divisor too.
  g_presentScale = scale > 0 ? scale : 1;
  g_presentX = offsetX;
  g_presentY = offsetY;
}

void WindowToDesign(double px, double py, double* x, double* y) {
  const StageMapping m = CurrentMapping();
  // Undoes DesignToWindow in reverse order: presentation first, then the stage mapping.
  px = (px - g_presentX) / g_presentScale;
  py = (py - g_presentY) / g_presentScale;
  if (x) *x = (px - m.offsetX) / m.scaleX;
  if (y) *y = (py - m.offsetY) / m.scaleY;
}

void DesignToWindow(double x, double y, double* px, double* py) {
  const StageMapping m = CurrentMapping();
  if (px) *px = (x * m.scaleX + m.offsetX) * g_presentScale + g_presentX;
  if (py) *py = (y * m.scaleY + m.offsetY) * g_presentScale + g_presentY;
}

}  // namespace platform
