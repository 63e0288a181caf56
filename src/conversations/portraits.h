// Head portraits: a character's dressed, tinted head alone on the stage, in numbered slots.
// Slot 0 is the conversation photo (with its backing plate), slot 1 the health meter's portrait,
// and slots 1 to 15 the roster browser's heads beside its boxes.
#pragma once

#include <array>
#include <cstdint>

namespace platform {
class Clip;
}

inline constexpr int kPortraitSlots = 16;  // slots 0..15

struct PortraitState {
  // Kept by address across ticks; a serial tells a kept clip from a later one at its address,
  // so a clip the stage dropped (the scene end clears it) is never touched.
  std::array<platform::Clip*, kPortraitSlots> gPortrait{};  // the head; null none
  std::array<std::uint64_t, kPortraitSlots> portraitSerial{};
  std::array<platform::Clip*, kPortraitSlots> gPortraitBG{};  // its plate (slot 0 only)
  std::array<std::uint64_t, kPortraitSlots> plateSerial{};
  std::array<double, kPortraitSlots> gPortraitX{};  // the slot's position, design units
  std::array<double, kPortraitSlots> gPortraitY{};
};
static_assert(sizeof(PortraitState) < 1 << 20, "reset on the stack: keep it small");

inline PortraitState portraits;

// Builds the head of character char_ in identity coz (above 2 counts as 2) into slot id at
// design point (displayX, displayY); a negative scale mirrors it. What the slot held goes first.
void LoadPortrait(int id, int char_, int coz, double displayX, double displayY, double scale);
// Takes slot id's head and plate off the stage; nothing for an empty or unknown slot.
void RemovePortrait(int id);
// Empties every slot.
void RemovePortraits();
// The slot's head (or plate) while it is on the stage, else null.
platform::Clip* PortraitClip(int id);
platform::Clip* PortraitPlate(int id);
