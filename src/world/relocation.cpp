#include "world/relocation.h"

#include <cstddef>

#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "world/locations.h"

// Stand-in: the spawn point is a random point of the destination's floor, and held props, bags
// and seats are not yet carried along in their stocks; the world's spawn rules come later.
void RelocateChar(int char_, int destination, int x, int y) {
  if (!ValidCharacterRow(char_, "RelocateChar")) return;
  Roster& r = roster;
  const auto c = static_cast<std::size_t>(char_);
  r.charLocation[c] = destination;
  if (y <= 0) {
    const bool known = destination >= 0 && destination <= no_locations;
    const auto d = static_cast<std::size_t>(known ? destination : 0);
    const double w = locations.mapWidth[d], back = locations.mapHorizon[d],
                 front = locations.mapHeight[d];
    x = w > 100 ? Rnd(50, w - 50) : ToWhole(w / 2);
    y = front - back > 20 ? Rnd(back + 10, front - 10) : ToWhole((back + front) / 2);
  }
  r.charX[c] = x;
  r.charY[c] = y;
  r.charPlatform[c] = 0;
  if (char_ != gam.gamChar) {
    r.charAnim[c] = 0;
    r.charAnimFrame[c] = 1;
  } else if (gam.gamMode == 1) {
    gam.gamLocation = destination;
  }
}
