#include "world/offscreen_world.h"

// Nobody moves off screen yet.
void RelocateChars() {}
