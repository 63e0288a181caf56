/*
 * Answers one gesture command in two passes. The first may switch the person into a state of using
 * something at hand; the second, if a gesture is still allowed after that, draws a pose and lets
 * the held prop, a notice board or a computer replace it. Results are left in pAnim for uses and
 * in pTaunt and pTauntFrame for gestures, where a negative frame means a row of the taunt table.
 */
#include "animation/gestures.h"

#include <span>
#include <string>

#include "animation/animation_frame.h"
#include "animation/gesture_tables.h"
#include "animation/object_use.h"
#include "animation/state_predicates.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "conversations/phone_calls.h"
#include "core/random.h"
#include "objects/item_use.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_props.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "world/fixtures.h"
#include "world/scene_assembly.h"

namespace {

constexpr int kIdle = 0, kWalking = 10, kKneeling = 96, kDigging = 110;
constexpr int kPropGuitar = 6, kPropBagOfCoins = 30, kPropCash = 37, kPropShovel = 49,
              kPropTrident = 52;
constexpr int kSlung = 2, kUnderfoot = 7;
constexpr double kJukeBoxX = 520;
constexpr int kGestureTicks = 30, kReadingTicks = 100;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// A person with pMental above 0 counts as a computer one here, even with a controller assigned.
bool Human(std::size_t n) { return players.pControl[n] > 0 && players.pMental[n] <= 0; }

// A state of using something, with its diagnostic line.
void UseState(int person, int anim) {
  ChangeAnim(person, anim);
  platform::Log("P" + std::to_string(person) + " uses what is at hand (state " +
                std::to_string(anim) + ")");
}

// Using something at hand; the tests run in order and the last that applies wins.
void ObjectUse(int person, int held) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int a = p.pAnim[n];
  if ((a != kIdle && a != kWalking && a != kKneeling) || p.pDT[n] > 0) return;
  const int type = held > 0 ? PropType(held) : 0;
  const bool human = Human(n);
  // Only the state is overruled by later tests, not the turning: a controlled person with cash
  // beside the juke box turns to it but ends up spending money.
  int next = -1;
  if (JukeBoxVicinity(person) > 0) {
    next = kAnimCoinMachine;
    FaceTarget(person, kJukeBoxX);
  }
  if (const int v = VendingVicinity(person); v > 0) {
    next = kAnimCoinMachine;
    FaceTarget(person, items.iX[Row(v)]);
  }
  if ((type == kPropBagOfCoins || type == kPropCash) && (human || Rnd(0, 10) == 0))
    next = kAnimSpendMoney;
  if ((type == kPropShovel || type == kPropTrident) && human) next = kDigging;
  // For the first 5 ticks after a bag went on or off, the bag is left alone; otherwise a command
  // still being given would undo the change at once.
  const bool bagJustHandled =
      (p.pOldAnim[n] == kAnimPutOnBag || p.pOldAnim[n] == kAnimTakeOffBag) && p.pAnimTim[n] <= 5;
  if (p.pTaunt[n] <= 0 && !bagJustHandled && (human || p.pBag[n] == 0 || Rnd(0, 2) == 0)) {
    // Taking the bag off needs empty hands. A computer or notice board within reach goes first, so
    // that the command reaches the typing or reading gesture.
    if (p.pBag[n] > 0 && held == 0 && FindComputer(person) == 0 && BoardViable(person) == 0)
      next = kAnimTakeOffBag;
    // Only onto a free back: a second bag put on would leave the first one nowhere.
    else if ((type == kPropBackpack || type == kPropJetpack) && p.pBag[n] == 0)
      next = kAnimPutOnBag;
  }
  if (next >= 0) UseState(person, next);
}

// What the held prop makes of the gesture.
void HeldPropGesture(int person, int held) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int type = PropType(held);
  const int use = WeaponTaunt(type);
  // The first command only slings the guitar; the prop's own gesture replaces the drawn one on a
  // later command, when it is already slung.
  if (type == kPropGuitar && PropWear(held) != kSlung) {
    weaps.weapWear[Row(held)] = kSlung;
    UseState(person, kAnimSlingGuitar);
  } else if (use != 0) {
    p.pTauntFrame[n] = use;
  }
  if (type == kPropSkateboard && PropWear(held) != kUnderfoot) UseState(person, kAnimSkateboard);
  if (PhoneRinging(held) != 0) {
    ProduceSound(WeaponSound(kPropPayPhone), p.pX[n], p.pGround[n], 0.25);
    AnswerPhone(person, held);
  }
}

void Gesture(int person, int held) {
  auto& p = players;
  const std::size_t n = Row(person);
  if (TauntViable(person) <= 0 || p.pTaunt[n] > 2) return;
  p.pTaunt[n] = kGestureTicks;
  const std::span<const int> list =
      Rnd(0, 1) == 0 ? std::span<const int>(libReferee) : std::span<const int>(libDisappoint);
  p.pTauntFrame[n] = RndArray(list, 0);
  if (held > 0) HeldPropGesture(person, held);
  // From here on the surroundings overrule the drawn pose and the prop's: a notice board does so
  // with any prop in hand, a computer only with empty hands, and the computer wins over the board.
  if (p.pAnim[n] == kIdle && BoardViable(person) > 0) {
    p.pTauntFrame[n] = -kTauntNoticeBoard;
    p.pTaunt[n] = kReadingTicks;
    FaceTarget(person, SceneNoticeBoard().x);
  }
  if (held == 0) {
    if (const int c = FindComputer(person); c > 0) {
      p.pTauntFrame[n] = p.pSeat[n] > 0 ? -kTauntTypingSeated : -kTauntTypingStanding;
      BindToComputer(person, c);
    }
  }
  // Tested again because the held prop may have changed the person's state above; then no gesture
  // is logged.
  if (TauntViable(person) <= 0) return;
  const int g = p.pTauntFrame[n];
  platform::Log("P" + std::to_string(person) + " gestures: " +
                (g < 0 ? "taunt row " + std::to_string(-g) : "pose " + std::to_string(g)));
}

}  // namespace

void TriggerTaunt(int person) {
  TraceStep("TriggerTaunt", person);
  if (!ValidPersonRow(person, "TriggerTaunt") || person == 0) return;
  const int held = players.pHolding[Row(person)];
  // A held prop without a type counts as empty hands, so taking off a bag or typing is still
  // possible.
  const int w = held > 0 && PropType(held) > 0 ? held : 0;
  // Uses go first, since the gesture pass depends on the state they leave behind.
  ObjectUse(person, w);
  Gesture(person, w);
}
