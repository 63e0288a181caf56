/*
 * Handles people meeting the items of a scene: bumping into them, climbing on, standing on top and
 * getting off again. ItemObstacles stops a walker at an item's edge and builds up friction; enough
 * of it leads to a seat or to MountPlatform. From then on StandOnItem keeps the person on the
 * item's top, carries them along and, by the same kind of friction, lets them off through
 * DismountPlatform. A person's pPlatform is 0 on the floor and kItemPlatform plus the item's row
 * on an item. RunIntoWall reads the blocks.runBlock that ItemObstacles sets, so it has to run
 * after it.
 */
#include "world/platforms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "animation/animation_frame.h"
#include "animation/state_predicates.h"
#include "bodies/condition.h"
#include "bodies/player.h"
#include "combat/impacts.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/item_use.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/blocks.h"
#include "world/fixtures.h"

namespace {

constexpr int kWalking = 10, kClimbing = 30, kPerching = 31, kJumpingDown = 32, kSeated = 4;
constexpr int kAsleep = 104, kWaking = 105, kDragged = 216, kWalkingVictim = 201;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

bool Person(int n) { return n >= 1 && n <= kMaxPlays; }

void Wobble(int item) {
  // An item that is already animating is left to finish, so repeated knocks do not restart it.
  if (!SceneItemRow(item) || items.iAnim[Row(item)] != 0) return;
  items.iAnim[Row(item)] = 1;
  items.iAnimTim[Row(item)] = 0;
}

// A platform gave way or shook the person off: down, when its state allows a fall.
void KnockOff(int cyc) {
  if (CollapseViable(cyc) == 0) return;
  ImpactChecks(0, cyc);
  ChangeAnim(cyc, 0);
  players.pHP[Row(cyc)] = 0;
}

void Dismount(int cyc, int v, int side) {
  auto& p = players;
  const std::size_t n = Row(cyc), i = Row(v);
  const int type = ItemTypeRow(v);
  const double rangeX = itemTypes.iWidth[Row(type)], rangeY = itemTypes.iDepth[Row(type)];
  const double iX = items.iX[i], ground = items.iGround[i];
  const bool sideways = side == 1 || side == 2;
  double x = p.pTX[n];
  // Leaving sideways lands at pGround, the floor depth that MountPlatform stored; leaving by the
  // back or front aims for the depth the person is heading to.
  double y = sideways ? p.pGround[n] : p.pTY[n];
  // These four lines push the landing point just outside the item. For an item at x 500 with
  // iWidth 40, side 1 lands at 440 and side 2 at 560.
  if (x < iX - rangeX - 20 || side == 1) x = iX - rangeX - 20;
  if (x > iX + rangeX + 20 || side == 2) x = iX + rangeX + 20;
  if (y < ground - rangeY - 5 || side == 3) y = ground - rangeY - 5;
  if (y > ground + 15 || side == 4) y = ground + 15;
  // Off the back or front, never across the item to its far side.
  if (!sideways && (p.pTX[n] - iX) * (p.pX[n] - iX) < 0) x = p.pX[n];
  // A landing behind the item's back edge gets a depth just behind the item's ground line, any
  // other landing one just in front of it.
  const double z = y < ground - rangeY ? ground - 1 : ground + 1;
  DismountPlatform(cyc, 0, ToWhole(x), ToWhole(y), ToWhole(z));
  ProduceSound(sounds.sItem, p.pX[n], p.pY[n], RandomUnit());
  items.iAnim[i] = 1;
  items.iAnimTim[i] = 0;
}

bool InFootprint(int v, int x, int y) {
  const std::size_t i = Row(v);
  const int type = ItemTypeRow(v);
  const double w = itemTypes.iWidth[Row(type)], d = itemTypes.iDepth[Row(type)];
  // iWidth is half the item's width: with 40 and x 500 the footprint runs from 460 to 540. In
  // depth it reaches iDepth behind the ground line and 10 in front of it.
  return x >= items.iX[i] - w && x <= items.iX[i] + w && y >= items.iGround[i] - d &&
         y <= items.iGround[i] + 10;
}

// In the Prison Block nobody climbs onto an item on the other side of shut bars.
bool BarredFromItem(int cyc, int v) {
  if (fixtures.no_cells <= 0) return false;
  const auto& p = players;
  const std::size_t n = Row(cyc), i = Row(v);
  const int mine = InsideCell(ToWhole(p.pX[n]), ToWhole(p.pY[n]));
  const int its = InsideCell(ToWhole(items.iX[i]), ToWhole(items.iGround[i]));
  // A door that is still moving counts as shut until its lock value reaches 0. Cell 0 means
  // outside the cells and never counts as shut.
  const auto shut = [](int c) { return c > 0 && fixtures.cellLocked[Row(c)] > 0; };
  if (shut(mine) && its != mine) return true;
  if (shut(its) && mine != its) return true;
  // Sharing a shut cell is not enough: from depth 255 or less, an item whose ground lies deeper
  // than 255 is still out of reach.
  return shut(mine) && mine == its && p.pY[n] <= 255 && items.iGround[i] > 255;
}

// What a computer (or mind-controlled) person does about an item it pushes against.
bool ComputerClimbs(int cyc, int v) {
  // Returns true to climb. Otherwise the person has already been given something else to do,
  // through pPickUp and the agenda fields, or just goes on.
  auto& p = players;
  const std::size_t n = Row(cyc);
  const int seat = itemTypes.iSeat[Row(ItemTypeRow(v))];
  const auto fetch = [&] {
    if (p.pAnim[n] == kWalking && p.pCarrying[n] == 0) {
      p.pPickUp[n] = v;
      p.pAgenda[n] = 3;
    }
  };
  const auto stop = [&] { return p.pAgenda[n] == 0 || Rnd(0, 1) == 0; };
  // The end values have half weight, so cases 0 and 5 come up one time in ten each and the four
  // between them one in five each.
  switch (Rnd(0, 5)) {
    case 0:
      return true;
    case 1: {
      const int foc = p.pFoc[n];
      const bool follows =
          p.pAgenda[n] == 1 && Person(foc) && p.pPlatform[Row(foc)] == kItemPlatform + v;
      const bool carriesFoe = p.pGrappling[n] != 0 && p.pGrappling[n] == p.pAnger[n];
      return follows || carriesFoe || seat != 0;
    }
    case 2:
      fetch();
      return false;
    case 3:
      if (p.pStat[n][2] >= 100) fetch();
      return false;
    case 4:
      if (stop()) {
        p.pAgenda[n] = 0;
        p.pOldAgenda[n] = 0;
        // Making the present spot the target ends the push against the item.
        p.pTX[n] = p.pX[n];
        p.pTY[n] = p.pY[n];
      }
      return false;
    default:
      if (stop()) {
        p.pAgenda[n] = 0;
        p.pOldAgenda[n] = -1;
      }
      return false;
  }
}

}  // namespace

void MountPlatform(int cyc, int newPlatform, int platformX, int platformY, int platformZ) {
  if (!Person(cyc)) return;
  auto& p = players;
  const auto board = [&](int who) {
    const std::size_t n = Row(who);
    p.pOldPlatform[n] = p.pPlatform[n];
    p.pPlatform[n] = newPlatform;
    p.pPlatformX[n] = platformX;
    p.pPlatformY[n] = platformY;
    p.pPlatformZ[n] = platformZ;
    // Must be saved before the climb, while pY is still a floor depth; on the item, pY follows the
    // item's top instead.
    p.pGround[n] = p.pY[n];
    ChangeAnim(who, kClimbing);
  };
  board(cyc);
  // Somebody held in a grapple goes up too, with the same platform values, so that the pair is not
  // split between floor and item.
  const int victim = p.pGrappling[Row(cyc)];
  if (!Person(victim) || victim == cyc) return;
  board(victim);
  // Both keep their spacing around the platform's x.
  const double half = (p.pX[Row(victim)] - p.pX[Row(cyc)]) / 2;
  p.pPlatformX[Row(cyc)] -= half;
  p.pPlatformX[Row(victim)] += half;
}

void DismountPlatform(int cyc, int newPlatform, int dismountX, int dismountY, int dismountZ) {
  if (!Person(cyc)) return;
  auto& p = players;
  const std::size_t n = Row(cyc);
  p.pOldPlatform[n] = p.pPlatform[n];
  p.pPlatform[n] = newPlatform;
  p.pPlatformX[n] = dismountX;
  // The landing y is a floor depth and so goes to pGround; pPlatformY keeps its old value.
  p.pGround[n] = dismountY;
  p.pPlatformZ[n] = dismountZ;
  ChangeAnim(cyc, kJumpingDown);
}

void RiskSlip(int cyc) {
  if (!Person(cyc)) return;
  auto& p = players;
  const std::size_t n = Row(cyc);
  // A higher stat makes a slip rarer. A stat of 60 draws from a range of 120 when standing and 600
  // when walking, and a result of 0 or 1 is a slip.
  double chance = p.pStat[n][3] * 2;
  if (p.pAnim[n] == kWalking) chance *= 5;
  if (ToWhole(RandomUnit() * chance) > 1) return;
  PainSound(cyc, 0.5);
  p.pHP[n] = 0;
  ChangeStat(cyc, 4, -Rnd(0, 1));
  if (p.pAnim[n] == kWalking) {
    p.pStagger[n] = p.pX[n] + p.pDir[n] * 50;
  } else {
    // A walker is thrown 50 ahead; anyone else staggers up to 50 either way, and a drift of
    // exactly 0 turns them round.
    const int drift = Rnd(-50, 50);
    p.pStagger[n] = p.pX[n] + drift;
    if (drift == 0) p.pDir[n] = -p.pDir[n];
  }
}

int OpenSpace(int, int) { return 1; }

void FindScenerySeat(int cyc) {
  if (!Person(cyc)) return;
  auto& p = players;
  const std::size_t n = Row(cyc);
  const double H = arena.arenaHorizon;
  // Someone pushing long enough in depth wants to sit, and so does a computer person with nothing
  // to do. The location is not tested here, so call this only for the Train.
  const bool wants = p.pFrictionY[n] >= 10 || (p.pControl[n] == 0 && p.pAgenda[n] == 0);
  if (!wants || p.pGround[n] > H) return;
  const double x = p.pX[n];
  const bool onBench = std::any_of(std::begin(kTrainBenches), std::end(kTrainBenches),
                                   [x](const double* b) { return x >= b[0] && x <= b[1]; });
  if (!onBench) return;
  // Nobody sits down within 40 units of a person already seated at the back wall.
  for (int v = 1; v <= p.no_plays && v <= kMaxPlays; ++v) {
    const std::size_t m = Row(v);
    if (v != cyc && p.pAnim[m] == kSeated && p.pGround[m] <= H && std::abs(p.pX[m] - x) < 40)
      return;
  }
  p.pDir[n] = -1;
  ChangeAnim(cyc, kSeated);
  p.pPlatformX[n] = x;
  p.pPlatformY[n] = H;
  // The bench is scenery and not an item, so there is no item row to record as the seat.
  p.pSeat[n] = 0;
}

void StandOnItem(int cyc, int entryPlatform) {
  auto& p = players;
  const std::size_t n = Row(cyc);
  if (entryPlatform <= kItemPlatform || p.pAnim[n] == kClimbing || p.pAnim[n] == kPerching) return;
  const int v = entryPlatform - kItemPlatform;
  if (!SceneItemRow(v)) {
    // A platform whose item is not in the scene leaves the person on the floor.
    platform::LogError("Person " + std::to_string(cyc) + " stands on item " + std::to_string(v) +
                       ", which is not in the scene; back on the floor");
    p.pPlatform[n] = 0;
    return;
  }
  const std::size_t i = Row(v);
  const int type = ItemTypeRow(v);
  const double rangeX = itemTypes.iWidth[Row(type)];
  const double iX = items.iX[i];
  const bool walking = p.pAnim[n] == kWalking;
  int side = 0;  // 1 west, 2 east, 3 back, 4 front
  // Moves the person along with an item that travelled, before the edges are tested.
  p.pX[n] += items.iTravelX[i];
  const int mover = p.pGrappler[n];
  const bool dragged = Person(mover) && p.pAnim[Row(mover)] == kDragged;
  // Somebody being dragged is not held at the edges, so that the dragger can pull them past.
  if (!dragged) {
    if (p.pX[n] < iX - rangeX + 10) {
      p.pX[n] = iX - rangeX + 10;
      p.pFrictionX[n] += 2;
      // Each tick of pressing against the edge adds 2. From 0, with nothing lowering it, the third
      // tick reaches 6 and passes the limit of 5, provided the target lies more than 20 beyond the
      // edge.
      if (walking && p.pTX[n] < iX - rangeX - 20 && p.pFrictionX[n] > 5) side = 1;
    }
    if (p.pX[n] > iX + rangeX - 10) {
      p.pX[n] = iX + rangeX - 10;
      p.pFrictionX[n] += 2;
      if (walking && p.pTX[n] > iX + rangeX + 20 && p.pFrictionX[n] > 5) side = 2;
    }
  }
  // The back and front are tested after the sides, so they win when both would apply.
  if (walking && ToWhole(p.pY[n]) != ToWhole(p.pOldY[n])) {
    if (p.pTY[n] < p.pY[n] - 25) {
      p.pFrictionY[n] += 2;
      if (p.pFrictionY[n] > 5) side = 3;
    } else if (p.pTY[n] > p.pY[n] + 25) {
      p.pFrictionY[n] += 2;
      if (p.pFrictionY[n] > 5) side = 4;
    }
  }
  const double top = items.iY[i] - itemTypes.iHeight[Row(type)];
  p.pPlatformY[n] = top;
  // Above the top the person sinks 10 a tick. With the top at 100, 95 becomes 105, and the next
  // tick sets it to exactly 100.
  if (p.pY[n] < top) {
    p.pY[n] += 10;
  } else {
    p.pY[n] = top;
  }
  if (p.pAnim[n] >= 0) p.pPlatformZ[n] = p.pOverrideZ[n] = items.iZ[i] + 2;
  if (side != 0) Dismount(cyc, v, side);
  // Dismount has set pPlatform to 0 if the person just left, so the checks below apply only to
  // somebody still on this item.
  if (p.pPlatform[n] == kItemPlatform + v) {
    if (items.iBroken[i] != 0) {
      const int below = items.iStacked[i];
      // If an unbroken item lies underneath, the person drops onto that one and not to the floor.
      if (SceneItemRow(below) && items.iBroken[Row(below)] == 0) {
        p.pPlatform[n] = kItemPlatform + below;
        Wobble(below);
      } else {
        if (Rnd(0, 1) == 0 && CollapseViable(cyc) != 0) {
          KnockOff(cyc);
        } else {
          p.pSink[n] = 1;
          p.pPlatform[n] = 0;
          p.pGround[n] = items.iGround[i];
        }
        if (p.pAnim[n] == kAsleep) ChangeAnim(cyc, kWaking);
      }
    } else if (items.iCarrier[i] != 0) {
      p.pGround[n] = items.iGround[i];
      // One draw decides both: 0 or 1 knocks the person off, 2 wakes a sleeper, so the two never
      // happen on the same tick.
      const int draw = ToWhole(RandomUnit() * 50);
      if (draw <= 1) KnockOff(cyc);
      if (draw == 2 && p.pAnim[n] == kAsleep) ChangeAnim(cyc, kWaking);
    }
  }
  if (p.pRun[n] > 1) p.pHP[n] = 0;
}

void ItemObstacles(int cyc, int entryPlatform, int startX, int startY, int oldX, int oldY) {
  auto& p = players;
  const std::size_t n = Row(cyc);
  // Applies only to people who began the tick on the floor and are not excused from items.
  if (sceneObjects.no_items <= 0 || p.pExcusedItems[n] != 0 || entryPlatform != 0) return;
  const int count = std::min(sceneObjects.no_items, kMostItems);
  const bool computer = p.pControl[n] == 0;
  int candidate = 0;
  for (int v = 1; v <= count; ++v) {
    const std::size_t i = Row(v);
    if (items.iBroken[i] != 0 || items.iStacked[i] != 0 || items.iCarrier[i] != 0) continue;
    if (v == p.pSeat[n]) continue;
    // Only the step from outside to inside is stopped, so a person who is already within a
    // footprint can walk out of it.
    if (InFootprint(v, oldX, oldY) || !InFootprint(v, startX, startY)) continue;
    const int type = ItemTypeRow(v);
    const double w = itemTypes.iWidth[Row(type)], d = itemTypes.iDepth[Row(type)];
    const double ground = items.iGround[i];
    // Only the blocked direction is undone, so the person slides along the item. Coming from the
    // front at (470, 315) and trying (475, 308), they keep x 475 and go back to y 315.
    if (oldX >= items.iX[i] - w && oldX <= items.iX[i] + w) {
      p.pY[n] = oldY;
      p.pFrictionY[n] += 2;
    } else if (oldY >= ground - d && oldY <= ground + 10) {
      p.pX[n] = oldX;
      p.pFrictionX[n] += 2;
      // A positive value names the item and -1 treats it as a plain wall; RunIntoWall tells the
      // two apart.
      blocks.runBlock = Rnd(0, 1) == 0 ? v : -1;
    }
    if (p.pAnim[n] != kWalking && p.pAnim[n] != kWalkingVictim) continue;
    // Friction grows by 2 a push, so from 0 a seat takes three pushes and other items six. A
    // computer person holding somebody needs just one.
    int needed = itemTypes.iSeat[Row(type)] > 0 ? 5 : 10;
    if (computer && p.pGrappling[n] != 0) needed = 0;
    const double ty = p.pTY[n];
    // Pushing in depth counts only if the target lies beyond the item's near edge, so someone
    // merely walking up to it does not climb.
    const bool acrossDepth =
        (startY >= ground && ty < ground) || (startY <= ground && ty > ground - d);
    if (p.pFrictionX[n] > needed || (p.pFrictionY[n] > needed && acrossDepth)) candidate = v;
    if (candidate == v && BarredFromItem(cyc, v)) {
      candidate = 0;
      p.pFrictionX[n] = p.pFrictionY[n] = 0;
    }
  }
  if (candidate == 0) return;
  const bool climbs = computer || p.pMental[n] > 0 ? ComputerClimbs(cyc, candidate) : true;
  // Cleared whatever the decision was, so the person must push afresh before the next one.
  p.pFrictionX[n] = p.pFrictionY[n] = 0;
  if (!climbs) return;
  const std::size_t i = Row(candidate);
  const int type = ItemTypeRow(candidate);
  const bool wandering = computer && p.pAgenda[n] == 0;
  const bool free = !computer && p.pMental[n] == 0;
  if (itemTypes.iSeat[Row(type)] > 0 && (wandering || free)) FindSeat(cyc, candidate);
  // A seat is tried first, and climbing follows only if FindSeat left pSeat at 0. A
  // mind-controlled person, or a computer one with an agenda, goes straight to climbing.
  if (p.pSeat[n] == 0) {
    MountPlatform(cyc, kItemPlatform + candidate, ToWhole(items.iX[i]),
                  ToWhole(items.iY[i] - itemTypes.iHeight[Row(type)]),
                  ToWhole(items.iGround[i] + 2));
  }
}

void RunIntoWall(int cyc) {
  auto& p = players;
  const std::size_t n = Row(cyc);
  const int obstacle = blocks.runBlock;
  // Needs a running person and an obstacle noted in runBlock, which is read here but not cleared.
  if (obstacle == 0 || p.pAnim[n] != kWalking || p.pRun[n] <= 1) return;
  // The draw can pick index 4, so a shorter list gives an empty SoundName instead of a read past
  // its end.
  ProduceSound(sounds.sHighImpact.size() > 4 ? sounds.sHighImpact[Row(Rnd(3, 4))] : SoundName{},
               p.pX[n], p.pY[n], 1);
  ProduceSound(sounds.sThud, p.pX[n], p.pY[n], 1);
  PainSound(cyc, 1);
  p.pHealth[n] -= 100;
  p.pHP[n] = 0;
  // Half of the hits on a named item pitch the person 100 forward over it; the other half, and
  // every hit on a plain wall, throw them 100 back. As ItemObstacles names the item half the time,
  // about one such run in four goes over.
  if (obstacle > 0 && Rnd(0, 1) == 0) {
    p.pStagger[n] = p.pX[n] + p.pDir[n] * 100;
  } else {
    p.pStagger[n] = p.pX[n] - p.pDir[n] * 100;
  }
  if (Rnd(0, 1) == 0) p.pDir[n] = -p.pDir[n];
  if (obstacle > 0) Wobble(obstacle);
}
