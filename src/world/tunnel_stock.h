// Stand-in for the world's tunnel stock until it exists: only the count of dug tunnel ends.
#pragma once

struct TunnelStock {
  int tunnelStock = 0;  // tunnel ends in the stock, 0 none
};
static_assert(sizeof(TunnelStock) < 1 << 20, "reset on the stack: keep it small");

inline TunnelStock tunnels;
