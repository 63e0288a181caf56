#include "storylines/storylines_standin.h"

#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "conversations/promo_queue.h"
#include "core/whole_number.h"
#include "storylines/story_services_standin.h"

// The storyline step ends with the user's own pending promo.
void TriggerStorylines(int person) {
  TraceStep("TriggerStorylines", person);
  DeliverOwnPromo(person);
}

// Stand-in until the wars exist: everyone present and alive counts as fighting, on the team its
// character is on; a count for a team is kept in teamCount.
int CountCombatants(int team) {
  if (team < -1 || team > 2) return 0;
  int count = 0;
  for (int v = 1; v <= players.no_plays && v <= kMaxPlays; ++v) {
    const auto n = static_cast<size_t>(v);
    if (players.pActive[n] <= 1 || players.pDead[n] != 0) continue;
    const int c = players.pChar[n];
    const int side = c >= 1 && c <= no_chars ? ToWhole(roster.charTeam[static_cast<size_t>(c)]) : 0;
    if (team == -1 || side == team) ++count;
  }
  if (team >= 0) storyServices.teamCount[static_cast<size_t>(team)] = count;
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
