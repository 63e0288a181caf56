// What a shot of the ring hits along its path, and what the hit does: people are hurt, pushed,
// frozen or bleed (unless they parry, block or avoid it); items rock, smash or catch fire; other
// shots met on the way are stopped with a ricochet; the floor and the scene's edges stop it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "animation/animation_frame.h"
#include "animation/pain_poses.h"
#include "animation/state_predicates.h"
#include "bodies/condition.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "combat/down_time.h"
#include "combat/impacts.h"
#include "conversations/promo_opportunities.h"
#include "core/random.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/item_use.h"
#include "objects/projectiles.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/spurts.h"
#include "platform/display.h"
#include "platform/log.h"
#include "storylines/defeat.h"
#include "storylines/relationships.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/camera.h"

namespace {

// Row numbers start at 1 in the loops below; a negative one would wrap to a huge index, so it must
// be ruled out first.
std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// Result codes of the sweep besides a person (1..999) and an item (minus its number).
constexpr int kNothing = 0, kStopped = 1000, kAboveScene = 1001, kPastRight = 1002,
              kPastFront = 1003, kPastLeft = 1004;
constexpr int kMachineGunStrike = 1182, kGuard = 60 + 1, kStagger = 60;
constexpr int kGuardGesture = 1167, kBlockedPose = 1154;
// kLadder has to match the ladder's row in the item table; the other two are types of held props.
constexpr int kLadder = 3, kKnifeType = 18, kLaserSword = 59;
constexpr int kBlockShield = 2, kBlockParry = 3, kBlockAvoided = 4;
constexpr int kBloodStyle = 5;

// The finders share one of these and change it in turn. The sign and size of the code say what was
// met: 7 is person 7, -7 is item 7, and 1000 upwards is a stop with no target.
struct Impact {
  double x = 0, y = 0;
  int code = kNothing;
};

void Ricochet(double x, double y) {
  ProduceSound(SoundVariant(sounds.sRicochet, Rnd(1, 2)), x, y, RndDec(0.5, 1));
}

// People at the impact point; a later one replaces an earlier one and is met where the earlier
// moved the point.
void FindPeople(int s, int accuracy, Impact& at) {
  const auto& B = bullets;
  const auto& P = players;
  const auto i = Row(s);
  const int shooter = B.bulletSource[i];
  const int kind = B.bulletType[i];
  // These shots can pass over someone who has only just gone down; see the hit class below.
  const bool quick = kind == kShotBullet || BeamShot(kind) ||
                     (PersonInScene(shooter) && P.pAnim[Row(shooter)] == kMachineGunStrike);
  for (int v = 1; v <= P.no_plays; ++v) {
    const auto n = Row(v);
    if (v == shooter || P.pActive[n] <= 0) continue;
    // A team-mate's band is narrower, never wider: one outside the whole band is missed.
    const double off = std::abs(B.bulletZ[i] - P.pGround[n]);
    // Tested with the full band before the team is looked up, so TeamMates is asked only about
    // people who could be hit.
    if (!(off < accuracy)) continue;
    int band = accuracy;
    if (PersonInScene(shooter) && TeamMates(shooter, v) > 0) band = ToWhole(band / 2.0);
    if (!(off < band)) continue;
    // y grows downwards, so this spans from a quarter of the person's scale above the head (25 at
    // scale 100) down to the feet.
    if (!(at.y > ShotHeadHeight(v) - 0.25 * P.pScale[n] && at.y <= P.pY[n])) continue;
    if (OnScreen(P.pX[n], P.pY[n], 100) == 0 || RisingImmunity(v) != 0) continue;
    int hitClass = AttackViable(v);
    const int anim = P.pAnim[n];
    const bool lowDown = anim == 68 || anim == 69 || anim == 100 || anim == 101;
    // For a quick shot a person on the ground is no target in the low poses or in the first ticks
    // of a pose, up to 5. Class 0 matches none of the branches below.
    if (quick && (hitClass == 3 || hitClass == 4) && (lowDown || P.pAnimTim[n] <= 5)) hitClass = 0;
    const double dx = std::abs(at.x - P.pX[n]);
    // The width of the target grows with the class: at scale 100 a hit needs the point within 20,
    // 40 or 60 of the person. The first branch moves the point to the person's middle line, the
    // others lower it towards the floor.
    if ((hitClass == 1 || hitClass == 2) && dx < 0.2 * P.pScale[n]) {
      at.code = v;
      at.x = P.pX[n];
    } else if (hitClass == 3 && dx < 0.4 * P.pScale[n]) {
      at.code = v;
      at.y = (at.y + P.pY[n]) / 2;
    } else if (hitClass == 4 && dx < 0.6 * P.pScale[n]) {
      at.code = v;
      at.y = P.pY[n];
    }
  }
}

void FindItems(int s, int accuracy, Impact& at) {
  const auto& B = bullets;
  const auto i = Row(s);
  const int shooter = B.bulletSource[i];
  // Standing on item n is stored as platform 100 + n, so this gives n back and the shooter's own
  // footing is not hit. Platform 0 gives -100, which matches no item.
  const int standsOn = PersonInScene(shooter) ? players.pPlatform[Row(shooter)] - 100 : 0;
  for (int n = 1; n <= sceneObjects.no_items && SceneItemRow(n); ++n) {
    const auto k = Row(n);
    const auto t = Row(ItemTypeRow(n));
    const bool broken = items.iBroken[k] > 0;
    const double width = itemTypes.iWidth[t] * (broken && ItemTypeRow(n) == kLadder ? 2 : 1);
    // A broken item lies flat, so twice its depth stands in for its height: a table is 50 + 10 =
    // 60 high whole and 2 * 10 + 10 = 30 broken.
    const double height = (broken ? 2 * itemTypes.iDepth[t] : itemTypes.iHeight[t]) + 10;
    const double ground = items.iGround[k];
    // The footprint reaches back by the item's depth and forward by the accuracy alone, as the
    // ground line is its front.
    if (!(B.bulletZ[i] > ground - (itemTypes.iDepth[t] + accuracy) &&
          B.bulletZ[i] < ground + accuracy))
      continue;
    if (n == standsOn || std::abs(at.x - items.iX[k]) > width) continue;
    if (at.y < items.iY[k] - height || at.y > items.iY[k]) continue;
    if (OnScreen(items.iX[k], items.iY[k], width) == 0) continue;
    const int state = items.iAnim[k];
    // An item in the middle of breaking or being knocked lets the shot through.
    if (state == kItemSmash || state == kItemKnocked) continue;
    if (state == kItemThrown || state == kItemBounced) {
      // An item in flight stops the shot but takes no harm, since this code names no item.
      at.code = kStopped;
      continue;
    }
    // This replaces a person found at the same step, so an item there takes the shot. A later item
    // replaces an earlier one and is measured from the halfway point: a shot at 100 and an item at
    // 140 meet at 120.
    at.code = -n;
    at.x = (at.x + items.iX[k]) / 2;
  }
}

// A rival shot is met at its tip, a bullet only at the rival's root, a thrown shot 25 ahead.
void FindShots(int s, int accuracy, Impact& at) {
  const auto& B = bullets;
  const auto i = Row(s);
  const int kind = B.bulletType[i];
  auto heldArrow = [&](int k) {
    return B.bulletType[Row(k)] == kShotArrow &&
           (B.bulletState[Row(k)] == kShotFed || B.bulletState[Row(k)] == kShotUnfed);
  };
  // An arrow in either of these two states neither stops other shots nor is stopped by them.
  if (heldArrow(s)) return;
  for (int k = 1; k <= kBulletSlots; ++k) {
    const auto o = Row(k);
    if (k == s || B.bulletState[o] <= 0 || heldArrow(k)) continue;
    double ahead = B.bulletLength[o] + LaserOffset(k);
    if (kind == kShotBullet) ahead = 0;
    if (ThrownShot(kind)) ahead = 25;
    const double rx = B.bulletX[o] + AdvanceX(B.bulletAngle[o], ahead);
    const double ry = B.bulletY[o] + AdvanceY(B.bulletAngle[o], ahead);
    if (!(std::abs(B.bulletZ[o] - B.bulletZ[i]) < accuracy)) continue;
    if (std::abs(rx - at.x) < 25 && std::abs(ry - at.y) < 25) {
      Ricochet(at.x, at.y);
      // The rival shot ends at the meeting point and the search goes on, so one shot can end
      // several.
      EndBullet(k, at.x, at.y);
      at.code = kStopped;
    }
  }
}

void FindFloorAndEdges(int s, Impact& at) {
  const auto i = Row(s);
  const double z = bullets.bulletZ[i];
  // bulletZ is the shot's line on the floor, and a point lower on the screen than that has reached
  // the ground.
  if (at.y > z) {
    at.y = z;
    at.code = kStopped;
  }
  // An arrow is exempt, so it can go on above the scene.
  if (at.y < -100 && bullets.bulletType[i] != kShotArrow) {
    at.y = -100;
    at.code = kAboveScene;
  }
  if (at.y > arena.arenaHeight + 100) {
    at.y = arena.arenaHeight + 100;
    at.code = kPastFront;
  }
  // The later tests replace the earlier ones. A shot that reaches the floor and is also past a
  // side gets the side's code, and FindBulletImpacts then ends it without sound.
  if (at.x < -100) {
    at.x = -100;
    at.code = kPastLeft;
  }
  if (at.x > arena.arenaWidth + 100) {
    at.x = arena.arenaWidth + 100;
    at.code = kPastRight;
  }
}

void ImpactSound(int s, const Impact& at) {
  const auto i = Row(s);
  switch (bullets.bulletType[i]) {
    case kShotBullet:
      // A bullet that hits a person is left out here, because HitPerson picks the sound by whether
      // it was blocked.
      if (at.code < 0 || at.code == kStopped) Ricochet(at.x, at.y);
      break;
    case kShotLaser:
    case kShotLightning:
      ProduceSound(SoundVariant(sounds.sLaserImpact, Rnd(1, 2)), at.x, at.y, 1);
      break;
    case kShotFlame: {
      ProduceSound(sounds.sExpire, at.x, at.y, 1);
      // The draws are made one by one because C++ leaves the order of a call's arguments open, and
      // the random sequence would depend on it.
      const int style = Rnd(10, 11);
      const double size = RandomUnit();
      const double ground = bullets.bulletZ[i] + Rnd(-1, 1);
      CreateSpurt(style, size, 0, 0, at.x, at.y, ground);
      break;
    }
    case kShotArrow:
      ProduceSound(sounds.sArrowImpact, at.x, at.y, 1);
      break;
    case kShotStar:
      ProduceSound(WeaponSound(kKnifeType), at.x, at.y, 0.5);
      break;
    default:
      break;
  }
}

int HeldType(int v) {
  const int e = players.pHolding[Row(v)];
  // An empty hand or a number past the end of the prop list counts as type 0, which Block takes as
  // unarmed.
  if (e < 1 || Row(e) >= weaps.weapType.size()) return 0;
  return WeaponTypeOf(weaps.weapType[Row(e)]);
}

int Block(int s, int v) {
  const auto& P = players;
  const auto& B = bullets;
  const auto n = Row(v);
  const int shooter = B.bulletSource[Row(s)];
  const int kind = B.bulletType[Row(s)];
  const double D = P.pStat[n][3];
  int block = 0;
  const int type = HeldType(v);
  const double shooterX = PersonInScene(shooter) ? P.pX[Row(shooter)] : B.bulletX[Row(s)];
  // Props help only against a shot from the side the person faces, and only in hit classes 1 and
  // 2. If the shooter is not in the scene, the shot's own place decides the side.
  if (type > 0 && Facing(v, shooterX) && AttackViable(v) <= 2) {
    const bool guarding =
        P.pAnim[n] == kGuard || (P.pTaunt[n] > 0 && P.pTauntFrame[n] == kGuardGesture);
    const bool ready = Rnd(0, 3) > 0 || guarding;
    // A higher D widens the range, so a draw of 0, which fails, comes up less often.
    const bool skilled = Rnd(0, ToWhole(D / 10)) > 0;
    const bool swings =
        weapTypes.weapHold[Row(type)] == 1 || weapTypes.weapTaunt[Row(type)] == kGuardGesture;
    if (ready && skilled && swings) block = kBlockParry;
    // Tested after the parry, so a shield that succeeds replaces it.
    if (weapTypes.weapHold[Row(type)] == -2 && Rnd(0, ToWhole(D / 5)) > 0) block = kBlockShield;
  }
  if ((kind == kShotBullet || kind == kShotArrow) && D >= 125) {
    // Avoiding needs no prop and no facing. The first draw runs up to 100 at D 125 but only to 25
    // at D 200, so it falls below the second far more often.
    const int dodge = Rnd(0, 225 - D);
    if (dodge < Rnd(25, 100)) block = kBlockAvoided;
  }
  // Ice is stopped only by a shield or a parry; an avoided shot becomes a hit again.
  if (B.bulletColour[Row(s)] == kShotIce && block != kBlockShield && block != kBlockParry)
    block = 0;
  return block;
}

// Gives the sign for pushes along x: an angle of 90 gives 1, 270 gives -1.
double Blast(int s) {
  const double angle = CleanAngle(bullets.bulletAngle[Row(s)]);
  return angle >= 0 && angle < 180 ? 1 : -1;
}

void HitPerson(int s, int v, const Impact& at) {
  auto& P = players;
  const auto& B = bullets;
  const auto i = Row(s);
  const auto n = Row(v);
  const int shooter = B.bulletSource[i];
  const int kind = B.bulletType[i];
  const bool ice = B.bulletColour[i] == kShotIce;
  const bool known = PersonInScene(shooter);
  platform::Log("P" + std::to_string(shooter) + "'s shot hits P" + std::to_string(v));

  if (known) RiskShotPromos(shooter, v);  // a team-mate shot by or at the user has words for it

  const double D = P.pStat[n][3];
  // The block is settled before any harm is done, so a blocked shot costs no health.
  const int block = Block(s, v);
  const double blast = Blast(s);
  if (block > 0) {
    Ricochet(at.x, at.y);
    if (block == kBlockShield) ProduceSound(sounds.sMetalShield, at.x, at.y, RndDec(0.5, 1));
    if (block == kBlockParry) {
      const int type = HeldType(v);
      const SoundName sound =
          type == kLaserSword ? SoundVariant(sounds.sLaserImpact, Rnd(1, 2)) : WeaponSound(type);
      ProduceSound(sound, at.x, at.y, RndDec(0.5, 1));
    }
    // An avoided shot leaves the person's pose and place as they were; the other blocks force the
    // guard pose and a shove of 10.
    if (block == kBlockAvoided) return;
    ImpactChecks(shooter, v);
    ChangeAnim(v, kGuard);
    P.pHurtTim[n] = Rnd(2, 5);
    P.pSell[n] = kBlockedPose;
    P.pStagger[n] = P.pX[n] + 10 * blast;
    return;
  }

  if (kind == kShotBullet) {
    ProduceSound(sounds.sStab, at.x, at.y, 1);
    const SoundName& thud = SoundVariant(sounds.sLowImpact, Rnd(1, 2));
    ProduceSound(thud, at.x, at.y, RandomUnit());
  }
  if (kind == kShotLaser || kind == kShotWeb || kind == kShotLightning)
    ProduceSound(SoundVariant(sounds.sHighImpact, Rnd(1, 5)), at.x, at.y, 1);
  if (kind == kShotFlame)
    ProduceSound(SoundVariant(sounds.sHighImpact, Rnd(1, 5)), at.x, at.y, 0.5);
  PainSound(v, 1);

  const int power = B.bulletPower[i];
  // D softens the pain and power multiplies it: D 100 and power 2 give (200 - 50) * 2 = 300.
  int pain = ToWhole(200 - D / 2);
  pain = ToWhole(pain * power);
  const bool sharp = kind == kShotBullet || kind == kShotArrow || kind == kShotStar;
  // A rare lucky draw, open only to sharp shots with power above 1, raises the pain further: 300
  // times 4 is 1200.
  if (sharp && power > 1 && Rnd(0, 10) == 0) pain = ToWhole(pain * Rnd(2, 10));
  P.pHealth[n] -= pain;
  P.pHP[n] -= pain;
  InstantDeath(v);
  // The hit class must be read before ChangeAnim below puts the person in another pose. Someone
  // already on the ground or protected while rising keeps the old down time.
  if (AttackViable(v) <= 2 && RisingImmunity(v) == 0) P.pDT[n] = GetDT(v, pain);

  if (!ice && kind != kShotWeb) {
    const double size = 0.1 + RandomUnit() * 0.5;
    const int angle = Rnd(1, 360);
    CreateSpurt(kBloodStyle, size, 0, angle, at.x, at.y, P.pGround[n] + 1);
    RiskInjury(v, 0, 1);
    // A stronger shot gives a second chance of injury.
    if (power > 1) RiskInjury(v, 0, 1);
  }
  ImpactChecks(shooter, v);
  // A person on the ground gets a ground reaction instead of being made to stagger upright.
  ChangeAnim(v, AttackViable(v) >= 3 ? GroundReaction(v) : kStagger);
  P.pHurtTim[n] = ToWhole((200 - D) / 25);
  P.pSell[n] = GetSellAnim(v, 1);
  P.pSellTim[n] = 0;

  const int reel = ToWhole(200 - D);
  // With D 100 the push is drawn from 25 to 100, and a higher D shortens it.
  int push = Rnd(ToWhole(reel / 4.0), reel);
  if (kind == kShotLaser) push = ToWhole(push * RndDec(0.5, 2));
  if (kind == kShotFlame) push = ToWhole(push * RndDec(0.5, 1));
  if (kind == kShotRocket) push = ToWhole(push * RndDec(1, 2));
  // pHP has already lost the pain, so someone who still has some left is moved a quarter as far
  // (80 becomes 20), while one brought to 0 takes the full push.
  if (P.pHP[n] > 0) push = ToWhole(push / 4.0);
  P.pStagger[n] = P.pX[n] + push * blast;

  if (ice) {
    ProduceSound(sounds.sIce, at.x, at.y, 1);
    // Taken last, so the frame held is the one the reaction above has left, not the one before the
    // hit.
    P.pFreezeFrame[n] = P.pAnimFrame[n];
  }
}

void HitItem(int s, int n) {
  const auto i = Row(n);
  const int kind = bullets.bulletType[Row(s)];
  const double x = items.iX[i], y = items.iY[i];
  // A whole, still item may get away with a rocking. One that is already moving or broken goes
  // straight to the harder branch.
  if (items.iBroken[i] <= 0 && items.iAnim[i] == kItemStill && Rnd(0, 1) == 0) {
    ProduceSound(sounds.sItem, x, y, RndDec(0.5, 1));
    items.iAnim[i] = kItemWobble;
    items.iAnimTim[i] = 0;
    // A stacked item rocks in place; pushing it would slide it off what it rests on.
    if (items.iStacked[i] == 0) {
      items.iPushX[i] = x + 10 * Blast(s);
      items.iPushY[i] = y;
      items.iPushTim[i] = 5;
    }
  } else {
    ProduceSound(itemTypes.iSound[Row(ItemTypeRow(n))], x, y, RndDec(0.5, 1));
    // An item breaks once; after that, hits only knock the pieces about.
    if (items.iBroken[i] > 0) {
      items.iAnim[i] = kItemKnocked;
    } else {
      items.iAnim[i] = kItemSmash;
      items.iBroken[i] = 1;
    }
    items.iAnimTim[i] = 0;
    // -1 means this kind of shot never starts a fire. Otherwise the fire needs a draw of 0, so a
    // larger number makes it rarer: flame is likeliest, a bullet least likely.
    int chance = -1;
    if (kind == kShotBullet) chance = 6;
    if (kind == kShotLaser || kind == kShotLightning) chance = 2;
    if (kind == kShotFlame) chance = 1;
    if (chance >= 0 && Rnd(0, chance) == 0) IgniteItem(n);
  }
  // A hit item drops from the carrier's hands. Both links must go together, or the person would go
  // on carrying an item that no longer names a carrier.
  if (const int carrier = items.iCarrier[i]; carrier != 0) {
    if (PersonInScene(carrier)) players.pCarrying[Row(carrier)] = 0;
    items.iCarrier[i] = 0;
  }
}

}  // namespace

double ShotHeadHeight(int person) {
  const auto n = Row(person);
  // The head clip's drawn height is turned back into scene units. Without a clip the head is taken
  // as one scale above the feet: pY 400 at scale 100 gives 300.
  if (const platform::Clip* head = players.pLimb[n][Row(kHead)]) return ZoomedY(head->y);
  return players.pY[n] - players.pScale[n];
}

// Samples the path outwards from the shot and stops at the first step that meets something, so
// near targets shield far ones.
void FindBulletImpacts(int slot) {
  if (!bullets.bulletBuilt || slot < 1 || slot > kBulletSlots) return;
  const auto& B = bullets;
  const auto i = Row(slot);
  const int kind = B.bulletType[i];
  const bool thrown = ThrownShot(kind);
  // A thrown shot is tested at a single point. The others advance 25 at a time, 1250 at most.
  const int steps = thrown ? 1 : 50;
  double reachMax = kind == kShotBullet ? 600 : B.bulletLength[i] + LaserOffset(slot);
  if (thrown) reachMax = B.bulletLength[i] * B.bulletScale[i];
  const int shooter = B.bulletSource[i];
  const double fromX = PersonInScene(shooter) ? players.pX[Row(shooter)] : B.bulletX[i];

  Impact at;
  for (int k = 1; k <= steps; ++k) {
    double reach = thrown ? reachMax : 25.0 * k;
    const bool last = reach >= reachMax;
    // The last step is cut to the exact reach: a length of 110 is tested at 25, 50, 75, 100 and
    // 110.
    if (last) reach = reachMax;
    // A fresh point and code for each step, because the finders move the point.
    at = {B.bulletX[i] + AdvanceX(B.bulletAngle[i], reach),
          B.bulletY[i] + AdvanceY(B.bulletAngle[i], reach), kNothing};
    int accuracy = kind == kShotBullet ? 20 : 10;
    // Each full 100 passed from the shooter takes 1 off the depth band: a bullet 350 away has 20 -
    // 3 = 17. At most 9 is lost, so a band of 10 never falls below 1.
    for (int d = 100; d <= 900; d += 100)
      if (std::abs(at.x - fromX) > d) --accuracy;
    FindPeople(slot, accuracy, at);
    FindItems(slot, accuracy, at);
    // Other shots and the floor count only if no person or item was met at this step.
    if (at.code == kNothing) FindShots(slot, accuracy, at);
    if (at.code == kNothing) FindFloorAndEdges(slot, at);
    if (at.code != kNothing || last) break;
  }
  if (at.code == kNothing) return;
  // The calls below still read the slot's type, colour, power and angle, so EndBullet has to leave
  // those in place.
  EndBullet(slot, at.x, at.y);
  // A shot that left the scene ends without a sound or a target.
  if (at.code >= kAboveScene) return;
  ImpactSound(slot, at);
  if (at.code > 0 && at.code < kStopped) HitPerson(slot, at.code, at);
  if (at.code < 0) HitItem(slot, -at.code);
}
