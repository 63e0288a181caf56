#include "bodies/condition_standin.h"

#include <cmath>

#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"

void MonitorStatus(int person) { TraceStep("MonitorStatus", person); }
void ManageTransformations(int person) { TraceStep("ManageTransformations", person); }

void ExhaustStats(int person) {
  auto& p = players;
  const size_t n = static_cast<size_t>(person);
  const int c = p.pChar[n];
  if (c < 0 || c > no_chars) return;
  const double health = p.pHealth[n];
  const bool super = p.pCostume[n] == kSuper;
  for (int s = 1; s <= 4; ++s) {
    double stored = roster.charStat[static_cast<size_t>(c)][static_cast<size_t>(super ? s + 4 : s)];
    if (std::isnan(stored)) stored = 0;
    p.pStat[n][static_cast<size_t>(s)] =
        super ? stored * (0.8 + 0.2 * health / 10000) : stored * (0.9 + 0.1 * health / 10000);
  }
}
