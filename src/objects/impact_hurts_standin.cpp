/*
 * Each function ignores its arguments, so calls change no state.
 */
#include "objects/impact_hurts_standin.h"

void WeaponImpact(int, int, int, double) {}
void MaterialImpact(int, int, int, double) {}
SoundName ItemSound(int) { return {}; }
int GetProjectileCode(int) { return 0; }
