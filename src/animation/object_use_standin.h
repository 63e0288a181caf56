// Stand-in until gestures and object use exist: a person in one of these states stands again at
// once, so nobody is stuck in a state whose script is not built yet.
#pragma once

// The blocks of states 130 to 144.
void ObjectUseStates(int person);
