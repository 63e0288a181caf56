#include "objects/impact_hurts_standin.h"

void WeaponImpact(int, int, int, double) {}
void MaterialImpact(int, int, int, double) {}
SoundName WeaponSound(int) { return {}; }
SoundName ItemSound(int) { return {}; }
int WeaponTaunt(int) { return 0; }
int GetProjectileCode(int) { return 0; }
