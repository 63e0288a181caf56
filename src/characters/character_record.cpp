/*
 * Works on whole rows of the shared roster: one operation draws a fresh place and condition, the
 * others carry identity and arsenal from row to row. Each checks its row numbers first and returns
 * with nothing changed if one lies outside 0-160. The fields a reset writes and those a copy
 * writes do not overlap, so a copy leaves the target's place, health and feelings alone. Only the
 * reset reaches outside the roster, through the hooks in rosterServices.
 */
#include "characters/character_record.h"

#include <string>

#include "core/random.h"
#include "core/whole_number.h"
#include "platform/log.h"

namespace {

// The position in the list is the slot number, so the order must follow the kSlot constants; the
// empty text at 0 keeps slot 1 at index 1.
constexpr std::array<const char*, kSlotCount + 1> kSlotNames = {
    "",
    "hips",
    "body",
    "head",
    "right thigh",
    "right shin",
    "left thigh",
    "left shin",
    "right shoulder",
    "right forearm",
    "right hand",
    "left shoulder",
    "left forearm",
    "left hand",
    "hairstyle",
    "hair extension",
    "right sleeve",
    "left sleeve",
    "right wristband",
    "left wristband",
    "body accessory A",
    "body accessory B",
    "right footwear",
    "left footwear",
    "right shorts leg",
    "left shorts leg",
    "hip pattern",
    "shirt",
    "right glove",
    "left glove",
    "headwear",
    "beard",
    "second headwear",
};

// Only converts, so a negative number would become a huge index; rows are checked before they come
// here. It serves slot, stat and move indices too.
std::size_t Row(int c) { return static_cast<std::size_t>(c); }

}  // namespace

// A slot outside 0-32 gives the empty text, the same as slot 0.
const char* CostumeSlotName(int slot) {
  if (slot < 0 || slot > kSlotCount) return "";
  return kSlotNames[static_cast<std::size_t>(slot)];
}

bool ValidCharacterRow(int c, const char* caller) {
  if (c >= 0 && c <= no_chars) return true;
  platform::LogError(std::string(caller) + ": character " + std::to_string(c) +
                     " is not a roster row (0-" + std::to_string(no_chars) + ")");
  return false;
}

void ResetCharacter(int char_) {
  if (!ValidCharacterRow(char_, "ResetCharacter")) return;
  Roster& r = roster;
  const std::size_t c = Row(char_);

  r.charX[c] = 0;
  r.charY[c] = 0;
  // A draw of 0 gives 1, facing right; a draw of 1 gives -1, facing left.
  r.charDir[c] = 1 - 2 * Rnd(0, 1);
  r.charAnim[c] = 0;
  r.charAnimFrame[c] = 1;

  // Props let go stay where they are in the stock, without a holder.
  if (rosterServices.releaseProp) {
    // Must run before the two fields are cleared below, since they hold the only stock numbers
    // used here. ToWhole turns a never-written element into 0, so such a row releases nothing.
    if (const int held = ToWhole(r.charHolding[c]); held > 0) rosterServices.releaseProp(held);
    if (const int bag = ToWhole(r.charBag[c]); bag > 0) rosterServices.releaseProp(bag);
  }
  r.charHolding[c] = 0;
  r.charBag[c] = 0;
  r.charCarrying[c] = 0;
  r.charPlatform[c] = 0;
  r.charSeat[c] = 0;

  // Civilian five times in six.
  int worn = Rnd(-1, 2);
  // Draws of -1 and 0 are raised to 1, civilian; only a 2 stays super.
  if (worn < 1) worn = 1;
  r.charCostume[c] = worn;
  r.charRole[c] = 2;

  r.charHealth[c] = Rnd(1000, 10000);
  r.charHP[c] = 1000;
  r.charDT[c] = 0;
  r.charDead[c] = 0;
  r.charBlind[c] = 0;
  r.charDizzy[c] = 0;
  r.charBlood[c] = 0;
  r.charInjured[c] = 0;

  // One draw from 0-80 decides both: 0 brings blood, 1 an injury, the rest neither, so a reset
  // never gives both. It follows the zeros above, which would otherwise wipe the result.
  const int mishap = Rnd(0, no_chars / 2);
  if (mishap == 0) r.charBlood[c] = Rnd(1, 4);
  if (mishap == 1) r.charInjured[c] = Rnd(1, 4);

  r.charFuel[c] = Rnd(1000, 10000);
  r.charMental[c] = 0;
  r.charToiletTim[c] = 0;
  r.charTransformed[c] = 0;

  // Only c's own feelings start over; what the others feel toward c stays.
  for (auto* ties : {&r.charRelationship, &r.charKnowledge, &r.charHistory}) {
    Roster::Ties& row = (*ties)[c];
    // Index 0 stands for no character, so it stays absent rather than 0.
    row[0] = kAbsent;
    for (int other = 1; other <= no_chars; ++other) row[Row(other)] = 0;
  }
  r.charAttacker[c] = 0;
  r.charPromo[c] = 0;
  r.charPromoVariable[c] = 0;

  if (rosterServices.randomLocation) {
    const int place = rosterServices.randomLocation(0);
    if (rosterServices.relocateChar) {
      rosterServices.relocateChar(char_, place, 0, 0);
    } else {
      // Without the relocation hook the drawn place is still stored directly.
      r.charLocation[c] = place;
    }
  }
}

void CopyCharacter(int sourceChar, int targetChar, int screenAgenda) {
  if (!ValidCharacterRow(sourceChar, "CopyCharacter") ||
      !ValidCharacterRow(targetChar, "CopyCharacter")) {
    return;
  }
  Roster& r = roster;
  const std::size_t s = Row(sourceChar);
  const std::size_t t = Row(targetChar);

  r.charName[t][kCivilian] = r.charName[s][kCivilian];
  r.charName[t][kSuper] = r.charName[s][kSuper];
  r.charGender[t] = r.charGender[s];
  r.charHome[t] = r.charHome[s];
  r.charTeam[t] = r.charTeam[s];

  // A restored character keeps the links the restored store gave it.
  if (!(screenAgenda == 101 && sourceChar == 0)) {
    // These are row numbers, copied as they stand: the target points at the same characters as the
    // source, and their own links are not changed.
    r.charPartner[t] = r.charPartner[s];
    r.charLover[t] = r.charLover[s];
    r.charFriend[t] = r.charFriend[s];
    r.charEnemy[t] = r.charEnemy[s];
  }

  for (int k = 1; k <= kStatCount; ++k) r.charStat[t][Row(k)] = r.charStat[s][Row(k)];

  // An exact copy of the costume: every slot and scale as it stands, no costume rule applied.
  for (int id : {kCivilian, kSuper}) {
    const std::size_t i = Row(id);
    // Starts at 0 because that element is the overall size; slots and stats start at 1.
    for (int k = 0; k <= no_limbs; ++k) r.charScale[t][i][Row(k)] = r.charScale[s][i][Row(k)];
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      const std::size_t k = Row(slot);
      r.charLimb[t][i][k] = r.charLimb[s][i][k];
      r.charR[t][i][k] = r.charR[s][i][k];
      r.charG[t][i][k] = r.charG[s][i][k];
      r.charB[t][i][k] = r.charB[s][i][k];
    }
    r.charStance[t][i] = r.charStance[s][i];
    r.charEyes[t][i] = r.charEyes[s][i];
  }

  // Passes both rows through the check again, which they have already met.
  CopyMoves(sourceChar, targetChar);

  // charTransformed is left out: it belongs to the condition that a reset clears.
  r.charTransform[t] = r.charTransform[s];
  r.charTrigger[t] = r.charTrigger[s];
  r.charFlight[t] = r.charFlight[s];
  r.charProp[t] = r.charProp[s];
}

// Never-written elements are copied as absent, so they also erase what the target had there.
void CopyMoves(int sourceChar, int targetChar) {
  if (!ValidCharacterRow(sourceChar, "CopyMoves") || !ValidCharacterRow(targetChar, "CopyMoves")) {
    return;
  }
  Roster& r = roster;
  const std::size_t s = Row(sourceChar);
  const std::size_t t = Row(targetChar);
  for (int k = 1; k <= kStrikeSlots; ++k) r.charAttack[t][Row(k)] = r.charAttack[s][Row(k)];
  for (int k = 1; k <= kCrushSlots; ++k) r.charCrush[t][Row(k)] = r.charCrush[s][Row(k)];
  for (int k = 1; k <= kMoveSlots; ++k) r.charMove[t][Row(k)] = r.charMove[s][Row(k)];
  for (int end = 1; end <= kGroundEnds; ++end) {
    for (int k = 1; k <= kGroundMoveSlots; ++k) {
      r.charGroundMove[t][Row(end)][Row(k)] = r.charGroundMove[s][Row(end)][Row(k)];
    }
  }
}
