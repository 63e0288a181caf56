// The game in a real window: a press on a title link logo hands the link to the desktop's
// browser, a mouse click on the lower half of the controls legend closes it, and on a display
// slower than the tick rate each present shows the ticks due since the one before.
// The window needs an X display: the test starts its own Xvfb when one is installed (so it never
// draws on a developer's desktop), uses $DISPLAY otherwise, and is skipped with neither.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/screens.h"
#include "core/startup.h"
#include "frontend/title_screen.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/renderer.h"
#include "platform/simulated_display.h"
#include "platform/store.h"
#include "platform/url_fetch.h"
#include "test_support.h"
#include "ui/pause_menu.h"

namespace {

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string file = dirs.substr(start, end - start) + "/" + program;
    if (access(file.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// An Xvfb of the test's own on a free display number, which it reports through -displayfd once
// it accepts clients.
class OwnXServer {
 public:
  bool Start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      close(fds[0]);
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) {
        dup2(null, 1);
        dup2(null, 2);
      }
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return false;
    display_ = ":" + number;
    return true;
  }
  ~OwnXServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// A display for the window: an Xvfb of the test's own, else $DISPLAY; false when there is none.
bool OpenDisplay(OwnXServer* server) {
  if (OnPath("Xvfb")) {
    if (!server->Start()) return false;
    setenv("DISPLAY", server->display().c_str(), 1);
  } else if (std::getenv("DISPLAY") == nullptr) {
    return false;
  }
  // A headless run earlier in this process leaves SDL on its dummy video driver.
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return true;
}

// The stores of an earlier run in this process are let go, so that this run reads its own.
platform::AppConfig FullHdWindow(const hallowmere_test::TempDir& dir, long long ticks,
                                 const std::string& script) {
  platform::CloseAllStores();
  platform::AppConfig config;
  config.headless = false;
  config.ticks = ticks;
  config.dataDir = hallowmere_test::SourceDir() + "/data";
  config.storeDir = dir / "stores";
  config.inputScript = script;
  config.windowWidth = 1920;
  config.windowHeight = 1080;
  return config;
}

TEST(GameInAWindow, APressOnALinkLogoHandsItsLinkToTheBrowser) {
  OwnXServer server;
  if (!OpenDisplay(&server)) GTEST_SKIP() << "no X display and no Xvfb to make one";
  hallowmere_test::TempDir dir("window-links");
  // The title is up and its logos have faded in well before tick 150.
  const std::string script = dir / "press.txt";
  std::ofstream(script) << "150 press 34 374\n152 release 34 374\n";
  const platform::AppConfig config = FullHdWindow(dir, 200, script);
  std::vector<std::string> handed;
  ASSERT_TRUE(platform::Init(config));
  platform::SetBrowserHook([&](const std::string& url) {
    handed.push_back(url);
    return true;
  });
  ResetGameState();
  StartUp();
  platform::Run(ScreenTick);
  platform::SetBrowserHook(nullptr);
  platform::Shutdown();
  ResetGameState();

  EXPECT_EQ(handed, std::vector<std::string>{kVideoChannelLink});
}

// The mouse as SDL reports it, in window pixels, so that the window's mapping is part of it.
void Click(double x, double y, bool down) {
  double px = 0, py = 0;
  platform::DesignToWindow(x, y, &px, &py);
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = static_cast<int>(px);
  e.button.y = static_cast<int>(py);
  SDL_PushEvent(&e);
}

TEST(GameInAWindow, AClickOnTheLegendsLowerHalfClosesIt) {
  OwnXServer server;
  if (!OpenDisplay(&server)) GTEST_SKIP() << "no X display and no Xvfb to make one";
  hallowmere_test::TempDir dir("window-legend");
  std::filesystem::create_directories(dir / "stores");
  std::ofstream(dir / "stores/Progress.json") << R"({"gamActive": 1})";
  // "Story", "Continue", the menu key, then "Controls".
  const std::string script = dir / "play.txt";
  std::ofstream(script) << "100 press 300 245\n101 release 300 245\n130 press 300 275\n"
                           "131 release 300 275\n170 key F1 down\n171 key F1 up\n"
                           "190 press 300 175\n191 release 300 175\n";
  const platform::AppConfig config = FullHdWindow(dir, 240, script);
  // The same city and hour every run, as a seeded headless run has.
  SeedRandom(1);
  ASSERT_TRUE(platform::FixClock(kSeededHeadlessClock));
  ASSERT_TRUE(platform::Init(config));
  platform::SetBrowserHook([](const std::string&) { return true; });
  ResetGameState();
  StartUp();
  int legendPage = -1;
  platform::Run([&] {
    ScreenTick();
    const long long tick = platform::TickCount() + 1;
    if (tick == 220) legendPage = scr.screenPage;
    // Between the d-pad and the buttons; pressed and released within one tick.
    if (tick == 222) {
      Click(300, 300, true);
      Click(300, 300, false);
    }
  });
  const int pageAfter = scr.screenPage, paused = gam.matchPaused;
  platform::SetBrowserHook(nullptr);
  platform::Shutdown();
  platform::UnfixClock();
  ResetGameState();

  EXPECT_EQ(legendPage, kPauseControls);
  EXPECT_EQ(pageAfter, kPauseBoxes);
  EXPECT_EQ(paused, 1);
}

TEST(GameInAWindow, ADisplaySlowerThanTheTickRateShowsEveryTickDueAtEachRefresh) {
  OwnXServer server;
  if (!OpenDisplay(&server)) GTEST_SKIP() << "no X display and no Xvfb to make one";
  hallowmere_test::TempDir dir("window-pacing");
  const platform::AppConfig config = FullHdWindow(dir, -1, "");
  ASSERT_TRUE(platform::Init(config));
  platform::SetBrowserHook([](const std::string&) { return true; });
  // A 24 Hz display under the loader's and the title's 30 ticks a second: its clock moves when
  // the loop waits and when the window's own present has shown a picture, to the next refresh.
  constexpr double kHz = 24;
  hallowmere_test::SimulatedDisplay display(kHz, true);
  const double& clock = display.clock;
  const std::vector<long long>& shown = display.shown;  // ticks completed at each present
  platform::SetPacing(display.Pacing());
  ResetGameState();
  StartUp();
  const int rate = platform::TickRate();
  platform::Run([&] {
    ScreenTick();
    if (clock >= 4) platform::RequestQuit();
  });
  const long long ticks = platform::TickCount();
  platform::SetPacing({});
  platform::SetBrowserHook(nullptr);
  platform::Shutdown();
  ResetGameState();

  EXPECT_EQ(rate, 30);
  // Four seconds of ticks at the rate, none dropped for the slower display's presents.
  EXPECT_GE(ticks, 4 * rate - 2);
  EXPECT_LE(ticks, 4 * rate + 1);
  ASSERT_FALSE(shown.empty());
  EXPECT_LE(static_cast<double>(shown.size()), 4 * kHz + 1);
  for (size_t i = 1; i < shown.size(); ++i) {
    const long long fresh = shown[i] - shown[i - 1];
    EXPECT_GE(fresh, 1) << "present " << i + 1;
    EXPECT_LE(fresh, 2) << "present " << i + 1;
  }
}

}  // namespace
