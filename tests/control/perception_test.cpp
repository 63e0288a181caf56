/*
 * Checks the questions a person's behaviour asks about others: who may be looked at, seen,
 * attacked, called as a witness, or taken as the nearest opponent. Most rules are tested from
 * tables, where a baseline scene is rebuilt, one row changes it, and the answer is compared. The
 * rows write straight into shared global tables, so whatever a row touches has to be put back
 * before the next one. The witness tests instead change one scene step by step, so the order of
 * their lines matters.
 */
#include "control/perception.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "control/computer_behaviour.h"
#include "control/control_test_support.h"
#include "world/fixtures.h"

namespace hallowmere_test {

class PerceptionTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // Cells or a mission left by an earlier test would change the sight and attack answers, so
    // both start empty.
    fixtures = {};
    mission = {};
  }
};

namespace {

struct Case {
  std::string name;
  std::function<void()> setUp;
  int expected;
};

// The reset has to run before the row's own setup, since it replaces whole tables and would wipe
// the change under test. The persons asked about are fixed inside the ask function, and a failing
// row does not stop the rows after it.
void RunCases(const std::vector<Case>& cases, const std::function<void()>& reset,
              const std::function<int()> ask) {
  for (const auto& c : cases) {
    reset();
    c.setUp();
    EXPECT_EQ(ask(), c.expected) << c.name;
  }
}

}  // namespace

TEST_F(PerceptionTest, FocViableByStateControlAndPromo) {
  auto& p = players;
  // The rows bracket each range of states from both ends: 200 and 499 are refused, 500 and 1000
  // pass, and 1001 is refused again as a strike. Any state below zero tested here, -1, means
  // another person is moving this one.
  const std::vector<Case> cases = {
      {"standing", [] {}, 1},
      {"walking state 10", [&] { p.pAnim[1] = 10; }, 1},
      {"standing move 200", [&] { p.pAnim[1] = 200; }, 0},
      {"ground move 499", [&] { p.pAnim[1] = 499; }, 0},
      {"state 500", [&] { p.pAnim[1] = 500; }, 1},
      {"moved by another", [&] { p.pAnim[1] = -1; }, 0},
      {"state 1000 is no strike", [&] { p.pAnim[1] = 1000; }, 1},
      {"computer strike, first tick", [&] { p.pAnim[1] = 1001; }, 0},
      {"human strike at 99 ticks",
       [&] {
         // The port makes the person human, which spares its strike until tick 100; without one
         // the same strike is refused from its first tick.
         GivePort(1, 1);
         p.pAnim[1] = 1001;
         p.pAnimTim[1] = 99;
       },
       1},
      {"human strike at 100 ticks",
       [&] {
         GivePort(1, 1);
         p.pAnim[1] = 1001;
         p.pAnimTim[1] = 100;
       },
       0},
      {"bubble points at it",
       [&] {
         // Both fields are needed for a refusal: promoFoc names the person, but it counts only
         // while matchPromo is set, as the leftover row shows.
         promo.matchPromo = 5;
         promo.promoFoc = 1;
       },
       0},
      {"bubble points at another",
       [&] {
         promo.matchPromo = 5;
         promo.promoFoc = 2;
       },
       1},
      {"bubble left over with no promo", [&] { promo.promoFoc = 1; }, 1},
  };
  RunCases(
      cases,
      [&] {
        players = {};
        // The bubble rows write here, and resetting the persons alone would carry their bubble
        // into later rows.
        promo = {};
        MakeVisible(2);
      },
      [] { return FocViable(1); });
}

// Person 1 at x 100 facing right looks at person 2 at x 300, both on depth 300.
TEST_F(PerceptionTest, LineOfSightCases) {
  auto& p = players;
  // The first rows cover side and distance: from x 100, 699 is 599 away and seen, while 700 is 600
  // away and not. The next ones cover the state of the looker, and the last ones holds, which can
  // overrule the others.
  const std::vector<Case> cases = {
      {"in front", [] {}, 1},
      {"facing away", [&] { p.pDir[1] = -1; }, 0},
      {"facing left toward one on the left",
       [&] {
         p.pDir[1] = -1;
         p.pX[2] = 50;
       },
       1},
      {"same x is not on the faced side", [&] { p.pX[2] = 100; }, 0},
      {"just under a screen's width", [&] { p.pX[2] = 699; }, 1},
      {"a screen's width away", [&] { p.pX[2] = 700; }, 0},
      {"depth does not matter", [&] { p.pGround[2] = p.pY[2] = 100; }, 1},
      {"eyes shut", [&] { p.pBlinkTim[1] = 3; }, 0},
      {"dizzy", [&] { p.pDizzy[1] = 10; }, 0},
      {"blind", [&] { p.pBlind[1] = 10; }, 0},
      {"dead", [&] { p.pDead[1] = 1; }, 0},
      {"taken out", [&] { p.pActive[1] = 0; }, 0},
      {"leaving still sees", [&] { p.pActive[1] = 1; }, 1},
      {"lying (class 4)", [&] { p.pAnim[1] = 90; }, 0},
      {"on all fours (class 3)", [&] { p.pAnim[1] = 92; }, 0},
      {"low (class 2)", [&] { p.pAnim[1] = 95; }, 1},
      {"target too small to see", [&] { p.pScale[2] = 25; }, 0},
      {"holding a third person", [&] { p.pGrappling[1] = 3; }, 0},
      {"held by a third person", [&] { p.pGrappler[1] = 3; }, 0},
      {"holding the target while blind and facing away",
       [&] {
         // A hold between the two answers yes despite blindness and facing, while a hold with a
         // third person answers no even with a clear view.
         p.pGrappling[1] = 2;
         p.pBlind[1] = 10;
         p.pDir[1] = -1;
       },
       1},
      {"held by the target while lying",
       [&] {
         p.pGrappler[1] = 2;
         p.pAnim[1] = 90;
       },
       1},
      {"no such target", [&] { p.no_plays = 1; }, 0},
  };
  RunCases(
      cases,
      [&] {
        players = {};
        MakeVisible(3);
        // Person 3 exists so that the holds with a third person name someone real; at 900 it is
        // far from both others.
        p.pX[3] = 900;
      },
      [] { return LineOfSight(1, 2); });
}

// The Prison Block's first cells: cell 1 spans x 34-334 (sight reaches 184 +- 200), cell 2
// 354-654 (504 +- 200); the inside lies above the bar line, depth 265.
TEST_F(PerceptionTest, PrisonCellsHideTheirInsideFromAfar) {
  auto& p = players;
  // Depth 210 lies on the inner side of the bar line at 265, and the outside helper's 300 on the
  // near side. The facing is left at the baseline here, so the inside rows rely on persons facing
  // right.
  const auto inside = [&](int person, double x) {
    p.pX[PlayerRow(person)] = x;
    p.pY[PlayerRow(person)] = p.pGround[PlayerRow(person)] = 210;
  };
  const auto outside = [&](int person, double x, int dir) {
    p.pX[PlayerRow(person)] = x;
    p.pY[PlayerRow(person)] = p.pGround[PlayerRow(person)] = 300;
    p.pDir[PlayerRow(person)] = dir;
  };
  const std::vector<Case> cases = {
      {"in front of the target's cell",
       [&] {
         inside(2, 184);
         outside(1, 100, 1);
       },
       1},
      {"at the edge of its reach",
       [&] {
         // The reach is inclusive: 184 + 200 = 384 still sees in, and 385 in the next row does
         // not.
         inside(2, 184);
         outside(1, 384, -1);
       },
       1},
      {"beyond its reach",
       [&] {
         inside(2, 184);
         outside(1, 385, -1);
       },
       0},
      {"from inside toward one outside in front",
       [&] {
         inside(1, 504);
         outside(2, 600, 1);
       },
       1},
      {"from inside toward one far outside",
       [&] {
         // The limit also holds looking outward: 504 + 200 = 704, so 705 is one unit too far.
         inside(1, 504);
         outside(2, 705, 1);
       },
       0},
      {"from one cell into the next",
       [&] {
         // The two are only 100 apart, but 300 falls in cell 1 and 400 in cell 2, and the walls
         // between hide them from each other.
         inside(1, 300);
         inside(2, 400);
       },
       0},
      {"across one cell",
       [&] {
         inside(1, 100);
         inside(2, 250);
       },
       1},
      {"no cells in the scene",
       [&] {
         // These are the positions of the row beyond reach, which now see each other, so it was
         // the cell and not the distance that hid the target.
         fixtures.no_cells = 0;
         inside(2, 184);
         outside(1, 385, -1);
       },
       1},
  };
  RunCases(
      cases,
      [&] {
        players = {};
        MakeVisible(2);
        // The last row sets the count to 0, and resetting the persons does not bring it back.
        fixtures.no_cells = kCells;
      },
      [] { return LineOfSight(1, 2); });
}

TEST_F(PerceptionTest, InProximityIsStrictAndMayAskForSight) {
  auto& p = players;
  MakeVisible(2);
  // The two now stand 50 apart in x and 20 in depth, so ranges of 51 and 21 are the smallest whole
  // numbers that let them in.
  p.pX[2] = 150;
  p.pGround[2] = 320;
  EXPECT_EQ(InProximity(1, 2, 51, 21, 0), 1);
  EXPECT_EQ(InProximity(1, 2, 50, 21, 0), 0) << "a distance equal to the range is out";
  EXPECT_EQ(InProximity(1, 2, 51, 20, 0), 0) << "the same in depth";
  EXPECT_EQ(InProximity(1, 2, 51, 21, 1), 1);
  p.pDir[1] = -1;
  EXPECT_EQ(InProximity(1, 2, 51, 21, 0), 1) << "facing ignored without the flag";
  EXPECT_EQ(InProximity(1, 2, 51, 21, 1), 0);
  EXPECT_EQ(InProximity(2, 1, 51, 21, 0), 1) << "the test is symmetric in distance";
}

TEST_F(PerceptionTest, AttackSensibleRules) {
  auto& p = players;
  // Many rows make person 2 the anger of person 1, which by itself is reason enough to attack. A 0
  // in such a row therefore comes from the rule it names and not from a missing motive or an
  // unlucky draw.
  const std::vector<Case> cases = {
      {"a friend", [&] { Tie(1, 2, 1); }, 0},
      {"a friend who is its anger",
       [&] {
         Tie(1, 2, 1);
         p.pAnger[1] = 2;
       },
       1},
      {"a friend while mind-controlled",
       [&] {
         Tie(1, 2, 1);
         p.pMental[1] = 50;
       },
       1},
      {"a hated person", [&] { Tie(1, 2, -11); }, 1},
      {"a neutral team-mate who is its anger",
       [&] {
         roster.charTeam[1] = roster.charTeam[2] = 1;
         p.pAnger[1] = 2;
       },
       1},
      {"its controller",
       [&] {
         // Hatred, anger and mind control would each speak for an attack, and being the controller
         // still outweighs them together.
         Tie(1, 2, -11);
         p.pAnger[1] = 2;
         p.pController[1] = 2;
         p.pMental[1] = 50;
       },
       0},
      {"anyone while fond of its controller",
       [&] {
         Tie(1, 3, 1);
         p.pAnger[1] = 2;
         p.pController[1] = 3;
       },
       0},
      {"one held by its friend",
       [&] {
         // Person 2 is already in the hands of person 1's friend, so it is left to that friend;
         // the next row shows that its own hold does not count this way.
         Tie(1, 3, 1);
         p.pAnger[1] = 2;
         p.pGrappler[2] = 3;
       },
       0},
      {"one it holds itself",
       [&] {
         Tie(1, 2, 1);
         p.pAnger[1] = 2;
         p.pGrappler[2] = 1;
       },
       1},
      {"one rising with immunity",
       [&] {
         p.pAnger[1] = 2;
         p.pAnim[2] = 91;
       },
       0},
      {"one lying down with down time left",
       [&] {
         // The state is the same 91 as in the row before; only the down time left in pDT makes the
         // person open to attack.
         p.pAnger[1] = 2;
         p.pAnim[2] = 91;
         p.pDT[2] = 50;
       },
       1},
      {"one leaving",
       [&] {
         p.pAnger[1] = 2;
         p.pActive[2] = 1;
       },
       0},
      {"while leaving itself",
       [&] {
         p.pAnger[1] = 2;
         p.pActive[1] = 1;
       },
       0},
      {"a dead one",
       [&] {
         p.pAnger[1] = 2;
         p.pDead[2] = 1;
       },
       0},
      {"the user, as the mission's client",
       [&] {
         // Person 1 is the client and hates the user, but a running mission protects the user from
         // it. With gamMission at 0 the same client field has no effect, as the next row shows.
         Tie(1, 2, -11);
         gam.gamMission = 3;
         mission.missionClient = 1;
         gam.gamChar = 2;
       },
       0},
      {"the user while no mission runs",
       [&] {
         Tie(1, 2, -11);
         mission.missionClient = 1;
         gam.gamChar = 2;
       },
       1},
      {"no one",
       [&] {
         p.pAnger[1] = 0;
         p.no_plays = 1;
       },
       0},
  };
  RunCases(
      cases,
      [&] {
        players = {};
        roster = {};
        // Only the mission number is put back here, so gamChar keeps what a row gave it; that does
        // no harm while no mission runs.
        gam.gamMission = 0;
        mission = {};
        MakeVisible(3);
      },
      [] { return AttackSensible(1, 2); });
}

TEST_F(PerceptionTest, AttackSensibleDrawsForStrangersAndEnemies) {
  MakeVisible(3);
  // A tie of -1 leaves the attack to a draw, unlike the -11 in the rules above, where the answer
  // is certain.
  Tie(1, 3, -1);
  int stranger = 0, enemy = 0;
  const int calls = 50000;
  for (int i = 0; i < calls; ++i) {
    stranger += AttackSensible(1, 2);
    enemy += AttackSensible(1, 3);
  }
  // 1 in 500 and 1 in 2, with room for the seeded run's spread.
  EXPECT_GT(stranger, 60);
  EXPECT_LT(stranger, 150);
  EXPECT_GT(enemy, calls * 45 / 100);
  EXPECT_LT(enemy, calls * 55 / 100);
  roster.charTeam[1] = roster.charTeam[2] = 2;
  // At a stranger's rate of 1 in 500, 2000 calls would give about four attacks, so a run without
  // one shows that the draw is not made for team-mates.
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(AttackSensible(1, 2), 0) << "a neutral team-mate";
  players.pAnger[1] = 1;
  EXPECT_EQ(AttackSensible(1, 1), 0) << "never itself, even as its own anger";
}

// Person 1 acts; witnesses stand on screen facing it.
TEST_F(PerceptionTest, FindWitnessTakesTheNearestWhoSeesOnScreen) {
  auto& p = players;
  MakeVisible(5);
  const auto place = [&](int person, double x, int dir) {
    p.pX[PlayerRow(person)] = x;
    p.pDir[PlayerRow(person)] = dir;
  };
  place(1, 300, 1);
  place(2, 200, 1);  // the victim, nearest of all: never a witness
  place(3, 450, -1);
  place(4, 150, 1);  // 150 away, like 3: the tie goes to the lower number
  place(5, 350, 1);  // nearest, but faces away
  EXPECT_EQ(FindWitness(1, 2, 0), 3);
  // Blindness takes 3 out, which leaves 4, the other one at distance 150.
  p.pBlind[3] = 10;
  EXPECT_EQ(FindWitness(1, 2, 0), 4);
  p.pX[4] = 700;  // off screen beyond the margin
  // Person 4 is turned toward the doer at 300, so the screen edge alone decides the next two
  // answers: 700 is out, and 620 lies inside 600 + 25 = 625.
  p.pDir[4] = -1;
  EXPECT_EQ(FindWitness(1, 2, 0), 0);
  p.pX[4] = 620;  // within the margin of 25
  EXPECT_EQ(FindWitness(1, 2, 0), 4);
  // Person 4 turns right again because the doer now moves past it to 630; it still sees the doer,
  // so the 0 comes from the doer's own place beyond 625. At 624 the same witness counts again.
  p.pDir[4] = 1;
  p.pX[1] = 630;  // the doer off screen, though seen: nobody witnesses
  EXPECT_EQ(FindWitness(1, 2, 0), 0);
  p.pX[1] = 624;
  EXPECT_EQ(FindWitness(1, 2, 0), 4);
}

TEST_F(PerceptionTest, FindWitnessWithARole) {
  auto& p = players;
  MakeVisible(4);
  p.pX[1] = 300;
  p.pX[2] = 200;
  p.pX[3] = 350;
  p.pDir[3] = -1;
  p.pX[4] = 500;
  p.pDir[4] = -1;
  // Role 0 accepts anyone, so 3 wins at 50 away; asking for role 3 passes over it to 4 at 200
  // away.
  p.pRole[4] = 3;
  EXPECT_EQ(FindWitness(1, 2, 0), 3);
  EXPECT_EQ(FindWitness(1, 2, 3), 4) << "only an officer";
  p.pRole[1] = 3;
  EXPECT_EQ(FindWitness(1, 2, 3), 0) << "officers do not report each other";
  EXPECT_EQ(FindCrime(1, 2, 1), 0);
}

TEST_F(PerceptionTest, LawEnforcerIsAHeroInCostumeOrWithoutPowers) {
  auto& p = players;
  struct Row {
    std::string name;
    int team, costume, transform, tie;
    int expected;
  };
  // Team 1 with costume 2 is the hero in costume. Costume 1 is plain clothes, which disqualify a
  // hero only when charTransform is set; with 0 there are no powers to put on a costume for.
  const std::vector<Row> rows = {
      {"hero in costume", 1, 2, 3, 0, 1},       {"hero without powers", 1, 1, 0, 0, 1},
      {"hero in plain clothes", 1, 1, 3, 0, 0}, {"villain in costume", 2, 2, 3, 0, 0},
      {"hero fond of the doer", 1, 2, 3, 1, 0}, {"hero who hates the doer", 1, 2, 3, -11, 1},
  };
  for (const auto& r : rows) {
    players = {};
    roster = {};
    MakeVisible(2);
    roster.charTeam[1] = r.team;
    roster.charTransform[1] = r.transform;
    p.pCostume[1] = r.costume;
    Tie(1, 2, r.tie);
    EXPECT_EQ(LawEnforcer(1, 2), r.expected) << r.name;
  }
  // The last row's hero in costume is still in place. Its tie goes back to neutral, which alone
  // would be accepted, so the shared team is what refuses.
  Tie(1, 2, 0);
  roster.charTeam[2] = 1;  // a team-mate is never stopped
  EXPECT_EQ(LawEnforcer(1, 2), 0);
}

// Person 1 at x 300 facing right scores person 2 at x 400 (100 away) against person 3 at x 450
// (150 away), all on depth 300; each case moves them so that one rule decides who is nearest.
TEST_F(PerceptionTest, NearestOpponentScoring) {
  auto& p = players;
  struct Row {
    std::string name;
    std::function<void()> setUp;
    int expected;
    int enemy = 0;
    double checkX = 300;  // where the distances are measured from
  };
  // When an enemy is wanted, a friend's score counts four times: 100 x 4 = 400 loses to 150. Anger
  // or mind control lifts this, and without the enemy flag it does not apply.
  const auto friendly = [&] { Tie(1, 2, 1); };
  // The lowest score wins, and only a strictly lower one replaces the best so far, which is why
  // ties go to the lower number.
  const std::vector<Row> rows = {
      {"the nearest", [] {}, 2},
      {"one unit nearer wins", [&] { p.pX[3] = 399; }, 3},
      {"a tie goes to the lower number", [&] { p.pX[3] = 400; }, 2},
      // 3 straight in front of person 1 but deeper: 19 x 5 beats 100, 20 x 5 ties with it.
      {"depth counts five times",
       [&] {
         p.pX[3] = 300;
         p.pGround[3] = 319;
       },
       3},
      {"depth counts five times, a tie",
       [&] {
         p.pX[3] = 300;
         p.pGround[3] = 320;
       },
       2},
      {"only those present",
       [&] {
         p.pX[3] = 399;
         p.pActive[3] = 0;
       },
       2},
      {"one leaving is still present",
       [&] {
         p.pX[3] = 399;
         p.pActive[3] = 1;
       },
       3},
      {"measured from the check point", [] {}, 3, 0, 600},
      // 600.9 is taken as 600: 2 lies 150 away and 3 150.5; unrounded, 3 would be the nearer.
      {"a fraction of the check point is dropped",
       [&] {
         // Both persons stand to the right of person 1 at 300, so neither counts as behind,
         // although 2 lies left of the check point. Facing is judged from the person, not from
         // where distances are measured.
         p.pX[2] = 450;
         p.pX[3] = 750.5;
       },
       2, 0, 600.9},
      {"the best is held as a whole number",
       [&] {
         // The 100.5 of person 2 is kept as 100, so the 100.2 of person 3 is not lower; with
         // fractions kept, 3 would win.
         p.pX[2] = 400.5;
         p.pX[3] = 400.2;
       },
       2},
      {"behind counts ten times", [&] { p.pX[2] = 280; }, 3},
      {"facing left, behind is to the right",
       [&] {
         // Person 2 at 400 is now behind and scores 100 x 10 = 1000, against 140 for person 3 in
         // front.
         p.pDir[1] = -1;
         p.pX[3] = 160;
       },
       3},
      {"on all fours, behind does not count",
       [&] {
         p.pAnim[1] = 93;
         // The crawl leaves 2 at a plain 20, which beats 150; upright, the same place would score
         // 200 and lose.
         p.pX[2] = 280;
       },
       2},
      {"getting up, behind does not count",
       [&] {
         p.pAnim[1] = 96;
         p.pX[2] = 280;
       },
       2},
      {"kneeling is no crawl",
       [&] {
         p.pAnim[1] = 92;
         p.pX[2] = 280;
       },
       3},
      {"state 97 is no crawl",
       [&] {
         p.pAnim[1] = 97;
         p.pX[2] = 280;
       },
       3},
      {"grounded counts twice", [&] { p.pAnim[2] = 90; }, 3},
      {"grounded but near",
       [&] {
         p.pAnim[2] = 90;
         p.pX[2] = 370;  // 140
       },
       2},
      {"grounded behind counts eight times, not twenty",
       [&] {
         // 16 x 8 = 128 beats 150, whereas multiplying ten by two would give 320 and lose.
         p.pAnim[2] = 90;
         p.pX[2] = 284;  // 128
       },
       2},
      {"crawling does not spare one grounded behind",
       [&] {
         p.pAnim[1] = 94;
         p.pAnim[2] = 90;
         // 30 x 8 = 240 loses to 150. If the crawl lifted the penalty for being behind, 30 x 2 =
         // 60 would have won.
         p.pX[2] = 270;  // 240
       },
       3},
      {"dead counts four times", [&] { p.pDead[2] = 1; }, 3},
      {"a dead one can still be the nearest",
       [&] {
         p.pDead[2] = 1;
         p.pX[2] = 330;  // 120
       },
       2},
      // On a platform: half the distance plus 250, depth three times; 2 scores 300, 3 at 16
      // deep 298 and at 17 deep 301.
      {"on a platform depth counts three times",
       [&] {
         p.pPlatform[1] = 5;
         p.pX[3] = 300;
         p.pGround[3] = 316;
       },
       3},
      {"on a platform distance counts half",
       [&] {
         p.pPlatform[1] = 5;
         p.pX[3] = 300;
         p.pGround[3] = 317;
       },
       2},
      {"on a platform behind counts ten times",
       [&] {
         p.pPlatform[1] = 5;
         // The factor covers the added 250 too: (10 / 2 + 250) x 10 = 2550 against 150 / 2 + 250 =
         // 325. Applied to the distance alone it would give 300, and 2 would win.
         p.pX[2] = 290;
       },
       3},
      {"on a platform grounded does not count",
       [&] {
         p.pPlatform[1] = 5;
         // Person 2 stays at 300 against 325; doubled to 600 it would lose.
         p.pAnim[2] = 90;
       },
       2},
      {"on the same item a tenth",
       [&] {
         p.pPlatform[1] = p.pPlatform[3] = 101;
         p.pX[3] = 900;  // 550 / 10 against 300
       },
       3},
      {"on another item",
       [&] {
         p.pPlatform[1] = 101;
         p.pPlatform[3] = 102;
         p.pX[3] = 900;
       },
       2},
      {"the same platform that is no item",
       [&] {
         // Items begin at platform 101, so sharing 100 earns no tenth, and 3 keeps its 550 against
         // 300.
         p.pPlatform[1] = p.pPlatform[3] = 100;
         p.pX[3] = 900;
       },
       2},
      {"a flying attack from an item passes over those on it",
       [&] {
         p.pAnim[1] = 1300;
         p.pPlatform[1] = p.pPlatform[2] = 101;
       },
       3},
      {"nobody left once all are on the item",
       [&] {
         p.pAnim[1] = 1300;
         p.pPlatform[1] = p.pPlatform[2] = p.pPlatform[3] = 101;
       },
       0},
      {"a friend, looking for an enemy", friendly, 3, 1},
      {"a friend, looking for anyone", friendly, 2, 0},
      {"an enemy, looking for an enemy", [&] { Tie(1, 2, -1); }, 2, 1},
      {"a team-mate, looking for an enemy", [&] { roster.charTeam[1] = roster.charTeam[2] = 2; }, 3,
       1},
      {"a friend who is its anger",
       [&] {
         friendly();
         p.pAnger[1] = 2;
       },
       2, 1},
      {"a friend, while mind-controlled",
       [&] {
         friendly();
         p.pMental[1] = 30;
       },
       2, 1},
      {"a score just under the limit",
       [&] {
         // The search starts from a best of 999999 and needs a lower score, so 999998 is found,
         // while 999999 in the next row leaves the answer at 0, nobody.
         p.pX[2] = 300 + 999998.0;
         p.pActive[3] = 0;
       },
       2},
      {"a score of the limit is never chosen",
       [&] {
         p.pX[2] = 300 + 999999.0;
         p.pActive[3] = 0;
       },
       0},
      // 25,000 behind, dead and a friend: 25,000 x 10 x 4 x 4.
      {"nor one above it",
       [&] {
         friendly();
         p.pX[2] = 300 - 25000.0;
         p.pDead[2] = 1;
         p.pActive[3] = 0;
       },
       0, 1},
      {"nobody else present",
       [&] {
         p.pActive[2] = 0;
         p.pActive[3] = 0;
       },
       0},
  };
  for (const auto& r : rows) {
    players = {};
    roster = {};
    MakePersons(3);
    p.pX[1] = 300;
    p.pX[2] = 400;
    p.pX[3] = 450;
    // The row runs after the three places are set, so it can override any of them.
    r.setUp();
    EXPECT_EQ(NearestOpponent(1, r.checkX, p.pGround[1], r.enemy), r.expected) << r.name;
  }
}

TEST_F(PerceptionTest, PersonsOutsideTheSceneAreLoggedAndAnswerNo) {
  MakeVisible(2);
  // The scene holds two persons, so each of these numbers lies outside it, as first or second
  // argument, and the answer is 0 instead of a read beyond the scene's persons.
  EXPECT_EQ(LineOfSight(1, 9), 0);
  EXPECT_EQ(FocViable(-3), 0);
  EXPECT_EQ(AttackSensible(200, 1), 0);
  EXPECT_EQ(InProximity(1, 5000, 10, 10, 0), 0);
  EXPECT_TRUE(Logged("LineOfSight: no person 9 in the scene"));
  EXPECT_TRUE(Logged("AttackSensible: no person 200 in the scene"));
  // The log is emptied first, or the messages from the calls above would hide whether person 0 is
  // passed over silently.
  logLines.clear();
  EXPECT_EQ(LineOfSight(1, 0), 0);
  EXPECT_TRUE(logLines.empty()) << "0 is no person, not a mistake";
}

}  // namespace hallowmere_test
