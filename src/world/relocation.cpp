#include "world/relocation.h"

#include <cstddef>
#include <string>

#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/stocks.h"
#include "platform/log.h"
#include "world/locations.h"
#include "world/spawn_rules.h"

namespace {

constexpr int kRooftop = 25, kDocks = 39;
constexpr int kChair = 1;  // the seat kind left behind

// Comes in at the left edge one time in six, the front two in three, the right edge one in six.
void EnterAtEdge(int c, int destination) {
  const auto d = static_cast<std::size_t>(destination);
  const int W = ToWhole(locations.mapWidth[d]), H = ToWhole(locations.mapHeight[d]),
            Z = ToWhole(locations.mapHorizon[d]);
  int x = 0, y = 0;
  const int side = Rnd(0, 3);
  if (side == 0) {
    x = Rnd(-100, 0), y = Rnd(Z, H + 100);
  } else if (side == 3) {
    x = W + Rnd(0, 100), y = Rnd(Z, H + 100);
  } else {
    x = Rnd(-100, W + 100), y = H + Rnd(0, 100);
  }
  roster.charX[static_cast<std::size_t>(c)] = x;
  roster.charY[static_cast<std::size_t>(c)] = y;
}

}  // namespace

void RelocateChar(int char_, int destination, int x, int y) {
  if (!ValidCharacterRow(char_, "RelocateChar")) return;
  if (destination < 0 || destination > no_locations) {
    platform::LogError("RelocateChar: char " + std::to_string(char_) + " has no location " +
                       std::to_string(destination) + " to go to; it stays");
    return;
  }
  platform::Log("Relocating char" + std::to_string(char_) + " to " + std::to_string(destination));
  Roster& r = roster;
  const auto c = static_cast<std::size_t>(char_);
  const bool user = char_ == gam.gamChar;
  r.charLocation[c] = destination;

  if (y > 0) {
    r.charX[c] = x;
    r.charY[c] = y;
  } else if (y == 0) {
    GetSpawnCords(char_, kSpawnCharacter, destination);
  } else if (destination != kRooftop && destination != kDocks) {
    EnterAtEdge(char_, destination);
  }
  const double atX = r.charX[c], atY = r.charY[c];

  // What it holds and its bag (with the bag's content) go wherever it goes.
  const int holding = ToWhole(r.charHolding[c]);
  if (holding > 0) PlacePropStock(holding, destination, atX, atY);
  const int bag = ToWhole(r.charBag[c]);
  if (bag > 0) {
    PlacePropStock(bag, destination, atX, atY);
    for (int prop = 1; prop <= PropStockCount(); ++prop)
      if (PropStockBag(prop) == bag) PlacePropStock(prop, destination, atX, atY);
  }

  // Only the user carries an item or a chair into another scene: anyone else would leave its
  // carrier's place empty and the thing stranded in a location without its carrier.
  const int carrying = ToWhole(r.charCarrying[c]);
  if (carrying > 0) {
    if (user) {
      PlaceItemStock(carrying, destination, atX, atY);
    } else {
      r.charCarrying[c] = 0;
      platform::Log("Char " + std::to_string(char_) + " leaves item " + std::to_string(carrying) +
                    " behind");
    }
  }
  const int seat = ToWhole(r.charSeat[c]);
  if (seat > 0) {
    if (user || ItemTypeSeat(ItemStockType(seat)) != kChair) {
      PlaceItemStock(seat, destination, atX, atY);
    } else {
      r.charSeat[c] = 0;
      platform::Log("Char " + std::to_string(char_) + " leaves chair " + std::to_string(seat) +
                    " behind");
    }
  }

  r.charPlatform[c] = 0;
  if (!user) {
    r.charAnim[c] = 0;
    r.charAnimFrame[c] = 1;
  }
  if (scr.screen > 0 && user && gam.gamMode == 1) gam.gamLocation = destination;
}
