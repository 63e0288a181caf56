// Stand-in for the power shots' codes until shot requests exist: no power fires a shot yet, so
// command resolution and the computer's people treat every power as one without a shot.
#pragma once

// The first projectile code a power fires, 0 for a power with no shot. Stand-in: 0.
int GetProjectileCode(int power);
