/*
 * Looks up link tables; the sign test must precede the unsigned cast.
 */
#include "bodies/condition_standin.h"

#include <cstddef>

int LinkAt(const std::vector<int>& table, int row) {
  if (row <= 0 || static_cast<std::size_t>(row) >= table.size()) return 0;
  return table[static_cast<std::size_t>(row)];
}
