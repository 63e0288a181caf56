/*
 * Answers questions about a costume, and rewrites it, by looking its slot variants up in the
 * constant range tables at the top. The public functions check the character and identity first
 * and log or return a neutral answer on bad input, while the small slot accessors only assert.
 * CopyCostume is the widest path: it picks the slots to copy, copies variants and tints, then runs
 * CopyScale and, for a real source row copied without its appearance, ConformToGender on the
 * target. It does not match the skin, so a caller that wants bare limbs to fit the target's face
 * calls ConsistentSkin afterwards, as GenerateCostume does.
 */
#include "characters/costume_rules.h"

#include <cassert>
#include <climits>
#include <cmath>
#include <span>
#include <string>

#include "characters/limb_replacement.h"
#include "core/whole_number.h"
#include "platform/log.h"

namespace {

std::size_t Row(int index) { return static_cast<std::size_t>(index); }

// An inclusive run of variants.
struct Run {
  int first;
  int last;
};

// Both ends of a run count, so {97, 105} includes 97 and 105. The runs need no particular order,
// since all of them are tried until one matches.
constexpr bool InRuns(std::span<const Run> runs, int v) {
  for (const Run& run : runs) {
    if (v >= run.first && v <= run.last) return true;
  }
  return false;
}

constexpr Run kEvery[] = {{INT_MIN, INT_MAX}};
// No number is both at least 1 and at most 0, so this run matches nothing. It fills a table entry
// that needs a valid but empty list.
constexpr Run kNone[] = {{1, 0}};

// Head types of the faces; a face listed nowhere is a normal face (type 0).
struct HeadTypeRow {
  int type;
  std::span<const Run> faces;
  ScratchColour skin;
};
constexpr Run kMaskedFaces[] = {{97, 105}, {115, 116}};
constexpr Run kHeadType1[] = {{4, 4}, {10, 10}, {13, 13}, {41, 41}, {83, 84}};
constexpr Run kHeadType2[] = {{29, 29}, {37, 37}, {46, 47}, {60, 60},
                              {74, 76}, {78, 79}, {88, 89}, {123, 124}};
constexpr Run kHeadType3[] = {{12, 12}, {58, 59}, {119, 122}};
constexpr Run kHeadType4[] = {{85, 87}};
constexpr Run kHeadType5[] = {{82, 82}};
constexpr Run kHeadType6[] = {{106, 108}};
constexpr Run kHeadType7[] = {{109, 111}};
constexpr Run kHeadType8[] = {{117, 117}};
// Type 0 has no row: a face found in none of these lists is normal, and its skin comes from
// kNormalSkin. The lookup takes the first row that contains the face, so the face lists should
// stay disjoint.
constexpr HeadTypeRow kHeadTypes[] = {
    {-1, kMaskedFaces, {1, 1, 1}},       {1, kHeadType1, {0.7, 0.7, 0.7}},
    {2, kHeadType2, {0.5, 0.45, 0.3}},   {3, kHeadType3, {0.8, 0.85, 0.85}},
    {4, kHeadType4, {0.55, 0.5, 0.45}},  {5, kHeadType5, {1, 1.3, 1.8}},
    {6, kHeadType6, {0.75, 0.75, 0.75}}, {7, kHeadType7, {0.55, 0.5, 0.45}},
    {8, kHeadType8, {0.75, 1.2, 0.75}},
};
constexpr ScratchColour kNormalSkin = {1, 1, 1};

ScratchColour SkinOfHeadType(int type) {
  for (const HeadTypeRow& row : kHeadTypes) {
    if (row.type == type) return row.skin;
  }
  return kNormalSkin;
}

// Bare-skin variants of each limb 1-13 (left limbs share the right limbs' lists).
constexpr Run kFleshHips[] = {{0, 1}};
constexpr Run kFleshBody[] = {{0, 6}, {15, 15}};
constexpr Run kFleshThigh[] = {{0, 3}, {18, 18}};
constexpr Run kFleshShin[] = {{0, 2}, {23, 23}};
constexpr Run kFleshShoulder[] = {{0, 3}, {17, 17}};
constexpr Run kFleshForearm[] = {{0, 2}, {9, 9}};
constexpr Run kFleshHand[] = {{1, 1}, {4, 4}, {8, 8}};
// Indexed by limb number, so the order of the entries matters. Entry 0 is padding because limbs
// start at 1, and entry 3 accepts every variant. Entries 4 and 6, for example, share the thigh
// list, and 10 and 13 the hand list, in which variant 0 is not bare skin.
constexpr std::span<const Run> kFlesh[no_limbs + 1] = {
    kNone,      kFleshHips,     kFleshBody,    kEvery,         kFleshThigh,
    kFleshShin, kFleshThigh,    kFleshShin,    kFleshShoulder, kFleshForearm,
    kFleshHand, kFleshShoulder, kFleshForearm, kFleshHand,
};

// Gender lists of faces and hairstyles.
constexpr Run kWomensFaces[] = {{21, 22}, {32, 32}, {40, 42}, {44, 45}, {53, 61},
                                {64, 64}, {70, 71}, {74, 74}, {78, 81}, {90, 95}};
constexpr Run kFacesForBoth[] = {{15, 15}, {38, 38}, {68, 69},   {72, 72},   {82, 83},  {85, 85},
                                 {87, 88}, {97, 98}, {100, 100}, {103, 104}, {106, 116}};
// This overlaps kFacesForBoth on purpose of use: faces 106 to 116 suit either gender on a super
// identity, yet are refused on a civilian one.
constexpr Run kCivilianForbiddenFaces[] = {{106, 117}};
constexpr Run kWomensHairstyles[] = {{47, 48}, {51, 64}, {68, 69}, {72, 75}, {77, 77}};
// Refused to civilians of either gender. It is missing from the women's list, so on a super
// identity it counts as a man's hairstyle.
constexpr int kCivilianForbiddenHairstyle = 78;

// One value conversion: a variant in `from` becomes `to`.
struct Swap {
  Run from;
  int to;
};
// Conversions of one or two slots (second 0 when single); the first matching swap wins, so no
// conversion feeds another.
struct SlotConversion {
  int slot;
  int slot2;
  std::span<const Swap> swaps;
};

constexpr Swap kWomanShoulders[] = {{{2, 2}, 1}};
constexpr Swap kWomanBody[] = {{{8, 8}, 10}, {{9, 9}, 11}};
// Several shirts share one result, so converting to a woman's costume and back can lose the
// original. Shirt 4 becomes 28 here, and kManShirt turns 28 into 5, not 4.
constexpr Swap kWomanShirt[] = {{{1, 1}, 22}, {{13, 13}, 22}, {{11, 12}, 23}, {{2, 3}, 27},
                                {{4, 5}, 28}, {{6, 6}, 26},   {{8, 9}, 24},   {{36, 36}, 24},
                                {{7, 7}, 25}, {{10, 10}, 25}};
constexpr Swap kWomanShorts[] = {{{3, 3}, 5}, {{4, 4}, 6}, {{9, 9}, 8}};
// Body accessories under which a woman's body and shirt stay as they are.
constexpr Run kWomanKeepsTorso[] = {{10, 10}, {13, 13}, {17, 20}};

constexpr Swap kManShoulders[] = {{{1, 1}, 2}};
constexpr Swap kManBody[] = {{{6, 6}, 1}, {{10, 10}, 8}, {{11, 11}, 9}};
constexpr Swap kManShirt[] = {{{14, 14}, 13}, {{18, 18}, 13}, {{20, 20}, 13}, {{22, 22}, 13},
                              {{15, 15}, 11}, {{19, 19}, 11}, {{21, 21}, 11}, {{23, 23}, 11},
                              {{27, 27}, 2},  {{28, 28}, 5},  {{26, 26}, 6},  {{16, 16}, 9},
                              {{24, 24}, 9},  {{36, 36}, 9},  {{17, 17}, 10}, {{25, 25}, 10}};
constexpr Swap kManAccessories[] = {{{28, 28}, 27}};
constexpr Swap kManShorts[] = {{{5, 5}, 3}, {{6, 6}, 4}, {{8, 8}, 9}};
constexpr Swap kManThighs[] = {{{2, 3}, 1}};
constexpr Swap kManShins[] = {{{2, 2}, 1}};
constexpr Swap kManFootwear[] = {{{2, 2}, 3}};

constexpr SlotConversion kToMan[] = {
    {kSlotRightShoulder, kSlotLeftShoulder, kManShoulders},
    {kSlotBody, 0, kManBody},
    {kSlotShirt, 0, kManShirt},
    {kSlotBodyAccessoryA, kSlotBodyAccessoryB, kManAccessories},
    {kSlotRightShorts, kSlotLeftShorts, kManShorts},
    {kSlotRightThigh, kSlotLeftThigh, kManThighs},
    {kSlotRightShin, kSlotLeftShin, kManShins},
    {kSlotRightFootwear, kSlotLeftFootwear, kManFootwear},
};

// A variant that no swap names passes through unchanged, which lets Convert detect that there is
// nothing to write.
int Converted(int v, std::span<const Swap> swaps) {
  for (const Swap& swap : swaps) {
    if (v >= swap.from.first && v <= swap.from.last) return swap.to;
  }
  return v;
}

void Convert(int c, int coz, const SlotConversion& conversion) {
  for (int slot : {conversion.slot, conversion.slot2}) {
    // Slot 0 marks the unused second half of a single-slot conversion and is not a costume slot,
    // so it must be skipped before the accessors index with it.
    if (slot == 0) continue;
    const int v = CostumeVariant(c, coz, slot);
    const int to = Converted(v, conversion.swaps);
    if (to != v) SetCostumeVariant(c, coz, slot, to);
  }
}

// Footwear that leaves the foot drawn bare (2) or in a sandal (3); shins that hide the foot.
constexpr Run kShinsHidingFoot[] = {{2, 2}, {15, 17}, {21, 21}};
constexpr Run kFootwearBareFoot[] = {{0, 0}, {8, 9}, {15, 18}, {20, 20}, {25, 26}};
constexpr Run kFootwearSandal[] = {{1, 2}};
constexpr Run kShinsWithOwnFoot[] = {{22, 23}};
constexpr Run kFacesWithOwnFoot[] = {{106, 114}};

// Bagginess: shirts that are baggy, then body accessories that make or unmake it.
constexpr Run kBaggyShirts[] = {{3, 4}, {7, 8}, {39, 40}, {42, 42}};
constexpr Run kBaggyAccessories[] = {{19, 20}, {54, 54}};
constexpr int kFittedAccessory = 23;

constexpr int kSkinHeadwear = 26;
constexpr int kFaceCopiesWholeHead = 116;
constexpr double kFaceTintKeep = 0.25;  // super face tint changes above this are copied

bool ValidIdentity(int coz, const char* caller) {
  if (coz >= 0 && coz <= kSuper) return true;
  platform::LogError(std::string(caller) + ": identity " + std::to_string(coz) +
                     " is not 0, 1 or 2");
  return false;
}

// The row is checked first, and the identity only once the row has passed, so both indices are
// usable when this returns true.
bool ValidLook(int c, int coz, const char* caller) {
  return ValidCharacterRow(c, caller) && ValidIdentity(coz, caller);
}

// Gender 1 is the only value treated as a woman; any other value follows the man's rules
// throughout these functions.
bool IsWoman(int c) { return ToWhole(roster.charGender[Row(c)]) == 1; }

std::string Names(int c) {
  const auto& name = roster.charName[Row(c)];
  return name[kCivilian] + " (" + name[kSuper] + ")";
}

// The stored limb value is copied directly instead of through CostumeVariant, so it arrives
// exactly as it was and is not converted to a whole number on the way.
void CopySlot(int sourceChar, int sourceCoz, int targetChar, int targetCoz, int slot) {
  roster.charLimb[Row(targetChar)][Row(targetCoz)][Row(slot)] =
      roster.charLimb[Row(sourceChar)][Row(sourceCoz)][Row(slot)];
  SetCostumeTint(targetChar, targetCoz, slot, CostumeTint(sourceChar, sourceCoz, slot));
}

// A face tint value that was never written counts as drawn, so no NaN reaches a limb's tint.
double Drawn(double value) { return std::isfinite(value) ? value : 1; }

}  // namespace

// The assertion disappears in builds that define NDEBUG, so callers must already hold a valid row,
// identity and slot. The variant itself is not range-checked.
void SetCostumeVariant(int char_, int coz, int slot, int variant) {
  assert(char_ >= 0 && char_ <= no_chars && coz >= 0 && coz <= kSuper && slot >= 1 &&
         slot <= kSlotCount && "check the slot with ValidCostumeSlot first");
  roster.charLimb[Row(char_)][Row(coz)][Row(slot)] = variant;
}

ScratchColour CostumeTint(int char_, int coz, int slot) {
  assert(char_ >= 0 && char_ <= no_chars && coz >= 0 && coz <= kSuper && slot >= 1 &&
         slot <= kSlotCount && "check the slot with ValidCostumeSlot first");
  const std::size_t c = Row(char_), i = Row(coz), k = Row(slot);
  return {roster.charR[c][i][k], roster.charG[c][i][k], roster.charB[c][i][k]};
}

void SetCostumeTint(int char_, int coz, int slot, ScratchColour tint) {
  assert(char_ >= 0 && char_ <= no_chars && coz >= 0 && coz <= kSuper && slot >= 1 &&
         slot <= kSlotCount && "check the slot with ValidCostumeSlot first");
  const std::size_t c = Row(char_), i = Row(coz), k = Row(slot);
  roster.charR[c][i][k] = tint.r;
  roster.charG[c][i][k] = tint.g;
  roster.charB[c][i][k] = tint.b;
}

bool ValidCostumeSlot(int char_, int coz, int slot, const char* caller) {
  if (!ValidLook(char_, coz, caller)) return false;
  if (slot >= 1 && slot <= kSlotCount) return true;
  platform::LogError(std::string(caller) + ": slot " + std::to_string(slot) +
                     " is not a costume slot (1-" + std::to_string(kSlotCount) + ")");
  return false;
}

void CopyCostume(int sourceChar, int sourceCoz, int targetChar, int targetCoz, int appearance) {
  if (!ValidLook(sourceChar, sourceCoz, "CopyCostume") ||
      !ValidLook(targetChar, targetCoz, "CopyCostume")) {
    return;
  }
  platform::Log("Copying " + Names(sourceChar) + "'s #" + std::to_string(sourceCoz) +
                " costume to " + Names(targetChar));

  // The rules that bring a mask, missing hair or recoloured skin along compare the source's two
  // identities, so they apply only when a super costume goes to a super identity.
  const bool bothSuper = sourceCoz == kSuper && targetCoz == kSuper;
  bool copyFace = false;
  bool copyHair = false;
  // Face 116 takes face, beard and hair with it whatever the identities are, even with appearance
  // 0.
  if (CostumeVariant(sourceChar, sourceCoz, kSlotHead) == kFaceCopiesWholeHead || appearance > 0) {
    copyFace = true;
    copyHair = true;
  }
  // A super look counts as part of the costume only where it differs from the civilian one.
  // Someone who wears the same mask in both identities, or has no hair in either, does not pass
  // that on.
  if (appearance == 0 && bothSuper) {
    // A super identity that masks the face or drops the hair brings that look along.
    if (HeadType(sourceChar, kSuper) == -1 &&
        CostumeVariant(sourceChar, kSuper, kSlotHead) !=
            CostumeVariant(sourceChar, kCivilian, kSlotHead)) {
      copyFace = true;
    }
    if (CostumeVariant(sourceChar, kSuper, kSlotHairstyle) == 0 &&
        CostumeVariant(sourceChar, kCivilian, kSlotHairstyle) != 0) {
      copyHair = true;
    }
  }

  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // The beard follows the face and the hair extension follows the hairstyle, so the target never
    // ends up with half of someone else's head.
    if (!copyFace && (slot == kSlotHead || slot == kSlotBeard)) continue;
    if (!copyHair && (slot == kSlotHairstyle || slot == kSlotHairExtension)) continue;
    CopySlot(sourceChar, sourceCoz, targetChar, targetCoz, slot);
  }

  if (!copyFace && bothSuper) {
    // A super identity that clearly recolours the skin passes that on.
    const ScratchColour civilian = CostumeTint(sourceChar, kCivilian, kSlotHead);
    const ScratchColour super = CostumeTint(sourceChar, kSuper, kSlotHead);
    ScratchColour target = CostumeTint(targetChar, kSuper, kSlotHead);
    // Each channel is judged alone. With a civilian red of 1 and a super red of 0.7 the difference
    // of 0.3 passes the limit and the target gets 0.7; a super red of 0.8 would leave the target's
    // own red in place. A NaN on either side fails the comparison and also leaves the target
    // alone.
    if (std::fabs(super.r - civilian.r) > kFaceTintKeep) target.r = super.r;
    if (std::fabs(super.g - civilian.g) > kFaceTintKeep) target.g = super.g;
    if (std::fabs(super.b - civilian.b) > kFaceTintKeep) target.b = super.b;
    SetCostumeTint(targetChar, kSuper, kSlotHead, target);
  }

  CheckHeadwear(targetChar, targetCoz);
  // The appearance flag doubles as perfectCopy, so a whole look brings exact proportions, while a
  // plain costume only rescales them between super identities.
  CopyScale(sourceChar, sourceCoz, targetChar, targetCoz, appearance);
  // This has to follow the slot copy because it converts the variants that have just arrived,
  // using the target's gender. Whole looks and costumes from row 0 are kept unconverted.
  if (sourceChar > 0 && appearance == 0) ConformToGender(targetChar, targetCoz);
}

// Without perfectCopy the target keeps its own build and takes over only the relative change. If
// the source goes from 100 as a civilian to 120 as a super, a target with a civilian value of 90
// gets 90 * 1.2 = 108. Any other pair of identities leaves the proportions untouched.
void CopyScale(int sourceChar, int sourceCoz, int targetChar, int targetCoz, int perfectCopy) {
  if (!ValidLook(sourceChar, sourceCoz, "CopyScale") ||
      !ValidLook(targetChar, targetCoz, "CopyScale")) {
    return;
  }
  platform::Log("Copying " + Names(sourceChar) + "'s scale to " + Names(targetChar));
  auto& source = roster.charScale[Row(sourceChar)];
  auto& target = roster.charScale[Row(targetChar)];
  for (int k = 0; k <= no_limbs; ++k) {
    const std::size_t i = Row(k);
    if (perfectCopy > 0) {
      target[Row(targetCoz)][i] = source[Row(sourceCoz)][i];
    } else if (sourceCoz == kSuper && targetCoz == kSuper) {
      // A zero or absent proportion gives no ratio: the target keeps its own value.
      const double scaled =
          RoundHalfUp(target[kCivilian][i] * (source[kSuper][i] / source[kCivilian][i]));
      if (std::isfinite(scaled)) target[kSuper][i] = scaled;
    }
  }
}

void CopyColour(int char_, int coz, int sourceLimb, int targetLimb) {
  if (!ValidCostumeSlot(char_, coz, sourceLimb, "CopyColour") ||
      !ValidCostumeSlot(char_, coz, targetLimb, "CopyColour")) {
    return;
  }
  SetCostumeTint(char_, coz, targetLimb, CostumeTint(char_, coz, sourceLimb));
}

void CopyLimb(int char_, int sourceCoz, int sourceLimb, int targetCoz, int targetLimb,
              int replaceSprite) {
  if (!ValidCostumeSlot(char_, sourceCoz, sourceLimb, "CopyLimb") ||
      !ValidCostumeSlot(char_, targetCoz, targetLimb, "CopyLimb")) {
    return;
  }
  const std::size_t c = Row(char_);
  roster.charLimb[c][Row(targetCoz)][Row(targetLimb)] =
      roster.charLimb[c][Row(sourceCoz)][Row(sourceLimb)];
  // Only limbs have a proportion and a shown sprite, so accessory slots above no_limbs skip this
  // block and copy just their variant and tint.
  if (replaceSprite > 0 && sourceLimb <= no_limbs && targetLimb <= no_limbs) {
    roster.charScale[c][Row(targetCoz)][Row(targetLimb)] =
        roster.charScale[c][Row(sourceCoz)][Row(sourceLimb)];
    // The hook may be unset, so it is tested before the call. It receives the variant read back
    // from the target slot, which is why the limb value is written above first.
    if (limbReplacement.replaceShownLimb) {
      limbReplacement.replaceShownLimb(targetLimb, CostumeVariant(char_, targetCoz, targetLimb));
    }
  }
  SetCostumeTint(char_, targetCoz, targetLimb, CostumeTint(char_, sourceCoz, sourceLimb));
}

int FindFlesh(int char_, int coz, int limb) {
  if (!ValidLook(char_, coz, "FindFlesh")) return 0;
  // Accessory slots give a quiet 0 instead of a logged error. The check also keeps the limb within
  // the bounds of kFlesh.
  if (limb < 1 || limb > no_limbs) return 0;
  return InRuns(kFlesh[Row(limb)], CostumeVariant(char_, coz, limb)) ? 1 : 0;
}

// Invalid input gives 0, the same answer as a normal face. A face such as 78 lies in the run
// 74-76, 78-79 part of the second list and so gives type 2.
int HeadType(int char_, int coz) {
  if (!ValidLook(char_, coz, "HeadType")) return 0;
  const int face = CostumeVariant(char_, coz, kSlotHead);
  for (const HeadTypeRow& row : kHeadTypes) {
    if (InRuns(row.faces, face)) return row.type;
  }
  return 0;
}

// Leaves the plain skin of the head type, without the face's own tint that ConsistentSkin
// multiplies in. The scratch colour is overwritten even when the input is invalid, so the caller
// does not read a colour left by an earlier query.
void GetConsistentSkinTone(int char_, int coz) {
  if (!ValidLook(char_, coz, "GetConsistentSkinTone")) {
    scratch = kNormalSkin;
    return;
  }
  scratch = SkinOfHeadType(HeadType(char_, coz));
}

void ConsistentSkin(int char_, int coz) {
  if (!ValidLook(char_, coz, "ConsistentSkin")) return;
  const int type = HeadType(char_, coz);
  if (type == -1) return;  // a masked face shows no skin to match
  const ScratchColour skin = SkinOfHeadType(type);
  const ScratchColour face = CostumeTint(char_, coz, kSlotHead);
  const ScratchColour tone = {skin.r * Drawn(face.r), skin.g * Drawn(face.g),
                              skin.b * Drawn(face.b)};
  for (int limb = 1; limb <= no_limbs; ++limb) {
    // The head supplies the tint and must stay as it is. Writing the tone back to it would
    // multiply a special skin in again at each further call.
    if (limb == kSlotHead) continue;
    if (FindFlesh(char_, coz, limb) > 0) SetCostumeTint(char_, coz, limb, tone);
  }
  if (CostumeVariant(char_, coz, kSlotHeadwear) == kSkinHeadwear) {
    SetCostumeTint(char_, coz, kSlotHeadwear, {tone.r * 0.9, tone.g * 0.9, tone.b * 0.9});
  }
}

// Drawing 1 is the default, and also the answer to invalid input. A shin that hides the foot keeps
// it whatever the footwear is. Otherwise bare-foot footwear gives 2 and sandals give 3, and either
// becomes 4 when the shin or the face brings its own foot. Shin 22 with footwear 0, for example,
// goes from 2 to 4.
int FootFlesh(int char_, int coz, int foot) {
  if (!ValidLook(char_, coz, "FootFlesh")) return 1;
  if (foot != kSlotRightShin && foot != kSlotLeftShin) {
    platform::LogError("FootFlesh: limb " + std::to_string(foot) + " is not a shin (5 or 7)");
    return 1;
  }
  const int shin = CostumeVariant(char_, coz, foot);
  const int footwear =
      CostumeVariant(char_, coz, foot == kSlotRightShin ? kSlotRightFootwear : kSlotLeftFootwear);
  int drawing = 1;
  if (!InRuns(kShinsHidingFoot, shin)) {
    if (InRuns(kFootwearBareFoot, footwear)) drawing = 2;
    if (InRuns(kFootwearSandal, footwear)) drawing = 3;
  }
  if ((drawing == 2 || drawing == 3) &&
      (InRuns(kShinsWithOwnFoot, shin) ||
       InRuns(kFacesWithOwnFoot, CostumeVariant(char_, coz, kSlotHead)))) {
    drawing = 4;
  }
  return drawing;
}

// Judges the variant currently stored in the roster, so testing a candidate means writing it to
// the slot first, as ChooseHairstyle does. Slots other than head and hairstyle always suit a valid
// character.
int GenderCompatible(int char_, int coz, int limb) {
  if (!ValidLook(char_, coz, "GenderCompatible")) return 0;
  const bool woman = IsWoman(char_);
  if (limb == kSlotHead) {
    const int face = CostumeVariant(char_, coz, kSlotHead);
    // Masked faces are refused to civilians as well as the listed ones. This comes before the
    // gender lists because some of these faces, such as 97 or 110, would otherwise pass as
    // suitable for both.
    if (coz == kCivilian && (HeadType(char_, coz) == -1 || InRuns(kCivilianForbiddenFaces, face))) {
      return 0;
    }
    // Faces for both are not in the women's list, so without this early answer the comparison
    // below would refuse them to women.
    if (InRuns(kFacesForBoth, face)) return 1;
    // Equality works in both directions: a listed face suits only a woman, and an unlisted one
    // only a man.
    return InRuns(kWomensFaces, face) == woman ? 1 : 0;
  }
  if (limb == kSlotHairstyle) {
    const int hairstyle = CostumeVariant(char_, coz, kSlotHairstyle);
    if (coz == kCivilian && hairstyle == kCivilianForbiddenHairstyle) return 0;
    return InRuns(kWomensHairstyles, hairstyle) == woman ? 1 : 0;
  }
  return 1;
}

// A man's conversion is a plain run through kToMan, since each row stands by itself. A woman's
// body and shirt depend on each other and on the accessories, so they are handled step by step.
void ConformToGender(int char_, int coz) {
  if (!ValidLook(char_, coz, "ConformToGender")) return;
  if (!IsWoman(char_)) {
    for (const SlotConversion& conversion : kToMan) Convert(char_, coz, conversion);
    return;
  }

  Convert(char_, coz, {kSlotRightShoulder, kSlotLeftShoulder, kWomanShoulders});
  // Some body accessories only sit right on the torso they were drawn for.
  if (!InRuns(kWomanKeepsTorso, CostumeVariant(char_, coz, kSlotBodyAccessoryA)) &&
      !InRuns(kWomanKeepsTorso, CostumeVariant(char_, coz, kSlotBodyAccessoryB))) {
    // Body and shirt are both read before anything is written, so the decisions below rest on the
    // costume as it came in. A shirt 15 added for a shirtless torso is therefore not sent through
    // the shirt conversion.
    const int body = CostumeVariant(char_, coz, kSlotBody);
    const int shirt = CostumeVariant(char_, coz, kSlotShirt);
    // Bodies 0 to 5 become 6, and a missing shirt becomes 15. Body 3 with shirt 4 ends as body 6
    // with shirt 28; body 3 with shirt 30, which has no swap, is put back to body 1 by the check
    // further down.
    if (body >= 0 && body <= 5) {
      SetCostumeVariant(char_, coz, kSlotBody, 6);
      if (shirt == 0) SetCostumeVariant(char_, coz, kSlotShirt, 15);
    } else {
      Convert(char_, coz, {kSlotBody, 0, kWomanBody});
    }
    if (shirt != 0) Convert(char_, coz, {kSlotShirt, 0, kWomanShirt});
  }
  // The bare woman's torso only goes under a woman's shirt.
  const int shirt = CostumeVariant(char_, coz, kSlotShirt);
  // Shirts 14 to 28, or no shirt, may stay over body 6. This check also runs when an accessory
  // protected the torso above, so such a body 6 can still change to 1.
  if (CostumeVariant(char_, coz, kSlotBody) == 6 && shirt != 0 && (shirt < 14 || shirt > 28)) {
    SetCostumeVariant(char_, coz, kSlotBody, 1);
  }
  Convert(char_, coz, {kSlotRightShorts, kSlotLeftShorts, kWomanShorts});
}

// The shirt gives the starting answer and the accessories override it in slot order, A before B,
// so the last one that matches decides. Accessory 19 in A with 23 in B gives 0, while 23 in A with
// 19 in B gives 2.
int FindBagginess(int char_, int coz) {
  if (!ValidLook(char_, coz, "FindBagginess")) return 0;
  int baggy = InRuns(kBaggyShirts, CostumeVariant(char_, coz, kSlotShirt)) ? 2 : 0;
  for (int slot : {kSlotBodyAccessoryA, kSlotBodyAccessoryB}) {
    const int v = CostumeVariant(char_, coz, slot);
    if (InRuns(kBaggyAccessories, v)) baggy = 2;
    if (v == kFittedAccessory) baggy = 0;
  }
  return baggy;
}

void ConsistentCostumeColours(int, int, int) {}

void CheckHeadwear(int, int) {}
