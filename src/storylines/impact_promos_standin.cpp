#include "storylines/impact_promos_standin.h"

void RiskPromo(int, int, int, int) {}
void RiskArrest(int, int) {}
