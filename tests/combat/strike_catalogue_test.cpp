/*
 * Checks the table of standing strikes as data, without playing any of them. It covers the order
 * and lookup of the ids, the timelines, the poses and the agreement of each reach with the one the
 * strike choice assumes. Pose numbers are compared with those read from the text files under
 * data/poses, so that test needs the source tree at run time. A last test checks which limbs are
 * given for an attack's number.
 */
#include "combat/strike_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "combat/strike_choice.h"
#include "test_support.h"

namespace {

std::string Id(const StandingStrike& s) { return "strike " + std::to_string(s.id); }

// Every pose number the source of data/poses defines.
std::set<int> AuthoredPoses() {
  std::set<int> found;
  // Only a line that begins with the word counts, so "pose 309" yields 309 while an indented or
  // commented mention is passed over.
  const std::regex header(R"(^pose\s+(\d+)\b)");
  for (const auto& entry :
       std::filesystem::directory_iterator(hallowmere_test::SourceDir() + "/data/poses")) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (std::regex_search(line, m, header)) found.insert(std::stoi(m[1].str()));
    }
  }
  return found;
}

TEST(StrikeCatalogue, HoldsTheTwentyStandingStrikesInIdOrder) {
  const auto strikes = StandingStrikes();
  ASSERT_EQ(strikes.size(), 20u);
  for (size_t i = 0; i < strikes.size(); ++i) {
    EXPECT_EQ(strikes[i].id, 1001 + static_cast<int>(i));
    // Comparing addresses demands the table's own row, not an equal copy.
    EXPECT_EQ(FindStandingStrike(strikes[i].id), &strikes[i]);
  }
  for (int other : {0, 1000, 1021, 1101, 1201, -5}) EXPECT_EQ(FindStandingStrike(other), nullptr);
}

// The swing runs without gaps from 101 and every rule acts inside the strike's own ticks.
TEST(StrikeCatalogue, EveryTimelineFitsInsideItsStrike) {
  for (const StandingStrike& s : StandingStrikes()) {
    SCOPED_TRACE(Id(s));
    EXPECT_GT(s.endTick, 101);
    EXPECT_GT(s.lungeDivisor, 0);
    EXPECT_GT(s.stepDivisor, 0);
    EXPECT_TRUE(s.attackDir == 1 || s.attackDir == -1);
    EXPECT_GE(s.stepTick, 101);
    EXPECT_LE(s.stepTick, s.endTick);

    // The first tick not yet covered by a span. Spans of 101-102, 103-105 and 106-107 take it to
    // 103, 106 and 108, which is enough for a strike that ends on 108.
    int next = 101;
    for (const StrikeSpan& span : s.swing) {
      // An end of 0 marks an unused slot, here and in the windows below.
      if (span.to == 0) continue;
      EXPECT_EQ(span.from, next) << "swing spans must follow each other";
      EXPECT_LE(span.from, span.to);
      EXPECT_LE(span.to, s.endTick);
      EXPECT_GE(span.transition, 1);
      next = span.to + 1;
    }
    EXPECT_GE(next, s.endTick) << "the last tick before the end shows a swing pose";

    int windows = 0;
    for (const StrikeWindow& w : s.windows) {
      if (w.to == 0) continue;
      ++windows;
      EXPECT_GE(w.from, 101);
      EXPECT_LE(w.from, w.to);
      EXPECT_LT(w.to, s.endTick) << "a window must close before the strike ends";
      EXPECT_GT(w.range, 0);
    }
    EXPECT_GE(windows, 1);
    for (const StrikeSnap& snap : s.snaps) {
      if (snap.tick == 0) continue;
      EXPECT_GE(snap.tick, 101);
      EXPECT_LE(snap.tick, s.endTick);
    }
    EXPECT_TRUE(s.endState == 0 || s.endState == 93 || s.endState == 96);
  }
}

TEST(StrikeCatalogue, EveryPoseNamedIsAuthored) {
  const std::set<int> authored = AuthoredPoses();
  // Stops the test here if no pose was read, instead of reporting every pose as missing.
  ASSERT_FALSE(authored.empty());
  for (const StandingStrike& s : StandingStrikes()) {
    SCOPED_TRACE(Id(s));
    // Pose 10 is added by hand because a strike from kneeling uses it for the legs and may end in
    // it, though no row has to name it.
    std::set<int> named = {s.windUpPose, s.endPose, 10};
    // A negative earlyTo means the strike has no early pose, so the number in that field is not
    // checked.
    if (s.earlyTo >= 0) named.insert(s.earlyPose);
    for (const StrikeSpan& span : s.swing)
      if (span.to != 0) named.insert(span.pose);
    for (const StrikeSnap& snap : s.snaps)
      if (snap.tick != 0) named.insert(snap.pose);
    for (int pose : named) EXPECT_TRUE(authored.count(pose)) << "pose " << pose;
  }
}

// The choice assumes the reach the script really strikes with.
TEST(StrikeCatalogue, ChosenStrikesReachWhatTheChoiceAssumes) {
  for (const StandingStrike& s : StandingStrikes()) {
    // Strikes 1019 and 1020 are left out, as the choice never draws them; for the rest only the
    // first window is compared.
    if (s.id > 1018) continue;
    SCOPED_TRACE(Id(s));
    EXPECT_EQ(s.windows[0].range, GetAttackRange(s.id));
  }
  EXPECT_EQ(GetAttackRange(1013), 75);
  for (int id : {1002, 1005, 1010, 1011}) EXPECT_EQ(GetAttackRange(id), 90);
  for (int id : {1001, 1003, 1018, 1102, 0}) EXPECT_EQ(GetAttackRange(id), 80);
}

}  // namespace

namespace {

TEST(StrikeCatalogue, StrikingLimbs) {
  struct {
    int anim;
    // There are two slots, with 0 for none: 1107 strikes with limb 2 alone, and an id without an
    // entry gives two zeros. The pair is compared in order.
    std::array<int, 2> limbs;
  } const cases[] = {
      {1001, {10, 0}}, {1012, {13, 5}}, {1102, {10, 13}}, {1107, {2, 0}}, {1113, {3, 0}},
      {1114, {0, 0}},  {1117, {0, 0}},  {1119, {0, 0}},   {1208, {0, 0}}, {1316, {5, 7}},
      {1320, {0, 0}},  {1019, {0, 0}},  {1185, {0, 0}},   {61, {0, 0}},   {0, {0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(CatalogueStrikingLimbs(c.anim), c.limbs) << c.anim;
}

}  // namespace
