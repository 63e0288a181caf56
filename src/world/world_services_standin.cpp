#include "world/world_services_standin.h"

// Nobody moves off screen yet, and no location has cages, cells or tunnel ends.
void RelocateChars() {}
void CageCycle() {}
void ManageCells() {}
void UpdateTimeLogs() {}
void ManageVehicles() {}
void LoadTunnels() { worldServices.no_tunnels = 0; }
void TunnelCycle() {}
