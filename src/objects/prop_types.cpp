/*
 * Makes the number whole before testing it, so the result can always index a row.
 */
#include "objects/prop_types.h"

#include "core/whole_number.h"

int WeaponTypeOf(double type) {
  const int t = ToWhole(type);
  return t >= 1 && t <= no_weaptypes ? t : 0;
}
