/*
 * Runs the sound layer for real and judges it by the peak level of what it mixed, by its handles
 * and by its log lines. The fixture writes two short wave files to a folder of its own, starts the
 * layer and names that folder; the tests then start sounds by name and steer them through the
 * handles they get back. Mixing goes on in another thread, so a level is polled until it fits
 * instead of being read once. The last test plays one list of starts twice, mixed and then only
 * logged, and compares the two runs.
 */
#include "platform/sound.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"

namespace {

namespace sound = platform::sound;
namespace fs = std::filesystem;

// A 16-bit stereo square wave at half of full scale.
void WriteWav(const fs::path& path, int frames) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // Four bytes a frame, two channels of two bytes: 4410 frames make 17640 bytes of samples.
  const std::uint32_t bytes = static_cast<std::uint32_t>(frames) * 4;
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the samples,
  // so 17676 for 4410 frames.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(2);
  u32(44100);
  u32(44100 * 4);
  u16(4);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (int i = 0; i < frames; ++i) {
    // The sign flips every 50 frames, a cycle of 100 frames or 441 Hz. The height is 16384 / 32768
    // = 0.5, the level the tests expect at full volume.
    const std::int16_t s = (i / 50) % 2 ? 16384 : -16384;
    out.write(reinterpret_cast<const char*>(&s), 2);
    out.write(reinterpret_cast<const char*>(&s), 2);
  }
}

// The mixer runs on its own thread in real time: wait (boundedly) until the mix shows a state.
bool MixSettlesTo(const std::function<bool(const sound::MixedPeak&)>& wanted) {
  // This reading is thrown away, so that the answer rests on readings taken after the call.
  sound::MixedPeakForTests();
  for (int i = 0; i < 200; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    if (wanted(sound::MixedPeakForTests())) return true;
  }
  // Reached after 200 waits of 25 ms, at least 5 s: a state that never comes fails the test
  // instead of hanging it.
  return false;
}

// Within a fifth either side, so 0.5 accepts 0.4 to 0.6. A target of 0 can never match, which is
// why silence is compared with 0 directly.
bool Near(double v, double target) { return v > target * 0.8 && v < target * 1.2; }

class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    // Set before the start so that lines logged while starting are collected too.
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { logged.push_back(line); });
    fs::create_directories(dir);
    WriteWav(dir / "Buzz.wav", 4410);  // 0.1 s, looped in the tests
    WriteWav(dir / "Blip.wav", 441);   // 10 ms, played once
    ASSERT_TRUE(sound::Start(true));
    sound::SetSoundDir(dir.string());
  }
  void TearDown() override {
    // The sound layer stops first and the sink goes next, because the sink writes to this
    // fixture's own list. The folder is removed once nothing plays from it.
    sound::Stop();
    platform::SetLogSink(nullptr);
    fs::remove_all(dir);
  }

  // The process number keeps test programs that run side by side out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("sounds_" + std::to_string(getpid()));
  std::vector<std::string> logged;
};

TEST_F(SoundTest, AnUnknownSoundPlaysNothingAndIsLoggedOnce) {
  for (const std::string name : {"NoSuchSound", "../Buzz", "sounds/Buzz", ""}) {
    logged.clear();
    EXPECT_EQ(sound::PlaySound(name), sound::kNoChannel) << name;
    EXPECT_EQ(sound::PlaySound(name, -1), sound::kNoChannel) << name;
    // Two starts with different loop counts give one line between them: the refusal is logged per
    // name, not per start.
    EXPECT_EQ(logged.size(), 1u) << name;
  }
}

TEST_F(SoundTest, APlayingSoundFollowsItsVolumePanAndStop) {
  const sound::Channel ch = sound::PlaySound("Buzz", -1);
  ASSERT_NE(ch, sound::kNoChannel);
  EXPECT_TRUE(sound::IsPlaying(ch));
  EXPECT_TRUE(MixSettlesTo([](auto p) { return Near(p.left, 0.5) && Near(p.right, 0.5); }));

  sound::SetChannelVolume(ch, 0.25);
  // Half of full scale at a quarter of the volume: 0.5 * 0.25 = 0.125 on both sides.
  EXPECT_TRUE(MixSettlesTo([](auto p) { return Near(p.left, 0.125) && Near(p.right, 0.125); }));

  sound::SetChannelPan(ch, -1);
  // Panning fully left silences the right side and leaves the left at 0.125, without making it
  // louder.
  EXPECT_TRUE(MixSettlesTo([](auto p) { return Near(p.left, 0.125) && p.right < 0.01; }));

  sound::StopAllSounds();
  // The handle is dead at once, while the mix is given time to fall silent.
  EXPECT_FALSE(sound::IsPlaying(ch));
  EXPECT_TRUE(MixSettlesTo([](auto p) { return p.left == 0 && p.right == 0; }));
}

TEST_F(SoundTest, AStartTakesItsVolumeFromTheFirstSample) {
  const sound::Channel ch = sound::PlaySound("Buzz", -1, 0.5, 1);
  ASSERT_NE(ch, sound::kNoChannel);
  // Never louder than asked, not even for the first mixed buffer.
  sound::MixedPeak loudest;
  // The largest of 20 readings is kept, because waiting for a settled level would miss one loud
  // buffer at the start. Volume 0.5 panned fully right should peak at 0.5 * 0.5 = 0.25 on the
  // right and nothing on the left.
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const sound::MixedPeak p = sound::MixedPeakForTests();
    loudest.left = std::max(loudest.left, p.left);
    loudest.right = std::max(loudest.right, p.right);
  }
  EXPECT_LT(loudest.left, 0.01);
  // The lower bound shows that the sound was heard at all; silence would pass the other two
  // checks.
  EXPECT_GT(loudest.right, 0.2);
  EXPECT_LT(loudest.right, 0.3);
}

TEST_F(SoundTest, AnEndedSoundsHandleNeverReachesTheNextSoundOnItsChannel) {
  const sound::Channel blip = sound::PlaySound("Blip");
  ASSERT_NE(blip, sound::kNoChannel);
  for (int i = 0; i < 200 && sound::IsPlaying(blip); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(sound::IsPlaying(blip));

  const sound::Channel buzz = sound::PlaySound("Buzz", -1);  // takes the free channel again
  ASSERT_NE(buzz, sound::kNoChannel);
  EXPECT_NE(buzz, blip);
  EXPECT_FALSE(sound::IsPlaying(blip));
  // These calls use the ended sound's handle. If they reached its old channel, Buzz would be muted
  // and then stopped, and the checks below would fail.
  sound::SetChannelVolume(blip, 0);
  sound::StopChannel(blip);
  EXPECT_TRUE(sound::IsPlaying(buzz));
  EXPECT_TRUE(MixSettlesTo([](auto p) { return Near(p.left, 0.5); }));

  sound::StopChannel(buzz);
  EXPECT_FALSE(sound::IsPlaying(buzz));
}

TEST_F(SoundTest, PausedSoundsAreSilentButKeptAndResume) {
  const sound::Channel ch = sound::PlaySound("Buzz", -1);
  ASSERT_NE(ch, sound::kNoChannel);
  sound::PauseAll();
  const sound::Channel late = sound::PlaySound("Buzz", -1);  // started in the background
  EXPECT_TRUE(MixSettlesTo([](auto p) { return p.left == 0 && p.right == 0; }));
  EXPECT_TRUE(sound::IsPlaying(ch));
  EXPECT_TRUE(sound::IsPlaying(late));

  // Only one sound is left to resume, so the level has to be that of a single wave again.
  sound::StopChannel(late);
  sound::ResumeAll();
  EXPECT_TRUE(MixSettlesTo([](auto p) { return Near(p.left, 0.5); }));
}

// Headless runs nobody listens to only log their sounds: the log and which starts get a handle
// are those of the mixed run, yet nothing opens on SDL's audio.
TEST_F(SoundTest, LoggingOnlyLogsAndHandsOutWhatMixingDoes) {
  struct Start {
    std::string name;
    int loops;
    double volume;
  };
  const std::vector<Start> starts = {{"Buzz", -1, 0.5},  {"NoSuchSound", 0, 1},
                                     {"Blip", 0, 0.126}, {"NoSuchSound", 2, 1},
                                     {"../Buzz", 0, 1},  {"Blip", 3, 1}};
  auto play = [&](std::vector<bool>& handed) {
    logged.clear();
    std::vector<sound::Channel> handles;
    for (const Start& start : starts) {
      handles.push_back(sound::PlaySound(start.name, start.loops, start.volume));
      handed.push_back(handles.back() != sound::kNoChannel);
    }
    std::set<sound::Channel> distinct(handles.begin(), handles.end());
    // The three refused starts all give kNoChannel, which the set holds once. Without it the
    // handles of Buzz and the two Blips remain, and all three must differ.
    distinct.erase(sound::kNoChannel);
    EXPECT_EQ(distinct.size(), 3u);
    return handles;
  };
  std::vector<bool> mixedHanded, loggedHanded;
  play(mixedHanded);
  // Copied because the second run of play clears the list.
  const std::vector<std::string> mixedLog = logged;
  sound::Stop();

  sound::StartLogOnly();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  for (const sound::Channel ch : play(loggedHanded)) {
    EXPECT_FALSE(sound::IsPlaying(ch));
    sound::SetChannelVolume(ch, 0.3);
    sound::StopChannel(ch);
  }
  // Compared after the volume and stop calls above, so those must add no line of their own.
  EXPECT_EQ(logged, mixedLog);
  EXPECT_EQ(loggedHanded, mixedHanded);
  EXPECT_EQ(mixedHanded, (std::vector<bool>{true, false, true, false, false, true}));
  EXPECT_FALSE(sound::IsSilent());
  sound::PauseAll();
  sound::ResumeAll();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
