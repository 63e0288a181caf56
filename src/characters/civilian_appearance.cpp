#include "characters/civilian_appearance.h"

#include <array>
#include <string>

#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "characters/super_costume.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "platform/log.h"

namespace {

std::size_t Row(int index) { return static_cast<std::size_t>(index); }

// Hairstyles above 42 that are base hairstyles too (every even one from 2 to 42 is).
constexpr std::array<int, 17> kHighBaseHairstyles = {45, 48, 50, 52, 54, 56, 60, 62, 73,
                                                     74, 76, 77, 78, 79, 82, 89, 90};
// Hairstyles of the women's list a man never draws fresh, and one nobody draws fresh.
constexpr std::array<int, 10> kNeverFreshForMen = {58, 59, 62, 68, 69, 72, 73, 74, 75, 77};
constexpr int kNeverFresh = 78;
// Fresh draws that nothing refuses, for the unlikely end of a long run of refusals.
constexpr int kFallbackHairstyleMan = 0;
constexpr int kFallbackHairstyleWoman = 47;

// Fixed rows 3 to 9 of the hair tone table; rows 1, 2 and 10 are drawn.
constexpr std::array<ScratchColour, 11> kHairTones = {{
    {1, 1, 1},
    {1, 1, 1},
    {1, 1, 1},
    {0.35, 0.3, 0.25},
    {0.55, 0.4, 0.25},
    {0.8, 0.6, 0.4},
    {1, 0.65, 0.25},
    {1, 0.8, 0.35},
    {1.25, 1, 0.5},
    {1, 1, 1},
    {1, 1, 1},
}};
constexpr double kBaseBeardBrightening = 1.25;

template <std::size_t N>
bool Listed(const std::array<int, N>& list, int v) {
  for (int x : list) {
    if (x == v) return true;
  }
  return false;
}

bool IsWoman(int c) { return ToWhole(roster.charGender[Row(c)]) == 1; }
bool SameGender(int a, int b) {
  return ToWhole(roster.charGender[Row(a)]) == ToWhole(roster.charGender[Row(b)]);
}

// One civilian slot, variant and tint, from a donor.
void TakeSlot(int donor, int c, int slot) {
  SetCostumeVariant(c, kCivilian, slot, CostumeVariant(donor, kCivilian, slot));
  SetCostumeTint(c, kCivilian, slot, CostumeTint(donor, kCivilian, slot));
}

// The hair donor searches: draws of 0..no_chars, where 0 ends the search without a donor, and
// the character itself is never taken. Giving up after the limit is the same as drawing 0.
template <class Refused>
int FindHairDonor(int c, Refused refused) {
  for (int draws = 0; draws < kDonorDrawLimit; ++draws) {
    const int d = Rnd(0, no_chars);
    if (d == 0) return 0;
    if (d == c || refused(d)) continue;
    return d;
  }
  return 0;
}

// Normal faces borrow only from normal faces, special ones from special ones.
bool HeadTypesClash(int c, int d) {
  const int mine = HeadType(c, kCivilian);
  const int theirs = HeadType(d, kCivilian);
  return (mine == 0 && theirs > 0) || (mine > 0 && theirs == 0);
}

void ChooseHairstyle(int c) {
  const int mine = HeadType(c, kCivilian);
  const bool woman = IsWoman(c);
  const int donor =
      Rnd(0, 2) == 0
          ? FindHairDonor(c,
                          [&](int d) {
                            const int theirs = HeadType(d, kCivilian);
                            if (mine == 0 && theirs > 0 && Rnd(0, 1) == 0) return true;
                            if (mine > 0 && theirs == 0 && Rnd(0, 1) == 0) return true;
                            if (!SameGender(c, d)) return true;
                            return woman && GenderCompatible(d, kCivilian, kSlotHairstyle) == 0 &&
                                   CostumeVariant(d, kCivilian, kSlotHairExtension) == 0;
                          })
          : 0;
  if (donor > 0) {
    SetCostumeVariant(c, kCivilian, kSlotHairstyle,
                      CostumeVariant(donor, kCivilian, kSlotHairstyle));
    TakeSlot(donor, c, kSlotHairExtension);
    return;
  }

  auto refused = [&](int h) {
    if (mine > 0 && HairBase(h) == 1 && Rnd(0, 1) == 0) return true;
    SetCostumeVariant(c, kCivilian, kSlotHairstyle, h);
    if (GenderCompatible(c, kCivilian, kSlotHairstyle) == 0) {
      if (woman || Listed(kNeverFreshForMen, h)) return true;
      if (Rnd(0, 1) == 0) return true;
    }
    return h == kNeverFresh;
  };
  int hairstyle = woman ? kFallbackHairstyleWoman : kFallbackHairstyleMan;
  for (int draws = 0; draws < kDonorDrawLimit; ++draws) {
    int h = Rnd(-1, no_hairstyles);
    if (h < 0) h = 0;
    if (!refused(h)) {
      hairstyle = h;
      break;
    }
  }
  SetCostumeVariant(c, kCivilian, kSlotHairstyle, hairstyle);
  SetCostumeVariant(c, kCivilian, kSlotHairExtension, 0);
}

ScratchColour HairTone(int row, bool base) {
  if (row == 1 || row == 2) {
    ScratchColour tone;
    tone.r = base ? RandomDecimal(0.4, 1) : RandomDecimal(0.5, 1.5);
    tone.g = RandomDecimal(0.5, tone.r);
    tone.b = RandomDecimal(0.25, tone.g);
    return tone;
  }
  if (row == 10) {
    ScratchColour tone;
    tone.r = 0.1 * Rnd(1, 10);
    tone.g = 0.1 * Rnd(1, 10);
    tone.b = 0.1 * Rnd(1, 10);
    return tone;
  }
  return kHairTones[Row(row)];
}

void ChooseHairColour(int c) {
  const int hairstyle = CostumeVariant(c, kCivilian, kSlotHairstyle);
  const int donor =
      Rnd(0, 2) == 0
          ? FindHairDonor(c,
                          [&](int d) {
                            if (HeadTypesClash(c, d)) return true;
                            const int theirs = CostumeVariant(d, kCivilian, kSlotHairstyle);
                            if (theirs == 0) return true;
                            // A bright dye only suits the very hairstyle it was chosen for.
                            const ScratchColour tint = CostumeTint(d, kCivilian, kSlotHairstyle);
                            return theirs != hairstyle && (tint.r > 1 || tint.g > 1 || tint.b > 1);
                          })
          : 0;
  if (donor > 0) {
    SetCostumeTint(c, kCivilian, kSlotHairstyle, CostumeTint(donor, kCivilian, kSlotHairstyle));
    return;
  }

  int row = Rnd(1, 10);
  if (row == 10 && Rnd(0, 1) == 0) row = 1;
  // Special heads and darker skins keep to the dark, white and dyed tones.
  const bool darkRange =
      HeadType(c, kCivilian) > 0 || roster.charR[Row(c)][kCivilian][kSlotHead] < 0.9;
  if (darkRange && row != 3 && row != 4 && row != 9 && row != 10) row = 3;
  SetCostumeTint(c, kCivilian, kSlotHairstyle, HairTone(row, HairBase(hairstyle) == 1));
}

void ChooseBeard(int c) {
  SetCostumeVariant(c, kCivilian, kSlotBeard, 0);
  if (Rnd(0, 2) != 0 || IsWoman(c)) return;
  const int donor = Rnd(0, 2) == 0
                        ? FindHairDonor(c,
                                        [&](int d) {
                                          return HeadTypesClash(c, d) ||
                                                 CostumeVariant(d, kCivilian, kSlotBeard) == 0;
                                        })
                        : 0;
  SetCostumeVariant(c, kCivilian, kSlotBeard,
                    donor > 0 ? CostumeVariant(donor, kCivilian, kSlotBeard) : Rnd(0, no_beards));
}

// Another character to dress like: the same gender, or at 1 in 20 a draw the other one. A roster
// where nobody qualifies ends at the limit with the last draw that is not the character itself.
int FindCostumeDonor(int c) {
  int last = 0;
  for (int draws = 0; draws < kDonorDrawLimit; ++draws) {
    const int d = Rnd(1, no_chars);
    if (d == c) continue;
    last = d;
    if (SameGender(c, d) || Rnd(0, 10) == 0) return d;
  }
  platform::LogError("GenerateCostume: no costume donor suits character " + std::to_string(c) +
                     " after " + std::to_string(kDonorDrawLimit) + " draws; taking " +
                     std::to_string(last));
  return last;
}

}  // namespace

int HairBase(int h) {
  if (h >= 2 && h <= 42) return h % 2 == 0 ? 1 : 0;
  return Listed(kHighBaseHairstyles, h) ? 1 : 0;
}

void GenerateHair(int char_, int colour, int beard) {
  if (!ValidCharacterRow(char_, "GenerateHair")) return;
  ChooseHairstyle(char_);
  if (colour > 0) ChooseHairColour(char_);
  if (beard > 0) ChooseBeard(char_);

  if (colour > 0) {
    // Beards take the hair's tint, brightened a little under a base hairstyle.
    CopyColour(char_, kCivilian, kSlotHairstyle, kSlotBeard);
    const ScratchColour tint = CostumeTint(char_, kCivilian, kSlotBeard);
    if (HairBase(CostumeVariant(char_, kCivilian, kSlotHairstyle)) == 1 && !(tint.r > 1) &&
        !(tint.g > 1) && !(tint.b > 1)) {
      SetCostumeTint(char_, kCivilian, kSlotBeard,
                     {tint.r * kBaseBeardBrightening, tint.g * kBaseBeardBrightening,
                      tint.b * kBaseBeardBrightening});
    }
  }
  for (int slot : {kSlotHairstyle, kSlotHairExtension, kSlotBeard}) {
    CopyLimb(char_, kCivilian, slot, kSuper, slot, 0);
  }
}

void GenerateCostume(int char_, int coz) {
  if (!ValidCharacterRow(char_, "GenerateCostume")) return;
  if (coz != kCivilian && coz != kSuper) {
    platform::LogError("GenerateCostume: identity " + std::to_string(coz) + " is not 1 or 2");
    return;
  }
  platform::Log("Generating character " + std::to_string(char_));

  const int donor = coz == kCivilian || Rnd(0, 1) == 0 ? FindCostumeDonor(char_) : 0;
  if (donor > 0) {
    CopyCostume(donor, coz, char_, coz, 0);
  } else if (coz == kSuper) {
    GenerateSuperCostume(char_);
  }
  if (char_ > 0) ConsistentSkin(char_, coz);
}
