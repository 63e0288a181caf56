// The building blocks of the ambience beds: a fixed random source, filters, slow drifts that
// repeat exactly once round a loop, a loop buffer that wraps events round its end, a small
// reverberation, and the short sounds that happen in places (birds, drips, cars, voices...).
// Included by make_ambiences.cpp.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/whole_number.h"

namespace ambience {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 44100;

using Wave = std::vector<double>;

inline std::size_t Frames(double seconds) {
  return static_cast<std::size_t>(std::max(1, ToWhole(seconds * kRate)));
}

// A fixed generator, so that every run makes the same files.
struct Rng {
  std::uint32_t state;
  explicit Rng(std::uint32_t seed) : state(seed * 2654435761u + 1) {}
  double Next() {  // -1 .. 1
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 8388608.0 - 1.0;
  }
  double Unit() { return (Next() + 1) / 2; }
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
};

// A biquad of the usual cookbook forms; Set can move it while it runs.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  enum Kind { kLow, kHigh, kBand } kind = kLow;
  Biquad(Kind k, double hz, double q) : kind(k) { Set(hz, q); }
  void Set(double hz, double q) {
    hz = std::clamp(hz, 10.0, kRate * 0.45);
    const double w = 2 * kPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    if (kind == kLow) {
      b0 = (1 - c) / 2 / a0;
      b1 = (1 - c) / a0;
      b2 = b0;
    } else if (kind == kHigh) {
      b0 = (1 + c) / 2 / a0;
      b1 = -(1 + c) / a0;
      b2 = b0;
    } else {
      b0 = alpha / a0;
      b1 = 0;
      b2 = -alpha / a0;
    }
    a1 = -2 * c / a0;
    a2 = (1 - alpha) / a0;
  }
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// Pink noise (equal energy per octave), from white.
struct Pink {
  double b0 = 0, b1 = 0, b2 = 0;
  double operator()(double white) {
    b0 = 0.99765 * b0 + white * 0.0990460;
    b1 = 0.96300 * b1 + white * 0.2965164;
    b2 = 0.57000 * b2 + white * 1.0526913;
    return (b0 + b1 + b2 + white * 0.1848) * 0.25;
  }
};

// Brown noise: white, integrated with a leak.
struct Brown {
  double y = 0;
  double operator()(double white) { return y = 0.997 * y + white * 0.06; }
};

// A slow wandering value in -1 .. 1 made of a few sines that each fit the loop a whole number
// of times, so that the wandering repeats exactly with the loop.
struct Drift {
  double periods[3] = {1, 2, 3}, phases[3] = {0, 0, 0};
  double loop = 1;
  Drift(Rng& rng, double loopSeconds, int fastest = 5) : loop(loopSeconds) {
    for (int i = 0; i < 3; ++i) {
      periods[i] = 1 + std::floor(rng.Unit() * fastest);
      phases[i] = rng.Unit() * 2 * kPi;
    }
  }
  double At(double t) const {
    double s = 0;
    for (int i = 0; i < 3; ++i) s += std::sin(2 * kPi * periods[i] * t / loop + phases[i]);
    return s / 3;
  }
};

// Events laid on a loop: whatever runs past the end comes back in at the start.
struct Loop {
  Wave w;
  explicit Loop(double seconds) : w(Frames(seconds)) {}
  double Seconds() const { return static_cast<double>(w.size()) / kRate; }
  // The sound's loudest sample reaches `gain`.
  void Add(const Wave& sound, double at, double gain) {
    double peak = 0;
    for (double v : sound) peak = std::max(peak, std::abs(v));
    if (peak <= 0) return;
    const std::size_t off = Frames(std::fmod(at, Seconds()) + 1.0 / kRate);
    for (std::size_t i = 0; i < sound.size(); ++i)
      w[(off + i) % w.size()] += sound[i] * gain / peak;
  }
  // Calls make at random times, `gap` seconds apart on average (never closer than half of it).
  void Scatter(Rng& rng, double gap, const std::function<void(double at)>& make) {
    for (double t = rng.Range(0, gap); t < Seconds(); t += gap * rng.Range(0.5, 1.5)) make(t);
  }
};

// A small reverberation (four combs into two all-passes), run twice round the loop so that the
// tail of the end rings on into the start.
inline void Reverb(Wave& w, double size, double mix, double damp = 0.3) {
  const int combs[] = {1557, 1617, 1491, 1422}, passes[] = {225, 556};
  std::vector<std::vector<double>> lines, allpass;
  for (int c : combs) lines.emplace_back(static_cast<std::size_t>(ToWhole(c * size)) + 1, 0.0);
  for (int p : passes) allpass.emplace_back(static_cast<std::size_t>(ToWhole(p * size)) + 1, 0.0);
  std::vector<std::size_t> at(4, 0), ap(2, 0);
  std::vector<double> low(4, 0.0);
  const double feedback = 0.8 + 0.15 * std::min(1.0, size / 3);
  Wave wet(w.size());
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < w.size(); ++i) {
      double sum = 0;
      for (std::size_t c = 0; c < 4; ++c) {
        double& slot = lines[c][at[c]];
        low[c] = slot * (1 - damp) + low[c] * damp;
        sum += slot;
        slot = w[i] * 0.25 + low[c] * feedback;
        at[c] = (at[c] + 1) % lines[c].size();
      }
      for (std::size_t p = 0; p < 2; ++p) {
        double& slot = allpass[p][ap[p]];
        const double out = slot - sum * 0.5;
        slot = sum + slot * 0.5;
        sum = out;
        ap[p] = (ap[p] + 1) % allpass[p].size();
      }
      wet[i] = sum;
    }
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = w[i] * (1 - mix) + wet[i] * mix * 0.6;
}

// ---- Short sounds ---------------------------------------------------------------------------

inline double Env(double t, double attack, double decay) {
  return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

// A gate that rises and falls smoothly over `edge` seconds at each end of `length`.
inline double Gate(double t, double length, double edge) {
  if (t < edge) return 0.5 - 0.5 * std::cos(kPi * t / edge);
  if (t > length - edge) return 0.5 - 0.5 * std::cos(kPi * std::max(0.0, length - t) / edge);
  return 1;
}

// A pitched call whose pitch moves from f0 to f1 along a curve, with a few harmonics.
inline Wave Call(double seconds, double f0, double f1, double curve, double h2, double h3,
                 double edge) {
  Wave w(Frames(seconds));
  double ph = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate, k = std::pow(t / seconds, curve);
    ph += 2 * kPi * (f0 + (f1 - f0) * k) / kRate;
    w[i] = (std::sin(ph) + h2 * std::sin(2 * ph) + h3 * std::sin(3 * ph)) *
           Gate(t, seconds, std::min(edge, seconds / 2));
  }
  return w;
}

// A gull: two or three rising-then-falling cries with a rasp.
inline Wave Gull(Rng& rng) {
  Wave w;
  const int cries = 2 + ToWhole(rng.Unit() * 2.99);
  const double base = rng.Range(1100, 1500);
  for (int c = 0; c < cries; ++c) {
    const double len = rng.Range(0.22, 0.38);
    Wave up = Call(len * 0.35, base * 0.8, base * 1.25, 1, 0.5, 0.3, 0.02);
    Wave down = Call(len * 0.65, base * 1.25, base * 0.75, 0.7, 0.5, 0.3, 0.04);
    Wave cry = up;
    cry.insert(cry.end(), down.begin(), down.end());
    for (std::size_t i = 0; i < cry.size(); ++i)
      cry[i] *= 0.75 + 0.25 * std::sin(2 * kPi * 55 * static_cast<double>(i) / kRate);
    const std::size_t at = w.size() + Frames(c ? rng.Range(0.08, 0.2) : 0.001);
    w.resize(at + cry.size());
    for (std::size_t i = 0; i < cry.size(); ++i) w[at + i] += cry[i];
  }
  return w;
}

// A songbird's phrase: a run of quick whistled notes, sometimes a trill.
inline Wave Birdsong(Rng& rng) {
  Wave w;
  const int notes = 3 + ToWhole(rng.Unit() * 8);
  const double base = rng.Range(2600, 4800);
  const bool trill = rng.Unit() < 0.4;
  for (int n = 0; n < notes; ++n) {
    const double len = trill ? rng.Range(0.03, 0.045) : rng.Range(0.05, 0.14);
    const double f0 = base * rng.Range(0.8, 1.25), f1 = f0 * rng.Range(0.7, 1.4);
    const Wave note = Call(len, f0, f1, rng.Range(0.5, 2), 0.08, 0, 0.008);
    const std::size_t at = w.size() + Frames(trill ? 0.012 : rng.Range(0.02, 0.09));
    w.resize(at + note.size());
    for (std::size_t i = 0; i < note.size(); ++i) w[at + i] += note[i];
  }
  return w;
}

// Noise through a band, shaped by an envelope function of time in 0..1.
inline Wave Burst(Rng& rng, double seconds, double lo, double hi,
                  const std::function<double(double)>& envelope) {
  Wave w(Frames(seconds));
  Biquad high(Biquad::kHigh, lo, 0.7), low(Biquad::kLow, hi, 0.7);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double k = static_cast<double>(i) / static_cast<double>(w.size());
    w[i] = low(high(rng.Next())) * envelope(k);
  }
  return w;
}

// A knock or a thump: a short resonance struck once.
inline Wave Knock(Rng& rng, double hz, double decay, double noise) {
  Wave w(Frames(decay * 6));
  Biquad ring(Biquad::kBand, hz, 8);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double strike = i < 40 ? rng.Next() * (1 - i / 40.0) : 0;
    w[i] = ring(strike * 6) * std::exp(-t / decay) * 4 + noise * rng.Next() * std::exp(-t / 0.004);
  }
  return w;
}

// A drip into water: a falling drop's plink, its pitch rising as the bubble closes.
inline Wave Drip(Rng& rng) {
  const double f = rng.Range(700, 1500);
  Wave w(Frames(0.12));
  double ph = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    ph += 2 * kPi * f * (1 + 1.2 * std::min(1.0, t / 0.025)) / kRate;
    w[i] = std::sin(ph) * Env(t, 0.001, 0.02);
  }
  return w;
}

// A struck glass or cup: a few bright, inharmonic partials.
inline Wave Clink(Rng& rng) {
  const double f = rng.Range(2200, 3800);
  const double ratios[] = {1, 1.58, 2.31, 3.1};
  Wave w(Frames(0.35));
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double s = 0;
    for (int p = 0; p < 4; ++p)
      s += std::sin(2 * kPi * f * ratios[p] * t) * std::exp(-t / (0.09 / (1 + p))) / (1 + p);
    w[i] = s * std::min(1.0, t / 0.0005);
  }
  return w;
}

// A voice speaking a few syllables: a buzzing pulse through two moving formants.
inline Wave Speech(Rng& rng, double seconds, double pitch) {
  Wave w(Frames(seconds));
  Biquad f1(Biquad::kBand, 600, 4), f2(Biquad::kBand, 1500, 5);
  double ph = 0, syllable = 0, rate = rng.Range(3.5, 5.5);
  double a1 = 600, a2 = 1500, b1 = 600, b2 = 1500;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    syllable += rate / kRate;
    if (syllable >= 1) {
      syllable -= 1;
      a1 = b1;
      a2 = b2;
      b1 = rng.Range(300, 850);
      b2 = rng.Range(900, 2300);
      rate = rng.Range(3.5, 5.5);
    }
    if (i % 64 == 0) {
      f1.Set(a1 + (b1 - a1) * syllable, 4);
      f2.Set(a2 + (b2 - a2) * syllable, 5);
    }
    const double hz = pitch * (1 + 0.08 * std::sin(2 * kPi * 0.7 * t) + 0.01 * rng.Next());
    ph += hz / kRate;
    const double buzz = (ph - std::floor(ph)) * 2 - 1 + 0.15 * rng.Next();
    const double open = std::pow(std::sin(kPi * syllable), 2);
    w[i] = (f1(buzz) + 0.6 * f2(buzz)) * open * Gate(t, seconds, 0.08);
  }
  return w;
}

// A vehicle going by: engine and tyre noise that swell and fade, its note falling as it passes.
inline Wave CarPass(Rng& rng, double seconds) {
  Wave w(Frames(seconds));
  Biquad tyre(Biquad::kBand, 900, 0.8), body(Biquad::kLow, 300, 0.7);
  const double engine = rng.Range(45, 80);
  double ph = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate, k = t / seconds;
    const double near = std::exp(-std::pow((k - 0.5) * 4.5, 2));
    const double doppler = 1 + 0.06 * std::tanh((0.5 - k) * 6);
    ph += engine * doppler / kRate;
    if (i % 64 == 0) tyre.Set(500 + 1200 * near, 0.8);
    const double saw = (ph - std::floor(ph)) * 2 - 1;
    w[i] = (tyre(rng.Next()) * 0.8 + body(saw) * 0.7) * near;
  }
  return w;
}

// A car horn: two reedy tones together.
inline Wave Horn(Rng& rng) {
  const double len = rng.Range(0.25, 0.6), a = rng.Range(330, 420), b = a * 1.26;
  Wave w(Frames(len));
  Biquad soft(Biquad::kLow, 2200, 0.7);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double s =
        std::tanh(3 * std::sin(2 * kPi * a * t)) + std::tanh(3 * std::sin(2 * kPi * b * t));
    w[i] = soft(s) * Gate(t, len, 0.02);
  }
  return w;
}

// A wooden creak: a slow, uneven rasp through a hollow body.
inline Wave Creak(Rng& rng) {
  const double len = rng.Range(0.5, 1.2);
  Wave w(Frames(len));
  Biquad body(Biquad::kBand, rng.Range(500, 900), 6);
  double ph = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    ph += (25 + 35 * std::sin(kPi * t / len)) / kRate;
    const double pulse = ph - std::floor(ph) < 0.05 ? rng.Next() : 0;
    w[i] = body(pulse * 8) * Gate(t, len, 0.05);
  }
  return w;
}

}  // namespace ambience
