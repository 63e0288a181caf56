/*
 * Checks fight-scene mode from picking two casts to handing the story back on the way to the
 * title. The casts are split over two globals, the members in fightCasts and the counts in teams,
 * and the setup screen, the start and the return all read them. A test fills them through
 * AddToCast, opens the setup by Redirect or goes straight to StartFight, then looks at the roster,
 * the stock, the menu or the pending screen. Ending a fight takes scr.go at -4 followed by
 * ApplySceneOutcome. An empty side turns the fight into a free-for-all.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bodies/person_test_support.h"
#include "characters/roster_queries.h"
#include "control/control_state.h"
#include "core/random.h"
#include "core/scene_end.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "frontend/roster_screens.h"
#include "frontend/save_screens.h"
#include "objects/stocks.h"
#include "platform/app_files.h"
#include "storylines/missions.h"
#include "storylines/teams.h"
#include "ui/menu_boxes.h"
#include "ui/text_slots.h"
#include "world/locations.h"

namespace {

namespace id = ScreenId;

// Starts each test from a roster whose values the start of a fight visibly changes: everyone is at
// location 20 while the fight is at 2, teams run 0 to 2 by number, and nobody has a relationship
// or knows anyone. Both team fields begin equal, so a later difference comes from the code under
// test.
class FightSetupTest : public hallowmere_test::PersonTest {
 protected:
  void SetUp() override {
    PersonTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    InstallTickHandler(nullptr);
    fightCasts = {};
    rosterScreens = {};
    menu = {};
    slots = {};
    ctl = {};
    pads = {};
    for (int c = 1; c <= no_chars; ++c) {
      MakeCharacter(c, 100, 400);
      roster.charLocation[c] = 20;
      roster.charTeam[c] = c % 3;
      roster.charOldTeam[c] = roster.charTeam[c];
      for (int v = 0; v <= no_chars; ++v) roster.charRelationship[c][v] = 0;
      for (int v = 0; v <= no_chars; ++v) roster.charKnowledge[c][v] = 0;
      roster.charProp[c] = 0;
      roster.charHolding[c] = 0;
    }
    gam.gamMode = 0;
    gam.gamLocation = 2;  // the Classroom
  }
  // The tick handler and the screen layer are global, so they are let go here or the next test
  // would inherit them.
  void TearDown() override {
    InstallTickHandler(nullptr);
    CloseScreenLayer();
    PersonTest::TearDown();
  }

  // Replaces both casts, clearing the counts separately because they live in teams and not in
  // fightCasts. A character that AddToCast refuses, such as one listed twice, fails the test, but
  // the assertion leaves only this helper and the test itself runs on.
  static void Cast(const std::vector<int>& one, const std::vector<int>& two) {
    fightCasts = {};
    teams.teamCastCount = {0, 0, 0};
    for (int c : one) ASSERT_TRUE(AddToCast(1, c));
    for (int c : two) ASSERT_TRUE(AddToCast(2, c));
  }
  // Members are stored from index 1, so the loop includes the count itself and index 0 is skipped.
  static std::vector<int> Side(int side) {
    std::vector<int> members;
    for (int k = 1; k <= teams.teamCastCount[side]; ++k)
      members.push_back(fightCasts.teamCast[side][k]);
    return members;
  }
};

TEST_F(FightSetupTest, LineUpSpacesEachSideOrCentresAFreeForAll) {
  struct Case {
    int count1, count2, side;
    std::vector<int> xs;
  };
  // Two sides start at 250 and 350 and run outward in steps of 50, so member 4 of side 1 is at 250
  // - 3 * 50 = 100. A free-for-all is centred on 300 in steps of 100, so three persons stand at
  // 200, 300 and 400.
  const std::vector<Case> cases = {
      {4, 4, 1, {250, 200, 150, 100}},
      {4, 4, 2, {350, 400, 450, 500}},
      {4, 0, 1, {150, 250, 350, 450}},
      {0, 3, 2, {200, 300, 400}},
      {1, 1, 2, {350}},
  };
  for (const Case& k : cases) {
    for (size_t i = 0; i < k.xs.size(); ++i) {
      const int member = static_cast<int>(i) + 1;
      const LineUpSpot at = LineUpPosition(k.side, member, k.count1, k.count2);
      EXPECT_EQ(at.x, k.xs[i]) << k.count1 << " v " << k.count2 << " side " << k.side;
      // Each later member stands one higher, which gives everyone in a side a different y.
      EXPECT_EQ(at.y, 375 - member);
    }
  }
  // Twenty a side stand ten apart, down to 60; a free-for-all of twenty runs 110 to 490.
  EXPECT_EQ(LineUpPosition(1, 20, 20, 20).x, 60);
  EXPECT_EQ(LineUpPosition(2, 20, 20, 20).x, 540);
  // Twenty in a free-for-all are 20 apart, 110 + 19 * 20 = 490, which keeps the row centred on
  // 300.
  EXPECT_EQ(LineUpPosition(1, 1, 20, 0).x, 110);
  EXPECT_EQ(LineUpPosition(1, 20, 20, 0).x, 490);
}

TEST_F(FightSetupTest, StartPlacesSidesOutwardFromTheMiddleStepByStepForward) {
  const int here = 2;
  const int middle = ToWhole(locations.mapWidth[here] / 2);
  const int y0 = ToWhole((locations.mapHorizon[here] + locations.mapHeight[here]) / 2);
  for (int k = 1; k <= 4; ++k) {
    const LineUpSpot left = StartPosition(1, k, 4, 4, here);
    const LineUpSpot right = StartPosition(2, k, 4, 4, here);
    // Member 1 is 100 from the middle and each further one 50 more, so member 4 is 250 away and 3
    // * 12 = 36 further down.
    EXPECT_EQ(left.x, middle - 100 - 50 * (k - 1));
    EXPECT_EQ(right.x, middle + 100 + 50 * (k - 1));
    EXPECT_EQ(left.y, y0 + 12 * (k - 1));
    EXPECT_EQ(right.y, left.y);
  }
}

TEST_F(FightSetupTest, LocationStepWrapsAndSkipsThoseOutOfPlay) {
  struct Case {
    int from, step, to;
  };
  // The jumps show which numbers are out of play: 5 to 7 passes over 6, 36 back to 33 passes over
  // 35 and 34, and 8 to 10 passes over 9. The first two cases wrap between 40 and 1.
  for (const Case& k : {Case{40, 1, 1}, Case{1, -1, 40}, Case{5, 1, 7}, Case{36, -1, 33},
                        Case{8, 1, 10}, Case{7, -1, 5}}) {
    EXPECT_EQ(NextLocation(k.from, k.step), k.to) << k.from << " by " << k.step;
  }
}

TEST_F(FightSetupTest, CastsHoldTwentyDistinctCharactersEach) {
  for (int c = 1; c <= kCastLimit; ++c) EXPECT_TRUE(AddToCast(1, c));
  EXPECT_FALSE(AddToCast(1, 50));  // full
  EXPECT_TRUE(AddToCast(2, 50));   // the other side is not
  EXPECT_FALSE(AddToCast(2, 3));   // already on side 1
  EXPECT_FALSE(AddToCast(2, 50));  // already on side 2
  EXPECT_FALSE(AddToCast(3, 60));
  EXPECT_FALSE(AddToCast(2, 0));
  EXPECT_EQ(teams.teamCastCount[1], kCastLimit);
  EXPECT_EQ(Side(2), std::vector<int>{50});
}

TEST_F(FightSetupTest, RemovalClosesTheGapAndRestartsTheSetup) {
  Cast({5, 6, 7}, {8});
  RemoveFromCast(6);
  EXPECT_EQ(Side(1), (std::vector<int>{5, 7}));
  EXPECT_EQ(Side(2), std::vector<int>{8});
  EXPECT_EQ(scr.go, 1);
  EXPECT_EQ(scr.screen, id::kMatchSetup);
  // Cleared so that the 1 expected below can come only from the second removal.
  scr.go = 0;
  RemoveFromCast(99);  // in neither list: only the restart
  EXPECT_EQ(Side(1), (std::vector<int>{5, 7}));
  EXPECT_EQ(scr.go, 1);
}

TEST_F(FightSetupTest, NearestPersonGoesByHorizontalDistanceLowerOnATie) {
  EXPECT_EQ(NearestToClick(), 0);
  players.no_plays = 3;
  players.pX[1] = 100;
  players.pX[2] = 200;
  players.pX[3] = 300;
  // 150 is 50 from both person 1 and person 2, so the lower number wins; 260 is 60 from person 2
  // and 40 from person 3.
  pads.cMouseX = 150;
  EXPECT_EQ(NearestToClick(), 1);
  pads.cMouseX = 260;
  EXPECT_EQ(NearestToClick(), 3);
}

TEST_F(FightSetupTest, TwoSidedStartSetsTeamsAndWarOnlyAcrossSides) {
  Cast({3, 4}, {5, 6});
  roster.charLocation[100] = gam.gamLocation;  // a bystander who must make room
  StartFight();
  EXPECT_NE(ToWhole(roster.charLocation[100]), gam.gamLocation);
  for (int c : {3, 4, 5, 6}) {
    EXPECT_EQ(ToWhole(roster.charLocation[c]), gam.gamLocation);
    EXPECT_EQ(roster.charCostume[c], kSuper);
  }
  // Characters 3 and 6 both began on team 0, so these values can only have been written by the
  // start.
  EXPECT_EQ(roster.charTeam[3], 1);
  EXPECT_EQ(roster.charTeam[6], 2);
  EXPECT_EQ(roster.charDir[4], 1);
  EXPECT_EQ(roster.charDir[5], -1);
  EXPECT_EQ(roster.charRelationship[3][5], -22);  // at war with a super identity
  EXPECT_EQ(roster.charRelationship[6][4], -22);
  EXPECT_EQ(roster.charRelationship[3][4], 0);
  EXPECT_EQ(roster.charRelationship[5][6], 0);
  EXPECT_EQ(roster.charKnowledge[3][4], 1);
  EXPECT_EQ(roster.charKnowledge[6][3], 1);
  // A third of the roster began with team 1 and another third with team 2, yet the counts must
  // cover the cast alone.
  EXPECT_EQ(teams.teamCount[1], 2);
  EXPECT_EQ(teams.teamCount[2], 2);
  EXPECT_EQ(gam.gamMission, 0);
}

// The start runs with the screen already on the game, so the user's new wars reach the city:
// a bystander who dislikes the user's foe says so (161), one who likes it warns the user (164).
TEST_F(FightSetupTest, TheUsersWarsAtTheStartSetOffTheBystanders) {
  constexpr int kUser = 3, kFoe = 5;
  constexpr int kDislikesToo = 161, kWarnOff = 164;
  int dislikers = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SeedRandom(seed);
    for (int c = 1; c <= no_chars; ++c) {
      // Promos are cleared for every seed, so whatever is pending afterwards was set by this
      // start.
      roster.charPromo[c] = 0;
      roster.charPromoVariable[c] = 0;
      // Written again for every seed because the previous start left the user and the foe at war.
      // Even numbers dislike the foe and odd ones like it, which lets the check below tell the
      // expected promo from the number alone.
      roster.charRelationship[c][kFoe] = c % 2 == 0 ? -1 : 1;
    }
    Cast({kUser}, {kFoe});
    gam.gamChar = kUser;
    scr.screen = id::kGame;
    StartFight();
    for (int c = 1; c <= no_chars; ++c) {
      const int pending = ToWhole(roster.charPromo[c]);
      if (pending == 0) continue;
      EXPECT_EQ(ToWhole(roster.charPromoVariable[c]), kFoe) << c;
      EXPECT_EQ(pending, c % 2 == 0 ? kDislikesToo : kWarnOff) << "seed " << seed << ", " << c;
      if (pending == kDislikesToo) ++dislikers;
    }
  }
  // Two writes a start, each with a first draw that hits a disliker about half the time.
  EXPECT_GE(dislikers, 10);
}

// A member with a signature prop lets go of anything else it holds, even a slot the stock does
// not have, and takes a free one of its own type.
TEST_F(FightSetupTest, TheStartHandsEachMemberItsSignatureProp) {
  constexpr int kGolfClub = 10, kKnife = 18;
  weaponStock = {};
  SizeWeaponStock(3);
  weaponStock.weapStock = 3;
  // Index 0 is a filler, as slots count from 1: the club is in slot 1 and the two free knives are
  // in slots 2 and 3.
  weaponStock.stock_weapType = {0, kGolfClub, kKnife, kKnife};
  roster.charProp[3] = roster.charProp[4] = kKnife;
  roster.charHolding[3] = 1;
  weaponStock.stock_weapHolder[1] = 3;
  roster.charHolding[4] = 99;  // no such slot
  Cast({3}, {4});
  StartFight();
  EXPECT_EQ(weaponStock.stock_weapHolder[1], 0);
  // The members are served in cast order, so 3 gets the first free knife and 4 the next. Holding
  // and holder are two ends of one link and both must agree.
  EXPECT_EQ(roster.charHolding[3], 2);
  EXPECT_EQ(roster.charHolding[4], 3);
  EXPECT_EQ(weaponStock.stock_weapHolder[2], 3);
  EXPECT_EQ(weaponStock.stock_weapHolder[3], 4);
}

TEST_F(FightSetupTest, FreeForAllStartSetsEveryoneAgainstEveryone) {
  Cast({}, {7, 8, 9});
  StartFight();
  for (int a : {7, 8, 9}) {
    // They began on teams 1, 2 and 0, so a shared team 0 shows that the start cleared them.
    EXPECT_EQ(roster.charTeam[a], 0);
    for (int b : {7, 8, 9}) {
      if (a == b) continue;
      EXPECT_EQ(roster.charRelationship[a][b], -22) << a << "-" << b;
    }
  }
}

TEST_F(FightSetupTest, EndOfAFightRestoresTeamsAndComesBackToTheSetup) {
  Cast({3, 4}, {5});
  StartFight();
  ASSERT_EQ(roster.charTeam[5], 2);
  scr.go = -4;
  ApplySceneOutcome();
  EXPECT_EQ(scr.screen, id::kMatchSetup);
  EXPECT_EQ(scr.screenAgenda, 2);
  // Within the cast, character 3 is the telling one: the start moved it from 0 to 1, while 4 and 5
  // already had their fight teams.
  for (int c = 1; c <= no_chars; ++c) EXPECT_EQ(roster.charTeam[c], roster.charOldTeam[c]) << c;
  EXPECT_EQ(Side(1), (std::vector<int>{3, 4}));
  EXPECT_EQ(Side(2), std::vector<int>{5});
}

// Opens the setup as the redirect would.
void OpenSetup() {
  scr.screen = id::kMatchSetup;
  Redirect();
}

TEST_F(FightSetupTest, SetupMakesEveryoneFitAndLinesTheCastsUp) {
  Cast({3, 4}, {5});
  roster.charTransform[4] = 0;
  roster.charDead[3] = 1;
  roster.charHealth[5] = 10;
  roster.charPromo[5] = 500;
  OpenSetup();
  ASSERT_EQ(CurrentTickHandler(), &MatchSetupScreen);
  EXPECT_EQ(players.no_plays, 3);
  EXPECT_EQ(players.pChar[1], 3);
  EXPECT_EQ(players.pChar[3], 5);
  // Persons are numbered through side 1 and then side 2, so person 2 is the second member of side
  // 1, at 250 - 50.
  EXPECT_EQ(players.pX[2], 200);
  EXPECT_EQ(players.pDir[3], -1);
  EXPECT_EQ(roster.charTransform[4], 1);
  EXPECT_EQ(roster.charDead[3], 0);
  EXPECT_EQ(roster.charHealth[5], 10000);
  EXPECT_EQ(roster.charPromo[5], 0);
  EXPECT_EQ(menu.no_boxes, 4);
  EXPECT_EQ(menu.menuActive[1], 1);  // three persons may start
}

TEST_F(FightSetupTest, LocationOutOfPlayFallsBackToTheFirstInPlay) {
  // 6 lies within 1 to 40 but is out of play; the other values are outside the range altogether.
  for (int bad : {0, 41, 6, -3, 500}) {
    gam.gamLocation = bad;
    OpenSetup();
    EXPECT_EQ(gam.gamLocation, 1) << bad;
    InstallTickHandler(nullptr);
  }
}

TEST_F(FightSetupTest, StartNeedsTwoPersonsAndAddNeedsRoom) {
  Cast({3}, {});
  OpenSetup();
  scr.keytim = 0;
  MatchSetupScreen();
  EXPECT_EQ(menu.menuActive[1], 0);
  Cast({}, {});
  // With side 2 full and side 1 empty, the add box of side 1 (3) must stay active while that of
  // side 2 (4) goes dead.
  for (int c = 1; c <= kCastLimit; ++c) AddToCast(2, c);
  OpenSetup();
  scr.keytim = 0;
  MatchSetupScreen();
  EXPECT_EQ(menu.menuActive[3], 1);
  EXPECT_EQ(menu.menuActive[4], 0);
}

TEST_F(FightSetupTest, TrimmingASideByTriggerFocusesItsAddBoxAfterTheRestart) {
  Cast({3, 4}, {5, 6});
  opt.optGamepad = 1;
  OpenSetup();
  scr.keytim = 0;
  pads.padRightTrigger[1] = 1;
  MatchSetupScreen();  // removes 6 and restarts
  EXPECT_EQ(Side(2), std::vector<int>{5});
  EXPECT_EQ(CurrentTickHandler(), &MatchSetupScreen);
  // The restart builds the menu anew, so the focus on side 2's add box has to be carried across
  // it.
  EXPECT_EQ(menu.foc, 4);
}

// Story state at the start of fight-scene mode, changed by a fight, is what the title sees.
TEST_F(FightSetupTest, LeavingForTheTitleGivesTheStoryBackUnchanged) {
  Cast({3, 4}, {5, 6});
  gam.gamHours = 14;
  gam.gamMission = 7;
  gam.gamChar = 40;
  mission.missionTarget = 33;
  locations.mapBoss[5] = 12;
  locations.mapThreat[5] = 0;
  // The setup makes everyone's transform 1, so this 0 shows whether that change is undone too.
  roster.charTransform[9] = 0;
  const Roster before = roster;
  OpenSetup();
  // A fight: everyone fit, the cast at war, the clock on, a district changing hands.
  StartFight();
  gam.gamHours = 20;
  gam.gamChar = 5;
  locations.mapBoss[5] = 6;
  locations.mapThreat[5] = 3;
  scr.go = -4;
  ApplySceneOutcome();
  ASSERT_EQ(scr.screen, id::kMatchSetup);
  LeaveScreen();  // back in the setup
  // This second opening must keep the story state taken at the first. Taking it again here would
  // record hour 20 and boss 6, and the checks below would fail.
  ASSERT_EQ(CurrentTickHandler(), &MatchSetupScreen);
  scr.gotim = 11;
  scr.keytim = 0;
  ctl.cExit = 1;
  MatchSetupScreen();
  EXPECT_EQ(scr.screen, id::kSave);
  EXPECT_EQ(scr.newScreen, id::kTitles);
  EXPECT_EQ(scr.screenAgenda, kAgendaReloadWorld);
  EXPECT_EQ(gam.gamHours, 14);
  EXPECT_EQ(gam.gamMission, 7);
  EXPECT_EQ(gam.gamChar, 40);
  EXPECT_EQ(mission.missionTarget, 33);
  EXPECT_EQ(locations.mapBoss[5], 12);
  EXPECT_EQ(locations.mapThreat[5], 0);
  for (int c = 1; c <= no_chars; ++c) {
    EXPECT_EQ(roster.charTeam[c], before.charTeam[c]) << c;
    EXPECT_EQ(roster.charLocation[c], before.charLocation[c]) << c;
    EXPECT_EQ(roster.charCostume[c], before.charCostume[c]) << c;
    // Column 3 is compared because the start put 5 and 6 at war with character 3.
    EXPECT_EQ(roster.charRelationship[c][3], before.charRelationship[c][3]) << c;
  }
  EXPECT_EQ(roster.charTransform[9], 0);
  // The casts themselves outlast the visit.
  EXPECT_EQ(Side(1), (std::vector<int>{3, 4}));
  EXPECT_FALSE(rosterScreens.baseline);
}

}  // namespace
