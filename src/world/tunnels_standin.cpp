#include "world/tunnels.h"

// No location has tunnel ends yet.
void LoadTunnels() { tunnels.no_tunnels = 0; }
void TunnelCycle() {}
void LoadTunnelStock() {}
bool SaveTunnelStock() { return true; }
