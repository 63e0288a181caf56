#include "characters/characters_store.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>
#include <string>

#include "characters/character_ranges.h"
#include "characters/character_record.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "core/stores.h"
#include "core/whole_number.h"
#include "objects/stocks.h"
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
using RangeAt = StoredRange (*)(int i, int j);
using ListAt = std::span<const int> (*)(const ArsenalLists& lists, int i, int j);

struct CharKey {
  const char* name;
  Entry entry;
  int first, last;            // the indices of a list, or of each inner list of a nested entry
  Cell cell;                  // the roster element of character c at [i] or [i][j]
  StoredRange range = {};     // what each element may hold
  RangeAt rangeAt = nullptr;  // instead, when the range depends on the element
  ListAt listAt = nullptr;    // instead, an arsenal entry: 0 or one of its slot's list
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
using namespace character_ranges;

// Ranges of what play changes; the looks, stats and powers share the roster file's.
constexpr StoredRange kAnyCharacter = {0, no_chars};
constexpr StoredRange kFlag = {0, 1};
constexpr StoredRange kTint = {0, kLastTint, kKeepOutside, false};
constexpr StoredRange kFacing = {-1, 1};
constexpr double kFullHealth = 10000;  // health and power energy
constexpr StoredRange kEnergy = {0, kFullHealth, kClampOutside};
constexpr StoredRange kBalance = {-kFullHealth, kFullHealth, kClampOutside};
constexpr StoredRange kSignedTimer = {-kLongestStoredTimer, kLongestStoredTimer, kClampOutside};
constexpr StoredRange kProp = {0, kWeaponStockLimit};
constexpr StoredRange kItem = {0, kItemStockLimit};
constexpr int kOnItem = 100;  // a platform of 100 + n stands on item n
constexpr StoredRange kPlatform = {0, kOnItem + kItemStockLimit};
constexpr StoredRange kAnim = {-1, 1399};  // AnimId: -1 moved by another, strikes below 1400
constexpr StoredRange kPose = {0, 9999};
constexpr StoredRange kPromo = {-100000, 100000};  // PendingPromo: a promo number, signed

StoredRange StatRange(int k, int) {
  const int last = k <= kStatCount / 2 ? kLastCivilianStat : kLastSuperStat;
  return {kFirstStat, double(last), kClampOutside};
}
StoredRange VariantRange(int, int slot) {
  return {0, double(kSlotLastVariant[static_cast<size_t>(slot)])};
}
StoredRange ScaleRange(int, int k) {
  return {double(k == 0 ? kFirstOverallSize : kFirstLimbSize), kLastSize};
}

std::span<const int> MoveList(const ArsenalLists& l, int, int) { return l.move; }
std::span<const int> GroundMoveList(const ArsenalLists& l, int end, int) {
  return l.ground[static_cast<size_t>(end)];
}
std::span<const int> StrikeList(const ArsenalLists& l, int k, int) {
  return l.attack[static_cast<size_t>(k)];
}
std::span<const int> CrushList(const ArsenalLists& l, int k, int) {
  return l.crush[static_cast<size_t>(k)];
}

// In the order the store is read and written.
constexpr CharKey kCharKeys[] = {
    {"charName", kNames, 1, 2, nullptr},
    {"charGender", kValue, 0, 0, ValueCell<&R::charGender>, {0, kLastGender}},
    {"charHome", kValue, 0, 0, ValueCell<&R::charHome>, {0, kLastLocation}},
    {"charStat", kList, 1, kStatCount, ListCell<&R::charStat>, {}, StatRange},
    {"charCostume", kValue, 0, 0, ValueCell<&R::charCostume>, {kCivilian, kSuper}},
    {"charLimb", kNested, 1, kSlotCount, NestedCell<&R::charLimb>, {}, VariantRange},
    {"charScale", kNested, 0, no_limbs, NestedCell<&R::charScale>, {}, ScaleRange},
    {"charR", kNested, 1, kSlotCount, NestedCell<&R::charR>, kTint},
    {"charG", kNested, 1, kSlotCount, NestedCell<&R::charG>, kTint},
    {"charB", kNested, 1, kSlotCount, NestedCell<&R::charB>, kTint},
    {"charEyes", kList, kCivilian, kSuper, ListCell<&R::charEyes>, {0, kLastDemeanour}},
    {"charMove", kList, 1, kMoveSlots, ListCell<&R::charMove>, {}, nullptr, MoveList},
    {"charGroundMove",
     kNested,
     1,
     kGroundMoveSlots,
     NestedCell<&R::charGroundMove>,
     {},
     nullptr,
     GroundMoveList},
    {"charAttack", kList, 0, kStrikeSlots, ListCell<&R::charAttack>, {}, nullptr, StrikeList},
    {"charCrush", kList, 1, kCrushSlots, ListCell<&R::charCrush>, {}, nullptr, CrushList},
    {"charStance", kList, kCivilian, kSuper, ListCell<&R::charStance>, {1, kLastStance}},
    {"charTransform",
     kValue,
     0,
     0,
     ValueCell<&R::charTransform>,
     {kFirstTransform, kLastTransform}},
    {"charTransformed", kValue, 0, 0, ValueCell<&R::charTransformed>, kFlag},
    {"charTrigger", kValue, 0, 0, ValueCell<&R::charTrigger>, {0, kLastPower}},
    {"charFlight", kValue, 0, 0, ValueCell<&R::charFlight>, {0, kLastFlight}},
    {"charProp", kValue, 0, 0, ValueCell<&R::charProp>, {0, kLastPropType}},
    {"charLocation", kValue, 0, 0, ValueCell<&R::charLocation>, {0, kLastLocation}},
    {"charX", kValue, 0, 0, ValueCell<&R::charX>, kStoredPlace},
    {"charY", kValue, 0, 0, ValueCell<&R::charY>, kStoredPlace},
    {"charDir", kValue, 0, 0, ValueCell<&R::charDir>, kFacing},
    {"charAnim", kValue, 0, 0, ValueCell<&R::charAnim>, kAnim},
    {"charAnimFrame", kValue, 0, 0, ValueCell<&R::charAnimFrame>, kPose},
    {"charHolding", kValue, 0, 0, ValueCell<&R::charHolding>, kProp},
    {"charBag", kValue, 0, 0, ValueCell<&R::charBag>, kProp},
    {"charCarrying", kValue, 0, 0, ValueCell<&R::charCarrying>, kItem},
    {"charPlatform", kValue, 0, 0, ValueCell<&R::charPlatform>, kPlatform},
    {"charSeat", kValue, 0, 0, ValueCell<&R::charSeat>, kItem},
    {"charHealth", kValue, 0, 0, ValueCell<&R::charHealth>, kEnergy},
    {"charHP", kValue, 0, 0, ValueCell<&R::charHP>, kBalance},
    {"charDT", kValue, 0, 0, ValueCell<&R::charDT>, kStoredTimer},
    {"charBlind", kValue, 0, 0, ValueCell<&R::charBlind>, kStoredTimer},
    {"charDizzy", kValue, 0, 0, ValueCell<&R::charDizzy>, kStoredTimer},
    {"charBlood", kValue, 0, 0, ValueCell<&R::charBlood>, {0, 4, kClampOutside}},
    {"charInjured", kValue, 0, 0, ValueCell<&R::charInjured>, {0, 4}},
    {"charDead", kValue, 0, 0, ValueCell<&R::charDead>, kStoredTimer},
    {"charFuel", kValue, 0, 0, ValueCell<&R::charFuel>, kEnergy},
    {"charMental", kValue, 0, 0, ValueCell<&R::charMental>, kStoredTimer},
    {"charToiletTim", kValue, 0, 0, ValueCell<&R::charToiletTim>, kSignedTimer},
    {"charTeam", kValue, 0, 0, ValueCell<&R::charTeam>, {0, kLastTeam}},
    {"charPartner", kValue, 0, 0, ValueCell<&R::charPartner>, kAnyCharacter},
    {"charLover", kValue, 0, 0, ValueCell<&R::charLover>, kAnyCharacter},
    {"charFriend", kValue, 0, 0, ValueCell<&R::charFriend>, kAnyCharacter},
    {"charEnemy", kValue, 0, 0, ValueCell<&R::charEnemy>, kAnyCharacter},
    // RelationshipCode: -21 at war to 11 lovers, one further from 0 for a super identity.
    {"charRelationship", kList, 1, no_chars, ListCell<&R::charRelationship>, {-22, 12}},
    {"charKnowledge", kList, 1, no_chars, ListCell<&R::charKnowledge>, {0, 1, kClampOutside}},
    {"charHistory", kList, 1, no_chars, ListCell<&R::charHistory>, {-kSuper, kSuper}},
    {"charAttacker", kValue, 0, 0, ValueCell<&R::charAttacker>, kAnyCharacter},
    {"charPromo", kValue, 0, 0, ValueCell<&R::charPromo>, kPromo},
    {"charPromoVariable", kValue, 0, 0, ValueCell<&R::charPromoVariable>},
};
static_assert(std::size(kCharKeys) == 54, "the store keeps 54 keys per character");

// The one field that does not keep its value when its entry is absent.
bool ZeroWhenAbsent(const CharKey& key) { return key.cell == ValueCell<&R::charTransformed>; }

// Where an element sits, as the log names it: "charStat 12 5" is character 12's fifth stat.
std::string ElementName(const CharKey& key, int c, int i, int j) {
  std::string name = std::string(key.name) + " " + std::to_string(c);
  if (key.entry != kValue) name += " " + std::to_string(i);
  if (key.entry == kNested) name += " " + std::to_string(j);
  return name;
}

// The stored number held to what its element may be; nothing (logged) when the field keeps its
// value.
std::optional<double> HeldElement(const CharKey& key, int c, int i, int j, double stored) {
  if (key.listAt == nullptr) {
    const StoredRange range = key.rangeAt ? key.rangeAt(i, j) : key.range;
    if (StoredInRange(stored, range)) return stored;  // the common case, without naming it
    return HoldStoredNumber(StoreForLoad("Characters"), ElementName(key, c, i, j), stored, range);
  }
  static const ArsenalLists lists = MoveArsenalLists();
  const std::span<const int> list = key.listAt(lists, i, j);
  if (stored == 0 || list.empty() || std::find(list.begin(), list.end(), stored) != list.end())
    return stored;
  platform::LogError("Store " + StoreForLoad("Characters") + ": " + ElementName(key, c, i, j) +
                     " holds " + std::to_string(ToWhole(stored)) +
                     ", not in the slot's list; kept as it was");
  return std::nullopt;
}

// Reads element [i][j] of character c from `table` at `index` into the roster.
void ReadNumber(const CharKey& key, const platform::StoreValue* table, int index, int c, int i,
                int j) {
  if (table == nullptr) return;
  const std::optional<double> value = table->NumberAt(index);
  if (!value) return;
  if (const std::optional<double> held = HeldElement(key, c, i, j, *value))
    *key.cell(c, i, j) = *held;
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
      if (ZeroWhenAbsent(key)) *key.cell(c, 0, 0) = 0;
      ReadNumber(key, table, c, c, 0, 0);
      return;
    }
    case kList: {
      const platform::StoreValue* list = table ? table->TableAt(c) : nullptr;
      for (int i = key.first; i <= key.last; ++i) ReadNumber(key, list, i, c, i, 0);
      return;
    }
    case kNested: {
      const platform::StoreValue* outer = table ? table->TableAt(c) : nullptr;
      for (int i = 1; i <= kOuterLast; ++i) {
        const platform::StoreValue* inner = outer ? outer->TableAt(i) : nullptr;
        for (int j = key.first; j <= key.last; ++j) ReadNumber(key, inner, j, c, i, j);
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
