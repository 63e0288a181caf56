// Pending promos: queueing by chance, revision and cancelling, delivery by a computer person
// walking up to the user, starts with their roles, names and hour stamps.
#include "conversations/promo_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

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

// Person 1 is the user and the only one with control 1; persons 2 and 3 are the computer people
// who hold the promos.
class PromoQueueTest : public world_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SeedRandom(7);
    Cast(3);
    FitArena(1);
    gam.gamChar = 1;
    // Past the settling time that DeliverOwnPromo waits for, which ends at 10.
    scr.gotim = 50;
    for (int v = 1; v <= 3; ++v) {
      players.pX[Row(v)] = 400 + 150 * (v - 1);
      players.pY[Row(v)] = players.pGround[Row(v)] = 300;
      players.pCostume[Row(v)] = 2;
      roster.charCostume[Row(v)] = 2;
      players.pControl[Row(v)] = v == 1 ? 1 : 0;
      players.pDir[Row(v)] = v == 1 ? 1 : -1;
      promo_test::Seen(v);
    }
    // Names are indexed by identity like pCostume: 1 the civilian name, 2 the super name, with
    // slot 0 left empty.
    roster.charName[1] = {"", "Dana Fox", "Red Comet"};
    roster.charName[2] = {"", "the Quiet Man", "Grey Owl"};
    roster.charName[3] = {"", "Ann Lee", "Blue Jay"};
  }
  static int Pending(int c) { return promo_test::Whole(roster.charPromo[Row(c)]); }
  static int Argument(int c) { return promo_test::Whole(roster.charPromoVariable[Row(c)]); }
};

TEST_F(PromoQueueTest, RiskPromoQueuesOnceSignedForTheIdentityTheUserWears) {
  // The arguments are holder, id, argument and chance; a chance of 0 queues at once, so no loop is
  // needed.
  RiskPromo(2, 143, 1005, 0);
  EXPECT_EQ(Pending(2), 143);
  EXPECT_EQ(Argument(2), 1005);
  // One waits already: nothing replaces it.
  RiskPromo(2, 144, 7, 0);
  EXPECT_EQ(Pending(2), 143);
  // In his civilian identity the promo waits for that identity.
  roster.charCostume[1] = 1;
  RiskPromo(3, 157, 0, 0);
  EXPECT_EQ(Pending(3), -157);
  // Never on the user's own character: it could never be delivered and would block the rest.
  RiskPromo(1, 157, 0, 0);
  EXPECT_EQ(Pending(1), 0);
}

TEST_F(PromoQueueTest, RiskPromoRefusesActorsOfTheRunningPromoAndIdsStartedThisHour) {
  TriggerPromo(2, 1, 127);
  // Refused because person 2 speaks in the running promo, though 150 itself has not been started.
  RiskPromo(2, 150, 0, 0);
  EXPECT_EQ(Pending(2), 0);
  RiskPromo(3, 127, 0, 0);  // started in this game hour
  EXPECT_EQ(Pending(3), 0);
  // The stamp is compared with EncodedTime(), which a new hour changes; person 3 has no role in
  // the promo still running, so he may now queue it.
  gam.gamHours += 1;
  RiskPromo(3, 127, 0, 0);
  EXPECT_EQ(Pending(3), 127);
}

TEST_F(PromoQueueTest, TheFirstHourOfTheCalendarIsAnHourLikeAnyOther) {
  gam.gamYear = gam.gamMonth = gam.gamWeek = gam.gamDay = 1;
  gam.gamHours = 0;
  ASSERT_EQ(EncodedTime(), 0);
  RiskPromo(2, 157, 0, 0);
  EXPECT_EQ(Pending(2), 157);  // never started is not hour 0
  RevisePromos(2, 1);
  promo.promoDelay = 0;
  EXPECT_EQ(Pending(2), 157);
  gam.gamYear = 2;
  gam.gamMonth = 3;
  gam.gamWeek = 2;
  gam.gamDay = 4;
  gam.gamHours = 5;
  // Years count 240 days, months 20 and weeks 5, each from 1: year 2, month 3, week 2, day 4 is
  // 240 + 40 + 5 + 3 = 288 days, and with hour 5 that makes 6917.
  EXPECT_EQ(EncodedTime(), ((240 + 40 + 5 + 3) * 24) + 5);
}

TEST_F(PromoQueueTest, RiskPromoFollowsItsChance) {
  int queued = 0;
  for (int k = 0; k < 4000; ++k) {
    // Emptied each time, since a waiting promo would block the next try; about 1000 of the 4000
    // should queue, and 880 to 1120 pass.
    roster.charPromo[2] = 0;
    RiskPromo(2, 157, 0, 2);
    if (Pending(2) != 0) ++queued;
  }
  // Rnd(0, 2) is 0 a quarter of the time.
  EXPECT_NEAR(queued / 4000.0, 0.25, 0.03);
}

struct Revision {
  const char* what;
  int id, arg;
  std::function<void()> setUp;
  bool cancelled;
};

TEST_F(PromoQueueTest, RevisionCancelsWhatNoLongerFits) {
  // Slot 1 holds stock 40 of type 21 and slot 2 stock 41 of type 23. Holding slot 1 therefore fits
  // argument 1040 (1000 + 40) but not 1041, and passes as the book of promo 137, while slot 2 does
  // not.
  weaps.weapStockID = {0, 40, 41};
  weaps.weapType = {0, 21, 23};
  const Revision cases[] = {
      {"pause after a start", 157, 0, [] { promo.promoDelay = 5; }, true},
      {"pause spares a law promo", 301, 0, [] { promo.promoDelay = 5; }, false},
      {"pause spares a mission", 540, 0, [] { promo.promoDelay = 5; }, false},
      {"started this hour", 301, 0, [] { promo.promoUsed[301] = EncodedTime(); }, true},
      {"war report survives the hour", 1031, 0, [] { promo.promoUsed[1031] = EncodedTime(); },
       false},
      {"lesson given", 605, 0, [] { gam.gamTutorial[5] = 1; }, true},
      {"holder dead", 301, 0, [] { players.pDead[2] = 1; }, true},
      {"war report survives death", 1031, 0, [] { players.pDead[1] = 1; }, false},
      {"user leaving", 1031, 0, [] { players.pActive[1] = 1; }, true},
      {"bed promo on the floor", 131, 0, [] { players.pPlatform[1] = 0; }, true},
      {"the prop it wants", 143, 1040, [] { players.pHolding[1] = 1; }, false},
      {"another prop", 143, 1041, [] { players.pHolding[1] = 1; }, true},
      {"holder holds one itself", 143, 1040,
       [] {
         // The user still holds the wanted prop; the one in the holder's own hand is what cancels.
         players.pHolding[1] = 1;
         players.pHolding[2] = 2;
       },
       true},
      {"book in hand", 137, 0, [] { players.pHolding[1] = 1; }, false},
      {"no book", 137, 0, [] { players.pHolding[1] = 2; }, true},
      {"not injured", 142, 0, [] {}, true},
      {"injured", 142, 0, [] { players.pInjured[1] = 2; }, false},
      {"outfits in two identities", 151, 0, [] { players.pCostume[2] = 1; }, true},
      {"mourning the living", 153, 3, [] {}, true},
      {"mourning the dead", 153, 3, [] { roster.charDead[3] = 1; }, false},
      {"about the user himself", 120, 1, [] {}, true},
      {"powers back", 219, 0, [] { roster.charTransform[1] = 1; }, true},
      {"a mission runs", 518, 0, [] { gam.gamMission = 3; }, true},
      {"nothing wrong", 157, 0, [] {}, false},
  };
  for (const Revision& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    weaps.weapStockID = {0, 40, 41};
    weaps.weapType = {0, 21, 23};
    // Written straight into the roster, since RiskPromo could refuse the id before the revision
    // gets to judge it.
    roster.charPromo[2] = c.id;
    roster.charPromoVariable[2] = c.arg;
    c.setUp();
    RevisePromos(2, 1);
    EXPECT_EQ(Pending(2) == 0, c.cancelled);
  }
}

TEST_F(PromoQueueTest, AStartStampsLinkedIdsClearsSharedPendingsAndResetsThePage) {
  // The start of 110 clears this one despite its minus sign, while the unrelated 157 stays.
  roster.charPromo[3] = -110;
  roster.charPromo[2] = 157;
  TriggerPromo(2, 1, 110);
  EXPECT_EQ(Pending(3), 0);
  EXPECT_EQ(Pending(2), 157);
  EXPECT_EQ(promo.promoDelay, kPromoPause);
  TriggerPromo(2, 1, 108);
  EXPECT_EQ(PromoLastStarted(122), EncodedTime());
  // One start stamps the run 613 to 616, so none of the four can be queued again in the same hour;
  // 617 lies outside it.
  TriggerPromo(2, 1, 613);
  for (int id = 613; id <= 616; ++id) EXPECT_EQ(PromoLastStarted(id), EncodedTime());
  EXPECT_EQ(PromoLastStarted(617), kNeverStarted);
  EXPECT_EQ(promo.matchPromo, 613);
  EXPECT_EQ(promo.promoPage, 1);
  EXPECT_EQ(promo.promoTim, kPromoPageStart);
  EXPECT_EQ(promo.promoActor[kSpeaker], 2);
  EXPECT_EQ(promo.promoActor[kAddressee], 1);
  EXPECT_EQ(players.pAcknowledge[2][1], 1);
  EXPECT_EQ(FindActor(2), 2);
  EXPECT_EQ(FindActor(1), 1);
  EXPECT_EQ(FindActor(3), 0);
}

TEST_F(PromoQueueTest, OnlyADeliveredArgumentIsCastAsTheSubject) {
  players.pX[2] = 500;
  roster.charPromo[2] = 157;
  roster.charPromoVariable[2] = 3;
  DeliverPendingPromo(2);
  ASSERT_EQ(promo.matchPromo, 157);
  EXPECT_EQ(promo.promoChar[kSubject], 3);
  EXPECT_EQ(promo.promoActor[kSubject], 3);
  EXPECT_EQ(promo.promoName[kSubject], "Blue Jay");
  // A later direct start finds no stale subject in the argument left behind.
  promo = {};
  TriggerPromo(2, 1, 148);
  EXPECT_EQ(promo.promoChar[kSubject], 0);
  EXPECT_EQ(Argument(2), 0);
  // A location is no character.
  promo = {};
  // Here 3 is a location number, though a person 3 exists: the id decides how the argument is
  // read, so the subject stays 0.
  roster.charPromo[2] = 147;
  roster.charPromoVariable[2] = 3;
  locations.mapBoss[1] = 2;
  DeliverPendingPromo(2);
  ASSERT_EQ(promo.matchPromo, 147);
  EXPECT_EQ(promo.promoChar[kSubject], 0);
}

TEST_F(PromoQueueTest, AHolderStartsWithinReachAndSomeIdsFromAnywhere) {
  struct Case {
    int id;
    double x, ground;
    bool starts;
  };
  // The user stands at x 400, ground 300. A gap of 199 across and 49 in depth starts, while 200 or
  // 50 does not, so both limits are exclusive; 101 and 145 start from 700 away.
  const Case cases[] = {
      {157, 599, 349, true},  {157, 600, 300, false}, {157, 500, 350, false},
      {101, 1100, 300, true}, {145, 1100, 300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " at " << c.x << ", " << c.ground);
    SetUp();
    arena.arenaWidth = 1400;
    players.pX[2] = c.x;
    players.pY[2] = players.pGround[2] = c.ground;
    roster.charPromo[2] = c.id;
    if (c.id == 145) {
      weaps.weapStockID = {0, 40};
      weaps.weapType = {0, 1};
      players.pHolding[2] = 1;
      roster.charPromoVariable[2] = 1040;
    }
    DeliverPendingPromo(2);
    EXPECT_EQ(promo.matchPromo == c.id, c.starts);
    EXPECT_EQ(Pending(2) == 0, c.starts);
  }
}

TEST_F(PromoQueueTest, APendingPromoWaitsForTheIdentityItWasMeantFor) {
  struct Case {
    int stored, userWears, knows;
    bool starts;
  };
  // A minus waits for costume 1 and a plus for costume 2. Knowing the user lifts this for 157, as
  // the fifth row shows, and 540 stored positive starts in costume 1 even without that knowledge.
  const Case cases[] = {
      {-157, 1, 0, true}, {-157, 2, 0, false}, {157, 1, 0, false},  {157, 2, 0, true},
      {157, 1, 1, true},  {540, 1, 0, true},   {-540, 2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " worn " << c.userWears);
    SetUp();
    players.pX[2] = 500;
    players.pCostume[1] = c.userWears;
    roster.charKnowledge[2][1] = c.knows;
    roster.charPromo[2] = c.stored;
    DeliverPendingPromo(2);
    EXPECT_EQ(promo.matchPromo != 0, c.starts);
  }
}

TEST_F(PromoQueueTest, OneDueHolderWalksUpToTheUserBeforeItSpeaks) {
  arena.arenaWidth = 2000;
  players.pX[2] = 1500;
  roster.charPromo[2] = 157;
  bool followed = false;
  // A single call need not send him off, so up to 400 are allowed; the loop stops at the first
  // that gives him the agenda.
  for (int k = 0; k < 400 && !followed; ++k) {
    DeliverPendingPromo(2);
    followed = players.pAgenda[2] == 1 && players.pFoc[2] == 1;
  }
  EXPECT_TRUE(followed);
  EXPECT_EQ(promo.matchPromo, 0);
  // The promo stays queued while he is on his way, so that it can start once he is near.
  EXPECT_EQ(Pending(2), 157);
}

TEST_F(PromoQueueTest, TheUsersOwnPromoStartsWithNoSpeakerOnceTheSceneSettles) {
  roster.charPromo[1] = 222;
  scr.gotim = 9;
  DeliverOwnPromo(1);
  EXPECT_EQ(promo.matchPromo, 0);
  scr.gotim = 10;
  DeliverOwnPromo(1);
  EXPECT_EQ(promo.matchPromo, 222);
  // Nobody speaks to the user in a promo of his own, so the speaker's role stays 0.
  EXPECT_EQ(promo.promoActor[kSpeaker], 0);
  EXPECT_EQ(Pending(1), 0);
  // A negative one on his own character is never delivered, by anyone.
  promo = {};
  roster.charPromo[1] = -222;
  DeliverOwnPromo(1);
  DeliverPendingPromo(1);
  EXPECT_EQ(promo.matchPromo, 0);
}

TEST_F(PromoQueueTest, NamesAreShortenedOnlyAsTheSpeakerKnowsThem) {
  EXPECT_EQ(GetPromoName(3, 2, 2), "Grey Owl");  // super names stand whole
  EXPECT_EQ(GetPromoName(0, 2, 1), "the Quiet Man");
  // A friend shortens the name. The last word is expected on all 20 tries, as the first word,
  // "the", would be no name to call him by.
  roster.charRelationship[3][2] = 1;
  for (int k = 0; k < 20; ++k) EXPECT_EQ(GetPromoName(3, 2, 1), "Man");
  roster.charRelationship[3][1] = 1;
  EXPECT_EQ(GetPromoName(3, 1, 1), "Dana");
  bool whole = false, last = false;
  // Without friendship the form varies from call to call; 200 tries make it very unlikely to miss
  // the whole name or the last one, and "Ann" is allowed but not required.
  for (int k = 0; k < 200; ++k) {
    const std::string n = GetPromoName(2, 3, 1);
    whole = whole || n == "Ann Lee";
    last = last || n == "Lee";
    EXPECT_TRUE(n == "Ann Lee" || n == "Lee" || n == "Ann") << n;
  }
  EXPECT_TRUE(whole && last);
}

TEST_F(PromoQueueTest, ViabilityNeedsTheArenaLifeAndPresence) {
  EXPECT_EQ(PromoViable(2), 1);
  // Each cause is set alone and undone before the next, so a 0 can be traced to it.
  players.pFreezeFrame[2] = 50;
  EXPECT_EQ(PromoViable(2), 0);
  players.pFreezeFrame[2] = 0;
  players.pX[2] = -1;
  EXPECT_EQ(PromoViable(2), 0);
  EXPECT_EQ(PromoViable(0), 0);
  EXPECT_EQ(PromoIntent(157), 0);
}

}  // namespace
