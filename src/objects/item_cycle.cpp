// The items' tick: wobble, smash, knock and repair, thrown flight and its hits, following a
// carrier, a base or a push, falling, drawing, the television's pictures, wheels and fire.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "animation/animation_frame.h"
#include "animation/pain_poses.h"
#include "animation/state_predicates.h"
#include "bodies/condition.h"
#include "bodies/draw_list.h"
#include "bodies/player.h"
#include "combat/down_time.h"
#include "combat/impacts.h"
#include "control/control_state.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "objects/explosions.h"
#include "objects/held_props.h"
#include "objects/item_types.h"
#include "objects/item_use.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/spurts.h"
#include "platform/display.h"
#include "ui/music.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/camera.h"
#include "world/lighting.h"

namespace {

constexpr int kBathroom = 5;
constexpr int kStagger = 60, kWaistCarry = 41, kLiftFirst = 120, kLiftLast = 123;
constexpr int kHeadLimb = 3, kRightHand = 10, kLeftHand = 13;
constexpr int kScreenOff = 30;

// Items, people and props are numbered from 1, so the number itself is the index and row 0 stays
// spare.
std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// Halves up, as every rounding of the items' tick.
double Round(double v) { return std::floor(v + 0.5); }

// Goes through ItemTypeRow, so an item of unknown type measures by row 0 instead of indexing
// outside the columns.
double TypeHeight(int n) { return itemTypes.iHeight[Row(ItemTypeRow(n))]; }

void Sound(int n, double volume) {
  const std::size_t i = Row(n);
  ProduceSound(itemTypes.iSound[Row(ItemTypeRow(n))], items.iX[i], items.iY[i], volume);
}

void Start(int n, int state) {
  // ItemCycle raises the timer before it runs a state, so a state begun here sees 1 as its first
  // step. The handlers' t == 1 cases depend on this zero.
  items.iAnim[Row(n)] = state;
  items.iAnimTim[Row(n)] = 0;
}

// A hit or landing breaks the item, or knocks it when it is already broken.
void Crash(int n) {
  // The flag is read before it is set: the first blow smashes, and a second blow in the same tick
  // already counts as a knock.
  if (items.iBroken[Row(n)] != 0) {
    Start(n, kItemKnocked);
  } else {
    Start(n, kItemSmash);
    items.iBroken[Row(n)] = 1;
  }
}

platform::Clip* Part(int n, const char* name) {
  // Null for an item without a sprite, so callers test the result before they use it.
  platform::Clip* sprite = items.iSprite[Row(n)];
  return sprite != nullptr ? sprite->Child(name) : nullptr;
}

void DropSnack(int n, double height) {
  const std::size_t i = Row(n);
  // Height is subtracted because y grows downward; the ground depth scatters by up to 30 to either
  // side of the item's own.
  CreateWeapon(Rnd(41, 48), 0, items.iX[i], items.iY[i] - height, items.iGround[i] + Rnd(-30, 30),
               ToWhole(RndOr(-1, 1)));
}

void Wobble(int n, int t) {
  const std::size_t i = Row(n);
  if (t == 1 || t == 6) items.iTargetAngle[i] = Rnd(-5, 5);
  // Over a whole wobble y goes up 2, down 4, up 3, down 2 and up 1: -2 + 4 - 3 + 2 - 1 = 0, so the
  // item ends at the height it started from.
  if (t <= 2 || (t >= 7 && t <= 9)) items.iY[i] -= 1;
  if ((t >= 3 && t <= 6) || t == 10 || t == 11) items.iY[i] += 1;
  if (t >= 12) {
    items.iY[i] -= 1;
    items.iAnim[i] = kItemStill;
  }
  const int type = ItemTypeRow(n);
  // The wheels are shaken only on the whole frame, to a y between -29 and -27.
  if ((type == kMotorcycle || type == kBicycle) && items.iFrame[i] == kItemWhole) {
    for (const char* wheel : {"FrontWheel", "RearWheel"})
      if (platform::Clip* part = Part(n, wheel)) part->y = -(28 + Rnd(-1, 1));
    // A resting wheel gets a small random spin either way, which Wheels then runs down; one
    // already turning keeps its speed.
    if (t == 1 && items.iWheelSpin[i] == 0) items.iWheelSpin[i] = Rnd(-20, 20);
  }
}

void Smash(int n, int t) {
  const std::size_t i = Row(n);
  const int type = ItemTypeRow(n);
  if (type == kLadder) {
    // The ladder opens on a frame of its own, which pushes the shared sequence back by two steps.
    items.iFrame[i] = t <= 2    ? kItemSmashLadder
                      : t <= 4  ? kItemSmashA
                      : t <= 7  ? kItemBroken
                      : t <= 10 ? kItemSmashB
                                : kItemBroken;
  } else {
    items.iFrame[i] = t <= 2   ? kItemSmashA
                      : t <= 5 ? kItemBroken
                      : t <= 8 ? kItemSmashB
                               : kItemBroken;
  }
  // Two snacks fall during the smash, from 75 and then 50 up; a later knock drops one more from
  // 25.
  if (type == kVendingMachine && (t == 1 || t == 3)) DropSnack(n, t == 1 ? 75 : 50);
  if (t >= 12) items.iAnim[i] = kItemStill;
  // Only flammable kind 2 reacts to being smashed, once, on step 3. The draw gives fire, an
  // explosion or two spurts, and a draw of 3 gives nothing.
  if (t == 3 && itemTypes.iFlammable[Row(type)] == 2) {
    const int r = Rnd(0, 3);
    if (r == 0) IgniteItem(n);
    if (r == 1) CreateExplosion(1, 1, 1, items.iX[i], items.iY[i], items.iGround[i]);
    if (r == 2)
      for (int k = 0; k < 2; ++k)
        CreateSpurt(Rnd(10, 11), 1, 0, Rnd(-45, 45), items.iX[i], items.iY[i],
                    items.iGround[i] + Rnd(-1, 1));
  }
  // Set on each step, so a smash started without Crash also leaves the item broken.
  items.iBroken[i] = 1;
}

void Knocked(int n, int t) {
  const std::size_t i = Row(n);
  const int type = ItemTypeRow(n);
  if (type == kVendingMachine && t == 1) DropSnack(n, 25);
  // A tree settles back on the broken frame, while other items come to rest on the second smash
  // frame.
  if (type == kTree)
    items.iFrame[i] = t <= 4 ? kItemSmashB : kItemBroken;
  else
    items.iFrame[i] = t <= 3 ? kItemSmashB : t <= 7 ? kItemBroken : kItemSmashB;
  // ItemCycle runs Wobble beside this with the same t; ending on step 11 means that the wobble's
  // own step 12 is not reached.
  if (t >= 11) items.iAnim[i] = kItemStill;
}

void Repair(int n, int t) {
  const std::size_t i = Row(n);
  if (t == 1) Sound(n, 0.25);
  items.iFrame[i] = t <= 1 ? kItemBroken : kItemSmashA;
  // The broken flag clears only on step 5, so a crash during the repair still counts as a knock.
  if (t >= 5) {
    items.iBroken[i] = 0;
    items.iFrame[i] = kItemWhole;
    items.iAnim[i] = kItemStill;
  }
}

double HeadY(int p) {
  platform::Clip* head = players.pLimb[Row(p)][kHeadLimb];
  // Without a head clip the head is taken to be 150 above the person's y, so the hit test still
  // has an upper bound.
  return head != nullptr ? ZoomedY(head->y) : players.pY[Row(p)] - 150;
}

// Called by Fly after each sideways move. A hit needs four things together: nearness in x,
// nearness in ground depth, a height between head and feet, and flight toward the person. The
// flight changed by one hit is the one tested against people later in the loop.
void HitPeople(int n) {
  const std::size_t i = Row(n);
  const double height = TypeHeight(n);
  // Half the item's height serves as its radius. A height of 40 reaches 45 sideways and 20 above
  // the head.
  const double reachX = 25 + height / 2, reachY = height / 2;
  auto& P = players;
  for (int p = 1; p <= P.no_plays && p <= kMaxPlays; ++p) {
    const std::size_t q = Row(p);
    if (p == items.iLastHit[i]) continue;
    // Depth is compared on the ground lines and not on y, because y also holds how high the item
    // is in the air.
    if (!(std::abs(items.iX[i] - P.pX[q]) < reachX &&
          std::abs(items.iGround[i] - P.pGround[q]) < 15))
      continue;
    if (!(items.iY[i] > HeadY(p) - reachY && items.iY[i] <= P.pY[q])) continue;
    // The sign of the flight must point at the person, so an item that has just rebounded does not
    // strike what it is leaving, and one with no sideways speed hits nobody.
    const bool toward = (items.iX[i] < P.pX[q] && items.iFlight[i] > 0) ||
                        (items.iX[i] > P.pX[q] && items.iFlight[i] < 0);
    if (!toward) continue;
    // One flight hits a person once, however long it stays in reach.
    items.iLastHit[i] = p;
    Sound(n, 1);
    PainSound(p, 1);
    // Weight sets the damage: a weight of 2 costs 200 health, or 400 when the item burns. A
    // burning item also rolls the head and injury risks twice, once in the fire branch and once
    // after it.
    double pain = 100 * itemTypes.iWeight[Row(ItemTypeRow(n))];
    if (items.iFire[i] > 0) {
      ProduceSound(sounds.sIgnite, P.pX[q], P.pY[q], 1);
      pain *= 2;
      RiskHeadDamage(p, 1);
      RiskInjury(p, 0, 1);
    }
    RiskHeadDamage(p, 1);
    RiskInjury(p, 0, 1);
    P.pHealth[q] -= pain;
    P.pHP[q] = 0;
    P.pDT[q] = GetDT(p, ToWhole(pain));
    ImpactChecks(0, p);
    // At 3 or more the person takes the ground reaction and the item carries on at half speed.
    // Otherwise the person staggers and the item bounces back, so a flight of 12 becomes -6.
    if (AttackViable(p) >= 3) {
      ChangeAnim(p, GroundReaction(p));
      items.iFlight[i] /= 2;
    } else {
      ChangeAnim(p, kStagger);
      P.pSell[q] = GetSellAnim(p, 1);
      P.pSellTim[q] = 0;
      items.iFlight[i] = -items.iFlight[i] / 2;
    }
    P.pStagger[q] = P.pX[q] + 10 * items.iFlight[i];
  }
}

// The same tests as for people, made against the other items. No record of struck items is kept:
// an intact one turns the flight away from itself, while a broken one lets the thrown item pass
// over.
void HitItems(int n) {
  const std::size_t i = Row(n);
  const double reachY = TypeHeight(n) / 2;
  for (int m = 1; m <= sceneObjects.no_items && m <= kMostItems; ++m) {
    const std::size_t j = Row(m);
    // Carried items are left out.
    if (m == n || items.iCarrier[j] != 0) continue;
    // The target's half width and the thrown item's radius add up: 30 and a height of 40 give a
    // reach of 50.
    const double reachX = itemTypes.iWidth[Row(ItemTypeRow(m))] + TypeHeight(n) / 2;
    if (!(std::abs(items.iX[i] - items.iX[j]) < reachX &&
          std::abs(items.iGround[i] - items.iGround[j]) < 15))
      continue;
    if (!(items.iY[i] > items.iY[j] - (TypeHeight(m) + reachY) && items.iY[i] <= items.iY[j]))
      continue;
    const bool toward = (items.iX[i] < items.iX[j] && items.iFlight[i] > 0) ||
                        (items.iX[i] > items.iX[j] && items.iFlight[i] < 0);
    if (!toward) continue;
    Sound(n, 1);
    Sound(m, 1);
    // Fire passes in both directions, from the thrown item to the struck one and back.
    if (items.iFire[i] > 0) {
      ProduceSound(sounds.sIgnite, items.iX[j], items.iY[j], 1);
      IgniteItem(m);
    }
    if (items.iFire[j] > 0) {
      ProduceSound(sounds.sIgnite, items.iX[i], items.iY[i], 1);
      IgniteItem(n);
    }
    // Must come before Crash, which sets the broken flag; after it, even an intact item would no
    // longer turn the flight.
    if (items.iBroken[j] == 0) items.iFlight[i] = -items.iFlight[i] / 2;
    Crash(m);
  }
}

// One tick of flight, in a fixed order: turn and move sideways, test hits at the old height, then
// fall and test for landing. Each landing halves the speeds, until the item stops or breaks out of
// flight through Crash.
void Fly(int n) {
  const std::size_t i = Row(n);
  items.iAngle[i] += items.iRoll[i];
  // The target follows the angle so that Draw, which eases the angle toward it, does not work
  // against the spin.
  items.iTargetAngle[i] = items.iAngle[i];
  items.iX[i] += items.iFlight[i];
  // An item within 10 of the ground, or with a sideways speed of 5 or less, no longer hurts or
  // breaks anything.
  if (items.iY[i] < items.iGround[i] - 10 && std::abs(items.iFlight[i]) > 5) {
    HitPeople(n);
    HitItems(n);
  }
  const double weight = itemTypes.iWeight[Row(ItemTypeRow(n))];
  // The fall speeds up by the weight until it reaches 20, and the last step may pass that: with
  // weight 3 it goes from 18 to 21 and stays there.
  if (items.iGravity[i] < 20) items.iGravity[i] += weight;
  items.iY[i] += items.iGravity[i];
  // In the lifted frame y marks the item's middle, so it lands with y half its height above the
  // ground line.
  const double line =
      items.iFrame[i] == kItemLifted ? items.iGround[i] - TypeHeight(n) / 2 : items.iGround[i];
  if (items.iY[i] < line) return;
  items.iY[i] = line;
  items.iAnim[i] = kItemBounced;
  // Played before the speed is halved, so the volume follows the full landing speed: 10 gives 0.5.
  Sound(n, std::abs(items.iGravity[i]) / 20);
  // The landing speed comes back halved and upward, so 12 turns into -6.
  items.iGravity[i] = -std::abs(items.iGravity[i] / 2);
  items.iFlight[i] /= 2;
  items.iRoll[i] /= 2;
  // The rebound counts as spent once it is below half the weight. With weight 2, landing at 1.6
  // leaves 0.8 and stops the item; landing at 3 leaves 1.5 and lets it bounce.
  const bool stopped = std::abs(items.iGravity[i]) < weight / 2;
  if (stopped) items.iGravity[i] = items.iFlight[i] = items.iAngle[i] = items.iTargetAngle[i] = 0;
  // A bounce with speed left still ends the flight one time in three. Crash replaces the bounced
  // state, so Fly is not called again, and clearing the last hit lets the next throw strike the
  // same person.
  if (stopped || Rnd(0, 2) == 0) {
    Crash(n);
    items.iAngle[i] = items.iTargetAngle[i] = 0;
    items.iLastHit[i] = 0;
  }
}

// Moves the item toward whatever holds it: carrier first, then base, then push. Each pull covers
// only a fraction of the remaining distance, so the item glides into place over several ticks.
void Follow(int n) {
  const std::size_t i = Row(n);
  const int type = ItemTypeRow(n);
  const int c = items.iCarrier[i];
  auto& P = players;
  if (c >= 1 && c <= P.no_plays && c <= kMaxPlays) {
    const std::size_t q = Row(c);
    const int anim = P.pAnim[q];
    // During the lift the item closes half the gap to the midpoint of the hands each tick, or to a
    // point 150 above the person's y when a hand clip is absent.
    if (anim >= kLiftFirst && anim <= kLiftLast) {
      platform::Clip* right = P.pLimb[q][kRightHand];
      platform::Clip* left = P.pLimb[q][kLeftHand];
      double tx = P.pX[q], ty = P.pY[q] - 150;
      if (right != nullptr && left != nullptr) {
        tx = (ZoomedX(right->x) + ZoomedX(left->x)) / 2;
        ty = (ZoomedY(right->y) + ZoomedY(left->y)) / 2;
      }
      items.iX[i] += (tx - items.iX[i]) / 2;
      items.iY[i] += (ty - items.iY[i]) / 2;
      if (Rnd(0, 5) == 0) items.iTargetAngle[i] = Rnd(-5, 5);
      // The lifted frame measures y from the middle and the whole frame from the base, so y shifts
      // by half the height with the change. ItemCycle makes the opposite shift when the item is
      // put back.
      if (items.iFrame[i] == kItemWhole) {
        items.iFrame[i] = kItemLifted;
        items.iY[i] -= TypeHeight(n) / 2;
      }
      // Keeps the lower half from sinking below the ground while the hands are still low.
      items.iY[i] = std::min(items.iY[i], items.iGround[i] - TypeHeight(n) / 2);
    } else {
      const double lift = items.iBroken[i] != 0 ? itemTypes.iCarryBroken[Row(type)]
                                                : itemTypes.iCarryHeight[Row(type)];
      // The carry height scales with the person: 60 at scale 90 puts the item 54 above the
      // person's y.
      const double ty = P.pY[q] - lift * P.pScale[q] / 100;
      items.iX[i] += (P.pX[q] - items.iX[i]) / 3;
      items.iY[i] += (ty - items.iY[i]) / 3;
    }
    // An intact item's ground line lies its own depth in front, so its back edge stays 1 ahead of
    // the carrier: ground 300 and depth 20 give 321, with the back edge at 301.
    items.iGround[i] = P.pGround[q] + 1 + (items.iBroken[i] != 0 ? 0 : itemTypes.iDepth[Row(type)]);
    items.iZ[i] = P.pZ[q] + 1;
  }
  const int b = items.iStacked[i];
  if (SceneItemRow(b) && b != n) {
    const std::size_t j = Row(b);
    items.iX[i] += (items.iX[j] - items.iX[i]) / 3;
    items.iY[i] += (items.iY[j] - TypeHeight(b) - items.iY[i]) / 3;
    items.iGround[i] = items.iGround[j];
    items.iZ[i] = items.iZ[j] + 1;
    // A wobble climbs the stack, but only to an item at rest, so a smash or repair is not cut
    // short.
    if (items.iAnim[j] == kItemWobble && items.iAnim[i] == kItemStill) Start(n, kItemWobble);
    // A base that breaks or is lifted lets go of what stands on it. The still state also cancels a
    // wobble just passed on, since Fall skips wobbling items and runs right after this.
    if (items.iBroken[j] != 0 || items.iFrame[j] == kItemLifted) {
      items.iStacked[i] = 0;
      items.iAnim[i] = kItemStill;
    }
  } else if (b != 0) {
    // A base number outside the scene, or the item's own, is dropped instead of followed.
    items.iStacked[i] = 0;
  }
  // A push covers a third of the remaining distance per tick: 30 away moves 10, then 20 away moves
  // about 7. The ground line goes along unless a base already sets it.
  if (items.iPushTim[i] > 0) {
    items.iX[i] += (items.iPushX[i] - items.iX[i]) / 3;
    items.iY[i] += (items.iPushY[i] - items.iY[i]) / 3;
    if (items.iStacked[i] == 0) items.iGround[i] = items.iY[i];
    --items.iPushTim[i];
  }
  items.iGround[i] = Round(items.iGround[i]);
}

void Fall(int n) {
  const std::size_t i = Row(n);
  const int a = items.iAnim[i];
  // Items held up by a base, carrier or rider stay put, and those whose own state moves y are left
  // to it.
  if (!(items.iY[i] < items.iGround[i]) || items.iStacked[i] != 0 || items.iCarrier[i] != 0 ||
      items.iRider[i] != 0 || a == kItemWobble || a == kItemThrown || a == kItemBounced)
    return;
  // A fifth of the gap per tick, but at least 10 so that the fall ends: a gap of 100 shrinks to
  // 80, 64, 52, 42 and then by 10 at a time.
  items.iY[i] += std::max(10.0, std::trunc((items.iGround[i] - items.iY[i]) / 5));
  if (items.iY[i] >= items.iGround[i]) {
    ProduceSound(sounds.sItem, items.iX[i], items.iY[i], RndDec(0, 0.5));
    items.iY[i] = items.iGround[i];
    // Landing shakes only an item at rest; a smash under way goes on undisturbed.
    if (items.iAnim[i] == kItemStill) Start(n, kItemWobble);
  }
}

// Writes to the sprite only what changed since the last tick, judged by the iOld columns. A camera
// move or zoom also forces the position, and tick 0 forces position and scale because there is no
// earlier drawing to compare with.
void Draw(int n) {
  const std::size_t i = Row(n);
  platform::Clip* sprite = items.iSprite[i];
  items.iFilterZ[i] = items.iZ[i];
  items.iX[i] = Round(items.iX[i]);
  items.iY[i] = Round(items.iY[i]);
  const bool camMoved = cam.camX != cam.camOldX || cam.camZoom != cam.camOldZoom;
  const bool camMovedY = cam.camY != cam.camOldY || cam.camZoom != cam.camOldZoom;
  const bool first = scr.gotim == 0;
  if (sprite != nullptr && (items.iX[i] != items.iOldX[i] || camMoved || first))
    sprite->x = (cam.camX + items.iX[i]) * cam.camZoom;
  if (sprite != nullptr && (items.iY[i] != items.iOldY[i] || camMovedY || first))
    sprite->y = (cam.camY + items.iY[i]) * cam.camZoom;
  // Travel must be taken before the old position is overwritten, or it would come out as 0.
  items.iTravelX[i] = items.iX[i] - items.iOldX[i];
  items.iTravelY[i] = items.iY[i] - items.iOldY[i];
  items.iOldX[i] = items.iX[i];
  items.iOldY[i] = items.iY[i];
  if (sprite != nullptr &&
      (items.iDir[i] != items.iOldDir[i] || cam.camZoom != cam.camOldZoom || first)) {
    sprite->scaleX = items.iDir[i] * cam.camZoom;
    sprite->scaleY = cam.camZoom;
  }
  items.iOldDir[i] = items.iDir[i];
  // The angle eases by one degree per tick. Both tests may fire on a fraction, and the rounding
  // settles it: 0.5 toward 1 goes to 1.5, back to 0.5, and rounds to 1.
  if (items.iAngle[i] < items.iTargetAngle[i]) items.iAngle[i] += 1;
  if (items.iAngle[i] > items.iTargetAngle[i]) items.iAngle[i] -= 1;
  items.iAngle[i] = Round(items.iAngle[i]);
  if (sprite != nullptr && items.iAngle[i] != items.iOldAngle[i])
    sprite->rotation = items.iAngle[i];
  items.iOldAngle[i] = items.iAngle[i];
  if (sprite != nullptr && items.iFrame[i] != items.iOldFrame[i]) {
    sprite->GotoFrame(items.iFrame[i]);
    // A television returning to its whole frame starts on a random picture; Television runs later
    // in the tick and may replace it.
    if (items.iFrame[i] == kItemWhole)
      if (platform::Clip* screen = Part(n, "VideoScreen")) screen->GotoFrame(Rnd(1, 20));
  }
  items.iOldFrame[i] = items.iFrame[i];
  // The item number breaks ties between equal depths: depth 300 and item 7 give 300007, and
  // numbers up to 99 cannot reach the next depth.
  SetEntityDepth(items.iLogID[i], items.iFilterZ[i] * 1000 + n);
}

void Television(int n) {
  const std::size_t i = Row(n);
  platform::Clip* screen = Part(n, "VideoScreen");
  if (screen == nullptr || (items.iFrame[i] != kItemWhole && items.iFrame[i] != kItemLifted))
    return;
  if (items.iWatchTim[i] > 0) {
    // A fresh count of 50 changes the picture at once; after that it changes at random, about once
    // in 21 ticks.
    if (Rnd(0, 20) == 0 || items.iWatchTim[i] == 50) screen->GotoFrame(Rnd(1, 16));
    --items.iWatchTim[i];
    light.lightOffsetR += RndDec(0, 0.1);
    light.lightOffsetG += RndDec(0, 0.1);
    light.lightOffsetB += RndDec(0, 0.1);
  } else {
    screen->GotoFrame(kScreenOff);
  }
  // Checked after the countdown, so a set that is still being watched goes from 0 back to 50
  // before the off picture can show.
  if (items.iWatchTim[i] <= 0)
    for (int p = 1; p <= players.no_plays && p <= kMaxPlays; ++p)
      if (WatchingTV(p, n) > 0) items.iWatchTim[i] = 50;
  const int user = players.matchPlayer;
  const int w = WatchingTV(user, n);
  // The chance per tick is w in 400, so a result of 2 lowers stat 4 about once in 200 ticks.
  if (w > 0 && Rnd(1, 400) <= w) ChangeStat(user, 4, -1);
}

void Wheels(int n) {
  const std::size_t i = Row(n);
  const int type = ItemTypeRow(n);
  if ((type != kMotorcycle && type != kBicycle) || items.iFrame[i] != kItemWhole) return;
  // While the key is held the spin is drawn anew each tick. Once it is released, the spin drops by
  // 1 per tick from either side until it reaches 0.
  if (ctl.keyW != 0) items.iWheelSpin[i] = Rnd(10, 100);
  if (items.iWheelSpin[i] > 0) items.iWheelSpin[i] -= 1;
  if (items.iWheelSpin[i] < 0) items.iWheelSpin[i] += 1;
  if (items.iWheelSpin[i] == 0) return;
  // The facing decides the sense of rotation: a spin of 30 drops to 29 and turns a left-facing
  // item by -29.
  items.iWheelAngle[i] += items.iWheelSpin[i] * items.iDir[i];
  if (items.iWheelAngle[i] < 0 || items.iWheelAngle[i] >= 360)
    items.iWheelAngle[i] = CleanAngle(items.iWheelAngle[i]);
  for (const char* wheel : {"FrontWheel", "RearWheel"})
    if (platform::Clip* part = Part(n, wheel)) part->rotation = items.iWheelAngle[i];
}

void Fire(int n) {
  const std::size_t i = Row(n);
  platform::Clip* flame = Part(n, "Flame");
  if (items.iFire[i] > 0) {
    const int type = ItemTypeRow(n);
    const double width = itemTypes.iWidth[Row(type)];
    --items.iFire[i];
    // In this corner of the bathroom a longer fire is cut to 10, so it burns out within about ten
    // more ticks.
    if (gam.gamLocation == kBathroom && items.iX[i] < 250 &&
        items.iGround[i] < arena.arenaHorizon + 25 && items.iFire[i] > 10)
      items.iFire[i] = 10;
    if (items.iFire[i] > 0) {
      light.lightOffsetR += RndDec(0, 0.3);
      // Green and blue are derived from red and overwrite what was there, which keeps the glow
      // orange: red 0.4 gives 0.2 and 0.1.
      light.lightOffsetG = light.lightOffsetR * 0.5;
      light.lightOffsetB = light.lightOffsetG * 0.5;
    }
    if (items.iFire[i] <= 0)
      ExtinguishItem(n);
    else
      music.arenaFire += 0.3;
    // An intact item at rest gives way to the fire about once in 251 ticks; flammable kind 2 then
    // explodes half of the time.
    if (items.iBroken[i] == 0 && items.iAnim[i] == kItemStill && Rnd(0, 250) == 0) {
      ProduceSound(sounds.sIgnite, items.iX[i], items.iY[i], 0.5);
      Sound(n, 0.5);
      Start(n, kItemSmash);
      items.iBroken[i] = 1;
      if (Rnd(0, 1) == 0 && itemTypes.iFlammable[Row(type)] == 2)
        CreateExplosion(1, 1, 1, items.iX[i], items.iY[i], items.iGround[i]);
    }
    // One random candidate item and one prop per tick, drawn from the whole scene.
    const int m = Rnd(1, std::max(1, sceneObjects.no_items));
    if (SceneItemRow(m) && m != n) {
      const std::size_t j = Row(m);
      // Fire spreads to a near neighbour, or to an item standing on this one however far its
      // position still is from settling.
      if ((Reached(items.iX[j], items.iX[i], width) && std::abs(items.iY[j] - items.iY[i]) <= 20 &&
           std::abs(items.iGround[j] - items.iGround[i]) <= 20) ||
          items.iStacked[j] == n)
        IgniteItem(m);
    }
    const int w = Rnd(1, std::max(1, sceneObjects.no_weaps));
    // A count set without its tables (a test's) reads no prop.
    if (w >= 1 && w <= sceneObjects.no_weaps && Row(w) < weaps.weapX.size()) {
      const std::size_t e = Row(w);
      // A broken item reaches only half as high, so props above the wreck are spared.
      const double reachY = items.iBroken[i] != 0 ? TypeHeight(n) / 2 : TypeHeight(n);
      const double depth = itemTypes.iDepth[Row(type)];
      const bool near = Reached(weaps.weapX[e], items.iX[i], width) &&
                        items.iY[i] - reachY - 20 < weaps.weapY[e] &&
                        weaps.weapY[e] < items.iY[i] + 20 &&
                        items.iGround[i] - depth - 20 < weaps.weapGround[e] &&
                        weaps.weapGround[e] < items.iGround[i] + 20;
      if (near || weaps.weapStacked[e] == n) IgniteWeapon(w);
    }
    if (flame != nullptr && Rnd(0, 1) == 0) {
      // A carried item's flames keep a fixed depth 1 in front of its ground line; otherwise they
      // scatter to both sides of it.
      const double dz = items.iCarrier[i] != 0 ? 1 : Rnd(-1, 1);
      CreateSpurt(Rnd(10, 11), RndDec(0, 1), 0, 0,
                  items.iX[i] + Rnd(-width, width) + flame->x * items.iDir[i],
                  items.iY[i] + flame->y, items.iGround[i] + dz);
    }
  }
  if (items.iFire[i] == 0 && flame != nullptr) flame->visible = false;
}

}  // namespace

// Each item runs its state, then is moved, drawn and given its effects. Draw must follow Follow
// and Fall so that it shows this tick's place, and the effects follow Draw because they work on
// the frame it has set.
void ItemCycle() {
  for (int n = 1; n <= sceneObjects.no_items && n <= kMostItems; ++n) {
    const std::size_t i = Row(n);
    const int t = ++items.iAnimTim[i];
    // The state is copied once, so a state that a handler starts waits for the next tick instead
    // of running twice in this one.
    const int a = items.iAnim[i];
    if (a == kItemWobble || a == kItemKnocked) Wobble(n, t);
    if (a == kItemSmash) Smash(n, t);
    if (a == kItemKnocked) Knocked(n, t);
    if (a == kItemRepair) Repair(n, t);
    if (a == kItemThrown || a == kItemBounced) Fly(n);
    const int c = items.iCarrier[i];
    // Reads the live state, since Fly may just have ended the flight. A lifted item that nobody
    // holds, or that is now carried at the waist, returns to the whole frame, and y drops by half
    // the height to mark the base again.
    if (items.iAnim[i] != kItemThrown && items.iAnim[i] != kItemBounced &&
        items.iFrame[i] == kItemLifted &&
        (c == 0 || (c <= kMaxPlays && players.pAnim[Row(c)] == kWaistCarry))) {
      items.iFrame[i] = kItemWhole;
      items.iY[i] += TypeHeight(n) / 2;
    }
    // The default depth, set before Follow so that a carrier or base can override it.
    items.iZ[i] = items.iGround[i];
    Follow(n);
    Fall(n);
    Draw(n);
    Television(n);
    Wheels(n);
    Fire(n);
  }
}
