// The scenes the benchmarks time and the render comparison test draws: a dressed 40-person
// crowd, a 20-against-20 fight with an effect of every blend mode over it, and the title.
#pragma once

#include <memory>
#include <string>

#include "bench_support.h"
#include "bodies/draw_list.h"
#include "bodies/player.h"
#include "bodies/puppet_renderer.h"
#include "core/game_screen.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "core/screens.h"
#include "core/source_tree.h"
#include "core/startup.h"
#include "frontend/roster_screens.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "world/camera.h"

namespace render_scenes {

constexpr int kCrowd = 40;
constexpr int kSide = 20;
constexpr int kJunction = 1;
constexpr int kFightTicks = 90;  // both casts in the thick of it
constexpr int kTitleTicks = 90;  // the menu over the title's backgrounds

// Roster characters 1-40 loaded as the persons of a game scene, standing in a crowd, on an
// empty stage.
inline bool LoadCrowd(const char* who) {
  if (!bench_support::LoadShippedData(who, kCrowd)) return false;
  platform::ClearStage();
  cam = {};
  drawList = {};
  players = {};
  scr.screen = ScreenId::kGame;
  players.no_plays = kCrowd;
  for (int person = 1; person <= kCrowd; ++person) {
    const auto n = static_cast<size_t>(person);
    players.pChar[n] = person;
    LoadPlayer(person);
    players.pX[n] = 20 + (person - 1) % 10 * 60;
    players.pY[n] = 250 + (person - 1) / 10 * 30;
    players.pFilterZ[n] = players.pY[n];
  }
  return true;
}

// One tick of the crowd: every person posed and drawn, then the depth sort.
inline void PoseCrowd(int tick) {
  for (int person = 1; person <= kCrowd; ++person) {
    const auto n = static_cast<size_t>(person);
    players.pAnimFrame[n] = (tick / 10 + person) % 2 + 1;
    players.pFilterZ[n] = players.pY[n] + (person * 7 + tick) % 20;  // people pass each other
    RenderFrame(person);
  }
  DepthSorting();
}

// Characters 1-side against side+1 to 2·side (1-20 against 21-40 by default) in the Junction,
// every person driven by the computer.
inline bool LoadFight(const char* who, int side = kSide) {
  if (!bench_support::LoadShippedData(who, 2 * side)) return false;
  platform::ClearStage();
  gam.gamMode = 0;
  gam.gamLocation = kJunction;
  for (int k = 1; k <= side; ++k) {
    AddToCast(1, k);
    AddToCast(2, side + k);
  }
  gam.gamChar = 1;
  StartFight();
  scr.screen = ScreenId::kGame;
  SetUpGame();
  for (int p = 1; p <= players.no_plays; ++p) players.pControl[static_cast<size_t>(p)] = 0;
  return players.no_plays == 2 * side;
}

// Effects over the fight: one clip in each blend mode, tinted, brightened past 1, offset and
// faded, so every colour path of the drawing shows.
inline void AddEffects() {
  using platform::BlendMode;
  struct Effect {
    const char* cls;
    BlendMode mode;
    platform::ColourTransform ct;
    double x, y, scale, rotation;
  };
  const Effect effects[] = {
      {"Badge", BlendMode::kNormal, {1.8, 0.6, 0.3, 0.8, 20, 0, 0, 0}, 70, 80, 1.6, 15},
      {"Badge", BlendMode::kMultiply, {0.4, 0.7, 1, 0.7, 0, 0, 0, 0}, 180, 90, 2.2, -20},
      {"Badge", BlendMode::kAdd, {0.6, 0.3, 2.5, 1, 0, 40, 0, 0}, 300, 80, 1.8, 40},
      {"Badge", BlendMode::kScreen, {1, 1, 1, 0.6, 0, 0, 0, 0}, 420, 90, 2, 0},
      {"Badge", BlendMode::kDifference, {1, 0.5, 0.5, 1, -60, 0, 30, 0}, 530, 80, 1.5, -35},
  };
  for (const Effect& e : effects) {
    platform::Clip* c = platform::Stage().AddChild(platform::CreateClip(e.cls));
    c->blendMode = e.mode;
    c->SetColourTransform(e.ct);
    c->x = e.x;
    c->y = e.y;
    c->scaleX = c->scaleY = e.scale;
    c->rotation = e.rotation;
  }
}

// The fight after `ticks` game ticks, with the effects on top.
inline bool LoadFightWithEffects(const char* who, int ticks) {
  if (!LoadFight(who)) return false;
  for (int tick = 0; tick < ticks; ++tick) GameScreen();
  AddEffects();
  return true;
}

// The title as a headless run of the whole game shows it after `ticks` ticks; the platform stays
// up (the caller draws, then calls platform::Shutdown).
inline bool LoadTitle(const std::string& storeDir, int ticks) {
  platform::AppConfig config;
  config.headless = true;
  config.ticks = ticks;
  config.dataDir = std::string(SourceTreeDir()) + "/data";
  config.storeDir = storeDir;
  platform::FixClock("2026-01-01 12:00");
  SeedRandom(1);
  if (!platform::Init(config)) return false;
  ResetGameState();
  StartUp();
  platform::Run(ScreenTick);
  return true;
}

}  // namespace render_scenes
