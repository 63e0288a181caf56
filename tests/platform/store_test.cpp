/*
 * Checks the stores: named collections of numbers, texts and tables, changed in memory and flushed
 * to one JSON file each. A typical test opens a store by name, changes and flushes it, then drops
 * the images in memory so that the next opening has to read the file. The files in the folder and
 * the count of logged errors are evidence as much as the values read. Two further fixtures build
 * on the first: one saves several stores as a set and interrupts it, the other plays a second
 * process that holds the folder's lock. The folder, failpoint, crash point and log sink are shared
 * by the whole process, so the fixtures put back what could disturb the next test.
 */
#include "platform/store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/store_folder.h"
#include "test_support.h"

namespace fs = std::filesystem;
using platform::OpenStore;
using platform::StoreValue;

namespace {

// Binary, so that contents can be compared byte for byte. A file that cannot be opened reads as an
// empty text, without an error.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces what the file held. The stream is a temporary that closes at the end of the statement,
// so the contents are in the file when the call returns. It does not make a missing folder.
void WriteAll(const fs::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// Looks for a part of the name, in this folder only, so ".tmp" also finds "x.tmp.corrupt-1". The
// folder has to exist, or the iterator throws.
std::vector<fs::path> FilesIn(const fs::path& dir, const std::string& containing) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find(containing) != std::string::npos)
      found.push_back(entry.path());
  return found;
}

class StoreTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(temp_.ok());
    root_ = temp_.path();
    dir_ = root_ / "stores";
    platform::SetStoreDir(dir_.string());
    // Drops images an earlier test may have left open, which would otherwise answer for stores of
    // the same name.
    platform::CloseAllStores();
    platform::SetFlushFailpointForTests(false);
    // Only lines of error level are kept, so the counts in the tests are not upset by lines of
    // other levels.
    platform::SetLogSink([this](platform::LogLevel level, const std::string& line) {
      if (level == platform::LogLevel::kError) errors_.push_back(line);
    });
  }
  void TearDown() override {
    // The failpoint outlives the fixture and would make the next test's saves fail. The sink goes
    // last because it writes to this object.
    platform::SetFlushFailpointForTests(false);
    platform::CloseAllStores();
    platform::SetLogSink(nullptr);
  }
  // Drops the in-memory images so the next opening reads the file.
  platform::Store& Reopen(const std::string& name) {
    // References and table pointers from before this call are not used again by the tests; they go
    // on with the store returned here.
    platform::CloseAllStores();
    return OpenStore(name);
  }

  hallowmere_test::TempDir temp_{"stores"};
  fs::path root_, dir_;
  std::vector<std::string> errors_;
};

TEST_F(StoreTest, ValuesComeBackFromTheFileAsTheyWereWritten) {
  platform::Store& store = OpenStore("Progress");
  EXPECT_EQ(&store, &OpenStore("Progress")) << "one image per name";
  store.SetNumber("gamBank", 250);
  store.SetNumber("camZoom", -1.25);
  // 2^32 + 0.5 fits neither a 32-bit integer nor a float, so a detour through either would show.
  store.SetNumber("big", 4294967296.5);
  // UTF-8 characters of two and three bytes, and quotes that the file has to escape.
  store.SetText("name", "Zo\xc3\xab \xe2\x98\x85 \"quoted\"");
  StoreValue& boss = store.EnsureTable("mapBoss");
  boss.SetAt(1, StoreValue::Number(12));
  boss.SetAt(3, StoreValue::Number(7));  // 0 and 2 stay absent
  // Setting element 5 stretches the table to six elements, with 4 left absent like 0 and 2.
  StoreValue& limbs = boss.EnsureTableAt(5);
  limbs.SetAt(0, StoreValue::Text("cape"));
  limbs.SetAt(2, StoreValue::Table({StoreValue(), StoreValue::Number(0.5)}));
  store.SetNumber("gone", 1);
  store.Remove("gone");
  EXPECT_EQ(OpenStore("Progress").GetNumber("gamBank"), 250) << "seen before any flush";
  ASSERT_TRUE(store.Flush());
  // A copy, not the pointer, because the stores are closed before it is compared.
  const StoreValue written = *store.GetTable("mapBoss");

  platform::Store& again = Reopen("Progress");
  EXPECT_EQ(again.GetNumber("gamBank"), 250);
  EXPECT_EQ(again.GetNumber("camZoom"), -1.25);
  EXPECT_EQ(again.GetNumber("big"), 4294967296.5);
  EXPECT_EQ(again.GetText("name"), "Zo\xc3\xab \xe2\x98\x85 \"quoted\"");
  EXPECT_FALSE(again.Has("gone"));
  EXPECT_FALSE(again.Has("never"));
  EXPECT_EQ(again.GetNumber("never"), std::nullopt);

  const StoreValue* table = again.GetTable("mapBoss");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Size(), 6);
  EXPECT_EQ(table->At(0), nullptr);
  EXPECT_EQ(table->NumberAt(1), 12);
  EXPECT_EQ(table->At(2), nullptr);
  EXPECT_EQ(table->NumberAt(3), 7);
  // Reading past the end or below zero gives null, just as an element never set does.
  EXPECT_EQ(table->At(99), nullptr);
  EXPECT_EQ(table->At(-1), nullptr);
  const StoreValue* nested = table->TableAt(5);
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->TextAt(0), "cape");
  EXPECT_EQ(nested->At(1), nullptr);
  ASSERT_NE(nested->TableAt(2), nullptr);
  EXPECT_EQ(nested->TableAt(2)->At(0), nullptr);
  EXPECT_EQ(nested->TableAt(2)->NumberAt(1), 0.5);
  EXPECT_EQ(*table, written) << "the reopened table equals the one written";
  // Asking for absent keys and elements logs no error; only a value of the wrong kind does.
  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(FilesIn(dir_, ".tmp").empty());
}

TEST_F(StoreTest, DamagedFileIsMovedAsideAndTheStoreOpensEmpty) {
  const std::string truncated = ReadAll(hallowmere_test::FixturesDir() + "/stores/truncated.json");
  // Besides the fixture: an empty file, a list and a text where an object is expected, and an
  // object with one brace too many. Well-formed JSON of the wrong shape counts as damage too.
  const std::vector<std::string> damaged = {truncated, "", "[1, 2]", "\"text\"", "{\"a\": 1}}"};
  for (const std::string& contents : damaged) {
    SCOPED_TRACE(contents);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteAll(dir_ / "Progress.json", contents);
    errors_.clear();

    platform::Store& store = Reopen("Progress");
    EXPECT_FALSE(store.Has("gamActive"));
    EXPECT_FALSE(store.Has("gamBank"));
    EXPECT_FALSE(errors_.empty());
    std::vector<fs::path> aside = FilesIn(dir_, "Progress.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadAll(aside[0]), contents) << "the damaged file is kept whole";

    // A later damaged file never replaces the first copy, even within the same second.
    store.SetNumber("gamBank", 5);
    // The damaged file has been moved away, so this save makes a fresh Progress.json. The next
    // line damages that one as well, to call for a second copy beside the first.
    ASSERT_TRUE(store.Flush());
    WriteAll(dir_ / "Progress.json", contents);
    Reopen("Progress");
    EXPECT_EQ(FilesIn(dir_, "Progress.json.corrupt-").size(), 2u);
  }
}

// A double ends near 1.8e308, so 1e400 is valid JSON that no double can hold. Treating it as
// damage would cost the player the whole store; it is brought to the nearest limit instead.
TEST_F(StoreTest, NumbersBeyondADoubleReadAsTheLargestOfTheirSign) {
  const double most = std::numeric_limits<double>::max();
  WriteAll(dir_ / "Progress.json",
           "{\"a\": 1e400, \"b\": \"1e400 \\\" -2e999\", \"c\": [[-7E+1000], 0.5, 1e-400],"
           " \"d\": 12}");
  platform::Store& store = Reopen("Progress");
  EXPECT_EQ(store.GetNumber("a"), most);
  // The text holds an escaped quote. A search for numbers that took it for the end of the text
  // would go on to change -2e999 inside it.
  EXPECT_EQ(store.GetText("b"), "1e400 \" -2e999") << "texts are not numbers";
  ASSERT_NE(store.GetTable("c"), nullptr);
  ASSERT_NE(store.GetTable("c")->TableAt(0), nullptr);
  EXPECT_EQ(store.GetTable("c")->TableAt(0)->NumberAt(0), -most);
  EXPECT_EQ(store.GetTable("c")->NumberAt(1), 0.5);
  // Too small is not too large: 1e-400 becomes 0 and adds no line to the two counted below.
  EXPECT_EQ(store.GetTable("c")->NumberAt(2), 0.0);
  EXPECT_EQ(store.GetNumber("d"), 12);
  EXPECT_EQ(errors_.size(), 2u) << "one line for each";
  EXPECT_TRUE(FilesIn(dir_, ".corrupt-").empty());

  // What is no number at all stays damage.
  for (const std::string text : {"{\"a\": 1.e400}", "{\"a\": 1e400e}", "{\"a\": 01e400}"}) {
    SCOPED_TRACE(text);
    WriteAll(dir_ / "Progress.json", text);
    // One has no digit after its point, one a stray letter at its end and one a leading zero, none
    // of which JSON allows. Handling of huge exponents must not let them through.
    EXPECT_FALSE(Reopen("Progress").Has("a"));
    // Gone from its own name because a damaged file is moved aside.
    EXPECT_FALSE(fs::exists(dir_ / "Progress.json"));
  }
}

TEST_F(StoreTest, InterruptedFlushLeavesTheOldFileAndReportsFailure) {
  platform::Store& store = OpenStore("Options");
  store.SetNumber("optMusicVol", 3);
  ASSERT_TRUE(store.Flush());
  const std::string before = ReadAll(dir_ / "Options.json");

  store.SetNumber("optMusicVol", 9);
  platform::SetFlushFailpointForTests(true);
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(errors_.size(), 1u);
  // The whole file is compared, so a half-written or merely reformatted one would fail as well.
  EXPECT_EQ(ReadAll(dir_ / "Options.json"), before);
  // Reopening drops the 9 held in memory; the 3 can only come from the file.
  EXPECT_EQ(Reopen("Options").GetNumber("optMusicVol"), 3);

  platform::SetFlushFailpointForTests(false);
  // The store is opened by name again, since the earlier reference dates from before the stores
  // were closed.
  OpenStore("Options").SetNumber("optMusicVol", 9);
  EXPECT_TRUE(OpenStore("Options").Flush());
  EXPECT_EQ(Reopen("Options").GetNumber("optMusicVol"), 9);
}

TEST_F(StoreTest, FlushThatCannotWriteReportsFailure) {
  // The store folder's place is taken by a plain file: nothing can be written there.
  WriteAll(root_ / "blocked", "x");
  platform::SetStoreDir((root_ / "blocked").string());
  // Clears what naming a plain file as the folder may have logged, so the check below sees lines
  // from opening and flushing alone.
  errors_.clear();
  platform::Store& store = Reopen("System");
  store.SetNumber("gamBootCount", 1);
  EXPECT_FALSE(store.Flush());
  ASSERT_FALSE(errors_.empty());
  EXPECT_NE(errors_.back().find("not saved"), std::string::npos) << errors_.back();
}

TEST_F(StoreTest, ValueOfAnotherKindReadsAsAbsentWithOneLogLine) {
  fs::create_directories(dir_);
  fs::copy_file(hallowmere_test::FixturesDir() + "/stores/odd_kinds.json", dir_ / "Options.json");
  platform::Store& store = Reopen("Options");
  // Booleans and objects are not store values: dropped when read, each logged.
  EXPECT_FALSE(store.Has("optShadows"));
  EXPECT_FALSE(store.Has("optGore"));
  EXPECT_EQ(errors_.size(), 3u) << "two keys and one table element the store cannot hold";
  EXPECT_EQ(FilesIn(dir_, "corrupt").size(), 0u) << "a readable file is not damaged";

  errors_.clear();
  EXPECT_EQ(store.GetNumber("optControl"), std::nullopt);
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_EQ(store.GetText("optControl"), "two");
  EXPECT_EQ(store.GetTable("optControl"), nullptr);
  EXPECT_EQ(store.GetText("camZoom"), std::nullopt);
  EXPECT_EQ(store.GetNumber("camZoom"), 1.5);
  // Three of the five reads ask for the wrong kind: a number and a table from the text "two", and
  // a text from the number 1.5. Each adds one line; the two matching reads add none.
  EXPECT_EQ(errors_.size(), 3u);

  const StoreValue* tutorial = store.GetTable("gamTutorial");
  ASSERT_NE(tutorial, nullptr);
  errors_.clear();
  EXPECT_EQ(tutorial->NumberAt(1), 1);
  EXPECT_EQ(tutorial->NumberAt(2), std::nullopt);  // a text
  EXPECT_EQ(tutorial->NumberAt(3), std::nullopt);  // a table
  EXPECT_EQ(tutorial->NumberAt(4), std::nullopt);  // was false: absent, no line now
  EXPECT_EQ(tutorial->NumberAt(5), 0);
  // The text and the table count. Element 4 was dropped and logged at loading and is now simply
  // absent, and element 5 is a real 0, not a missing value.
  EXPECT_EQ(errors_.size(), 2u);

  // A save over a key of another kind takes the table's place.
  store.EnsureTable("optControl").SetAt(0, StoreValue::Number(1));
  EXPECT_EQ(store.GetTable("optControl")->NumberAt(0), 1);
}

// JSON has no way to write NaN or an infinity, so they are replaced before they can make the file
// unreadable.
TEST_F(StoreTest, NonFiniteNumbersAreKeptAsZero) {
  const double kInf = std::numeric_limits<double>::infinity();
  const std::vector<double> values = {std::nan(""), kInf, -kInf};
  platform::Store& store = OpenStore("Items");
  StoreValue& table = store.EnsureTable("stock");
  for (size_t i = 0; i < values.size(); ++i) {
    std::string key = "n" + std::to_string(i);
    store.SetNumber(key, values[i]);
    table.SetAt(static_cast<int>(i), StoreValue::Number(values[i]));
  }
  // Each of the three values is stored twice, under a key and in the table, and each time is
  // logged: 6 lines.
  EXPECT_EQ(errors_.size(), 2 * values.size());
  ASSERT_TRUE(store.Flush());
  platform::Store& again = Reopen("Items");
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(again.GetNumber("n" + std::to_string(i)), 0) << "present, not absent";
    EXPECT_EQ(again.GetTable("stock")->NumberAt(static_cast<int>(i)), 0);
  }
}

// A store's name becomes part of a file name, so separators and dots could lead out of the folder.
// Refusal still yields a working store, so that callers need not handle a missing one.
TEST_F(StoreTest, NamesThatWouldLeaveTheFolderAreRefused) {
  for (const std::string name : {"../Escape", "a/b", "a\\b", "..", ""}) {
    SCOPED_TRACE(name);
    errors_.clear();
    platform::Store& store = OpenStore(name);
    store.SetNumber("k", 1);
    EXPECT_EQ(store.GetNumber("k"), 1) << "still usable in memory";
    EXPECT_FALSE(store.Flush());
    // Opening, setting, reading and flushing give two lines in all for each name.
    EXPECT_EQ(errors_.size(), 2u);
  }
  // These are the places the names would lead to: "../Escape" goes from the stores folder up into
  // root_, and "a/b" needs a folder a inside it.
  EXPECT_FALSE(fs::exists(root_ / "Escape.json"));
  EXPECT_FALSE(fs::exists(dir_ / "a"));
}

TEST_F(StoreTest, BadTableIndicesAreRefused) {
  platform::Store& store = OpenStore("Characters");
  StoreValue& table = store.EnsureTable("charName");
  EXPECT_FALSE(table.SetAt(-1, StoreValue::Number(1)));
  // Setting an element stretches the table up to it, so this index would call for about two
  // thousand million elements.
  EXPECT_FALSE(table.SetAt(std::numeric_limits<int>::max(), StoreValue::Number(1)));
  // A refused index leaves the table as it was, not stretched.
  EXPECT_EQ(table.Size(), 0);
  StoreValue text = StoreValue::Text("x");
  EXPECT_FALSE(text.SetAt(0, StoreValue::Number(1))) << "only a table has elements";
  EXPECT_EQ(errors_.size(), 3u);
}

TEST_F(StoreTest, AFileThatCannotBeReadIsLeftAndNeverSavedOver) {
  // A folder where the file should be, and a file far too large to be a store of ours: neither
  // says its contents are bad, so neither is moved aside, and nothing is written over them.
  fs::create_directories(dir_ / "Progress.json" / "inside");
  WriteAll(dir_ / "Characters.json", "{}");
  // Grows the small file to one byte past the limit, the smallest size that has to be refused.
  fs::resize_file(dir_ / "Characters.json", platform::kMaxStoreBytes + 1);
  for (const std::string name : {"Progress", "Characters"}) {
    SCOPED_TRACE(name);
    errors_.clear();
    platform::Store& store = Reopen(name);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("not saved"), std::string::npos) << errors_[0];
    // The store still takes values in memory; only saving is barred.
    store.SetNumber("gamBank", 5);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush()) << "not for the rest of the run";
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "Progress.json" / "inside"));
  EXPECT_EQ(fs::file_size(dir_ / "Characters.json"), platform::kMaxStoreBytes + 1);
  EXPECT_TRUE(FilesIn(dir_, "corrupt").empty());
  EXPECT_TRUE(FilesIn(dir_, ".tmp").empty());
}

TEST_F(StoreTest, AStoreTooLargeToBeReadBackIsNotSaved) {
  platform::Store& store = OpenStore("Progress");
  store.SetNumber("gamBank", 1);
  ASSERT_TRUE(store.Flush());
  // The text alone is as long as the largest file allowed, so with its key and quotes the file
  // must be larger. Written out, it could not be read at the next start.
  store.SetText("huge", std::string(platform::kMaxStoreBytes, 'x'));
  errors_.clear();
  EXPECT_FALSE(store.Flush());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("larger than"), std::string::npos) << errors_[0];
  EXPECT_FALSE(Reopen("Progress").Has("huge")) << "the file saved before stays";
  EXPECT_EQ(OpenStore("Progress").GetNumber("gamBank"), 1);
}

// The world's stores saved as one set, interrupted at each point a crash could strike.
class StoreSetTest : public StoreTest {
 protected:
  void TearDown() override {
    // The crash point is shared by the process and must be off before the next test saves a set.
    platform::SetStoreSetCrashPointForTests(0);
    StoreTest::TearDown();
  }
  // Saves gamBank = value into each store of the set as one.
  bool SaveAll(double value) {
    // Begin and commit must enclose the flushes. The answer of each Flush is dropped, because only
    // the commit tells whether the set as a whole was saved.
    platform::BeginStoreSet();
    for (const char* name : kNames) {
      platform::Store& store = OpenStore(name);
      store.SetNumber("gamBank", value);
      store.Flush();
    }
    return platform::CommitStoreSet();
  }
  // What a fresh start reads from each store.
  std::vector<double> Read() {
    // With the images gone and the folder named anew, opening the stores has to settle whatever an
    // interrupted set left behind before any value is read.
    platform::CloseAllStores();
    platform::SetStoreDir(dir_.string());
    // A store without the number gives -1, which no test saves, so absent cannot be mistaken for
    // old or new.
    std::vector<double> values;
    for (const char* name : kNames)
      values.push_back(OpenStore(name).GetNumber("gamBank").value_or(-1));
    return values;
  }
  // Read returns its values in this order, so index 0 is Progress, 2 is Items and 3 is Weapons.
  static constexpr const char* kNames[] = {"Progress", "Characters", "Items", "Weapons", "Tunnels"};
};

TEST_F(StoreSetTest, ACrashAnywhereLeavesTheWholeOldSetOrTheWholeNewOne) {
  const std::vector<double> old(5, 1), fresh(5, 2);
  struct Case {
    int crashPoint;
    std::vector<double> after;
  };
  // Point 1 strikes before the set is recorded as complete, so the old values stand. From point 2
  // on the record exists and the next start finishes the set. Point 0 is no crash at all.
  for (const Case& c : std::vector<Case>{{1, old}, {2, fresh}, {3, fresh}, {0, fresh}}) {
    SCOPED_TRACE(c.crashPoint);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_TRUE(SaveAll(1));
    platform::SetStoreSetCrashPointForTests(c.crashPoint);
    // The commit reports failure at points 2 and 3 too, although the next start brings the new
    // values: false means not finished now, not that the old set will stay.
    EXPECT_EQ(SaveAll(2), c.crashPoint == 0);
    // Switched off before reading, so that the next start can finish the set undisturbed.
    platform::SetStoreSetCrashPointForTests(0);
    EXPECT_EQ(Read(), c.after);
    EXPECT_TRUE(FilesIn(dir_, ".tmp").empty()) << "the start cleans up";
    EXPECT_TRUE(FilesIn(dir_, "SaveSet").empty());
  }
}

TEST_F(StoreSetTest, AStoreThatCannotBeSavedKeepsTheWholeSetOld) {
  ASSERT_TRUE(SaveAll(1));
  fs::remove(dir_ / "Weapons.json");
  fs::create_directories(dir_ / "Weapons.json");  // unreadable: never saved over
  // Weapons must be opened afresh to meet the folder in its place; the image from the first save
  // would not know of it.
  platform::CloseAllStores();
  errors_.clear();
  EXPECT_FALSE(SaveAll(2));
  EXPECT_FALSE(errors_.empty());
  // Weapons is the fourth and has no file to read, hence -1. The others keep 1 although they could
  // have been saved: one store that fails holds back the whole set.
  EXPECT_EQ(Read(), (std::vector<double>{1, 1, 1, -1, 1}));
  EXPECT_TRUE(FilesIn(dir_, ".tmp").empty());
  EXPECT_TRUE(fs::is_directory(dir_ / "Weapons.json"));

  // A test failpoint stops the set the same way.
  fs::remove_all(dir_ / "Weapons.json");
  platform::SetFlushFailpointForTests(true);
  EXPECT_FALSE(SaveAll(3));
  platform::SetFlushFailpointForTests(false);
  // The folder was removed and no set has been saved since, so Weapons is still absent.
  EXPECT_EQ(Read(), (std::vector<double>{1, 1, 1, -1, 1}));
}

TEST_F(StoreSetTest, LeftoversOfASetNotRecordedAsCompleteAreDiscarded) {
  ASSERT_TRUE(SaveAll(1));
  platform::CloseAllStores();
  WriteAll(dir_ / "Progress.json.tmp", "{\"gamBank\": 9}");
  // The record under its temporary name was itself never finished, so the set counts as not
  // complete and the 9 is never put in place.
  WriteAll(dir_ / "SaveSet.pending.tmp", "Progress.json\n");
  WriteAll(dir_ / "notes.tmp", "not ours");
  EXPECT_EQ(Read(), (std::vector<double>(5, 1)));
  EXPECT_FALSE(fs::exists(dir_ / "Progress.json.tmp"));
  EXPECT_FALSE(fs::exists(dir_ / "SaveSet.pending.tmp"));
  EXPECT_TRUE(fs::exists(dir_ / "notes.tmp")) << "only the stores' own files are removed";

  // A record that names anything but store files of the folder is damage: nothing is renamed.
  for (const std::string record : {"../Progress.json\n", "Progress.txt\n", "\n\n"}) {
    SCOPED_TRACE(record);
    WriteAll(dir_ / "Progress.json.tmp", "{\"gamBank\": 9}");
    // Under its final name the record counts as complete, so its contents alone must give it away:
    // a path out of the folder, a name that does not end in .json, or no name at all.
    WriteAll(dir_ / "SaveSet.pending", record);
    errors_.clear();
    EXPECT_EQ(Read(), (std::vector<double>(5, 1)));
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_FALSE(fs::exists(dir_ / "SaveSet.pending"));
    // The temporary file goes along with the bad record, so no later start can pick up the 9.
    EXPECT_FALSE(fs::exists(dir_ / "Progress.json.tmp"));
  }
}

// A record that can never be finished because of what it names, before any of its files was put
// in place: that save is discarded, what it names is kept aside, and saves go on.
TEST_F(StoreSetTest, ASaveThatCanNeverBeFinishedIsDiscardedBeforeAnyFileIsInPlace) {
  ASSERT_TRUE(SaveAll(1));
  platform::CloseAllStores();
  struct Case {
    const char* what;
    // Runs after the temporary files of Progress and Tunnels are written and before the record, so
    // that the record names something that cannot be put in place.
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"a temporary file that is a folder",
       [this] { fs::create_directories(dir_ / "Items.json.41.tmp"); }},
      {"a store file that is a folder",
       [this] {
         WriteAll(dir_ / "Items.json.41.tmp", "{\"gamBank\": 9}");
         fs::remove(dir_ / "Tunnels.json");
         // A file cannot be renamed over a folder, so here the temporary files are all good and
         // the obstacle is the place Tunnels should go.
         fs::create_directories(dir_ / "Tunnels.json" / "inside");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteAll(dir_ / "Progress.json.41.tmp", "{\"gamBank\": 9}");
    WriteAll(dir_ / "Tunnels.json.41.tmp", "{\"gamBank\": 9}");
    c.spoil();
    // One line for each store: its file, a tab, its temporary file. Progress comes first and is
    // sound, so the old value read back shows that it was not put in place before the trouble with
    // a later entry was met.
    WriteAll(dir_ / "SaveSet.pending",
             "Progress.json\tProgress.json.41.tmp\nItems.json\tItems.json.41.tmp\n"
             "Tunnels.json\tTunnels.json.41.tmp\n");
    errors_.clear();
    const std::vector<double> read = Read();
    EXPECT_EQ(read[0], 1) << "the old Progress stands";
    // Tunnels is not checked, since in the second case its file is a folder and reads as absent.
    EXPECT_EQ(read[2], 1);
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_[0].find("none of its files was put in place, so that save is discarded"),
              std::string::npos)
        << errors_[0];
    EXPECT_FALSE(fs::exists(dir_ / "SaveSet.pending"));
    EXPECT_EQ(FilesIn(dir_, ".41.tmp.corrupt-").size(), 3u) << "what it names is kept aside";
    // The search for ".tmp" finds the copies kept aside too. Equal counts therefore mean that no
    // temporary file is left under its own name.
    EXPECT_EQ(FilesIn(dir_, ".tmp").size(), FilesIn(dir_, ".tmp.corrupt-").size());

    // The next start meets nothing of it, and saves are made.
    errors_.clear();
    Read();
    // In the second case Tunnels.json is still a folder and may be logged as unreadable. What must
    // not come back is the line about the interrupted save.
    EXPECT_TRUE(errors_.empty() || errors_[0].find("interrupted save") == std::string::npos);
    // Clears the way for the save below, which also sets every store back to 1 for the next case.
    fs::remove_all(dir_ / "Tunnels.json");
    platform::CloseAllStores();
    EXPECT_TRUE(SaveAll(1));
    // Otherwise the next case would count these copies among its three. In the first case one of
    // them is a folder, which is why remove_all is used.
    for (const fs::path& aside : FilesIn(dir_, ".corrupt-")) fs::remove_all(aside);
  }
}

}  // namespace

namespace {

// One game per store folder: the folder is locked for the run, and a folder another process
// holds is left exactly as it is.
class StoreFolderLockTest : public StoreTest {
 protected:
  // Holds the folder's lock as another running copy of the game would (a lock of its own open
  // file, which the store layer's open file cannot share).
  int HoldAsAnotherCopy() {
    const int fd = open((dir_ / "Hallowmere.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    EXPECT_GE(fd, 0);
    // Without waiting, a lock the store layer still holds fails the check at once instead of
    // hanging the test. The folder has to be let go of before this is called.
    EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    // The caller owns the descriptor, and closing it is what gives up the lock.
    return fd;
  }
  // Lets go of the folder and leaves it where no lock file can be made; the claim finds it
  // unusable.
  void MakeUnlockable() {
    // Leaves root_ as the store folder, so a test has to claim dir_ again afterwards. The folder
    // put in place of the lock file cannot be opened for writing, so no lock can be taken.
    platform::SetStoreDir(root_.string());
    fs::remove(dir_ / "Hallowmere.lock");
    fs::create_directories(dir_ / "Hallowmere.lock");
    platform::CloseAllStores();
  }
  // Every file of the folder with its contents.
  std::vector<std::pair<std::string, std::string>> Contents() const {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::directory_iterator(dir_))
      files.emplace_back(entry.path().filename().string(), ReadAll(entry.path()));
    // A folder is listed in no fixed order; sorted, two listings can be compared.
    std::sort(files.begin(), files.end());
    return files;
  }
};

TEST_F(StoreFolderLockTest, AFolderAnotherCopyHoldsIsNeitherReadNorTouched) {
  ASSERT_TRUE(OpenStore("Progress").Flush());
  platform::CloseAllStores();
  platform::SetStoreDir(root_.string());  // lets go of the folder
  // What the other copy is in the middle of: a set recorded as complete, and a lone leftover.
  WriteAll(dir_ / "Progress.json", "{\"gamBank\": 1}");
  // The file holds 1 and the recorded temporary file 2, so the value read later tells whether the
  // set was finished. The file for Items is in no record and should only be cleaned away.
  WriteAll(dir_ / "Progress.json.77.tmp", "{\"gamBank\": 2}");
  WriteAll(dir_ / "Items.json.77.tmp", "{\"gamBank\": 2}");
  WriteAll(dir_ / "SaveSet.pending", "Progress.json\tProgress.json.77.tmp\n");
  // The lock file has to be there already: one made by HoldAsAnotherCopy would count as a change.
  const auto before = Contents();
  const int other = HoldAsAnotherCopy();

  std::string reason;
  EXPECT_EQ(platform::ClaimStoreDir(dir_.string(), &reason), platform::StoreDirClaim::kInUse);
  EXPECT_NE(reason.find("Another copy of Hallowmere is running"), std::string::npos) << reason;
  EXPECT_FALSE(OpenStore("Progress").Has("gamBank")) << "read while another copy saves";
  OpenStore("Progress").SetNumber("gamBank", 3);
  EXPECT_FALSE(OpenStore("Progress").Flush());
  // Covers names and contents, so neither finishing the set, cleaning up nor the refused save may
  // have left a trace.
  EXPECT_EQ(Contents(), before);

  // Once that copy has ended, the folder is this one's: the set is finished, the rest cleaned.
  close(other);
  // The Progress opened while the folder was held contains a 3 in memory, which would answer
  // instead of the file.
  platform::CloseAllStores();
  EXPECT_EQ(platform::ClaimStoreDir(dir_.string()), platform::StoreDirClaim::kHeld);
  EXPECT_EQ(OpenStore("Progress").GetNumber("gamBank"), 2);
  EXPECT_TRUE(FilesIn(dir_, ".tmp").empty());
  EXPECT_TRUE(FilesIn(dir_, "SaveSet").empty());
}

TEST_F(StoreFolderLockTest, TemporaryFilesAreNamedForTheirProcess) {
  // A set stopped after its record, as a crash would: its files carry this process's number.
  platform::SetStoreSetCrashPointForTests(2);
  platform::BeginStoreSet();
  OpenStore("Progress").SetNumber("gamBank", 4);
  OpenStore("Progress").Flush();
  EXPECT_FALSE(platform::CommitStoreSet());
  platform::SetStoreSetCrashPointForTests(0);
  const std::string own = "Progress.json." + std::to_string(getpid()) + ".tmp";
  EXPECT_TRUE(fs::exists(dir_ / own));
  // The record names only the stores flushed between begin and commit, here a single one.
  EXPECT_EQ(ReadAll(dir_ / "SaveSet.pending"), "Progress.json\t" + own + "\n");

  // The next save of the same run finishes that one first, then saves its own.
  platform::BeginStoreSet();
  OpenStore("Items").SetNumber("gamBank", 5);
  OpenStore("Items").Flush();
  // If this commit merely replaced the earlier record, the 4 saved to Progress would be lost.
  EXPECT_TRUE(platform::CommitStoreSet());
  platform::CloseAllStores();
  EXPECT_EQ(OpenStore("Progress").GetNumber("gamBank"), 4);
  EXPECT_EQ(OpenStore("Items").GetNumber("gamBank"), 5);
  EXPECT_TRUE(FilesIn(dir_, ".tmp").empty());
  EXPECT_TRUE(FilesIn(dir_, "SaveSet").empty());
}

TEST_F(StoreFolderLockTest, AFolderThatCannotBeLockedIsReadButNotSaved) {
  WriteAll(dir_ / "Progress.json", "{\"gamBank\": 6}");
  MakeUnlockable();
  EXPECT_EQ(platform::ClaimStoreDir(dir_.string()), platform::StoreDirClaim::kUnusable);
  // Unlike a folder in use, one that cannot be locked is still read, so an earlier save can be
  // loaded.
  EXPECT_EQ(OpenStore("Progress").GetNumber("gamBank"), 6);
  OpenStore("Progress").SetNumber("gamBank", 7);
  EXPECT_FALSE(OpenStore("Progress").Flush());
  // Shows that the 7 lived only in memory: read afresh, the file still gives 6.
  platform::CloseAllStores();
  EXPECT_EQ(OpenStore("Progress").GetNumber("gamBank"), 6);
  fs::remove(dir_ / "Hallowmere.lock");
}

// Only the folder's holder moves its files: a damaged group in a folder that cannot be locked
// stays as it is, and none of it is saved over.
TEST_F(StoreFolderLockTest, ADamagedGroupInAFolderThatCannotBeLockedStaysWhereItIs) {
  WriteAll(dir_ / "Progress.json", "{\"gamBank\": 6}");
  WriteAll(dir_ / "Items.json", "{\"gamBank\": ");
  MakeUnlockable();
  ASSERT_EQ(platform::ClaimStoreDir(dir_.string()), platform::StoreDirClaim::kUnusable);
  const std::vector<std::string> group = {"Progress", "Items"};
  const std::vector<platform::DamagedStore> damaged = platform::FindDamagedStores(group);
  // Only Items, cut off after its colon, is reported; Progress is in the group but reads well.
  ASSERT_EQ(damaged.size(), 1u);
  EXPECT_EQ(damaged[0].name, "Items");
  EXPECT_FALSE(
      platform::MoveStoreGroupAside(group, damaged, platform::AfterMovingAside::kSaveAnew));
  EXPECT_TRUE(FilesIn(dir_, ".corrupt-").empty());
  // Saving anew was asked for, but since nothing was moved aside a save would destroy the damaged
  // file. Progress is refused as well, though its own file is good.
  EXPECT_FALSE(OpenStore("Items").Flush());
  EXPECT_FALSE(OpenStore("Progress").Flush());
  EXPECT_EQ(ReadAll(dir_ / "Items.json"), "{\"gamBank\": ");
  EXPECT_EQ(ReadAll(dir_ / "Progress.json"), "{\"gamBank\": 6}");
  fs::remove(dir_ / "Hallowmere.lock");
}

}  // namespace
