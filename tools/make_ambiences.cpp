// Synthesises the ambience beds of the game's places and the fire and telephone loops into
// data/sounds as Ogg Vorbis, 44.1 kHz mono (the mixer's own rate, so no resampling touches the
// loop's join). Each bed has three layers: noise that runs on past the loop's end and is
// crossfaded onto its start (equal power, as the two ends are unrelated noise); tones whose
// cycles fit the loop exactly; and events (birds, cars, drips, voices) laid on the loop so
// that one running past the end comes back in at the start. Slow drifts that repeat exactly
// once round the loop vary each bed over its length.
// Usage: make_ambiences [--wav DIR | --check] [names...]
//   --wav DIR  writes WAV files into DIR instead of encoding; otherwise needs oggenc
//   --check    encodes nothing: compares what it makes with the committed files (a test)
#include <cstdio>
#include <filesystem>
#include <string>

#include "ambience_kit.h"
#include "core/source_tree.h"
#include "sound_file.h"

namespace {

using namespace ambience;
namespace fs = std::filesystem;

constexpr double kCrossfade = 2.0;  // seconds of noise laid over the start
constexpr double kTolerance = 0.5;  // --check: the encoder's error on noise is large

// Runs a noise generator on for the crossfade past the loop's end and folds it over the start.
Wave Continuous(double seconds, const std::function<double(double t)>& next) {
  const std::size_t n = Frames(seconds), fade = Frames(kCrossfade);
  Wave w(n + fade);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = next(static_cast<double>(i) / kRate);
  for (std::size_t i = 0; i < fade; ++i) {
    const double k = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
    w[i] = w[i] * std::sin(kPi / 2 * k) + w[n + i] * std::cos(kPi / 2 * k);
  }
  w.resize(n);
  // Every bed's noise at one loudness, so that the events' levels below mean the same in each.
  double sum = 0;
  for (double v : w) sum += v * v;
  const double rms = std::sqrt(sum / static_cast<double>(n));
  if (rms > 0)
    for (double& v : w) v *= 0.1 / rms;
  return w;
}

// A band of pink noise that swells and fades by `swell` (a drift up to `fastest` times round).
Wave PinkBand(Rng& rng, double seconds, double hz, double q, double swell, int fastest) {
  Pink pink;
  Biquad band(Biquad::kBand, hz, q);
  const Drift drift(rng, seconds, fastest);
  return Continuous(seconds,
                    [&](double t) { return band(pink(rng.Next())) * (1 + swell * drift.At(t)); });
}

// A frequency nudged so that a whole number of its cycles fits the loop.
double Fit(double hz, double seconds) { return std::max(1.0, std::round(hz * seconds)) / seconds; }

// Tones that repeat exactly with the loop: (frequency, level) pairs, slowly swelling.
void Tones(Wave& w, Rng& rng, const std::vector<std::pair<double, double>>& tones, double swell) {
  const double seconds = static_cast<double>(w.size()) / kRate;
  for (const auto& [hz, level] : tones) {
    const double f = Fit(hz, seconds), phase = rng.Unit() * 2 * kPi;
    const Drift drift(rng, seconds, 4);
    for (std::size_t i = 0; i < w.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      w[i] += level * (1 + swell * drift.At(t)) * std::sin(2 * kPi * f * t + phase);
    }
  }
}

void Mix(Wave& into, const Wave& layer, double gain = 1) {
  for (std::size_t i = 0; i < into.size() && i < layer.size(); ++i) into[i] += layer[i] * gain;
}

// Distant copies of a sound, as mountains and caves send it back.
Wave Echoed(Wave w, double delay, double gain, int count) {
  const Wave dry = w;
  const std::size_t step = Frames(delay);
  w.resize(dry.size() + step * static_cast<std::size_t>(count));
  double g = gain;
  for (int c = 1; c <= count; ++c, g *= gain)
    for (std::size_t i = 0; i < dry.size(); ++i)
      w[step * static_cast<std::size_t>(c) + i] += dry[i] * g;
  return w;
}

// ---- The beds -------------------------------------------------------------------------------

Wave Quiet(Rng& rng, double s) {
  Pink pink;
  Brown brown;
  Biquad low(Biquad::kLow, 350, 0.7);
  const Drift air(rng, s);
  Wave w = Continuous(s, [&](double t) {
    const double white = rng.Next();
    return low(pink(white) + brown(white) * 2) * (1 + 0.3 * air.At(t));
  });
  Tones(w, rng, {{100, 0.002}, {150, 0.001}}, 0.5);
  Loop ev(s);
  ev.Scatter(rng, 13, [&](double at) { ev.Add(CarPass(rng, rng.Range(4, 7)), at, 0.12); });
  ev.Scatter(rng, 9, [&](double at) { ev.Add(Birdsong(rng), at, 0.06); });
  ev.Scatter(rng, 16, [&](double at) { ev.Add(Creak(rng), at, 0.08); });
  Reverb(ev.w, 1.0, 0.3);
  Mix(w, ev.w);
  return w;
}

Wave City(Rng& rng, double s) {
  Pink pink;
  Brown brown;
  Biquad low(Biquad::kLow, 500, 0.7);
  const Drift busy(rng, s), far(rng, s, 8);
  Wave w = Continuous(s, [&](double t) {
    const double white = rng.Next();
    return low(pink(white) * 0.7 + brown(white) * 3) * (1 + 0.35 * busy.At(t) + 0.15 * far.At(t));
  });
  Loop ev(s);
  ev.Scatter(rng, 3.2,
             [&](double at) { ev.Add(CarPass(rng, rng.Range(2.5, 6)), at, rng.Range(0.15, 0.5)); });
  ev.Scatter(rng, 10, [&](double at) {
    const Wave horn = Horn(rng);
    ev.Add(horn, at, rng.Range(0.1, 0.25));
    if (rng.Unit() < 0.4) ev.Add(horn, at + 0.5, 0.15);
  });
  ev.Scatter(rng, 6, [&](double at) {
    ev.Add(Speech(rng, rng.Range(1, 2.5), rng.Range(100, 230)), at, rng.Range(0.06, 0.15));
  });
  // A siren far off, once round the loop.
  Wave siren(Frames(7));
  double ph = 0;
  for (std::size_t i = 0; i < siren.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    ph += 2 * kPi * (850 + 200 * std::sin(2 * kPi * 0.45 * t)) / kRate;
    siren[i] = (std::sin(ph) + 0.3 * std::sin(3 * ph)) * Gate(t, 7, 2.5);
  }
  ev.Add(siren, s * 0.6, 0.06);
  Reverb(ev.w, 1.4, 0.25);
  Mix(w, ev.w);
  return w;
}

// One wave of the sea: the swell rising, the break, then the hiss of its wash drawing back.
Wave Breaker(Rng& rng, double seconds, double brightness) {
  Wave w(Frames(seconds));
  Biquad low(Biquad::kLow, 300, 0.6);
  Pink pink;
  const double peak = rng.Range(0.3, 0.45);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double k = static_cast<double>(i) / static_cast<double>(w.size());
    const double rise = k < peak ? std::pow(k / peak, 2) : std::exp(-(k - peak) * 4.5);
    if (i % 64 == 0) low.Set(250 + brightness * 3500 * rise, 0.6);
    w[i] = low(pink(rng.Next()) * 3) * rise * Gate(k * seconds, seconds, 0.3);
  }
  return w;
}

Wave Beach(Rng& rng, double s) {
  Wave w = PinkBand(rng, s, 700, 0.5, 0.5, 7);
  Loop ev(s);
  for (double t = 0; t < s - 1; t += rng.Range(6.5, 9.5))
    ev.Add(Breaker(rng, rng.Range(6.5, 9), rng.Range(0.6, 1)), t, rng.Range(0.8, 1.3));
  ev.Scatter(rng, 5.5, [&](double at) { ev.Add(Gull(rng), at, rng.Range(0.15, 0.35)); });
  Mix(w, ev.w);
  return w;
}

// Footsteps crossing a hard floor.
Wave Walk(Rng& rng) {
  Wave w;
  const int steps = 5 + ToWhole(rng.Unit() * 6);
  const double pace = rng.Range(0.45, 0.6), hz = rng.Range(180, 320);
  for (int n = 0; n < steps; ++n) {
    const Wave step = Knock(rng, hz * rng.Range(0.9, 1.1), 0.02, 0.4);
    const std::size_t at = Frames(pace * n + rng.Range(0, 0.03));
    const double fade = std::sin(kPi * (n + 0.5) / steps);
    w.resize(std::max(w.size(), at + step.size()));
    for (std::size_t i = 0; i < step.size(); ++i) w[at + i] += step[i] * fade;
  }
  return w;
}

Wave Cough(Rng& rng) {
  Wave w = Burst(rng, 0.22, 300, 2500, [](double k) { return Env(k, 0.05, 0.25); });
  Wave second = Burst(rng, 0.18, 300, 2200, [](double k) { return Env(k, 0.05, 0.3); });
  const std::size_t at = Frames(0.25);
  w.resize(at + second.size());
  for (std::size_t i = 0; i < second.size(); ++i) w[at + i] += second[i] * 0.7;
  return w;
}

Wave Hall(Rng& rng, double s) {
  Pink pink;
  Biquad low(Biquad::kLow, 260, 0.7);
  const Drift air(rng, s);
  Wave w = Continuous(s, [&](double t) { return low(pink(rng.Next())) * (1 + 0.25 * air.At(t)); });
  Loop ev(s);
  ev.Scatter(rng, 8, [&](double at) { ev.Add(Walk(rng), at, rng.Range(0.15, 0.3)); });
  ev.Scatter(rng, 5, [&](double at) {
    ev.Add(Speech(rng, rng.Range(1.5, 3.5), rng.Range(100, 220)), at, rng.Range(0.08, 0.15));
  });
  ev.Scatter(rng, 17, [&](double at) { ev.Add(Knock(rng, 90, 0.08, 0.3), at, 0.3); });
  ev.Scatter(rng, 19, [&](double at) { ev.Add(Cough(rng), at, 0.1); });
  Reverb(ev.w, 2.6, 0.65, 0.4);
  Mix(w, ev.w);
  return w;
}

// A seed for a layer that draws its own random numbers.
std::uint32_t Seed(Rng& rng) { return static_cast<std::uint32_t>(rng.Unit() * 4294967040.0); }

Wave Cafe(Rng& rng, double s) {
  // The murmur: a room of people talking at their tables, the far ones dull and many, a few
  // near enough to hear their voices' edges, none of them clear.
  struct Table {
    Talker talker;
    double gain;
  };
  std::vector<Table> tables;  // the near ones first
  for (int p = 0; p < 4; ++p) {
    Talker talker(Seed(rng), p % 2 ? rng.Range(170, 240) : rng.Range(95, 140),
                  rng.Range(3200, 4200));
    tables.push_back({talker, rng.Range(0.7, 1.1)});
  }
  for (int p = 0; p < 14; ++p) {
    Talker talker(Seed(rng), p % 3 ? rng.Range(95, 150) : rng.Range(170, 250),
                  rng.Range(1600, 2600));
    tables.push_back({talker, rng.Range(0.2, 0.4)});
  }
  const Drift crowd(rng, s, 3);
  Pink pink;
  Biquad room(Biquad::kLow, 300, 0.7);
  Wave w = Continuous(s, [&](double t) {
    double v = 0;
    for (Table& table : tables) v += table.talker.Next() * table.gain;
    return v * (1 + 0.15 * crowd.At(t)) + room(pink(rng.Next())) * 0.35;
  });
  Reverb(w, 1.1, 0.35, 0.45);
  // Cups and saucers now and then, a spoon stirring, plates gathered, a chair pushed back.
  Loop ev(s);
  ev.Scatter(rng, 2.4, [&](double at) { ev.Add(CupDown(rng), at, rng.Range(0.06, 0.16)); });
  ev.Scatter(rng, 9, [&](double at) { ev.Add(Stir(rng), at, rng.Range(0.04, 0.07)); });
  ev.Scatter(rng, 14, [&](double at) { ev.Add(Clatter(rng), at, rng.Range(0.08, 0.14)); });
  ev.Scatter(rng, 16, [&](double at) { ev.Add(Scrape(rng), at, rng.Range(0.08, 0.13)); });
  Reverb(ev.w, 1.1, 0.3, 0.4);
  Mix(w, ev.w);
  return w;
}

Wave Bath(Rng& rng, double s) {
  Biquad band(Biquad::kBand, 2500, 0.8), wobble(Biquad::kLow, 12, 0.7), low(Biquad::kLow, 300, 0.7);
  Pink pink;
  const Drift flow(rng, s);
  Wave w = Continuous(s, [&](double t) {
    const double trickle = band(rng.Next()) * (0.3 + std::abs(wobble(rng.Next())) * 12);
    return trickle * (0.15 + 0.1 * flow.At(t)) + low(pink(rng.Next())) * 0.4;
  });
  Loop ev(s);
  ev.Scatter(rng, 1.3, [&](double at) { ev.Add(Drip(rng), at, rng.Range(0.2, 0.5)); });
  ev.Scatter(rng, 11, [&](double at) {
    ev.Add(Burst(rng, rng.Range(0.6, 1.2), 300, 4000, [](double k) { return Env(k, 0.03, 0.3); }),
           at, 0.2);
  });
  Reverb(ev.w, 1.6, 0.45, 0.45);
  Mix(w, ev.w);
  return w;
}

Wave Train(Rng& rng, double s) {
  Brown brown;
  Pink pink;
  Biquad low(Biquad::kLow, 220, 0.7), rattle(Biquad::kBand, 1800, 1.5);
  const Drift sway(rng, s, 9);
  Wave w = Continuous(s, [&](double t) {
    const double white = rng.Next();
    return low(brown(white) * 4 + pink(white)) * (1 + 0.2 * sway.At(t)) + rattle(white) * 0.04;
  });
  Loop ev(s);
  // The wheels over the rail joints: two bogies, two axles each, once a rail length.
  const double rail = s / std::round(s / 1.6);
  for (double t = 0; t < s - 0.01; t += rail)
    for (double offset : {0.0, 0.11, 0.62, 0.73})
      ev.Add(Knock(rng, rng.Range(110, 150), 0.03, 0.5), t + offset + rng.Range(0, 0.008), 0.5);
  ev.Scatter(rng, 14, [&](double at) {
    Wave squeal = Call(rng.Range(1, 2), 2600, 2750, 1, 0.2, 0, 0.3);
    for (std::size_t i = 0; i < squeal.size(); ++i)
      squeal[i] *= 1 + 0.3 * std::sin(2 * kPi * 7 * static_cast<double>(i) / kRate);
    ev.Add(squeal, at, 0.04);
  });
  Mix(w, ev.w);
  return w;
}

Wave Chime(double hz) {
  Wave w(Frames(1.6));
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    w[i] = (std::sin(2 * kPi * hz * t) +
            0.3 * std::sin(2 * kPi * hz * 2.76 * t) * std::exp(-t / 0.1)) *
           Env(t, 0.002, 0.5);
  }
  return w;
}

Wave Aircraft(Rng& rng, double s) {
  Brown brown;
  Pink pink;
  Biquad low(Biquad::kLow, 650, 0.7), hiss(Biquad::kHigh, 3000, 0.7);
  const Drift drone(rng, s);
  Wave w = Continuous(s, [&](double t) {
    const double white = rng.Next();
    return low(brown(white) * 3 + pink(white)) * (1 + 0.1 * drone.At(t)) + hiss(white) * 0.015;
  });
  Tones(w, rng, {{92, 0.01}, {94.5, 0.008}, {184, 0.004}, {3600, 0.0015}}, 0.5);
  Loop ev(s);
  ev.Add(Chime(1180), s * 0.35, 0.15);
  ev.Add(Chime(940), s * 0.35 + 0.55, 0.15);
  ev.Scatter(rng, 9, [&](double at) {
    ev.Add(Speech(rng, rng.Range(1.5, 3), rng.Range(100, 220)), at, rng.Range(0.03, 0.06));
  });
  Mix(w, ev.w);
  return w;
}

Wave Techno(Rng& rng, double s) {
  Wave w = PinkBand(rng, s, 900, 0.5, 0.2, 8);  // the fans
  for (double& v : w) v *= 0.5;
  Tones(w, rng, {{60, 0.03}, {120, 0.02}, {180, 0.008}, {240, 0.004}}, 0.3);
  Loop ev(s);
  ev.Scatter(rng, 3, [&](double at) {
    const int beeps = 1 + ToWhole(rng.Unit() * 4);
    const double hz = rng.Range(900, 2600);
    for (int b = 0; b < beeps; ++b)
      ev.Add(Call(rng.Range(0.05, 0.12), hz * (b % 2 ? 1.25 : 1), hz * (b % 2 ? 1.25 : 1), 1, 0.1,
                  0, 0.005),
             at + 0.15 * b, 0.2);
  });
  ev.Scatter(rng, 1.8, [&](double at) { ev.Add(Knock(rng, 3000, 0.004, 0.6), at, 0.25); });
  ev.Scatter(rng, 9, [&](double at) {
    Wave chirp(Frames(0.6));
    double ph = 0;
    for (std::size_t i = 0; i < chirp.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      ph += 2 * kPi * (1500 + 700 * std::sin(2 * kPi * 23 * t)) / kRate;
      chirp[i] = std::sin(ph) * Gate(t, 0.6, 0.05);
    }
    ev.Add(chirp, at, 0.1);
  });
  Reverb(ev.w, 0.7, 0.2);
  Mix(w, ev.w);
  return w;
}

Wave Space(Rng& rng, double s) {
  Pink pink;
  Biquad low(Biquad::kLow, 160, 0.7);
  const Drift air(rng, s);
  Wave w = Continuous(s, [&](double t) { return low(pink(rng.Next())) * (0.8 + 0.3 * air.At(t)); });
  Tones(w, rng, {{55, 0.05}, {55.6, 0.04}, {82.4, 0.03}, {110, 0.02}, {164.8, 0.008}}, 0.8);
  Loop ev(s);
  ev.Scatter(rng, 8, [&](double at) {
    Wave ping(Frames(1.5));
    for (std::size_t i = 0; i < ping.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      ping[i] = std::sin(2 * kPi * 1100 * t) * Env(t, 0.003, 0.35);
    }
    ev.Add(ping, at, 0.12);
  });
  ev.Scatter(rng, 5, [&](double at) {
    const double hz = rng.Range(600, 1400);
    ev.Add(Call(0.09, hz, hz * 1.5, 1, 0, 0, 0.01), at, 0.04);
    ev.Add(Call(0.09, hz * 1.5, hz, 1, 0, 0, 0.01), at + 0.12, 0.03);
  });
  ev.Scatter(rng, 14, [&](double at) {
    ev.Add(Burst(rng, 3, 80, 700, [](double k) { return std::sin(kPi * k); }), at, 0.3);
  });
  Reverb(ev.w, 3.0, 0.6, 0.2);
  Mix(w, ev.w);
  return w;
}

// Gusting wind: a band of noise that opens and swells with each gust, and a whistle riding it.
Wave Gusts(Rng& rng, double s, double lo, double hi, double whistle, double gustiness) {
  Pink pink;
  Biquad band(Biquad::kBand, lo, 0.9), tone(Biquad::kBand, hi, 25);
  const Drift gust(rng, s, 9), slow(rng, s, 3), pitch(rng, s, 6);
  return Continuous(s, [&](double t) {
    const double g = std::clamp(0.6 + 0.4 * gust.At(t) * gustiness + 0.2 * slow.At(t), 0.3, 1.2);
    if (ToWhole(t * kRate) % 64 == 0) {
      band.Set(lo + (hi - lo) * 0.5 * g, 0.9);
      tone.Set(hi * (1 + 0.25 * pitch.At(t)), 25);
    }
    const double white = pink(rng.Next());
    return band(white) * g * g + tone(white) * whistle * g * g * g;
  });
}

Wave Wind(Rng& rng, double s) {
  Wave w = Gusts(rng, s, 300, 1300, 3, 1.2);
  Loop ev(s);
  ev.Scatter(rng, 12, [&](double at) {
    for (int k = 0; k < 6; ++k)
      ev.Add(Knock(rng, rng.Range(900, 1500), 0.006, 0.3), at + k * rng.Range(0.04, 0.09), 0.1);
  });
  Mix(w, ev.w);
  return w;
}

Wave Woods(Rng& rng, double s) {
  Wave w = Gusts(rng, s, 1200, 4500, 0.2, 0.6);
  for (double& v : w) v *= 0.5;
  Loop ev(s);
  ev.Scatter(rng, 2.4, [&](double at) { ev.Add(Birdsong(rng), at, rng.Range(0.05, 0.2)); });
  ev.Scatter(rng, 16, [&](double at) {
    const double hz = rng.Range(1000, 1500);
    const int knocks = 8 + ToWhole(rng.Unit() * 8);
    for (int k = 0; k < knocks; ++k) ev.Add(Knock(rng, hz, 0.012, 0.3), at + k * 0.06, 0.12);
  });
  ev.Scatter(rng, 11, [&](double at) { ev.Add(Knock(rng, 2500, 0.003, 1.0), at, 0.08); });
  Reverb(ev.w, 1.3, 0.3);
  Mix(w, ev.w);
  return w;
}

// The frogs of the swamp, each calling in bouts of a few calls (the little chorus frogs many,
// quickly) and resting between them: a deep grunter, two snorers whose pulses slow as they
// call, chorus frogs whose short calls climb, and a clucker.
struct Frog {
  FrogVoice voice;
  double every;      // seconds from one call to the next within a bout
  int fewest, most;  // calls in a bout
  double rest;       // seconds between bouts, about
  double gain;
};

// {{pitch Hz, glide, pulses a second, their glide, call seconds, voiced share of a pulse, sac's
// ring Hz, rasp}, seconds between calls, fewest and most calls in a bout, rest, gain}
const Frog kFrogs[] = {
    {{215, -0.07, 12, -0.1, 0.75, 0.55, 520, 0.15}, 1.6, 2, 4, 9, 0.35},
    {{390, -0.05, 22, -0.35, 0.85, 0.5, 900, 0.2}, 2.2, 1, 3, 7, 0.22},
    {{455, -0.04, 26, -0.3, 0.7, 0.5, 1100, 0.2}, 1.9, 1, 3, 8, 0.16},
    {{650, 0.08, 34, 0.15, 0.32, 0.45, 1900, 0.1}, 0.7, 6, 14, 9, 0.1},
    {{740, 0.1, 38, 0.2, 0.28, 0.45, 2100, 0.1}, 0.62, 6, 12, 11, 0.08},
    {{820, 0.07, 30, 0.1, 0.3, 0.45, 2300, 0.1}, 0.75, 5, 10, 12, 0.06},
    {{320, 0.05, 14, 0, 0.22, 0.6, 700, 0.1}, 1.3, 2, 5, 10, 0.15},
};

Wave Swamp(Rng& rng, double s) {
  Brown brown;
  Pink pink;
  Biquad low(Biquad::kLow, 260, 0.7), lap(Biquad::kBand, 450, 0.8);
  const Drift murk(rng, s), waves(rng, s, 9);
  Wave w = Continuous(s, [&](double t) {
    const double white = rng.Next();
    return low(brown(white) * 3) * (1 + 0.3 * murk.At(t)) +
           lap(pink(white)) * 0.25 * (0.6 + 0.4 * waves.At(t));
  });
  for (double& v : w) v *= 0.5;
  Loop ev(s);
  for (const Frog& frog : kFrogs)
    for (double t = rng.Range(0, frog.rest); t < s;) {
      const int calls = frog.fewest + ToWhole(rng.Unit() * (frog.most - frog.fewest));
      for (int c = 0; c < calls && t < s; ++c, t += frog.every * rng.Range(0.85, 1.15))
        ev.Add(Croak(rng, frog.voice), t, frog.gain * rng.Range(0.8, 1));
      t += frog.rest * rng.Range(0.6, 1.4);
    }
  // The water: something dropping in now and then.
  ev.Scatter(rng, 4.5, [&](double at) { ev.Add(Plop(rng), at, rng.Range(0.05, 0.12)); });
  Reverb(ev.w, 1.2, 0.3);
  Mix(w, ev.w);
  // Crickets in the reeds, far off, their pulses dry: a room's ringing would hold them on.
  Loop reeds(s);
  reeds.Scatter(rng, 12, [&](double at) { reeds.Add(Chirps(rng, rng.Range(5, 10)), at, 0.01); });
  Mix(w, reeds.w);
  return w;
}

Wave Eagle(Rng& rng) {
  Wave w = Call(0.9, 2500, 1650, 0.6, 0.4, 0.2, 0.05);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] *= 0.8 + 0.2 * rng.Next();
  return Echoed(w, 0.55, 0.35, 3);
}

Wave Mountain(Rng& rng, double s) {
  Wave w = Gusts(rng, s, 700, 2600, 1.5, 1.0);
  Brown brown;
  Biquad low(Biquad::kLow, 180, 0.7);
  const Drift howl(rng, s, 4);
  const Wave deep = Continuous(
      s, [&](double t) { return low(brown(rng.Next()) * 3) * (0.6 + 0.4 * howl.At(t)); });
  Mix(w, deep);
  Loop ev(s);
  ev.Scatter(rng, 14, [&](double at) { ev.Add(Eagle(rng), at, 0.12); });
  ev.Scatter(rng, 18, [&](double at) {
    const int stones = 10 + ToWhole(rng.Unit() * 15);
    Wave fall;
    for (int k = 0; k < stones; ++k) {
      const Wave stone = Knock(rng, rng.Range(900, 3000), 0.008, 0.5);
      const std::size_t off = Frames(std::pow(rng.Unit(), 1.5) * 1.8);
      fall.resize(std::max(fall.size(), off + stone.size()));
      for (std::size_t i = 0; i < stone.size(); ++i) fall[off + i] += stone[i] * rng.Range(0.3, 1);
    }
    ev.Add(Echoed(fall, 0.55, 0.3, 2), at, 0.12);
  });
  Mix(w, ev.w);
  return w;
}

Wave Cave(Rng& rng, double s) {
  Brown brown;
  Biquad low(Biquad::kLow, 130, 0.7), trickle(Biquad::kBand, 1800, 1.0);
  const Drift air(rng, s);
  Wave w = Continuous(s, [&](double t) {
    const double white = rng.Next();
    return low(brown(white) * 3) * (1 + 0.3 * air.At(t)) + trickle(white) * 0.02 * (1 + air.At(t));
  });
  Loop ev(s);
  ev.Scatter(rng, 1.7,
             [&](double at) { ev.Add(Echoed(Drip(rng), 0.3, 0.3, 3), at, rng.Range(0.1, 0.35)); });
  ev.Scatter(rng, 15, [&](double at) {
    for (int k = 0; k < 3; ++k)
      ev.Add(Knock(rng, rng.Range(1500, 2500), 0.006, 0.4), at + k * 0.15, 0.1);
  });
  Reverb(ev.w, 2.2, 0.45, 0.6);
  Mix(w, ev.w);
  return w;
}

Wave Ocean(Rng& rng, double s) {
  Pink pink;
  Biquad low(Biquad::kLow, 400, 0.6), wind(Biquad::kBand, 900, 0.7);
  const double swellHz = std::round(s / 11) / s;
  const Drift depth(rng, s, 3);
  Wave w = Continuous(s, [&](double t) {
    const double swell = 0.5 + 0.5 * std::sin(2 * kPi * swellHz * t);
    if (ToWhole(t * kRate) % 64 == 0) low.Set(200 + 900 * swell * (0.8 + 0.2 * depth.At(t)), 0.6);
    const double white = pink(rng.Next());
    return low(white * 3) * (0.3 + 0.7 * swell) + wind(white) * 0.15;
  });
  Loop ev(s);
  ev.Scatter(rng, 1.4, [&](double at) {
    ev.Add(Burst(rng, rng.Range(0.4, 0.9), 250, 2200, [](double k) { return Env(k, 0.2, 0.25); }),
           at, rng.Range(0.1, 0.25));
  });
  ev.Scatter(rng, 15, [&](double at) { ev.Add(Gull(rng), at, 0.06); });
  ev.Scatter(rng, 10, [&](double at) { ev.Add(Creak(rng), at, 0.08); });
  Mix(w, ev.w);
  return w;
}

// ---- The scene loops ------------------------------------------------------------------------

Wave Fire(Rng& rng, double s) {
  Brown brown;
  Pink pink;
  Biquad low(Biquad::kLow, 700, 0.7), flicker(Biquad::kLow, 6, 0.7), hiss(Biquad::kHigh, 3500, 0.7);
  Wave w = Continuous(s, [&](double) {
    const double white = rng.Next();
    const double f = 1 + 6 * flicker(rng.Next());
    return low(brown(white) * 2 + pink(white)) * std::max(0.2, f) + hiss(white) * 0.03;
  });
  Loop ev(s);
  // Crackles: many small, a few loud, the odd pop of a knot of sap.
  ev.Scatter(rng, 0.05, [&](double at) {
    ev.Add(Knock(rng, rng.Range(1500, 6000), rng.Range(0.0015, 0.005), 0.6), at,
           0.05 + 0.4 * std::pow(rng.Unit(), 4));
  });
  ev.Scatter(rng, 0.9, [&](double at) {
    ev.Add(Knock(rng, rng.Range(400, 1000), 0.01, 1.0), at, rng.Range(0.3, 0.6));
  });
  Mix(w, ev.w);
  return w;
}

// An old telephone's bell: a hammer at twenty strokes a second between two bells, rung twice,
// then quiet, again and again.
Wave Phone(Rng&, double s) {
  Loop ev(s);
  const double cadence = s / std::round(s / 3.0);
  Wave strike(Frames(0.4));
  const double bells[][2] = {{1040, 1}, {1310, 0.8}};
  for (std::size_t i = 0; i < strike.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (const auto& b : bells)
      v += b[1] *
           (std::sin(2 * kPi * b[0] * t) +
            0.35 * std::sin(2 * kPi * b[0] * 2.72 * t) * std::exp(-t / 0.02)) *
           std::exp(-t / 0.09);
    strike[i] = v * std::min(1.0, t / 0.0004);
  }
  for (double t = 0; t < s - 0.01; t += cadence)
    for (double ring : {0.0, 0.6})
      for (int k = 0; k < 8; ++k) ev.Add(strike, t + ring + k * 0.05, k % 2 ? 0.8 : 1.0);
  return ev.w;
}

struct Bed {
  const char* name;
  double seconds;
  double level;  // loudness, dB below full scale (RMS)
  Wave (*make)(Rng&, double);
};

constexpr Bed kBeds[] = {
    {"QuietAtmos", 40, 38, Quiet},   {"CityAtmos", 45, 22, City},
    {"BeachAtmos", 42, 21, Beach},   {"HallAtmos", 40, 30, Hall},
    {"CafeAtmos", 40, 23, Cafe},     {"BathAtmos", 38, 27, Bath},
    {"TrainAtmos", 40, 21, Train},   {"AircraftAtmos", 40, 22, Aircraft},
    {"TechnoAtmos", 40, 26, Techno}, {"SpaceAtmos", 45, 25, Space},
    {"WindAtmos", 40, 22, Wind},     {"WoodsAtmos", 42, 28, Woods},
    {"SwampAtmos", 40, 25, Swamp},   {"MountainAtmos", 44, 24, Mountain},
    {"CaveAtmos", 40, 29, Cave},     {"OceanAtmos", 44, 22, Ocean},
    {"FireLoop", 12, 18, Fire},      {"PhoneLoop", 12, 20, Phone},
};

// To the bed's loudness, but never nearer full scale than the encoder's overshoot allows.
void Level(Wave& w, double db) {
  double sum = 0, peak = 0;
  for (double v : w) {
    sum += v * v;
    peak = std::max(peak, std::abs(v));
  }
  const double rms = std::sqrt(sum / static_cast<double>(w.size()));
  if (rms <= 0) return;
  double gain = std::pow(10, -db / 20) / rms;
  gain = std::min(gain, 0.8 / peak);
  for (double& v : w) v *= gain;
}

// The bed as made, then turned to start at each of a few quiet points (the quietest tenths of
// a second, at least a second apart): where to begin the loop if its join must move.
std::vector<SoundData> Turns(const SoundData& sound) {
  std::vector<SoundData> turns = {sound};
  const std::size_t n = sound.samples.size(), window = Frames(0.1);
  std::vector<std::pair<double, std::size_t>> quiet;
  for (std::size_t at = 0; at + window <= n; at += window) {
    double sum = 0;
    for (std::size_t i = at; i < at + window; ++i) sum += sound.samples[i] * sound.samples[i];
    quiet.emplace_back(sum, at + window / 2);
  }
  std::sort(quiet.begin(), quiet.end());
  std::vector<std::size_t> picked;
  for (const auto& candidate : quiet) {
    if (picked.size() >= 7) break;
    const std::size_t at = candidate.second;
    if (std::all_of(picked.begin(), picked.end(),
                    [&](std::size_t p) { return (p > at ? p - at : at - p) >= Frames(1); }))
      picked.push_back(at);
  }
  for (std::size_t at : picked) {
    SoundData turn = sound;
    std::rotate(turn.samples.begin(), turn.samples.begin() + static_cast<std::ptrdiff_t>(at),
                turn.samples.end());
    turns.push_back(turn);
  }
  return turns;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path wavDir;
  bool check = false;
  std::vector<std::string> only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--wav" && i + 1 < argc)
      wavDir = argv[++i];
    else if (a == "--check")
      check = true;
    else
      only.push_back(a);
  }
  const fs::path out = fs::path(SourceTreeDir()) / "data" / "sounds";
  std::error_code ec;
  if (!wavDir.empty()) fs::create_directories(wavDir, ec);
  int failures = 0;
  std::uint32_t seed = 0;
  for (const Bed& bed : kBeds) {
    ++seed;
    if (!only.empty() && std::find(only.begin(), only.end(), bed.name) == only.end()) continue;
    Rng rng(seed);
    SoundData sound{kRate, 1, bed.make(rng, bed.seconds)};
    Level(sound.samples, bed.level);
    const fs::path committed = out / (std::string(bed.name) + ".ogg");
    const std::vector<SoundData> turns = Turns(sound);
    bool ok = false;
    if (check) {
      ok = MatchesCommitted(turns, committed, kTolerance);
    } else if (!wavDir.empty()) {
      ok = WriteWavFile(wavDir / (std::string(bed.name) + ".wav"), sound);
    } else {
      // The encoder's small errors at the stream's two ends are unrelated, and can leave a step
      // at the join: then the loop starts from a quieter point and is encoded again.
      for (const SoundData& turn : turns) {
        platform::sound::DecodedSound decoded;
        std::string error;
        ok = WriteOggFile(committed, turn, 3, 7000 + static_cast<int>(seed)) &&
             platform::sound::DecodeSoundFile(committed.string(), decoded, error) &&
             JoinIsClean(decoded);
        if (ok) break;
      }
    }
    if (!ok) {
      std::fprintf(stderr, "make_ambiences: %s %s\n", check ? "does not reproduce" : "cannot write",
                   bed.name);
      ++failures;
    }
  }
  std::printf("make_ambiences: %s\n", failures ? "some files were not written" : "done");
  return failures == 0 ? 0 : 1;
}
