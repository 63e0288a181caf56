// What a person's animation state allows: the questions every subsystem asks the animation
// engine. None changes anything.
#pragma once

// HitClass: 0 not hittable, 1 upright, 2 low (kneeling upright, resting on the floor, half in a
// tunnel), 3 on all fours or half down, 4 lying or held down.
int AttackViable(int person);
// 1 when a person whose balance is gone may be knocked down in its present state.
int CollapseViable(int person);
// 1 when the person's moving body knocks over items and bystanders.
int KnockViable(int person);
// Gesture allowance: 0 none, 1 whole body, 2 upper body only.
int TauntViable(int person);
// Prayer is never possible.
int PrayerViable(int person);
// 1 when the person stands at the scene's notice board and can read it.
int BoardViable(int person);
