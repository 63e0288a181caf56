/*
 * Makes a table row of a number: 26 stays, 27 gives 0.
 */
#include "objects/item_types.h"

#include "core/whole_number.h"

int ItemTypeOf(double type) {
  const int t = ToWhole(type);
  return t >= 1 && t <= no_itemtypes ? t : 0;
}
