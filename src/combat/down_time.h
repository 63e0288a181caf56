// Down time, shared by every way of hurting a person: how long a blow keeps it down.
#pragma once

// Ticks of down time for a blow of `pain` on the person, by its health: the whole part of
// pain / 100 x (250 - health share) / 5, then x a random 0.75-1.25, whole again.
int GetDT(int person, int pain);
// Ticks added for a hurt by a prop, item, scenery or costume material: pain x 0.5-1, whole.
int AddDT(int pain);
