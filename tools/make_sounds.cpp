// Synthesises the game's effects, cries and voices into data/sounds as small mono WAV files at
// 22050 Hz. The themes come from make_music, the ambience beds and the fire and telephone loops
// from make_ambiences.
// Usage: make_sounds [--check | output folder]   (default: the source tree's data/sounds)
//   --check  writes nothing: compares what it makes with the committed files (a test)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/source_tree.h"
#include "core/whole_number.h"
#include "sound_file.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 22050;

using Wave = std::vector<double>;

// A fixed generator, so that every run makes the same files.
struct Noise {
  std::uint32_t state = 12345;
  double Next() {  // -1 .. 1
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 8388608.0 - 1.0;
  }
  double Unit() { return (Next() + 1) / 2; }
};
Noise noise;

std::size_t Samples(double seconds, int rate) {
  return static_cast<std::size_t>(std::max(1, ToWhole(seconds * rate)));
}

double Env(double t, double attack, double decay) {  // quick rise, exponential fall
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// One-pole low pass; alpha from a cut-off frequency.
struct LowPass {
  double y = 0, a = 1;
  LowPass(double hz, int rate) { a = 1 - std::exp(-2 * kPi * hz / rate); }
  double operator()(double x) { return y += a * (x - y); }
  void Set(double hz, int rate) { a = 1 - std::exp(-2 * kPi * hz / rate); }
};

// Band of noise: a low pass minus a lower low pass.
struct Band {
  LowPass hi, lo;
  Band(double low, double high, int rate) : hi(high, rate), lo(low, rate) {}
  double operator()(double x) { return hi(x) - lo(x); }
  void Set(double low, double high, int rate) {
    hi.Set(high, rate);
    lo.Set(low, rate);
  }
};

void Normalise(Wave& w, double peak) {
  double m = 0;
  for (double s : w) m = std::max(m, std::abs(s));
  if (m > 0)
    for (double& s : w) s *= peak / m;
}

// Short fades at both ends so that no effect starts or stops on a click.
void Edges(Wave& w, int rate) {
  const std::size_t n = std::min(w.size() / 2, Samples(0.004, rate));
  for (std::size_t i = 0; i < n; ++i) {
    const double g = static_cast<double>(i) / static_cast<double>(n);
    w[i] *= g;
    w[w.size() - 1 - i] *= g;
  }
}

// ---- Effect recipes -------------------------------------------------------------------------

// A sine whose pitch slides from f0 to f1, with a decaying envelope.
Wave Sweep(double seconds, double f0, double f1, double attack, double decay, double shape = 0) {
  Wave w(Samples(seconds, kRate));
  double phase = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate, k = t / seconds;
    phase += 2 * kPi * (f0 + (f1 - f0) * k) / kRate;
    const double s = std::sin(phase);
    w[i] = (shape > 0 ? std::tanh(s * (1 + shape * 6)) : s) * Env(t, attack, decay);
  }
  return w;
}

// Noise through a band that moves from (lo0, hi0) to (lo1, hi1).
Wave NoiseSweep(double seconds, double lo0, double hi0, double lo1, double hi1, double attack,
                double decay) {
  Wave w(Samples(seconds, kRate));
  Band band(lo0, hi0, kRate);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate, k = t / seconds;
    band.Set(lo0 + (lo1 - lo0) * k, hi0 + (hi1 - hi0) * k, kRate);
    w[i] = band(noise.Next()) * Env(t, attack, decay);
  }
  return w;
}

// A thump: a low body whose pitch drops fast as it is struck, the noise of the surfaces meeting,
// and a short slap at the moment of contact.
Wave Thud(double seconds, double f0, double f1, double grit, double bright) {
  Wave w(Samples(seconds, kRate));
  LowPass lp(bright, kRate), lp2(bright, kRate), slap(6000, kRate);
  double phase = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += 2 * kPi * (f1 + (f0 - f1) * std::exp(-t / (seconds / 6))) / kRate;
    const double body = std::sin(phase) * Env(t, 0.002, seconds / 4);
    const double n = noise.Next();
    const double flesh = lp2(lp(n)) * Env(t, 0.0008, seconds / 7) * 4;
    const double contact = (n - slap(n)) * Env(t, 0.0002, 0.004);
    w[i] = body + grit * (flesh + 0.5 * contact);
  }
  return w;
}

// Struck metal: inharmonic partials that ring.
Wave Metal(double seconds, double base, double ring) {
  static const double ratios[] = {1, 2.76, 5.40, 8.93, 1.51};
  Wave w(Samples(seconds, kRate));
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double s = 0;
    for (int p = 0; p < 5; ++p)
      s += std::sin(2 * kPi * base * ratios[p] * t) * std::exp(-t / (ring / (1 + p * 0.6))) /
           (1 + p);
    w[i] = s + noise.Next() * 0.4 * std::exp(-t / 0.01);
  }
  return w;
}

// A plucked string (a delay line that averages as it goes round).
Wave Pluck(double seconds, double hz, double damping) {
  Wave w(Samples(seconds, kRate));
  const std::size_t n = static_cast<std::size_t>(std::max(2, ToWhole(kRate / hz)));
  std::vector<double> line(n);
  for (double& s : line) s = noise.Next();
  for (std::size_t i = 0; i < w.size(); ++i) {
    const std::size_t j = i % n;
    const double next = line[(j + 1) % n];
    w[i] = line[j];
    line[j] = damping * 0.5 * (line[j] + next);
  }
  return w;
}

// A two-pole resonance (a formant of the vocal tract) at a centre and a bandwidth, in Hz.
struct Resonator {
  double a1 = 0, a2 = 0, gain = 0, y1 = 0, y2 = 0;
  Resonator(double hz, double width) {
    const double r = std::exp(-kPi * width / kRate);
    a1 = 2 * r * std::cos(2 * kPi * hz / kRate);
    a2 = -r * r;
    gain = 1 - r;
  }
  double operator()(double x) {
    const double y = gain * x + a1 * y1 + a2 * y2;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// A cry: a glottal pulse (the flow of a vocal fold's opening and closing) at a pitch that moves
// through points (seconds, Hz), through the three lowest formants of an open vowel, with breath
// that rides the pulses, and unsteadiness for strain. `index` is the strain (a brighter, more
// pressed voice), `breath` the air in it, `rough` the shake and growl of a hurt or choked
// voice, `mouth` the size of the tract (a lower value, a darker and smaller sound).
struct VoiceShape {
  double seconds, attack, release;
  std::vector<std::pair<double, double>> pitch;
  double index = 2.5, breath = 0.15, rough = 0, mouth = 2200;
};
Wave Voice(const VoiceShape& v) {
  Wave w(Samples(v.seconds, kRate));
  const double size = std::sqrt(v.mouth / 1900);
  // An "ah" that closes a little toward "uh" as the cry goes on.
  Resonator f1(720 * size, 90), f2(1150 * size, 110), f3(2500 * size, 160);
  Resonator g1(600 * size, 90), g2(1050 * size, 110), g3(2450 * size, 160);
  Resonator f4(3400 * size, 250);  // the edge a shout has
  LowPass tilt(700 + 650 * v.index, kRate), air(900, kRate);
  double phase = 0, last = 0, jitter = 1, shimmer = 1;
  int period = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double hz = v.pitch.back().second;
    for (std::size_t k = 0; k + 1 < v.pitch.size(); ++k) {
      if (t >= v.pitch[k].first && t < v.pitch[k + 1].first) {
        const double u = (t - v.pitch[k].first) / (v.pitch[k + 1].first - v.pitch[k].first);
        hz = v.pitch[k].second + (v.pitch[k + 1].second - v.pitch[k].second) * u;
      }
    }
    hz *= (1 + 0.012 * std::sin(2 * kPi * 5.3 * t)) * jitter;
    phase += hz / kRate;
    if (phase >= 1) {  // a new period: a little unsteadiness in pitch and force
      phase -= 1;
      ++period;
      jitter = 1 + (0.006 + 0.03 * v.rough) * noise.Next();
      shimmer = (1 + (0.05 + 0.25 * v.rough) * noise.Next()) * (period % 2 ? 1 - 0.4 * v.rough : 1);
    }
    // The fold's flow over one period: opening, closing, then shut.
    const double open = 0.42, close = 0.18;
    const double flow = phase < open           ? 0.5 * (1 - std::cos(kPi * phase / open))
                        : phase < open + close ? std::cos(kPi / 2 * (phase - open) / close)
                                               : 0;
    const double pulse = (flow - last) * shimmer * 8;  // the pressure is the flow's change
    last = flow;
    const double breath = air(noise.Next()) * v.breath * (0.4 + flow);
    const double source = tilt(pulse) * 2 + breath;
    const double k = std::min(1.0, t / v.seconds);
    const double vowel = (f1(source) + 0.5 * f2(source) + 0.2 * f3(source)) * (1 - k) +
                         (g1(source) + 0.5 * g2(source) + 0.2 * g3(source)) * k +
                         0.12 * v.index / 3 * f4(source);
    const double gate = std::min(1.0, t / v.attack) * std::min(1.0, (v.seconds - t) / v.release);
    w[i] = vowel * gate * gate;
  }
  return w;
}

// A hinge or a board that creaks: the catch and slip of friction, faster as it goes, each slip
// ringing the wood.
Wave Creak(double seconds, double rate0, double rate1, double body) {
  Wave w(Samples(seconds, kRate));
  Resonator wood(body, 60), grain(body * 2.3, 120);
  double phase = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate, k = t / seconds;
    phase += (rate0 + (rate1 - rate0) * k) * (1 + 0.1 * noise.Next()) / kRate;
    double slip = 0;
    if (phase >= 1) {
      phase -= 1;
      slip = 1 + 0.3 * noise.Next();
    }
    w[i] = (wood(slip) + 0.5 * grain(slip)) * std::sin(kPi * k);
  }
  Normalise(w, 0.7);
  return w;
}

Wave Mix(Wave a, const Wave& b, double gain = 1, double at = 0) {
  const std::size_t off = Samples(at, kRate) - 1;
  if (a.size() < off + b.size()) a.resize(off + b.size());
  for (std::size_t i = 0; i < b.size(); ++i) a[off + i] += b[i] * gain;
  return a;
}

Wave Repeat(const std::function<Wave()>& make, int count, double gap) {
  Wave w;
  for (int i = 0; i < count; ++i) w = Mix(w, make(), 1, gap * i + 0.0001);
  return w;
}

struct Effect {
  std::string name;
  std::function<Wave()> make;
};

#include "sounds_objects.h"

std::vector<Effect> Effects() {
  std::vector<Effect> e;
  auto add = [&](std::string name, std::function<Wave()> make) {
    e.push_back({std::move(name), std::move(make)});
  };
  auto two = [](std::string a) { return a.size() == 1 ? "0" + a : a; };

  // Interface.
  add("ClickSound", [] { return Sweep(0.04, 1400, 1100, 0.001, 0.012); });
  add("BrowseSound", [] { return Sweep(0.05, 900, 950, 0.001, 0.015, 0.2); });
  add("ProceedSound", [] {
    return Mix(Sweep(0.09, 660, 660, 0.002, 0.04), Sweep(0.14, 990, 990, 0.002, 0.06), 1, 0.07);
  });
  add("BackSound", [] {
    return Mix(Sweep(0.09, 880, 880, 0.002, 0.04), Sweep(0.14, 587, 587, 0.002, 0.06), 1, 0.07);
  });
  add("BlockSound", [] { return Sweep(0.16, 140, 120, 0.002, 0.08, 1.0); });
  add("IncreaseSound", [] { return Sweep(0.22, 500, 1300, 0.005, 0.1, 0.1); });
  add("DecreaseSound", [] { return Sweep(0.22, 1100, 400, 0.005, 0.1, 0.1); });
  add("TrashSound", [] {
    return Repeat([] { return NoiseSweep(0.06, 600, 4000, 300, 2500, 0.002, 0.02); }, 5, 0.045);
  });
  add("PaperImpact", [] { return Thud(0.18, 160, 90, 0.6, 3000); });
  add("PageSound", [] { return NoiseSweep(0.22, 800, 2500, 2500, 7000, 0.05, 0.08); });
  add("ScribbleSound", [] {
    return Repeat([] { return NoiseSweep(0.05, 2000, 6000, 3000, 8000, 0.01, 0.02); }, 4, 0.06);
  });
  add("TickSound", [] { return Sweep(0.025, 3000, 2600, 0.0005, 0.006); });

  // Bodies and movement.
  add("ThudSound", [] { return Thud(0.3, 110, 45, 0.5, 900); });
  add("FallEffect", [] { return Thud(0.25, 90, 50, 0.4, 700); });
  add("HardFall", [] {
    return Mix(Thud(0.45, 100, 35, 0.8, 1200), NoiseSweep(0.2, 200, 1500, 100, 600, 0.002, 0.06),
               0.5);
  });
  add("SwingSound", [] { return NoiseSweep(0.22, 300, 900, 1200, 4000, 0.06, 0.07); });
  add("FlightSound", [] { return NoiseSweep(0.6, 200, 700, 900, 3500, 0.15, 0.25); });
  add("CapeSound", [] {
    Wave w = NoiseSweep(0.4, 300, 1500, 500, 2500, 0.02, 0.2);
    for (std::size_t i = 0; i < w.size(); ++i)
      w[i] *= 0.6 + 0.4 * std::sin(2 * kPi * 18 * static_cast<double>(i) / kRate);
    return w;
  });
  add("GrowSound", [] { return Sweep(0.7, 120, 700, 0.1, 0.5, 0.4); });
  add("TransformSound",
      [] { return Mix(Sweep(0.8, 300, 1800, 0.1, 0.5), Sweep(0.8, 453, 2710, 0.1, 0.5), 0.6); });
  for (int n = 1; n <= 8; ++n) {
    add("Step" + two(std::to_string(n)), [n] {
      if (n >= 7)
        return Mix(Thud(0.12, 150, 90, 0.4, 2000), Metal(0.15, 900 + 60.0 * n, 0.04), 0.35);
      return Thud(0.11, 120 + 12.0 * n, 70 + 5.0 * n, 0.6, 1200 + 200.0 * n);
    });
  }
  add("ItemSound",
      [] { return Mix(Thud(0.12, 260, 200, 0.5, 2500), Sweep(0.1, 520, 500, 0.001, 0.02), 0.5); });
  // Wet: little bursts whose resonance rises like a bubble, over a soft squelch.
  add("BleedSound", [] {
    return Mix(Repeat([] { return NoiseSweep(0.07, 300, 650, 1000, 2300, 0.003, 0.02); }, 5, 0.05),
               Thud(0.18, 120, 70, 0.8, 900), 0.5);
  });
  // A joint wrenched: gristly crackles over the strain of the pull.
  add("BendSound", [] {
    return Mix(NoiseSweep(0.4, 150, 500, 300, 900, 0.05, 0.12),
               Repeat([] { return Thud(0.03, 900 + 600 * noise.Unit(), 500, 1.0, 5000); }, 6, 0.04),
               0.8, 0.05);
  });
  // A snore: the soft palate fluttering on a slow, deep breath in.
  add("SnoreSound", [] {
    Wave w = Voice({1.4, 0.45, 0.6, {{0, 38}, {0.7, 44}, {1.4, 36}}, 0.2, 1.2, 1.0, 1100});
    for (std::size_t i = 0; i < w.size(); ++i)
      w[i] *= std::pow(std::sin(kPi * static_cast<double>(i) / static_cast<double>(w.size())), 2);
    return w;
  });
  for (int n = 1; n <= 3; ++n)
    add("Kiss" + two(std::to_string(n)),
        [n] { return NoiseSweep(0.07, 1500, 5000 + 800.0 * n, 2500, 8000, 0.002, 0.015); });
  add("Orgasm00", [] {
    return Voice({0.7, 0.1, 0.3, {{0, 300}, {0.4, 360}, {0.7, 300}}, 0.8, 0.6, 0, 1800});
  });
  add("Orgasm01", [] {
    return Voice({0.8, 0.1, 0.35, {{0, 150}, {0.4, 180}, {0.8, 140}}, 0.8, 0.6, 0, 1400});
  });

  // Hits: brighter and heavier up the numbers.
  for (int n = 1; n <= 5; ++n) {
    add("HighImpact" + two(std::to_string(n)), [n] {
      return Mix(Thud(0.12 + 0.04 * n, 180 - 10.0 * n, 90, 0.8, 3000 + 500.0 * n),
                 NoiseSweep(0.08, 1500, 7000, 800, 4000, 0.001, 0.02), 0.6);
    });
    add("LowImpact" + two(std::to_string(n)),
        [n] { return Thud(0.15 + 0.05 * n, 120 - 8.0 * n, 45, 0.7, 1200 + 200.0 * n); });
  }

  // Voices: the male set low, the female set an octave and a bit higher.
  for (int g = 0; g < 2; ++g) {
    const std::string fem = g ? "Fem" : "";
    const double k = g ? 2.1 : 1;
    const double mouth = g ? 2800 : 1900;
    for (int n = 1; n <= 5; ++n) {
      add(fem + "Pain" + two(std::to_string(n)), [=] {
        const double f = (125 + 12.0 * n) * k;
        return Voice({0.2 + 0.04 * n,
                      0.015,
                      0.08,
                      {{0, f * 1.3}, {0.08, f * 1.15}, {0.4, f * 0.8}},
                      3,
                      0.2,
                      0.2,
                      mouth});
      });
    }
    add(fem + (g ? "Choke" : "ChokeSound"), [=] {
      return Voice({0.6, 0.05, 0.1, {{0, 140 * k}, {0.6, 120 * k}}, 2, 0.4, 1.0, mouth * 0.7});
    });
    add(fem + (g ? "Relief" : "ReliefSound"), [=] {
      return Voice({0.7, 0.1, 0.4, {{0, 150 * k}, {0.7, 105 * k}}, 1, 0.8, 0, mouth * 0.6});
    });
    for (int n = 1; n <= 3; ++n) {
      add(fem + "Agony" + two(std::to_string(n)), [=] {
        const double f = (115 + 15.0 * n) * k;
        return Voice({0.7 + 0.15 * n,
                      0.05,
                      0.25,
                      {{0, f}, {0.3, f * 1.25}, {0.6, f * 1.1}, {1.2, f * 0.85}},
                      3.5,
                      0.25,
                      0.4,
                      mouth});
      });
      add(fem + "Death" + two(std::to_string(n)), [=] {
        const double f = (135 + 12.0 * n) * k;
        return Voice({0.9 + 0.15 * n,
                      0.03,
                      0.5,
                      {{0, f * 1.4}, {0.2, f * 1.5}, {1.3, f * 0.55}},
                      3,
                      0.3,
                      0.3,
                      mouth});
      });
    }
  }

  // Props, weapons and machines.
  add("CashSound", [] {
    return Mix(Mix(Metal(0.3, 2100, 0.08), Metal(0.3, 2500, 0.08), 0.7, 0.07),
               Metal(0.3, 2300, 0.1), 0.6, 0.15);
  });
  add("SplashSound", [] { return NoiseSweep(0.6, 200, 5000, 100, 1500, 0.01, 0.18); });
  add("SmashGlass", [] {
    Wave w = NoiseSweep(0.5, 2000, 10000, 1500, 8000, 0.001, 0.1);
    for (int i = 0; i < 6; ++i)
      w = Mix(w, Metal(0.25, 2500 + 900 * noise.Unit(), 0.05), 0.3, 0.02 + 0.06 * i);
    return w;
  });
  add("EngineSound", [] {
    Wave w(Samples(1.0, kRate));
    LowPass lp(600, kRate);
    double ph = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      ph += 2 * kPi * (55 + 10 * t) / kRate;
      w[i] = lp((std::fmod(ph, 2 * kPi) / kPi - 1) * (0.7 + 0.3 * std::sin(2 * kPi * 14 * t))) *
             std::min(1.0, (1 - t) * 5) * std::min(1.0, t * 20);
    }
    return w;
  });
  add("WheelSound", [] { return NoiseSweep(0.8, 40, 400, 60, 500, 0.1, 0.4); });
  for (int n = 1; n <= 2; ++n)
    add("Pedal" + two(std::to_string(n)), [n] {
      return Mix(Metal(0.1, 1200 + 300.0 * n, 0.015), Thud(0.08, 300, 200, 0.3, 3000), 0.5);
    });
  add("GunShot", [] {
    return Mix(NoiseSweep(0.35, 100, 9000, 50, 2000, 0.0005, 0.05), Thud(0.3, 120, 40, 0, 500),
               0.8);
  });
  for (int n = 1; n <= 2; ++n)
    add("Ricochet" + two(std::to_string(n)), [n] {
      // The whine of a spinning slug, the air torn around it, and the crack where it struck.
      return Mix(Mix(Sweep(0.45, 3400 - 400.0 * n, 1500, 0.002, 0.2),
                     NoiseSweep(0.4, 2500, 6000, 1200, 3000, 0.003, 0.15), 0.5),
                 NoiseSweep(0.05, 2000, 9000, 2000, 9000, 0.0005, 0.01), 0.6);
    });
  add("ReloadSound", [] { return Mix(Metal(0.1, 1800, 0.015), Metal(0.15, 1300, 0.02), 1, 0.18); });
  add("StabImpact", [] {
    return Mix(NoiseSweep(0.12, 400, 3000, 200, 1200, 0.001, 0.03), Thud(0.1, 200, 120, 0, 800),
               0.6);
  });
  add("BladeImpact", [] {
    return Mix(Metal(0.5, 1700, 0.15), NoiseSweep(0.08, 2000, 8000, 2000, 8000, 0.001, 0.02), 0.4);
  });
  add("ArrowString", [] { return Pluck(0.5, 180, 0.995); });
  add("ArrowRelease", [] { return NoiseSweep(0.18, 800, 3000, 2000, 7000, 0.01, 0.05); });
  add("ArrowImpact",
      [] { return Mix(Thud(0.15, 300, 180, 0.5, 3000), Pluck(0.2, 90, 0.97), 0.4); });
  add("RocketSound", [] { return NoiseSweep(1.2, 80, 1500, 300, 5000, 0.2, 0.6); });
  add("MetalShield", [] { return Metal(0.6, 620, 0.2); });
  const double guitar[] = {329.6, 220.0, 293.7};
  for (int n = 1; n <= 3; ++n)
    add("GuitarNote" + two(std::to_string(n)),
        [f = guitar[n - 1]] { return Pluck(1.0, f, 0.996); });
  for (int n = 1; n <= 3; ++n)
    add("Typing" + two(std::to_string(n)), [n] {
      return Repeat(
          [] {
            return Mix(Sweep(0.03, 2400, 2000, 0.0005, 0.006), Thud(0.03, 400, 300, 0.3, 4000),
                       0.5);
          },
          2 + n, 0.09);
    });
  add("EatSound", [] {
    return Repeat([] { return NoiseSweep(0.08, 500, 5000, 300, 3000, 0.002, 0.02); }, 4, 0.11);
  });
  add("SipSound", [] { return NoiseSweep(0.35, 600, 1500, 1500, 4500, 0.05, 0.15); });
  // A swallow: the throat's low knock and the click of the gulp.
  add("GulpSound", [] {
    return Mix(Thud(0.12, 180, 90, 0.5, 1200), Sweep(0.09, 420, 200, 0.004, 0.03), 0.6, 0.02);
  });
  add("NetSound", [] {
    return Mix(NoiseSweep(0.3, 300, 1200, 600, 3000, 0.03, 0.1), Metal(0.2, 1400, 0.03), 0.2, 0.2);
  });
  add("SmashCage", [] { return Mix(Metal(0.9, 240, 0.3), Thud(0.3, 120, 50, 0.6, 1500), 0.6); });
  add("MetalImpact", [] { return Metal(0.35, 420, 0.1); });

  AddObjectSounds(add);

  // Fire and powers.
  add("IgniteSound", [] { return NoiseSweep(0.6, 100, 600, 400, 4000, 0.2, 0.3); });
  add("ExpireSound", [] { return NoiseSweep(0.5, 2000, 8000, 3000, 9000, 0.005, 0.15); });
  add("ExplodeSound", [] {
    return Mix(NoiseSweep(1.4, 20, 2500, 20, 300, 0.002, 0.35), Thud(0.8, 70, 25, 0, 400), 0.8);
  });
  add("IceSmash", [] {
    Wave w = NoiseSweep(0.4, 3000, 10000, 2000, 7000, 0.001, 0.08);
    for (int i = 0; i < 5; ++i)
      w = Mix(w, Metal(0.3, 3200 + 800 * noise.Unit(), 0.06), 0.4, 0.01 + 0.05 * i);
    return w;
  });
  add("LaserBlast", [] { return Sweep(0.35, 2400, 300, 0.002, 0.15, 0.6); });
  for (int n = 1; n <= 2; ++n)
    add("LaserImpact" + two(std::to_string(n)), [n] {
      return Mix(Sweep(0.2, 1300.0 * n, 200, 0.001, 0.06, 0.8),
                 NoiseSweep(0.1, 500, 6000, 300, 3000, 0.001, 0.03), 0.5);
    });
  add("SabreTrigger", [] {
    return Mix(Sweep(0.6, 60, 110, 0.05, 0.5, 0.5), Sweep(0.6, 122, 221, 0.05, 0.5, 0.3), 0.5);
  });
  add("SabreSwing", [] {
    return Mix(Sweep(0.4, 110, 160, 0.05, 0.25, 0.5), Sweep(0.4, 220, 330, 0.05, 0.2), 0.5);
  });

  // Places.
  add("DoorSound",
      [] { return Mix(Creak(0.4, 70, 150, 650), Thud(0.25, 120, 60, 0.6, 1200), 1, 0.3); });
  add("StairSound", [] { return Repeat([] { return Thud(0.1, 170, 100, 0.6, 1800); }, 4, 0.16); });
  add("ScurrySound",
      [] { return Repeat([] { return Thud(0.06, 260, 180, 0.6, 3000); }, 7, 0.06); });
  add("ElevatorSound", [] { return Mix(Metal(0.6, 1046, 0.3), Metal(0.8, 880, 0.35), 0.8, 0.35); });
  add("CellDoorSound", [] {
    return Mix(NoiseSweep(0.5, 400, 2000, 300, 1500, 0.1, 0.3), Metal(0.7, 300, 0.25), 1, 0.45);
  });
  add("TrainSound", [] {
    Wave a = Sweep(1.0, 311, 311, 0.05, 0.7, 0.8), b = Sweep(1.0, 370, 370, 0.05, 0.7, 0.8);
    return Mix(a, b, 0.8);
  });
  add("AnnounceSound", [] {
    return Mix(Mix(Metal(0.6, 784, 0.3), Metal(0.6, 659, 0.3), 0.9, 0.25), Metal(0.8, 523, 0.4),
               0.9, 0.5);
  });
  return e;
}

// ---- Loops ----------------------------------------------------------------------------------

Wave AlarmLoop() {
  Wave w(Samples(1.0, kRate));
  double ph = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    ph += 2 * kPi * (700 + 400 * std::sin(2 * kPi * t)) / kRate;
    w[i] = std::tanh(3 * std::sin(ph));
  }
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc > 1 && std::string(argv[1]) == "--check";
  const std::filesystem::path dir =
      argc > 1 && !check ? std::filesystem::path(argv[1])
                         : std::filesystem::path(SourceTreeDir()) / "data" / "sounds";
  std::error_code ec;
  if (!check) std::filesystem::create_directories(dir, ec);
  int failures = 0, made = 0;
  auto save = [&](const std::string& name, Wave w, int rate, double peak, bool loop = false) {
    Normalise(w, peak);
    if (!loop) Edges(w, rate);
    const SoundData sound{rate, 1, w};
    const std::filesystem::path path = dir / (name + ".wav");
    // Written here as 16-bit samples, so only the rounding of another compiler may differ.
    if (check ? MatchesCommitted(sound, path, 0.001) : WriteWavFile(path, sound)) {
      ++made;
    } else {
      std::fprintf(stderr, "make_sounds: %s %s\n", check ? "does not reproduce" : "cannot write",
                   path.string().c_str());
      ++failures;
    }
  };
  for (const Effect& e : Effects()) save(e.name, e.make(), kRate, 0.9);
  save("AlarmLoop", AlarmLoop(), kRate, 0.6, true);
  std::printf("make_sounds: %d sounds %s %s\n", made, check ? "reproduced in" : "written to",
              dir.string().c_str());
  return failures == 0 ? 0 : 1;
}
