// The animation frame: the state switch and the per-tick state machine of a scene person.
#pragma once

// The state switch: pOldAnim takes pAnim, pAnim takes `anim`, pAnimTim becomes 0; nothing else.
void ChangeAnim(int person, int anim);
// One sub-step of the person's animation state.
void ManageAnimations(int person);
// 1 when the face may show strain: not in the calm states (standing, seated, riding, asleep,
// walking, carrying) and not when dead.
int GrimaceViable(int person);
