/*
 * Plays running attacks one tick at a time for person 1 and checks what each asked of the hit
 * scan, where it ended and what it cost. One table drives an exhaustive test, once missing and
 * once landing; the other tests follow single attacks for lift, pose, facing, lunge point and
 * timer jumps. The global players arrays, the recorded scans and the played sounds outlive a run,
 * so a test that plays several attacks must call Fresh before each Start. The last test removes
 * the scan hook and counts outcomes over many seeds instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "bodies/player.h"
#include "combat/impacts.h"
#include "strike_test_support.h"

namespace hallowmere_test {
namespace {

// What each running attack must do: its hit ticks, direction, reach on the first hit tick and
// the growth per tick, pain and prop divisor; the tick it ends on and the state it ends in
// after a landed blow; its landing tick and side (0 tick: it does not land).
struct Expected {
  int id;
  int hitFrom, hitTo, dir;
  // The reach wanted on tick t is reach + growth * (t - hitFrom): for 1113 that is 55 on 103, 65
  // on 104 and 75 on 105.
  double reach, growth, pain, prop;
  // The last tick is the timer as it stood before the final pass. The state holds for a landed
  // blow, and for a miss too when the attack has no landing tick.
  int lastTick, endState;
  // The side is only compared with 0 here: a side other than 0 means that a miss must leave the
  // attack on the landing tick itself, while 0 means that the attacker may also stay on its feet.
  int landTick, landSide;
};

// Two rows stand apart. 1101 is the one that hits behind itself (-1), and it ends on 1010 because
// it renumbers its timer on the way. 1109 keeps its whole run below 100, with its window on 6 to
// 11 and its end on 17.
constexpr Expected kParts[] = {
    {1101, 105, 110, -1, 100, 0, 300, 0, 1010, 0, 0, 0},
    {1102, 102, 105, 1, 80, 0, 300, 1, 109, 0, 0, 0},
    {1103, 103, 107, 1, 80, 0, 400, 0, 112, 0, 0, 0},
    {1104, 106, 109, 1, 80, 0, 300, 1, 113, 0, 0, 0},
    {1105, 102, 107, 1, 60, 0, 300, 1, 110, 0, 0, 0},
    {1106, 104, 109, 1, 70, 0, 400, 1, 114, 93, 110, -1},
    {1107, 103, 109, 1, 60, 0, 400, 1, 114, 93, 110, -1},
    {1108, 103, 111, 1, 65, 0, 400, 0, 117, 96, 111, 1},
    {1109, 6, 11, 1, 90, 0, 400, 0, 17, 0, 0, 0},
    {1110, 105, 109, 1, 90, 0, 300, 0, 115, 0, 110, 0},
    {1111, 103, 107, 1, 80, 0, 300, 0, 114, 0, 0, 0},
    {1112, 102, 106, 1, 50, 0, 300, 0, 113, 93, 108, -1},
    {1113, 103, 105, 1, 55, 10, 400, 0, 108, 0, 0, 0},
    {1114, 105, 109, 1, 65, 0, 400, 0, 115, 0, 110, 0},
    {1115, 102, 104, 1, 60, 10, 400, 2, 108, 0, 0, 0},
    {1116, 102, 105, 1, 55, 10, 200, 2, 108, 0, 0, 0},
    {1117, 103, 107, 1, 100, 0, 100, 0, 110, 0, 0, 0},
    {1118, 105, 110, 1, 90, 0, 300, 0, 113, 90, 111, 1},
    {1119, 105, 110, 1, 80, 0, 400, 1, 117, 97, 111, 0},
};

class RunningAttackTest : public StrikeTest {
 protected:
  void SetUp() override {
    StrikeTest::SetUp();
    players.pControl[1] = 1;  // a human who let go of attack: released as soon as allowed
    players.pFoc[1] = 2;
    // The two falls get different names so that PlayedCount can tell a hard landing from a soft
    // one by its text.
    sounds.sHardFall = "hard fall";
    sounds.sFall = "fall";
  }
  // Puts back what an earlier run in the same test changed and empties both recordings, since a
  // leftover scan would break the comparison of windows. It leaves landOnFirstScan, pAttack and
  // the target alone, so a test sets those itself.
  void Fresh() {
    auto& p = players;
    p.pX[1] = 100;
    p.pDir[1] = 1;
    p.pAnim[1] = 0;
    p.pHealth[1] = 10000;
    p.pDT[1] = 0;
    p.pRunUp[1] = 0;
    scans().clear();
    played().clear();
  }
  // One tick as the frame runs it, the render's reset of the hips' height before it.
  static void FrameTick() {
    // The tests read the lift as pOffsetY minus kHipOffsetY, so starting each tick from that base
    // makes the difference this tick's own movement.
    players.pOffsetY[1] = kHipOffsetY;
    Tick(1);
  }
};

TEST_F(RunningAttackTest, EachAttackScansItsWindowWithItsReachAndEndsInItsState) {
  for (const Expected& e : kParts) {
    SCOPED_TRACE("attack " + std::to_string(e.id));
    for (const bool lands : {false, true}) {
      SCOPED_TRACE(lands ? "blow lands" : "blow misses");
      Fresh();
      landOnFirstScan() = lands;
      Start(1, e.id);
      // Starting from the attack's own id makes the floored check below fail if the landing tick
      // is never reached.
      int last = -1, stateAfterLanding = e.id;
      // The cap of 400 passes turns an attack that never ends into a failed expectation instead of
      // a hang.
      for (int i = 0; i < 400 && players.pAnim[1] == e.id; ++i) {
        // The timer is read before the tick, because the tick moves it on and may change the state
        // as well.
        last = players.pAnimTim[1];
        FrameTick();
        if (last == e.landTick) stateAfterLanding = players.pAnim[1];
      }
      std::vector<int> ticks;
      for (const Scan& s : scans()) {
        ticks.push_back(s.tick);
        EXPECT_EQ(s.direction, e.dir);
        EXPECT_DOUBLE_EQ(s.reach, e.reach + e.growth * (s.tick - e.hitFrom));
        EXPECT_EQ(s.pain, e.pain);
        EXPECT_EQ(s.prop, e.prop);
      }
      std::vector<int> window;
      // A blow that lands stops the scanning, so the window shrinks to its first tick: 1102 gives
      // 102 alone when it lands and 102, 103, 104, 105 when it misses.
      for (int t = e.hitFrom; t <= (lands ? e.hitFrom : e.hitTo); ++t) window.push_back(t);
      EXPECT_EQ(ticks, window);

      if (lands) {
        EXPECT_EQ(last, e.lastTick);
        EXPECT_EQ(players.pAnim[1], e.endState);
        EXPECT_EQ(players.pHealth[1], 10000) << "a landed blow costs the attacker nothing";
        continue;
      }
      // A miss: the leaps pay on landing, the others carry on to their end unharmed.
      if (e.id == 1101) {
        // This attack has no landing tick in its row, so it must be picked out before the test for
        // 0 below, which expects a miss to cost nothing.
        EXPECT_EQ(last, 112) << "the tick after 111, run as 1000";
        EXPECT_EQ(players.pAnim[1], 69);
        EXPECT_EQ(players.pHurtTim[1], 4);
        EXPECT_EQ(players.pHealth[1], 10000 - 100);
      } else if (e.landTick == 0) {
        EXPECT_EQ(last, e.lastTick);
        EXPECT_EQ(players.pAnim[1], e.endState);
        EXPECT_EQ(players.pHealth[1], 10000);
      } else {
        // A leap that misses costs 100 health whether it floors the attacker or not; the state is
        // checked only for the rows with a side.
        EXPECT_EQ(players.pHealth[1], 10000 - 100);
        if (e.landSide != 0) {
          EXPECT_NE(stateAfterLanding, e.id) << "floored on the landing tick";
          EXPECT_EQ(last, e.landTick);
        }
      }
    }
  }
}

TEST_F(RunningAttackTest, FlyingClotheslineRisesAndLandsOnItsTicks) {
  Fresh();
  landOnFirstScan() = true;
  Start(1, 1106);
  std::map<int, double> lift;
  std::map<int, int> pose;
  for (int i = 0; i < 200 && players.pAnim[1] == 1106; ++i) {
    const int t = players.pAnimTim[1];
    FrameTick();
    lift[t] = players.pOffsetY[1] - kHipOffsetY;
    pose[t] = players.pAnimFrame[1];
  }
  EXPECT_EQ(lift[101], 0);
  // Negative values are upward. The arc is indexed from tick 102, so tick 104 reads arc[2], the
  // peak of -51.
  const double arc[] = {-17, -34, -51, -51, -34, -17};
  for (int t = 102; t <= 107; ++t) EXPECT_EQ(lift[t], arc[t - 102]) << "tick " << t;
  EXPECT_EQ(lift[110], 20) << "the landing drops the hips";
  EXPECT_EQ(PlayedCount("hard fall"), 1);
  EXPECT_EQ(pose[110], 553);
  EXPECT_EQ(pose[111], 79);
  EXPECT_EQ(players.pAnim[1], 93);
}

TEST_F(RunningAttackTest, DropkickTurnsInTheAirLandsOnItsHundredsAndTurnsBack) {
  Fresh();
  landOnFirstScan() = true;
  Start(1, 1101);
  std::map<int, int> dir, pose;
  std::map<int, double> lift;
  for (int i = 0; i < 200 && players.pAnim[1] == 1101; ++i) {
    // The timer before the pass would give 112 for the pass that runs as 1000, so the timer
    // afterwards, less one, is used. On the final pass the state has already changed, and the
    // earlier reading is taken instead.
    const int before = players.pAnimTim[1];
    FrameTick();
    // The tick the script ran as: the dropkick renumbers its first tick down.
    const int t = players.pAnim[1] == 1101 ? players.pAnimTim[1] - 1 : before;
    dir[t] = players.pDir[1];
    pose[t] = players.pAnimFrame[1];
    lift[t] = players.pOffsetY[1] - kHipOffsetY;
  }
  EXPECT_EQ(dir[102], 1);
  EXPECT_EQ(dir[103], -1) << "flies on with its back to the target";
  EXPECT_EQ(lift[104], -60);
  EXPECT_EQ(lift[110], 40);
  // This asks count because reading pose[112] would itself create the entry.
  EXPECT_FALSE(pose.count(112)) << "the tick after 111 runs as 1000";
  EXPECT_EQ(pose[1000], 79);
  EXPECT_EQ(players.pBounceState[1], 1);
  EXPECT_EQ(pose[1005], 10);
  EXPECT_EQ(dir[1007], 1) << "turned back to its first facing";
  EXPECT_EQ(players.pAnim[1], 0);
  EXPECT_EQ(players.pAnimFrame[1], 1);
}

TEST_F(RunningAttackTest, AttacksWithoutWindUpCannotBeHeld) {
  for (const auto& [id, first, last] : {std::tuple{1103, 98, 112}, std::tuple{1109, 1, 17}}) {
    SCOPED_TRACE("attack " + std::to_string(id));
    Fresh();
    players.pAttack[1] = 4;  // attack still pressed
    players.pTX[1] = 50;     // the target behind: it turns to face it
    ChangeAnim(1, id);
    std::vector<int> ticks;
    for (int i = 0; i < 200 && players.pAnim[1] == id; ++i) {
      const int before = players.pAnimTim[1];
      FrameTick();
      ticks.push_back(players.pAnim[1] == id ? players.pAnimTim[1] - 1 : before);
    }
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front(), first);
    EXPECT_EQ(ticks.back(), last);
    // Together with the first and last tick, the count shows that none was skipped or repeated:
    // 112 - 98 + 1 = 15 for 1103, and 17 for 1109.
    EXPECT_EQ(static_cast<int>(ticks.size()), last - first + 1);
    EXPECT_EQ(players.pDir[1], -1);
  }
}

TEST_F(RunningAttackTest, SlidingLandingPutsTheLungePointAheadOnlyWhenItFloors) {
  // The High Knee lands on its feet at 0: a miss floors it one time in some, so try seeds.
  int floored = 0, stood = 0;
  // The loop stops as soon as both outcomes have been seen, and gives up after 40 seeds.
  for (int seed = 1; seed <= 40 && (floored == 0 || stood == 0); ++seed) {
    Fresh();
    SeedRandom(static_cast<std::uint64_t>(seed));
    landOnFirstScan() = false;
    Start(1, 1114);
    double stagger = 0;
    for (int i = 0; i < 200 && players.pAnim[1] == 1114; ++i) {
      const int t = players.pAnimTim[1];
      // The lunge point is saved before the tick, since a landing that floors the attacker
      // replaces it in that same tick.
      stagger = players.pStagger[1];
      FrameTick();
      if (t != 110) continue;
      if (players.pAnim[1] != 1114) {
        ++floored;
        EXPECT_DOUBLE_EQ(players.pStagger[1], players.pX[1] + 20);
      } else {
        ++stood;
        EXPECT_DOUBLE_EQ(players.pStagger[1], stagger) << "a landing that stands keeps it";
      }
    }
  }
  EXPECT_GT(floored, 0);
  EXPECT_GT(stood, 0);
}

TEST_F(RunningAttackTest, SuperPunchWithRunUpSwingsOnTheTickAfterItStarts) {
  Fresh();
  players.pRunUp[1] = 3;
  // Attack stays pressed, so letting go of it cannot be what starts the swing here.
  players.pAttack[1] = 4;
  Start(1, 1119);
  FrameTick();
  EXPECT_EQ(players.pAnimTim[1], 101);
  EXPECT_EQ(PlayedCount("swing"), 0);
  FrameTick();
  EXPECT_EQ(PlayedCount("swing"), 1);
  EXPECT_EQ(players.pAnimFrame[1], 1172);
}

TEST_F(RunningAttackTest, RunUpCarriesTheLungeFurther) {
  Fresh();
  Start(1, 1106);
  FrameTick();
  EXPECT_DOUBLE_EQ(players.pStagger[1], 100 + 75);
  Fresh();
  players.pRunUp[1] = 3;
  Start(1, 1106);
  FrameTick();
  EXPECT_DOUBLE_EQ(players.pStagger[1], 100 + 75 + 80) << "plus the Speed stat";
  // One tick covers a sixteenth of the way to the lunge point: 155 / 16 = 9.6875, which puts the
  // attacker at 109.6875.
  EXPECT_DOUBLE_EQ(players.pX[1], 100 + (255.0 - 100) / 16) << "gliding from the wind-up";
}

// With the real hit scan: the heel lands while the kick shows its turn (672), so a victim facing
// the kicker may catch it and turn it into the Hurricanranna (281), one time in ten.
TEST_F(RunningAttackTest, HeelKickCaughtFacingBecomesTheHurricanrannaSometimes) {
  impactScan = nullptr;
  auto& p = players;
  int lands = 0, leaps = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    // Both people are restored for each seed, because the blow or the throw of the last one leaves
    // its state, health and hold behind.
    for (int c = 1; c <= 2; ++c) {
      p.pAnim[c] = 0;
      p.pHP[c] = 500;
      p.pHealth[c] = 10000;
      p.pActive[c] = 1;
      p.pGrappling[c] = p.pGrappler[c] = 0;
    }
    p.pX[1] = 100;
    p.pX[2] = 150;
    p.pDir[1] = 1;
    p.pDir[2] = -1;
    p.pFoc[2] = 1;
    Start(1, 1108);
    p.pTX[1] = p.pX[2];
    for (int i = 0; i < 40 && p.pAnim[1] == 1108; ++i) {
      const int armed = p.pSting[1], t = p.pAnimTim[1];
      Tick(1);
      // pSting going from 1 to 0 within a tick marks the blow as landed, and t is the tick on
      // which it did.
      if (armed == 1 && p.pSting[1] == 0) {
        ++lands;
        EXPECT_EQ(t, 103) << "seed " << seed;
      }
    }
    leaps += p.pAnim[1] == 281;
  }
  EXPECT_EQ(lands, 200);
  // One in ten of 200 landings is about 20; the bounds are wide enough for the spread of the
  // draws.
  EXPECT_GT(leaps, 5);
  EXPECT_LT(leaps, 40);
}

}  // namespace
}  // namespace hallowmere_test
