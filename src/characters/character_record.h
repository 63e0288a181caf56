// The roster: every character of the city as one row of parallel tables, and the operations on
// whole rows (reset to a fresh place and condition, copy of the persistent identity, copy of the
// arsenal).
//
// Absent elements: a number never written is NaN. It gives NaN in arithmetic, equals and orders
// against no number, and ToWhole makes it 0, which is exactly how the game treats an element
// that was never written. A text never written is the empty string.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

inline constexpr int no_chars =
    160;  // rows 1..160; row 0 is the editor's and time machine's scratch
inline constexpr int no_limbs = 13;
inline constexpr int no_accessories = 19;
inline constexpr int kSlotCount = no_limbs + no_accessories;  // costume slots 1..32
inline constexpr int kStatCount = 8;                          // 1-4 civilian, 5-8 super
inline constexpr int kStrikeSlots = 5;      // charAttack 1-5 (index 0 kept, never filled)
inline constexpr int kCrushSlots = 5;       // charCrush 1-5
inline constexpr int kMoveSlots = 10;       // charMove 1-10
inline constexpr int kGroundEnds = 2;       // charGroundMove 1 head end, 2 leg end
inline constexpr int kGroundMoveSlots = 5;  // charGroundMove [end] 1-5

// Accessory variant counts: 0 is "none", 1..count are drawn.
inline constexpr int no_hairstyles = 90;
inline constexpr int no_hair_extensions = 21;
inline constexpr int no_sleeves = 23;
inline constexpr int no_wristbands = 24;
inline constexpr int no_body_accessories = 66;
inline constexpr int no_shoes = 26;
inline constexpr int no_shorts = 25;
inline constexpr int no_hip_patterns = 24;
inline constexpr int no_shirts = 45;
inline constexpr int no_gloves = 5;
inline constexpr int no_headwear = 97;
inline constexpr int no_beards = 35;

// 1 civilian, 2 super; 0 is the live working row of the look tables, never saved.
using Identity = int;
inline constexpr Identity kIdentityLive = 0;
inline constexpr Identity kCivilian = 1;
inline constexpr Identity kSuper = 2;

// 1-13 the puppet's limbs, 14-32 accessories drawn on a limb.
using CostumeSlot = int;
inline constexpr CostumeSlot kSlotHips = 1;
inline constexpr CostumeSlot kSlotBody = 2;
inline constexpr CostumeSlot kSlotHead = 3;  // the face; its tint is the skin tone
inline constexpr CostumeSlot kSlotRightThigh = 4;
inline constexpr CostumeSlot kSlotRightShin = 5;
inline constexpr CostumeSlot kSlotLeftThigh = 6;
inline constexpr CostumeSlot kSlotLeftShin = 7;
inline constexpr CostumeSlot kSlotRightShoulder = 8;
inline constexpr CostumeSlot kSlotRightForearm = 9;
inline constexpr CostumeSlot kSlotRightHand = 10;
inline constexpr CostumeSlot kSlotLeftShoulder = 11;
inline constexpr CostumeSlot kSlotLeftForearm = 12;
inline constexpr CostumeSlot kSlotLeftHand = 13;
inline constexpr CostumeSlot kSlotHairstyle = 14;
inline constexpr CostumeSlot kSlotHairExtension = 15;
inline constexpr CostumeSlot kSlotRightSleeve = 16;
inline constexpr CostumeSlot kSlotLeftSleeve = 17;
inline constexpr CostumeSlot kSlotRightWristband = 18;
inline constexpr CostumeSlot kSlotLeftWristband = 19;
inline constexpr CostumeSlot kSlotBodyAccessoryA = 20;
inline constexpr CostumeSlot kSlotBodyAccessoryB = 21;
inline constexpr CostumeSlot kSlotRightFootwear = 22;
inline constexpr CostumeSlot kSlotLeftFootwear = 23;
inline constexpr CostumeSlot kSlotRightShorts = 24;
inline constexpr CostumeSlot kSlotLeftShorts = 25;
inline constexpr CostumeSlot kSlotHipPattern = 26;
inline constexpr CostumeSlot kSlotShirt = 27;
inline constexpr CostumeSlot kSlotRightGlove = 28;
inline constexpr CostumeSlot kSlotLeftGlove = 29;
inline constexpr CostumeSlot kSlotHeadwear = 30;
inline constexpr CostumeSlot kSlotBeard = 31;
inline constexpr CostumeSlot kSlotHeadwear2 = 32;

// The last variant of each slot: for a limb the end of its clip list (variant 0 the empty clip),
// for an accessory its count (variant 0 none). Index 0 unused.
inline constexpr std::array<int, kSlotCount + 1> kSlotLastVariant = {
    0,
    22,
    15,
    124,
    18,
    23,
    18,
    23,
    17,
    9,
    8,
    17,
    9,
    8,  // limbs 1-13
    no_hairstyles,
    no_hair_extensions,
    no_sleeves,
    no_sleeves,
    no_wristbands,
    no_wristbands,
    no_body_accessories,
    no_body_accessories,
    no_shoes,
    no_shoes,
    no_shorts,
    no_shorts,
    no_hip_patterns,
    no_shirts,
    no_gloves,
    no_gloves,
    no_headwear,
    no_beards,
    no_headwear,
};

// Short name of each slot, for content reports.
const char* CostumeSlotName(int slot);

inline constexpr double kAbsent = std::numeric_limits<double>::quiet_NaN();

namespace roster_detail {
inline constexpr int kRows = no_chars + 1;

template <class T>
struct AbsentFill {
  static T Make() { return kAbsent; }
};
template <class T, std::size_t N>
struct AbsentFill<std::array<T, N>> {
  static std::array<T, N> Make() {
    std::array<T, N> a;
    a.fill(AbsentFill<T>::Make());
    return a;
  }
};

// A table of kRows rows, each element absent.
template <class T = double>
std::vector<T> Rows() {
  return std::vector<T>(kRows, AbsentFill<T>::Make());
}

using PerIdentity = std::array<double, 3>;                       // [identity 0-2]
using Look = std::array<std::array<double, kSlotCount + 1>, 3>;  // [identity 0-2][slot 0-32]
using Scales = std::array<std::array<double, no_limbs + 1>, 3>;  // [identity 0-2][0-13]
using Ties = std::array<double, kRows>;                          // [other character 0-160]
}  // namespace roster_detail

// Every table holds any number and keeps fractions, so the numbers are doubles.
struct Roster {
  template <class T = double>
  static std::vector<T> Rows() {
    return roster_detail::Rows<T>();
  }
  using PerIdentity = roster_detail::PerIdentity;
  using Look = roster_detail::Look;
  using Scales = roster_detail::Scales;
  using Ties = roster_detail::Ties;

  // Looks and identities.
  std::vector<std::array<std::string, 3>> charName =
      std::vector<std::array<std::string, 3>>(roster_detail::kRows);  // [c][1] civilian, [2] super
  std::vector<double> charGender = Rows();                            // 0 male, 1 female
  std::vector<double> charHome = Rows();                              // home location, 0 none
  std::vector<Scales> charScale = Rows<Scales>();  // percent: [id][0] overall, [id][k] limb k
  std::vector<Look> charLimb = Rows<Look>();       // variant per slot
  std::vector<Look> charR = Rows<Look>();          // tint multipliers, 1 = as drawn
  std::vector<Look> charG = Rows<Look>();
  std::vector<Look> charB = Rows<Look>();
  std::vector<PerIdentity> charEyes = Rows<PerIdentity>();  // 0 none, 1 angry, 2 neutral, 3 docile
  std::vector<PerIdentity> charStance = Rows<PerIdentity>();  // 1-6, index into the stance list

  // Stats and powers.
  std::vector<std::array<double, kStatCount + 1>> charStat =
      Rows<std::array<double, kStatCount + 1>>();
  std::vector<double> charTransform = Rows();    // -1 always super, 0 no powers, 1-5 kinds
  std::vector<double> charTransformed = Rows();  // 1 once powers were gained in a war
  std::vector<double> charTrigger = Rows();      // power 0-26
  std::vector<double> charFlight = Rows();       // 0-4
  std::vector<double> charProp = Rows();         // signature prop type, 0 none

  // Arsenal: animation ids.
  std::vector<std::array<double, kStrikeSlots + 1>> charAttack =
      Rows<std::array<double, kStrikeSlots + 1>>();
  std::vector<std::array<double, kCrushSlots + 1>> charCrush =
      Rows<std::array<double, kCrushSlots + 1>>();
  std::vector<std::array<double, kMoveSlots + 1>> charMove =
      Rows<std::array<double, kMoveSlots + 1>>();
  std::vector<std::array<std::array<double, kGroundMoveSlots + 1>, kGroundEnds + 1>>
      charGroundMove =
          Rows<std::array<std::array<double, kGroundMoveSlots + 1>, kGroundEnds + 1>>();

  // Team and ties.
  std::vector<double> charTeam = Rows();  // 0 none, 1 Hero, 2 Villain
  std::vector<double> charPartner = Rows();
  std::vector<double> charLover = Rows();
  std::vector<double> charFriend = Rows();
  std::vector<double> charEnemy = Rows();
  std::vector<Ties> charRelationship = Rows<Ties>();  // [c][other]: c's feeling toward other
  std::vector<Ties> charKnowledge = Rows<Ties>();     // above 0: c knows other's secret identity
  std::vector<Ties> charHistory = Rows<Ties>();       // last fight with other
  std::vector<double> charAttacker = Rows();          // who last defeated c

  // Place and condition between scenes.
  std::vector<double> charLocation = Rows();  // 0 afterlife, 1-40 the city, 41 parts unknown
  std::vector<double> charX = Rows();         // along the floor, world units
  std::vector<double> charY = Rows();         // ground depth, world units
  std::vector<double> charDir = Rows();       // +1 right, -1 left
  std::vector<double> charAnim = Rows();      // resting animation state
  std::vector<double> charAnimFrame = Rows();
  std::vector<double> charHolding = Rows();   // weapon stock row in hand
  std::vector<double> charBag = Rows();       // weapon stock row worn as a bag
  std::vector<double> charCarrying = Rows();  // item stock row carried
  std::vector<double> charSeat = Rows();      // item stock row sat on or ridden
  std::vector<double> charPlatform = Rows();  // 0 floor, 100 + item stock row stood on
  std::vector<double> charCostume = Rows();   // the identity worn
  std::vector<double> charHealth = Rows();    // 0-10000
  std::vector<double> charHP = Rows();        // balance
  std::vector<double> charDT = Rows();        // down time, ticks
  std::vector<double> charDead = Rows();
  std::vector<double> charBlind = Rows();    // ticks
  std::vector<double> charDizzy = Rows();    // ticks
  std::vector<double> charBlood = Rows();    // 0-4
  std::vector<double> charInjured = Rows();  // 0 none, 1-4
  std::vector<double> charFuel = Rows();     // power energy 0-10000
  std::vector<double> charMental = Rows();   // ticks of mind control
  std::vector<double> charToiletTim = Rows();
  std::vector<double> charPromo = Rows();
  std::vector<double> charPromoVariable = Rows();

  // Not saved.
  std::vector<double> charRole = Rows();     // 2 civilian, 3 law officer
  std::vector<double> charOldTeam = Rows();  // team parked while fight scenes run
};
static_assert(sizeof(Roster) < (1 << 20),
              "Roster is reset on the stack: keep its tables on the heap");

inline Roster roster;

// What a reset needs from the prop stock and the world. Until a hook is set the reset skips that
// step: no prop is released and the location is left as it was.
struct RosterServices {
  std::function<void(int prop)> releaseProp;  // the weapon stock row's holder becomes 0
  std::function<int(int char_)> randomLocation;
  std::function<void(int char_, int destination, int x, int y)> relocateChar;
};
inline RosterServices rosterServices;

// True for 0..no_chars; anything else is a caller's mistake and is logged.
bool ValidCharacterRow(int c, const char* caller);

// A fresh state of place and condition; looks, stats, arsenal, team and links stay.
void ResetCharacter(int char_);
// The persistent identity of one row into another. With screenAgenda 101 (the time machine
// restoring) and row 0 as the source, the target keeps its partner, lover, friend and enemy.
void CopyCharacter(int sourceChar, int targetChar, int screenAgenda);
// The whole arsenal; index 0 of the strikes is not copied.
void CopyMoves(int sourceChar, int targetChar);
