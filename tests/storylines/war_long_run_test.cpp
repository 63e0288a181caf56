// Long seeded story runs of wars, headless and without input: several scenes in which Heroes and
// Villains meet in a district, challenge each other by talking, fight and settle it. Whatever
// comes of it, every level, team and ruler stays in its range, no war is left without fighters
// on a side, nobody stays frozen and no conversation hangs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "characters/roster_file.h"
#include "characters/roster_queries.h"
#include "combat/move_lists.h"
#include "conversations/promo.h"
#include "core/game_screen.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/scene_end.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "storylines/teams.h"
#include "storylines/wars.h"
#include "test_support.h"
#include "world/locations.h"
#include "world/relocation.h"

namespace {

constexpr int kRunTicks = 20000;  // over all scenes
constexpr int kMostScenes = 40;
constexpr int kSceneTicks = 5000;
constexpr int kPerSide = 3;
constexpr int kGrace = 60;            // ticks a settled count may lag behind what happened
constexpr int kLongestPromo = 1500;   // no promo talks this long outside its question
constexpr int kLongestFreeze = 1000;  // a freeze thaws well before this
constexpr std::array<int, 4> kPlaces = {29, 3, 12, 20};

std::size_t Row(int n) { return static_cast<std::size_t>(n); }
int Team(int c) { return ToWhole(roster.charTeam[Row(c)]); }

std::string ReadFile(const std::string& path) {
  std::string text, reason;
  EXPECT_TRUE(platform::ReadWholeFile(path, &text, &reason)) << reason;
  return text;
}

class WarLongRunTest : public hallowmere_test::StoresFolderTest {
 protected:
  void SetUp() override {
    StoresFolderTest::SetUp();
    platform::SetLogSink([](platform::LogLevel, const std::string&) {});
    ASSERT_TRUE(platform::RendererOpen() || platform::OpenHeadlessRenderer());
    // The roster's draws come from the seed too. This one revisits a district whose war was
    // left running.
    SeedRandom(3);
    const std::string data = hallowmere_test::SourceDir() + "/data";
    platform::SetDataDir(data);
    RosterReport report;
    ASSERT_GE(ParseDefaultChars(ReadFile(data + "/Characters.txt"), MoveArsenalLists(), report),
              2 * kPerSide + 1);
    ASSERT_TRUE(FramesLoaded(ReadFile(data + "/Frames.txt")));
  }

  // The first characters of a team with powers (independents: any).
  static std::vector<int> Pick(int team, int count) {
    std::vector<int> found;
    for (int c = 1; c <= no_chars && static_cast<int>(found.size()) < count; ++c)
      if (Team(c) == team && (team == kNoTeam || ToWhole(roster.charTransform[Row(c)]) != 0))
        found.push_back(c);
    return found;
  }

  // A scene in the place with the two sides and two bystanders, the Heroes ruling it.
  static void StartScene(int place) {
    for (int c = 1; c <= no_chars; ++c)
      if (ToWhole(roster.charLocation[Row(c)]) == place) roster.charLocation[Row(c)] = 1;
    std::vector<int> cast = Pick(kHeroes, kPerSide);
    const int ruler = cast.empty() ? 0 : cast[0];
    for (int c : Pick(kVillains, kPerSide)) cast.push_back(c);
    const std::vector<int> lookers = Pick(kNoTeam, 2);
    for (int c : lookers) cast.push_back(c);
    for (int c : cast) {
      RelocateChar(c, place, 0, 0);
      roster.charCostume[Row(c)] = Team(c) == kNoTeam ? 1 : 2;
      roster.charDead[Row(c)] = 0;
      roster.charHealth[Row(c)] = 10000;
    }
    if (locations.mapThreat[Row(place)] <= 0) locations.mapBoss[Row(place)] = ruler;
    gam.gamActive = 1;
    gam.gamChar = lookers.empty() ? 1 : lookers[0];  // the user looks on
    gam.gamOldLocation = gam.gamLocation;
    gam.gamLocation = place;
    opt.optPopulation = 100;
    scr.screen = ScreenId::kGame;
    scr.go = 0;
    RemoveSceneDrawables();  // as a scene end does: no pointer into the last scene outlives it
    // Set up as a fight scene would be, so that the roster's off-screen moves leave the cast
    // where it was put; then the story goes on.
    gam.gamMode = 0;
    SetUpGame();
    gam.gamMode = 1;
    ResumeWar();  // the story set-up's own step, which the fight-scene set-up leaves out
    for (int p = 1; p <= players.no_plays; ++p) players.pControl[Row(p)] = 0;
  }

  // The checks of one tick; the counters carry what must not last.
  void Check(int place, int tick) {
    SCOPED_TRACE("place " + std::to_string(place) + ", tick " + std::to_string(tick));
    for (int a = 1; a <= no_chars; ++a) {
      ASSERT_GE(Team(a), 0);
      ASSERT_LE(Team(a), 2);
      for (int b = 1; b <= no_chars; ++b) {
        const int level = ToWhole(roster.charRelationship[Row(a)][Row(b)]);
        ASSERT_TRUE(level >= -22 && level <= 12) << a << " to " << b << ": " << level;
      }
    }
    const int ruler = ToWhole(locations.mapBoss[Row(place)]);
    ASSERT_TRUE(ruler >= 0 && ruler <= no_chars) << ruler;
    // A question waits for the user's answer, which nobody gives here; only talk must end.
    const bool talking = promo.matchPromo > 0 && promo.negStage != kStageQuestion;
    promoTicks_ = talking ? promoTicks_ + 1 : 0;
    ASSERT_LT(promoTicks_, kLongestPromo) << "promo " << promo.matchPromo << " hangs";
    for (int p = 1; p <= players.no_plays; ++p) {
      int& frozen = frozenTicks_[Row(p)];
      frozen = players.pFreezeFrame[Row(p)] != 0 ? frozen + 1 : 0;
      ASSERT_LT(frozen, kLongestFreeze) << "person " << p << " stays frozen";
    }
    // A war goes on only while somebody fights it: with nobody left, nothing could end it and
    // no new challenge could come. The challenge's talk and a beating's aftermath settle it.
    const int threat = ToWhole(locations.mapThreat[Row(place)]);
    bool sidesMissing = threat > 0 && !talking;
    for (int p = 1; p <= players.no_plays && sidesMissing; ++p) sidesMissing = CombatStatus(p) == 0;
    emptyWarTicks_ = sidesMissing ? emptyWarTicks_ + 1 : 0;
    ASSERT_LT(emptyWarTicks_, kGrace) << "a war with nobody left to fight it";
  }

  int promoTicks_ = 0, emptyWarTicks_ = 0;
  std::array<int, kPlayerRows> frozenTicks_{};
};

TEST_F(WarLongRunTest, ScenesOfWarEndWithEverythingInRangeAndNothingStuck) {
  int wars = 0, ticks = 0, scenes = 0;
  for (; ticks < kRunTicks && scenes < kMostScenes; ++scenes) {
    const int place = kPlaces[Row(scenes) % kPlaces.size()];
    StartScene(place);
    promoTicks_ = emptyWarTicks_ = 0;
    frozenTicks_ = {};
    bool warred = false;
    for (int t = 0; t < kSceneTicks && scr.go == 0 && scr.screen == ScreenId::kGame; ++t) {
      GameScreen();
      ++ticks;
      Check(place, t);
      if (HasFatalFailure()) return;
      warred = warred || locations.mapThreat[Row(place)] != 0;
    }
    if (warred) ++wars;
  }
  EXPECT_GE(ticks, kRunTicks);
  EXPECT_GT(wars, 1) << "hardly a war came up: the run tested little";
}

}  // namespace
