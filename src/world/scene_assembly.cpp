#include "world/scene_assembly.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "bodies/draw_list.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/text_field.h"
#include "world/arena.h"
#include "world/blocks.h"
#include "world/camera.h"
#include "world/door_table.h"
#include "world/fixtures.h"
#include "world/locations.h"

namespace {

constexpr int kSubway = 4, kBathroom = 5, kSchoolYard = 7, kTrain = 13, kPrisonBlock = 14,
              kGym = 16, kTimeMachine = 18, kRooftop = 25, kDocks = 39;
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

// The background symbol holds the parts of every location, each shown on its own frame only;
// dropping the others lets every lookup by name find this location's part.
void DropOtherLocationsParts(platform::Clip* bg) {
  for (int i = bg->NumChildren() - 1; i >= 0; --i) {
    platform::Clip* part = bg->ChildAt(i);
    if (part != nullptr && !part->visible) bg->RemoveChild(part);
  }
}

// How the time-log panels letter their texts; the art places each line by its top middle.
struct LogLine {
  const char* part;
  const char* face;
  double size;  // design units
};
constexpr LogLine kLogLines[] = {{"Title", "comic", 13},
                                 {"Time", "digital", 19},
                                 {"Date", "comic", 11},
                                 {"Year", "digital", 12}};
constexpr double kLogLineWidth = 140;
constexpr std::uint32_t kLogInk = 0x8dffc0, kLogOutline = 0x000000;

// Puts a text field in place of the art's placeholder, keeping its stacking position.
void FitLogField(platform::Clip& panel, const std::string& name, const LogLine& line,
                 std::uint32_t colour, double shift) {
  platform::Clip* anchor = panel.Child(name);
  if (anchor == nullptr || anchor->AsTextField() != nullptr) return;
  auto field = platform::CreateTextField();
  field->name = name;
  field->x = anchor->x - kLogLineWidth / 2 + shift;
  field->y = anchor->y + shift;
  platform::TextFormat format;
  format.face = line.face;
  format.size = line.size;
  format.colour = colour;
  format.align = platform::TextAlign::kCentre;
  field->SetFormat(format);
  field->SetBox(kLogLineWidth, 0);
  const int index = panel.GetChildIndex(anchor);
  panel.RemoveChild(anchor);
  panel.AddChildAt(std::move(field), index);
}

void FitTimeLogs(platform::Clip* bg) {
  for (const char* name : {"CreateLog", "ReturnLog"}) {
    platform::Clip* panel = bg->Child(name);
    if (panel == nullptr) {
      platform::LogError(std::string("The Time Machine's background has no ") + name + " panel");
      continue;
    }
    for (const LogLine& line : kLogLines) {
      FitLogField(*panel, std::string(line.part) + "Outline", line, kLogOutline, 1);
      FitLogField(*panel, std::string(line.part) + "Text", line, kLogInk, 0);
    }
  }
}

// Every cell shut and still; the doors are the upper tier's parts.
void LoadCells() {
  for (int c = 1; c <= kCells; ++c) {
    const std::string name = std::string("Door0") + std::to_string(c);
    platform::Clip* door = arena.gUpperCells->Child(name);
    if (door == nullptr)
      platform::LogError("UpperCells has no " + name + "; that cell has no door");
    fixtures.cellSprite[static_cast<size_t>(c)] = door;
  }
  fixtures.no_cells = kCells;
  MeasureCells();
  for (int c = 1; c <= kCells; ++c) {
    const size_t row = static_cast<size_t>(c);
    fixtures.cellLocked[row] = kCellShut;
    fixtures.cellLockSpeed[row] = fixtures.cellShakeY[row] = 0;
    fixtures.cellShakeTY[row] = fixtures.cellShakeSpeed[row] = 0;
  }
  fixtures.cellLocked[0] = 0;
  ManageCells();
}

// The School Yard's cage walls are made with the yard and kept hidden.
void LoadCage() {
  for (int i = 0; i < kCagePieces; ++i) {
    platform::Clip* piece =
        AddSceneClip("CagePiece", i + 1, 0, 0, (arena.arenaHorizon + 5) * kDepth);
    piece->visible = false;
    fixtures.cagePieces[static_cast<size_t>(i)] = piece;
  }
  fixtures.no_cages = 1;
  fixtures.cageActive = 0;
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
  DropOtherLocationsParts(arena.gBGClip);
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
  fixtures.no_cells = 0;
  if (location == kPrisonBlock) {
    arena.gUpperCells = AddSceneClip("UpperCells", 1, 0, 0, 260 * kDepth);
    LoadCells();
  }
  if (platform::Clip* board = arena.gBGClip->Child("Board"))
    board->GotoFrame(ToWhole(locations.mapBoard[static_cast<size_t>(
        location >= 0 && location <= no_locations ? location : 0)]));
  if (location == kBathroom) arena.gShower = AddSceneClip("ShowerWater", 1, 148, 190, 215 * kDepth);
  if (location == kSchoolYard || location == kGym) {
    arena.basketX = location == kSchoolYard ? 624 : 882;
    arena.basketY = location == kSchoolYard ? 60 : 38;
    arena.gBasket = AddSceneClip("BasketballNet", 1, arena.basketX, arena.basketY,
                                 (arena.arenaHorizon + 5) * kDepth);
  }
  fixtures.no_cages = 0;
  if (location == kSchoolYard) LoadCage();
  if (location == kSubway) {
    fixtures.mapVehicleX = fixtures.mapVehicleTX = 800;
    fixtures.mapVehicleSpeed = 1;
    ManageVehicles();
  }
  if (location == kTimeMachine) {
    fixtures.mapVehicleY = fixtures.mapVehicleTY = -117;
    fixtures.mapVehicleSpeed = 0;
    ManageVehicles();
    FitTimeLogs(arena.gBGClip);
    UpdateTimeLogs();
  }
  if (location == kTrain) fixtures.sceneryRunning = true;
  MeasureBlocks();
  MeasureDoors();
}

int GetPhoneX() {
  const platform::Clip* phone = arena.gBGClip ? arena.gBGClip->Child("Phone") : nullptr;
  return phone ? ToWhole(phone->x) - 5 : 0;
}

int GetPhoneY() {
  const platform::Clip* phone = arena.gBGClip ? arena.gBGClip->Child("Phone") : nullptr;
  return phone ? ToWhole(phone->y) - 1 : 0;
}

NoticeBoard SceneNoticeBoard() {
  const platform::Clip* board = arena.gBGClip ? arena.gBGClip->Child("Board") : nullptr;
  return board ? NoticeBoard{true, board->x} : NoticeBoard{};
}

void RemoveWorld() {
  platform::Log("Removing background " + std::to_string(gam.gamLocation));
  Remove(arena.gBGClip);
  Remove(arena.gFGClip);
  Remove(arena.gShower);
  Remove(arena.gBasket);
  Remove(arena.gUpperCells);
  for (platform::Clip*& piece : fixtures.cagePieces) Remove(piece);
  // The doors went with the upper tier; the cells' lock states are not kept between visits.
  fixtures.cellSprite = {};
}
