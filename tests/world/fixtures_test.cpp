// The fixtures' own rules: the cells and their doors, the vehicles, the time-log panels, the
// jukebox, the shower, the Classroom's re-roll and the hidden cage.
#include "world/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "platform/display.h"
#include "platform/text_field.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "world/arena.h"
#include "world/blocks.h"
#include "world/locations.h"

namespace {

// Drives the fixture code tick by tick and checks the state it leaves in the shared globals. A
// test builds a small scene with helpers such as EnterPrison, Person or VehicleScene, sets a
// speed, target or clock, then calls the manager, often in a loop, and compares the numbers and
// clips. Sounds go through effectSink to Record, which appends them to this list for Count to read
// back. The list and the stage outlast a single test, so SetUp empties both before anything is
// built.
std::vector<std::pair<SoundName, double>> played;
void Record(const SoundName& sound, double volume) { played.emplace_back(sound, volume); }

// Adds up over everything recorded since SetUp, so a later check sees the running total: the door
// test expects 1 after the opening and 2 after the shutting.
int Count(const std::string& sound) {
  int n = 0;
  for (const auto& p : played) n += p.first == sound;
  return n;
}

class FixturesTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearStage();
    // A fixed seed makes the random door openings, arrivals and take-offs repeat from run to run,
    // so the long loops below meet the same events each time.
    SeedRandom(20261226);
    played.clear();
    effectSink = Record;
    // Known names are given here so that Count has something definite to match; the managers play
    // whatever these fields hold.
    sounds.sCellDoor = "CellDoorSound";
    sounds.sTrain = "TrainSound";
    sounds.sFlight = "FlightSound";
  }
  void TearDown() override {
    // Without this, sounds made by later tests in the same program would still be sent to Record.
    effectSink = nullptr;
    platform::ClearStage();
  }

  // The Prison Block as the assembly leaves it, with plain clips for the doors.
  void EnterPrison() {
    gam.gamLocation = 14;
    // InsideCell answers 0 for every point while this count is 0, so it must be set before people
    // can be found in cells.
    fixtures.no_cells = kCells;
    for (int c = 1; c <= kCells; ++c) {
      fixtures.cellSprite[static_cast<size_t>(c)] =
          platform::Stage().AddChild(platform::CreateContainer());
      // This is the height of a fully shut door: -143 + 100 * 1.92 = 49.
      fixtures.cellSprite[static_cast<size_t>(c)]->y = 49;
    }
  }

  // A person standing at (x, ground).
  static int Person(int n, double x, double ground) {
    // Taking the larger number keeps earlier people in the count when a lower-numbered one is
    // placed after them.
    players.no_plays = std::max(players.no_plays, n);
    players.pX[static_cast<size_t>(n)] = x;
    players.pGround[static_cast<size_t>(n)] = ground;
    // The pair 7 and 3 is only a marker: a stopping door turns it into 0 and -1, so a test can
    // tell who was reached.
    players.pAgenda[static_cast<size_t>(n)] = 7;
    players.pOldAgenda[static_cast<size_t>(n)] = 3;
    return n;
  }

  // A background that holds only a vehicle part.
  static platform::Clip* VehicleScene(int location, double width) {
    gam.gamLocation = location;
    arena.arenaWidth = width;
    arena.gBGClip = platform::Stage().AddChild(platform::CreateContainer());
    auto vehicle = platform::CreateContainer();
    vehicle->name = "Vehicle";
    // The background takes over the container, and the returned pointer lets a test compare the
    // clip's position with the stored one.
    return arena.gBGClip->AddChild(std::move(vehicle));
  }
};

TEST_F(FixturesTest, ACellHoldsThePointsBetweenItsWallsAndBehindItsBars) {
  fixtures.no_cells = kCells;
  struct Case {
    int x, y, cell;
  };
  // The centres are 184, 504 and 824, then 1576, 1896 and 2216. A point 149 from a centre is
  // inside and one 150 away is not: 184 + 149 = 333 is in cell 1, 334 in none. In depth, 264 still
  // counts and 265 does not.
  const Case cases[] = {
      {184, 210, 1},  {35, 0, 1},     {333, 264, 1},   {334, 200, 0},   // the span's end is out
      {504, 210, 2},  {824, 210, 3},  {975, 210, 0},   {1200, 200, 0},  // the corridor
      {1576, 210, 4}, {1427, 210, 4}, {1896, -500, 5},                  // no limit toward the back
      {2216, 264, 6}, {500, 265, 0},  {500, 300, 0},  // on or in front of the bars
  };
  for (const Case& c : cases) EXPECT_EQ(InsideCell(c.x, c.y), c.cell) << c.x << ", " << c.y;

  fixtures.no_cells = 0;
  EXPECT_EQ(InsideCell(184, 210), 0);  // no cells in the scene shown

  // The positions are known before the Prison Block is ever shown, and re-measured on entry.
  EXPECT_EQ(Fixtures{}.cellX[4], 1576);
  // Clearing the positions first proves that the values checked below come from MeasureCells and
  // not from the defaults.
  fixtures.cellX.fill(0);
  fixtures.cellY.fill(0);
  MeasureCells();
  for (int c = 1; c <= kCells; ++c) {
    // Cells stand 320 apart in two groups of three. For cell 5 this gives 1576 + 320 * (4 % 3) =
    // 1896.
    EXPECT_EQ(fixtures.cellX[static_cast<size_t>(c)], (c <= 3 ? 184 : 1576) + 320 * ((c - 1) % 3));
    EXPECT_EQ(fixtures.cellY[static_cast<size_t>(c)], 210);
  }
}

TEST_F(FixturesTest, AnOpeningDoorSlidesUpInFiveTicksThenStopsWithOneSoundAndARattle) {
  EnterPrison();
  // The clock must not be 0 here, or the door would stop without sound or rattle.
  scr.gotim = 500;
  const int inmate = Person(2, 504, 210);
  // Same x as the inmate, but y 300 is in front of the bars, so this person belongs to no cell and
  // must keep the old agenda.
  const int outside = Person(3, 504, 300);
  // A lock of 100 is shut and 0 is open, so a negative speed opens the door.
  fixtures.cellLockSpeed[2] = -20;
  const double expected[] = {80, 60, 40, 20, 0};
  for (double lock : expected) {
    ManageCells();
    EXPECT_EQ(fixtures.cellLocked[2], lock);
    // The sprite follows the lock on the same tick: at 80 it stands at -143 + 153.6 = 10.6, and at
    // 0 it reaches -143.
    EXPECT_EQ(fixtures.cellSprite[2]->y, -143 + lock * 1.92);
    // The inmate is left alone even on the tick that brings the lock to 0; only the stop on the
    // following tick changes the agenda.
    EXPECT_EQ(players.pOldAgenda[static_cast<size_t>(inmate)], 3) << "still shut enough";
  }
  EXPECT_EQ(Count("CellDoorSound"), 0);
  ManageCells();  // the sixth tick stops it
  EXPECT_EQ(fixtures.cellLockSpeed[2], 0);
  EXPECT_EQ(Count("CellDoorSound"), 1);
  EXPECT_EQ(players.pAgenda[static_cast<size_t>(inmate)], 0);
  EXPECT_EQ(players.pOldAgenda[static_cast<size_t>(inmate)], -1);
  EXPECT_EQ(players.pOldAgenda[static_cast<size_t>(outside)], 3);

  // The rattle swings down to -2, up to about 1, and dies away at 0 with the door open.
  double low = 0, high = 0;
  for (int t = 0; t < 30; ++t) {
    // Reading before the tick includes the value left by the stopping tick itself, which a reading
    // afterwards would miss.
    low = std::min(low, fixtures.cellShakeY[2]);
    high = std::max(high, fixtures.cellShakeY[2]);
    ManageCells();
  }
  EXPECT_NEAR(low, -2, 1e-9);
  EXPECT_NEAR(high, 1, 1e-9);
  EXPECT_EQ(fixtures.cellShakeY[2], 0);
  EXPECT_EQ(fixtures.cellShakeSpeed[2], 0);
  EXPECT_EQ(fixtures.cellSprite[2]->y, -143);
  EXPECT_EQ(Count("CellDoorSound"), 1);

  // Shutting again: up to 100 and a second sound.
  fixtures.cellLockSpeed[2] = 20;
  // Five ticks of 20 bring the lock from 0 to 100 and the sixth stops it, as when opening.
  for (int t = 0; t < 6; ++t) ManageCells();
  EXPECT_EQ(fixtures.cellLocked[2], 100);
  EXPECT_EQ(fixtures.cellLockSpeed[2], 0);
  EXPECT_EQ(Count("CellDoorSound"), 2);
}

TEST_F(FixturesTest, DoorsStoppingBeforeTheSceneHasBegunMakeNoSound) {
  EnterPrison();
  scr.gotim = 0;  // the assembly's own step: nothing rolls, nothing sounds
  fixtures.cellLockSpeed[5] = -20;
  for (int t = 0; t < 300; ++t) ManageCells();
  EXPECT_EQ(fixtures.cellLocked[5], 0);
  // The other doors are still shut after 300 ticks, which shows that no random opening starts
  // while the clock is at 0.
  for (int c : {1, 2, 3, 4, 6}) EXPECT_EQ(fixtures.cellLocked[static_cast<size_t>(c)], 100);
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(fixtures.cellShakeSpeed[5], 0);
}

TEST_F(FixturesTest, TheUsersOwnCellStaysShutEarlyOnAndDuringTheLockingUpTalks) {
  struct Case {
    int gotim, promo;
    bool userCellOpens;
  };
  const Case cases[] = {
      {100, 0, false},  // the first 200 counted ticks
      {300, 0, true},   // later it opens like any other
      {300, 1034, false}, {300, 1035, false}, {300, 216, false},
  };
  for (const Case& c : cases) {
    // The previous case leaves doors open or moving, and EnterPrison does not reset locks or
    // speeds.
    fixtures = {};
    EnterPrison();
    players.matchPlayer = Person(1, 824, 210);  // in cell 3
    scr.gotim = c.gotim;
    promo.matchPromo = c.promo;
    bool userOpened = false, otherOpened = false;
    // Openings are random and rare per tick, so the loop is long enough for one to show up
    // wherever it is allowed.
    for (int t = 0; t < 20000; ++t) {
      ManageCells();
      userOpened = userOpened || fixtures.cellLocked[3] < 100;
      // Cells 1 and 6 act as a control: if they open while cell 3 stays shut, the user's own cell
      // was held back and the rolls were running.
      otherOpened = otherOpened || fixtures.cellLocked[1] < 100 || fixtures.cellLocked[6] < 100;
    }
    EXPECT_EQ(userOpened, c.userCellOpens) << c.gotim << " " << c.promo;
    EXPECT_TRUE(otherOpened) << "another cell may open";
  }
}

TEST_F(FixturesTest, DuringTheWardensTalkNoDoorStartsOpeningButAnOpeningOneGoesOn) {
  EnterPrison();
  scr.gotim = 300;
  promo.matchPromo = 217;
  fixtures.cellLockSpeed[4] = -20;
  for (int t = 0; t < 6; ++t) ManageCells();
  EXPECT_EQ(fixtures.cellLocked[4], 0);
  // The speed is already 0 after the stop, so setting the lock alone leaves the door at rest; from
  // here only a new roll could open it.
  fixtures.cellLocked[4] = 100;  // shut it again by hand
  for (int t = 0; t < 20000; ++t) ManageCells();
  for (int c = 1; c <= kCells; ++c) EXPECT_EQ(fixtures.cellLocked[static_cast<size_t>(c)], 100);
}

TEST_F(FixturesTest, ARattleStartsFromWhereTheDoorIs) {
  fixtures.cellShakeY[1] = 1;
  ShakeCellDoor(1, -2);
  EXPECT_EQ(fixtures.cellShakeTY[1], -2);
  // The sign follows the way to the target: from 1 down to -2 the speed is -1.
  EXPECT_EQ(fixtures.cellShakeSpeed[1], -1);
  ShakeCellDoor(0, -2);  // no cell: ignored
  ShakeCellDoor(7, -2);
  // Cells count from 1, so slot 0 belongs to none, and a call for cell 0 that was not ignored
  // would show up here.
  EXPECT_EQ(fixtures.cellShakeTY[0], 0);
}

// Motion alone, in a place without the rolls.
TEST_F(FixturesTest, TheTrainStopsExactlyAtItsTargetOrRunsThroughRoundTheEnds) {
  // The track runs from -W to 2W, that is -1152 to 2304. A target of -2W = -2304 can't be reached,
  // so that train leaves at one end and comes back in at the other.
  const double W = 1152;
  struct Case {
    double from, to;
    bool arrives;
  };
  const Case cases[] = {
      {800, -W, true},       // leaves westward and waits off the floor
      {2 * W, 800, true},    // comes in from the east
      {800, -2 * W, false},  // runs through, coming back in at 2W
  };
  for (const Case& c : cases) {
    platform::ClearStage();
    platform::Clip* train = VehicleScene(1, W);
    fixtures.mapVehicleX = c.from;
    fixtures.mapVehicleTX = c.to;
    // The speed is positive although the cases all head west: it is a magnitude, and the target
    // gives the direction.
    fixtures.mapVehicleSpeed = 1;
    bool wrapped = false, passed = false;
    double before = c.from;
    for (int t = 0; t < 2000; ++t) {
      ManageVehicles();
      const double x = fixtures.mapVehicleX;
      // The train moves west at no more than 50 a tick, so x can only rise by more than 60 when it
      // is put back at the far end.
      if (x > before + 60) wrapped = true;  // came back in at the far end
      // Checked on each tick because a train that overshot and came back would still end on its
      // target.
      if (c.arrives && (c.to < c.from ? x < c.to : x > c.to)) passed = true;
      EXPECT_LE(fixtures.mapVehicleSpeed, 50);
      EXPECT_GE(x, -W);
      EXPECT_LE(x, 2 * W);
      before = x;
    }
    EXPECT_EQ(train->x, fixtures.mapVehicleX);
    EXPECT_FALSE(passed) << c.to;
    if (c.arrives) {
      EXPECT_EQ(fixtures.mapVehicleX, c.to);
      EXPECT_FALSE(wrapped);
    } else {
      EXPECT_NE(fixtures.mapVehicleX, c.to);
      EXPECT_TRUE(wrapped);
    }
  }
}

TEST_F(FixturesTest, TheSubwaysRollsBringTheTrainInOnlyFromTheEastAndHoldItsDepth) {
  VehicleScene(4, 1152);
  // Position and target are equal, so the train starts at rest and only a roll can set it going.
  fixtures.mapVehicleX = fixtures.mapVehicleTX = 800;
  int arrivals = 0;
  for (int t = 0; t < 20000; ++t) {
    const double x = fixtures.mapVehicleX, target = fixtures.mapVehicleTX;
    ManageVehicles();
    // An arrival is the tick on which the target changes to 800 from something else, which is why
    // the old target is read before the call.
    if (fixtures.mapVehicleTX == 800 && target != 800) {
      ++arrivals;
      EXPECT_GT(x, 800);
    }
    EXPECT_EQ(fixtures.mapVehicleY, 222);
    EXPECT_EQ(fixtures.mapVehicleTY, 222);
  }
  EXPECT_GT(arrivals, 0);
  // Strictly more, because arrivals are not the only moves that sound.
  ASSERT_GT(Count("TrainSound"), arrivals);
  for (const auto& [sound, volume] : played) {
    EXPECT_GE(volume, 0.5);
    EXPECT_LE(volume, 1);
  }
}

TEST_F(FixturesTest, TheCraftDocksExactlyAndStaysAwayUntilItIsCalledBack) {
  platform::Clip* craft = VehicleScene(18, 1615);
  // Both are at the dock's height, so the craft starts at rest. Up is negative: -1000 is away and
  // -117 is docked.
  fixtures.mapVehicleY = fixtures.mapVehicleTY = -117;
  fixtures.mapVehicleSpeed = 0;
  int takeOffs = 0;
  for (int t = 0; t < 20000; ++t) {
    const double target = fixtures.mapVehicleTY;
    ManageVehicles();
    if (fixtures.mapVehicleTY == -1000 && target != -1000) ++takeOffs;
    EXPECT_GE(fixtures.mapVehicleY, -1000);
    EXPECT_LE(fixtures.mapVehicleY, -117);
    EXPECT_EQ(fixtures.mapVehicleX, 806);
    EXPECT_EQ(craft->y, fixtures.mapVehicleY);
  }
  EXPECT_GT(takeOffs, 0);
  EXPECT_GE(Count("FlightSound"), takeOffs);
  for (const auto& [sound, volume] : played) {
    EXPECT_GE(volume, 0.25);
    EXPECT_LE(volume, 1);
  }

  // Called back from far away, it slows into the dock without passing it.
  platform::ClearStage();
  // Location 1 has no rolls, so the target set by hand stays in force for the whole approach.
  VehicleScene(1, 1615);
  fixtures.mapVehicleY = -1000;
  fixtures.mapVehicleTY = -117;
  fixtures.mapVehicleSpeed = 1;
  for (int t = 0; t < 500; ++t) {
    ManageVehicles();
    // Tested inside the loop, since the last position alone would not show a dip below the dock.
    EXPECT_LE(fixtures.mapVehicleY, -117);
  }
  EXPECT_EQ(fixtures.mapVehicleY, -117);
}

TEST_F(FixturesTest, APlaceWithoutAVehicleLeavesTheVehicleAlone) {
  // The Subway has rolls of its own, so a train left unmoved here is due to the background lacking
  // a Vehicle part.
  gam.gamLocation = 4;
  arena.gBGClip = platform::Stage().AddChild(platform::CreateContainer());
  fixtures.mapVehicleX = 100;
  fixtures.mapVehicleTX = 800;
  for (int t = 0; t < 50; ++t) ManageVehicles();
  EXPECT_EQ(fixtures.mapVehicleX, 100);
  arena.gBGClip = nullptr;
  ManageVehicles();  // no background at all
  EXPECT_TRUE(played.empty());
}

TEST_F(FixturesTest, TheTrainsViewMovesOnRepeatsAndHaltsNowAndThen) {
  gam.gamLocation = 13;
  arena.gBGClip = platform::Stage().AddChild(platform::CreateContainer());
  auto layer = platform::CreateContainer();
  layer->name = "Parallax";
  platform::Clip* parallax = arena.gBGClip->AddChild(std::move(layer));
  auto viewOwner = platform::CreateContainer();
  viewOwner->name = "View";
  // The scenery sits two levels down, background to Parallax to View, and the test builds that
  // same nesting.
  platform::Clip* view = parallax->AddChild(std::move(viewOwner));
  int moving = 0, halted = 0;
  for (int t = 0; t < 5000; ++t) {
    const double before = view->x;
    ManageVehicles();
    // The offset stays above -kSceneryPeriod and never exceeds 0, so it starts over after one full
    // period.
    EXPECT_GT(view->x, -kSceneryPeriod);
    EXPECT_LE(view->x, 0);
    (view->x != before ? moving : halted) += 1;
    // The flag is read after the call and describes the tick just made: the view moves exactly
    // when it is set.
    EXPECT_EQ(view->x != before, fixtures.sceneryRunning);
  }
  EXPECT_GT(moving, 0);
  EXPECT_GT(halted, 0);
}

TEST_F(FixturesTest, TheTimeLogPanelsCrossFadeOverTwentyOneTicks) {
  arena.gBGClip = platform::Stage().AddChild(platform::CreateContainer());
  for (const char* name : {"CreateLog", "ReturnLog"}) {
    auto panel = platform::CreateContainer();
    panel->name = name;
    for (const char* part : {"TitleText", "TitleOutline", "TimeText", "DateText", "YearText"}) {
      auto field = platform::CreateTextField();
      field->name = part;
      panel->AddChild(std::move(field));
    }
    arena.gBGClip->AddChild(std::move(panel));
  }
  platform::Clip* create = arena.gBGClip->Child("CreateLog");
  platform::Clip* back = arena.gBGClip->Child("ReturnLog");
  auto text = [](platform::Clip* panel, const char* part) {
    return panel->Child(part)->AsTextField()->Text();
  };

  std::vector<int> counters;
  // The counter climbs from 1 to 10, jumps to -10 and climbs back to 0: 10 + 10 + 1 = 21 ticks.
  // The jump is invisible because the alpha uses the absolute value, 1 on both sides.
  for (int t = 0; t < 21; ++t) {
    UpdateTimeLogs();
    counters.push_back(fixtures.mapAlphaTim);
    EXPECT_NEAR(create->Alpha(), std::abs(fixtures.mapAlphaTim) / 10.0, 1e-12);
    // The two panels always share one whole: at counter 3 they stand at 0.3 and 0.7.
    EXPECT_NEAR(back->Alpha() + create->Alpha(), 1, 1e-12);
  }
  EXPECT_EQ(counters.front(), 1);
  EXPECT_EQ(counters[9], 10);
  EXPECT_EQ(counters[10], -10);
  EXPECT_EQ(counters.back(), 0);

  // No snapshot: both panels offer to create one, with the present time.
  for (platform::Clip* panel : {create, back}) {
    EXPECT_EQ(text(panel, "TitleText"), "Create");
    EXPECT_EQ(text(panel, "TitleOutline"), "Create");
    const std::string time = text(panel, "TimeText");
    // Must stop the test on failure, because the length sum below means nothing without a colon.
    ASSERT_NE(time.find(':'), std::string::npos);
    // Counts the colon and what follows it: in "9:05" that is 4 - 1 = 3.
    EXPECT_EQ(time.size() - time.find(':'), 3u) << "minutes in two digits: " << time;
    EXPECT_FALSE(text(panel, "DateText").empty());
    EXPECT_EQ(text(panel, "YearText").size(), 4u);
  }
  // Filling in the log strings is what makes a snapshot exist for the panels; only ReturnLog
  // switches to it.
  gam.gamTimeLog = "9:05";
  gam.gamDateLog = "3rd March";
  gam.gamYearLog = "2025";
  UpdateTimeLogs();
  EXPECT_EQ(text(back, "TitleText"), "Return");
  EXPECT_EQ(text(back, "TimeText"), "9:05");
  EXPECT_EQ(text(back, "DateText"), "3rd March");
  EXPECT_EQ(text(back, "YearText"), "2025");
  EXPECT_EQ(text(create, "TitleText"), "Create");
}

TEST_F(FixturesTest, TheJukeboxAndTheShowerAnswerOnlyInTheirPlaces) {
  arena.arenaHorizon = 215;
  struct Case {
    int location;
    double x, ground;
    int jukebox;
  };
  // The reach is 34 to either side of 520, so 486 and 554 both count. In depth, 219 is near enough
  // and 220 is not.
  const Case cases[] = {
      {37, 520, 215, 1}, {37, 486, 219, 1}, {37, 485, 215, 0},  // 35 away is too far
      {37, 554, 215, 1}, {37, 520, 220, 0},                     // the ground line at horizon + 5
      {1, 520, 215, 0},
  };
  for (const Case& c : cases) {
    gam.gamLocation = c.location;
    Person(1, c.x, c.ground);
    EXPECT_EQ(JukeBoxVicinity(1), c.jukebox) << c.location << " " << c.x << " " << c.ground;
  }
  EXPECT_EQ(JukeBoxVicinity(-1), 0);
  EXPECT_EQ(JukeBoxVicinity(kMaxPlays + 1), 0);

  struct Spot {
    int location;
    double x, y;
    int under;
  };
  // The fractions show that the limits are not rounded: 249.9 is under the shower and 250 is not,
  // 215.5 is and 216 is not.
  const Spot spots[] = {{5, 148, 200, 1},   {5, 249.9, 215, 1}, {5, 250, 200, 0},
                        {5, 100, 215.5, 1}, {5, 100, 216, 0},   {4, 148, 200, 0}};
  for (const Spot& s : spots) {
    gam.gamLocation = s.location;
    EXPECT_EQ(ShowerViable(s.x, s.y), s.under) << s.location << " " << s.x << " " << s.y;
  }
}

TEST_F(FixturesTest, TheClassroomReRollPicksAFormationAndResetsItsSeatsAndBoard) {
  bool one = false, three = false;
  for (int i = 0; i < 200; ++i) {
    // Spoiled again on each pass, so that every re-roll has to do the reset itself.
    locations.mapBoard[2] = 2;
    locations.mapSeatColour[2] = 5;
    RandomizeClassrooms();
    const double f = locations.mapFormation[2];
    ASSERT_TRUE(f == 1 || f == 3) << f;
    (f == 1 ? one : three) = true;
    EXPECT_EQ(locations.mapSeatColour[2], 2);
    EXPECT_EQ(locations.mapBoard[2], 1);
  }
  EXPECT_TRUE(one && three);
  EXPECT_TRUE(std::isnan(locations.mapFormation[3])) << "only the Classroom has a formation";
}

TEST_F(FixturesTest, TheCageIsKeptOutOfPlayInTheSchoolYard) {
  gam.gamLocation = 7;
  fixtures.cageActive = 1;
  platform::Clip* piece = platform::Stage().AddChild(platform::CreateContainer());
  fixtures.cagePieces[1] = piece;
  blocks.no_blocks = 4;
  // Slot 0 is unused. CageCycle must clear blocks 1 to 3 and leave block 4 active.
  blocks.blockActive = {0, 1, 1, 1, 1, 0, 0, 0, 0};
  CageCycle();
  EXPECT_EQ(fixtures.cageActive, 0);
  EXPECT_FALSE(piece->visible);
  EXPECT_EQ(blocks.blockActive, (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0}));
}

}  // namespace
