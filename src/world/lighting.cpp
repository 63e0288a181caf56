/*
 * Works out how dark and how tinted the scene should be at the game hour and puts that on one
 * overlay clip. HourTarget gives the goal, ManageLighting moves the shared `light` record toward
 * it and then copies the record to the clip, and InstantLighting sets the record without easing or
 * touching the clip. LoadLighting builds the clip from the record; while arena.gLighting is null,
 * ManageLighting updates the record alone.
 */
#include "world/lighting.h"

#include <memory>

#include "core/display_utilities.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "platform/display.h"
#include "world/arena.h"

namespace {

constexpr int kBar = 37;
constexpr HourLight kDaylight = {0, 1, 1, 1};

// Moves value toward target by step without swinging across it.
void Ease(double& value, double target, double step) {
  // Both tests run in turn, so a step up that passes the target is taken back at once. With target
  // 0 and step 0.0025, 0.001 goes to -0.0015 and stays there, which keeps the overlay hidden.
  if (value < target) value += step;
  if (value > target) value -= step;
}

}  // namespace

HourLight HourTarget(int hour) {
  if (hour >= 8 && hour <= 18) return kDaylight;
  if (hour == 7 || hour == 19 || hour == 20) return {0.3, 0.5, 0.2, 0.1};
  if (hour == 6 || hour == 21 || hour == 22) return {0.4, 0.1, 0.25, 0.5};
  return {0.5, 0.1, 0.2, 0.3};
}

int NaturalLight(int area) { return area == kBar ? 0 : 1; }

void LoadLighting() {
  auto overlay = platform::CreateClip("LightOverlay");
  overlay->scaleX = scr.resX;
  overlay->scaleY = scr.resY;
  overlay->blendMode = platform::BlendMode::kMultiply;
  light.lightOffsetR = light.lightOffsetG = light.lightOffsetB = 0;
  ChangeColour(overlay.get(), light.lightR, light.lightG, light.lightB);
  overlay->SetAlpha(light.lightAlpha);
  overlay->visible = light.lightAlpha > 0;
  // The stage takes over the clip here and arena.gLighting keeps a plain pointer to it, so
  // `overlay` must not be used after the move.
  arena.gLighting = platform::Stage().AddChild(std::move(overlay));
}

void ManageLighting() {
  const HourLight target =
      gam.gamMode > 0 && NaturalLight(gam.gamLocation) > 0 ? HourTarget(gam.gamHours) : kDaylight;
  light.lightTarget = target.alpha;
  light.lightTR = target.r;
  light.lightTG = target.g;
  light.lightTB = target.b;
  light.lightSpeed = gam.gamSpeedUp == 1 ? 0.005 : 0.0025;
  Ease(light.lightAlpha, light.lightTarget, light.lightSpeed);
  Ease(light.lightR, light.lightTR, light.lightSpeed);
  Ease(light.lightG, light.lightTG, light.lightSpeed);
  Ease(light.lightB, light.lightTB, light.lightSpeed);

  if (platform::Clip* overlay = arena.gLighting) {
    overlay->visible = light.lightAlpha > 0;
    if (overlay->visible) {
      const double glow = light.lightOffsetR + light.lightOffsetG + light.lightOffsetB;
      if (glow > 0) {
        ChangeColour(overlay, light.lightR + light.lightOffsetR, light.lightG + light.lightOffsetG,
                     light.lightB + light.lightOffsetB);
        // The mean of the three offsets comes off the opacity: offsets of 0.3, 0.2 and 0.1 lower
        // 0.5 to 0.3.
        const double alpha = light.lightAlpha - glow / 3;
        overlay->SetAlpha(alpha > 0 ? alpha : 0);
      } else {
        ChangeColour(overlay, light.lightR, light.lightG, light.lightB);
        overlay->SetAlpha(light.lightAlpha);
      }
    }
  }
  light.lightOffsetR = light.lightOffsetG = light.lightOffsetB = 0;
}

void InstantLighting() {
  const HourLight now = NaturalLight(gam.gamLocation) > 0 ? HourTarget(gam.gamHours) : kDaylight;
  light.lightAlpha = light.lightTarget = now.alpha;
  light.lightR = light.lightTR = now.r;
  light.lightG = light.lightTG = now.g;
  light.lightB = light.lightTB = now.b;
}
