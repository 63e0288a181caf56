#include "control/scene_controls_standin.h"

void LoadVirtualControls() {}
void FindGestures() {}
