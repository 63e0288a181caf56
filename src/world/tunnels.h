// Tunnels: the city's stock of dug tunnel ends, kept in the "Tunnels" store, and the ends of the
// location shown, each a hole in the floor or the back wall that deepens through seven stages.
#pragma once

#include <optional>
#include <vector>

namespace platform {
class Clip;
}

inline constexpr int kTunnelOpen = 7;  // the stage of an open mouth
// More ends than any run digs; a stored count beyond it is damage and is not taken.
inline constexpr int kTunnelStockLimit = 100000;

struct TunnelStock {
  // The city's ends, rows 1..tunnelStock (row 0 unused). Rows are added in pairs and never
  // reused: a removed end keeps its row with location 0. Tables may be shorter than the count
  // after a damaged store or a new city: a row they lack reads as a removed end.
  int tunnelStock = 0;
  std::vector<double> stock_tunnelLocation = {0};     // 1-40; 0 once the end is gone
  std::vector<double> stock_tunnelType = {0};         // 0 a hole in the floor, 1 in the back wall
  std::vector<double> stock_tunnelX = {0};            // world units
  std::vector<double> stock_tunnelY = {0};            // floor depth; a rear end's is the horizon
  std::vector<double> stock_tunnelStage = {0};        // 1-7
  std::vector<double> stock_tunnelDestination = {0};  // the partner end's row

  // The ends of the location shown, rows 1..no_tunnels (row 0 unused).
  int no_tunnels = 0;
  std::vector<double> tunnelStockID = {0};                // its stock row
  std::vector<platform::Clip*> tunnelSprite = {nullptr};  // GroundTunnel or RearTunnel
  std::vector<double> tunnelX = {0}, tunnelY = {0};
  std::vector<double> tunnelStage = {0};        // as loaded or dug here
  std::vector<double> tunnelDestination = {0};  // the far end's stock row

  int tunnelGo = 0;  // 100 + the far end the user climbs into, 0 none
  // The camera as the tunnel step last saw it, to move the clips only when it moves.
  double seenCamX = 0, seenCamY = 0, seenCamZoom = 1;
};
static_assert(sizeof(TunnelStock) < 1 << 20, "reset on the stack: keep it small");

inline TunnelStock tunnels;

// Builds the ends of gamLocation: each may lose a stage (one time in two) unless the user's
// character stands on an open one; an end worn below stage 1 goes, with its partner.
void LoadTunnels();
// Builds the clip of scene row `slot` from its stock row.
void LoadTunnel(int slot);
// Keeps the clips on their floor points as the camera moves and zooms.
void TunnelCycle();
// Takes the ends' clips off the stage and out of the draw list (the scene end's teardown).
void RemoveTunnels();

// Digs `chunk` stages at a floor point of the location shown: every unfinished end in reach
// deepens; with none in reach a new pair is made, its far end in another location, unless the
// scene already shows ten ends or the point cannot hold one. Fractions are dropped.
void CreateTunnel(double createX, double createY, int chunk);
// Adds stages to scene row `slot` (kept to 1-7) and gives both ends of its pair the new stage.
void DevelopTunnel(int slot, int newProgress);
// 1 when a tunnel end may lie at the point of `area`, else 0. Fractions are dropped.
int TunnelViable(int area, double createX, double createY);

// Where a stock end lies; nothing for a row the stock does not hold or an end that is gone.
struct TunnelEndPlace {
  int location = 0;
  int x = 0, y = 0;
};
std::optional<TunnelEndPlace> TunnelStockEnd(int row);
// Of scene row `slot`: 1 for a hole in the back wall; the far end's stage in the stock.
int TunnelRear(int slot);
int TunnelFarStage(int slot);

// The "Tunnels" store (its "Time_" copy under the time-machine rule). A load keeps what the
// store lacks; the save answers whether the store reached the disk.
void LoadTunnelStock();
bool SaveTunnelStock();
