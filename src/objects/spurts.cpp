/*
 * Plays two rings of reused clips, one for liquid squirts and smoke puffs and one for floor
 * puddles. LoadSpurts and LoadPools must run first, since the slots are counted from the state
 * tables; each create call then overwrites the slot filled longest ago. SpurtCycle and PoolCycle
 * advance the active slots by a tick, and a squirt that plays out may lay a puddle through
 * CreatePool. SetSpurtParentID and SetSpurtSpeed act on the slot named by spurtRotor, so they must
 * directly follow the create call they belong to.
 */
#include "objects/spurts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "bodies/draw_list.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "core/display_utilities.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "objects/explosions.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "platform/display.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/camera.h"

namespace {

constexpr double kFarOff = -1000, kFarDepth = 1000;
constexpr double kGone = 0.05;                           // a pool below this in any measure is gone
// A puddle at alpha 0.75 takes about 930 ticks to fade to kGone, but one of size 0.5 shrinks to it
// in about 450, so small puddles end by size first.
constexpr double kDryAlpha = 0.00075, kDrySize = 0.001;  // per tick
constexpr double kWipeAlpha = 0.0075, kWipeSize = 0.01;  // per tick of wiping
constexpr int kWipeReach = 25;
constexpr int kSmokeFollowTicks = 7;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// The look of the spurts and puddles (spread, sizes, timers, their sound's volume) is drawn
// from a stream of its own, so that a seeded run plays the same at every effects level and
// with or without gore. Held for the length of a call; calls made inside share it.
class EffectDraws {
 public:
  EffectDraws() {
    // Only the outermost guard swaps the streams. An inner one that did so would save the effects
    // stream as if it were the run's.
    if (spurts.effectDrawsDepth++ > 0) return;
    run_ = TakeRandomSnapshot();
    if (!spurts.effectDrawsStarted) {
      spurts.effectDraws = run_;
      spurts.effectDraws.s[0] ^= 0x5f3759df9e3779b9ULL;  // apart from the run's own numbers
      spurts.effectDrawsStarted = true;
    }
    RestoreRandomSnapshot(spurts.effectDraws);
  }
  ~EffectDraws() {
    if (--spurts.effectDrawsDepth > 0) return;
    // The effects stream is kept where it stopped, so the next call goes on from there, and the
    // run's stream returns to where it was before the guard.
    spurts.effectDraws = TakeRandomSnapshot();
    RestoreRandomSnapshot(run_);
  }
  // A copy would lower the depth a second time and break the pairing of swaps.
  EffectDraws(const EffectDraws&) = delete;
  EffectDraws& operator=(const EffectDraws&) = delete;

 private:
  RandomSnapshot run_{};
};

// The table's length limits the count too: with the one-element table found before loading or
// after removal the result is 0, even if the scene asks for 40.
int Built(const std::vector<int>& states, int count) {
  const int built = static_cast<int>(states.size()) - 1;
  return std::clamp(count, 0, std::max(built, 0));
}
int SpurtSlots() { return Built(spurts.spurtState, sceneObjects.no_spurts); }
int PoolSlots() { return Built(spurts.poolState, sceneObjects.no_pools); }

bool Smoke(int style) { return style >= kStyleSmokeLight; }

int RandomSign() { return 1 - 2 * Rnd(0, 1); }

bool GoreRefuses(int style) { return style == kStyleBlood && opt.optGore == 0; }

int NextSlot(int& rotor, int slots) {
  // With 3 slots the rotor runs 1, 2, 3, 1. A rotor left over from a longer ring also falls back
  // to 1, which matters because loading does not reset it.
  rotor = rotor >= slots || rotor < 0 ? 1 : rotor + 1;
  return rotor;
}

// The scene point of a clip on the stage.
void ScenePoint(const platform::Clip* clip, double* x, double* y) {
  *x = ZoomedX(clip->x);
  *y = ZoomedY(clip->y);
}

// The camera offset is added before scaling: x 100 with camX -40 and zoom 2 lands at 120.
void PlaceClip(platform::Clip* clip, double x, double y) {
  if (clip == nullptr) return;
  clip->x = (cam.camX + x) * cam.camZoom;
  clip->y = (cam.camY + y) * cam.camZoom;
}

// Only the state and visibility change. The slot's other values stay readable, and LiquidStep
// still uses them to lay the puddle.
void EndSpurt(int s) {
  spurts.spurtState[Row(s)] = 0;
  if (platform::Clip* sprite = spurts.spurtSprite[Row(s)]) sprite->visible = false;
}

void EndPool(int s) {
  spurts.poolState[Row(s)] = 0;
  if (platform::Clip* sprite = spurts.poolSprite[Row(s)]) sprite->visible = false;
}

// The limb clip a liquid follows, while it still is that person's limb.
platform::Clip* ParentLimb(int s) {
  const auto i = Row(s);
  platform::Clip* parent = spurts.spurtParent[i];
  const int p = spurts.spurtParentPerson[i], limb = spurts.spurtParentLimb[i];
  if (parent == nullptr || !PersonInScene(p) || limb < 1 || limb > no_limbs) return nullptr;
  // The stored pointer is compared, not followed, until it matches the person's present limb,
  // because the clip it named may be gone.
  return players.pLimb[Row(p)][Row(limb)] == parent ? parent : nullptr;
}

// Where a puff's parent puts it: a person's head, or a prop's flame.
bool SmokeParentPoint(int id, double* x, double* y) {
  if (id > 0 && id < 100) {
    if (!PersonInScene(id)) return false;
    const platform::Clip* head = players.pLimb[Row(id)][kHead];
    if (head == nullptr) return false;
    ScenePoint(head, x, y);
    return true;
  }
  // An id of 203 gives prop 3. An id of 0, meaning no parent, gives -200 and is refused, as are
  // 100 to 200.
  const int e = id - kPropParent;
  if (e < 1 || e > sceneObjects.no_weaps || Row(e) >= weaps.weapSprite.size()) return false;
  const platform::Clip* sprite = weaps.weapSprite[Row(e)];
  const platform::Clip* flame = sprite != nullptr ? sprite->Child("Flame") : nullptr;
  if (flame == nullptr) return false;
  const double offset = flame->x * weaps.weapDir[Row(e)];
  const int holder = weaps.weapHolder[Row(e)];
  if (holder > 0) {
    if (!PersonInScene(holder)) return false;
    const platform::Clip* hand = players.pLimb[Row(holder)][kRightHand];
    if (hand == nullptr) return false;
    ScenePoint(hand, x, y);
    *x += AdvanceX(hand->rotation + 100, offset);
    *y += AdvanceY(hand->rotation + 100, offset);
    return true;
  }
  *x = weaps.weapX[Row(e)] + offset;
  *y = weaps.weapY[Row(e)] + flame->y;
  return true;
}

void LiquidStep(int s) {
  auto& S = spurts;
  const auto i = Row(s);
  // At speed 2 the nine frames last 5 to 9 ticks; at speed 1 they last exactly 9.
  S.spurtTim[i] = std::min(S.spurtTim[i] + Rnd(1, S.spurtSpeed[i]), kSpurtFrames);
  if (S.spurtSprite[i] != nullptr) S.spurtSprite[i]->GotoFrame(S.spurtTim[i]);
  if (S.spurtTim[i] >= kSpurtFrames) {
    EndSpurt(s);
    // Half of the finished squirts try to leave a puddle, and CreatePool still refuses those whose
    // drawn size is 0.1 or less.
    if (Rnd(0, 1) == 0) {
      const int style = S.spurtType[i];
      const double size = S.spurtSize[i] * RandomUnit() * (style == kStyleBlood ? 2 : 1);
      // The puddle lands ahead of the squirt by up to 50 times its size: at size 0.5, up to 25
      // units. Its y is the ground line, not the height of the squirt.
      const double x = S.spurtX[i] + Rnd(0, 50 * S.spurtSize[i]) * S.spurtDir[i];
      CreatePool(style, size, x, S.spurtZ[i]);
    }
  }
  // This follows the puddle step, so a puddle is placed from the position of the tick before.
  if (const platform::Clip* limb = ParentLimb(s)) ScenePoint(limb, &S.spurtX[i], &S.spurtY[i]);
  PlaceClip(S.spurtSprite[i], S.spurtX[i], S.spurtY[i]);
}

void SmokeStep(int s) {
  auto& S = spurts;
  const auto i = Row(s);
  S.spurtTim[i] = std::min(S.spurtTim[i] + 1, kSmokeFrames);
  platform::Clip* sprite = S.spurtSprite[i];
  if (sprite != nullptr) sprite->GotoFrame(S.spurtTim[i]);
  if (S.spurtTim[i] >= kSmokeFrames) EndSpurt(s);
  // A puff follows its parent for the first 7 of its 14 frames and then hangs where it is. A
  // parent that cannot be found leaves the position unchanged.
  if (S.spurtTim[i] <= kSmokeFollowTicks)
    SmokeParentPoint(S.spurtParentID[i], &S.spurtX[i], &S.spurtY[i]);
  PlaceClip(sprite, S.spurtX[i], S.spurtY[i]);
  // Starting between 0.25 and 0.75, a puff fades out in about 5 to 15 ticks, often before its last
  // frame. The last subtraction can pass below zero, hence the clamp on the next line.
  if (S.spurtAlpha[i] > 0) S.spurtAlpha[i] -= 0.05;
  if (sprite != nullptr) sprite->SetAlpha(std::max(S.spurtAlpha[i], 0.0));
}

void ScalePool(int s) {
  auto& S = spurts;
  const auto i = Row(s);
  if (platform::Clip* sprite = S.poolSprite[i]) {
    // The scale is rebuilt from the stored size each time, so drying and a changed zoom both show.
    // The sign of poolDir mirrors the clip.
    sprite->scaleX = S.poolSizeX[i] * S.poolDir[i] * cam.camZoom;
    sprite->scaleY = S.poolSizeY[i] * cam.camZoom;
    sprite->SetAlpha(S.poolAlpha[i]);
  }
}

bool PoolGone(int s) {
  const auto i = Row(s);
  return spurts.poolAlpha[i] < kGone || spurts.poolSizeX[i] < kGone || spurts.poolSizeY[i] < kGone;
}

template <class T>
void Assign(std::vector<T>& table, std::size_t size, T value) {
  table.assign(size, value);
}

}  // namespace

void LoadSpurts() {
  auto& S = spurts;
  const int n = std::max(sceneObjects.no_spurts, 0);
  const auto size = Row(n + 1);
  Assign(S.spurtType, size, kStyleBlood);
  Assign(S.spurtState, size, 0);
  Assign(S.spurtTim, size, 0);
  Assign(S.spurtSpeed, size, 2);
  Assign(S.spurtX, size, kFarOff);
  Assign(S.spurtY, size, kFarDepth);
  Assign(S.spurtZ, size, kFarDepth);
  Assign(S.spurtDir, size, 0);
  Assign(S.spurtAngle, size, 0.0);
  Assign(S.spurtSize, size, 1.0);
  Assign(S.spurtAlpha, size, 0.0);
  // The type is spelled out because nullptr alone would make the compiler deduce two different
  // types for T.
  Assign<platform::Clip*>(S.spurtParent, size, nullptr);
  Assign(S.spurtParentPerson, size, 0);
  Assign(S.spurtParentLimb, size, 0);
  Assign(S.spurtParentID, size, 0);
  Assign<platform::Clip*>(S.spurtSprite, size, nullptr);
  Assign(S.spurtLogID, size, -1);
  for (int s = 1; s <= n; ++s) {
    platform::Clip* clip = platform::Stage().AddChild(platform::CreateClip("SpurtFX"));
    clip->SetAlpha(0);
    clip->visible = false;
    PlaceClip(clip, kFarOff, kFarDepth);
    S.spurtSprite[Row(s)] = clip;
    LogEntity(clip, kFarDepth * 1000);
    // The entry's number is read straight after logging; another entity logged in between would
    // leave the slot tied to the wrong entry.
    S.spurtLogID[Row(s)] = drawList.no_entities;
  }
  S.spurtMade = false;
}

void LoadPools() {
  // The mirroring below is random, so the guard keeps the number of pool slots from shifting the
  // run's own draws.
  const EffectDraws draws;
  auto& S = spurts;
  const int n = std::max(sceneObjects.no_pools, 0);
  const auto size = Row(n + 1);
  Assign(S.poolType, size, 0);
  Assign(S.poolState, size, 0);
  Assign(S.poolX, size, kFarOff);
  Assign(S.poolY, size, kFarDepth);
  Assign(S.poolDir, size, 1);
  Assign(S.poolSizeX, size, 1.0);
  Assign(S.poolSizeY, size, 1.0);
  Assign(S.poolAlpha, size, 0.0);
  Assign<platform::Clip*>(S.poolSprite, size, nullptr);
  Assign(S.poolLogID, size, -1);
  for (int s = 1; s <= n; ++s) {
    platform::Clip* clip = platform::Stage().AddChild(platform::CreateClip("PuddleFX"));
    LogEntity(clip, 100 - s);
    S.poolLogID[Row(s)] = drawList.no_entities;
    clip->SetAlpha(0);
    clip->visible = false;
    S.poolDir[Row(s)] = Rnd(0, 1) == 0 ? 1 : -1;
    PlaceClip(clip, kFarOff, kFarDepth);
    S.poolSprite[Row(s)] = clip;
  }
}

void CreateSpurt(int style, double size, double dir, double angle, double displayX, double displayY,
                 double displayZ) {
  const EffectDraws draws;
  auto& S = spurts;
  // Cleared before the refusals below, so that a tag after a refused call cannot land on an
  // earlier spurt.
  S.spurtMade = false;
  const int slots = SpurtSlots();
  // The negated comparison also refuses a size that is not a number. All refusals come before
  // NextSlot, so they use up no slot.
  if (scr.screen != ScreenId::kGame || slots == 0 || !(size > 0.1) || GoreRefuses(style)) return;
  const int s = NextSlot(S.spurtRotor, slots);
  const auto i = Row(s);
  // A slot may hold liquid one time and smoke the next, so its clip is fitted to the kind first.
  // The sprite is read only afterwards, as the slot's pointer may have changed.
  FitEffectClip(S.spurtSprite[i], Smoke(style) ? "SmokeFX" : "SpurtFX", S.spurtLogID[i]);
  platform::Clip* sprite = S.spurtSprite[i];
  const bool smoke = Smoke(style);
  if (!smoke) {
    ProduceSound(sounds.sBleed, displayX, displayY, RandomUnit() * 0.2);
    const EffectTint tint = StyleTint(style);
    ChangeColour(sprite, tint.r, tint.g, tint.b);
    S.spurtAlpha[i] = style == kStyleFoam || style == kStyleYellow ? 0.5 : 0.75;
    sprite->blendMode = platform::BlendMode::kNormal;
  } else {
    ChangeColour(sprite, 1, 1, 1);
    S.spurtAlpha[i] = 0.25 + RandomUnit() * 0.5;
    sprite->blendMode =
        style == kStyleSmokeLight ? platform::BlendMode::kScreen : platform::BlendMode::kDifference;
  }
  sprite->SetAlpha(S.spurtAlpha[i]);
  const int d = dir > 0 ? 1 : dir < 0 ? -1 : RandomSign();
  // The zoom enters the scale only here; the cycle renews the position but not the scale.
  sprite->scaleX = size * d * cam.camZoom;
  sprite->scaleY = size * cam.camZoom;
  sprite->rotation = angle;
  sprite->visible = true;
  sprite->GotoFrame(1);

  S.spurtType[i] = style;
  S.spurtState[i] = 1;
  S.spurtTim[i] = 0;
  S.spurtSpeed[i] = 2;
  S.spurtX[i] = displayX;
  S.spurtY[i] = displayY;
  S.spurtZ[i] = displayZ > 0 ? displayZ : displayY;
  S.spurtDir[i] = d;
  S.spurtAngle[i] = angle;
  S.spurtSize[i] = size;
  // The slot still carries the parents of its last spurt. Without this reset the new one would
  // jump to them on its first step.
  S.spurtParent[i] = nullptr;
  S.spurtParentPerson[i] = S.spurtParentLimb[i] = 0;
  S.spurtParentID[i] = 0;
  SetEntityDepth(S.spurtLogID[i], S.spurtZ[i] * 1000);
  PlaceClip(sprite, displayX, displayY);
  S.spurtMade = true;
}

void SpurtFromLimb(int person, int limb, int dir, int style, double size) {
  const EffectDraws draws;
  if (SpurtSlots() == 0 || !PersonInScene(person) || limb < 1 || limb > no_limbs) return;
  const auto n = Row(person);
  platform::Clip* clip = players.pLimb[n][Row(limb)];
  if (clip == nullptr) return;
  int d = 0;
  double angleOffset = 0, sideOffset = 0;
  if (dir == 0) {
    d = RandomSign();
    angleOffset = Rnd(-45, 45);
  } else {
    const int pose = players.pAnimFrame[n];
    const bool known = pose >= 0 && Row(pose) < poses.frameD.size();
    const int mirror = known && poses.frameD[Row(pose)][Row(limb)] < 0 ? -1 : 1;
    // Three signs are multiplied: a limb mirrored in the pose (-1) on a person facing left (-1)
    // with dir 1 gives 1. An unknown pose counts as not mirrored.
    d = mirror * (players.pDir[n] < 0 ? -1 : 1) * (dir < 0 ? -1 : 1);
    angleOffset = sideOffset = 10 * d;
  }
  // One unit beyond the person's ground line draws the spurt in front of the body; -10 puts a
  // backward one from the hips behind it.
  double depthOffset = 1;
  if (limb == kHips) {
    if (dir == -1) {
      depthOffset = -10;
      angleOffset += 15 * d;
    }
    // For a backward spurt from the hips with d at 1 the offset is 10 + 15 + 0 to 35, so 25 to 60
    // degrees.
    angleOffset += Rnd(0, 35) * d;
  }
  double x = 0, y = 0;
  ScenePoint(clip, &x, &y);
  x += sideOffset;
  const double ground = players.pGround[n] + depthOffset;
  const bool smoke = Smoke(style);
  CreateSpurt(style, size, d, smoke ? 0 : clip->rotation + angleOffset, x, y, ground);
  // After a refusal spurtRotor still names an older spurt, which must not be tied to this limb.
  if (!spurts.spurtMade) return;
  const auto s = Row(spurts.spurtRotor);
  if (smoke) {
    // A puff is tied to the person, whose head it follows, and not to the limb it was made at.
    SetSpurtParentID(person);
  } else {
    spurts.spurtParent[s] = clip;
    spurts.spurtParentPerson[s] = person;
    spurts.spurtParentLimb[s] = limb;
  }
  if (dir != 0) SetSpurtSpeed(1);
}

void SetSpurtParentID(int id) {
  if (spurts.spurtMade) spurts.spurtParentID[Row(spurts.spurtRotor)] = id;
}

void SetSpurtSpeed(int speed) {
  if (spurts.spurtMade) spurts.spurtSpeed[Row(spurts.spurtRotor)] = speed;
}

void ImpactSpurt(int person, int limb) {
  const EffectDraws draws;
  // About half of the hits spray a random style from 2 to 6, whether or not the person bleeds.
  if (Rnd(0, 1) == 0) {
    const int style = Rnd(2, 6);
    SpurtFromLimb(person, limb, 0, style, RandomUnit() * 0.5);
  }
  if (!PersonInScene(person)) return;
  const int blood = players.pBlood[Row(person)];
  // The chance grows with the value: at 3, draws of 1, 2 and 3 pass, three in four. Values outside
  // 1 to 4 give no blood.
  if (blood >= 1 && blood <= 4 && opt.optGore > 0 && Rnd(1, 4) <= blood)
    SpurtFromLimb(person, limb, 0, kStyleBlood, RandomUnit() * 0.5);
}

void CreatePool(int style, double size, double displayX, double displayY) {
  const EffectDraws draws;
  auto& S = spurts;
  const int slots = PoolSlots();
  if (slots == 0 || !(size > 0.1) || GoreRefuses(style)) return;
  const int s = NextSlot(S.poolRotor, slots);
  const auto i = Row(s);
  platform::Clip* sprite = S.poolSprite[i];
  const EffectTint tint = StyleTint(style);
  ChangeColour(sprite, tint.r, tint.g, tint.b);
  const bool thin = style == kStyleFoam || style == kStyleWater || style == kStyleYellow;
  S.poolAlpha[i] = thin ? 0.5 : 0.75;
  S.poolDir[i] = Rnd(0, 1) == 0 ? 1 : -1;
  // Width and height are drawn apart, each 0.75 to 1.25 times the size, so puddles differ in
  // shape.
  S.poolSizeX[i] = size * (0.75 + RandomUnit() * 0.5);
  S.poolSizeY[i] = size * (0.75 + RandomUnit() * 0.5);
  S.poolType[i] = style;
  S.poolState[i] = 1;
  S.poolX[i] = displayX;
  // A puddle may not lie beyond the floor's far edge: with the horizon at 200, a y of 150 becomes
  // 200.
  S.poolY[i] = std::max(displayY, arena.arenaHorizon);
  if (sprite != nullptr) {
    sprite->visible = true;
    // Position and scale are set here without the zoom, which is left to ZoomOffset at the end.
    sprite->x = cam.camX + S.poolX[i];
    sprite->y = cam.camY + S.poolY[i];
    sprite->scaleX = S.poolSizeX[i] * S.poolDir[i];
    sprite->scaleY = S.poolSizeY[i];
    sprite->SetAlpha(S.poolAlpha[i]);
    ZoomOffset(sprite);
  }
}

void CleanPuddles(int /*person*/, double x, double y) {
  auto& S = spurts;
  const int wx = ToWhole(x), wy = ToWhole(y);
  for (int s = 1; s <= PoolSlots(); ++s) {
    const auto i = Row(s);
    if (S.poolState[i] != 1) continue;
    // The reach is a square, and a puddle exactly 25 away on either axis is left alone.
    if (std::abs(S.poolX[i] - wx) >= kWipeReach || std::abs(S.poolY[i] - wy) >= kWipeReach)
      continue;
    // Wiping works ten times as fast as drying and adds to it. The clip shows the change at the
    // next PoolCycle, through ScalePool.
    S.poolAlpha[i] -= kWipeAlpha;
    S.poolSizeX[i] -= kWipeSize;
    S.poolSizeY[i] -= kWipeSize;
    if (PoolGone(s)) EndPool(s);
  }
}

void SpurtCycle() {
  // One guard spans the whole pass; those inside CreatePool then only raise and lower the depth.
  const EffectDraws draws;
  for (int s = 1; s <= SpurtSlots(); ++s) {
    if (spurts.spurtState[Row(s)] != 1) continue;
    if (Smoke(spurts.spurtType[Row(s)]))
      SmokeStep(s);
    else
      LiquidStep(s);
  }
}

void PoolCycle() {
  auto& S = spurts;
  const bool moved =
      cam.camX != cam.camOldX || cam.camY != cam.camOldY || cam.camZoom != cam.camOldZoom;
  for (int s = 1; s <= PoolSlots(); ++s) {
    const auto i = Row(s);
    if (S.poolState[i] != 1) continue;
    // A puddle does not move in the scene, so its clip is placed again only when the camera has
    // shifted or zoomed.
    if (moved) PlaceClip(S.poolSprite[i], S.poolX[i], S.poolY[i]);
    if (S.poolAlpha[i] > 0) S.poolAlpha[i] -= kDryAlpha;
    if (S.poolSizeX[i] > 0) S.poolSizeX[i] -= kDrySize;
    if (S.poolSizeY[i] > 0) S.poolSizeY[i] -= kDrySize;
    ScalePool(s);
    if (PoolGone(s)) EndPool(s);
  }
}

void RemoveSpurts() {
  RemoveEffectClips(spurts.spurtSprite);
  // No slots until the next scene builds them: nothing may reach for the clips that went.
  spurts.spurtState.assign(1, 0);
  std::fill(spurts.spurtParent.begin(), spurts.spurtParent.end(), nullptr);
}

void RemovePools() {
  RemoveEffectClips(spurts.poolSprite);
  spurts.poolState.assign(1, 0);
}
