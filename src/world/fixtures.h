// The fixtures of the scene shown: cages, prison cells, vehicles and the time logs.
#pragma once

struct Fixtures {
  int no_cages = 0;  // cages of the scene
  int no_cells = 0;  // prison cells of the scene
};
static_assert(sizeof(Fixtures) < 1 << 20, "reset on the stack: keep it small");

inline Fixtures fixtures;

void CageCycle();
void ManageCells();
void UpdateTimeLogs();
void ManageVehicles();
// 1 when (x, y) lies under a running shower of the scene.
int ShowerViable(double x, double y);
