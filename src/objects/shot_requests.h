// Shot requests: a person's pending shot (pLaserRequest, a projectile code) left by command
// resolution and the strike scripts, fired once a tick into the ring of shots after the person
// is drawn; the aim that tilts it; and the point powers, which fire nothing and act on the first
// person along a ray from the caster's hand.
#pragma once

// Powers (charTrigger) these serve.
inline constexpr int kPalmLaser = 1, kEyeLaser = 2, kChestLaser = 3, kFreezePower = 4,
                     kWebPower = 5, kLightningPower = 6, kArrowPower = 8, kNinjaStarPower = 9,
                     kMindControlPower = 10, kImitatePower = 12, kSleepPower = 13,
                     kBlindingPower = 14, kUrinationPower = 15, kDefecationPower = 16,
                     kForcePushPower = 17, kGreenLaser = 20, kPalmFlame = 25, kMouthFlame = 26;

// The first projectile code a power fires, 0 for a power with no shot.
int GetProjectileCode(int power);
// Fires the person's pending shot, charges its energy and counts the request down; then the
// aim relaxes.
void RenderLaserRequests(int person);
// Turns the person toward its target and steers its aim: a human by up and down, anyone else
// toward the target's head.
void AimShot(int person);
// The aim drifts back toward level, except while a gun strike fires.
void ResetAim(int person);
// The ray of a point power from (startX, startY) along the angle: the first person it meets
// takes the caster's power.
void FindPointVictim(int caster, double startX, double startY, double angle, double maxReach);
