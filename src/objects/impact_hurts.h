// The extra hurt a blow carries besides its own pain: the prop in the striker's hand and the
// costume material of the limbs that meet (metal, fire, blades), with their sounds and blood.
#pragma once

// The blade props: they draw blood on every blow.
bool BladeProp(int type);

// The striker's held prop hurts the victim: its type's damage over `level` (1 a full blow, 2 a
// half one); contact 1 is a head contact. A worn prop counts only in crushes and flying attacks.
void WeaponImpact(int striker, int victim, int contact, double level);
// The costume material of the source's `limb` (0: the limb its present attack strikes with)
// hurts the victim by the source's Power x level.
void MaterialImpact(int source, int victim, int limb, double level);
