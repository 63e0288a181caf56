// Seats and vehicles: how often a rider's vehicle sounds and a sitter shifts its pose, counted
// over a seeded run.
#include "animation/seats.h"

#include <gtest/gtest.h>

#include <cmath>

#include "animation_test_support.h"
#include "objects/item_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"

namespace {

using hallowmere_test::AnimationTest;

constexpr int kSeated = 4, kRiding = 6;

class SeatsTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    sounds.sEngine = "engine";
    sounds.sWheels = "wheels";
    sounds.sPedal = {"", "pedal1", "pedal2"};
    sounds.sItem = "item";
    players.pControl[1] = 1;     // human: never gets off by chance
    players.pHealth[1] = 10000;  // never dozes off
  }
  // Person 1 bound to scene item 1 of the given type.
  static void SeatOn(int type) {
    sceneObjects.no_items = 1;
    items.iType[1] = type;
    items.iX[1] = 100;
    items.iY[1] = items.iGround[1] = 300;
    items.iRider[1] = 1;
    players.pSeat[1] = 1;
  }
  // Ticks of riding toward a target that stays out of reach; the counter stays past 0, where the
  // sound always plays.
  static void RideFor(int ticks) {
    auto& p = players;
    ChangeAnim(1, kRiding);
    for (int i = 0; i < ticks; ++i) {
      p.pAnim[1] = kRiding;
      p.pAnimTim[1] = 5;
      p.pX[1] = 100;
      p.pY[1] = 300;
      p.pTX[1] = 2000;
      p.pTY[1] = 300;
      SeatStates(1);
    }
  }
  static int Expected(double chance, int draws, double& tolerance) {
    tolerance = 5 * std::sqrt(draws * chance * (1 - chance));
    return static_cast<int>(draws * chance);
  }
};

TEST_F(SeatsTest, VehicleSoundsComeAtTheirStatedOdds) {
  struct Case {
    int type;
    const char* sound;
    double oneIn;
  };
  const Case cases[] = {
      {kMotorcycle, "engine", 10}, {kWheelchair, "wheels", 16}, {kBicycle, "pedal", 10}};
  constexpr int kTicks = 20000;
  for (const Case& c : cases) {
    SeedRandom(91);
    played().clear();
    SeatOn(c.type);
    RideFor(kTicks);
    int heard = 0;
    for (const auto& s : played()) heard += s.sound.rfind(c.sound, 0) == 0;
    double tolerance = 0;
    const int expected = Expected(1 / c.oneIn, kTicks, tolerance);
    EXPECT_NEAR(heard, expected, tolerance) << "vehicle type " << c.type;
  }
}

TEST_F(SeatsTest, SitterShiftsItsPoseOnceInThreeHundredTicks) {
  auto& p = players;
  SeatOn(kOfficeChair);
  ChangeAnim(1, kSeated);
  // From pose 677 a fresh draw of 677 to 680 lands elsewhere 5 times in 6.
  constexpr int kTicks = 120000;
  int shifts = 0;
  for (int i = 0; i < kTicks; ++i) {
    p.pAnim[1] = kSeated;
    p.pAnimTim[1] = 20;
    p.pAnimFrame[1] = 677;
    p.pTX[1] = p.pX[1];
    p.pTY[1] = p.pY[1];
    SeatStates(1);
    shifts += p.pAnimFrame[1] != 677;
  }
  double tolerance = 0;
  const int expected = Expected(5.0 / 6 / 300, kTicks, tolerance);
  EXPECT_NEAR(shifts, expected, tolerance);
}

}  // namespace
