/*
 * Runs a ring of explosion slots whose clips are made at scene load and reused in turn.
 * CreateExplosion takes the next slot, plays its sounds, throws spurts and sets up the clip;
 * BlameExplosion then names the cause for that same slot. ExplosionCycle steps the live slots, and
 * early in a slot's life Blast looks for people, items, props and cells in reach. Everything goes
 * through the shared explosions tables, where slot 0 is unused. LoadExplosions needs
 * sceneObjects.no_explosions set first, and after RemoveExplosions there are no slots until it
 * runs again.
 */
#include "objects/explosions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "animation/animation_frame.h"
#include "animation/state_predicates.h"
#include "bodies/condition.h"
#include "bodies/draw_list.h"
#include "bodies/player.h"
#include "combat/down_time.h"
#include "combat/impacts.h"
#include "control/alerts.h"
#include "core/display_utilities.h"
#include "core/options.h"
#include "core/random.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "objects/held_props.h"
#include "objects/item_types.h"
#include "objects/item_use.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/spurts.h"
#include "platform/display.h"
#include "storylines/defeat.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/camera.h"
#include "world/fixtures.h"
#include "world/lighting.h"
#include "world/tunnels.h"

namespace {

constexpr int kStagger = 60, kStaggerPose = 29, kFirstThrow = 80, kLastThrow = 83;
constexpr int kGroundHurtTicks = 4;
constexpr int kNotHittable = 0, kKneeling = 3, kLying = 4;
// Compared with exTim, which reads 1 on the first ExplosionCycle after creation, so the blast
// lands on the second cycle and the puddles on the eighth.
constexpr int kBlastTick = 2, kPuddleTick = 8;
constexpr double kFarOff = -1000, kFarDepth = 1000;

// The drawn width the blast reaches on either side at size 1, and its reach in depth and height.
constexpr double kPersonReach = 100, kItemReach = 80, kPropReach = 90;
// Both scale with exSizeY, while the reaches across scale with exSizeX.
constexpr double kDepthReach = 30, kHeightReach = 130;

struct StyleRow {
  int style;
  EffectTint tint;
};
// clang-format off
constexpr StyleRow kStyleTints[] = {
  {kStyleFoam,   {1, 1, 1}},
  {kStyleWater,  {0.75, 0.85, 1}},
  {kStyleBrown,  {0.65, 0.4, 0.15}},
  {kStyleBlood,  {0.85, 0, 0}},
  {kStyleYellow, {0.9, 0.8, 0}},
  {kStyleGreen,  {0, 0.7, 0}},
  {kStyleBlack,  {0.05, 0.05, 0.05}},
  {kStylePotion, {0.9, 0.5, 1}},
};
// clang-format on

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// Usable slots: the scene's count, held to what the tables really have. Slot 0 is not counted, so
// tables of 1 row, as RemoveExplosions leaves them, give 0, and so do empty ones.
int Slots() {
  const int built = static_cast<int>(explosions.exState.size()) - 1;
  return std::clamp(sceneObjects.no_explosions, 0, std::max(built, 0));
}

bool Splash(int style) { return style >= kStyleFoam; }

const char* ClipClass(int style) {
  if (style == kStyleAirFire) return "HighExplosion";
  if (style >= kStyleFoam) return "SplashFX";
  return "GroundExplosion";
}

// Turns the slot's world position into a display one, so it has to be repeated as the camera
// moves: at camX -100 and zoom 2, exX 300 is drawn at 400.
void Place(int s) {
  platform::Clip* sprite = explosions.exSprite[Row(s)];
  if (sprite == nullptr) return;
  sprite->x = (cam.camX + explosions.exX[Row(s)]) * cam.camZoom;
  sprite->y = (cam.camY + explosions.exY[Row(s)]) * cam.camZoom;
}

// Foam gets both a half-volume explosion and a splash, the other liquids breaking glass and a
// splash. Only fire alerts people to the spot; a style in none of these tests is silent.
void Sounds(int style, double x, double y, double ground) {
  if (FireStyle(style)) {
    ProduceSound(sounds.sExplode, x, y, 1);
    AlertToLocation(0, ToWhole(x), ToWhole(ground), 1);
  }
  if (style == kStyleFoam) ProduceSound(sounds.sExplode, x, y, 0.5);
  const bool liquid = style == kStyleWater || style == kStyleBrown || style == kStylePotion;
  if (liquid) ProduceSound(sounds.sGlass, x, y, 1);
  if (liquid || style == kStyleFoam) ProduceSound(sounds.sSplash, x, y, 1);
  if (style == kStyleBlood) ProduceSound(sounds.sBleed, x, y, 1);
}

// Foam passes both tests, so it throws five puffs and then one spurt of its own style.
void SprayAndSmoke(int style, double x, double y, double ground) {
  // Each draw in its own statement, so that they come in the order written.
  if (FireStyle(style) || style == kStyleFoam) {
    for (int k = 0; k < 5; ++k) {
      const int smoke = Rnd(10, 11);
      const double size = RndDec(0.5, 1.5);
      const int angle = Rnd(-45, 45);
      CreateSpurt(smoke, size, 0, angle, x, y, ground + Rnd(-1, 1));
    }
  }
  if (style >= kStyleFoam) {
    const double size = 0.5 + RandomUnit();
    const int angle = Rnd(-90, 0);
    CreateSpurt(style, size, 0, angle, x, y, ground + Rnd(-1, 1));
  }
}

// Near the centre: within the width range across, 30 in depth and 130 in height, by size.
bool Near(int s, double x, double ground, double y, double width) {
  const auto i = Row(s);
  return Reached(x, explosions.exX[i], width * explosions.exSizeX[i]) &&
         Reached(ground, explosions.exGround[i], kDepthReach * explosions.exSizeY[i]) &&
         Reached(y, explosions.exY[i], kHeightReach * explosions.exSizeY[i]);
}

// Caught in the blast, a person is freed from any move, hurt, and staggers or is thrown away.
void BlastPerson(int s, int person) {
  auto& P = players;
  const auto n = Row(person);
  const auto i = Row(s);
  const int style = explosions.exType[i];
  // Read before anything below changes the person, because the later branches depend on how they
  // stood when the blast came.
  const int hitClass = AttackViable(person);
  PainSound(person, 1);
  if (FireStyle(style)) {
    RiskHeadDamage(person, 1);
    RiskInjury(person, 0, 1);
  }
  P.pBlind[n] = Rnd(0, 200);
  // With a stat of 50 and a draw of 8 this is 150 * 8 = 1200; exSizeX 1.5 makes it 1800, and a
  // splash takes a third of that, 600.
  int pain = ToWhole((200 - P.pStat[n][3]) * Rnd(5, 10));
  pain = ToWhole(pain * explosions.exSizeX[i]);
  if (Splash(style)) pain = ToWhole(pain / 3.0);
  P.pHealth[n] -= pain;
  P.pHP[n] = 0;
  P.pDT[n] = GetDT(person, pain);
  InstantDeath(person);
  ImpactChecks(explosions.exCause[i], person);
  // Links between grapplers are held on both sides, so each partner still in the scene is reset
  // along with this person; a link left on one side would tie someone to a hold that has ended.
  if (hitClass == kNotHittable) {
    if (const int mover = P.pGrappler[n]; PersonInScene(mover)) {
      ChangeAnim(mover, 0);
      P.pGrappling[Row(mover)] = 0;
    }
    P.pGrappler[n] = 0;
    if (const int victim = P.pGrappling[n]; PersonInScene(victim)) {
      ChangeAnim(victim, 0);
      P.pGrappler[Row(victim)] = 0;
    }
    P.pGrappling[n] = 0;
  }
  if (hitClass == kKneeling || hitClass == kLying) {
    ChangeAnim(person, GroundReaction(person));
    P.pHurtTim[n] = kGroundHurtTicks;
  } else {
    ChangeAnim(person, kStagger);
    P.pSell[n] = kStaggerPose;
  }
  // One chance in two for fire and one in three for a splash. A throw replaces the reaction chosen
  // above, even for someone already on the ground.
  if ((FireStyle(style) && Rnd(0, 1) == 0) || (Splash(style) && Rnd(0, 2) == 0))
    ChangeAnim(person, Rnd(kFirstThrow, kLastThrow));
  // The target lies away from the centre: at x 320 with the blast at 300, a draw of 100 at size 1
  // gives 420. Someone exactly on the centre goes left.
  const double away = Rnd(50, 150) * explosions.exSizeX[i];
  P.pStagger[n] = P.pX[n] > explosions.exX[i] ? P.pX[n] + away : P.pX[n] - away;
  P.pLandX[n] = P.pStagger[n];
  P.pLandY[n] = 0;
}

void ItemSound(int n, double volume) {
  const auto i = Row(n);
  ProduceSound(itemTypes.iSound[Row(ItemTypeRow(n))], items.iX[i], items.iY[i], volume);
}

// Smashed (always by fire, half the time by a splash), lit, pushed away or shaken loose.
void BlastItem(int s, int n) {
  const auto i = Row(n);
  const int style = explosions.exType[Row(s)];
  const double sizeX = explosions.exSizeX[Row(s)];
  if (FireStyle(style) || (Splash(style) && Rnd(0, 1) == 0)) {
    // An item that is already broken is only knocked, and more quietly; an intact one breaks here.
    if (items.iBroken[i] > 0) {
      ItemSound(n, 0.25 + RandomUnit() * 0.5);
      items.iAnim[i] = kItemKnocked;
    } else {
      ItemSound(n, 0.5 + RandomUnit() * 0.5);
      items.iAnim[i] = kItemSmash;
      items.iBroken[i] = 1;
    }
    items.iAnimTim[i] = 0;
    if (FireStyle(style) && Rnd(0, 1) == 0) IgniteItem(n);
    // Tested after the ignite draw, so it sees a fire started just now, and before the carrier is
    // cleared below, so an item in someone's hands is not pushed.
    if (items.iStacked[i] == 0 && items.iCarrier[i] == 0 && items.iFire[i] <= 0) {
      const double across = Rnd(0, 100) * sizeX;
      items.iPushX[i] =
          items.iX[i] > explosions.exX[Row(s)] ? items.iX[i] + across : items.iX[i] - across;
      const double deep = Rnd(0, 30) * sizeX;
      items.iPushY[i] =
          items.iGround[i] > explosions.exGround[Row(s)] ? items.iY[i] + deep : items.iY[i] - deep;
      ItemPushLimits(n);
      items.iPushTim[i] = 5;
    }
    if (const int carrier = items.iCarrier[i]; carrier != 0) {
      if (PersonInScene(carrier)) players.pCarrying[Row(carrier)] = 0;
      items.iCarrier[i] = 0;
    }
  }
  // Foam and water cut a longer burn to 1 rather than 0; a brown splash leaves the fire alone.
  if ((style == kStyleFoam || style == kStyleWater) && items.iFire[i] > 1) items.iFire[i] = 1;
}

// A loose prop is tossed away and hurts nobody on its way; fire may light even a held one.
void BlastProp(int s, int e) {
  const auto i = Row(e);
  const int style = explosions.exType[Row(s)];
  const double sizeX = explosions.exSizeX[Row(s)];
  const int type = weaps.weapType[i];
  if (weaps.weapHolder[i] == 0 && (FireStyle(style) || (Splash(style) && Rnd(0, 1) == 0))) {
    ProduceSound(WeaponSound(type), weaps.weapX[i], weaps.weapY[i], 0.25 + RandomUnit() * 0.5);
    weaps.weapAnim[i] = weaps.weapAnimTim[i] = 0;
    // Negative is upward, since y grows downward: a draw of 15 at size 1 gives -15.
    weaps.weapGravity[i] = -(Rnd(10, 20) * sizeX);
    const double flight = Rnd(5, 15) * sizeX;
    weaps.weapFlight[i] = weaps.weapX[i] > explosions.exX[Row(s)] ? flight : -flight;
    for (int p = 1; p <= players.no_plays; ++p) SetWeapSting(p, e, 0);
  }
  // A type outside the table counts as not flammable instead of being read out of range.
  const bool flammable = type >= 0 && Row(type) < weapTypes.weapFlammable.size() &&
                         weapTypes.weapFlammable[Row(type)] > 0;
  if (FireStyle(style) && flammable && weaps.weapFire[i] <= 0 && Rnd(0, 1) == 0) IgniteWeapon(e);
  if ((style == kStyleFoam || style == kStyleWater) && weaps.weapFire[i] > 1) weaps.weapFire[i] = 1;
}

// Acts on locked cells only, and its reach does not grow with the blast. Depth is measured from
// cellY + cellHeight: with 100 + 50 = 150, a blast at ground 170 counts and one at 180 does not,
// as 30 is not below 30.
void BlastCells(int s) {
  const auto i = Row(s);
  for (int c = 1; c <= fixtures.no_cells && c <= kCells; ++c) {
    const auto k = Row(c);
    if (std::abs(fixtures.cellX[k] - explosions.exX[i]) < fixtures.cellWidth &&
        std::abs(fixtures.cellY[k] + fixtures.cellHeight - explosions.exGround[i]) < 30 &&
        fixtures.cellLocked[k] > 0)
      fixtures.cellLockSpeed[k] = -20;
  }
}

void Blast(int s) {
  const auto i = Row(s);
  const int style = explosions.exType[i];
  for (int p = 1; p <= players.no_plays; ++p) {
    const auto n = Row(p);
    if (players.pActive[n] > 0 &&
        Near(s, players.pX[n], players.pGround[n], players.pY[n], kPersonReach))
      BlastPerson(s, p);
  }
  for (int n = 1; n <= sceneObjects.no_items && SceneItemRow(n); ++n) {
    const auto k = Row(n);
    if (items.iAnim[k] == kItemThrown || items.iAnim[k] == kItemBounced) continue;
    // Wider item types are caught from further off: a type width of 40 gives 120 at size 1.
    const double width = kItemReach + itemTypes.iWidth[Row(ItemTypeRow(n))];
    if (Near(s, items.iX[k], items.iGround[k], items.iY[k], width)) BlastItem(s, n);
  }
  const int props = std::min<int>(sceneObjects.no_weaps, static_cast<int>(weaps.weapX.size()) - 1);
  for (int e = 1; e <= props; ++e) {
    const auto k = Row(e);
    if (weaps.weapGround[k] < 0) continue;  // out of play
    if (Near(s, weaps.weapX[k], weaps.weapGround[k], weaps.weapY[k], kPropReach)) BlastProp(s, e);
  }
  if (FireStyle(style)) BlastCells(s);
  // Closer to the floor than a fire needs to be to stay a ground fire: over ground 500, one at y
  // 480 is still kStyleFire but opens no tunnel, while one at 495 does.
  if (style == kStyleFire && std::abs(explosions.exY[i] - explosions.exGround[i]) < 10)
    CreateTunnel(explosions.exX[i], explosions.exGround[i], Rnd(1, 2));
}

}  // namespace

// Styles without a row, the two fires among them, get a default EffectTint.
EffectTint StyleTint(int style) {
  for (const StyleRow& row : kStyleTints)
    if (row.style == style) return row.tint;
  return {};
}

bool FireStyle(int style) { return style == kStyleAirFire || style == kStyleFire; }

// Tables get one row more than the count because slots start at 1. Clips wait hidden on their last
// frame, parked far off, until CreateExplosion takes them.
void LoadExplosions() {
  const int n = std::max(sceneObjects.no_explosions, 0);
  Explosions& x = explosions;
  const auto size = Row(n + 1);
  x.exType.assign(size, 0);
  x.exState.assign(size, 0);
  x.exTim.assign(size, 0);
  x.exX.assign(size, kFarOff);
  x.exY.assign(size, kFarDepth);
  x.exGround.assign(size, kFarDepth);
  x.exZ.assign(size, kFarDepth);
  x.exSizeX.assign(size, 1);
  x.exSizeY.assign(size, 1);
  x.exCause.assign(size, 0);
  x.exSprite.assign(size, nullptr);
  x.exLogID.assign(size, -1);
  for (int s = 1; s <= n; ++s) {
    platform::Clip* clip = platform::Stage().AddChild(platform::CreateClip("GroundExplosion"));
    clip->GotoFrame(kExplosionFrames);
    clip->visible = false;
    x.exSprite[Row(s)] = clip;
    LogEntity(clip, kFarDepth * 1000);
    // The entry just logged is the last one, so its number is the count; logging anything in
    // between would tie the slot to the wrong entry.
    x.exLogID[Row(s)] = drawList.no_entities;
  }
  x.exMade = false;
}

void CreateExplosion(int style, double sizeX, double sizeY, double displayX, double displayY,
                     double displayZ) {
  Explosions& x = explosions;
  // Cleared before the early return, so that BlameExplosion after a refused explosion does not
  // blame an older one.
  x.exMade = false;
  const int slots = Slots();
  if (slots == 0 || (style == kStyleBlood && opt.optGore == 0)) return;
  // Without a positive displayZ the explosion sits on the floor at displayY. With one, height
  // decides the fire style: y 400 over ground 450 is above 425, so it becomes air fire.
  const double ground = displayZ > 0 ? displayZ : displayY;
  if (style == kStyleFire && displayY < ground - 25) style = kStyleAirFire;
  // With three slots the turn goes 1, 2, 3, 1, and a slot still playing is simply taken over. A
  // value left from a larger ring also restarts at 1.
  x.exRotor = x.exRotor >= slots || x.exRotor < 0 ? 1 : x.exRotor + 1;
  const int s = x.exRotor;
  const auto i = Row(s);
  FitEffectClip(x.exSprite[i], ClipClass(style), x.exLogID[i]);
  x.exType[i] = style;
  Sounds(style, displayX, displayY, ground);
  SprayAndSmoke(style, displayX, displayY, ground);

  // Fetched only now, since FitEffectClip may have replaced the slot's clip.
  platform::Clip* sprite = x.exSprite[i];
  sprite->visible = true;
  const EffectTint tint = StyleTint(style);
  ChangeColour(sprite, tint.r, tint.g, tint.b);
  sprite->SetAlpha(style >= kStyleFoam && style <= kStyleBlood ? 0.8 : 1);
  x.exSizeX[i] = sizeX * RndDec(0.9, 1.1);
  // The mirror goes into the drawn scale only; exSizeX stays unmirrored because Near and the push
  // distances multiply by it.
  const double mirror = Rnd(0, 1) == 0 ? -1 : 1;
  x.exSizeY[i] = style == kStyleAirFire ? x.exSizeX[i] : sizeY * RndDec(0.9, 1.1);
  sprite->scaleX = x.exSizeX[i] * mirror * cam.camZoom;
  sprite->scaleY = x.exSizeY[i] * cam.camZoom;
  sprite->GotoFrame(1);

  x.exState[i] = 1;
  x.exTim[i] = 0;
  x.exCause[i] = 0;
  x.exX[i] = displayX;
  x.exY[i] = displayY;
  x.exGround[i] = x.exZ[i] = ground;
  SetEntityDepth(x.exLogID[i], x.exZ[i] * 1000);
  Place(s);
  x.exMade = true;
}

// Has to be called before the slot's second cycle, when BlastPerson hands exCause to ImpactChecks;
// until then the cause is 0. Does nothing if the last CreateExplosion made none.
void BlameExplosion(int cause) {
  if (!explosions.exMade || explosions.exRotor < 1 ||
      Row(explosions.exRotor) >= explosions.exCause.size())
    return;
  explosions.exCause[Row(explosions.exRotor)] = cause;
}

void ExplosionCycle() {
  Explosions& x = explosions;
  const int slots = Slots();
  for (int s = 1; s <= slots; ++s) {
    const auto i = Row(s);
    if (x.exState[i] != 1) continue;
    platform::Clip* sprite = x.exSprite[i];
    const int style = x.exType[i];
    ++x.exTim[i];
    if (style >= kStyleFoam && style <= kStyleBlood && sprite != nullptr)
      sprite->SetAlpha(sprite->Alpha() - 0.02);
    // Frames follow exTim, so the slot is freed on the tick after its last frame has been shown.
    if (x.exTim[i] > kExplosionFrames) {
      x.exState[i] = 0;
      if (sprite != nullptr) sprite->visible = false;
      continue;
    }
    if (sprite != nullptr) sprite->GotoFrame(x.exTim[i]);
    Place(s);
    if (FireStyle(style)) {
      // Each line uses the sum just updated, giving a reddish glow: from zero, a draw of 0.2 adds
      // 0.2 red, 0.1 green and 0.05 blue.
      light.lightOffsetR += RndDec(0, 0.3);
      light.lightOffsetG += light.lightOffsetR / 2;
      light.lightOffsetB += light.lightOffsetG / 2;
    }
    if (style >= kStyleFoam && style <= kStylePotion && x.exTim[i] == kPuddleTick) {
      const double left = RandomUnit();
      CreatePool(style, left, x.exX[i] - Rnd(0, 50), x.exGround[i]);
      const double right = RandomUnit();
      CreatePool(style, right, x.exX[i] + Rnd(0, 50), x.exGround[i]);
    }
    // Equality makes the blast strike once per explosion. Styles above kStyleBrown never reach
    // Blast, so they hurt and move nothing.
    if (x.exTim[i] == kBlastTick && style <= kStyleBrown) Blast(s);
  }
}

void RemoveExplosions() {
  RemoveEffectClips(explosions.exSprite);
  // No slots until the next scene builds them: nothing may reach for the clips that went.
  explosions.exState.assign(1, 0);
}

// Keeps a clip that is already of the right class. Otherwise it swaps in a new one through the
// reference and points the draw list entry at it, which would else still hold the removed clip.
// Frame, tint, scale and visibility are left to the caller.
void FitEffectClip(platform::Clip*& sprite, const char* cls, int logID) {
  if (sprite != nullptr && sprite->ClassName() == cls) return;
  if (sprite != nullptr && sprite->Parent() != nullptr) sprite->Parent()->RemoveChild(sprite);
  sprite = platform::Stage().AddChild(platform::CreateClip(cls));
  SetEntitySprite(logID, sprite);
}

// Sets each pointer to null but keeps the vector's size; entries already null, such as slot 0, are
// passed over.
void RemoveEffectClips(std::vector<platform::Clip*>& clips) {
  for (platform::Clip*& sprite : clips) {
    if (sprite != nullptr && sprite->Parent() != nullptr) sprite->Parent()->RemoveChild(sprite);
    sprite = nullptr;
  }
}
