// The light overlay: a multiply layer over the scene that darkens and tints it by the hour.
#pragma once

struct Light {
  double lightAlpha = 0;  // the overlay's opacity; hidden at 0 or below
  double lightR = 0.2, lightG = 0.25, lightB = 0.3;
  double lightTarget = 0, lightTR = 0, lightTG = 0, lightTB = 0;  // what they move toward
  // A glow added for one tick by fires, beams and burning costumes; cleared by the next step.
  double lightOffsetR = 0, lightOffsetG = 0, lightOffsetB = 0;
  double lightSpeed = 0.0025;  // step per tick
};
static_assert(sizeof(Light) < 1 << 20, "reset on the stack: keep it small");

inline Light light;

// One row of the hour table: opacity and colour.
struct HourLight {
  double alpha, r, g, b;
};
// The light of a place with daylight at the hour (0-23; other hours read as night).
HourLight HourTarget(int hour);

// 0 for the Bar, which has no daylight; 1 for every other location.
int NaturalLight(int area);
// Creates the overlay over the scene with the current light.
void LoadLighting();
// One lighting step: eases toward the hour's light (daylight in a fight scene) and shows it.
void ManageLighting();
// Sets the light of the current location at once to the state of the current game hour.
void InstantLighting();
