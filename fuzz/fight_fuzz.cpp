// A fuzzed roster fights: the file is read as the game reads Characters.txt, its first four
// characters meet two against two in the Junction, and a dozen ticks are played and drawn
// on a small headless renderer, so that every value the reader accepts is also drawn.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/game_screen.h"
#include "core/screen_state.h"
#include "frontend/roster_screens.h"
#include "fuzz_support.h"
#include "platform/app_files.h"
#include "platform/renderer.h"

namespace {

constexpr int kJunction = 1;
constexpr int kTicks = 12;
// A small window: every size and place is still worked out and drawn, with fewer pixels to fill.
constexpr int kWindowWidth = 150;
constexpr int kWindowHeight = 100;

std::string g_frames;  // the shipped pose library, read once

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Quiet, but a fight that asks for a sound without a name is a finding.
  platform::SetLogSink([](platform::LogLevel, const std::string& line) {
    if (line.rfind("sound: \"\"", 0) == 0) {
      std::fprintf(stderr, "fight_fuzz: %s\n", line.c_str());
      std::abort();
    }
  });
  const std::string data = fuzz_support::DataDir();
  platform::SetDataDir(data);
  std::string reason;
  if (!platform::ReadWholeFile(data + "/Frames.txt", &g_frames, &reason) ||
      !platform::OpenHeadlessRenderer(kWindowWidth, kWindowHeight)) {
    std::fprintf(stderr, "fight_fuzz: no pose library in %s or no headless renderer\n",
                 data.c_str());
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::FreshGame();
  FramesLoaded(g_frames);
  RosterReport report;
  ParseDefaultChars(std::string_view(reinterpret_cast<const char*>(data), size), MoveArsenalLists(),
                    report);
  gam.gamMode = 0;
  gam.gamLocation = kJunction;
  AddToCast(1, 1);
  AddToCast(1, 2);
  AddToCast(2, 3);
  AddToCast(2, 4);
  gam.gamChar = 1;
  StartFight();
  scr.screen = ScreenId::kGame;
  SetUpGame();
  for (int p = 1; p <= players.no_plays; ++p) players.pControl[static_cast<size_t>(p)] = 0;
  for (int tick = 0; tick < kTicks; ++tick) {
    GameScreen();
    platform::DrawFrame();
    platform::PresentFrame();
  }
  return 0;
}
