#include "core/game_state.h"

#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "control/input_devices.h"
#include "core/load_status.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "frontend/editor_state.h"
#include "objects/stocks.h"
#include "ui/music.h"
#include "ui/online_notice_state.h"
#include "ui/sound_table.h"
#include "world/camera.h"
#include "world/locations.h"

void ResetGameState() {
  opt = {};
  gam = {};
  mission = {};
  roster = {};
  poses = {};
  scr = {};
  loadStatus = {};
  cam = {};
  locations = {};
  editor = {};
  music = {};
  ctl = {};
  scratch = {};
  notice = {};
  weaponStock = {};
  sounds = {};

  // A start value that is a draw: a default member initialiser cannot draw, so it is made here.
  gam.gamChar = Rnd(1, 100);
}
