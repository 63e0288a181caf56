/*
 * Feeds argument lists to ParseCommandLine and checks both sides of its contract: accepted options
 * land in the CommandLine fields, and malformed ones make it return false with a reason. Every
 * list goes through Parse, which adds the program name and returns the verdict, the values and the
 * error text together. No state is shared between the tests, so cases can be added or reordered
 * freely.
 */
#include "core/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Parsed {
  bool ok;
  CommandLine cl;
  std::string error;
};

// The program name goes in front because argument 0 is not an option: {"--ticks", "30"} is passed
// with a count of 3. No null pointer follows the last argument, so the parser must stop at the
// count.
Parsed Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "hallowmere");
  Parsed p;
  p.ok = ParseCommandLine(static_cast<int>(args.size()), args.data(), &p.cl, &p.error);
  return p;
}

TEST(CommandLine, HeadlessRunWithEveryOption) {
  // The three plain numbers differ (30, 7 and 12), so a value stored in the wrong field shows up.
  // The size is split at the "x" into width and height.
  Parsed p = Parse({"--headless", "--ticks", "30", "--shot", "s.png", "--seed", "7", "--store-dir",
                    "saves", "--data-dir", "d", "--input", "in.txt", "--clock", "2020-02-03 04:05",
                    "--shots-from", "12", "--size", "1920x1080"});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_TRUE(p.cl.headless);
  EXPECT_EQ(p.cl.ticks, 30);
  EXPECT_EQ(p.cl.shotPath, "s.png");
  EXPECT_EQ(p.cl.shotsFrom, 12);
  EXPECT_EQ(p.cl.seed, 7u);
  EXPECT_EQ(p.cl.storeDir, "saves");
  EXPECT_EQ(p.cl.dataDir, "d");
  EXPECT_EQ(p.cl.inputScript, "in.txt");
  EXPECT_EQ(p.cl.clock, "2020-02-03 04:05");
  EXPECT_EQ(p.cl.width, 1920);
  EXPECT_EQ(p.cl.height, 1080);
}

TEST(CommandLine, SeededHeadlessRunGetsAFixedClock) {
  EXPECT_EQ(Parse({"--headless", "--seed", "1"}).cl.clock, kSeededHeadlessClock);
  EXPECT_EQ(Parse({"--headless"}).cl.clock, "");   // unseeded: the real clock
  EXPECT_EQ(Parse({"--seed", "1"}).cl.clock, "");  // a window run keeps the real clock
}

TEST(CommandLine, BadCommandLinesAreRefusedWithAReason) {
  // Several rows sit just past a limit: 18446744073709551616 is 2^64, one more than a 64-bit
  // unsigned seed can hold, and February 2020 has 29 days. Rows with a leading space or plus sign
  // matter because the standard C number parsers accept both. "--shots-from" is refused when no
  // "--shot" comes with it, and an empty clock is refused even in a seeded headless run, which
  // would otherwise get the fixed one.
  for (auto args :
       std::vector<std::vector<const char*>>{{"--ticks"},
                                             {"--ticks", "-3"},
                                             {"--ticks", "ten"},
                                             {"--seed", "-1"},
                                             {"--seed", " -5"},
                                             {"--seed", " 5"},
                                             {"--seed", "+5"},
                                             {"--seed", "18446744073709551616"},
                                             {"--ticks", " -5"},
                                             {"--ticks", "+5"},
                                             {"--ticks", "99999999999999999999"},
                                             {"--frobnicate"},
                                             {"--shot"},
                                             {"--shots-from", "3"},
                                             {"--size", "1920"},
                                             {"--size", "0x400"},
                                             {"--size", "600x-4"},
                                             {"--size", "9000x400"},
                                             {"--shot", "s.png", "--shots-from", "x"},
                                             {"--clock", ""},
                                             {"--clock", "2020-02-30 04:05"},
                                             {"--clock", "2020-02-03 24:00"},
                                             {"--clock", "2020-2-3 4:05"},
                                             {"--headless", "--seed", "1", "--clock", ""}}) {
    Parsed p = Parse(args);
    // The message shows only the first argument, so rows that begin with the same option look
    // alike when they fail.
    EXPECT_FALSE(p.ok) << args[0];
    EXPECT_FALSE(p.error.empty());
  }
}

// An empty path would name the usual place: for --store-dir the player's own saves, which a
// script with an unset variable must not play on.
TEST(CommandLine, AnEmptyPathIsRefusedForEveryPathOption) {
  for (const char* option : {"--store-dir", "--cache-dir", "--data-dir", "--input", "--shot"}) {
    Parsed p = Parse({"--headless", option, ""});
    EXPECT_FALSE(p.ok) << option;
    // The whole sentence is compared, so rewording it in the parser means changing it here too.
    EXPECT_EQ(p.error, std::string(option) + " needs a path, not an empty text") << option;
    // The same option with a one-letter path is accepted, which shows that the emptiness was the
    // reason for the refusal.
    EXPECT_TRUE(Parse({"--headless", option, "x"}).ok) << option;
  }
}

}  // namespace
