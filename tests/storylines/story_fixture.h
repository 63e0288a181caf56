// A small scene for the storyline tests: a district with its ruler and up to a dozen persons
// whose characters, teams, identities and places the test sets, on the game screen in story mode.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "platform/log.h"
#include "storylines/teams.h"
#include "test_support.h"
#include "world/arena.h"
#include "world/locations.h"

namespace hallowmere_test {

inline constexpr int kPlace = 3;  // the district shown

// Every RiskPromo asked for while a story test runs, in order: character, promo, subject, chance.
struct RiskedPromos {
  std::vector<std::array<int, 4>> asked;
};
inline RiskedPromos riskedPromos;

class StoryTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    riskedPromos = {};
    riskPromoWatch = [](int c, int id, int about, int chance) {
      riskedPromos.asked.push_back({c, id, about, chance});
    };
    SeedRandom(7);
    gam.gamMode = 1;
    gam.gamLocation = kPlace;
    gam.gamChar = 1;
    scr.screen = ScreenId::kGame;
    scr.gotim = 100;
    arena.arenaWidth = 1200;
    arena.arenaHeight = 400;
    for (int c = 1; c <= no_chars; ++c) {
      roster.charLocation[Row(c)] = 1;
      roster.charCostume[Row(c)] = 1;
      roster.charGender[Row(c)] = 0;
    }
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override {
    platform::SetLogSink(nullptr);
    riskPromoWatch = nullptr;
  }

  static std::size_t Row(int n) { return static_cast<std::size_t>(n); }

  // Person p plays character c of `team`, in `identity`, standing at (x, depth) facing `dir`.
  void Put(int p, int c, int team, int identity, double x, double depth = 300, int dir = 1) {
    if (players.no_plays < p) players.no_plays = p;
    const std::size_t n = Row(p);
    players.pChar[n] = c;
    players.pActive[n] = 100;
    players.pDead[n] = 0;
    players.pCostume[n] = identity;
    players.pX[n] = x;
    players.pGround[n] = depth;
    players.pY[n] = depth;
    players.pTX[n] = x;
    players.pTY[n] = depth;
    players.pDir[n] = dir;
    players.pHealth[n] = 10000;
    roster.charTeam[Row(c)] = team;
    roster.charCostume[Row(c)] = identity;
    roster.charLocation[Row(c)] = kPlace;
    roster.charTransform[Row(c)] = identity == 2 ? 1 : 0;
    for (int id = 1; id <= 2; ++id) roster.charLimb[Row(c)][Row(id)][1] = 1;  // not invisible
  }
  static void Rules(int ruler, int threat = 0) {
    locations.mapBoss[kPlace] = ruler;
    locations.mapThreat[kPlace] = threat;
  }
  static double& Stored(int a, int b) { return roster.charRelationship[Row(a)][Row(b)]; }
  // The promo ids RiskPromo was asked for, in order.
  static std::vector<int> Risked() {
    std::vector<int> ids;
    for (const auto& r : riskedPromos.asked) ids.push_back(r[1]);
    return ids;
  }
  bool Logged(const std::string& text) const {
    for (const auto& l : log_)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> log_;
};

}  // namespace hallowmere_test
