// What a person's animation state allows: the predicates every subsystem asks.
#pragma once

// 1 when a collapse may start (standing, walking or carrying), else 0.
int CollapseViable(int person);
// The hit class of the person's state: 0 not to be hit, 1-2 standing, 3 or more down.
int AttackViable(int person);
