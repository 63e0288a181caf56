// The ground game: the grab of a lying person and the drag-up into the clinch, the holds' phases,
// tap-outs and kick-outs, the morph table, every ground move ending from every tick, the stomp
// and the ground hit scan, and the Arm Bar tick by tick.
#include "combat/grapple/ground_moves.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "bodies/pose_library.h"
#include "combat/impacts.h"
#include "combat/move_lists.h"
#include "combat/strike_scripts.h"
#include "core/random.h"
#include "move_test_support.h"

namespace hallowmere_test {
namespace {

class GroundMovesTest : public MoveTest {
 protected:
  void SetUp() override {
    MoveTest::SetUp();
    for (int c = 1; c <= 2; ++c)
      for (int end = 1; end <= 2; ++end)
        for (int s = 1; s <= 5; ++s)
          roster.charGroundMove[N(c)][N(end)][N(s)] = end == 1 ? 410 : 411;
    players.pFoc[1] = 2;
    players.pFoc[2] = 1;
    // No toilet need begins by chance: its draw every sub-step would move the seeded choices.
    opt.optFX = 1;
  }
  // Person 2 lies on its back 60 ahead of person 1, its head toward it (facing away).
  static void LayDown() {
    players.pX[2] = players.pX[1] + 60;
    players.pDir[2] = 1;
    ChangeAnim(2, 90);
    players.pAnimTim[2] = 2;
    players.pDT[2] = 1000;
  }
  static void RunUntil(int ticks, const std::function<bool()>& done) {
    for (int k = 0; k < ticks && !done(); ++k) Tick();
  }
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(GroundMovesTest, GrabOfALyingPersonDragsItUpIntoTheClinch) {
  RollsFail();
  LayDown();
  ChangeAnim(1, kGroundGrab);
  players.pTX[1] = players.pX[2];
  std::vector<int> states;
  RunUntil(80, [&] {
    if (states.empty() || states.back() != players.pAnim[1]) states.push_back(players.pAnim[1]);
    return players.pAnim[1] == kClinch;
  });
  ASSERT_EQ(players.pAnim[1], kClinch) << "states: " << testing::PrintToString(states);
  EXPECT_EQ(players.pGrappling[1], 2);
  EXPECT_EQ(players.pAnim[2], kMovedByOther);
  // The grab, the approach, the hold at the head (the victim faced away), the drag-up.
  const std::vector<int> road{kGroundGrab, kGroundApproach, kHeadHold, kDragUpByHead, kClinch};
  EXPECT_EQ(states, road);
  EXPECT_TRUE(LoggedContaining("P1 drags P2 up into the clinch"));
}

// A victim grabbed face down is linked but never taken: through the approach it lies on face
// down (it is not rolled over while held), and at tick 21 the mover sits and the victim is laid
// on its back, free.
TEST_F(GroundMovesTest, GrabbedFaceDownVictimIsNeverTakenAndEndsOnItsBack) {
  RollsFail();
  LayDown();
  ChangeAnim(2, 91);
  players.pAnimTim[2] = 2;
  ChangeAnim(1, kGroundGrab);
  players.pTX[1] = players.pX[2];
  RunUntil(130, [] { return players.pAnim[1] == kGroundApproach; });
  ASSERT_EQ(players.pAnim[1], kGroundApproach);
  int approachTicks = 0;
  while (players.pAnim[1] == kGroundApproach && approachTicks < 40) {
    EXPECT_NE(players.pAnim[2], 90) << "approach tick " << players.pAnimTim[1];
    EXPECT_NE(players.pAnim[2], kMovedByOther);
    Tick();
    ++approachTicks;
  }
  EXPECT_EQ(players.pAnim[1], 96);
  EXPECT_EQ(players.pAnim[2], 90);
  EXPECT_EQ(players.pGrappling[1], 0);
  EXPECT_EQ(players.pGrappler[2], 0);
}

TEST_F(GroundMovesTest, GrabTouchesNobodyStandingAndEndsInStance) {
  ChangeAnim(1, kGroundGrab);
  players.pTX[1] = players.pX[2];
  RunUntil(130, [] { return players.pAnim[1] != kGroundGrab; });
  EXPECT_EQ(players.pAnim[1], 0);
  EXPECT_EQ(players.pGrappling[1], 0);
}

// The Arm Bar from its start: set-up to tick 8, the jump to 100, then the minus phase in hold
// ticks 101-110 and the plus phase in 111-121, the poses following the sign.
TEST_F(GroundMovesTest, HoldPhasesAlternateEveryTenTicks) {
  RollsFail();
  ExecuteMove(1, 2, kArmBar, 0);
  struct Seen {
    int tick, phase, mover, victim;
  };
  std::vector<Seen> seen;
  for (int k = 0; k < 45; ++k) {
    const int t = players.pAnimTim[1];
    Tick();
    seen.push_back({t, players.pStretched[2], players.pAnimFrame[1], players.pAnimFrame[2]});
  }
  for (const Seen& s : seen) {
    if (s.tick <= 8) {
      EXPECT_EQ(s.phase, s.tick <= 3 ? 0 : -1) << s.tick;
    } else if (s.tick >= 101 && s.tick <= 110) {
      EXPECT_EQ(s.phase, -1) << s.tick;
      EXPECT_EQ(s.mover, 593) << s.tick;
      EXPECT_EQ(s.victim, 592) << s.tick;
    } else if (s.tick >= 111 && s.tick <= 121) {
      EXPECT_EQ(s.phase, 1) << s.tick;
      EXPECT_EQ(s.mover, 594) << s.tick;
      EXPECT_EQ(s.victim, 595) << s.tick;
    }
  }
  EXPECT_EQ(players.pAnim[1], kArmBar) << "a hold lasts while every roll fails";
}

// The submission roll: Rnd(0, die) at most the tick's power. Defence 20 against Power 80 and
// health 1000 give a die of 150; the Arm Bar's power 3, one more in the minus phase, taps out
// 4.5 times in 150.
TEST_F(GroundMovesTest, TapOutOddsFollowTheSubmissionDie) {
  SeedRandom(99);
  constexpr int kTrials = 20000;
  int taps = 0;
  for (int k = 0; k < kTrials; ++k) {
    players.pGrappling[1] = 2;
    players.pGrappler[2] = 1;
    players.pAnim[1] = kArmBar;
    players.pAnimTim[1] = 105;
    players.pStretched[2] = -1;
    players.pStretchTim[2] = 0;
    players.pHealth[2] = 1000;
    players.pStat[2][3] = 20;
    players.pActive[2] = 100;
    players.pInjured[2] = 0;  // a tap-out may injure, which halves the die
    HoldEffects(1, 2, 0, 5, 3, 1, 0);
    taps += players.pStretched[2] == -2;
  }
  const double expected = kTrials * 4.5 / 150;
  EXPECT_NEAR(taps, expected, 4 * std::sqrt(expected)) << taps;
}

TEST_F(GroundMovesTest, TappedOutVictimStaysHeldThenKicksOut) {
  int kickOuts = 0;
  answer() = [&kickOuts](MoveRoll roll, int die) {
    if (roll == MoveRoll::kSubmission) return 0;
    if (roll == MoveRoll::kKickOut) return kickOuts++ < 30 ? die + 100 : 0;
    return die + 100;
  };
  ExecuteMove(1, 2, kArmBar, 0);
  RunUntil(20, [] { return std::abs(players.pStretched[2]) == 2; });
  ASSERT_EQ(players.pStretched[2], -2) << "taps out in the minus phase";
  EXPECT_TRUE(LoggedContaining("P2 taps out to P1"));
  EXPECT_TRUE(LoggedContaining("P2 concedes to P1"));
  EXPECT_EQ(players.pAnim[1], kArmBar) << "the hold goes on";
  RunUntil(200, [] { return players.pAnim[1] != kArmBar; });
  EXPECT_TRUE(LoggedContaining("Kicking out of hold"));
  EXPECT_EQ(players.pAnim[1], 68);
  EXPECT_EQ(players.pAnim[2], 90);
  EXPECT_EQ(players.pGrappling[1], 0);
}

// A kick-out throws the holder off: it settles clear of its victim's body, whether it kneels on
// the victim (the Choke Hold), at its head (the Crossface Clutch) or lies across it (the Arm Bar).
// A holder that lets go by itself stays where it is.
TEST_F(GroundMovesTest, KickOutThrowsTheHolderClearOfItsVictim) {
  struct Case {
    int hold;
    bool kickOut;
  };
  const Case cases[] = {{kChokeHold, true}, {417, true}, {kArmBar, true}, {kChokeHold, false}};
  for (const Case& c : cases) {
    SetUp();
    int rolls = 0;
    answer() = [&rolls, c](MoveRoll roll, int die) {
      if (roll != MoveRoll::kKickOut) return die + 100;
      return ++rolls < 25 || !c.kickOut ? die + 100 : 0;
    };
    ExecuteMove(1, 2, c.hold, 0);
    RunUntil(200, [] { return players.pStretchTim[2] > 30; });
    if (!c.kickOut) players.pStretchTim[2] = 20000;  // held for ever: the holder lets go
    RunUntil(200, [&c] { return players.pAnim[1] != c.hold; });
    ASSERT_EQ(players.pGrappling[1], 0) << c.hold;
    const double held = players.pX[1];
    for (int k = 0; k < 10; ++k) Tick();
    const double apart = std::abs(players.pX[1] - players.pX[2]);
    if (c.kickOut)
      EXPECT_GE(apart, 60) << c.hold << ": states " << players.pAnim[1] << ", " << players.pAnim[2];
    else
      EXPECT_DOUBLE_EQ(players.pX[1], held) << c.hold;
  }
}

TEST_F(GroundMovesTest, MorphTable) {
  struct Case {
    int hold, draw, target, tick;
  };
  const Case cases[] = {
      {413, 0, 429, kSameTick}, {413, 1, 429, kSameTick}, {413, 2, 0, 0},
      {414, 1, 224, 3},         {414, 2, 430, 0},         {414, 3, 431, 0},
      {415, 1, 422, kSameTick}, {415, 2, 423, kSameTick}, {415, 0, 0, 0},
      {420, 0, 421, 4},         {422, 0, 415, kSameTick}, {422, 1, 0, 0},
      {423, 1, 422, kSameTick}, {426, 0, 427, 0},         {427, 1, 426, 4},
      {429, 1, 413, kSameTick}, {430, 0, 350, kSameTick}, {431, 2, 430, -1},
      {432, 1, 427, 0},         {412, 0, 0, 0},           {419, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const HoldMorph* m = MorphFor(c.hold, c.draw);
    if (c.target == 0) {
      EXPECT_EQ(m, nullptr) << c.hold << " draw " << c.draw;
      continue;
    }
    ASSERT_NE(m, nullptr) << c.hold << " draw " << c.draw;
    EXPECT_EQ(m->target, c.target) << c.hold;
    EXPECT_EQ(m->tick, c.tick) << c.hold;
  }
  EXPECT_TRUE(MorphFor(430, 0)->direct) << "the Dragon Sleeper sets the standing hold directly";
  for (const HoldMorphs& row : GroundHoldMorphs())
    for (const HoldMorph& m : row.morphs) EXPECT_TRUE(MoveHasScript(m.target) || m.target < 400);
}

// A morph at the same tick skips the target's set-up: an Elevated Crab turned Boston Crab keeps
// its phase, its hold counter and its release (the victim left on all fours).
TEST_F(GroundMovesTest, SameTickMorphKeepsTheHoldGoing) {
  RollsFail();
  ExecuteMove(1, 2, 415, 0);
  RunUntil(30, [] { return players.pAnimTim[1] > 104; });
  const int counter = players.pStretchTim[2];
  const int tick = players.pAnimTim[1];
  ChangeAnim(1, 422);
  players.pAnimTim[1] = tick;
  Tick();
  EXPECT_EQ(players.pAnim[1], 422);
  EXPECT_EQ(players.pReleaseAnim[2], 93);
  EXPECT_EQ(players.pStretchTim[2], counter + 1);
  EXPECT_EQ(players.pAnimFrame[2], players.pStretched[2] < 0 ? 578 : 576);
}

// Every ground move, from every tick up to 21 and from ticks of its hold and strike phases, with
// every roll failing but the kick-out: both end in states of their own, nobody is left in -1.
TEST_F(GroundMovesTest, EveryGroundMoveEndsFromEveryTick) {
  constexpr int kBound = 600;
  for (int id = 400; id <= 437; ++id) {
    if (!GroundMoveHasScript(id)) continue;
    std::vector<int> starts;
    for (int t = 0; t <= 21; ++t) starts.push_back(t);
    // A morph at the same tick enters in the hold phase; the strikes have wind-up and blow ticks.
    for (const int t : {100, 105, 115, 121, 150, 200, 203, 205}) starts.push_back(t);
    for (const int start : starts) {
      SetUp();
      answer() = [](MoveRoll roll, int die) { return roll == MoveRoll::kKickOut ? 0 : die + 100; };
      ExecuteMove(1, 2, id, start);
      int ticks = 0;
      while (ticks < kBound && !(Basic(1) && Basic(2))) {
        Tick();
        ++ticks;
      }
      const std::string what = "move " + std::to_string(id) + " from tick " + std::to_string(start);
      EXPECT_LT(ticks, kBound) << what << ": states " << players.pAnim[1] << ", "
                               << players.pAnim[2];
      EXPECT_NE(players.pAnim[1], kMovedByOther) << what;
      EXPECT_NE(players.pAnim[2], kMovedByOther) << what;
      EXPECT_FALSE(LoggedContaining("Anim " + std::to_string(id) + " has no script")) << what;
    }
  }
}

// Every pose a ground move or a crush shows is authored.
TEST_F(GroundMovesTest, EveryGroundPoseIsAuthored) {
  ASSERT_TRUE(FramesLoaded(ReadText(SourceDir() + "/data/Frames.txt")));
  const auto authored = [](int pose) {
    if (!PoseInLibrary(poses, pose)) return false;
    for (int limb = 1; limb <= no_limbs; ++limb)
      if (!(GetLimbPose(poses, pose, limb) == NeutralLimb(limb))) return true;
    return false;
  };
  const int ranges[][2] = {{7, 9},     {103, 103}, {105, 117}, {180, 180},  {295, 298},
                           {328, 343}, {364, 368}, {564, 597}, {722, 725},  {778, 781},
                           {815, 826}, {856, 862}, {865, 866}, {997, 1000}, {1177, 1188},
                           {76, 77},   {315, 316}, {246, 249}, {257, 258},  {125, 127},
                           {496, 506}, {508, 512}};
  for (const auto& r : ranges)
    for (int pose = r[0]; pose <= r[1]; ++pose) EXPECT_TRUE(authored(pose)) << "pose " << pose;
}

// The Arm Bar, pass by pass: the mover's tick, both poses, the phase, the victim's place ahead
// of the mover. The victim faces the mover, so the mover kneels down beside its head, beyond
// it, and the set-up ends at tick 9 with a jump into the hold's minus phase at 101.
constexpr const char* kArmBarTrace =
    "0:427/597 -1/596 ph0 dx-68\n"
    "1:427/597 -1/596 ph0 dx-42\n"
    "2:427/597 -1/596 ph0 dx-22\n"
    "3:427/597 -1/596 ph0 dx-6\n"
    "4:427/594 -1/595 ph-1 dx8\n"
    "5:427/594 -1/595 ph-1 dx18\n"
    "6:427/594 -1/595 ph-1 dx26\n"
    "7:427/594 -1/595 ph-1 dx33\n"
    "8:427/594 -1/595 ph-1 dx39\n"
    "9:427/594 -1/595 ph-1 dx43\n"
    "101:427/593 -1/592 ph-1 dx46\n"
    "102:427/593 -1/592 ph-1 dx49\n"
    "103:427/593 -1/592 ph-1 dx52\n"
    "104:427/593 -1/592 ph-1 dx54\n";

TEST_F(GroundMovesTest, ArmBarGoldenTrace) {
  RollsFail();
  SeedRandom(7);
  ExecuteMove(1, 2, kArmBar, 0);
  std::ostringstream trace;
  for (int k = 0; k < 14; ++k) {
    const int t = players.pAnimTim[1];
    Tick();
    trace << t << ":" << players.pAnim[1] << "/" << players.pAnimFrame[1] << " " << players.pAnim[2]
          << "/" << players.pAnimFrame[2] << " ph" << players.pStretched[2] << " dx"
          << static_cast<int>(std::lround((players.pX[2] - players.pX[1]) * players.pDir[1]))
          << "\n";
  }
  EXPECT_EQ(trace.str(), kArmBarTrace);
}

// --- The crushes and the ground hit scan.

// Power 80 against Defence 60: the stomp deals 75, a drop of level 300 deals 225 (the loud band,
// hurt time 5), 281 with momentum; a weak striker deals the floor of 15 with the stomp.
TEST_F(GroundMovesTest, GroundHitScanPain) {
  struct Case {
    double power, defence, level, runUp;
    int pain, hurt;
  };
  const Case cases[] = {{80, 60, 100, 0, 75, 2},
                        {80, 60, 300, 0, 225, 5},
                        {80, 60, 300, 1, 281, 5},
                        {20, 60, 100, 0, 15, 2}};
  for (const Case& c : cases) {
    SetUp();
    LayDown();
    players.pX[2] = players.pX[1] + 20;
    players.pStat[1][2] = c.power;
    players.pStat[2][3] = c.defence;
    players.pRunUp[1] = c.runUp;
    players.pHealth[2] = 5000;
    players.pSting[1] = 1;
    players.pAnim[1] = 1201;
    FindGroundImpacts(1, players.pX[2], 20, c.level, 0);
    EXPECT_EQ(static_cast<int>(std::lround(5000 - players.pHealth[2])), c.pain) << c.power;
    EXPECT_EQ(players.pHurtTim[2], c.hurt);
    EXPECT_EQ(players.pSting[1], 0) << "the strike is spent";
  }
}

// The groin strikes and the mounted punch hurt by Power less half the Defence; with Defence
// above twice Power that is below 0, and the victim gains it.
TEST_F(GroundMovesTest, GroundStrikesAndPunchesHealAgainstAStrongDefence) {
  struct Case {
    int move, hitTick;
    double power, defence, gain;
  };
  const Case cases[] = {{kGroinStomp, 201, 20, 60, 10},      {kGroinKick, 201, 20, 60, 10},
                        {kMountedPunches, 202, 20, 60, 10},  {kGroinStomp, 201, 80, 60, -50},
                        {kMountedPunches, 202, 80, 60, -50}, {kMountedPunches, 202, 30, 60, 0}};
  for (const Case& c : cases) {
    SetUp();
    RollsFail();
    opt.optPain = 1;
    LayDown();
    ExecuteMove(1, 2, c.move, c.hitTick);
    players.pStat[1][2] = c.power;
    players.pStat[2][3] = c.defence;
    players.pHealth[2] = 5000;
    Tick();
    EXPECT_EQ(players.pHealth[2] - 5000, c.gain) << c.move << ", Power " << c.power;
  }
}

// Past its first round, the mounted wait ends in the Choke Hold at tick 15 whatever the dice
// say about another round.
TEST_F(GroundMovesTest, MountedPunchesTurnIntoTheChokeAtTickFifteen) {
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    SetUp();
    RollsFail();
    SeedRandom(seed);
    LayDown();
    ExecuteMove(1, 2, kMountedPunches, 15);
    players.pOldAnim[1] = kChokeHold;  // past the first round
    Tick();
    ASSERT_EQ(players.pAnim[1], kChokeHold) << "seed " << seed;
    EXPECT_EQ(players.pStretched[2], -1);
  }
}

// A bystander who frees the Brontax Smash's victim leaves the mover swinging on alone until the
// one-in-four roll after a slam ends the move.
TEST_F(GroundMovesTest, BrontaxSmashSwingsOnWithoutItsVictim) {
  constexpr int kTrials = 400;
  int goesOn = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    SetUp();
    SeedRandom(static_cast<std::uint64_t>(trial) + 1);
    LayDown();
    ExecuteMove(1, 2, kBrontaxSmash, 0);
    Tick();
    ClearLink(1, 2);
    for (int k = 1; k <= 21; ++k) Tick();  // to the end of the first swing
    if (players.pAnim[1] == kBrontaxSmash) ++goesOn;
  }
  EXPECT_NEAR(goesOn, kTrials * 3 / 4, kTrials / 12);
}

TEST_F(GroundMovesTest, GroundHitScanMissesAStandingPersonAndStaysArmed) {
  players.pX[2] = players.pX[1] + 20;
  players.pSting[1] = 1;
  players.pAnim[1] = 1201;
  players.pHealth[2] = 5000;
  FindGroundImpacts(1, players.pX[2], 20, 100, 0);
  EXPECT_EQ(players.pHealth[2], 5000);
  EXPECT_EQ(players.pSting[1], 1);
}

TEST_F(GroundMovesTest, StompLandsOnAFallenOpponentAndStands) {
  LayDown();
  players.pX[2] = players.pX[1] + 25;
  players.pHealth[2] = 5000;
  ChangeAnim(1, 1201);
  players.pTX[1] = players.pX[2];
  RunUntil(150, [] { return players.pAnim[1] != 1201; });
  EXPECT_EQ(players.pAnim[1], 0);
  EXPECT_LT(players.pHealth[2], 5000);
  EXPECT_TRUE(LoggedContaining("Ground impact of"));
}

TEST_F(GroundMovesTest, EveryCrushEnds) {
  for (int id = 1201; id <= 1214; ++id) {
    for (const bool victim : {false, true}) {
      SetUp();
      if (victim) LayDown();
      ChangeAnim(1, id);
      players.pTX[1] = players.pX[2];
      int ticks = 0;
      while (ticks < 300 && players.pAnim[1] > 1200) {
        Tick();
        ++ticks;
      }
      EXPECT_LT(ticks, 300) << "crush " << id << (victim ? " on a victim" : " missing");
    }
  }
}

}  // namespace
}  // namespace hallowmere_test
