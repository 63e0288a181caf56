// Down time, shared by every way of hurting a person: how long a blow keeps it down, how a
// person hit while down reacts, and when one getting up may not be hit.
#pragma once

// Ticks of down time for a blow of `pain` on the person, by its health: the whole part of
// pain / 100 x (250 - health share) / 5, then x a random 0.75-1.25, whole again.
int GetDT(int person, int pain);
// Ticks added for a hurt by a prop, item, scenery or costume material: pain x 0.5-1, whole.
int AddDT(int pain);
// The jolt of a person hit while down, by the side it lies on: 68 (on the back), 69 (face
// down) or 79 (from kneeling onto all fours). Also stops its glide (pStagger its own x).
int GroundReaction(int person);
// 1 while the person is getting up and may not be hit by ground attacks, shots or powers.
int RisingImmunity(int person);
