// The opportunity rules: what a computer person queues for the user by what it sees of him,
// their feelings, teams and identities, as a table of situations.
#include "conversations/promo_opportunities.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/scene_props.h"
#include "promo_test_support.h"
#include "world/locations.h"
#include "world/world_test_support.h"

namespace {

using world_test::Row;

// Rules queue by chance, so a much lower count could let a rare promo go unseen and fail its row.
constexpr int kTrials = 3000;

// Person 1 is the user, person 2 the speaker whose queue is read, and person 3 a bystander for the
// rows that need one.
class PromoRulesTest : public world_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SeedRandom(11);
    Cast(3);
    FitArena(1);
    gam.gamChar = 1;
    for (int v = 1; v <= 3; ++v) {
      // The three stand at x 400, 460 and 520 on one ground line, the user facing the other two
      // and they facing him.
      players.pX[Row(v)] = 400 + 60 * (v - 1);
      players.pY[Row(v)] = players.pGround[Row(v)] = 300;
      players.pCostume[Row(v)] = 2;
      roster.charCostume[Row(v)] = 2;
      players.pDir[Row(v)] = v == 1 ? 1 : -1;
      promo_test::Seen(v);
    }
    // Everyone independent: two independents count as one team.
    roster.charTeam[1] = roster.charTeam[2] = roster.charTeam[3] = 0;
  }
  // The ids the speaker (person 2) queues over many calls, each from an empty queue.
  static std::set<int> Queued() {
    std::set<int> ids;
    for (int k = 0; k < kTrials; ++k) {
      // A waiting promo blocks the next and an id stamped in this game hour is refused, so both
      // are wiped to give each trial the same chance.
      roster.charPromo[2] = 0;
      promo.promoUsed.clear();
      FindPromos(2, 1);
      const int id = promo_test::Whole(roster.charPromo[2]);
      // The sign only tells which identity the promo waits for, so -137 and 137 count as one id.
      if (id != 0) ids.insert(id < 0 ? -id : id);
    }
    return ids;
  }
};

// An empty expected set passes by itself and a never of 0 checks nothing, so a row must fill one
// of them to test something.
struct Situation {
  const char* what;
  std::function<void()> setUp;
  std::set<int> expected;  // any of these comes up
  int never = 0;           // and this one never does
};

TEST_F(PromoRulesTest, EachSituationBringsItsPromo) {
  weaps.weapStockID = {0, 40, 41};
  weaps.weapType = {0, 21, 23};
  const Situation cases[] = {
      {"the user reads a book", [] { players.pTauntFrame[1] = 1055; }, {137}},
      {"a friend does not mind reading",
       [] {
         players.pTauntFrame[1] = 1055;
         roster.charRelationship[2][1] = 2;
       },
       {},
       137},
      {"anger turns a friend hostile",
       [] {
         // Same frame and friendship as the row above; only the anger at person 1 brings 137 back.
         players.pTauntFrame[1] = 1055;
         roster.charRelationship[2][1] = 2;
         players.pAnger[2] = 1;
       },
       {137}},
      {"the user embraces his love before an admirer",
       [] {
         roster.charRelationship[2][1] = 12;  // the speaker loves the user
         roster.charRelationship[1][3] = 12;  // the user loves person 3
         players.pAnim[1] = 203;
         players.pGrappling[1] = 3;
       },
       {176, 188, 189}},
      {"relieving himself in her face", [] { players.pToiletTim[1] = 5; }, {125}},
      {"an urge with his back turned",
       [] {
         players.pToiletTim[1] = -5;
         players.pDir[1] = -1;
       },
       {126}},
      {"asleep on the floor by a ruling local",
       [] {
         locations.mapBoss[1] = 3;
         roster.charTeam[3] = roster.charTeam[2] = 1;
         players.pAnim[1] = 104;
         players.pDir[2] = -1;
       },
       {133}},
      {"a mission's client",
       [] {
         gam.gamMission = 4;
         mission.missionClient = 2;
       },
       {540}},
  };
  for (const Situation& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows change shared globals, so the scene is set up again before each; the stock is
    // filled after that and before the row's own changes.
    SetUp();
    weaps.weapStockID = {0, 40, 41};
    weaps.weapType = {0, 21, 23};
    c.setUp();
    const std::set<int> ids = Queued();
    bool found = c.expected.empty();
    for (int id : c.expected) found = found || ids.count(id) > 0;
    EXPECT_TRUE(found);
    if (c.never != 0) {
      EXPECT_EQ(ids.count(c.never), 0u);
    }
  }
}

TEST_F(PromoRulesTest, NothingIsQueuedInAFightScene) {
  gam.gamMode = 0;
  // This frame alone brings 137 in the table above, so an empty result here is down to the mode.
  players.pTauntFrame[1] = 1055;
  EXPECT_TRUE(Queued().empty());
}

TEST_F(PromoRulesTest, AnUrgeAngersTheOneWhoSeesIt) {
  players.pToiletTim[1] = 5;
  FindPromos(2, 1);
  // pAnger holds the number of the person the anger is aimed at, here the user, not an amount.
  EXPECT_EQ(players.pAnger[2], 1);
  EXPECT_EQ(PublicUrination(1), 1);
  players.pToiletTim[1] = 11;
  EXPECT_EQ(PublicUrination(1), 0);
}

TEST_F(PromoRulesTest, NoRuleQueuesOnAnActorOfTheRunningPromo) {
  players.pTauntFrame[1] = 1055;
  promo.matchPromo = 157;
  // Person 2 is the one searching, so his role here must silence even the reading frame.
  promo.promoChar[kSpeaker] = 2;
  EXPECT_TRUE(Queued().empty());
}

}  // namespace
