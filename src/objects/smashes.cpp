/*
 * Settles what a body strikes as it falls or is pressed down, and what it can land on. FindSmashes
 * freezes the body's position in a Check and tries scene items, then loose props, then other
 * people against it. Contacts are gated by sting flags that a hit clears, so a fall hurts once per
 * thing until ResetItemStings or ResetStings arms them again. ShakePlatform, LandOnItems and
 * LandOnItem deal with an item underfoot, stored in pPlatform as 100 + item, and StackItem sets
 * one item on another. Rows start at 1, and y grows downward.
 */
#include "objects/smashes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "animation/animation_frame.h"
#include "animation/knockdowns.h"
#include "animation/state_predicates.h"
#include "bodies/condition.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "combat/down_time.h"
#include "combat/impacts.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/explosions.h"
#include "objects/item_types.h"
#include "objects/item_use.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/spurts.h"
#include "platform/display.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/camera.h"

namespace {

constexpr int kRiding = 6, kSkating = 8, kJumping = 20, kLandOnFeet = 29, kStagger = 60;
// Pose rows that LandOnItem writes to pAnimFrame, unlike the numbers above, which are values of
// pAnim.
constexpr int kLandedOnBack = 54, kLandedOnFront = 57;
// Landing code of a body pressed down instead of falling: it ignores spent item and prop stings,
// halves the pain, spares intact items and never reaches bystanders.
constexpr int kPressedDown = -2;
constexpr int kBomb = 28, kBagOfCoins = 30;

// A negative number would turn into a huge index, so rows must be checked before they come here.
std::size_t Row(int n) { return static_cast<std::size_t>(n); }
int Items() { return std::min(sceneObjects.no_items, kMostItems); }
// Row 0 holds no prop, so the last usable row is size - 1; an empty table gives -1 and the loops
// do not run.
int Props() { return std::min(sceneObjects.no_weaps, static_cast<int>(weaps.weapType.size()) - 1); }
int Persons() { return std::min(players.no_plays, kMaxPlays); }
bool BigFall(int anim) { return anim >= 80 && anim <= 83; }

// Sizes, damage and sounds belong to the item's type, so each of these goes through ItemTypeRow
// instead of indexing by the item itself.
double Width(int item) { return itemTypes.iWidth[Row(ItemTypeRow(item))]; }
double Height(int item) { return itemTypes.iHeight[Row(ItemTypeRow(item))]; }
double Depth(int item) { return itemTypes.iDepth[Row(ItemTypeRow(item))]; }
double Damage(int item) { return itemTypes.iDamage[Row(ItemTypeRow(item))]; }
const SoundName& Crash(int item) { return itemTypes.iSound[Row(ItemTypeRow(item))]; }

void ItemSoundAt(int item, const SoundName& sound, double volume) {
  ProduceSound(sound, items.iX[Row(item)], items.iY[Row(item)], volume);
}

// A still item starts to wobble; one already in another state keeps it.
void Wobble(int item) {
  const std::size_t i = Row(item);
  if (items.iAnim[i] != kItemStill) return;
  items.iAnim[i] = kItemWobble;
  items.iAnimTim[i] = 0;
}

// iBroken outlasts the state: a wreck hit later moves on to kItemKnocked, so tests for a wreck
// must read iBroken and not iAnim.
void Smash(int item) {
  const std::size_t i = Row(item);
  items.iAnim[i] = kItemSmash;
  items.iAnimTim[i] = 0;
  items.iBroken[i] = 1;
}

// Undoes both ends of the carrying link. The carrier's end is cleared only if it still names this
// item, so someone who has since picked up another keeps it.
void CarrierLetsGo(int item) {
  const std::size_t i = Row(item);
  const int carrier = items.iCarrier[i];
  if (PersonInScene(carrier) && players.pCarrying[Row(carrier)] == item)
    players.pCarrying[Row(carrier)] = 0;
  items.iCarrier[i] = 0;
}

// A person above a wreck's base sinks into it and shoves it back.
void SinkIntoWreck(int person, int item) {
  // With the person at y 380 and the wreck at 400, both end at 390; the wreck's ground moves with
  // it, so its height over the ground is unchanged.
  const std::size_t n = Row(person), i = Row(item);
  if (items.iBroken[i] == 0 || !(players.pY[n] < items.iY[i])) return;
  players.pY[n] += 10;
  items.iY[i] -= 10;
  items.iGround[i] -= 10;
}

// The pain option scales the health lost but not the down time, which grows only for viability
// classes 1 and 2.
void HurtBy(int person, double pain, int downTimePain) {
  const std::size_t n = Row(person);
  players.pHealth[n] -= pain * opt.optPain;
  const int hitClass = AttackViable(person);
  if (hitClass == 1 || hitClass == 2) players.pDT[n] += AddDT(downTimePain);
}

void Bleed(double size, double x, double y, double z) {
  CreateSpurt(kStyleBlood, size, 0, Rnd(-90, 0), x, y, z);
}

// The blame of scenery a body smashes: whoever knocked it there, unless that is the user.
int Blamed(int person) {
  const int attacker = players.pAttacker[Row(person)];
  return attacker > 0 && attacker != players.matchPlayer ? attacker : person;
}

// Height in the scene of the limb that strikes. No limb, or one out of range, means the feet. A
// drawn limb is converted back from its screen clip; otherwise it is estimated from the scale: a
// head at scale 80 with the feet at 400 gives 400 - 120 + 25 = 305.
double CheckHeight(int person, int limb) {
  const std::size_t n = Row(person);
  if (limb <= 0 || limb > no_limbs) return players.pY[n];
  const platform::Clip* clip = players.pLimb[n][Row(limb)];
  if (clip != nullptr) return ZoomedY(clip->y) + 25;
  const double above = limb == kHead ? 150 : -kHipOffsetY;
  return players.pY[n] - above * players.pScale[n] / 100 + 25;
}

double HeadTop(int person) {
  const std::size_t n = Row(person);
  const platform::Clip* head = players.pLimb[n][kHead];
  if (head != nullptr) return ZoomedY(head->y);
  return players.pY[n] - 150 * players.pScale[n] / 100;
}

// The striking point, taken once per FindSmashes call: y is the limb's height and z the ground
// line. Hits may shift the person's own pY, but the reach tests that follow keep using these
// values.
struct Check {
  int person, landing;
  double x, y, z;
};

// The deeper the overlap, the farther the push: with reachX 90 and the item 40 to the right,
// across is 50 and the target lies 80 further right; at the very edge of reach it is 30. Items
// that are stacked, carried or ridden stay put.
void Push(const Check& c, int item, double reachX) {
  const std::size_t i = Row(item);
  if (items.iStacked[i] != 0 || items.iCarrier[i] != 0 || items.iRider[i] != 0) return;
  const std::size_t n = Row(c.person);
  const double across = reachX - std::abs(items.iX[i] - players.pX[n]);
  items.iPushX[i] =
      players.pX[n] < items.iX[i] ? items.iX[i] + 30 + across : items.iX[i] - 30 - across;
  const double apart = std::abs(items.iGround[i] - players.pGround[n]);
  items.iPushY[i] = players.pGround[n] < items.iGround[i] ? items.iY[i] + (Depth(item) - apart)
                                                          : items.iY[i] - (20 - apart);
  ItemPushLimits(item);
  items.iPushTim[i] = 5;
}

// The body meets one item in reach; returns the pain before the after-effects.
double MeetItem(const Check& c, int item, double reachX, double reachY) {
  // A wreck is only knocked about, for plain damage. An intact item may catch the body on top;
  // failing that, a coin toss decides between a wobble with a push for plain damage and a smash
  // for double.
  const std::size_t n = Row(c.person), i = Row(item);
  if (items.iBroken[i] != 0) {
    ItemSoundAt(item, Crash(item), 0.25 + RandomUnit() / 2);
    items.iAnim[i] = kItemKnocked;
    items.iAnimTim[i] = 0;
    return Damage(item);
  }
  // Only a landing of 1 or -1 can end on top, half the time, and only near the middle: with the
  // item's ground at 400 and reachY 60, the body must be between 310 and 370 and within half of
  // reachX.
  if ((c.landing == 1 || c.landing == -1) && Rnd(0, 1) == 0 && players.pGrappling[n] == 0 &&
      players.pAnim[n] != kJumping && items.iStacked[i] == 0 &&
      items.iGround[i] - 1.5 * reachY < c.y && c.y < items.iGround[i] - 0.5 * reachY &&
      std::abs(c.x - items.iX[i]) < reachX / 2) {
    platform::Log("Placed on table at ground " + std::to_string(ToWhole(items.iGround[i])) +
                  " from impactY of " + std::to_string(ToWhole(c.y)));
    LandOnItem(c.person, item, c.landing);
    // The person now belongs to the item, so the hold is dropped at both ends.
    const int mover = players.pGrappler[n];
    if (PersonInScene(mover)) players.pGrappling[Row(mover)] = 0;
    players.pGrappler[n] = 0;
    return Damage(item);
  }
  if (Rnd(0, 1) == 0) {
    ItemSoundAt(item, sounds.sItem, 1);
    ItemSoundAt(item, sounds.sThud, 1);
    Wobble(item);
    Push(c, item, reachX);
    return Damage(item);
  }
  ItemSoundAt(item, Crash(item), 0.5 + RandomUnit() / 2);
  const int blamed = Blamed(c.person);
  // Blamed never names the user for someone else's fall, so this needs the user's own body to
  // break the set with no other attacker on record.
  if (blamed == players.matchPlayer && ItemTypeRow(item) == kTelevision) DisturbTV(blamed, item);
  Smash(item);
  platform::Log("P" + std::to_string(c.person) + " smashes item " + std::to_string(item) + " (" +
                itemTypes.iName[Row(ItemTypeRow(item))] + ", stock " +
                std::to_string(items.iStockID[i]) + ") in state " +
                std::to_string(players.pAnim[n]));
  return 2 * Damage(item);
}

void SmashItems(const Check& c) {
  auto& p = players;
  const std::size_t n = Row(c.person);
  const int anim = p.pAnim[n];
  // Falls in states 80 to 83 reach 20 further on each side in height and depth, though not in
  // width.
  const double margin = BigFall(anim) ? 20 : 0;
  for (int item = 1; item <= Items(); ++item) {
    const std::size_t i = Row(item);
    if (!(ItemSting(c.person, item) > 0 || c.landing == kPressedDown)) continue;
    // What the person stands or sits on is no obstacle; ShakePlatform handles the item underfoot.
    if (p.pPlatform[n] == 100 + item || p.pSeat[n] == item) continue;
    const bool broken = items.iBroken[i] != 0;
    double reachX = 1.5 * Width(item);
    if (broken && ItemTypeRow(item) == kLadder) reachX *= 2;
    // A wreck lies flat, so its reach comes from its depth: depth 10 gives 30, while a standing
    // item of height 100 gives 110.
    const double reachY = broken ? (Depth(item) + 5) * 2 : Height(item) + 10;
    if (!(std::abs(c.x - items.iX[i]) < reachX && items.iY[i] - reachY - margin < c.y &&
          c.y < items.iY[i] + 20 + margin && items.iGround[i] - (Depth(item) + 10) - margin < c.z &&
          c.z < items.iGround[i] + 20 + margin))
      continue;
    if ((!broken && c.landing == kPressedDown) || (broken && anim == kRiding) ||
        items.iAnim[i] == kItemThrown || items.iAnim[i] == kItemBounced)
      continue;

    // MeetItem may break the item, and the steps below read iBroken afresh: the body sinks into a
    // new wreck at once, and a pane that shatters now already cuts.
    double pain = MeetItem(c, item, reachX, reachY);
    CarrierLetsGo(item);
    SinkIntoWreck(c.person, item);
    PainSound(c.person, 1);
    if (c.landing == kPressedDown) pain = ToWhole(pain / 2);
    const bool burning = items.iFire[i] > 0;
    if (burning) ItemSoundAt(item, sounds.sIgnite, 1);
    // Fire and glass together still double only once. A pane with damage 50 that breaks costs 100
    // for the smash, then 200.
    if (burning || (items.iBroken[i] != 0 && ItemTypeRow(item) == kGlassPane)) {
      pain *= 2;
      PainSound(c.person, 1);
      RiskInjury(c.person, 0, 1);
      RiskHeadDamage(c.person, 0);
      Bleed(RandomUnit(), items.iX[i], items.iY[i], items.iGround[i]);
    }
    HurtBy(c.person, pain, ToWhole(pain));
    p.pHP[n] = 0;
    RiskInjury(c.person, 0, 1);
    RiskHeadDamage(c.person, 0);
    // Without this, each later call with the body still in reach would charge the same item again.
    SetItemSting(c.person, item, 0);
    const int seat = p.pSeat[n];
    if (p.pAnim[n] == kRiding && SceneItemRow(seat)) {
      Wobble(seat);
      if (Rnd(0, 1) == 0) ChangeAnim(c.person, 4);
    }
  }
}

void StartPropWobble(std::size_t e) {
  // The animation columns may be shorter than the type column that bounds the prop loop, hence the
  // size checks. A prop already wobbling keeps its timer.
  if (e >= weaps.weapAnim.size() || e >= weaps.weapAnimTim.size() || weaps.weapAnim[e] == 1) return;
  weaps.weapAnim[e] = 1;
  weaps.weapAnimTim[e] = 0;
}

// A knocked prop shifts; one lying on the floor stays on it, one in flight falls on.
void KnockProp(std::size_t e) {
  const bool lying = weaps.weapStacked[e] != 0 || weaps.weapY[e] >= weaps.weapGround[e];
  weaps.weapX[e] += ToWhole(RandomUnit() * 20) - 10;
  weaps.weapY[e] += ToWhole(RandomUnit() * 10) - 5;
  // The inner max keeps the upper bound from falling below the horizon, which std::clamp requires.
  if (weaps.weapStacked[e] == 0 && lying)
    weaps.weapY[e] = std::clamp(weaps.weapY[e], arena.arenaHorizon,
                                std::max(arena.arenaHorizon, arena.arenaHeight));
  // The ground must follow a lying prop: shifted up by 3 with the old ground, it would count as in
  // flight at the next knock.
  if (lying) weaps.weapGround[e] = weaps.weapY[e];
}

// Works like SmashItems for props nobody holds, except that riders touch none and skaters only one
// time in three.
void KnockProps(const Check& c) {
  auto& p = players;
  const std::size_t n = Row(c.person);
  if (p.pAnim[n] == kRiding) return;
  if (p.pAnim[n] == kSkating && Rnd(0, 2) != 0) return;
  for (int prop = 1; prop <= Props(); ++prop) {
    const std::size_t e = Row(prop);
    if (weaps.weapHolder[e] != 0 || weaps.weapY[e] < 0 || weaps.weapGround[e] < 0) continue;
    if (!(WeapSting(c.person, prop) > 0 || c.landing == kPressedDown)) continue;
    const int type = WeaponTypeOf(weaps.weapType[e]);
    const std::size_t t = Row(type);
    const double reachX = weapTypes.weapWidth[t] + 30, reach = weapTypes.weapDepth[t];
    const int table = weaps.weapStacked[e];
    const bool onItem = SceneItemRow(table) && table <= Items();
    // A prop on an item is tested against that item's ground line, and standing on the same item
    // counts as level whatever the person's own line.
    const double line = onItem ? items.iGround[Row(table)] : weaps.weapGround[e];
    const double height = onItem ? items.iGround[Row(table)] : weaps.weapY[e];
    const bool level =
        (line - reach < c.z && c.z < line + 20) || (onItem && p.pPlatform[n] == 100 + table);
    if (!(level && std::abs(c.x - weaps.weapX[e]) < reachX && height - reach < c.y &&
          c.y < height + 20))
      continue;

    ProduceSound(weapTypes.weapSound[t], weaps.weapX[e], weaps.weapY[e], 1);
    StartPropWobble(e);
    KnockProp(e);
    double pain = weapTypes.weapDamage[t];
    const bool burning = weaps.weapFire[e] > 0;
    if (burning) ProduceSound(sounds.sIgnite, weaps.weapX[e], weaps.weapY[e], 0.75);
    if (burning || type == kBagOfCoins) {
      pain *= 2;
      PainSound(c.person, 1);
      RiskInjury(c.person, 0, 1);
      RiskHeadDamage(c.person, 0);
      Bleed(RandomUnit() / 2, weaps.weapX[e], weaps.weapY[e], weaps.weapGround[e]);
    }
    if (c.landing == kPressedDown) pain = ToWhole(pain / 2);
    HurtBy(c.person, pain, ToWhole(pain));
    PainSound(c.person, 1);
    p.pHP[n] = 0;
    RiskInjury(c.person, 0, 1);
    RiskHeadDamage(c.person, 0);
    SetWeapSting(c.person, prop, 0);

    const int explode = weapTypes.weapExplode[t];
    // Explosive type 1 other than the bomb goes off one time in 11, anything else explosive one
    // time in 2.
    const int chance = weapTypes.weapExplode[t] == 1 && type != kBomb ? 10 : 1;
    if (explode > 0 && Rnd(0, chance) == 0) {
      if (onItem)
        CreateExplosion(explode, 1, 1, weaps.weapX[e], weaps.weapY[e], items.iGround[Row(table)]);
      else
        CreateExplosion(explode, 1, 1, weaps.weapX[e], weaps.weapGround[e], 0);
      // No explosion is named here, so keep this call directly after CreateExplosion.
      BlameExplosion(Blamed(c.person));
      platform::Log("P" + std::to_string(Blamed(c.person)) + " bursts prop " +
                    std::to_string(prop));
      // Comes last because the blast and the log above still need the prop's row.
      RemoveWeapon(prop);
    }
  }
}

// The falling body against everyone near it. Pain is mutual, each side losing health by the
// other's scale: a body of scale 100 on one of 80 loses 80 and costs the other 100, both times the
// pain option.
void KnockBystanders(const Check& c) {
  auto& p = players;
  const std::size_t n = Row(c.person);
  if (KnockViable(c.person) == 0 || c.landing == kPressedDown) return;
  for (int other = 1; other <= Persons(); ++other) {
    const std::size_t q = Row(other);
    if (other == c.person || p.pActive[q] <= 0 || p.pMultiSting[n][q] <= 0) continue;
    if (!(std::abs(p.pX[q] - c.x) < 50 && c.y < p.pY[q] + 20 && InLine(c.person, other, 10)))
      continue;
    const int otherClass = AttackViable(other);
    // Someone upright is hit once the body is no more than 20 above the top of the head; someone
    // in class 3 or 4 only within 50 above their base line.
    const bool counts = ((otherClass == 1 || otherClass == 2) && c.y >= HeadTop(other) - 20) ||
                        ((otherClass == 3 || otherClass == 4) && c.y >= p.pY[q] - 50);
    // A failed toss spends the sting, so this pair is not tried again until ResetStings. Someone
    // who passes the toss but is still too far below keeps the sting and is tossed for again on
    // the next call.
    if (Rnd(0, 1) == 0) {
      p.pMultiSting[n][q] = 0;
      continue;
    }
    if (!counts) continue;
    const bool grounded = otherClass >= 3;
    const SoundList& list = grounded ? sounds.sLowImpact : sounds.sHighImpact;
    // Picks entry 3 or 4 of the list; a shorter list just means silence.
    const std::size_t v = Row(3 + Rnd(0, 1));
    if (v < list.size()) ProduceSound(list[v], p.pX[q], p.pY[q], 1);
    PainSound(other, 1);
    p.pHealth[n] -= p.pScale[q] * opt.optPain;
    p.pHealth[q] -= p.pScale[n] * opt.optPain;
    p.pHP[q] = 0;
    const int hitClass = AttackViable(c.person);
    if (hitClass == 1 || hitClass == 2) p.pDT[n] += AddDT(ToWhole(p.pScale[q] / 2));
    const int seat = p.pSeat[n];
    if (p.pAnim[n] == kRiding && SceneItemRow(seat)) Wobble(seat);
    // The odds of losing pHP depend on the class: one in 3 for class 1, one in 5 for class 2.
    if ((p.pAnim[n] == kRiding || p.pAnim[n] == kSkating) && Rnd(0, hitClass * 2) == 0)
      p.pHP[n] = 0;
    ImpactChecks(0, other);
    // Up to about 50 either way from where the victim is now. It is stored after ChangeAnim, so it
    // replaces whatever the new state leaves in pStagger.
    const double pushedTo = p.pX[q] + ToWhole(RandomUnit() * 100) - 50;
    if (grounded) {
      p.pHurtTim[q] = 5;
      ChangeAnim(other, GroundReaction(other));
    } else {
      ChangeAnim(other, kStagger);
    }
    p.pStagger[q] = pushedTo;
    if (grounded && p.pY[n] < p.pY[q]) {
      p.pY[n] += 5;
      p.pY[q] -= 5;
    }
    p.pMultiSting[n][q] = 0;
    platform::Log("P" + std::to_string(c.person) + " knocks over P" + std::to_string(other));
  }
}

}  // namespace

void ResetItemStings(int person) {
  if (!ValidPersonRow(person, "ResetItemStings")) return;
  players.pSting[Row(person)] = 1;
  for (int item = 1; item <= Items(); ++item) SetItemSting(person, item, 1);
  for (int prop = 1; prop <= Props(); ++prop) SetWeapSting(person, prop, 1);
}

// Arms the person as the one who falls; stings others hold against this person are in their own
// rows and stay as they are.
void ResetStings(int person) {
  if (!ValidPersonRow(person, "ResetStings")) return;
  ResetItemStings(person);
  players.pMultiSting[Row(person)].fill(1);
}

// The limb picks the height that is tested, 0 meaning the feet. Arm the stings before a new fall,
// or things already hit are passed over.
void FindSmashes(int person, int limb, int landing) {
  if (!PersonInScene(person)) return;
  const std::size_t n = Row(person);
  const Check c{person, landing, std::trunc(players.pX[n]), std::trunc(CheckHeight(person, limb)),
                std::trunc(players.pGround[n])};
  SmashItems(c);
  KnockProps(c);
  KnockBystanders(c);
}

// A stamp or jolt on the item underfoot. It can break only when risk is above 0, and then half the
// time. With damage 50 the pain is 100 for a break or 50 for a wobble, fire adds 50, and the down
// time is worked out from 100 in each case.
void ShakePlatform(int person, int risk) {
  if (!PersonInScene(person)) return;
  auto& p = players;
  const std::size_t n = Row(person);
  if (p.pPlatform[n] <= 100) return;
  const int item = p.pPlatform[n] - 100;
  if (!SceneItemRow(item) || item > Items()) return;
  const std::size_t i = Row(item);
  double pain = 0;
  if (Rnd(0, 1) == 0 && risk > 0) {
    ItemSoundAt(item, Crash(item), 0.5 + RandomUnit() / 2);
    Smash(item);
    SinkIntoWreck(person, item);
    pain = 2 * Damage(item);
    RiskInjury(person, 0, 1);
    platform::Log("P" + std::to_string(person) + " breaks item " + std::to_string(item) +
                  " underfoot");
  } else {
    ItemSoundAt(item, sounds.sItem, 1);
    Wobble(item);
    pain = Damage(item);
    RiskInjury(person, 0, 0);
  }
  if (items.iFire[i] > 0) {
    ItemSoundAt(item, sounds.sIgnite, 1);
    pain += Damage(item);
    PainSound(person, 1);
    RiskInjury(person, 0, 1);
    RiskHeadDamage(person, 0);
  }
  CarrierLetsGo(item);
  HurtBy(person, pain, ToWhole(2 * Damage(item)));
  SetItemSting(person, item, 0);
}

// Puts a person who is on no platform onto the first intact item, in row order, whose top is near
// the feet. With the base at 400, height 80 and depth 20, the top is 320 and the feet must be
// between 300 and 340.
void LandOnItems(int person, int landing) {
  if (!PersonInScene(person)) return;
  const std::size_t n = Row(person);
  if (players.pPlatform[n] != 0) return;
  for (int item = 1; item <= Items(); ++item) {
    const std::size_t i = Row(item);
    if (items.iBroken[i] != 0) continue;
    const double top = items.iY[i] - Height(item), depth = Depth(item);
    if (!(std::abs(players.pGround[n] - items.iGround[i]) < 2 * depth &&
          std::abs(players.pX[n] - items.iX[i]) < 0.8 * Width(item) &&
          players.pY[n] >= top - depth && players.pY[n] <= top + depth))
      continue;
    // An item with an intact one stacked on it offers no free top, so the search moves on.
    bool covered = false;
    for (int other = 1; other <= Items(); ++other)
      if (other != item && items.iStacked[Row(other)] == item && items.iBroken[Row(other)] == 0)
        covered = true;
    if (covered) continue;
    LandOnItem(person, item, landing);
    return;
  }
}

// Ties the person to the item's top and picks the pose from the landing: 0 lands on the feet,
// above 0 on the back, below 0 on the front.
void LandOnItem(int person, int item, int landing) {
  if (!PersonInScene(person) || !SceneItemRow(item) || item > Items()) return;
  auto& p = players;
  const std::size_t n = Row(person), i = Row(item);
  ProduceSound(sounds.sHardFall, p.pX[n], p.pY[n], 1);
  ItemSoundAt(item, sounds.sItem, 1);
  Wobble(item);
  const double top = items.iY[i] - Height(item);
  p.pPlatform[n] = 100 + item;
  p.pPlatformY[n] = top;
  p.pPlatformZ[n] = items.iGround[i] + 2;
  p.pOldX[n] = items.iX[i];
  p.pOldY[n] = top;
  p.pBounceTarget[n] = 10;
  p.pBounceState[n] = 1;
  // A landing on the feet leaves the rest to the new state; the pose and hip settings below are
  // for lying bodies.
  if (landing == 0) {
    ChangeAnim(person, kLandOnFeet);
    return;
  }
  const int pose = landing > 0 ? kLandedOnBack : kLandedOnFront;
  p.pAnimFrame[n] = pose;
  if (landing > 0)
    SellBackFall(person);
  else
    SellFrontFall(person);
  p.pOffsetY[n] = kHipOffsetY;
  p.pLimbY[n][kHips] = GetLimbPose(poses, pose, kHips).y + kHipOffsetY;
  // Height and stagger target are written after the fall is sold, so the body ends at the item's
  // top and centre whatever those calls set.
  p.pY[n] = top;
  p.pStagger[n] = items.iX[i];
}

// Sets a loose item on the first base in row order that is near enough and fits. A base must
// itself stand on nothing, so piles are always joined at the bottom item.
void StackItem(int item, double checkX, double checkY) {
  if (opt.optStacking == 0 || !SceneItemRow(item) || item > Items()) return;
  const std::size_t i = Row(item);
  if (items.iStacked[i] != 0) return;
  const int type = ItemTypeRow(item);
  for (int base = 1; base <= Items(); ++base) {
    const std::size_t b = Row(base);
    if (base == item || items.iStacked[b] != 0 || items.iBroken[b] != 0 ||
        items.iAnim[b] == kItemThrown)
      continue;
    const int baseType = ItemTypeRow(base);
    if (!(std::abs(checkX - items.iX[b]) <= 1.5 * Width(base) &&
          items.iGround[i] >= items.iGround[b] - 1.5 * Depth(base) &&
          checkY <= items.iGround[b] + 20))
      continue;
    // Bases taller than 100 take nothing, and the item may be at most 10 wider than its base.
    if (Height(base) > 100 || Width(item) > Width(base) + 10) continue;
    // Seats go only on seats, and other items only on items that are not seats.
    if ((itemTypes.iSeat[Row(type)] > 0) != (itemTypes.iSeat[Row(baseType)] > 0)) continue;
    if (items.iRider[b] != 0 || items.iRider[i] != 0) continue;
    if (scr.gotim > 0) ItemSoundAt(item, sounds.sItem, RandomUnit() / 2);
    items.iStacked[i] = base;
    // An intact newcomer slips in directly above the base: if 3 stands on 1 and 5 is added, 5
    // points to 1 and 3 now points to 5. A broken one leaves the others as they were.
    if (items.iBroken[i] == 0)
      for (int other = 1; other <= Items(); ++other)
        if (other != item && items.iStacked[Row(other)] == base) items.iStacked[Row(other)] = item;
    return;
  }
}
