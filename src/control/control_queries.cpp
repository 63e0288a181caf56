#include "control/control_queries.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animation/animation_frame.h"
#include "animation/state_predicates.h"
#include "bodies/player.h"
#include "control/control_state.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "platform/display.h"
#include "platform/log.h"
#include "world/camera.h"

namespace {

size_t Row(int person) { return static_cast<size_t>(person); }

bool InRows(int person) { return person >= 1 && person < kPlayerRows; }

// A port outside 0..4 reads as port 0, the keyboard or on-screen controls.
size_t PortOf(int person) {
  const int port = players.pGamepad[Row(person)];
  return port >= 0 && port <= kPadPorts ? static_cast<size_t>(port) : 0;
}

bool OnAllFours(int anim) { return anim >= 93 && anim <= 96; }

// The world point of a limb as last drawn; a limb never drawn stands at the feet.
void LimbPoint(int person, int limb, double* x, double* y) {
  const platform::Clip* clip = players.pLimb[Row(person)][static_cast<size_t>(limb)];
  if (clip == nullptr) {
    *x = players.pX[Row(person)];
    *y = players.pY[Row(person)];
    return;
  }
  *x = ZoomedX(clip->x);
  *y = ZoomedY(clip->y);
}

}  // namespace

bool DirPressed(int person) {
  if (!ValidPersonRow(person, "DirPressed")) return false;
  const auto& p = players;
  const size_t n = Row(person);
  bool pressed;
  if (p.pControl[n] == 2) {
    pressed = ctl.cTouch[1] > 0 || ctl.cTouch[2] > 0;
    if (OnAllFours(p.pAnim[n]) && ctl.cPinch < 0) pressed = false;
  } else {
    const size_t port = PortOf(person);
    pressed = pads.padLeft[port] > 0 || pads.padRight[port] > 0 || pads.padUp[port] > 0 ||
              pads.padDown[port] > 0;
  }
  if (OnAllFours(p.pAnim[n]) && p.pAttack[n] > 0) pressed = false;
  return pressed;
}

bool ActionPressed(int person) {
  if (!ValidPersonRow(person, "ActionPressed")) return false;
  const auto& p = players;
  const size_t n = Row(person);
  const int anim = p.pAnim[n];
  bool action = p.pGrapple[n] > 0 || p.pAttack[n] > 0 || p.pRun[n] > 0 || p.pPickUp[n] != 0;
  // Holding the guard while guarding is no new request.
  if (p.pBlock[n] > 0 && anim != 61) action = true;
  if (p.pControl[n] == 1 && pads.padTaunt[PortOf(person)] > 0 && anim >= 90 && anim <= 94)
    action = true;
  if (OnAllFours(anim) && p.pAttack[n] > 0) action = false;
  if (OnAllFours(anim) && p.pControl[n] == 2 && ctl.cPinch < 0) action = false;
  // A seated gunman's trigger finger is aiming, not asking to get up.
  if ((anim == 4 || anim == 6) && p.pHolding[n] > 0 && WeaponGun(PropType(p.pHolding[n])) > 0 &&
      p.pAttack[n] > 0)
    action = false;
  return action;
}

int TouchingBody(int person, double x, double y, int range) {
  if (!ValidPersonRow(person, "TouchingBody")) return 0;
  const auto& p = players;
  const size_t v = Row(person);
  int r = ToWhole(range / 100.0 * p.pScale[v]);
  double headX = 0, headY = 0, shinX = 0, shinY = 0;
  LimbPoint(person, 3, &headX, &headY);
  if (AttackViable(person) >= 3) {
    LimbPoint(person, 5, &shinX, &shinY);
    const int left = ToWhole(std::min(headX, shinX) - r);
    const int right = ToWhole(std::max(headX, shinX) + r);
    if (x >= left && x <= right && y >= headY - r && y <= p.pY[v] + r / 2.0) return 3;
    return 0;
  }
  r = ToWhole(r * 2.0);
  if (x < p.pX[v] - r || x > p.pX[v] + r) return 0;
  if (y >= p.pY[v] - 0.6 * p.pScale[v] && y <= p.pY[v]) return 2;
  if (y >= headY - 20 && y <= p.pY[v]) return 1;
  return 0;
}

void LendControllerPort(int controller, int victim) {
  if (!InRows(controller) || !InRows(victim)) return;
  auto& p = players;
  const size_t c = Row(controller), v = Row(victim);
  auto& hb = mindHandBack;
  // Values that differ from the controller's are still the victim's own.
  if (hb.heldBy[v] != controller || p.pControl[v] != p.pControl[c] ||
      p.pGamepad[v] != p.pGamepad[c]) {
    hb.heldBy[v] = controller;
    hb.ownControl[v] = p.pControl[v];
    hb.ownGamepad[v] = p.pGamepad[v];
  }
  p.pControl[v] = p.pControl[c];
  p.pGamepad[v] = p.pGamepad[c];
}

void LoseMindControl(int controller, int victim) {
  platform::Log("P" + std::to_string(controller) + " losing mind control over P" +
                std::to_string(victim));
  auto& p = players;
  const bool c = InRows(controller), v = InRows(victim);
  if (c) p.pControlling[Row(controller)] = 0;
  if (v) {
    p.pController[Row(victim)] = 0;
    p.pMental[Row(victim)] = 0;
  }
  if (c && p.pAnim[Row(controller)] == 1173) ChangeAnim(controller, 0);
  if (!c || !v) return;
  // The victim goes back to whoever drove it before the link: the computer, or its own human.
  // A lent port goes back even when the controller has lost its own since (a fight scene's
  // hand-off), or two persons would answer that port.
  const size_t n = Row(victim);
  if (mindHandBack.heldBy[n] > 0) {
    ReturnLentPort(victim);
  } else if (p.pControl[Row(controller)] > 0) {
    p.pControl[n] = 0;
    p.pGamepad[n] = 0;
  }
}

void ReturnLentPort(int victim) {
  if (!InRows(victim)) return;
  auto& p = players;
  auto& hb = mindHandBack;
  const size_t n = Row(victim);
  if (hb.heldBy[n] <= 0) return;
  p.pControl[n] = hb.ownControl[n];
  p.pGamepad[n] = hb.ownGamepad[n];
  hb.heldBy[n] = 0;
  hb.ownControl[n] = 0;
  hb.ownGamepad[n] = 0;
}
