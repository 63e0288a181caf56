/*
 * Clears the stage and goes straight to the title screen, without writing the scene back or
 * reading scr.go. It defines the same EndScene as core/scene_end.cpp, so a program can link only
 * one of them.
 */
#include "core/scene_end_standin.h"

#include "bodies/draw_list.h"
#include "bodies/health_meter.h"
#include "bodies/player.h"
#include "core/game_screen.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "platform/display.h"
#include "ui/menu_boxes.h"
#include "ui/music.h"
#include "ui/text_slots.h"
#include "world/arena.h"
#include "world/scene_assembly.h"

void EndScene() {
  RemoveMenuBoxes();
  LoadTextFields(0);
  RemoveWorld();
  // Everything else the scene made hangs from the stage; no pointer into it may outlive it.
  platform::ClearStage();
  drawList = {};
  for (int p = 0; p <= kMaxPlays; ++p) {
    players.pLimb[static_cast<size_t>(p)].fill(nullptr);
    players.pShadow[static_cast<size_t>(p)] = nullptr;
  }
  arena.gLighting = arena.gMap = arena.gMapHighlightSmall = arena.gMapHighlightLarge = nullptr;
  arena.mapSegment.fill(nullptr);
  arena.gScreenBorder = nullptr;
  music.gBlackout = nullptr;
  meter.meterClip = nullptr;
  gameScene.menuArrow = nullptr;
  // Set before LeaveScreen, whose redirect runs the set-up of the screen named here.
  scr.screen = ScreenId::kTitles;
  LeaveScreen();
}
