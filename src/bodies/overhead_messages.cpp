/*
 * Each person row holds a single message, stored in world units and converted to stage text at
 * drawing time. OverheadMessage writes the text, colour, anchor point and full opacity;
 * DrawOverheadMessage reads them back through OverheadTextFor, draws them, and only then takes 1
 * from the opacity and the height. A label that IsNameTag recognises must therefore be queued
 * again before every drawing to stay visible.
 */
#include "bodies/overhead_messages.h"

#include <cmath>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/options.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "ui/text_slots.h"
#include "world/camera.h"

namespace {

// Where the head sits above the feet when a person has no head sprite to measure.
constexpr double kHeadHeight = 136;

// Labels that show only while their sender renews them every tick.
bool IsNameTag(int person, const std::string& text) {
  // The caller has checked the person; the character number is checked below because it indexes
  // the roster.
  const int c = players.pChar[static_cast<size_t>(person)];
  if (text == "BOSS") return true;
  if (c < 0 || c > no_chars || text.empty()) return false;
  const auto& names = roster.charName[static_cast<size_t>(c)];
  return text == names[1] || text == names[2];
}

void ShowText(const OverheadText& t) {
  DisplayText(t.slot, t.text, t.x, t.y, 1, slots.fontComic, t.size, 1, t.colour, 0x000000, t.alpha);
}

}  // namespace

void OverheadMessage(int cyc, const std::string& displayText, int colour) {
  if (opt.optDisplays <= 0) return;
  if (cyc < 0 || cyc > players.no_plays || !ValidPersonRow(cyc, "OverheadMessage")) return;
  auto& p = players;
  const size_t n = static_cast<size_t>(cyc);
  p.pMessageText[n] = displayText;
  p.pMessageColour[n] = colour;
  // The anchor is taken once, so a person who walks on leaves the message behind.
  p.pMessageX[n] = p.pX[n];
  // The head sprite's screen y back in the world, 30 above it.
  const platform::Clip* head = p.pLimb[n][kSlotHead];
  const double zoom = cam.camZoom != 0 ? cam.camZoom : 1;
  // This undoes the world-to-stage sum in OverheadTextFor: a head at y 300 with zoom 2 and camY
  // -50 lies at world y 200, so the message starts at 170.
  const double headY = head ? head->y / zoom - cam.camY : p.pY[n] - kHeadHeight * p.pScale[n] / 100;
  p.pMessageY[n] = headY - 30;
  p.pMessageAlpha[n] = 100;
}

OverheadText OverheadTextFor(int person) {
  OverheadText out;
  if (person < 0 || person > kMaxPlays) return out;
  auto& p = players;
  const size_t n = static_cast<size_t>(person);
  // Opacity is 100 only between OverheadMessage and the next drawing, which leaves 99.
  if (p.pMessageAlpha[n] < 100 && IsNameTag(person, p.pMessageText[n])) p.pMessageAlpha[n] = 0;
  if (p.pMessageAlpha[n] <= 0) return out;
  out.show = true;
  out.slot = 10 + person;
  out.text = p.pMessageText[n];
  out.x = (p.pMessageX[n] + cam.camX) * cam.camZoom;
  out.y = (p.pMessageY[n] + cam.camY) * cam.camZoom;
  // Lettering shrinks with the view but never grows: zoom 0.5 gives 8, zoom 2 still 16.
  out.size = cam.camZoom < 1 ? ToWhole(16 * cam.camZoom) : 16;
  out.colour = p.pMessageColour[n];
  out.alpha = p.pMessageAlpha[n];
  return out;
}

void DrawOverheadMessage(int person) {
  const OverheadText text = OverheadTextFor(person);
  if (!text.show) return;
  ShowText(text);
  const size_t n = static_cast<size_t>(person);
  players.pMessageAlpha[n] -= 1;
  players.pMessageY[n] -= 1;
}
