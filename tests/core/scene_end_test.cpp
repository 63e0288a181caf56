/*
 * Checks what happens when a scene ends: which screen follows, which sound plays, and where the
 * user's character stands next. Most tests set the global game state, put a code in scr.go, call
 * ApplySceneOutcome and read the globals back; the door tests call DoorMove directly. Code 1
 * leaves by door 1, codes above 100 leave by a tunnel end, and negative codes stand for the other
 * ways out. The last test runs EndScene on a scene with people in it, to see the old scene written
 * back and the new one built.
 */
#include "core/scene_end.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bodies/person_test_support.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/game_screen.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "frontend/editor_state.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/sound.h"
#include "test_support.h"
#include "ui/music.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/camera.h"
#include "world/door_table.h"
#include "world/lighting.h"
#include "world/locations.h"
#include "world/tunnels.h"

namespace {

using hallowmere_test::GameTest;

// Record is a plain function with no access to the fixture, so its list lives at file level and
// SetUp has to empty it.
std::vector<std::string> played;
void Record(const SoundName& sound, double /*volume*/) { played.push_back(sound); }

constexpr int kUser = 5, kHall = 12, kTrain = 13, kBar = 37;

class SceneEndTest : public GameTest {
 protected:
  // Tests that loop over cases call this again for each one, so whatever a case changes must be
  // put back here or in GameTest::SetUp. The state it leaves is a running game in mode 1, with the
  // user at (300, 350) in location 1, facing 1.
  void SetUp() override {
    GameTest::SetUp();
    played.clear();
    effectSink = Record;
    platform::SetLogSink([this](platform::LogLevel, const std::string& l) { log.push_back(l); });
    // Each sound gets its own name so that a test can tell from the played list which one was
    // chosen.
    sounds.sDoor = "DoorSound";
    sounds.sFall = "FallEffect";
    sounds.sPage = "PageSound";
    sounds.sTransformation = "TransformSound";
    scr.screen = ScreenId::kGame;
    gam.gamMode = 1;
    gam.gamActive = 1;
    gam.gamChar = kUser;
    gam.gamLocation = 1;
    roster.charLocation[kUser] = 1;
    roster.charX[kUser] = 300;
    roster.charY[kUser] = 350;
    roster.charDir[kUser] = 1;
    roster.charAnim[kUser] = 0;
    roster.charAnimFrame[kUser] = 1;
  }
  void TearDown() override {
    platform::SetTickRate(30);  // the platform's start rate, which other suites expect
    effectSink = nullptr;
    // The sink captures this fixture, so it must be gone before the fixture is destroyed.
    platform::SetLogSink(nullptr);
  }
  // Door n of the location shown, leading to dest with the arrival fields given.
  static void Door(int n, int dest, double x, double y, double dir = NAN) {
    // The door count only grows here, so doors can be added in any order. A direction left as NaN
    // means the door sets no facing of its own.
    doors.no_doors = std::max(doors.no_doors, n);
    doors.doorDestination[n] = dest;
    doors.doorDestinX[n] = x;
    doors.doorDestinY[n] = y;
    doors.doorDestinDir[n] = dir;
    doors.doorSound[n] = "StairSound";
  }
  std::vector<std::string> log;
};

// Every GoCode's next screen, in both modes and with the saving option both ways.
TEST_F(SceneEndTest, RoutesEachCodeToItsScreen) {
  struct Case {
    int go, mode, saving;
    int screen, newScreen, agenda;
    const char* sound;  // "" none
  };
  // Matches no value expected from a route, so finding it afterwards shows that the field was left
  // alone.
  constexpr int kUnset = -7;
  // In mode 1 a door leads through the map screen when saving is on, with the game as the screen
  // after it, and straight to the game when saving is off. In mode 0 each code listed ends at the
  // match setup with agenda 2. Codes -100 and -101 pass their number on as the agenda: -101 gives
  // 101.
  const Case cases[] = {
      {1, 1, 1, ScreenId::kMap, ScreenId::kGame, kUnset, "StairSound"},
      {1, 1, 0, ScreenId::kGame, kUnset, kUnset, "StairSound"},
      {1, 0, 1, ScreenId::kMatchSetup, ScreenId::kGame, 2, "StairSound"},
      {101, 1, 0, ScreenId::kGame, kUnset, kUnset, "FallEffect"},
      {101, 1, 1, ScreenId::kMap, ScreenId::kGame, kUnset, "FallEffect"},
      {-1, 1, 1, ScreenId::kSave, ScreenId::kTitles, kUnset, ""},
      {-1, 0, 1, ScreenId::kMatchSetup, kUnset, 2, ""},
      {-2, 1, 1, ScreenId::kGame, kUnset, kUnset, ""},
      {-2, 0, 1, ScreenId::kMatchSetup, kUnset, 2, ""},
      {-3, 1, 1, ScreenId::kEditor, kUnset, 0, "DoorSound"},
      {-3, 0, 1, ScreenId::kMatchSetup, kUnset, 2, "DoorSound"},
      {-4, 1, 1, ScreenId::kGame, kUnset, kUnset, ""},
      {-5, 1, 1, ScreenId::kGame, kUnset, kUnset, ""},
      {-4, 0, 1, ScreenId::kMatchSetup, kUnset, 2, ""},
      {-6, 1, 1, ScreenId::kEditSelect, kUnset, 0, "PageSound"},
      {-100, 1, 1, ScreenId::kTimeMachine, kUnset, 100, "TransformSound"},
      {-101, 1, 1, ScreenId::kTimeMachine, kUnset, 101, "TransformSound"},
      {-101, 0, 1, ScreenId::kMatchSetup, kUnset, 2, "TransformSound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("go " + std::to_string(c.go) + " mode " + std::to_string(c.mode) + " saving " +
                 std::to_string(c.saving));
    SetUp();
    gam.gamMode = c.mode;
    opt.optSaving = c.saving;
    // Code 101 means tunnel end 1, so at least one end has to exist.
    tunnels.tunnelStock = 1;
    Door(1, 3, 100, 300);
    scr.go = c.go;
    scr.newScreen = scr.screenAgenda = kUnset;
    // Rate 30 and theme 3 both differ from the menus' 15 and 1, so a switch to the menu values, or
    // a missing one, shows up below.
    platform::SetTickRate(30);
    music.chThemePlaying = 3;
    ApplySceneOutcome();
    // Toward the save screen or the fight-scene setup the menus' rate and theme come back.
    const bool menus = c.screen == ScreenId::kSave || c.screen == ScreenId::kMatchSetup;
    EXPECT_EQ(platform::TickRate(), menus ? 15 : 30);
    EXPECT_EQ(music.chThemePlaying, menus ? 1 : 3);
    EXPECT_EQ(scr.screen, c.screen);
    EXPECT_EQ(scr.newScreen, c.newScreen);
    EXPECT_EQ(scr.screenAgenda, c.agenda);
    // The whole list is compared, so a second sound fails as well as a wrong one.
    EXPECT_EQ(played, c.sound[0] ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
  }
}

// The scene loops play on only through the map screen; the telephone never does.
TEST_F(SceneEndTest, LoopsStopUnlessTheMapScreenFollows) {
  struct Case {
    int go, mode, saving;
    bool kept;
  };
  // By the routes tested above, these four lead to the map, the game, the match setup and the save
  // screen, in that order.
  for (const Case& c :
       {Case{1, 1, 1, true}, Case{1, 1, 0, false}, Case{1, 0, 1, false}, Case{-1, 1, 1, false}}) {
    SCOPED_TRACE("go " + std::to_string(c.go) + " mode " + std::to_string(c.mode));
    SetUp();
    gam.gamMode = c.mode;
    opt.optSaving = c.saving;
    Door(1, 3, 100, 300);
    music.chAtmos = music.chFire = music.chPhone = 7;  // no mixer channel: stopping is a no-op
    scr.go = c.go;
    ApplySceneOutcome();
    EXPECT_EQ(music.chAtmos, c.kept ? 7 : platform::sound::kNoChannel);
    EXPECT_EQ(music.chFire, c.kept ? 7 : platform::sound::kNoChannel);
    EXPECT_EQ(music.chPhone, platform::sound::kNoChannel);
  }
}

TEST_F(SceneEndTest, MirrorHandsTheUserToTheEditor) {
  scr.go = -3;
  ApplySceneOutcome();
  EXPECT_EQ(editor.editChar, kUser);
}

TEST_F(SceneEndTest, ExitWithADeadUserEndsTheCareer) {
  // The living user is the control: the same exit code must leave the game active and the user in
  // place.
  for (int dead : {0, 1}) {
    SCOPED_TRACE(dead);
    SetUp();
    roster.charDead[kUser] = dead;
    scr.go = -1;
    ApplySceneOutcome();
    EXPECT_EQ(gam.gamActive, dead ? 0 : 1);
    EXPECT_EQ(roster.charLocation[kUser], dead ? 0 : 1);
  }
}

TEST_F(SceneEndTest, FightSceneGivesEveryoneTheirOldTeamBack) {
  gam.gamMode = 0;
  // The first and last roster entries are used, so a loop that stops short at either end is
  // caught.
  roster.charTeam[1] = 2, roster.charOldTeam[1] = 1;
  roster.charTeam[no_chars] = 1, roster.charOldTeam[no_chars] = 0;
  scr.go = -2;
  ApplySceneOutcome();
  EXPECT_EQ(roster.charTeam[1], 1);
  EXPECT_EQ(roster.charTeam[no_chars], 0);
}

TEST_F(SceneEndTest, RecordsTheCameraAndSettlesAWar) {
  // The scene's camera and location must be copied into the game state, and the location's threat
  // of -1 must go back to 0.
  cam.camX = -250, cam.camY = -40;
  locations.mapThreat[1] = -1;
  scr.go = -2;
  ApplySceneOutcome();
  EXPECT_EQ(gam.gamCamX, -250);
  EXPECT_EQ(gam.gamCamY, -40);
  EXPECT_EQ(gam.gamOldLocation, 1);
  EXPECT_EQ(locations.mapThreat[1], 0);
}

TEST_F(SceneEndTest, LeavingTheBarSetsTheLightAtOnce) {
  gam.gamLocation = kBar;
  roster.charLocation[kUser] = kBar;
  Door(1, 3, 100, 300);
  gam.gamHours = 12;
  // Starting both at -1 shows that the light was really set; alpha equal to target means no fade
  // is left to run.
  light.lightAlpha = light.lightTarget = -1;
  scr.go = 1;
  ApplySceneOutcome();
  EXPECT_EQ(gam.gamLocation, 3);
  EXPECT_NE(light.lightAlpha, -1);
  EXPECT_EQ(light.lightAlpha, light.lightTarget);
}

TEST_F(SceneEndTest, TunnelClimbsOutAndAnUnknownTunnelMovesNobody) {
  // Stock end 2 lies in location 3 at (400, 450).
  auto twoEnds = [] {
    tunnels.tunnelStock = 2;
    // Ends are numbered from 1, so two ends need three entries, with entry 0 unused.
    for (auto* column :
         {&tunnels.stock_tunnelLocation, &tunnels.stock_tunnelType, &tunnels.stock_tunnelX,
          &tunnels.stock_tunnelY, &tunnels.stock_tunnelStage, &tunnels.stock_tunnelDestination})
      column->assign(3, 0);
    tunnels.stock_tunnelLocation[2] = 3;
    tunnels.stock_tunnelX[2] = 400;
    tunnels.stock_tunnelY[2] = 450;
  };
  twoEnds();
  // 102 - 100 = 2, the end set up above. The user must take on the climbing animation as well as
  // the new place.
  scr.go = 102;
  ApplySceneOutcome();
  EXPECT_EQ(roster.charAnim[kUser], 113);
  EXPECT_EQ(roster.charAnimFrame[kUser], 78);
  EXPECT_EQ(roster.charLocation[kUser], 3);
  EXPECT_EQ(roster.charX[kUser], 400);
  EXPECT_EQ(roster.charY[kUser], 450);

  SetUp();
  twoEnds();
  // End 3 is past the stock of 2, so the user's animation must stay at 0 and a line must be
  // logged.
  scr.go = 103;
  ApplySceneOutcome();
  EXPECT_EQ(roster.charAnim[kUser], 0);
  EXPECT_FALSE(log.empty());
}

// Where the user arrives through a door, and facing which way.
TEST_F(SceneEndTest, DoorArrivals) {
  const double w3 = locations.mapWidth[3], h3 = locations.mapHeight[3],
               hz3 = locations.mapHorizon[3];
  const double w1 = locations.mapWidth[1], h1 = locations.mapHeight[1],
               hz1 = locations.mapHorizon[1];
  struct Case {
    const char* what;
    double x, y, dir;
    double wantX, wantY;
    int wantDir;
  };
  // How far down the floor the user stands, from 0 at the horizon to 1 at the front edge. With a
  // horizon of 200 and a height of 400, say, y 350 gives 0.75.
  const double f = (350 - hz1) / (h1 - hz1);
  // A door x or y of 0 is no coordinate but a request to keep the user's relative position, scaled
  // to the new location's size. Results are cut to whole numbers. A wantDir of 0 leaves the facing
  // to be worked out below.
  const Case cases[] = {
      {"fixed point, near the left end", 40, 300, NAN, 40, 300, 1},
      {"fixed point, near the right end", w3 - 40, 300, NAN, std::trunc(w3 - 40), 300, -1},
      {"own facing wins", 40, 300, -1, 40, 300, -1},
      {"keeps the relative depth", 40, 0, NAN, 40, std::trunc(hz3 + (h3 - hz3) * f), 1},
      {"keeps the relative floor position", 0, 300, NAN, std::trunc(w3 * 300 / w1), 300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Door(1, 3, c.x, c.y, c.dir);
    DoorMove(1);
    EXPECT_EQ(roster.charLocation[kUser], 3);
    EXPECT_EQ(gam.gamLocation, 3);
    EXPECT_EQ(roster.charX[kUser], c.wantX);
    EXPECT_EQ(roster.charY[kUser], c.wantY);
    const double x = roster.charX[kUser];
    // Without a facing from the door, the user turns inward: 1 in the left quarter, -1 in the
    // right quarter. Between them the 1 from SetUp stays.
    const int expectDir = c.wantDir != 0 ? c.wantDir : (x < w3 / 4 ? 1 : x > w3 * 3 / 4 ? -1 : 1);
    EXPECT_EQ(roster.charDir[kUser], expectDir);
  }
}

TEST_F(SceneEndTest, HallDoorToTheClassroomFollowsItsLayout) {
  for (int layout : {1, 3}) {
    SCOPED_TRACE(layout);
    SetUp();
    gam.gamLocation = kHall;
    locations.mapFormation[kClassroom] = layout;
    // The door's own x of 400 must lose to the layout's: 700 for layout 3, 150 for layout 1.
    Door(1, kClassroom, 400, 300);
    DoorMove(1);
    EXPECT_EQ(roster.charLocation[kUser], kClassroom);
    EXPECT_EQ(roster.charX[kUser], layout == 3 ? 700 : 150);
  }
}

TEST_F(SceneEndTest, TrainDoorsPastTheFirstLeadToAFreshStop) {
  struct Case {
    int door;
    bool front;  // arrives on the front edge
  };
  for (const Case& c : {Case{2, false}, Case{3, false}, Case{4, true}}) {
    SCOPED_TRACE(c.door);
    SetUp();
    gam.gamLocation = kTrain;
    for (int n = 1; n <= c.door; ++n) Door(n, 9, 100, 300);
    // The stop is random, so it is drawn once to learn it, then the seed is set again so that
    // DoorMove draws the same one. This holds only while DoorMove takes no other draw before it.
    SeedRandom(77);
    const int stop = GetTrainDestination();
    SeedRandom(77);
    DoorMove(c.door);
    ASSERT_EQ(roster.charLocation[kUser], stop);
    const double w = locations.mapWidth[stop];
    // Door 2 arrives 25 from the left end, door 3 25 from the right end, and door 4 in the middle,
    // on the front edge.
    const double want = c.door == 2 ? 25 : c.door == 3 ? w - 25 : w / 2;
    EXPECT_EQ(roster.charX[kUser], std::trunc(want));
    if (c.front) {
      EXPECT_EQ(roster.charY[kUser], locations.mapHeight[stop]);
    }
  }
  SetUp();
  gam.gamLocation = kTrain;
  // The first train door is an ordinary one and keeps its stored destination.
  Door(1, 9, 100, 300);
  DoorMove(1);
  EXPECT_EQ(roster.charLocation[kUser], 9);
}

TEST_F(SceneEndTest, UnknownDoorMovesNobody) {
  Door(1, 3, 100, 300);
  // Door 4 is past the count of 1, and 999 is no location. Each attempt must log one line and
  // leave the user where he stood.
  DoorMove(4);
  doors.doorDestination[1] = 999;
  DoorMove(1);
  EXPECT_EQ(roster.charLocation[kUser], 1);
  EXPECT_EQ(roster.charX[kUser], 300);
  EXPECT_EQ(log.size(), 2u);
}

// A whole scene end through a door: the persons go back to the roster, and the next scene is
// built at the far side.
class SceneEndWholeTest : public hallowmere_test::PersonTest {
 protected:
  // The scene that EndScene builds can leave these globals set, so they are cleared before the
  // base fixture takes its own state down.
  void TearDown() override {
    InstallTickHandler(nullptr);
    music.gBlackout = nullptr;
    PersonTest::TearDown();
  }
};

TEST_F(SceneEndWholeTest, DoorEndsTheSceneAndBuildsTheNextOne) {
  gam.gamLocation = 1;
  gam.gamChar = 1;
  // With saving off the door skips the map screen, so the next scene is built within the same
  // call.
  opt.optSaving = 0;
  for (int c = 1; c <= 2; ++c) {
    MakeCharacter(c, 100 + 10 * c, 300);
    roster.charLocation[c] = 1;
  }
  // A running mission holds its target where it stands through the off-screen moves.
  gam.gamMission = 6;
  mission.missionTarget = 2;
  SetUpGame();
  ASSERT_EQ(players.no_plays, 2);
  // Finds the other person's slot without relying on the order in which the scene was filled.
  const int other = players.pChar[1] == 1 ? 2 : 1;
  // The roster has this character at 120, so 222 can reach it only by being copied back from the
  // scene.
  players.pX[other] = 222;
  doors.no_doors = 1;
  doors.doorDestination[1] = 3;
  doors.doorDestinX[1] = 100;
  doors.doorDestinY[1] = 300;
  scr.go = 1;
  EndScene();
  EXPECT_EQ(roster.charX[2], 222);
  EXPECT_EQ(roster.charLocation[1], 3);
  EXPECT_EQ(gam.gamOldLocation, 1);
  EXPECT_EQ(gam.gamLocation, 3);
  EXPECT_EQ(scr.screen, ScreenId::kGame);
  // The code must be cleared, or the new scene would start with the old exit still pending.
  EXPECT_EQ(scr.go, 0);
  EXPECT_EQ(players.pChar[1], 1);
  EXPECT_EQ(players.pX[1], 100);
}

}  // namespace
