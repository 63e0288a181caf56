// Stand-ins for the shots until shot requests, projectiles and beams exist: no power fires a
// shot, so command resolution and the computer's people treat every power as one without one,
// and the scene's ring of shots (LoadBullets, BulletCycle in scene_objects.h) stays empty.
#pragma once

// Fires the person's pending shot.
void RenderLaserRequests(int person);
// The first projectile code a power fires, 0 for a power with no shot. Stand-in: 0.
int GetProjectileCode(int power);
