/*
 * Gives callers of BodilyFunctions an empty body, so no timer moves.
 */
#include "bodies/body_effects_standin.h"

void BodilyFunctions(int) {}
