// Platform-side state of the screen mapping, set by the run loop and read by the renderer.
#pragma once

#include <functional>

#include "platform/device.h"

namespace platform {

// Design units to window pixels: pixel = design × scale + offset.
struct StageMapping {
  double scaleX = 1, scaleY = 1;
  double offsetX = 0, offsetY = 0;
};

// Design units to drawing-surface pixels, under the fit mode.
StageMapping CurrentMapping();
void SetWindowPixels(int w, int h);  // the drawing surface's current size
// Full-screen mode 1 draws on a smaller surface scaled up into the window:
// window pixel = surface pixel × scale + offset. (1, 0, 0) otherwise.
void SetPresentation(double scale, double offsetX, double offsetY);
void SetScreenInfo(const ScreenInfo& info);
int RenderQuality();
// The run loop switches the window; the hook answers whether it is now full screen.
using FullscreenHook = std::function<bool(int mode)>;
void SetFullscreenHook(FullscreenHook hook);
// The run loop passes the keep-awake request on to the system; tests watch it here.
using KeepAwakeHook = std::function<void(bool awake)>;
void SetKeepAwakeHook(KeepAwakeHook hook);

}  // namespace platform
