// A person's toilet needs and vomiting: the need runs down as a timer while the person clutches
// itself; at a toilet (or with a tissue) it goes six times faster and ends in relief, anywhere
// else it ends in an accident in front of everybody.
#pragma once

// One sub-step of both timers; the animation engine calls it for every living person on the
// game screen and counts the gesture down right after.
void BodilyFunctions(int person);
// 1 when the person sits on a toilet, or holds a tissue while it may gesture; else 0.
int ToiletViable(int person);
