// What the game asks of the screen: fitting the design space, quality, full screen, geometry.
#pragma once

namespace platform {

inline constexpr int kDesignWidth = 600;  // the stage the game sees, design units
inline constexpr int kDesignHeight = 400;

// 0 stretched, 1 proportionate (borders), 2 cropped, 3 contained (unscaled). Others: ignored.
void SetFitMode(int mode);
int FitMode();
// 0 low, 1 medium, 2 and above high; below 0 ignored.
void SetRenderQuality(int level);
// 0 windowed, 1 full screen at the drawing surface's size scaled up, 2 at the display's resolution.
void SetFullscreen(int mode);
bool IsFullscreen();
// Asks that the screen neither dims nor locks while the game runs (true), or lets it again.
void KeepScreenAwake(bool awake);
bool ScreenKeptAwake();

struct ScreenInfo {
  int surfaceWidth = 600, surfaceHeight = 400;  // drawing surface, pixels
  int deviceWidth = 600, deviceHeight = 400;    // display resolution, the larger figure first
  double diagonalInches = 0;                    // longer side in inches (0 when unknown)
};
ScreenInfo Screen();

// Window pixels to design units and back, under the current fit mode.
void WindowToDesign(double px, double py, double* x, double* y);
void DesignToWindow(double x, double y, double* px, double* py);

}  // namespace platform
