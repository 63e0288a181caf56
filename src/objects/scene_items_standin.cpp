#include "objects/scene_items_standin.h"

// The loaders bring nothing in yet, so the scene has no items or props.
void LoadItems() { sceneObjects.no_items = 0; }
void LoadWeapons() { sceneObjects.no_weaps = 0; }
void RestoreItemInteraction() {}
void LoadExplosions() {}
void LoadSpurts() {}
void LoadPools() {}
void LoadBullets() {}

void ItemCycle() {}
void WeaponCycle() {}
void BulletCycle() {}
void ExplosionCycle() {}
void SpurtCycle() {}
void PoolCycle() {}

void ReplenishConsumables() { ++sceneObjects.lunchRefreshes; }
void LayoutDinner() {}
void LayoutClassroom(int) {}
