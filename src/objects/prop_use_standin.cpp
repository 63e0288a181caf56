/*
 * Defines PropEffects as a no-op; link one definition per program.
 */
#include "objects/prop_use_standin.h"

void PropEffects(int, int, int) {}
