// The scene's ring of shots: bullets resolved the tick they are fired, beams (laser, web rope,
// lightning, flame) that grow from the shooter while it keeps firing, and thrown shots (arrow,
// rocket, throwing star) that fly and curve down. FindBulletImpacts stops them at what they hit.
#pragma once

#include <array>

namespace platform {
class Clip;
}

// Kinds of shot (bulletType).
inline constexpr int kShotBullet = 0, kShotLaser = 1, kShotWeb = 2, kShotLightning = 3,
                     kShotFlame = 4, kShotArrow = 11, kShotRocket = 13, kShotStar = 14;
// Colour schemes (bulletColour).
inline constexpr int kShotOwnColour = 0, kShotRainbow = 1, kShotRed = 2, kShotGreen = 3,
                     kShotIce = 4;
// Slot states (bulletState).
inline constexpr int kShotFree = 0, kShotFed = 1, kShotUnfed = 2, kShotReleased = 3,
                     kShotEnding = -1;

inline constexpr int kBulletSlots = 20;
// The frame a bullet or thrown shot shows when it strikes; its impact plays from there.
inline constexpr int kShotImpactFrame = 12;

struct Bullets {
  template <class T>
  using PerSlot = std::array<T, kBulletSlots + 1>;  // slots 1..20; 0 unused
  PerSlot<int> bulletType{};
  PerSlot<int> bulletState{};
  PerSlot<int> bulletSource{};           // the scene person who fired it
  PerSlot<double> bulletX{}, bulletY{};  // a beam's root, else the shot's position
  PerSlot<double> bulletZ{};             // depth line it flies along
  PerSlot<double> bulletAngle{};         // degrees clockwise from straight up
  PerSlot<double> bulletLength{};        // scene units
  PerSlot<double> bulletSpeed{};         // growth or flight per tick
  PerSlot<double> bulletScale{};         // drawing scale of the clip
  PerSlot<int> bulletDir{};              // mirror, +1
  PerSlot<int> bulletColour{};
  PerSlot<double> bulletAlpha{};
  PerSlot<int> bulletPower{};      // damage multiplier, 0 for ice
  PerSlot<int> bulletImpactTim{};  // ticks of a pending impact, 0 none
  PerSlot<double> bulletImpactX{}, bulletImpactY{};
  PerSlot<platform::Clip*> bulletSprite{};
  PerSlot<int> bulletLogID{};  // its draw-list entry
  int bulletRotor = 0;         // the slot filled last; 0 only at start-up
  bool bulletBuilt = false;    // the ring exists while a game scene is shown
};
static_assert(sizeof(Bullets) < 1 << 20, "reset on the stack: keep it small");

inline Bullets bullets;

// Builds the ring at the scene's set-up: 20 hidden laser clips, every slot free.
void LoadBullets();
// Fires a shot, or refreshes the shooter's live shot of the same kind.
void CreateBullet(int shooter, int kind, int colour, double scale, double startX, double startY,
                  double startZ, double angle, int mirror);
// Fires a shot from a point projected projectRange off one of the person's limbs.
void FireFromLimb(int person, int limb, double offsetA, double projectA, double projectRange,
                  int kind, int colour, double scale);
// One tick of every live slot.
void BulletCycle();
// The length of a beam's tip, whole: a beam reaches its length plus this.
int LaserOffset(int slot);
// Stops a shot at a point; a fed beam stays fed, cut there.
void EndBullet(int slot, double impactX, double impactY);
// Searches the shot's path and applies what it hits (projectile_impacts.cpp).
void FindBulletImpacts(int slot);
// The height of a person's head in the scene, where shots and point rays meet the top of it.
double ShotHeadHeight(int person);
// Takes the ring's clips off the display (the scene's end).
void RemoveBullets();

// Family tests of a kind.
constexpr bool BeamShot(int kind) { return kind >= kShotLaser && kind <= 10; }
constexpr bool ThrownShot(int kind) { return kind >= kShotArrow; }
