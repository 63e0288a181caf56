/*
 * Writes the level as given into both directions between two characters, with no regard to
 * costume; at level 0 it also drops their friend, lover and partner links. An invalid row changes
 * nothing.
 */
#include "storylines/relationship_changes.h"

#include <cstddef>
#include <vector>

#include "characters/character_record.h"
#include "core/whole_number.h"

void ChangeRelationship(int a, int b, int level) {
  if (!ValidCharacterRow(a, "ChangeRelationship") || !ValidCharacterRow(b, "ChangeRelationship"))
    return;
  Roster& r = roster;
  const auto i = static_cast<std::size_t>(a);
  const auto j = static_cast<std::size_t>(b);
  r.charRelationship[i][j] = level;
  r.charRelationship[j][i] = level;
  if (level != 0) return;
  for (std::vector<double>* link : {&r.charFriend, &r.charLover, &r.charPartner}) {
    if (ToWhole((*link)[i]) == b) (*link)[i] = 0;
    if (ToWhole((*link)[j]) == a) (*link)[j] = 0;
  }
}
