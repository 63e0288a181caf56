// The title's link logos in a real window: a press hands the link to the desktop's browser.
// The window needs an X display: the test starts its own Xvfb when one is installed (so it never
// draws on a developer's desktop), uses $DISPLAY otherwise, and is skipped with neither.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/screens.h"
#include "core/startup.h"
#include "frontend/title_screen.h"
#include "platform/app.h"
#include "platform/url_fetch.h"
#include "test_support.h"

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

TEST(TitleLinksInAWindow, APressOnALinkLogoHandsItsLinkToTheBrowser) {
  OwnXServer server;
  if (OnPath("Xvfb")) {
    ASSERT_TRUE(server.Start()) << "Xvfb did not start";
    setenv("DISPLAY", server.display().c_str(), 1);
  } else if (std::getenv("DISPLAY") == nullptr) {
    GTEST_SKIP() << "no X display and no Xvfb to make one";
  }
  // A headless run earlier in this process leaves SDL on its dummy video driver.
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  hallowmere_test::TempDir dir("window-links");
  // The title is up and its logos have faded in well before tick 150.
  const std::string script = dir / "press.txt";
  std::ofstream(script) << "150 press 34 374\n152 release 34 374\n";
  platform::AppConfig config;
  config.headless = false;
  config.ticks = 200;
  config.dataDir = hallowmere_test::SourceDir() + "/data";
  config.storeDir = dir / "stores";
  config.inputScript = script;
  config.windowWidth = 1920;
  config.windowHeight = 1080;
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

}  // namespace
