// Explosions: the scene's ring of short bursts (fire on the ground, fire in the air, splashes of
// liquid or foam). The tick after one starts, a blast of fire, foam, water or brown liquid hurts
// and throws the people near it, smashes, lights and pushes items, tosses props, opens locked
// cells and, on the ground, digs a crater; splashes leave puddles.
#pragma once

#include <vector>

namespace platform {
class Clip;
}

// The substance of an effect, shared by explosions, spurts, pools and the props' explode column.
inline constexpr int kStyleAirFire = -1, kStyleFire = 1, kStyleFoam = 2, kStyleWater = 3,
                     kStyleBrown = 4, kStyleBlood = 5, kStyleYellow = 6, kStyleGreen = 7,
                     kStyleBlack = 8, kStylePotion = 9, kStyleSmokeLight = 10, kStyleSmokeDark = 11;

inline constexpr int kExplosionFrames = 12;

struct EffectTint {
  double r = 1, g = 1, b = 1;
};
// The colour multipliers of a style; the fire and smoke styles keep their drawn colours.
EffectTint StyleTint(int style);
// -1 and 1.
bool FireStyle(int style);

struct Explosions {
  // Slots 1..no_explosions, built by LoadExplosions; slot 0 is never used.
  std::vector<int> exType = {0};             // style of the slot's last explosion, 0 never used
  std::vector<int> exState = {0};            // 1 playing, 0 idle
  std::vector<int> exTim = {0};              // ticks since it started: the frame shown
  std::vector<double> exX = {0}, exY = {0};  // centre; y is the height line
  std::vector<double> exGround = {0};        // ground line under the centre
  std::vector<double> exZ = {0};             // draw depth, the ground line
  std::vector<double> exSizeX = {0}, exSizeY = {0};  // 1 the art's own size
  std::vector<int> exCause = {0};                    // the person blamed, 0 none
  std::vector<platform::Clip*> exSprite = {nullptr};
  std::vector<int> exLogID = {-1};  // its draw-list entry
  int exRotor = 0;                  // the slot filled last; 0 only at start-up
  bool exMade = false;              // the last CreateExplosion call took a slot
};
static_assert(sizeof(Explosions) < 1 << 20, "reset on the stack: keep it small");

inline Explosions explosions;

// Builds the ring's slots at the scene's set-up: each idle, hidden, far off, in the draw list.
void LoadExplosions();
// Starts an explosion of a style at (displayX, displayY) over the ground line displayZ (0 or
// less: displayY is the ground), taking the next slot whatever it holds. Nothing with no ring,
// or blood while the gore option is off.
void CreateExplosion(int style, double sizeX, double sizeY, double displayX, double displayY,
                     double displayZ);
// Blames a person for the explosion just made; nothing when the last call made none.
void BlameExplosion(int cause);
// One tick of every playing slot: frames, light, puddles and, on its second tick, the blast.
void ExplosionCycle();
// Takes the ring's clips off the display (the scene's end); the ring has no slots until the
// next LoadExplosions, so nothing is made in between.
void RemoveExplosions();

// Shared by the effect rings: a slot whose clip is of another class than `cls` gets a new clip
// of that class on the stage, in the slot's draw entry.
void FitEffectClip(platform::Clip*& sprite, const char* cls, int logID);
// Takes a ring's clips off the display and forgets them.
void RemoveEffectClips(std::vector<platform::Clip*>& clips);
