// A fixture for the scene-person tests: a reset game state with the person tables, the stand-in
// topics, the draw list and the stage emptied, a neutral pose library and a plain character.
#pragma once

#include <string>
#include <vector>

#include "bodies/draw_list.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "frontend/editor_state.h"
#include "platform/display.h"
#include "platform/log.h"
#include "storylines/teams.h"
#include "test_support.h"
#include "world/arena.h"
#include "world/camera.h"

namespace hallowmere_test {

class PersonTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    players = {};
    arena = {};
    promo = {};
    teams = {};
    personTick = {};
    stepTrace = {};
    drawList = {};
    editor = {};
    platform::ClearStage();
    for (int f = 0; f <= 10; ++f) SetNeutralPose(poses, f);
    SeedRandom(12345);
    scr.screen = ScreenId::kGame;
    gam.gamMode = 1;
    gam.gamChar = 0;  // no user unless a test says so
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { logLines.push_back(line); });
  }
  void TearDown() override {
    platform::SetLogSink(nullptr);
    stepTrace = {};
    platform::ClearStage();
  }

  // A living character at (x, y) facing right, civilian, every limb and stat set.
  static void MakeCharacter(int c, double x, double y) {
    roster.charX[c] = x;
    roster.charY[c] = y;
    roster.charDir[c] = 1;
    roster.charAnim[c] = 0;
    roster.charAnimFrame[c] = 1;
    roster.charCostume[c] = 1;
    roster.charTransform[c] = 1;
    roster.charHealth[c] = 10000;
    roster.charHP[c] = 500;  // balanced, or the first tick knocks it down
    roster.charFuel[c] = 5000;
    roster.charDead[c] = 0;
    roster.charRole[c] = 2;
    roster.charTeam[c] = 0;
    roster.charName[c][1] = "Civ" + std::to_string(c);
    roster.charName[c][2] = "Super" + std::to_string(c);
    for (int id = 0; id <= 2; ++id) {
      roster.charEyes[c][id] = 2;
      for (int slot = 1; slot <= kSlotCount; ++slot) roster.charLimb[c][id][slot] = slot <= 13;
      for (int l = 0; l <= no_limbs; ++l) roster.charScale[c][id][l] = 100;
    }
    for (int s = 1; s <= kStatCount; ++s) roster.charStat[c][s] = 80;
  }

  // Persons 1..chars.size() of the characters given, loaded as the game scene does.
  void LoadScene(const std::vector<int>& chars) {
    players.no_plays = static_cast<int>(chars.size());
    LoadPlayer(0);
    for (size_t i = 0; i < chars.size(); ++i) {
      players.pChar[i + 1] = chars[i];
      LoadPlayer(static_cast<int>(i) + 1);
    }
  }

  bool Logged(const std::string& line) const {
    for (const auto& l : logLines)
      if (l == line) return true;
    return false;
  }

  std::vector<std::string> logLines;
};

}  // namespace hallowmere_test
