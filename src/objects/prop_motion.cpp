// The motion of props nobody holds, and the prop cycle that runs it and then the placing and
// drawing of each prop in turn.
#include "objects/prop_motion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "animation/animation_frame.h"
#include "animation/gesture_tables.h"
#include "animation/pain_poses.h"
#include "animation/state_predicates.h"
#include "bodies/condition.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "combat/down_time.h"
#include "combat/impacts.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "objects/explosions.h"
#include "objects/held_props.h"
#include "objects/item_types.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "platform/display.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/blocks.h"
#include "world/camera.h"
#include "world/scene_assembly.h"

namespace {

constexpr int kWalk = 10, kStagger = 60, kGuard = 61, kStumbleBack = 71, kCatchPose = 132;
constexpr int kSchoolYard = 7;
constexpr int kBomb = 28, kGrenade = 63;
constexpr int kSwungGrip = 1, kShieldGrip = -2;
constexpr int kGuardHeadPose = 1154, kGuardBodyPose = 1156;
constexpr int kWobbleEnd = 12, kReboundTicks = 10, kFullPull = 10;
constexpr int kDefence = 3, kPower = 2, kSpeed = 4;
constexpr int kSwishTicks = 8;  // two ticks on each of the net's frames 2 to 4, then still

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// The last usable prop row. Row 0 stands for no prop, so columns of size 10 hold props 1 to 9, and
// the scene's count is cut to that; empty columns give -1 and the loops do nothing.
int Entries() {
  return std::min(sceneObjects.no_weaps, static_cast<int>(weaps.weapType.size()) - 1);
}

// Row 0 fails as well, so a person's empty hand (pHolding 0) can be tested with the same call
// before its type is looked up.
bool PropRow(int e) { return e >= 1 && e <= Entries(); }

int Type(int e) { return weaps.weapType[Row(e)]; }
double Width(int e) { return weapTypes.weapWidth[Row(Type(e))]; }
// Only the whole part of a type's weight counts.
int Weight(int e) { return ToWhole(weapTypes.weapWeight[Row(Type(e))]); }

double Round(double v) { return std::floor(v + 0.5); }

// A burst prop has left play. Its height alone does not tell: a prop flies above the top line.
bool OutOfPlay(int e) { return weaps.weapGround[Row(e)] < 0; }

// A prop being pulled is not free. That keeps Gravity and Fly off it for the tick, and Pull alone
// moves it.
bool Free(int e) {
  const std::size_t i = Row(e);
  return weaps.weapHolder[i] == 0 && weaps.weapBag[i] == 0 && weaps.weapAttractor[i] == 0;
}

void Sound(int e, double volume) {
  const std::size_t i = Row(e);
  ProduceSound(weapTypes.weapSound[Row(Type(e))], weaps.weapX[i], weaps.weapY[i], volume);
}

bool HasHoop() { return arena.gBasket != nullptr; }

int Persons() { return std::min(players.no_plays, kMaxPlays); }

double LimbY(int p, int limb, double fallback) {
  platform::Clip* sprite = players.pLimb[Row(p)][Row(limb)];
  return sprite != nullptr ? ZoomedY(sprite->y) : fallback;
}

// Everybody but `spared` may (1) or may not (0) be hurt by the prop.
void ArmStings(int e, int value, int spared) {
  for (int p = 1; p <= Persons(); ++p) SetWeapSting(p, e, p == spared ? 0 : value);
}

// The chance of a burst is a whole number at every step; a true explosive other than the bomb
// and the grenade is the harder to set off.
void MaybeBurst(int e, int chance, int explosiveFactor, double x, double y, double z) {
  // The chance is the upper bound of the draw, so a larger number makes a burst rarer. A ground
  // bounce passes 1 with a factor of 10: a kind 1 type other than the two named gets 10, then 100
  // if it hardly flies, then 50 if it also burns.
  const std::size_t i = Row(e);
  const int kind = weapTypes.weapExplode[Row(Type(e))];
  if (kind <= 0 || sceneObjects.no_explosions <= 0) return;
  if (kind == 1 && Type(e) != kBomb && Type(e) != kGrenade) chance *= explosiveFactor;
  if (std::abs(weaps.weapFlight[i]) < 2) chance *= 10;
  // Whole division matters here: a chance of 1 becomes 0, and a burning prop then bursts for
  // certain.
  if (weaps.weapFire[i] > 0) chance /= 2;
  if (Rnd(0, chance) == 0) BurstWeapon(e, x, y, z);
}

// Counted from tick 1, the steps are 2 up, 4 down, 3 up, 2 down and 1 up, which sum to zero. The
// prop ends at the height where it began, and clearing weapAnim lets Gravity act on it again.
void Wobble(int e) {
  const std::size_t i = Row(e);
  const int t = weaps.weapAnimTim[i];
  if (t == 1 || t == 6) weaps.weapTargetAngle[i] = ToWhole(RandomUnit() * 50) - 25;
  if (t <= 2 || (t >= 7 && t <= 9)) weaps.weapY[i] -= 1;
  if ((t >= 3 && t <= 6) || t == 10 || t == 11) weaps.weapY[i] += 1;
  if (t >= kWobbleEnd) {
    weaps.weapY[i] -= 1;
    weaps.weapAnim[i] = 0;
  }
}

void Kick(int e) {
  const std::size_t i = Row(e);
  auto& P = players;
  for (int p = 1; p <= Persons(); ++p) {
    const std::size_t q = Row(p);
    // The kicker's floor line must be 1 to 14 units in front of the ball's for whole positions; a
    // ball level with the feet or in front of them is not kicked.
    const double ahead = P.pGround[q] - weaps.weapGround[i];
    // A ball flying higher than 100 above the feet is out of a kick's reach.
    if (P.pAnim[q] != kWalk || std::abs(P.pX[q] - weaps.weapX[i]) >= 30 || ahead <= 0 ||
        ahead >= 15 || !Facing(p, weaps.weapX[i]) || P.pGround[q] - weaps.weapY[i] >= 100)
      continue;
    const double flight = weaps.weapFlight[i];
    // The ball must lie on its floor line or have almost no sideways flight, so one already sent
    // through the air is not kicked again by the next walker it passes.
    if (!(weaps.weapY[i] >= weaps.weapGround[i] || (flight > -1 && flight < 1))) continue;
    const int dir = P.pDir[q] < 0 ? -1 : 1;
    weaps.weapGravity[i] = -Rnd(5, 15);
    weaps.weapFlight[i] = Rnd(5, 15) * dir;
    // A running kick adds a second draw to both speeds, so the sideways flight is 10 to 30 instead
    // of 5 to 15.
    if (P.pRun[q] > 0) {
      weaps.weapGravity[i] -= Rnd(5, 15);
      weaps.weapFlight[i] += Rnd(5, 15) * dir;
    }
    Sound(e, std::abs(weaps.weapFlight[i]) / 30);
    if (Rnd(0, 50) == 0) ChangeStat(p, kSpeed, 1);
    // A soft kick disarms the ball for everybody; from a flight of 10 on it can hurt everybody but
    // the kicker.
    if (std::abs(weaps.weapFlight[i]) < 10)
      ArmStings(e, 0, 0);
    else
      ArmStings(e, 1, p);
    // The kicker counts as the last holder, so a later hit, burst or basket is put down to this
    // person.
    weaps.weapOldHolder[i] = p;
  }
}

// Looks for an unbroken item whose top lies below the prop's height at the start of the tick. When
// several match, the highest numbered one wins, because later matches overwrite weapStacked.
// RideTable then sets the new floor line in the same tick.
void LandOnTable(int e, double startX, double startY, double startGround) {
  const std::size_t i = Row(e);
  for (int n = 1; n <= std::min(sceneObjects.no_items, kMostItems); ++n) {
    const std::size_t j = Row(n);
    const int type = ItemTypeRow(n);
    const double width = itemTypes.iWidth[Row(type)];
    if (items.iBroken[j] == 0 && startX >= items.iX[j] - width && startX <= items.iX[j] + width &&
        startGround >= items.iGround[j] - (itemTypes.iDepth[Row(type)] + 10) &&
        startGround <= items.iGround[j] + 20 && startY < items.iY[j] - itemTypes.iHeight[Row(type)])
      weaps.weapStacked[i] = n;
  }
}

void RideTable(int e) {
  const std::size_t i = Row(e);
  const int n = weaps.weapStacked[i];
  if (!SceneItemRow(n) || n > sceneObjects.no_items) {
    weaps.weapStacked[i] = 0;
    return;
  }
  const std::size_t j = Row(n);
  const int type = ItemTypeRow(n);
  const double width = itemTypes.iWidth[Row(type)];
  weaps.weapX[i] += items.iTravelX[j];
  // The table top becomes the prop's floor line, so Gravity makes it land and bounce there. With
  // the item at y 300 and a height of 40 the line is 250.
  weaps.weapGround[i] = items.iY[j] - itemTypes.iHeight[Row(type)] - 10;
  // The small additions put the prop just past its table in depth order and give props on
  // different tables different depths.
  weaps.weapZ[i] = items.iFilterZ[j] + 0.001 + n / 1000.0;
  const bool moved = items.iTravelY[j] != 0 && items.iAnim[j] != kItemWobble;
  // The prop loses its table when that breaks, is carried, is thrown or moves vertically other
  // than by wobbling, or when the prop has slid past either edge. The item's own floor line then
  // replaces the table top, and Gravity can start the fall in this same tick.
  if (items.iBroken[j] != 0 || items.iCarrier[j] != 0 || items.iAnim[j] == kItemThrown || moved ||
      weaps.weapX[i] < items.iX[j] - width || weaps.weapX[i] > items.iX[j] + width) {
    weaps.weapStacked[i] = 0;
    weaps.weapAnim[i] = 0;
    weaps.weapGround[i] = items.iGround[j];
  }
}

void HangOnPhone(int e) {
  const std::size_t i = Row(e);
  const int x = GetPhoneX(), y = GetPhoneY();
  // With no position to hang at, the prop keeps the one it has.
  if (x == 0 && y == 0) return;
  // Once the scene runs, a prop found away from its hook sounds and is straightened before it is
  // put back. During setup it is placed silently.
  if (scr.gotim > 0 && (weaps.weapX[i] != x || weaps.weapY[i] != y)) {
    ProduceSound(weapTypes.weapSound[kPropPayPhone], weaps.weapX[i], weaps.weapY[i], 0.25);
    weaps.weapAngle[i] = weaps.weapTargetAngle[i] = 0;
  }
  weaps.weapX[i] = x;
  weaps.weapY[i] = y;
  weaps.weapGround[i] = arena.arenaHorizon;
  weaps.weapZ[i] = arena.arenaHorizon - 5;
  weaps.weapDir[i] = 1;
}

void Score(int e) {
  const std::size_t i = Row(e);
  const double x = weaps.weapX[i], bx = arena.basketX;
  ProduceSound(sounds.sNet, x, weaps.weapY[i], 1);
  // Starts the net's countdown, which WeaponCycle plays after all props have moved.
  weaps.netTim = kSwishTicks;
  weaps.weapGravity[i] /= 2;
  weaps.weapGround[i] = arena.arenaHorizon + Rnd(0, 4);
  platform::Log("Passing through basket with ground of " +
                std::to_string(ToWhole(weaps.weapGround[i])));
  // The rebound off the net goes back the way the prop came, wherever the hoop stands.
  weaps.weapFlight[i] = x < bx ? Rnd(1, 5) : -Rnd(1, 5);
  // The basket is credited to the last holder, which may also be someone who kicked the ball in.
  const int scorer = weaps.weapOldHolder[i];
  if (PersonInScene(scorer)) {
    players.pReaction[Row(scorer)] = RndArray(std::span<const int>(libCelebrate), 0);
    if (Rnd(0, 10) == 0) ChangeStat(scorer, kSpeed, 1);
  }
}

void Hoop(int e) {
  const std::size_t i = Row(e);
  const double bx = arena.basketX, by = arena.basketY, half = Width(e) / 2;
  const double x = weaps.weapX[i], oldY = weaps.weapOldY[i];
  // Only a downward crossing of the rim's height in this tick counts. The rim is two points 30 to
  // either side of the centre: a prop 20 wide hits one when its x is within 10 of it. Near the
  // middle, one draw in four also bounces.
  if (oldY < by && weaps.weapY[i] >= by &&
      (std::abs(x - (bx - 30)) <= half || std::abs(x - (bx + 30)) <= half ||
       (std::abs(x - bx) <= 25 && Rnd(0, 3) == 0))) {
    WeaponGroundBounce(e, ToWhole(by));
    if (std::abs(weaps.weapX[i] - bx) <= 25 && weaps.weapGround[i] - arena.arenaHorizon <= 5)
      weaps.weapGround[i] = arena.arenaHorizon + Rnd(6, 25);
  }
  // Scoring needs a crossing 5 units below the rim. A rim bounce has just set the height to the
  // rim itself, so the same tick cannot both bounce and score.
  if (std::abs(weaps.weapX[i] - bx) <= 20 && oldY < by + 5 && weaps.weapY[i] >= by + 5) Score(e);
}

void Gravity(int e) {
  const std::size_t i = Row(e);
  const int w = Weight(e);
  // The weight is added only while the prop is more than half its weight above the floor. With a
  // weight of 4, a prop 3 units up gains speed and one 2 units up does not, which lets it settle.
  if (weaps.weapGround[i] - weaps.weapY[i] > w / 2.0) weaps.weapGravity[i] += w;
  weaps.weapY[i] += weaps.weapGravity[i];
  if (weaps.weapY[i] > weaps.weapGround[i]) WeaponGroundBounce(e, ToWhole(weaps.weapGround[i]));
  // The bounce above may have burst the prop, so its place in play is tested again before the
  // hoop.
  if (HasHoop() && scr.gotim >= 11 && !OutOfPlay(e)) Hoop(e);
}

// Later tests override earlier ones. A bare guard works in three draws of four (kind 1), a guard
// with a swung prop is certain (kind 3), and a shield blocks even without the guard pose (kind 2).
// A result of 0 means the hit goes through.
int BlockKind(int p) {
  const std::size_t q = Row(p);
  const int held = players.pHolding[q];
  const int grip = PropRow(held) ? weapTypes.weapHold[Row(Type(held))] : 0;
  int kind = 0;
  const bool guarding = players.pAnim[q] == kGuard;
  if (guarding && Rnd(0, 3) > 0) kind = 1;
  if (guarding && PropRow(held) && grip == kSwungGrip) kind = 3;
  if (PropRow(held) && grip == kShieldGrip) kind = 2;
  return kind;
}

void Block(int e, int p, int contact, int kind) {
  const std::size_t q = Row(p);
  auto& P = players;
  if (kind == 2) ProduceSound(sounds.sMetalShield, P.pX[q], P.pY[q], RndDec(0.5, 1));
  if (kind == 3) {
    const int held = P.pHolding[q];
    if (Type(held) == kPropLaserSword)
      ProduceSound(RndArray(sounds.sLaserImpact, 1), P.pX[q], P.pY[q], RndDec(0.5, 1));
    else
      Sound(held, RndDec(0.5, 1));
  }
  ChangeAnim(p, kGuard);
  P.pHurtTim[q] = 5;
  // This uses the incoming flight: HitPeople reverses it through WeaponWallBounce only after Block
  // or Hurt has returned, so the person is pushed the way the prop was going.
  P.pStagger[q] = P.pX[q] + weaps.weapFlight[Row(e)];
  P.pSell[q] = contact == 1 ? kGuardHeadPose : kGuardBodyPose;
}

void Hurt(int e, int p, int contact, int hitClass) {
  const std::size_t i = Row(e), q = Row(p);
  auto& P = players;
  PainSound(p, 1);
  if (contact == 1) RiskHeadDamage(p, 1);
  double pain = weapTypes.weapDamage[Row(Type(e))];
  // Fire doubles the pain before it is used anywhere. A damage of 100 becomes 200, which takes 200
  // times optPain from pHealth and 400 from pHP.
  if (weaps.weapFire[i] > 0) {
    ProduceSound(sounds.sIgnite, P.pX[q], P.pY[q], 0.75);
    pain *= 2;
    PainSound(p, 1);
    RiskHeadDamage(p, 1);
  }
  P.pHealth[q] -= pain * opt.optPain;
  P.pHP[q] -= pain * 2;
  P.pDT[q] = GetDT(p, ToWhole(pain));
  // A roll of 0 or 1 empties pHP outright. On a platform rolls up to 5 do so too, and during a
  // run-up any roll does.
  const int roll = ToWhole(RandomUnit() * 20);
  if (roll <= 1 || (P.pPlatform[q] > 0 && roll <= 5) || P.pRunUp[q] > 0) P.pHP[q] = 0;
  P.pStagger[q] = P.pX[q] + weaps.weapFlight[i];
  P.pHurtTim[q] = 3;
  // From class 3 on the person is not upright, so a ground reaction replaces the stagger and its
  // selling pose.
  if (hitClass >= 3) {
    ChangeAnim(p, GroundReaction(p));
  } else {
    ChangeAnim(p, kStagger);
    P.pSell[q] = GetSellAnim(p, contact);
    P.pSellTim[q] = 0;
  }
}

void Catch(int e, int p) {
  const std::size_t i = Row(e), q = Row(p);
  auto& P = players;
  Sound(e, std::abs(weaps.weapFlight[i]) / 10);
  if (weaps.weapFire[i] > 0) ProduceSound(sounds.sIgnite, P.pX[q], P.pY[q], 0.5);
  // Both links are set together: the person's hand names the prop and the prop names the person.
  P.pHolding[q] = e;
  weaps.weapHolder[i] = p;
  PainSound(p, 0.5);
  const int thrower = weaps.weapOldHolder[i];
  const int a = PersonInScene(thrower) ? CharacterOfPerson(thrower) : 0;
  const int b = CharacterOfPerson(p);
  const bool fond = a > 0 && b > 0 && roster.charRelationship[Row(a)][Row(b)] > 0;
  // Half the catches, and all those from a thrower on good terms, clear the last holder. This must
  // come before ImpactChecks, which then gets 0 in place of the thrower.
  if (Rnd(0, 1) == 0 || fond) weaps.weapOldHolder[i] = 0;
  ImpactChecks(weaps.weapOldHolder[i], p);
  // Strength decides how the catch looks: with a power of 50, the 11 draws from 0 to 10 out of 51
  // end in a stumble.
  ChangeAnim(p, Rnd(0, P.pStat[q][kPower]) <= 10 ? kStumbleBack : kCatchPose);
  SetWeapSting(p, e, 0);
}

// A flying prop meets the people in reach of where it started the tick. Returns true when
// someone caught it: a prop in a hand hurts nobody else.
bool HitPeople(int e, double startX, double startY, double startDepth) {
  const std::size_t i = Row(e);
  auto& P = players;
  for (int p = 1; p <= Persons(); ++p) {
    const std::size_t q = Row(p);
    // Tested anew for each person, because a hit halves the flight. A prop at 16 leaves the first
    // person at 8 and the second at 4, and then harms nobody further.
    if (!(std::abs(weaps.weapFlight[i]) > 4 && weaps.weapGround[i] - weaps.weapY[i] > 5)) break;
    if (WeapSting(p, e) != 1 || std::abs(P.pX[q] - startX) > 30 ||
        std::abs(P.pGround[q] - startDepth) > 10)
      continue;
    const int hitClass = AttackViable(p);
    if (hitClass <= 0) continue;
    const double feet = P.pY[q];
    // The prop's starting height must lie between 20 above the head and 5 above the feet; without
    // limb sprites the head is taken as 150 above the feet.
    if (!(startY > LimbY(p, kPropHead, feet - 150) - 20 && startY < feet - 5)) continue;
    const bool upright = hitClass == 1 || hitClass == 2;
    // Contact 1 is a hit above the body line on someone upright; everything else, including any
    // hit on a person who is down, is 2.
    const int contact = upright && startY < LimbY(p, kPropBody, feet - 100) - 20 ? 1 : 2;
    const bool facing = Facing(p, startX);
    // A catch needs an upright person facing the prop with an empty hand. The draw must pass 50,
    // so a defence of 50 or less never catches.
    if (upright && startY < feet - 10 && P.pHolding[q] == 0 && facing &&
        Rnd(0, P.pStat[q][kDefence]) > 50) {
      platform::Log("Thrown prop caught by person " + std::to_string(p));
      Catch(e, p);
      return true;
    }
    ImpactChecks(weaps.weapOldHolder[i], p);
    const int kind = facing && upright ? BlockKind(p) : 0;
    platform::Log("Thrown prop hit person " + std::to_string(p) + (kind > 0 ? ", blocked" : ""));
    if (kind > 0)
      Block(e, p, contact, kind);
    else
      Hurt(e, p, contact, hitClass);
    WeaponWallBounce(e);
    // Disarmed for this person alone, so the rebounding prop does not hit them again on the next
    // tick while others can still be hurt.
    SetWeapSting(p, e, 0);
    if (OutOfPlay(e)) break;  // burst against the person
  }
  return false;
}

// The prop runs into the sides of the collision blocks it has moved into this tick.
void HitBlocks(int e, double startFlight) {
  // Corners 1 and 2 form a block's right side, 3 and 4 its left. A prop flying left is tested
  // against the right side and one flying right against the left, and in both cases it is set back
  // on the side before it rebounds.
  const std::size_t i = Row(e);
  for (int b = 1; b <= blocks.no_blocks && Row(b) < blocks.blockX.size(); ++b) {
    if (blocks.blockActive[Row(b)] == 0) continue;
    const auto& X = blocks.blockX[Row(b)];
    const auto& Y = blocks.blockY[Row(b)];
    const double x = weaps.weapX[i], line = weaps.weapGround[i], oldX = weaps.weapOldX[i];
    if (x < std::min(X[3], X[4]) || x > std::max(X[1], X[2]) || line < std::min(Y[1], Y[4]) ||
        line > std::max(Y[2], Y[3]))
      continue;
    // The block slants so far that its two sides overlap in x. There the x test alone could turn a
    // prop at the wrong side, so one that started the tick in the other direction or is still
    // rebounding passes.
    const bool crossed = X[4] > X[2] || X[1] < X[3];
    const bool rebounding = weaps.weapReboundTim[i] > 0;
    const double flight = weaps.weapFlight[i];
    if (flight < 0 && line > Y[1] && line < Y[2]) {
      // On a slanted side, the x where it meets the prop's own floor line.
      const double side = X[1] == X[2] ? X[1] : ToWhole(AngleEdgeX(X[2], Y[2], X[1], Y[1], line));
      if (x < side && oldX >= std::min(X[1], X[2]) &&
          !(crossed && (startFlight > 0 || rebounding))) {
        weaps.weapX[i] = side;
        WeaponWallBounce(e);
      }
    } else if (flight > 0 && line > Y[4] && line < Y[3]) {
      const double side = X[3] == X[4] ? X[3] : ToWhole(AngleEdgeX(X[3], Y[3], X[4], Y[4], line));
      if (x > side && oldX <= std::max(X[3], X[4]) &&
          !(crossed && (startFlight < 0 || rebounding))) {
        weaps.weapX[i] = side;
        WeaponWallBounce(e);
      }
    }
    if (OutOfPlay(e)) return;
  }
}

void Fly(int e, double startX, double startY, double startDepth) {
  const std::size_t i = Row(e);
  const double startFlight = weaps.weapFlight[i];
  // Counts down before the early return, so the rebound time also runs out for a prop that is
  // held, hung or still.
  if (weaps.weapReboundTim[i] > 0) --weaps.weapReboundTim[i];
  if (!Free(e) || weaps.weapStacked[i] < 0 || weaps.weapFlight[i] == 0) return;
  // No change in height means the prop slides, and its flight halves each tick: 8, 4, 2.
  if (weaps.weapY[i] == weaps.weapOldY[i]) weaps.weapFlight[i] /= 2;
  const double before = weaps.weapX[i];
  weaps.weapX[i] += weaps.weapFlight[i];
  // A ball turns by as much as it travels, so it rolls faster the faster it flies.
  if (weapTypes.weapBall[Row(Type(e))] > 0) weaps.weapTargetAngle[i] += weaps.weapFlight[i];
  // Each stage below can end the flight by a catch or a burst, so every one is followed by a test
  // before the prop's fields are used further.
  if (HitPeople(e, startX, startY, startDepth) || OutOfPlay(e)) return;
  if (blocks.no_blocks > 0 && weaps.weapX[i] != weaps.weapOldX[i]) HitBlocks(e, startFlight);
  if (OutOfPlay(e)) return;
  if (HasHoop()) {
    const double x = weaps.weapX[i], rim = arena.basketY + 5;
    const double left = arena.basketX - 35, right = arena.basketX + 35;
    // The hoop acts as a wall 35 to either side of its centre. The prop must have crossed that
    // edge inwards in this tick, near the rim's height, so one already inside can drop through.
    if (std::abs(weaps.weapY[i] - rim) <= Width(e) &&
        ((before < left && x >= left && weaps.weapFlight[i] > 0) ||
         (before > right && x <= right && weaps.weapFlight[i] < 0)))
      WeaponWallBounce(e);
  }
  if (OutOfPlay(e)) return;
  // A scene end turns the prop back at the end itself, so it never comes to rest off the floor.
  if (weaps.weapX[i] < 0 && weaps.weapFlight[i] < 0) {
    weaps.weapX[i] = 0;
    WeaponWallBounce(e);
  } else if (weaps.weapX[i] > arena.arenaWidth && weaps.weapFlight[i] > 0) {
    weaps.weapX[i] = arena.arenaWidth;
    WeaponWallBounce(e);
  }
}

void Pull(int e) {
  const std::size_t i = Row(e);
  const int a = weaps.weapAttractor[i];
  auto& P = players;
  // The pull breaks off, and its count restarts, when the puller has left or filled the hand, or
  // when the prop was taken or bagged.
  if (!PersonInScene(a) || weaps.weapHolder[i] != 0 || weaps.weapBag[i] != 0 ||
      P.pHolding[Row(a)] != 0) {
    weaps.weapAttractTim[i] = 0;
    weaps.weapAttractor[i] = 0;
    return;
  }
  const std::size_t q = Row(a);
  if (weaps.weapStacked[i] > 0) weaps.weapStacked[i] = 0;
  platform::Clip* hand = P.pLimb[q][kPropRightHand];
  const double tx = hand != nullptr ? ZoomedX(hand->x) : P.pX[q];
  const double ty = hand != nullptr ? ZoomedY(hand->y) : P.pY[q] - 100;
  const double line = P.pGround[q] + 1;
  // The count runs from 1 to 10 and the divisor from 10 to 1. A prop 100 away from a still hand
  // covers 100/10, then 90/9, and so on: even steps of 10 that arrive on the tenth tick.
  weaps.weapAttractTim[i] = std::min(weaps.weapAttractTim[i] + 1, kFullPull);
  const double divisor = 11 - weaps.weapAttractTim[i];
  // The steps are stored as flight and gravity, so a prop whose pull ends halfway carries on with
  // that speed.
  weaps.weapFlight[i] = (tx - weaps.weapX[i]) / divisor;
  weaps.weapGravity[i] = (ty - weaps.weapY[i]) / divisor;
  weaps.weapX[i] += weaps.weapFlight[i];
  weaps.weapY[i] += weaps.weapGravity[i];
  weaps.weapGround[i] += (line - weaps.weapGround[i]) / divisor;
  weaps.weapZ[i] = weaps.weapGround[i];
  // Everybody but the puller can be hurt if the prop flies on loose after the pull.
  ArmStings(e, 1, a);
  // Cleared every tick, so the pull lasts only as long as the puller is set again before the next
  // one. It also comes before SnatchWeapon, which finds the prop no longer claimed.
  weaps.weapAttractor[i] = 0;
  if (std::abs(weaps.weapX[i] - tx) <= 10 && std::abs(weaps.weapY[i] - ty) <= 10 &&
      std::abs(weaps.weapGround[i] - line) <= 10 && P.pHolding[q] == 0)
    SnatchWeapon(a, 0, e);
}

}  // namespace

// The last holder gets the blame and is read before RemoveWeapon takes the prop away. Callers must
// test OutOfPlay before they go on with the same prop.
void BurstWeapon(int prop, double x, double y, double z) {
  if (!PropRow(prop)) return;
  platform::Log("Prop " + std::to_string(prop) + " bursts");
  CreateExplosion(weapTypes.weapExplode[Row(Type(prop))], 1, 1, x, y, z);
  BlameExplosion(weaps.weapOldHolder[Row(prop)]);
  RemoveWeapon(prop);
}

void WeaponGroundBounce(int prop, int surfaceY) {
  if (!PropRow(prop)) return;
  const std::size_t i = Row(prop);
  const int w = Weight(prop);
  weaps.weapY[i] = surfaceY;
  // A surface above the floor line means the hoop's rim. In the school yard the prop then gets a
  // fresh floor line to come down on.
  if (gam.gamLocation == kSchoolYard && surfaceY < weaps.weapGround[i])
    weaps.weapGround[i] = Rnd(235, 255);
  if (weaps.weapGravity[i] > 0) {
    weaps.weapGravity[i] /= 2;
    weaps.weapFlight[i] /= 2;
    // Positions are whole units from tick to tick, so a bounce too weak to lift the prop by
    // one is a rest too: a light prop would otherwise hop on one unit for ever.
    const bool rests = weaps.weapGravity[i] < std::max(w / 2.0, 1.0);
    if (rests) weaps.weapGravity[i] = weaps.weapFlight[i] = 0;
    // The first 20 ticks stay silent and harmless, so props settling at a scene's start neither
    // sound, spill nor burst.
    if (!rests && scr.gotim > 20) {
      const double volume = w > 0 ? weaps.weapGravity[i] / (w * 4) : 0;
      Sound(prop, volume);
      if (Rnd(0, 10) == 0 && weaps.weapLuggage[i] > 0) LoseLuggage(prop);
      if (weaps.weapFire[i] > 0)
        ProduceSound(sounds.sIgnite, weaps.weapX[i], weaps.weapY[i], volume / 2);
      platform::Log("Flight at time of bounce = " + std::to_string(std::abs(weaps.weapFlight[i])));
      if (weaps.weapGravity[i] > 5) {
        // On a table the floor line is only the top's height, so the blast takes its depth from
        // the table's own floor line.
        const int table = weaps.weapStacked[i];
        const double z = SceneItemRow(table) ? items.iGround[Row(table)] : 0;
        MaybeBurst(prop, 1, 10, weaps.weapX[i], surfaceY, z);
        if (OutOfPlay(prop)) return;
      }
    }
  }
  weaps.weapGravity[i] = -weaps.weapGravity[i];
  // Other props land at a random tilt; a ball keeps the angle its rolling gave it.
  if (weapTypes.weapBall[Row(Type(prop))] == 0) weaps.weapTargetAngle[i] = Rnd(-25, 25);
}

void WeaponWallBounce(int prop) {
  if (!PropRow(prop)) return;
  const std::size_t i = Row(prop);
  Sound(prop, std::abs(weaps.weapFlight[i]) / 10);
  // A flight of 12 comes back as -6. The vertical speed is replaced by a downward one of 0 to 20,
  // so a rising prop drops after the contact.
  weaps.weapFlight[i] = -weaps.weapFlight[i] / 2;
  weaps.weapGravity[i] = Rnd(0, 20);
  weaps.weapReboundTim[i] = kReboundTicks;
  MaybeBurst(prop, 2, 5, weaps.weapX[i], weaps.weapY[i], weaps.weapGround[i]);
}

void MoveWeapon(int prop) {
  if (!PropRow(prop)) return;
  const std::size_t i = Row(prop);
  ++weaps.weapAnimTim[i];
  if (weaps.weapAnim[i] == 1) Wobble(prop);
  if (Type(prop) == kPropFootball && Free(prop)) Kick(prop);
  weaps.weapZ[i] = weaps.weapGround[i];
  // The position is kept from before any movement. The table and people tests use it, so they see
  // where the prop was when the tick began.
  const double startX = std::trunc(weaps.weapX[i]), startY = std::trunc(weaps.weapY[i]);
  const double startGround = std::trunc(weaps.weapGround[i]);
  // Over a table the floor line is the table top's height; among people the prop stands at the
  // table's own floor line, so it still meets those sitting or standing at the table.
  const int table = weaps.weapStacked[i];
  const double startDepth =
      SceneItemRow(table) ? std::trunc(items.iGround[Row(table)]) : startGround;
  const bool wobbling = weaps.weapAnim[i] == 1;
  if (Free(prop) && !wobbling && weaps.weapStacked[i] == 0 && weaps.weapY[i] < weaps.weapGround[i])
    LandOnTable(prop, startX, startY, startGround);
  if (weaps.weapStacked[i] > 0 && Free(prop)) RideTable(prop);
  if (weaps.weapStacked[i] < 0 && Free(prop)) HangOnPhone(prop);
  // Rounded before Gravity, so that the floor line and the whole surface height passed to the
  // bounce agree.
  weaps.weapGround[i] = Round(weaps.weapGround[i]);
  if (Free(prop) && weaps.weapStacked[i] >= 0 && weaps.weapAnim[i] == 0) Gravity(prop);
  // Fly has to run before Pull: it skips a prop that has a puller, and Pull clears the puller at
  // its end. The other way round, a pulled prop would move twice in one tick.
  Fly(prop, startX, startY, startDepth);
  Pull(prop);
}

void WeaponCycle() {
  for (int e = 1; e <= Entries(); ++e) {
    MoveWeapon(e);
    PlaceWeapon(e);
  }
  // The net plays its swish once after a prop drops through it.
  if (weaps.netTim > 0 && arena.gBasket != nullptr) {
    --weaps.netTim;
    // From 8 the countdown shows frame 2 at 7 and 6, frame 3 at 5 and 4, frame 4 at 3 and 2, and
    // frame 1 at 1 and 0.
    const int frame = weaps.netTim > 1 ? 4 - (weaps.netTim - 2) / 2 : 1;
    arena.gBasket->GotoFrame(std::min(frame, arena.gBasket->TotalFrames()));
  }
}
