/*
 * Checks what follows once a blow has connected: who is let go of a hold, who turns on whom, and
 * whether the blow is parried, becomes a move or costs its own striker. The tests write a scene
 * into the global players arrays, call a combat function directly with no hit scan before it, and
 * read the same arrays back. SetUp builds the common scene and is called again inside tests to
 * start another case. Where a roll decides the result, the test runs over many seeds and counts
 * outcomes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/player.h"
#include "combat/impacts.h"
#include "conversations/promo_queue.h"
#include "core/random.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "test_support.h"

namespace {

using hallowmere_test::GameTest;

// Hitter 1 and victim 2 face each other at x 100 and 150 on one floor line; 3 is a third person.
class ImpactAftermathTest : public GameTest {
 protected:
  // Also called by hand in the middle of tests with no TearDown between, so it empties the log: a
  // line from an earlier case must not satisfy Logged in a later one.
  void SetUp() override {
    GameTest::SetUp();
    log_.clear();
    platform::SetLogSink([this](platform::LogLevel, const std::string& l) { log_.push_back(l); });
    auto& p = players;
    p.no_plays = 3;
    // Persons count from 1 because 0 stands for nobody, as in ImpactChecks(0, 2). The x positions
    // come out as 100, 150 and 200.
    for (size_t n = 1; n <= 3; ++n) {
      p.pChar[n] = static_cast<int>(n);
      p.pX[n] = 100 + 50.0 * static_cast<double>(n - 1);
      p.pY[n] = p.pGround[n] = 300;
      p.pHP[n] = 1000;
      p.pStat[n] = {0, 50, 60, 60, 60};
    }
    p.pDir[1] = 1;
    p.pDir[2] = -1;
    p.pAnim[1] = 1001;
  }
  // The log sink holds this fixture and the promo watch holds a test's local list, so both must be
  // dropped before those objects are gone.
  void TearDown() override {
    platform::SetLogSink(nullptr);
    riskPromoWatch = nullptr;
  }
  // Compares whole lines, so a message with a number in it must match to the last character.
  bool Logged(const std::string& line) const {
    for (const auto& l : log_)
      if (l == line) return true;
    return false;
  }
  std::vector<std::string> log_;
};

TEST_F(ImpactAftermathTest, AHitOnAClinchFreesTheHeldPerson) {
  auto& p = players;
  p.pAnim[2] = 201;
  // A hold is stored from both ends, pGrappling on the holder and pGrappler on the held, and a
  // test must set the two together.
  p.pGrappling[2] = 3;
  p.pGrappler[3] = 2;
  p.pAnim[3] = -1;
  p.pDir[3] = 1;
  ImpactChecks(1, 2);
  EXPECT_EQ(p.pAnim[3], 60);
  EXPECT_EQ(p.pSell[3], 29);
  // Person 3 stands at 200 facing right, so the push of 30 is backward, to 170.
  EXPECT_DOUBLE_EQ(p.pStagger[3], 200 - 30);
  EXPECT_EQ(p.pGrappling[2], 0);
  EXPECT_EQ(p.pGrappler[3], 0);
}

TEST_F(ImpactAftermathTest, AHitOnAGroundGrabberJoltsItsVictim) {
  auto& p = players;
  p.pAnim[2] = 401;
  p.pGrappling[2] = 3;
  p.pGrappler[3] = 2;
  p.pAnim[3] = -1;
  ImpactChecks(1, 2);
  EXPECT_EQ(p.pAnim[3], 68);
  EXPECT_TRUE(Logged("Broke victim out of ground grapple"));
}

TEST_F(ImpactAftermathTest, AHitOnAHoldReleasesBothAndHoldsOffTheHeldOnesCommands) {
  auto& p = players;
  p.pAnim[2] = 250;
  p.pGrappling[2] = 3;
  p.pGrappler[3] = 2;
  p.pAnim[3] = -1;
  p.pStretched[3] = 1;
  p.pReleaseAnim[2] = 0;
  p.pReleaseAnim[3] = 60;
  p.pGrappleAssist[2] = 1;  // an assistant is let go too
  // With no hitter the hold still breaks, so the release does not depend on who struck.
  ImpactChecks(0, 2);
  EXPECT_EQ(p.pAnim[2], 0);
  EXPECT_EQ(p.pAnim[3], 60);
  // The negative tick goes to the partner of the person hit: 3 is the held one here and the mover
  // in the second half, yet gets -5 both times.
  EXPECT_EQ(p.pAnimTim[3], -5);
  // The stagger target is its own x, so the freed person is not pushed.
  EXPECT_DOUBLE_EQ(p.pStagger[3], p.pX[3]);
  EXPECT_EQ(p.pGrappleAssist[2], 0);

  // The same from the victim's side: hitting the held one frees it from its mover.
  SetUp();
  p.pAnim[3] = 250;
  p.pGrappling[3] = 2;
  p.pGrappler[2] = 3;
  p.pAnim[2] = -1;
  p.pStretched[2] = 1;
  p.pReleaseAnim[2] = 60;
  p.pReleaseAnim[3] = 0;
  ImpactChecks(1, 2);
  EXPECT_EQ(p.pAnim[2], 60);
  EXPECT_EQ(p.pAnim[3], 0);
  EXPECT_EQ(p.pAnimTim[3], -5);
  EXPECT_EQ(p.pGrappler[2], 0);
}

TEST_F(ImpactAftermathTest, AGrabbersTouchBreaksNothingAndKeepsASeatedVictimsBalance) {
  auto& p = players;
  // Raises the item count so that item 5 exists; the seat, like a hold, is linked from both ends.
  sceneObjects.no_items = 5;
  items.iRider[5] = 2;
  p.pSeat[2] = 5;
  p.pAnim[2] = 201;
  p.pGrappling[2] = 3;
  p.pGrappler[3] = 2;
  // Animation 200 is what makes this a grab. The second half keeps the 1001 from SetUp, and there
  // the balance drops to 0.
  p.pAnim[1] = 200;
  ImpactChecks(1, 2);
  EXPECT_EQ(p.pGrappling[2], 3);
  EXPECT_EQ(p.pHP[2], 1000);
  EXPECT_EQ(p.pSeat[2], 0) << "still unseated";
  EXPECT_EQ(items.iRider[5], 0);

  SetUp();
  p.pSeat[2] = 5;
  ImpactChecks(1, 2);
  EXPECT_EQ(p.pHP[2], 0) << "a blow on a seated victim floors it";
}

TEST_F(ImpactAftermathTest, WhoTurnsOnWhom) {
  auto& p = players;
  ImpactChecks(0, 2);  // no hitter: nobody to be angry at
  EXPECT_EQ(p.pAnger[2], 0);
  EXPECT_EQ(p.pAttacker[2], 0);

  ImpactChecks(1, 2);
  EXPECT_EQ(p.pAnger[2], 1);
  EXPECT_EQ(p.pFoc[2], 1);
  EXPECT_EQ(p.pAttacker[2], 1);
  EXPECT_EQ(p.pAcknowledge[2][1], 2);
  EXPECT_EQ(p.pAcknowledge[1][2], 2);

  SetUp();
  p.pRole[1] = 3;  // an officer's blow is not answered
  ImpactChecks(1, 2);
  EXPECT_EQ(p.pAnger[2], 0);
  // The attacker is recorded even when no anger follows, so the two fields must not be taken as
  // one.
  EXPECT_EQ(p.pAttacker[2], 1);

  SetUp();
  p.pRole[2] = 3;  // but an officer answers a civilian
  ImpactChecks(1, 2);
  EXPECT_EQ(p.pAnger[2], 1);
}

TEST_F(ImpactAftermathTest, AHitThawsAndNeverFiresAnIdleShot) {
  auto& p = players;
  p.pFreezeFrame[2] = 77;
  p.pCostume[2] = 2;
  ImpactChecks(0, 2);
  EXPECT_EQ(p.pFreezeFrame[2], 0);
  EXPECT_EQ(p.pTransform[2], 1);
  EXPECT_EQ(p.pLaserRequest[2], 0) << "no pending shot stays no shot";
}

TEST_F(ImpactAftermathTest, AComputerVictimQueuesAReactionFromTheAssaultList) {
  auto& p = players;
  ImpactChecks(1, 2);
  bool listed = false;
  for (int g : libAssault) listed = listed || g == p.pReaction[2];
  EXPECT_TRUE(listed);
  // Rules out a match with a zero entry in the list, which an unset reaction would also give.
  EXPECT_NE(p.pReaction[2], 0);

  SetUp();
  p.pControl[2] = 1;  // a human chooses its own
  ImpactChecks(1, 2);
  EXPECT_EQ(p.pReaction[2], 0);
  EXPECT_EQ(p.pBlock[2], 0);
}

// Striker average 60 against victim average 60: 60 - 30 = 30, halved by a guard to 15.
TEST_F(ImpactAftermathTest, ParryOddsWithASeededSource) {
  auto& p = players;
  int parried = 0;
  const int runs = 3000;
  for (int seed = 0; seed < runs; ++seed) {
    // A parry changes both persons' animations, so every seed needs a fresh scene.
    SetUp();
    SeedRandom(static_cast<std::uint64_t>(seed));
    p.pAnimFrame[1] = 26;
    p.pBlock[2] = 10;
    RiskParry(1, 2);
    if (p.pAnim[1] == -1) {
      ++parried;
      EXPECT_EQ(p.pAnim[2], 209);
      EXPECT_EQ(p.pAnimFrame[2], 652);
      EXPECT_EQ(p.pGrappling[2], 1);
      EXPECT_TRUE(Logged("PARRY EXECUTED!"));
    }
    // The odds are logged before the outcome is known, so the line is expected on every seed,
    // parried or not.
    EXPECT_TRUE(Logged("Risking parry with chance of 15...")) << seed;
  }
  // Rnd(0, 15) <= 1: 1.5 of 15 weighted values.
  EXPECT_GT(parried, runs * 7 / 100);
  // About 300 of the 3000 runs should parry; the two bounds allow 211 to 389.
  EXPECT_LT(parried, runs * 13 / 100);
}

TEST_F(ImpactAftermathTest, NoParryForOfficersUnlistedPosesOrTheUnready) {
  struct Case {
    const char* what;
    void (*arrange)(Players&);
  };
  const Case cases[] = {
      {"an officer's strike", [](Players& p) { p.pRole[1] = 3; }},
      {"a pose outside the table", [](Players& p) { p.pAnimFrame[1] = 1; }},
      {"a dizzy victim", [](Players& p) { p.pDizzy[2] = 5; }},
      {"another platform", [](Players& p) { p.pPlatform[2] = 101; }},
      {"a victim on the floor", [](Players& p) { p.pAnim[2] = 90; }},
      {"a running victim", [](Players& p) { p.pRun[2] = 2; }},
  };
  for (const Case& c : cases) {
    int parried = 0;
    // No guard is set here, so the odds value would be 30 and about 1.5 in 30 would parry. That is
    // some 15 of 300 seeds, enough to expose a rule that stopped working.
    for (int seed = 0; seed < 300; ++seed) {
      SetUp();
      SeedRandom(static_cast<std::uint64_t>(seed));
      // Set before arrange runs, because one case replaces this pose with an unlisted one.
      players.pAnimFrame[1] = 26;
      c.arrange(players);
      RiskParry(1, 2);
      if (players.pAnim[1] == -1) ++parried;
    }
    EXPECT_EQ(parried, 0) << c.what;
  }
}

TEST_F(ImpactAftermathTest, ABackwardElbowIsCounteredFromBehind) {
  auto& p = players;
  int countered = 0;
  for (int seed = 0; seed < 400; ++seed) {
    SetUp();
    SeedRandom(static_cast<std::uint64_t>(seed));
    p.pDir[1] = -1;  // the striker faces away; the victim faces it
    p.pAnim[1] = 1019;
    RiskParry(1, 2);
    if (p.pAnim[1] == -1) {
      ++countered;
      EXPECT_TRUE(p.pAnim[2] == 317 || p.pAnim[2] == 318) << p.pAnim[2];
    }
  }
  // Asks just that the counter can happen within 400 seeds; its odds are not pinned down.
  EXPECT_GT(countered, 0);
}

TEST_F(ImpactAftermathTest, TheSpearAlwaysBecomesAMove) {
  auto& p = players;
  p.pAnim[1] = 1112;
  // Differs from the striker's 300 so that taking over the victim's height shows.
  p.pY[2] = 290;
  AttackMoves(1, 2);
  EXPECT_EQ(p.pAnim[1], 338);
  EXPECT_EQ(p.pAnim[2], -1);
  EXPECT_DOUBLE_EQ(p.pY[1], 290) << "the mover takes the victim's height";

  SetUp();
  p.pAnim[1] = 1112;
  p.pPlatform[2] = 101;  // not across platforms
  AttackMoves(1, 2);
  EXPECT_EQ(p.pAnim[1], 1112);
}

TEST_F(ImpactAftermathTest, ALandingCostsOnlyAStrikeThatMissed) {
  auto& p = players;
  p.pAnim[1] = 1106;
  // The sting is 1 while a strike is still unspent and 0 once it has landed, which is how a miss
  // is told from a hit at the landing.
  p.pSting[1] = 0;  // its blow landed
  AttackFall(1, 1);
  EXPECT_EQ(p.pHealth[1], 10000);
  EXPECT_EQ(p.pBounceTarget[1], 10);
  EXPECT_EQ(p.pAnim[1], 1106);

  SetUp();
  p.pAnim[1] = 1106;
  p.pSting[1] = 1;  // it missed
  AttackFall(1, 1);
  EXPECT_EQ(p.pHealth[1], 10000 - 100);
  EXPECT_GT(p.pDT[1], 0);
  EXPECT_TRUE(p.pAnim[1] >= 50 && p.pAnim[1] <= 52) << "onto the back: " << p.pAnim[1];
}

// The user's blow queues the victim's talks about it with no argument; an officer hit gets no
// talk of a stolen prop, only the arrest risk.
TEST_F(ImpactAftermathTest, TheUsersBlowQueuesItsTalksWithArgumentZero) {
  struct Queued {
    int char_, id, arg, chance;
    bool operator==(const Queued&) const = default;
  };
  struct Case {
    const char* what;
    bool friends, officer;
    std::vector<Queued> queued;
  };
  const Case cases[] = {
      {"a team-mate friend", true, false, {{2, 115, 0, 5}, {2, 117, 0, 5}, {2, 101, 0, 10}}},
      {"a law officer", false, true, {{2, 101, 0, 10}}},
  };
  for (const Case& c : cases) {
    SetUp();
    auto& p = players;
    p.matchPlayer = 1;
    p.pCostume[1] = p.pCostume[2] = 1;
    roster.charTeam[1] = roster.charTeam[2] = 1;
    if (c.friends) {
      // Indexed victim first: it is the victim's view of the striker that makes this blow one
      // against a friend.
      roster.charKnowledge[2][1] = 1;
      roster.charRelationship[2][1] = 1;
    }
    if (c.officer) {
      p.pRole[2] = 3;
      roster.charTeam[2] = 2;
    }
    std::vector<Queued> queued;
    // Set anew for each case because it refers to that case's own list.
    riskPromoWatch = [&queued](int ch, int id, int arg, int chance) {
      queued.push_back({ch, id, arg, chance});
    };
    ImpactChecks(1, 2);
    EXPECT_EQ(queued.size(), c.queued.size()) << c.what;
    // The size check above does not stop the test, so the loop is bounded by both lengths. Entries
    // are compared in place, which makes the order of queueing part of the expectation.
    for (std::size_t k = 0; k < queued.size() && k < c.queued.size(); ++k) {
      EXPECT_TRUE(queued[k] == c.queued[k])
          << c.what << ": promo " << queued[k].id << " arg " << queued[k].arg;
    }
  }
}

}  // namespace
