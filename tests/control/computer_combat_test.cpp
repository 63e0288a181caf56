/*
 * Calls the computer's fighting decision, ComputerCombat, and its idle habits, IdleActions,
 * directly rather than through AI, so that focus and anger stay as each test sets them. Both only
 * note what a person wants to do, and they choose by chance. The tests therefore repeat a call
 * thousands of times and compare what was asked for at least once, or how often. Every test starts
 * with person 1 angry at a hated person 2 within striking distance and then changes the one
 * condition it is about.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "control/computer_behaviour.h"
#include "control/control_test_support.h"
#include "conversations/promo_queue.h"
#include "objects/item_types.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "scene_props_support.h"
#include "world/arena.h"
#include "world/fixtures.h"

namespace hallowmere_test {
namespace {

// Person 1 angry at person 2, both visible and level on an open floor.
class ComputerCombatTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    roster = {};
    sceneObjects = {};
    fixtures = {};
    arena = {};
    MakePersons(2);
    // The base MakePersons does not dress anyone for this fixture, so the looks are filled here,
    // after the roster was emptied. Undressed persons would not be visible targets.
    for (int i = 1; i <= 2; ++i)
      for (auto& look : roster.charLimb[static_cast<size_t>(i)]) look.fill(1);
    Tie(1, 2, -11);
    players.pFoc[1] = players.pAnger[1] = 2;
    // This comes last because the distance is measured from the position MakePersons gave person
    // 1.
    Place(60);
  }

  // Person 2 stands `d` to the right of person 1, facing it.
  static void Place(double d) {
    // Only the side position and the facing change. Depth is left alone, so tests about standing
    // in line set pGround themselves.
    players.pX[2] = players.pX[1] + d;
    players.pDir[2] = -1;
  }

  // What many decisions asked for, the intents cleared before each as the input step does.
  struct Seen {
    // The set is ordered, so tests read its first and last elements as the lowest and highest
    // attack asked for.
    std::set<int> attacks;
    bool grapple = false, block = false, blockWithOther = false, grappleWithStrike = false;
  };
  static Seen Decide(int times) {
    auto& p = players;
    Seen seen;
    for (int i = 0; i < times; ++i) {
      // An intent left from the round before would be counted again and could look like a block
      // together with a strike.
      p.pAttack[1] = p.pGrapple[1] = p.pBlock[1] = 0;
      ComputerCombat(1);
      if (p.pAttack[1] != 0) seen.attacks.insert(p.pAttack[1]);
      // Only a grab at person 2 counts here, while the check for a grab joined with a strike takes
      // any target.
      seen.grapple = seen.grapple || p.pGrapple[1] == 2;
      seen.grappleWithStrike = seen.grappleWithStrike || (p.pGrapple[1] != 0 && p.pAttack[1] != 0);
      if (p.pBlock[1] > 0) {
        seen.block = true;
        seen.blockWithOther = seen.blockWithOther || p.pAttack[1] != 0 || p.pGrapple[1] != 0;
        // Checked on each block asked for, so every test that uses Decide also verifies that a
        // block lasts 5 to 15.
        EXPECT_GE(p.pBlock[1], 5);
        EXPECT_LE(p.pBlock[1], 15);
      }
    }
    return seen;
  }
};

TEST_F(ComputerCombatTest, RangeChoosesStrikesOrGrapples) {
  struct Case {
    const char* what;
    double d;
    int platform;
    std::set<int> attacks;
    bool grapple;
  };
  const Case cases[] = {
      {"close: every strike and the grab", 60, 0, {1, 2, 3}, true},
      {"beyond reach: nothing", 150, 0, {}, false},
      {"from a platform far off: only the directed strike", 250, 101, {1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Place(c.d);
    players.pPlatform[1] = players.pPlatform[2] = c.platform;
    const Seen seen = Decide(3000);
    // The sets must be equal, so an attack that never came up fails the case just as an unexpected
    // one does.
    EXPECT_EQ(seen.attacks, c.attacks);
    EXPECT_EQ(seen.grapple, c.grapple);
    EXPECT_FALSE(seen.grappleWithStrike);  // one draw gives a strike or a grab, never both
  }
}

TEST_F(ComputerCombatTest, NoDecisionAgainstTheUnhittableOrWhileDropping) {
  enum Kind { kUnhittable, kDropping, kThrowing, kSelf, kOutOfLine };
  for (const Kind kind : {kUnhittable, kDropping, kThrowing, kSelf, kOutOfLine}) {
    SCOPED_TRACE(kind);
    auto& p = players;
    // The fixture is set up once for all five kinds, so whatever the previous kind changed is put
    // back first. Without this, kDropping would still find the target in its roll and pass for the
    // wrong reason.
    p.pAnim[2] = 0;
    p.pAnimTim[2] = 0;
    p.pPickUp[1] = 0;
    p.pFoc[1] = 2;
    p.pGround[2] = 300;
    if (kind == kUnhittable) {
      p.pAnim[2] = 99;  // half-way through a roll: class 0
      p.pAnimTim[2] = 8;
    }
    if (kind == kDropping) p.pPickUp[1] = -1;
    if (kind == kThrowing) p.pPickUp[1] = -2;
    if (kind == kSelf) p.pFoc[1] = 1;
    // 40 away in depth is out of line for everything, whereas the 15 used in the blocking test
    // still allows strikes.
    if (kind == kOutOfLine) p.pGround[2] = 340;
    const Seen seen = Decide(2000);
    EXPECT_TRUE(seen.attacks.empty());
    EXPECT_FALSE(seen.grapple);
    EXPECT_FALSE(seen.block);
  }
}

TEST_F(ComputerCombatTest, BystandersAreAttackedFarMoreRarely) {
  auto& p = players;
  p.pAnger[1] = 0;
  Tie(1, 2, -1);  // an enemy, not hated: a bystander while not the anger
  int asBystander = 0;
  // Counted here instead of through Decide, which reports only whether something was seen and not
  // how often.
  for (int i = 0; i < 20000; ++i) {
    p.pAttack[1] = p.pGrapple[1] = 0;
    ComputerCombat(1);
    if (p.pAttack[1] != 0 || p.pGrapple[1] != 0) ++asBystander;
  }
  p.pMental[1] = 300;  // under mind control nobody is a bystander
  int underControl = 0;
  for (int i = 0; i < 20000; ++i) {
    p.pAttack[1] = p.pGrapple[1] = 0;
    ComputerCombat(1);
    if (p.pAttack[1] != 0 || p.pGrapple[1] != 0) ++underControl;
  }
  // The two counts are compared with each other, so the test does not depend on the exact chance
  // of an attack.
  EXPECT_GT(underControl, 10 * asBystander);
}

TEST_F(ComputerCombatTest, BlocksOnlyAStrikeInProgressAndAlone) {
  auto& p = players;
  // Person 2 is shown in the middle of a strike, without which there is nothing to block.
  p.pAnim[2] = 1001;
  Seen seen = Decide(4000);
  EXPECT_TRUE(seen.block);
  EXPECT_FALSE(seen.blockWithOther);

  p.pGround[2] = 315;  // in line for a strike, but not within 10 for a block
  seen = Decide(4000);
  EXPECT_FALSE(seen.block);
  EXPECT_FALSE(seen.attacks.empty());
}

TEST_F(ComputerCombatTest, DyingTargetIsNeverStruckWhenStrikingMakesNoSense) {
  auto& p = players;
  p.pAnim[2] = 100;  // death throes
  // With the anger gone and a friendly tie, no reason to strike is left. Grabbing remains
  // possible, which shows that the decision was still being made.
  p.pAnger[1] = 0;
  Tie(1, 2, 1);  // a friend: attacking is not sensible
  const Seen seen = Decide(20000);
  EXPECT_TRUE(seen.attacks.empty());
  EXPECT_TRUE(seen.grapple);
}

TEST_F(ComputerCombatTest, PowerWastedOnTheAlreadyAffectedIsNotUsed) {
  auto& p = players;
  // Powers are used only in costume 2, as the test of power habits below shows.
  p.pCostume[1] = 2;
  Place(200);  // beyond striking reach: only a power use reaches
  struct Case {
    int power;
    const char* affected;
  };
  for (const Case c : {Case{13, "dizzy"}, Case{14, "blind"}, Case{15, "toilet"}}) {
    SCOPED_TRACE(c.power);
    roster.charTrigger[1] = c.power;
    // All three states are cleared because the case before left one of them set.
    p.pDizzy[2] = p.pBlind[2] = p.pToiletTim[2] = 0;
    Seen seen = Decide(4000);
    // This has to stop the case when nothing was asked for, since the first and last elements of
    // an empty set must not be read.
    ASSERT_FALSE(seen.attacks.empty());
    EXPECT_GE(*seen.attacks.begin(), 102);
    EXPECT_LE(*seen.attacks.rbegin(), 120);
    const std::string what = c.affected;
    if (what == "dizzy") p.pDizzy[2] = 50;
    if (what == "blind") p.pBlind[2] = 50;
    if (what == "toilet") p.pToiletTim[2] = 20;
    // The power and the distance are unchanged. Only the state of the target differs, so an empty
    // set means that the power was held back for that reason.
    seen = Decide(4000);
    EXPECT_TRUE(seen.attacks.empty());
  }
}

TEST_F(ComputerCombatTest, DozingByState) {
  struct Case {
    int anim;
    int anger;
    int expected;
  };
  // Standing (0) turns to 103 and seated (4) to 7. An angry person stays awake, and animation 10
  // is left as it is.
  const Case cases[] = {{0, 0, 103}, {4, 0, 7}, {0, 2, 0}, {10, 0, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anim);
    auto& p = players;
    p.pAnim[1] = c.anim;
    p.pAnger[1] = c.anger;
    p.pHealth[1] = 0;  // exhausted: the first chance always comes up
    IdleActions(1);
    EXPECT_EQ(p.pAnim[1], c.expected);
  }
}

TEST_F(ComputerCombatTest, GesturesComeFarMoreOftenAtAComputer) {
  auto& p = players;
  auto count = [&p] {
    int gestures = 0;
    for (int i = 0; i < 20000; ++i) {
      // Cleared each time so that one gesture is not counted on every later round.
      p.pTaunt[1] = 0;
      IdleActions(1);
      if (p.pTaunt[1] > 0) ++gestures;
    }
    return gestures;
  };
  const int alone = count();
  // A computer desk just in front of the person.
  sceneObjects.no_items = 1;
  items.iType[1] = kComputerDesk;
  items.iX[1] = p.pX[1];
  // Slightly nearer the front than the person, at the same x. The desk is the only difference
  // between the two counts.
  items.iGround[1] = items.iY[1] = p.pGround[1] + 5;
  const int atComputer = count();
  // With a count of 0 here, a single gesture at the desk would satisfy the comparison below.
  EXPECT_GT(alone, 0);
  EXPECT_GT(atComputer, 10 * alone);
}

TEST_F(ComputerCombatTest, PowerHabitsOnlyInTheSuperIdentity) {
  auto& p = players;
  // One prop exists, so that the power 22 case can hold prop 1.
  sceneObjects.no_weaps = 1;
  struct Case {
    int power;
    int holding;
    int low, high;
  };
  // The last two numbers are the range of attacks allowed: power 11 may ask for 110 to 130, the
  // other two only for 100.
  for (const Case c : {Case{11, 0, 110, 130}, Case{22, 1, 100, 100}, Case{23, 0, 100, 100}}) {
    SCOPED_TRACE(c.power);
    roster.charTrigger[1] = c.power;
    p.pHolding[1] = c.holding;
    // The same power is tried in both costumes. In costume 1 nothing may come up in 3000 calls, in
    // costume 2 something must.
    for (const int costume : {1, 2}) {
      p.pCostume[1] = costume;
      std::set<int> seen;
      for (int i = 0; i < 3000; ++i) {
        p.pAttack[1] = 0;
        IdleActions(1);
        if (p.pAttack[1] != 0) seen.insert(p.pAttack[1]);
      }
      if (costume == 1) {
        EXPECT_TRUE(seen.empty());
      } else {
        ASSERT_FALSE(seen.empty());
        EXPECT_GE(*seen.begin(), c.low);
        EXPECT_LE(*seen.rbegin(), c.high);
      }
    }
  }
}

}  // namespace
}  // namespace hallowmere_test
