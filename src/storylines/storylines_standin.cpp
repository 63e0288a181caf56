#include "storylines/storylines_standin.h"

#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "core/whole_number.h"

void TriggerStorylines(int person) { TraceStep("TriggerStorylines", person); }

int CountCombatants(int team) {
  if (team != -1) return 0;
  int count = 0;
  for (int v = 1; v <= players.no_plays && v <= kMaxPlays; ++v)
    if (players.pActive[static_cast<size_t>(v)] > 1 && players.pDead[static_cast<size_t>(v)] == 0)
      ++count;
  return count;
}

int GetRelationship(int char_, int v, int identity) {
  if (char_ < 0 || char_ > no_chars || v < 0 || v > no_chars) return 0;
  const int stored =
      ToWhole(roster.charRelationship[static_cast<size_t>(char_)][static_cast<size_t>(v)]);
  const bool knows = roster.charKnowledge[static_cast<size_t>(char_)][static_cast<size_t>(v)] > 0;
  if (knows) {
    switch (stored) {
      case -22:
      case -21:
        return -21;
      case -12:
      case -11:
        return -11;
      case -2:
      case -1:
        return -1;
      case 1:
      case 2:
        return 1;
      case 11:
      case 12:
        return 11;
      default:
        return 0;
    }
  }
  int result = 0;
  if (stored == -(20 + identity)) result = -21;
  if (stored == -(10 + identity)) result = -11;
  if (stored == -identity) result = -1;
  if (stored == identity) result = 1;
  if (stored == 10 + identity) result = 11;
  return result;
}
