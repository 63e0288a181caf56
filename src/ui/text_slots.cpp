#include "ui/text_slots.h"

#include <cstdint>
#include <memory>

#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "platform/log.h"

namespace {

constexpr const char* kPoolName = "TextSlots";
constexpr double kSlotBoxHeight = 100;  // pixels

// A pool whose container has gone with the stage is never touched.
bool PoolIsLive() {
  return platform::KeptChild(&platform::Stage(), slots.pool, slots.poolSerial) != nullptr;
}

// The pool is usable: a slot table to draw in whose fields are still on the stage.
bool PoolReady() {
  if (slots.no_textfields <= 0) return false;
  if (PoolIsLive()) return true;
  if (slots.pool) {
    platform::LogError("Text slots were removed from the display; drawing skipped until rebuilt");
    slots.pool = nullptr;
  }
  return false;
}

platform::TextField* MakeSlotField(platform::Clip* pool, const char* name, int slot) {
  auto field = platform::CreateTextField();
  field->name = std::string(name) + std::to_string(slot);
  field->visible = false;
  return pool->AddChild(std::move(field))->AsTextField();
}

void PlaceField(platform::TextField* field, const std::string& script, double x, double y,
                int centred, platform::TextFormat format, int colour, double transparency) {
  const double boxWidth = scr.screenWidth;
  field->visible = true;
  slots.pool->SetChildIndex(field, slots.pool->NumChildren() - 1);
  field->SetBox(boxWidth, kSlotBoxHeight);
  field->x = centred > 0 ? x - boxWidth / 2 : x;
  field->y = y;
  field->SetText(script);
  format.colour = static_cast<std::uint32_t>(colour) & 0xFFFFFFu;
  field->SetFormat(format);
  field->SetAlpha(transparency / 100);
}

}  // namespace

void LoadTextFields(int count) {
  // By name as well: a pool the state reset forgot still leaves the display.
  platform::Clip& stage = platform::Stage();
  while (platform::Clip* old = stage.Child(kPoolName)) stage.RemoveChild(old);
  slots.pool = nullptr;
  slots.textMessage.clear();
  slots.textOutline.clear();
  if (count < 0) {
    platform::LogError("Text pool of " + std::to_string(count) + " slots asked for; none built");
    count = 0;
  }
  slots.no_textfields = count;
  if (count == 0) return;
  auto pool = platform::CreateContainer();
  pool->name = kPoolName;
  slots.pool = platform::Stage().AddChild(std::move(pool));
  slots.poolSerial = slots.pool->Serial();
  for (int s = 0; s <= count; ++s) {
    platform::Log("Loading textfield " + std::to_string(s) + " of " + std::to_string(count));
    slots.textOutline.push_back(MakeSlotField(slots.pool, "TextOutline", s));
    slots.textMessage.push_back(MakeSlotField(slots.pool, "TextMessage", s));
  }
}

void DisplayText(int id, const std::string& script, double textX, double textY, int centred,
                 platform::TextFormat& font, int size, int bold, int colour, int outline,
                 double transparency) {
  if (!PoolReady()) return;
  if (id < 0 || id > slots.no_textfields) return;
  const double x = ToWhole(textX);
  const double y = ToWhole(textY);
  const int pixelSize = ToWhole(RoundHalfUp(size * scr.resX));
  font.align = centred > 0 ? platform::TextAlign::kCentre : platform::TextAlign::kLeft;
  font.size = pixelSize;
  font.bold = bold > 0;

  // Slot texts lie above everything placed before them in this tick.
  platform::Stage().SetChildIndex(slots.pool, platform::Stage().NumChildren() - 1);
  const auto slot = static_cast<std::size_t>(id);
  if (outline != colour) {
    // Large lettering gets a deeper shadow; the clock face's thin segments do not.
    const double offset = pixelSize >= 30 * scr.resX && font.face != "digital" ? 2 : 1;
    PlaceField(slots.textOutline[slot], script, x + offset, y - pixelSize / 2.0 + offset, centred,
               font, outline, transparency);
  } else {
    // An earlier drawing in this slot this tick may have shown a shadow; this one has none.
    slots.textOutline[slot]->visible = false;
  }
  PlaceField(slots.textMessage[slot], script, x, y - pixelSize / 2.0, centred, font, colour,
             transparency);
}

void ResetText() {
  if (!PoolReady()) return;
  for (platform::TextField* field : slots.textMessage) field->visible = false;
  for (platform::TextField* field : slots.textOutline) field->visible = false;
}
