#include "combat/down_time.h"

#include "bodies/player.h"
#include "core/random.h"
#include "core/whole_number.h"

int GetDT(int person, int pain) {
  const double health =
      ValidPersonRow(person, "GetDT") ? players.pHealth[static_cast<size_t>(person)] : 0;
  const double share = health / 10000 * 100;
  const int base = ToWhole(pain / 100.0 * ((250 - share) / 5));
  return ToWhole(base * RndDec(0.75, 1.25));
}

int AddDT(int pain) { return ToWhole(pain * RndDec(0.5, 1)); }
