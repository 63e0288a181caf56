// Tunnels: the stock of dug tunnel ends and the tunnel ends of the scene shown.
#pragma once

struct TunnelStock {
  int tunnelStock = 0;  // tunnel ends in the stock, 0 none
  int no_tunnels = 0;   // tunnel ends of the scene
  int tunnelGo = 0;     // the tunnel code a climb-out hands to the scene end, 0 none
};
static_assert(sizeof(TunnelStock) < 1 << 20, "reset on the stack: keep it small");

inline TunnelStock tunnels;

// Brings in the tunnel ends of the location shown.
void LoadTunnels();
void TunnelCycle();
// The "Tunnels" store (its "Time_" copy under the time-machine rule); saves answer whether the
// store reached the disk.
void LoadTunnelStock();
bool SaveTunnelStock();
