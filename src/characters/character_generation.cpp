#include "characters/character_generation.h"

#include <cstddef>
#include <string>

#include "bodies/dressing.h"
#include "characters/character_record.h"
#include "characters/civilian_appearance.h"
#include "characters/costume_rules.h"
#include "characters/roster_queries.h"
#include "combat/move_lists.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "ui/names.h"

namespace {

constexpr int no_transforms = 5;  // the highest transformation kind
constexpr int no_triggers = 26;   // the highest power
constexpr int no_weaptypes = 75;  // prop types
constexpr int kInstant = 2;       // never generated: it becomes Gradual
constexpr int kLastFace = 124;
constexpr int kLastStance = 6;
constexpr int kHeadEndFixedMove = 410;
constexpr int kLegEndFixedMove = 411;
constexpr double kBeardTint[3] = {0.9, 0.65, 0.4};

std::size_t Row(int index) { return static_cast<std::size_t>(index); }

bool IsFemale(std::size_t c) { return ToWhole(roster.charGender[c]) == 1; }

// Wipes the old look before a new one is drawn: in identities 0-2 every slot takes its first
// drawing at the art's own tones (the beard brown), no hair, beard or headwear outside the live
// look, no proportions yet, and the eyes of the character's team.
void FreshCostumeTables(int char_) {
  Roster& r = roster;
  const std::size_t c = Row(char_);
  const double eyes = GetTeamEyes(char_);
  for (int id = kIdentityLive; id <= kSuper; ++id) {
    const std::size_t i = Row(id);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      const std::size_t k = Row(slot);
      const bool bare = id != kIdentityLive && (slot == kSlotHairstyle || slot == kSlotHeadwear ||
                                                slot == kSlotBeard || slot == kSlotHeadwear2);
      r.charLimb[c][i][k] = bare ? 0 : 1;
      r.charR[c][i][k] = 1;
      r.charG[c][i][k] = 1;
      r.charB[c][i][k] = 1;
    }
    r.charR[c][i][kSlotBeard] = kBeardTint[0];
    r.charG[c][i][kSlotBeard] = kBeardTint[1];
    r.charB[c][i][kSlotBeard] = kBeardTint[2];
    r.charEyes[c][i] = eyes;
    r.charScale[c][i].fill(kAbsent);
  }
}

// The civilian face's tint: mostly the art's own tone or close to it, one time in four anything
// from dark to ruddy, with green and blue drifting a little from red so skins vary in hue too.
void GenerateSkinTone(int char_) {
  const int redDraw = Rnd(0, 3);
  const double red = redDraw == 0 ? RndDec(0.6, 1.25) : redDraw == 1 ? RndDec(0.95, 1.05) : 1;
  double green = red;
  const int greenDraw = Rnd(0, 2);
  if (greenDraw == 0) green = red + RndDec(-0.1, 0.1);
  if (greenDraw == 1) green = red - RndDec(0, 0.1);
  double blue = green;
  if (green > red) blue = green + RndDec(0, 0.1);
  if (green < red) blue = green - RndDec(0, 0.1);
  SetCostumeTint(char_, kCivilian, kSlotHead, {red, green, blue});
}

// Civilian proportions in whole percent: the overall size, a build for the body, and the
// arms and legs following the shoulders and hips so that each limb pair stays matched.
void GenerateCivilianScale(int char_) {
  const std::size_t c = Row(char_);
  const bool female = IsFemale(c);
  auto& civ = roster.charScale[c][kCivilian];

  int size = female ? Rnd(92, 99) : Rnd(97, 102);
  const int oddSize = Rnd(0, 10);
  if (oddSize <= 1) size += Rnd(-5, 5);
  if (oddSize == 2) size = Rnd(80, 110);
  if (female && size > 100) size = Rnd(90, 100);
  civ[0] = size;
  for (int k = 1; k <= no_limbs; ++k) civ[Row(k)] = 100;

  const int build = Rnd(0, 5);
  civ[kSlotHead] = build == 0 ? Rnd(95, 105) : Rnd(96, 100);
  if (build == 1) civ[kSlotBody] = Rnd(90, 110);
  if (build == 2) civ[kSlotBody] = Rnd(100, 130);
  if (build == 3) civ[kSlotBody] = Rnd(80, 100);

  civ[kSlotRightShoulder] = civ[kSlotBody];
  if (Rnd(0, 1) == 0) civ[kSlotRightShoulder] = civ[kSlotBody] + Rnd(-10, 10);
  if (female) {
    civ[kSlotBody] = Rnd(70, 90);
    if (Rnd(0, 4) == 0) civ[kSlotBody] = Rnd(80, 110);
    civ[kSlotRightShoulder] = Rnd(60, civ[kSlotBody]);
  }
  for (int k = kSlotRightShoulder; k <= kSlotLeftHand; ++k) civ[Row(k)] = civ[kSlotRightShoulder];

  civ[kSlotHips] = civ[kSlotBody];
  if (!female) civ[kSlotHips] -= Rnd(0, 5);
  for (int k = kSlotRightThigh; k <= kSlotLeftShin; ++k) civ[Row(k)] = civ[kSlotHips];
}

// The super build starts from the civilian one so the two identities read as one body; a man
// fills out in costume.
void GenerateSuperScale(int char_) {
  const std::size_t c = Row(char_);
  auto& sup = roster.charScale[c][kSuper];
  sup = roster.charScale[c][kCivilian];
  if (IsFemale(c)) return;
  sup[kSlotBody] += Rnd(0, 5);
  sup[kSlotRightShoulder] = sup[kSlotBody] + Rnd(0, 5);
  for (int k = kSlotRightForearm; k <= kSlotLeftHand; ++k) sup[Row(k)] = sup[kSlotRightShoulder];
}

}  // namespace

int DrawOtherCharacter(int char_) {
  for (int draw = 0; draw < kGenerationDrawLimit; ++draw) {
    const int other = Rnd(1, no_chars);
    if (other != char_) return other;
  }
  platform::LogError("No other character drawn for char " + std::to_string(char_) +
                     "; taking the next row");
  return char_ % no_chars + 1;
}

int DrawCivilianFace(int char_) {
  int face = 1;
  for (int draw = 0; draw < kGenerationDrawLimit; ++draw) {
    face = Rnd(1, kLastFace);
    SetCostumeVariant(char_, kCivilian, kSlotHead, face);
    if (GenderCompatible(char_, kCivilian, kSlotHead) > 0) return face;
  }
  const int lastDraw = face;
  for (face = 1; face <= kLastFace; ++face) {
    SetCostumeVariant(char_, kCivilian, kSlotHead, face);
    if (GenderCompatible(char_, kCivilian, kSlotHead) > 0) break;
  }
  if (face > kLastFace) face = lastDraw;
  platform::LogError("No suitable face drawn for char " + std::to_string(char_) + "; taking " +
                     std::to_string(face));
  SetCostumeVariant(char_, kCivilian, kSlotHead, face);
  return face;
}

void GenerateCharacter(int char_) {
  if (!ValidCharacterRow(char_, "GenerateCharacter")) return;
  Roster& r = roster;
  const std::size_t c = Row(char_);

  r.charGender[c] = Rnd(0, 2) == 0 ? 1 : 0;
  r.charName[c][kCivilian].clear();
  r.charName[c][kSuper].clear();
  r.charName[c][kCivilian] = GenerateName(char_, kCivilian);
  r.charName[c][kSuper] = GenerateName(char_, kSuper);
  r.charHome[c] = 0;

  // Keep the powered Heroes and Villains level: the side that is ahead recruits nobody.
  r.charTeam[c] = Rnd(0, 2);
  if (ToWhole(r.charTeam[c]) == 1 && CountCharacters(1, 1) > CountCharacters(2, 1)) {
    r.charTeam[c] = 2;
  }
  if (ToWhole(r.charTeam[c]) == 2 && CountCharacters(2, 1) > CountCharacters(1, 1)) {
    r.charTeam[c] = 1;
  }

  FreshCostumeTables(char_);
  DrawCivilianFace(char_);
  GenerateSkinTone(char_);
  ConsistentSkin(char_, kCivilian);
  GenerateHair(char_, 1, 1);
  for (int slot : {kSlotHead, kSlotHairstyle, kSlotBeard}) {
    CopyLimb(char_, kCivilian, slot, kSuper, slot, 0);
  }

  GenerateCivilianScale(char_);
  GenerateSuperScale(char_);
  if (Rnd(0, 1) == 0) CopyScale(DrawOtherCharacter(char_), kSuper, char_, kSuper, 0);

  GenerateCostume(char_, kCivilian);
  GenerateCostume(char_, kSuper);

  GenerateStats(char_);
  GenerateGimmick(char_);
  GenerateAttacks(char_);
  GenerateMoves(char_);
  ResetCharacter(char_);
  // The scratch row takes part in no roster loop: ties seeded for it would mean nothing, and
  // clearing its links would clear those of whichever characters an old copy named.
  if (char_ > 0) {
    RemoveRelationships(char_);
    GenerateRelationships(char_);
  }
  platform::Log("Generated character #" + std::to_string(char_));
}

void GenerateStats(int char_) {
  if (!ValidCharacterRow(char_, "GenerateStats")) return;
  Roster& r = roster;
  const std::size_t c = Row(char_);
  auto& stat = r.charStat[c];
  stat.fill(kAbsent);
  for (int k = 1; k <= kStatCount; ++k) {
    const std::size_t i = Row(k);
    const int donor = Rnd(-no_chars, no_chars);
    if (donor > 0 && donor != char_) {
      stat[i] = r.charStat[Row(donor)][i];
    } else if (k <= 4) {
      stat[i] = Rnd(60, 90);
    } else {
      stat[i] = Rnd(stat[i - 4], 200);
      if (k == 8 && Rnd(0, 10) > 0) stat[i] = Rnd(stat[4], 110);
    }
  }

  int kind = Rnd(0, no_transforms);
  if (kind == kInstant) kind = 1;
  r.charTransform[c] = kind;
  r.charFlight[c] = Rnd(0, 4);
  r.charTrigger[c] = Rnd(0, no_triggers);
  const int prop = Rnd(-4 * no_weaptypes, no_weaptypes);
  r.charProp[c] = prop < 0 ? 0 : prop;
}

void GenerateGimmick(int char_) {
  if (!ValidCharacterRow(char_, "GenerateGimmick")) return;
  const std::size_t c = Row(char_);
  int stance = Rnd(1, kLastStance);
  if (IsFemale(c)) {
    if (Rnd(0, 2) > 0) stance = kLastStance;
  } else if (Rnd(0, 1) == 0) {
    stance = 1;
  }
  if (stance == 5) stance = Rnd(1, 4);
  roster.charStance[c][kCivilian] = stance;
  roster.charStance[c][kSuper] = stance;
}

void GenerateAttacks(int char_) {
  if (!ValidCharacterRow(char_, "GenerateAttacks")) return;
  Roster& r = roster;
  const std::size_t c = Row(char_);
  r.charAttack[c].fill(kAbsent);
  const std::size_t striker = Row(DrawOtherCharacter(char_));
  for (int k = 1; k <= kStrikeSlots; ++k) r.charAttack[c][Row(k)] = r.charAttack[striker][Row(k)];
  r.charCrush[c].fill(kAbsent);
  const std::size_t crusher = Row(DrawOtherCharacter(char_));
  for (int k = 1; k <= kCrushSlots; ++k) r.charCrush[c][Row(k)] = r.charCrush[crusher][Row(k)];
}

void GenerateMoves(int char_) {
  if (!ValidCharacterRow(char_, "GenerateMoves")) return;
  Roster& r = roster;
  const std::size_t c = Row(char_);
  const std::size_t mover = Row(DrawOtherCharacter(char_));
  for (int k = 1; k <= kMoveSlots; ++k) r.charMove[c][Row(k)] = r.charMove[mover][Row(k)];
  // A move of its own, never the catalogue's first.
  r.charMove[c][kMoveSlots] = libMove[Row(Rnd(1, kLearnableMoves - 1))];

  const int fixed[kGroundEnds + 1] = {0, kHeadEndFixedMove, kLegEndFixedMove};
  for (int end = 1; end <= kGroundEnds; ++end) {
    const std::size_t e = Row(end);
    const std::size_t wrestler = Row(DrawOtherCharacter(char_));
    for (int k = 1; k <= kGroundMoveSlots; ++k) {
      r.charGroundMove[c][e][Row(k)] = r.charGroundMove[wrestler][e][Row(k)];
    }
    r.charGroundMove[c][e][2] = fixed[end];
  }
}

void CheckStatLimits(int char_) {
  if (!ValidCharacterRow(char_, "CheckStatLimits")) return;
  Roster& r = roster;
  const std::size_t c = Row(char_);
  auto clamp = [](double& value, double low, double high) {
    if (value < low) value = low;
    if (value > high) value = high;
  };
  for (int k = 1; k <= kStatCount; ++k) clamp(r.charStat[c][Row(k)], 50, k <= 4 ? 99 : 200);
  clamp(r.charHealth[c], 0, 10000);
  clamp(r.charFuel[c], 0, 10000);
}
