/*
 * Runs the computer's per-step decision, AI, on persons in small hand-built scenes and checks the
 * agenda, focus, anger, target and tolerances it leaves in the shared tables. AI draws at random,
 * so a rule that holds on every step is asserted inside a loop, while a chance event is counted or
 * awaited over many steps. Nothing here moves a person: a test that needs someone elsewhere writes
 * the position itself. The tables are global, so a test with several cases resets the scene before
 * each one, then makes the persons, then sets the state under test.
 */
#include "control/computer_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/control_test_support.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "scene_props_support.h"
#include "world/arena.h"
#include "world/fixtures.h"

namespace hallowmere_test {
namespace {

// Persons on an open floor driven by the computer, with no objects, cells or promo.
class ComputerBehaviourTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ResetScene();
  }
  // Tests with several cases call this again for each case, so nothing carries over from the one
  // before. It empties the person and roster tables, so MakePersons, Tie and the other settings
  // must come after it. The random generator and the prop table are not touched here.
  void ResetScene() {
    players = {};
    roster = {};
    promo = {};
    items = {};
    sceneObjects = {};
    fixtures = {};
    arena = {};
    gam.gamChar = 0;
    gam.gamLocation = 1;
    logLines.clear();
  }
  // As the control fixture's persons, dressed so that they can be seen.
  static void MakePersons(int count) {
    // This hides the base function of the same name. It fills the looks of roster entries 1 to
    // count, which a reset has just emptied; without that the persons would not count as visible
    // and the tests on focus and following would fail.
    ControlTest::MakePersons(count);
    for (int i = 1; i <= count; ++i)
      for (auto& look : roster.charLimb[static_cast<size_t>(i)]) look.fill(1);
  }
};

TEST_F(ComputerBehaviourTest, AlonePersonOnlyWanders) {
  MakePersons(1);
  auto& p = players;
  // The wander target is redrawn by chance, so the bounds are checked after every one of many
  // steps.
  for (int i = 0; i < 3000; ++i) {
    AI(1);
    ASSERT_EQ(p.pFoc[1], 0);
    ASSERT_EQ(p.pAnger[1], 0);
    ASSERT_EQ(p.pAgenda[1], 0);
    ASSERT_GE(p.pTX[1], 0);
    ASSERT_LE(p.pTX[1], arena.arenaWidth);
    ASSERT_GE(p.pTY[1], arena.arenaHorizon);
    ASSERT_LE(p.pTY[1], arena.arenaHeight);
  }
  // With nobody else in the scene the search answers 0, which stands for no person.
  EXPECT_EQ(NearestOpponent(1, p.pX[1], p.pGround[1], 0), 0);
  EXPECT_EQ(p.pFollowX[1], 10);  // a computer person's own tolerances
  EXPECT_EQ(p.pFollowY[1], 5);
}

TEST_F(ComputerBehaviourTest, HatredGivesAngerFriendshipOnlyFocus) {
  struct Case {
    int tie;
    bool anger;
  };
  // A weak and a strong tie on each side of zero: the sign alone decides, so -1 gives anger just
  // as -11 does, and 11 gives no more than 1.
  for (const Case c : {Case{-11, true}, Case{-1, true}, Case{1, false}, Case{11, false}}) {
    SCOPED_TRACE(c.tie);
    ResetScene();
    MakePersons(2);
    Tie(1, 2, c.tie);
    bool focused = false, angry = false;
    for (int i = 0; i < 4000; ++i) {
      AI(1);
      // Both flags stay set once seen, since focus and anger may change again on a later step.
      focused = focused || players.pFoc[1] == 2;
      angry = angry || players.pAnger[1] == 2;
    }
    EXPECT_TRUE(focused);
    EXPECT_EQ(angry, c.anger);
  }
}

TEST_F(ComputerBehaviourTest, RandomAngerGoesToOtherTeamsOrUnderControlToOwn) {
  for (const bool controlled : {false, true}) {
    SCOPED_TRACE(controlled);
    ResetScene();
    MakePersons(3);
    auto& p = players;
    // Persons 1 and 2 share a team and 3 stands alone. Left to itself, person 1 may only turn on
    // 3; controlled by 3, it may only turn on 2, its own team mate.
    roster.charTeam[1] = roster.charTeam[2] = 1;
    roster.charTeam[3] = 2;
    if (controlled) {
      p.pController[1] = 3;
      p.pMental[1] = 500;
    }
    std::vector<int> angerAt(4, 0);
    for (int i = 0; i < 20000; ++i) {
      // Anger is cleared before each step so that each count is a fresh draw. Slot 0 of the tally
      // collects the steps that gave no anger.
      p.pAnger[1] = 0;
      AI(1);
      angerAt[static_cast<size_t>(p.pAnger[1])] += 1;
    }
    const int own = angerAt[2], other = angerAt[3];
    EXPECT_GT(controlled ? own : other, 20);
    EXPECT_EQ(controlled ? other : own, 0);
  }
}

TEST_F(ComputerBehaviourTest, AngerPullsTheFocusBack) {
  MakePersons(3);
  auto& p = players;
  p.pAnger[1] = 3;
  p.pFoc[1] = 2;
  int back = 0;
  for (int i = 0; i < 200; ++i) {
    // AI may have moved the focus to person 3, so it is put back on 2 before each step and the 200
    // steps are separate trials.
    p.pFoc[1] = 2;
    AI(1);
    if (p.pFoc[1] == 3) ++back;
  }
  // r <= no_plays of Rnd(-1, 60): roughly one draw in fourteen.
  EXPECT_GT(back, 3);
  // One in fourteen of 200 steps is about 14, so the limits of 3 and 60 leave wide room for
  // chance.
  EXPECT_LT(back, 60);
}

TEST_F(ComputerBehaviourTest, IncapacityOrStuckMeansWander) {
  enum Kind { kBlind, kDizzy, kNowhere };
  for (const Kind kind : {kBlind, kDizzy, kNowhere}) {
    SCOPED_TRACE(kind);
    ResetScene();
    MakePersons(2);
    auto& p = players;
    // Person 1 starts out following person 2, so an agenda of 0 after one step shows that the
    // follow was dropped.
    p.pAgenda[1] = 1;
    p.pFoc[1] = 2;
    if (kind == kBlind) p.pBlind[1] = 20;
    if (kind == kDizzy) p.pDizzy[1] = 20;
    if (kind == kNowhere) p.pNowhere[1] = 11;
    AI(1);
    EXPECT_EQ(p.pAgenda[1], 0);
    if (kind == kNowhere) {
      EXPECT_EQ(p.pNowhere[1], 0);
      EXPECT_TRUE(Logged("P1 was getting nowhere."));
    }
  }
}

TEST_F(ComputerBehaviourTest, StuckPersonHalfStaysHalfRedraws) {
  int stayed = 0, redrew = 0;
  for (int i = 0; i < 200; ++i) {
    ResetScene();
    // Each round has its own seed, 1 to 200, so the rounds differ from one another but the whole
    // test repeats exactly.
    SeedRandom(static_cast<std::uint64_t>(i + 1));
    MakePersons(1);
    auto& p = players;
    p.pAgenda[1] = 0;
    p.pOldAgenda[1] = 0;
    // An old target far from the person: if it became the person's own position the person stays,
    // and anything else counts as a redraw.
    p.pTX[1] = 900;
    p.pNowhere[1] = 12;
    AI(1);
    if (p.pTX[1] == p.pX[1] && p.pTY[1] == p.pY[1])
      ++stayed;
    else
      ++redrew;
  }
  // An even split would give about 100 of each; 60 is a loose lower limit for both.
  EXPECT_GT(stayed, 60);
  EXPECT_GT(redrew, 60);
}

TEST_F(ComputerBehaviourTest, LockedCellKeepsWanderTargetsInside) {
  MakePersons(1);
  auto& p = players;
  fixtures.no_cells = 6;
  arena.arenaWidth = 2400;
  // This spot lies in cell 1, which is locked as the reset fixtures leave it. The targets must
  // then keep to x 34 to 334 and depth 155 to 265.
  p.pX[1] = 184;
  p.pY[1] = p.pGround[1] = 230;
  for (int i = 0; i < 300; ++i) {
    p.pOldAgenda[1] = -1;  // a new target every time
    AI(1);
    ASSERT_GE(p.pTX[1], 184 - 150);
    ASSERT_LE(p.pTX[1], 184 + 150);
    ASSERT_GE(p.pTY[1], 210 - 55);
    ASSERT_LE(p.pTY[1], 265);
  }
  fixtures.cellLocked[1] = 0;  // an open cell: the whole floor again
  bool outside = false;
  for (int i = 0; i < 300 && !outside; ++i) {
    p.pOldAgenda[1] = -1;
    AI(1);
    // Beyond 334 is out of reach for a locked cell, so a single such target proves that the limit
    // is gone and the loop can end.
    outside = p.pTX[1] > 184 + 150;
  }
  EXPECT_TRUE(outside);
}

TEST_F(ComputerBehaviourTest, WalkFromOneCellToAnotherGoesAlongTheFront) {
  MakePersons(1);
  auto& p = players;
  fixtures.no_cells = 6;
  fixtures.cellLocked.fill(0);
  arena.arenaWidth = 2400;
  p.pX[1] = 184;
  p.pY[1] = p.pGround[1] = 230;
  p.pTX[1] = 504;  // inside cell 2
  p.pTY[1] = 220;
  // The old agenda is set to the wander agenda so that the step does not treat it as newly begun
  // and replace the target set above.
  p.pOldAgenda[1] = 0;
  SeedRandom(7);
  AI(1);
  // The depth is checked only if the target set above survived the step. It then changes from 220
  // to 265, the front limit that the locked cell test also uses.
  if (p.pTX[1] == 504) {
    EXPECT_EQ(p.pTY[1], 265);
  }
}

TEST_F(ComputerBehaviourTest, InvisibleFocusEndsTheFollowAndTheAnger) {
  MakePersons(2);
  auto& p = players;
  p.pAgenda[1] = 1;
  p.pOldAgenda[1] = 1;
  p.pFoc[1] = p.pAnger[1] = 2;
  p.pScale[2] = 10;  // too small to see
  AI(1);
  EXPECT_EQ(p.pAgenda[1], 0);
  EXPECT_EQ(p.pAnger[1], 0);
  // The target falls back to the person's own position, so it does not go on walking to where the
  // follow was heading.
  EXPECT_EQ(p.pTX[1], p.pX[1]);
  EXPECT_TRUE(Logged("Not following invisible enemy"));
}

TEST_F(ComputerBehaviourTest, FollowTolerancesByWhoIsFollowed) {
  struct Case {
    const char* what;
    double followX, followY;
  };
  const std::vector<Case> cases = {
      {"seated", 60, 30}, {"friend", 60, 20}, {"promo", 100, 20}, {"enemy", 40, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetScene();
    MakePersons(2);
    auto& p = players;
    // Agenda and old agenda agree, so the follow counts as already under way. Each case then
    // changes one thing about person 2, the tie, the anger or the promo.
    p.pAgenda[1] = p.pOldAgenda[1] = 1;
    p.pFoc[1] = 2;
    const std::string what = c.what;
    if (what == "seated") p.pSeat[2] = 1;
    if (what == "friend") Tie(1, 2, 1);
    if (what == "promo") promo.matchPromo = 300;
    if (what == "enemy") p.pAnger[1] = 2;
    p.pX[2] = 700;
    AI(1);
    // The tolerances below belong to following, so the case stops here if the step left that
    // agenda.
    ASSERT_EQ(p.pAgenda[1], 1);
    EXPECT_EQ(p.pTX[1], 700);
    EXPECT_EQ(p.pFollowX[1], c.followX);
    EXPECT_EQ(p.pFollowY[1], c.followY);
  }
}

TEST_F(ComputerBehaviourTest, FollowEndsWhenTheFocusLeavesTheFloor) {
  MakePersons(2);
  auto& p = players;
  p.pAgenda[1] = p.pOldAgenda[1] = 1;
  p.pFoc[1] = 2;
  // The floor starts at x 0, so -50 is just off its left side.
  p.pX[2] = -50;
  AI(1);
  EXPECT_EQ(p.pAgenda[1], 0);
  EXPECT_TRUE(Logged("Not following off-screen"));
}

TEST_F(ComputerBehaviourTest, LeavingPersonWalksOffAndIsTakenOut) {
  MakePersons(2);
  auto& p = players;
  roster.charName[2][2] = "Nightjar";
  // A hated person is present on purpose: without the leaving state, person 2 would sooner or
  // later draw focus and anger from this tie.
  Tie(2, 1, -11);
  p.pActive[2] = 1;
  p.pCarrying[2] = 3;
  p.pX[2] = 250;
  AI(2);
  EXPECT_EQ(p.pAgenda[2], 5);
  EXPECT_EQ(p.pTX[2], -200);  // 200 beyond the nearer side
  // -1 is the request to put something down: the carried item is not taken off the scene.
  EXPECT_EQ(p.pPickUp[2], -1);
  for (int i = 0; i < 500; ++i) {
    AI(2);
    ASSERT_EQ(p.pFoc[2], 0);  // no focus, anger or agenda drawn while leaving
    ASSERT_EQ(p.pAgenda[2], 5);
  }
  EXPECT_EQ(p.pActive[2], 1);  // still on screen
  // The position is written by hand because AI only sets the target. At 250 the person stayed
  // active through all the steps above; at -150 one step takes it out and parks it at -1000.
  p.pX[2] = -150;              // more than 100 beyond the screen
  AI(2);
  EXPECT_EQ(p.pActive[2], 0);
  EXPECT_EQ(p.pX[2], -1000);
  EXPECT_TRUE(Logged("Removing Nightjar from scene"));
}

TEST_F(ComputerBehaviourTest, SomeDepartedPersonsStay) {
  enum Kind { kUser, kPromo, kHeld };
  for (const Kind kind : {kUser, kPromo, kHeld}) {
    SCOPED_TRACE(kind);
    ResetScene();
    MakePersons(2);
    auto& p = players;
    p.pActive[2] = 1;
    p.pAgenda[2] = 5;
    // Far past the limit of 100 beyond the screen, so only the exemption under test can keep the
    // person active.
    p.pX[2] = -400;
    if (kind == kUser) gam.gamChar = p.pChar[2];
    if (kind == kPromo) promo.matchPromo = 1016;
    if (kind == kHeld) p.pGrappler[2] = 1;
    // A marker value: if a leave target were set, it would be overwritten.
    p.pTX[2] = 300;
    AI(2);
    EXPECT_EQ(p.pActive[2], 1);
    if (kind == kPromo) {
      EXPECT_EQ(p.pTX[2], 300);  // no leave target during this promo
    }
  }
}

TEST_F(ComputerBehaviourTest, RevivedLeaverWandersAgain) {
  MakePersons(1);
  auto& p = players;
  p.pAgenda[1] = 5;
  // The person was on the leaving agenda, but with pActive at 100 rather than 1 it no longer has
  // to go, and one step returns it to wandering.
  p.pActive[1] = 100;
  AI(1);
  EXPECT_EQ(p.pAgenda[1], 0);
}

TEST_F(ComputerBehaviourTest, CarriedItemBringsAnOffFloorTargetBack) {
  MakePersons(1);
  auto& p = players;
  p.pCarrying[1] = 2;
  p.pAgenda[1] = p.pOldAgenda[1] = 3;
  p.pTX[1] = arena.arenaWidth + 300;
  AI(1);
  EXPECT_GE(p.pTX[1], 0);
  EXPECT_LE(p.pTX[1], arena.arenaWidth);
  EXPECT_GE(p.pTY[1], arena.arenaHorizon);
  EXPECT_LE(p.pTY[1], arena.arenaHeight);
  EXPECT_EQ(p.pAgenda[1], 0);
  EXPECT_EQ(p.pOldAgenda[1], 0);  // so the wander step keeps this target
}

// A computer person at ease in a room of more than four folding chairs thinks of a seat when
// Rnd(0, 100) and then Rnd(0, 25) both draw 0: with their ends at half weight, one choice in 200
// times one in 50. Read as one in 101 times one in 26 it would come about four times as often.
TEST_F(ComputerBehaviourTest, ASeatIsThoughtOfOnceInTenThousandChoices) {
  MakePersons(1);
  auto& p = players;
  // Five is the smallest number of chairs at which a seat is considered at all.
  sceneObjects.no_items = 5;
  for (size_t i = 1; i <= 5; ++i) {
    items.iType[i] = kFoldChair;
    items.iX[i] = 100 * static_cast<int>(i);
    items.iGround[i] = 320;
  }
  SeedRandom(11);
  constexpr int kChoices = 400000;  // 40 seats thought of, expected
  int thought = 0;
  for (int k = 0; k < kChoices; ++k) {
    // The person is put back to wandering with nothing to pick up, so a seat chosen in one round
    // cannot alter the chance in the next.
    p.pAgenda[1] = p.pOldAgenda[1] = 0;
    p.pPickUp[1] = 0;
    logLines.clear();
    AI(1);
    // Thoughts are counted from the log, and a search that found no free seat counts as well,
    // because the draw came up either way.
    for (const std::string& line : logLines)
      if (line.find("aiming to sit in chair") != std::string::npos ||
          line.find("Could not find a seat") != std::string::npos)
        ++thought;
  }
  // The misreading described above would give 400000 / (101 x 26), about 152, well over the upper
  // limit.
  EXPECT_GE(thought, 20);
  EXPECT_LE(thought, 65);
}

TEST_F(ComputerBehaviourTest, ItemFetch) {
  MakePersons(2);
  auto& p = players;
  sceneObjects.no_items = 2;
  items.iX[1] = 640;
  items.iGround[1] = 320;
  p.pAgenda[1] = p.pOldAgenda[1] = 3;
  // The number of the item wanted: the target then becomes the position of item 1.
  p.pPickUp[1] = 1;
  AI(1);
  EXPECT_EQ(p.pTX[1], 640);
  EXPECT_EQ(p.pTY[1], 320);
  EXPECT_EQ(p.pAgenda[1], 3);

  items.iCarrier[1] = 2;  // someone else got it
  AI(1);
  EXPECT_EQ(p.pAgenda[1], 0);
  EXPECT_EQ(p.pPickUp[1], 0);

  // No item was in reach: the old target stays until something else changes the agenda.
  p.pAgenda[1] = p.pOldAgenda[1] = 3;
  p.pPickUp[1] = 0;
  p.pTX[1] = 777;
  AI(1);
  EXPECT_EQ(p.pAgenda[1], 3);
  EXPECT_EQ(p.pTX[1], 777);

  // The client of a mission to bring it an item leaves that item where it is; the item's stock
  // slot is read from the scene's list as it stands now.
  items.iCarrier[1] = 0;
  items.iStockID[1] = 17;
  gam.gamMission = 11;
  // Both the client and the wanted stock slot match here and nobody carries the item, so the
  // mission alone ends the fetch.
  mission.missionClient = CharacterOfPerson(1);
  mission.missionProp = 17;
  p.pAgenda[1] = p.pOldAgenda[1] = 3;
  p.pPickUp[1] = 1;
  AI(1);
  EXPECT_EQ(p.pAgenda[1], 0);
  EXPECT_EQ(p.pPickUp[1], 0);
}

TEST_F(ComputerBehaviourTest, PropFetchGivenUp) {
  enum Kind { kFriendHolds, kTakenOut, kNoProp, kHeldByEnemy };
  for (const Kind kind : {kFriendHolds, kTakenOut, kNoProp, kHeldByEnemy}) {
    SCOPED_TRACE(kind);
    ResetScene();
    MakePersons(2);
    auto& p = players;
    // The scene reset does not cover the props, so each case builds its single prop anew.
    hallowmere_test::MakeSceneProps({kPropBook});
    weaps.weapX[1] = 500;
    weaps.weapY[1] = 300;
    weaps.weapGround[1] = 310;
    p.pAgenda[1] = p.pOldAgenda[1] = 4;
    // Props are numbered from 100 up in this field: 101 is prop 1, and the 100 used below for
    // kNoProp names none.
    p.pPickUp[1] = 101;
    if (kind == kFriendHolds) {
      weaps.weapHolder[1] = 2;
      Tie(1, 2, 1);
    }
    if (kind == kHeldByEnemy) {
      weaps.weapHolder[1] = 2;
      Tie(1, 2, -11);
      // Different from the prop's own depth of 310, so the check below can tell whose depth was
      // used.
      p.pGround[2] = 350;
    }
    if (kind == kTakenOut) weaps.weapY[1] = -1;
    if (kind == kNoProp) p.pPickUp[1] = 100;
    SeedRandom(3);
    AI(1);
    if (kind == kHeldByEnemy) {
      EXPECT_EQ(p.pAgenda[1], 4);
      EXPECT_EQ(p.pTX[1], 500);
      EXPECT_EQ(p.pTY[1], 350);  // the holder's depth
    } else {
      EXPECT_EQ(p.pAgenda[1], 0);
      EXPECT_EQ(p.pPickUp[1], 0);
    }
  }
}

TEST_F(ComputerBehaviourTest, SeatsChosenOnlyWithMoreThanFourChairs) {
  for (const int chairs : {4, 5}) {
    SCOPED_TRACE(chairs);
    ResetScene();
    MakePersons(1);
    auto& p = players;
    sceneObjects.no_items = chairs;
    for (int i = 1; i <= chairs; ++i) {
      items.iType[static_cast<size_t>(i)] = 12;
      // Chair i stands at 100 x i, so the target gives the chair number back: a target of 300 must
      // go with a log line naming chair 3.
      items.iX[static_cast<size_t>(i)] = 100.0 * i;
      items.iGround[static_cast<size_t>(i)] = 280;
    }
    itemTypes.iSeat[12] = 1;
    bool seated = false;
    // At about one thought of a seat in ten thousand choices, this many steps give five chairs
    // ample chance, while four must never lead to a seat.
    for (int i = 0; i < 200000 && !seated; ++i) {
      AI(1);
      seated = p.pAgenda[1] == 2;
    }
    EXPECT_EQ(seated, chairs == 5);
    if (seated) {
      EXPECT_EQ(p.pTY[1], 280);
      EXPECT_TRUE(Logged("P1 aiming to sit in chair " + std::to_string(ToWhole(p.pTX[1] / 100))));
    }
  }
}

TEST_F(ComputerBehaviourTest, NoPersonRowIsLoggedNotRead) {
  MakePersons(1);
  AI(5);
  AI(-1);
  // Neither number has a person behind it, and the two calls together leave two log lines.
  EXPECT_EQ(logLines.size(), 2u);
}

}  // namespace
}  // namespace hallowmere_test
