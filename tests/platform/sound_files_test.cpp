// The committed sounds as a player hears them: every theme and ambience long enough not to be
// heard repeating, nothing clipped, and every loop joining its end to its start without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/source_tree.h"
#include "core/whole_number.h"
#include "platform/sound_decode.h"

namespace {

namespace fs = std::filesystem;
using platform::sound::DecodedSound;

fs::path SoundDir() { return fs::path(SourceTreeDir()) / "data" / "sounds"; }

DecodedSound Decode(const fs::path& path) {
  DecodedSound sound;
  std::string error;
  EXPECT_TRUE(platform::sound::DecodeSoundFile(path.string(), sound, error)) << error;
  return sound;
}

using platform::sound::LoopJoin;
LoopJoin JoinOf(const DecodedSound& s, int channel) {
  return platform::sound::MeasureJoin(s, channel);
}

struct Loop {
  const char* name;
  double seconds;  // at least
  int rate;        // at least
  int channels;
};

constexpr Loop kLoops[] = {
    {"Theme01", 60, 44100, 2},
    {"Theme02", 60, 44100, 2},
    {"Theme03", 60, 44100, 2},
    {"Theme04", 60, 44100, 2},
    {"QuietAtmos", 30, 22050, 1},
    {"CityAtmos", 30, 22050, 1},
    {"BeachAtmos", 30, 22050, 1},
    {"HallAtmos", 30, 22050, 1},
    {"CafeAtmos", 30, 22050, 1},
    {"BathAtmos", 30, 22050, 1},
    {"TrainAtmos", 30, 22050, 1},
    {"AircraftAtmos", 30, 22050, 1},
    {"TechnoAtmos", 30, 22050, 1},
    {"SpaceAtmos", 30, 22050, 1},
    {"WindAtmos", 30, 22050, 1},
    {"WoodsAtmos", 30, 22050, 1},
    {"SwampAtmos", 30, 22050, 1},
    {"MountainAtmos", 30, 22050, 1},
    {"CaveAtmos", 30, 22050, 1},
    {"OceanAtmos", 30, 22050, 1},
    // The scene loops play for as long as a fire burns or a phone rings: long enough that
    // their repeat is not a throb.
    {"FireLoop", 10, 22050, 1},
    {"PhoneLoop", 10, 22050, 1},
};

TEST(SoundFiles, ThemesAndAmbiencesLastAndJoinWithoutAClick) {
  for (const Loop& loop : kLoops) {
    const fs::path path = SoundDir() / (std::string(loop.name) + ".ogg");
    ASSERT_TRUE(fs::is_regular_file(path)) << path;
    const DecodedSound s = Decode(path);
    ASSERT_GT(s.Frames(), 1u) << loop.name;
    const double seconds = static_cast<double>(s.Frames()) / s.rate;
    std::printf("%-14s %6.1f s  %5d Hz  %d channel(s)", loop.name, seconds, s.rate, s.channels);
    EXPECT_GE(seconds, loop.seconds) << loop.name;
    EXPECT_GE(s.rate, loop.rate) << loop.name;
    EXPECT_EQ(s.channels, loop.channels) << loop.name;
    for (int c = 0; c < s.channels; ++c) {
      const LoopJoin join = JoinOf(s, c);
      std::printf("  join %4d (steps inside to %4d)", join.across, join.inside);
      EXPECT_LE(join.across, join.inside)
          << loop.name << " channel " << c << ": a click at the join";
    }
    std::printf("\n");
  }
}

// No sample of any file reaches full scale, where it would have been cut off.
TEST(SoundFiles, NoFileClips) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(SoundDir())) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".ogg" && ext != ".wav") continue;
    const DecodedSound s = Decode(entry.path());
    int peak = 0;
    for (std::int16_t v : s.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_LT(peak, 32767) << entry.path().filename() << " clips";
    ++files;
  }
  EXPECT_GT(files, 100);
}

// A loop made to join cleanly fails the join test once its end is cut short.
TEST(SoundFiles, AJoinThatJumpsIsCaught) {
  DecodedSound s;
  s.rate = 44100;
  s.channels = 1;
  for (int i = 0; i < 44100; ++i)
    s.samples.push_back(
        static_cast<std::int16_t>(ToWhole(10000 * std::sin(2 * 3.14159265 * 441 * i / 44100.0))));
  const LoopJoin whole = JoinOf(s, 0);
  EXPECT_LE(whole.across, whole.inside);
  s.samples.resize(s.samples.size() - 25);  // a quarter cycle short
  const LoopJoin cut = JoinOf(s, 0);
  EXPECT_GT(cut.across, cut.inside);
}

}  // namespace
