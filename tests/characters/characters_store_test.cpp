/*
 * Checks that characters survive being saved to the Characters store and loaded back, also when
 * stored entries are absent, damaged or out of range. ForEachStoredNumber walks the stored numbers
 * of one character in a fixed order; FillCharacter writes a computed value at each step and
 * ExpectCharacter walks the same way to compare. A typical test fills and saves the roster,
 * restarts so that the next read has to come from the file, and loads again, often over different
 * values so that a kept element can be told from a loaded one. The offset passed along marks which
 * filling a value came from.
 */
#include "characters/characters_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "characters/character_record.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "platform/log.h"
#include "platform/store.h"
#include "test_support.h"

namespace {

using platform::OpenStore;
using platform::StoreValue;

// Every number the store keeps for character c, by key, in the store's shapes.
// The element of a list is [i], of a nested entry [i][j].
using Visit = std::function<void(const char* key, int i, int j, double& element)>;
// The order of the calls matters: FillCharacter and ExpectCharacter number the visits as they go
// and derive each value from that number, so both must take the same path. The element is passed
// by reference, letting a visitor write it or compare its address.
void ForEachStoredNumber(int c, const Visit& visit) {
  auto value = [&](const char* key, std::vector<double>& rows) { visit(key, 0, 0, rows[c]); };
  auto list = [&](const char* key, auto& rows, int first, int last) {
    for (int i = first; i <= last; ++i) visit(key, i, 0, rows[c][i]);
  };
  // For two-level tables the visitor gets the outer index as i and the inner one as j. The outer
  // index runs from 1 to 2, for the two identities or the two ground ends; outer index 0 is not
  // visited.
  auto nested = [&](const char* key, auto& rows, int first, int last) {
    for (int outer = 1; outer <= 2; ++outer)
      for (int i = first; i <= last; ++i) visit(key, outer, i, rows[c][outer][i]);
  };
  Roster& r = roster;
  value("charGender", r.charGender);
  value("charHome", r.charHome);
  list("charStat", r.charStat, 1, 8);
  value("charCostume", r.charCostume);
  nested("charLimb", r.charLimb, 1, 32);
  nested("charScale", r.charScale, 0, 13);
  nested("charR", r.charR, 1, 32);
  nested("charG", r.charG, 1, 32);
  nested("charB", r.charB, 1, 32);
  list("charEyes", r.charEyes, 1, 2);
  list("charMove", r.charMove, 1, 10);
  nested("charGroundMove", r.charGroundMove, 1, 5);
  list("charAttack", r.charAttack, 0, 5);
  list("charCrush", r.charCrush, 1, 5);
  list("charStance", r.charStance, 1, 2);
  using Values = std::initializer_list<std::pair<const char*, std::vector<double>*>>;
  for (auto [key, rows] : Values{{"charTransform", &r.charTransform},
                                 {"charTransformed", &r.charTransformed},
                                 {"charTrigger", &r.charTrigger},
                                 {"charFlight", &r.charFlight},
                                 {"charProp", &r.charProp},
                                 {"charLocation", &r.charLocation},
                                 {"charX", &r.charX},
                                 {"charY", &r.charY},
                                 {"charDir", &r.charDir},
                                 {"charAnim", &r.charAnim},
                                 {"charAnimFrame", &r.charAnimFrame},
                                 {"charHolding", &r.charHolding},
                                 {"charBag", &r.charBag},
                                 {"charCarrying", &r.charCarrying},
                                 {"charPlatform", &r.charPlatform},
                                 {"charSeat", &r.charSeat},
                                 {"charHealth", &r.charHealth},
                                 {"charHP", &r.charHP},
                                 {"charDT", &r.charDT},
                                 {"charBlind", &r.charBlind},
                                 {"charDizzy", &r.charDizzy},
                                 {"charBlood", &r.charBlood},
                                 {"charInjured", &r.charInjured},
                                 {"charDead", &r.charDead},
                                 {"charFuel", &r.charFuel},
                                 {"charMental", &r.charMental},
                                 {"charToiletTim", &r.charToiletTim},
                                 {"charTeam", &r.charTeam},
                                 {"charPartner", &r.charPartner},
                                 {"charLover", &r.charLover},
                                 {"charFriend", &r.charFriend},
                                 {"charEnemy", &r.charEnemy}})
    value(key, *rows);
  list("charRelationship", r.charRelationship, 1, no_chars);
  list("charKnowledge", r.charKnowledge, 1, no_chars);
  list("charHistory", r.charHistory, 1, no_chars);
  value("charAttacker", r.charAttacker);
  value("charPromo", r.charPromo);
  value("charPromoVariable", r.charPromoVariable);
}

// The arsenal list an element must be one of; empty for any other key.
std::span<const int> ArsenalListOf(const std::string& key, int i) {
  // Made once on the first call and kept until the program ends, so a returned span, which owns
  // nothing, may point into it.
  static const ArsenalLists lists = MoveArsenalLists();
  if (key == "charMove") return lists.move;
  // Here i is the ground end, since the slot is in j, but for charAttack and charCrush it is the
  // slot itself.
  if (key == "charGroundMove") return lists.ground[i];
  if (key == "charAttack") return lists.attack[i];
  if (key == "charCrush") return lists.crush[i];
  return {};
}

// A value of its own for every stored element (and each offset 0, 0.5 or 5), within what the
// element may hold, with a fraction a short decimal form would lose.
double FillValue(const std::string& key, int i, int c, int index, double offset) {
  const std::span<const int> list = ArsenalListOf(key, i);
  // The offset moves the pick by 0, 1 or 10 places: character 7 at index 9 with offset 0.5 takes
  // entry (7 + 9 + 1) % size, so the value stays in the list whatever its length.
  if (!list.empty()) return list[static_cast<size_t>(c + index + int(offset * 2)) % list.size()];
  double base = 0;  // the lowest whole value every element of the key may hold
  if (key == "charStat") base = 50;
  if (key == "charScale") base = 50;
  if (key == "charCostume" || key == "charStance") base = 1;
  // For a key with base 0, character 7 at index 12 with offset 0.5 gives 0.05 + 0.007012 + about
  // 0.00000003, so character, element and filling each leave a mark.
  return base + offset / 10 + (c * 1000 + index) / 1e6 + 1.0 / 3e7;
}

void FillCharacter(int c, double offset) {
  int index = 0;
  ForEachStoredNumber(c, [&](const char* key, int i, int, double& element) {
    element = FillValue(key, i, c, index++, offset);
  });
  roster.charName[c][1] = "Civilian " + std::to_string(c) + std::to_string(offset);
  roster.charName[c][2] = "Super " + std::to_string(c) + std::to_string(offset);
}

void ExpectCharacter(int c, double offset) {
  int index = 0;
  ForEachStoredNumber(c, [&](const char* key, int i, int, double& element) {
    EXPECT_EQ(element, FillValue(key, i, c, index++, offset)) << key << " of " << c;
  });
  EXPECT_EQ(roster.charName[c][1], "Civilian " + std::to_string(c) + std::to_string(offset));
  EXPECT_EQ(roster.charName[c][2], "Super " + std::to_string(c) + std::to_string(offset));
}

class CharactersStoreTest : public hallowmere_test::StoresFolderTest {
 protected:
  // A new run: the in-memory images go, the roster starts afresh, the files stay.
  void Restart() {
    // Closing the stores makes the next OpenStore go back to the file; without it a test could
    // pass on memory alone.
    platform::CloseAllStores();
    ResetGameState();
  }
  void SaveFilledRoster(double offset) {
    for (int c = 1; c <= no_chars; ++c) FillCharacter(c, offset);
    // Character 0 stands for the whole roster; a number from 1 up saves that character alone.
    ASSERT_TRUE(SaveDeviceChars(0));
  }
};

TEST_F(CharactersStoreTest, RoundTripReproducesEveryStoredField) {
  SaveFilledRoster(0);
  EXPECT_EQ(log_.front(), "Saving characters to device");

  Restart();
  std::set<std::string> keys = {"charName"};
  ForEachStoredNumber(1, [&](const char* key, int, int, double&) { keys.insert(key); });
  for (const std::string& key : keys) EXPECT_TRUE(OpenStore("Characters").Has(key)) << key;

  LoadDeviceChars();
  EXPECT_EQ(log_.back(), "Loading characters from device");
  for (int c = 1; c <= no_chars; ++c) ExpectCharacter(c, 0);
  EXPECT_EQ(gam.loadedDeviceChars, 1);
  // Nothing of row 0, identity 0 or the unsaved fields comes back.
  EXPECT_TRUE(std::isnan(roster.charHealth[0]));
  EXPECT_TRUE(std::isnan(roster.charLimb[1][0][1]));
  EXPECT_TRUE(std::isnan(roster.charRole[1]));
}

TEST_F(CharactersStoreTest, NeverWrittenElementsStayAbsent) {
  // A fresh roster is all absent: saved and read back over values, it changes none of them
  // but charTransformed, the one field an absent entry resets.
  ASSERT_TRUE(SaveDeviceChars(0));
  Restart();
  // Offset 5 puts a known number over each stored field, so an absent entry read back as NaN or 0
  // would show.
  for (int c = 1; c <= no_chars; ++c) FillCharacter(c, 5);
  LoadDeviceChars();
  for (int c = 1; c <= no_chars; ++c) {
    int index = 0;
    ForEachStoredNumber(c, [&](const char* key, int i, int, double& element) {
      const double expected =
          std::string(key) == "charTransformed" ? 0 : FillValue(key, i, c, index, 5);
      EXPECT_EQ(element, expected) << key << " of " << c;
      // The increment stands apart from FillValue because the conditional skips that call for
      // charTransformed, and the count must advance all the same.
      ++index;
    });
  }
}

TEST_F(CharactersStoreTest, SavingOneCharacterChangesOnlyItsEntries) {
  SaveFilledRoster(0);
  // Character 8 changes too but is not saved, so after loading it must show the old filling.
  for (int c : {7, 8}) FillCharacter(c, 0.5);
  ASSERT_TRUE(SaveDeviceChars(7));

  Restart();
  LoadDeviceChars();
  for (int c = 1; c <= no_chars; ++c) ExpectCharacter(c, c == 7 ? 0.5 : 0);
}

TEST_F(CharactersStoreTest, AbsentEntriesKeepTheRosterExceptTransformed) {
  SaveFilledRoster(0);
  platform::Store& store = OpenStore("Characters");
  store.EnsureTable("charHealth").SetAt(5, StoreValue());                  // one value
  store.EnsureTable("charStat").EnsureTableAt(6).SetAt(2, StoreValue());   // one list element
  store.EnsureTable("charLimb").EnsureTableAt(6).SetAt(2, StoreValue());   // one identity
  store.EnsureTable("charHistory").SetAt(9, StoreValue::Text("damaged"));  // of the wrong kind
  store.Remove("charTransformed");                                         // a whole key
  // The edits live in memory until they are flushed, and Restart drops that memory.
  ASSERT_TRUE(store.Flush());

  Restart();
  for (int c = 1; c <= no_chars; ++c) FillCharacter(c, 0.5);  // the values before the read
  // The elements expected to keep their value are recognised by address. The set is built after
  // Restart, because resetting the roster may move its storage, and loading must then write in
  // place.
  std::set<const double*> kept = {&roster.charHealth[5], &roster.charStat[6][2]};
  for (int slot = 1; slot <= kSlotCount; ++slot) kept.insert(&roster.charLimb[6][2][slot]);
  for (int other = 1; other <= no_chars; ++other) kept.insert(&roster.charHistory[9][other]);
  LoadDeviceChars();

  for (int c : {4, 5, 6, 9}) {
    int index = 0;
    ForEachStoredNumber(c, [&](const char* key, int i, int, double& element) {
      // Elements in the set must still show the 0.5 filling from before the load, and the others
      // the stored filling with offset 0. Character 4 has no damaged entry of its own, apart from
      // the removed key, and serves as the control.
      double expected = FillValue(key, i, c, index++, kept.count(&element) ? 0.5 : 0);
      if (std::string(key) == "charTransformed") expected = 0;
      EXPECT_EQ(element, expected) << key << " of " << c;
    });
  }
}

TEST_F(CharactersStoreTest, ValuesOutsideTheirRangesAreHeldAndLogged) {
  SaveFilledRoster(0);
  platform::Store& store = OpenStore("Characters");
  auto value = [&](const char* key, int c, double v) {
    store.EnsureTable(key).SetAt(c, StoreValue::Number(v));
  };
  auto list = [&](const char* key, int c, int i, double v) {
    store.EnsureTable(key).EnsureTableAt(c).SetAt(i, StoreValue::Number(v));
  };
  auto nested = [&](const char* key, int c, int i, int j, double v) {
    store.EnsureTable(key).EnsureTableAt(c).EnsureTableAt(i).SetAt(j, StoreValue::Number(v));
  };
  value("charLocation", 12, -3);
  value("charLocation", 13, 1e9);
  // This is far beyond what an int holds, so the range has to be tested on the double; converting
  // first would be undefined.
  value("charHealth", 12, 1e308);
  value("charFuel", 12, -40);
  value("charX", 12, 1e300);
  value("charDir", 12, 5);
  value("charPartner", 12, no_chars + 1);
  list("charStat", 12, 1, 10);   // civilian: 50-99
  list("charStat", 12, 6, 500);  // super: 50-200
  list("charMove", 12, 1, 12345);
  nested("charR", 12, 1, 3, 9);
  nested("charLimb", 12, 1, kSlotHairstyle, no_hairstyles + 1);
  nested("charScale", 12, 2, 0, 5);
  ASSERT_TRUE(store.Flush());

  Restart();
  // These are set after the restart and differ from the stored values, so a kept field can be told
  // from a loaded one. Health, fuel and stats need no such value, because they are held to a limit
  // instead.
  roster.charLocation[12] = 7;
  roster.charLocation[13] = 8;
  roster.charX[12] = 250;
  roster.charDir[12] = -1;
  roster.charPartner[12] = 0;
  roster.charMove[12][1] = 0;
  roster.charR[12][1][3] = 1.5;
  roster.charLimb[12][1][kSlotHairstyle] = 3;
  roster.charScale[12][2][0] = 100;
  LoadDeviceChars();

  // A reference or a look keeps what the roster file gave it.
  EXPECT_EQ(roster.charLocation[12], 7);
  EXPECT_EQ(roster.charLocation[13], 8);
  EXPECT_EQ(roster.charX[12], 250);
  EXPECT_EQ(roster.charDir[12], -1);
  EXPECT_EQ(roster.charPartner[12], 0);
  EXPECT_EQ(roster.charMove[12][1], 0);
  EXPECT_EQ(roster.charR[12][1][3], 1.5);
  EXPECT_EQ(roster.charLimb[12][1][kSlotHairstyle], 3);
  EXPECT_EQ(roster.charScale[12][2][0], 100);
  // An amount is held to the nearer end.
  EXPECT_EQ(roster.charHealth[12], 10000);
  EXPECT_EQ(roster.charFuel[12], 0);
  EXPECT_EQ(roster.charStat[12][1], 50);
  EXPECT_EQ(roster.charStat[12][6], 200);
  // The other characters are read as stored.
  ExpectCharacter(14, 0);
  // The lines name the key, the character and then any inner indices: charR 12 1 3 is character
  // 12, identity 1, slot 3. The ending tells the two treatments apart, kept as it was or read as
  // the limit.
  for (const char* line :
       {"Store Characters: charLocation 12 holds -3, outside 0 to 41; kept as it was",
        "Store Characters: charLocation 13 holds 1000000000, outside 0 to 41; kept as it was",
        "Store Characters: charHealth 12 holds 1e+308, outside 0 to 10000; read as 10000",
        "Store Characters: charStat 12 6 holds 500, outside 50 to 200; read as 200",
        "Store Characters: charR 12 1 3 holds 9, outside 0 to 4; kept as it was",
        "Store Characters: charMove 12 1 holds 12345, not in the slot's list; kept as it was"})
    EXPECT_NE(std::find(log_.begin(), log_.end(), line), log_.end()) << line;
}

TEST_F(CharactersStoreTest, SnapshotCopyFollowsTheAgenda) {
  SaveFilledRoster(0);
  // Agenda 100 sends the save to a separate copy, so the second filling must leave the main store
  // at offset 0.
  scr.screenAgenda = 100;
  SaveFilledRoster(0.5);

  Restart();
  LoadDeviceChars();  // the main store kept the first roster
  ExpectCharacter(12, 0);
  EXPECT_EQ(gam.loadedDeviceChars, 1);

  // Cleared so that the last check can show that restoring under agenda 101 does not set it.
  gam.loadedDeviceChars = 0;
  scr.screenAgenda = 101;
  LoadDeviceChars();  // restoring reads the copy, and is not the main store's read
  ExpectCharacter(12, 0.5);
  EXPECT_EQ(gam.loadedDeviceChars, 0);
}

TEST_F(CharactersStoreTest, FailedOrRefusedSaveIsReported) {
  platform::SetFlushFailpointForTests(true);
  EXPECT_FALSE(SaveDeviceChars(0));
  EXPECT_FALSE(SaveDeviceChars(3));
  EXPECT_FALSE(std::filesystem::exists(temp_ / "Characters.json"));
  // Switched off before the bad numbers are tried, so their refusal cannot be mistaken for a
  // failed flush, and so the failpoint does not reach later tests.
  platform::SetFlushFailpointForTests(false);
  for (int bad : {-1, no_chars + 1}) EXPECT_FALSE(SaveDeviceChars(bad)) << bad;
}

}  // namespace
