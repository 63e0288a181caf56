/*
 * Closes a scene in a fixed order: its state goes back to the roster and stocks, its drawables are
 * removed, scr.go is turned into moves and a next screen, and LeaveScreen enters that screen. The
 * steps hand results on through shared globals, chiefly gam, scr and roster, not through return
 * values. A positive go is a door or tunnel passage; the negative values choose an editor, a
 * defeat, the time machine or the way out. The screen choice must be complete before LeaveScreen,
 * because the redirect reads scr.screen at once.
 */
#include "core/scene_end.h"

#include <optional>
#include <string>

#include "bodies/draw_list.h"
#include "bodies/health_meter.h"
#include "bodies/player.h"
#include "bodies/preserve_player.h"
#include "characters/character_record.h"
#include "core/defeat_outcomes.h"
#include "core/game_screen.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/whole_number.h"
#include "frontend/editor_state.h"
#include "objects/explosions.h"
#include "objects/projectiles.h"
#include "objects/scene_objects.h"
#include "objects/spurts.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/sound.h"
#include "ui/menu_boxes.h"
#include "ui/music.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"
#include "world/arena.h"
#include "world/camera.h"
#include "world/door_table.h"
#include "world/lighting.h"
#include "world/locations.h"
#include "world/relocation.h"
#include "world/scene_assembly.h"
#include "world/tunnels.h"

namespace {

constexpr int kAfterlife = 0, kHall = 12, kTrain = 13;
// Splits the positive values of go: 100 is still door 100, while 101 is tunnel row 1 and 107 is
// row 7.
constexpr int kTunnelBase = 100;
constexpr int kClimbOutOfTunnel = 113, kClimbOutPose = 78;
constexpr int kMenuTickRate = 15;

// Clears the caller's handle through the reference, so a repeated call finds kNoChannel and stops
// nothing.
void StopLoop(platform::sound::Channel& channel) {
  if (channel != platform::sound::kNoChannel) platform::sound::StopChannel(channel);
  channel = platform::sound::kNoChannel;
}

// The upper bound is inclusive: location numbers run from 0 to no_locations.
bool IsLocation(int l) { return l >= 0 && l <= no_locations; }

void WriteBackScene() {
  // Items, then props, then persons, so a carried or mounted thing is let go before its holder.
  PreserveSceneObjects();
  // Persons count from 1, and kMaxPlays caps the loop should no_plays ever exceed the slots.
  for (int p = 1; p <= players.no_plays && p <= kMaxPlays; ++p) PreservePlayer(p);
}

// Through a tunnel: the user's character climbs out at the far end, n its row in the tunnel
// stock. A row the stock does not hold moves nobody.
void TunnelMove(int n) {
  ProduceSound(sounds.sFall, 0, 0, 0.25);
  const std::optional<TunnelEndPlace> end = TunnelStockEnd(n);
  if (!end) {
    platform::LogError("Scene end: no tunnel end " + std::to_string(n) + "; nobody moves");
    return;
  }
  // gamChar may name nobody, so it is checked before it indexes the roster.
  const int c = gam.gamChar;
  if (c < 1 || c > no_chars) return;
  RelocateChar(c, end->location, end->x, end->y);
  roster.charAnim[static_cast<size_t>(c)] = kClimbOutOfTunnel;
  roster.charAnimFrame[static_cast<size_t>(c)] = kClimbOutPose;
}

}  // namespace

void RemoveSceneDrawables() {
  RemoveMenuBoxes();
  LoadTextFields(0);
  RemoveWorld();
  RemoveTunnels();
  RemoveExplosions();
  RemoveBullets();
  RemoveSpurts();
  RemovePools();
  // Everything else the scene made hangs from the stage; no pointer into it may outlive it.
  platform::ClearStage();
  drawList = {};
  // Slot 0 is cleared as well, although the write-back counts persons from 1.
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
}

// Works on a local copy of the door's row, so the overrides for the hall and the train affect this
// passage and leave the door table as it was. The sound plays before the destination is checked,
// so a door that leads nowhere is still heard.
void DoorMove(int n) {
  // Doors count from 1, so an array of 11 elements serves doors 1 to 10 and n equal to the size is
  // refused.
  if (n < 1 || n > doors.no_doors || n >= static_cast<int>(doors.doorDestination.size())) {
    platform::LogError("Scene end: location " + std::to_string(gam.gamLocation) + " has no door " +
                       std::to_string(n) + "; nobody moves");
    return;
  }
  const auto d = static_cast<size_t>(n);
  ProduceSound(doors.doorSound[d], 0, 0, 1);
  DoorRow door;
  door.destination = doors.doorDestination[d];
  door.destinX = doors.doorDestinX[d];
  door.destinY = doors.doorDestinY[d];
  door.destinDir = doors.doorDestinDir[d];
  const int here = gam.gamLocation;
  if (here == kHall && ToWhole(door.destination) == kClassroom) {
    // The Classroom's door side moves with its desk layout.
    door.destinX = ToWhole(locations.mapFormation[kClassroom]) == 3 ? 700 : 150;
  }
  // Door 1 of the train keeps its table row; the others go where GetTrainDestination says. For a
  // destination 1200 wide and 400 high, door 2 gives (25, 0), door 3 gives (1175, 0) and any other
  // door (600, 400). An invalid destination skips the size look-up and is left to the range check
  // below.
  if (here == kTrain && n != 1) {
    const int dest = GetTrainDestination();
    door.destination = dest;
    if (IsLocation(dest)) {
      const auto to = static_cast<size_t>(dest);
      if (n == 2) {
        door.destinX = 25, door.destinY = 0;
      } else if (n == 3) {
        door.destinX = locations.mapWidth[to] - 25, door.destinY = 0;
      } else {
        door.destinX = locations.mapWidth[to] / 2, door.destinY = locations.mapHeight[to];
      }
    }
  }
  const int c = gam.gamChar;
  if (c < 1 || c > no_chars) return;
  const auto row = static_cast<size_t>(c);
  const int dest = ToWhole(door.destination);
  if (dest < kFirstDistrict || dest > kLastDistrict) {
    platform::LogError("Scene end: door " + std::to_string(n) + " leads to no location (" +
                       std::to_string(dest) + "); nobody moves");
    return;
  }
  // Uses the character's old position and facing, so it has to run before RelocateChar.
  const DoorArrivalPoint at =
      DoorArrival(door, here, roster.charX[row], roster.charY[row], ToWhole(roster.charDir[row]));
  RelocateChar(c, dest, ToWhole(at.x), ToWhole(at.y));
  roster.charDir[row] = at.facing;
  platform::Log("Through door " + std::to_string(n) + " of " + std::to_string(here) + " to " +
                std::to_string(dest) + " at (" + std::to_string(ToWhole(roster.charX[row])) + ", " +
                std::to_string(ToWhole(roster.charY[row])) + ")");
}

void ApplySceneOutcome() {
  // Kept because the moves below can change gam.gamLocation, while the lighting test needs both
  // the place left and the place reached.
  const int here = gam.gamLocation;
  const bool story = gam.gamMode > 0;
  // Defeat reports move rulers and challengers: only a story scene has real sides to judge.
  const int reporter = scr.go == -4 && story ? DefeatReports() : 0;
  if (IsLocation(here) && locations.mapThreat[static_cast<size_t>(here)] < 0) {
    locations.mapThreat[static_cast<size_t>(here)] = 0;
  }
  gam.gamCamX = ToWhole(cam.camX);
  gam.gamCamY = ToWhole(cam.camY);
  gam.gamOldLocation = here;

  // The tests below are separate, not one chain, so a later one may replace the screen an earlier
  // one chose.
  const int go = scr.go;
  if (go > 0) {
    if (go > kTunnelBase) {
      TunnelMove(go - kTunnelBase);
    } else {
      DoorMove(go);
    }
    scr.screen = ScreenId::kGame;
    // With saving on, the map screen comes first and hands on to the game through newScreen.
    if (opt.optSaving == 1) {
      scr.screen = ScreenId::kMap;
      scr.newScreen = ScreenId::kGame;
    }
  }
  if (go == -3) {
    ProduceSound(sounds.sDoor, 0, 0, 1);
    editor.editChar = gam.gamChar;
    scr.screen = ScreenId::kEditor;
    scr.screenAgenda = 0;
  }
  // Only -4 gathers defeat reports, so for -5 the reporter is 0.
  if ((go == -4 || go == -5) && story) {
    DefeatOutcome(reporter);
    scr.screen = ScreenId::kGame;
  }
  if (opt.optLighting > 0 && (NaturalLight(gam.gamLocation) == 0 || NaturalLight(here) == 0)) {
    InstantLighting();
  }
  if (go == -6) {
    ProduceSound(sounds.sPage, 0, 0, 1);
    scr.screen = ScreenId::kEditSelect;
    scr.screenAgenda = 0;
  }
  if (go == -100 || go == -101) {
    ProduceSound(sounds.sTransformation, 0, 0, 1);
    scr.screen = ScreenId::kTimeMachine;
    scr.screenAgenda = -go;  // 100 record, 101 go back
  }
  if (go == -1 && story) {
    const int c = gam.gamChar;
    const bool dead = c >= 1 && c <= no_chars && roster.charDead[static_cast<size_t>(c)] > 0;
    // A dead character, or a game no longer active, ends in the afterlife; a living one in an
    // active game keeps its place. The range check is repeated because gamActive can be 0 with no
    // valid character.
    if (dead || gam.gamActive == 0) {
      if (c >= 1 && c <= no_chars) RelocateChar(c, kAfterlife, 0, 0);
      gam.gamActive = 0;
    }
    scr.screen = ScreenId::kSave;
    scr.newScreen = ScreenId::kTitles;
  }
  // Comes last so that it overrides every choice above: outside a story even a door leads to match
  // setup, and each character gets its old team back.
  if (!story) {
    scr.screen = ScreenId::kMatchSetup;
    scr.screenAgenda = 2;
    for (int c = 1; c <= no_chars; ++c) {
      roster.charTeam[static_cast<size_t>(c)] = roster.charOldTeam[static_cast<size_t>(c)];
    }
  }
  const int next = scr.screen;
  if (next == ScreenId::kSave || next == ScreenId::kMatchSetup || next == ScreenId::kTitles) {
    platform::SetTickRate(kMenuTickRate);
    PlayTitleTheme();
  }
  // The atmosphere and fire loops play on through the map screen; the phone loop stops whatever
  // follows.
  if (next != ScreenId::kMap) {
    StopLoop(music.chAtmos);
    StopLoop(music.chFire);
  }
  StopLoop(music.chPhone);
}

void EndScene() {
  WriteBackScene();
  RemoveSceneDrawables();
  ApplySceneOutcome();
  // Must come last: the redirect runs the next screen's set-up immediately, and the stage has to
  // be empty by then.
  LeaveScreen();
}
