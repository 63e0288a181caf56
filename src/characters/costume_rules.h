// The rules every part of the game applies to costumes: copying looks between identities and
// characters, head types and the skin that matches a face, bare-skin and foot drawings, which
// faces and hairstyles suit which gender and the conversion of a costume to its wearer's gender,
// and bagginess. They work on the roster's look tables only and keep no state of their own, but
// for the scratch colour that GetConsistentSkinTone and GenerateCostumeColour leave behind.
#pragma once

#include <cassert>
#include <cstddef>

#include "characters/character_record.h"
#include "core/whole_number.h"

// A tint: red, green and blue multipliers, 1 = as drawn.
struct ScratchColour {
  double r = 1;
  double g = 1;
  double b = 1;
};

// The colour the last skin-tone or costume-colour query left for its caller to read at once.
inline ScratchColour scratch;

// --- Small accessors of one costume slot (the character, identity 0-2 and slot 1-32 must be
// valid; the public rules below check them first).
inline int CostumeVariant(int char_, int coz, int slot) {
  assert(char_ >= 0 && char_ <= no_chars && coz >= 0 && coz <= kSuper && slot >= 1 &&
         slot <= kSlotCount && "check the slot with ValidCostumeSlot first");
  const auto c = static_cast<std::size_t>(char_), i = static_cast<std::size_t>(coz);
  return ToWhole(roster.charLimb[c][i][static_cast<std::size_t>(slot)]);
}
void SetCostumeVariant(int char_, int coz, int slot, int variant);
ScratchColour CostumeTint(int char_, int coz, int slot);
void SetCostumeTint(int char_, int coz, int slot, ScratchColour tint);
// True for a row, identity 0-2 and slot 1-32; anything else is logged under the caller's name.
bool ValidCostumeSlot(int char_, int coz, int slot, const char* caller);

// --- Copies.

// A costume from one character and identity to another. appearance above 0: the whole look,
// every slot and the proportions, as it stands. appearance 0: the costume without face and hair
// (unless the source's face or hair rules say otherwise), then converted to the target's gender
// when the source is a real row (above 0).
void CopyCostume(int sourceChar, int sourceCoz, int targetChar, int targetCoz, int appearance);
// Proportions 0-13: exact with perfectCopy above 0; between super identities the target's own
// civilian proportions scaled by the source's super-to-civilian ratio; otherwise unchanged.
void CopyScale(int sourceChar, int sourceCoz, int targetChar, int targetCoz, int perfectCopy);
// The three tint values of one slot to another slot of the same costume.
void CopyColour(int char_, int coz, int sourceLimb, int targetLimb);
// One slot's variant and tint; with replaceSprite above 0 between two limbs (1-13) also the
// limb's size, and the person the editor shows gets the new limb sprite.
void CopyLimb(int char_, int sourceCoz, int sourceLimb, int targetCoz, int targetLimb,
              int replaceSprite);

// --- Skin.

// 1 when the limb's variant shows bare skin, else 0 (accessory slots never do).
int FindFlesh(int char_, int coz, int limb);
// The head type of the face: -1 masked, 0 normal, 1-8 special faces with a skin of their own.
int HeadType(int char_, int coz);
// Leaves the skin tint of the face's head type in `scratch`.
void GetConsistentSkinTone(int char_, int coz);
// Tints the bare skin of the costume (and a skin-coloured headwear) to match the face.
void ConsistentSkin(int char_, int coz);
// The foot drawing, 1-4, that the puppet shows on the right (5) or left (7) shin.
int FootFlesh(int char_, int coz, int foot);

// --- Gender and shape.

// 1 when the variant in that slot suits the character's gender and identity, else 0.
int GenderCompatible(int char_, int coz, int limb);
// Converts one identity's costume to the character's gender.
void ConformToGender(int char_, int coz);
// 2 when the costume is baggy, else 0.
int FindBagginess(int char_, int coz);

// Called after colour changes and after a costume copy; these keep nothing further consistent.
void ConsistentCostumeColours(int char_, int coz, int limb);
void CheckHeadwear(int char_, int coz);
