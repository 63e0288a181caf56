/*
 * Answers questions about scene props from the shared behaviourQueries tables; a negative row, or
 * one past the table's end, gives zero instead of an out-of-range read.
 */
#include "objects/behaviour_queries_standin.h"

namespace {

template <class T>
T At(const std::vector<T>& table, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return T{};
  return table[static_cast<std::size_t>(row)];
}

}  // namespace

double PropX(int prop) { return At(behaviourQueries.weapX, prop); }
double PropY(int prop) { return At(behaviourQueries.weapY, prop); }
double PropGround(int prop) { return At(behaviourQueries.weapGround, prop); }
int PropHolder(int prop) { return At(behaviourQueries.weapHolder, prop); }
