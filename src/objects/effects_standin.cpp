// Stand-in for the scene's effect rings (explosions, spurts, pools and shots) until they exist:
// the rings are sized by the game scene but stay empty, so their cycles have nothing to do.
#include "objects/effects_standin.h"

#include "objects/scene_objects.h"

void LoadExplosions() {}
void LoadSpurts() {}
void LoadPools() {}
void LoadBullets() {}

void BulletCycle() {}
void ExplosionCycle() {}
void SpurtCycle() {}
void PoolCycle() {}

void CreateExplosion(int, double, int, double, double, double) {}
void CreateSpurt(int, double, double, double, double, double, double) {}
void CleanPuddles(int, int, int) {}
