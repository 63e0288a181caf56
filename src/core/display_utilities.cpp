/*
 * Passes the game's display requests on to the platform layer, after dropping an absent clip or a
 * value outside the accepted range.
 */
#include "core/display_utilities.h"

#include "core/options.h"
#include "platform/device.h"
#include "platform/display.h"

void ChangeColour(platform::Clip* clip, double r, double g, double b) {
  if (clip == nullptr) return;
  platform::ColourTransform tint;
  tint.redMultiplier = r;
  tint.greenMultiplier = g;
  tint.blueMultiplier = b;
  clip->SetColourTransform(tint);
}

void ChangeResolution(int mode) {
  if (mode < 0 || mode > 3) return;
  platform::SetFitMode(mode);
}

void SetQuality(int level) {
  if (level < 0) return;
  platform::SetRenderQuality(level);
}

void ApplyFullscreen() {
  if (opt.optDevice != 0 && opt.optDevice != 1) return;
  if (opt.optFullscreen == 1 || opt.optFullscreen == 2) {
    platform::SetFullscreen(opt.optFullscreen);
  } else if (opt.optFullscreen == 0 && platform::IsFullscreen()) {
    // Reached only when the window is full screen now, so a normal window gets no call.
    platform::SetFullscreen(0);
  }
}
