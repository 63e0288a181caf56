/*
 * Links people and scene items through the shared players, items and itemTypes tables, all read by
 * row number. A seat is held by two links, pSeat on the person and iRider on the item: FindSeat
 * sets both, BindToSeat then draws the person to the item, and BindToVehicle works the other way,
 * moving the item to its rider. The searches give an item number, 0 for none, and FindSeat falls
 * back on NearestItem when it is handed 0. Pushing and fire change the item alone.
 */
#include "objects/item_use.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "animation/animation_frame.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "control/alerts.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/display_utilities.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "platform/display.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/blocks.h"
#include "world/locations.h"

namespace {

constexpr int kStanding = 0, kSeated = 4, kRiding = 6, kWalking = 10;
constexpr int kDisturbedViewer = 118;

// A negative number would wrap to a huge index, so the range is tested before a row is read.
std::size_t Row(int n) { return static_cast<std::size_t>(n); }

bool PersonRow(int p) { return p >= 1 && p <= players.no_plays && p <= kMaxPlays; }

// Takes a scene item's number, not a type number, and gives the row of its type in itemTypes.
std::size_t Type(int n) { return Row(ItemTypeRow(n)); }

bool Cycle(int type) { return type == kMotorcycle || type == kBicycle; }

}  // namespace

// The reach is a box around the item: width plus offset to each side, depth plus half the offset
// behind, the offset alone in front. A table (width 75, depth 10) with offset 20 reaches 95
// sideways and 20 both ways in depth; the limits themselves are outside.
int NearestItem(int person, double x, double y, int offset) {
  if (sceneObjects.no_items <= 0 || person < 0 || person > kMaxPlays) return 0;
  const std::size_t p = Row(person);
  if (players.pPlatform[p] != 0 || players.pCarrying[p] > 0) return 0;
  int best = 0;
  double bestDistance = 0;
  for (int m = 1; m <= sceneObjects.no_items && m <= kMostItems; ++m) {
    const std::size_t i = Row(m), t = Type(m);
    double reachX = itemTypes.iWidth[t];
    // A broken ladder covers twice its width: 35 becomes 70 before the offset is added.
    if (ItemTypeRow(m) == kLadder && items.iBroken[i] != 0) reachX *= 2;
    reachX += offset;
    const double reachY = itemTypes.iDepth[t] + offset / 2.0;
    if (!(items.iX[i] - reachX < x && x < items.iX[i] + reachX)) continue;
    if (!(items.iGround[i] - reachY < y && y < items.iGround[i] + offset)) continue;
    if (items.iCarrier[i] != 0 || items.iStacked[i] != 0) continue;
    const double distance = std::abs(items.iX[i] - x) + std::abs(items.iY[i] - y);
    // The strict comparison leaves the lower item number in place when two are equally near.
    if (best == 0 || distance < bestDistance) best = m, bestDistance = distance;
  }
  return best;
}

void ItemPushLimits(int n) {
  if (!SceneItemRow(n)) return;
  const std::size_t i = Row(n);
  double& px = items.iPushX[i];
  double& py = items.iPushY[i];
  // std::clamp needs its upper bound at or above the lower one, hence the max when the arena
  // height is less than the horizon.
  py = std::clamp(py, arena.arenaHorizon, std::max(arena.arenaHorizon, arena.arenaHeight));
  for (int b = 1; b <= blocks.no_blocks; ++b) {
    const auto& bx = blocks.blockX[Row(b)];
    const auto& by = blocks.blockY[Row(b)];
    const double x1 = bx[1], x2 = bx[2], x3 = bx[3], x4 = bx[4];
    const double y1 = by[1], y2 = by[2], y3 = by[3], y4 = by[4];
    // Corners 1 and 2 are the block's right side, 3 and 4 its left; 1 and 4 lie at the back, 2 and
    // 3 in front. A push point outside the box around them needs no edge test.
    if (px < std::min(x3, x4) || px > std::max(x1, x2)) continue;
    if (py < std::min(y1, y4) || py > std::max(y2, y3)) continue;
    const double x = items.iX[i], y = items.iY[i];
    // A side stops the push only if the item itself still lies beyond it. With the right side at
    // 300, an item at 320 pushed to 290 is held at 300. The later sides test the point as already
    // corrected.
    if (y1 < py && py < y2) {
      const double edge = x1 == x2 ? x1 : ToWhole(AngleEdgeX(x2, y2, x1, y1, py));
      if (px < edge && x >= std::min(x1, x2)) px = edge;
    }
    if (y4 < py && py < y3) {
      const double edge = x3 == x4 ? x3 : ToWhole(AngleEdgeX(x3, y3, x4, y4, py));
      if (px > edge && x <= std::max(x3, x4)) px = edge;
    }
    if (x4 < px && px < x1) {
      const double edge = y1 == y4 ? y1 : ToWhole(AngleEdgeY(x4, y4, x1, y1, px));
      if (py > edge && y <= std::max(y1, y4)) py = edge;
    }
    if (x3 < px && px < x2) {
      const double edge = y2 == y3 ? y2 : ToWhole(AngleEdgeY(x3, y3, x2, y2, px));
      if (py < edge && y >= std::min(y2, y3)) py = edge;
    }
  }
}

void IgniteItem(int n) {
  if (!SceneItemRow(n)) return;
  const std::size_t i = Row(n);
  platform::Clip* sprite = items.iSprite[i];
  platform::Clip* flame = sprite != nullptr ? sprite->Child("Flame") : nullptr;
  // An item already burning keeps its time, and the missing-flame test must come before the flame
  // is shown.
  if (items.iFire[i] > 0 || itemTypes.iFlammable[Type(n)] <= 0 || flame == nullptr) return;
  ProduceSound(sounds.sIgnite, items.iX[i], items.iY[i], 1);
  items.iFire[i] = Rnd(50, 500);
  flame->visible = true;
  ChangeColour(sprite, 1, 1, 1);
  // Only a still item starts to wobble. HitItem sets the smash or knocked state before it calls
  // here, and that state must not be replaced.
  if (items.iAnim[i] == kItemStill) items.iAnim[i] = kItemWobble, items.iAnimTim[i] = 0;
  AlertToLocation(0, ToWhole(items.iX[i]), ToWhole(items.iGround[i]), 1);
}

void ExtinguishItem(int n) {
  if (!SceneItemRow(n)) return;
  const std::size_t i = Row(n);
  ProduceSound(sounds.sExpire, items.iX[i], items.iY[i], 1);
  if (items.iSprite[i] != nullptr)
    if (platform::Clip* flame = items.iSprite[i]->Child("Flame")) flame->visible = false;
  items.iFire[i] = 0;
}

void FindSeat(int person, int v) {
  if (!PersonRow(person)) return;
  auto& p = players;
  const std::size_t n = Row(person);
  if (p.pAnim[n] != kStanding && p.pAnim[n] != kWalking) return;
  // NearestItem gives 0 to a person on a platform or carrying an item, so such a person sits only
  // when the seat is named.
  if (v == 0) v = NearestItem(person, p.pX[n], p.pGround[n], 20);
  if (!SceneItemRow(v)) return;
  const std::size_t i = Row(v);
  const int type = ItemTypeRow(v);
  if (itemTypes.iSeat[Row(type)] <= 0 || items.iBroken[i] != 0 || items.iCarrier[i] != 0) return;
  // Someone behind the seat and within 15 of its middle is turned away. A cycle can be mounted
  // from any side, and a person standing on the item itself (platform 100 + v) may sit down on it.
  const bool rightWay = p.pY[n] > items.iY[i] || p.pX[n] < items.iX[i] - 15 ||
                        p.pX[n] > items.iX[i] + 15 || Cycle(type) || p.pPlatform[n] == 100 + v;
  if (!rightWay) return;
  const double formation = gam.gamLocation >= 0 && gam.gamLocation <= no_locations
                               ? locations.mapFormation[Row(gam.gamLocation)]
                               : 0;
  const bool aimed =
      std::abs(p.pTX[n] - items.iX[i]) < 20 && std::abs(p.pTY[n] - items.iGround[i]) < 10;
  // An absent formation (NaN) reads as none.
  if (!(p.pControl[n] > 0 || !(formation > 0) || aimed)) return;
  // One person to a seat: pSeat of the others is the record that decides, not iRider.
  for (int q = 1; q <= p.no_plays && q <= kMaxPlays; ++q)
    if (q != person && p.pSeat[Row(q)] == v) return;
  if (p.pSeat[n] != 0) return;
  ChangeAnim(person, kSeated);
  p.pSeat[n] = v;
  items.iRider[i] = person;
  // The seat now carries the person, and FindComputer turns away anyone whose platform is not 0.
  p.pPlatform[n] = 0;
  p.pTaunt[n] = 0;
  // The walk that led here ends at the seat, so only a new direction stands the person up again.
  p.pTX[n] = items.iX[i];
  p.pTY[n] = items.iGround[i];
}

void BindToSeat(int person, int v) {
  if (!PersonRow(person)) return;
  auto& p = players;
  const std::size_t n = Row(person);
  double tx = 0, ty = 0;
  const bool onItem = SceneItemRow(v);
  if (onItem) {
    const std::size_t i = Row(v);
    tx = items.iX[i];
    ty = items.iGround[i];
    p.pGround[n] = items.iGround[i];
    p.pOverrideZ[n] = items.iGround[i] + 1;
    p.pDir[n] = items.iDir[i];
    // Added to what is already there, so the body tilts with the item on top of its own pose.
    p.pLimbOffsetA[n][1] += items.iAngle[i];
  } else {
    tx = p.pPlatformX[n];
    ty = p.pPlatformY[n];
    p.pGround[n] = p.pPlatformY[n];
    p.pOverrideZ[n] = p.pPlatformY[n] - 1;
  }
  // A rider is not drawn to the item, because BindToVehicle puts the vehicle where the rider is;
  // pulling here as well would work against the steering.
  if (p.pOldAnim[n] != kRiding) {
    p.pX[n] = SmoothTransition(p.pX[n], tx, p.pTransition[n]);
    p.pY[n] = SmoothTransition(p.pY[n], ty, 2);
    p.pExcusedWorld[n] = 1;
  }
  p.pExcusedItems[n] = 1;
  p.pOffsetY[n] += onItem ? 5 : -10;
  const double scale = p.pScale[n];
  // Half of what a small person lacks is taken off: scale 80 on an item gives 5 - 10 = -5.
  if (scale < 100) p.pOffsetY[n] -= (100 - scale) / 2;
  if (scale > 100 && onItem && Cycle(ItemTypeRow(v))) p.pOffsetY[n] += scale - 100;
}

void BindToVehicle(int person, int v) {
  if (!PersonRow(person) || !SceneItemRow(v)) return;
  const std::size_t n = Row(person), i = Row(v);
  items.iX[i] = players.pX[n];
  items.iY[i] = players.pY[n];
  items.iGround[i] = items.iY[i];
  // The push point moves along, so it does not stay behind at the place the vehicle has left.
  items.iPushX[i] = items.iX[i];
  items.iPushY[i] = items.iY[i];
  items.iDir[i] = players.pDir[n];
  items.iTargetAngle[i] = 0;
}

int WatchingTV(int person, int n) {
  if (!PersonRow(person) || !SceneItemRow(n)) return 0;
  const std::size_t p = Row(person), i = Row(n);
  if (ItemTypeRow(n) != kTelevision || items.iBroken[i] != 0 || promo.matchPromo != 0) return 0;
  const auto& P = players;
  if (std::abs(P.pX[p] - items.iX[i]) < 200 && std::abs(P.pGround[p] - items.iGround[i]) < 100 &&
      Facing(person, items.iX[i]) && P.pGround[p] > items.iGround[i]) {
    if (P.pAnim[p] == kStanding) return 1;
    if (P.pAnim[p] == kSeated) return 2;
  }
  return 0;
}

void DisturbTV(int person, int n) {
  if (!PersonRow(person) || person != players.matchPlayer || !SceneItemRow(n)) return;
  if (ItemTypeRow(n) != kTelevision || items.iBroken[Row(n)] != 0) return;
  // WatchingTV gives 0 while a promo is on, so viewers raise nothing then.
  for (int q = 1; q <= players.no_plays && q <= kMaxPlays; ++q)
    if (WatchingTV(q, n) > 0) RiskPromo(players.pChar[Row(q)], kDisturbedViewer, 0, 0);
}

int FindComputer(int person) {
  if (!PersonRow(person)) return 0;
  const std::size_t p = Row(person);
  if (players.pPlatform[p] != 0) return 0;
  // The person must be behind the computer's ground line; a seated one may be up to 35 back, and
  // BindToComputer then brings person and chair closer.
  const double reach = players.pAnim[p] == kSeated ? 35 : 20;
  int found = 0;
  for (int m = 1; m <= sceneObjects.no_items && m <= kMostItems; ++m) {
    const std::size_t i = Row(m);
    const int type = ItemTypeRow(m);
    if ((type != kComputerTable && type != kComputerDesk) || items.iBroken[i] != 0 ||
        items.iCarrier[i] != 0)
      continue;
    const double w = itemTypes.iWidth[Row(type)];
    if (items.iX[i] - w < players.pX[p] && players.pX[p] < items.iX[i] + w &&
        items.iGround[i] - reach < players.pGround[p] && players.pGround[p] < items.iGround[i])
      found = m;
  }
  return found;
}

void BindToComputer(int person, int n) {
  if (!PersonRow(person) || !SceneItemRow(n)) return;
  auto& p = players;
  const std::size_t q = Row(person), i = Row(n);
  // The side the computer faces away from, with 10 to spare past its middle, takes the computer's
  // own direction; from elsewhere the person turns towards it.
  const bool workingSide = (items.iDir[i] > 0 && p.pX[q] <= items.iX[i] + 10) ||
                           (items.iDir[i] < 0 && p.pX[q] >= items.iX[i] - 10);
  if (workingSide)
    p.pDir[q] = items.iDir[i];
  else
    FaceTarget(person, items.iX[i]);
  const int seat = p.pSeat[q];
  if (SceneItemRow(seat)) items.iDir[Row(seat)] = p.pDir[q];
  // One unit forward a call until 20 behind the ground line: from 34 back this takes 14 calls. The
  // chair must take the same step, or BindToSeat would draw the person back to it.
  if (p.pGround[q] < items.iGround[i] - 20) {
    p.pY[q] += 1;
    p.pGround[q] += 1;
    if (SceneItemRow(seat)) {
      items.iY[Row(seat)] += 1;
      items.iGround[Row(seat)] += 1;
      p.pOverrideZ[q] = items.iGround[Row(seat)] + 1;
    }
  }
}

int VendingVicinity(int person) {
  if (!PersonRow(person)) return 0;
  const std::size_t p = Row(person);
  int found = 0;
  for (int m = 1; m <= sceneObjects.no_items && m <= kMostItems; ++m) {
    const std::size_t i = Row(m);
    if (ItemTypeRow(m) != kVendingMachine || items.iBroken[i] != 0) continue;
    // The ground line is tested besides pY, and only the strip from the machine's line to under 20
    // in front counts.
    if (std::abs(players.pX[p] - items.iX[i]) < 50 && std::abs(players.pY[p] - items.iY[i]) < 25 &&
        items.iGround[i] <= players.pGround[p] && players.pGround[p] < items.iGround[i] + 20)
      found = m;
  }
  return found;
}
