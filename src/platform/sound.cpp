#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "core/whole_number.h"
#include "platform/app_files.h"
#include "platform/log.h"

namespace platform::sound {
namespace {

constexpr int kChannels = 32;
constexpr int kRate = 44100;

// A sound looked for on first use and kept: mixing, loaded too.
struct Kept {
  bool playable = false;  // found (and loaded, when mixing)
  Mix_Chunk* chunk = nullptr;
};

struct SoundState {
  bool open = false;       // the mixer runs (on a real or the dummy device)
  bool silent = false;     // Start found no device: nothing plays
  bool ownsAudio = false;  // Start initialised SDL's audio and Stop must quit it
  bool logOnly = false;    // StartLogOnly: starts are looked for and logged, never decoded or mixed
  bool paused = false;
  bool logPlays = false;   // headless: every start is logged, so runs show what they would play
  std::string dir;         // set by SetSoundDir; empty: <application folder>/sounds
  std::string loadedFrom;  // the folder the kept sounds came from
  std::map<std::string, Kept> kept;
  std::set<std::string> missing;                                               // logged once each
  std::vector<Channel> serials = std::vector<Channel>(kChannels, kNoChannel);  // per mixer channel
  Channel nextSerial = 0;
};

SoundState& S() {
  static SoundState state;
  return state;
}

// Written by the audio thread, read by tests: atomics only.
std::atomic<int> g_peakLeft{0}, g_peakRight{0};

void RaiseTo(std::atomic<int>& peak, int value) {
  int seen = peak.load(std::memory_order_relaxed);
  while (value > seen && !peak.compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
  }
}

// Runs on the audio thread after each mix: the device format is fixed to 16-bit stereo.
void SDLCALL RecordPeak(void*, Uint8* stream, int len) {
  const auto* samples = reinterpret_cast<const Sint16*>(stream);
  const int count = len / static_cast<int>(sizeof(Sint16));
  int left = 0, right = 0;
  for (int i = 0; i + 1 < count; i += 2) {
    left = std::max(left, std::abs(static_cast<int>(samples[i])));
    right = std::max(right, std::abs(static_cast<int>(samples[i + 1])));
  }
  RaiseTo(g_peakLeft, left);
  RaiseTo(g_peakRight, right);
}

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No format changes allowed: SDL converts, and the peak recorder can rely on the layout.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

// Class names only: a name never reaches outside the sounds folder.
bool IsClassName(const std::string& name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

std::string SoundFolder() {
  return S().dir.empty() ? (std::filesystem::path(DataDir()) / "sounds").string() : S().dir;
}

std::string FindFile(const std::string& name) {
  if (!IsClassName(name)) return "";
  for (const char* ext : {".ogg", ".wav"}) {
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::path(S().loadedFrom) / (name + ext);
    if (std::filesystem::is_regular_file(path, ec)) return path.string();
  }
  return "";
}

void ReportMissing(const std::string& name, const std::string& why) {
  if (!S().missing.insert(name).second) return;
  LogError("sound: \"" + name + "\" " + why + "; it plays nothing");
}

// Log only, a sound whose file is there is playable with no chunk; silent, none is.
const Kept& Keep(const std::string& name) {
  SoundState& s = S();
  auto it = s.kept.find(name);
  if (it != s.kept.end()) return it->second;
  Kept sound;
  const std::string path = FindFile(name);
  if (path.empty()) {
    ReportMissing(name, "has no .ogg or .wav in " + s.loadedFrom);
  } else if (s.open) {
    sound.chunk = Mix_LoadWAV(path.c_str());
    if (!sound.chunk)
      ReportMissing(name, "cannot be read from " + path + " (" + Mix_GetError() + ")");
  }
  sound.playable = !path.empty() && (s.logOnly || sound.chunk);
  return s.kept[name] = sound;
}

Channel NextSerial() {
  SoundState& s = S();
  s.nextSerial = s.nextSerial == 2147483647 ? 1 : s.nextSerial + 1;
  return s.nextSerial;
}

void FreeChunks() {
  SoundState& s = S();
  if (s.open) Mix_HaltChannel(-1);
  for (auto& [name, sound] : s.kept) {
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
  }
  s.kept.clear();
  s.missing.clear();
}

// The mixer channel a handle still owns, or -1 once the handle is stale.
int MixerChannel(Channel handle) {
  if (handle == kNoChannel || !S().open) return -1;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (S().serials[static_cast<size_t>(ch)] == handle) return ch;
  }
  return -1;
}

int MixVolume(double volume) {
  return ToWhole(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5);
}

// A balance law: the far side fades, the near side stays full, so centre is full both sides.
void ApplyPan(int ch, double pan) {
  if (!std::isfinite(pan)) pan = 0;
  pan = std::clamp(pan, -1.0, 1.0);
  const int left = pan <= 0 ? 255 : ToWhole(255 * (1 - pan) + 0.5);
  const int right = pan >= 0 ? 255 : ToWhole(255 * (1 + pan) + 0.5);
  Mix_SetPanning(ch, static_cast<Uint8>(left), static_cast<Uint8>(right));
}

// The mixer marks a channel paused with the current tick count, and a count of 0 reads as not
// paused: in the first millisecond after SDL starts a pause would be lost.
void PauseMixer(int ch) {
  if (SDL_GetTicks64() == 0) SDL_Delay(1);
  Mix_Pause(ch);
}

}  // namespace

bool Start(bool headless) {
  SoundState& s = S();
  if (s.open || s.silent || s.logOnly) return s.open;
  if (headless) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  s.logPlays = headless;
  bool opened = OpenDevice();
  if (!opened && !headless) {
    LogError(std::string("sound: no audio device (") + SDL_GetError() + "); mixing without output");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    opened = OpenDevice();
  }
  if (!opened) {
    LogError(std::string("sound: the mixer cannot start (") + SDL_GetError() +
             "); the game runs silent");
    s.silent = true;
    return false;
  }
  s.open = true;
  s.ownsAudio = true;
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    LogError(std::string("sound: no Ogg decoder (") + Mix_GetError() + "); only .wav plays");
  }
  Mix_AllocateChannels(kChannels);
  Mix_SetPostMix(RecordPeak, nullptr);
  return true;
}

void StartLogOnly() {
  SoundState& s = S();
  if (s.open || s.silent) return;
  s.logOnly = true;
  s.logPlays = true;
}

void Stop() {
  SoundState& s = S();
  FreeChunks();
  if (s.open) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (s.ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  const std::string dir = s.dir;
  s = {};
  s.dir = dir;  // a setting, not a state of the device
  g_peakLeft = 0;
  g_peakRight = 0;
}

bool IsSilent() { return S().silent; }

void SetSoundDir(const std::string& dir) { S().dir = dir; }

Channel PlaySound(const std::string& name, int loops, double volume, double pan) {
  SoundState& s = S();
  const std::string folder = SoundFolder();
  if (folder != s.loadedFrom) {  // the folder moved: what was kept came from elsewhere
    FreeChunks();
    s.loadedFrom = folder;
  }
  const Kept& sound = Keep(name);
  if (!sound.playable) return kNoChannel;
  if (s.logPlays) {
    char level[16];
    std::snprintf(level, sizeof level, "%.2f", volume);
    Log("Sound " + name + (loops != 0 ? " looped" : "") + " at volume " + level);
  }
  if (s.logOnly) return NextSerial();  // nothing mixes, and nothing asks what plays
  if (loops < -1) loops = 0;           // only -1 means forever
  const int ch = Mix_GroupAvailable(-1);
  if (ch < 0) return kNoChannel;  // every channel busy: the start is dropped
  // Level and side are set before the first sample; a paused mixer keeps the newcomer quiet
  // until it is paused too.
  Mix_Volume(ch, s.paused ? 0 : MixVolume(volume));
  ApplyPan(ch, pan);
  if (Mix_PlayChannel(ch, sound.chunk, loops) < 0) return kNoChannel;
  if (s.paused) {
    PauseMixer(ch);
    Mix_Volume(ch, MixVolume(volume));
  }
  return s.serials[static_cast<size_t>(ch)] = NextSerial();
}

void SetChannelVolume(Channel channel, double volume) {
  const int ch = MixerChannel(channel);
  if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void SetChannelPan(Channel channel, double pan) {
  const int ch = MixerChannel(channel);
  if (ch >= 0) ApplyPan(ch, pan);
}

void StopChannel(Channel channel) {
  const int ch = MixerChannel(channel);
  if (ch >= 0) Mix_HaltChannel(ch);
}

bool IsPlaying(Channel channel) {
  const int ch = MixerChannel(channel);
  return ch >= 0 && Mix_Playing(ch) != 0;
}

void StopAllSounds() {
  if (S().open) Mix_HaltChannel(-1);
}

void PauseAll() {
  S().paused = true;
  if (S().open) PauseMixer(-1);
}

void ResumeAll() {
  S().paused = false;
  if (S().open) Mix_Resume(-1);
}

MixedPeak MixedPeakForTests() {
  return {g_peakLeft.exchange(0) / 32768.0, g_peakRight.exchange(0) / 32768.0};
}

}  // namespace platform::sound
