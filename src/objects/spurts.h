// Spurts and pools: the scene's rings of short squirts of liquid (blood, sweat, drinks, water)
// and puffs of smoke, and of the puddles that lie on the floor and slowly dry up. Their
// substance and tint are the effect styles of the explosions.
#pragma once

#include <vector>

#include "core/random.h"

namespace platform {
class Clip;
}

inline constexpr int kSpurtFrames = 9, kSmokeFrames = 14;
// A smoke puff's parent number from here up is a scene prop (200 + its entry).
inline constexpr int kPropParent = 200;

struct Spurts {
  // Slots 1..no_spurts, built by LoadSpurts; slot 0 is never used.
  std::vector<int> spurtType = {0};   // style: 2-9 a liquid, 10 or 11 smoke
  std::vector<int> spurtState = {0};  // 1 playing, 0 idle
  std::vector<int> spurtTim = {0};    // the frame shown
  std::vector<int> spurtSpeed = {0};  // 2: a liquid's timer steps 1 or 2 a tick; 1: always 1
  std::vector<double> spurtX = {0}, spurtY = {0};
  std::vector<double> spurtZ = {0};      // ground line, also the draw depth
  std::vector<int> spurtDir = {0};       // +1, or -1 mirrored
  std::vector<double> spurtAngle = {0};  // degrees, clockwise
  std::vector<double> spurtSize = {0};
  std::vector<double> spurtAlpha = {0};
  // A liquid follows the limb clip it left (of person spurtParentPerson), while it is still
  // that person's limb; smoke follows spurtParentID: a person below 100, 200 + a prop, 0 none.
  std::vector<platform::Clip*> spurtParent = {nullptr};
  std::vector<int> spurtParentPerson = {0}, spurtParentLimb = {0};
  std::vector<int> spurtParentID = {0};
  std::vector<platform::Clip*> spurtSprite = {nullptr};
  std::vector<int> spurtLogID = {-1};
  int spurtRotor = 0;      // the slot filled last; 0 only at start-up
  bool spurtMade = false;  // the last create call took a slot

  // Slots 1..no_pools, built by LoadPools; each lies at draw depth 100 - slot.
  std::vector<int> poolType = {0};
  std::vector<int> poolState = {0};  // 1 lying, 0 idle
  std::vector<double> poolX = {0}, poolY = {0};
  std::vector<int> poolDir = {0};
  std::vector<double> poolSizeX = {0}, poolSizeY = {0};
  std::vector<double> poolAlpha = {0};
  std::vector<platform::Clip*> poolSprite = {nullptr};
  std::vector<int> poolLogID = {-1};
  int poolRotor = 0;

  // The stream the look of spurts and puddles is drawn from (see spurts.cpp); it starts from
  // the run's state at its first use.
  RandomSnapshot effectDraws{};
  bool effectDrawsStarted = false;
  int effectDrawsDepth = 0;
};
static_assert(sizeof(Spurts) < 1 << 20, "reset on the stack: keep it small");

inline Spurts spurts;

// Build the rings at the scene's set-up: every slot idle and hidden, in the draw list.
void LoadSpurts();
void LoadPools();
// A spurt of a style and size, direction +1, -1 or 0 (either at random), clip angle in
// degrees, at (displayX, displayY) on the ground line displayZ (0 or less: displayY). Nothing
// outside the game scene, with no ring, at a size of 0.1 or less, or blood with gore off.
void CreateSpurt(int style, double size, double dir, double angle, double displayX, double displayY,
                 double displayZ);
// A spurt from a limb of a scene person that then follows it: dir 0 sprays at random, +1 along
// the limb forward, -1 backward (from the hips: behind the body) in an even stream.
void SpurtFromLimb(int person, int limb, int dir, int style, double size);
// The spray of a hit on a limb, with blood when the person bleeds.
void ImpactSpurt(int person, int limb);
// Tags on the spurt just made: what a puff follows (a person, or 200 + a prop) and the step
// of a liquid's timer. Nothing when the last create call made no spurt.
void SetSpurtParentID(int id);
void SetSpurtSpeed(int speed);
// Lays a puddle of a style at a floor point; nothing at a size of 0.1 or less.
void CreatePool(int style, double size, double displayX, double displayY);
// Wipes the puddles within 25 of the floor point, fraction dropped.
void CleanPuddles(int person, double x, double y);
void SpurtCycle();
void PoolCycle();
// Take the rings' clips off the display (the scene's end); the rings have no slots until they
// are built again, so nothing is made in between.
void RemoveSpurts();
void RemovePools();
