// Stand-ins for the scene objects until they exist: the items, props and effect rings of the
// scene shown, their per-tick cycles and the daily refresh of the city's consumables.
#pragma once

struct SceneObjects {
  int no_items = 0;       // items of the scene
  int no_weaps = 0;       // props of the scene
  int no_bullets = 20;    // projectile ring, fixed at start-up
  int no_explosions = 0;  // effect rings, sized by the effects option at scene set-up
  int no_spurts = 0;
  int no_pools = 0;
  int lunchRefreshes = 0;  // times the consumables were refreshed
};
static_assert(sizeof(SceneObjects) < 1 << 20, "reset on the stack: keep it small");

inline SceneObjects sceneObjects;

void LoadItems();
void LoadWeapons();
// Gives each person back what its character carries, holds, wears, sits or stands on.
void RestoreItemInteraction();
void LoadExplosions();
void LoadSpurts();
void LoadPools();
void LoadBullets();

void ItemCycle();
void WeaponCycle();
void BulletCycle();
void ExplosionCycle();
void SpurtCycle();
void PoolCycle();

// The daily refresh: used-up props restocked, the Cafeteria's tables laid, the Classroom's desks.
void ReplenishConsumables();
void LayoutDinner();
void LayoutClassroom(int room);
