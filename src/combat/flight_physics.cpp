#include "combat/flight_physics.h"

#include <cstdio>
#include <string>

#include "bodies/condition.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "combat/down_time.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"

namespace {

constexpr double kFallPull = 4;       // vertical speed gained per airborne tick, unbounded
constexpr double kSnapToLine = 5;     // a ground line this near the landing line takes it
constexpr double kLineEase = 5;       // otherwise it moves this fraction (1/5) of the way
constexpr int kPreviewCut = 10;       // the editor's preview shows the air up to this tick
constexpr int kWaitOnLineUntil = 10;  // states 81 and 83 stay airborne on the line to here
constexpr int kSpeedStat = 4;
constexpr double kThrownCrash = 500, kAttackCrash = 250;

bool Thrown(int anim) { return anim >= 80 && anim <= 83; }

// Values are reals; whole ones log without a fraction.
std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

// The touch-down, in the order the landing takes.
void Land(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  ProduceSound(sounds.sHardFall, p.pX[n], p.pY[n], 1);
  if (p.pFlight[n] > 2 || p.pFlight[n] < -2) p.pFlight[n] /= 2;
  p.pBounceTarget[n] = 16;
  p.pBounceState[n] = 1;
  p.pAnimTim[n] = kFlightLanded;
  p.pBreatheSpeed[n] = 10 + ToWhole(RandomUnit() * 10);
  p.pA[n] = 0;
  p.pLeftSell[n] = 0;
  p.pRightSell[n] = 0;
  RiskInjury(person, 0, -1);
  DropWeapon(person, 100);
  if (p.pSting[n] <= 0) return;
  // Nobody broke the fall: the body takes it all.
  PainSound(person, 1);
  const int anim = p.pAnim[n];
  const double pain = Thrown(anim) ? kThrownCrash : kAttackCrash;
  p.pHealth[n] -= pain;
  platform::Log("P" + std::to_string(person) + " crash-lands for " + Num(pain));
  p.pHP[n] = 0;
  p.pDT[n] += GetDT(person, ToWhole(pain));
  if (Rnd(0, 20) == 0) ChangeStat(person, kSpeedStat, -1);
  RiskInjury(person, 0, 0);
  if (anim == 81 || anim == 82) RiskHeadDamage(person, 1);
}

void Airborne(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  p.pExcusedItems[n] = 1;
  p.pA[n] += p.pSpinner[n];
  platform::Log("pGround=" + Num(p.pGround[n]) + " pLandY=" + Num(p.pLandY[n]));
  if (p.pGround[n] > p.pLandY[n] - kSnapToLine && p.pGround[n] < p.pLandY[n] + kSnapToLine)
    p.pGround[n] = p.pLandY[n];
  else
    p.pGround[n] += (p.pLandY[n] - p.pGround[n]) / kLineEase;
  platform::Log("pGround changed to " + Num(p.pGround[n]));
  if (p.pY[n] < p.pGround[n]) p.pGravity[n] += kFallPull;
  p.pY[n] += p.pGravity[n];
  if (p.pGravity[n] > 0 && p.pY[n] >= p.pGround[n]) {
    p.pY[n] = p.pGround[n];
    const int anim = p.pAnim[n];
    const bool waits = (anim == 81 || anim == 83) && p.pAnimTim[n] <= kWaitOnLineUntil;
    if (!waits) Land(person);
  }
  p.pOverrideZ[n] = p.pGround[n];
}

}  // namespace

void FlightPhysics(int person) {
  TraceStep("FlightPhysics", person);
  if (!ValidPersonRow(person, "FlightPhysics")) return;
  auto& p = players;
  const size_t n = PlayerRow(person);
  p.pX[n] += p.pFlight[n];
  if (p.pAnimTim[n] >= kFlightLanded) return;
  if (scr.screen == ScreenId::kEditor) {
    if (p.pAnimTim[n] > kPreviewCut) p.pAnimTim[n] = kFlightLanded;
    return;
  }
  Airborne(person);
}
