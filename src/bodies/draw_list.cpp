#include "bodies/draw_list.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/whole_number.h"
#include "platform/display.h"
#include "platform/log.h"

namespace {

bool InList(int index, const char* caller) {
  if (index >= 0 && index < static_cast<int>(drawList.unsortedEntities.size())) return true;
  platform::LogError(std::string(caller) + ": no draw entry " + std::to_string(index) +
                     "; ignored");
  return false;
}

// A key that is not a number would leave the sort without an order; it sorts as 0.
double SortKey(const DrawEntry& e) { return std::isnan(e.displayZ) ? 0 : e.displayZ; }

}  // namespace

void LogEntity(platform::Clip* sprite, double displayZ) {
  drawList.unsortedEntities.push_back({sprite, static_cast<double>(ToWhole(displayZ))});
  drawList.no_entities = static_cast<int>(drawList.unsortedEntities.size()) - 1;
}

void SetEntityDepth(int index, double displayZ) {
  if (InList(index, "SetEntityDepth"))
    drawList.unsortedEntities[static_cast<size_t>(index)].displayZ = displayZ;
}

platform::Clip* EntitySprite(int index) {
  if (index < 0 || index >= static_cast<int>(drawList.unsortedEntities.size())) return nullptr;
  return drawList.unsortedEntities[static_cast<size_t>(index)].sprite;
}

void SetEntitySprite(int index, platform::Clip* sprite) {
  if (InList(index, "SetEntitySprite"))
    drawList.unsortedEntities[static_cast<size_t>(index)].sprite = sprite;
}

void DepthSorting() {
  auto& sorted = drawList.sortedEntities;
  sorted = drawList.unsortedEntities;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const DrawEntry& a, const DrawEntry& b) { return SortKey(a) < SortKey(b); });
  // Each container's registered children take its bottom places, in key order, in one pass per
  // container; usually there is one container, the scene's.
  std::vector<std::pair<platform::Clip*, std::vector<platform::Clip*>>> stacks;
  for (const DrawEntry& e : sorted) {
    platform::Clip* parent = e.sprite ? e.sprite->Parent() : nullptr;
    if (!parent) continue;
    auto it = std::find_if(stacks.begin(), stacks.end(),
                           [&](const auto& s) { return s.first == parent; });
    if (it == stacks.end()) it = stacks.insert(stacks.end(), {parent, {}});
    it->second.push_back(e.sprite);
  }
  for (auto& [parent, order] : stacks) parent->StackAtBottom(order);
}
