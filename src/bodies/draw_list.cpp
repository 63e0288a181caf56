#include "bodies/draw_list.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/whole_number.h"
#include "platform/display.h"
#include "platform/log.h"

namespace {

bool InList(int index, const char* caller) {
  if (InDrawList(index)) return true;
  ReportNoEntry(index, caller);
  return false;
}

// A key that is not a number would leave the sort without an order; it sorts as 0.
double SortKey(const DrawEntry& e) { return std::isnan(e.displayZ) ? 0 : e.displayZ; }

}  // namespace

void ReportNoEntry(int index, const char* caller) {
  platform::LogError(std::string(caller) + ": no draw entry " + std::to_string(index) +
                     "; ignored");
}

void LogEntity(platform::Clip* sprite, double displayZ) {
  drawList.unsortedEntities.push_back({sprite, static_cast<double>(ToWhole(displayZ))});
  drawList.no_entities = static_cast<int>(drawList.unsortedEntities.size()) - 1;
}

void SetEntitySprite(int index, platform::Clip* sprite) {
  if (InList(index, "SetEntitySprite"))
    drawList.unsortedEntities[static_cast<size_t>(index)].sprite = sprite;
}

namespace {

// Entry indices in key order, equal keys in registration order. The last sort's order is where
// it starts: from tick to tick few entries change places, and an insertion sort moves only
// those; an order far off is sorted whole.
void SortOrder() {
  const auto& list = drawList.unsortedEntities;
  std::vector<int>& order = drawList.sortedOrder;
  const std::size_t n = list.size();
  if (order.size() > n) order.clear();
  for (std::size_t i = order.size(); i < n; ++i) order.push_back(static_cast<int>(i));
  // The keys, read once: the sort compares each entry with its neighbours several times.
  static std::vector<double> keys;
  keys.resize(n);
  for (std::size_t i = 0; i < n; ++i) keys[i] = SortKey(list[i]);
  const auto before = [&k = keys](int a, int b) {
    const double ka = k[static_cast<std::size_t>(a)], kb = k[static_cast<std::size_t>(b)];
    return ka < kb || (!(kb < ka) && a < b);
  };
  std::size_t moves = 0;
  const std::size_t budget = 16 * n + 64;
  for (std::size_t i = 1; i < n; ++i) {
    const int entry = order[i];
    std::size_t j = i;
    for (; j > 0 && before(entry, order[j - 1]) && moves <= budget; --j, ++moves)
      order[j] = order[j - 1];
    order[j] = entry;
    if (moves > budget) {
      std::sort(order.begin(), order.end(), before);
      return;
    }
  }
}

}  // namespace

void DepthSorting() {
  SortOrder();
  auto& sorted = drawList.sortedEntities;
  sorted.clear();
  for (int i : drawList.sortedOrder)
    sorted.push_back(drawList.unsortedEntities[static_cast<std::size_t>(i)]);
  // Each container's registered children take its bottom places, in key order, in one pass per
  // container; usually there is one container, the scene's. The lists are kept from sort to sort
  // (the first `used` of them are this sort's), so that a tick allocates nothing here.
  static std::vector<std::pair<platform::Clip*, std::vector<platform::Clip*>>> stacks;
  std::size_t used = 0;
  for (const DrawEntry& e : sorted) {
    platform::Clip* parent = e.sprite ? e.sprite->Parent() : nullptr;
    if (!parent) continue;
    const auto end = stacks.begin() + static_cast<std::ptrdiff_t>(used);
    auto it = std::find_if(stacks.begin(), end, [&](const auto& s) { return s.first == parent; });
    if (it == end) {
      if (used == stacks.size()) stacks.emplace_back();
      it = stacks.begin() + static_cast<std::ptrdiff_t>(used++);
      it->first = parent;
      it->second.clear();
    }
    it->second.push_back(e.sprite);
  }
  for (std::size_t i = 0; i < used; ++i) stacks[i].first->StackAtBottom(stacks[i].second);
}
