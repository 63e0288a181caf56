#include "core/screens.h"

#include <array>
#include <memory>

#include "control/calibration_screen.h"
#include "control/input_devices.h"
#include "core/game_screen.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "frontend/controls_screens.h"
#include "frontend/editor_screen.h"
#include "frontend/options_screen.h"
#include "frontend/pose_editor.h"
#include "frontend/roster_screens.h"
#include "frontend/save_screens.h"
#include "frontend/title_screen.h"
#include "platform/display.h"
#include "platform/log.h"
#include "ui/ad_service.h"
#include "world/camera.h"

namespace {

using enum Leaving;
namespace id = ScreenId;

// clang-format off
constexpr std::array kScreens = {
  // id, label, set-up, handler;
  // keytim, clears go, records oldScreen, sets own screen, camera position 0, zoom 1, page,
  // leaving, leads to, hands on (newScreen), leaves by itself on tick
  ScreenRow{id::kFramer, "Framer", SetUpFramer, FramerScreen,
            10, false, false, true,  true,  false, 0, kWhileOwnScreen, id::kTitles, 0, 0},
  ScreenRow{id::kTitles, "Titles", SetUpTitles, TitleScreen,
            5,  false, true,  true,  true,  false, 1, kWhileOwnScreen, id::kStartUp, 0, 0},
  ScreenRow{id::kOptions, "Options", SetUpOptions, OptionsScreen,
            10, true,  true,  false, true,  false, 0, kWhileOwnScreen, id::kTitles, 0, 0},
  ScreenRow{id::kCrossover, "Crossover", SetUpCrossover, CrossoverScreen,
            10, true,  false, false, false, false, 0, kWhileGoZero, id::kTitles, 0, 0},
  ScreenRow{id::kCalibration, "Calibration", SetUpCalibration, CalibrationScreen,
            10, true,  false, false, true,  false, 0, kWhileGoZero, id::kOptions, 0, 0},
  ScreenRow{id::kControls, "Controls", SetUpControls, ControlsScreen,
            10, true,  true,  false, false, false, 0, kWhileOwnScreen, id::kOptions, 0, 0},
  // The game scene's set-up places its own camera.
  ScreenRow{id::kGame, "Game", SetUpGame, GameScreen,
            10, true,  true,  false, false, false, 0, kWhileGoZero, id::kTitles, 0, 0},
  // The editor opens on the first page of its open tab, which it picks itself.
  ScreenRow{id::kEditor, "Editor", SetUpEditor, EditScreen,
            5,  true,  true,  false, true,  true,  0, kWhileGoZero, id::kEditSelect, 0, 0},
  ScreenRow{id::kEditSelect, "Edit Select", SetUpEditSelect, EditSelectScreen,
            10, true,  true,  false, true,  true,  1, kWhileGoZero, id::kTitles, 0, 0},
  // Back to the title screen passes through the save screen, which re-reads the stores.
  ScreenRow{id::kMatchSetup, "Match Setup", SetUpMatchSetup, MatchSetupScreen,
            5,  true,  true,  false, true,  true,  1, kWhileGoZero, id::kSave, id::kTitles, 0},
  ScreenRow{id::kSave, "Save", SetUpSave, SaveScreen,
            10, true,  false, false, true,  false, 0, kWhileGoZero, kToNewScreen, 0, 6},
  ScreenRow{id::kMap, "Map", SetUpMap, MapScreen,
            10, true,  false, false, true,  false, 0, kWhileGoZero, kToNewScreen, 0, 11},
  ScreenRow{id::kTimeMachine, "Time Machine", SetUpTimeMachine, TimeScreen,
            10, true,  false, false, true,  false, 0, kWhileGoZero, id::kGame, 0, 11},
  ScreenRow{id::kCommercialBreak, "Commercial Break", SetUpCommercialBreak, CommercialScreen,
            10, true,  false, false, true,  false, 0, kWhileGoZero, kToNewScreen, 0, 21},
};
// clang-format on

constexpr const char* kLayerName = "ScreenLayer";

TickHandler g_handler = nullptr;

}  // namespace

std::span<const ScreenRow> ScreenTable() { return kScreens; }

const ScreenRow* FindScreenRow(int screenId) {
  for (const ScreenRow& row : kScreens) {
    if (row.id == screenId) return &row;
  }
  return nullptr;
}

std::string ScreenLabel(int screenId) {
  const ScreenRow* row = FindScreenRow(screenId);
  return row ? row->label : "";
}

void InstallTickHandler(TickHandler handler) { g_handler = handler; }
TickHandler CurrentTickHandler() { return g_handler; }

void ScreenTick() {
  SettleClick();
  if (g_handler) g_handler();
}

void Redirect() {
  // A press or back request left over from the screen that ended must not act on the next one.
  ctl.cClick = 0;
  ctl.cExit = 0;
  // A banner stays only while its screen does (a save or map screen on the way back to it
  // counts as staying).
  const bool sameScreen = scr.screen == scr.oldScreen ||
                          ((scr.screen == ScreenId::kSave || scr.screen == ScreenId::kMap) &&
                           scr.newScreen == scr.oldScreen);
  if (ads.adShowing == 0 || !sameScreen) RemoveAd();
  const ScreenRow* row = FindScreenRow(scr.screen);
  if (!row) {
    // Nothing may leave the program without a screen: the title screen is always a way on.
    platform::LogError("Redirect: no screen " + std::to_string(scr.screen) +
                       "; showing the title screen");
    scr.screen = ScreenId::kTitles;
    row = FindScreenRow(scr.screen);
  }
  platform::Log(std::string("Screen: ") + row->label);
  row->setUp();
}

void BeginScreenSetUp(int screenId) {
  const ScreenRow* row = FindScreenRow(screenId);
  if (!row) {
    platform::LogError("Set-up of unknown screen " + std::to_string(screenId) + " ignored");
    return;
  }
  if (row->setsOwnScreen) scr.screen = row->id;
  scr.gotim = 0;
  scr.keytim = row->startKeytim;
  if (row->clearsGo) scr.go = 0;
  if (row->recordsOldScreen) scr.oldScreen = scr.screen;
  if (row->resetsCameraPosition) cam.camX = cam.camY = 0;
  if (row->resetsZoom) cam.camZoom = 1;
  if (row->startPage != 0) scr.screenPage = row->startPage;
}

platform::Clip* OpenScreenLayer() {
  CloseScreenLayer();
  auto layer = platform::CreateContainer();
  layer->name = kLayerName;
  return platform::Stage().AddChild(std::move(layer));
}

platform::Clip* ScreenLayer() { return platform::Stage().Child(kLayerName); }

void CloseScreenLayer() {
  while (platform::Clip* layer = ScreenLayer()) platform::Stage().RemoveChild(layer);
}

void LeaveScreen() {
  CloseScreenLayer();
  InstallTickHandler(nullptr);
  Redirect();
}
