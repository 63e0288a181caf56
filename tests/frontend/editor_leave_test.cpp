/*
 * These tests follow a character out of the editor: the write-back, the saves, the placing of a
 * new career and the choice of the next screen. Row 0 of the roster is the working copy; OpenCopy
 * fills it from the edited row, a test changes it, and the write-back or save carries it to that
 * row. Values the copy should start with must therefore be set before OpenCopy, and the edits
 * after it. The roster, game and screen state are globals that SetUp fills, while the store tests
 * also look at what reached the disk.
 */
#include "frontend/editor_leave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screens.h"
#include "frontend/editor_state.h"
#include "frontend/roster_screens.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/store.h"
#include "test_support.h"
#include "world/locations.h"

namespace {

namespace id = ScreenId;

// SetUp makes this row both the edited character and the one the player controls; its starting
// names are Civ7 and Sup7.
constexpr int kUser = 7;

class EditorLeaveTest : public hallowmere_test::StoresFolderTest {
 protected:
  // Each row gets its own names, so the write-back meets a name clash only where a test plants
  // one. Homes, teams and relationships start at 0, meaning none, and everybody stands in location
  // 20.
  void SetUp() override {
    StoresFolderTest::SetUp();
    for (int c = 0; c <= no_chars; ++c) {
      roster.charName[c][kCivilian] = "Civ" + std::to_string(c);
      roster.charName[c][kSuper] = "Sup" + std::to_string(c);
      roster.charTeam[c] = 0;
      roster.charHome[c] = 0;
      roster.charLocation[c] = 20;
      roster.charPartner[c] = roster.charLover[c] = roster.charFriend[c] = 0;
      roster.charEnemy[c] = 0;
    }
    gam.gamChar = editor.editChar = kUser;
    gam.gamActive = 1;
    gam.gamMode = 1;
    scr.screen = id::kEditor;
    scr.screenAgenda = kPickCareer;
    players.pCostume[1] = kSuper;
  }
  // The editor's set-up: the character's row becomes the working copy.
  static void OpenCopy() { CopyCharacter(editor.editChar, 0, scr.screenAgenda); }
  static double CentreX(int area) { return locations.mapWidth[area] / 2; }
  // The centre lies halfway between the horizon and the bottom of the map, not at half its height:
  // a horizon of 100 and a height of 500 give 300.
  static double CentreY(int area) {
    return (locations.mapHorizon[area] + locations.mapHeight[area]) / 2;
  }
};

// The user's power decides more than the place. A transform of 0 also means civilian costume,
// health and fuel cut to 5000, and the partnership ended.
TEST_F(EditorLeaveTest, CareerStartPlacesTheUserAtTheCentreAsRuler) {
  struct Case {
    const char* what;
    double transform, home;
    int location;  // where the career left it
    int wantLocation, wantPromo, wantTeam;
  };
  // A home in the city table wins over the old location. Without one, the powerless start in 40
  // and the powered stay in 20; home 99 counts as no home.
  const Case cases[] = {
      {"powerless", 0, 0, 20, 40, 215, 0},
      {"powerless with a home", 0, 12, 20, 12, 215, 0},
      {"powered with a home", 2, 12, 20, 12, 0, 1},
      {"powered, no home", 2, 0, 20, 20, 0, 1},
      {"home outside the city table", 2, 99, 20, 20, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    roster.charTransform[kUser] = c.transform;
    roster.charHome[kUser] = c.home;
    roster.charLocation[kUser] = c.location;
    // 33 is neither of the promo values expected below, so a start that left the field alone would
    // fail in both kinds of case.
    roster.charPromo[kUser] = 33;
    roster.charTeam[kUser] = 1;
    roster.charCostume[kUser] = kSuper;
    roster.charHealth[kUser] = roster.charFuel[kUser] = 9000;
    // The partnership is set in both rows because ending it must clear both; clearing only the
    // user's would leave 9 paired with someone who has no partner.
    roster.charPartner[kUser] = 9;
    roster.charPartner[9] = kUser;
    // Another character holds the location first, under both boss fields, so the checks show that
    // the user really takes it over.
    locations.mapBoss[c.wantLocation] = locations.mapOldBoss[c.wantLocation] = 3;

    PlaceNewCareer();

    EXPECT_EQ(roster.charLocation[kUser], c.wantLocation);
    EXPECT_EQ(roster.charX[kUser], CentreX(c.wantLocation));
    EXPECT_EQ(roster.charY[kUser], CentreY(c.wantLocation));
    EXPECT_EQ(locations.mapBoss[c.wantLocation], kUser);
    EXPECT_EQ(locations.mapOldBoss[c.wantLocation], kUser);
    EXPECT_EQ(gam.gamLocation, c.wantLocation);
    EXPECT_EQ(roster.charPromo[kUser], c.wantPromo);
    EXPECT_EQ(roster.charTeam[kUser], c.wantTeam);
    const bool powerless = c.transform == 0;
    EXPECT_EQ(roster.charCostume[kUser], powerless ? kCivilian : kSuper);
    EXPECT_EQ(roster.charHealth[kUser], powerless ? 5000 : 9000);
    EXPECT_EQ(roster.charFuel[kUser], powerless ? 5000 : 9000);
    EXPECT_EQ(roster.charPartner[kUser], powerless ? 0 : 9);
    EXPECT_EQ(roster.charPartner[9], powerless ? 0 : kUser);
  }
}

// Mode 1 goes to the map with the game queued behind it; mode 0 goes back to the roster browser,
// which needs a character to focus on.
TEST_F(EditorLeaveTest, NextScreenByModeAndAgenda) {
  struct Case {
    int mode, agenda, slot;
    int wantScreen, wantNewScreen, wantFocus;
  };
  // Only the user's own row gets the lover and row 0 stays at 0, so a focus of 44 shows that the
  // exit reads the edited row. A new relationship must be written back before the exit is chosen.
  // The friend is still 0, which sends slot 3 back to the edited character.
  roster.charLover[kUser] = 44;
  const Case cases[] = {
      {1, kPickCareer, 0, id::kMap, id::kGame, 1},  // focus untouched
      {1, kBrowseOnly, 0, id::kMap, id::kGame, 1},  // the mirror
      {0, kPickToEdit, 0, id::kEditSelect, 0, kUser},
      {0, kPickRelation, 2, id::kEditSelect, 0, 44},     // the new lover
      {0, kPickRelation, 3, id::kEditSelect, 0, kUser},  // no friend: the edited one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + ", agenda " + std::to_string(c.agenda));
    gam.gamMode = c.mode;
    scr.screenAgenda = c.agenda;
    rosterScreens.castSlot = c.slot;
    // The outputs are reset for each case so that none passes on the result of the one before. A
    // focus still at 1 shows that mode 1 leaves it alone, and an old location still at 3 shows the
    // same of mode 0.
    scr.newScreen = 0;
    editor.focChar = 1;
    gam.gamLocation = 17;
    gam.gamOldLocation = 3;
    ChooseEditorExit();
    EXPECT_EQ(scr.screen, c.wantScreen);
    EXPECT_EQ(scr.newScreen, c.wantNewScreen);
    EXPECT_EQ(editor.focChar, c.wantFocus);
    EXPECT_EQ(gam.gamOldLocation, c.mode == 1 ? 17 : 3);
  }
}

TEST_F(EditorLeaveTest, WithoutStoresADesktopEditorWritesTheRosterFile) {
  struct Case {
    int restore, device, load, mode, agenda;
    bool writes;
  };
  // Only the first row writes the file. Each later row changes one or more of the inputs and must
  // leave the folder without it.
  const Case cases[] = {
      {0, 0, 2, 0, kPickToEdit, true},  {1, 0, 2, 0, kPickToEdit, false},
      {0, 2, 2, 0, kPickToEdit, false}, {0, 1, 1, 0, kPickToEdit, false},
      {0, 1, 2, 1, kPickCareer, false}, {0, 1, 2, 0, kPickRelation, false},
  };
  for (const Case& c : cases) {
    // The inputs are packed into the digits of one number: restore 1, device 0, load 2 and mode 0
    // read as 10200 plus the agenda.
    SCOPED_TRACE(c.restore * 10000 + c.device * 1000 + c.load * 100 + c.mode * 10 + c.agenda);
    // A new folder for each case means that a roster file found in it was written by that case.
    hallowmere_test::TempDir folder("editor-roster");
    platform::SetDataDir(folder.path().string());
    opt.optRestore = c.restore;
    opt.optDevice = c.device;
    opt.optLoad = c.load;
    gam.gamMode = c.mode;
    scr.screenAgenda = c.agenda;
    scr.screen = id::kEditor;
    OpenCopy();
    LeaveEditor();
    EXPECT_EQ(std::filesystem::exists(folder / "Characters.txt"), c.writes);
    // Leaving moves on to another screen, so its handler and clips are removed before the next
    // case opens a copy.
    InstallTickHandler(nullptr);
    platform::ClearStage();
  }
  // The data folder setting is global and would otherwise still name the last case's temporary
  // folder.
  platform::SetDataDir("data");
}

TEST_F(EditorLeaveTest, WriteBackRefillsEmptyNamesAndSetsTeamMatesNamesApart) {
  scr.screenAgenda = kPickToEdit;
  roster.charTeam[kUser] = 1;
  roster.charName[kUser][kCivilian] = "Ann";
  roster.charName[3][kCivilian] = "Ann";  // another team: left alone
  roster.charTeam[3] = 2;
  OpenCopy();
  // An empty name is not written back as it stands: the row keeps its earlier one, here Sup7.
  roster.charName[0][kSuper] = "";
  roster.charName[0][kCivilian] = "Bea";
  roster.charTeam[20] = roster.charTeam[30] = 1;
  // The new name meets two team mates in turn. Bea clashes with row 20 and becomes Bea (2), which
  // clashes with row 30 and becomes Bea (2) (2): the suffix is added to the whole name, not
  // counted up.
  roster.charName[20][kCivilian] = "Bea";
  roster.charName[30][kCivilian] = "Bea (2)";
  WriteBackWorkingCopy();
  EXPECT_EQ(roster.charName[kUser][kCivilian], "Bea (2) (2)");
  EXPECT_EQ(roster.charName[kUser][kSuper], "Sup7");
  EXPECT_EQ(roster.charCostume[kUser], kSuper);
}

TEST_F(EditorLeaveTest, ANewHomeMovesTheCharacterThereAndBackToLife) {
  scr.screenAgenda = kBrowseOnly;  // the mirror, in a story game
  roster.charLocation[kUser] = 0;
  roster.charDead[kUser] = 1;
  OpenCopy();
  // The row's own home is still 0, so the write-back sees a new home and moves the character. The
  // game's location follows because the edited character is also the player's.
  roster.charHome[0] = 12;
  WriteBackWorkingCopy();
  EXPECT_EQ(roster.charHome[kUser], 12);
  EXPECT_EQ(roster.charLocation[kUser], 12);
  EXPECT_EQ(roster.charDead[kUser], 0);
  EXPECT_EQ(gam.gamLocation, 12);
  EXPECT_EQ(roster.charX[kUser], CentreX(12));
  EXPECT_EQ(roster.charY[kUser], CentreY(12));

  // Someone else, at a career start, and an unknown home: nobody moves.
  editor.editChar = 9;
  OpenCopy();
  roster.charHome[0] = 99;
  WriteBackWorkingCopy();
  EXPECT_EQ(roster.charLocation[9], 20);
  // At a career start the new home is stored but the character stays in 20.
  scr.screenAgenda = kPickCareer;
  OpenCopy();
  roster.charHome[0] = 14;
  WriteBackWorkingCopy();
  EXPECT_EQ(roster.charLocation[9], 20);
  EXPECT_EQ(roster.charHome[9], 14);
}

TEST_F(EditorLeaveTest, FreeEditingSavesTheRowsAFilledSlotChangedOnTheOtherSide) {
  // The first row fills a slot of the edited character and the second fills none, so only the
  // first has another side to save.
  constexpr int kLover = 9, kStranger = 10;
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    // The stores are closed before the file is removed, so that nothing held in memory from the
    // previous mode can answer for this one.
    platform::CloseAllStores();
    std::filesystem::remove(platform::StoreDir() + "/Characters.json");
    gam.gamMode = mode;
    scr.screenAgenda = mode == 0 ? kPickToEdit : kPickCareer;
    roster.charLover[kUser] = kLover;
    // Both rows hold the feeling in memory, so what the store contains depends only on which rows
    // were saved.
    for (const int c : {kLover, kStranger}) roster.charRelationship[c][kUser] = 3;
    OpenCopy();
    SaveEditorChanges(false);
    const platform::StoreValue* feelings =
        platform::OpenStore("Characters").GetTable("charRelationship");
    ASSERT_NE(feelings, nullptr);
    // A missing row and a missing cell both count as not stored.
    auto stored = [&](int c) {
      const platform::StoreValue* row = feelings->TableAt(c);
      const platform::StoreValue* v = row ? row->At(kUser) : nullptr;
      return v != nullptr && v->IsNumber();
    };
    // Story mode leaves the other rows to the map screen's save.
    EXPECT_EQ(stored(kLover), mode == 0);
    EXPECT_FALSE(stored(kStranger));
  }
}

// Free editing saves both sides of a filled slot and the career of a character taken over as one
// set: a crash at any point leaves, after the next start, all of it or none.
TEST_F(EditorLeaveTest, TheEditorsChangesAreSavedAsOne) {
  constexpr int kFriend = 9;
  gam.gamMode = 0;
  scr.screenAgenda = kPickToEdit;
  // Crash point 1 must leave nothing of the set, while 2 and 3 must leave the whole of it; a store
  // present without the other would break the rule at either end.
  for (const int crashPoint : {1, 2, 3}) {
    SCOPED_TRACE(crashPoint);
    platform::CloseAllStores();
    for (const char* store : {"Characters", "Progress"})
      std::filesystem::remove(platform::StoreDir() + "/" + store + ".json");
    roster.charFriend[kUser] = roster.charFriend[kFriend] = kFriend;
    OpenCopy();
    roster.charFriend[0] = kFriend;
    // Marking control as taken brings the Progress store into the set beside Characters, so two
    // files have to agree.
    editor.controlTaken = true;
    platform::SetStoreSetCrashPointForTests(crashPoint);
    SaveEditorChanges(false);
    platform::SetStoreSetCrashPointForTests(0);
    // The next start.
    const std::string folder = platform::StoreDir();
    // Closing the stores, then pointing at another folder and back, makes the reads below start
    // from the disk as a new run would.
    platform::CloseAllStores();
    platform::SetStoreDir(hallowmere_test::RunStoreDir());
    platform::SetStoreDir(folder);
    const platform::StoreValue* friends = platform::OpenStore("Characters").GetTable("charFriend");
    const bool progress = platform::OpenStore("Progress").Has("gamChar");
    const bool both = friends != nullptr && friends->NumberAt(kUser) && friends->NumberAt(kFriend);
    EXPECT_EQ(progress, crashPoint > 1);
    EXPECT_EQ(friends != nullptr, crashPoint > 1);
    EXPECT_EQ(both, crashPoint > 1);
  }
}

}  // namespace
