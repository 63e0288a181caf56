#include "characters/characters_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "platform/log.h"
#include "platform/store.h"
#include "test_support.h"

namespace {

using platform::OpenStore;
using platform::StoreValue;

// Every number the store keeps for character c, by key, in the store's shapes.
using Visit = std::function<void(const char* key, double& element)>;
void ForEachStoredNumber(int c, const Visit& visit) {
  auto value = [&](const char* key, std::vector<double>& rows) { visit(key, rows[c]); };
  auto list = [&](const char* key, auto& rows, int first, int last) {
    for (int i = first; i <= last; ++i) visit(key, rows[c][i]);
  };
  auto nested = [&](const char* key, auto& rows, int first, int last) {
    for (int outer = 1; outer <= 2; ++outer)
      for (int i = first; i <= last; ++i) visit(key, rows[c][outer][i]);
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

// A value of its own for every stored element, with a fraction a short decimal form would lose.
double FillValue(int c, int index, double offset) { return offset + c * 10000 + index + 1.0 / 3.0; }

void FillCharacter(int c, double offset) {
  int index = 0;
  ForEachStoredNumber(
      c, [&](const char*, double& element) { element = FillValue(c, index++, offset); });
  roster.charName[c][1] = "Civilian " + std::to_string(c) + std::to_string(offset);
  roster.charName[c][2] = "Super " + std::to_string(c) + std::to_string(offset);
}

void ExpectCharacter(int c, double offset) {
  int index = 0;
  ForEachStoredNumber(c, [&](const char* key, double& element) {
    EXPECT_EQ(element, FillValue(c, index++, offset)) << key << " of " << c;
  });
  EXPECT_EQ(roster.charName[c][1], "Civilian " + std::to_string(c) + std::to_string(offset));
  EXPECT_EQ(roster.charName[c][2], "Super " + std::to_string(c) + std::to_string(offset));
}

class CharactersStoreTest : public hallowmere_test::StoresFolderTest {
 protected:
  // A new run: the in-memory images go, the roster starts afresh, the files stay.
  void Restart() {
    platform::CloseAllStores();
    ResetGameState();
  }
  void SaveFilledRoster(double offset) {
    for (int c = 1; c <= no_chars; ++c) FillCharacter(c, offset);
    ASSERT_TRUE(SaveDeviceChars(0));
  }
};

TEST_F(CharactersStoreTest, RoundTripReproducesEveryStoredField) {
  SaveFilledRoster(0);
  EXPECT_EQ(log_.front(), "Saving characters to device");

  Restart();
  std::set<std::string> keys = {"charName"};
  ForEachStoredNumber(1, [&](const char* key, double&) { keys.insert(key); });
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
  for (int c = 1; c <= no_chars; ++c) FillCharacter(c, 5);
  LoadDeviceChars();
  for (int c = 1; c <= no_chars; ++c) {
    int index = 0;
    ForEachStoredNumber(c, [&](const char* key, double& element) {
      const double expected = std::string(key) == "charTransformed" ? 0 : FillValue(c, index, 5);
      EXPECT_EQ(element, expected) << key << " of " << c;
      ++index;
    });
  }
}

TEST_F(CharactersStoreTest, SavingOneCharacterChangesOnlyItsEntries) {
  SaveFilledRoster(0);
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
  ASSERT_TRUE(store.Flush());

  Restart();
  for (int c = 1; c <= no_chars; ++c) FillCharacter(c, 0.5);  // the values before the read
  std::set<const double*> kept = {&roster.charHealth[5], &roster.charStat[6][2]};
  for (int slot = 1; slot <= kSlotCount; ++slot) kept.insert(&roster.charLimb[6][2][slot]);
  for (int other = 1; other <= no_chars; ++other) kept.insert(&roster.charHistory[9][other]);
  LoadDeviceChars();

  for (int c : {4, 5, 6, 9}) {
    int index = 0;
    ForEachStoredNumber(c, [&](const char* key, double& element) {
      double expected = FillValue(c, index++, kept.count(&element) ? 0.5 : 0);
      if (std::string(key) == "charTransformed") expected = 0;
      EXPECT_EQ(element, expected) << key << " of " << c;
    });
  }
}

TEST_F(CharactersStoreTest, SnapshotCopyFollowsTheAgenda) {
  SaveFilledRoster(0);
  scr.screenAgenda = 100;
  SaveFilledRoster(0.5);

  Restart();
  LoadDeviceChars();  // the main store kept the first roster
  ExpectCharacter(12, 0);
  EXPECT_EQ(gam.loadedDeviceChars, 1);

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
  platform::SetFlushFailpointForTests(false);
  for (int bad : {-1, no_chars + 1}) EXPECT_FALSE(SaveDeviceChars(bad)) << bad;
}

}  // namespace
