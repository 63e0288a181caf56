// The props of the scene shown: one entry per stock prop in the location (and per prop that
// follows a table, a holder or a bag into it), built at the scene's set-up, written back to the
// stock at its end. A prop taken out of play moves to (-1000, -1000) and keeps its entry.
#pragma once

#include <vector>

namespace platform {
class Clip;
}

inline constexpr int kMostLoadedProps = 100;  // a load fills at most this many entries
inline constexpr double kOutOfPlay = -1000;

struct SceneProps {
  // Per scene prop 1..no_weaps; entry 0 is never a prop. The tables grow as props are made.
  std::vector<int> weapStockID = {0};
  std::vector<int> weapType = {0};
  std::vector<platform::Clip*> weapSprite = {nullptr};
  std::vector<int> weapLogID = {-1};
  std::vector<double> weapX = {0}, weapY = {0};        // (-1000, -1000) out of play
  std::vector<double> weapOldX = {0}, weapOldY = {0};  // drawn last tick
  std::vector<double> weapGround = {0};
  std::vector<double> weapZ = {0};
  std::vector<double> weapAngle = {0}, weapTargetAngle = {0};
  std::vector<int> weapDir = {0}, weapOldDir = {0};
  std::vector<int> weapFrame = {0}, weapOldFrame = {0};
  std::vector<int> weapStacked = {0};  // scene item it lies on, -1 on the wall, 0 none
  std::vector<int> weapHolder = {0};   // person holding or carrying it, 0 none
  std::vector<int> weapOldHolder = {0};
  std::vector<int> weapWear = {0};     // limb it is worn on, 0 in the hand
  std::vector<int> weapLuggage = {0};  // for a bag: the entry inside, 0 none
  std::vector<int> weapBag = {0};      // for a prop in a bag: the bag's entry, 0 none
  std::vector<double> weapGravity = {0}, weapFlight = {0};
  std::vector<int> weapFire = {0};
  // Motion and state of a prop nobody holds, and what it shows (kept by the prop cycle).
  std::vector<int> weapAnim = {0}, weapAnimTim = {0};  // 1 wobbling; ticks counted for every prop
  std::vector<int> weapAttractor = {0};   // person pulling it this tick, cleared after its motion
  std::vector<int> weapAttractTim = {0};  // ticks of pull so far, at most 10
  std::vector<int> weapReboundTim = {0};  // ticks left after a wall rebound
  std::vector<double> weapFilterZ = {0};  // depth used for sorting
  std::vector<double> weapOldAngle = {0};
  std::vector<int> weapRinging = {0};  // ticks of ringing left
  std::vector<int> weapShoot = {0};    // ticks of muzzle flare left
  int netTim = 0;                      // ticks of the hoop net's swish left
};
static_assert(sizeof(SceneProps) < 1 << 20, "reset on the stack: keep it small");

inline SceneProps weaps;

// Fills entry `entry` from stock slot `slot`; replace > 0 refills an existing entry in place.
void LoadWeapon(int entry, int slot, int replace);
// Adds a new prop of the type (0 random) to the scene, or turns entry `replace` into one.
void CreateWeapon(int specificType, int replace, double spawnX, double spawnY, double spawnZ,
                  int dir);
// A stock slot for a new prop: the highest removed one, else a new slot at the end.
int NewWeaponSlot();
// Takes an entry out of play; it keeps its place in the list.
void RemoveWeapon(int entry);
// Writes an entry back to its stock slot.
void PreserveWeapon(int entry);
// The entry of the stock slot (the last one when several), 0 when not in the scene.
int FindWeapon(int stockID);
