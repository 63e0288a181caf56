// The time machine: the stamp, recording the world into the copies, and bringing it back with
// the user's present character put into the recorded user's row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "characters/character_record.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "core/stores.h"
#include "core/whole_number.h"
#include "frontend/editor_state.h"
#include "frontend/save_screens.h"
#include "platform/app_files.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/store.h"
#include "storylines/relationships.h"
#include "test_support.h"
#include "ui/text_slots.h"

namespace {

namespace id = ScreenId;
// Character numbers are ints, while the roster is indexed by size_t. A negative number would turn
// into a huge index here, so callers pass real character numbers, counted from 1.
std::size_t Row(int n) { return static_cast<std::size_t>(n); }

using hallowmere_test::kWorldStores;
using hallowmere_test::ReadWholeFile;

// The character the snapshots are recorded as, unless a test says otherwise. kOther is a bystander
// whose row shows whether the world round the user came back.
constexpr int kUser = 5;
constexpr int kOther = 7;

class TimeMachineTest : public hallowmere_test::StoresFolderTest {
 protected:
  // The base fixture goes first, since the rest builds on its temporary store folder. Each test
  // then starts from the same roster, clock and user, whatever an earlier test left in the global
  // state.
  void SetUp() override {
    StoresFolderTest::SetUp();
    SeedRandom(5);
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ClearStage();
    InstallTickHandler(nullptr);
    // With the clock pinned, a recording is stamped 9:05, 21st March, 2026, and the tests compare
    // against that text literally.
    ASSERT_TRUE(platform::FixClock("2026-03-21 09:05"));
    // Static, so the text is read from disk once per run; it is still parsed again for each test,
    // because the tests overwrite roster rows.
    static const std::string text =
        ReadWholeFile(hallowmere_test::SourceDir() + "/data/Characters.txt");
    RosterReport report;
    ASSERT_EQ(ParseDefaultChars(text, MoveArsenalLists(), report), no_chars);
    for (int c = 1; c <= no_chars; ++c) {
      // Everyone wears the civilian identity and feels nothing for anyone, so a costume or
      // relationship found after a restore comes from the test or the restore, not from the
      // default characters.
      roster.charCostume[Row(c)] = kCivilian;
      for (int v = 1; v <= no_chars; ++v) roster.charRelationship[Row(c)][Row(v)] = 0;
    }
    gam.gamMode = 1;
    gam.gamActive = 1;
    gam.gamChar = kUser;
  }
  // The fixture undoes its own clock, stage and tick handler before the base fixture tears down
  // the folder beneath them.
  void TearDown() override {
    platform::UnfixClock();
    platform::ClearStage();
    InstallTickHandler(nullptr);
    StoresFolderTest::TearDown();
  }

  // Closing the stores first makes the number come from the file and not from a store still held
  // open. A missing number gives an empty optional, which equals no expected figure, so the
  // comparison fails.
  std::optional<double> OnDisk(const std::string& store, const std::string& key) {
    platform::CloseAllStores();
    return platform::OpenStore(store).GetNumber(key);
  }
  // The raw bytes of a store's file, for tests that compare whole files or damage them on purpose.
  std::string File(const std::string& store) const {
    return ReadWholeFile(temp_ / (store + ".json"));
  }
  // The position of the first log entry equal to the line, or log_.size() when there is none.
  // Check that the result is below the size before comparing two positions: a missing later step
  // would otherwise count as coming after the earlier one.
  std::size_t At(const std::string& line) const {
    return static_cast<std::size_t>(std::find(log_.begin(), log_.end(), line) - log_.begin());
  }
};

// Minutes are padded to two digits and hours are not, so 9 and 5 give "9:05". Days 11, 12 and 13
// take "th", although 21, 22, 23 and 31 take "st", "nd" and "rd" by their last digit.
TEST(TimeStampTest, ReadsAsTheConversationsQuoteIt) {
  struct Case {
    int hour, mins, day, month;
    const char *time, *date;
  };
  const Case cases[] = {
      {9, 5, 21, 3, "9:05", "21st March"},        {0, 0, 12, 1, "0:00", "12th January"},
      {23, 59, 31, 12, "23:59", "31st December"}, {13, 10, 2, 2, "13:10", "2nd February"},
      {1, 1, 3, 4, "1:01", "3rd April"},          {2, 30, 22, 5, "2:30", "22nd May"},
      {4, 9, 11, 6, "4:09", "11th June"},         {5, 0, 13, 7, "5:00", "13th July"},
      {6, 7, 23, 8, "6:07", "23rd August"},       {7, 45, 4, 9, "7:45", "4th September"},
  };
  for (const Case& c : cases) {
    const TimeStamp stamp = MakeTimeStamp(c.hour, c.mins, c.day, c.month, 2026);
    EXPECT_EQ(stamp.timeLog, c.time);
    EXPECT_EQ(stamp.dateLog, c.date);
    EXPECT_EQ(stamp.yearLog, "2026");
  }
}

TEST_F(TimeMachineTest, RecordingWritesTheCopiesAndTheStampButLeavesTheMainStores) {
  gam.gamBank = 100;
  // Puts 100 in the main stores before memory moves on to 200, so the checks below can tell which
  // set of files the recording wrote.
  ASSERT_TRUE(SaveWorldStores(true));
  gam.gamBank = 200;
  scr.screenAgenda = kAgendaRecordTime;
  scr.screen = id::kTimeMachine;
  Redirect();
  ScreenTick();
  // Text slots count from 1, so one must exist before textMessage[1] is read.
  ASSERT_GE(slots.no_textfields, 1);
  EXPECT_EQ(slots.textMessage[1]->Text(), "Saving time");
  // One tick has already run, so this loop brings the count to ten. The screen must still be
  // waiting then; the next tick records and goes to the game screen.
  for (int tick = 2; tick <= 10; ++tick) ScreenTick();
  EXPECT_EQ(scr.screen, id::kTimeMachine);
  EXPECT_TRUE(gam.gamTimeLog.empty()) << "recorded before the eleventh tick";
  ScreenTick();
  EXPECT_EQ(scr.screen, id::kGame);
  EXPECT_EQ(scr.screenAgenda, 0);

  EXPECT_EQ(gam.gamTimeLog, "9:05");
  EXPECT_EQ(gam.gamDateLog, "21st March");
  EXPECT_EQ(gam.gamYearLog, "2026");
  EXPECT_EQ(OnDisk("Time_Progress", "gamBank"), 200.0);
  EXPECT_EQ(OnDisk("Progress", "gamBank"), 100.0) << "the main store is written later";
  // OnDisk has just closed the stores, so this stamp is read back from the file too, not from
  // memory.
  EXPECT_EQ(platform::OpenStore("System").GetText("gamTimeLog"), "9:05");
  EXPECT_EQ(platform::OpenStore("System").GetText("gamDateLog"), "21st March");
  for (const char* copy : {"Time_Characters", "Time_Items", "Time_Weapons"})
    EXPECT_TRUE(std::filesystem::exists(temp_ / (std::string(copy) + ".json"))) << copy;
}

TEST_F(TimeMachineTest, ARecordingThatDoesNotReachTheDiskLeavesTheEarlierStamp) {
  platform::SetFlushFailpointForTests(true);
  RecordTimeSnapshot();
  // Flushing works again before the restore is tried, so its refusal comes from the lack of a
  // snapshot and not from a failing disk.
  platform::SetFlushFailpointForTests(false);
  EXPECT_TRUE(gam.gamTimeLog.empty());
  EXPECT_FALSE(std::filesystem::exists(temp_ / "System.json"));
  EXPECT_FALSE(RestoreTimeSnapshot()) << "went back to a snapshot that was never saved";
}

// The stamp announces the snapshot: a crash at any point of the recording leaves, once the next
// start has finished or discarded the save, the old snapshot under the old stamp or the new one
// under the new stamp.
TEST_F(TimeMachineTest, TheSnapshotAndItsStampAreSavedAsOne) {
  struct Case {
    int crashPoint;  // where the set stops (0: nowhere)
    bool fresh;      // the new recording stands afterwards
  };
  // A stop at point 1 comes before the new set counts as saved, so the old pair of 100 and 9:05
  // must stand. From point 2 on the set must be finished at the next start, giving 200 and 11:30,
  // the same as with no crash.
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, true}, Case{0, true}}) {
    SCOPED_TRACE(c.crashPoint);
    // Each case starts with an empty folder, closed stores and no stamp, so nothing from the case
    // before can pass for this one's first snapshot.
    std::filesystem::remove_all(temp_.path());
    std::filesystem::create_directories(temp_.path());
    platform::CloseAllStores();
    gam.gamTimeLog.clear();
    ASSERT_TRUE(platform::FixClock("2026-03-21 09:05"));
    gam.gamBank = 100;
    RecordTimeSnapshot();
    ASSERT_EQ(gam.gamTimeLog, "9:05");

    // The second recording differs from the first in both time and bank, so a new stamp over old
    // copies, or the reverse, would show.
    ASSERT_TRUE(platform::FixClock("2026-03-21 11:30"));
    gam.gamBank = 200;
    platform::SetStoreSetCrashPointForTests(c.crashPoint);
    RecordTimeSnapshot();
    platform::SetStoreSetCrashPointForTests(0);
    // The next start.
    platform::CloseAllStores();
    // Pointing the store layer at another folder and back stands for a restart: the interrupted
    // save is finished or discarded before the two reads below.
    platform::SetStoreDir(hallowmere_test::RunStoreDir());
    platform::SetStoreDir(temp_.path().string());
    EXPECT_EQ(platform::OpenStore("Time_Progress").GetNumber("gamBank"), c.fresh ? 200 : 100);
    EXPECT_EQ(platform::OpenStore("System").GetText("gamTimeLog"), c.fresh ? "11:30" : "9:05");
  }
}

TEST_F(TimeMachineTest, GoingBackBringsTheWorldBackAndKeepsThePresentCharacter) {
  Roster& r = roster;
  gam.gamBank = 300;
  gam.gamHours = 10;
  r.charLocation[kUser] = 18;
  r.charHealth[kUser] = 5000;
  r.charPromo[kUser] = 0;
  r.charLocation[kOther] = 12;
  r.charHealth[kOther] = 8000;
  r.charPartner[kUser] = 33;
  RecordTimeSnapshot();
  // Kept to show later that going back leaves the stamp's file unchanged, byte for byte.
  const std::string system = File("System");

  // The present: the world moved on, and the user's character was remade in the editor.
  gam.gamBank = 999;
  gam.gamHours = 15;
  r.charLocation[kOther] = 30;
  r.charHealth[kOther] = 10;
  r.charName[kUser][kCivilian] = "Present Name";
  r.charName[kUser][kSuper] = "Present Hero";
  r.charStat[kUser][1] = 77;
  r.charLimb[kUser][kCivilian][kSlotHead] = 9;
  r.charAttack[kUser][1] = 1234;
  r.charTeam[kUser] = 2;
  r.charCostume[kUser] = kSuper;
  r.charX[kUser] = 444;
  r.charLocation[kUser] = 22;
  r.charHealth[kUser] = 100;
  r.charPromo[kUser] = 215;
  r.charPartner[kUser] = 44;
  // Drops what was logged up to here, so the step order checked below belongs to the restore
  // alone.
  log_.clear();

  ASSERT_TRUE(RestoreTimeSnapshot());
  EXPECT_EQ(gam.gamChar, kUser);
  EXPECT_EQ(gam.gamBank, 300);
  EXPECT_EQ(gam.gamHours, 10);
  EXPECT_EQ(r.charLocation[kOther], 12);
  EXPECT_EQ(r.charHealth[kOther], 8000);
  // What the user keeps from the present...
  EXPECT_EQ(r.charName[kUser][kCivilian], "Present Name");
  EXPECT_EQ(r.charName[kUser][kSuper], "Present Hero");
  EXPECT_EQ(r.charStat[kUser][1], 77);
  EXPECT_EQ(r.charLimb[kUser][kCivilian][kSlotHead], 9);
  EXPECT_EQ(r.charAttack[kUser][1], 1234);
  EXPECT_EQ(r.charTeam[kUser], 2);
  EXPECT_EQ(r.charCostume[kUser], kSuper);
  EXPECT_EQ(r.charX[kUser], 444);
  // ...and what comes from the snapshot.
  EXPECT_EQ(r.charLocation[kUser], 18);
  EXPECT_EQ(r.charHealth[kUser], 5000);
  EXPECT_EQ(r.charPromo[kUser], 0);
  EXPECT_EQ(r.charPartner[kUser], 33);
  EXPECT_EQ(scr.screenAgenda, 0);

  // Each step must be in the log before the order means anything, since At gives the log's size
  // for a missing one.
  for (const char* step :
       {"Backing up star", "Restoring past time", "Reinserting star", "Saving restored state"})
    ASSERT_LT(At(step), log_.size()) << step;
  // The present character has to be copied out before the old world overwrites the roster, and put
  // back before the save, or the main stores would hold the recorded character instead.
  EXPECT_LT(At("Backing up star"), At("Restoring past time"));
  EXPECT_LT(At("Restoring past time"), At("Reinserting star"));
  EXPECT_LT(At("Reinserting star"), At("Saving restored state"));

  // The restored world is what the main stores hold now; the stamp is left to go back again.
  EXPECT_EQ(OnDisk("Progress", "gamBank"), 300.0);
  // The table is indexed by character and then by identity. The name on disk must be the present
  // one, which shows that the save came after the character was put back.
  const platform::StoreValue* names = platform::OpenStore("Characters").GetTable("charName");
  ASSERT_TRUE(names != nullptr && names->TableAt(kUser) != nullptr);
  EXPECT_EQ(names->TableAt(kUser)->TextAt(kCivilian), "Present Name");
  EXPECT_EQ(File("System"), system);
  EXPECT_EQ(gam.gamTimeLog, "9:05");
}

TEST_F(TimeMachineTest, WithoutASnapshotGoingBackChangesNothing) {
  gam.gamBank = 999;
  EXPECT_FALSE(RestoreTimeSnapshot());
  EXPECT_EQ(gam.gamBank, 999);
  // Nothing but the folder's lock file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp_.path()), {}), 1);

  // A stamp without its copies (deleted, or moved aside as damaged) is no snapshot either.
  RecordTimeSnapshot();
  // The stores are closed before their files are tampered with, so the restore meets the files as
  // changed here and not contents still held in memory.
  platform::CloseAllStores();
  std::filesystem::remove(temp_ / "Time_Progress.json");
  // One copy is now missing and another is cut off in the middle of its JSON, while the stamp
  // still announces a snapshot.
  std::ofstream(temp_ / "Time_Characters.json") << "{\"charName\": [";
  gam.gamBank = 555;
  EXPECT_FALSE(RestoreTimeSnapshot());
  EXPECT_EQ(gam.gamBank, 555);
  EXPECT_EQ(scr.screenAgenda, 0);
  EXPECT_FALSE(std::filesystem::exists(temp_ / "Progress.json")) << "a store was written";
}

// Going back with a damaged copy restores nothing: the five copies go aside with their recorded
// time, and the present world stays, and saves.
TEST_F(TimeMachineTest, ADamagedCopyRestoresNothingAndTheCopiesGoAsideWithTheirTime) {
  // Each of the world's stores takes a turn as the damaged one, so the refusal can't depend on
  // which copy happens to be read first.
  for (const char* damaged : kWorldStores) {
    SCOPED_TRACE(damaged);
    EmptyFolder();
    gam.gamTimeLog.clear();
    gam.gamBank = 300;
    roster.charLocation[kOther] = 12;
    RecordTimeSnapshot();
    ASSERT_EQ(gam.gamTimeLog, "9:05");
    const std::string copy = std::string("Time_") + damaged;
    // What should be found aside afterwards: the copies as recorded, with the damaged one replaced
    // by its first half, which is also what goes back to disk.
    std::map<std::string, std::string> copies;
    for (const char* name : kWorldStores)
      copies[std::string("Time_") + name] = File(std::string("Time_") + name);
    copies[copy] = copies[copy].substr(0, copies[copy].size() / 2);
    std::ofstream(temp_ / (copy + ".json"), std::ios::binary) << copies[copy];
    // Without this the restore could be served from stores still open and miss the damage.
    platform::CloseAllStores();

    gam.gamBank = 999;
    roster.charLocation[kOther] = 30;
    EXPECT_FALSE(RestoreTimeSnapshot());
    EXPECT_EQ(gam.gamBank, 999);
    EXPECT_EQ(roster.charLocation[kOther], 30);
    EXPECT_EQ(scr.screenAgenda, 0);
    EXPECT_EQ(gam.gamTimeLog, "") << "the machine offers no going back to them";
    platform::CloseAllStores();
    // The stamp must be gone from disk as well as from memory, or the next start would offer the
    // snapshot again.
    EXPECT_EQ(platform::OpenStore("System").GetText("gamTimeLog"), "");

    // The comparison covers names and contents, the damaged half included; an empty result means
    // no file differs.
    EXPECT_EQ(hallowmere_test::DifferingFiles(MovedAside(), copies), "")
        << "every copy is kept, aside";
    EXPECT_FALSE(std::filesystem::exists(temp_ / "Progress.json")) << "nothing was restored";

    // The present world may still be saved, and a later recording makes a snapshot again.
    ASSERT_TRUE(SaveWorldStores(true));
    EXPECT_EQ(OnDisk("Progress", "gamBank"), 999.0);
    RecordTimeSnapshot();
    EXPECT_EQ(OnDisk("Time_Progress", "gamBank"), 999.0);
    EXPECT_EQ(gam.gamTimeLog, "9:05");
  }
}

// The snapshot is recorded as character 5, but the user is character 9 when going back. The two
// persons trade rows: row 5 takes "Present Self" with the present head 17, and row 9 takes "Past
// Self" but keeps the recorded location 3 and partner 21 of that row.
TEST_F(TimeMachineTest, TheRecordedUsersRowTakesThePresentCharacterWithoutADoubleOfIt) {
  constexpr int kPresent = 9;
  Roster& r = roster;
  r.charName[kUser][kCivilian] = "Past Self";
  r.charName[kPresent][kCivilian] = "Present Self";
  r.charPartner[kPresent] = 21;
  r.charLocation[kPresent] = 3;
  RecordTimeSnapshot();

  // Another career, on another character of the same city.
  gam.gamChar = kPresent;
  r.charLimb[kPresent][kCivilian][kSlotHead] = 17;
  r.charPartner[kPresent] = 0;
  r.charLocation[kPresent] = 25;
  ASSERT_TRUE(RestoreTimeSnapshot());

  EXPECT_EQ(gam.gamChar, kUser);
  // The editor's current character must follow the user back to the recorded row, or it would
  // still point at row 9.
  EXPECT_EQ(editor.editChar, kUser);
  EXPECT_EQ(r.charName[kUser][kCivilian], "Present Self");
  EXPECT_EQ(r.charLimb[kUser][kCivilian][kSlotHead], 17);
  int named = 0;
  // Each comparison adds 0 or 1, so this counts the rows carrying the name. Two would mean the
  // present character was copied into row 5 without row 9 being given to the other person.
  for (int c = 1; c <= no_chars; ++c) named += r.charName[Row(c)][kCivilian] == "Present Self";
  EXPECT_EQ(named, 1) << "two characters with the present character's names";
  // The present character's own row is the recorded user's person now, in its own recorded place.
  EXPECT_EQ(r.charName[kPresent][kCivilian], "Past Self");
  EXPECT_EQ(r.charLocation[kPresent], 3);
  EXPECT_EQ(r.charPartner[kPresent], 21);
}

// The user's feelings are rebuilt from what others feel toward the user, written for the identity
// each of them wears. A stored 2 from someone in civilian identity comes back as 1, and a stored 1
// from someone in super identity as 2; both read as level 1. Signs are kept, and a 5 gives no
// feeling.
TEST_F(TimeMachineTest, TheUsersFeelingsMirrorTheOthersInTheIdentityEachOtherWears) {
  struct Case {
    double theirs;  // v's stored feeling toward the user
    int vWears;     // v's identity in the snapshot
    double mine;    // the user's stored feeling toward v afterwards
    int level;      // as the user's feeling reads toward v in v's identity
  };
  const Case cases[] = {
      {2, kCivilian, 1, 1},    {1, kSuper, 2, 1},          {12, kSuper, 12, 11},
      {11, kCivilian, 11, 11}, {-22, kCivilian, -21, -21}, {-11, kSuper, -12, -11},
      {-2, kSuper, -2, -1},    {0, kSuper, 0, 0},          {5, kCivilian, 0, 0},
  };
  // The cases take rows 40 to 48, one character each and clear of the user's own row 5.
  constexpr int kFirst = 40;
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const std::size_t v = Row(kFirst + static_cast<int>(k));
    roster.charRelationship[v][kUser] = cases[k].theirs;
    roster.charCostume[v] = cases[k].vWears;
    roster.charRelationship[kUser][v] = 11;  // the present feeling goes
  }
  RecordTimeSnapshot();
  ASSERT_TRUE(RestoreTimeSnapshot());
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(k);
    const int v = kFirst + static_cast<int>(k);
    EXPECT_EQ(roster.charRelationship[kUser][Row(v)], cases[k].mine);
    // The stored number has a meaning only together with an identity, so the level is read with
    // the costume the other wears after the restore.
    EXPECT_EQ(GetRelationship(kUser, v, ToWhole(roster.charCostume[Row(v)])), cases[k].level);
  }
}

}  // namespace
