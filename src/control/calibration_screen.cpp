#include "control/calibration_screen.h"

#include <cstddef>
#include <memory>
#include <string>

#include "control/calibration.h"
#include "control/control_state.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "frontend/title_screen.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/text_field.h"
#include "ui/menu_boxes.h"
#include "ui/sound_table.h"

namespace {

namespace id = ScreenId;

constexpr const char* kDiagramName = "CalibratorDeck";
constexpr int kDone = kCalibrationClosingPage + 1;
constexpr double kNameY = 62;  // the device name's line, design units from the diagram's top

std::size_t At(int n) { return static_cast<std::size_t>(n); }

platform::Clip* Diagram() {
  platform::Clip* layer = ScreenLayer();
  return layer != nullptr ? layer->Child(kDiagramName) : nullptr;
}

void ShowDeviceName(platform::Clip* diagram) {
  auto field = platform::CreateTextField();
  platform::TextFormat format;
  format.face = "comic";
  format.size = 16;
  format.colour = 0xFFFFFF;
  format.align = platform::TextAlign::kCentre;
  field->SetFormat(format);
  field->SetBox(platform::kStageWidth, 0);
  field->SetText(pads.padConnected[1] > 0 ? "'" + pads.padDeviceName[1] + "'"
                                          : "No Controller Detected!");
  field->name = "ControllerName";
  field->y = kNameY;
  diagram->AddChild(std::move(field));
}

// Passes over select and the spare slot, which no calibration asks for.
void SkipUnasked(int& step) {
  while (step == 19 || step == 21) {
    pads.padMap[kPadCustomSlot][At(step)] = "???";
    ++step;
  }
}

void Finish() {
  PlayMenuSound(sounds.sProceed);
  for (int port = 2; port <= kPadPorts; ++port) {
    if (pads.padDeviceName[At(port)] == pads.padDeviceName[1])
      pads.padType[At(port)] = kPadCustomSlot;
  }
  pads.padType[1] = kPadCustomSlot;
  pads.padCalibrated = pads.padDeviceName[1];
  SaveCalibration();
  scr.go = 1;
}

}  // namespace

void SetUpCalibration() {
  BeginScreenSetUp(id::kCalibration);
  scr.screen = id::kCalibration;
  platform::Clip* layer = OpenScreenLayer();
  platform::Clip* diagram = layer->AddChild(platform::CreateClip(kDiagramName));
  diagram->name = kDiagramName;
  diagram->scaleX = scr.resX;
  diagram->scaleY = scr.resY;
  diagram->GotoFrame(1);
  ShowDeviceName(diagram);
  // The custom layout starts as the one port 1 is read through; every step then replaces a slot.
  const int layout = pads.padType[1];
  if (layout >= 0 && layout <= kPadLayouts && layout != kPadCustomSlot)
    pads.padMap[kPadCustomSlot] = pads.padMap[At(layout)];
  pads.padInvertLeftX[kPadCustomSlot] = pads.padInvertLeftY[kPadCustomSlot] = 0;
  pads.padInvertRightX[kPadCustomSlot] = pads.padInvertRightY[kPadCustomSlot] = 0;
  menu.no_boxes = 0;
  menu.foc = 1;
  platform::Log("Calibrating " +
                (pads.padConnected[1] > 0 ? pads.padDeviceName[1] : std::string("no controller")));
  InstallTickHandler(CalibrationScreen);
}

// The back request means nothing here: the screen ends only when every step is done.
void CalibrationScreen() {
  if (scr.screen == id::kStartUp) return;  // the program is ending
  if (scr.screenPaused == 1) return;
  ctl.cExit = 0;
  int& step = menu.foc;

  // A tap skips the control asked for; a held pointer skips one more every 10 ticks.
  if (ctl.cClick > 0 && scr.gotim > 10 && scr.keytim <= 0 && step >= 1 &&
      step <= kCalibrationClosingPage) {
    if (step < kCalibrationClosingPage) {
      PlayMenuSound(sounds.sTrash);
      pads.padMap[kPadCustomSlot][At(step)] = "???";
    }
    ++step;
    SkipUnasked(step);
    scr.keytim = 10;
  }
  if (platform::Clip* diagram = Diagram())
    diagram->GotoFrame(step < kCalibrationClosingPage ? step : kCalibrationClosingPage);
  if (step >= kDone && scr.go == 0) Finish();

  if (scr.keytim > 0) --scr.keytim;
  if (ctl.cClick < 0) ctl.cClick = 0;
  ++scr.gotim;
  if (scr.go == 0) return;
  scr.screen = id::kOptions;
  LeaveScreen();
}
