// Stand-ins for the world's scene services not built yet: the off-screen moves between scenes,
// the cages, prison cells, vehicles, time logs and tunnel ends of the scene shown.
#pragma once

struct WorldServices {
  int no_cages = 0;    // cages of the scene
  int no_cells = 0;    // prison cells of the scene
  int no_tunnels = 0;  // tunnel ends of the scene
  int tunnelGo = 0;    // the tunnel code a climb-out hands to the scene end, 0 none
};
static_assert(sizeof(WorldServices) < 1 << 20, "reset on the stack: keep it small");

inline WorldServices worldServices;

// Moves the other characters about the city for the time that passed off screen (story mode).
void RelocateChars();
void CageCycle();
void ManageCells();
void UpdateTimeLogs();
void ManageVehicles();
// Brings in the tunnel ends of the location shown.
void LoadTunnels();
void TunnelCycle();
