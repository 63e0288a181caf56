// The values each roster field may hold, shared by the roster file's reader and the Characters
// store's, so that both hold a field to the same range.
#pragma once

#include "characters/character_record.h"

namespace character_ranges {

// Ranges of the fields that index a table elsewhere in the game.
inline constexpr int kLastLocation = 41;
inline constexpr int kLastTeam = 2;
inline constexpr int kLastGender = 1;
inline constexpr int kLastDemeanour = 3;
inline constexpr int kLastStance = 6;
inline constexpr int kFirstTransform = -1;
inline constexpr int kLastTransform = 5;
inline constexpr int kLastPower = 26;
inline constexpr int kLastFlight = 4;
inline constexpr int kLastPropType = 75;

// Stats of each identity, as the game keeps them (a stat outside is clamped, as the game does).
inline constexpr int kFirstStat = 50;
inline constexpr int kLastCivilianStat = 99;
inline constexpr int kLastSuperStat = 200;
// Sizes in percent: the overall size as the editor and the growth power keep it, a limb as the
// editor does.
inline constexpr int kFirstOverallSize = 10;
inline constexpr int kFirstLimbSize = 50;
inline constexpr int kLastSize = 200;
// Tints are never negative; the game's own looks stay below about 2.2, and a drawing makes work
// for every whole unit of a tint, so a few times "as drawn" is the most a file may ask.
inline constexpr double kLastTint = 4;

}  // namespace character_ranges
