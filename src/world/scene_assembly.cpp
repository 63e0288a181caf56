#include "world/scene_assembly.h"

#include <cmath>
#include <memory>
#include <string>

#include "bodies/draw_list.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "platform/log.h"
#include "world/arena.h"
#include "world/camera.h"
#include "world/door_table.h"
#include "world/locations.h"

namespace {

constexpr int kBathroom = 5, kSchoolYard = 7, kPrisonBlock = 14, kGym = 16, kRooftop = 25,
              kDocks = 39;
constexpr double kDepth = 1000;  // depth keys are a depth times this

// Makes a scene clip on the stage, enters it in the draw list and places it at the world point.
platform::Clip* AddSceneClip(const std::string& cls, int frame, double x, double y, double key) {
  platform::Clip* clip = platform::Stage().AddChild(platform::CreateClip(cls));
  clip->GotoFrame(frame);
  clip->x = cam.camX + x;
  clip->y = cam.camY + y;
  ZoomOffset(clip);
  LogEntity(clip, key);
  return clip;
}

// Takes the clip off the stage and out of the draw list, so a later sort never reads it.
void Remove(platform::Clip*& clip) {
  if (clip == nullptr) return;
  for (size_t i = 0; i < drawList.unsortedEntities.size(); ++i)
    if (drawList.unsortedEntities[i].sprite == clip) SetEntitySprite(static_cast<int>(i), nullptr);
  for (DrawEntry& e : drawList.sortedEntities)
    if (e.sprite == clip) e.sprite = nullptr;
  if (clip->Parent() != nullptr) clip->Parent()->RemoveChild(clip);
  clip = nullptr;
}

// The floor of the location; a row outside the table or without a floor keeps the default
// floor, so the zoom and camera still have something to stand on.
void MeasureFloor(int location) {
  const ArenaState defaults;
  arena.arenaWidth = defaults.arenaWidth;
  arena.arenaHeight = defaults.arenaHeight;
  arena.arenaHorizon = defaults.arenaHorizon;
  const bool known = location >= 0 && location <= no_locations;
  const size_t row = known ? static_cast<size_t>(location) : 0;
  if (!known || !(locations.mapWidth[row] > 0) || !(locations.mapHeight[row] > 0)) {
    platform::LogError("Location " + std::to_string(location) +
                       " has no floor; the scene uses the default floor");
  } else {
    arena.arenaWidth = locations.mapWidth[row];
    arena.arenaHeight = locations.mapHeight[row];
    arena.arenaHorizon = locations.mapHorizon[row];
  }
  if (arena.arenaHeight < scr.screenHeight) arena.arenaHeight = scr.screenHeight;
}

// The worn identity's overall size of the user's character, percent.
double UserSize() {
  const int c = gam.gamChar;
  if (c < 0 || c >= static_cast<int>(roster.charScale.size())) return 0;
  int identity = ToWhole(roster.charCostume[static_cast<size_t>(c)]);
  if (identity < 0 || identity > 2) identity = identity < 0 ? 0 : 2;
  return roster.charScale[static_cast<size_t>(c)][static_cast<size_t>(identity)][0];
}

double UserRoster(const std::vector<double>& table) {
  const int c = gam.gamChar;
  return c >= 0 && c < static_cast<int>(table.size()) ? table[static_cast<size_t>(c)] : 0;
}

}  // namespace

void LoadWorld() {
  const int location = gam.gamLocation;
  platform::Log("Loading scene " + std::to_string(location));
  // The background goes first so the floor it shows is not yet known; it is placed below.
  arena.gBGClip = platform::Stage().AddChild(platform::CreateClip("BGClip"));
  LogEntity(arena.gBGClip, 1);
  arena.gBGClip->GotoFrame(location);
  MeasureFloor(location);

  cam.camZoom = cam.camOldZoom;
  // A stored zoom outside the limits (a damaged store) would make the start camera meaningless.
  if (!(cam.camZoom >= kMinZoom && cam.camZoom <= kMaxZoom)) cam.camZoom = 1;
  FillScreenZoom();

  gam.gamCamX = ToWhole(scr.screenWidth / 2.0 * (1 / cam.camZoom) - UserRoster(roster.charX));
  gam.gamCamY =
      ToWhole(ToWhole(scr.screenHeight / 2.0 * (1 / cam.camZoom)) - UserRoster(roster.charY));
  gam.gamCamY = ToWhole(gam.gamCamY + 0.85 * UserSize());
  cam.camX = gam.gamCamX;
  cam.camY = gam.gamCamY;
  ClampCamera();
  cam.camTX = cam.camOldX = cam.camX;
  cam.camTY = cam.camOldY = cam.camY;

  arena.gBGClip->x = cam.camX;
  arena.gBGClip->y = cam.camY;
  ZoomOffset(arena.gBGClip);
  UpdateParallaxScrolling(1);

  if (location == kRooftop || location == kDocks) {
    const double key = location == kRooftop ? 490 * kDepth : arena.arenaHeight * kDepth;
    arena.gFGClip = AddSceneClip("FGClip", location, 0, 0, key);
  }
  if (location == kPrisonBlock) {
    arena.gUpperCells = AddSceneClip("UpperCells", 1, 0, 0, 260 * kDepth);
    // Its Door01-Door06 become the cells' sprites once the cells exist (measure, lock, one step).
  }
  if (platform::Clip* board = arena.gBGClip->Child("Board"))
    board->GotoFrame(ToWhole(locations.mapBoard[static_cast<size_t>(
        location >= 0 && location <= no_locations ? location : 0)]));
  // The vehicles of the Subway and the Time Machine, the time-log panels and the School Yard's
  // cage pieces wait for the art to have per-frame parts.
  if (location == kBathroom) arena.gShower = AddSceneClip("ShowerWater", 1, 148, 190, 215 * kDepth);
  if (location == kSchoolYard || location == kGym) {
    arena.basketX = location == kSchoolYard ? 624 : 882;
    arena.basketY = location == kSchoolYard ? 60 : 38;
    arena.gBasket = AddSceneClip("BasketballNet", 1, arena.basketX, arena.basketY,
                                 (arena.arenaHorizon + 5) * kDepth);
  }
  // The collision blocks are measured here, before the doors, once their code exists.
  MeasureDoors();
}

void RemoveWorld() {
  platform::Log("Removing background " + std::to_string(gam.gamLocation));
  Remove(arena.gBGClip);
  Remove(arena.gFGClip);
  Remove(arena.gShower);
  Remove(arena.gBasket);
  Remove(arena.gUpperCells);
}
