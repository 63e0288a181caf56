#include "combat/impacts.h"

void ImpactChecks(int, int) {}
