/*
 * Builds a person's body on the display from one sprite per limb, and fits each sprite's variant,
 * size, tint and costume pieces to a character and identity. UpdateCostume drives the work: limb
 * by limb, ReplaceLimb swaps in a sprite, ApplyScale sizes it, and ApplyCostume tints it and hands
 * its pieces to RenderAccessory. The players rows hold the sprites and the look worn; the roster
 * holds the proportions. A limb must be replaced before it is sized and dressed, because those
 * steps write to whichever sprite pLimb holds. Other functions read materials and visibility from
 * the same rows, change widths, and load or remove portraits.
 */
#include "bodies/dressing.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <memory>
#include <string>

#include "bodies/draw_list.h"
#include "bodies/facial_expressions.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/puppet_renderer.h"
#include "characters/costume_rules.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "frontend/editor_preview.h"
#include "platform/display.h"
#include "platform/log.h"

namespace {

using platform::Clip;

constexpr int kExtensionNone = no_hair_extensions + 1;  // the extension frame that shows none
// The spacings are distances between blocks of frames in a piece's clip. A glove has 20 frames per
// variant, so variant 3 in drawing 7 is frame (3 - 1) * 20 + 7 = 47.
constexpr int kSpacingBank = 100;
constexpr int kSpacingSleeve = 50;
constexpr int kSpacingGlove = 20;
constexpr int kSpacingHair = 200;

constexpr std::array kHairHidingHats = {1,  2,  12, 13, 14, 18, 31, 32, 38, 45,
                                        47, 61, 62, 63, 64, 65, 71, 80, 95, 97};

// The costume pieces each limb holds, bottom to top as they are dressed.
constexpr std::array<std::array<int, 4>, no_limbs + 1> kLimbAccessories = {{
    {},
    {kSlotHipPattern},
    {kSlotShirt, kSlotBodyAccessoryA, kSlotBodyAccessoryB},
    {kSlotHairstyle, kSlotBeard, kSlotHeadwear, kSlotHeadwear2},
    {kSlotRightShorts},
    {kSlotRightFootwear},
    {kSlotLeftShorts},
    {kSlotLeftFootwear},
    {kSlotRightSleeve},
    {kSlotRightWristband},
    {kSlotRightGlove},
    {kSlotLeftSleeve},
    {kSlotLeftWristband},
    {kSlotLeftGlove},
}};

// Both upper bounds are inclusive, so character 0 and identity 0 pass. The helpers below test this
// before they touch the costume tables, which lets callers pass a look unchecked.
bool ValidLook(int char_, int coz) {
  return char_ >= 0 && char_ <= no_chars && coz >= 0 && coz <= kSuper;
}

// A slot's variant, 0 for anything outside the roster.
int Variant(int char_, int coz, int slot) {
  if (!ValidLook(char_, coz) || slot < 1 || slot > kSlotCount) return 0;
  return CostumeVariant(char_, coz, slot);
}

ScratchColour Tint(int char_, int coz, int slot) {
  if (!ValidLook(char_, coz) || slot < 1 || slot > kSlotCount) return {};
  return CostumeTint(char_, coz, slot);
}

// Copies a slot's tint of identity coz into the live set that the scene person shows.
ScratchColour CopyToLive(int char_, int coz, int slot) {
  // The tint is returned even when the look or slot is out of range; just the write to the live
  // set is skipped then.
  const ScratchColour t = Tint(char_, coz, slot);
  if (ValidLook(char_, coz) && slot >= 1 && slot <= kSlotCount)
    SetCostumeTint(char_, kIdentityLive, slot, t);
  return t;
}

// Inside a tinted parent a child shows its own tint times the parent's; dividing first makes it
// show its own. A parent channel that is not positive (an absent value) leaves the tint as it is.
double Divide(double tint, double by) { return by > 0 ? tint / by : tint; }
// Example: a piece tinted 0.6 inside a limb tinted 0.5 is stored as 1.2, and the display
// multiplies that by the parent's 0.5 to show 0.6 again.
ScratchColour Divided(ScratchColour t, ScratchColour by) {
  return {Divide(t.r, by.r), Divide(t.g, by.g), Divide(t.b, by.b)};
}

// Starts from the clip's present transform, so whatever it holds besides the three multipliers
// survives.
void SetTint(Clip* clip, ScratchColour t) {
  if (!clip) return;
  platform::ColourTransform ct = clip->GetColourTransform();
  ct.redMultiplier = t.r;
  ct.greenMultiplier = t.g;
  ct.blueMultiplier = t.b;
  clip->SetColourTransform(ct);
}

// The drawing limb shows in pose f, 0 outside the library.
int PoseDrawing(int f, int limb) {
  // A pose the library lacks falls back on the limb's neutral drawing, so callers can work out a
  // frame without testing f themselves.
  return PoseInLibrary(poses, f) ? GetLimbPose(poses, f, limb).f : NeutralLimb(limb).f;
}

bool Person(int cyc, const char* caller) { return ValidPersonRow(cyc, caller); }
bool ValidLimb(int limb) { return limb >= 1 && limb <= no_limbs; }

// The variant a stored costume asks for, held inside the limb's clip list.
int ClipVariant(int limb, int c, int cyc) {
  // The size is made signed before it is compared with c. With six clips, last is 5: variants 0 to
  // 5 pass, while 6 or -1 is logged and becomes 0.
  const int last = static_cast<int>(limbCostume[static_cast<size_t>(limb)].size()) - 1;
  if (c >= 0 && c <= last) return c;
  platform::LogError("ReplaceLimb: costume " + std::to_string(c) + " is not a variant of limb " +
                     std::to_string(limb) + " (0 to " + std::to_string(last) + ") on P" +
                     std::to_string(cyc) + "; drawing none");
  return 0;
}

}  // namespace

// Left and right pieces can share a name because each sits in its own limb's sprite, and a
// wristband is the "Sleeve" of the forearm. Two pieces inside the same limb need different names,
// hence "Hat" and "HatB" on the head, "Accessory" and "AccessoryB" on the body.
const char* AccessoryName(int slot) {
  switch (slot) {
    case kSlotHairstyle:
      return "Hair";
    case kSlotRightSleeve:
    case kSlotLeftSleeve:
    case kSlotRightWristband:
    case kSlotLeftWristband:
      return "Sleeve";
    case kSlotBodyAccessoryA:
      return "Accessory";
    case kSlotBodyAccessoryB:
      return "AccessoryB";
    case kSlotRightFootwear:
    case kSlotLeftFootwear:
      return "Shoe";
    case kSlotRightShorts:
    case kSlotLeftShorts:
      return "Shorts";
    case kSlotHipPattern:
      return "Pattern";
    case kSlotShirt:
      return "Shirt";
    case kSlotRightGlove:
    case kSlotLeftGlove:
      return "Glove";
    case kSlotHeadwear:
      return "Hat";
    case kSlotBeard:
      return "Beard";
    case kSlotHeadwear2:
      return "HatB";
    default:
      return "";
  }
}

bool HidesHair(int headwear) {
  return std::find(kHairHidingHats.begin(), kHairHidingHats.end(), headwear) !=
         kHairHidingHats.end();
}

// Column 0 of charScale is the overall size in percent and column `limb` is that limb's width in
// percent. With 100 overall, a limb width of 120 and a factor of 1, the sprite gets scaleX 1.2 and
// scaleY 1.0. At the editor's 1.75 the same limb gets 2.1 and 1.75.
void ApplyScale(int cyc, int limb, int char_, int coz) {
  if (!Person(cyc, "ApplyScale") || !ValidLimb(limb) || !ValidLook(char_, coz)) return;
  auto& P = players;
  const double overall = roster.charScale[static_cast<size_t>(char_)][static_cast<size_t>(coz)][0];
  double s = overall * scr.resY;
  switch (scr.screen) {
    case ScreenId::kEditSelect:
      s = overall * scr.resY * 0.75;
      break;
    case ScreenId::kGame:
      s = overall;
      break;
    case ScreenId::kEditor:
      s = overall * scr.resY * (PreviewAtPlainHeight() ? 1 : 1.75);
      break;
    // The framer ignores both the character's size and the resolution.
    case ScreenId::kFramer:
      s = 100;
      break;
    default:
      break;
  }
  const auto row = static_cast<size_t>(cyc);
  const auto l = static_cast<size_t>(limb);
  // The scale belongs to the whole person but is written on each limb's call, so dressing one limb
  // for another look also changes the scale stored for the rest.
  P.pScale[row] = s;
  P.pLimbScale[row][l] = roster.charScale[static_cast<size_t>(char_)][static_cast<size_t>(coz)][l];
  const double wide = P.pLimbScale[row][l] / 100 * P.pScale[row] / 100;
  if (Clip* sprite = P.pLimb[row][l]) {
    sprite->scaleX = wide;
    // The head grows in both directions, since its width factor is used for its height too; other
    // limbs change in width alone.
    sprite->scaleY = limb == kHead ? wide : P.pScale[row] / 100;
  }
  // The width is stored even when the limb has no sprite.
  P.pLimbWidth[row][l] = wide;
}

void RenderAccessory(Clip* entity, int char_, int coz, int id, int includeColour, int limb, int f,
                     int cyc) {
  Clip* sub = entity ? entity->Child(AccessoryName(id)) : nullptr;
  if (!sub) return;
  const int v = Variant(char_, coz, id);
  // Either of the two headwear slots can hide the hair. The extension is a child of the hair clip,
  // so it vanishes along with it.
  const bool hidden = id == kSlotHairstyle && (HidesHair(Variant(char_, coz, kSlotHeadwear)) ||
                                               HidesHair(Variant(char_, coz, kSlotHeadwear2)));
  if (v > 0 && !hidden) {
    sub->visible = true;
    const bool back = PoseDrawing(f, kHead) == 1;  // the head shows its back
    if (id == kSlotHairstyle) {
      // Back views lie 200 frames on: hairstyle 12 is frame 12 from the front and 212 from behind.
      sub->GotoFrame(back ? kSpacingHair + v : v);
      if (Clip* ext = sub->Child("Extension")) {
        const int e = Variant(char_, coz, kSlotHairExtension);
        // Extensions put their back views 100 frames on, so 3 becomes 103. Having no extension is
        // a frame of its own, the same from both sides.
        ext->GotoFrame(e > 0 ? (back ? kSpacingBank + e : e) : kExtensionNone);
      }
    } else if (id == kSlotHeadwear || id == kSlotHeadwear2 || id == kSlotBeard) {
      sub->GotoFrame(back ? kSpacingBank + v : v);
    } else if (id == kSlotRightGlove || id == kSlotLeftGlove) {
      sub->GotoFrame((v - 1) * kSpacingGlove + PoseDrawing(f, limb));
    } else {
      // The test is a numeric range, so it takes in each slot numbered from the right sleeve to
      // the left wristband; renumbering the slots would change which pieces use the spacing of 50.
      const bool sleeve = id >= kSlotRightSleeve && id <= kSlotLeftWristband;
      UpdateAccessoryFrame(sub, PoseDrawing(f, limb), v, sleeve ? kSpacingSleeve : kSpacingBank);
    }
    if (includeColour > 0) {
      // The live set receives the undivided tint, and just the clip gets the divided one. The
      // divisor is the tint ApplyCostume gives the limb sprite, so the two must come from the same
      // identity.
      SetTint(sub, Divided(CopyToLive(char_, coz, id), Tint(char_, coz, limb)));
      if (id == kSlotHairstyle) {
        const ScratchColour ext = CopyToLive(char_, coz, kSlotHairExtension);
        SetTint(sub->Child("Extension"), ext);
      }
    }
  } else {
    // A piece that is not worn goes back to frame 1 as well as being hidden, so no earlier variant
    // is left on it.
    sub->GotoFrame(1);
    sub->visible = false;
  }
  // Alpha is kept per slot, in the same array that holds the limbs' alpha under their own numbers.
  // Each call adds 0.1 to a piece, so a new one fades in over about ten renders.
  if (scr.screen == ScreenId::kEditor && cyc >= 0 && cyc <= kMaxPlays && id <= kSlotCount) {
    double& alpha = players.pLimbAlpha[static_cast<size_t>(cyc)][static_cast<size_t>(id)];
    // Written as a negated comparison so that NaN, which fails every comparison, is reset to 0
    // along with negative values.
    if (!(alpha >= 0)) alpha = 0;  // never set
    if (alpha < 1) alpha += 0.1;
    // Ten additions of 0.1 to zero end just below 1 in floating point, so an eleventh follows and
    // the stored value passes 1; the cap keeps that from the clip.
    sub->SetAlpha(std::min(alpha, 1.0));
  }
}

// Takes the pose from pAnimFrame, so the pieces match the drawing the person is in at the time. A
// limb without a sprite is allowed: its tint still reaches the live set, while the steps that
// touch a clip are skipped.
void ApplyCostume(int cyc, int limb, int char_, int coz, int includeColour) {
  if (!Person(cyc, "ApplyCostume") || !ValidLimb(limb) || !ValidLook(char_, coz)) return;
  const auto row = static_cast<size_t>(cyc);
  const int f = players.pAnimFrame[row];
  Clip* sprite = players.pLimb[row][static_cast<size_t>(limb)];
  if (includeColour > 0) SetTint(sprite, CopyToLive(char_, coz, limb));
  for (int id : kLimbAccessories[static_cast<size_t>(limb)]) {
    // Unused places in the table are 0, which is no slot.
    if (id > 0) RenderAccessory(sprite, char_, coz, id, includeColour, limb, f, cyc);
  }
  // The foot inside the shin is set on each call, whatever includeColour says. Where FindFlesh
  // gives 0 it is tinted as skin: the tone times the head's tint, divided by the shin's. With 0.9,
  // 0.8 and 0.5 that is 0.72 / 0.5 = 1.44, which shows as 0.72 inside the shin.
  if ((limb == kRightShin || limb == kLeftShin) && sprite) {
    if (Clip* foot = sprite->Child("Foot")) {
      foot->GotoFrame(FootFlesh(char_, coz, limb));
      if (FindFlesh(char_, coz, limb) == 0) {
        // The tone comes back in the shared scratch colour, so it has to be read before other code
        // writes there.
        GetConsistentSkinTone(char_, coz);
        const ScratchColour head = Tint(char_, coz, kSlotHead);
        const ScratchColour skin{scratch.r * head.r, scratch.g * head.g, scratch.b * head.b};
        SetTint(foot, Divided(skin, Tint(char_, coz, limb)));
      }
    }
  }
}

// Makes the new sprite, puts it at the old one's index, moves the draw entry across, and then
// removes the old sprite. This order keeps the limb's depth among its siblings and never leaves
// the entry pointing at a removed clip.
void ReplaceLimb(int cyc, int limb, int c, int includeScale) {
  if (!Person(cyc, "ReplaceLimb") || !ValidLimb(limb)) return;
  const auto row = static_cast<size_t>(cyc);
  const auto l = static_cast<size_t>(limb);
  const int variants = static_cast<int>(limbCostume[l].size()) - 1;
  platform::Log("Replacing limb " + std::to_string(limb) + " with costume " + std::to_string(c) +
                "/" + std::to_string(variants) + " on P" + std::to_string(cyc));
  // Runs after the log line above, so the log shows the variant that was asked for.
  c = ClipVariant(limb, c, cyc);
  Clip* old = players.pLimb[row][l];
  // A limb with no sprite yet, or one whose sprite has no parent, goes on the stage, on top of
  // what is there.
  Clip* scene = old && old->Parent() ? old->Parent() : &platform::Stage();
  const int place = old ? scene->GetChildIndex(old) : scene->NumChildren();
  std::unique_ptr<Clip> made = platform::CreateClip(limbCostume[l][static_cast<size_t>(c)]);
  if (old) {
    // The new sprite starts where the old one stood, so nothing jumps before the next render.
    made->x = old->x;
    made->y = old->y;
    made->rotation = old->rotation;
    made->scaleX = old->scaleX;
    made->scaleY = old->scaleY;
  }
  Clip* sprite = scene->AddChildAt(std::move(made), place < 0 ? scene->NumChildren() : place);
  const int entry = players.pLimbID[row][l];
  // The entry is handed over if it still shows the old sprite; an entry that has since passed to
  // something else is left alone.
  if (old && EntitySprite(entry) == old) SetEntitySprite(entry, sprite);
  if (old) scene->RemoveChild(old);
  players.pLimb[row][l] = sprite;
  players.pLimbOldFrame[row][l] = -1;
  // FacialExpressions sets a face part when its value differs from the one remembered here. The
  // new head has had none of them set, and -1 makes mouth, eyebrows and blood count as changed.
  if (limb == kHead) {
    players.pOldEyes[row] = -1;
    players.pOldMouth[row] = -1;
    players.pOldBlood[row] = -1;
  }
  if (includeScale > 0) {
    ApplyScale(cyc, limb, players.pChar[row], players.pCostume[row]);
    ApplyCostume(cyc, limb, players.pChar[row], players.pCostume[row], 1);
  }
}

// ReplaceLimb is called with 0 so that it does not dress the limb from pChar and pCostume; the
// look passed in is applied here instead. Without includeScale the new sprites keep the old ones'
// scale, and the pieces get their frames but no tints.
void UpdateCostume(int cyc, int charLocal, int cozLocal, int includeScale) {
  if (!Person(cyc, "UpdateCostume")) return;
  if (!ValidLook(charLocal, cozLocal)) {
    platform::LogError("UpdateCostume: no costume " + std::to_string(cozLocal) + " of character " +
                       std::to_string(charLocal) + "; P" + std::to_string(cyc) + " left as it is");
    return;
  }
  for (int limb = 1; limb <= no_limbs; ++limb) {
    // Limb numbers double as slot numbers: slots 1 to no_limbs hold the limbs' own variants.
    ReplaceLimb(cyc, limb, Variant(charLocal, cozLocal, limb), 0);
    if (includeScale > 0) ApplyScale(cyc, limb, charLocal, cozLocal);
    ApplyCostume(cyc, limb, charLocal, cozLocal, includeScale > 0 ? 1 : 0);
  }
  RenderFrame(cyc);
}

namespace {

// One limb's material from the variants of the look worn, v(slot).
template <class Variants>
int MaterialOf(const Variants& v, int limb) {
  // Rules run from weakest to strongest, and the last that holds wins. A metal body (7) with
  // accessory 41 is therefore fire, and a hand of variant 6 in glove 4 is blade. Variant 0 matches
  // no rule, so an invalid look gives kMaterialNone.
  const bool right = limb == kRightThigh || limb == kRightShin || limb == kRightShoulder ||
                     limb == kRightForearm || limb == kRightHand;
  auto side = [&](int rightSlot, int leftSlot) { return v(right ? rightSlot : leftSlot); };
  int m = kMaterialNone;
  auto when = [&](bool test, int material) {
    if (test) m = material;  // a later column beats an earlier one
  };
  switch (limb) {
    case kHead:
      when(v(kSlotHead) == 101, kMaterialMetal);
      when(v(kSlotHeadwear) == 57 || v(kSlotHeadwear2) == 57 || v(kSlotHairstyle) == 78,
           kMaterialFire);
      break;
    case kBody:
      when(v(kSlotBody) == 7 || v(kSlotBodyAccessoryA) == 32 || v(kSlotBodyAccessoryB) == 32,
           kMaterialMetal);
      when(v(kSlotBodyAccessoryA) == 41 || v(kSlotBodyAccessoryB) == 41, kMaterialFire);
      break;
    case kHips:
      when(v(kSlotHips) == 14, kMaterialMetal);
      when(v(kSlotHipPattern) == 16, kMaterialFire);
      break;
    case kRightThigh:
    case kLeftThigh:
      when(v(limb) == 12, kMaterialMetal);
      when(side(kSlotRightShorts, kSlotLeftShorts) == 17, kMaterialFire);
      break;
    case kRightShin:
    case kLeftShin:
      when(v(limb) == 15, kMaterialMetal);
      when(side(kSlotRightFootwear, kSlotLeftFootwear) == 8, kMaterialFire);
      break;
    case kRightShoulder:
    case kLeftShoulder:
      when(v(limb) == 8, kMaterialMetal);
      when(side(kSlotRightSleeve, kSlotLeftSleeve) == 11, kMaterialFire);
      break;
    case kRightForearm:
    case kLeftForearm:
      when(v(limb) == 5, kMaterialMetal);
      when(side(kSlotRightWristband, kSlotLeftWristband) == 13, kMaterialFire);
      break;
    default: {  // the hands
      const int glove = side(kSlotRightGlove, kSlotLeftGlove);
      when(v(limb) == 5, kMaterialMetal);
      when(glove == 4, kMaterialFire);
      when(v(limb) == 4 || v(limb) == 6 || glove == 5, kMaterialBlade);
    }
  }
  return m;
}

}  // namespace

int FindMaterial(int cyc, int limb) {
  if (!Person(cyc, "FindMaterial") || !ValidLimb(limb)) return kMaterialNone;
  const int c = players.pChar[static_cast<size_t>(cyc)];
  const int coz = players.pCostume[static_cast<size_t>(cyc)];
  return MaterialOf([&](int slot) { return Variant(c, coz, slot); }, limb);
}

unsigned FieryLimbs(int cyc) {
  if (!Person(cyc, "FieryLimbs")) return 0;
  const int c = players.pChar[static_cast<size_t>(cyc)];
  const int coz = players.pCostume[static_cast<size_t>(cyc)];
  // Every limb reads several slots, and some the same ones: each is read once.
  std::array<int, kSlotCount + 1> variants{};
  for (int slot = 1; slot <= kSlotCount; ++slot)
    variants[static_cast<size_t>(slot)] = Variant(c, coz, slot);
  auto v = [&](int slot) { return variants[static_cast<size_t>(slot)]; };
  unsigned fiery = 0;
  for (int limb = 1; limb <= no_limbs; ++limb) {
    const bool fire = MaterialOf(v, limb) == kMaterialFire;
    // Checks in debug builds that the cached variants give the same answer as a direct
    // FindMaterial.
    assert(fire == (FindMaterial(cyc, limb) == kMaterialFire));
    // Limb 3 sets the value 8; limbs count from 1, so bit 0 stays clear.
    if (fire) fiery |= 1u << limb;
  }
  return fiery;
}

// One limb that is both present and opaque enough is sufficient for 0. Low alpha counts as faded
// just while pFreezeFrame is 0; otherwise a limb is gone when its variant is 0.
int Invisible(int cyc) {
  if (!Person(cyc, "Invisible")) return 0;
  const auto row = static_cast<size_t>(cyc);
  if (players.pScale[row] <= 25) return 1;
  for (int limb = 1; limb <= no_limbs; ++limb) {
    const bool none = Variant(players.pChar[row], players.pCostume[row], limb) == 0;
    const bool faded =
        players.pLimbAlpha[row][static_cast<size_t>(limb)] < 0.5 && players.pFreezeFrame[row] == 0;
    if (!none && !faded) return 0;
  }
  return 1;
}

int GetTeamEyes(int char_) {
  if (!ValidCharacterRow(char_, "GetTeamEyes")) return 2;
  const int team = ToWhole(roster.charTeam[static_cast<size_t>(char_)]);
  return team == 1 ? 3 : team == 2 ? 1 : 2;
}

// Changes the civilian widths alone and leaves the head out. A gain with bodyPart 1 skips the
// lower body, and a loss there thins the other limbs too. BodyPart 2 reaches just the limbs
// numbered after the left shin. In both kinds of training gain the shoulders always qualify, and
// the rest need a 1 from Rnd.
void ChangeWeight(int char_, double weightChange, int bodyPart) {
  if (!ValidCharacterRow(char_, "ChangeWeight")) return;
  auto& widths = roster.charScale[static_cast<size_t>(char_)][kCivilian];
  const bool gain = weightChange > 0;
  for (int limb = 1; limb <= no_limbs; ++limb) {
    const bool lower = IsLowerBody(limb);
    const bool shoulder = limb == kRightShoulder || limb == kLeftShoulder;
    if (limb == kHead) continue;
    if (bodyPart == 1 && gain) {
      if (lower) continue;
      if (!shoulder && Rnd(0, 1) != 1) continue;
    }
    if (bodyPart == 2) {
      if (limb <= kLeftShin) continue;
      if (gain && !shoulder && Rnd(0, 1) != 1) continue;
    }
    double& w = widths[static_cast<size_t>(limb)];
    // The limit is tested before the change, so a width can overshoot once: 129 plus 3 gives 132,
    // and further gains are then refused. Losses stop in the same way at 70.
    if (gain && w >= 130) continue;
    if (weightChange < 0 && w <= 70) continue;
    w += weightChange;
  }
  // The right side decides: its widths are copied to the left, 3 numbers up for arms and 2 for
  // legs. This must follow the loop, whose separate random draws could leave the sides unequal.
  for (int limb : {kLeftShoulder, kLeftForearm, kLeftHand})
    widths[static_cast<size_t>(limb)] = widths[static_cast<size_t>(limb - 3)];
  for (int limb : {kLeftThigh, kLeftShin})
    widths[static_cast<size_t>(limb)] = widths[static_cast<size_t>(limb - 2)];
}

// The row number doubles as the identity, so person 1 wears identity 1 and person 2 identity 2 of
// the same character.
void UpdateProfilePortrait(int cyc, int newChar) {
  if (!Person(cyc, "UpdateProfilePortrait")) return;
  players.pChar[static_cast<size_t>(cyc)] = newChar;
  players.pCostume[static_cast<size_t>(cyc)] = cyc;
  UpdateCostume(cyc, newChar, cyc, 1);
}

void RemovePersonSprites(int cyc) {
  if (!Person(cyc, "RemovePersonSprites")) return;
  auto& p = players;
  const auto row = static_cast<size_t>(cyc);
  // Takes the pointer by reference so that the player's own field is cleared. The draw entry is
  // released first, and just if it still shows this clip. A second call finds null and does
  // nothing.
  auto remove = [](Clip*& clip, int entry) {
    if (!clip) return;
    if (EntitySprite(entry) == clip) SetEntitySprite(entry, nullptr);
    if (clip->Parent()) clip->Parent()->RemoveChild(clip);
    clip = nullptr;
  };
  for (int limb = 1; limb <= no_limbs; ++limb)
    remove(p.pLimb[row][static_cast<size_t>(limb)], p.pLimbID[row][static_cast<size_t>(limb)]);
  remove(p.pShadow[row], p.pShadowID[row]);
}

void LoadProfilePortrait(int cyc, int char_, double displayX, double displayY) {
  if (!Person(cyc, "LoadProfilePortrait")) return;
  const auto row = static_cast<size_t>(cyc);
  players.pChar[row] = char_;
  LoadPlayer(cyc);
  // Set after LoadPlayer, so that the requested point stands whatever loading does to the
  // position.
  players.pX[row] = displayX;
  players.pY[row] = displayY;
  players.pDir[row] = 1;
  players.pZ[row] = displayY;
  players.pFilterZ[row] = displayY;
  UpdateProfilePortrait(cyc, char_);
  RenderFrame(cyc);
  // Has to follow the dressing, which puts a new head on the person and clears the remembered face
  // values.
  FacialExpressions(cyc);
}
