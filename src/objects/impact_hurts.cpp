/*
 * Adds the harm of a held prop or of costume material to a blow, each through its own entry point
 * that settles the pain and hands it to one shared step for health, balance and down time. The
 * prop path divides by its level, so 2 means half, while the material path multiplies by it.
 * Sounds, blood and smoke go with the harm, and a prop that can explode may do so at the end of
 * its blow, which takes it out of play.
 */
#include "objects/impact_hurts.h"

#include <array>
#include <cstddef>

#include "animation/state_predicates.h"
#include "bodies/condition.h"
#include "bodies/dressing.h"
#include "bodies/player.h"
#include "combat/down_time.h"
#include "combat/impacts.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/explosions.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/spurts.h"
#include "platform/display.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/camera.h"

namespace {

constexpr int kBomb = 28, kGrenade = 63, kSlamMove = 424;
constexpr int kPowerStat = 2;
constexpr std::array<int, 6> kBladeTypes = {17, 18, 38, 52, 53, 59};

// Both ends are excluded: 1200 is not between 1200 and 1400, but 1201 is.
bool Between(int v, int low, int high) { return v > low && v < high; }

// The world height of the head as last drawn; a figure never drawn stands upright, scaled.
double HeadHeight(std::size_t n) {
  // Without a head sprite, a figure at scale 80 has its head taken as 120 above its feet.
  const platform::Clip* head = players.pLimb[n][3];
  if (head != nullptr) return ZoomedY(head->y);
  return players.pY[n] - 150 * players.pScale[n] / 100;
}

const SoundName& Listed(const SoundList& list, int i) {
  // Static, so the reference returned for an index outside the list stays valid after the call.
  static const SoundName none;
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)]
                                                             : none;
}

void SmokeAtHead(std::size_t n) {
  CreateSpurt(kStyleSmokeLight, RandomUnit(), 0, 0, players.pX[n], HeadHeight(n),
              players.pGround[n] + Rnd(-1, 1));
}

void BloodAtHead(std::size_t n) {
  CreateSpurt(kStyleBlood, 0.1 + RandomUnit() / 2, 0, Rnd(1, 360), players.pX[n], HeadHeight(n),
              players.pGround[n] + 1);
}

// Health and balance fall by the pain; an upright or low victim stays down longer.
void Hurt(int victim, double pain) {
  const std::size_t n = PlayerRow(victim);
  // No floor is applied here, so both values can drop below zero.
  players.pHealth[n] -= pain;
  players.pHP[n] -= pain;
  const int hitClass = AttackViable(victim);
  if (hitClass == 1 || hitClass == 2) players.pDT[n] += AddDT(ToWhole(pain));
}

bool HasBeam(int prop) {
  // Indexes without a check: the caller must pass a real prop, as WeaponImpact does by testing the
  // type first.
  const platform::Clip* sprite = weaps.weapSprite[static_cast<std::size_t>(prop)];
  return sprite != nullptr && sprite->Child("Beam") != nullptr;
}

}  // namespace

bool BladeProp(int type) {
  for (const int blade : kBladeTypes)
    if (type == blade) return true;
  return false;
}

void WeaponImpact(int striker, int victim, int contact, double level) {
  // Level is a divisor below, so zero and negative values must stop here.
  if (!PersonInScene(striker) || !PersonInScene(victim) || level <= 0) return;
  const std::size_t s = PlayerRow(striker), n = PlayerRow(victim);
  const int w = players.pHolding[s];
  const int type = PropType(w);
  if (type == 0) return;
  const int anim = players.pAnim[s];
  if (PropWear(w) != 0 && !Between(anim, 1200, 1400)) return;
  const std::size_t t = static_cast<std::size_t>(type);
  const bool beam = HasBeam(w);
  const bool burning = PropFire(w) > 0;
  // A beam weapon is silent here, since its sound is played at the victim further down.
  if (!beam) ProduceSound(WeaponSound(type), players.pX[s], players.pY[s], 1 / level);

  // Damage 50 at level 2 gives 25; fire or a beam makes it 50, and both together still double it
  // only once.
  double pain = ToWhole(weapTypes.weapDamage[t] / level);
  if (burning || beam) {
    if (beam) ProduceSound(Listed(sounds.sLaserImpact, Rnd(1, 2)), players.pX[n], players.pY[n], 1);
    if (burning) ProduceSound(sounds.sIgnite, players.pX[n], players.pY[n], 0.75);
    pain *= 2;
    PainSound(victim, 1);
    RiskHeadDamage(victim, 1);
    RiskInjury(victim, 0, -1);
    SmokeAtHead(n);
  }
  Hurt(victim, pain);
  // The head risk shrinks with the level, while a body contact shows a spurt instead.
  if (contact == 1)
    RiskHeadDamage(victim, ToWhole(1 / level));
  else
    ImpactSpurt(victim, 1);
  // Only an exactly full blow adds this injury risk, on top of the one from fire or a beam.
  if (level == 1) RiskInjury(victim, 0, -1);
  if (BladeProp(type)) BloodAtHead(n);
  if (type == kPropWater) SpurtFromLimb(striker, 10, 0, kStyleWater, RandomUnit() / 2);
  if (type == kPropBeer) SpurtFromLimb(striker, 10, 0, kStyleBrown, RandomUnit() / 2);

  // A larger number means rarer explosions: a bomb starts at 2, a flying attack makes it 6 and
  // burning halves that to 3; other props go 10, 30, 15.
  int chance = type == kBomb || type == kGrenade ? 2 : 10;
  if (Between(anim, 1000, 1300) || anim == kSlamMove) chance *= 3;
  if (burning) chance = chance / 2;
  const int explode = weapTypes.weapExplode[t];
  if (sceneObjects.no_explosions > 0 && explode > 0 && Rnd(0, chance) == 0) {
    // The last 0 makes the victim's ground line the explosion's own ground. The blame must follow
    // at once because it applies to the latest explosion, and the prop goes last because its
    // position is read first.
    CreateExplosion(explode, 1, 1, PropX(w), players.pGround[n], 0);
    BlameExplosion(striker);
    RemoveWeapon(w);
  }
}

void MaterialImpact(int source, int victim, int limb, double level) {
  if (!PersonInScene(source) || !PersonInScene(victim)) return;
  // Limb 0 stands for whichever limb the source's present attack uses.
  const int m = limb > 0 ? FindMaterial(source, limb) : AttackMaterial(source);
  if (m == kMaterialNone) return;
  const std::size_t s = PlayerRow(source), n = PlayerRow(victim);
  auto sound = [&](const SoundName& name) {
    ProduceSound(name, players.pX[s], players.pY[s], RndDec(level / 2, level));
  };
  if (m == kMaterialMetal) sound(sounds.sMetalShield);
  if (m == kMaterialFire) {
    sound(sounds.sIgnite);
    SmokeAtHead(n);
  }
  if (m == kMaterialBlade) {
    sound(sounds.sBlade);
    sound(sounds.sStab);
    BloodAtHead(n);
  }
  // Any material but none hurts, even one without a sound here: Power 80 at level 0.5 costs 40.
  const double pain = ToWhole(players.pStat[s][kPowerStat] * level);
  Hurt(victim, pain);
  RiskInjury(victim, 0, -1);
}
