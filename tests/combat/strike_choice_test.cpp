/*
 * Tests the choice of a standing strike and the wind-up that follows it. The choice is random, so
 * it is repeated over fixed seeds and judged by the strikes that come out and by the log lines for
 * refused and accepted draws. The wind-up tests put a person into a strike with ChangeAnim, set
 * timer, buttons and run-up by hand, then call CockAttack directly. They check the lunge point,
 * the facing, the release to tick 100 and the change into another attack.
 */
#include "combat/strike_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "strike_test_support.h"

namespace hallowmere_test {
namespace {

// The three lists share no strike and together hold 1001 to 1018 once each; the two left over,
// 1019 and 1020, strike backward.
const std::set<int> kLeftList = {1005, 1007, 1008, 1011, 1014, 1015, 1018};
const std::set<int> kRightList = {1001, 1003, 1004, 1006, 1013, 1016, 1017};
const std::set<int> kLowList = {1002, 1009, 1010, 1012};

class SelectAttackTest : public StrikeTest {
 protected:
  // The strike chosen under each of `seeds` seeds.
  std::vector<int> Choices(int focus, int level, int seeds = 200) {
    std::vector<int> out;
    for (int seed = 1; seed <= seeds; ++seed) {
      // Each draw gets its own seed, so the same list of strikes comes out on every run.
      SeedRandom(static_cast<std::uint64_t>(seed));
      out.push_back(SelectAttack(1, focus, level));
    }
    return out;
  }
  int LinesStarting(const std::string& start) const {
    // A search with rfind that may only start at 0 matches a prefix and nothing further along the
    // line.
    return static_cast<int>(std::count_if(logLines.begin(), logLines.end(),
                                          [&](const auto& l) { return l.rfind(start, 0) == 0; }));
  }
};

TEST_F(SelectAttackTest, LevelsDrawFromTheirListsAndALowFocusForcesLow) {
  for (int s : Choices(2, 1)) EXPECT_TRUE(kLeftList.count(s) || kRightList.count(s)) << s;
  for (int s : Choices(2, 2)) EXPECT_TRUE(kLowList.count(s)) << s;
  // The level asked for stays 1, so a low strike can only come from the state of the focus.
  players.pAnim[2] = 96;  // kneeling: a low focus
  for (int s : Choices(2, 1)) EXPECT_TRUE(kLowList.count(s)) << s;
}

TEST_F(SelectAttackTest, APropInTheHandKeepsToTheRightHand) {
  Hold(1, 5);
  bool left = false;
  for (int s : Choices(2, 1)) {
    EXPECT_TRUE(kRightList.count(s)) << s;
    left = left || kLeftList.count(s);
  }
  // Up to here left is still false if the prop did its work; with it slung, at least one of the
  // 200 draws must be a left strike.
  Hold(1, 5, 2);  // slung: the hands are free
  for (int s : Choices(2, 1)) left = left || kLeftList.count(s);
  EXPECT_TRUE(left);
}

TEST_F(SelectAttackTest, FavouritesAreAcceptedAtAnyDistance) {
  // The target is now 500 away, far beyond the reach of 75 or 90 that these strikes have, so
  // distance alone would refuse them.
  players.pX[2] = 600;
  roster.charAttack[1][1] = 1013;
  roster.charAttack[1][2] = 1009;
  int favourites = 0;
  for (int s : Choices(2, 1)) favourites += s == 1013;
  EXPECT_GT(favourites, 0);
  EXPECT_EQ(LinesStarting("Rejecting attack 1013 "), 0);
  for (int s : Choices(2, 2)) favourites += s == 1009;
  EXPECT_EQ(LinesStarting("Rejecting attack 1009 "), 0);

  // With the favourites removed and the same distance kept, the same strike must now turn up among
  // the refusals.
  roster.charAttack[1][1] = roster.charAttack[1][2] = 0;
  logLines.clear();
  Choices(2, 1);
  EXPECT_GT(LinesStarting("Rejecting attack 1013 because of range 500"), 0);
}

TEST_F(SelectAttackTest, NoFocusNeverTakesAnUppercutUnlessAllElseIsRefused) {
  int uppercuts = 0;
  const std::vector<int> chosen = Choices(0, 1, 300);
  for (int s : chosen) uppercuts += s == 1013 || s == 1014;
  // An uppercut could only come out as an eleventh refused draw, about once in a million.
  EXPECT_EQ(uppercuts, 0);
  for (const auto& l : logLines) {
    if (l.rfind("Selecting attack", 0) != 0) continue;
    // The distance is the last word of the line, so the number is read from after the last space.
    const int distance = std::stoi(l.substr(l.rfind(' ') + 1));
    EXPECT_GE(distance, 70);
    EXPECT_LE(distance, 100);
  }
}

TEST_F(SelectAttackTest, EveryChoiceIsLoggedOnceWithItsDistance) {
  // The half shows that the log keeps the fraction of the distance.
  players.pX[2] = 100 + 123.5;
  SeedRandom(7);
  const int s = SelectAttack(1, 2, 1);
  ASSERT_FALSE(logLines.empty());
  EXPECT_EQ(logLines.back(), "Selecting attack " + std::to_string(s) + " for distance of 123.5");
  EXPECT_EQ(LinesStarting("Selecting attack"), 1);
}

TEST_F(SelectAttackTest, BothReachRulesMayRefuseOneDraw) {
  players.pX[2] = 400;
  bool twice = false;
  for (int seed = 1; seed <= 200 && !twice; ++seed) {
    // Clearing the log for each seed keeps the pair of equal lines within a single call.
    logLines.clear();
    SeedRandom(static_cast<std::uint64_t>(seed));
    SelectAttack(1, 2, 1);
    for (size_t i = 1; i < logLines.size(); ++i)
      twice = twice || (logLines[i] == "Rejecting attack 1013 because of range 300" &&
                        logLines[i - 1] == logLines[i]);
  }
  EXPECT_TRUE(twice);
}

class CockAttackTest : public StrikeTest {
 protected:
  void SetUp() override {
    StrikeTest::SetUp();
    players.pControl[1] = 1;
    players.pAttack[1] = 1;  // still held: nothing releases by itself
  }
};

// The expected point is the position 100 plus or minus the lunge. From state 96 the lunge is a
// quarter: 20 gives 5, and 10 gives 2.5, cut to 2, hence 98 behind. A run-up adds the Speed stat:
// 100 + 20 + 30 = 150.
struct LungeCase {
  int strike, before, dir;
  double runUp, speed;
  double stagger;
};

TEST_F(CockAttackTest, LungePoint) {
  const LungeCase cases[] = {
      {1003, 0, 1, 0, 30, 120},    // ahead
      {1003, 0, -1, 0, 30, 80},    // ahead, facing left
      {1003, 96, 1, 0, 30, 105},   // a quarter from kneeling
      {1019, 96, 1, 0, 30, 98},    // a quarter of 10, cut whole, behind
      {1020, 93, -1, 0, 30, 110},  // behind, facing left
      {1003, 0, 1, 5, 30, 150},    // the run-up adds Speed
  };
  for (const LungeCase& c : cases) {
    SCOPED_TRACE("strike " + std::to_string(c.strike));
    auto& p = players;
    p.pAnim[1] = c.before;
    ChangeAnim(1, c.strike);
    p.pDir[1] = c.dir;
    // With the target on the striker's own spot there is no side to turn to, so the direction set
    // by the case stands.
    p.pTX[1] = p.pX[1];
    p.pRunUp[1] = c.runUp;
    p.pStat[1][4] = c.speed;
    // Cleared first, so that the 1 found afterwards was set by this call.
    p.pSting[1] = 0;
    CockAttack(1, 0, c.strike >= 1019 ? 10 : 20);
    EXPECT_DOUBLE_EQ(p.pStagger[1], c.stagger);
    EXPECT_EQ(p.pSting[1], 1);
  }
}

TEST_F(CockAttackTest, FacesTheTargetExceptBackwardAndFromAMove) {
  auto& p = players;
  p.pTX[1] = 20;  // behind
  ChangeAnim(1, 1003);
  CockAttack(1, 0, 20);
  EXPECT_EQ(p.pDir[1], -1);

  p.pDir[1] = 1;
  ChangeAnim(1, 1019);
  CockAttack(1, 0, 10);
  EXPECT_EQ(p.pDir[1], 1);

  // A negative state stands for being in a move; ChangeAnim then starts the strike from it, which
  // keeps the facing although the target is behind.
  p.pAnim[1] = -1;
  ChangeAnim(1, 1003);
  CockAttack(1, 0, 20);
  EXPECT_EQ(p.pDir[1], 1);
  EXPECT_EQ(p.pAnimTim[1], 100) << "a strike out of a move is released on its first tick";
}

struct ReleaseCase {
  const char* what;
  // The tick must be past minTick, not equal to it: tick 1 with a minimum of 1 stays in the
  // wind-up, while tick 2 with the same minimum is released.
  int control, attack, tick, minTick, screen;
  double runUp;
  bool released;
};

TEST_F(CockAttackTest, Release) {
  const ReleaseCase cases[] = {
      {"held attack", 1, 1, 5, 0, ScreenId::kGame, 0, false},
      {"let go", 1, 0, 1, 0, ScreenId::kGame, 0, true},
      {"let go before the minimum", 1, 0, 1, 1, ScreenId::kGame, 0, false},
      {"run-up", 1, 1, 1, 0, ScreenId::kGame, 3, true},
      {"editor preview", 1, 1, 2, 1, ScreenId::kEditor, 0, true},
  };
  for (const ReleaseCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto& p = players;
    p.pAnim[1] = 0;
    ChangeAnim(1, 1003);
    p.pControl[1] = c.control;
    p.pAttack[1] = c.attack;
    p.pAnimTim[1] = c.tick;
    p.pRunUp[1] = c.runUp;
    scr.screen = c.screen;
    CockAttack(1, c.minTick, 20);
    EXPECT_EQ(p.pAnimTim[1] == 100, c.released);
  }
}

TEST_F(CockAttackTest, ComputerReleasesAtRandomAfterTheMinimum) {
  auto& p = players;
  p.pControl[1] = 0;
  ChangeAnim(1, 1003);
  int releases = 0;
  // Each round tries tick 1, where a release is left to chance, and tick 0, which is not past the
  // minimum of 0 and must never release.
  for (int i = 0; i < 100; ++i) {
    p.pAnimTim[1] = 1;
    CockAttack(1, 0, 20);
    releases += p.pAnimTim[1] == 100;
    p.pAnimTim[1] = 0;
    CockAttack(1, 0, 20);
    EXPECT_EQ(p.pAnimTim[1], 0);
  }
  // The bounds only ask for a chance somewhere near one half, leaving room for the spread of 100
  // draws.
  EXPECT_GT(releases, 25);
  EXPECT_LT(releases, 75);
}

TEST_F(CockAttackTest, HumanBigStrikeCrushAndGrabTakeOverTheWindUp) {
  auto& p = players;
  roster.charAttack[1][3] = 1109;
  roster.charCrush[1][3] = 1204;

  ChangeAnim(1, 1003);
  p.pAnimTim[1] = 4;
  // The value 3 calls for the big strike, which comes from slot 3 of the person's attacks, and the
  // new attack starts again from tick 0.
  p.pAttack[1] = 3;
  CockAttack(1, 0, 20);
  EXPECT_EQ(p.pAnim[1], 1109);
  EXPECT_EQ(p.pAnimTim[1], 0);

  Hold(1, 16);  // beer: the big strike is a spit
  ChangeAnim(1, 1003);
  CockAttack(1, 0, 20);
  EXPECT_EQ(p.pAnim[1], 1117);
  // The prop must be gone before the next cases, since it changes what a button leads to.
  p.pHolding[1] = 0;

  ChangeAnim(1, 1003);
  p.pAttack[1] = 13;
  CockAttack(1, 0, 20);
  EXPECT_EQ(p.pAnim[1], 1204);

  opt.optBlocking = 1;
  p.pFoc[1] = 2;
  p.pAttack[1] = 1;
  p.pGrapple[1] = 1;
  ChangeAnim(1, 1003);
  CockAttack(1, 0, 20);
  EXPECT_EQ(p.pAnim[1], 200);
  // The same buttons lead to 400 instead of 200 once the target lies down, so the target's state
  // picks the grab.
  p.pAnim[2] = 90;  // lying: a ground grab
  ChangeAnim(1, 1003);
  CockAttack(1, 0, 20);
  EXPECT_EQ(p.pAnim[1], 400);
}

TEST_F(CockAttackTest, NoConversionForComputersRunUpsOrBackwardStrikes) {
  auto& p = players;
  roster.charAttack[1][3] = 1109;
  p.pAttack[1] = 3;
  // Each case breaks one condition of the change tested above: a computer in control, a run-up of
  // 4, and two strikes that hit backward. The buttons and the stored big strike stay the same, so
  // only that condition can keep the strike as it was.
  struct {
    int control;
    double runUp;
    int strike;
  } cases[] = {{0, 0, 1003}, {1, 4, 1003}, {1, 0, 1019}, {1, 0, 1181}};
  for (const auto& c : cases) {
    p.pControl[1] = c.control;
    p.pRunUp[1] = c.runUp;
    ChangeAnim(1, c.strike);
    CockAttack(1, 50, 20);
    EXPECT_EQ(p.pAnim[1], c.strike);
  }
}

}  // namespace
}  // namespace hallowmere_test
