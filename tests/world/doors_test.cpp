// Every door of three locations as the scene has them: taken from where the user stands, where
// it leads, where and facing which way the user arrives, and its sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "bodies/player.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/door_table.h"
#include "world/exits.h"
#include "world/locations.h"
#include "world_test_support.h"

namespace {

using world_test::Row;

class DoorsTest : public world_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    scr.gotim = 50;
    Cast(1);
  }
  // The location with its doors measured and its walls left out.
  static void ShowDoors(int location) {
    FitArena(location);
    MeasureDoors();
  }
  static DoorRow Door(int v) {
    DoorRow row;
    row.destination = doors.doorDestination[Row(v)];
    row.destinX = doors.doorDestinX[Row(v)];
    row.destinY = doors.doorDestinY[Row(v)];
    row.destinDir = doors.doorDestinDir[Row(v)];
    return row;
  }
};

TEST_F(DoorsTest, EveryDoorOfTheJunctionTheHallAndTheTimeMachine) {
  struct Case {
    int location, door;
    double leaveX, leaveY;  // where the user stands (pushing, for a back-wall door)
    int facing;             // when it leaves
    int destination;
    double x, y;  // arrival
    int arrivalFacing;
    const SoundName& sound;
  };
  const SoundTable& s = sounds;
  const Case cases[] = {
      // The Junction: 1200 wide, front 500, horizon 300.
      {1, 1, 1250, 400, -1, 33, 25, 305, 1, s.sScurry},
      {1, 2, 600, 575, -1, 3, 90, 320, 1, s.sScurry},
      {1, 3, -50, 400, 1, 4, 1127, 412.5, -1, s.sScurry},
      {1, 4, 600, 300, -1, 29, 674, 500, -1, s.sScurry},
      // The Hall: 1600 wide, front 400, horizon 220.
      {12, 1, 1650, 310, -1, 11, 25, 302.5, 1, s.sScurry},
      {12, 2, 800, 475, -1, 7, 890, 235, -1, s.sDoor},
      {12, 3, -50, 310, 1, 8, 955, 305, -1, s.sScurry},
      {12, 4, 415, 220, 1, 2, 425, 400, 1, s.sDoor},
      {12, 5, 1200, 220, -1, 25, 170, 360, 1, s.sStairs},
      {12, 6, 1470, 220, -1, 20, 400, 400, -1, s.sDoor},
      {12, 7, 800, -50, -1, 25, 170, 360, 1, s.sFlight},
      // The Time Machine: 1615 wide, front 500, horizon 285.
      {18, 1, 810, 285, 1, 19, 800, 500, 1, s.sFlight},
      {18, 2, 1665, 400, 1, 22, 1165, 335, -1, s.sElevator},
      {18, 3, 800, 575, 1, 22, 1165, 335, -1, s.sElevator},
      {18, 4, -50, 400, 1, 22, 1165, 335, -1, s.sElevator},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "location " << c.location << " door " << c.door);
    ShowDoors(c.location);
    players.pX[1] = c.leaveX;
    players.pY[1] = players.pGround[1] = c.leaveY;
    players.pFrictionY[1] = 11;  // a back-wall door needs the push; the others ignore it
    scr.go = 0;
    FindExits(1);
    EXPECT_EQ(scr.go, c.door);
    EXPECT_EQ(doors.doorDestination[Row(c.door)], c.destination);
    EXPECT_EQ(doors.doorSound[Row(c.door)], c.sound);
    const DoorArrivalPoint at = DoorArrival(Door(c.door), c.location, c.leaveX, c.leaveY, c.facing);
    EXPECT_DOUBLE_EQ(at.x, c.x);
    EXPECT_DOUBLE_EQ(at.y, c.y);
    EXPECT_EQ(at.facing, c.arrivalFacing);
  }
  EXPECT_EQ(doors.no_doors, 6);  // the Time Machine's
}

TEST_F(DoorsTest, TheTimeMachinesLogPanelsLeadNowhereButAsk) {
  ShowDoors(18);
  for (const int v : {5, 6}) {
    SCOPED_TRACE(v);
    const DoorRow door = Door(v);
    EXPECT_EQ(door.destination, v == 5 ? kDoorRecordTime : kDoorTravelBack);
    EXPECT_EQ(door.destinX, 0);
    EXPECT_EQ(door.destinY, 0);
    EXPECT_EQ(doors.doorSound[Row(v)], sounds.sDoor);
    // Nobody moves through it.
    const DoorArrivalPoint at = DoorArrival(door, 18, 240, 285, -1);
    EXPECT_DOUBLE_EQ(at.x, 240);
    EXPECT_DOUBLE_EQ(at.y, 285);
    promo = {};
    players.pX[1] = v == 5 ? 240 : 1375;
    players.pY[1] = players.pGround[1] = 285;
    players.pFrictionY[1] = 11;
    scr.go = 0;
    FindExits(1);
    EXPECT_EQ(scr.go, 0);
    EXPECT_EQ(promo.matchPromo, kPromoRecordTime);  // no snapshot yet
  }
}

}  // namespace
