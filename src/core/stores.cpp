#include "core/stores.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "characters/character_record.h"
#include "characters/characters_store.h"
#include "characters/roster_queries.h"
#include "core/display_utilities.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "frontend/editor_state.h"
#include "objects/stocks.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/store.h"
#include "platform/store_folder.h"
#include "storylines/missions.h"
#include "world/camera.h"
#include "world/locations.h"
#include "world/tunnels.h"

namespace {

// Why the time-machine screen was entered.
constexpr int kAgendaStoreSnapshot = 100;
constexpr int kAgendaRestoreSnapshot = 101;

constexpr const char* kTimePrefix = "Time_";
constexpr const char* kWorldStores[] = {"Progress", "Characters", "Items", "Weapons", "Tunnels"};

// A whole field of the Progress store.
struct ProgressValue {
  const char* key;
  int* field;
  StoredRange range = {};
};

constexpr double kMostWhole = std::numeric_limits<int>::max();
constexpr double kMostMoney = kMostWhole;
constexpr StoredRange kAnyCharacter = {0, no_chars};

// In the order the store is written.
const ProgressValue kProgressValues[] = {
    {"gamActive", &gam.gamActive, {0, 1}},
    {"gamChar", &gam.gamChar},  // held to the roster below, where the career is judged
    {"gamBank", &gam.gamBank, {0, kMostMoney, kClampOutside}},
    {"gamMins", &gam.gamMins, {0, 59}},
    {"gamHours", &gam.gamHours, {0, 23}},
    {"gamDay", &gam.gamDay, {1, 5}},
    {"gamWeek", &gam.gamWeek, {1, 4}},
    {"gamMonth", &gam.gamMonth, {1, 12}},
    {"gamYear", &gam.gamYear, {1, 9999}},
    {"gamCamX", &gam.gamCamX, kStoredPlace},
    {"gamCamY", &gam.gamCamY, kStoredPlace},
    {"gamMission", &gam.gamMission, {kNoMission, kMissionRescue}},
    {"gamOldMission", &gam.gamOldMission, {kNoMission, kMissionRescue}},
    {"missionClient", &mission.missionClient, kAnyCharacter},
    {"missionTarget", &mission.missionTarget, kAnyCharacter},  // a district for some missions
    {"missionProp", &mission.missionProp, {0, kWeaponStockLimit}},
    {"missionLocation", &mission.missionLocation, {0, no_locations}},
    {"missionDeadline", &mission.missionDeadline, {0, kMissionTicks, kClampOutside}},
    {"missionReward", &mission.missionReward, {0, kMostMoney, kClampOutside}},
    {"missionContext", &mission.missionContext},
    {"gamPhonePromo", &gam.gamPhonePromo},
};

// A table of whole elements, rows 1..lastRow (row 0 and anything past lastRow are not kept).
struct ProgressTable {
  const char* key;
  std::vector<double>* rows;
  int lastRow;
  StoredRange range;
};

const ProgressTable kProgressTables[] = {
    {"gamTutorial", &gam.gamTutorial, no_tutorials, {0, kMostWhole, kClampOutside}},
    {"mapBoss", &locations.mapBoss, kLastDistrict, {1, no_chars}},
    {"mapOldBoss", &locations.mapOldBoss, kLastDistrict, kAnyCharacter},
    {"mapThreat", &locations.mapThreat, kLastDistrict, {-no_chars, no_chars}},
};

// A number as the log shows it: as written, without trailing zeros.
std::string StoredText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

// The camera memory is logged on its way in and out.
bool IsCameraMemory(const ProgressValue& value) {
  return value.field == &gam.gamCamX || value.field == &gam.gamCamY;
}

// The camera's zoom is kept with the options but is no field of `opt`.
bool IsCameraZoom(const OptionRow& row) { return std::string_view(row.storeKey) == "camZoom"; }

// A stored option as its field will take it; empty when absent or refused (logged).
std::optional<double> StoredOption(const platform::Store& store, const OptionRow& row) {
  const std::optional<double> stored = store.GetNumber(row.storeKey);
  if (!stored) return std::nullopt;
  return CheckStoredOption(row, *stored);
}

void ReadStoredOptionInto(const platform::Store& store, const char* key) {
  const OptionRow* row = FindStoredOption(key);
  if (row == nullptr) return;
  if (const std::optional<double> value = StoredOption(store, *row)) SetOptionValue(*row, *value);
}

}  // namespace

std::optional<double> HoldStoredNumber(const std::string& store, const std::string& key,
                                       double stored, const StoredRange& range) {
  const std::string where = "Store " + store + ": " + key;
  if (!std::isfinite(stored)) {
    platform::LogError(where + " is no finite number; kept as it was");
    return std::nullopt;
  }
  // Compared before any whole conversion, which would wrap a huge value into range.
  if (StoredInRange(stored, range)) return stored;
  const double compared = range.whole ? std::trunc(stored) : stored;
  const std::string bounds = StoredText(range.min) + " to " + StoredText(range.max);
  if (range.outside == kKeepOutside) {
    platform::LogError(where + " holds " + StoredText(stored) + ", outside " + bounds +
                       "; kept as it was");
    return std::nullopt;
  }
  const double held = std::clamp(compared, range.min, range.max);
  platform::LogError(where + " holds " + StoredText(stored) + ", outside " + bounds + "; read as " +
                     StoredText(held));
  return held;
}

std::string StoreForSave(const std::string& name) {
  return scr.screenAgenda == kAgendaStoreSnapshot ? kTimePrefix + name : name;
}

std::string StoreForLoad(const std::string& name) {
  return scr.screenAgenda == kAgendaRestoreSnapshot ? kTimePrefix + name : name;
}

void LoadSystem() {
  platform::Log("Loading system");
  platform::Store& store = platform::OpenStore("System");

  if (const std::optional<double> version = store.GetNumber("gamVersion"))
    gam.gamOldVersion = *version;
  store.SetNumber("gamVersion", gam.gamVersion);

  const std::optional<double> count = store.GetNumber("gamBootCount");
  const std::optional<double> held = count ? HoldStoredNumber(store.name(), "gamBootCount", *count,
                                                              {0, kMostWhole - 1, kClampOutside})
                                           : std::nullopt;
  gam.gamBootCount = held ? ToWhole(*held + 1) : 1;
  store.SetNumber("gamBootCount", gam.gamBootCount);
  if (gam.gamBootCount == 1) {
    opt.optMenuDiagram = 1;
    opt.optGameDiagram = 1;
  }
  store.Flush();  // a failure is logged there; the count in memory stands for this run

  if (std::optional<std::string> text = store.GetText("gamTimeLog")) gam.gamTimeLog = *text;
  if (std::optional<std::string> text = store.GetText("gamDateLog")) gam.gamDateLog = *text;
  if (std::optional<std::string> text = store.GetText("gamYearLog")) gam.gamYearLog = *text;
  if (const std::optional<double> offer = store.GetNumber("gamCrossoverOffered")) {
    if (const std::optional<double> held =
            HoldStoredNumber(store.name(), "gamCrossoverOffered", *offer, {}))
      gam.gamCrossoverOffered = ToWhole(*held);
  }
}

bool SaveSystem() {
  platform::Log("Saving system");
  platform::Store& store = platform::OpenStore("System");
  store.SetText("gamTimeLog", gam.gamTimeLog);
  store.SetText("gamDateLog", gam.gamDateLog);
  store.SetText("gamYearLog", gam.gamYearLog);
  store.SetNumber("gamCrossoverOffered", gam.gamCrossoverOffered);
  return store.Flush();
}

void LoadOptions() {
  platform::Log("Loading options");
  const platform::Store& store = platform::OpenStore("Options");

  // The plain options first; the zoom, the fitting and the window mode each have a step of
  // their own below.
  for (const OptionRow& row : OptionTable()) {
    if (row.storeKey == nullptr || IsCameraZoom(row)) continue;
    if (row.whole == &Options::optResolution || row.whole == &Options::optFullscreen) continue;
    if (const std::optional<double> value = StoredOption(store, row)) SetOptionValue(row, *value);
  }
  if (opt.optButtonSize == 0) opt.optButtonSize = 1;

  if (const OptionRow* zoom = FindStoredOption("camZoom")) {
    if (const std::optional<double> value = StoredOption(store, *zoom)) cam.camOldZoom = *value;
  }
  cam.camZoom = cam.camOldZoom;

  ReadStoredOptionInto(store, "optResolution");
  ChangeResolution(opt.optResolution);

  const int oldFullscreen = opt.optFullscreen;
  ReadStoredOptionInto(store, "optFullscreen");
  const bool desktop = opt.optDevice == 0 || opt.optDevice == 1;
  if (desktop && opt.optFullscreen != oldFullscreen) ApplyFullscreen();
}

bool SaveOptions() {
  platform::Log("Saving options");
  platform::Store& store = platform::OpenStore("Options");
  for (const OptionRow& row : OptionTable()) {
    if (row.storeKey == nullptr) continue;
    if (IsCameraZoom(row)) {
      store.SetNumber(row.storeKey, cam.camZoom);
    } else if (const std::optional<double> value = OptionValue(row)) {
      store.SetNumber(row.storeKey, *value);
    }
  }
  return store.Flush();
}

void LoadProgress() {
  platform::Log("Loading progress");
  platform::Store& store = platform::OpenStore(StoreForLoad("Progress"));

  for (const ProgressValue& value : kProgressValues) {
    if (const std::optional<double> stored = store.GetNumber(value.key)) {
      const std::optional<double> held =
          HoldStoredNumber(store.name(), value.key, *stored, value.range);
      if (held) *value.field = ToWhole(*held);
      // A character the store cannot name ends the career below, as one outside the roster does.
      if (value.field == &gam.gamChar) editor.editChar = gam.gamChar = held ? gam.gamChar : 0;
    }
    if (IsCameraMemory(value))
      platform::Log(std::string("Loading ") + value.key + "=" + std::to_string(*value.field));
  }

  // A career of a character the roster does not hold cannot be continued.
  if (gam.gamChar < 1 || gam.gamChar > no_chars) {
    platform::LogError("Progress: gamChar " + std::to_string(gam.gamChar) +
                       " is not a character 1 to " + std::to_string(no_chars) +
                       (gam.gamActive > 0 ? "; read as no career" : "; ignored"));
    gam.gamActive = 0;
    gam.gamChar = editor.editChar = Rnd(1, 100);
  }

  for (const ProgressTable& table : kProgressTables) {
    // An absent table is made here so that a later save can set its elements; one of another
    // kind is left for the next save to replace rather than thrown away on a read.
    if (!store.Has(table.key)) store.EnsureTable(table.key);
    const platform::StoreValue* stored = store.GetTable(table.key);
    if (stored == nullptr) continue;
    std::vector<double>& rows = *table.rows;
    for (int row = 1; row <= table.lastRow && row < static_cast<int>(rows.size()); ++row) {
      const std::optional<double> element = stored->NumberAt(row);
      if (!element) continue;
      const std::string where = std::string(table.key) + " " + std::to_string(row);
      if (const std::optional<double> held =
              HoldStoredNumber(store.name(), where, *element, table.range))
        rows[static_cast<size_t>(row)] = ToWhole(*held);
    }
  }
}

bool SaveProgress() {
  platform::Log("Saving progress");
  platform::Store& store = platform::OpenStore(StoreForSave("Progress"));

  for (const ProgressValue& value : kProgressValues) {
    store.SetNumber(value.key, *value.field);
    if (IsCameraMemory(value))
      platform::Log(std::string("Saving ") + value.key + "=" + std::to_string(*value.field));
  }

  for (const ProgressTable& table : kProgressTables) {
    platform::StoreValue& stored = store.EnsureTable(table.key);
    const std::vector<double>& rows = *table.rows;
    for (int row = 1; row <= table.lastRow && row < static_cast<int>(rows.size()); ++row)
      stored.SetAt(row, platform::StoreValue::Number(rows[static_cast<size_t>(row)]));
  }
  return store.Flush();
}

void LoadDeviceData() {
  if (opt.optRestore != 1) return;

  // The copies are only opened here (a damaged one sends all five aside now, with their time),
  // not read into the world: an old snapshot must never fill what the main stores lack. The time
  // machine reads them itself when it restores, and every save makes the tables it writes.
  platform::Log("Loading time machine data");
  scr.screenAgenda = kAgendaRestoreSnapshot;
  SetAsideDamagedWorld(WorldRead::kAtStart);
  for (const char* name : kWorldStores) platform::OpenStore(StoreForLoad(name));

  platform::Log("Loading main saved data");
  scr.screenAgenda = 0;
  LoadWorldStores(WorldRead::kAtStart);
  platform::SettleUnfinishableSave();

  GenerateFightScene();
}

bool SetAsideDamagedWorld(WorldRead when) {
  std::vector<std::string> group;
  for (const char* world : kWorldStores) group.push_back(StoreForLoad(world));
  const std::vector<platform::DamagedStore> damaged = platform::FindDamagedStores(group);
  if (damaged.empty()) return false;
  for (const platform::DamagedStore& store : damaged)
    platform::LogError("The store " + store.name + " is damaged: " + store.why);
  // What is left of a damaged world would mix with what the game starts with: all five go.
  const bool copies = scr.screenAgenda == kAgendaRestoreSnapshot;
  if (copies) {
    // Forgotten first: until the damaged copy has gone, the next start finds it again.
    gam.gamTimeLog.clear();
    gam.gamDateLog.clear();
    gam.gamYearLog.clear();
    SaveSystem();
  }
  const bool duringPlay = !copies && when == WorldRead::kDuringPlay;
  const bool moved =
      platform::MoveStoreGroupAside(group, damaged,
                                    duringPlay ? platform::AfterMovingAside::kSaveNothing
                                               : platform::AfterMovingAside::kSaveAnew);
  const std::string what = copies ? "The time machine's snapshot" : "The saved world";
  if (!moved) {
    platform::LogError(what +
                       " is damaged and could not be moved aside whole; none of it is "
                       "read or saved this run");
  } else if (copies) {
    platform::LogError(what +
                       " is damaged: its five copies are moved aside together and its "
                       "recorded time is forgotten; the world itself is not touched");
  } else if (duringPlay) {
    platform::LogError(what +
                       " is damaged: its five stores are moved aside together; none is "
                       "read, and the world is not saved for the rest of the run");
  } else {
    platform::LogError(what +
                       " is damaged: its five stores are moved aside together, and the "
                       "game starts as on a first start, a new city on the default roster");
  }
  return true;
}

bool LoadWorldStores(WorldRead when) {
  if (SetAsideDamagedWorld(when)) {
    if (scr.screenAgenda == kAgendaRestoreSnapshot) return false;  // nothing to go back to
    // At start the five now read as never written; during play they stay unread (below).
  }
  // A store whose file could not be read opened empty: reading the others would mix what the
  // game starts with (the default roster, the first lay-out) into the career, so the world is
  // read whole or not at all. Its saves are refused for the run, as that store's is.
  for (const char* world : kWorldStores) {
    const std::string name = StoreForLoad(world);
    if (!platform::StoreReadFailed(name)) continue;
    platform::LogError("The saved world is not read, as its store " + name +
                       " could not be; the game plays on without it and does not save the world");
    if (scr.screenAgenda != kAgendaRestoreSnapshot) gam.loadedDeviceChars = 1;  // the read is over
    return false;
  }
  LoadProgress();
  LoadDeviceChars();
  LoadItemStock();
  LoadWeaponStock();
  LoadTunnelStock();
  return true;
}

bool SaveWorldStores(bool withProgress, bool (*alsoSave)()) {
  // One set: a crash or a full disk part way leaves the whole old world or the whole new one.
  platform::BeginStoreSet();
  if (withProgress) SaveProgress();
  SaveDeviceChars(0);
  SaveItemStock();
  SaveWeaponStock();
  SaveTunnelStock();
  if (alsoSave != nullptr) alsoSave();
  const bool saved = platform::CommitStoreSet();
  // The tick lets a test stop a run just after this save.
  if (saved) platform::Log("World saved on tick " + std::to_string(platform::TickCount() + 1));
  return saved;
}
