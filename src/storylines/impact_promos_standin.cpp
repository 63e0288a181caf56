#include "storylines/impact_promos_standin.h"

#include <cstddef>

namespace {
constexpr std::size_t kKept = 1000;  // a long run keeps only the latest requests
}

void RiskPromo(int char_, int promo, int about, int chance) {
  auto& asked = riskedPromos.asked;
  if (asked.size() >= kKept) asked.erase(asked.begin(), asked.begin() + kKept / 2);
  asked.push_back({char_, promo, about, chance});
}
void RiskArrest(int, int) {}
