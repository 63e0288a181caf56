// A fixture for the input and command tests: a reset game state with persons set up directly in
// the person tables (no sprites), facing right on an open floor, driven by the computer unless a
// test gives them a port.
#pragma once

#include <string>
#include <vector>

#include "bodies/health_meter.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "control/control_queries.h"
#include "control/control_state.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/stocks.h"
#include "platform/log.h"
#include "scene_props_support.h"
#include "storylines/teams.h"
#include "test_support.h"
#include "world/camera.h"

namespace hallowmere_test {

class ControlTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    players = {};
    pads = {};
    ctl = {};
    promo = {};
    mindHandBack = {};
    personTick = {};
    stepTrace = {};
    weaponStock = {};
    meter = {};
    cam = {};
    SeedRandom(4242);
    scr.screen = ScreenId::kGame;
    scr.gotim = 100;
    gam.gamMode = 1;
    opt.optDevice = 0;  // the on-screen controls stay out of the port tests
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { logLines.push_back(line); });
  }
  void TearDown() override {
    platform::SetLogSink(nullptr);
    stepTrace = {};
  }

  // Persons 1..count of characters 1..count, standing at x 100, 300, 500, ... on depth 300.
  static void MakePersons(int count) {
    auto& p = players;
    p.no_plays = count;
    for (int i = 1; i <= count; ++i) {
      const size_t n = static_cast<size_t>(i);
      p.pChar[n] = i;
      p.pActive[n] = 100;
      p.pX[n] = p.pTX[n] = p.pOldX[n] = 100.0 + 200 * (i - 1);
      p.pY[n] = p.pTY[n] = p.pGround[n] = 300;
      p.pDir[n] = 1;
      p.pHP[n] = 1000;
      roster.charGender[n] = 0;
    }
  }

  // As MakePersons, each drawn with one limb in both identities so that nobody counts as
  // invisible.
  static void MakeVisible(int count) {
    MakePersons(count);
    for (int i = 1; i <= count; ++i) {
      SetCostumeVariant(i, kCivilian, 1, 1);
      SetCostumeVariant(i, kSuper, 1, 1);
    }
  }

  // The person is driven from controller port `port`.
  static void GivePort(int person, int port) {
    players.pControl[static_cast<size_t>(person)] = 1;
    players.pGamepad[static_cast<size_t>(person)] = port;
  }

  // c feels `tie` (1 friend, 11 lover) toward d, knowing d's identities.
  static void Tie(int c, int d, int tie) {
    roster.charRelationship[static_cast<size_t>(c)][static_cast<size_t>(d)] = tie;
    roster.charKnowledge[static_cast<size_t>(c)][static_cast<size_t>(d)] = 1;
  }

  bool Logged(const std::string& line) const {
    for (const auto& l : logLines)
      if (l == line) return true;
    return false;
  }

  std::vector<std::string> logLines;
};

}  // namespace hallowmere_test
