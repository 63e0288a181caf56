// Names of the roster's characters: a civilian name and a super name each, drawn from the word
// tables, made to agree with the character's gender and never shared with anyone in the roster.
#pragma once

#include <string>

// Redraws before GenerateName stops drawing and numbers its last draw instead. The pools hold
// thousands of names for 160 characters, so a city never gets near it.
inline constexpr int kNameDrawLimit = 5000;

// A name no character 1..no_chars holds as civilian or super name: a super name when coz is 2,
// else a civilian name. Reads the character's gender and, for a super name, its civilian name,
// so callers empty both names and generate the civilian one first.
std::string GenerateName(int char_, int coz);
// The same with its own limit on draws (at least one); after that many taken names the last
// draw gets the lowest free number from 2 appended ("Ana Costa 2").
std::string GenerateName(int char_, int coz, int drawLimit);

// The name with its gendered words turned to gender 1 (female) or, for any other value, male.
// Whole words only, and each switch changes the first such word: "Manta Man" becomes
// "Manta Woman", "Princess" stays "Princess", "Frogman" stays "Frogman".
std::string ConformNameToGender(const std::string& currentName, double gender);

// One word of a name: the last when detail is above 0 or the first word is "the" in any case,
// else the first. Words are split at every single space.
std::string ShortName(const std::string& namer, int detail);
