#include "world/lighting.h"

// No lighting overlay exists yet, so there is nothing to set.
void InstantLighting() {}
