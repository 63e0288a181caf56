#include "world/fixtures.h"

// No location has cages, cells, vehicles or time logs yet.
void CageCycle() {}
void ManageCells() {}
void UpdateTimeLogs() {}
void ManageVehicles() {}
int ShowerViable(double, double) { return 0; }
