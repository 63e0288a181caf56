#include "bodies/facial_expressions.h"

#include <algorithm>
#include <cmath>

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "storylines/relationships.h"

namespace {

constexpr int kPoseWave = 1040;      // the waving gesture: docile eyebrows
constexpr int kPoseEyesShut = 1069;  // a conversation gesture that shuts the eyes
constexpr int kFaceNone = 1;         // head drawing that shows the back of the head

// random × scale, rounded to the nearest whole number.
int Roll(double scale) { return ToWhole(RoundHalfUp(RandomUnit() * scale)); }
// A blink of 2 to 15 ticks.
int BlinkLength() { return 2 + Roll(13); }

// Shows frame 5 - value on the head's part, when the head has it; true when shown.
bool ShowPart(platform::Clip* head, const char* part, int value) {
  platform::Clip* clip = head ? head->Child(part) : nullptr;
  if (!clip) return false;
  clip->GotoFrame(5 - value);
  return true;
}

int OwnEyes(int c, int identity) {
  return ToWhole(roster.charEyes[static_cast<size_t>(c)][static_cast<size_t>(identity)]);
}

}  // namespace

void FacialExpressions(int person) {
  if (!ValidPersonRow(person, "FacialExpressions")) return;
  auto& p = players;
  const size_t n = static_cast<size_t>(person);
  const int c = p.pChar[n];
  const int identity = p.pCostume[n];
  if (c < 0 || c > no_chars || identity < kCivilian || identity > kSuper) return;

  // 1-2. The pose looked at; a head turned away clears what was applied.
  int f = p.pUpperFrame[n] > 0 ? p.pUpperFrame[n] : p.pAnimFrame[n];
  if (!PoseInLibrary(poses, f)) f = 0;
  if (poses.frameF[static_cast<size_t>(f)][kHead] <= kFaceNone) {
    p.pOldEyes[n] = p.pOldMouth[n] = p.pOldBlood[n] = -1;
    return;
  }
  platform::Clip* head = p.pLimb[n][kHead];

  // a-c. Blinking, and eyes shut by state.
  if (p.pBlinkTim[n] > 0) --p.pBlinkTim[n];
  const int r = Roll(100);
  if (r == 0 || (r <= 10 && p.pBlind[n] > 0 && p.pBlinkTim[n] == 0)) p.pBlinkTim[n] = BlinkLength();
  const int anim = p.pAnim[n];
  if ((anim >= 90 && anim <= 98 && p.pDT[n] > opt.optLieTim) || anim == 104 || p.pDizzy[n] > 0 ||
      p.pDead[n] > 0 || p.pAnimFrame[n] == kPoseEyesShut || p.pUpperFrame[n] == kPoseEyesShut)
    p.pBlinkTim[n] = std::max(p.pBlinkTim[n], 2);

  // d. Feelings toward whoever the person deals with.
  if (scr.screen == ScreenId::kGame && promo.matchPromo == 0) {
    const int v = p.pFoc[n];
    if (v > 0 && v <= p.no_plays && v <= kMaxPlays) {
      const int feeling =
          GetRelationship(c, p.pChar[static_cast<size_t>(v)], p.pCostume[static_cast<size_t>(v)]);
      if (feeling > 0) p.pEyes[n] = 3;
      if (feeling < 0) p.pEyes[n] = 1;
    }
    if (p.pTauntFrame[n] == kPoseWave) p.pEyes[n] = 3;
    if (p.pAnger[n] > 0 || p.pMental[n] > 0) p.pEyes[n] = 1;
  }

  // e. Grimace: a strained face is angrier and moves its mouth.
  if (GrimaceViable(person) > 0) {
    if (Roll(50) == 1) p.pBlinkTim[n] = BlinkLength();
    if (p.pEyes[n] > 1) --p.pEyes[n];
    p.pSpeaking[n] = 1;
  }

  // f. Silence: during a promo only its speaker talks; the dead never do.
  if (promo.matchPromo != 0 && promo.promoFoc != person) p.pSpeaking[n] = 0;
  if (p.pDead[n] > 0) p.pSpeaking[n] = 0;

  // g-h. Mouth.
  if (p.pSpeaking[n] > 0) {
    if (Roll(10) <= 1) p.pMouth[n] = std::max(Roll(5) - 1, 0);
  } else {
    p.pMouth[n] = 0;
  }
  p.pSpeaking[n] = 0;
  if (p.pMouth[n] != p.pOldMouth[n] && ShowPart(head, "Mouth", p.pMouth[n]))
    p.pOldMouth[n] = p.pMouth[n];

  // i-j. Eyebrows.
  const int own = OwnEyes(c, identity);
  if (own == 0) p.pEyes[n] = 0;
  if (p.pEyes[n] != p.pOldEyes[n] && ShowPart(head, "Eyebrows", p.pEyes[n]))
    p.pOldEyes[n] = p.pEyes[n];

  // k. Blood; cleared for good with gore off, so it is also stored so.
  if (opt.optGore == 0 || scr.screen == ScreenId::kEditor) p.pBlood[n] = 0;
  if (p.pBlood[n] != p.pOldBlood[n] && ShowPart(head, "Blood", p.pBlood[n]))
    p.pOldBlood[n] = p.pBlood[n];

  // l. Back to the identity's own demeanour, so feelings are worked out afresh each update.
  if (promo.matchPromo == 0 || scr.screen == ScreenId::kEditor) p.pEyes[n] = own != 0 ? own : 2;
}
