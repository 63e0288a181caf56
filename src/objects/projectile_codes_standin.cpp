/*
 * The argument is ignored, so the answer never depends on it.
 */
#include "objects/projectile_codes_standin.h"

int GetProjectileCode(int) { return 0; }
