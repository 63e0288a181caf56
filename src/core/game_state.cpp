/*
 * Puts the game back to its start values by assigning a freshly built value to one global per
 * topic. The many headers are needed because the topics are defined across the program and the
 * assignments need their complete types. A topic left out of the list would keep its old values
 * through a reset.
 */
#include "core/game_state.h"

#include "animation/animation_frame.h"
#include "bodies/draw_list.h"
#include "bodies/health_meter.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/puppet_renderer.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "characters/roster_queries.h"
#include "control/control_queries.h"
#include "control/input_devices.h"
#include "control/menu_input.h"
#include "conversations/portraits.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_clock.h"
#include "core/game_screen.h"
#include "core/load_status.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "frontend/editor_state.h"
#include "frontend/pose_editor.h"
#include "frontend/roster_screens.h"
#include "frontend/save_screens.h"
#include "frontend/title_screen.h"
#include "objects/explosions.h"
#include "objects/item_types.h"
#include "objects/projectiles.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/spurts.h"
#include "objects/stocks.h"
#include "storylines/missions.h"
#include "storylines/teams.h"
#include "ui/ad_service.h"
#include "ui/menu_boxes.h"
#include "ui/music.h"
#include "ui/online_notice_state.h"
#include "ui/roster_pages.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"
#include "world/arena.h"
#include "world/blocks.h"
#include "world/camera.h"
#include "world/door_table.h"
#include "world/fixtures.h"
#include "world/lighting.h"
#include "world/locations.h"
#include "world/tunnels.h"

void ResetGameState() {
  // Takes the options back to their compiled-in values, such as optDevice 2 and optFrameRate 18,
  // so settings found from the device or read from a store must be applied after this call.
  opt = {};
  // Clears the load and pause flags too, and gives gamTutorial 29 new zeros (rows 0 to 28).
  // gamChar is 0 from here until the draw at the end, which must stay below this line or its
  // result would be overwritten.
  gam = {};
  mission = {};
  roster = {};
  poses = {};
  scr = {};
  loadStatus = {};
  cam = {};
  locations = {};
  editor = {};
  framer = {};
  music = {};
  ctl = {};
  scratch = {};
  notice = {};
  weaponStock = {};
  sounds = {};
  players = {};
  personTick = {};
  drawList = {};
  renderShared = {};
  stepTrace = {};
  arena = {};
  promo = {};
  teams = {};
  slots = {};
  menu = {};
  pads = {};
  fightCasts = {};
  tunnels = {};
  title = {};
  doors = {};
  light = {};
  ads = {};
  // Only forgets the menuArrow pointer; the clip it pointed to is not removed here.
  gameScene = {};
  clockRate = {};
  sceneObjects = {};
  fixtures = {};
  meter = {};
  portraits = {};
  saveScreen = {};
  itemStock = {};
  itemTypes = {};
  weapTypes = {};
  mindHandBack = {};
  items = {};
  weaps = {};
  explosions = {};
  spurts = {};
  bullets = {};
  blocks = {};
  animNotes = {};
  rosterScreens = {};
  rosterPages = {};

  // A start value that is a draw: a default member initialiser cannot draw, so it is made here.
  gam.gamChar = Rnd(1, 100);
}
