#include "storylines/mission_promos_standin.h"

#include <cstddef>

#include "characters/character_record.h"
#include "core/game_state.h"

namespace {

bool Given(int n) { return gam.gamTutorial[static_cast<std::size_t>(n)] > 0; }

}  // namespace

int TutorialViable(int n) {
  if (n < 1 || n > no_tutorials || Given(n)) return 0;
  if (n >= 4 && n <= 9 && !Given(3)) return 0;
  if (n == 9 && !Given(7)) return 0;
  if ((n == 12 || n == 20) && !Given(11)) return 0;
  const int user = gam.gamChar;
  const bool powers =
      user >= 1 && user <= no_chars && roster.charTransform[static_cast<std::size_t>(user)] != 0;
  if ((n == 13 || n == 18 || n == 19 || n == 27) && !powers) return 0;
  return 1;
}
