#include "animation/animation_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_test_support.h"
#include "control/control_state.h"

namespace {

using hallowmere_test::AnimationTest;

class AnimationFrameTest : public AnimationTest {
 protected:
  int Count(const std::string& step) const {
    int n = 0;
    for (const auto& s : stepTrace.steps) n += s == step;
    return n;
  }
};

TEST_F(AnimationFrameTest, ChangeAnimSwitchesStateAndTouchesNothingElse) {
  auto& p = players;
  p.pAnim[1] = 10;
  p.pAnimTim[1] = 37;
  p.pWalkTim[1] = 5;
  p.pAnimFrame[1] = 16;
  p.pTransition[1] = 4;
  p.pTaunt[1] = 12;
  p.pSellTim[1] = 9;
  ChangeAnim(1, 1005);
  EXPECT_EQ(p.pAnim[1], 1005);
  EXPECT_EQ(p.pOldAnim[1], 10);
  EXPECT_EQ(p.pAnimTim[1], 0);
  EXPECT_EQ(p.pWalkTim[1], 5);
  EXPECT_EQ(p.pAnimFrame[1], 16);
  EXPECT_EQ(p.pTransition[1], 4);
  EXPECT_EQ(p.pTaunt[1], 12);
  EXPECT_EQ(p.pSellTim[1], 9);
  ChangeAnim(kPlayerRows, 0);  // no such person: logged, nothing written
  EXPECT_FALSE(logLines.empty());
}

TEST_F(AnimationFrameTest, HigherStateRunsInTheSameTickLowerFromTheNext) {
  // Standing with a prop too heavy: block 0, then the strain block (140) in the same tick.
  SetTypeColumn(weapTypes.weapLiftLimit, 20, 90);
  Hold(1, 20);
  stepTrace.on = true;
  ManageAnimations(1);
  EXPECT_EQ(Count("ObjectUseStates 1"), 1);
  EXPECT_EQ(players.pAnim[1], 140);
  EXPECT_EQ(players.pAnimFrame[1], 1143);
  EXPECT_EQ(players.pAnimTim[1], 1);  // the frame's last step counts the new state's tick
  players.pHolding[1] = weaps.weapHolder[1] = 0;

  // An attack on its last tick ends in standing (the Double Axe-Handle, in its end pose 245):
  // block 0 does not run until the next tick.
  players.pAnim[1] = 1102;
  players.pAnimTim[1] = 109;
  players.pAnimFrame[1] = 24;
  players.pStagger[1] = players.pX[1];
  stepTrace.steps.clear();
  ManageAnimations(1);
  EXPECT_EQ(Count("AttackAnims 1"), 1);
  EXPECT_EQ(players.pAnim[1], 0);
  EXPECT_EQ(players.pAnimTim[1], 1);
  EXPECT_EQ(players.pAnimFrame[1], 245);
  ManageAnimations(1);
  EXPECT_EQ(players.pAnimFrame[1], 1);
}

TEST_F(AnimationFrameTest, CataloguesRunByRange) {
  struct Case {
    int anim;
    const char* step;
    bool ends;  // the state is over after this one tick
  };
  const Case cases[] = {{217, "StandingMoves 1", true},
                        {450, "GroundMoves 1", true},
                        {1110, "AttackAnims 1", false},  // winds up
                        {1215, "CrushAnims 1", true},    // no such crush: it ends
                        {1330, "FlyingAnims 1", true}};  // no such flying attack: it ends
  stepTrace.on = true;
  for (const Case& k : cases) {
    stepTrace.steps.clear();
    players.pAnim[1] = k.anim;
    ManageAnimations(1);
    EXPECT_EQ(Count(k.step), 1) << k.anim;
    EXPECT_EQ(players.pAnim[1], k.ends ? 0 : k.anim) << k.anim;
  }
}

TEST_F(AnimationFrameTest, StateWithoutAScriptKeepsItsPoseAndCounts) {
  for (int anim : {11, 34, 76, 600, 1100, 1200, 1450}) {
    players.pAnim[1] = anim;
    players.pAnimTim[1] = 3;
    players.pAnimFrame[1] = 77;
    ManageAnimations(1);
    ManageAnimations(1);
    EXPECT_EQ(players.pAnim[1], anim);
    EXPECT_EQ(players.pAnimTim[1], 5);
    EXPECT_EQ(players.pAnimFrame[1], 77);
  }
}

TEST_F(AnimationFrameTest, EndedMoveLetsItsVictimGo) {
  players.pAnim[1] = 217;
  players.pGrappling[1] = 2;
  players.pAnim[2] = -1;
  players.pGrappler[2] = 1;
  players.pStretched[2] = 1;
  ManageAnimations(1);
  EXPECT_EQ(players.pAnim[1], 0);
  EXPECT_EQ(players.pGrappling[1], 0);
  EXPECT_EQ(players.pAnim[2], 0);
  EXPECT_EQ(players.pGrappler[2], 0);
}

TEST_F(AnimationFrameTest, LaterStatesStandAgainButTheDeadStayDown) {
  // States whose scripts come later end at once; falls and lying have their own tests.
  for (int anim : {41, 121}) {
    players.pAnim[1] = anim;
    ManageAnimations(1);
    EXPECT_EQ(players.pAnim[1], 0) << anim;
  }
  players.pDead[1] = 1;
  players.pAnim[1] = 100;
  ManageAnimations(1);
  EXPECT_EQ(players.pAnim[1], 100);
}

TEST_F(AnimationFrameTest, GestureShowsForOneTickLessThanItsCount) {
  players.pTaunt[1] = 30;
  players.pTauntFrame[1] = 3;
  int shown = 0;
  for (int i = 0; i < 40; ++i) {
    ManageAnimations(1);
    shown += players.pAnimFrame[1] == 3;
    if (players.pAnimFrame[1] == 3) {
      EXPECT_EQ(players.pTransition[1], 3);
      EXPECT_EQ(players.pSpeaking[1], 1);
    }
    players.pSpeaking[1] = 0;
  }
  EXPECT_EQ(shown, 29);
  EXPECT_EQ(players.pTauntTim[1], 0);
}

TEST_F(AnimationFrameTest, TauntRowAlternatesAtItsSpeedOrTheWalksBlend) {
  // Row 3, speed 6: 148 for 8 ticks, 147 for 8.
  players.pTaunt[1] = 100;
  players.pTauntFrame[1] = -3;
  std::vector<int> seen;
  for (int i = 0; i < 32; ++i) {
    ManageAnimations(1);
    seen.push_back(players.pAnimFrame[1]);
  }
  EXPECT_EQ(players.pTransition[1], 6);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i % 16 < 8 ? 148 : 147) << i;

  // Walking at full speed with a gesture: the walk blends at 3, so each pose shows 3 + 2 ticks.
  players.pAnim[1] = 10;
  players.pControl[1] = 1;
  players.pStat[1][4] = 100;
  players.pTauntCycle[1] = 0;
  players.pTaunt[1] = 100;
  seen.clear();
  for (int i = 0; i < 20; ++i) {
    players.pTX[1] = players.pX[1] + 300;
    ChangeAnim(1, 10);
    ManageAnimations(1);
    seen.push_back(players.pUpperFrame[1]);
    players.pUpperFrame[1] = 0;
  }
  EXPECT_EQ(players.pTransition[1], 3);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i % 10 < 5 ? 148 : 147) << i;
}

TEST_F(AnimationFrameTest, BadTauntRowEndsTheGestureWithOneLogLine) {
  players.pTaunt[1] = 30;
  players.pTauntFrame[1] = -51;
  ManageAnimations(1);
  EXPECT_EQ(players.pTaunt[1], 0);
  EXPECT_EQ(players.pAnimFrame[1], 1);
  EXPECT_TRUE(LoggedContaining("taunt row -51") || LoggedContaining("taunt row 51"));
}

TEST_F(AnimationFrameTest, WalkersShowArmGesturesOnTheArmOnly) {
  struct Case {
    int pose;
    int rightArm, leftArm, head, upper;
  };
  const Case cases[] = {{131, 131, 0, 0, 0},
                        {1040, 0, 1040, 0, 0},
                        {979, 979, 0, 979, 0},
                        {740, 0, 0, 0, 0},  // not shown at all
                        {3, 0, 0, 0, 3}};
  for (const Case& k : cases) {
    players.pAnim[1] = 10;
    players.pControl[1] = 1;
    players.pStat[1][4] = 100;
    players.pTX[1] = players.pX[1] + 300;
    players.pTaunt[1] = 10;
    players.pTauntFrame[1] = k.pose;
    players.pLimbFrame[1] = {};
    players.pUpperFrame[1] = 0;
    ManageAnimations(1);
    EXPECT_EQ(players.pLimbFrame[1][9], k.rightArm) << k.pose;
    EXPECT_EQ(players.pLimbFrame[1][12], k.leftArm) << k.pose;
    EXPECT_EQ(players.pLimbFrame[1][3], k.head) << k.pose;
    EXPECT_EQ(players.pUpperFrame[1], k.upper) << k.pose;
    EXPECT_NE(players.pAnimFrame[1], k.pose) << k.pose;  // the legs keep walking
  }
}

TEST_F(AnimationFrameTest, WalkingUpperBodyGestureLeansTheBody) {
  players.pAnim[1] = 10;
  players.pControl[1] = 1;
  players.pStat[1][4] = 100;
  players.pTX[1] = players.pX[1] + 300;
  players.pTaunt[1] = 10;
  players.pTauntFrame[1] = 3;
  ManageAnimations(1);
  EXPECT_EQ(players.pUpperFrame[1], 3);
  EXPECT_EQ(players.pLimbOffsetA[1][2], -5);
  players.pAnim[1] = 4;  // seated: the seat stand-in stands it up, so ask the overlay alone
  players.pUpperFrame[1] = 0;
  players.pLimbOffsetA[1][2] = 0;
  GestureOverlay(1);
  EXPECT_EQ(players.pUpperFrame[1], 3);
  EXPECT_EQ(players.pLimbOffsetA[1][2], 5);
}

TEST_F(AnimationFrameTest, ReadingTheBoardEndsOnSittingDown) {
  players.pTaunt[1] = 100;
  players.pTauntFrame[1] = -50;
  GestureOverlay(1);
  EXPECT_EQ(players.pTaunt[1], 99);
  players.pAnim[1] = 4;
  GestureOverlay(1);
  EXPECT_EQ(players.pTaunt[1], 0);
}

TEST_F(AnimationFrameTest, HeldPropPosesWhenNoGesturePlays) {
  struct Case {
    int type, wear, grip, frameBefore;
    int anim, upper;
  };
  const Case cases[] = {
      {6, 2, 0, 1, 1, 493},      {6, 0, 0, 1, 1, 0},     {70, 0, 7, 1, 1, 1039},
      {70, 0, 7, 1036, 1036, 0}, {71, 0, 8, 1, 1, 1229}, {71, 0, 8, 1230, 1230, 0},
      {71, 0, 8, 141, 1229, 0},  // from pose 141 the whole body takes it
  };
  for (const Case& k : cases) {
    weapTypes = {};
    SetTypeColumn(weapTypes.weapHold, k.type, k.grip);
    Hold(1, k.type, k.wear);
    players.pAnim[1] = 31;  // perched: a whole-body allowance and no script to change the pose
    players.pAnimFrame[1] = k.frameBefore;
    players.pUpperFrame[1] = 0;
    GestureOverlay(1);
    EXPECT_EQ(players.pAnimFrame[1], k.anim) << "type " << k.type;
    EXPECT_EQ(players.pUpperFrame[1], k.upper) << "type " << k.type;
  }
}

TEST_F(AnimationFrameTest, PainPosesOverTheGestureAndInjuries) {
  // Head injury: the left hand to the head every tick, over a gesture as well.
  players.pInjured[1] = 1;
  for (int i = 0; i < 3; ++i) {
    ManageAnimations(1);
    EXPECT_EQ(players.pLimbFrame[1][12], 154);
    EXPECT_EQ(players.pImitateZ[1], 154);
    players.pLimbFrame[1] = {};
  }
  players.pTaunt[1] = 10;
  players.pTauntFrame[1] = 3;
  ManageAnimations(1);
  EXPECT_EQ(players.pAnimFrame[1], 3);
  EXPECT_EQ(players.pLimbFrame[1][11], 154);

  // Pain poses run out; the crutch keeps the right arm and moves the upper pose to the left.
  players = {};
  players.no_plays = 2;
  players.pSell[1] = 29;
  players.pSellTim[1] = 3;
  PainOverlay(1);
  EXPECT_EQ(players.pUpperFrame[1], 29);
  PainOverlay(1);
  players.pUpperFrame[1] = 0;
  PainOverlay(1);
  EXPECT_EQ(players.pUpperFrame[1], 0);
  players.pSellTim[1] = 5;
  players.pRightSell[1] = 96;
  players.pImitateZ[1] = 0;
  Hold(1, 29);
  PainOverlay(1);
  EXPECT_EQ(players.pSell[1], 0);
  EXPECT_EQ(players.pRightSell[1], 0);
  EXPECT_EQ(players.pLeftSell[1], 29);
  EXPECT_EQ(players.pLimbFrame[1][13], 29);
  EXPECT_EQ(players.pImitateZ[1], 0);
}

TEST_F(AnimationFrameTest, ArmInjuryDrawsItsPoseOnceAndKneelersShowPain) {
  players.pInjured[1] = 3;
  PainOverlay(1);
  const int arm = players.pSell[1];
  EXPECT_TRUE(arm == 93 || arm == 94) << arm;
  for (int i = 0; i < 20; ++i) PainOverlay(1);
  EXPECT_EQ(players.pSell[1], arm);
  // Kneeling with down time has no gesture allowance but still shows its pain poses.
  players = {};
  players.no_plays = 2;
  players.pAnim[1] = 96;
  players.pDT[1] = 50;
  players.pRightSell[1] = 95;
  players.pSellTim[1] = 10;
  PainOverlay(1);
  EXPECT_EQ(players.pLimbFrame[1][8], 95);
  players.pAnim[1] = 90;
  players.pLimbFrame[1] = {};
  PainOverlay(1);
  EXPECT_EQ(players.pLimbFrame[1][8], 0);
}

TEST_F(AnimationFrameTest, PhoneAndMicrophoneHold) {
  players.pTaunt[1] = 5;
  players.pTauntFrame[1] = 3;
  Hold(1, 35);
  PhoneHold(1);
  EXPECT_EQ(players.pLimbFrame[1][9], 1001);
  players.pLimbFrame[1] = {};
  Hold(1, 4);
  PhoneHold(1);
  EXPECT_EQ(players.pLimbFrame[1][10], 4);
  // The toilet gestures hold nothing.
  players.pLimbFrame[1] = {};
  players.pTauntFrame[1] = 1075;
  PhoneHold(1);
  EXPECT_EQ(players.pLimbFrame[1][10], 0);
  // In a phone call the lone actor holds it without a gesture.
  players.pTaunt[1] = 0;
  promo.matchPromo = 7;
  promo.promoActor = {0, 1, 0};
  PhoneHold(1);
  EXPECT_EQ(players.pLimbFrame[1][10], 4);
  players.pLimbFrame[1] = {};
  promo.promoActor = {0, 1, 2};
  PhoneHold(1);
  EXPECT_EQ(players.pLimbFrame[1][10], 0);
}

TEST_F(AnimationFrameTest, ListenerLooksBackOverTheShoulderAtTheSpeaker) {
  promo.matchPromo = 7;
  promo.promoFoc = 2;
  promo.promoTim = 5;
  promo.promoActor = {0, 1, 2};
  players.pFoc[2] = 1;
  players.pAnimFrame[1] = 1;
  players.pDir[1] = -1;  // person 2 stands at 200, behind person 1
  LookTowardSpeaker(1);
  EXPECT_EQ(players.pLimbFrame[1][3], 1062);
  EXPECT_EQ(players.pImitateZ[1], 1);
  // Facing the speaker, no turn; nor for the notice-board reader, the frozen or the walking.
  struct Case {
    int dir, tauntFrame, freeze, anim;
  };
  const Case cases[] = {{1, 0, 0, 0}, {-1, -50, 0, 0}, {-1, 0, 40, 0}, {-1, 0, 0, 10}};
  for (const Case& k : cases) {
    players.pLimbFrame[1] = {};
    players.pDir[1] = k.dir;
    players.pTauntFrame[1] = k.tauntFrame;
    players.pFreezeFrame[1] = k.freeze;
    players.pAnim[1] = k.anim;
    LookTowardSpeaker(1);
    EXPECT_EQ(players.pLimbFrame[1][3], 0);
  }
  // The speaker looks at its addressee; between pages with no text showing, nobody turns.
  players.pTauntFrame[1] = 0;
  players.pFreezeFrame[1] = 0;
  players.pAnim[2] = 0;
  players.pDir[2] = 1;
  players.pFoc[2] = 0;
  LookTowardSpeaker(2);
  EXPECT_EQ(players.pLimbFrame[2][3], 1062);
  players.pLimbFrame[2] = {};
  promo.promoTim = 0;
  promo.promoPage = 1;
  LookTowardSpeaker(2);
  EXPECT_EQ(players.pLimbFrame[2][3], 0);
}

TEST_F(AnimationFrameTest, FrozenPersonHoldsStillFollowsItsMoverAndThaws) {
  players.pAnim[1] = 10;
  players.pAnimFrame[1] = 15;
  players.pFreezeFrame[1] = 15;
  players.pTX[1] = 500;
  ManageAnimations(1);
  EXPECT_EQ(players.pAnim[1], 0);
  EXPECT_EQ(players.pAnimFrame[1], 15);  // over the stance block 0 wrote
  EXPECT_EQ(players.pFreezeFrame[1], 15);
  // Thrown while frozen: the body follows the thrower's poses.
  players.pAnim[1] = -1;
  players.pGrappler[1] = 2;
  players.pAnim[2] = 300;
  players.pAnimFrame[1] = 222;
  IceCycle(1);
  EXPECT_EQ(players.pFreezeFrame[1], 222);
  // Power and Defence of 300 make the thaw draw Rnd(0, 0): it always breaks.
  players.pGrappler[1] = 0;
  players.pStat[1][2] = players.pStat[1][3] = 300;
  players.pCostume[1] = 2;
  IceCycle(1);
  EXPECT_EQ(players.pFreezeFrame[1], 0);
  EXPECT_EQ(players.pTransform[1], 1);
  EXPECT_EQ(PlayedCount("ice"), 1);
}

TEST_F(AnimationFrameTest, DepthDriftDuringSwingsAndHolds) {
  // A human past the wind-up follows the up and down controls.
  players.pControl[1] = 1;
  players.pGamepad[1] = 2;
  pads.padUp[2] = 1;
  struct Case {
    int anim, t, lower;
    double dy;
  };
  const Case human[] = {{1005, 101, 0, -1}, {1005, 100, 0, 0},  {1175, 150, 0, 0},
                        {1210, 150, 0, -1}, {1005, 101, 10, 0}, {200, 101, 0, -1},
                        {200, 50, 0, 0},    {1300, 150, 0, 0}};
  for (const Case& k : human) {
    players.pY[1] = 300;
    players.pAnim[1] = k.anim;
    players.pAnimTim[1] = k.t;
    players.pLowerFrame[1] = k.lower;
    DepthDrift(1);
    EXPECT_EQ(players.pY[1] - 300, k.dy) << k.anim << " tick " << k.t;
  }
  // A computer person drifts toward its focus's line, from the start of a hold.
  players.pControl[1] = 0;
  players.pLowerFrame[1] = 0;
  players.pFoc[1] = 2;
  players.pGround[2] = 280;
  players.pAnim[1] = 400;
  players.pAnimTim[1] = 0;
  players.pY[1] = 300;
  DepthDrift(1);
  EXPECT_EQ(players.pY[1], 299);
  players.pGround[2] = 296;  // within 5: stays
  DepthDrift(1);
  EXPECT_EQ(players.pY[1], 299);
  players.pFoc[1] = 0;
  players.pGround[2] = 200;
  DepthDrift(1);
  EXPECT_EQ(players.pY[1], 299);
}

TEST_F(AnimationFrameTest, SkateboardDropsOutsideItsStatesAndRaisesTheBody) {
  Hold(1, 62, 7);
  players.pAnim[1] = 0;
  WeaponDropRisks(1);
  EXPECT_EQ(players.pHolding[1], 1);
  EXPECT_DOUBLE_EQ(players.pOffsetY[1], kHipOffsetY - 8);
  players.pAnim[1] = 10;
  WeaponDropRisks(1);
  EXPECT_EQ(players.pHolding[1], 0);
}

TEST_F(AnimationFrameTest, DropRisksByState) {
  struct Case {
    const char* what;
    int anim, sting, dizzy;
    double low, high;  // expected drops in 1000 ticks
  };
  // Risk r is (r + 1) in 1000, doubled for the steel chair; rules hold one after another.
  const Case cases[] = {
      {"standing", 0, 1, 0, 0, 0},
      {"stagger", 60, 1, 0, 15, 40},
      {"guard", 61, 1, 0, 0, 0},
      {"spent strike", 1005, 0, 0, 0.5, 6},
      {"strike still to land", 1005, 1, 0, 0, 0},
      {"dizzy in a fall", 55, 1, 1, 35, 70},
  };
  for (const Case& k : cases) {
    int drops = 0;
    for (int i = 0; i < 10000; ++i) {
      Hold(1, 20);
      players.pAnim[1] = k.anim;
      players.pSting[1] = k.sting;
      players.pDizzy[1] = k.dizzy;
      WeaponDropRisks(1);
      drops += players.pHolding[1] == 0;
    }
    EXPECT_GE(drops / 10.0, k.low) << k.what;
    EXPECT_LE(drops / 10.0, k.high) << k.what;
  }
}

}  // namespace
