// A body in motion meets the scenery: it bumps, pushes, smashes or lands on the items about it,
// knocks and bursts the props lying there and knocks bystanders over; the item under a person
// shakes or breaks; an item set down stacks on another. The hit-once flags make each contact
// count once per move.
#pragma once

// Re-arms every hit-once flag of the person: its strike, items, props and other people.
void ResetStings(int person);
// Re-arms the strike and the item and prop flags (strikes and crushes).
void ResetItemStings(int person);
// The body at the height of `limb` (0 the feet, else that limb + 25) meets the scenery. landing:
// 1 lands on the back, -1 on the front, 0 only moves, -2 lies pressed down by a blow from above.
void FindSmashes(int person, int limb, int landing);
// The item the person stands on is jolted: risk 0 only wobbles it, risk 1 may break it.
void ShakePlatform(int person, int risk);
// A falling person standing on the floor lands on the first item whose top his feet reach.
void LandOnItems(int person, int landing);
// Puts the person on the item's top: on his feet (landing 0), his back (1) or his front (-1).
void LandOnItem(int person, int item, int landing);
// With stacking on, the item set down at (checkX, checkY) stands on a fitting item near it.
void StackItem(int item, double checkX, double checkY);
