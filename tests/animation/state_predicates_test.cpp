/*
 * Checks the questions other code asks about a person before acting on it: whether and how it can
 * be hit, whether it can collapse, be knocked, gesture, grimace or read the notice board. The
 * tests write a state number and tick into the global players, ask, and compare the answer; no
 * ticks are run. For two people in a move the answer also rests on the partner, who is found
 * through the pGrappler and pGrappling links, so the helpers set those on both sides. The tables
 * put ticks next to each other where an answer changes, and so record the limits.
 */
#include "animation/state_predicates.h"

#include <gtest/gtest.h>

#include "animation_test_support.h"

namespace {

using hallowmere_test::AnimationTest;

class StatePredicatesTest : public AnimationTest {
 protected:
  // Person 1 in state `anim` at tick `t`; person 2 is its partner in a move when asked.
  static void Put(int anim, int t) {
    players.pAnim[1] = anim;
    players.pAnimTim[1] = t;
  }
  // Makes person 2 the mover and person 1 its victim. The caller must also put person 1 in state
  // -1, since that is what sends the question on to the mover's state.
  static void MovedBy(int moverAnim, int ownStretched) {
    players.pGrappler[1] = 2;
    players.pGrappling[2] = 1;
    players.pAnim[2] = moverAnim;
    players.pStretched[1] = ownStretched;
  }
  // The reverse of MovedBy: person 2 becomes the victim in state -1, and person 1's own move is
  // set with Put.
  static void Moving(int victimStretched) {
    players.pGrappling[1] = 2;
    players.pGrappler[2] = 1;
    players.pAnim[2] = -1;
    players.pStretched[2] = victimStretched;
  }
};

// The answer is a hit class and not a yes or no: 0 cannot be hit, 1 is upright, 4 is lying, with 2
// and 3 between. It follows the tick within a state: state 103 goes down through 2, 3 and 4, state
// 105 comes up through 3, 2 and 1. In 1101 a tick of 101 is out of reach and 1001 has landed.
TEST_F(StatePredicatesTest, HitClassByStateAndTick) {
  struct Case {
    int anim, t, want;
  };
  const Case cases[] = {
      {0, 0, 1},       {10, 5, 1},     {95, 0, 2},      {96, 0, 2},     {108, 0, 2},
      {113, 0, 2},     {1019, 0, 2},   {93, 0, 3},      {98, 0, 3},     {79, 0, 3},
      {1020, 0, 3},    {100, 0, 4},  // the later rule wins: lying, not half down
      {101, 0, 4},     {55, 0, 4},     {68, 0, 4},      {77, 0, 4},     {90, 0, 4},
      {99, 0, 4},      {99, 4, 4},     {99, 5, 0},      {99, 12, 2},    {99, 15, 1},
      {103, 3, 2},     {103, 4, 3},    {103, 8, 4},     {104, 0, 4},    {105, 3, 3},
      {105, 4, 2},     {105, 8, 1},    {1101, 50, 1},   {1101, 101, 0}, {1101, 1000, 1},
      {1101, 1001, 2}, {1106, 101, 0}, {1106, 1001, 4}, {1108, 100, 1}, {1108, 101, 0},
      {1204, 1001, 0},  // a crush attack that has landed is still not hittable
      {1202, 1001, 0}, {1201, 500, 1}, {1203, 500, 1},  {1207, 500, 1}, {1212, 100, 1},
      {1212, 101, 0},  {1300, 5, 1},   {1301, 0, 0},    {1399, 0, 0},   {30, 0, 0},
      {34, 0, 0},      {70, 0, 0},     {76, 0, 0},      {82, 0, 0},     {89, 0, 0},
      {102, 0, 0},     {200, 0, 1},    {205, 0, 1},     {400, 0, 1},    {405, 0, 1},
      {11, 0, 1},
  };
  for (const Case& k : cases) {
    Put(k.anim, k.t);
    EXPECT_EQ(AttackViable(1), k.want) << "state " << k.anim << " tick " << k.t;
  }
}

// Inside a move the class comes from the mover's state, and for some moves also from whether the
// victim is stretched. Move 250 gives 0 loose and 1 held. Move 420 held gives 4 for the victim but
// 2 for the mover, so the two partners need separate tables. A mover in state 0 is in no move, and
// the victim's answer is then 0.
TEST_F(StatePredicatesTest, HitClassInMovesDependsOnThePartner) {
  struct Case {
    int moverAnim, ownStretched, want;
  };
  // Person 1 is the victim (-1) of person 2.
  const Case moved[] = {{200, 0, 0}, {203, 0, 1}, {201, 0, 1}, {400, 0, 4}, {403, 0, 4},
                        {250, 0, 0}, {250, 1, 1}, {420, 0, 0}, {420, 1, 4}, {0, 1, 0}};
  for (const Case& k : moved) {
    Put(-1, 0);
    MovedBy(k.moverAnim, k.ownStretched);
    EXPECT_EQ(AttackViable(1), k.want) << "mover " << k.moverAnim << " held " << k.ownStretched;
  }
  struct Mover {
    int anim, victimStretched, want;
  };
  const Mover movers[] = {{250, 0, 0}, {250, 1, 1}, {413, 1, 4}, {427, 1, 4},
                          {420, 1, 2}, {420, 0, 0}, {209, 0, 0}};
  for (const Mover& k : movers) {
    Put(k.anim, 0);
    Moving(k.victimStretched);
    EXPECT_EQ(AttackViable(1), k.want) << "move " << k.anim << " held " << k.victimStretched;
  }
}

// The link has to be checked before it is used as an index: 0 means no partner, and a number past
// the last row would read outside the arrays. KnockViable still says 1 for state 250, because it
// goes by the person's own state there.
TEST_F(StatePredicatesTest, MoveWithoutAPartnerReadsNobody) {
  Put(-1, 0);
  players.pGrappler[1] = 0;
  EXPECT_EQ(AttackViable(1), 0);
  Put(250, 0);
  players.pGrappling[1] = kPlayerRows + 5;  // a damaged link
  EXPECT_EQ(AttackViable(1), 0);
  EXPECT_EQ(KnockViable(1), 1);
}

// State and tick are the same in both questions; only the leg frame turns the class from 1 to 2.
TEST_F(StatePredicatesTest, KneelingStrikeIsLowOnlyAfterItsOwnFrame) {
  Put(1005, 20);
  EXPECT_EQ(AttackViable(1), 1);
  players.pLowerFrame[1] = 10;  // the strike's script holds the legs kneeling this tick
  EXPECT_EQ(AttackViable(1), 2);
}

// Here neither state nor tick settles it: in state 109 the class follows the pose shown, 2 for
// 1089 and 4 for 1091.
TEST_F(StatePredicatesTest, RestingOnTheFloorLyingBackIsDown) {
  Put(109, 0);
  players.pAnimFrame[1] = 1089;
  EXPECT_EQ(AttackViable(1), 2);
  players.pAnimFrame[1] = 1091;
  EXPECT_EQ(AttackViable(1), 4);
}

// Someone already down, as in state 90 or 93, cannot collapse again, and neither can someone in
// mid attack at tick 101 of 1101. State 201 allows it from tick 4 on. State 400 allows it alone
// but not with a partner in pGrappling.
TEST_F(StatePredicatesTest, CollapseByState) {
  struct Case {
    int anim, t, grappling, want;
  };
  const Case cases[] = {
      {0, 0, 0, 1},       {10, 0, 0, 1},  {11, 0, 0, 1},   {121, 0, 0, 1},    {132, 0, 0, 1},
      {200, 0, 0, 1},     {201, 3, 0, 0}, {201, 4, 0, 1},  {400, 0, 0, 1},    {400, 0, 2, 0},
      {404, 0, 0, 1},     {405, 0, 0, 1}, {1005, 0, 0, 1}, {1101, 101, 0, 0}, {1201, 500, 0, 1},
      {1300, 0, 0, 0},    {90, 0, 0, 0},  {93, 0, 0, 0},   {40, 0, 0, 0},     {7, 0, 0, 0},
      {1106, 1001, 0, 0},
  };
  for (const Case& k : cases) {
    Put(k.anim, k.t);
    // Written for each case, zero included, so that the partner of one row does not stay on for
    // the next.
    players.pGrappling[1] = k.grappling;
    EXPECT_EQ(CollapseViable(1), k.want) << "state " << k.anim << " tick " << k.t;
  }
}

TEST_F(StatePredicatesTest, KnockByOwnOrMoverState) {
  // The pairs 83 and 84, and 209 and 210, lie on either side of a limit.
  const std::pair<int, int> own[] = {{6, 1}, {8, 1},   {80, 1},  {83, 1},  {84, 0},
                                     {0, 0}, {210, 1}, {209, 0}, {410, 1}, {400, 0}};
  for (auto [anim, want] : own) {
    Put(anim, 0);
    EXPECT_EQ(KnockViable(1), want) << "state " << anim;
  }
  // In state -1 the person's own state says nothing, so the mover's counts: 300 allows the knock
  // and 202 does not.
  Put(-1, 0);
  MovedBy(300, 0);
  EXPECT_EQ(KnockViable(1), 1);
  MovedBy(202, 0);
  EXPECT_EQ(KnockViable(1), 0);
}

// Running normally rules a gesture out, but a gun in hand, an injury or gesture frame 1040 brings
// the answer back to 2. Kneeling allows 2 only when no down time is left.
TEST_F(StatePredicatesTest, GestureAllowance) {
  struct Case {
    const char* what;
    int anim, run, injured, gunHeld, tauntFrame, dt, want;
  };
  const Case cases[] = {
      {"standing", 0, 0, 0, 0, 0, 0, 1},
      {"seated", 4, 0, 0, 0, 0, 0, 2},
      {"skating", 8, 0, 0, 0, 0, 0, 2},
      {"walking", 10, 0, 0, 0, 0, 0, 2},
      {"running", 10, 1, 0, 0, 0, 0, 0},
      {"running with a gun", 10, 1, 0, 1, 0, 0, 2},
      {"running injured", 10, 1, 1, 0, 0, 0, 2},
      {"running and waving", 10, 1, 0, 0, 1040, 0, 2},
      {"perched", 31, 0, 0, 0, 0, 0, 1},
      {"kneeling, no down time", 96, 0, 0, 0, 0, 0, 2},
      {"kneeling, down time", 96, 0, 0, 0, 0, 5, 0},
      {"standing up", 97, 0, 0, 0, 0, 0, 2},
      {"lying", 90, 0, 0, 0, 0, 0, 0},
  };
  // Being a gun is a property of the prop type, so type 33 has to be marked before the loop puts
  // it in the hand.
  SetTypeColumn(weapTypes.weapGun, 33, 1);
  for (const Case& k : cases) {
    players.pAnim[1] = k.anim;
    players.pRun[1] = k.run;
    players.pInjured[1] = k.injured;
    players.pTauntFrame[1] = k.tauntFrame;
    players.pDT[1] = k.dt;
    players.pHolding[1] = 0;
    if (k.gunHeld) Hold(1, 33);
    EXPECT_EQ(TauntViable(1), k.want) << k.what;
  }
}

TEST_F(StatePredicatesTest, GestureAllowanceLostToConditionBoardAndSkateboard) {
  players.pAnim[1] = 0;
  Hold(1, 62, 7);
  EXPECT_EQ(TauntViable(1), 2);  // the legs balance on the board
  players.pHolding[1] = 0;
  players.pTaunt[1] = 20;
  players.pTauntFrame[1] = -50;
  EXPECT_EQ(TauntViable(1), 1);
  players.pAnim[1] = 4;  // reading the board and sitting down
  EXPECT_EQ(TauntViable(1), 0);
  players.pAnim[1] = 0;
  // One field is set and then cleared again before the next, so each of the three is shown to be
  // enough alone.
  for (int* field : {&players.pDizzy[1], &players.pBlind[1], &players.pDead[1]}) {
    *field = 1;
    EXPECT_EQ(TauntViable(1), 0);
    *field = 0;
  }
  EXPECT_EQ(PrayerViable(1), 0);
}

// The tick limits run in opposite directions: lying in state 90 shows a grimace up to and
// including tick 10, while 200 and 1005 show one from tick 100 on.
TEST_F(StatePredicatesTest, GrimaceByState) {
  struct Case {
    int anim, t, want;
  };
  const Case cases[] = {{0, 0, 0},     {10, 0, 0},     {96, 0, 0},   {1300, 0, 0}, {205, 0, 0},
                        {90, 10, 1},   {90, 11, 0},    {91, 11, 0},  {200, 99, 0}, {200, 100, 1},
                        {1005, 99, 0}, {1005, 100, 1}, {1201, 0, 1}, {60, 0, 1},   {11, 0, 1}};
  for (const Case& k : cases) {
    Put(k.anim, k.t);
    EXPECT_EQ(GrimaceViable(1), k.want) << "state " << k.anim << " tick " << k.t;
  }
  Put(60, 0);
  // State 60 answers 1 just above, so this 0 comes from death alone.
  players.pDead[1] = 1;
  EXPECT_EQ(GrimaceViable(1), 0);
  players.pDead[1] = 0;
  Put(-1, 0);
  MovedBy(402, 0);
  // The limit itself still counts: down time equal to optLieTim gives 1 and one more gives 0.
  players.pDT[1] = opt.optLieTim;
  EXPECT_EQ(GrimaceViable(1), 1);
  players.pDT[1] = opt.optLieTim + 1;
  EXPECT_EQ(GrimaceViable(1), 0);
  MovedBy(203, 0);
  EXPECT_EQ(GrimaceViable(1), 0);
}

// Three things must hold together: a board is hung, the feet are near the horizon (5 below it
// passes, 10 does not), and the person is near enough across (100 away passes, 140 does not).
TEST_F(StatePredicatesTest, BoardNeedsABoardTheWallAndTheBoardsX) {
  players.pGround[1] = arena.arenaHorizon + 5;
  players.pX[1] = 300;
  EXPECT_EQ(BoardViable(1), 0);
  HangNoticeBoard(200);
  EXPECT_EQ(BoardViable(1), 1);
  players.pX[1] = 340;  // 140 away
  EXPECT_EQ(BoardViable(1), 0);
  // Back to a distance that passed, so that only the ground can cause the next refusal.
  players.pX[1] = 300;
  players.pGround[1] = arena.arenaHorizon + 10;
  EXPECT_EQ(BoardViable(1), 0);
}

// Numbers below the first row and past the last must be turned away before they index players;
// kPlayerRows itself is already one too many.
TEST_F(StatePredicatesTest, BadPersonNumbersAnswerNoAndAreLogged) {
  EXPECT_EQ(AttackViable(-3), 0);
  EXPECT_EQ(TauntViable(kPlayerRows), 0);
  EXPECT_EQ(CollapseViable(kPlayerRows + 1), 0);
  EXPECT_FALSE(logLines.empty());
}

}  // namespace
