/*
 * Checks how a requested attack, grapple, leap or guard becomes a state in pAnim. Person 1 acts
 * and person 2 is its focus: each test writes their rows in the global tables, calls one command
 * function and reads the rows back. RefineStrikeCommand rewrites the number in pAttack, while
 * StrikeChoiceCommand turns that number into a strike. Those tables keep their values between
 * cases, so loops must put back whatever an earlier row or call changed.
 */
#include "control/strike_commands.h"

#include <gtest/gtest.h>

#include <set>

#include "strike_test_support.h"

namespace hallowmere_test {
namespace {

// Gives person 1 a focus on an opposing team. The control value 1 is the default here; the freeze
// ray test sets it to 0 to get the computer's behaviour.
class StrikeCommandTest : public StrikeTest {
 protected:
  void SetUp() override {
    StrikeTest::SetUp();
    auto& p = players;
    p.pControl[1] = 1;
    p.pFoc[1] = 2;
    roster.charTeam[1] = 1;
    roster.charTeam[2] = 2;
  }
  // Scene item 1 standing on depth `ground`, the focus on it.
  static void FocusOnItem(double ground) {
    // Sets the item up but never takes it away, so a loop that uses this must clear no_items and
    // pPlatform[2] before each row.
    sceneObjects.no_items = 1;
    items.iGround[1] = ground;
    players.pPlatform[2] = 101;
  }
  // Writes both columns on every call, so leaving out `gun` also clears a gun value set earlier
  // for the same type.
  static void HoldType(int type, int grip, int gun = 0) {
    Hold(1, type);
    SetTypeColumn(weapTypes.weapHold, type, grip);
    SetTypeColumn(weapTypes.weapGun, type, gun);
  }
  // Returns the state after the choice, which is the state before it when nothing was chosen.
  // pAnim is not reset here, so callers put it back to 0 once a strike has been entered.
  static int Choose(int command) {
    players.pAttack[1] = command;
    StrikeChoiceCommand(1);
    return players.pAnim[1];
  }
};

struct RefineCase {
  const char* what;
  int focusAnim;
  double itemGround;  // above 0: the focus stands on an item at that depth
  // A smaller value is higher: 150, against 300 in the other rows, turns a low strike (2) into an
  // upper one (1).
  double focusY;
  double runUp;
  int command, refined;
};

TEST_F(StrikeCommandTest, RefinementFollowsTheFocus) {
  const RefineCase cases[] = {
      {"standing", 0, 0, 300, 0, 1, 1},
      {"kneeling: struck low", 96, 0, 300, 0, 1, 2},
      {"lying: upper to ground attack", 90, 0, 300, 0, 1, 12},
      {"lying: low to ground attack", 90, 0, 300, 0, 2, 12},
      {"lying: big strike to crush", 90, 0, 300, 0, 3, 13},
      {"lying, run-up: running crush", 90, 0, 300, 5, 1, 14},
      {"lying, run-up, big", 90, 0, 300, 5, 3, 14},
      {"lying on a table in front: a normal low strike", 90, 350, 300, 0, 1, 2},
      {"lying on a table level with the striker", 90, 305, 300, 0, 1, 1},
      {"high above: low becomes upper", 0, 0, 150, 0, 2, 1},
      {"run-up at a standing focus", 0, 0, 300, 5, 1, 4},
      {"run-up, big strike", 0, 0, 300, 5, 3, 4},
      {"run-up keeps a running strike", 0, 0, 300, 5, 4, 4},
      {"an eleven is a twelve", 0, 0, 300, 0, 11, 12},
  };
  // The table rows bracket a depth limit. With the striker at depth 300, an item at 350 turns
  // command 1 into 2, while one at 305 leaves it at 1. Without an item the same lying focus gives
  // 12.
  for (const RefineCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto& p = players;
    // Without this reset, the rows after the table ones would still have their focus standing on
    // the item at 305.
    sceneObjects.no_items = 0;
    p.pPlatform[2] = 0;
    if (c.itemGround > 0) FocusOnItem(c.itemGround);
    p.pAnim[2] = c.focusAnim;
    p.pY[2] = c.focusY;
    p.pRunUp[1] = c.runUp;
    p.pAttack[1] = c.command;
    RefineStrikeCommand(1);
    EXPECT_EQ(p.pAttack[1], c.refined);
  }
}

TEST_F(StrikeCommandTest, RefinementWithoutAFocusLeavesTheCommand) {
  players.pFoc[1] = 0;
  // State 90 would turn command 1 into 12 if row 0 were read as a real focus.
  players.pAnim[0] = 90;  // row 0 is nobody, whatever it holds
  players.pAttack[1] = 1;
  RefineStrikeCommand(1);
  EXPECT_EQ(players.pAttack[1], 1);
}

TEST_F(StrikeCommandTest, GrappleBecomesAGrabATackleOrAGroundGrab) {
  auto& p = players;
  struct {
    const char* what;
    int focusAnim;
    double runUp, itemGround;
    int state;
  } cases[] = {
      {"grab", 0, 0, 0, 200},
      {"running tackle", 0, 5, 0, 1112},
      {"ground grab", 90, 0, 0, 400},
      {"ground grab with momentum", 90, 5, 0, 400},
      {"lying on a table: a plain grab", 90, 0, 350, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sceneObjects.no_items = 0;
    p.pPlatform[2] = 0;
    if (c.itemGround > 0) FocusOnItem(c.itemGround);
    // The previous row left person 1 in its grapple state and used up the request, so both are set
    // again for each row.
    p.pAnim[1] = 0;
    p.pAnim[2] = c.focusAnim;
    p.pRunUp[1] = c.runUp;
    p.pGrapple[1] = 1;
    GrappleCommand(1);
    EXPECT_EQ(p.pAnim[1], c.state);
    EXPECT_EQ(p.pGrapple[1], 0);
  }
}

// One request is carried through three separate reasons to wait. It is never renewed, so finding
// pGrapple still 1 at the end shows that none of the three calls used it up.
TEST_F(StrikeCommandTest, GrappleWaitsWhileBusy) {
  auto& p = players;
  p.pGrapple[1] = 1;
  p.pAnim[1] = 96;
  p.pDT[1] = 5;  // still down
  GrappleCommand(1);
  p.pAnim[1] = 0;
  p.pDT[1] = 0;
  p.pGrappling[1] = 2;  // already moving someone
  GrappleCommand(1);
  p.pGrappling[1] = 0;
  p.pAnim[1] = 61;
  p.pHurtTim[1] = 3;  // a blocked hit still holds the guard
  GrappleCommand(1);
  EXPECT_EQ(p.pAnim[1], 61);
  EXPECT_EQ(p.pGrapple[1], 1);
}

struct PropCase {
  const char* what;
  int type, grip, command;
  // bigSlot fills attack slots 3 and 4 alike, so it serves command 3 and command 4. spurts is the
  // number of spurts in the scene, which decides whether a drink in the hand gives 1117.
  int bigSlot, spurts;
  int strike;
};

TEST_F(StrikeCommandTest, PropsInTheHandReplaceTheStrike) {
  const PropCase cases[] = {
      {"brass knuckles", 40, 4, 1, 0, 0, 1003},
      {"a plain prop", 41, 0, 1, 0, 0, 1102},
      {"cash", 37, 0, 1, 0, 0, 1004},
      {"bat", 42, 1, 1, 0, 0, 1193},
      {"bat, low", 42, 1, 2, 0, 0, 1195},
      {"bat, big", 42, 1, 3, 0, 0, 1193},
      {"bat at the grounded", 42, 1, 12, 0, 0, 1194},
      {"chair", 43, 2, 1, 0, 0, 1190},
      {"chair, low", 43, 2, 2, 0, 0, 1191},
      {"chair at the grounded", 43, 2, 12, 0, 0, 1192},
      {"chair, big", 43, 2, 3, 0, 0, 1102},
      {"plain prop at the grounded", 41, 0, 12, 0, 0, 1203},
      {"beer, big, spurts", 16, 0, 3, 1109, 1, 1117},
      {"beer, big, no spurt ring", 16, 0, 3, 1109, 0, 1102},
      {"spear kept with a bat", 42, 1, 3, 1112, 0, 1112},
      {"spear kept with a chair", 43, 2, 4, 1112, 0, 1112},
      {"water beats the spear", 8, 0, 3, 1112, 1, 1117},
      {"shield: own big strike", 44, -2, 3, 1109, 0, 1109},
      {"bat keeps the crush", 42, 1, 13, 0, 0, 1204},
  };
  for (const PropCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto& p = players;
    p.pAnim[1] = 0;
    roster.charAttack[1][3] = roster.charAttack[1][4] = c.bigSlot;
    // Ground commands read the crush slot ten below their number: 13 takes slot 3, hence 1204 in
    // the last row even with a bat in hand.
    roster.charCrush[1][3] = 1204;
    sceneObjects.no_spurts = c.spurts;
    HoldType(c.type, c.grip);
    EXPECT_EQ(Choose(c.command), c.strike);
    EXPECT_EQ(p.pAnimTim[1], 0);
  }
}

TEST_F(StrikeCommandTest, ShieldAndWornPropsLeaveTheOwnStrikes) {
  // Any of these may come up for commands 1 and 2, so the test asks for membership and not for one
  // number.
  const std::set<int> standing = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009,
                                  1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018};
  HoldType(44, -2);
  EXPECT_TRUE(standing.count(Choose(1)));
  players.pAnim[1] = 0;
  HoldType(42, 1);
  // With the bat in the hand, command 2 gives 1195; worn, it no longer replaces the person's own
  // strike.
  weaps.weapWear[1] = 2;  // the bat is slung
  EXPECT_TRUE(standing.count(Choose(2)));
}

TEST_F(StrikeCommandTest, SlotsChooseTheirStrikeAndAnEmptySlotNothing) {
  roster.charAttack[1][4] = 1105;
  roster.charCrush[1][4] = 1206;
  EXPECT_EQ(Choose(4), 1105);
  players.pAnim[1] = 0;
  EXPECT_EQ(Choose(14), 1206);
  players.pAnim[1] = 0;
  // 0 marks an empty slot: no strike starts and the state stays at 0.
  roster.charAttack[1][3] = 0;
  EXPECT_EQ(Choose(3), 0);
  players.pAnim[1] = 0;
  players.pAnimTim[1] = -3;  // held by a move
  // The slot is filled, so the negative pAnimTim is what stops the strike.
  roster.charAttack[1][4] = 1105;
  EXPECT_EQ(Choose(4), 0);
}

TEST_F(StrikeCommandTest, GroundAttackDrawsStompKickOrAxeHandleOrTheSlot) {
  roster.charCrush[1][2] = 1207;
  std::set<int> seen;
  // Reseeding makes the draws repeatable. Comparing whole sets demands that each of the three
  // strikes turns up within 100 seeds and that nothing else does; 1207 comes from crush slot 2.
  for (int seed = 1; seed <= 100; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    players.pAnim[1] = 0;
    seen.insert(Choose(12));
  }
  EXPECT_EQ(seen, (std::set<int>{1201, 1203, 1207}));
}

struct GunCase {
  const char* what;
  int anim;
  double focusX;
  int team;  // the focus's team; the shooter is on team 1
  int strike;
};

TEST_F(StrikeCommandTest, GunsFireUnlessAnOpponentIsClose) {
  const GunCase cases[] = {
      {"close and facing: a prop strike", 0, 140, 2, 1102},
      {"60 away: fires", 0, 160, 2, 1181},
      {"behind: fires ahead", 0, 60, 2, 1181},
      {"seated: always fires", 4, 140, 2, 1181},
      {"riding: always fires", 6, 140, 2, 1181},
      {"a team-mate is never close", 0, 140, 1, 1181},
  };
  // The shooter stands at x 100 facing right, so 140 is 40 ahead and too close to fire, 160 is 60
  // ahead and fires, and 60 is 40 behind and does not count as close.
  for (const GunCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto& p = players;
    p.pAnim[1] = c.anim;
    p.pX[2] = c.focusX;
    roster.charTeam[2] = c.team;
    HoldType(30, 0, 1);
    EXPECT_EQ(Choose(1), c.strike);
  }
}

TEST_F(StrikeCommandTest, ComputerFreezeRaySparesAFrozenOpponent) {
  auto& p = players;
  p.pControl[1] = 0;
  p.pX[2] = 200;
  HoldType(31, 0, 6);
  p.pFreezeFrame[2] = 5;
  EXPECT_EQ(Choose(1), 0);
  // The first choice left the state at 0, so the second starts from standing with only the freeze
  // lifted.
  p.pFreezeFrame[2] = 0;
  EXPECT_EQ(Choose(1), 1186);
}

TEST_F(StrikeCommandTest, FromTheFloorBackwardStrikesOrRising) {
  auto& p = players;
  struct {
    const char* what;
    int anim;
    double dt, focusX;
    int state;
  } cases[] = {
      {"all fours, focus behind", 93, 10, 60, 1020}, {"crawling, focus in front", 94, 10, 160, 95},
      {"all fours, long down time", 93, 60, 60, 93}, {"kneeling, focus behind", 96, 0, 60, 1019},
      {"kneeling, still down", 96, 5, 60, 96},
  };
  // Person 1 is at x 100 facing right, so a focus at 60 is behind it. A down time of 10 still lets
  // it act on all fours but 60 does not, and when kneeling even 5 holds it; a held row returns its
  // starting state.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    p.pAnim[1] = c.anim;
    p.pDT[1] = c.dt;
    p.pX[2] = c.focusX;
    EXPECT_EQ(Choose(1), c.state);
  }
}

TEST_F(StrikeCommandTest, KneelingWithAPropPunchesOrSwingsTheChair) {
  auto& p = players;
  p.pAnim[1] = 96;
  HoldType(41, 0);
  EXPECT_EQ(Choose(1), 1001);
  p.pAnim[1] = 96;
  HoldType(43, 2);
  const int chair = Choose(1);
  EXPECT_TRUE(chair == 1190 || chair == 1191) << chair;
}

TEST_F(StrikeCommandTest, LeapFromAPlatformUnlessTheFocusSharesIt) {
  auto& p = players;
  p.pPlatform[1] = 101;
  p.pAttack[1] = 1;
  PlatformLeapCommand(1);
  EXPECT_EQ(p.pAnim[1], 1300);

  p.pAnim[1] = 0;
  p.pPlatform[2] = 101;
  PlatformLeapCommand(1);
  EXPECT_EQ(p.pAnim[1], 0);

  // The focus still shares platform 101 here, which stopped the leap from state 0 but does not
  // stop it from 31.
  p.pAnim[1] = 31;  // perched on top
  PlatformLeapCommand(1);
  EXPECT_EQ(p.pAnim[1], 1300);

  p.pAnim[1] = 0;
  p.pPlatform[1] = 0;
  PlatformLeapCommand(1);
  EXPECT_EQ(p.pAnim[1], 0);
}

struct GuardCase {
  const char* what;
  int anim, attack, grapple;
  double dt;
  bool guards;
};

TEST_F(StrikeCommandTest, GuardRaisedOnlyWhenNothingElseIsAsked) {
  const GuardCase cases[] = {
      {"standing", 0, 0, 0, 0, true},
      {"walking", 10, 0, 0, 0, true},
      {"kneeling, up", 96, 0, 0, 0, true},
      {"kneeling, still down", 96, 0, 0, 4, false},
      {"a strike asked too", 0, 1, 0, 0, false},
      {"a grapple asked too", 0, 0, 1, 0, false},
      {"lying", 90, 0, 0, 0, false},
  };
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto& p = players;
    p.pAnim[1] = c.anim;
    p.pAttack[1] = c.attack;
    p.pGrapple[1] = c.grapple;
    p.pDT[1] = c.dt;
    // The block request and the fields below start at values other than those a raised guard
    // leaves, so the checks prove that GuardCommand wrote them: pHurtTim goes from 7 to 0, and
    // pStagger from 0 to the person's x, 123.
    p.pBlock[1] = 5;
    p.pHurtTim[1] = 7;
    p.pSell[1] = 0;
    p.pX[1] = 123;
    p.pStagger[1] = 0;
    GuardCommand(1);
    EXPECT_EQ(p.pAnim[1] == 61, c.guards);
    if (c.guards) {
      EXPECT_EQ(p.pSell[1], 1154);
      EXPECT_EQ(p.pHurtTim[1], 0);
      EXPECT_EQ(p.pStagger[1], 123);
    }
  }
  // Standing with no strike, grapple or down time left over from the last row, so the missing
  // block request is what keeps the guard down.
  players.pAnim[1] = 0;
  players.pBlock[1] = 0;
  GuardCommand(1);
  EXPECT_EQ(players.pAnim[1], 0);
}

}  // namespace
}  // namespace hallowmere_test
