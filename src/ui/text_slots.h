// The pool of text slots every screen draws its free texts through: slot s is a message field
// with a drop-shadow copy (its outline field) below it. A screen sizes the pool at set-up, hides
// every slot at the start of its tick (ResetText) and draws what shows this tick (DisplayText).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text_field.h"

namespace platform {
class Clip;
}

struct TextSlots {
  int no_textfields = 0;  // highest slot; the pool is slots 0..no_textfields, 0 = no pool at all
  // The fields live in one container on the stage; these only find them.
  platform::Clip* pool = nullptr;
  std::uint64_t poolSerial = 0;  // tells the pool from a later clip at its address
  std::vector<platform::TextField*> textMessage;
  std::vector<platform::TextField*> textOutline;

  // Shared formats: each drawing call sets alignment, size and boldness before use.
  platform::TextFormat fontComic{.face = "comic"};
  platform::TextFormat fontDigital{.face = "digital"};
  platform::TextFormat fontPrint{.face = "plain"};
  platform::TextFormat fontNews{.face = "plain"};
};
static_assert(sizeof(TextSlots) < 1 << 20, "reset on the stack: keep it small");

inline TextSlots slots;

// Replaces the pool by slots 0..count (none for count 0), every field hidden.
void LoadTextFields(int count);

// Shows `script` in slot id for this tick. textX, textY: whole pixels (textY the line's middle);
// centred 1 centres on textX; size in design units; colour and outline 0xRRGGBB (equal colours
// draw no shadow); transparency in percent. Slots outside the pool are ignored.
void DisplayText(int id, const std::string& script, double textX, double textY, int centred,
                 platform::TextFormat& font, int size, int bold, int colour, int outline,
                 double transparency);

// Hides both fields of every slot.
void ResetText();
