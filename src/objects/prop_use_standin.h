// Stand-in for what using a held prop does until prop use exists: a gesture pose performed with a
// prop in hand has no effect on the prop yet.
#pragma once

// What performing gesture pose `pose` does with the held prop this tick. Stand-in: nothing.
void PropEffects(int person, int pose, int prop);
