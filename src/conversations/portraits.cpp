#include "conversations/portraits.h"

#include <cmath>
#include <memory>
#include <string>

#include "bodies/dressing.h"
#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "core/display_utilities.h"
#include "core/screen_state.h"
#include "platform/display.h"
#include "platform/log.h"

namespace {

using platform::Clip;

constexpr int kPhotoSlot = 0;      // the only slot with a plate
constexpr double kPlateRise = 34;  // the plate sits above the slot's point, design units
constexpr double kHeadDrop = 7;    // the head's joint sits below it
constexpr int kFaceDrawing = 2;
constexpr int kNeutralBrows = 3;
constexpr int kShutMouth = 5;
constexpr int kNoBlood = 5;
constexpr int kDressingPose = 1;  // the head is dressed as in the standing pose
constexpr int kNoPerson = -1;     // no scene person: the editor's fade-in stays off the portrait

// The head's costume pieces, bottom to top.
constexpr int kHeadPieces[] = {kSlotHairstyle, kSlotBeard, kSlotHeadwear, kSlotHeadwear2};

size_t Row(int n) { return static_cast<size_t>(n); }
bool ValidSlot(int id) { return id >= 0 && id < kPortraitSlots; }

// Takes a kept clip off the stage; answers the place it held, or the top for none.
int Drop(Clip*& clip, std::uint64_t& serial) {
  Clip& stage = platform::Stage();
  int place = stage.NumChildren();
  if (Clip* live = platform::KeptChild(&stage, clip, serial)) {
    place = stage.GetChildIndex(live);
    stage.RemoveChild(live);
  }
  clip = nullptr;
  serial = 0;
  return place;
}

// A new clip takes the old one's place, so a redrawn portrait keeps its stacking.
Clip* Replace(Clip*& clip, std::uint64_t& serial, const std::string& className) {
  const int place = Drop(clip, serial);
  clip = platform::Stage().AddChildAt(platform::CreateClip(className), place);
  serial = clip->Serial();
  return clip;
}

Clip* SetPart(Clip& head, const char* name, int frame) {
  Clip* part = head.Child(name);
  if (part) part->GotoFrame(frame);
  return part;
}

// The head class of the character's look in that identity; the empty clip for a bad variant.
const std::string& HeadClass(int char_, int coz) {
  const auto& heads = limbCostume[kHead];
  const int v = CostumeVariant(char_, coz, kSlotHead);
  if (v >= 0 && Row(v) < heads.size()) return heads[Row(v)];
  platform::LogError("Portrait: head " + std::to_string(v) + " of character " +
                     std::to_string(char_) + " is not a head variant (0 to " +
                     std::to_string(heads.size() - 1) + "); drawing none");
  return heads[0];
}

}  // namespace

void LoadPortrait(int id, int char_, int coz, double displayX, double displayY, double scale) {
  if (!ValidSlot(id)) {
    platform::LogError("Portrait: no slot " + std::to_string(id) + " (0 to " +
                       std::to_string(kPortraitSlots - 1) + "); nothing drawn");
    return;
  }
  auto& s = portraits;
  const size_t n = Row(id);
  if (coz > kSuper) coz = kSuper;
  s.gPortraitX[n] = displayX;
  s.gPortraitY[n] = displayY;

  if (id == kPhotoSlot) {
    // Without its art the plate is an empty clip: the art library logs it once.
    Clip* plate = Replace(s.gPortraitBG[n], s.plateSerial[n], "PortraitBG");
    plate->x = displayX;
    plate->y = displayY - kPlateRise * scr.resY;
    plate->scaleX = scale < 0 ? -scr.resX : scr.resX;
    plate->scaleY = scr.resY;
  }

  if (char_ < 0 || char_ > no_chars || coz < 0) {
    Drop(s.gPortrait[n], s.portraitSerial[n]);
    platform::LogError("Portrait: no character " + std::to_string(char_) + " in identity " +
                       std::to_string(coz) + "; slot " + std::to_string(id) + " left empty");
    return;
  }

  Clip* head = Replace(s.gPortrait[n], s.portraitSerial[n], HeadClass(char_, coz));
  head->GotoFrame(kFaceDrawing);
  SetPart(*head, "Eyebrows", kNeutralBrows);
  SetPart(*head, "Mouth", kShutMouth);
  // Hidden after the head's frame change, which sets its face parts' visibility.
  if (Clip* blood = SetPart(*head, "Blood", kNoBlood)) blood->visible = false;
  head->scaleX = scr.resX * scale;
  head->scaleY = scr.resY * std::fabs(scale);
  head->x = displayX;
  head->y = displayY + kHeadDrop * scr.resY;
  const ScratchColour skin = CostumeTint(char_, coz, kSlotHead);
  ChangeColour(head, skin.r, skin.g, skin.b);
  for (int piece : kHeadPieces)
    RenderAccessory(head, char_, coz, piece, 1, kHead, kDressingPose, kNoPerson);
}

void RemovePortrait(int id) {
  if (!ValidSlot(id)) return;
  auto& s = portraits;
  Drop(s.gPortrait[Row(id)], s.portraitSerial[Row(id)]);
  Drop(s.gPortraitBG[Row(id)], s.plateSerial[Row(id)]);
}

void RemovePortraits() {
  for (int id = 0; id < kPortraitSlots; ++id) RemovePortrait(id);
}

Clip* PortraitClip(int id) {
  if (!ValidSlot(id)) return nullptr;
  return platform::KeptChild(&platform::Stage(), portraits.gPortrait[Row(id)],
                             portraits.portraitSerial[Row(id)]);
}

Clip* PortraitPlate(int id) {
  if (!ValidSlot(id)) return nullptr;
  return platform::KeptChild(&platform::Stage(), portraits.gPortraitBG[Row(id)],
                             portraits.plateSerial[Row(id)]);
}
