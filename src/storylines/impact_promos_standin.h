// Stand-ins for the promos and the arrest a blow may start until the storylines exist.
#pragma once

#include <array>
#include <vector>

struct RiskedPromos {
  // Every RiskPromo asked for, in order: character, promo, subject, chance.
  std::vector<std::array<int, 4>> asked;
};
static_assert(sizeof(RiskedPromos) < 1 << 20, "reset on the stack: keep it small");

inline RiskedPromos riskedPromos;

// Makes `promo` about `about` the pending promo of character char_ on Rnd(0, chance) = 0.
// Stand-in: the request is only recorded; no promo is queued.
void RiskPromo(int char_, int promo, int about, int chance);
// An officer's arrest of the person: it does nothing.
void RiskArrest(int officer, int person);
