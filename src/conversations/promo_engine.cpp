#include <cmath>
#include <cstddef>
#include <string>

#include "animation/lying.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "control/control_state.h"
#include "control/gamepads.h"
#include "conversations/portraits.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "conversations/promo_scripts.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"

namespace {

constexpr int kAnswerReach = 200;    // design units either side of the centre a touch may lie
constexpr int kAnswerBand = 23;      // design units above and below each answer's line
constexpr int kSkip = 50;            // page-clock ticks one skip adds
constexpr int kSkipLockout = 5;      // input lock-out after a skip, ticks
constexpr int kFirstPageGrace = 25;  // a pointer release skips page 1 only after this many ticks
constexpr int kAnswerLockout = 10;   // answers count only once they have shown this long
constexpr int kAnswerShown = 15;     // ticks the chosen answer is spoken before the outcome
constexpr int kHappy = 3, kAngry = 1;
constexpr int kMobilePhone = 35, kPayPhone = 40;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

bool ScenePerson(int cyc) { return cyc >= 1 && cyc <= players.no_plays && cyc <= kMaxPlays; }

int Answerer() { return ScenePerson(promo.promoFoc) ? promo.promoFoc : 0; }

// The answerer's own controller when a human answers, else the main one.
int AnswerPort(int answerer) {
  if (answerer > 0 && players.pControl[Row(answerer)] > 0) return players.pGamepad[Row(answerer)];
  return opt.optGamepad;
}

// The answer a touch on the bubble picks, 0 none; the lower band wins where the two overlap.
int TouchedAnswer() {
  if (ctl.cClick <= 0) return 0;
  if (std::abs(pads.cMouseX - scr.screenWidth / 2.0) > kAnswerReach * scr.resX) return 0;
  const double y = pads.cMouseY, centre = promo.promoY, gap = kPromoLineGap * scr.resY;
  int picked = 0;
  if (std::abs(y - (centre - gap)) <= kAnswerBand * scr.resY) picked = 1;
  if (std::abs(y - (centre + gap)) <= kAnswerBand * scr.resY) picked = 2;
  return picked;
}

void TakeAnswer() {
  if (promo.negStage != kStageQuestion || promo.negVerdict != 0 || promo.promoTim <= kAnswerLockout)
    return;
  const int answerer = Answerer();
  int chosen = TouchedAnswer();
  if (opt.optGamepad > 0) {
    const int port = AnswerPort(answerer);
    const std::size_t pt = Row(port >= 0 && port <= kPadPorts ? port : 0);
    if (pads.padUp[pt] > 0 && promo.foc == 2) {
      promo.foc = 1;
      ProduceSound(sounds.sClick, 0, 0, 1);
    } else if (pads.padDown[pt] > 0 && promo.foc == 1) {
      promo.foc = 2;
      ProduceSound(sounds.sClick, 0, 0, 1);
    }
    if (ButtonPressed(port) > 0) chosen = promo.foc;
  }
  if (answerer > 0 && players.pMental[Row(answerer)] > 0) {
    promo.foc = 2;
    chosen = 2;
  }
  if (ctl.cExit > 0) {
    chosen = 2;
    // Used up: still held when the promo ends, it would open the pause menu as well.
    ctl.cExit = 0;
  }
  if (chosen == 0) return;
  ProduceSound(sounds.sTick, 0, 0, 1);
  promo.negVerdict = chosen == 1 ? 1 : -1;
  promo.promoTim = 1;
  platform::Log("Promo " + std::to_string(promo.matchPromo) + " answered " +
                std::to_string(chosen));
}

void Skip() {
  promo.promoTim += kSkip;
  scr.keytim = kSkipLockout;
}

void SkipAndTurn() {
  if (promo.negStage == kStageQuestion) return;
  if (promo.promoTim > 0 && scr.keytim == 0) {
    if (ctl.cExit > 0) Skip();
    if (promo.promoTim > kFirstPageGrace || promo.promoPage > 1 || promo.negStage > 0) {
      if (ctl.cClick < 0) {
        ctl.cClick = 0;
        Skip();
      }
      if (opt.optGamepad > 0 && ButtonPressed(1) > 0) Skip();
    }
  }
  if (promo.promoTim > kPromoPageEnd) {
    ++promo.promoPage;
    promo.promoTim = kPromoPageStart;
  }
}

// A whole number 0..99, each as likely.
int Percent() { return ToWhole(RandomUnit() * 100); }

bool HoldsPhone(int person) {
  const int type = HeldPropType(person);
  return type == kMobilePhone || type == kPayPhone;
}

// A call or another promo nobody speaks in the scene: the addressee carries it, on a phone.
void Speakerless() {
  const int id = promo.matchPromo;
  if (id < 400 || id > 999 || id == 600 || PromoHasSpeaker()) return;
  if (id >= 500 && id <= 599 && promo.promoChar[kSpeaker] > 0 && promo.promoPage == 1 &&
      promo.promoTim == 0 && PortraitClip(0) == nullptr)
    DisplayPhoto(promo.promoChar[kSpeaker]);
  promo.promoFoc = promo.promoActor[kAddressee];
  if (!HoldsPhone(promo.promoActor[kAddressee])) {
    platform::Log("Promo " + std::to_string(id) + " ended: no phone in hand");
    promo.matchPromo = 0;
  }
}

// A question nobody can answer any more, because the one asked has died, would hold the scene
// for ever. The user's person is only ever beaten, never dead, in the scene: a question put to
// it waits, and the answer may revive it.
void AnswererDied() {
  if (promo.matchPromo <= 0 || promo.negStage != kStageQuestion || promo.negVerdict != 0) return;
  const int answerer = Answerer();
  if (answerer == 0 || answerer == players.matchPlayer || !HasDied(answerer)) return;
  platform::Log("Promo " + std::to_string(promo.matchPromo) + " ended: the one asked is dead");
  promo.matchPromo = 0;
}

void QuestionLines() {
  if (promo.matchPromo <= 0 || promo.negStage != kStageQuestion || promo.promoTim <= 0) return;
  const int answerer = Answerer();
  const int other = answerer > 0 && PromoHasSpeaker() ? players.pFoc[Row(answerer)] : 0;
  if (promo.negVerdict != 0) {
    MakeSpeech(answerer, other, promo.negVerdict > 0 ? kHappy : kAngry, 0);
  } else {
    if (opt.optGamepad > 0 && answerer > 0)
      players.pEyes[Row(answerer)] = promo.foc == 1 ? kHappy : kAngry;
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
  // The line in play is black, the other grey; with no controller both wait grey.
  int lit = promo.negVerdict > 0 ? 1 : promo.negVerdict < 0 ? 2 : 0;
  if (lit == 0 && opt.optGamepad > 0) lit = promo.foc;
  promo.promoColourA = lit == 1 ? 0 : kPromoGrey;
  promo.promoColourB = lit == 2 ? 0 : kPromoGrey;
  if (promo.negVerdict != 0 && promo.promoTim > kAnswerShown) NextStage(kStageOutcome);
}

}  // namespace

bool PromoHasSpeaker() { return promo.promoActor[kSpeaker] > 0; }

void MakeSpeech(int cyc, int v, int expression, int gesture) {
  if (!ScenePerson(cyc)) return;
  auto& p = players;
  const std::size_t n = Row(cyc);
  promo.promoFoc = cyc;
  p.pSpeaking[n] = 1;
  if (expression > 0) p.pEyes[n] = expression;
  // A gesture of its own that runs longer is never cut short.
  if (p.pTaunt[n] < 2) {
    const int pose = gesture != 0 ? gesture : promo.promoGesture;
    if (pose != 0) {
      p.pTaunt[n] = 2;
      p.pTauntFrame[n] = pose;
    }
  }
  p.pFoc[n] = ScenePerson(v) ? v : 0;
  if (!ScenePerson(v)) return;
  const std::size_t m = Row(v);
  p.pFoc[m] = cyc;
  if (p.pAnim[n] == 0) FaceTarget(cyc, p.pX[m]);
  if (p.pAnim[m] == 0) FaceTarget(v, p.pX[n]);
}

void GetNewPromoGesture() {
  promo.promoGesture = 0;
  if (RandomUnit() < 0.5) return;
  // Rounded, so the first and the last entry come up half as often as the others.
  const int k = ToWhole(std::floor(RandomUnit() * 15 + 0.5));
  promo.promoGesture = libGesture[Row(k)];
}

void NextStage(int newStage) {
  promo.negStage = newStage;
  promo.promoPage = 1;
  promo.promoTim = kPromoPageStart;
  promo.promoReact = 0;
  if (newStage != kStageQuestion) return;
  const int foc = promo.promoFoc;
  promo.promoFoc =
      ScenePerson(foc) && PromoHasSpeaker() ? players.pFoc[Row(foc)] : players.matchPlayer;
  promo.foc = 1;
}

void ManagePromos() {
  promo.promoLineA.clear();
  promo.promoLineB.clear();
  promo.promoColourA = promo.promoColourB = 0;
  if (promo.matchPromo <= 0) {
    if (promo.promoDelay > 0) --promo.promoDelay;
    HideBubble();
    return;
  }
  ++promo.promoTim;
  TakeAnswer();
  SkipAndTurn();
  if ((Percent() <= 1 && promo.negStage != kStageQuestion) || promo.promoTim == 1)
    GetNewPromoGesture();
  AnswererDied();
  if (promo.matchPromo > 0) RunPromoScript();
  if (promo.matchPromo > 0) Speakerless();
  QuestionLines();
  const bool words = !promo.promoLineA.empty() || !promo.promoLineB.empty();
  if (promo.matchPromo > 0 && promo.promoTim > 0 && words) {
    DisplayPromo();
  } else {
    HideBubble();
  }
  if (promo.matchPromo <= 0) RemovePortrait(0);
}
