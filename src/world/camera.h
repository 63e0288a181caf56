// The camera: a scene point is drawn at ((x + camX) × camZoom, (y + camY) × camZoom).
#pragma once

struct Camera {
  double camX = 0, camY = 0;  // scene offset, design units
  double camZoom = 1;         // 0.1 to 2; 1 = one design unit per stage unit
  double camOldZoom = 1;      // the zoom of the tick before; the next scene starts from it
};
static_assert(sizeof(Camera) < 1 << 20, "reset on the stack: keep it small");

inline Camera cam;
