/*
 * Runs standing strikes through the tick runner and checks poses, hit scans, sounds, glide, lean
 * and end state. A strike winds up on low ticks until it is released, then its timer jumps to the
 * hundreds, where the swing, the scans and the end take place. Single strikes are checked against
 * numbers written here, and one test holds every catalogue row against its own data. Scans are
 * recorded by the fixture, so a blow lands only when a test asks for it.
 */
#include <gtest/gtest.h>

#include <map>

#include "combat/strike_catalogue.h"
#include "platform/display.h"
#include "strike_test_support.h"

namespace hallowmere_test {
namespace {

class StandingStrikeTest : public StrikeTest {
 protected:
  void SetUp() override {
    StrikeTest::SetUp();
    auto& p = players;
    p.pControl[1] = 1;  // a human who let go of attack: released as soon as allowed
    p.pFoc[1] = 2;
  }
  // The strike's pose on each tick it ran, by the tick at its start.
  static std::map<int, int> PosesOfRun(int person, int strike) {
    // The key is the timer before the tick and the value the pose after it, so a jump of the timer
    // shows as a gap in the keys. The final pass is included, as its pose is read after the state
    // has changed.
    std::map<int, int> poses;
    for (int i = 0; i < 400 && players.pAnim[static_cast<size_t>(person)] == strike; ++i) {
      const int t = players.pAnimTim[static_cast<size_t>(person)];
      Tick(person);
      poses[t] = players.pAnimFrame[static_cast<size_t>(person)];
    }
    return poses;
  }
};

TEST_F(StandingStrikeTest, HeavyPunchReleasedAtOnceSwingsLandsOnlyInItsWindowAndEnds) {
  Start(1, 1003);
  const std::map<int, int> poses = PosesOfRun(1, 1003);
  // Wind-up on ticks 0 and 1 (released at 1), then the swing from 101.
  const std::map<int, int> expected = {{0, 309},   {1, 309},   {101, 310}, {102, 310}, {103, 311},
                                       {104, 311}, {105, 311}, {106, 27},  {107, 27},  {108, 1}};
  // Tick 100 has no entry: the release sets the timer to 100 and the end of that same pass moves
  // it on to 101.
  EXPECT_EQ(poses, expected);
  EXPECT_EQ(players.pAnim[1], 0);
  EXPECT_EQ(PlayedCount("swing"), 1);
  ASSERT_FALSE(played().empty());
  EXPECT_EQ(played().front().sound, "swing");
  EXPECT_DOUBLE_EQ(played().front().volume,
                   0.25 * (1 - SoundAttenuation(100, 300)));  // before any glide

  ASSERT_EQ(scans().size(), 3u) << "a swing that finds nobody scans its whole window";
  for (size_t i = 0; i < scans().size(); ++i) {
    EXPECT_EQ(scans()[i].tick, 103 + static_cast<int>(i));
    EXPECT_EQ(scans()[i].direction, 1);
    EXPECT_EQ(scans()[i].reach, 80);
    EXPECT_EQ(scans()[i].pain, 150);
    EXPECT_EQ(scans()[i].prop, 1);
    EXPECT_EQ(scans()[i].height, players.pY[1]) << "an undrawn hand strikes at the feet";
  }
}

TEST_F(StandingStrikeTest, SwingThatLandsScansNoMore) {
  landOnFirstScan() = true;
  // Start only begins the strike; RunOut plays it to the end, so a second scan would have had its
  // chance on ticks 104 and 105.
  Start(1, 1003);
  RunOut(1, 1003);
  ASSERT_EQ(scans().size(), 1u);
  EXPECT_EQ(scans()[0].tick, 103);
  EXPECT_EQ(players.pAnim[1], 0) << "a landed swing still plays to its end";
}

TEST_F(StandingStrikeTest, BackwardKickGrowsItsReachAndEndsOnAllFours) {
  Start(1, 1020);
  const std::map<int, int> poses = PosesOfRun(1, 1020);
  EXPECT_EQ(poses.at(0), 78);
  EXPECT_EQ(poses.at(1), 78);
  EXPECT_EQ(poses.at(2), 982);
  EXPECT_EQ(poses.at(3), 982) << "released only once the tick passes 2";
  EXPECT_FALSE(poses.count(4));
  EXPECT_EQ(poses.at(108), 79);
  EXPECT_EQ(players.pAnim[1], 93);

  ASSERT_EQ(scans().size(), 4u);
  // The reach is 55 on tick 101 and 85 on 102 to 104, so only the first tick of the window is
  // shorter.
  const double reaches[] = {55, 85, 85, 85};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(scans()[i].tick, 101 + static_cast<int>(i));
    EXPECT_EQ(scans()[i].direction, -1);
    EXPECT_EQ(scans()[i].reach, reaches[i]);
  }
  // Facing right from 100, a strike that hits backward puts its lunge point 10 behind, at 90.
  EXPECT_DOUBLE_EQ(players.pStagger[1], 0.0 + 100 - 10) << "the lunge point lies behind";
}

// Runs every catalogue row through the runner: it ends on its end tick in its end state, and
// scans exactly its windows' ticks.
TEST_F(StandingStrikeTest, EveryStrikeEndsOnTimeAndScansOnlyInItsWindows) {
  for (const StandingStrike& s : StandingStrikes()) {
    SCOPED_TRACE("strike " + std::to_string(s.id));
    players.pX[1] = 100;
    // The strike before may have ended in state 93 or 96, and one begun from kneeling lunges less
    // and can end kneeling, so each row starts from standing.
    players.pAnim[1] = 0;
    scans().clear();
    Start(1, s.id);
    const int last = RunOut(1, s.id);
    EXPECT_EQ(last, s.endTick);
    EXPECT_EQ(players.pAnim[1], s.endState);
    EXPECT_EQ(players.pAnimFrame[1], s.endPose);
    std::vector<int> expected;
    // A window whose end is 0 is an empty slot and adds no ticks. The ticks are joined in the
    // order of the windows, so the comparison below also catches a scan that is repeated or out of
    // order.
    for (const StrikeWindow& w : s.windows)
      for (int t = w.from; w.to != 0 && t <= w.to; ++t) expected.push_back(t);
    std::vector<int> got;
    for (const Scan& scan : scans()) got.push_back(scan.tick);
    EXPECT_EQ(got, expected);
  }
}

TEST_F(StandingStrikeTest, HeldWindUpReleasesItselfAtHundred) {
  players.pAttack[1] = 1;
  Start(1, 1003);
  // One hundred passes from 0 leave the timer at 100 without having run that tick, so nothing has
  // moved or sounded yet.
  for (int t = 0; t < 100; ++t) Tick(1);
  EXPECT_EQ(players.pAnimTim[1], 100);
  EXPECT_EQ(players.pX[1], 100) << "no glide during a wind-up without a run-up";
  EXPECT_EQ(PlayedCount("swing"), 0);
  Tick(1);  // tick 100: the wind-up pose stays and the lunge begins
  EXPECT_EQ(players.pAnimFrame[1], 309);
  // The lunge point is 20 ahead and a tick covers an eighth of the way: 20 / 8 = 2.5, so the
  // striker stands at 102.5.
  EXPECT_DOUBLE_EQ(players.pX[1], 100 + 20.0 / 8);
  EXPECT_EQ(PlayedCount("swing"), 0);
  Tick(1);
  EXPECT_EQ(PlayedCount("swing"), 1);
}

TEST_F(StandingStrikeTest, KneelingPunchKeepsTheLegsLungesLessNeverLeansAndKneelsAgain) {
  players.pAnim[1] = 96;
  // A striker of this scale would lean if it stood, so the zero offset checked below comes from
  // kneeling.
  players.pScale[1] = 120;
  Start(1, 1003);
  ASSERT_EQ(players.pOldAnim[1], 96);
  for (int i = 0; i < 400 && players.pAnim[1] == 1003; ++i) {
    Tick(1);
    EXPECT_EQ(players.pLowerFrame[1], 10);
    EXPECT_EQ(players.pLimbOffsetA[1][2], 0);
    players.pLowerFrame[1] = 0;  // one-render overrides, cleared by the render
  }
  // From kneeling the lunge is a quarter of its 20, so the point is 100 + 5.
  EXPECT_DOUBLE_EQ(players.pStagger[1], 105);
  EXPECT_EQ(players.pAnim[1], 96);
  EXPECT_EQ(players.pAnimFrame[1], 10);
}

TEST_F(StandingStrikeTest, UppercutFromKneelingHoldsTheLegsOnlyInTheWindUpAndEndsStanding) {
  players.pAnim[1] = 96;
  Start(1, 1013);
  Tick(1);
  EXPECT_EQ(players.pLowerFrame[1], 10);
  // The override is cleared by hand, as the render would do, so that a later reading shows what
  // that tick set and nothing older.
  players.pLowerFrame[1] = 0;
  Tick(1);  // released
  players.pLowerFrame[1] = 0;
  Tick(1);
  EXPECT_EQ(players.pLowerFrame[1], 0);
  RunOut(1, 1013);
  EXPECT_EQ(players.pAnim[1], 0);
  EXPECT_EQ(players.pAnimFrame[1], 27);
}

struct LeanCase {
  int strike;
  double strikerScale;
  int screen;
  // The angles expected from the cases that lean equal the striker's scale less 100: 90 gives -10
  // and 115 gives 15.
  double bodyOffset;  // the body's extra angle on the first wind-up tick
};

TEST_F(StandingStrikeTest, LeanFollowsTheScaleDifference) {
  const LeanCase cases[] = {
      {1001, 90, ScreenId::kGame, -10},   // both ways: a smaller striker leans back
      {1003, 90, ScreenId::kGame, 0},     // only a bigger striker leans
      {1003, 115, ScreenId::kGame, 15},   //
      {1001, 115, ScreenId::kEditor, 0},  // never in the editor preview
      {1012, 115, ScreenId::kGame, 0},    // a strike without a lean
  };
  for (const LeanCase& c : cases) {
    SCOPED_TRACE("strike " + std::to_string(c.strike) + " scale " + std::to_string(c.strikerScale));
    players.pAnim[1] = 0;
    // No render runs between the cases, so the lean of the last one has to be cleared or the cases
    // that expect 0 would read it.
    players.pLimbOffsetA[1][2] = 0;
    players.pScale[1] = c.strikerScale;
    scr.screen = c.screen;
    Start(1, c.strike);
    Tick(1);
    EXPECT_DOUBLE_EQ(players.pLimbOffsetA[1][2], c.bodyOffset);
  }
}

TEST_F(StandingStrikeTest, NoFocusNoLean) {
  players.pFoc[1] = 0;
  // At this scale the strike would lean against a target, which leaves the missing focus as the
  // reason for the 0.
  players.pScale[1] = 130;
  Start(1, 1003);
  Tick(1);
  EXPECT_EQ(players.pLimbOffsetA[1][2], 0);
}

TEST_F(StandingStrikeTest, HighKickStrikesAtAFixedHeight) {
  players.pY[1] = 320;
  Start(1, 1008);
  RunOut(1, 1008);
  ASSERT_FALSE(scans().empty());
  // The height is measured from the feet, 320 - 125 = 195, and needs no drawn limb.
  EXPECT_EQ(scans()[0].height, 320 - 125);
}

TEST_F(StandingStrikeTest, DrawnLimbGivesTheImpactHeight) {
  platform::Clip hand;
  hand.y = 212;
  players.pLimb[1][10] = &hand;
  Start(1, 1001);
  RunOut(1, 1001);
  // The clip is a local variable, so the global limb table must drop its address before the test
  // returns.
  players.pLimb[1][10] = nullptr;
  ASSERT_FALSE(scans().empty());
  EXPECT_EQ(scans()[0].height, 212);
}

TEST_F(StandingStrikeTest, UnknownIdsAreLeftAlone) {
  // The state is entered directly, and one tick must neither end it nor turn it into another.
  ChangeAnim(1, 1150);  // no strike has this number
  Tick(1);
  EXPECT_EQ(players.pAnim[1], 1150);
}

}  // namespace
}  // namespace hallowmere_test
