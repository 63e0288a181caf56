/*
 * Builds a random super costume for one roster row, writing variants and tints slot by slot.
 * Colours a and b come first: a dresses the suit or shirt and the limbs, b the hips, wristbands
 * and shoes, and the sign of the red part carries the plain or alternate choice along to each
 * piece. Paired pieces are dressed on the right only and then copied to the left, so the gender
 * and skin passes run last, on the complete set. Every colour drawn also overwrites the shared
 * `scratch`.
 */
#include "characters/super_costume.h"

#include <array>
#include <cmath>

#include "characters/character_record.h"
#include "core/random.h"

namespace {

std::size_t Row(int index) { return static_cast<std::size_t>(index); }

// Rows 0-9 of the plain palette, drawn by Rnd(0, 9).
constexpr std::array<ScratchColour, 10> kPlainPalette = {{
    {1, 1, 1},
    {0.9, 0.05, 0.05},
    {0.05, 0.8, 0.05},
    {0.1, 0.3, 1},
    {1, 0.9, 0.05},
    {1, 0.5, 0.05},
    {1, 0.5, 1},
    {0.75, 0.05, 1},
    {0.7, 0.7, 0.7},
    {0.25, 0.7, 1},
}};
// Rows -2..5 of the alternate palette, drawn by Rnd(-2, 5), held from index 0.
constexpr int kAlternateFirstRow = -2;
// Red must stay above zero in each row: IsAlternate looks at the negated red alone, and a red of 0
// would pass for a plain colour.
constexpr std::array<ScratchColour, 8> kAlternatePalette = {{
    {2, 2, 2},
    {1, 1, 1},
    {0.6, 0.6, 0.6},
    {2, 0.1, 0.1},
    {0.1, 2, 0.1},
    {0.1, 1.25, 2},
    {2, 1.8, 0.1},
    {2, 1, 2},
}};

// The pieces a colour dresses: the variant for a plain colour and for an alternate one.
struct Piece {
  int slot;
  int plain;
  int alternate;
};
constexpr Piece kSuit = {kSlotBody, 8, 9};
constexpr Piece kShirt = {kSlotShirt, 36, 10};
constexpr Piece kShoulder = {kSlotRightShoulder, 4, 6};
constexpr Piece kForearm = {kSlotRightForearm, 4, 3};
constexpr Piece kWristband = {kSlotRightWristband, 11, 12};
constexpr Piece kHand = {kSlotRightHand, 2, 3};
constexpr Piece kHips = {kSlotHips, 3, 2};
constexpr Piece kThigh = {kSlotRightThigh, 5, 4};
constexpr Piece kShin = {kSlotRightShin, 3, 4};

// Emptied before the costume is built; their tints are left.
constexpr std::array<int, 14> kEmptiedSlots = {16, 17, 18, 19, 20, 21, 24,
                                               25, 26, 27, 28, 29, 30, 32};
constexpr std::array<int, 10> kAccessoryBVariants = {24, 25, 26, 27, 29, 35, 36, 46, 47, 48};
// The left side follows the right, in this order.
constexpr std::array<std::array<int, 2>, 10> kMirroredSlots = {{
    {8, 11},
    {16, 17},
    {9, 12},
    {18, 19},
    {10, 13},
    {28, 29},
    {4, 6},
    {24, 25},
    {5, 7},
    {22, 23},
}};

constexpr int kBareBody = 1;
constexpr int kBareHand = 1;
constexpr int kFittedAccessory = 23;
constexpr int kHipPattern = 8;
constexpr int kPlainShoe = 4;
constexpr int kBoot = 7;
constexpr ScratchColour kWhite = {1, 1, 1};

bool IsAlternate(const ScratchColour& colour) { return colour.r < 0; }
ScratchColour Absolute(const ScratchColour& c) {
  return {std::fabs(c.r), std::fabs(c.g), std::fabs(c.b)};
}
ScratchColour Times(const ScratchColour& c, double k) { return {c.r * k, c.g * k, c.b * k}; }

// The variant is chosen from the sign before Absolute removes it. The suit in (-2, -0.1, -0.1)
// becomes variant 9 tinted (2, 0.1, 0.1); in (1, 1, 1) it is variant 8.
void Dress(int c, const Piece& piece, const ScratchColour& colour) {
  const bool alternate = IsAlternate(colour);
  SetCostumeVariant(c, kSuper, piece.slot, alternate ? piece.alternate : piece.plain);
  SetCostumeTint(c, kSuper, piece.slot, Absolute(colour));
}

void Set(int c, int slot, int variant, const ScratchColour& tint) {
  SetCostumeVariant(c, kSuper, slot, variant);
  SetCostumeTint(c, kSuper, slot, tint);
}

}  // namespace

ScratchColour GenerateCostumeColour(int tone) {
  if (tone > 0) {
    scratch = kPlainPalette[Row(Rnd(0, 9))];
  } else {
    // The draw is shifted to an array index: -2 gives row 0 and 5 gives row 7.
    const ScratchColour colour = kAlternatePalette[Row(Rnd(-2, 5) - kAlternateFirstRow)];
    scratch = {-colour.r, -colour.g, -colour.b};
  }
  return scratch;
}

void GenerateSuperCostume(int char_) {
  if (!ValidCharacterRow(char_, "GenerateSuperCostume")) return;
  const int c = char_;

  const ScratchColour a = GenerateCostumeColour(Rnd(0, 1));
  ScratchColour b = a;
  // One draw in three keeps b equal to a for a one-colour costume; a separate draw can still hit
  // the same row.
  if (Rnd(0, 2) > 0) b = GenerateCostumeColour(Rnd(0, 1));

  // Later pieces are optional, so without this a slot whose draw fails would keep the old
  // costume's piece.
  for (int slot : kEmptiedSlots) SetCostumeVariant(c, kSuper, slot, 0);

  if (Rnd(0, 1) > 0) {
    SetCostumeVariant(c, kSuper, kSlotBody, kBareBody);  // the skin pass tints it
    Dress(c, kShirt, a);
  } else {
    Dress(c, kSuit, a);
  }

  if (Rnd(0, 1) > 0) {
    Set(c, kSlotBodyAccessoryA, kFittedAccessory,
        IsAlternate(b) ? Times(Absolute(b), 0.3) : Times(b, 1.1));
  }

  if (Rnd(0, 1) > 0) {
    const int variant = kAccessoryBVariants[Row(Rnd(1, 10) - 1)];
    // An alternate b is never reused here: the accessory then takes a fresh plain colour, and the
    // second Rnd is not drawn.
    const bool plainB = !IsAlternate(b) && Rnd(0, 1) == 0;
    Set(c, kSlotBodyAccessoryB, variant, plainB ? b : GenerateCostumeColour(1));
  }

  Dress(c, kShoulder, a);
  Dress(c, kForearm, a);

  const bool wristband = Rnd(0, 1) > 0;
  if (wristband) Dress(c, kWristband, b);

  // With a wristband the hand wears b half the time, a one time in six and is bare otherwise;
  // without one it is always bare.
  if (wristband && Rnd(0, 1) == 0) {
    Dress(c, kHand, b);
  } else {
    SetCostumeVariant(c, kSuper, kSlotRightHand, kBareHand);
    if (wristband && Rnd(0, 2) == 0) Dress(c, kHand, a);
  }

  Dress(c, kHips, b);

  if (Rnd(0, 1) > 0) {
    // Never from an alternate colour: the pattern only reads in a plain one.
    const bool plainB = !IsAlternate(b) && Rnd(0, 1) == 0;
    Set(c, kSlotHipPattern, kHipPattern, Times(plainB ? b : GenerateCostumeColour(1), 1.1));
  }

  Dress(c, kThigh, a);
  Dress(c, kShin, a);

  // A plain b gives shoes three times in four, a quarter of them white, and otherwise white boots.
  // An alternate b always gives boots, tinted half the time.
  if (!IsAlternate(b) && Rnd(0, 3) > 0) {
    Set(c, kSlotRightFootwear, kPlainShoe, b);
    if (Rnd(0, 3) == 0) SetCostumeTint(c, kSuper, kSlotRightFootwear, kWhite);
  } else {
    const bool tinted = IsAlternate(b) && Rnd(0, 1) > 0;
    Set(c, kSlotRightFootwear, kBoot, tinted ? Absolute(b) : kWhite);
  }

  // A full suit may come with a hood or mask that hides the hair.
  const int body = CostumeVariant(c, kSuper, kSlotBody);
  // The body slot is read back to tell which branch ran: the bare body is variant 1, so only a
  // suit (8 or 9) passes.
  if ((body == kSuit.plain || body == kSuit.alternate) && Rnd(0, 1) > 0) {
    SetCostumeVariant(c, kSuper, kSlotHairstyle, 0);
    SetCostumeVariant(c, kSuper, kSlotHairExtension, 0);
    Set(c, kSlotHeadwear, Rnd(1, 2), IsAlternate(a) ? Times(Absolute(a), 0.5) : Times(a, 1.4));
  }

  // Must follow every right-side piece, or the left would keep an earlier look.
  for (const auto& [right, left] : kMirroredSlots) CopyLimb(c, kSuper, right, kSuper, left, 0);

  ConformToGender(c, kSuper);
  ConsistentSkin(c, kSuper);
}
