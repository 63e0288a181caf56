/*
 * Runs the game's save and load functions against real JSON files in a temporary folder and checks
 * the results in the global state, in the files and in the log. The usual path is to set globals
 * such as gam, opt, cam and locations, save them or write a store by hand, call Restart, load, and
 * compare. Open stores are cached in memory, so a test that means to read a file must flush first
 * and close the stores afterwards. The value of screenAgenda decides whether a world store or its
 * Time_ copy is used. The later tests build on a second fixture that saves a whole career, spoils
 * one file and checks that the world is read whole or not at all.
 */
#include "core/stores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "characters/characters_store.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "frontend/editor_state.h"
#include "objects/stocks.h"
#include "platform/device.h"
#include "platform/device_internal.h"
#include "platform/log.h"
#include "platform/store.h"
#include "test_support.h"
#include "world/camera.h"
#include "world/locations.h"
#include "world/tunnels.h"

namespace {

using platform::OpenStore;
using platform::StoreValue;

// The temporary folder temp_ and the captured lines in log_ come from the base fixture; this class
// adds the notion of a restart and the log lookups.
class StoresTest : public hallowmere_test::StoresFolderTest {
 protected:
  // The platform's hook and fit mode live outside the fixture, so they are put back by hand. A
  // hook set by a test can capture that test's locals by reference and must not outlive it.
  void TearDown() override {
    StoresFolderTest::TearDown();
    platform::SetFullscreenHook(nullptr);
    platform::SetFitMode(0);
  }

  // A new run: the in-memory images go, the state starts afresh, the files stay.
  void Restart() {
    // Closing discards whatever was set but not flushed, so a test that wants its values to
    // survive must flush before calling Restart. Clearing the log keeps lines of the earlier run
    // from satisfying a later check.
    platform::CloseAllStores();
    ResetGameState();
    log_.clear();
  }
  bool FileExists(const std::string& store) const {
    return std::filesystem::exists(temp_ / (store + ".json"));
  }
  bool Logged(const std::string& line) const {
    // Matches a complete line; tests that know just part of a message search log_ themselves.
    return std::find(log_.begin(), log_.end(), line) != log_.end();
  }
  // Gives log_.size() when the line is absent, so an order check between two lines means something
  // only after both were found with Logged.
  size_t LogIndex(const std::string& line) const {
    return static_cast<size_t>(std::find(log_.begin(), log_.end(), line) - log_.begin());
  }
};

// Every whole field of the Progress store.
std::vector<std::pair<const char*, int*>> ProgressFields() {
  // Each pair joins a store key to the address of the global it fills, so one loop can set or
  // check them all. The order matters: ProgressValue derives a value from the position, so
  // gamMonth at index 7 gets 10, and a row inserted before it would shift that. The tables
  // gamTutorial, mapBoss, mapOldBoss and mapThreat are checked separately.
  return {{"gamActive", &gam.gamActive},
          {"gamChar", &gam.gamChar},
          {"gamBank", &gam.gamBank},
          {"gamMins", &gam.gamMins},
          {"gamHours", &gam.gamHours},
          {"gamDay", &gam.gamDay},
          {"gamWeek", &gam.gamWeek},
          {"gamMonth", &gam.gamMonth},
          {"gamYear", &gam.gamYear},
          {"gamCamX", &gam.gamCamX},
          {"gamCamY", &gam.gamCamY},
          {"gamMission", &gam.gamMission},
          {"gamOldMission", &gam.gamOldMission},
          {"missionClient", &mission.missionClient},
          {"missionTarget", &mission.missionTarget},
          {"missionProp", &mission.missionProp},
          {"missionLocation", &mission.missionLocation},
          {"missionDeadline", &mission.missionDeadline},
          {"missionReward", &mission.missionReward},
          {"missionContext", &mission.missionContext},
          {"gamPhonePromo", &gam.gamPhonePromo}};
}

TEST_F(StoresTest, FirstStartCreatesTheSystemStoreAndEachStartCounts) {
  // With no System file in the folder, the load itself counts this start as the first and reports
  // an old version of 0.
  LoadSystem();
  EXPECT_EQ(gam.gamBootCount, 1);
  EXPECT_EQ(gam.gamOldVersion, 0);
  EXPECT_EQ(opt.optMenuDiagram, 1);
  EXPECT_EQ(opt.optGameDiagram, 1);
  EXPECT_TRUE(gam.gamTimeLog.empty());
  EXPECT_TRUE(Logged("Loading system"));

  Restart();
  // Nothing here called SaveSystem, so finding the version and the count after a restart shows
  // that LoadSystem wrote them to the file.
  const platform::Store& onDisk = OpenStore("System");
  EXPECT_EQ(onDisk.GetNumber("gamVersion"), 2.03);
  EXPECT_EQ(onDisk.GetNumber("gamBootCount"), 1);

  LoadSystem();
  // The stored 1 becomes 2, the stored version becomes the old version, and the two diagram
  // options that were 1 on the first start are now 0.
  EXPECT_EQ(gam.gamBootCount, 2);
  EXPECT_EQ(gam.gamOldVersion, 2.03);
  EXPECT_EQ(opt.optMenuDiagram, 0);
  EXPECT_EQ(opt.optGameDiagram, 0);
}

TEST_F(StoresTest, SystemStampRoundTrips) {
  LoadSystem();
  gam.gamTimeLog = "9:05";
  gam.gamDateLog = "3rd March";
  gam.gamYearLog = "2024";
  gam.gamCrossoverOffered = 4;
  EXPECT_TRUE(SaveSystem());
  EXPECT_TRUE(Logged("Saving system"));

  Restart();
  LoadSystem();
  EXPECT_EQ(gam.gamTimeLog, "9:05");
  EXPECT_EQ(gam.gamDateLog, "3rd March");
  EXPECT_EQ(gam.gamYearLog, "2024");
  EXPECT_EQ(gam.gamCrossoverOffered, 4);
  // One count for each LoadSystem; the SaveSystem in between adds none.
  EXPECT_EQ(gam.gamBootCount, 2);
}

TEST_F(StoresTest, EveryStoredOptionRoundTrips) {
  // Each option away from its start value, inside its range.
  for (const OptionRow& row : OptionTable())
    if (row.storeKey != nullptr) SetOptionValue(row, row.start == row.max ? row.min : row.max);
  // The zoom is not taken from the option table here, so it is set by hand to a value other than
  // the 1 that a load without a stored zoom gives.
  cam.camZoom = 1.5;
  EXPECT_TRUE(SaveOptions());
  EXPECT_TRUE(Logged("Saving options"));

  Restart();
  LoadOptions();
  EXPECT_TRUE(Logged("Loading options"));
  for (const OptionRow& row : OptionTable()) {
    // Rows without a store key are not saved, and rows for which OptionValue gives null have no
    // field to compare.
    if (row.storeKey == nullptr || !OptionValue(row)) continue;
    // Repeats the rule used when setting: the maximum, or the minimum where the start value
    // already is the maximum. A load that left the start value in place would therefore fail.
    EXPECT_EQ(*OptionValue(row), row.start == row.max ? row.min : row.max) << row.storeKey;
  }
  EXPECT_EQ(cam.camOldZoom, 1.5);
  EXPECT_EQ(cam.camZoom, 1.5);
  // Loading also hands the stored resolution to the platform as its fit mode, not just to the
  // option.
  EXPECT_EQ(platform::FitMode(), opt.optResolution);
}

TEST_F(StoresTest, StoredOptionsAreConvertedOrRefused) {
  struct Case {
    const char* key;
    StoreValue stored;
    // A function rather than a value, because the global has to be read after LoadOptions has run
    // and not when the table is built.
    std::function<double()> field;
    double expected;
  };
  // Covers the different outcomes: 57.5 loses its fraction and reads as 57, 500 is held to 100, a
  // text where a number belongs gives 18, and a zoom of -3 gives 1. The values 0.85 and 0.5 pass
  // unchanged, so fractions survive where the field takes them.
  const Case cases[] = {
      {"optButtonSize", StoreValue::Number(0), [] { return opt.optButtonSize; }, 1},
      {"optButtonSize", StoreValue::Number(0.85), [] { return opt.optButtonSize; }, 0.85},
      {"optPopulation", StoreValue::Number(57.5), [] { return opt.optPopulation; }, 57},
      {"optPopulation", StoreValue::Number(500), [] { return opt.optPopulation; }, 100},
      {"optFrameRate", StoreValue::Text("fast"), [] { return opt.optFrameRate; }, 18},
      {"camZoom", StoreValue::Number(0.5), [] { return cam.camZoom; }, 0.5},
      {"camZoom", StoreValue::Number(-3), [] { return cam.camZoom; }, 1},
  };
  for (const Case& c : cases) {
    Restart();
    // Restart leaves files in place, so the previous case's key would still be stored if the file
    // were not removed.
    std::filesystem::remove(temp_ / "Options.json");
    platform::Store& store = OpenStore("Options");
    if (c.stored.IsText())
      store.SetText(c.key, c.stored.text());
    else
      store.SetNumber(c.key, c.stored.number());
    ASSERT_TRUE(store.Flush());
    // Dropping the cached store makes LoadOptions read the file just flushed.
    platform::CloseAllStores();

    LoadOptions();
    EXPECT_EQ(c.field(), c.expected) << c.key;
    // Holds for each case, including those that store no camZoom: after a load the live and the
    // remembered zoom agree.
    EXPECT_EQ(cam.camZoom, cam.camOldZoom) << c.key;
  }
}

TEST_F(StoresTest, ZoomTakesTheRememberedZoomWhetherOrNotStored) {
  cam.camZoom = 1.7;  // live zoom of a scene: replaced by the remembered one
  LoadOptions();
  EXPECT_EQ(cam.camOldZoom, 1);
  EXPECT_EQ(cam.camZoom, 1);
}

TEST_F(StoresTest, WindowModeAppliedOnlyOnDesktopWhenItChanged) {
  struct Case {
    int device;
    bool stored;
    bool switched;
  };
  // Devices 0 and 1 switch to the stored mode. Device 2 still loads the mode into optFullscreen
  // but does not switch, and with nothing stored the mode stays 0, so there is no change to apply.
  const Case cases[] = {{0, true, true}, {1, true, true}, {2, true, false}, {0, false, false}};
  for (const Case& c : cases) {
    Restart();
    std::filesystem::remove(temp_ / "Options.json");
    if (c.stored) {
      OpenStore("Options").SetNumber("optFullscreen", 2);
      OpenStore("Options").SetNumber("optResolution", 2);
      ASSERT_TRUE(OpenStore("Options").Flush());
      platform::CloseAllStores();
    }
    std::vector<int> switches;
    // Records each mode the load asks for, so the test can tell one switch to mode 2 from none or
    // from several.
    platform::SetFullscreenHook([&](int mode) {
      switches.push_back(mode);
      return mode > 0;
    });
    // Starts at 1 because the expected results are 2 and 0: either one shows that LoadOptions set
    // the fit mode, even when it had no stored value.
    platform::SetFitMode(1);
    opt.optDevice = c.device;

    LoadOptions();
    EXPECT_EQ(opt.optFullscreen, c.stored ? 2 : 0) << c.device;
    EXPECT_EQ(switches, c.switched ? std::vector<int>{2} : std::vector<int>{}) << c.device;
    // The fitting is applied, also when the key is absent.
    EXPECT_EQ(platform::FitMode(), c.stored ? 2 : 0) << c.device;
  }
}

// A value of its own for each Progress field, within the field's range.
int ProgressValue(const std::string& key, int index) {
  // These three need fixed values to stay in range; the rest get 3 plus their position, so gamBank
  // at index 2 gets 5 and gamPhonePromo at index 20 gets 23. The save loop and the check loop must
  // count positions in the same way.
  if (key == "gamActive") return 1;
  if (key == "gamDay") return 4;
  if (key == "gamWeek") return 2;
  return 3 + index;
}

TEST_F(StoresTest, ProgressRoundTripsEveryField) {
  int value = 0;
  for (auto& [key, field] : ProgressFields()) *field = ProgressValue(key, value++);
  // Different offsets for each table make a swapped table or a shifted row visible: row 3 holds
  // 103 here, and 3, 43 and 83 in the three map tables below.
  for (int row = 1; row <= no_tutorials; ++row) gam.gamTutorial[row] = row + 100;
  for (int row = 1; row <= kLastDistrict; ++row) {
    locations.mapBoss[row] = row;
    locations.mapOldBoss[row] = row + 40;
    locations.mapThreat[row] = row + 80;
  }
  // Kept as locals because Restart resets the camera fields, while the log lines of the load must
  // still quote the saved values.
  const int camX = gam.gamCamX, camY = gam.gamCamY;
  EXPECT_TRUE(SaveProgress());
  EXPECT_TRUE(Logged("Saving progress"));
  EXPECT_TRUE(Logged("Saving gamCamX=" + std::to_string(camX)));
  EXPECT_TRUE(Logged("Saving gamCamY=" + std::to_string(camY)));

  Restart();
  LoadProgress();
  EXPECT_TRUE(Logged("Loading progress"));
  EXPECT_TRUE(Logged("Loading gamCamX=" + std::to_string(camX)));
  EXPECT_TRUE(Logged("Loading gamCamY=" + std::to_string(camY)));
  // The counter starts again at 0 so each key is given the same position, and so the same expected
  // value, as when it was written.
  value = 0;
  for (auto& [key, field] : ProgressFields()) EXPECT_EQ(*field, ProgressValue(key, value++)) << key;
  // Loading a stored gamChar also moves the editor's selected character to it.
  EXPECT_EQ(editor.editChar, gam.gamChar);
  for (int row = 1; row <= no_tutorials; ++row) EXPECT_EQ(gam.gamTutorial[row], row + 100);
  for (int row = 1; row <= kLastDistrict; ++row) {
    EXPECT_EQ(locations.mapBoss[row], row);
    EXPECT_EQ(locations.mapOldBoss[row], row + 40);
    EXPECT_EQ(locations.mapThreat[row], row + 80);
  }
  // Rows outside the kept range are neither written nor read.
  EXPECT_EQ(gam.gamTutorial[0], 0);
  // The loops above start at row 1, and these checks cover the first row and row no_locations,
  // which must keep 0.
  EXPECT_EQ(locations.mapBoss[0], 0);
  EXPECT_EQ(locations.mapBoss[no_locations], 0);
}

TEST_F(StoresTest, AbsentProgressKeysAndRowsKeepTheirValues) {
  platform::Store& store = OpenStore("Progress");
  // A store with just one plain key and one short table, so nearly every field is absent when it
  // is loaded.
  store.SetNumber("gamBank", 55.9);
  StoreValue tutorial = StoreValue::Table();
  for (int row = 1; row <= 10; ++row) tutorial.SetAt(row, StoreValue::Number(row));
  store.SetTable("gamTutorial", tutorial);
  ASSERT_TRUE(store.Flush());
  Restart();

  // Set after Restart, which would have wiped them, and to recognisable values, so a load that
  // reset absent fields would show.
  gam.gamHours = 13;
  gam.gamChar = 42;
  editor.editChar = 7;
  locations.mapBoss[3] = 9;
  LoadProgress();
  EXPECT_EQ(gam.gamBank, 55);  // a whole field drops the fraction
  EXPECT_EQ(gam.gamHours, 13);
  EXPECT_EQ(gam.gamChar, 42);
  EXPECT_EQ(editor.editChar, 7);  // no gamChar read, so the editor's choice stands
  EXPECT_EQ(locations.mapBoss[3], 9);
  for (int row = 1; row <= 10; ++row) EXPECT_EQ(gam.gamTutorial[row], row);
  // The stored table ends at row 10, so the later rows count as absent one by one and keep their
  // 0.
  for (int row = 11; row <= no_tutorials; ++row) EXPECT_EQ(gam.gamTutorial[row], 0);
  // The absent tables now exist in memory for a later save, without a flush.
  EXPECT_NE(OpenStore("Progress").GetTable("mapThreat"), nullptr);
  // Closing without a flush throws the added table away. Opening the file again without finding it
  // proves that loading did not write to disk.
  platform::CloseAllStores();
  EXPECT_FALSE(OpenStore("Progress").Has("mapThreat"));
}

TEST_F(StoresTest, ACareerOfACharacterOutsideTheRosterIsNoCareer) {
  // Zero, a negative, one past the last character and a number far beyond the roster. Any of these
  // used as an index would leave the roster's rows.
  for (const int stored : {0, -3, no_chars + 1, 2000000000}) {
    SCOPED_TRACE(stored);
    platform::Store& store = OpenStore("Progress");
    store.SetNumber("gamActive", 1);
    store.SetNumber("gamChar", stored);
    store.SetNumber("gamBank", 99);
    ASSERT_TRUE(store.Flush());
    Restart();
    LoadProgress();
    EXPECT_EQ(gam.gamActive, 0) << "Continue is not offered";
    // The replacement need not be a particular character, but it must be a valid row, and the
    // editor has to follow it.
    EXPECT_GE(gam.gamChar, 1);
    EXPECT_LE(gam.gamChar, no_chars);
    EXPECT_EQ(editor.editChar, gam.gamChar);
    EXPECT_EQ(gam.gamBank, 99) << "the rest of the store is read";
    EXPECT_TRUE(std::any_of(log_.begin(), log_.end(), [&](const std::string& line) {
      return line.find("gamChar " + std::to_string(stored) + " is not a character") !=
             std::string::npos;
    }));
  }
  // The last character is one.
  OpenStore("Progress").SetNumber("gamChar", no_chars);
  ASSERT_TRUE(OpenStore("Progress").Flush());
  Restart();
  LoadProgress();
  EXPECT_EQ(gam.gamActive, 1);
  EXPECT_EQ(gam.gamChar, no_chars);
}

TEST_F(StoresTest, ProgressValuesOutsideTheirRangesAreHeldAndLogged) {
  struct Case {
    const char* key;
    double stored;
    int want;  // an amount is held to the nearer end; anything else keeps its start value
  };
  // The start values are read before any load changes them; the time cases below expect exactly
  // these, which shows the field was left alone rather than held to an end.
  const int defaults[] = {gam.gamMins, gam.gamHours, gam.gamMonth, gam.gamYear};
  for (const Case& c :
       {Case{"gamBank", 1e308, 2147483647}, Case{"gamBank", -5, 0},
        Case{"missionDeadline", 1e9, 4500}, Case{"missionReward", -1, 0},
        Case{"gamMins", 75, defaults[0]}, Case{"gamHours", -1, defaults[1]},
        Case{"gamMonth", 1e9, defaults[2]}, Case{"gamYear", -1e308, defaults[3]},
        Case{"gamMission", 99, 0}, Case{"missionLocation", 42, 0}, Case{"gamActive", 2, 0}}) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    Restart();
    // Not flushed on purpose: LoadProgress sees the open store in memory, and the next Restart
    // drops it, so no case leaks into the following one.
    OpenStore("Progress").SetNumber(c.key, c.stored);
    LoadProgress();
    // Finds the field by its key, so the case table needs no pointers of its own.
    for (auto& [key, field] : ProgressFields()) {
      if (std::string(key) == c.key) {
        EXPECT_EQ(*field, c.want);
      }
    }
    const std::string logged = "Store Progress: " + std::string(c.key) + " holds ";
    // Using rfind with position 0 tests for a prefix, which leaves the printed number and the
    // range free.
    EXPECT_TRUE(std::any_of(log_.begin(), log_.end(),
                            [&](const std::string& line) { return line.rfind(logged, 0) == 0; }));
  }

  // The money is saved back as it was held, not wrapped to 0.
  Restart();
  OpenStore("Progress").SetNumber("gamBank", 1e308);
  LoadProgress();
  // Pins the full wording once: the value found, the allowed range and the value used instead.
  EXPECT_TRUE(
      Logged("Store Progress: gamBank holds 1e+308, outside 0 to 2147483647; read as 2147483647"));
  ASSERT_TRUE(SaveProgress());
  Restart();
  EXPECT_EQ(OpenStore("Progress").GetNumber("gamBank"), 2147483647);

  // Rows of the tables, each by itself; a challenge settled keeps its negated challenger.
  Restart();
  platform::Store& store = OpenStore("Progress");
  // One bad row must not affect its table's other rows. The boss 999 is outside 1 to 160, so row 3
  // keeps the 9 set below, whereas the threat -7 is a legal value and is read as it is.
  store.EnsureTable("mapBoss").SetAt(3, StoreValue::Number(999));
  store.EnsureTable("mapThreat").SetAt(5, StoreValue::Number(-7));
  store.EnsureTable("gamTutorial").SetAt(2, StoreValue::Number(-4));
  locations.mapBoss[3] = 9;
  LoadProgress();
  EXPECT_EQ(locations.mapBoss[3], 9);
  EXPECT_TRUE(Logged("Store Progress: mapBoss 3 holds 999, outside 1 to 160; kept as it was"));
  EXPECT_EQ(locations.mapThreat[5], -7);
  // The negative tutorial entry is refused, and the row keeps its starting 0.
  EXPECT_EQ(gam.gamTutorial[2], 0);

  // A character no whole number can hold is no career either.
  Restart();
  OpenStore("Progress").SetNumber("gamActive", 1);
  OpenStore("Progress").SetNumber("gamChar", 1e308);
  LoadProgress();
  EXPECT_EQ(gam.gamActive, 0);
}

// A number beyond what a double holds is out of range for its key, not damage to its store.
TEST_F(StoresTest, ANumberBeyondADoubleIsHeldByItsKeysRangeAndTheRestIsRead) {
  // The stream is a temporary, so the file is complete and closed before the load. The array's
  // first entry is row 0, which puts 2e400 in row 1 and 12 in row 2. The year has no exponent but
  // more than 309 digits, so its length alone takes it beyond a double.
  std::ofstream(temp_ / "Progress.json")
      << "{\"gamBank\": 1e400, \"missionReward\": -1E+999, \"gamMins\": 1e400,"
         " \"gamHours\": 7, \"mapBoss\": [null, 2e400, 12], \"gamDateLog\": \"1e400\","
         " \"gamYear\": 123456789012345678901234567890123456789012345678901234567890123456789"
         "01234567890123456789012345678901234567890123456789012345678901234567890123456789012345"
         "67890123456789012345678901234567890123456789012345678901234567890123456789012345678901"
         "23456789012345678901234567890123456789012345678901234567890123456789012345678901234567"
         "8901234567890}";
  // Read before the load as the expected results, since fields that are not amounts keep what they
  // had.
  const int mins = gam.gamMins, year = gam.gamYear;
  Restart();
  // A value that differs from the fresh state, to show that row 1 is kept and not cleared.
  locations.mapBoss[1] = 9;
  LoadProgress();
  EXPECT_EQ(gam.gamBank, 2147483647) << "an amount is held to its nearer end";
  EXPECT_EQ(mission.missionReward, 0);
  EXPECT_EQ(gam.gamMins, mins) << "a time of day keeps the value it had";
  EXPECT_EQ(gam.gamYear, year);
  EXPECT_EQ(gam.gamHours, 7) << "the rest of the store is read";
  EXPECT_EQ(locations.mapBoss[1], 9);
  EXPECT_EQ(locations.mapBoss[2], 12);
  EXPECT_EQ(OpenStore("Progress").GetText("gamDateLog"), "1e400") << "a text stays as written";
  EXPECT_TRUE(FileExists("Progress")) << "nothing is moved aside";
  EXPECT_TRUE(std::any_of(log_.begin(), log_.end(), [](const std::string& line) {
    return line.find("holds the number 1e400, beyond what a number can hold") != std::string::npos;
  }));
  EXPECT_TRUE(std::any_of(log_.begin(), log_.end(), [](const std::string& line) {
    // The number is passed on as the largest finite double, printed with 15 digits, and the
    // ordinary range check for gamBank then holds it to 2147483647.
    return line.rfind("Store Progress: gamBank holds 1.79769313486232e+308, outside 0 to", 0) == 0;
  }));
  ASSERT_TRUE(SaveProgress());
  Restart();
  // The save replaced the unreadable number with the held one, so the next run finds a plain
  // amount in the file.
  EXPECT_EQ(OpenStore("Progress").GetNumber("gamBank"), 2147483647);
}

TEST_F(StoresTest, BootCountBeyondAWholeNumberIsHeld) {
  OpenStore("System").SetNumber("gamBootCount", 1e308);
  LoadSystem();
  // Counting this start must not step past the largest int, and the held count is also what goes
  // back into the store.
  EXPECT_EQ(gam.gamBootCount, 2147483647);
  EXPECT_EQ(OpenStore("System").GetNumber("gamBootCount"), 2147483647);
}

TEST_F(StoresTest, WorldStoreNamesFollowTheAgenda) {
  struct Case {
    int agenda;
    const char* save;
    const char* load;
  };
  // Agenda 100 sends saves to the copy and still loads from the main store, 101 does the reverse,
  // and 0 and 92 use the main store for both.
  for (const Case& c : {Case{0, "Items", "Items"}, Case{100, "Time_Items", "Items"},
                        Case{101, "Items", "Time_Items"}, Case{92, "Items", "Items"}}) {
    scr.screenAgenda = c.agenda;
    EXPECT_EQ(StoreForSave("Items"), c.save) << c.agenda;
    EXPECT_EQ(StoreForLoad("Items"), c.load) << c.agenda;
  }
}

TEST_F(StoresTest, SnapshotSavesGoToTheCopyOnly) {
  gam.gamBank = 111;
  EXPECT_TRUE(SaveProgress());
  Restart();

  scr.screenAgenda = 100;
  gam.gamBank = 222;
  EXPECT_TRUE(SaveProgress());
  // Cleared so that the 111 below has to come from a file and not from what is still in memory.
  gam.gamBank = 0;
  LoadProgress();  // storing a snapshot reads the main store
  EXPECT_EQ(gam.gamBank, 111);

  Restart();
  LoadProgress();
  // The amount is still 111, so the snapshot save of 222 did not touch the main store.
  EXPECT_EQ(gam.gamBank, 111);
  scr.screenAgenda = 101;
  LoadProgress();  // restoring reads the copy
  EXPECT_EQ(gam.gamBank, 222);
}

TEST_F(StoresTest, StartUpKeepsTheSnapshotOutOfTheLiveWorld) {
  // A snapshot holding what the main stores lack.
  platform::Store& copy = OpenStore("Time_Progress");
  copy.SetNumber("gamBank", 777);
  copy.SetNumber("gamHours", 3);
  StoreValue bosses = StoreValue::Table();
  bosses.SetAt(5, StoreValue::Number(66));
  copy.SetTable("mapBoss", bosses);
  ASSERT_TRUE(copy.Flush());
  platform::Store& chars = OpenStore("Time_Characters");
  chars.EnsureTable("charHealth").SetAt(5, StoreValue::Number(1234));
  ASSERT_TRUE(chars.Flush());
  platform::Store& main = OpenStore("Progress");
  // The hours are in both stores with different values, 3 in the copy and 15 here, while the bank
  // and the boss of district 5 exist in the copy alone.
  main.SetNumber("gamHours", 15);
  ASSERT_TRUE(main.Flush());
  Restart();

  // Stands for the live roster's value. The copy holds 1234 for the same character, and that must
  // not get in.
  roster.charHealth[5] = 9000;
  LoadDeviceData();
  // The bank and the boss keep their start values because the main store lacks them; a copy read
  // into the live world would have given 777 and 66.
  EXPECT_EQ(gam.gamBank, 10000);
  EXPECT_EQ(gam.gamHours, 15);
  EXPECT_EQ(locations.mapBoss[5], 0);
  EXPECT_EQ(roster.charHealth[5], 9000);
  EXPECT_EQ(scr.screenAgenda, 0);
  EXPECT_EQ(gam.loadedDeviceChars, 1);
  // Asserted rather than expected, because the order check below compares positions that are
  // meaningful only when both lines exist.
  ASSERT_TRUE(Logged("Loading time machine data"));
  ASSERT_TRUE(Logged("Loading main saved data"));
  EXPECT_LT(LogIndex("Loading time machine data"), LogIndex("Loading main saved data"));

  // A later snapshot writes into the copy, and restoring it reads what it holds.
  scr.screenAgenda = 100;
  locations.mapOldBoss[2] = 8;
  EXPECT_TRUE(SaveProgress());
  EXPECT_TRUE(SaveDeviceChars(0));
  scr.screenAgenda = 101;
  locations.mapOldBoss[2] = 0;
  LoadProgress();
  EXPECT_EQ(locations.mapOldBoss[2], 8);
  // The copy's old 3 was overwritten by the later snapshot, which saved the live 15.
  EXPECT_EQ(gam.gamHours, 15);
}

TEST_F(StoresTest, StartUpReadsNothingWithoutRestore) {
  OpenStore("Progress").SetNumber("gamBank", 5);
  ASSERT_TRUE(OpenStore("Progress").Flush());
  Restart();
  opt.optRestore = 0;
  LoadDeviceData();
  // The file holds 5, so an unchanged 10000 together with an empty log shows that the load stopped
  // before reading anything.
  EXPECT_EQ(gam.gamBank, 10000);
  EXPECT_EQ(gam.loadedDeviceChars, 0);
  EXPECT_TRUE(log_.empty());
}

TEST_F(StoresTest, FailedFlushIsReported) {
  // Creates the System file before flushing is made to fail, which is why the file checks at the
  // end name just the other two stores.
  LoadSystem();
  platform::SetFlushFailpointForTests(true);
  // Function pointers let one loop demand that each save passes the failure on to its caller.
  const std::pair<const char*, bool (*)()> saves[] = {
      {"System", SaveSystem}, {"Options", SaveOptions}, {"Progress", SaveProgress}};
  for (const auto& [name, save] : saves) {
    EXPECT_FALSE(save()) << name;
  }
  EXPECT_FALSE(FileExists("Options"));
  EXPECT_FALSE(FileExists("Progress"));
}

// A career whose roster's file cannot be read: nothing of the saved world is read, so the
// default roster never plays the saved career, and the world is not saved over what is there.
TEST_F(StoresTest, AWorldStoreThatCannotBeReadKeepsTheWholeSavedWorldUnread) {
  // Two ways to make the roster unreadable without damaging its text: a folder where the file
  // should be, and a file one byte over the size limit.
  const std::function<void()> spoil[] = {
      [this] {
        std::filesystem::remove(temp_ / "Characters.json");
        std::filesystem::create_directories(temp_ / "Characters.json");
      },
      [this] {
        std::filesystem::resize_file(temp_ / "Characters.json", platform::kMaxStoreBytes + 1);
      },
  };
  for (const auto& spoilRoster : spoil) {
    // Removes what the previous pass left, be it a folder or a file, so that the flush below can
    // write a proper roster first.
    std::filesystem::remove_all(temp_ / "Characters.json");
    platform::Store& progress = OpenStore("Progress");
    progress.SetNumber("gamActive", 1);
    progress.SetNumber("gamChar", 5);
    progress.SetNumber("gamBank", 777);
    ASSERT_TRUE(progress.Flush());
    OpenStore("Characters").EnsureTable("charHealth").SetAt(5, StoreValue::Number(1234));
    ASSERT_TRUE(OpenStore("Characters").Flush());
    spoilRoster();
    // Taken after spoiling, to prove later that the oversized file was left as it was. A folder
    // has no such size, and 0 skips that check.
    const std::uintmax_t rosterBytes = std::filesystem::is_regular_file(temp_ / "Characters.json")
                                           ? std::filesystem::file_size(temp_ / "Characters.json")
                                           : 0;
    Restart();

    // A start value unlike the saved 1234, so a partly read roster would be noticed.
    roster.charHealth[5] = 9000;
    LoadDeviceData();
    EXPECT_EQ(gam.gamActive, 0) << "a career played with the default roster";
    EXPECT_EQ(gam.gamBank, 10000);
    EXPECT_EQ(roster.charHealth[5], 9000);
    EXPECT_EQ(gam.loadedDeviceChars, 1) << "the read is over";
    EXPECT_TRUE(std::any_of(log_.begin(), log_.end(), [](const std::string& line) {
      return line.find("The saved world is not read") != std::string::npos;
    }));
    // While the world is unread, saving must be refused. Otherwise the start's world would replace
    // the career still in the files, whose bank of 777 is checked next.
    EXPECT_FALSE(SaveWorldStores(true));
    platform::CloseAllStores();
    EXPECT_EQ(OpenStore("Progress").GetNumber("gamBank"), 777) << "saved over";
    if (rosterBytes > 0) {
      EXPECT_EQ(std::filesystem::file_size(temp_ / "Characters.json"), rosterBytes);
    }
    platform::CloseAllStores();
  }
}

namespace fs = std::filesystem;
using hallowmere_test::kWorldStores;

// A saved career and a damaged store of its world: the world is read whole or not at all.
class DamagedWorldTest : public StoresTest {
 protected:
  // What each of the five stores holds of the world in memory: the career's or the start's.
  struct World {
    // One figure or more from each store, so a world mixed from two sources compares unequal to
    // both the career and the start.
    int bank, active, health, items, props, tunnelEnds;
    bool operator==(const World&) const = default;
    // GoogleTest calls this to print a World when a comparison fails; without it the message would
    // show raw bytes.
    friend void PrintTo(const World& w, std::ostream* out) {
      *out << "bank " << w.bank << ", career " << w.active << ", health " << w.health << ", items "
           << w.items << ", props " << w.props << ", tunnel ends " << w.tunnelEnds;
    }
  };
  static World InMemory() {
    return {gam.gamBank,      gam.gamActive,         static_cast<int>(roster.charHealth[kUser]),
            itemStock.iStock, weaponStock.weapStock, tunnels.tunnelStock};
  }
  // The same, as each store's file holds it now (-1 for a store with no file).
  World OnDisk() {
    // Closed before reading so that the values come from the files, and again at the end so that
    // no image opened here serves a later load.
    platform::CloseAllStores();
    auto number = [this](const char* store, const char* key) {
      // Checked before opening, so that a store with no file reads as -1 and is not taken for one
      // with empty contents.
      if (!FileExists(store)) return -1;
      return static_cast<int>(OpenStore(store).GetNumber(key).value_or(-1));
    };
    World world{number("Progress", "gamBank"),
                number("Progress", "gamActive"),
                -1,
                number("Items", "iStock"),
                number("Weapons", "weapStock"),
                number("Tunnels", "tunnelStock")};
    if (FileExists("Characters")) {
      const StoreValue* health = OpenStore("Characters").GetTable("charHealth");
      world.health = health ? static_cast<int>(health->NumberAt(kUser).value_or(-1)) : -1;
    }
    platform::CloseAllStores();
    return world;
  }
  // The start's world: what the game holds before any store is read.
  void StartValues() { roster.charHealth[kUser] = kStartHealth; }
  // Saves a career that differs from the start in every store.
  void SaveCareer(const std::string& prefix = "") {
    // Records the start first and then builds the career from it with different amounts, such as
    // two more items and three more weapons, so start_ and career_ differ in each member.
    StartValues();
    start_ = InMemory();
    gam.gamActive = 1;
    gam.gamChar = kUser;
    gam.gamBank = 777;
    roster.charHealth[kUser] = 1234;
    itemStock.iStock = start_.items + 2;
    weaponStock.weapStock = start_.props + 3;
    tunnels.tunnelStock = start_.tunnelEnds + 2;
    career_ = InMemory();
    // Agenda 100 directs the save to the Time_ copies, so the prefix passed in has to be that one.
    // The agenda goes back to 0 to make later calls use the main stores.
    if (!prefix.empty()) scr.screenAgenda = 100;
    ASSERT_TRUE(SaveWorldStores(true));
    scr.screenAgenda = 0;
    if (prefix.empty()) {
      // Skipped for a snapshot because OnDisk reads the main stores, which that save does not
      // write.
      ASSERT_EQ(OnDisk(), career_);
    }
    // Keeps each file's exact text under its store name, prefix included, for comparison with the
    // files moved aside later.
    originals_.clear();
    for (const char* name : kWorldStores)
      originals_[prefix + name] = hallowmere_test::ReadWholeFile(temp_ / (prefix + name + ".json"));
  }
  // Every file moved aside, by the store it came from; the time of each must be the same.
  std::map<std::string, std::string> Aside() const {
    std::set<std::string> times;
    std::map<std::string, std::string> aside = MovedAside(&times);
    // Zero times is allowed too, since there may be nothing moved aside; two would mean the files
    // of one world were split into separate sets.
    EXPECT_LE(times.size(), 1u) << "the five are moved aside under one time";
    return aside;
  }

  static constexpr int kUser = 5;
  static constexpr double kStartHealth = 9000;
  World start_{}, career_{};
  std::map<std::string, std::string> originals_;
};

// Cut short, and random bytes.
const std::function<std::string(const std::string&)> kDamage[] = {
    [](const std::string& text) { return text.substr(0, text.size() / 2); },
    [](const std::string&) { return std::string("\x8f\x01{\"\xff ]]", 8); },
};

TEST_F(DamagedWorldTest, ADamagedStoreAtStartSendsTheWholeWorldAsideAndTheGameStartsAnew) {
  for (const char* damaged : kWorldStores) {
    for (const auto& damage : kDamage) {
      SCOPED_TRACE(damaged);
      // Each combination of store and damage needs its own folder, or files set aside by the
      // previous pass would be counted again.
      EmptyFolder();
      SaveCareer();
      // The damage is applied to the saved text, and the result is kept because the spoilt file
      // itself must also be preserved byte for byte.
      const std::string spoilt = damage(originals_[damaged]);
      std::ofstream(temp_ / (std::string(damaged) + ".json"), std::ios::binary) << spoilt;
      Restart();

      StartValues();
      LoadDeviceData();
      EXPECT_EQ(InMemory(), start_) << "the run plays the start's world, not a mix";
      EXPECT_EQ(gam.loadedDeviceChars, 1);
      // Four files are expected as they were saved and one as it was spoilt: healthy stores go
      // aside with the damaged one.
      std::map<std::string, std::string> kept = originals_;
      kept[damaged] = spoilt;
      EXPECT_EQ(hallowmere_test::DifferingFiles(Aside(), kept), "")
          << "every file is kept whole beside the folder's stores";
      // With all five names free, nothing of the old career can be read at the next start.
      for (const char* name : kWorldStores) EXPECT_FALSE(FileExists(name)) << name;
      EXPECT_TRUE(std::any_of(log_.begin(), log_.end(), [&](const std::string& line) {
        return line.rfind(std::string("The store ") + damaged + " is damaged: it cannot be parsed",
                          0) == 0;
      }));

      // The new world saves normally, store by store, and the next start reads it whole.
      ASSERT_TRUE(SaveWorldStores(true));
      EXPECT_EQ(OnDisk(), start_);
      Restart();
      // Neither the start's 9000 nor the career's 1234, so the health has to come from the newly
      // saved file for the comparison to hold.
      roster.charHealth[kUser] = 1;
      LoadDeviceData();
      EXPECT_EQ(InMemory(), start_);
      // The second start adds nothing to the files set aside and changes none of them.
      EXPECT_EQ(hallowmere_test::DifferingFiles(Aside(), kept), "");
    }
  }
}

TEST_F(DamagedWorldTest, ADamagedSnapshotCopyAtStartSendsTheCopiesAsideAndForgetsItsTime) {
  for (const char* damaged : kWorldStores) {
    SCOPED_TRACE(damaged);
    EmptyFolder();
    // Writes the copies alone, so the damage concerns the snapshot and not a main world.
    SaveCareer("Time_");
    gam.gamTimeLog = "9:05";
    gam.gamDateLog = "Saturday 21st March";
    gam.gamYearLog = "2026";
    // The System store holds the time of the snapshot apart from the copies, so it has to be saved
    // as well for the test to see it forgotten.
    ASSERT_TRUE(SaveSystem());
    const std::string copy = std::string("Time_") + damaged;
    const std::string spoilt = kDamage[0](originals_[copy]);
    std::ofstream(temp_ / (copy + ".json"), std::ios::binary) << spoilt;
    Restart();
    LoadSystem();
    // Makes sure the time really was stored and read; without this the empty text below could pass
    // for the wrong reason.
    ASSERT_EQ(gam.gamTimeLog, "9:05");

    LoadDeviceData();
    EXPECT_EQ(gam.gamTimeLog, "") << "the machine offers no going back";
    std::map<std::string, std::string> kept = originals_;
    kept[copy] = spoilt;
    EXPECT_EQ(hallowmere_test::DifferingFiles(Aside(), kept), "");
    platform::CloseAllStores();
    // The time is cleared in the file and not just in memory, so the next start does not offer a
    // snapshot whose copies are gone.
    EXPECT_EQ(OpenStore("System").GetText("gamTimeLog"), "");
  }
}

// An interrupted save whose record names what can never be put in place, after some of its
// files were: the world is half new, and is met as a damaged one.
TEST_F(DamagedWorldTest, AHalfFinishedSaveThatCanNeverBeFinishedIsMetAsADamagedWorld) {
  SaveCareer();
  // The new set had put Progress in place when the crash came; its Items is a folder.
  std::ofstream(temp_ / "Progress.json") << "{\"gamActive\": 1, \"gamBank\": 888}";
  // A folder cannot take the place of the Items file, so finishing the recorded save has to fail.
  fs::create_directories(temp_ / "Items.json.77.tmp");
  std::ofstream(temp_ / "Weapons.json.77.tmp") << "{\"weapStock\": 1}";
  // Each line of the record names a store's file and, after a tab, the temporary file meant to
  // replace it. Progress has no temporary file left, as it was already put in place.
  std::ofstream(temp_ / "SaveSet.pending")
      << "Progress.json\tProgress.json.77.tmp\nItems.json\tItems.json.77.tmp\n"
         "Weapons.json\tWeapons.json.77.tmp\n";
  Restart();
  // Pointing the platform at the folder makes it look at the pending record. It runs after Restart
  // has cleared the log, so the message below belongs to this start.
  platform::SetStoreDir(temp_.path().string());  // the start's claim of the folder
  EXPECT_TRUE(std::any_of(log_.begin(), log_.end(), [](const std::string& line) {
    return line.find("half new and half old") != std::string::npos;
  }));

  StartValues();
  LoadDeviceData();
  EXPECT_EQ(InMemory(), start_);
  // The record must go, or the next start would meet the same unfinishable save again.
  EXPECT_FALSE(fs::exists(temp_ / "SaveSet.pending"));
  EXPECT_EQ(Aside().size(), 5u);
  int keptTemps = 0;
  for (const auto& entry : fs::directory_iterator(temp_.path())) {
    const std::string file = entry.path().filename().string();
    // Adding the boolean counts a match only if the kept entry has the expected kind: a folder for
    // Items and a regular file for Weapons. The name test is a prefix test because text follows
    // the fixed part.
    if (file.rfind("Items.json.77.tmp.corrupt-", 0) == 0) keptTemps += entry.is_directory();
    if (file.rfind("Weapons.json.77.tmp.corrupt-", 0) == 0) keptTemps += entry.is_regular_file();
  }
  EXPECT_EQ(keptTemps, 2) << "the save's own files are kept aside";
  ASSERT_TRUE(SaveWorldStores(true)) << "saves are made again";
  EXPECT_EQ(OnDisk(), start_);
  Restart();
  platform::SetStoreDir(temp_.path().string());
  // A second claim of the folder finds no trace of the earlier trouble.
  EXPECT_TRUE(std::none_of(log_.begin(), log_.end(), [](const std::string& l) {
    return l.find("interrupted save") != std::string::npos;
  }));

  // One that touched none of the world's stores refuses no save either.
  std::ofstream(temp_ / "Calibration.json") << "{}";
  // Again a folder that cannot replace a file, but this record names no world store, so the world
  // is not half new and the save at the end has to succeed.
  fs::create_directories(temp_ / "Options.json.78.tmp");
  std::ofstream(temp_ / "SaveSet.pending")
      << "Calibration.json\tCalibration.json.78.tmp\nOptions.json\tOptions.json.78.tmp\n";
  Restart();
  platform::SetStoreDir(temp_.path().string());
  LoadDeviceData();
  EXPECT_FALSE(fs::exists(temp_ / "SaveSet.pending"));
  EXPECT_TRUE(SaveWorldStores(true));
}

}  // namespace
