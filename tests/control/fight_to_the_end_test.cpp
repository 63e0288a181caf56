#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/game_screen.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "frontend/roster_screens.h"
#include "platform/app_files.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "storylines/story_services_standin.h"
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

// Two casts of ten computer-controlled people fight in the Junction until one side is beaten.
int FightToTheEnd(std::uint64_t seed) {
  ResetGameState();
  SeedRandom(seed);
  const std::string data = hallowmere_test::SourceDir() + "/data";
  platform::SetDataDir(data);
  RosterReport report;
  EXPECT_GE(ParseDefaultChars(ReadFile(data + "/Characters.txt"), MoveArsenalLists(), report),
            2 * kSide);
  EXPECT_TRUE(FramesLoaded(ReadFile(data + "/Frames.txt")));
  gam.gamMode = 0;
  gam.gamLocation = 1;
  const int first = static_cast<int>(seed % 100) + 1;  // a different line-up for each seed
  for (int k = 0; k < kSide; ++k) {
    AddToCast(1, first + k);
    AddToCast(2, first + kSide + k);
  }
  gam.gamChar = first;
  StartFight();
  scr.screen = ScreenId::kGame;
  SetUpGame();
  EXPECT_EQ(players.no_plays, 2 * kSide);
  for (int p = 1; p <= players.no_plays; ++p) players.pControl[static_cast<size_t>(p)] = 0;
  for (int tick = 1; tick <= kMaxTicks; ++tick) {
    GameScreen();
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
TEST_F(FightToTheEndTest, TwoCastsOfTenFightUntilOneSideIsBeaten) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    const int ticks = FightToTheEnd(seed);
    EXPECT_LE(ticks, kMaxTicks);
    for (int p = 1; p <= players.no_plays; ++p) {
      const auto n = static_cast<size_t>(p);
      if (players.pActive[n] <= 1 || players.pDead[n] != 0 || players.pAnim[n] == 0) continue;
      EXPECT_LT(players.pAnimTim[n], 3000) << "person " << p << " in state " << players.pAnim[n];
    }
  }
}

}  // namespace
