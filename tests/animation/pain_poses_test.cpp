/*
 * Checks which hurt pose a person gets for a given state, facing, injury and contact height, and
 * how often. The choices are random, so the tests either collect the set of poses seen over many
 * draws or compare a frequency with its expected odds. GetSellAnim returns a pose, with 0 for
 * none, while GetSellSet writes the whole-body pose, the two arm poses and their duration into
 * players.
 */
#include "animation/pain_poses.h"

#include <gtest/gtest.h>

#include <set>

#include "animation_test_support.h"

namespace {

using hallowmere_test::AnimationTest;

class PainPosesTest : public AnimationTest {
 protected:
  // Every pose GetSellAnim gives in `draws` tries.
  static std::set<int> Poses(int guarantee, int draws = 400) {
    // Comparing whole sets catches both a pose that should not appear and one that never does, so
    // the draws must be plentiful enough to meet the rarest.
    std::set<int> seen;
    for (int i = 0; i < draws; ++i) seen.insert(GetSellAnim(1, guarantee));
    return seen;
  }
};

TEST_F(PainPosesTest, StaggerPoseByPushPointFacingAndContactHeight) {
  struct Case {
    int dir;
    double stagger;
    int guarantee, want;
  };
  // The push point is compared with the person's x of 100. Facing 1, a point at 150 lies ahead and
  // gives 100 or 101, one at 50 gives 29 or 28; facing -1 swaps the pairs.
  const Case cases[] = {
      {1, 150, 1, 100}, {1, 150, 2, 101}, {1, 50, 1, 29},  {1, 50, 2, 28},  {-1, 50, 1, 100},
      {-1, 50, 2, 101}, {-1, 150, 1, 29}, {1, 100, 1, 29}, {1, 100, 2, 28},  // exactly at the
                                                                             // person: pushed back
  };
  players.pAnim[1] = 60;
  for (const Case& k : cases) {
    players.pDir[1] = k.dir;
    players.pStagger[1] = k.stagger;
    EXPECT_EQ(GetSellAnim(1, k.guarantee), k.want)
        << "facing " << k.dir << " push " << k.stagger << " height " << k.guarantee;
  }
}

TEST_F(PainPosesTest, LyingAndKneelingPosesWithGuaranteeOne) {
  struct Case {
    int anim;
    std::set<int> want;
  };
  const Case cases[] = {
      {90, {54, 58, 59, 61, 62, 63, 65, 66, 67, 60, 864}},
      {91, {57, 56, 68, 72, 73, 74, 75, 71, 70, 863}},
      {96, {97, 92, 96, 95, 94, 93, 153, 154}},
  };
  for (const Case& k : cases) {
    players.pAnim[1] = k.anim;
    EXPECT_EQ(Poses(1, 2000), k.want) << "state " << k.anim;
  }
  players.pAnim[1] = 0;
  // Outside the handled states no pose is given, even with guarantee 1.
  EXPECT_EQ(Poses(1), std::set<int>{0});
}

TEST_F(PainPosesTest, DeadOnTheBackDrawsFromSeven) {
  players.pAnim[1] = 90;
  players.pDead[1] = 1;
  // The set has no 0, so a dead person gets a pose on each draw even at guarantee 10.
  EXPECT_EQ(Poses(10, 1000), (std::set<int>{54, 58, 59, 60, 63, 64, 67}));
}

TEST_F(PainPosesTest, InjuriesAndMindControlForceThePose) {
  struct Case {
    int anim, injured, mental, blind;
    std::set<int> want;
  };
  // Several rows fix precedence: on the back injury 2 beats mind control (58, not 59), on the
  // knees mind control beats injury 1 (92), and blindness beats injury 2 (237).
  const Case cases[] = {
      {90, 1, 0, 0, {59}},     {90, 0, 5, 0, {59}},     {90, 2, 5, 0, {58}},
      {90, 3, 0, 0, {66, 67}}, {90, 4, 0, 0, {61, 62}}, {91, 2, 0, 0, {56}},
      {91, 4, 0, 0, {72, 73}}, {96, 2, 0, 0, {97}},     {96, 1, 0, 0, {153, 154}},
      {96, 1, 5, 0, {92}},     {95, 3, 0, 0, {94, 93}}, {97, 0, 0, 9, {237}},
      {96, 2, 0, 9, {237}},
  };
  for (const Case& k : cases) {
    players.pAnim[1] = k.anim;
    players.pInjured[1] = k.injured;
    players.pMental[1] = k.mental;
    players.pBlind[1] = k.blind;
    EXPECT_EQ(Poses(10), k.want) << "state " << k.anim << " injury " << k.injured << " mental "
                                 << k.mental << " blind " << k.blind;
  }
}

TEST_F(PainPosesTest, KneelingWithGuaranteeTenMostlyGivesNothing) {
  players.pAnim[1] = 96;
  int some = 0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) some += GetSellAnim(1, 10) != 0;
  // 7.5 chances in 70.
  EXPECT_NEAR(some / static_cast<double>(draws), 7.5 / 70, 0.01);
}

TEST_F(PainPosesTest, SellSetTimesAndArmRules) {
  players.pAnim[1] = 96;
  int headToLeft = 0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    // 77 is a marker: if GetSellSet left an arm untouched, the zero checks below would see it.
    players.pLeftSell[1] = players.pRightSell[1] = 77;
    GetSellSet(1);
    ASSERT_GE(players.pSellTim[1], 25);
    ASSERT_LE(players.pSellTim[1], 74);
    const int l = players.pLeftSell[1], r = players.pRightSell[1];
    // A whole-body pose already covers the arms, so both arm poses must be cleared.
    if (players.pSell[1] != 0) {
      ASSERT_EQ(l, 0);
      ASSERT_EQ(r, 0);
      continue;
    }
    ASSERT_NE(l, 93);
    ASSERT_NE(l, 94);
    for (int whole : {93, 94, 153, 154}) ASSERT_NE(r, whole);
    headToLeft += l == 154;
  }
  // 1 in 20 by the coin alone, plus the arm dice that land on 154.
  EXPECT_GT(headToLeft, draws / 25);
  EXPECT_LT(headToLeft, draws / 12);
  players.pInjured[1] = 1;  // a head injury always gives the kneeler a hand to the head
  for (int i = 0; i < 50; ++i) {
    GetSellSet(1);
    EXPECT_TRUE(players.pSell[1] == 153 || players.pSell[1] == 154) << players.pSell[1];
  }
}

}  // namespace
