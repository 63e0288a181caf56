/*
 * Decides for one person, on each call, whether a door or a tunnel mouth has been reached, and
 * what follows. FindExits tries the doors first: AtDoor tests the position and TakeDoor writes the
 * outcome to scr.go, which stays 0 after a refusal or a question. A refusal works through the
 * shared promo state, and in a war also through PreventExit, whose forced walk target keeps
 * FindDoors from taking another door. Tunnels bypass scr.go and report through tunnelGo. The door
 * rows must already be measured for the location shown.
 */
#include "world/exits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "animation/animation_frame.h"
#include "bodies/dressing.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "control/perception.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "storylines/wars.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/blocks.h"
#include "world/door_table.h"
#include "world/fixtures.h"
#include "world/locations.h"
#include "world/tunnels.h"

namespace {

constexpr int kSubway = 4, kTimeMachine = 18;
constexpr int kClimbingIn = 112;
constexpr double kFar = 9999;  // no distance reaches this

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

bool Present(int v) { return players.pActive[Row(v)] > 1; }

int TeamOfChar(int c) { return c >= 0 && c <= no_chars ? ToWhole(roster.charTeam[Row(c)]) : 0; }

double Distance(int a, int b) {
  const auto& p = players;
  return GetDistance(p.pX[Row(a)], p.pY[Row(a)], p.pX[Row(b)], p.pY[Row(b)]);
}

// The door's rectangle holds the person; a door in the back wall needs a push against it.
bool AtDoor(int cyc, int v) {
  const auto& p = players;
  const auto& d = doors;
  const std::size_t n = Row(cyc), i = Row(v);
  const double H = arena.arenaHeight, Hz = arena.arenaHorizon;
  const double x = p.pX[n], y = p.pY[n], ground = p.pGround[n];
  const double north = d.doorNorth[i], south = d.doorSouth[i];
  if (x < d.doorWest[i] || x > d.doorEast[i]) return false;
  // Both the drawn y and the ground beneath must lie in the strip, so a jump in front of a door
  // does not count as reaching it.
  const bool within = y >= north && y <= south && ground >= north && ground <= south;
  // Only front doors have a north bound beyond H. This lets them catch someone past the strip's
  // far edge too.
  const bool beyondFront = north > H && y > H + 50;
  const bool sky = south <= 0 && y <= south;
  if (!within && !beyondFront && !sky) return false;
  // Sky doors have south at 0 and edge or front doors have it beyond the horizon. A back door's
  // south equals Hz, so it alone asks for pFrictionY above 10; without that, walking along the
  // wall would open it.
  return south <= 0 || south > Hz || p.pFrictionY[n] > 10;
}

// During a war a witness of either side may stop the user at the door.
int NearestWitness(int cyc) {
  const auto& p = players;
  const int here = gam.gamLocation;
  // TakeDoor calls this only after finding a challenger here, so mapThreat is above 0.
  const int challengerTeam = TeamOfChar(ToWhole(locations.mapThreat[Row(here)]));
  const int rulerTeam = RulerTeam();
  int best = 0;
  double bestDistance = kFar;
  for (int v = 1; v <= p.no_plays && v <= kMaxPlays; ++v) {
    if (v == cyc) continue;
    const int team = PersonTeam(v);
    if (team != challengerTeam && team != rulerTeam) continue;
    if (FocViable(v) == 0 || PromoViable(v) == 0 || LineOfSight(v, cyc) == 0) continue;
    const double d = Distance(v, cyc);
    if (d < bestDistance) {
      bestDistance = d;
      best = v;
    }
  }
  return best;
}

void TakeDoor(int cyc, int v) {
  const int here = gam.gamLocation;
  const int destination = ToWhole(doors.doorDestination[Row(v)]);
  int& go = scr.go;
  // An ordinary door passes on its own number, not the location it leads to; the special codes go
  // through unchanged.
  go = destination > 0 ? v : destination;
  if (here == kSubway && v == 1 && !(fixtures.mapVehicleX >= 795 && fixtures.mapVehicleX <= 805))
    go = 0;  // the train is not at the platform
  if (here == kTimeMachine && v == 1 && fixtures.mapVehicleY < -120) go = 0;  // ship away
  const int guard = NearestGuard(cyc, false);
  const bool outsider = PersonTeam(cyc) != RulerTeam();
  // With no time log recorded there is nothing to travel back to, so the door offers a recording
  // instead.
  if (go == kDoorTravelBack && gam.gamTimeLog.empty()) go = kDoorRecordTime;
  if (go == kDoorRecordTime || go == kDoorTravelBack) {
    if (outsider && guard > 0) {
      ProduceSound(sounds.sBlock, 0, 0, 1);
      TriggerPromo(guard, cyc, kPromoTimeMachineOurs);
    } else {
      TriggerPromo(0, cyc, go == kDoorRecordTime ? kPromoRecordTime : kPromoTravelBack);
    }
    // Set after TriggerPromo so that the zero stands whatever the call left there.
    promo.promoTim = 0;
    StepSound(cyc, 0.5);
    go = 0;
  }
  if (go == kDoorEditor && outsider) {
    ProduceSound(sounds.sBlock, 0, 0, 1);
    go = 0;
    if (guard > 0) {
      TriggerPromo(guard, cyc, kPromoEditorOurs);
      promo.promoTim = 0;
    }
  }
  // The war only holds back someone who fights on a side and can be seen; others leave freely.
  if (go > 0 && here >= 0 && here <= no_locations && locations.mapThreat[Row(here)] > 0 &&
      FightsAnyone(cyc) && Invisible(cyc) == 0) {
    const int witness = NearestWitness(cyc);
    if (witness > 0) {
      TriggerPromo(witness, cyc,
                   PersonTeam(witness) == PersonTeam(cyc) ? kPromoStayAlly : kPromoStayEnemy);
      promo.promoTim = 0;
    }
    if (promo.matchPromo != 0) {
      PreventExit(cyc);
      // The refused door's number is saved in promoVariable before go is cleared, or it would be
      // lost.
      promo.promoVariable = go;
      go = 0;
    }
  }
}

void FindDoors(int cyc) {
  const auto& p = players;
  const std::size_t n = Row(cyc);
  if (scr.gotim <= 10 || doors.no_doors <= 0) return;
  if (p.pPlatform[n] != 0 || p.pGrappler[n] != 0) return;
  // Row 0 is unused, so the last usable row is one less than the vector's size.
  const int count = std::min(doors.no_doors, static_cast<int>(doors.doorDestination.size()) - 1);
  for (int v = 1; v <= count; ++v) {
    // A question or refusal started at one door holds the user at every other.
    if (promo.matchPromo != 0 || p.pOverrideX[n] + p.pOverrideY[n] != 0) return;
    // Where two doors overlap and no promo has started, the scan goes on and the later door
    // decides scr.go.
    if (AtDoor(cyc, v)) TakeDoor(cyc, v);
  }
}

void FindTunnels(int cyc) {
  auto& p = players;
  const std::size_t n = Row(cyc);
  const TunnelStock& t = tunnels;
  if (scr.gotim <= 20 || t.no_tunnels <= 0 || promo.matchPromo != 0 || p.pPlatform[n] != 0) return;
  const int anim = p.pAnim[n];
  if (anim != 10 && anim != 41 && anim != 94) return;
  const std::size_t rows = std::min(
      {t.tunnelX.size(), t.tunnelY.size(), t.tunnelStage.size(), t.tunnelDestination.size()});
  const int count = std::min(t.no_tunnels, static_cast<int>(rows) - 1);
  int entered = 0;
  for (int v = 1; v <= count; ++v) {
    const std::size_t i = Row(v);
    // Both ends must have reached the open stage, so a tunnel dug from one side only cannot be
    // entered.
    if (t.tunnelStage[i] < kTunnelOpen || TunnelFarStage(v) < kTunnelOpen) continue;
    const double dx = std::abs(p.pX[n] - t.tunnelX[i]);
    // A rear mouth needs a push against the back wall within 30 across; one in the floor needs the
    // person within 25 across and 10 in depth, facing it.
    const bool mouth =
        TunnelRear(v) == 1
            ? dx <= 30 && p.pGround[n] <= arena.arenaHorizon && p.pFrictionY[n] > 10
            : dx <= 25 && std::abs(p.pGround[n] - t.tunnelY[i]) <= 10 && Facing(cyc, t.tunnelX[i]);
    if (mouth) entered = v;
  }
  if (entered == 0) return;
  ChangeAnim(cyc, kClimbingIn);
  // A destination of 7 is stored as 107.
  tunnels.tunnelGo = 100 + ToWhole(t.tunnelDestination[Row(entered)]);
}

}  // namespace

int NearestGuard(int cyc, bool wholeDistances) {
  const auto& p = players;
  const int rulerTeam = RulerTeam();
  int best = 0;
  double bestDistance = kFar;
  for (int v = 1; v <= p.no_plays && v <= kMaxPlays; ++v) {
    if (v == cyc || !Present(v) || PersonTeam(v) != rulerTeam) continue;
    double d = Distance(v, cyc);
    // Distances of 80.9 and 80.2 both become 80, so the lower-numbered guard is kept although the
    // other is nearer.
    if (wholeDistances) d = ToWhole(d);
    if (d < bestDistance) {
      bestDistance = d;
      best = v;
    }
  }
  return best;
}

bool ExitsWork() { return gam.gamMode == 1; }

void FindExits(int cyc) {
  if (cyc < 1 || cyc > kMaxPlays || !ExitsWork()) return;
  FindDoors(cyc);
  FindTunnels(cyc);
}

void PreventExit(int cyc) {
  if (cyc < 1 || cyc > kMaxPlays) return;
  auto& p = players;
  const std::size_t n = Row(cyc);
  const double W = arena.arenaWidth, H = arena.arenaHeight, Hz = arena.arenaHorizon;
  // The target is the floor's middle, but at most 200 away across and 100 in depth. On a floor
  // 1000 wide, someone at x 980 is sent to 780.
  const double x = std::clamp(W / 2, p.pX[n] - 200, p.pX[n] + 200);
  double y = std::clamp((Hz + H) / 2, p.pY[n] - 100, p.pY[n] + 100);
  y = std::min(y, H - 100);
  // Applied last, so the horizon's margin wins on a floor too shallow for both margins.
  y = std::max(y, Hz + 50);
  p.pOverrideX[n] = x;
  p.pOverrideY[n] = y;
}
