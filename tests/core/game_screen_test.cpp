#include "core/game_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bodies/health_meter.h"
#include "bodies/person_test_support.h"
#include "control/menu_input.h"
#include "core/game_clock.h"
#include "core/screens.h"
#include "objects/scene_objects.h"
#include "storylines/missions.h"
#include "storylines/teams.h"
#include "ui/ad_service.h"
#include "ui/music.h"
#include "ui/text_slots.h"
#include "world/arena.h"
#include "world/fixtures.h"
#include "world/lighting.h"
#include "world/locations.h"
#include "world/tunnels.h"

namespace {

class GameScreenTest : public hallowmere_test::PersonTest {
 protected:
  void SetUp() override {
    PersonTest::SetUp();
    gameScene = {};
    clockRate = {};
    sceneObjects = {};
    fixtures = {};
    tunnels = {};
    meter = {};
  }
  void TearDown() override {
    InstallTickHandler(nullptr);
    music.gBlackout = nullptr;
    PersonTest::TearDown();
  }

  // A fresh state and an empty stage between two scenes of one test.
  void NewScene() {
    TearDown();
    SetUp();
  }

  // The game steps the last tick ran, in order (person sub-steps left out).
  std::vector<std::string> TickTrace() {
    stepTrace = {};
    stepTrace.on = true;
    GameScreen();
    std::vector<std::string> names;
    for (const std::string& s : stepTrace.steps)
      if (s.size() > 2 && s.ends_with(" 0")) names.push_back(s.substr(0, s.size() - 2));
    stepTrace.on = false;
    return names;
  }

  // Characters 1..count at the location; the user's character is `user`.
  void Crowd(int location, int count, int user) {
    gam.gamLocation = location;
    gam.gamChar = user;
    for (int c = 1; c <= count; ++c) {
      MakeCharacter(c, 100 + 10 * c, 300);
      roster.charLocation[c] = location;
    }
  }
};

TEST_F(GameScreenTest, TickRunsItsStepsInTheFixedOrder) {
  // Every kind present, so that every step runs.
  gam.gamLocation = 18;
  locations.mapThreat[18] = 5;
  sceneObjects = {
      .no_items = 1, .no_weaps = 1, .no_explosions = 6, .no_spurts = 30, .no_pools = 10};
  fixtures = {.no_cages = 1, .no_cells = 1};
  tunnels.no_tunnels = 1;
  const std::vector<std::string> all = {
      "PauseProcess",      "ManageMusic",    "ResetText",    "ManageTime",
      "ManageCamera",      "ManageLighting", "CageCycle",    "ManageCells",
      "UpdateTimeLogs",    "ManageVehicles", "ManageAtmos",  "FindGestures",
      "PlayerCycle",       "ItemCycle",      "WeaponCycle",  "TunnelCycle",
      "BulletCycle",       "ExplosionCycle", "SpurtCycle",   "PoolCycle",
      "UpdateHealthMeter", "DisplayClock",   "ManagePromos", "DepthSorting",
      "UpdateScreenBorder"};
  EXPECT_EQ(TickTrace(), all);
}

TEST_F(GameScreenTest, StepsWithNothingToDoAreLeftOut) {
  opt.optLighting = 0;
  opt.optDisplays = 0;
  sceneObjects.no_bullets = 0;
  gam.gamLocation = 1;
  const std::vector<std::string> bare = {"PauseProcess", "ManageMusic",  "ResetText",
                                         "ManageTime",   "ManageCamera", "ManageVehicles",
                                         "ManageAtmos",  "FindGestures", "PlayerCycle",
                                         "ManagePromos", "DepthSorting"};
  EXPECT_EQ(TickTrace(), bare);
}

TEST_F(GameScreenTest, PauseAndBackgroundStopTheScene) {
  struct Case {
    int screenPaused, matchPaused;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {1, 0, {}},
      {1, 1, {}},
      {0, 1, {"PauseProcess", "ManageMusic"}},
  };
  for (const Case& c : cases) {
    scr.screenPaused = c.screenPaused;
    gam.matchPaused = c.matchPaused;
    scr.gotim = 4;
    gam.gamClock = 3;
    EXPECT_EQ(TickTrace(), c.want);
    EXPECT_EQ(scr.gotim, 4);
    EXPECT_EQ(gam.gamClock, 3);
  }
}

TEST_F(GameScreenTest, ConversationStopsTheSceneCounterButNotTheClock) {
  promo.matchPromo = 127;  // the time machine's question: it has words, so it goes on
  GameScreen();
  EXPECT_EQ(scr.gotim, 0);
  EXPECT_EQ(gam.gamClock, 1);
  promo.matchPromo = 0;
  GameScreen();
  EXPECT_EQ(scr.gotim, 1);
}

TEST_F(GameScreenTest, MeterShowsWhoeverTheUserIsLinkedTo) {
  struct Case {
    int controller, controlling, want;
  };
  const Case cases[] = {{0, 0, 1}, {2, 0, 2}, {0, 3, 3}, {2, 3, 3}};
  for (const Case& c : cases) {
    players.no_plays = 3;
    players.matchPlayer = 1;
    players.pController[1] = c.controller;
    players.pControlling[1] = c.controlling;
    // Off the person cycle, which would cut a link whose controller holds no power.
    for (int p : {1, 2, 3}) players.pActive[p] = 0;
    GameScreen();
    EXPECT_EQ(meter.meterFoc, c.want);
  }
}

TEST_F(GameScreenTest, PopulationCapKeepsTheFirstInRosterOrderAndTheUser) {
  struct Case {
    int mode, population, present, user;
    int wantPlays;
  };
  const Case cases[] = {
      {1, 25, 30, 30, 6},  // the cap is 5; the user joins last, beyond it
      {1, 25, 30, 2, 5},   // the user is among the first five
      {1, 100, 30, 30, 21}, {1, 100, 12, 5, 12}, {0, 25, 30, 30, 30},  // a fight scene has no cap
  };
  for (const Case& c : cases) {
    roster = {};
    gam.gamMode = c.mode;
    opt.optPopulation = c.population;
    Crowd(7, c.present, c.user);
    roster.charLocation[c.present + 1] = 8;  // elsewhere: never present
    ChoosePeoplePresent();
    EXPECT_EQ(players.no_plays, c.wantPlays) << c.population << " " << c.present;
    for (int p = 1; p < players.no_plays; ++p) EXPECT_LT(players.pChar[p], players.pChar[p + 1]);
    EXPECT_EQ(
        players.pChar[players.no_plays == c.wantPlays && c.user > c.wantPlays - 1 ? players.no_plays
                                                                                  : c.user],
        c.user);
  }
}

// A running mission holds its target where it stands and the district's ruler stays in it, so
// the off-screen moves at entry leave this small cast in place.
void HoldCast(int target, int ruler) {
  gam.gamMission = kMissionDefeat;
  mission.missionTarget = target;
  locations.mapBoss[static_cast<std::size_t>(gam.gamLocation)] = ruler;
}

TEST_F(GameScreenTest, SetUpBuildsTheSceneAroundTheUser) {
  opt.optFX = 1;
  Crowd(1, 3, 2);
  HoldCast(1, 3);
  SetUpGame();
  EXPECT_EQ(players.no_plays, 3);
  EXPECT_EQ(players.matchPlayer, 2);
  EXPECT_EQ(arena.camFoc, 2);
  EXPECT_EQ(slots.no_textfields, 13);
  EXPECT_EQ(sceneObjects.no_explosions, 6);
  EXPECT_EQ(sceneObjects.no_spurts, 0);
  EXPECT_EQ(sceneObjects.no_pools, 0);
  EXPECT_EQ(sceneObjects.no_bullets, 20);
  EXPECT_NE(LiveMeter(), nullptr);
  EXPECT_EQ(players.pMessageText[2], "");  // only a fight scene tags the user
  ASSERT_NE(music.gBlackout, nullptr);
  EXPECT_FALSE(music.gBlackout->visible);
  EXPECT_EQ(CurrentTickHandler(), &GameScreen);
  EXPECT_EQ(scr.keytim, 10);
}

TEST_F(GameScreenTest, BurningCostumeSoundsTheFireLoopAndFlickersTheLight) {
  struct Case {
    int identity, headwear;
    bool burns;
  };
  const Case cases[] = {{kCivilian, 57, false}, {kSuper, 0, false}, {kSuper, 57, true}};
  for (const Case& c : cases) {
    NewScene();
    opt.optLighting = 1;
    gam.gamHours = 23;  // night: the light overlay shows
    Crowd(1, 1, 1);
    roster.charCostume[1] = c.identity;
    roster.charLimb[1][c.identity][kSlotHeadwear] = c.headwear;  // 57 a burning head
    InstantLighting();
    SetUpGame();
    ASSERT_NE(arena.gLighting, nullptr);
    // What the ambience and the lighting find as they start, gathered during the tick before.
    std::vector<double> fire, glow;
    stepTrace.on = true;
    stepTrace.onStep = [&](const std::string& name, int) {
      if (name == "ManageAtmos") fire.push_back(music.arenaFire);
      if (name == "ManageLighting")
        glow.push_back(light.lightOffsetR + light.lightOffsetG + light.lightOffsetB);
    };
    for (int t = 0; t < 3; ++t) GameScreen();
    stepTrace.onStep = nullptr;
    stepTrace.on = false;
    ASSERT_EQ(fire.size(), 3u);
    ASSERT_EQ(glow.size(), 3u);
    for (size_t t = 0; t < 3; ++t) {
      EXPECT_EQ(fire[t] > 0, c.burns) << c.identity << " tick " << t;
      EXPECT_EQ(glow[t] > 0, c.burns) << c.identity << " tick " << t;
    }
    if (c.burns) {
      EXPECT_GE(fire[2], 13 * 0.025 - 1e-9) << "a burning head at each limb step";
    }
    // The flicker lifts the overlay for the tick it was gathered for.
    EXPECT_EQ(arena.gLighting->Alpha() < light.lightAlpha - 1e-9, c.burns) << c.identity;
  }
}

TEST_F(GameScreenTest, SetUpAsksForAnAdvertOnlyOfAStartedService) {
  for (const char* key : {"", "AbCdEfGhIj"}) {
    NewScene();
    AdSettings settings;
    settings.appKey = key;
    StartAdService(settings);
    Crowd(1, 1, 1);
    logLines.clear();
    SetUpGame();
    EXPECT_EQ(Logged("Ad service not available in this build: load ignored"), ads.started) << key;
  }
}

TEST_F(GameScreenTest, EffectRingsFollowTheEffectsLevel) {
  struct Case {
    int fx, explosions, spurts, pools;
  };
  const Case cases[] = {{0, 0, 0, 0}, {1, 6, 0, 0}, {2, 6, 30, 0}, {3, 6, 30, 10}};
  for (const Case& c : cases) {
    NewScene();
    opt.optFX = c.fx;
    Crowd(1, 1, 1);
    SetUpGame();
    EXPECT_EQ(sceneObjects.no_explosions, c.explosions) << c.fx;
    EXPECT_EQ(sceneObjects.no_spurts, c.spurts) << c.fx;
    EXPECT_EQ(sceneObjects.no_pools, c.pools) << c.fx;
    EXPECT_EQ(sceneObjects.no_bullets, 20);
  }
}

TEST_F(GameScreenTest, ControllersGoOnlyToConnectedPorts) {
  struct Case {
    int device, multiplayer;
    std::array<int, 5> connected;
    std::array<int, 4> wantGamepad;  // persons 1-3; [0] unused
    std::array<int, 4> wantControl;
  };
  // Person 1 is the user's; the others are computer-controlled candidates.
  const Case cases[] = {
      {2, 3, {0, 0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}},  // nothing connected
      {2, 0, {0, 1, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}},  // no multiplayer
      {2, 3, {0, 0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}},  // port 2 without port 1
  };
  for (const Case& c : cases) {
    NewScene();
    opt.optGamepad = 1;
    opt.optDevice = c.device;
    opt.optMultiplayer = c.multiplayer;
    pads.padConnected = c.connected;
    Crowd(1, 3, 1);
    SetUpGame();
    for (int p = 1; p <= 3; ++p) {
      EXPECT_EQ(players.pGamepad[p], c.wantGamepad[p]) << p;
      EXPECT_EQ(players.pControl[p], c.wantControl[p]) << p;
    }
  }
}

TEST_F(GameScreenTest, PartnersFollowTheUserInStoryMode) {
  Crowd(1, 4, 2);
  roster.charPartner[2] = 3;  // the user's partner
  roster.charPartner[4] = 2;  // has the user as partner
  HoldCast(1, 4);             // the partner, 3, rejoins the user by itself
  // What the set-up gave them, seen as the first tick begins: the computer's own choices in
  // that tick may already send one wandering.
  static std::array<int, 5> agenda, focus;
  agenda.fill(-1);
  stepTrace.on = true;
  stepTrace.onStep = [](const std::string& name, int person) {
    if (name != "GetInput" || person != 1 || agenda[1] != -1) return;
    for (int p = 1; p <= 4; ++p) {
      agenda[p] = players.pAgenda[p];
      focus[p] = players.pFoc[p];
    }
  };
  SetUpGame();
  stepTrace.onStep = nullptr;
  stepTrace.on = false;
  for (int p : {3, 4}) {
    EXPECT_EQ(agenda[p], 1) << p;
    EXPECT_EQ(focus[p], 2) << p;
    EXPECT_EQ(players.pAcknowledge[p][2], 2) << p;
    EXPECT_EQ(players.pAcknowledge[2][p], 2) << p;
  }
  EXPECT_EQ(focus[1], 0);
}

TEST_F(GameScreenTest, SetUpForgetsTheUserOfTheSceneBefore) {
  Crowd(1, 3, 9);
  roster.charLocation[9] = 4;  // the user is elsewhere; the scene shows location 1
  gam.gamMode = 0;
  players.matchPlayer = 2;
  SetUpGame();
  EXPECT_EQ(players.matchPlayer, 0);
  EXPECT_EQ(arena.camFoc, 1);
}

TEST_F(GameScreenTest, FightSceneTagsTheUsersPerson) {
  gam.gamMode = 0;
  Crowd(1, 2, 1);
  SetUpGame();
  EXPECT_EQ(players.pMessageText[1], "Control");
  EXPECT_EQ(players.pMessageColour[1], kControlColour);
}

TEST_F(GameScreenTest, UserArrivingDeadOpensBlackAndFadesIn) {
  Crowd(1, 2, 1);
  roster.charDead[1] = 1;
  SetUpGame();
  EXPECT_EQ(roster.charDead[1], 0);
  EXPECT_EQ(players.pDead[1], 0);
  ASSERT_TRUE(music.gBlackout->visible);
  EXPECT_DOUBLE_EQ(music.gBlackout->Alpha(), 1);
  for (int t = 0; t < 99; ++t) GameScreen();
  EXPECT_TRUE(music.gBlackout->visible);
  GameScreen();
  EXPECT_FALSE(music.gBlackout->visible);
  EXPECT_EQ(scr.go, 0);
}

TEST_F(GameScreenTest, WhoHasLost) {
  struct Case {
    int mode, dead, anim, promo, promoFoc, cast1, cast2, count1, count2, active2;
    bool lost;
  };
  // Person 1 is the user's; person 2 a second fighter (pActive as given).
  const Case cases[] = {
      {1, 0, 0, 0, 0, 0, 0, 0, 0, 100, false},
      {1, 1, 0, 0, 0, 0, 0, 0, 0, 100, true},
      {1, 1, 100, 0, 0, 0, 0, 0, 0, 100, false},  // still in its death throes
      {1, 1, 101, 0, 0, 0, 0, 0, 0, 100, false},
      {1, 1, 0, 4, 1, 0, 0, 0, 0, 100, false},  // talking in a conversation
      {1, 1, 0, 4, 2, 0, 0, 0, 0, 100, true},   // a conversation of others
      {0, 0, 0, 0, 0, 3, 3, 2, 0, 100, true},   // one cast beaten: the fight ends
      {0, 0, 0, 0, 0, 3, 3, 2, 1, 100, false},
      {0, 0, 0, 4, 0, 3, 3, 2, 0, 100, false},  // not while a conversation runs
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, true},     // everyone against everyone, one left
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 100, false},
  };
  for (const Case& c : cases) {
    gam.gamMode = c.mode;
    players.no_plays = 2;
    players.matchPlayer = 1;
    players.pDead[1] = c.dead;
    players.pAnim[1] = c.anim;
    players.pActive[2] = c.active2;
    promo.matchPromo = c.promo;
    promo.promoActor[kAddressee] = c.promoFoc;
    teams.teamCastCount = {0, c.cast1, c.cast2};
    teams.teamCount = {0, c.count1, c.count2};
    EXPECT_EQ(UserSideLost(), c.lost) << c.mode << " " << c.dead << " " << c.anim;
  }
}

TEST_F(GameScreenTest, LostSceneFadesToBlackInAHundredTicksThenEnds) {
  Crowd(1, 2, 1);
  SetUpGame();
  players.pDead[1] = 1;
  players.pAnim[1] = 0;
  for (int t = 0; t < 99; ++t) GameScreen();
  EXPECT_EQ(scr.go, 0);
  EXPECT_NEAR(music.gBlackout->Alpha(), 0.99, 1e-9);
  stepTrace = {};
  stepTrace.on = true;
  GameScreen();
  // The scene ended as a defeat; in story mode the next scene is set up at once (which clears go).
  EXPECT_NE(std::find(stepTrace.steps.begin(), stepTrace.steps.end(), "EndScene 0"),
            stepTrace.steps.end());
  EXPECT_EQ(scr.screen, ScreenId::kGame);
}

}  // namespace
