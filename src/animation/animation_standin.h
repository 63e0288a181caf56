// Stand-in for the animation engine until it exists.
#pragma once

// One sub-step of the person's animation state.
void ManageAnimations(int person);
// 1 when the face may show strain: not in the calm states (standing, seated, riding, asleep,
// walking, carrying) and not when dead.
int GrimaceViable(int person);
