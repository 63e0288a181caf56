#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/roster_file.h"
#include "characters/roster_queries.h"
#include "combat/move_lists.h"
#include "control/control_state.h"
#include "conversations/promo.h"
#include "core/game_screen.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "frontend/roster_screens.h"
#include "platform/app_files.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "storylines/missions.h"
#include "storylines/teams.h"
#include "test_support.h"

namespace {

constexpr int kSide = 10;
constexpr int kMaxTicks = 30000;
// Sanitizer builds run some forty times slower: the same fights, fewer of them.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kSeeds = 2;
#else
constexpr std::uint64_t kSeeds = 20;
#endif

std::string ReadFile(const std::string& path) {
  std::string text, reason;
  EXPECT_TRUE(platform::ReadWholeFile(path, &text, &reason)) << reason;
  return text;
}

// Two casts of computer-controlled people fight (in the Junction unless said) until one side is
// beaten; each tick is shown to the watcher. The ticks it took, or kMaxTicks + 1.
int FightToTheEnd(std::uint64_t seed, int side = kSide,
                  const std::function<void()>& watch = nullptr, int place = 1) {
  ResetGameState();
  SeedRandom(seed);
  const std::string data = hallowmere_test::SourceDir() + "/data";
  platform::SetDataDir(data);
  RosterReport report;
  EXPECT_GE(ParseDefaultChars(ReadFile(data + "/Characters.txt"), MoveArsenalLists(), report),
            2 * side);
  EXPECT_TRUE(FramesLoaded(ReadFile(data + "/Frames.txt")));
  gam.gamMode = 0;
  gam.gamLocation = place;
  const int first = static_cast<int>(seed % 100) + 1;  // a different line-up for each seed
  for (int k = 0; k < side; ++k) {
    EXPECT_TRUE(AddToCast(1, first + k));
    EXPECT_TRUE(AddToCast(2, first + side + k));
  }
  gam.gamChar = first;
  StartFight();
  scr.screen = ScreenId::kGame;
  SetUpGame();
  EXPECT_EQ(players.no_plays, 2 * side);
  for (int p = 1; p <= players.no_plays; ++p) players.pControl[static_cast<size_t>(p)] = 0;
  for (int tick = 1; tick <= kMaxTicks; ++tick) {
    // A question put to the user's character (join or die, a plea for mercy) waits for the
    // user: the user declines at once.
    if (promo.matchPromo > 0 && promo.negStage == kStageQuestion && promo.promoTim > 20)
      ctl.cExit = 1;
    GameScreen();
    ctl.cExit = 0;
    if (watch) watch();
    if (teams.teamCount[1] == 0 || teams.teamCount[2] == 0) return tick;
  }
  return kMaxTicks + 1;
}

class FightToTheEndTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::SetLogSink([](platform::LogLevel, const std::string&) {});
    ASSERT_TRUE(platform::RendererOpen() || platform::OpenHeadlessRenderer());
  }
  void TearDown() override { platform::SetLogSink(nullptr); }
};

// Whoever is still there at the end is fighting, down or gone: nobody is left in a state that
// never ends.
void ExpectNobodyStuck() {
  for (int p = 1; p <= players.no_plays; ++p) {
    const auto n = static_cast<size_t>(p);
    if (players.pActive[n] <= 1 || players.pDead[n] != 0 || players.pAnim[n] == 0) continue;
    EXPECT_LT(players.pAnimTim[n], 3000) << "person " << p << " in state " << players.pAnim[n];
  }
}

TEST_F(FightToTheEndTest, TwoCastsOfTenFightUntilOneSideIsBeaten) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    EXPECT_LE(FightToTheEnd(seed), kMaxTicks);
    ExpectNobodyStuck();
  }
}

// The largest fight the cast screen allows: twenty a side, the computer's people alone. Among
// the strikes they grapple (standing moves started) and throw people (flights 80-83), and each
// fight still ends with nobody stuck. A few line-ups, in case one lacks a throw.
TEST_F(FightToTheEndTest, TwoCastsOfTwentyStrikeGrappleAndThrowUntilOneSideIsBeaten) {
  std::vector<std::string> lines;
  platform::SetLogSink(
      [&lines](platform::LogLevel, const std::string& line) { lines.push_back(line); });
  constexpr int kCrowd = kCastLimit;
  const std::regex started(R"(^P\d+ starts anim (\d+) on P\d+ at tick \d+$)");
  int strikes = 0, grapples = 0, thrown = 0;
  std::set<int> moves;
  for (std::uint64_t seed = 7; seed < 12 && thrown == 0; ++seed) {
    SCOPED_TRACE(seed);
    lines.clear();
    strikes = grapples = thrown = 0;
    moves.clear();
    std::vector<int> before(static_cast<size_t>(2 * kCrowd + 1), 0);
    const int ticks = FightToTheEnd(seed, kCrowd, [&] {
      for (int p = 1; p <= players.no_plays; ++p) {
        const auto n = static_cast<size_t>(p);
        const int a = players.pAnim[n];
        if (a >= 80 && a <= 83 && (before[n] < 80 || before[n] > 83)) ++thrown;
        before[n] = a;
      }
    });
    EXPECT_LE(ticks, kMaxTicks);
    ExpectNobodyStuck();
    for (const std::string& line : lines) {
      std::smatch m;
      if (line.rfind("Selecting attack ", 0) == 0) ++strikes;
      if (!std::regex_match(line, m, started)) continue;
      const int move = std::stoi(m[1]);
      if (move < 201 || move > 382) continue;
      ++grapples;
      moves.insert(move);
    }
    RecordProperty("seed", static_cast<int>(seed));
    RecordProperty("ticks", ticks);
  }
  EXPECT_GT(strikes, grapples);
  EXPECT_GE(grapples, 5);
  EXPECT_GE(moves.size(), 3u);
  EXPECT_GE(thrown, 1);
  RecordProperty("strikes", strikes);
  RecordProperty("grapples", grapples);
  RecordProperty("thrown", thrown);
}

// Twenty a side at the Gates, where the user's person, last of its side, can be asked to join or
// die in the very tick it concedes: every fight still ends, and nobody is left frozen (a double
// team's helper once was, its holder gone).
TEST_F(FightToTheEndTest, TwentyASideAtTheGatesEndFromEverySeed) {
  constexpr int kGates = 26;
  for (std::uint64_t seed = 1; seed <= std::max<std::uint64_t>(1, kSeeds / 5); ++seed) {
    SCOPED_TRACE(seed);
    EXPECT_LE(FightToTheEnd(seed, kCastLimit, nullptr, kGates), kMaxTicks);
    ExpectNobodyStuck();
  }
}

}  // namespace
