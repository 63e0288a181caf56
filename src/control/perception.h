// Stand-in for perception until it exists: whether a person may act on its focus and whether
// one person sees another.
#pragma once

// 1 when the person is in a state to act on its focus; the stand-in answers 1.
int FocViable(int person);
// 1 when the viewer can see the target; the stand-in answers 1 (nothing blocks the view).
int LineOfSight(int viewer, int target);
