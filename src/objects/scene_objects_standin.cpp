/*
 * Stands in for the scene's shot calls while doing no work: shots and aim stay as they are,
 * lookups answer 0, and a call to RenderLaserRequests is still traced.
 */
#include "objects/scene_objects_standin.h"

#include "bodies/step_trace.h"
#include "objects/scene_objects.h"

void RenderLaserRequests(int person) { TraceStep("RenderLaserRequests", person); }
int GetProjectileCode(int) { return 0; }
void AimShot(int) {}
void ResetAim(int) {}
void FindPointVictim(int, double, double, double, double) {}

void LoadBullets() {}
void BulletCycle() {}
void CreateBullet(int, int, int, double, double, double, double, double, int) {}
void FireFromLimb(int, int, double, double, double, int, int, double) {}
int LaserOffset(int) { return 0; }
void EndBullet(int, double, double) {}
