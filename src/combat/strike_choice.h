// What every strike shares before it lands: the choice of a standing strike for a plain strike
// command, the reach that choice assumes, and the wind-up each strike script runs before its blow.
#pragma once

// The strike (slots 1-5) and crush attack (slots 1-2) the person's character keeps in a slot.
int AttackSlot(int person, int slot);
int CrushSlot(int person, int slot);
// A standing strike for `striker` against `focus` (0: none): level 1 upper body, 2 low. Favours
// the character's slot 1 and 2 strikes; refuses draws that cannot reach. Logs its choice.
int SelectAttack(int striker, int focus, int level);
// The reach, percent of the striker's scale, that the choice assumes for a standing strike.
int GetAttackRange(int strike);
// One wind-up tick: faces the target, sets the lunge point `lunge` units ahead, arms the strike
// and, once the tick has passed `minTick`, may release it (tick 100). A human's held big strike,
// crush or grab request may change the strike here.
void CockAttack(int striker, int minTick, int lunge);
