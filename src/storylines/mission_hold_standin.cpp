/*
 * Answers from the running mission's type and its stored target or client, without changing
 * either. What the target field means depends on the type, so the case must be chosen before the
 * field is compared.
 */
#include "storylines/mission_hold_standin.h"

#include <cstddef>
#include <string>

#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/whole_number.h"
#include "platform/log.h"

int StayForMission(int char_) {
  if (char_ < 1 || char_ > no_chars) return 0;
  const int type = gam.gamMission;
  const Mission& m = mission;
  switch (type) {
    case 6:
    case 7:
    case 8:
    case 9:
    case 18:
      return m.missionTarget == char_ ? 1 : 0;
    case 12:
      return m.missionTarget == char_ || m.missionClient == char_ ? 1 : 0;
    case 17:
      if (m.missionClient != char_) return 0;
      // For this type the target is a location, not a character, so a client still on the way is
      // free to move.
      if (ToWhole(roster.charLocation[static_cast<std::size_t>(char_)]) != m.missionTarget)
        return 0;
      platform::Log("Client " + std::to_string(char_) + " waits at the meeting place " +
                    std::to_string(m.missionTarget));
      return 1;
    default:
      return 0;
  }
}
