#include "bodies/player.h"
#include "control/control_queries.h"

// Stand-in until the control queries are built: the link is cut.
void LoseMindControl(int controller, int victim) {
  if (controller >= 1 && controller < kPlayerRows)
    players.pControlling[static_cast<size_t>(controller)] = 0;
  if (victim >= 1 && victim < kPlayerRows) players.pController[static_cast<size_t>(victim)] = 0;
}
