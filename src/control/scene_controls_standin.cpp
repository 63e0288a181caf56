/*
 * Empty versions of the touch-control calls: they add and detect nothing.
 */
#include "control/virtual_controls.h"

void LoadVirtualControls() {}
void FindGestures() {}
