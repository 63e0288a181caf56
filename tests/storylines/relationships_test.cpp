#include "storylines/relationships.h"

#include <gtest/gtest.h>

#include <vector>

#include "story_fixture.h"

namespace hallowmere_test {
namespace {

class RelationshipTest : public StoryTest {};

// The stored value carries the identity of the other; what is read depends on the identity
// asked about unless the secret is known.
TEST_F(RelationshipTest, GetRelationshipReadsTheIdentityDigit) {
  struct Case {
    double stored;
    int coz;
    bool knows;
    int want;
  };
  const std::vector<Case> cases = {
      {-22, 2, false, -21}, {-22, 1, false, 0},  {-21, 1, false, -21}, {-12, 2, false, -11},
      {-11, 2, false, 0},   {-2, 2, false, -1},  {1, 1, false, 1},     {2, 1, false, 0},
      {12, 2, false, 11},   {11, 2, false, 0},   {-22, 1, true, -21},  {2, 1, true, 1},
      {12, 1, true, 11},    {-12, 1, true, -11}, {5, 1, true, 0},      {-31, 1, false, 0},
      {7, 2, false, 0},     {1, 0, false, 0},
  };
  for (const Case& c : cases) {
    Stored(4, 5) = c.stored;
    roster.charKnowledge[4][5] = c.knows ? 1 : 0;
    EXPECT_EQ(GetRelationship(4, 5, c.coz), c.want) << c.stored << " as " << c.coz;
  }
}

// What a request writes, by screen and by what is stored already; each direction takes the
// identity the other wears.
TEST_F(RelationshipTest, ChangeRelationshipWritesByScreenAndIdentity) {
  struct Case {
    const char* what;
    int screen;
    double before;
    int request;
    double wantAB, wantBA;  // a wears civilian, b super
  };
  const std::vector<Case> cases = {
      {"a friend of a super identity", ScreenId::kEditor, 0, 1, 2, 1},
      {"2 asks for a lover", ScreenId::kEditor, 0, 2, 12, 11},
      {"at war with the super identity", ScreenId::kGame, 0, -21, -22, -21},
      {"friendship over war", ScreenId::kGame, -22, 1, 2, 1},
      {"friendship on a friend is not written", ScreenId::kGame, 2, 1, 2, 2},
      {"enmity never touches a grudge", ScreenId::kGame, -12, -1, -12, -12},
      {"enmity lowers a neutral level", ScreenId::kGame, 0, -1, -2, -1},
      {"peace always", ScreenId::kGame, -22, 0, 0, 0},
      {"the editor writes enmity over a grudge", ScreenId::kEditor, -12, -1, -2, -1},
  };
  for (const Case& c : cases) {
    scr.screen = c.screen;
    roster.charCostume[4] = 1;
    roster.charCostume[5] = 2;
    Stored(4, 5) = Stored(5, 4) = c.before;
    ChangeRelationship(4, 5, c.request);
    EXPECT_EQ(Stored(4, 5), c.wantAB) << c.what;
    EXPECT_EQ(Stored(5, 4), c.wantBA) << c.what;
  }
}

// The pointers follow the request even where the level is not written.
TEST_F(RelationshipTest, PointersFollowEveryRequest) {
  Stored(4, 5) = Stored(5, 4) = -11;
  ChangeRelationship(4, 5, -1);
  EXPECT_EQ(roster.charEnemy[4], 5);
  EXPECT_EQ(roster.charEnemy[5], 4);
  EXPECT_EQ(Stored(4, 5), -11);

  ChangeRelationship(4, 5, 1);
  EXPECT_EQ(roster.charFriend[4], 5);
  EXPECT_EQ(roster.charFriend[5], 4);
  EXPECT_EQ(roster.charEnemy[4], 0);
  EXPECT_EQ(roster.charEnemy[5], 0);

  roster.charPartner[4] = 5;
  roster.charLover[5] = 4;
  roster.charPartner[6] = 4;
  ChangeRelationship(4, 5, 0);
  EXPECT_EQ(roster.charFriend[4], 0);
  EXPECT_EQ(roster.charPartner[4], 0);
  EXPECT_EQ(roster.charLover[5], 0);
  EXPECT_EQ(roster.charPartner[6], 4) << "another's pointer stays";

  roster.charEnemy[5] = 6;
  ChangeRelationship(0, 5, -21);
  EXPECT_EQ(roster.charEnemy[5], 6) << "no character 0";
}

// Friends of two genders become lovers about one time in four, on any screen; of one gender never.
TEST_F(RelationshipTest, FriendsOfTwoGendersBecomeLoversOneTimeInFour) {
  for (const int screen : {ScreenId::kGame, ScreenId::kEditor}) {
    scr.screen = screen;
    int lovers = 0, sameGender = 0;
    for (int k = 0; k < 4000; ++k) {
      Stored(4, 5) = Stored(5, 4) = 1;
      roster.charGender[5] = 1;
      ChangeRelationship(4, 5, 1);
      if (Stored(4, 5) == 11) ++lovers;
      Stored(4, 5) = Stored(5, 4) = 1;
      roster.charGender[5] = 0;
      ChangeRelationship(4, 5, 1);
      if (Stored(4, 5) == 11) ++sameGender;
    }
    EXPECT_NEAR(lovers, 1000, 120) << screen;
    EXPECT_EQ(sameGender, 0);
  }
}

// The bystanders' words about the user's new friend or enemy, as a table: every other character
// feels the same, so whoever is drawn asks for the same promos.
TEST_F(RelationshipTest, BystandersReactToTheUsersNewTies) {
  struct Case {
    int level;
    double toOther, toUser;
    std::vector<int> want;  // the first draw's, then the second's
  };
  const std::vector<Case> cases = {
      {1, -1, 0, {162, 162}}, {1, 0, 1, {163, 163}},
      {1, 1, 0, {159, 160}},  {11, 1, -1, {159, 159, 160}},
      {1, 1, 1, {160}},       {-1, -1, 0, {161}},
      {-1, 1, 0, {164}},      {0, -2, 5, {161}},
      {-1, 0, 0, {}},
  };
  const int user = gam.gamChar, other = 5;
  for (const Case& c : cases) {
    for (int b = 1; b <= no_chars; ++b) {
      Stored(b, other) = c.toOther;
      Stored(b, user) = c.toUser;
    }
    riskedPromos = {};
    ChangeRelationship(user, other, c.level);
    EXPECT_EQ(Risked(), c.want) << "level " << c.level << ", " << c.toOther << ", " << c.toUser;
    for (const auto& asked : riskedPromos.asked) {
      EXPECT_EQ(asked[2], other) << "the other is the subject";
      EXPECT_EQ(asked[3], 0);
    }
  }
  // No words off the game screen, without the user, or while a feud's end is spoken.
  for (int b = 1; b <= no_chars; ++b) Stored(b, other) = -1;
  riskedPromos = {};
  promo.matchPromo = 149;
  ChangeRelationship(user, other, 1);
  promo.matchPromo = 0;
  ChangeRelationship(7, other, 1);
  scr.screen = ScreenId::kEditor;
  ChangeRelationship(user, other, 1);
  EXPECT_TRUE(Risked().empty());
}

// A loved one's new lover: both may tell the user, and the two persons stop fighting and
// greet afresh.
TEST_F(RelationshipTest, NewLoversTellTheUserAndGreetAfresh) {
  Stored(1, 5) = 11;
  Put(1, 4, 0, 1, 100);
  Put(2, 5, 0, 1, 200);
  players.pAnger[1] = 2;
  players.pAnger[2] = 3;
  players.pAcknowledge[1][2] = players.pAcknowledge[2][1] = 2;
  ChangeRelationship(4, 5, 11);
  EXPECT_EQ(Risked(), (std::vector<int>{194, 195}));
  EXPECT_EQ(riskedPromos.asked[0][0], 4);
  EXPECT_EQ(riskedPromos.asked[1][0], 5);
  EXPECT_EQ(players.pAnger[1], 0);
  EXPECT_EQ(players.pAnger[2], 0);
  EXPECT_EQ(players.pAcknowledge[1][2], 0);
  EXPECT_EQ(players.pAcknowledge[2][1], 0);

  riskedPromos = {};
  promo.matchPromo = 197;
  ChangeRelationship(4, 5, 11);
  EXPECT_TRUE(Risked().empty());

  players.pAnger[1] = 2;
  ChangeRelationship(4, 5, -1);
  EXPECT_EQ(players.pAnger[1], 2) << "enmity keeps the fight";
}

TEST_F(RelationshipTest, TeamMatesNeedATeamOrAPartnershipAndNoDislike) {
  Put(1, 4, 1, 1, 100);
  Put(2, 5, 1, 2, 200);
  Put(3, 6, 0, 1, 300);
  Put(4, 7, 0, 1, 400);
  EXPECT_EQ(TeamMates(1, 2), 1);
  EXPECT_EQ(TeamMates(3, 4), 0) << "independents share no team";
  roster.charPartner[7] = 6;
  EXPECT_EQ(TeamMates(3, 4), 1);
  Stored(4, 5) = -2;
  EXPECT_EQ(TeamMates(1, 2), 0);
  EXPECT_EQ(TeamMates(2, 1), 1) << "the test is one way";
  Stored(4, 5) = -1;
  EXPECT_EQ(TeamMates(1, 2), 1) << "the dislike of the civilian does not count";
  EXPECT_EQ(TeamMates(1, 9), 0);
}

TEST_F(RelationshipTest, JoinTeamReactionsWarLiftsAndTheMission) {
  const int user = gam.gamChar;
  roster.charTeam[user] = 2;
  roster.charTeam[10] = 1;  // new team-mate, neutral: a greeting
  roster.charTeam[11] = 1;  // new team-mate at war: lifted
  Stored(user, 11) = -22;
  Stored(11, user) = -21;
  roster.charTeam[12] = 2;  // old team-mate: a reproach
  for (int c = 13; c <= no_chars; ++c) roster.charTeam[c] = 0;
  gam.gamMission = 7;
  mission.missionClient = 12;
  JoinTeam(user, 1);
  EXPECT_EQ(roster.charTeam[user], 1);
  EXPECT_EQ(Stored(user, 11), -2);
  EXPECT_EQ(Stored(11, user), -1);
  EXPECT_EQ(gam.gamMission, 0) << "the client's side was left";
  EXPECT_EQ(roster.charEyes[user][1], 3);
  EXPECT_EQ(roster.charEyes[user][2], 3);
  bool greeted = false, reproached = false;
  for (const auto& a : riskedPromos.asked) {
    if (a[0] == 10 && (a[1] == 110 || a[1] == 111)) greeted = true;
    if (a[0] == 12 && a[1] == 114) reproached = true;
  }
  EXPECT_TRUE(greeted);
  EXPECT_TRUE(reproached);

  // Joining team 0 lifts war with every independent, and no independent forgives.
  Stored(user, 20) = -21;
  Stored(21, user) = -1;
  JoinTeam(user, 0);
  EXPECT_EQ(Stored(user, 20), -1);
  EXPECT_EQ(Stored(21, user), -1);
  EXPECT_EQ(roster.charEyes[user][1], 2);

  // Its own team again cancels no mission.
  gam.gamMission = 7;
  mission.missionClient = 30;
  JoinTeam(user, 0);
  EXPECT_EQ(gam.gamMission, 7);
}

// Enemies on the new team forgive one time in four, make friends one in two.
TEST_F(RelationshipTest, NewTeamMatesForgiveByChance) {
  int neutral = 0, friends = 0, kept = 0;
  for (int k = 0; k < 2000; ++k) {
    roster.charTeam[4] = 2;
    roster.charTeam[5] = 1;
    Stored(5, 4) = Stored(4, 5) = -1;
    JoinTeam(4, 1);
    const double s = Stored(5, 4);
    if (s == 0) ++neutral;
    if (s == 1 || s == 11) ++friends;
    if (s == -1) ++kept;
  }
  EXPECT_NEAR(neutral, 500, 80);
  EXPECT_NEAR(friends, 1000, 100);
  EXPECT_NEAR(kept, 500, 80);
}

TEST_F(RelationshipTest, BecomePartnersTakesTheTeamWithoutReactions) {
  roster.charTeam[4] = 0;
  roster.charTeam[5] = 2;
  roster.charEyes[4][1] = 3;
  BecomePartners(4, 5);
  EXPECT_EQ(roster.charTeam[4], 2);
  EXPECT_EQ(roster.charPartner[4], 5);
  EXPECT_EQ(roster.charPartner[5], 4);
  EXPECT_EQ(roster.charFriend[4], 5);
  EXPECT_EQ(roster.charEyes[4][1], 3) << "no eyebrow change";
  ChangeRelationship(4, 5, -1);
  EXPECT_EQ(roster.charPartner[4], 0) << "a partnership ends in enmity";
}

}  // namespace
}  // namespace hallowmere_test
