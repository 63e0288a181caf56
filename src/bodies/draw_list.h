// The scene's draw list: every drawable of the scene with its depth key, registered once when it
// is made and stacked in key order once per tick.
#pragma once

#include <vector>

namespace platform {
class Clip;
}

// One drawable of the scene and its depth key.
struct DrawEntry {
  platform::Clip* sprite = nullptr;  // a child of the scene's container; null draws nothing
  double displayZ = 0;               // larger keys are drawn in front
};

struct DrawList {
  // In registration order; an entry keeps its index for the life of the scene.
  std::vector<DrawEntry> unsortedEntities;
  std::vector<DrawEntry> sortedEntities;  // the copy DepthSorting stacked last
  int no_entities = -1;                   // index of the entry registered last; -1 none yet
  std::vector<int> sortedOrder;           // the entry indices of sortedEntities, where to start
};

inline DrawList drawList;

// Appends {sprite, whole key} and leaves its index in no_entities, which the caller keeps.
void LogEntity(platform::Clip* sprite, double displayZ);
// Says that a caller named an entry outside the list.
void ReportNoEntry(int index, const char* caller);
// Whether index names an entry of the list.
inline bool InDrawList(int index) {
  return index >= 0 && index < static_cast<int>(drawList.unsortedEntities.size());
}
// Writes the key of entry index; an index outside the list is logged and ignored. This and
// EntitySprite are asked for every limb at every render: inline.
inline void SetEntityDepth(int index, double displayZ) {
  if (InDrawList(index)) [[likely]]
    drawList.unsortedEntities[static_cast<std::size_t>(index)].displayZ = displayZ;
  else
    ReportNoEntry(index, "SetEntityDepth");
}
// The entry's drawable (a replaced sprite takes over its entry); null outside the list.
inline platform::Clip* EntitySprite(int index) {
  return InDrawList(index) ? drawList.unsortedEntities[static_cast<std::size_t>(index)].sprite
                           : nullptr;
}
void SetEntitySprite(int index, platform::Clip* sprite);
// Stacks the registered drawables at the bottom of their container in key order, moving a
// drawable only when it is not already at its place. Equal keys keep registration order.
void DepthSorting();
