// When a computer person has something to say to the user: the rules by which one person at a
// time queues a promo for him (story mode only).
#pragma once

// Runs every rule for speaker cyc toward the user's person v; the first promo queued wins.
void FindPromos(int cyc, int v);
// 1 while the person's bodily urge is within 10 ticks of its end away from a toilet.
int PublicUrination(int person);
// A shot from scene person `shooter` has hit `victim`: between the user and a team-mate (neither
// angry at the other) the one hit by the user's shot may ask him to watch his aim (150), and a
// team-mate who hit the user may tell him to keep out of the way or say sorry (155, 156).
void RiskShotPromos(int shooter, int victim);
