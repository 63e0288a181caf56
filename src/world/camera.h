// The camera: a scene point is drawn at ((x + camX) × camZoom, (y + camY) × camZoom).
#pragma once

namespace platform {
class Clip;
}

inline constexpr double kMinZoom = 0.1, kMaxZoom = 2;

struct Camera {
  double camX = 0, camY = 0;           // scene offset, whole design units, 0 or below
  double camTX = 0, camTY = 0;         // the offset that centres the followed person
  double camOldX = 0, camOldY = 0;     // the offset before this tick's step
  int camTimX = 0, camTimY = 0;        // follow timers
  int camSpeedX = 0, camSpeedY = 0;    // this tick's steps
  double camBGTX = 0, camBGTY = 0;     // the parallax layer's target, background units
  double camZoom = 1;                  // 0.1 to 2; 1 = one design unit per stage unit
  double camOldZoom = 1;               // the zoom of the tick before; the next scene starts from it
  int camTempFoc = 0, camTempTim = 0;  // a temporary focus nothing sets
};
static_assert(sizeof(Camera) < 1 << 20, "reset on the stack: keep it small");

inline Camera cam;

// One camera step: focus, zoom input, limits, follow, the scene clips, the parallax layer.
void ManageCamera();
// Raises the zoom in steps of 0.01 until the floor fills the screen (and no further than the
// top limit, so a floor too small to fill it cannot hold the loop).
void FillScreenZoom();
// Keeps camX, camY on the floor: never right of its left end, never past its right end.
void ClampCamera();
// Moves the background's parallax layer; 1 sets it at once, larger values ease it.
void UpdateParallaxScrolling(double transition);
// Multiplies the clip's position and scale by the zoom.
void ZoomOffset(platform::Clip* clip);
// 1 when the world point lies in the visible world grown by offset on every side, edges in.
int OnScreen(double checkX, double checkY, double offset);
// The world point of a screen point.
double ZoomedX(double clipX);
double ZoomedY(double clipY);
