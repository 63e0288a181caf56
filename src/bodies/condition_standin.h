// Stand-ins for what the condition and the write-back ask of other subsystems until those exist:
// the scene objects' stock links and fires and a few animation queries. Each
// does the least that keeps its callers sound.
#pragma once

#include <vector>

#include "animation/animation_frame.h"
#include "animation/state_predicates.h"
#include "bodies/condition.h"  // the old home of MonitorStatus and ExhaustStats
#include "control/alerts.h"    // the old home of AlertOthers
#include "control/control_queries.h"
#include "world/fixtures.h"

// The scene's items as the condition and write-back read them, rows 1..count.
struct SceneObjectLinks {
  std::vector<int> iStockID = {0};  // scene item -> item stock row, 0 none
  std::vector<int> iFire = {0};     // above 0 while the item burns
};
static_assert(sizeof(SceneObjectLinks) < 1 << 20, "reset on the stack: keep it small");

inline SceneObjectLinks sceneLinks;

// The entry of a link table, 0 for a row outside it (no thing, or one the table never saw).
int LinkAt(const std::vector<int>& table, int row);
