// The vehicles that come and go in the background: the Subway's train along the track and the
// Time Machine's craft up and down its shaft; and the Train's view out of the windows.
#include <algorithm>
#include <cmath>

#include "core/game_state.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "ui/sound_effects.h"
#include "world/arena.h"
#include "world/fixtures.h"

namespace {

constexpr int kSubway = 4, kTrain = 13, kTimeMachine = 18;
constexpr double kTrainStop = 800, kTrainDepth = 222;
constexpr double kCraftX = 806, kCraftDocked = -117, kCraftAway = -1000, kCraftNear = -300;
constexpr int kTopSpeed = 50;

bool Roll() { return Rnd(0, 100) == 0; }

void SubwayRolls() {
  Fixtures& f = fixtures;
  const double w = arena.arenaWidth;
  // The train comes in from the east only while it is east of its stop.
  if (Roll() && f.mapVehicleX > kTrainStop) {
    f.mapVehicleTX = kTrainStop;
    ProduceSound(sounds.sTrain, 0, 0, 1);
  }
  if (Roll()) {  // it leaves westward and waits off the floor
    f.mapVehicleTX = -w;
    ProduceSound(sounds.sTrain, 0, 0, RndDec(0.5, 1));
  }
  if (Roll()) {  // it runs through without stopping
    f.mapVehicleTX = -2 * w;
    ProduceSound(sounds.sTrain, 0, 0, RndDec(0.5, 1));
  }
  f.mapVehicleY = f.mapVehicleTY = kTrainDepth;
}

void CraftRolls() {
  Fixtures& f = fixtures;
  if (Roll() && f.mapVehicleY < kCraftDocked) {
    f.mapVehicleTY = kCraftDocked;
    f.mapVehicleSpeed = 1;
  }
  if (Roll() && f.mapVehicleY > kCraftNear) {
    f.mapVehicleTY = kCraftAway;
    f.mapVehicleSpeed = 1;
    ProduceSound(sounds.sFlight, 0, 0, RndDec(0.25, 1));
  }
  f.mapVehicleX = f.mapVehicleTX = kCraftX;
}

// Speeds up toward the top speed, or slows so as to stop exactly on the target.
void Pace(double distance, bool slowsIn) {
  int& speed = fixtures.mapVehicleSpeed;
  if (slowsIn && distance < speed * 10.0) {
    speed = std::max(1, ToWhole(distance / 10));
  } else if (speed < kTopSpeed) {
    ++speed;
  }
}

// One step toward the target that never passes it.
double StepToward(double value, double target, int speed) {
  if (std::abs(target - value) <= speed) return target;
  return value + (target > value ? speed : -speed);
}

void MoveAlong() {
  Fixtures& f = fixtures;
  if (f.mapVehicleX == f.mapVehicleTX) return;
  Pace(std::abs(f.mapVehicleTX - f.mapVehicleX), true);
  f.mapVehicleX = StepToward(f.mapVehicleX, f.mapVehicleTX, f.mapVehicleSpeed);
  // Off either end it comes round again, so a train running through keeps running.
  const double w = arena.arenaWidth;
  if (f.mapVehicleX < -w) f.mapVehicleX = 2 * w;
  if (f.mapVehicleX > 2 * w) f.mapVehicleX = -w;
}

void MoveUpDown() {
  Fixtures& f = fixtures;
  if (f.mapVehicleY == f.mapVehicleTY) return;
  Pace(std::abs(f.mapVehicleTY - f.mapVehicleY), f.mapVehicleTY == kCraftDocked);
  f.mapVehicleY = StepToward(f.mapVehicleY, f.mapVehicleTY, f.mapVehicleSpeed);
  // The shaft's limits are the craft's; the train's depth is held by its own rolls.
  if (gam.gamLocation == kTimeMachine)
    f.mapVehicleY = std::clamp(f.mapVehicleY, kCraftAway, kCraftDocked);
}

// The view out of the Train's windows halts now and then and moves on again.
void RunScenery() {
  if (Roll()) fixtures.sceneryRunning = false;
  if (Roll()) fixtures.sceneryRunning = true;
  platform::Clip* layer = arena.gBGClip ? arena.gBGClip->Child("Parallax") : nullptr;
  platform::Clip* view = layer ? layer->Child("View") : nullptr;
  if (view == nullptr || !fixtures.sceneryRunning) return;
  view->x -= kSceneryStep;
  if (view->x <= -kSceneryPeriod) view->x += kSceneryPeriod;
}

}  // namespace

void ManageVehicles() {
  if (gam.gamLocation == kTrain) RunScenery();
  platform::Clip* vehicle = arena.gBGClip ? arena.gBGClip->Child("Vehicle") : nullptr;
  if (vehicle == nullptr) return;
  if (gam.gamLocation == kSubway) SubwayRolls();
  if (gam.gamLocation == kTimeMachine) CraftRolls();
  MoveAlong();
  MoveUpDown();
  vehicle->x = fixtures.mapVehicleX;
  vehicle->y = fixtures.mapVehicleY;
}
