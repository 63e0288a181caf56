// Dressing the puppet: the limb sprites of a costume, their sizes from the character's
// proportions, their tints, and the costume pieces (sub-clips) inside them; questions about the
// dressed puppet; changes of proportion; the roster browser's two full-figure portraits.
#pragma once

namespace platform {
class Clip;
}

enum Material : int {
  kMaterialNone = 0,
  kMaterialMetal = 1,
  kMaterialFire = 2,
  kMaterialBlade = 3
};

// The sub-clip instance name of an accessory slot 14 to 32 ("" for the extension, slot 15,
// which sits inside the hair, and for anything else).
const char* AccessoryName(int slot);
// True for the headwear variants that hide the hair.
bool HidesHair(int headwear);

// Sets the person's overall scale (by the screen shown) and one limb's width and sprite scale.
void ApplyScale(int cyc, int limb, int char_, int coz);
// Tints one limb when includeColour is above 0, and sets (and tints) its costume pieces.
void ApplyCostume(int cyc, int limb, int char_, int coz, int includeColour);
// Sets the sub-clip of accessory slot id inside limb sprite `entity`: its frame from the
// drawings of pose f, shown or hidden, tinted (divided by limb `limb`'s tint) when includeColour
// is above 0. cyc is the person dressed (the editor fades pieces in on it); 0 for none.
void RenderAccessory(platform::Clip* entity, int char_, int coz, int id, int includeColour,
                     int limb, int f, int cyc = 0);
// Re-dresses person cyc in identity cozLocal of character charLocal and draws it; with
// includeScale above 0 also its sizes and colours. The caller sets pChar and pCostume first.
void UpdateCostume(int cyc, int charLocal, int cozLocal, int includeScale);
// Gives limb a new sprite of costume variant c, taking over the old one's place and draw entry;
// with includeScale above 0 also sizes and dresses it for the identity worn.
void ReplaceLimb(int cyc, int limb, int c, int includeScale);
// The material of one limb as dressed in the identity worn.
int FindMaterial(int cyc, int limb);
// Bit 1 << limb set for each limb whose material is fire: FindMaterial of every limb at once.
unsigned FieryLimbs(int cyc);
// 1 when the person is too small to see or every limb is missing or faded out, else 0.
int Invisible(int cyc);
// The default eyebrow demeanour of a character from its team: 3 hero, 1 villain, 2 otherwise.
int GetTeamEyes(int char_);
// Eating (bodyPart 0) and training (1 upper body, 2 arms) change the civilian limb widths.
void ChangeWeight(int char_, double weightChange, int bodyPart);

// Takes person cyc's limb sprites and shadow off the display, and with them their draw entries,
// which must not outlive them (a menu screen leaving).
void RemovePersonSprites(int cyc);

// The roster browser's portraits: person cyc (1 civilian, 2 super) of char at a design point.
void LoadProfilePortrait(int cyc, int char_, double displayX, double displayY);
void UpdateProfilePortrait(int cyc, int newChar);
