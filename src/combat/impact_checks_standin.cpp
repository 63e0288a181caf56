#include "combat/impacts.h"

// Stand-ins until hit detection exists: no blow lands, a falling body hits nobody.
void FindImpacts(int, int, double, double, double, double) {}
void ImpactChecks(int, int) {}
