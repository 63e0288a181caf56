#include "frontend/standin_screens.h"

#include <memory>

#include "control/input_devices.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "platform/log.h"
#include "platform/text_field.h"

namespace {

constexpr double kLabelSize = 40;  // design units

void ShowLabel(platform::Clip* layer, const char* label) {
  auto text = platform::CreateTextField();
  platform::TextFormat format;
  format.face = "comic";
  format.size = kLabelSize;
  format.colour = 0xF2E8C9;
  format.align = platform::TextAlign::kCentre;
  text->SetFormat(format);
  text->SetBox(platform::kStageWidth, 0);
  text->SetText(label);
  text->name = "Label";
  text->y = (platform::kStageHeight - kLabelSize * 1.2) / 2;  // a line is about 1.2 em high
  layer->AddChild(std::move(text));
}

}  // namespace

void StandInSetUp(int screenId) {
  const ScreenRow* row = FindScreenRow(screenId);
  if (!row) {
    platform::LogError("No stand-in for screen " + std::to_string(screenId));
    return;
  }
  BeginScreenSetUp(screenId);
  ShowLabel(OpenScreenLayer(), row->label);
  InstallTickHandler(row->handler);
}

void StandInTick(int screenId) {
  const ScreenRow* row = FindScreenRow(screenId);
  if (!row) return;
  // The program is ending (a closed window): no screen follows.
  if (scr.screen == ScreenId::kStartUp) return;
  // In the background nothing moves; the pose editor is the one screen that works on regardless.
  if (scr.screenPaused == 1 && screenId != ScreenId::kFramer) return;
  ++scr.gotim;
  if (scr.keytim > 0) --scr.keytim;

  if (row->leavesOnTick > 0) {
    if (scr.gotim >= row->leavesOnTick) scr.go = 1;
  } else if (ctl.cExit != 0 && scr.keytim == 0) {
    ctl.cExit = 0;
    if (row->leaving == Leaving::kWhileOwnScreen) {
      scr.screen = row->leadsTo;
    } else {
      scr.go = -1;
    }
  }

  if (row->leaving == Leaving::kWhileOwnScreen) {
    if (scr.screen == screenId) return;
  } else {
    if (scr.go == 0) return;
    scr.screen = row->leadsTo == kToNewScreen ? scr.newScreen : row->leadsTo;
    if (row->handsOn != 0) scr.newScreen = row->handsOn;
  }
  LeaveScreen();
}

// clang-format off
void SetUpFramer() { StandInSetUp(ScreenId::kFramer); }
void FramerScreen() { StandInTick(ScreenId::kFramer); }
void SetUpCrossover() { StandInSetUp(ScreenId::kCrossover); }
void CrossoverScreen() { StandInTick(ScreenId::kCrossover); }
void SetUpControls() { StandInSetUp(ScreenId::kControls); }
void ControlsScreen() { StandInTick(ScreenId::kControls); }
void SetUpEditor() { StandInSetUp(ScreenId::kEditor); }
void EditScreen() { StandInTick(ScreenId::kEditor); }
// clang-format on
