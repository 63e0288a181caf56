// The default roster file's text: a count, then one record of 339 fields per character, every
// field followed by "|". Reading fills rows 1..n of `roster`, checks every field and resets each
// row; writing gives the whole roster back in the same form.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_record.h"

inline constexpr int kRecordFields = 339;
// The most a roster file may hold: twenty times the shipped one, far below what would exhaust
// memory while it is split.
inline constexpr std::size_t kMaxRosterFileBytes = 4u << 20;
inline constexpr int kLookFields = 143;  // one identity's sizes, slots and demeanour

// The move lists an arsenal slot draws from (each an animation id list, index 0 a real entry).
// An empty list means that list is not known: its slots are neither checked nor filled.
struct ArsenalLists {
  std::span<const int> move;                                  // standing moves
  std::array<std::span<const int>, kGroundEnds + 1> ground;   // [1] head end, [2] leg end
  std::array<std::span<const int>, kStrikeSlots + 1> attack;  // [slot 1-5]
  std::array<std::span<const int>, kCrushSlots + 1> crush;    // [slot 1-5]
};

// Problems found in the file, one line each, naming the record and the field.
using RosterReport = std::vector<std::string>;

// Reads the file's records into rows 1..n and returns n (at most no_chars). Every field out of
// its range or not a number is reported and takes a safe value; parsing goes on. An empty
// arsenal slot (0) is filled from its list at random; each row read is then reset with
// ResetCharacter. Rows the file does not supply that were never filled become plain
// characters out of play (location 0); rows already filled keep what they held.
int ParseDefaultChars(std::string_view text, const ArsenalLists& lists, RosterReport& report);

// The whole roster (rows 1..no_chars) in the file's form; tints rounded to hundredths. A "|" in
// a name would split the record, so it is written as "/" and reported.
std::string WriteDefaultChars(RosterReport& report);
