// The one running conversation (promo) of the game scene: its page clock, stage, roles, lines
// and answer, and the engine's operations on it. The queue of pending promos is promo_queue.h.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace platform {
class Clip;
}

inline constexpr double kPromoY = 355;       // the bubble's centre line, design units
inline constexpr double kPromoLineGap = 16;  // each of two lines sits this far off the centre
inline constexpr int kPromoGrey = 0x999999;  // an answer that is not chosen
inline constexpr int kPromoRed = 0xEE0000;   // a line a script shouts
inline constexpr int kPromoPageEnd = 100;    // the last page-clock tick of a page's lines
inline constexpr int kPromoPageStart = -10;  // the page clock at the start of each page
inline constexpr int kPromoPause = 100;      // ticks after a start in which pendings are dropped
inline constexpr int kNeverStarted = -1;     // the hour stamp of an id that never started

// Roles of a promo: 1 the addressee (nearly always the user), 2 the speaker, 3 the subject.
inline constexpr int kAddressee = 1, kSpeaker = 2, kSubject = 3;
// Stages: the talk, the question and its outcome.
inline constexpr int kStageTalk = 0, kStageQuestion = 1, kStageOutcome = 2;

struct Promo {
  int matchPromo = 0;     // PromoId of the running promo, 0 none
  int negStage = 0;       // kStageTalk, kStageQuestion or kStageOutcome
  int promoPage = 0;      // page within the stage, from 1
  int promoTim = 0;       // page clock, ticks: -10 at each page's start; lines show above 0
  int promoReact = 0;     // the last page of the stage whose consequence ran, 0 none
  int promoThread = 0;    // the line variant a script chose
  int promoVariable = 0;  // the running promo's subject value
  int promoFoc = 0;       // the scene person the bubble's mouth points at, 0 none
  int promoGesture = 0;   // the speaker's random gesture: pose, or negative taunt row, 0 none
  // Per role 1..3 (row 0 unused).
  std::array<int, 4> promoActor{};  // scene person, 0 not in the scene
  std::array<int, 4> promoChar{};   // character, 0 none
  std::array<int, 4> promoTeam{};   // its team at the start
  std::array<std::string, 4> promoName{};
  std::string promoLegacy;                 // the super name a handover of this promo passed on
  std::string promoLineA, promoLineB;      // this tick's two lines
  int promoColourA = 0, promoColourB = 0;  // 0xRRGGBB of each line for this tick
  std::string optionA, optionB;            // the agreeing and the refusing answer
  int negVerdict = 0;            // 0 none yet, above 0 the first answer, below 0 the second
  int foc = 1;                   // the answer a game controller is on, 1 or 2
  int promoDelay = 0;            // ticks of the pause after a start
  std::map<int, int> promoUsed;  // PromoId -> the game hour it last started
  // The bubble's placement, design units.
  double promoX = 0, promoTX = 0, promoY = kPromoY;
  // The bubble and the announcement icon, kept by address; a serial tells a kept clip from a
  // later one at the same address, so a clip the scene end dropped is never touched.
  platform::Clip* bubble = nullptr;
  std::uint64_t bubbleSerial = 0;
  platform::Clip* tanoy = nullptr;
  std::uint64_t tanoySerial = 0;
  bool bubbleShown = false;  // the lines were drawn and want hiding once they stop
};
static_assert(sizeof(Promo) < 1 << 20, "reset on the stack: keep it small");

inline Promo promo;

// The speaker's random gestures: negative a taunt-table row, positive a pose.
inline constexpr std::array<int, 16> libGesture = {-2,  -4,  -5,  -6,  -8,  -16, 137, 142,
                                                   145, 147, 162, 186, 480, 481, 483, 484};
// The gendered words He, His and Him are in ui/labels.h.

// The engine's tick on the game screen while the match runs.
void ManagePromos();
// Draws the bubble and this tick's lines (also called once by the pause menu as it opens).
void DisplayPromo();
// Makes cyc the one who speaks this tick, toward v (0 nobody). expression: eye value 1 angry,
// 2 neutral, 3 happy, 0 leaves the eyes. gesture: 0 the random one, else a pose or taunt row.
void MakeSpeech(int cyc, int v, int expression, int gesture);
// Draws the speaker's next random gesture into promoGesture.
void GetNewPromoGesture();
// Moves the running promo to a stage at its first page.
void NextStage(int newStage);
// Shows the character's head as the promo photo, top right.
void DisplayPhoto(int photoChar);
// Makes the scene's bubble and announcement icon, hidden.
void LoadSpeechBubble();
// The scene's bubble while it is on the stage, else null.
platform::Clip* SpeechBubbleClip();
// Hides the bubble and empties the two line slots when lines were shown.
void HideBubble();
// True while promo.promoActor[kSpeaker] names a person.
bool PromoHasSpeaker();
