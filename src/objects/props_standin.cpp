/*
 * Answers prop questions by table lookup in two steps: PropType turns a prop into its type, and
 * that type goes to the Weapon functions.
 */
#include "objects/props_standin.h"

#include "bodies/condition_standin.h"  // LinkAt, sceneLinks

int PropType(int prop) { return LinkAt(sceneLinks.weapType, prop); }
int PropWear(int prop) { return LinkAt(sceneProps.weapWear, prop); }
int WeaponHold(int type) { return LinkAt(sceneProps.weapHold, type); }
int WeaponGun(int type) { return LinkAt(sceneProps.weapGun, type); }
int WeaponLiftLimit(int type) { return LinkAt(sceneProps.weapLiftLimit, type); }

void PropEffects(int, int, int) {}

void LoseLuggage(int bag) {
  if (bag > 0) sceneProps.luggageLost += 1;
}
