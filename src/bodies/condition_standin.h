// Stand-ins for the condition and identity-change steps until they exist, and the live stats.
#pragma once

// One sub-step of the person's condition.
void MonitorStatus(int person);
// One sub-step of the person's identity change.
void ManageTransformations(int person);
// pStat 1-4 from the worn identity's stored stats, scaled by health: civilian 90 % to 100 %,
// super 80 % to 100 % from health 0 to 10000.
void ExhaustStats(int person);
