// The speech bubble at the foot of the screen with its mouth pointer, the lines in it, and the
// promo photo at the top right.
#include <algorithm>
#include <cstddef>
#include <string>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "conversations/portraits.h"
#include "conversations/promo.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "ui/formatting.h"
#include "ui/menu_boxes.h"
#include "ui/text_slots.h"
#include "world/camera.h"

namespace {

constexpr int kMouthReach = 245;  // the pointer stays on the bubble, design units off its centre
constexpr int kLineSize = 20, kLineChars = 50;
constexpr double kPhotoX = 510, kPhotoY = 116, kPhotoScale = -3.5;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// The two slots after the menu's own texts; the first may hold the clock between pages.
int SlotA() { return menu.menuTextCount + 1; }
int SlotB() { return menu.menuTextCount + 2; }

platform::TextField* LiveSlot(int slot) {
  if (slot < 0 || slot > slots.no_textfields || Row(slot) >= slots.textMessage.size())
    return nullptr;
  if (platform::KeptChild(&platform::Stage(), slots.pool, slots.poolSerial) == nullptr)
    return nullptr;
  return slots.textMessage[Row(slot)];
}

// Bold comic lettering in the line's colour, no outline; a long line is drawn smaller, not cut.
void DrawLine(int slot, const std::string& line, double y, int colour) {
  DisplayText(slot, line, scr.screenWidth / 2.0, y, 1, slots.fontComic,
              SqueezeFont(line, kLineSize, kLineChars), 1, colour, colour, 100);
}

platform::Clip* MakeHidden(const char* className, double x, double y) {
  platform::Clip* clip = platform::Stage().AddChild(platform::CreateClip(className));
  clip->GotoFrame(1);
  clip->x = x;
  clip->y = y;
  clip->scaleX = scr.resX;
  clip->scaleY = scr.resY;
  clip->visible = false;
  return clip;
}

std::string shownLineA;  // the first line last drawn, to tell it from the clock's text

}  // namespace

platform::Clip* SpeechBubbleClip() {
  return platform::KeptChild(&platform::Stage(), promo.bubble, promo.bubbleSerial);
}

void LoadSpeechBubble() {
  promo.promoX = promo.promoTX = scr.screenWidth / 2.0;
  promo.promoY = kPromoY * scr.resY;
  promo.bubble = MakeHidden("SpeechBubble", promo.promoX, promo.promoY);
  promo.bubbleSerial = promo.bubble->Serial();
  promo.bubbleShown = false;
  shownLineA.clear();
  if (scr.screen != ScreenId::kGame) return;
  promo.tanoy = MakeHidden("TanoyIcon", -5 * scr.resX, promo.promoY);
  promo.tanoySerial = promo.tanoy->Serial();
}

void DisplayPromo() {
  if (platform::Clip* bubble = SpeechBubbleClip()) {
    bubble->visible = true;
    platform::Stage().SetChildIndex(bubble, platform::Stage().NumChildren() - 1);
    if (platform::Clip* mouth = bubble->Child("Mouth")) {
      const int foc = promo.promoFoc;
      mouth->visible = foc >= 1 && foc <= players.no_plays && foc <= kMaxPlays;
      if (mouth->visible) {
        const double screenX = (players.pX[Row(foc)] + cam.camX) * cam.camZoom;
        const int offset = ToWhole(screenX - scr.screenWidth / 2.0);
        mouth->x = std::clamp(offset, -kMouthReach, kMouthReach);
      }
    }
  }
  const double centre = promo.promoY, gap = kPromoLineGap * scr.resY;
  if (promo.promoLineB.empty()) {
    DrawLine(SlotA(), promo.promoLineA, centre, promo.promoColourA);
    if (LiveSlot(SlotB()) != nullptr) DrawLine(SlotB(), "", centre, 0);
  } else {
    DrawLine(SlotA(), promo.promoLineA, centre - gap, promo.promoColourA);
    DrawLine(SlotB(), promo.promoLineB, centre + gap, promo.promoColourB);
  }
  shownLineA = promo.promoLineA;
  promo.bubbleShown = true;
}

void HideBubble() {
  if (platform::Clip* bubble = SpeechBubbleClip()) bubble->visible = false;
  if (!promo.bubbleShown) return;
  promo.bubbleShown = false;
  // The game scene does not clear the slots each tick; the first may already hold the clock.
  if (platform::TextField* a = LiveSlot(SlotA());
      a != nullptr && a->visible && a->Text() == shownLineA)
    DrawLine(SlotA(), "", promo.promoY, 0);
  if (LiveSlot(SlotB()) != nullptr) DrawLine(SlotB(), "", promo.promoY, 0);
}

void DisplayPhoto(int photoChar) {
  if (photoChar < 1 || photoChar > no_chars) return;
  const int coz = ToWhole(roster.charCostume[Row(photoChar)]);
  LoadPortrait(0, photoChar, coz, kPhotoX * scr.resX, kPhotoY * scr.resY, kPhotoScale);
}
