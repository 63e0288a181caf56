#include "core/check_data.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bodies/pose_library.h"
#include "bodies/pose_loading.h"
#include "characters/character_record.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "conversations/promo_check.h"
#include "frontend/editor_screen.h"
#include "frontend/roster_screens.h"
#include "frontend/title_screen.h"
#include "objects/explosions.h"
#include "objects/item_types.h"
#include "objects/prop_types.h"
#include "objects/spurts.h"
#include "platform/app_files.h"
#include "platform/art_library.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "ui/sound_table.h"

namespace {

namespace fs = std::filesystem;

// Every clip class the game creates by name; each must be a symbol of the art folder.
constexpr std::array<const char*, 14> kNamedClips = {
    "IntroBG",         "LoadFrame",      "LoadMeter", "MenuBox",   "BackArrow",
    "Blackout",        "MeterClip",      "GuideDeck", "GuideKeys", "ControlsLegend",
    "CommercialBreak", "CalibratorDeck", "Crossover", "Grid"};

// Sub-clips the game looks up by name in a class it creates; a missing one would silently do
// nothing (the break's two words would never slide in).
struct NamedChild {
  const char* className;
  const char* child;
};
constexpr NamedChild kNamedChildren[] = {{"CommercialBreak", "Commercial"},
                                         {"CommercialBreak", "Break"}};

using Problems = std::vector<std::string>;

// The whole file, or a problem saying why not.
bool ReadDataFile(const std::string& dataDir, const std::string& name, std::size_t maxBytes,
                  std::string* text, Problems& problems) {
  std::string reason;
  if (!platform::ReadWholeFile(dataDir + "/" + name, text, &reason, nullptr, maxBytes)) {
    problems.push_back(name + ": cannot be read: " + reason);
    return false;
  }
  return true;
}

void CheckCharacters(const std::string& dataDir, Problems& problems) {
  std::string text;
  if (!ReadDataFile(dataDir, "Characters.txt", kMaxRosterFileBytes, &text, problems)) return;
  // The reader fills the live roster: keep the game's own rows and hooks out of its way.
  Roster kept = std::move(roster);
  RosterServices keptServices = std::move(rosterServices);
  roster = {};
  rosterServices = {};
  RosterReport report;
  const int n = ParseDefaultChars(text, MoveArsenalLists(), report);
  roster = std::move(kept);
  rosterServices = std::move(keptServices);
  for (const std::string& line : report) problems.push_back("Characters.txt: " + line);
  if (n <= 0) problems.push_back("Characters.txt: holds no characters");
}

void CheckFrames(const std::string& dataDir, Problems& problems) {
  std::string text;
  if (!ReadDataFile(dataDir, "Frames.txt", kMaxFramesFileBytes, &text, problems)) return;
  const FramesRead read = ReadFrames(text, "Frames.txt");
  problems.insert(problems.end(), read.problems.begin(), read.problems.end());
  // The conversations' gestures are poses of this file.
  const Problems promos = PromoScriptProblems(read.library);
  problems.insert(problems.end(), promos.begin(), promos.end());
}

// The symbols of the art folder, by folder name, in name order.
std::vector<std::string> SymbolNames(const std::string& artDir) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(artDir, error)) {
    if (entry.is_directory(error)) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void CheckSymbol(const std::string& name, SDL_Renderer* renderer, Problems& problems) {
  const std::string manifest = "art/" + name + "/symbol.json";
  const platform::Symbol* symbol = platform::FindSymbol(name);
  if (!symbol) {
    problems.push_back(manifest + ": missing or not a readable manifest");
    return;
  }
  // A symbol without frames is an empty clip or a holder of sub-clips, and needs no size.
  if (!symbol->frameFiles.empty() && (symbol->width <= 0 || symbol->height <= 0)) {
    problems.push_back(manifest + ": has no size, so every frame draws empty");
  }
  for (std::size_t i = 0; i < symbol->frameFiles.size(); ++i) {
    const std::string frame = "frame " + std::to_string(i + 1);
    const std::string& file = symbol->frameFiles[i];
    if (file.empty()) {
      problems.push_back(manifest + ": " + frame + ": not a file name in the symbol's folder");
      continue;
    }
    const std::string where = "art/" + name + "/" + file;
    std::error_code error;
    if (!fs::is_regular_file(fs::path(platform::DataDir()) / where, error)) {
      problems.push_back(where + ": " + frame + ": the file is missing");
      continue;
    }
    if (renderer && symbol->width > 0 && symbol->height > 0 &&
        !platform::FrameTexture(renderer, *symbol, static_cast<int>(i + 1), 1,
                                platform::RasterKind::kPlain)
             .texture) {
      problems.push_back(where + ": " + frame + ": does not load as a drawing");
    }
  }
  for (const platform::SubClipSpec& sub : symbol->subClips) {
    if (!platform::FindSymbol(sub.className)) {
      problems.push_back(manifest + ": sub-clip \"" + sub.name + "\": its class \"" +
                         sub.className + "\" is not a symbol");
    }
  }
}

// The frames each item and prop clip must hold: an item 1 whole to 6 lifted (the ladder's own
// smash frame 5 among them); a prop 1 loose, 2 in the hand, 3 worn, the bow 4 to 7 as it draws.
constexpr int kItemFrames = 6, kPropFrames = 3, kBowFrames = 7, kBow = 56;
constexpr int kScreenPictures = 30;  // a set's pictures 1-20 and its switched-off frame 30

void CheckObjectClip(const std::string& name, int frames, const std::vector<std::string>& names,
                     Problems& problems) {
  if (std::find(names.begin(), names.end(), name) == names.end()) {
    problems.push_back("art/" + name + ": the scene objects name this clip class, but it has " +
                       "no symbol");
    return;
  }
  const platform::Symbol* symbol = platform::FindSymbol(name);
  if (symbol == nullptr) return;  // reported by the symbol check
  if (static_cast<int>(symbol->frameFiles.size()) < frames) {
    problems.push_back("art/" + name + "/symbol.json: has " +
                       std::to_string(symbol->frameFiles.size()) + " frames, the game shows " +
                       std::to_string(frames));
  }
  for (const platform::SubClipSpec& sub : symbol->subClips) {
    if (sub.name != "VideoScreen") continue;
    const platform::Symbol* screen = platform::FindSymbol(sub.className);
    if (screen != nullptr && static_cast<int>(screen->frameFiles.size()) < kScreenPictures)
      problems.push_back("art/" + name + "/symbol.json: its VideoScreen shows pictures 1-20 and " +
                         "frame 30, but has " + std::to_string(screen->frameFiles.size()));
  }
}

// The effect rings' clips and the frames they play.
struct EffectClip {
  const char* name;
  int frames;
};
constexpr EffectClip kEffectClips[] = {
    {"HighExplosion", kExplosionFrames}, {"GroundExplosion", kExplosionFrames},
    {"SplashFX", kExplosionFrames},      {"SpurtFX", kSpurtFrames},
    {"SmokeFX", kSmokeFrames},           {"PuddleFX", 1}};

void CheckObjectClips(const std::vector<std::string>& names, Problems& problems) {
  for (const EffectClip& clip : kEffectClips)
    CheckObjectClip(clip.name, clip.frames, names, problems);
  for (int t = 1; t <= no_itemtypes; ++t)
    CheckObjectClip(kItemTypes[static_cast<std::size_t>(t)].file, kItemFrames, names, problems);
  for (int t = 1; t <= no_weaptypes; ++t)
    CheckObjectClip(kWeaponTypes[static_cast<std::size_t>(t)].file,
                    t == kBow ? kBowFrames : kPropFrames, names, problems);
}

// Every sound the object tables name, and every theme, ambience and scene loop of the game's
// sound table, is a file of the sound folder in either of the forms the sound loader reads.
void CheckSounds(const std::string& dataDir, Problems& problems) {
  std::vector<std::pair<std::string, const char*>> named;  // the sound, who names it
  for (int t = 1; t <= no_itemtypes; ++t)
    named.emplace_back(kItemTypes[static_cast<std::size_t>(t)].sound, "the object tables name");
  for (int t = 1; t <= no_weaptypes; ++t)
    named.emplace_back(kWeaponTypes[static_cast<std::size_t>(t)].sound, "the object tables name");
  const SoundTable kept = sounds;
  LoadSounds();
  std::vector<std::string> loops = {sounds.sFireLoop, sounds.sPhone, sounds.sAlarm};
  loops.insert(loops.end(), sounds.sTheme.begin(), sounds.sTheme.end());
  loops.insert(loops.end(), sounds.sAtmos.begin(), sounds.sAtmos.end());
  sounds = kept;
  for (const std::string& name : loops) named.emplace_back(name, "the sound table names");
  std::sort(named.begin(), named.end());
  named.erase(std::unique(named.begin(), named.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              named.end());
  for (const auto& [sound, namer] : named) {
    if (sound.empty()) continue;  // a list's unused entry 0
    std::error_code error;
    const std::string base = (fs::path(dataDir) / "sounds" / sound).string();
    if (!fs::is_regular_file(base + ".ogg", error) && !fs::is_regular_file(base + ".wav", error))
      problems.push_back("sounds/" + sound + ": " + namer +
                         " this sound, but it has no .ogg or .wav file");
  }
}

void CheckArt(Problems& problems) {
  const std::string artDir = platform::DataDir() + "/art";
  std::error_code error;
  if (!fs::is_directory(artDir, error)) {
    problems.push_back("art: the art folder is missing");
    return;
  }
  // Frames are rasterised as the game would; without a display a software one does.
  const bool ownRenderer = !platform::RendererOpen();
  if (ownRenderer && !platform::OpenHeadlessRenderer(16, 16)) {
    problems.push_back("art: no renderer to load frames with; only their files were checked");
  }
  SDL_Renderer* renderer = platform::RendererOpen() ? platform::CurrentSdlRenderer() : nullptr;
  const std::vector<std::string> names = SymbolNames(artDir);
  for (const std::string& name : names) CheckSymbol(name, renderer, problems);
  std::vector<const char*> named(kNamedClips.begin(), kNamedClips.end());
  for (const char* clip : MenuScreenClips()) named.push_back(clip);
  for (const char* clip : RosterScreenClips()) named.push_back(clip);
  for (const char* clip : EditorScreenClips()) named.push_back(clip);
  for (const char* clip : named) {
    if (std::find(names.begin(), names.end(), clip) == names.end()) {
      problems.push_back("art/" + std::string(clip) + ": the game names this clip class, but it " +
                         "has no symbol");
    }
  }
  CheckObjectClips(names, problems);
  for (const NamedChild& named : kNamedChildren) {
    // A missing class is reported above, and asking for it would only log it again.
    if (std::find(names.begin(), names.end(), named.className) == names.end()) continue;
    const platform::Symbol* symbol = platform::FindSymbol(named.className);
    if (symbol == nullptr) continue;
    const auto& subs = symbol->subClips;
    if (std::none_of(subs.begin(), subs.end(),
                     [&](const platform::SubClipSpec& sub) { return sub.name == named.child; })) {
      problems.push_back("art/" + std::string(named.className) + "/symbol.json: the game names " +
                         "its sub-clip \"" + named.child + "\", but it has none");
    }
  }
  platform::ReloadArt();  // the rasters go while their renderer is still open
  if (ownRenderer) platform::CloseRenderer();
}

}  // namespace

int CheckData(const std::string& dataDir) {
  Problems problems;
  CheckCharacters(dataDir, problems);
  CheckFrames(dataDir, problems);
  CheckSounds(dataDir, problems);
  const std::string keptDir = platform::DataDir();
  platform::SetDataDir(dataDir);
  CheckArt(problems);
  platform::SetDataDir(keptDir);
  platform::ReloadArt();
  for (const std::string& problem : problems) platform::LogError(problem);
  platform::Log(problems.empty() ? "Data check: no problems in " + dataDir
                                 : "Data check: " + std::to_string(problems.size()) +
                                       " problem(s) in " + dataDir);
  return static_cast<int>(problems.size());
}
