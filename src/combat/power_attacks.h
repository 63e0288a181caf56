// The strike scripts of the power aims (1170 to 1174), the guns (1181 to 1187, also fired from a
// seat or kneeling) and the prop swings (1190 to 1195): poses, the aim turned into limb angles,
// the pending shot, the swings' hit scans and each state's end.
#pragma once

inline constexpr int kFirstPowerAttack = 1170, kLastPowerAttack = 1195;

// One tick of the person's power aim, gun or prop swing; any other state is left alone.
void PowerAttackAnims(int person);
