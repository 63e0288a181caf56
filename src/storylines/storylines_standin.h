// Stand-in for the storylines until they exist: the fight-scene casts, the storyline hook of the
// person tick, the fighter count and the relationship query.
#pragma once

#include <array>

struct Teams {
  std::array<int, 3> teamCastCount = {0, 0, 0};  // [1], [2]: lengths of the fight-scene casts
};
static_assert(sizeof(Teams) < 1 << 20, "reset on the stack: keep it small");

inline Teams teams;

// May start a war promo or deliver the user's pending promo (story mode).
void TriggerStorylines(int person);
// With team -1: the persons present (pActive above 1) and not dead. Other teams are counted by
// the storylines themselves; the stand-in gives 0.
int CountCombatants(int team);
// Character char_'s relationship toward character v seen in v's identity: -21 at war, -11
// hated, -1 enemy, 0 neutral, 1 friend, 11 lover.
int GetRelationship(int char_, int v, int identity);
