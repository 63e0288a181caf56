// Stand-ins for the props' and costumes' part in a blow until prop and material hits exist: the
// hurt of a held prop and of a costume material, the item sounds a blow reads, the power shot
// codes.
#pragma once

#include "ui/sound_table.h"

// The striker's held prop hurts the victim at `contact` (1 head), its damage over `level`.
// Stand-in: props do no harm yet.
void WeaponImpact(int striker, int victim, int contact, double level);
// The costume material of the striker's `limb` (0: the striking limb of its state) hurts the
// victim by the striker's Power x level. Stand-in: materials do no harm yet.
void MaterialImpact(int striker, int victim, int limb, double level);
// The first projectile code a power fires, 0 for a power with no shot. Stand-in: 0.
int GetProjectileCode(int power);
// The sound a scene item makes when bumped; empty for none. Stand-in: none.
SoundName ItemSound(int item);
