#include "characters/roster_queries.h"

#include <cstddef>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "core/whole_number.h"
#include "platform/log.h"

namespace {

// A tie in both directions, each knowing the other's secret identity.
void Tie(std::size_t a, std::size_t b, double level) {
  roster.charRelationship[a][b] = level;
  roster.charRelationship[b][a] = level;
  roster.charKnowledge[a][b] = 1;
  roster.charKnowledge[b][a] = 1;
}

}  // namespace

// Stand-in: only the character's own links become ties (partner and friend 1, lover 11, enemy
// -1, in that order); the random friendships, romances and feuds come later.
void GenerateRelationships(int char_) {
  if (!ValidCharacterRow(char_, "GenerateRelationships") || char_ == 0) return;
  platform::Log("Generating relationships for char=" + std::to_string(char_));
  const auto c = static_cast<std::size_t>(char_);
  const struct {
    const std::vector<double>& link;
    double level;
  } links[] = {{roster.charPartner, 1},
               {roster.charFriend, 1},
               {roster.charLover, 11},
               {roster.charEnemy, -1}};
  for (const auto& [link, level] : links) {
    const int other = ToWhole(link[c]);
    if (other >= 1 && other <= no_chars && other != char_) {
      Tie(c, static_cast<std::size_t>(other), level);
    }
  }
}

// Stand-in: the casts are not held anywhere yet; the fight-scene set-up fills them later.
void GenerateFightScene() {}
