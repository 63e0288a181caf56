#include "characters/character_generation.h"

#include <cmath>
#include <cstddef>

#include "characters/character_record.h"
#include "core/random.h"

namespace {

// A row the file filled (it has a gender); row 1 when the draws find none.
int DrawDonor() {
  for (int draw = 0; draw < 100; ++draw) {
    const int donor = Rnd(1, no_chars);
    if (!std::isnan(roster.charGender[static_cast<std::size_t>(donor)])) return donor;
  }
  return 1;
}

}  // namespace

// Stand-in: the row becomes a copy of one random donor with a fresh place and condition, so
// that the scratch row (0) holds every table; mixing donors and drawing names come later.
void GenerateCharacter(int char_) {
  if (!ValidCharacterRow(char_, "GenerateCharacter")) return;
  const int donor = DrawDonor();
  if (donor != char_) CopyCharacter(donor, char_, 0);
  Roster& r = roster;
  const auto c = static_cast<std::size_t>(char_);
  // The live working look shows nothing until a costume is put on.
  for (int slot = 0; slot <= kSlotCount; ++slot) {
    const auto k = static_cast<std::size_t>(slot);
    r.charLimb[c][kIdentityLive][k] = 0;
    r.charR[c][kIdentityLive][k] = 1;
    r.charG[c][kIdentityLive][k] = 1;
    r.charB[c][kIdentityLive][k] = 1;
  }
  ResetCharacter(char_);
}
