// Operations on the roster as a whole: seeding and clearing relationships, questions about who
// is where and who is best, casting the fight scenes and picking a person for a further player.
#pragma once

#include <array>

// Longest cast the fight-scene set-up allows on one side.
inline constexpr int kCastLimit = 20;
// Draws per cast member before the fight scene takes the first fitting character in order.
inline constexpr int kCastDrawLimit = 1000;

// The two fight-scene casts: teamCast[side][k], side 1 from the Heroes, side 2 from the
// Villains (both also from independents), k from 1; their lengths are teams.teamCastCount.
struct FightCasts {
  std::array<std::array<int, kCastLimit + 1>, 3> teamCast{};
};
static_assert(sizeof(FightCasts) < 1 << 20, "reset on the stack: keep it small");

inline FightCasts fightCasts;

// The character's partner and friend become friends (1), its lover a lover (11), its enemy an
// enemy (-1), both ways and with mutual knowledge; tested in that order.
void AssumeRelationships(int char_);
// AssumeRelationships, then random friendships, romances and feuds with everyone but itself
// and the user's character.
void GenerateRelationships(int char_);
// Clears every feeling between the character and the others (knowledge and history stay) and
// its four links, together with the same link of each character they named.
void RemoveRelationships(int char_);

// Characters outside the Afterlife who feel positively (category > 0) or negatively (< 0)
// toward char_; 0 for category 0.
int CountRelationships(int char_, int category);
// Characters of the team (3: any) in the Afterlife (active -1), without powers (0) or with a
// transformation kind above 0 (1).
int CountCharacters(int team, int active);
// The character outside the Afterlife with the highest stat `category` (1-8) of the team (below
// 0 any, 0 independents); super stats only among the powered; the lowest number wins a tie;
// 0 when nobody qualifies.
int FindBestChar(int category, int team);
// The scene person whose character is char_ (the highest index when several are), 0 none.
int FindCharacter(int char_);

// Fills both casts with optPopulation / 25 members each (rounded, at least 1), from the living
// characters of the city.
void GenerateFightScene();

// The computer-controlled person a further human player takes over by optMultiplayer, 0 none.
int IncludeHuman();
