// The Prison Block's six cells: where they stand, who is inside, and their barred doors opening
// and shutting at random with a rattle when they stop.
#include <cmath>
#include <cstddef>
#include <string>

#include "bodies/player.h"
#include "conversations/promo.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "world/fixtures.h"

namespace {

// Conversations during which the user's own cell must not open by chance (the ones that lock
// the user up or talk it out), and the one during which no cell opens at all.
constexpr int kHoldUserCellPromos[] = {1034, 1035, 216};
constexpr int kNoOpeningPromo = 217;
constexpr int kUserCellGrace = 200;  // counted ticks before the user's own cell may open
constexpr double kLockStep = 20;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

bool HoldsUserCell(int promo) {
  for (int p : kHoldUserCellPromos)
    if (p == promo) return true;
  return false;
}

// The cell the person stands in by x and ground line, 0 for none or no such person.
int CellOf(int person) {
  if (person < 1 || person > kMaxPlays) return 0;
  return InsideCell(ToWhole(players.pX[Row(person)]), ToWhole(players.pGround[Row(person)]));
}

void PlaceDoor(int c, double offset) {
  platform::Clip* door = fixtures.cellSprite[Row(c)];
  if (door != nullptr) door->y = offset + kDoorOpenY + fixtures.cellLocked[Row(c)] * kDoorTravel;
}

// A computer inmate of a cell that has just opened picks a new wander target and walks out.
void SendInmatesOut(int c) {
  for (int n = 1; n <= players.no_plays && n <= kMaxPlays; ++n) {
    if (CellOf(n) != c) continue;
    players.pAgenda[Row(n)] = 0;
    players.pOldAgenda[Row(n)] = -1;
  }
}

void RollDoor(int c) {
  int r = Rnd(0, 1000);
  if (r == 0 && CellOf(players.matchPlayer) == c &&
      (scr.gotim < kUserCellGrace || HoldsUserCell(promo.matchPromo))) {
    r = -1;
    platform::Log("Preventing premature cell opening");
  }
  if (r == 0 && fixtures.cellLocked[Row(c)] > 0 && promo.matchPromo != kNoOpeningPromo)
    fixtures.cellLockSpeed[Row(c)] = -kLockStep;
  if (r == 1 && fixtures.cellLocked[Row(c)] == 0) fixtures.cellLockSpeed[Row(c)] = kLockStep;
}

void MoveDoor(int c) {
  double& locked = fixtures.cellLocked[Row(c)];
  double& speed = fixtures.cellLockSpeed[Row(c)];
  if (speed == 0) return;
  locked += speed;
  bool stopped = false;
  if (locked < 0) {
    locked = 0;
    speed = 0;
    stopped = true;
    SendInmatesOut(c);
  } else if (locked > kCellShut) {
    locked = kCellShut;
    speed = 0;
    stopped = true;
  }
  if (stopped && scr.gotim > 0) {
    ProduceSound(sounds.sCellDoor, fixtures.cellX[Row(c)], fixtures.cellY[Row(c)], 1);
    ShakeCellDoor(c, -2);
  }
  PlaceDoor(c, 0);
}

// The rattle swings to its target, then back to minus half of it, until it dies away.
void RattleDoor(int c) {
  double& offset = fixtures.cellShakeY[Row(c)];
  double& target = fixtures.cellShakeTY[Row(c)];
  double& speed = fixtures.cellShakeSpeed[Row(c)];
  const double before = offset;
  offset += speed;
  if ((target < 0 && offset <= target) || (target > 0 && offset >= target)) {
    target = -target / 2;
    speed = (target - offset) / 3;
  }
  if (target > -0.1 && target < 0.1) {
    target = 0;
    speed = (0 - offset) / 3;
    if (offset > -0.1 && offset < 0.1) {
      offset = 0;
      speed = 0;
    }
  }
  if (offset != before) PlaceDoor(c, offset);
}

}  // namespace

void MeasureCells() {
  for (int c = 1; c <= kCells; ++c) {
    const int inRow = (c - 1) % 3;
    fixtures.cellX[Row(c)] = (c <= 3 ? 184 : 1576) + 320 * inRow;
    fixtures.cellY[Row(c)] = kCellBarLine - fixtures.cellHeight;
  }
}

int InsideCell(int checkX, int checkY) {
  if (fixtures.no_cells <= 0 || checkY >= kCellBarLine) return 0;
  int first = 0;
  if (checkX < 1000) first = 1;
  if (checkX > 1425) first = 4;
  if (first == 0) return 0;
  for (int c = first; c < first + 3; ++c) {
    const double x = fixtures.cellX[Row(c)];
    if (checkX > x - fixtures.cellWidth && checkX < x + fixtures.cellWidth) return c;
  }
  return 0;
}

void OpenCell(int cell) {
  if (cell < 1 || cell > kCells || fixtures.cellLocked[Row(cell)] <= 0) return;
  fixtures.cellLockSpeed[Row(cell)] = -kLockStep;
  platform::Log("Cell " + std::to_string(cell) + " opens");
}

void ShakeCellDoor(int cyc, int level) {
  if (cyc < 1 || cyc > kCells) return;
  fixtures.cellShakeTY[Row(cyc)] = level;
  fixtures.cellShakeSpeed[Row(cyc)] = (level - fixtures.cellShakeY[Row(cyc)]) / 3;
}

void ManageCells() {
  for (int c = 1; c <= kCells; ++c) {
    if (scr.gotim > 0) RollDoor(c);
    MoveDoor(c);
    RattleDoor(c);
  }
}
