// Making random characters from the roster's own rows: looks, proportions, stats, powers,
// stance and arsenal are mostly borrowed from other characters, so a generated character is a
// mixture of those already present. Rows 1..no_chars must hold complete characters first.
#pragma once

// Redraws of a face or of "another character" before generation stops drawing and takes a
// fixed choice; with 160 characters and the face lists a few draws are enough in practice.
inline constexpr int kGenerationDrawLimit = 1000;

// Generates the whole row `char_` (0-160): gender, names, team, face, skin, hair, proportions,
// both costumes, stats, powers, stance, arsenal, a fresh place and condition, first ties.
void GenerateCharacter(int char_);

// Stats 1-8 (each copied from a random character or rolled), transformation kind, flight,
// power and signature prop.
void GenerateStats(int char_);
// The stance of both identities.
void GenerateGimmick(int char_);
// Strikes and crush attacks, each row copied from another character.
void GenerateAttacks(int char_);
// Standing moves and ground moves of both ends, each copied from another character.
void GenerateMoves(int char_);

// Civilian stats into 50-99, super stats into 50-200, health and power energy into 0-10000.
void CheckStatLimits(int char_);

// A random character other than `char_`; after the draw limit the next row (wrapping 160 to 1).
int DrawOtherCharacter(int char_);
// A civilian face that suits the character: drawn until accepted, and after the draw limit the
// lowest accepted face (the last draw when none is).
int DrawCivilianFace(int char_);
