// The word tables that character names are drawn from. A word that fills several rows is drawn
// that many times as often; every draw takes a row by Rnd(0, rows - 1), so the first and the
// last row come up half as often as the others.
#pragma once

#include <array>
#include <string_view>

// Male first names, one word each.
extern const std::array<std::string_view, 130> textFirstName;
// Female first names, one word each.
extern const std::array<std::string_view, 78> textFemaleName;
// Surnames, one word each.
extern const std::array<std::string_view, 156> textSurname;
// Ready-made super names, all different: 34 of one word, then 46 of two words.
extern const std::array<std::string_view, 80> textSuperName;
// The first word of a made-up super name, one word each.
extern const std::array<std::string_view, 139> textAdjective;
// The second word of an adjective-and-noun super name, all different.
extern const std::array<std::string_view, 109> textNoun;
