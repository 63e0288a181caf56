#include "conversations/promo_engine_standin.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "control/control_state.h"
#include "control/gamepads.h"
#include "conversations/conversation_services_standin.h"
#include "conversations/exit_promos_standin.h"
#include "conversations/promo_page_standin.h"
#include "conversations/promo_standin.h"
#include "conversations/time_machine_promos.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "platform/display.h"
#include "platform/log.h"
#include "ui/formatting.h"
#include "ui/menu_boxes.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"

namespace {

constexpr int kAnswerReach = 200;   // design units either side of the centre a touch may lie
constexpr int kAnswerBand = 23;     // design units above and below each answer's line
constexpr int kSkip = 50;           // page-clock ticks one skip adds
constexpr int kPageEnd = 100;       // the last tick of a page's lines
constexpr int kAnswerLockout = 10;  // answers count only once they have shown this long
constexpr int kAnswerShown = 15;    // ticks the chosen answer is spoken before the outcome
constexpr int kSkipLockout = 5;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

bool ScenePerson(int cyc) { return cyc >= 1 && cyc <= players.no_plays && cyc <= kMaxPlays; }

bool HasSpeaker() { return promoPages.promoActor[2] > 0; }

// The two slots after the menu's own texts; the first one is the clock's between pages.
int SlotA() { return menu.menuTextCount + 1; }
int SlotB() { return menu.menuTextCount + 2; }

platform::TextField* LiveSlot(int slot) {
  if (slot < 0 || slot > slots.no_textfields || Row(slot) >= slots.textMessage.size())
    return nullptr;
  if (platform::KeptChild(&platform::Stage(), slots.pool, slots.poolSerial) == nullptr)
    return nullptr;
  return slots.textMessage[Row(slot)];
}

// With no bubble drawn behind them yet, the lines carry a contrasting shadow to read on any
// scene.
void DrawLine(int slot, const std::string& line, double y, int colour) {
  const int shadow = colour == 0 ? 0xFFFFFF : 0x000000;
  DisplayText(slot, line, scr.screenWidth / 2.0, y, 1, slots.fontComic, SqueezeFont(line, 20, 50),
              1, colour, shadow, 100);
}

// The lines drawn last stay on the stage until drawn over; the game scene does not clear the
// slots each tick, and the first slot may already hold the clock again.
void HideLines() {
  if (!promo.bubbleShown) return;
  promo.bubbleShown = false;
  if (platform::TextField* a = LiveSlot(SlotA());
      a != nullptr && a->visible && a->Text() == promo.shownLineA) {
    DrawLine(SlotA(), "", kPromoY * scr.resY, 0);
  }
  if (LiveSlot(SlotB()) != nullptr) DrawLine(SlotB(), "", kPromoY * scr.resY, 0);
}

int Answerer() { return ScenePerson(promo.promoFoc) ? promo.promoFoc : 0; }

int AnswerPort(int answerer) {
  if (answerer > 0 && players.pControl[Row(answerer)] > 0) return players.pGamepad[Row(answerer)];
  return opt.optGamepad;
}

// The first answer a touch on the bubble picks, 0 none; the lower band wins where they overlap.
int TouchedAnswer() {
  if (ctl.cClick <= 0) return 0;
  if (std::abs(pads.cMouseX - scr.screenWidth / 2.0) > kAnswerReach * scr.resX) return 0;
  const double y = pads.cMouseY, centre = kPromoY * scr.resY, gap = kPromoLineGap * scr.resY;
  int picked = 0;
  if (std::abs(y - (centre - gap)) <= kAnswerBand * scr.resY) picked = 1;
  if (std::abs(y - (centre + gap)) <= kAnswerBand * scr.resY) picked = 2;
  return picked;
}

void TakeAnswer() {
  if (promo.negStage != 1 || promo.negVerdict != 0 || promo.promoTim <= kAnswerLockout) return;
  const int answerer = Answerer();
  int chosen = TouchedAnswer();
  if (opt.optGamepad > 0) {
    const int port = AnswerPort(answerer);
    const std::size_t pt = Row(port >= 0 && port <= kPadPorts ? port : 0);
    if (pads.padUp[pt] > 0 && promo.promoSelection == 2) {
      promo.promoSelection = 1;
      ProduceSound(sounds.sClick, 0, 0, 1);
    } else if (pads.padDown[pt] > 0 && promo.promoSelection == 1) {
      promo.promoSelection = 2;
      ProduceSound(sounds.sClick, 0, 0, 1);
    }
    if (ButtonPressed(port) > 0) chosen = promo.promoSelection;
  }
  if (answerer > 0 && players.pMental[Row(answerer)] > 0) {
    promo.promoSelection = 2;
    chosen = 2;
  }
  if (ctl.cExit > 0) {
    chosen = 2;
    // Used up: still held when the promo ends, it would leave the scene as well.
    ctl.cExit = 0;
  }
  if (chosen == 0) return;
  ProduceSound(sounds.sTick, 0, 0, 1);
  promo.negVerdict = chosen == 1 ? 1 : -1;
  promo.promoTim = 1;
  platform::Log("Promo " + std::to_string(promo.matchPromo) + " answered " +
                std::to_string(chosen));
}

void SkipAndTurn() {
  if (promo.negStage == 1) return;
  int& tim = promo.promoTim;
  if (tim > 0 && scr.keytim == 0) {
    if (ctl.cExit > 0) {
      tim += kSkip;
      scr.keytim = kSkipLockout;
    }
    if (tim > 25 || promoPageState.promoPage > 1 || promo.negStage > 0) {
      if (ctl.cClick < 0) {
        ctl.cClick = 0;
        tim += kSkip;
        scr.keytim = kSkipLockout;
      }
      if (opt.optGamepad > 0 && ButtonPressed(1) > 0) {
        tim += kSkip;
        scr.keytim = kSkipLockout;
      }
    }
  }
  if (tim > kPageEnd) {
    ++promoPageState.promoPage;
    tim = -10;
  }
}

void RunScript() {
  if (TimeMachinePromo()) return;
  // No words for this promo in this build: it keeps its silent start a moment, then ends.
  if (promo.promoTim > kPromoSilentEnd || promoPageState.promoPage > 1 || promo.negStage > 0) {
    platform::Log("Promo " + std::to_string(promo.matchPromo) + " has no lines yet; it ends");
    promo.matchPromo = 0;
  }
}

void QuestionLines() {
  if (promo.matchPromo <= 0 || promo.negStage != 1 || promo.promoTim <= 0) return;
  const int answerer = Answerer();
  if (promo.negVerdict != 0) {
    const int listener = answerer > 0 && HasSpeaker() ? players.pFoc[Row(answerer)] : 0;
    MakeSpeech(answerer, listener, promo.negVerdict > 0 ? 3 : 1, 0);
  } else {
    if (opt.optGamepad > 0 && answerer > 0)
      players.pEyes[Row(answerer)] = promo.promoSelection == 1 ? 3 : 1;
    const int other = answerer > 0 && HasSpeaker() ? players.pFoc[Row(answerer)] : 0;
    if (ScenePerson(other)) {
      if (players.pAnim[Row(answerer)] == 0) FaceTarget(answerer, players.pX[Row(other)]);
      if (players.pAnim[Row(other)] == 0) FaceTarget(other, players.pX[Row(answerer)]);
    }
    if (promo.promoTim == 1)
      platform::Log("Promo " + std::to_string(promo.matchPromo) + " question: " + promo.optionA +
                    " / " + promo.optionB);
  }
  promo.promoLineA = promo.optionA;
  promo.promoLineB = promo.optionB;
  int lit = promo.negVerdict > 0 ? 1 : promo.negVerdict < 0 ? 2 : 0;
  if (lit == 0 && opt.optGamepad > 0) lit = promo.promoSelection;
  promo.promoColourA = lit == 1 ? 0 : kPromoGrey;
  promo.promoColourB = lit == 2 ? 0 : kPromoGrey;
  if (promo.negVerdict != 0 && promo.promoTim > kAnswerShown) NextStage(2);
}

}  // namespace

void MakeSpeech(int cyc, int v, int expression, int /*gesture*/) {
  if (!ScenePerson(cyc)) return;
  auto& p = players;
  const std::size_t n = Row(cyc);
  promo.promoFoc = cyc;
  p.pSpeaking[n] = 1;
  if (expression > 0) p.pEyes[n] = expression;
  p.pFoc[n] = ScenePerson(v) ? v : 0;
  if (!ScenePerson(v)) return;
  const std::size_t m = Row(v);
  p.pFoc[m] = cyc;
  if (p.pAnim[n] == 0) FaceTarget(cyc, p.pX[m]);
  if (p.pAnim[m] == 0) FaceTarget(v, p.pX[n]);
}

void NextStage(int newStage) {
  promo.negStage = newStage;
  promoPageState.promoPage = 1;
  promo.promoTim = promoPages.promoTim = -10;
  promo.promoReact = 0;
  if (newStage != 1) return;
  const int foc = promo.promoFoc;
  promo.promoFoc = ScenePerson(foc) && HasSpeaker() ? players.pFoc[Row(foc)] : players.matchPlayer;
  promo.promoSelection = 1;
}

void ManagePromos() {
  promo.promoLineA.clear();
  promo.promoLineB.clear();
  promo.promoColourA = promo.promoColourB = 0;
  if (promo.matchPromo <= 0) {
    HideLines();
    return;
  }
  ++promo.promoTim;
  TakeAnswer();
  SkipAndTurn();
  RunScript();
  QuestionLines();
  // The pause menu and the person overlays read the page clock under its other name.
  promoPages.promoTim = promo.promoTim;
  const bool words = !promo.promoLineA.empty() || !promo.promoLineB.empty();
  if (promo.matchPromo > 0 && promo.promoTim > 0 && words) {
    DisplayPromo();
  } else {
    HideLines();
  }
}

void DisplayPromo() {
  const double centre = kPromoY * scr.resY, gap = kPromoLineGap * scr.resY;
  if (promo.promoLineB.empty()) {
    DrawLine(SlotA(), promo.promoLineA, centre, promo.promoColourA);
    if (LiveSlot(SlotB()) != nullptr) DrawLine(SlotB(), "", centre, 0);
  } else {
    DrawLine(SlotA(), promo.promoLineA, centre - gap, promo.promoColourA);
    DrawLine(SlotB(), promo.promoLineB, centre + gap, promo.promoColourB);
  }
  promo.shownLineA = promo.promoLineA;
  promo.bubbleShown = true;
}
