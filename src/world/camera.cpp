#include "world/camera.h"

#include <cmath>
#include <cstdlib>

#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "control/control_state.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "world/arena.h"

namespace {

// States of the user's person that change the follow speed.
constexpr int kStateRide = 6, kStateSkate = 8, kStateRun = 10, kStateJump = 20;
constexpr int kStateStepDown = 32;
constexpr int kFirstRunPose = 18, kLastRunPose = 23;

// A row of the person tables, or row 0 (a data-only row) for a stale or absent person.
int PersonRow(int person) { return person >= 0 && person < kPlayerRows ? person : 0; }

// The offset at which the floor's far end meets the screen's far edge.
double FarEnd(double screen, double floor) {
  return ToWhole((screen - floor * cam.camZoom) / cam.camZoom);
}

double Sign(double v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// The step toward the target: distance / (screen / k), at least 1, doubled on a zoom change,
// times the followed person's speed, times the zoom with the fraction dropped.
int FollowStep(double distance, double screen, double k, int superSpeed) {
  int step = ToWhole(distance / (screen / k));
  if (step < 1) step = 1;
  if (cam.camZoom != cam.camOldZoom) step *= 2;
  step *= 1 + superSpeed;
  return ToWhole(step * cam.camZoom);
}

void ChooseFocus() {
  if (promo.matchPromo > 0) {
    if (promo.promoFoc > 0) arena.camFoc = promo.promoFoc;
    return;
  }
  const int user = players.matchPlayer;
  const int controlled = players.pControlling[static_cast<size_t>(PersonRow(user))];
  arena.camFoc = controlled > 0 ? controlled : user;
}

// The triggers of the controller on port 1.
void ZoomInput() {
  if (opt.optGamepad > 0 && pads.padLeftStickPress[1] == 0 && pads.padRightStickPress[1] == 0) {
    cam.camZoom -= pads.padLeftTrigger[1] / 100;
    cam.camZoom += pads.padRightTrigger[1] / 100;
  }
}

// Touch slots 1 and 2; the gesture tracking that runs after the camera sees the moved starts.
void Pinch() {
  ControlState& in = ctl;
  if (in.cTouch[1] <= 0 || in.cTouch[2] <= 0) return;
  auto inside = [](double x, double y) {
    return x > 130 * scr.resX && x < 460 * scr.resX && y > 60 * scr.resY && y < 260 * scr.resY;
  };
  if (!inside(in.cTouchSX[1], in.cTouchSY[1]) || !inside(in.cTouchSX[2], in.cTouchSY[2])) return;
  const double start = GetDistance(in.cTouchSX[1], in.cTouchSY[1], in.cTouchSX[2], in.cTouchSY[2]);
  const double now = GetDistance(in.cTouchX[1], in.cTouchY[1], in.cTouchX[2], in.cTouchY[2]);
  // Two fingers at one point measure nothing, so neither ratio may divide by it.
  if (now < start && start > 0) cam.camZoom -= 0.5 * (1 - now / start);
  if (now > start && now > 0) cam.camZoom += 0.5 * (1 - start / now);
  for (int s = 1; s <= 2; ++s) {
    in.cTouchSX[static_cast<size_t>(s)] = in.cTouchX[static_cast<size_t>(s)];
    in.cTouchSY[static_cast<size_t>(s)] = in.cTouchY[static_cast<size_t>(s)];
  }
}

// k of the horizontal follow: how fast the user's person moves sets how fast the view keeps up.
double HorizontalRate() {
  const size_t user = static_cast<size_t>(PersonRow(players.matchPlayer));
  const int state = players.pAnim[user];
  // Bicycles (90) and motorcycles (120) ride faster; they wait for the scene items' types.
  if (state == kStateRide) return 60;
  if (state == kStateSkate) return 90;
  if (state == kStateRun && players.pAnimFrame[user] >= kFirstRunPose &&
      players.pAnimFrame[user] <= kLastRunPose)
    return 60;
  if (state == kStateJump) return 60;
  return 30;
}

void PlaceSceneClips(bool movedX, bool movedY, bool zoomed) {
  struct Placed {
    platform::Clip* clip;
    double x, y;  // world point
  };
  const Placed placed[] = {{arena.gBGClip, 0, 0},
                           {arena.gFGClip, 0, 0},
                           {arena.gUpperCells, 0, 0},
                           {arena.gBasket, arena.basketX, arena.basketY},
                           {arena.gShower, 148, 190}};
  for (const Placed& p : placed) {
    if (p.clip == nullptr) continue;
    if (movedX || zoomed) p.clip->x = (cam.camX + p.x) * cam.camZoom;
    if (movedY || zoomed) p.clip->y = (cam.camY + p.y) * cam.camZoom;
    if (zoomed) p.clip->scaleX = p.clip->scaleY = cam.camZoom;
  }
}

}  // namespace

void FillScreenZoom() {
  while ((arena.arenaWidth * cam.camZoom < scr.screenWidth ||
          arena.arenaHeight * cam.camZoom < scr.screenHeight) &&
         cam.camZoom < kMaxZoom)
    cam.camZoom += 0.01;
}

void ClampCamera() {
  if (cam.camX > 0) cam.camX = 0;
  if (cam.camY > 0) cam.camY = 0;
  if (cam.camX * cam.camZoom < scr.screenWidth - arena.arenaWidth * cam.camZoom)
    cam.camX = FarEnd(scr.screenWidth, arena.arenaWidth);
  if (cam.camY * cam.camZoom < scr.screenHeight - arena.arenaHeight * cam.camZoom)
    cam.camY = FarEnd(scr.screenHeight, arena.arenaHeight);
}

void ManageCamera() {
  ChooseFocus();
  cam.camOldZoom = cam.camZoom;
  ZoomInput();
  Pinch();
  // A non-finite zoom (a damaged store) fails both tests and is taken as the lowest.
  if (!(cam.camZoom >= kMinZoom)) cam.camZoom = kMinZoom;
  if (cam.camZoom > kMaxZoom) cam.camZoom = kMaxZoom;
  FillScreenZoom();

  const size_t foc = static_cast<size_t>(PersonRow(arena.camFoc));
  const size_t user = static_cast<size_t>(PersonRow(players.matchPlayer));
  const int superSpeed = FindSuperSpeed(static_cast<int>(foc));

  cam.camOldX = cam.camX;
  cam.camTX = ToWhole(scr.screenWidth / 2.0 / cam.camZoom - players.pX[foc]);
  const double dx = cam.camTX - cam.camX;
  cam.camSpeedX = FollowStep(std::abs(dx), scr.screenWidth, HorizontalRate(), superSpeed);
  cam.camX += Sign(dx) * cam.camSpeedX;
  if (cam.camX * cam.camZoom < scr.screenWidth - arena.arenaWidth * cam.camZoom)
    cam.camX = FarEnd(scr.screenWidth, arena.arenaWidth);
  if (cam.camX > 0) cam.camX = 0;

  cam.camOldY = cam.camY;
  const bool onItem = players.pPlatform[foc] > 100 || players.pAnim[foc] == kStateStepDown;
  const double aim = (onItem ? players.pGround[foc] : players.pY[foc]) - 0.85 * players.pScale[foc];
  cam.camTY = ToWhole(scr.screenHeight / 2.0 / cam.camZoom - aim);
  const double dy = cam.camTY - cam.camY;
  const double rateY = players.pAnim[user] == kStateJump ? 30 : 45;
  cam.camSpeedY = FollowStep(std::abs(dy), scr.screenHeight, rateY, superSpeed);
  cam.camY += Sign(dy) * cam.camSpeedY;
  if (cam.camY * cam.camZoom < scr.screenHeight - arena.arenaHeight * cam.camZoom)
    cam.camY = FarEnd(scr.screenHeight, arena.arenaHeight);
  if (cam.camY > 0) cam.camY = 0;

  const bool zoomed = cam.camZoom != cam.camOldZoom;
  PlaceSceneClips(cam.camX != cam.camOldX, cam.camY != cam.camOldY, zoomed);
  UpdateParallaxScrolling(4);
}

void UpdateParallaxScrolling(double transition) {
  if (opt.optParallax <= 0 || arena.gBGClip == nullptr) return;
  platform::Clip* layer = arena.gBGClip->Child("Parallax");
  if (layer == nullptr) return;
  const double range = scr.screenWidth - arena.arenaWidth * cam.camZoom;
  // A floor exactly as wide as the screen has no scroll range: the layer stands centred.
  const double scroll = std::abs(range) < 1e-9 ? 50 : 100 * cam.camX * cam.camZoom / range;
  cam.camBGTX = -50 + scroll;
  if (gam.gamLocation == 25) cam.camBGTX *= 2;
  if (opt.optDevice >= 2) cam.camBGTY = 50 * ctl.cAccelY;
  if (transition > 1) {
    layer->x += (cam.camBGTX - layer->x) / transition;
    layer->y += (cam.camBGTY - layer->y) / (2 * transition);
  } else {
    layer->x = cam.camBGTX;
    layer->y = cam.camBGTY;
  }
}

void ZoomOffset(platform::Clip* clip) {
  if (clip == nullptr) return;
  clip->x *= cam.camZoom;
  clip->y *= cam.camZoom;
  clip->scaleX *= cam.camZoom;
  clip->scaleY *= cam.camZoom;
}

int OnScreen(double checkX, double checkY, double offset) {
  const double halfW = scr.screenWidth / 2.0 / cam.camZoom;
  const double halfH = scr.screenHeight / 2.0 / cam.camZoom;
  const double centreX = halfW - cam.camX, centreY = halfH - cam.camY;
  return std::abs(checkX - centreX) <= halfW + offset &&
                 std::abs(checkY - centreY) <= halfH + offset
             ? 1
             : 0;
}

double ZoomedX(double clipX) { return clipX / cam.camZoom - cam.camX; }
double ZoomedY(double clipY) { return clipY / cam.camZoom - cam.camY; }
