#include "core/random.h"

#include <array>
#include <chrono>
#include <random>

namespace {

// xoshiro256**: small, fast, and the same numbers on every standard library.
struct Engine {
  std::array<std::uint64_t, 4> s{};
  bool seeded = false;
};

Engine g_engine;

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Where the platform has no entropy device, the clock still differs from run to run.
std::uint64_t EntropySeed() {
  std::uint64_t seed = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  try {
    std::random_device device;
    seed ^= (static_cast<std::uint64_t>(device()) << 32) ^ device();
  } catch (...) {
  }
  return seed;
}

}  // namespace

void SeedRandom(std::uint64_t seed) {
  // Four consecutive SplitMix outputs are never all zero, the one state xoshiro cannot leave.
  for (auto& word : g_engine.s) word = SplitMix64(seed);
  g_engine.seeded = true;
}

RandomSnapshot TakeRandomSnapshot() {
  return {{g_engine.s[0], g_engine.s[1], g_engine.s[2], g_engine.s[3]}, g_engine.seeded};
}

void RestoreRandomSnapshot(const RandomSnapshot& snapshot) {
  for (std::size_t k = 0; k < 4; ++k) g_engine.s[k] = snapshot.s[k];
  g_engine.seeded = snapshot.seeded;
}

std::uint64_t RandomBits() {
  if (!g_engine.seeded) SeedRandom(EntropySeed());
  auto& s = g_engine.s;
  const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

double RandomUnit() {
  // The top 53 bits are exact in a double; scaled by 2^-53 they fill [0, 1) evenly.
  return static_cast<double>(RandomBits() >> 11) * 0x1.0p-53;
}

int Rnd(double min, double max) {
  const int low = ToWhole(min);
  const int high = ToWhole(max);
  // In reals: the span of two 32-bit bounds may not fit in 32 bits.
  const double span = static_cast<double>(high) - static_cast<double>(low);
  return ToWhole(low + RoundHalfUp(RandomUnit() * span));
}

double RndDec(double min, double max) { return min + RandomUnit() * (max - min); }

double RandomDecimal(double min, double max) { return RndDec(min, max); }

double RndOr(double a, double b) { return RandomUnit() < 0.5 ? a : b; }

bool OneIn(double n) {
  if (!(n > 1)) return true;
  return RandomUnit() * n < 1;
}
