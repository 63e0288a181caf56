/*
 * Fills a person's intent fields (walk target, strike, guard, grapple, pick-up, fire) for later
 * steps to act on. GetInput first repairs mind-control links, because they decide which source may
 * write, then ages the old intents, and only then lets the controller port or the computer
 * behaviour write new ones. Ageing after the source had written would wipe out fresh presses.
 * GamepadInput works from the shared pads arrays, and its helpers run in an order where later ones
 * may overrule what earlier ones wrote.
 */
#include "control/person_input.h"

#include <algorithm>
#include <string>

#include "animation/animation_frame.h"
#include "animation/gestures.h"
#include "bodies/health_meter.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "control/computer_behaviour.h"
#include "control/control_queries.h"
#include "control/control_state.h"
#include "control/menu_input.h"
#include "control/virtual_controls.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/item_use.h"
#include "objects/prop_handling.h"
#include "platform/log.h"
#include "world/blocks.h"

namespace {

constexpr int kSlowMotionPower = 24;
constexpr int kIgnitePower = 18;
constexpr double kTauntStick = 0.25;

// Checks only that the number fits the person arrays, not that the person is in the current scene;
// 0 is refused.
bool Present(int person) { return person >= 1 && person < kPlayerRows; }

int PowerOf(int person) {
  const int c = players.pChar[PlayerRow(person)];
  if (c < 0 || c > no_chars) return 0;
  return ToWhole(roster.charTrigger[static_cast<size_t>(c)]);
}

// A link whose other end is no person row cannot be kept: it is cut without a hand-back.
bool SaneLink(int person, int other, const char* what) {
  if (Present(other)) return true;
  platform::LogError("GetInput: P" + std::to_string(person) + " " + what + " no person " +
                     std::to_string(other) + "; link cut");
  return false;
}

void MindControlUpkeep(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  // Both ends of a link are checked, first the one this person holds over c, then the one held
  // over this person. Either ends when the controller is no longer in state 1173.
  const int c = p.pControlling[n];
  if (c > 0) {
    if (!SaneLink(person, c, "controls")) {
      p.pControlling[n] = 0;
    } else if (p.pAnim[n] != 1173 || p.pActive[PlayerRow(c)] <= 1 || p.pDead[PlayerRow(c)] > 0) {
      LoseMindControl(person, c);
    }
  }
  // A link that ended without a hand-back (a new scene) leaves nothing to give back.
  if (p.pController[n] == 0) mindHandBack.heldBy[n] = 0;
  int k = p.pController[n];
  if (k > 0 && !SaneLink(person, k, "is controlled by")) {
    p.pController[n] = 0;
    p.pMental[n] = 0;
    k = 0;
  }
  if (k > 0 && p.pAnim[PlayerRow(k)] != 1173) LoseMindControl(k, person);
  // Read again because the call above may have ended the link.
  k = p.pController[n];
  if (k > 0 && p.pControl[PlayerRow(k)] > 0) {
    LendControllerPort(k, person);
  } else if (k > 0 && mindHandBack.heldBy[n] == k) {
    // The controller's port has passed to someone else: one port drives one person.
    ReturnLentPort(person);
  }
}

void AgeIntents(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  // Only values above 100 count down: 103 goes through 102 and 101 to 100 and then drops to 0.
  // Ordinary strike commands, and a plain 100, last a single pass unless they are written again.
  p.pAttack[n] = p.pAttack[n] > 100 ? p.pAttack[n] - 1 : 0;
  if (p.pBlock[n] > 0) p.pBlock[n] -= 1;
  if (!(p.pControl[n] == 2 && p.pMental[n] == 0)) p.pGrapple[n] = 0;
  const int anim = p.pAnim[n];
  const bool picking = anim == 40 || anim == 44 || anim == 47;
  const bool fetching =
      (p.pControl[n] == 0 || p.pMental[n] > 0) && (p.pAgenda[n] == 3 || p.pAgenda[n] == 4);
  // A pick-up target survives while the pick-up states run or while a computer-driven person is on
  // agenda 3 or 4. The negative put-down codes are dropped on the next line in every case.
  if (!picking && !fetching) p.pPickUp[n] = 0;
  if (p.pPickUp[n] < 0) p.pPickUp[n] = 0;
  if (p.pSetFire[n] > 0) p.pSetFire[n] -= 1;
  p.pRun[n] = std::max(p.pRun[n] - 1, 0);
  // Momentum of 1 lasts through a strike's wind-up and through a move.
  const bool windUp = anim >= 1000 && p.pAnimTim[n] <= 100;
  const bool inMove = p.pGrappling[n] != 0 || p.pGrappler[n] != 0;
  if (p.pRunUp[n] > 1 || (!windUp && !inMove)) p.pRunUp[n] = std::max(p.pRunUp[n] - 1, 0.0);
}

// A port outside 0..4 is read as port 0 and reported once.
int UsablePort(int person, int port) {
  if (port >= 0 && port <= kPadPorts) return port;
  static int reported = -1;
  // The remembered number is shared by all persons, so the same bad port is logged again only
  // after a different one has turned up.
  if (reported != port) {
    platform::LogError("GamepadInput: P" + std::to_string(person) + " has no port " +
                       std::to_string(port) + "; reading port 0");
    reported = port;
  }
  return 0;
}

void WalkTarget(size_t n, size_t port, int person) {
  auto& p = players;
  const double speed = opt.optMoveSpeed;
  // State 6 keeps its old sideways target when no direction is held; in other states the person
  // stops where it is.
  if (p.pAnim[n] != 6) p.pTX[n] = p.pX[n];
  // With a move speed of 4 and a full deflection of 1, a person at 100 gets the target 96, or 104
  // to the right. If both sides are pressed, right wins because it is written last.
  if (pads.padLeft[port] > 0) p.pTX[n] = p.pX[n] - speed * pads.padLeft[port];
  if (pads.padRight[port] > 0) p.pTX[n] = p.pX[n] + speed * pads.padRight[port];
  const double base = OffGround(person) ? p.pGround[n] : p.pY[n];
  p.pTY[n] = base;
  if (pads.padUp[port] > 0) p.pTY[n] = base - speed * pads.padUp[port];
  if (pads.padDown[port] > 0) p.pTY[n] = base + speed * pads.padDown[port];
}

void GuardAndGrapple(size_t n, size_t port) {
  auto& p = players;
  // Normally S with A guards and S alone grapples; optBlocking 1 swaps the two. The combined press
  // also clears the strike that GamepadInput has just written for A, so this must run after it.
  const bool grapple = pads.padButtonS[port] > 0, strike = pads.padButtonA[port] > 0;
  const bool swapped = opt.optBlocking == 1;
  if (!swapped && grapple && strike) {
    p.pBlock[n] = 1;
    p.pAttack[n] = 0;
  }
  if (swapped && grapple && !strike) p.pBlock[n] = 1;
  if (pads.padLeftShoulder[port] > 0) p.pBlock[n] = 1;
  if (!swapped && grapple && !strike) p.pGrapple[n] = 1;
  if (swapped && grapple && strike) {
    p.pGrapple[n] = 1;
    p.pAttack[n] = 0;
  }
}

void PickUpButton(int person, size_t n, size_t port) {
  auto& p = players;
  if (pads.padButtonX[port] <= 0) return;
  const bool dir = DirPressed(person);
  // X together with Z is a set-fire request rather than a pick-up, but only with nothing carried
  // and a run-up below 3.
  if (pads.padButtonZ[port] > 0 && p.pCarrying[n] == 0 && p.pRunUp[n] < 3) {
    p.pSetFire[n] = 1;
    p.pPickUp[n] = 0;
    return;
  }
  if (p.pCarrying[n] > 0) {
    // Pick-up codes: -1 and -2 are the requests without and with a direction, a plain positive
    // number is an item, and 100 plus a number is a prop.
    p.pPickUp[n] = dir ? -2 : -1;
  } else if (p.pHolding[n] > 0 && dir) {
    p.pPickUp[n] = -2;
  } else {
    p.pPickUp[n] = 0;
    if (p.pHolding[n] <= 0) {
      p.pPickUp[n] = 100 + NearestWeapon(person, p.pX[n], p.pY[n], dir ? 20 : 10);
      // Prop 7 gives 107, while exactly 100 means that no prop was near, so it goes back to 0 and
      // the item search below can run.
      if (p.pPickUp[n] == 100) p.pPickUp[n] = 0;
    }
    // Without a direction a nearby item beats reaching for one's own bag or what is in it.
    const int bag = p.pBag[n];
    const bool ownBag =
        bag > 0 && (p.pPickUp[n] == 100 + bag || p.pPickUp[n] == 100 + WeapLuggage(bag));
    if (!dir && (p.pPickUp[n] == 0 || ownBag)) {
      const int item = NearestItem(person, p.pX[n], p.pGround[n], 30);
      if (item > 0) p.pPickUp[n] = item;
    }
  }
  // A press that found nothing still leaves a request, the same -1 that a carrier gets without a
  // direction.
  if (p.pPickUp[n] == 0) p.pPickUp[n] = -1;
}

void SleepRequest(int person, size_t n, size_t port) {
  auto& p = players;
  // A click counts only on the health meter of this very person, within a rectangle that scales
  // with the screen resolution.
  const bool onMeter = meter.meterFoc == person && ctl.cClick >= 1 &&
                       ctl.cMouseSX > 50 * scr.resX && ctl.cMouseSX < 215 * scr.resX &&
                       ctl.cMouseSY < 50 * scr.resY;
  if (!onMeter && pads.padRightStickPress[port] < 1) return;
  if (promo.matchPromo != 0 || p.pMental[n] != 0 || p.pDead[n] > 0) return;
  // Someone who already has to stay down for optLieTim or longer gains nothing from lying down by
  // choice.
  if (p.pDT[n] >= opt.optLieTim) return;
  const int anim = p.pAnim[n];
  if (!((anim == 0 && p.pAnimTim[n] >= 0) || anim == 4 || anim == 10 || anim == 96)) return;
  ChangeAnim(person, anim == 4 ? 7 : 103);
}

void PowerButton(int person, size_t n, size_t port) {
  auto& p = players;
  if (pads.padRightShoulder[port] <= 0 || p.pCostume[n] != 2) return;
  const int power = PowerOf(person);
  if (p.pGrappling[n] > 0) {
    // While holding someone, every power sends the plain command 100, slow motion included, which
    // then still takes effect below.
    p.pAttack[n] = 100;
  } else if (power != kSlowMotionPower) {
    if (power == kIgnitePower) {
      p.pSetFire[n] = 1;
    } else if (power >= 1) {
      p.pAttack[n] = 100;
    } else {
      // A super identity without a power uses the button as a second grapple button.
      p.pGrapple[n] = 1;
    }
  }
  // Limited to the first sub-step, so holding the button costs 10 energy a tick and not 10 for
  // each sub-step.
  if (power == kSlowMotionPower && personTick.timeLoop == 1) {
    gam.gamSlowMotion = 1;
    p.pFuel[n] -= 10;
  }
}

// Press, release, press again, each within five ticks of the last change: a take-off request.
void DoubleTap(size_t n) {
  auto& p = players;
  if (personTick.timeLoop == 1) {
    // The state set in one tick lasts through the next five and lapses at the sixth.
    if (p.pDoubleTapTim[n] > 0) {
      p.pDoubleTapTim[n] -= 1;
    } else {
      p.pDoubleTap[n] = 0;
    }
  }
  auto change = [&](int value) {
    p.pDoubleTap[n] = value;
    p.pDoubleTapTim[n] = 5;
  };
  // The state goes 0, 3 (pressed), -3 (released), 13 (pressed again). One pass can make only one
  // of these changes, since pRun cannot be 1 and 0 at once. While the button stays down a lapsed 3
  // is set anew, so the first press may be long.
  if (p.pRun[n] == 1 && p.pDoubleTap[n] == 0) change(3);
  if (p.pRun[n] == 0 && p.pDoubleTap[n] == 3) change(-3);
  if (p.pRun[n] == 1 && p.pDoubleTap[n] == -3) change(13);
}

}  // namespace

void GetInput(int person) {
  TraceStep("GetInput", person);
  if (!ValidPersonRow(person, "GetInput") || person == 0) return;
  auto& p = players;
  const size_t n = PlayerRow(person);
  MindControlUpkeep(person);
  AgeIntents(person);
  if (p.pControl[n] == 1 && opt.optDevice >= 2 && opt.optGamepad == 0) VirtualInput(person);
  if (p.pMental[n] == 0) {
    if (p.pControl[n] == 1) GamepadInput(person, p.pGamepad[n]);
    if (p.pControl[n] == 2) TouchInput(person);
  }
  // A human whose pMental is above 0 is handled here as well, and its port is not read above.
  if (p.pControl[n] == 0 || p.pMental[n] > 0) AI(person);
}

void TouchInput(int) {}

void GamepadInput(int person, int port) {
  if (!ValidPersonRow(person, "GamepadInput")) return;
  auto& p = players;
  const size_t n = PlayerRow(person);
  port = UsablePort(person, port);
  const size_t pt = static_cast<size_t>(port);
  if (port == 0) {
    MapKeysToGamepad(0);
  } else {
    ReconcileDirectionInput(port);
  }
  p.pFoc[n] = NearestOpponent(person, p.pX[n], p.pGround[n], 1);
  p.pFollowX[n] = 20;
  p.pFollowY[n] = 10;
  const bool runHeld = pads.padButtonZ[pt] > 0;
  // Ageing has just taken the 1 from the last pass to 0, so holding the button restores it; a
  // higher run value is left to count down.
  if (runHeld && p.pRun[n] < 1) p.pRun[n] = 1;
  // With a run value above 1 the earlier target stands and the stick cannot steer.
  if (p.pRun[n] <= 1) WalkTarget(n, pt, person);
  const int anim = p.pAnim[n];
  // Running with no direction held heads straight on: facing -1 at 100 with a speed of 4 gives 96.
  if (p.pRun[n] > 0 && p.pDizzy[n] <= 0 && p.pBlind[n] <= 0 &&
      (anim == 0 || anim == 8 || anim == 10) && !DirPressed(person))
    p.pTX[n] = p.pX[n] + p.pDir[n] * opt.optMoveSpeed;
  if (pads.padButtonA[pt] > 0) p.pAttack[n] = runHeld ? 3 : DirPressed(person) ? 1 : 2;
  GuardAndGrapple(n, pt);
  PickUpButton(person, n, pt);
  const double sx = pads.padRightStickX[pt], sy = pads.padRightStickY[pt];
  pads.padTaunt[pt] =
      sx > kTauntStick || sx < -kTauntStick || sy > kTauntStick || sy < -kTauntStick ? 1 : 0;
  if (pads.padTaunt[pt] == 1 && promo.matchPromo == 0) TriggerTaunt(person);
  SleepRequest(person, n, pt);
  PowerButton(person, n, pt);
  // Must come after the run button has been applied, since it reads presses and releases from
  // pRun.
  DoubleTap(n);
}
