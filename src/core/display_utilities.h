// What the game asks of the display: tinting a drawable, fitting the design space to the
// screen, the render quality and the desktop full-screen switch.
#pragma once

namespace platform {
class Clip;
}

// Multipliers r, g, b (1 = as drawn) replace the whole colour transform: offsets return to 0
// and the opacity to full, so a caller fading a tinted clip sets its opacity afterwards.
// An absent clip is left alone.
void ChangeColour(platform::Clip* clip, double r, double g, double b);

// 0 stretched, 1 proportionate, 2 cropped, 3 contained; any other mode changes nothing.
// The option field is the caller's to keep.
void ChangeResolution(int mode);

// 0 low, 1 medium, 2 and above high; below 0 changes nothing.
void SetQuality(int level);

// Applies opt.optFullscreen on desktop builds (optDevice 0 or 1): 1 and 2 go full screen,
// 0 returns a full-screen window to a normal one. Other builds have no window to switch.
void ApplyFullscreen();
