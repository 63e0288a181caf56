/*
 * Plays input scripts and compares the described events with what the game's handler should see.
 * Load writes the text to a temporary file and loads it; Tick queues the lines due by that tick,
 * dispatches them and returns what the handler noted in `seen`. Complaints about lines collect in
 * `logged`, so a test can tell a refused line from one that loaded but had no effect. Script and
 * input state outlive a test, so both are cleared around each one.
 */
#include "platform/input_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/text_input.h"
#include "test_support.h"

namespace {

using platform::InputEvent;
namespace input = platform::input;
using Lines = std::vector<std::string>;

class InputScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::ClearInputScript();
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { logged.push_back(line); });
    FreshInput();
  }
  // Tests that run many scripts call this between them: a pad added by one case would otherwise
  // still be connected in the next, where adding its id again is refused.
  void FreshInput() {
    input::ResetInput();
    platform::SetInputHandler(
        [this](const InputEvent& e) { seen.push_back(platform::DescribeInputEvent(e)); });
  }
  void TearDown() override {
    platform::SetLogSink(nullptr);
    if (platform::IsTextInputActive()) platform::EndTextInput();
    platform::ClearInputScript();
    input::ResetInput();
    std::filesystem::remove(path);
  }
  bool Load(const std::string& text) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(path) << text;
    return platform::LoadInputScript(path.string());
  }
  // What the game sees on one tick.
  Lines Tick(long long tick) {
    seen.clear();
    // Queueing must come before dispatch, or the events would show up one tick late. The quit
    // callback is empty because the handler set in FreshInput receives Quit itself.
    input::QueueScriptedEvents(tick);
    input::DispatchQueued([] {});
    return seen;
  }

  // The process id keeps test programs running side by side from overwriting each other's script.
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("input_script_" + std::to_string(getpid()) + ".txt");
  Lines seen, logged;
};

TEST_F(InputScriptTest, EachLineBecomesTheEventsRealInputWouldGive) {
  struct Case {
    std::string script;
    Lines events;
  };
  // A press stands for the mouse, so it gives both the pointer event and touch 0. A move gives a
  // TouchMove only between press and release, which is why the lone "move 3 4" yields one event
  // and the same move after a press yields two.
  const std::vector<Case> cases = {
      {"1 press 10 20.5", {"PointerDown 10 20.5", "TouchBegin 0 10 20.5"}},
      {"1 press 1 2\n1 move 3 4\n1 release 5 6",
       {"PointerDown 1 2", "TouchBegin 0 1 2", "PointerMove 3 4", "TouchMove 0 3 4",
        "PointerUp 5 6", "TouchEnd 0 5 6"}},
      {"1 move 3 4", {"PointerMove 3 4"}},
      {"1 key Escape down\n1 key Escape up", {"KeyDown Escape", "KeyUp Escape"}},
      {"1 key Left Shift down", {"KeyDown Left Shift"}},
      {"1 pad add 7 Xbox 360 Controller  (XInput)",
       {"ControllerAdded 7 Xbox 360 Controller  (XInput)"}},
      {"1 pad add 7 P\n1 pad 7 leftx -0.25\n1 pad 7 righttrigger 1\n1 pad 7 dpup 1\n1 pad 7 dpup 0",
       {"ControllerAdded 7 P", "ControllerAxis 7 leftx -0.25", "ControllerAxis 7 righttrigger 1",
        "ControllerButton 7 dpup 1", "ControllerButton 7 dpup 0"}},
      // Removal returns what the pad held to rest, as for a real pad.
      {"1 pad add 2 P\n1 pad 2 a 1\n1 pad 2 start 1\n1 pad 2 lefty 0.5\n1 pad remove 2",
       {"ControllerAdded 2 P", "ControllerButton 2 a 1", "ControllerButton 2 start 1",
        "ControllerAxis 2 lefty 0.5", "ControllerButton 2 a 0", "ControllerAxis 2 lefty 0",
        "ControllerButton 2 start 0", "ControllerRemoved 2"}},
      {"1 pad 5 a 1", {}},  // never added: dropped when due
      {"1 focus lost\n1 focus gained", {"FocusLost", "FocusGained"}},
      {"1 tilt 0.5 -9.8 0", {"Tilt 0.5 -9.8 0"}},
      {"1 quit", {"Quit"}},
      {"  # a comment\n\n1 quit\r\n", {"Quit"}},
  };
  for (const Case& c : cases) {
    FreshInput();
    EXPECT_TRUE(Load(c.script)) << c.script;
    EXPECT_EQ(Tick(1), c.events) << c.script;
  }
}

TEST_F(InputScriptTest, TypedTextKeepsItsSpacesAndNeedsAnOpenField) {
  ASSERT_TRUE(Load("1 text Mary  Jane\n2 text unseen"));
  // The field is open for tick 1 and closed before tick 2, so the second line loads without
  // trouble but its text is dropped when it comes due.
  platform::BeginTextInput();
  EXPECT_EQ(Tick(1), (Lines{"TextInput Mary  Jane"}));
  platform::EndTextInput();
  EXPECT_EQ(Tick(2), Lines{});
}

TEST_F(InputScriptTest, EveryMalformedLineIsReportedWithItsNumberAndSkipped) {
  const std::string fixture = hallowmere_test::FixturesDir() + "/input/malformed.txt";
  EXPECT_TRUE(platform::LoadInputScript(fixture));  // read: the good lines play
  std::vector<int> reported;
  // A report starts with the path, a colon and the line number. stoi reads the digits after the
  // prefix and stops at the first character that is not one, so the wording of the message is free
  // to change.
  for (const std::string& line : logged) {
    const std::string prefix = fixture + ":";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    reported.push_back(std::stoi(line.substr(prefix.size())));
  }
  EXPECT_EQ(reported, (std::vector<int>{3, 4, 5, 8, 9, 10, 11, 12, 14, 15}));

  Lines all;
  for (long long tick = 1; tick <= 6; ++tick) {
    for (const std::string& e : Tick(tick)) all.push_back(e);
  }
  EXPECT_EQ(all, (Lines{"PointerDown 10 20", "TouchBegin 0 10 20",
                        "ControllerAdded 4 Xbox Controller", "FocusLost", "Quit"}));
}

TEST_F(InputScriptTest, AMissingScriptIsReportedAndPlaysNothing) {
  EXPECT_FALSE(platform::LoadInputScript("/nonexistent/script.txt"));
  EXPECT_EQ(logged.size(), 1u);
  EXPECT_EQ(Tick(1), Lines{});
  // A folder is no script either, and says so rather than playing nothing.
  logged.clear();
  EXPECT_FALSE(platform::LoadInputScript(std::filesystem::temp_directory_path().string()));
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("not a regular file"), std::string::npos) << logged[0];
}

TEST_F(InputScriptTest, IdsAndValuesOutsideTheirRangeAreRefused) {
  // Several values lie one step past a limit that is accepted further down: touch 65 against 64,
  // pad 10000 against 9999, coordinate 10001 against 10000 and tilt 101 against 100. Touch 0 is
  // refused as well, being the mouse's.
  for (const char* line :
       {"1 touch begin 2147483647 10 10", "1 touch begin 65 10 10", "1 touch move 0 10 10",
        "1 pad add 10000 P", "1 pad add -1 P", "1 pad 10000 a 1", "1 pad remove 99999",
        "1 press 10001 0", "1 move 0 -1e9", "1 touch end 1 0 1e300", "1 tilt 0 0 101"}) {
    FreshInput();
    logged.clear();
    ASSERT_TRUE(Load(line));
    // Counted before the tick is played, so the refusal must come while loading. Load still
    // returns true, since the file itself could be read.
    EXPECT_EQ(logged.size(), 1u) << line;
    EXPECT_EQ(Tick(1), Lines{}) << line;
  }
  FreshInput();
  logged.clear();
  ASSERT_TRUE(Load("1 touch begin 64 10000 -10000\n1 pad add 9999 P\n1 tilt -100 0 100"));
  EXPECT_EQ(Tick(1),
            (Lines{"TouchBegin 64 10000 -10000", "ControllerAdded 9999 P", "Tilt -100 0 100"}));
  EXPECT_TRUE(logged.empty());
  // The input layer itself drops a touch id beyond its range, whoever sends it.
  input::QueueTouch(platform::InputKind::kTouchBegin, 2147483647, 1, 1);
  EXPECT_EQ(Tick(2), Lines{});
  EXPECT_EQ(logged.size(), 1u);
}

TEST_F(InputScriptTest, AHashWhereAWordMayBeginStartsAComment) {
  ASSERT_TRUE(
      Load("1 key Escape down   # the back key\n"
           "1 pad add 1 Xbox Controller\t# a name of two words\n"
           "1 press 3 4 #no blank needed after it\n"
           "# a whole line\n"
           "   # an indented one\n"
           "2 text Alice # typed\n"
           "3 text a#b"));
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(logged.empty()) << logged.front();
  EXPECT_EQ(Tick(1), (Lines{"KeyDown Escape", "ControllerAdded 1 Xbox Controller",
                            "PointerDown 3 4", "TouchBegin 0 3 4"}));
  platform::BeginTextInput();
  EXPECT_EQ(Tick(2), Lines{"TextInput Alice"});
  EXPECT_EQ(Tick(3), Lines{"TextInput a#b"}) << "a # inside a word is text";
}

TEST_F(InputScriptTest, TheReadmeExamplePlaysAsWritten) {
  std::ifstream readme(hallowmere_test::SourceDir() + "/README.md");
  std::string line, script;
  bool inSection = false, inBlock = false;
  // Collects the lines between the first pair of ``` fences after the heading. Fences in earlier
  // sections are skipped because inSection is still false, and the closing fence ends the search.
  while (std::getline(readme, line)) {
    if (line.rfind("### Input scripts", 0) == 0) inSection = true;
    if (!inSection) continue;
    if (line.rfind("```", 0) == 0) {
      if (inBlock) break;
      inBlock = true;
      continue;
    }
    if (inBlock) script += line + "\n";
  }
  ASSERT_FALSE(script.empty()) << "README.md has no example under \"### Input scripts\"";
  // The 15 belongs to the README's present example, as do the names looked for below. A changed
  // example may need these changed too, and its Quit must be last and due by tick 40.
  EXPECT_EQ(platform::ParseInputScript(script, "README.md"), 15);
  EXPECT_TRUE(logged.empty()) << logged.front();
  Lines all;
  platform::BeginTextInput();
  for (long long tick = 1; tick <= 40; ++tick) {
    for (const std::string& e : Tick(tick)) all.push_back(e);
  }
  EXPECT_EQ(all.back(), "Quit");
  EXPECT_NE(std::find(all.begin(), all.end(), "ControllerAdded 1 Xbox Controller"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "TextInput Alice"), all.end());
}

TEST_F(InputScriptTest, EventsArriveAtTheirTickInFileOrder) {
  ASSERT_TRUE(
      Load("3 key C down\n1 key A down\n3 key D down\n1 key B down\n5 key E down\n"
           "9 key F down"));
  EXPECT_EQ(Tick(1), (Lines{"KeyDown A", "KeyDown B"}));
  EXPECT_EQ(Tick(2), Lines{});
  EXPECT_EQ(Tick(3), (Lines{"KeyDown C", "KeyDown D"}));
  EXPECT_EQ(Tick(3), Lines{});               // each line plays once
  // Lines are due at their tick or at the first later one asked for: E was set for 5, and ticks 4
  // to 6 were never played.
  EXPECT_EQ(Tick(7), (Lines{"KeyDown E"}));  // a tick the caller skipped is not lost
  EXPECT_EQ(Tick(8), Lines{});

  // Loading again starts over, from the new script only.
  ASSERT_TRUE(Load("1 key G down"));
  // G was due at tick 1 and is overdue, so it plays now. The old script's F, due at this very
  // tick, must not appear beside it.
  EXPECT_EQ(Tick(9), (Lines{"KeyDown G"}));
}

}  // namespace
