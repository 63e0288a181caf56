// The scene's objects as the game scene drives them: the counts of its items, props and effect
// rings, their loading at the scene's set-up, their per-tick cycles and their write-back.
#pragma once

struct SceneObjects {
  int no_items = 0;       // items of the scene
  int no_seats = 0;       // folding chairs among them
  int no_weaps = 0;       // props of the scene
  int no_bullets = 20;    // projectile ring, fixed at start-up
  int no_explosions = 0;  // effect rings, sized by the effects option at scene set-up
  int no_spurts = 0;
  int no_pools = 0;
};
static_assert(sizeof(SceneObjects) < 1 << 20, "reset on the stack: keep it small");

inline SceneObjects sceneObjects;

void LoadItems();
void LoadWeapons();
// Gives each person back what its character carries, holds, wears, sits or stands on.
void RestoreItemInteraction();
// Writes every item and then every prop back to the stock and takes their sprites away.
void PreserveSceneObjects();

void ItemCycle();
void WeaponCycle();

// The ring of shots is objects/projectiles.h (LoadBullets, BulletCycle); the explosions, spurts
// and pools are objects/explosions.h and objects/spurts.h.
