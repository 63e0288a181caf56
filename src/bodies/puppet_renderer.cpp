#include "bodies/puppet_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "bodies/draw_list.h"
#include "bodies/dressing.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/costume_rules.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "frontend/editor_preview.h"
#include "platform/display.h"
#include "platform/log.h"
#include "ui/music.h"
#include "world/camera.h"
#include "world/lighting.h"

namespace {

using platform::Clip;

constexpr int kAnimResting = 100;  // the two states in which even a dead person breathes
constexpr int kAnimResting2 = 101;
constexpr int kBodyAccessoryTucked = 23;  // drawn behind the arms when the body turns away

// A pose outside the library draws as the neutral pose; said once per pose number.
[[gnu::noinline]] LimbPose UnlistedPose(int f, int limb) {
  static std::set<int> reported;
  if (reported.insert(f).second)
    platform::LogError("RenderFrame: pose " + std::to_string(f) +
                       " is not in the library; drawing the neutral pose");
  return NeutralLimb(limb);
}
// Inline, so that a caller reading one field loads only that one: posing asks for every limb's
// pose and its parent's several times a tick.
inline LimbPose PoseOf(int f, int limb) {
  if (PoseInLibrary(poses, f)) [[likely]]
    return GetLimbPose(poses, f, limb);
  return UnlistedPose(f, limb);
}

// The bind tables hold drawings 1 to 3 only.
size_t BindColumn(int drawing) { return static_cast<size_t>(std::clamp(drawing, 1, 3)); }

double Rad(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The way from a limb's parent joint to the limb's own, kept per person and limb: it moves only
// when the parent turns, and posing runs more than once a tick. Bit for bit the same angle gives
// the same cosine and sine.
struct BindTurn {
  double angle = std::numeric_limits<double>::quiet_NaN();
  double cos = 1, sin = 0;
};
std::vector<std::array<BindTurn, no_limbs + 1>> g_bindTurns;

const BindTurn& BindDirection(size_t row, size_t limb, double angle) {
  if (row >= g_bindTurns.size()) g_bindTurns.resize(row + 1);
  BindTurn& t = g_bindTurns[row][limb];
  if (std::memcmp(&t.angle, &angle, sizeof angle) != 0) {
    t.cos = std::cos(Rad(angle - 90));
    t.sin = std::sin(Rad(angle - 90));
    t.angle = angle;
  }
  return t;
}

int Variant(int char_, int coz, int slot) {
  if (char_ < 0 || char_ > no_chars || coz < 0 || coz > kSuper) return 0;
  return CostumeVariant(char_, coz, slot);
}

// The drawing a limb shows in pose f, with a holding hand's grip and the blink.
int Drawing(int cyc, int limb, int f, int M) {
  const auto row = static_cast<size_t>(cyc);
  int d = PoseOf(f, limb).f;
  const bool holdingHand =
      limb == kRightHand || (limb == kLeftHand && scr.screen == ScreenId::kEditSelect);
  const int prop = players.pHolding[row];
  if (holdingHand && prop > 0 && M != kPoseRelaxedHand &&
      !(rendererServices.propWorn && rendererServices.propWorn(prop))) {
    if (d == 1 || d == 8) d = 6;
    if (d == 6 && rendererServices.propGrip && rendererServices.propGrip(prop) == 5) d = 1;
    if (d == 2 || d == 5) d = 7;
  }
  if (limb == kHead && d == 2 && players.pBlinkTim[row] > 0) d = 3;
  return d;
}

// The costume pieces of a limb that follow its drawing.
void UpdateSubClips(int limb, Clip* sprite, int d, int oldD) {
  const int c = renderShared.char_, coz = renderShared.coz;
  auto v = [&](int slot) { return Variant(c, coz, slot); };
  auto sub = [&](const char* name) { return sprite->Child(name); };
  switch (limb) {
    case kHips:
      UpdateAccessoryFrame(sub("Pattern"), d, v(kSlotHipPattern), 100);
      break;
    case kBody:
      UpdateAccessoryFrame(sub("Shirt"), d, v(kSlotShirt), 100);
      UpdateAccessoryFrame(sub("Accessory"), d, v(kSlotBodyAccessoryA), 100);
      UpdateAccessoryFrame(sub("AccessoryB"), d, v(kSlotBodyAccessoryB), 100);
      break;
    case kRightThigh:
    case kLeftThigh:
      UpdateAccessoryFrame(sub("Shorts"), d,
                           v(limb == kRightThigh ? kSlotRightShorts : kSlotLeftShorts), 100);
      break;
    case kRightShin:
    case kLeftShin:
      UpdateAccessoryFrame(sub("Shoe"), d,
                           v(limb == kRightShin ? kSlotRightFootwear : kSlotLeftFootwear), 100);
      UpdateAccessoryFrame(sub("Foot"), d, FootFlesh(c, coz, limb), 10);
      break;
    case kRightShoulder:
    case kLeftShoulder:
      UpdateAccessoryFrame(sub("Sleeve"), d,
                           v(limb == kRightShoulder ? kSlotRightSleeve : kSlotLeftSleeve), 50);
      break;
    case kRightForearm:
    case kLeftForearm:
      UpdateAccessoryFrame(sub("Sleeve"), d,
                           v(limb == kRightForearm ? kSlotRightWristband : kSlotLeftWristband), 50);
      break;
    case kRightHand:
    case kLeftHand:
      if (Clip* glove = sub("Glove")) {
        const int g = v(limb == kRightHand ? kSlotRightGlove : kSlotLeftGlove);
        if (g > 0) glove->GotoFrame((g - 1) * 20 + d);
      }
      break;
    case kHead: {
      // The head's pieces change bank only between its back and its face.
      if (oldD >= 1 && (oldD == 1) == (d == 1)) break;
      Clip* hair = sub("Hair");
      UpdateHeadAccessoryFrame(hair, d, v(kSlotHairstyle), 200);
      const int e = v(kSlotHairExtension);
      if (Clip* ext = hair ? hair->Child("Extension") : nullptr; ext && e > 0)
        ext->GotoFrame(d == 1 ? 100 + e : e);
      UpdateHeadAccessoryFrame(sub("Beard"), d, v(kSlotBeard), 100);
      UpdateHeadAccessoryFrame(sub("Hat"), d, v(kSlotHeadwear), 100);
      UpdateHeadAccessoryFrame(sub("HatB"), d, v(kSlotHeadwear2), 100);
      break;
    }
    default:
      break;
  }
}

// The fire level one limb step adds: fiery head and body count most, each fiery pair a little.
double FireStep(int cyc) {
  const unsigned fiery = FieryLimbs(cyc);
  auto fire = [&](int limb) { return (fiery >> limb & 1u) != 0; };
  double step = 0;
  if (fire(kHead)) step += 0.025;
  if (fire(kBody)) step += 0.025;
  for (auto [a, b] :
       {std::pair{kRightShoulder, kLeftShoulder}, std::pair{kRightForearm, kLeftForearm},
        std::pair{kRightHand, kLeftHand}, std::pair{kHips, kHips},
        std::pair{kRightThigh, kLeftThigh}, std::pair{kRightShin, kLeftShin}}) {
    if (fire(a) || fire(b)) step += 0.01;
  }
  return step;
}

void Breathe(int cyc) {
  const auto row = static_cast<size_t>(cyc);
  auto& P = players;
  double target = 0;
  const int speed = std::max(1, P.pBreatheSpeed[row]);
  if (P.pFreezeFrame[row] == 0 &&
      (P.pDead[row] == 0 || P.pAnim[row] == kAnimResting || P.pAnim[row] == kAnimResting2)) {
    ++P.pBreatheTim[row];
    if (P.pBreatheTim[row] > speed / 2.0) target = 0.5;
    if (P.pBreatheTim[row] > speed) {
      P.pBreatheTim[row] = 0;
      if (P.pBreatheSpeed[row] < 30) P.pBreatheSpeed[row] += Rnd(0, 1);
    }
  }
  // Steps of 1 / speed do not add up exactly; a breath within a hair of its target has
  // reached it instead of hunting about it.
  constexpr double kHair = 1e-9;
  if (P.pBreathe[row] < target - kHair) P.pBreathe[row] += 1.0 / speed;
  if (P.pBreathe[row] > target + kHair) P.pBreathe[row] -= 1.0 / speed;
  if (std::abs(P.pBreathe[row] - target) <= kHair) P.pBreathe[row] = target;
}

int Passes(int cyc) {
  if (scr.screen != ScreenId::kGame) return 1;
  int extra = FindSuperSpeed(cyc);
  // A held person moves at its mover's pace.
  const int mover = players.pGrappler[static_cast<size_t>(cyc)];
  if (mover > 0 && mover <= kMaxPlays && FindSuperSpeed(mover) > 0) extra = FindSuperSpeed(mover);
  return 1 + std::max(0, extra);
}

// Points at the far ends of the limbs that end the body, in the limb's own space (its joint at
// the origin): the top of the head, the finger ends, heel and toe.
struct LimbEnd {
  int limb;
  double x, y;
};
constexpr LimbEnd kLimbEnds[] = {
    {kHead, 0, -50},      {kRightHand, 0, 15}, {kLeftHand, 0, 15},  {kRightShin, -4, 51},
    {kRightShin, 13, 51}, {kLeftShin, -4, 51}, {kLeftShin, 13, 51},
};

// How far the drawn body reaches either side of its position, from its sprites as placed.
void MeasureReach(int cyc) {
  auto& P = players;
  const auto row = static_cast<size_t>(cyc);
  const double zoom = cam.camZoom != 0 ? cam.camZoom : 1;
  const double at = (cam.camX + P.pX[row]) * zoom;  // the position, in the sprites' space
  double lo = 0, hi = 0;
  auto reach = [&](const platform::Affine& m, double lx, double ly) {
    const double offset = (m.a * lx + m.c * ly + m.tx - at) / zoom;
    lo = std::min(lo, offset);
    hi = std::max(hi, offset);
  };
  // Each sprite's placing, worked out once for its joint and its ends.
  platform::Affine placed[no_limbs + 1] = {};
  for (int limb = 1; limb <= no_limbs; ++limb) {
    const auto l = static_cast<size_t>(limb);
    if (const Clip* sprite = P.pLimb[row][l]) {
      placed[l] = platform::LocalAffine(*sprite);
      reach(placed[l], 0, 0);
    }
  }
  for (const LimbEnd& end : kLimbEnds)
    if (P.pLimb[row][static_cast<size_t>(end.limb)])
      reach(placed[static_cast<size_t>(end.limb)], end.x, end.y);
  P.pReachLeft[row] = -lo;
  P.pReachRight[row] = hi;
}

// GetFrame of a checked row and limb.
int FrameOf(size_t row, int limb) {
  int f = players.pAnimFrame[row];
  const int U = players.pUpperFrame[row], L = players.pLowerFrame[row];
  if (IsLowerBody(limb) && L > 0) f = L;
  if (IsUpperBody(limb) && U > 0) f = U;
  if (const int own = players.pLimbFrame[row][static_cast<size_t>(limb)]; own > 0) f = own;
  return f;
}

}  // namespace

int GetFrame(int cyc, int limb) {
  if (!ValidPersonRow(cyc, "GetFrame") || limb < 1 || limb > no_limbs) return 0;
  return FrameOf(static_cast<size_t>(cyc), limb);
}

void UpdateAccessoryFrame(Clip* entity, int parentFrame, int accessory, int spacing) {
  if (!entity || accessory <= 0 || parentFrame < 1 || parentFrame > 3) return;
  entity->GotoFrame((parentFrame - 1) * spacing + accessory);
}

void UpdateHeadAccessoryFrame(Clip* entity, int parentFrame, int accessory, int spacing) {
  if (!entity || accessory <= 0) return;
  entity->GotoFrame(parentFrame == 1 ? spacing + accessory : accessory);
}

int RemovedAccessory(int /*limb*/) { return 0; }

void RenderFrame(int cyc) {
  if (!ValidPersonRow(cyc, "RenderFrame")) return;
  auto& P = players;
  const auto row = static_cast<size_t>(cyc);
  renderShared.char_ = P.pChar[row];
  renderShared.coz = P.pCostume[row];
  const int c = renderShared.char_, coz = renderShared.coz;
  const int transition = P.pTransition[row];
  const int M = P.pAnimFrame[row], U = P.pUpperFrame[row];
  const int I =
      P.pImitateZ[row] > 0 && PoseInLibrary(poses, P.pImitateZ[row]) ? P.pImitateZ[row] : 0;
  const int dir = P.pDir[row] < 0 ? -1 : 1;
  const int scale = ToWhole(P.pScale[row]);
  const double zoom = cam.camZoom;
  auto& limbZ = P.pLimbZ[row];

  if (U == kPoseHandsBehind) {
    limbZ[kRightForearm] -= 1000;
    limbZ[kRightHand] -= 1000;
  }
  const int bagginess =
      c >= 0 && c <= no_chars && coz >= 0 && coz <= kSuper ? FindBagginess(c, coz) : 0;
  const bool tucked = Variant(c, coz, kSlotBodyAccessoryA) == kBodyAccessoryTucked ||
                      Variant(c, coz, kSlotBodyAccessoryB) == kBodyAccessoryTucked;
  const double fireStep = coz == kSuper ? FireStep(cyc) : 0;
  const bool editor = scr.screen == ScreenId::kEditor;
  const bool fading = editor || scr.screen == ScreenId::kFramer;
  const int passes = Passes(cyc);

  // Where each limb's sprite stands this pass (also for limbs that have no sprite).
  double jx[no_limbs + 1] = {}, jy[no_limbs + 1] = {}, rot[no_limbs + 1] = {};
  for (int pass = 1; pass <= passes; ++pass) {
    const bool last = pass == passes;
    Breathe(cyc);
    const double b = P.pBreathe[row];
    for (int limb = 1; limb <= no_limbs; ++limb) {
      const auto l = static_cast<size_t>(limb);
      if (editor) {
        ApplyScale(cyc, limb, c, coz);
        ApplyCostume(cyc, limb, c, coz, 1);
        if (cyc == kPreviewCompanion && PreviewSilhouette()) {
          if (Clip* s = P.pLimb[row][l]) {
            platform::ColourTransform black = s->GetColourTransform();
            black.redMultiplier = black.greenMultiplier = black.blueMultiplier = 0;
            s->SetColourTransform(black);
          }
        }
      }
      Clip* sprite = P.pLimb[row][l];
      if (fading) {
        double& alpha = P.pLimbAlpha[row][l];
        if (alpha < 1) alpha += 0.05;
        if (sprite) sprite->SetAlpha(std::min(alpha, 1.0));
      }

      const int f = FrameOf(row, limb);
      P.pLimbLastAnimFrame[row][l] = f;
      const LimbPose pose = PoseOf(f, limb);

      if (transition > 1) {
        double& a = P.pLimbA[row][l];
        if (a >= 360) a -= 360;
        if (a <= -360) a += 360;
        double target = pose.a + P.pLimbOffsetA[row][l];
        if (a < target - 180) target -= 360;
        if (a >= target + 180) target += 360;
        a = SmoothTransition(a, target, transition);
        const double y = pose.y + (limb == kHips ? P.pOffsetY[row] : 0);
        P.pLimbX[row][l] = SmoothTransition(P.pLimbX[row][l], pose.x, transition);
        P.pLimbY[row][l] = SmoothTransition(P.pLimbY[row][l], y, transition);
        P.pLimbS[row][l] = SmoothTransition(P.pLimbS[row][l], pose.s, transition);
      } else {
        const LiveLimb live =
            SharpTransitionValues(limb, f, P.pLimbOffsetA[row][l], P.pOffsetY[row]);
        P.pLimbA[row][l] = live.pLimbA;
        P.pLimbX[row][l] = live.pLimbX;
        P.pLimbY[row][l] = live.pLimbY;
        P.pLimbS[row][l] = live.pLimbS;
      }
      if (last) {
        P.pLimbFrame[row][l] = 0;
        P.pLimbOffsetA[row][l] = 0;
      }

      // The joint the limb hangs from.
      double x = 0, y = 0, base = 0;
      if (limb == kHips) {
        x = (cam.camX + P.pX[row]) * zoom;
        y = (cam.camY + P.pY[row] - P.pBounce[row] + b) * zoom;
        base = P.pA[row] * dir;
      } else {
        const Limb& spec = kLimbs[l];
        const int p = spec.limbParent;
        const auto pp = static_cast<size_t>(p);
        const LimbPose parent = PoseOf(f, p);
        const size_t column = p == kHips || p == kBody ? BindColumn(parent.f) : 1;
        const double distance = spec.limbBindDistance[column] + b * spec.limbBreathe;
        double angle = spec.limbBindAngle[column] * dir;
        if (parent.d < 0) angle = -angle;
        angle += rot[pp];
        const BindTurn& turn = BindDirection(row, l, angle);
        double dx = turn.cos * distance;
        double dy = turn.sin * distance;
        const double k = scale / 100.0 * P.pLimbS[row][pp] / 100 * zoom;
        dx *= k;
        dy *= k;
        if (limb == kRightShoulder || limb == kLeftShoulder)
          dx *= (100 + P.pLimbScale[row][kBody]) / 200;
        x = jx[pp] + dx;
        y = jy[pp] + dy;
        base = rot[pp];
      }
      x += P.pLimbX[row][l] * dir * zoom;
      y += P.pLimbY[row][l] / 100 * scale * zoom;
      double own = P.pLimbA[row][l] * dir;
      if (pose.d < 0) own = -own;
      jx[l] = x;
      jy[l] = y;
      rot[l] = base + own;

      const double size = P.pLimbS[row][l] / 100;
      double sx = P.pLimbWidth[row][l] * size * dir;
      if (!(pose.d > 0)) sx = -sx;
      const double sy = limb == kHead ? P.pLimbWidth[row][l] * size : scale / 100.0 * size;
      if (sprite) {
        sprite->x = x;
        sprite->y = y;
        sprite->rotation = rot[l];
        sprite->scaleX = sx * zoom;
        sprite->scaleY = sy * zoom;
      }

      const int d = Drawing(cyc, limb, f, M);
      const int oldD = P.pLimbOldFrame[row][l];
      if (sprite && d != oldD && Variant(c, coz, limb) > 0) {
        sprite->GotoFrame(d);
        UpdateSubClips(limb, sprite, d, oldD);
        P.pLimbOldFrame[row][l] = d;
      }

      // The fire loop's loudness and the lighting's flicker, gathered here and applied (then
      // cleared) by the ambience and the lighting at the next tick.
      if (fireStep > 0) {
        music.arenaFire += fireStep;
        light.lightOffsetR += RndDec(0, 0.1);
        light.lightOffsetG = light.lightOffsetR * 0.5;
        light.lightOffsetB = light.lightOffsetG * 0.5;
      }

      // Depth biases, added on every pass (so a super-speed person's count once per pass);
      // overrides other scripts wrote before the render count once.
      {
        const int rank = pose.z;
        const bool arm = limb >= kRightShoulder;
        if (bagginess > 0 && (limb == kHips || (limb >= kRightThigh && limb <= kLeftShin) ||
                              (arm && rank < PoseOf(f, kLeftThigh).z && rank < PoseOf(f, kBody).z)))
          limbZ[l] -= 100;
        if (limb == kRightShoulder && P.pBag[row] > 0 && rank < PoseOf(f, kBody).z) {
          limbZ[kRightShoulder] += 250;
          limbZ[kRightForearm] += 250;
        }
        if (tucked && PoseOf(f, kBody).f == 3 && limb != kBody && limb != kHead) limbZ[l] -= 100;
      }

      const int rank = I > 0 ? GetLimbPose(poses, I, limb).z : pose.z;
      const double key = ToWhole(P.pFilterZ[row] * 1000 + limbZ[l]) + rank;
      const int entry = P.pLimbID[row][l];
      if (sprite && EntitySprite(entry) == sprite) SetEntityDepth(entry, key);
      if (last) limbZ[l] = 0;
    }
  }
  MeasureReach(cyc);
  P.pOldUpperFrame[row] = U;
  P.pUpperFrame[row] = 0;
  P.pLowerFrame[row] = 0;
  P.pImitateZ[row] = 0;
  P.pOffsetY[row] = kHipOffsetY;
}
