// The short label tables the screens and conversations show for the codes of other subsystems
// (months, stats, genders, teams, demeanours, pronouns, powers, option values). Index 0 is the
// first entry; fixed data.
#pragma once

#include <array>
#include <string_view>

extern const std::array<std::string_view, 13> textMonth;  // month 1-12; 0 is ""
extern const std::array<std::string_view, 9> textStat;    // stat 1-4 civilian, 5-8 super; 0 is ""
extern const std::array<std::string_view, 2> textGender;  // 0 male, 1 female
extern const std::array<std::string_view, 4> textTeam;    // 0 none, 1 Hero, 2 Villain, 3 Law
extern const std::array<std::string_view, 4> textDemeanour;       // eyebrows 0-3
extern const std::array<std::string_view, 2> He;                  // by gender
extern const std::array<std::string_view, 2> His;                 // by gender
extern const std::array<std::string_view, 2> Him;                 // by gender
extern const std::array<std::string_view, 2> textMan;             // by gender
extern const std::array<std::string_view, 2> textBoyfriend;       // by gender
extern const std::array<std::string_view, 6> textTransformation;  // transformation kind 0-5
extern const std::array<std::string_view, 27> textTrigger;        // power 0-26
extern const std::array<std::string_view, 5> textFlight;          // flight kind 0-4
extern const std::array<std::string_view, 3> textOnOff;           // 0 off, 1 on (2 also reads "On")
extern const std::array<std::string_view, 4> textMultiplayer;     // optMultiplayer 0-3
extern const std::array<std::string_view, 4> textResolution;      // optResolution 0-3
