#include "combat/impact_checks_standin.h"

void ImpactChecks(int, int) {}
