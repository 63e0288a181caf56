// Stand-ins for the gesture command and the knock-down until they exist.
#pragma once

#include "animation/knockdowns.h"  // TriggerFall

// The gesture command: when the person may gesture and none is running, a 30-tick wave.
void TriggerTaunt(int person);
