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

// ---- People in a room -----------------------------------------------------------------------

// One person at a table, talking on and off: phrases of syllables with pauses between them
// (a breath, or a longer one while someone else talks). Each syllable is a vowel whose two
// formants slide from the last one's, often after a consonant's burst or hiss; the pitch falls
// over a phrase and lifts on stressed syllables. Sample by sample, so that a crowd of them can
// run on as a bed's continuous layer. `air` is the highest frequency that reaches the listener:
// the farther the table, the duller the voice.
struct Talker {
  struct Vowel {
    double f1, f2;
  };
  static constexpr Vowel kVowels[] = {{280, 2250}, {400, 2000}, {700, 1200}, {750, 1500},
                                      {450, 850},  {330, 950},  {520, 1450}, {600, 1700}};
  Rng rng;
  double pitch, hz, rate;
  Biquad f1{Biquad::kBand, 500, 5}, f2{Biquad::kBand, 1500, 7}, f3{Biquad::kBand, 2700, 9};
  Biquad hiss{Biquad::kBand, 4500, 2}, dull{Biquad::kLow, 3000, 0.7},
      duller{Biquad::kLow, 3000, 0.7};
  double k = 1, step = 0;  // where in the syllable (0..1), and by how much a sample moves it
  double from1 = 500, from2 = 1500, to1 = 500, to2 = 1500, stress = 1;
  int consonant = 0;        // 0 none, 1 a burst (p, t, k), 2 a hiss (s, sh, f)
  int left = 0, count = 1;  // syllables left in the phrase, and how many it had
  std::size_t pause = 0;    // samples of silence before the next phrase
  double ph = 0;
  std::size_t n = 0;

  Talker(std::uint32_t seed, double pitchHz, double air)
      : rng(seed), pitch(pitchHz), hz(pitchHz), rate(rng.Range(3.8, 5.8)) {
    dull.Set(air, 0.7);
    duller.Set(air, 0.7);
    pause = Frames(rng.Range(0, 3));
  }

  void NextSyllable() {
    if (left == 0) {
      count = left = 2 + ToWhole(rng.Unit() * 10);
      pause = Frames(rng.Unit() < 0.45 ? rng.Range(1.2, 4.5) : rng.Range(0.2, 0.7));
      rate = rng.Range(3.8, 5.8);
    }
    --left;
    k = 0;
    step = rate * rng.Range(0.7, 1.35) / kRate;
    from1 = to1;
    from2 = to2;
    const Vowel v = kVowels[static_cast<std::size_t>(rng.Unit() * 7.999)];
    // Formants scale with the speaker: a higher voice, a shorter throat.
    const double scale = 1 + (pitch - 120) / 900;
    to1 = v.f1 * scale * rng.Range(0.92, 1.08);
    to2 = v.f2 * scale * rng.Range(0.92, 1.08);
    stress = rng.Unit() < 0.3 ? rng.Range(1, 1.2) : rng.Range(0.55, 0.85);
    const double c = rng.Unit();
    consonant = c < 0.35 ? 0 : c < 0.7 ? 1 : 2;
    hiss.Set(consonant == 2 ? rng.Range(2800, 6000) : rng.Range(1500, 3500), 2);
  }

  double Next() {
    ++n;
    if (pause > 0) {
      --pause;
      return dull(duller(0));
    }
    if (k >= 1) NextSyllable();
    if (pause > 0) return dull(duller(0));
    k = std::min(1.0, k + step);
    if (n % 32 == 0) {
      const double glide = std::min(1.0, k / 0.35), s = glide * glide * (3 - 2 * glide);
      f1.Set(from1 + (to1 - from1) * s, 5);
      f2.Set(from2 + (to2 - from2) * s, 7);
    }
    // The phrase's fall, and the lift of a stressed syllable, reached smoothly.
    const double along = 1 - (left + 1 - k) / count;
    const double target = pitch * (1.12 - 0.24 * along) * (0.9 + 0.2 * stress);
    hz += (target - hz) * 0.0006;
    ph += hz * (1 + 0.004 * rng.Next()) / kRate;
    ph -= std::floor(ph);
    const double source = 2 * ph - 1 + 0.08 * rng.Next();
    // The vowel opens after its consonant and closes before the next syllable.
    const double lead = consonant ? 0.18 : 0.05;
    const double open = k < lead ? 0 : std::pow(std::sin(kPi * (k - lead) / (1 - lead)), 1.2);
    double voice = (f1(source) + 0.55 * f2(source) + 0.12 * f3(source)) * open * stress;
    const double noise = hiss(rng.Next());
    // A burst opens over a millisecond or so and dies within ten.
    const double burst = k / step / kRate * 1000;  // milliseconds into the syllable
    if (consonant == 1 && burst < 12)
      voice += noise * 0.8 * std::min(1.0, burst / 1.5) * std::exp(-burst / 3.5);
    if (consonant == 2 && k < lead) voice += noise * 0.5 * std::pow(std::sin(kPi * k / lead), 2);
    return dull(duller(voice));
  }
};

// China on china: a click, then the rings of the two pieces that met (a cup's higher than its
// saucer's), each set of partials inharmonic, as a dish's are, the higher ones dying sooner.
inline void Contact(Wave& w, std::size_t at, Rng& rng, double hz, double decay, double gain) {
  const double ratios[] = {1, 1.71, 2.93, 4.27, 5.9};
  const double lengths = decay * 5;
  Biquad edge(Biquad::kHigh, 3000, 0.7), top(Biquad::kLow, 12000, 0.7);
  const std::size_t n = Frames(lengths);
  w.resize(std::max(w.size(), at + n));
  double phases[5], rates[5];
  for (int m = 0; m < 5; ++m) {
    phases[m] = rng.Unit() * 2 * kPi;
    rates[m] = hz * ratios[m] * rng.Range(0.97, 1.03);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double ring = 0;
    for (int m = 0; m < 5; ++m)
      if (rates[m] < 14000)
        ring += std::sin(2 * kPi * rates[m] * t + phases[m]) *
                std::exp(-t * (1 + 0.8 * m) / decay) / (1 + 0.5 * m);
    const double click = top(edge(rng.Next())) * std::exp(-t / 0.0006) * 2.5;
    w[at + i] += (ring * std::min(1.0, t / 0.0003) + click) * gain;
  }
}

// A cup set down on its saucer: the first touch, then often a small rattle as it settles.
inline Wave CupDown(Rng& rng) {
  Wave w;
  const double cup = rng.Range(2600, 4200), saucer = rng.Range(1500, 2500);
  const int touches = 1 + ToWhole(rng.Unit() * 2.2);
  double at = 0, strength = 1;
  for (int c = 0; c < touches; ++c) {
    Contact(w, Frames(at), rng, cup, rng.Range(0.05, 0.09), strength);
    Contact(w, Frames(at + 0.0015), rng, saucer, rng.Range(0.08, 0.16), strength * 0.8);
    at += rng.Range(0.012, 0.045);
    strength *= rng.Range(0.25, 0.5);
  }
  return w;
}

// A spoon stirring a cup: quick small tings against its side, then two taps on the rim.
inline Wave Stir(Rng& rng) {
  Wave w;
  const double cup = rng.Range(3000, 4500);
  const int turns = 4 + ToWhole(rng.Unit() * 6);
  double at = 0;
  for (int c = 0; c < turns; ++c) {
    Contact(w, Frames(at), rng, cup * rng.Range(0.98, 1.02), 0.04, rng.Range(0.15, 0.35));
    at += rng.Range(0.16, 0.26);
  }
  at += rng.Range(0.1, 0.3);
  for (int c = 0; c < 2; ++c, at += rng.Range(0.12, 0.2))
    Contact(w, Frames(at), rng, cup * 1.1, 0.07, 0.8);
  return w;
}

// Plates and cutlery gathered from a table: a short clatter of knocks, lower and duller.
inline Wave Clatter(Rng& rng) {
  Wave w;
  const int hits = 3 + ToWhole(rng.Unit() * 4);
  double at = 0;
  for (int c = 0; c < hits; ++c) {
    Contact(w, Frames(at), rng, rng.Range(900, 2200), rng.Range(0.04, 0.1), rng.Range(0.4, 1));
    if (rng.Unit() < 0.4)
      Contact(w, Frames(at + 0.004), rng, rng.Range(4500, 7000), 0.05, rng.Range(0.2, 0.5));
    at += rng.Range(0.05, 0.16);
  }
  return w;
}

// A chair pushed back over a hard floor: the leg sticks and slips against it many times a
// second, each slip ringing the chair's frame and the floor, faster as the push speeds up.
inline Wave Scrape(Rng& rng) {
  const double len = rng.Range(0.35, 0.8);
  Wave w(Frames(len));
  Biquad leg(Biquad::kBand, rng.Range(280, 450), 6), frame(Biquad::kBand, rng.Range(900, 1400), 8),
      floor(Biquad::kBand, rng.Range(1800, 2600), 4), soft(Biquad::kLow, 3500, 0.7);
  const double slow = rng.Range(50, 80), fast = rng.Range(120, 190);
  double ph = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate, k = t / len;
    const double speed = std::sin(kPi * std::pow(k, 0.8));
    ph += (slow + (fast - slow) * speed) * (1 + 0.15 * rng.Next()) / kRate;
    double slip = 0;
    if (ph >= 1) {
      ph -= std::floor(ph);
      slip = rng.Range(0.6, 1.2);
    }
    const double grit = rng.Next() * 0.05 * speed;
    w[i] = soft(leg(slip) * 3 + frame(slip) * 2 + floor(slip + grit) * 0.7) * speed *
           Gate(t, len, 0.02);
  }
  return w;
}

// ---- Frogs and the water they live by -------------------------------------------------------

// How one frog calls: its voice's fundamental and how far it glides over a call (a fraction,
// falling when negative); its pulses a second and how far their rate moves; a call's length;
// how much of each pulse is voiced; where its vocal sac rings loudest; and a rasp of noise.
struct FrogVoice {
  double hz, glide, pulses, pulseGlide, seconds, duty, formant, rasp;
};

// One call: a train of short voiced pulses, each a few cycles of a tone rich in harmonics (the
// ones near the sac's ring the loudest), the pitch and the pulse rate gliding over the call.
inline Wave Croak(Rng& rng, const FrogVoice& v) {
  const double len = v.seconds * rng.Range(0.9, 1.1);
  Wave w(Frames(len));
  constexpr int kHarmonics = 12;
  double amps[kHarmonics];
  for (int h = 0; h < kHarmonics; ++h) {
    const double f = v.hz * (h + 1), off = (f - v.formant) / (v.formant * 0.45);
    amps[h] = f > 6000 ? 0 : (0.04 + 1 / (1 + off * off)) / std::pow(h + 1, 0.8);
  }
  Biquad buzz(Biquad::kBand, v.formant, 2),
      body(Biquad::kLow, std::min(6000.0, v.formant * 2.5), 0.7);
  double ph = 0, pulse = 0.999, loud = 1, wobble = 1;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate, k = t / len;
    pulse += v.pulses * (1 + v.pulseGlide * k) / kRate;
    if (pulse >= 1) {
      pulse -= 1;
      loud = rng.Range(0.75, 1);
      wobble = 1 + 0.015 * rng.Next();
    }
    ph += v.hz * (1 + v.glide * k) * wobble / kRate;
    ph -= std::floor(ph);
    double tone = 0;
    for (int h = 0; h < kHarmonics; ++h)
      if (amps[h] > 0) tone += amps[h] * std::sin(2 * kPi * (h + 1) * ph);
    // Each pulse rises quickly and dies away before the next.
    const double a = pulse / v.duty;
    const double shape = a >= 1    ? 0
                         : a < 0.2 ? std::pow(std::sin(kPi / 2 * a / 0.2), 2)
                                   : std::pow(std::cos(kPi / 2 * (a - 0.2) / 0.8), 2);
    const double noise = buzz(rng.Next()) * v.rasp * 4;
    w[i] = body((tone + noise) * shape * loud) * Gate(t, len, std::min(0.03, len / 4));
  }
  return w;
}

// Something small dropping into the water: a dull slap and the bubble it leaves, ringing up.
inline Wave Plop(Rng& rng) {
  Wave w(Frames(0.25));
  Biquad slap(Biquad::kLow, rng.Range(350, 600), 0.8);
  const double f = rng.Range(350, 650), lift = rng.Range(0.6, 1.2);
  double ph = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    ph += 2 * kPi * f * (1 + lift * std::min(1.0, t / 0.05)) / kRate;
    const double bubble = t < 0.008 ? 0 : std::sin(ph) * Env(t - 0.008, 0.002, 0.035);
    w[i] = slap(rng.Next()) * Env(t, 0.002, 0.02) * 3 + bubble * 0.5;
  }
  return w;
}

// A cricket's song: chirps of a few short pulses of its one high note, a chirp every so often.
inline Wave Chirps(Rng& rng, double seconds) {
  Wave w(Frames(seconds));
  const double hz = rng.Range(4000, 5000), every = rng.Range(0.45, 0.9);
  const double pulseGap = rng.Range(0.03, 0.04), pulseLength = pulseGap * 0.55;
  const int pulses = 3 + ToWhole(rng.Unit() * 2);
  for (double at = 0; at + 0.3 < seconds; at += every * rng.Range(0.95, 1.05))
    for (int p = 0; p < pulses; ++p) {
      const std::size_t from = Frames(at + p * pulseGap), n = Frames(pulseLength);
      for (std::size_t i = 0; i < n && from + i < w.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double shape = std::pow(std::sin(kPi * t / pulseLength), 2);
        w[from + i] += std::sin(2 * kPi * hz * (1 - 0.02 * t / pulseLength) * t) * shape *
                       Gate(at, seconds, 1.5);
      }
    }
  return w;
}

}  // namespace ambience
