// Sounds and loops by class name from data/sounds, on channels whose volume and pan can change.
#pragma once

#include <string>

namespace platform::sound {

// Opens the mixer (SDL's dummy audio driver when headless). A window run whose device fails mixes
// on the dummy driver instead; only when nothing opens does a silent back end stand in (logged),
// and Start answers false. The game runs on either way.
bool Start(bool headless);
// For headless runs that nobody listens to: nothing opens on SDL's audio and nothing is decoded.
// Each start still looks for its file (a missing one is logged once), is logged as a headless
// Start logs it and gets a handle, so the game and its log go exactly as when mixing; no handle
// ever reads as playing. Stop ends it like Start.
void StartLogOnly();
void Stop();
bool IsSilent();  // no audio device opened: nothing plays, every start gives kNoChannel

// The folder holding <Name>.ogg or <Name>.wav; empty (the default) means the application
// folder's sounds/. When the folder changes, the sounds loaded so far are forgotten.
void SetSoundDir(const std::string& dir);

// A handle to one start of a sound. It goes stale when that sound ends, and a stale handle
// never reaches whatever plays on the same mixer channel later.
using Channel = int;
inline constexpr Channel kNoChannel = -1;

// Starts a sound, loaded on first use and kept: loops 0 plays once, n repeats n more times, -1
// forever. The volume (0..1) and pan (-1 left .. 1 right) apply from the first sample. An
// unknown sound plays nothing and is logged once; with every channel busy the start is dropped.
Channel PlaySound(const std::string& name, int loops = 0, double volume = 1, double pan = 0);
void SetChannelVolume(Channel channel, double volume);  // 0..1; beyond is held to the range
void SetChannelPan(Channel channel, double pan);        // -1..1
void StopChannel(Channel channel);
bool IsPlaying(Channel channel);  // a paused sound is still playing
void StopAllSounds();
// For the application going to the background and coming back.
void PauseAll();
void ResumeAll();

// The loudest sample the mixer has put out since the last call, per side, 0..1.
struct MixedPeak {
  double left = 0, right = 0;
};
MixedPeak MixedPeakForTests();

}  // namespace platform::sound
