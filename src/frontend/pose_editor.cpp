/*
 * Poses, places and previews three figures by keyboard and pointer. A FramerScreen tick takes the
 * keys first, then the pointer, then writes the read-outs and draws, so the figures are drawn with
 * that tick's edits. Edits go straight into the shared pose library and the players' arrays;
 * framer holds the focused figure, the mode and the projection. scr.keytim is a shared lock that
 * counts down and spaces out repeated actions. SetUpFramer must run first, since it loads the
 * figures and text slots the ticks use, and Leave takes them down once scr.screen changes.
 */
#include "frontend/pose_editor.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "bodies/draw_list.h"
#include "bodies/facial_expressions.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/puppet_renderer.h"
#include "control/control_state.h"
#include "control/input_devices.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "frontend/title_screen.h"
#include "platform/display.h"
#include "platform/log.h"
#include "ui/menu_boxes.h"
#include "ui/music.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"
#include "world/camera.h"

namespace {

namespace id = ScreenId;

constexpr int kFigures = 3;
constexpr int kPreview = 2, kOpponent = 3;
constexpr const char* kGridName = "FramerGrid";
constexpr const char* kModeNames[] = {"FRAME", "POSITION", "PROJECT"};
constexpr int kTextSlots = 12;
constexpr double kReach = 5;         // pixels, on both axes, that pick a figure or a limb
constexpr double kButtonReach = 50;  // pixels, on both axes, that press a screen button
constexpr double kBlinkAlpha = 0.1;

bool g_requested = false;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// The pose the focused figure shows: the one every edit works on.
int& FocusedPose() { return players.pAnimFrame[Row(framer.cycFoc)]; }
// The menu focus doubles as the limb number, 1 to no_limbs; SetUpFramer sets the number of boxes
// to 0 and the focus to 1.
int& FocusedLimb() { return menu.foc; }

bool Left() { return ctl.cLeft > 0; }
bool Right() { return ctl.cRight > 0; }
bool Up() { return ctl.cUp > 0; }
bool Down() { return ctl.cDown > 0; }
bool AnyArrow() { return Left() || Right() || Up() || Down(); }

// The lock is counted down at the start of a tick, so a lock of 10 lets a held key act again ten
// ticks later.
void Click(int lockTicks) {
  PlayMenuSound(sounds.sClick);
  scr.keytim = lockTicks;
}

double StartX() { return scr.screenWidth / 2.0; }
double StartY() { return scr.screenHeight / 2.0 + 100; }

platform::Clip* Sprite(int figure, int limb) { return players.pLimb[Row(figure)][Row(limb)]; }

void Blink(int figure, int limb) { players.pLimbAlpha[Row(figure)][Row(limb)] = kBlinkAlpha; }

void BlinkFigure(int figure) {
  for (int limb = 1; limb <= no_limbs; ++limb) Blink(figure, limb);
}

// The area tested is a square: with a reach of 5, a point 5 off on both axes is a hit, and one 6
// off on a single axis is not.
bool Near(double x, double y, double px, double py, double reach) {
  return std::abs(x - px) <= reach && std::abs(y - py) <= reach;
}

// --- Pose stepping and the clipboard -----------------------------------------------------------

void StepPose() {
  if (scr.keytim != 0) return;
  // Holding space makes the step ten poses. From pose 4, ten back gives -6, which becomes the last
  // pose; the overshoot is not carried over.
  const int step = ctl.keySpace > 0 ? 10 : 1;
  int& f = FocusedPose();
  if (ctl.keyMinus > 0) {
    f -= step;
    scr.keytim = 2;
  }
  // The lock is tested again because minus may just have set it: with both keys held, only minus
  // acts.
  if (scr.keytim == 0 && ctl.keyPlus > 0) {
    f += step;
    scr.keytim = 2;
  }
  // A step past either end lands on the far end.
  if (f < 0) f = poses.no_frames;
  if (f > poses.no_frames) f = 0;
}

void UseClipboard() {
  const int f = FocusedPose();
  struct Key {
    int digit;
    int bodyPart;  // for a paste: 0 whole, 1 upper, 2 lower
  };
  if (scr.keytim == 0 && ctl.keyNum[1] > 0) {
    // The clipboard keeps the number of the pose, not a copy of it, so a paste hands CopyFrame the
    // source as it stands at that moment, later edits included.
    poses.frameClipboard = f;
    Click(10);
  }
  for (const Key k : {Key{2, 0}, Key{3, 1}, Key{4, 2}}) {
    // Click sets the lock, so at most one of the three pastes happens in a tick even when several
    // digits are held.
    if (scr.keytim != 0 || ctl.keyNum[Row(k.digit)] <= 0) continue;
    CopyFrame(poses.frameClipboard, f, k.bodyPart);
    Click(10);
  }
}

// --- Mode 0: the focused limb of the pose ------------------------------------------------------

// Whether `limb` hangs from `ancestor`, or is it.
bool Below(int limb, int ancestor) {
  // Climbs from parent to parent; the walk ends at a parent number of 0 or less, so the parent
  // table must lead there from each limb.
  for (int l = limb; l > 0; l = kLimbs[Row(l)].limbParent) {
    if (l == ancestor) return true;
  }
  return false;
}

void EditLimb() {
  const auto f = Row(FocusedPose());
  // A pose number outside the library must not reach the arrays below, so nothing is edited then.
  if (!PoseInLibrary(poses, FocusedPose())) return;
  int& foc = FocusedLimb();
  // This index keeps the limb focused on entry, while foc is a reference that the arrows may move
  // further down. The steps after that move index with foc instead.
  const auto l = Row(foc);
  // While one of these keys is held the arrows belong to it, so they neither turn the limb nor
  // move the focus.
  const bool held = ctl.keyS > 0 || ctl.keyP > 0 || ctl.keyZ > 0 || ctl.keyA > 0;

  // Only offset, angle and scale are reset; direction, drawing and depth stay as they were.
  if (ctl.keyDelete > 0) {
    poses.frameX[f][l] = poses.frameY[f][l] = 0;
    poses.frameA[f][l] = 0;
    poses.frameS[f][l] = 100;
  }
  if (ctl.keyP > 0) {
    poses.frameX[f][l] += (Right() ? 1 : 0) - (Left() ? 1 : 0);
    // Screen y grows downwards, so Down adds. Opposite arrows held together cancel out.
    poses.frameY[f][l] += (Down() ? 1 : 0) - (Up() ? 1 : 0);
  }
  if (!held) {
    // The hips, body and head turn with the arrow; the legs and arms hang the other way.
    const double turn = foc <= kHead ? 5 : -5;
    if (Left()) poses.frameA[f][l] -= turn;
    if (Right()) poses.frameA[f][l] += turn;
    if (scr.keytim == 0 && (Up() || Down())) {
      // The focus runs in a ring: Down from the last limb goes to 1, and Up from 1 goes to the
      // last. Down wins when both are held.
      foc += Down() ? 1 : -1;
      if (foc < 1) foc = no_limbs;
      if (foc > no_limbs) foc = 1;
      scr.keytim = 5;
      Blink(framer.cycFoc, foc);
    }
  }
  if (scr.keytim == 0 && ctl.keyD > 0) {
    Click(10);
    for (int limb = 1; limb <= no_limbs; ++limb) {
      // The limbs that hang from the focused one flip with it, so a whole arm or leg mirrors as
      // one piece.
      if (Below(limb, foc)) poses.frameD[f][Row(limb)] *= -1;
    }
  }
  if (scr.keytim == 0 && ctl.keyF > 0) {
    Click(foc == kRightHand || foc == kLeftHand ? 2 : 5);
    int& drawing = poses.frameF[f][Row(foc)];
    ++drawing;
    // Drawings count from 1. With three of them, 3 steps to 4 and wraps to 1; a stored number
    // below 1 also ends at 1.
    if (drawing > LimbDrawings(foc) || drawing < 1) drawing = 1;
  }
  if (ctl.keyS > 0) {
    // Right and Up mean the same here, so holding both still adds 1 a tick, not 2.
    poses.frameS[f][Row(foc)] += (Right() || Up() ? 1 : 0) - (Left() || Down() ? 1 : 0);
  }
  // An arrow is required because the choice below treats everything but Right or Up as a step of
  // -1.
  if (scr.keytim == 0 && ctl.keyZ > 0 && AnyArrow()) {
    ChangeLimbZ(FocusedPose(), foc, Right() || Up() ? 1 : -1);
    Click(5);
  }
}

// --- Modes 1 and 2: the focused figure ---------------------------------------------------------

// Places the focused figure projected from the body of the figure at the other end.
void Project() {
  // Figure 3 is placed from figure 1; figures 1 and 2 are placed from figure 3.
  const int other = framer.cycFoc == kOpponent ? 1 : kOpponent;
  platform::Clip* body = Sprite(other, kBody);
  if (body == nullptr) return;
  const double scale = players.pScale[Row(other)];
  // The angle is added to the body's own rotation, so the same projection follows the anchor as it
  // leans.
  const double heading = body->rotation + framer.projectAngle;
  const auto n = Row(framer.cycFoc);
  // The distance is scaled by the size of the figure projected from, not by that of the figure
  // being moved.
  players.pX[n] = body->x + PercentOf(AdvanceX(heading, framer.projectDistance), scale);
  players.pY[n] = body->y + PercentOf(AdvanceY(heading, framer.projectDistance), scale);
}

void EditFigure() {
  const auto n = Row(framer.cycFoc);
  const bool held = ctl.keyZ > 0 || ctl.keyA > 0;
  if (ctl.keyDelete > 0) {
    // Only figures 1 and 3 have a starting place to return to; the preview stays where it is.
    if (framer.optEditMode == kModePosition) {
      if (framer.cycFoc == 1) {
        players.pX[n] = StartX();
        players.pY[n] = StartY();
      }
      if (framer.cycFoc == kOpponent) {
        players.pX[n] = StartX() + 50;
        players.pY[n] = StartY();
      }
    } else {
      // This clears the numbers only; the figure itself moves at the next tick with an arrow held
      // in this mode.
      framer.projectAngle = framer.projectDistance = 0;
    }
  }
  if (!held && framer.optEditMode == kModePosition) {
    players.pX[n] += 5 * ((Right() ? 1 : 0) - (Left() ? 1 : 0));
    players.pY[n] += 5 * ((Down() ? 1 : 0) - (Up() ? 1 : 0));
  }
  if (!held && framer.optEditMode == kModeProject) {
    framer.projectAngle += (Right() ? 1 : 0) - (Left() ? 1 : 0);
    framer.projectDistance += (Up() ? 1 : 0) - (Down() ? 1 : 0);
    if (AnyArrow()) Project();
  }
  if (scr.keytim == 0 && ctl.keyD > 0) {
    Click(10);
    players.pDir[n] = players.pDir[n] < 0 ? 1 : -1;
  }
  if (scr.keytim == 0 && ctl.keyZ > 0) {
    // No lock is set, so the depth moves by 1 on every tick while the keys are held, unlike a
    // limb's depth in EditLimb.
    players.pZ[n] += (Right() || Up() ? 1 : 0) - (Left() || Down() ? 1 : 0);
  }
}

// --- The pointer -------------------------------------------------------------------------------

void UsePointer() {
  if (ctl.cClick <= 0) return;
  const double px = pads.cMouseX, py = pads.cMouseY;
  for (int figure = 1; figure <= kFigures; ++figure) {
    platform::Clip* hips = Sprite(figure, kHips);
    // The focused figure is passed over, so where hips overlap a press moves the focus to another
    // figure; the lowest-numbered match wins.
    if (figure == framer.cycFoc || hips == nullptr) continue;
    if (!Near(hips->x, hips->y, px, py, kReach)) continue;
    framer.cycFoc = figure;
    BlinkFigure(figure);
    break;
  }
  int picked = 0;
  for (int limb = 1; limb <= no_limbs; ++limb) {
    platform::Clip* sprite = Sprite(framer.cycFoc, limb);
    // The loop does not stop at the first hit, so where limbs overlap the highest-numbered one is
    // picked.
    if (sprite != nullptr && Near(sprite->x, sprite->y, px, py, kReach)) picked = limb;
  }
  if (picked > 0 && picked != FocusedLimb()) {
    FocusedLimb() = picked;
    Blink(framer.cycFoc, picked);
    // The focus moves even during a lock; only the sound and a new lock wait for it to end.
    if (scr.keytim == 0) Click(5);
  }
  if (scr.keytim == 0 && Near(scr.screenWidth - 100, 20, px, py, kButtonReach)) {
    Click(10);
    framer.optEditMode = (framer.optEditMode + 1) % 3;
  }
  if (scr.keytim == 0 && Near(StartX(), 375, px, py, kButtonReach)) {
    // The long lock spaces out the writes while the pointer stays pressed, since any positive
    // click count is accepted.
    Click(50);
    // The screen shows nothing of it; the log says what a developer needs to know.
    if (SaveFrames())
      platform::Log("Pose editor: poses 0 to " + std::to_string(poses.no_frames) +
                    " written to Frames.txt");
  }
}

// --- Read-outs and figures ---------------------------------------------------------------------

// Whole steps show as whole numbers; no "-0".
std::string Num(double v) {
  if (v == 0) return "0";
  char text[32];
  // Ten significant digits hide rounding residue, so 0.1 + 0.2 shows as 0.3, and even a result
  // with an exponent fits in the buffer.
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

void ReadOut(int slot, const std::string& text) {
  // Rows are 15 pixels apart: slot 1 lies at y 14 and slot 7 at 104.
  DisplayText(slot, text, 10, 14 + (slot - 1) * 15, 0, slots.fontPrint, 12, 0, 0xFFFFFF, 0x000000,
              100);
}

void ShowReadOuts() {
  const int f = FocusedPose();
  // For a pose outside the library the first line shows its real number while the limb values come
  // from pose 0, which keeps the indexing in range.
  const auto fr = Row(PoseInLibrary(poses, f) ? f : 0);
  const int foc = FocusedLimb();
  const auto l = Row(foc);
  const auto n = Row(framer.cycFoc);
  ReadOut(1, "Frame: " + std::to_string(f));
  ReadOut(2, std::string("Limb: ") + kLimbs[l].limbName + " (" +
                 std::to_string(poses.frameF[fr][l]) + ")");
  ReadOut(3, "X: " + Num(poses.frameX[fr][l]) + " Y: " + Num(poses.frameY[fr][l]));
  ReadOut(4, "Angle: " + Num(poses.frameA[fr][l]) + " Dir: " + std::to_string(poses.frameD[fr][l]));
  ReadOut(5, "Scale: " + Num(poses.frameS[fr][l]) + "% Z: " + std::to_string(poses.frameZ[fr][l]));
  if (framer.optEditMode != kModeFrame)
    ReadOut(6, "Angle: " + Num(players.pA[n]) + " Z: " + Num(players.pZ[n]));
  if (framer.optEditMode == kModePosition) {
    // The opponent's place is given relative to figure 1; with both at their starting places it
    // reads 50 and 0.
    ReadOut(7, "EnemyX: " + Num(players.pX[Row(kOpponent)] - players.pX[1]) +
                   " EnemyY: " + Num(players.pY[Row(kOpponent)] - players.pY[1]));
  }
  if (framer.optEditMode == kModeProject) {
    ReadOut(7, "Angle: " + std::to_string(framer.projectAngle) +
                   " Distance: " + std::to_string(framer.projectDistance));
  }
  const int mode = framer.optEditMode >= 0 && framer.optEditMode <= 2 ? framer.optEditMode : 0;
  DisplayText(8, kModeNames[mode], scr.screenWidth - 100, 20, 1, slots.fontComic, 36, 0, 0xFFFFFF,
              0x000000, 100);
  DisplayText(9, "SAVE", StartX(), 375, 1, slots.fontComic, 36, 0, 0xFFFFFF, 0x000000, 100);
}

void DrawFigures() {
  auto& p = players;
  p.pTransition[1] = p.pTransition[Row(kOpponent)] = 5;
  // The preview blends 10 ticks toward figure 1's pose and 11 toward the one after it.
  int& tim = p.pAnimTim[Row(kPreview)];
  if (++tim > 21) tim = 1;
  int shown = p.pAnimFrame[1];
  if (tim > 10) shown = shown >= poses.no_frames ? 0 : shown + 1;
  // The preview's pose is set anew every tick, so stepping it while figure 2 is focused does not
  // last; limb edits then go to whichever pose it showed last.
  p.pAnimFrame[Row(kPreview)] = shown;
  p.pTransition[Row(kPreview)] = 10;
  for (int n = 1; n <= kFigures; ++n) {
    p.pFilterZ[Row(n)] = p.pZ[Row(n)];
    RenderFrame(n);
    FacialExpressions(n);
  }
  DepthSorting();
}

void Leave() {
  ResetText();
  LoadTextFields(0);
  for (int n = 1; n <= kFigures; ++n) {
    for (platform::Clip*& limb : players.pLimb[Row(n)]) {
      // A sprite may have no parent, so that is checked first. The slot is cleared either way,
      // which leaves no pointer behind for Sprite to return.
      if (limb != nullptr && limb->Parent() != nullptr) limb->Parent()->RemoveChild(limb);
      limb = nullptr;
    }
  }
  while (platform::Clip* grid = platform::Stage().Child(kGridName))
    platform::Stage().RemoveChild(grid);
  drawList = {};
  players.no_plays = 0;
  ReleaseDesktopKeys();
  PlayTitleTheme();
  LeaveScreen();
}

}  // namespace

void RequestPoseEditor() { g_requested = true; }
bool PoseEditorRequested() { return g_requested; }

int LimbDrawings(int limb) {
  // An unknown limb counts as having one drawing, so a caller that cycles stays on 1.
  if (limb < 1 || limb > no_limbs) return 1;
  return kLimbs[Row(limb)].drawings;
}

void SetUpFramer() {
  scr.screen = id::kFramer;
  BeginScreenSetUp(id::kFramer);
  PlayTheme(0, 0, 0);
  ReleaseDesktopKeys();
  OpenScreenLayer();
  LoadTextFields(kTextSlots);
  drawList = {};
  framer = {};
  menu.no_boxes = 0;
  menu.foc = 1;

  // The grid lies below the figures: the sort stacks only what the draw list holds.
  platform::Clip* grid = platform::Stage().AddChild(platform::CreateClip("Grid"));
  grid->name = kGridName;
  auto& p = players;
  p.no_plays = kFigures;
  p.matchPlayer = 0;
  for (int n = 1; n <= kFigures; ++n) {
    p.pChar[Row(n)] = n;
    LoadPlayer(n);
    p.pScale[Row(n)] = 100;
    p.pAnimTim[Row(n)] = 0;
  }
  cam.camX = cam.camY = 0;
  LogEntity(grid, 1);
  // Drawing once during set-up has the figures in place before the handler first runs.
  DrawFigures();
  InstallTickHandler(FramerScreen);
}

// Runs in the background too: a developer may watch the blend while another window has focus.
void FramerScreen() {
  if (scr.screen == id::kStartUp) return;  // the program is ending
  ResetText();
  if (scr.keytim > 0) --scr.keytim;

  StepPose();
  UseClipboard();
  // Turning the whole figure works in all modes; EditLimb and EditFigure both test keyA so that
  // the same arrows do nothing else.
  if (ctl.keyA > 0) players.pA[Row(framer.cycFoc)] += 5 * ((Right() ? 1 : 0) - (Left() ? 1 : 0));
  if (framer.optEditMode == kModeFrame) {
    EditLimb();
  } else {
    EditFigure();
  }
  UsePointer();
  ShowReadOuts();
  DrawFigures();

  ++scr.gotim;
  if (ctl.cExit != 0) {
    ctl.cExit = 0;
    PlayMenuSound(sounds.sBack);
    scr.screen = id::kTitles;
  }
  if (ctl.cClick < 0) ctl.cClick = 0;
  if (ctl.cClick > 0) ++ctl.cClick;
  // The screen is left only after the tick's drawing is done, because Leave removes the sprites
  // that DrawFigures works on.
  if (scr.screen != id::kFramer) Leave();
}
