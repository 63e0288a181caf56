// Stand-in for stacking items until body impacts on scenery exist: an item set down stays on the
// floor where it was put.
#pragma once

// With stacking on, stands the item set down at (x, ground) on a fitting item near the point
// (sets iStacked). Stand-in: nothing stacks.
void StackItem(int item, double x, double ground);
