// The person tick: every person of the scene through its chain of behaviour, once or (super
// speed) several times a tick, then every person drawn; and the small facing operations.
#pragma once

struct PersonTick {
  int no_time_loops = 1;  // sub-steps of the person being run; the renderer reuses it
  int timeLoop = 1;       // the present sub-step, from 1
};
static_assert(sizeof(PersonTick) < 1 << 20, "reset on the stack: keep it small");

inline PersonTick personTick;

// One tick of every person 1..no_plays. initiate not 0 (the scene set-up's first run): every
// person runs whatever its presence and every figure snaps to its pose.
void PlayerCycle(int initiate);
// Extra sub-steps per tick, 0 to 5, from the live Speed on the game screen; 0 while held.
int FindSuperSpeed(int person);
// Turns the person toward x (taken whole); within 1 unit the facing stays.
void FaceTarget(int person, double x);
// True when the person faces x (taken whole); an x equal to pX is never faced.
bool Facing(int person, double x);
