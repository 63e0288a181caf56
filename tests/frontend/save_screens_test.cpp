// The save and map screens (what each agenda reads and writes, how long each lasts, where it
// leads) and the world's stores they write, the stocks among them.
#include "frontend/save_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/game_state.h"
#include "core/load_status.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "core/stores.h"
#include "core/utilities.h"
#include "frontend/editor_state.h"
#include "frontend/picture_reading.h"
#include "objects/stocks.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "platform/store.h"
#include "test_support.h"
#include "ui/music.h"
#include "ui/text_slots.h"
#include "world/arena.h"

namespace {

namespace id = ScreenId;
// Turns an int number into the unsigned index type of the containers. The number must not be
// negative, or it would become a huge index.
std::size_t Row(int n) { return static_cast<std::size_t>(n); }

using hallowmere_test::kWorldStores;
using hallowmere_test::ReadWholeFile;

// Stores are written to a temporary folder while the roster is read from the source tree's data,
// so tests can save and damage stores freely. The folder and the captured log come from the base
// fixture.
class SaveScreensTest : public hallowmere_test::StoresFolderTest {
 protected:
  void SetUp() override {
    StoresFolderTest::SetUp();
    // A fixed seed makes generated cities and random picks repeat from run to run.
    SeedRandom(11);
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ClearStage();
    // A file read left pending by an earlier test must not complete in the middle of this one.
    platform::DropFileCompletions();
    InstallTickHandler(nullptr);
    LoadRoster();
  }
  void TearDown() override {
    platform::ClearStage();
    platform::DropFileCompletions();
    InstallTickHandler(nullptr);
    // One test points the data folder at an empty temporary one; this puts it back for whatever
    // runs next.
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    StoresFolderTest::TearDown();
  }

  static void LoadRoster() {
    // Static, so the file is read once and the same text is parsed for every test.
    static const std::string text =
        ReadWholeFile(hallowmere_test::SourceDir() + "/data/Characters.txt");
    RosterReport report;
    ASSERT_EQ(ParseDefaultChars(text, MoveArsenalLists(), report), no_chars);
    for (int c = 1; c <= no_chars; ++c) {
      // Costumes and relationships are levelled after parsing, so a value a test finds later was
      // put there by that test or by the screen.
      roster.charCostume[Row(c)] = kCivilian;
      for (int v = 1; v <= no_chars; ++v) roster.charRelationship[Row(c)][Row(v)] = 0;
    }
  }

  // The screen entered as the redirect enters it, then ticked as the run loop ticks (file
  // completions first) until it hands on; the tick it handed on, or 0 within `limit`.
  int Run(int screenId, int limit = 40, bool completeReads = true) {
    // The redirect only sets the screen up and counts as no tick, so Continue's tick 1 is the
    // first after the set-up.
    scr.screen = screenId;
    Redirect();
    return Continue(screenId, limit, completeReads);
  }
  int Continue(int screenId, int limit, bool completeReads = true) {
    for (int tick = 1; tick <= limit; ++tick) {
      // Passing false leaves a requested file undelivered, which is how a test shows that a screen
      // waits for it. The tick returned counts from this call, not from the screen's entry.
      if (completeReads) platform::PollFileCompletions();
      ScreenTick();
      if (scr.screen != screenId) return tick;
    }
    return 0;
  }

  int Count(const std::string& line) const {
    return static_cast<int>(std::count(log_.begin(), log_.end(), line));
  }
  bool LoggedStart(const std::string& start) const {
    // Searching backwards from position 0 can match only at the start of the line, so this tests
    // for a prefix. Count, by contrast, wants the complete line.
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  }
  // Every store file as it is on disk.
  std::map<std::string, std::string> Files() const {
    // Keyed by file name, so comparing two snapshots shows a file added or removed as well as
    // changed contents. The lock file is among them.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(temp_.path()))
      files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    return files;
  }
  // A number as the store's file holds it, read afresh.
  std::optional<double> OnDisk(const std::string& store, const std::string& key) {
    // Closing first makes the value come from the file and not from an image still held in memory.
    platform::CloseAllStores();
    return platform::OpenStore(store).GetNumber(key);
  }
};

// --- The save screen ----------------------------------------------------------------------------

TEST_F(SaveScreensTest, EachAgendaShowsItsMessageWritesItsStoresAndHandsOn) {
  // Progress is written in mode 1, and in mode 0 only for agenda 1; agenda 2 writes nothing.
  // Agenda -1 turns into choosing a career when mode is 1 and the browser follows, and into free
  // editing otherwise.
  struct Case {
    int agenda, mode, newScreen;
    const char* message;
    bool progress, world, options;
    int agendaAfter;
  };
  const Case cases[] = {
      {0, 1, id::kTitles, "Saving Progress", true, true, true, 0},
      {3, 0, id::kTitles, "Saving Progress", false, true, true, 3},
      {1, 0, id::kTitles, "Saving Progress", true, true, true, 1},  // free editing's user
      {2, 0, id::kTitles, "Restoring Data", false, false, false, 2},
      {-1, 1, id::kEditSelect, "Generating Characters", true, true, true, kAgendaChooseCareer},
      {-1, 0, id::kEditSelect, "Generating Characters", false, true, true, kAgendaFreeEditing},
      {-1, 1, id::kTitles, "Generating Characters", true, true, true, kAgendaFreeEditing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.agenda) + " mode " + std::to_string(c.mode));
    ResetGameState();
    LoadRoster();
    platform::ClearStage();
    log_.clear();
    gam.gamMode = c.mode;
    scr.screenAgenda = c.agenda;
    scr.newScreen = c.newScreen;
    scr.screen = id::kSave;
    Redirect();
    // Ticked by hand so that the message can be read while the screen is up. With the five ticks
    // counted by Continue it makes six.
    ScreenTick();
    ASSERT_GE(slots.no_textfields, 1);
    EXPECT_EQ(slots.textMessage[1]->Text(), c.message);
    EXPECT_EQ(Continue(id::kSave, 40), 5) << "ends on its sixth tick";
    EXPECT_EQ(scr.screen, c.newScreen);
    EXPECT_EQ(scr.screenAgenda, c.agendaAfter);
    EXPECT_EQ(Count("Saving progress"), c.progress ? 1 : 0);
    for (const char* line :
         {"Saving characters to device", "Saving item stock", "Saving weapon stock"})
      EXPECT_EQ(Count(line), c.world ? 1 : 0) << line;
    EXPECT_EQ(Count("Saving options"), c.options ? 1 : 0);
    EXPECT_EQ(Count("Loading progress"), c.agenda == 2 ? 1 : 0);
    EXPECT_EQ(platform::Stage().Child("GameLogo"), nullptr);
  }
}

// A store that cannot be written is shown to the player, who must not take it for saved; the
// screens then hand on as they would.
TEST_F(SaveScreensTest, AFailedSaveIsShownBeforeTheScreenHandsOn) {
  for (const int screen : {id::kSave, id::kMap}) {
    SCOPED_TRACE(screen);
    platform::ClearStage();
    log_.clear();
    gam.gamMode = 1;
    scr.screenAgenda = 0;
    scr.newScreen = id::kTitles;
    platform::SetFlushFailpointForTests(true);
    scr.screen = screen;
    Redirect();
    // These are the ticks on which each screen would hand on after a good save. The failed save
    // has to hold it there, with the warning in place of its usual message.
    const int plainTicks = screen == id::kSave ? 6 : 11;
    for (int tick = 1; tick <= plainTicks; ++tick) ScreenTick();
    ASSERT_EQ(scr.screen, screen) << "held by the warning";
    ASSERT_GE(slots.no_textfields, 1);
    EXPECT_EQ(slots.textMessage[1]->Text(), kSaveFailedMessage);
    // The limit is one tick longer than expected, so a warning that overstays by a tick returns a
    // different number instead of 0.
    EXPECT_EQ(Continue(screen, kSaveWarningTicks + 1), kSaveWarningTicks);
    EXPECT_EQ(scr.screen, id::kTitles);
    platform::SetFlushFailpointForTests(false);
  }
}

TEST_F(SaveScreensTest, LeavingFightScenesBringsBackTheStoredWorldAndWritesNothing) {
  gam.gamChar = 5;
  gam.gamBank = 1234;
  roster.charTeam[7] = 1;
  roster.charLocation[7] = 12;
  roster.charCostume[7] = kCivilian;
  roster.charRelationship[7][8] = 1;
  locations.mapBoss[3] = 7;
  weaponStock.weapStock = 2;
  // Slot 0 is unused, so a stock of 2 needs three entries; here character 7 holds weapon 1.
  weaponStock.stock_weapHolder = {0, 7, 0};
  ASSERT_TRUE(SaveWorldStores(true));
  // Taken after the save and before memory is changed, so it holds exactly what the reload should
  // bring back and leave untouched.
  const auto before = Files();

  // What fight scenes do to the world in memory.
  gam.gamChar = 9;
  roster.charTeam[7] = 2;
  roster.charLocation[7] = 30;
  roster.charCostume[7] = kSuper;
  roster.charRelationship[7][8] = -21;
  locations.mapBoss[3] = 44;
  weaponStock.stock_weapHolder[1] = 9;
  // Drops the lines of the set-up's own save, which would otherwise break the check that nothing
  // was saved.
  log_.clear();
  scr.screenAgenda = kAgendaReloadWorld;
  scr.newScreen = id::kTitles;
  EXPECT_EQ(Run(id::kSave), 6);

  EXPECT_EQ(gam.gamChar, 5);
  EXPECT_EQ(editor.editChar, 5);
  EXPECT_EQ(gam.gamBank, 1234);
  EXPECT_EQ(roster.charTeam[7], 1);
  EXPECT_EQ(roster.charLocation[7], 12);
  EXPECT_EQ(roster.charCostume[7], kCivilian);
  EXPECT_EQ(roster.charRelationship[7][8], 1);
  EXPECT_EQ(locations.mapBoss[3], 7);
  EXPECT_EQ(weaponStock.stock_weapHolder[1], 7);
  EXPECT_EQ(gam.loadedDeviceChars, 1);
  EXPECT_EQ(Files(), before) << "the reload wrote a store";
  EXPECT_FALSE(LoggedStart("Saving"));
}

// A reload that finds a damaged world store reads none of the five, moves all five aside and
// saves no world for the rest of the run; the next start plays the start's world.
TEST_F(SaveScreensTest, AReloadThatFindsADamagedWorldStoreReadsAndSavesNoWorld) {
  for (const char* damaged : kWorldStores) {
    SCOPED_TRACE(damaged);
    // Removes the files the previous round moved aside, which would otherwise be counted with this
    // round's.
    EmptyFolder();
    gam.gamActive = 1;
    gam.gamChar = 5;
    gam.gamBank = 1234;
    roster.charLocation[7] = 12;
    weaponStock.weapStock = 2;
    weaponStock.stock_weapHolder = {0, 7, 0};
    ASSERT_TRUE(SaveWorldStores(true));
    auto before = Files();
    const std::string file = std::string(damaged) + ".json";
    // Half of a JSON file no longer parses. The snapshot gets the same cut text, so the later
    // comparison also proves that the damaged file is kept byte for byte.
    before[file] = before[file].substr(0, before[file].size() / 2);
    std::ofstream(temp_ / file, std::ios::binary) << before[file];
    platform::CloseAllStores();  // the images are read afresh from here

    // What fight scenes did to the world in memory stays: nothing of the stores is read.
    gam.gamBank = 55;
    roster.charLocation[7] = 30;
    weaponStock.stock_weapHolder[1] = 9;
    log_.clear();
    scr.screenAgenda = kAgendaReloadWorld;
    scr.newScreen = id::kTitles;
    EXPECT_EQ(Run(id::kSave), 6);
    EXPECT_EQ(gam.gamBank, 55);
    EXPECT_EQ(roster.charLocation[7], 30);
    EXPECT_EQ(weaponStock.stock_weapHolder[1], 9);
    EXPECT_EQ(gam.loadedDeviceChars, 1);
    EXPECT_TRUE(LoggedStart(std::string("The store ") + damaged + " is damaged"));

    // Every file is kept, aside; no world is saved for the rest of the run.
    std::map<std::string, std::string> aside;
    for (const auto& [name, contents] : Files()) {
      // Cutting the name at the mark gives back the original one, so a file moved aside compares
      // under the same key as in the snapshot.
      const std::size_t mark = name.find(".corrupt-");
      if (mark != std::string::npos) aside[name.substr(0, mark)] = contents;
    }
    // The lock file is no store and is not moved aside, so it must not be expected there.
    before.erase("Hallowmere.lock");
    EXPECT_EQ(hallowmere_test::DifferingFiles(aside, before), "");
    EXPECT_FALSE(SaveWorldStores(true));
    for (const char* name : kWorldStores)
      EXPECT_FALSE(std::filesystem::exists(temp_ / (std::string(name) + ".json"))) << name;

    // The next start reads no career.
    platform::CloseAllStores();
    ResetGameState();
    LoadDeviceData();
    EXPECT_EQ(gam.gamActive, 0);
    // A new game's amount: neither the 1234 that was stored nor the 55 left in memory.
    EXPECT_EQ(gam.gamBank, 10000);
  }
}

TEST_F(SaveScreensTest, ANewCityOpensTheBrowserOnARandomCharacterWithEverythingSavedButNoCareer) {
  gam.gamMode = 1;
  gam.gamActive = 1;
  gam.gamChar = 5;
  std::vector<std::string> oldNames;
  for (int c = 1; c <= no_chars; ++c) oldNames.push_back(roster.charName[Row(c)][kCivilian]);
  scr.screenAgenda = kAgendaNewCity;
  scr.newScreen = id::kEditSelect;
  EXPECT_EQ(Run(id::kSave), 6);

  EXPECT_EQ(scr.screen, id::kEditSelect);
  EXPECT_EQ(scr.screenAgenda, kAgendaChooseCareer);
  // The pick is random, so only its range is checked, along with the focus following it.
  EXPECT_GE(editor.editChar, 1);
  EXPECT_LE(editor.editChar, no_chars);
  EXPECT_EQ(editor.focChar, editor.editChar);
  EXPECT_EQ(gam.gamYear, GetRealYear());
  int renamed = 0;
  for (int c = 1; c <= no_chars; ++c)
    renamed += roster.charName[Row(c)][kCivilian] != oldNames[Row(c - 1)];
  // A generated name may happen to equal the old one, so more than half must differ rather than
  // all. The old names sit in a list from 0 while characters count from 1, hence the c - 1 above.
  EXPECT_GT(renamed, no_chars / 2) << "the roster was not generated afresh";

  // The old career cannot be continued on the new city.
  EXPECT_EQ(gam.gamActive, 0);
  EXPECT_EQ(OnDisk("Progress", "gamActive"), 0.0);
  EXPECT_EQ(OnDisk("Progress", "gamYear"), GetRealYear());
  // OnDisk has just closed the stores, so this table too is read from the file and shows that the
  // new roster was saved.
  const platform::StoreValue* names = platform::OpenStore("Characters").GetTable("charName");
  ASSERT_NE(names, nullptr);
  ASSERT_NE(names->TableAt(1), nullptr);
  EXPECT_EQ(names->TableAt(1)->TextAt(kCivilian), roster.charName[1][kCivilian]);
}

TEST_F(SaveScreensTest, RestoringTheDefaultRosterWaitsForTheFileAndSeedsTiesOnce) {
  const std::string fileName = roster.charName[1][kCivilian];
  roster.charName[1][kCivilian] = "Someone Else";
  roster.charRelationship[1][2] = roster.charRelationship[2][1] = -21;  // the old city's war
  gam.loadedDeviceChars = 1;  // as after start-up: the stores are not read over the file
  gam.gamMode = 1;
  scr.screenAgenda = kAgendaRestoreDefault;
  scr.newScreen = id::kEditSelect;
  // Ten ticks are well past the usual six, so only the missing file can be holding the screen.
  EXPECT_EQ(Run(id::kSave, 10, false), 0) << "left before the roster file arrived";
  EXPECT_FALSE(LoggedStart("Saving"));
  // Once the file is delivered the very next tick hands on, because the minimum time has already
  // passed.
  EXPECT_EQ(Continue(id::kSave, 5), 1);

  EXPECT_EQ(gam.loadedDefaultChars, 1);
  EXPECT_EQ(roster.charName[1][kCivilian], fileName);
  // Seeding may produce any new tie, so the test asks only that the old city's value is gone in
  // both directions.
  EXPECT_NE(roster.charRelationship[1][2], -21);
  EXPECT_NE(roster.charRelationship[2][1], -21);
  EXPECT_EQ(Count("Saving characters to device"), 1);
  EXPECT_EQ(scr.screenAgenda, kAgendaChooseCareer);
}

TEST_F(SaveScreensTest, ARosterFileThatCannotBeReadKeepsTheCityAndItsStores) {
  hallowmere_test::TempDir emptyData{"no-roster"};
  platform::SetDataDir(emptyData.path().string());
  ASSERT_TRUE(SaveWorldStores(true));
  const auto before = Files();
  // Changed in memory after the stores were written. The name shows that the roster was not
  // replaced, and unchanged files show that it was not saved either.
  roster.charName[1][kCivilian] = "Kept Name";
  gam.gamMode = 1;
  scr.screenAgenda = kAgendaRestoreDefault;
  scr.newScreen = id::kEditSelect;
  log_.clear();
  EXPECT_GT(Run(id::kSave), 0) << "waited for ever";

  EXPECT_EQ(roster.charName[1][kCivilian], "Kept Name");
  EXPECT_EQ(Files(), before);
  EXPECT_FALSE(LoggedStart("Saving"));
  EXPECT_TRUE(LoggedStart("Restoring Characters: the default roster could not be read"));
  EXPECT_EQ(scr.screen, id::kEditSelect);
}

// --- The map screen -----------------------------------------------------------------------------

TEST_F(SaveScreensTest, TheMapShowsTheJourneyThenSavesTheWorldButNotTheOptions) {
  struct Case {
    int oldScreen;
    bool stopsTheScene;
  };
  for (const Case c : {Case{id::kGame, true}, Case{id::kEditor, false}}) {
    SCOPED_TRACE(c.oldScreen);
    log_.clear();
    platform::ClearStage();
    scr.oldScreen = c.oldScreen;
    scr.newScreen = id::kEditSelect;  // the screen that follows is not this test's business
    music.arenaAtmos = 3;
    // Any numbers other than kNoChannel would do. They must be cleared when the map follows the
    // game and stay as they are when it follows the editor.
    music.chAtmos = 5;  // no device: channels that stand for the scene's loops
    music.chFire = 6;
    scr.screen = id::kMap;
    Redirect();
    // Ten ticks show the journey with nothing saved yet; the eleventh saves and hands on.
    for (int tick = 1; tick <= 10; ++tick) ScreenTick();
    EXPECT_EQ(scr.screen, id::kMap);
    EXPECT_NE(arena.gMap, nullptr);
    EXPECT_FALSE(LoggedStart("Saving"));
    EXPECT_EQ(scr.oldScreen, c.oldScreen) << "the map records no screen";
    ScreenTick();
    EXPECT_EQ(scr.screen, id::kEditSelect);
    for (const char* line : {"Saving progress", "Saving characters to device", "Saving item stock",
                             "Saving weapon stock"})
      EXPECT_EQ(Count(line), 1) << line;
    EXPECT_EQ(Count("Saving options"), 0);
    // The map's clips go with the screen, so pointers to them have to be null afterwards.
    EXPECT_EQ(arena.gMap, nullptr);
    EXPECT_EQ(arena.gMapHighlightSmall, nullptr);
    EXPECT_EQ(arena.mapSegment[1], nullptr);
    EXPECT_EQ(music.chAtmos, c.stopsTheScene ? platform::sound::kNoChannel : 5);
    EXPECT_EQ(music.chFire, c.stopsTheScene ? platform::sound::kNoChannel : 6);
  }
}

// --- The stocks' stores -------------------------------------------------------------------------

TEST_F(SaveScreensTest, ThePropStockComesBackAsSavedAndADamagedCountChangesNothing) {
  weaponStock.weapStock = 3;
  weaponStock.stock_weapHolder = {0, 4, 0, 160};
  ASSERT_TRUE(SaveWeaponStock());
  ASSERT_TRUE(SaveItemStock());
  weaponStock = {};
  platform::CloseAllStores();
  LoadWeaponStock();
  LoadItemStock();
  EXPECT_EQ(weaponStock.weapStock, 3);
  EXPECT_EQ(weaponStock.stock_weapHolder, (std::vector<double>{0, 4, 0, 160}));

  struct Case {
    const char* json;
    const char* why;
  };
  // A bad file must be refused as a whole. In the first two rows the holder table is readable by
  // itself, yet its 9 must not replace the 4 in memory.
  for (const Case c : {Case{R"({"weapStock": -4, "weapHolder": [null, 9]})", "negative"},
                       Case{R"({"weapStock": 1e12, "weapHolder": [null, 9]})", "far too large"},
                       Case{R"({"weapStock": "three"})", "a text"},
                       Case{R"({"weapStock": 3, "weapHolder": 7})", "holders not a table"},
                       Case{"{\"weapStock\": 3, \"weap", "cut short"}}) {
    SCOPED_TRACE(c.why);
    // Closing before the file is rewritten makes the load below read the new text. Count and
    // holders are then set again, so a part taken from a bad file would show.
    platform::CloseAllStores();
    std::ofstream(temp_ / "Weapons.json") << c.json;
    weaponStock.weapStock = 3;
    weaponStock.stock_weapHolder = {0, 4, 0, 160};
    LoadWeaponStock();
    EXPECT_EQ(weaponStock.weapStock, 3);
    EXPECT_EQ(weaponStock.stock_weapHolder, (std::vector<double>{0, 4, 0, 160}));
  }
}

TEST_F(SaveScreensTest, TheWorldStoresFollowTheTimeMachineRule) {
  weaponStock.weapStock = 1;
  weaponStock.stock_weapHolder = {0, 8};
  gam.gamBank = 50;
  ASSERT_TRUE(SaveWorldStores(true));
  // Under this agenda the same save goes to the Time_ copies, so the plain stores keep 50 while
  // the copies get 60.
  scr.screenAgenda = kAgendaRecordTime;
  gam.gamBank = 60;
  weaponStock.stock_weapHolder[1] = 9;
  ASSERT_TRUE(SaveWorldStores(true));
  scr.screenAgenda = 0;
  EXPECT_EQ(OnDisk("Progress", "gamBank"), 50.0);
  EXPECT_EQ(OnDisk("Time_Progress", "gamBank"), 60.0);
  for (const char* copy : {"Time_Characters", "Time_Items", "Time_Weapons"})
    EXPECT_TRUE(std::filesystem::exists(temp_ / (std::string(copy) + ".json"))) << copy;

  // Loading follows the agenda in the same way: the copies give 60 and 9, and once the agenda is 0
  // the plain stores give 50 and 8.
  scr.screenAgenda = kAgendaRestoreTime;
  LoadWorldStores();
  EXPECT_EQ(gam.gamBank, 60);
  EXPECT_EQ(weaponStock.stock_weapHolder[1], 9);
  scr.screenAgenda = 0;
  LoadWorldStores();
  EXPECT_EQ(gam.gamBank, 50);
  EXPECT_EQ(weaponStock.stock_weapHolder[1], 8);
}

// --- The message as the player sees it ----------------------------------------------------------

class MessagePictureTest : public SaveScreensTest {
 protected:
  void SetUp() override {
    SaveScreensTest::SetUp();
    // Draws without a window at a fixed size, so pixels can be read back and the counts below do
    // not depend on a display.
    ASSERT_TRUE(platform::OpenHeadlessRenderer(1920, 1080));
  }
  void TearDown() override {
    platform::CloseRenderer();
    SaveScreensTest::TearDown();
  }
  // Where slot 1's message lays its glyphs, design units.
  static hallowmere_test::PixelBox GlyphBox() {
    platform::TextField* field = slots.textMessage[1];
    // The text is centred in its field: a 300 wide text in a 400 wide box starts 50 in. Width and
    // height are added to stage coordinates as they are, so the field must not be scaled.
    const double w = field->TextWidth(), h = field->TextHeight();
    double left, top;
    field->LocalToStage((field->BoxWidth() - w) / 2, 0, &left, &top);
    return hallowmere_test::PixelsUnder(left, top, left + w, top + h);
  }
};

// Every message the save and time-machine screens show, in the picture drawn right after the
// set-up, and what lies under its glyphs once the message is taken away.
TEST_F(MessagePictureTest, TheMessageShowsInTheFirstPictureAndReadsOnTheBackground) {
  struct Case {
    int screen, agenda;
    bool failedSave;
    const char* message;
  };
  const Case cases[] = {
      {id::kSave, 0, false, "Saving Progress"},
      {id::kSave, kAgendaNewCity, false, "Generating Characters"},
      {id::kSave, kAgendaRestoreDefault, false, "Restoring Characters"},
      {id::kSave, kAgendaReloadWorld, false, "Restoring Data"},
      {id::kSave, 0, true, kSaveFailedMessage},
      {id::kTimeMachine, kAgendaRecordTime, false, "Saving time"},
      {id::kTimeMachine, kAgendaRestoreTime, false, "Restoring time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    platform::ClearStage();
    scr.screenAgenda = c.agenda;
    scr.newScreen = id::kTitles;
    scr.screen = c.screen;
    Redirect();
    // Puts the warning up directly, without a save having to fail. No tick runs between the set-up
    // and the drawing, so the message must already be in place.
    if (c.failedSave) StartSaveWarning();
    ASSERT_GE(slots.no_textfields, 1);
    EXPECT_EQ(slots.textMessage[1]->Text(), c.message);
    const hallowmere_test::PixelBox box = GlyphBox();
    // Guards the loops below: over an empty box the contrast check would pass without reading a
    // pixel.
    ASSERT_GT(box.x1 - box.x0, 100);

    platform::DrawFrame();
    int white = 0;
    // The shift drops the alpha byte, so a pixel counts when its colour is pure white whatever its
    // alpha.
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x) white += platform::ReadPixel(x, y) >> 8 == 0xFFFFFF;
    EXPECT_GT(white, 500) << "the message's white glyphs in the first picture";

    // Takes the message away and draws again, so the same pixels now show only the background it
    // was read against.
    ResetText();
    platform::DrawFrame();
    // Contrast cannot exceed 21, so the first pixel read replaces this start value.
    double weakest = 99;
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x)
        weakest =
            std::min(weakest, hallowmere_test::Contrast(0xFFFFFFFF, platform::ReadPixel(x, y)));
    EXPECT_GE(weakest, 4.5) << "white on the brightest pixel under the message";
  }
}

}  // namespace
