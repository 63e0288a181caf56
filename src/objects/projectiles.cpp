/*
 * Keeps shots in a fixed ring of slots and carries them from firing to disappearance. FireFromLimb
 * works out a start point and angle from a limb's drawn clip and hands them to CreateBullet, which
 * fills or refreshes a slot as fed. BulletCycle then runs once a tick: it tints a live shot, adds
 * its light, moves it by family, ages its state and draws it. The state goes from fed to unfed to
 * released unless CreateBullet feeds it again in between, and EndBullet sets it to ending at a
 * hit. LoadBullets must come first, because shots are ignored until the ring is built.
 */
#include "objects/projectiles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "bodies/draw_list.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "core/display_utilities.h"
#include "core/random.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "objects/explosions.h"
#include "platform/display.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/camera.h"
#include "world/lighting.h"

namespace {

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

constexpr double kWebCap = 600, kLightningCap = 600, kFlameCap = 200;
// A struck shot gets one tick more than a beam because BulletCycle counts down before it draws: 4
// becomes 3 on the tick of the hit, so Draw shows frame 12, then 13, 14 and 15 on the ticks after,
// and the slot is freed on the next.
constexpr int kImpactTicks = 3, kStruckTicks = 4;
constexpr double kTurnDown = 4;
// The End part of a beam sits past a short root glow.
constexpr double kRootGlow = 14;

bool SlotOk(int s) { return bullets.bulletBuilt && s >= 1 && s <= kBulletSlots; }

const char* ClipClass(int kind) {
  switch (kind) {
    case kShotBullet:
      return "BulletClip";
    case kShotWeb:
      return "WebRope";
    case kShotLightning:
      return "LightningBeam";
    case kShotFlame:
      return "FlameThrower";
    case kShotArrow:
      return "ArrowClip";
    case kShotRocket:
      return "Rocket";
    case kShotStar:
      return "NinjaStar";
    default:
      return "LaserClip";
  }
}

// Shots that a held shooter keeps refreshing instead of firing anew.
bool Refreshable(int kind) { return BeamShot(kind) || kind == kShotArrow || kind == kShotStar; }

// Colour is tested before kind, so an ice shot has no power whatever its kind. A rocket falls
// through to 1, but EndBullet adds an explosion to it.
int Power(int kind, int colour) {
  if (colour == kShotIce) return 0;
  if (kind == kShotBullet || kind == kShotLaser || kind == kShotLightning || kind == kShotFlame)
    return 5;
  if (kind == kShotWeb || kind == kShotArrow || kind == kShotStar) return 2;
  return 1;
}

// The straight-line distance: a beam cut at a point its search reached along its angle must
// reach that point, diagonals included.
double BeamDistance(int s, double x, double y) {
  return std::hypot(x - bullets.bulletX[Row(s)], y - bullets.bulletY[Row(s)]);
}

// The clip is hidden and kept, so the slot's next shot can use it again.
void Free(int s) {
  bullets.bulletState[Row(s)] = kShotFree;
  if (platform::Clip* sprite = bullets.bulletSprite[Row(s)]) sprite->visible = false;
}

void Advance(int s, double distance) {
  auto& B = bullets;
  const auto i = Row(s);
  B.bulletX[i] += AdvanceX(B.bulletAngle[i], distance);
  B.bulletY[i] += AdvanceY(B.bulletAngle[i], distance);
}

void ApplyColour(int s) {
  platform::Clip* sprite = bullets.bulletSprite[Row(s)];
  if (sprite == nullptr) return;
  switch (bullets.bulletColour[Row(s)]) {
    case kShotRainbow: {
      const double r = RandomUnit() * 2;
      const double g = RandomUnit() * 2;
      const double b = RandomUnit() * 2;
      ChangeColour(sprite, r, g, b);
      break;
    }
    case kShotRed:
      ChangeColour(sprite, 1 + RandomUnit(), 0, 0);
      break;
    case kShotGreen:
      ChangeColour(sprite, 0, 1 + RandomUnit(), 0);
      break;
    case kShotIce: {
      const double r = RandomUnit();
      // Green rises by at most three quarters of what blue does, which keeps the tint cold: with r
      // = 0.8, blue is 1.8 and green at most 1.6.
      ChangeColour(sprite, 1, 1 + r * RndDec(0, 0.75), 1 + r);
      break;
    }
    default:
      break;
  }
}

void ShotLight(int s) {
  auto& L = light;
  switch (bullets.bulletType[Row(s)]) {
    case kShotBullet:
      L.lightOffsetR += RndDec(0, 0.1);
      // Green and blue are derived from the running red total rather than added to, so the glow
      // keeps its hue: red at 0.2 gives green 0.15 and blue 0.1125.
      L.lightOffsetG = 0.75 * L.lightOffsetR;
      L.lightOffsetB = 0.75 * L.lightOffsetG;
      break;
    case kShotLaser:
      if (const platform::Clip* sprite = bullets.bulletSprite[Row(s)]) {
        const platform::ColourTransform c = sprite->GetColourTransform();
        L.lightOffsetR += c.redMultiplier / 5;
        L.lightOffsetG += c.greenMultiplier / 5;
        L.lightOffsetB += c.blueMultiplier / 5;
      }
      break;
    case kShotLightning:
      L.lightOffsetB += RndDec(0, 0.3);
      L.lightOffsetG = 0.75 * L.lightOffsetB;
      L.lightOffsetR = 0.75 * L.lightOffsetG;
      break;
    case kShotFlame:
      L.lightOffsetR += RndDec(0, 0.3);
      L.lightOffsetG = 0.5 * L.lightOffsetR;
      L.lightOffsetB = 0.5 * L.lightOffsetG;
      break;
    default:
      break;
  }
}

// A bullet is searched once, over its whole reach, in the tick it is fired.
void BulletTick(int s) {
  auto& B = bullets;
  const auto i = Row(s);
  if (B.bulletState[i] == kShotFed) B.bulletState[i] = kShotReleased;
  // Ending is set even after a miss, which bars a second search. A miss leaves the impact count at
  // 0, so the slot is freed below in the same tick without being drawn.
  if (B.bulletState[i] > 0 && B.bulletImpactTim[i] == 0) {
    FindBulletImpacts(s);
    B.bulletState[i] = kShotEnding;
  }
  if (B.bulletImpactTim[i] > 0) {
    B.bulletX[i] = B.bulletImpactX[i];
    B.bulletY[i] = B.bulletImpactY[i];
  }
  if (B.bulletState[i] == kShotEnding && B.bulletImpactTim[i] == 0) Free(s);
}

void BeamTick(int s) {
  auto& B = bullets;
  const auto i = Row(s);
  platform::Clip* sprite = B.bulletSprite[i];
  // The flash overwrites the tint that ApplyColour gave the clip earlier this tick; ApplyColour
  // puts the colour back on the next one.
  if (B.bulletColour[i] != kShotOwnColour && Rnd(0, 2) == 0 && sprite != nullptr) {
    const double white = 1 + RandomUnit();
    ChangeColour(sprite, white, white, white);
  }
  const int kind = B.bulletType[i];
  if (B.bulletState[i] == kShotFed) {
    B.bulletAlpha[i] = RndDec(0.5, 1);
    if (B.bulletImpactTim[i] > 0) {
      // EndBullet has already cut the beam, but a refresh may since have moved its root, so the
      // distance to the fixed impact point is measured again.
      B.bulletLength[i] = BeamDistance(s, B.bulletImpactX[i], B.bulletImpactY[i]) - LaserOffset(s);
    } else {
      // The speeds set in CreateBullet bring a flame to its 200 in 8 ticks, a web to 600 in 6 and
      // lightning to 600 in 12; a laser has no cap.
      B.bulletLength[i] += B.bulletSpeed[i];
      if (kind == kShotWeb) B.bulletLength[i] = std::min(B.bulletLength[i], kWebCap);
      if (kind == kShotLightning) B.bulletLength[i] = std::min(B.bulletLength[i], kLightningCap);
      if (kind == kShotFlame) B.bulletLength[i] = std::min(B.bulletLength[i], kFlameCap);
    }
  }
  const bool unfed = B.bulletState[i] == kShotUnfed || B.bulletState[i] == kShotReleased;
  // A beam that is no longer fed but still has an impact pending goes straight to ending, so it
  // shrinks into the impact point instead of flying on. The state is read afresh below for this
  // reason.
  if (unfed && B.bulletImpactTim[i] > 0) B.bulletState[i] = kShotEnding;
  if (B.bulletState[i] == kShotUnfed || B.bulletState[i] == kShotReleased) {
    B.bulletAlpha[i] -= 0.1;
    // Moving the root by the quarter that is cut off keeps the tip in place: a length of 400 moves
    // the root 100 and leaves 300. The second advance then carries the whole beam forward.
    Advance(s, B.bulletLength[i] / 4);
    B.bulletLength[i] *= 0.75;
    Advance(s, B.bulletSpeed[i] / 2);
    if (B.bulletLength[i] <= 1 || B.bulletAlpha[i] <= 0.1) {
      B.bulletLength[i] = 0;
      Free(s);
      return;
    }
  }
  // A hit sets the count to 3 and the cycle takes it to 2, so the next tick skips the search and
  // the one after, at 1, searches again. A beam held on a target thus strikes every second tick.
  if (B.bulletState[i] > 0 && B.bulletImpactTim[i] <= 1) FindBulletImpacts(s);
  if (B.bulletState[i] == kShotEnding) {
    B.bulletAlpha[i] -= 0.1;
    // The root moves up by the half that is lost, so the tip stays on the impact point while the
    // beam closes.
    Advance(s, B.bulletLength[i] / 2);
    B.bulletLength[i] /= 2;
    if (B.bulletLength[i] <= 10 || B.bulletAlpha[i] <= 0.1) {
      B.bulletLength[i] = 0;
      Free(s);
      return;
    }
  }
  if (sprite == nullptr) return;
  // Draw scales the whole clip by bulletScale, so that scale is divided out here: length 300 at
  // scale 1.5 gives a stretch of 2, which is drawn as 3. A scale of zero gives no stretch instead
  // of a division by zero.
  const double stretch = B.bulletScale[i] != 0 ? B.bulletLength[i] / 100 / B.bulletScale[i] : 0;
  if (platform::Clip* middle = sprite->Child("Middle")) middle->scaleX = stretch;
  if (platform::Clip* end = sprite->Child("End"))
    end->x = (kind == kShotWeb ? 0 : kRootGlow) + stretch * 100;
}

void ThrownTick(int s) {
  auto& B = bullets;
  const auto i = Row(s);
  const int state = B.bulletState[i];
  // A fed shot doesn't fly yet: it stays where CreateBullet put it, so an arrow or star that is
  // being refreshed follows the shooter until the refreshing stops.
  if ((state == kShotUnfed || state == kShotReleased) && B.bulletImpactTim[i] == 0) {
    const double angle = CleanAngle(B.bulletAngle[i]);
    // Both sides turn towards 180, straight down: 90 becomes 94 and 270 becomes 266.
    B.bulletAngle[i] = angle < 180 ? angle + kTurnDown : angle - kTurnDown;
    Advance(s, B.bulletSpeed[i]);
    FindBulletImpacts(s);
  }
  if (B.bulletImpactTim[i] > 0) {
    B.bulletX[i] = B.bulletImpactX[i];
    B.bulletY[i] = B.bulletImpactY[i];
  }
  if (B.bulletState[i] == kShotEnding && B.bulletImpactTim[i] == 0) Free(s);
}

void Draw(int s) {
  const auto& B = bullets;
  const auto i = Row(s);
  platform::Clip* sprite = B.bulletSprite[i];
  if (sprite == nullptr) return;
  sprite->x = (cam.camX + B.bulletX[i]) * cam.camZoom;
  sprite->y = (cam.camY + B.bulletY[i]) * cam.camZoom;
  SetEntityDepth(B.bulletLogID[i], B.bulletZ[i] * 1000);
  sprite->scaleX = sprite->scaleY = B.bulletScale[i] * cam.camZoom * B.bulletDir[i];
  sprite->rotation = B.bulletAngle[i] - 90;
  sprite->SetAlpha(B.bulletAlpha[i]);
  // A struck bullet or thrown shot plays its impact frames while the impact lasts.
  if (!BeamShot(B.bulletType[i]) && B.bulletState[i] == kShotEnding)
    sprite->GotoFrame(kShotImpactFrame + std::max(kImpactTicks - B.bulletImpactTim[i], 0));
}

// The clip's own drawing depth in the scene: the draw-list key of the entry, over 1000.
double EntryDepth(int index) {
  if (index < 0 || Row(index) >= drawList.unsortedEntities.size()) return 0;
  return drawList.unsortedEntities[Row(index)].displayZ;
}

}  // namespace

void LoadBullets() {
  auto& B = bullets;
  RemoveBullets();
  for (int s = 1; s <= kBulletSlots; ++s) {
    const auto i = Row(s);
    platform::Clip* clip = platform::Stage().AddChild(platform::CreateClip("LaserClip"));
    clip->GotoFrame(1);
    clip->visible = false;
    B.bulletSprite[i] = clip;
    LogEntity(clip, 0);
    // LogEntity has just added the clip, so the entry count is its index; another entry logged in
    // between would make the slot steer the wrong clip's depth.
    B.bulletLogID[i] = drawList.no_entities;
    // The type must match the clip made above, since CreateBullet changes the clip when the kinds
    // differ.
    B.bulletType[i] = kShotLaser;
    B.bulletColour[i] = kShotOwnColour;
    B.bulletAlpha[i] = 1;
    B.bulletDir[i] = 1;
    B.bulletAngle[i] = B.bulletX[i] = B.bulletY[i] = B.bulletZ[i] = 0;
    B.bulletState[i] = kShotFree;
    B.bulletSpeed[i] = 0;
    B.bulletSource[i] = 0;
    B.bulletLength[i] = 0;
    B.bulletImpactTim[i] = 0;
    B.bulletPower[i] = 0;
    B.bulletScale[i] = 1;
  }
  B.bulletBuilt = true;
}

void CreateBullet(int shooter, int kind, int colour, double scale, double startX, double startY,
                  double startZ, double angle, int mirror) {
  auto& B = bullets;
  if (!B.bulletBuilt) return;
  int s = 0;
  if (Refreshable(kind))
    for (int k = 1; k <= kBulletSlots; ++k) {
      const auto i = Row(k);
      const int state = B.bulletState[i];
      // Released shots don't match, so one full cycle without a refresh ends the hold and the next
      // call fires a new shot.
      if (B.bulletSource[i] == shooter && B.bulletType[i] == kind &&
          (state == kShotFed || state == kShotUnfed))
        s = k;
    }
  const bool refresh = s > 0;
  if (!refresh) {
    // The ring runs 1 to 20 and back to 1. The slot is taken over even if its shot is still live.
    B.bulletRotor = B.bulletRotor >= kBulletSlots || B.bulletRotor < 0 ? 1 : B.bulletRotor + 1;
    s = B.bulletRotor;
  }
  const auto i = Row(s);
  // This has to run before bulletType is overwritten below, as it compares the slot's former kind
  // with the new one.
  if (B.bulletType[i] != kind || B.bulletSprite[i] == nullptr)
    FitEffectClip(B.bulletSprite[i], ClipClass(kind), B.bulletLogID[i]);
  platform::Clip* sprite = B.bulletSprite[i];
  sprite->GotoFrame(1);

  double volume = 0.5 + scale / 2;
  if (refresh) volume *= RandomUnit();
  if (kind == kShotLaser || kind == kShotWeb) ProduceSound(sounds.sLaser, startX, startY, volume);
  if (kind == kShotLightning)
    ProduceSound(sounds.sSabreTrigger, startX, startY, RndDec(volume / 2, volume));
  if (kind == kShotFlame) ProduceSound(sounds.sIgnite, startX, startY, RndDec(volume / 2, volume));
  if (kind == kShotRocket) ProduceSound(sounds.sRocket, startX, startY, 1);

  B.bulletSource[i] = shooter;
  B.bulletType[i] = kind;
  B.bulletX[i] = startX;
  B.bulletY[i] = startY;
  B.bulletZ[i] = startZ;
  B.bulletScale[i] = scale;
  B.bulletDir[i] = mirror;
  B.bulletAngle[i] = angle;
  B.bulletColour[i] = colour;
  B.bulletState[i] = kShotFed;
  B.bulletSpeed[i] = 100;
  B.bulletAlpha[i] = 1;
  sprite->visible = true;
  // A refreshed beam keeps its length and pending impact, so it goes on growing or stays cut
  // instead of starting again from the root.
  if (!refresh) {
    B.bulletLength[i] = 0;
    B.bulletImpactTim[i] = 0;
  }
  if (kind == kShotBullet) B.bulletLength[i] = 20;
  if (kind == kShotLightning) B.bulletSpeed[i] = 50;
  if (kind == kShotFlame) B.bulletSpeed[i] = 25;
  if (ThrownShot(kind)) {
    B.bulletLength[i] = kind == kShotStar ? 20 : 75;
    B.bulletSpeed[i] = 40;
  }
  B.bulletPower[i] = Power(kind, colour);
}

void FireFromLimb(int person, int limb, double offsetA, double projectA, double projectRange,
                  int kind, int colour, double scale) {
  if (!PersonInScene(person) || limb < 1 || limb > no_limbs) return;
  const auto& P = players;
  const auto n = Row(person);
  const platform::Clip* clip = P.pLimb[n][Row(limb)];
  if (clip == nullptr) return;
  const int pose = P.pLimbLastAnimFrame[n][Row(limb)];
  const bool known = pose >= 0 && Row(pose) < poses.frameD.size();
  const int mirror = known && poses.frameD[Row(pose)][Row(limb)] < 0 ? -1 : 1;
  // The pose's mirroring and the person's facing combine into one sign, so two flips cancel out.
  // It turns both angle offsets to the limb's drawn side; an unknown pose counts as unmirrored.
  const int d = mirror * (P.pDir[n] < 0 ? -1 : 1);
  const double heading = clip->rotation + projectA * d;
  const double x = ZoomedX(clip->x) + AdvanceX(heading, projectRange);
  const double y = ZoomedY(clip->y) + AdvanceY(heading, projectRange);
  // Draw multiplies the depth by 1000 again, so the shot sorts 0.1 above the limb's displayZ.
  double z = (EntryDepth(P.pLimbID[n][Row(limb)]) + 0.1) / 1000;
  // An arrow lies on the bow just behind the drawing arm.
  if (kind == kShotArrow && limb == kRightHand)
    z = (EntryDepth(P.pLimbID[n][Row(kRightForearm)]) - 0.1) / 1000;
  CreateBullet(person, kind, colour, scale, x, y, z, clip->rotation + offsetA * d, 1);
}

void BulletCycle() {
  auto& B = bullets;
  if (!B.bulletBuilt) return;
  for (int s = 1; s <= kBulletSlots; ++s) {
    const auto i = Row(s);
    if (B.bulletState[i] == kShotFree) continue;
    // The tint comes first because ShotLight reads a laser's light from its clip's colour.
    ApplyColour(s);
    ShotLight(s);
    const int kind = B.bulletType[i];
    if (kind == kShotBullet)
      BulletTick(s);
    else if (BeamShot(kind))
      BeamTick(s);
    else
      ThrownTick(s);
    if (B.bulletState[i] == kShotFree) continue;
    // Unfed is aged before fed; in the other order a fed shot would become released within one
    // tick and could never be refreshed.
    if (B.bulletState[i] == kShotUnfed) B.bulletState[i] = kShotReleased;
    if (B.bulletState[i] == kShotFed) B.bulletState[i] = kShotUnfed;
    if (B.bulletImpactTim[i] > 0) --B.bulletImpactTim[i];
    Draw(s);
  }
}

int LaserOffset(int slot) {
  if (slot < 1 || slot > kBulletSlots) return 0;
  const auto i = Row(slot);
  const int kind = bullets.bulletType[i];
  if (kind == kShotLightning) return 0;
  return ToWhole((kind == kShotWeb ? 20 : 30) * bullets.bulletScale[i]);
}

void EndBullet(int slot, double impactX, double impactY) {
  if (!SlotOk(slot)) return;
  auto& B = bullets;
  const auto i = Row(slot);
  const int kind = B.bulletType[i];
  // The tip is taken off so that it ends at the impact: a laser at scale 1 that is stopped 430
  // away gets a length of 400.
  if (BeamShot(kind)) B.bulletLength[i] = BeamDistance(slot, impactX, impactY) - LaserOffset(slot);
  B.bulletImpactTim[i] = kImpactTicks;
  B.bulletImpactX[i] = impactX;
  B.bulletImpactY[i] = impactY;
  if (!BeamShot(kind)) {
    if (platform::Clip* sprite = B.bulletSprite[i]) sprite->GotoFrame(kShotImpactFrame);
    B.bulletImpactTim[i] = kStruckTicks;
  }
  // A fed beam keeps its state so that its shooter can go on refreshing it.
  if (!(BeamShot(kind) && B.bulletState[i] == kShotFed)) B.bulletState[i] = kShotEnding;
  if (kind == kShotRocket || (kind == kShotLightning && Rnd(0, 8) == 0)) {
    const double z = B.bulletZ[i];
    // Smaller y is higher, so a hit more than 10 above the depth line bursts in the air where it
    // struck; a lower one is put on the line itself.
    if (impactY < z - 10)
      CreateExplosion(kStyleAirFire, 1, 1, impactX, impactY, z);
    else
      CreateExplosion(kStyleFire, 1, 1, impactX, z, z);
  }
}

void RemoveBullets() {
  auto& B = bullets;
  for (platform::Clip*& sprite : B.bulletSprite) {
    if (sprite != nullptr && sprite->Parent() != nullptr) sprite->Parent()->RemoveChild(sprite);
    sprite = nullptr;
  }
  B.bulletState.fill(kShotFree);
  B.bulletBuilt = false;
}
