/*
 * An empty body: no argument is read, no state changes.
 */
#include "objects/stacking_standin.h"

void StackItem(int, double, double) {}
