#include "world/tunnels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

#include "bodies/draw_list.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/stores.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/store.h"
#include "storylines/missions.h"
#include "world/camera.h"
#include "world/door_table.h"
#include "world/locations.h"
#include "world/spawn_rules.h"

namespace {

constexpr int kMostDugHere = 10;       // digging makes no new pair once a scene shows this many
constexpr int kFarEndDraws = 100;      // draws of a far end's place before the dig gives up
constexpr int kMissionDigTunnel = 14;  // dig a tunnel into the mission's target location
constexpr int kRearType = 1;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// One stored column of the stock: an array indexed by stock row from 1.
struct TunnelColumn {
  const char* key;
  std::vector<double> TunnelStock::*rows;
  StoredRange range;  // what each row may hold
};

const TunnelColumn kColumns[] = {
    {"tunnelLocation", &TunnelStock::stock_tunnelLocation, {0, kLastDistrict}},
    {"tunnelType", &TunnelStock::stock_tunnelType, {0, kRearType}},
    {"tunnelX", &TunnelStock::stock_tunnelX, kStoredPlace},
    {"tunnelY", &TunnelStock::stock_tunnelY, kStoredPlace},
    {"tunnelStage", &TunnelStock::stock_tunnelStage, {0, kTunnelOpen}},
    {"tunnelDestination", &TunnelStock::stock_tunnelDestination, {0, kTunnelStockLimit}},
};

// Every stock column holds rows 0..tunnelStock; rows a store filled beyond it are kept.
void SizeStock() {
  const auto size = Row(std::max(tunnels.tunnelStock, 0)) + 1;
  for (const TunnelColumn& column : kColumns) {
    std::vector<double>& rows = tunnels.*column.rows;
    if (rows.size() < size) rows.resize(size, 0);
  }
}

bool StockRow(int row) {
  return row >= 1 && row <= tunnels.tunnelStock && Row(row) < tunnels.stock_tunnelLocation.size();
}

double Stock(const std::vector<double>& rows, int row) {
  return StockRow(row) && Row(row) < rows.size() ? rows[Row(row)] : 0;
}

void SetStock(std::vector<double>& rows, int row, double value) {
  if (StockRow(row) && Row(row) < rows.size()) rows[Row(row)] = value;
}

// Every scene table holds the row (the count is a plain field anyone may set).
bool SceneRow(int slot) {
  const TunnelStock& t = tunnels;
  const auto s = Row(slot);
  return slot >= 1 && slot <= t.no_tunnels && s < t.tunnelStockID.size() &&
         s < t.tunnelSprite.size() && s < t.tunnelX.size() && s < t.tunnelY.size() &&
         s < t.tunnelStage.size() && s < t.tunnelDestination.size();
}

int StageOf(double stage) { return std::clamp(ToWhole(stage), 1, kTunnelOpen); }

bool KnownLocation(int area) { return area >= 0 && area <= no_locations; }

double Horizon(int area) { return KnownLocation(area) ? locations.mapHorizon[Row(area)] : 0; }

// Scene rows 1..count, the rest dropped (their clips belong to the stage, not to us).
void SizeScene(int count) {
  TunnelStock& t = tunnels;
  t.no_tunnels = count;
  const auto size = Row(count) + 1;
  t.tunnelStockID.resize(size, 0);
  t.tunnelSprite.resize(size, nullptr);
  t.tunnelX.resize(size, 0);
  t.tunnelY.resize(size, 0);
  t.tunnelStage.resize(size, 0);
  t.tunnelDestination.resize(size, 0);
}

int AppendScene(int stockRow) {
  SizeScene(tunnels.no_tunnels + 1);
  const int slot = tunnels.no_tunnels;
  tunnels.tunnelStockID[Row(slot)] = stockRow;
  tunnels.tunnelSprite[Row(slot)] = nullptr;
  return slot;
}

// A new end of the stock; the caller names its partner.
int AddStockEnd(int location, int x, int y, int stage) {
  ++tunnels.tunnelStock;
  SizeStock();
  const int row = tunnels.tunnelStock;
  const bool rear = y < Horizon(location) + 10;
  SetStock(tunnels.stock_tunnelLocation, row, location);
  SetStock(tunnels.stock_tunnelType, row, rear ? kRearType : 0);
  SetStock(tunnels.stock_tunnelX, row, x);
  SetStock(tunnels.stock_tunnelY, row, rear ? ToWhole(Horizon(location)) : y);
  SetStock(tunnels.stock_tunnelStage, row, stage);
  return row;
}

struct FarEnd {
  int location = 0, x = 0, y = 0;
};

// The place of a new tunnel's far end: any location but the one shown, at a point that can hold
// an end. Bounded, so that a city with no such point leaves the dig without a pair.
std::optional<FarEnd> DrawFarEnd() {
  for (int draw = 0; draw < kFarEndDraws; ++draw) {
    const int location = RandomLocation(0);
    if (location == gam.gamLocation || location < kFirstDistrict || location > kLastDistrict)
      continue;
    const auto a = Row(location);
    const int x = Rnd(0, locations.mapWidth[a]);
    const int y = Rnd(0, locations.mapHeight[a]);
    if (TunnelViable(location, x, y) == 1) return FarEnd{location, x, y};
  }
  return std::nullopt;
}

bool Between(int x, int low, int high) { return x >= low && x <= high; }

// The back-wall doors of the area: those of the scene for the location shown, else its table's.
bool InBackDoor(int area, int x) {
  const double hz = Horizon(area);
  auto blocks = [&](double south, double west, double east) {
    return south == hz && x > west - 15 && x < east + 15;
  };
  if (area == gam.gamLocation) {
    for (int d = 1; d <= doors.no_doors && Row(d) < doors.doorSouth.size(); ++d)
      if (blocks(doors.doorSouth[Row(d)], doors.doorWest[Row(d)], doors.doorEast[Row(d)]))
        return true;
    return false;
  }
  const auto a = Row(area);
  for (const DoorRow& door : LocationDoors(area, locations.mapWidth[a], locations.mapHeight[a], hz))
    if (blocks(door.south, door.west, door.east)) return true;
  return false;
}

// Locations whose back wall holds no tunnel end anywhere.
constexpr std::array<int, 10> kNoRearEnds = {1, 11, 13, 18, 19, 21, 24, 25, 32, 39};

// Takes a clip off the stage and out of the draw list, so that a later sort never reads it.
void RemoveClip(platform::Clip*& clip) {
  if (clip == nullptr) return;
  for (std::size_t i = 0; i < drawList.unsortedEntities.size(); ++i)
    if (drawList.unsortedEntities[i].sprite == clip) SetEntitySprite(static_cast<int>(i), nullptr);
  for (DrawEntry& e : drawList.sortedEntities)
    if (e.sprite == clip) e.sprite = nullptr;
  if (clip->Parent() != nullptr) clip->Parent()->RemoveChild(clip);
  clip = nullptr;
}

}  // namespace

int TunnelViable(int area, double createX, double createY) {
  if (area < kFirstDistrict || area > no_locations) return 0;
  const int x = ToWhole(createX), y = ToWhole(createY);
  const int w = ToWhole(locations.mapWidth[Row(area)]);
  const bool rear = y < Horizon(area) + 10;
  int viable = rear && InBackDoor(area, x) ? 0 : 1;
  switch (area) {
    case 2:
      if (rear && (x < 190 || x > w - 190)) viable = 0;
      break;
    case 3:
      if (rear && x < 275) viable = 0;
      break;
    case 4:
      if (rear && x > 65 && x < 1085) viable = 0;
      break;
    case 5:
      if (rear && x >= 610) viable = 0;
      break;
    case 7:
      if (rear && (x < 530 || x > 1330)) viable = 0;
      break;
    case 8:
      if (rear && x > 240) viable = 0;
      break;
    case 10:
      if (rear && (x < 150 || x > 450)) viable = 0;
      break;
    case 12:
      if (rear && x < 100) viable = 0;
      break;
    case 15:
      if (rear) viable = Between(x, 285, 485) || Between(x, 670, 945) ? 1 : 0;
      break;
    case 17:
      if (rear && (x < 115 || x > 755)) viable = 0;
      break;
    case 20:
      if (y < 250) viable = 0;
      break;
    case 22:
      if (rear && (x < 35 || x > 370)) viable = 0;
      break;
    case 23:
      if (rear && (x < 380 || x > 910)) viable = 0;
      break;
    case 25:
      if (y > 460 || x < 225 || x > w - 225) viable = 0;
      break;
    case 26:
      if (rear && x > 305 && x < 665) viable = 0;
      break;
    case 31:
      if (rear && (x < 580 || x > 865)) viable = 0;
      break;
    case 33:
      if (rear) viable = Between(x, 490, 750) || x >= 900 ? 1 : 0;
      break;
    case 36:
      if (rear && (x < 545 || x > 1020)) viable = 0;
      break;
    case 37:
      if (rear && (x < 60 || x > w - 60)) viable = 0;
      break;
    case 38:
    case 40:
      if (rear && (x < 170 || x > w - 170)) viable = 0;
      break;
    case 39:
      if (y > 480) viable = 0;
      break;
    default:
      break;
  }
  if (rear && std::find(kNoRearEnds.begin(), kNoRearEnds.end(), area) != kNoRearEnds.end())
    viable = 0;
  return viable;
}

void LoadTunnels() {
  platform::Log("Loading tunnels");
  SizeScene(0);
  TunnelStock& t = tunnels;
  t.seenCamX = cam.camX, t.seenCamY = cam.camY, t.seenCamZoom = cam.camZoom;
  const int here = gam.gamLocation;
  // Removed ends keep location 0: nothing is ever loaded in the Afterlife.
  if (here <= 0) return;
  const int user = gam.gamChar;
  const bool placed = user >= 1 && user <= no_chars;
  const double userX = placed ? roster.charX[Row(user)] : NAN;
  const double userY = placed ? roster.charY[Row(user)] : NAN;

  for (int c = 1; c <= t.tunnelStock; ++c) {
    if (ToWhole(Stock(t.stock_tunnelLocation, c)) != here) continue;
    const double x = Stock(t.stock_tunnelX, c), y = Stock(t.stock_tunnelY, c);
    // The end the user has just climbed out of is kept as it is.
    const bool standing = Stock(t.stock_tunnelStage, c) >= kTunnelOpen &&
                          std::abs(userX - x) <= 25 && std::abs(userY - y) <= 10;
    if (!standing) {
      const double stage = Stock(t.stock_tunnelStage, c) - Rnd(0, 1);
      SetStock(t.stock_tunnelStage, c, stage);
      if (stage < 1) {
        SetStock(t.stock_tunnelLocation, c, 0);
        SetStock(t.stock_tunnelLocation, ToWhole(Stock(t.stock_tunnelDestination, c)), 0);
        platform::Log("Tunnel " + std::to_string(c) + " has filled in");
        continue;
      }
    }
    AppendScene(c);
  }

  // A partner removed later in the round may already have a slot (only a damaged stock puts
  // both ends in one place): keep only the ends still here.
  int kept = 0;
  for (int slot = 1; slot <= t.no_tunnels; ++slot) {
    const int c = ToWhole(t.tunnelStockID[Row(slot)]);
    if (ToWhole(Stock(t.stock_tunnelLocation, c)) == here) t.tunnelStockID[Row(++kept)] = c;
  }
  SizeScene(kept);
  for (int slot = 1; slot <= t.no_tunnels; ++slot) LoadTunnel(slot);
}

void LoadTunnel(int slot) {
  if (!SceneRow(slot)) return;
  TunnelStock& t = tunnels;
  const auto s = Row(slot);
  const int c = ToWhole(t.tunnelStockID[s]);
  const bool rear = ToWhole(Stock(t.stock_tunnelType, c)) == kRearType;
  t.tunnelX[s] = ToWhole(Stock(t.stock_tunnelX, c));
  t.tunnelY[s] = ToWhole(Stock(t.stock_tunnelY, c));
  t.tunnelStage[s] = StageOf(Stock(t.stock_tunnelStage, c));
  t.tunnelDestination[s] = ToWhole(Stock(t.stock_tunnelDestination, c));

  platform::Clip* clip =
      platform::Stage().AddChild(platform::CreateClip(rear ? "RearTunnel" : "GroundTunnel"));
  clip->x = t.tunnelX[s] + cam.camX;
  clip->y = t.tunnelY[s] + cam.camY;
  ZoomOffset(clip);
  // Above the background, below people, shadows and scene objects.
  LogEntity(clip, ToWhole(10 + t.tunnelY[s] / 10));
  clip->GotoFrame(ToWhole(t.tunnelStage[s]));
  t.tunnelSprite[s] = clip;
}

void TunnelCycle() {
  TunnelStock& t = tunnels;
  const bool first = scr.gotim == 0;
  const bool zoomed = cam.camZoom != t.seenCamZoom;
  const bool movedX = first || zoomed || cam.camX != t.seenCamX;
  const bool movedY = first || zoomed || cam.camY != t.seenCamY;
  for (int slot = 1; slot <= t.no_tunnels; ++slot) {
    if (!SceneRow(slot)) break;
    platform::Clip* clip = t.tunnelSprite[Row(slot)];
    if (clip == nullptr) continue;
    if (movedX) clip->x = (cam.camX + t.tunnelX[Row(slot)]) * cam.camZoom;
    if (movedY) clip->y = (cam.camY + t.tunnelY[Row(slot)]) * cam.camZoom;
    if (zoomed) clip->scaleX = clip->scaleY = cam.camZoom;
  }
  t.seenCamX = cam.camX, t.seenCamY = cam.camY, t.seenCamZoom = cam.camZoom;
}

void RemoveTunnels() {
  for (platform::Clip*& clip : tunnels.tunnelSprite) RemoveClip(clip);
  SizeScene(0);
}

void CreateTunnel(double createX, double createY, int chunk) {
  const int x = ToWhole(createX), y = ToWhole(createY);
  TunnelStock& t = tunnels;
  bool conflict = false;
  for (int slot = 1; slot <= t.no_tunnels; ++slot) {
    if (!SceneRow(slot)) break;
    if (std::abs(t.tunnelX[Row(slot)] - x) > 62 || std::abs(t.tunnelY[Row(slot)] - y) > 20)
      continue;
    conflict = true;
    if (t.tunnelStage[Row(slot)] < kTunnelOpen) DevelopTunnel(slot, chunk);
  }
  const int here = gam.gamLocation;
  if (conflict || t.no_tunnels >= kMostDugHere || TunnelViable(here, x, y) == 0) return;

  // The far end is found first: a dig that finds no place for it leaves no half pair behind.
  const std::optional<FarEnd> far = DrawFarEnd();
  if (!far) {
    platform::Log("No place for a tunnel's far end; the dig at " + std::to_string(x) + "," +
                  std::to_string(y) + " makes nothing");
    return;
  }
  const int stage = std::clamp(chunk, 1, kTunnelOpen);
  const int nearRow = AddStockEnd(here, x, y, stage);
  const int farRow = AddStockEnd(far->location, far->x, far->y, stage);
  SetStock(t.stock_tunnelDestination, nearRow, farRow);
  SetStock(t.stock_tunnelDestination, farRow, nearRow);
  LoadTunnel(AppendScene(nearRow));
}

void DevelopTunnel(int slot, int newProgress) {
  if (!SceneRow(slot)) return;
  TunnelStock& t = tunnels;
  const auto s = Row(slot);
  const int stage = std::clamp(ToWhole(t.tunnelStage[s]) + newProgress, 1, kTunnelOpen);
  t.tunnelStage[s] = stage;
  const int nearRow = ToWhole(t.tunnelStockID[s]);
  const int farRow = ToWhole(t.tunnelDestination[s]);
  SetStock(t.stock_tunnelStage, nearRow, stage);
  SetStock(t.stock_tunnelStage, farRow, stage);
  if (t.tunnelSprite[s] != nullptr) t.tunnelSprite[s]->GotoFrame(stage);

  if (gam.gamMission == kMissionDigTunnel && stage == kTunnelOpen) {
    const int target = mission.missionTarget;
    const int farLocation = ToWhole(Stock(t.stock_tunnelLocation, farRow));
    if (gam.gamLocation == target || (farLocation != 0 && farLocation == target)) EndMission(1);
  }
}

std::optional<TunnelEndPlace> TunnelStockEnd(int row) {
  const TunnelStock& t = tunnels;
  const int location = ToWhole(Stock(t.stock_tunnelLocation, row));
  if (!StockRow(row) || location < kFirstDistrict || location > no_locations) return std::nullopt;
  return TunnelEndPlace{location, ToWhole(Stock(t.stock_tunnelX, row)),
                        ToWhole(Stock(t.stock_tunnelY, row))};
}

int TunnelRear(int slot) {
  if (!SceneRow(slot)) return 0;
  const int c = ToWhole(tunnels.tunnelStockID[Row(slot)]);
  return ToWhole(Stock(tunnels.stock_tunnelType, c)) == kRearType ? 1 : 0;
}

int TunnelFarStage(int slot) {
  if (!SceneRow(slot)) return 0;
  return ToWhole(Stock(tunnels.stock_tunnelStage, ToWhole(tunnels.tunnelDestination[Row(slot)])));
}

void LoadTunnelStock() {
  platform::Log("Loading tunnel stock");
  platform::Store& store = platform::OpenStore(StoreForLoad("Tunnels"));
  TunnelStock& t = tunnels;
  if (const std::optional<double> count = store.GetNumber("tunnelStock")) {
    const int n = ToWhole(*count);
    if (n < 0 || n > kTunnelStockLimit) {
      platform::LogError("Store " + store.name() + ": tunnelStock " + std::to_string(n) +
                         " is no count of tunnel ends; the stock in memory stays");
    } else {
      t.tunnelStock = n;
    }
  }
  SizeStock();
  for (const TunnelColumn& column : kColumns) {
    // An absent array is made here so that a later save can set its elements; one of another
    // kind is left for the next save to replace rather than thrown away on a read.
    if (!store.Has(column.key)) store.EnsureTable(column.key);
    const platform::StoreValue* stored = store.GetTable(column.key);
    if (stored == nullptr) continue;
    std::vector<double>& rows = t.*column.rows;
    for (int row = 1; row <= t.tunnelStock && Row(row) < rows.size(); ++row) {
      const std::optional<double> element = stored->NumberAt(row);
      if (!element) continue;
      if (const std::optional<double> held =
              HoldStoredNumber(store.name(), std::string(column.key) + " " + std::to_string(row),
                               *element, column.range))
        rows[Row(row)] = ToWhole(*held);
    }
  }
}

bool SaveTunnelStock() {
  platform::Log("Saving tunnel stock");
  platform::Store& store = platform::OpenStore(StoreForSave("Tunnels"));
  TunnelStock& t = tunnels;
  SizeStock();
  store.SetNumber("tunnelStock", t.tunnelStock);
  for (const TunnelColumn& column : kColumns) {
    platform::StoreValue& stored = store.EnsureTable(column.key);
    const std::vector<double>& rows = t.*column.rows;
    for (int row = 1; row <= t.tunnelStock && Row(row) < rows.size(); ++row)
      stored.SetAt(row, platform::StoreValue::Number(rows[Row(row)]));
  }
  return store.Flush();
}
