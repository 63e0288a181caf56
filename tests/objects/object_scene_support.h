// The scene the scene-object tests play in: the Bar's floor with the game's art and sounds, and
// props of the stock brought into it one slot at a time.
#pragma once

#include <cstddef>

#include "core/game_state.h"
#include "core/screen_state.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/stocks.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"

namespace hallowmere_test {

inline constexpr int kSceneBar = 37;

// A scene under way at the Bar, 1200 wide, its floor from 225 to 400; effects go to `sink`.
inline void OpenBarScene(EffectSink sink) {
  platform::ClearStage();
  platform::SetDataDir(SourceDir() + "/data");
  LoadSounds();
  effectSink = sink;
  gam.gamLocation = kSceneBar;
  scr.gotim = 30;
  arena.arenaWidth = 1200;
  arena.arenaHorizon = 225;
  arena.arenaHeight = 400;
}

inline void CloseBarScene() {
  effectSink = nullptr;
  platform::ClearStage();
}

// A new stock slot s holding a prop of the type at (x, y), loaded as scene entry s.
inline int StockProp(int type, double x, double y, int stackedOn = 0) {
  const int s = weaponStock.weapStock + 1;
  const std::size_t r = static_cast<std::size_t>(s);
  weaponStock.weapStock = s;
  SizeWeaponStock(s);
  weaponStock.stock_weapType[r] = type;
  weaponStock.stock_weapLocation[r] = kSceneBar;
  weaponStock.stock_weapX[r] = x;
  weaponStock.stock_weapY[r] = y;
  weaponStock.stock_weapStacked[r] = stackedOn;
  weaponStock.stock_weapR[r] = weaponStock.stock_weapG[r] = weaponStock.stock_weapB[r] = 1;
  LoadWeapon(s, s, 0);
  sceneObjects.no_weaps = s;
  return s;
}

}  // namespace hallowmere_test
