// The committed sounds as a player hears them: every theme and ambience long enough not to be
// heard repeating, nothing clipped, every loop joining its end to its start without a click,
// and no bed holding a band of hiss that switches on and off or a long electronic whistle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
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

// ---- What a listener hears in a bed ---------------------------------------------------------

constexpr double kPi = 3.14159265358979323846;

// The beds by the files' own names.
std::vector<const char*> Beds() {
  std::vector<const char*> beds;
  for (const Loop& loop : kLoops)
    if (std::string(loop.name).find("Atmos") != std::string::npos) beds.push_back(loop.name);
  return beds;
}

std::vector<double> Mono(const DecodedSound& s) {
  std::vector<double> out(s.Frames());
  const auto ch = static_cast<std::size_t>(s.channels);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = s.samples[i * ch] / 32768.0;
  return out;
}

void Fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2 * kPi / static_cast<double>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < len / 2; ++k, w *= turn) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// The power in each frequency of `size` samples from `at` on (a power of two), through a Hann
// window: bins 0 .. size/2 - 1, each rate/size Hz wide.
std::vector<double> PowerSpectrum(const std::vector<double>& x, std::size_t at, std::size_t size) {
  std::vector<std::complex<double>> a(size);
  for (std::size_t i = 0; i < size; ++i)
    a[i] = x[at + i] * (0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / size));
  Fft(a);
  std::vector<double> power(size / 2);
  for (std::size_t b = 0; b < size / 2; ++b) power[b] = std::norm(a[b]);
  return power;
}

// The longest time, in seconds, that one steady tone between 3 and 10 kHz stands well clear of
// its neighbours (13 dB) and carries a fair share of the band: a whistle, where a bird, a
// frog's harmonics or a cricket's chirps come and go, glide or share the band.
double LongestHighWhistle(const DecodedSound& s) {
  const std::vector<double> x = Mono(s);
  constexpr std::size_t kSize = 2048, kHop = 1024;
  const double binHz = static_cast<double>(s.rate) / kSize;
  const auto lo = static_cast<std::size_t>(3000 / binHz),
             hi = static_cast<std::size_t>(10000 / binHz);
  std::vector<int> run(kSize / 2, 0);
  int longest = 0;
  for (std::size_t at = 0; at + kSize <= x.size(); at += kHop) {
    const std::vector<double> power = PowerSpectrum(x, at, kSize);
    double band = 0;
    for (std::size_t b = lo; b <= hi; ++b) band += power[b];
    std::vector<bool> tone(kSize / 2, false);
    for (std::size_t b = lo; b <= hi; ++b) {
      const double peak = power[b] + power[b - 1] + power[b + 1];
      double around = 0;
      for (std::size_t d = b - 40; d <= b + 40; ++d)
        if (d + 4 < b || d > b + 4) around += power[d];
      around *= 3.0 / 72;  // three bins' worth
      if (band > 0 && peak >= 0.05 * band && peak >= 20 * around)
        for (std::size_t d = b - 2; d <= b + 2; ++d) tone[d] = true;
    }
    for (std::size_t b = lo - 2; b <= hi + 2; ++b) {
      run[b] = tone[b] ? run[b] + 1 : 0;
      longest = std::max(longest, run[b]);
    }
  }
  return static_cast<double>(longest) * kHop / s.rate;
}

// An aircraft's cabin has its engines' steady whine; nowhere else is a tone held so long.
TEST(SoundFiles, NoBedWhistles) {
  for (const char* bed : Beds()) {
    if (std::string(bed) == "AircraftAtmos") continue;
    const DecodedSound s = Decode(SoundDir() / (std::string(bed) + ".ogg"));
    ASSERT_GT(s.Frames(), 1u) << bed;
    const double whistle = LongestHighWhistle(s);
    std::printf("%-14s longest high whistle %4.2f s\n", bed, whistle);
    EXPECT_LT(whistle, 1.0) << bed << ": a steady high tone, heard as an electronic whistle";
  }
}

// The power between 8 and 16 kHz in each 23 ms of the loop, where hiss lives, in dB from the
// bed's whole power in one of them.
std::vector<double> HissLevels(const DecodedSound& s) {
  const std::vector<double> x = Mono(s);
  constexpr std::size_t kSize = 1024;
  const auto from = static_cast<std::size_t>(8000.0 * kSize / s.rate),
             to = static_cast<std::size_t>(16000.0 * kSize / s.rate);
  std::vector<double> levels;
  double whole = 0;
  for (std::size_t at = 0; at + kSize <= x.size(); at += kSize) {
    const std::vector<double> power = PowerSpectrum(x, at, kSize);
    double sum = 0, all = 0;
    for (std::size_t b = from; b < to; ++b) sum += power[b];
    for (double p : power) all += p;
    levels.push_back(10 * std::log10(sum + 1e-9));
    whole += all;
  }
  const double mean = 10 * std::log10(whole / static_cast<double>(levels.size()) + 1e-9);
  for (double& level : levels) level -= mean;
  return levels;
}

// The hiss's level over `span` frames from `at` on, round the loop, that all but `share` of
// them rise above: with a small share its floor, which a clink or a bird does not lift.
double Share(const std::vector<double>& levels, std::size_t at, std::size_t span, double share) {
  std::vector<double> v;
  for (std::size_t k = 0; k < span; ++k) v.push_back(levels[(at + k) % levels.size()]);
  const auto nth = static_cast<std::ptrdiff_t>(static_cast<double>(span) * share);
  std::nth_element(v.begin(), v.begin() + nth, v.end());
  return v[static_cast<std::size_t>(nth)];
}

// The largest hard edge of a steady hiss, in dB: a step of its floor as large across a fifth of
// a second as across two and a half seconds either side, where the louder side holds steady (as
// noise switched on does, unlike the birds, cars or voices that lift the hiss of a quiet bed).
double LargestHissEdge(const std::vector<double>& levels) {
  const std::size_t n = levels.size(), slowSpan = 108, quickSpan = 9;
  double largest = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t before = i + n - slowSpan;
    const double slow = Share(levels, i, slowSpan, 0.2) - Share(levels, before, slowSpan, 0.2);
    const double quick =
        Share(levels, i, quickSpan, 0.2) - Share(levels, i + n - quickSpan, quickSpan, 0.2);
    const std::size_t louder = slow > 0 ? i : before;
    const double spread =
        Share(levels, louder, slowSpan, 0.8) - Share(levels, louder, slowSpan, 0.2);
    const double loud = Share(levels, louder, slowSpan, 0.2);
    if (slow * quick > 0 && spread < 6 && loud > -50)
      largest = std::max(largest, std::min(std::abs(slow), std::abs(quick)));
  }
  return largest;
}

// A band of hiss that switches on and off: a swell of wind or a passing car climbs over
// seconds, a switch in a moment, and then stays.
TEST(SoundFiles, NoBedSwitchesABandOfHissOnAndOff) {
  for (const char* bed : Beds()) {
    const DecodedSound s = Decode(SoundDir() / (std::string(bed) + ".ogg"));
    ASSERT_GT(s.Frames(), 1u) << bed;
    const double edge = LargestHissEdge(HissLevels(s));
    std::printf("%-14s largest hard edge of the hiss %4.1f dB\n", bed, edge);
    EXPECT_LT(edge, 8.0) << bed << ": a band of hiss switches on and off";
  }
}

// The two measures see what they are for: a bed of soft noise passes both; with a band of
// brighter hiss switched on for 3.5 s, or a pure 5 kHz tone held for 2 s, it fails one.
TEST(SoundFiles, ASwitchedHissAndAWhistleAreCaught) {
  DecodedSound s;
  s.rate = 44100;
  s.channels = 1;
  std::uint32_t state = 7;
  const auto white = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 8388608.0 - 1;
  };
  const auto make = [&](double slabFrom, double toneFrom) {
    s.samples.clear();
    double low = 0, lower = 0;
    for (int i = 0; i < 44100 * 20; ++i) {
      const double t = i / 44100.0;
      low = 0.9 * low + 0.1 * white();  // soft, dull noise
      lower = 0.9 * lower + 0.1 * low;
      double v = lower * 0.5;
      if (t >= slabFrom && t < slabFrom + 3.5) v += white() * 0.02;
      if (t >= toneFrom && t < toneFrom + 2) v += 0.02 * std::sin(2 * kPi * 5000 * t);
      s.samples.push_back(static_cast<std::int16_t>(ToWhole(v * 32767)));
    }
  };
  make(-10, -10);
  EXPECT_LT(LargestHissEdge(HissLevels(s)), 8.0);
  EXPECT_LT(LongestHighWhistle(s), 1.0);
  make(8, -10);
  EXPECT_GE(LargestHissEdge(HissLevels(s)), 8.0);
  make(-10, 8);
  EXPECT_GE(LongestHighWhistle(s), 1.0);
}

}  // namespace
