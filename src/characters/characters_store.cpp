#include "characters/characters_store.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <string>

#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "core/stores.h"
#include "platform/log.h"
#include "platform/store.h"

namespace {

constexpr int kAgendaRestoreSnapshot = 101;  // the time machine restoring: the copy is read

// How a key's entry for one character is shaped.
enum class Entry {
  kNames,   // [1] civilian, [2] super: texts
  kValue,   // one number
  kList,    // [first..last]
  kNested,  // [1..2][first..last]: per identity, or per end of the ground moves
};

using Cell = double* (*)(int c, int i, int j);

struct CharKey {
  const char* name;
  Entry entry;
  int first, last;  // the indices of a list, or of each inner list of a nested entry
  Cell cell;        // the roster element of character c at [i] or [i][j]
};

template <auto Field>
double* ValueCell(int c, int, int) {
  return &(roster.*Field)[static_cast<size_t>(c)];
}
template <auto Field>
double* ListCell(int c, int i, int) {
  return &(roster.*Field)[static_cast<size_t>(c)][static_cast<size_t>(i)];
}
template <auto Field>
double* NestedCell(int c, int i, int j) {
  return &(roster.*Field)[static_cast<size_t>(c)][static_cast<size_t>(i)][static_cast<size_t>(j)];
}

constexpr int kOuterLast = 2;  // identities 1-2, ground-move ends 1-2

using enum Entry;
using R = Roster;

// In the order the store is read and written.
constexpr CharKey kCharKeys[] = {
    {"charName", kNames, 1, 2, nullptr},
    {"charGender", kValue, 0, 0, ValueCell<&R::charGender>},
    {"charHome", kValue, 0, 0, ValueCell<&R::charHome>},
    {"charStat", kList, 1, kStatCount, ListCell<&R::charStat>},
    {"charCostume", kValue, 0, 0, ValueCell<&R::charCostume>},
    {"charLimb", kNested, 1, kSlotCount, NestedCell<&R::charLimb>},
    {"charScale", kNested, 0, no_limbs, NestedCell<&R::charScale>},
    {"charR", kNested, 1, kSlotCount, NestedCell<&R::charR>},
    {"charG", kNested, 1, kSlotCount, NestedCell<&R::charG>},
    {"charB", kNested, 1, kSlotCount, NestedCell<&R::charB>},
    {"charEyes", kList, kCivilian, kSuper, ListCell<&R::charEyes>},
    {"charMove", kList, 1, kMoveSlots, ListCell<&R::charMove>},
    {"charGroundMove", kNested, 1, kGroundMoveSlots, NestedCell<&R::charGroundMove>},
    {"charAttack", kList, 0, kStrikeSlots, ListCell<&R::charAttack>},
    {"charCrush", kList, 1, kCrushSlots, ListCell<&R::charCrush>},
    {"charStance", kList, kCivilian, kSuper, ListCell<&R::charStance>},
    {"charTransform", kValue, 0, 0, ValueCell<&R::charTransform>},
    {"charTransformed", kValue, 0, 0, ValueCell<&R::charTransformed>},
    {"charTrigger", kValue, 0, 0, ValueCell<&R::charTrigger>},
    {"charFlight", kValue, 0, 0, ValueCell<&R::charFlight>},
    {"charProp", kValue, 0, 0, ValueCell<&R::charProp>},
    {"charLocation", kValue, 0, 0, ValueCell<&R::charLocation>},
    {"charX", kValue, 0, 0, ValueCell<&R::charX>},
    {"charY", kValue, 0, 0, ValueCell<&R::charY>},
    {"charDir", kValue, 0, 0, ValueCell<&R::charDir>},
    {"charAnim", kValue, 0, 0, ValueCell<&R::charAnim>},
    {"charAnimFrame", kValue, 0, 0, ValueCell<&R::charAnimFrame>},
    {"charHolding", kValue, 0, 0, ValueCell<&R::charHolding>},
    {"charBag", kValue, 0, 0, ValueCell<&R::charBag>},
    {"charCarrying", kValue, 0, 0, ValueCell<&R::charCarrying>},
    {"charPlatform", kValue, 0, 0, ValueCell<&R::charPlatform>},
    {"charSeat", kValue, 0, 0, ValueCell<&R::charSeat>},
    {"charHealth", kValue, 0, 0, ValueCell<&R::charHealth>},
    {"charHP", kValue, 0, 0, ValueCell<&R::charHP>},
    {"charDT", kValue, 0, 0, ValueCell<&R::charDT>},
    {"charBlind", kValue, 0, 0, ValueCell<&R::charBlind>},
    {"charDizzy", kValue, 0, 0, ValueCell<&R::charDizzy>},
    {"charBlood", kValue, 0, 0, ValueCell<&R::charBlood>},
    {"charInjured", kValue, 0, 0, ValueCell<&R::charInjured>},
    {"charDead", kValue, 0, 0, ValueCell<&R::charDead>},
    {"charFuel", kValue, 0, 0, ValueCell<&R::charFuel>},
    {"charMental", kValue, 0, 0, ValueCell<&R::charMental>},
    {"charToiletTim", kValue, 0, 0, ValueCell<&R::charToiletTim>},
    {"charTeam", kValue, 0, 0, ValueCell<&R::charTeam>},
    {"charPartner", kValue, 0, 0, ValueCell<&R::charPartner>},
    {"charLover", kValue, 0, 0, ValueCell<&R::charLover>},
    {"charFriend", kValue, 0, 0, ValueCell<&R::charFriend>},
    {"charEnemy", kValue, 0, 0, ValueCell<&R::charEnemy>},
    {"charRelationship", kList, 1, no_chars, ListCell<&R::charRelationship>},
    {"charKnowledge", kList, 1, no_chars, ListCell<&R::charKnowledge>},
    {"charHistory", kList, 1, no_chars, ListCell<&R::charHistory>},
    {"charAttacker", kValue, 0, 0, ValueCell<&R::charAttacker>},
    {"charPromo", kValue, 0, 0, ValueCell<&R::charPromo>},
    {"charPromoVariable", kValue, 0, 0, ValueCell<&R::charPromoVariable>},
};
static_assert(std::size(kCharKeys) == 54, "the store keeps 54 keys per character");

// The one field that does not keep its value when its entry is absent.
bool ZeroWhenAbsent(const CharKey& key) { return key.cell == ValueCell<&R::charTransformed>; }

void ReadNumber(const platform::StoreValue* table, int index, double* field) {
  if (table == nullptr) return;
  if (const std::optional<double> value = table->NumberAt(index)) *field = *value;
}

void ReadCharacter(const CharKey& key, const platform::StoreValue* table, int c) {
  switch (key.entry) {
    case kNames: {
      const platform::StoreValue* names = table ? table->TableAt(c) : nullptr;
      if (names == nullptr) return;
      for (int i = key.first; i <= key.last; ++i)
        if (std::optional<std::string> name = names->TextAt(i))
          roster.charName[static_cast<size_t>(c)][static_cast<size_t>(i)] = *name;
      return;
    }
    case kValue: {
      double* field = key.cell(c, 0, 0);
      if (ZeroWhenAbsent(key)) *field = 0;
      ReadNumber(table, c, field);
      return;
    }
    case kList: {
      const platform::StoreValue* list = table ? table->TableAt(c) : nullptr;
      for (int i = key.first; i <= key.last; ++i) ReadNumber(list, i, key.cell(c, i, 0));
      return;
    }
    case kNested: {
      const platform::StoreValue* outer = table ? table->TableAt(c) : nullptr;
      for (int i = 1; i <= kOuterLast; ++i) {
        const platform::StoreValue* inner = outer ? outer->TableAt(i) : nullptr;
        for (int j = key.first; j <= key.last; ++j) ReadNumber(inner, j, key.cell(c, i, j));
      }
      return;
    }
  }
}

// A roster element never written (NaN) is kept as an absent element, so that reading it back
// leaves the field as it was.
platform::StoreValue StoredNumber(double value) {
  if (std::isnan(value)) return {};
  return platform::StoreValue::Number(value);
}

void WriteCharacter(platform::Store& store, int c) {
  for (const CharKey& key : kCharKeys) {
    platform::StoreValue& table = store.EnsureTable(key.name);
    switch (key.entry) {
      case kNames: {
        platform::StoreValue& names = table.EnsureTableAt(c);
        for (int i = key.first; i <= key.last; ++i)
          names.SetAt(i, platform::StoreValue::Text(
                             roster.charName[static_cast<size_t>(c)][static_cast<size_t>(i)]));
        break;
      }
      case kValue:
        table.SetAt(c, StoredNumber(*key.cell(c, 0, 0)));
        break;
      case kList: {
        platform::StoreValue& list = table.EnsureTableAt(c);
        for (int i = key.first; i <= key.last; ++i) list.SetAt(i, StoredNumber(*key.cell(c, i, 0)));
        break;
      }
      case kNested: {
        platform::StoreValue& outer = table.EnsureTableAt(c);
        for (int i = 1; i <= kOuterLast; ++i) {
          platform::StoreValue& inner = outer.EnsureTableAt(i);
          for (int j = key.first; j <= key.last; ++j)
            inner.SetAt(j, StoredNumber(*key.cell(c, i, j)));
        }
        break;
      }
    }
  }
}

}  // namespace

void LoadDeviceChars() {
  platform::Log("Loading characters from device");
  platform::Store& store = platform::OpenStore(StoreForLoad("Characters"));
  for (const CharKey& key : kCharKeys) {
    // An absent key gets its table in memory; one of another kind is left for the next save to
    // replace rather than thrown away on a read.
    if (!store.Has(key.name)) store.EnsureTable(key.name);
    const platform::StoreValue* table = store.GetTable(key.name);
    for (int c = 1; c <= no_chars; ++c) ReadCharacter(key, table, c);
  }
  NoteRelationshipEdit();
  if (scr.screenAgenda != kAgendaRestoreSnapshot) gam.loadedDeviceChars = 1;
}

bool SaveDeviceChars(int char_) {
  platform::Log("Saving characters to device");
  if (char_ < 0 || char_ > no_chars) {
    platform::LogError("SaveDeviceChars: no character " + std::to_string(char_) +
                       "; nothing saved");
    return false;
  }
  platform::Store& store = platform::OpenStore(StoreForSave("Characters"));
  if (char_ > 0) {
    WriteCharacter(store, char_);
  } else {
    for (int c = 1; c <= no_chars; ++c) WriteCharacter(store, c);
  }
  return store.Flush();
}
