/*
 * Draws a touch d-pad and six buttons on the stage and turns the touch slots into key-state fields
 * once per tick. LoadVirtualControls builds the clips under one named container, and the other
 * functions look them up again by their position in it, so no clip pointer is kept between ticks.
 * VirtualInput clears the fields, sets the alphas from whether the person can act, and only then
 * tests the touches. Alpha is state as well as looks: a part at 0 takes no press.
 */
#include "control/virtual_controls.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/log.h"

namespace {

// The controls hang together under one named clip, so the scene's end (which clears the stage)
// leaves nothing behind to point at.
constexpr const char* kLayerName = "VirtualControls";
constexpr int kArms = 4, kButtons = 6;
constexpr int kSuperIdentity = 2;
constexpr int kBlockingFrame = 7;
constexpr double kAvailable = 0.5, kFadeStep = 0.05;

std::size_t At(int n) { return static_cast<std::size_t>(n); }

platform::Clip* Layer() { return platform::Stage().Child(kLayerName); }

// Children 0 to 3 are the arms and 4 to 9 the buttons, in the order LoadVirtualControls adds them.
// A child added before or between them would tie the touch zones to the wrong clips.
platform::Clip* Part(int index) {
  platform::Clip* layer = Layer();
  return layer != nullptr && index < layer->NumChildren() ? layer->ChildAt(index) : nullptr;
}

bool Showing(const platform::Clip* clip) { return clip != nullptr && clip->Alpha() > 0; }

bool CanAct(int p) {
  if (p < 0 || At(p) >= players.pActive.size()) return false;
  return players.pMental[At(p)] <= 0 && players.pDead[At(p)] <= 0 && players.pActive[At(p)] > 1;
}

bool InSuperIdentity(int p) {
  return p >= 0 && At(p) < players.pCostume.size() && players.pCostume[At(p)] == kSuperIdentity;
}

int* ButtonKey(int button) {
  switch (button) {
    case 1:
      return &ctl.keyA;
    case 2:
      return &ctl.keyS;
    case 3:
      return &ctl.keyZ;
    case 4:
      return &ctl.keyX;
    case 5:
      return &ctl.keySpace;
    default:
      return &ctl.keyShift;
  }
}

void Light(platform::Clip* clip) {
  if (clip != nullptr) clip->SetAlpha(1);
}

// The slot's current point cut to whole pixels; false when the slot is free.
bool TouchPoint(int slot, int* x, int* y) {
  if (ctl.cTouch[At(slot)] == 0) return false;
  *x = ToWhole(ctl.cTouchX[At(slot)]);
  *y = ToWhole(ctl.cTouchY[At(slot)]);
  return true;
}

bool Within(double a, double b, double reach) { return std::abs(a - b) <= reach; }

void ReadPad() {
  platform::Clip* up = VirtualArm(1);
  int tx = 0, ty = 0;
  // Arms at alpha 0 mean the person cannot act, so VirtualInput has to set the alphas before this
  // runs.
  if (!Showing(up) || !TouchPoint(1, &tx, &ty)) return;
  const int cx = ToWhole(up->x), cy = ToWhole(up->y);
  const double b = ctl.buttonResX, c = ctl.buttonResY;
  auto press = [](double& field, int arm) {
    field = 1;
    Light(VirtualArm(arm));
  };
  // At size 1, a touch 20 right of and 40 above the centre lies in the up band (15 to 100 above,
  // at most 30 aside). The up-right square below, centred 45 out on both axes with reach 32, takes
  // it too, so up and right are both pressed.
  if (Within(tx, cx, 30 * b)) {
    if (ty >= cy - 100 * c && ty <= cy - 15 * c) press(ctl.cUp, 1);
    if (ty >= cy + 15 * c && ty <= cy + 100 * c) press(ctl.cDown, 3);
  }
  if (Within(ty, cy, 30 * c)) {
    if (tx >= cx + 15 * b && tx <= cx + 100 * b) press(ctl.cRight, 2);
    if (tx >= cx - 100 * b && tx <= cx - 15 * b) press(ctl.cLeft, 4);
  }
  const int s = ToWhole(45 * b), r = ToWhole(32 * c);
  const struct {
    int dx, dy;
    double *first, *second;
    int armA, armB;
  } diagonals[] = {{s, -s, &ctl.cUp, &ctl.cRight, 1, 2},
                   {s, s, &ctl.cRight, &ctl.cDown, 2, 3},
                   {-s, s, &ctl.cLeft, &ctl.cDown, 4, 3},
                   {-s, -s, &ctl.cUp, &ctl.cLeft, 1, 4}};
  for (const auto& d : diagonals) {
    if (Within(tx, cx + d.dx, r) && Within(ty, cy + d.dy, r)) {
      press(*d.first, d.armA);
      press(*d.second, d.armB);
    }
  }
}

void ReadButtons(int p, bool canAct) {
  const bool super = InSuperIdentity(p);
  for (int slot = 2; slot <= 3; ++slot) {
    int tx = 0, ty = 0;
    const bool held = TouchPoint(slot, &tx, &ty);
    for (int n = 1; n <= kButtons; ++n) {
      platform::Clip* button = VirtualButton(n);
      if (button == nullptr) continue;
      // Alphas change in the first pass only: a second pass would fade twice per tick and dim a
      // button that slot 2 has just lit.
      if (slot == 2) {
        const double a = button->Alpha();
        if (!canAct || (n == 6 && !super)) {
          button->SetAlpha(0);
        } else {
          // A lit button drops straight back to 0.5, while a hidden one climbs by 0.05 a tick and
          // can be pressed from its first step.
          button->SetAlpha(a > kAvailable ? kAvailable : std::min(kAvailable, a + kFadeStep));
        }
      }
      const int w = ToWhole(40 * ctl.buttonResX);
      if (held && Showing(button) && Within(tx, ToWhole(button->x), w) &&
          Within(ty, ToWhole(button->y), w)) {
        Light(button);
        *ButtonKey(n) = 1;
      }
    }
  }
  // A thumb between two buttons presses both: attack and run, or attack and grapple.
  int tx = 0, ty = 0;
  if (!canAct || !TouchPoint(2, &tx, &ty)) return;
  const int v = ToWhole(15 * ctl.buttonResX);
  // At size 1, buttons 1 and 2 stand 75 apart and each reaches 40, so their own zones share a
  // strip only 5 wide. The zone about their midpoint widens it to 15 either side, for touches
  // within 15 of their height.
  for (int other : {3, 2}) {
    platform::Clip* one = VirtualButton(1);
    platform::Clip* two = VirtualButton(other);
    if (one == nullptr || two == nullptr) continue;
    const double mx = (ToWhole(one->x) + ToWhole(two->x)) / 2.0;
    const double my = (ToWhole(one->y) + ToWhole(two->y)) / 2.0;
    if (Within(tx, mx, v) && Within(ty, my, v)) {
      ctl.keyA = 1;
      *ButtonKey(other) = 1;
      Light(one);
      Light(two);
    }
  }
}

// Headless runs log each change of what the controls press, as they log the sounds played.
void LogPressed() {
  const struct {
    bool on;
    const char* name;
  } keys[] = {{ctl.cUp > 0, "up"},        {ctl.cRight > 0, "right"}, {ctl.cDown > 0, "down"},
              {ctl.cLeft > 0, "left"},    {ctl.keyA > 0, "A"},       {ctl.keyS > 0, "S"},
              {ctl.keyZ > 0, "Z"},        {ctl.keyX > 0, "X"},       {ctl.keySpace > 0, "Space"},
              {ctl.keyShift > 0, "Shift"}};
  int shown = 0;
  std::string line;
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    if (!keys[i].on) continue;
    // Bit i stands for keys[i], so up with right gives 1 + 2 = 3; one comparison with the last
    // mask then finds any change.
    shown |= 1 << i;
    line += std::string(" ") + keys[i].name;
  }
  if (shown == ctl.virtualShown) return;
  ctl.virtualShown = shown;
  if (platform::IsHeadless())
    platform::Log("On-screen controls:" + (line.empty() ? " none" : line));
}

// Button 6 would reach past the right edge of the stage (by 23 units at size 1). It keeps its
// distance from button 2 but turns up about it until it lies whole on the stage, so that the rest
// of the layout stays as it is and no button is pushed onto another. `half` is a button's
// half-width, art and touch zone alike.
void KeepSuperButtonOnStage(double (&places)[kButtons][2], double half, double b, double c) {
  double& x6 = places[5][0];
  double& y6 = places[5][1];
  const double x2 = places[1][0], y2 = places[1][1];
  if (x6 + half <= scr.screenWidth) return;
  x6 = scr.screenWidth - half;
  const double spacing = 75 * b, across = x6 - x2;
  // At size 1, button 6 starts 17 from the right edge and is moved to 40 from it, which leaves it
  // 52 across from button 2. The height that keeps the distance at 75 is sqrt(5625 - 2704), about
  // 54 above button 2. The max keeps the root from a negative number, and c / b flattens the rise
  // as the rest of the layout is flattened.
  y6 = y2 - std::sqrt(std::max(0.0, spacing * spacing - across * across)) * c / b;
}

}  // namespace

platform::Clip* VirtualArm(int arm) { return arm >= 1 && arm <= kArms ? Part(arm - 1) : nullptr; }

platform::Clip* VirtualButton(int button) {
  return button >= 1 && button <= kButtons ? Part(kArms + button - 1) : nullptr;
}

void LoadVirtualControls() {
  platform::Clip& stage = platform::Stage();
  while (platform::Clip* old = Layer()) stage.RemoveChild(old);
  platform::Clip* layer = stage.AddChild(platform::CreateContainer());
  layer->name = kLayerName;

  // The smaller scale serves both axes, so the art keeps its shape; ReadPad and ReadButtons size
  // their touch zones by the same stored values.
  const double fit = std::min(scr.resX, scr.resY) * opt.optButtonSize;
  ctl.buttonResX = ctl.buttonResY = fit;
  // A large screen of squarer proportions than the stage gets flatter controls.
  const double deviceRatio =
      scr.screenDeviceHeight > 0
          ? static_cast<double>(scr.screenDeviceWidth) / scr.screenDeviceHeight
          : 0;
  const double stageRatio = static_cast<double>(scr.screenWidth) / scr.screenHeight;
  // A device height of 0 leaves deviceRatio at 0, which counts as squarer here.
  if (opt.optDevice >= 2 && opt.optDevice <= 4 && scr.screenSize >= 5 && stageRatio >= 1.5 &&
      deviceRatio < 1.5) {
    ctl.buttonResY *= 0.9;
  }
  ctl.buttonIndent = 0;
  const double b = ctl.buttonResX, c = ctl.buttonResY;

  for (int arm = 1; arm <= kArms; ++arm) {
    platform::Clip* clip = layer->AddChild(platform::CreateClip("DPad"));
    clip->scaleX = b;
    clip->scaleY = c;
    clip->x = (110 + ctl.buttonIndent) * b;
    clip->y = scr.screenHeight - 105 * c;
    // All four arms share one point and differ only by quarter turns, which is why ReadPad
    // measures from arm 1 alone.
    clip->rotation = 90.0 * (arm - 1);
    clip->GotoFrame(1);
    clip->SetAlpha(0);
  }
  const double x5 = scr.screenWidth - (55 + ctl.buttonIndent) * b;
  const double y5 = scr.screenHeight - 53 * c;
  const double x2 = x5 - 37 * b, y2 = y5 - 75 * c;
  double places[kButtons][2] = {{x2 - 75 * b, y2}, {x2, y2}, {x5 - 150 * b, y5},
                                {x5 - 75 * b, y5}, {x5, y5}, {x2 + 75 * b, y2}};
  KeepSuperButtonOnStage(places, 40 * b, b, c);
  // The starting alpha goes by the character's record; from the first tick on, ReadButtons goes by
  // the scene person's own costume.
  const bool super = gam.gamChar >= 0 && At(gam.gamChar) < roster.charCostume.size() &&
                     ToWhole(roster.charCostume[At(gam.gamChar)]) == kSuperIdentity;
  for (int n = 1; n <= kButtons; ++n) {
    platform::Clip* clip = layer->AddChild(platform::CreateClip("Buttons"));
    clip->scaleX = b;
    clip->scaleY = c;
    clip->x = places[n - 1][0];
    clip->y = places[n - 1][1];
    clip->GotoFrame(n == 2 && opt.optBlocking > 0 ? kBlockingFrame : n);
    clip->SetAlpha(n == 6 && !super ? 0 : kAvailable);
  }
}

void VirtualInput(int person) {
  // Clearing comes before the visibility test, so a key held when the controls are hidden does not
  // stay pressed.
  ctl.cLeft = ctl.cRight = ctl.cUp = ctl.cDown = 0;
  ctl.keyA = ctl.keyS = ctl.keyZ = ctl.keyX = ctl.keyB = ctl.keySpace = ctl.keyShift = 0;
  // Hidden controls (a controller took over) press nothing.
  if (Layer() != nullptr && Layer()->visible) {
    const bool canAct = CanAct(person);
    for (int arm = 1; arm <= kArms; ++arm) {
      // Also dims the arms lit last tick, so it must come before ReadPad lights them again.
      if (platform::Clip* clip = VirtualArm(arm)) clip->SetAlpha(canAct ? kAvailable : 0);
    }
    ReadPad();
    ReadButtons(person, canAct);
  }
  LogPressed();
}

void HideVirtualControls() {
  if (platform::Clip* layer = Layer()) layer->visible = false;
}

bool VirtualControlsWanted() {
  return opt.optControl == 1 && opt.optDevice >= 2 && opt.optGamepad == 0;
}

void RestoreVirtualControls() {
  if (!VirtualControlsWanted()) return;
  if (platform::Clip* layer = Layer())
    layer->visible = true;
  else
    LoadVirtualControls();
}
