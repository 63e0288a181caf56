// Stand-ins for the shots until shot requests, projectiles and beams exist: no power fires a
// shot, so command resolution and the computer's people treat every power as one without one,
// and the scene's ring of shots (LoadBullets, BulletCycle in scene_objects.h) stays empty.
#pragma once

// Shot requests and aim.
// Fires the person's pending shot.
void RenderLaserRequests(int person);
// The first projectile code a power fires, 0 for a power with no shot. Stand-in: 0.
int GetProjectileCode(int power);
// Turns the person toward its target and steers its aim; lets the aim drift back to level.
void AimShot(int person);
void ResetAim(int person);
// The ray of a point power from (startX, startY) along the angle; nothing is hit yet.
void FindPointVictim(int caster, double startX, double startY, double angle, double maxReach);

// The ring of shots.
void CreateBullet(int shooter, int kind, int colour, double scale, double startX, double startY,
                  double startZ, double angle, int mirror);
void FireFromLimb(int person, int limb, double offsetA, double projectA, double projectRange,
                  int kind, int colour, double scale);
int LaserOffset(int slot);
void EndBullet(int slot, double impactX, double impactY);
