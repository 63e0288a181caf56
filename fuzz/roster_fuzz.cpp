// The roster file's reader on any text: it must report, never crash, and leave every field it
// accepts within its range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "characters/character_record.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::FreshGame();
  RosterReport report;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int n = ParseDefaultChars(text, MoveArsenalLists(), report);
  // Checked before the loops because n becomes the last row read from the roster; zero is a valid
  // result and skips them all.
  if (n < 0 || n > no_chars) std::abort();
  for (int c = 1; c <= n; ++c) {
    const auto row = static_cast<std::size_t>(c);
    for (int k = 1; k <= kStatCount; ++k) {
      const double stat = roster.charStat[row][static_cast<std::size_t>(k)];
      // Negated so that NaN, which fails both comparisons, aborts as well; the scale and tint
      // checks below rely on the same form.
      if (!(stat >= 50 && stat <= 200)) std::abort();
    }
    for (int id : {kCivilian, kSuper}) {
      const auto i = static_cast<std::size_t>(id);
      // Scales are checked from index 0, unlike the stats and slots, which start at 1.
      for (int k = 0; k <= no_limbs; ++k) {
        const double scale = roster.charScale[row][i][static_cast<std::size_t>(k)];
        if (!(scale >= 10 && scale <= 200)) std::abort();
      }
      for (int slot = 1; slot <= kSlotCount; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        // Each slot's three colour factors share one range, and both costumes are covered by the
        // enclosing loop.
        for (double tint :
             {roster.charR[row][i][s], roster.charG[row][i][s], roster.charB[row][i][s]})
          if (!(tint >= 0 && tint <= 4)) std::abort();
      }
    }
  }
  return 0;
}
