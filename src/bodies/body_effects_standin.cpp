#include "bodies/body_effects_standin.h"

void BodilyFunctions(int) {}

void TransformColours(int, int, double, double, double, double) {}
