// Synthesises every sound of the game into data/sounds as small mono WAV files: effects and
// voices at 22050 Hz, ambiences at 11025 Hz, themes as four-bar loops with bass and drums.
// Usage: make_sounds [output folder]   (default: the source tree's data/sounds)
#include "core/source_tree.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/whole_number.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 22050, kAmbientRate = 11025;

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

double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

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

// Folds a tail onto the start so that a loop joins without a seam.
Wave Looped(Wave w, std::size_t tail) {
  if (tail * 2 >= w.size()) return w;
  const std::size_t body = w.size() - tail;
  for (std::size_t i = 0; i < tail; ++i) {
    const double g = static_cast<double>(i) / static_cast<double>(tail);
    w[i] = w[i] * g + w[body + i] * (1 - g);
  }
  w.resize(body);
  return w;
}

bool WriteWav(const std::filesystem::path& path, const Wave& w, int rate) {
  std::FILE* f = std::fopen(path.string().c_str(), "wb");
  if (!f) return false;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xff), f);
  };
  auto u16 = [&](std::uint32_t v) {
    std::fputc(static_cast<int>(v & 0xff), f);
    std::fputc(static_cast<int>((v >> 8) & 0xff), f);
  };
  const auto bytes = static_cast<std::uint32_t>(w.size() * 2);
  std::fputs("RIFF", f);
  u32(36 + bytes);
  std::fputs("WAVEfmt ", f);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * 2));
  u16(2);
  u16(16);
  std::fputs("data", f);
  u32(bytes);
  for (double s : w) {
    const int v = ToWhole(std::clamp(s, -1.0, 1.0) * 32767);
    u16(static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
  }
  return std::fclose(f) == 0;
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

// A thump: a falling low sine with a touch of filtered noise.
Wave Thud(double seconds, double f0, double f1, double grit, double bright) {
  Wave w = Sweep(seconds, f0, f1, 0.002, seconds / 4, 0.3);
  LowPass lp(bright, kRate);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    w[i] += grit * lp(noise.Next()) * Env(t, 0.001, seconds / 8) * 3;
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

// A cry: an FM voice with vibrato, its pitch moving through points (seconds, Hz), a breath of
// noise, and a low pass for the mouth.
struct VoiceShape {
  double seconds, attack, release;
  std::vector<std::pair<double, double>> pitch;
  double index = 2.5, breath = 0.15, rough = 0, mouth = 2200;
};
Wave Voice(const VoiceShape& v) {
  Wave w(Samples(v.seconds, kRate));
  double pc = 0, pm = 0;
  LowPass lp(v.mouth, kRate), lp2(v.mouth * 1.4, kRate);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double hz = v.pitch.back().second;
    for (std::size_t k = 0; k + 1 < v.pitch.size(); ++k) {
      if (t >= v.pitch[k].first && t < v.pitch[k + 1].first) {
        const double u = (t - v.pitch[k].first) / (v.pitch[k + 1].first - v.pitch[k].first);
        hz = v.pitch[k].second + (v.pitch[k + 1].second - v.pitch[k].second) * u;
      }
    }
    hz *= 1 + 0.02 * std::sin(2 * kPi * 5.5 * t) + v.rough * 0.05 * noise.Next();
    pm += 2 * kPi * hz / kRate;
    pc += 2 * kPi * hz / kRate;
    const double gate = std::min(1.0, t / v.attack) * std::min(1.0, (v.seconds - t) / v.release);
    const double am = v.rough > 0 ? 1 - v.rough * 0.5 * (1 + std::sin(2 * kPi * 28 * t)) : 1;
    const double s = std::sin(pc + v.index * gate * std::sin(pm)) + v.breath * noise.Next();
    w[i] = lp2(lp(s)) * gate * am;
  }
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
  add("BleedSound", [] {
    return Repeat(
        [] {
          return Sweep(0.05, 300 + 400 * noise.Unit(), 700 + 500 * noise.Unit(), 0.003, 0.015);
        },
        6, 0.05);
  });
  add("BendSound", [] {
    Wave w(Samples(0.4, kRate));
    double ph = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      ph += 2 * kPi * (90 + 30 * std::sin(2 * kPi * 7 * t)) / kRate;
      w[i] = (std::fmod(ph, 2 * kPi) / kPi - 1) * Env(t, 0.03, 0.15) +
             0.3 * noise.Next() * Env(t, 0.001, 0.02);
    }
    return w;
  });
  add("SnoreSound", [] {
    Wave w(Samples(1.4, kRate));
    LowPass lp(500, kRate);
    for (std::size_t i = 0; i < w.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double breath = std::pow(std::sin(kPi * t / 1.4), 2);
      w[i] = lp(noise.Next() * (0.5 + 0.5 * std::sin(2 * kPi * 32 * t))) * breath;
    }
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
      return Mix(Sweep(0.45, 3400 - 400.0 * n, 1500, 0.002, 0.2),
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
  add("GulpSound", [] { return Sweep(0.2, 250, 120, 0.01, 0.06, 0.5); });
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
  add("DoorSound", [] {
    return Mix(Sweep(0.35, 300, 200, 0.05, 0.15, 0.8), Thud(0.25, 120, 60, 0.6, 1200), 1, 0.3);
  });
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

Wave FireLoop() {
  Wave w(Samples(2.2, kRate));
  LowPass lp(500, kRate);
  for (double& s : w) s = lp(noise.Next()) * 1.5;
  for (int i = 0; i < 40; ++i)
    w = Mix(w, NoiseSweep(0.02, 1500, 8000, 1500, 8000, 0.0005, 0.004), 0.5 * noise.Unit(),
            0.01 + 2.1 * noise.Unit());
  return Looped(w, Samples(0.2, kRate));
}

Wave PhoneLoop() {  // two seconds ringing, two silent
  Wave w(Samples(4.0, kRate));
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (t >= 2) break;
    const double bell = std::sin(2 * kPi * 440 * t) + std::sin(2 * kPi * 480 * t);
    w[i] = bell * (std::sin(2 * kPi * 20 * t) > 0 ? 1 : 0.2) * std::min(1.0, (2 - t) * 50);
  }
  return w;
}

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

// Ambience: coloured noise with slow swells and a few events, all periodic in the loop.
struct Ambience {
  std::string name;
  double lo, hi, swell;  // noise band (Hz) and the depth of a slow swell
  double swellHz;        // swells per second (whole swells fit the loop)
  std::function<void(Wave&)> events;
};

Wave MakeAmbience(const Ambience& a) {
  constexpr double seconds = 4;
  Wave w(Samples(seconds, kAmbientRate));
  Band band(a.lo, a.hi, kAmbientRate);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kAmbientRate;
    w[i] = band(noise.Next()) * (1 - a.swell * 0.5 * (1 + std::cos(2 * kPi * a.swellHz * t)));
  }
  Normalise(w, 0.35);
  if (a.events) a.events(w);
  return Looped(w, Samples(0.3, kAmbientRate));
}

// Adds a short tone at t seconds to an ambience.
void Ping(Wave& w, double at, double hz, double hz2, double len, double gain) {
  const std::size_t off = Samples(at, kAmbientRate);
  double ph = 0;
  for (std::size_t i = 0; i < Samples(len, kAmbientRate) && off + i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kAmbientRate;
    ph += 2 * kPi * (hz + (hz2 - hz) * t / len) / kAmbientRate;
    w[off + i] += gain * std::sin(ph) * Env(t, 0.005, len / 4);
  }
}

std::vector<Ambience> Ambiences() {
  return {
      {"QuietAtmos", 60, 400, 0.2, 0.25, nullptr},
      {"CityAtmos", 40, 700, 0.3, 0.5,
       [](Wave& w) {
         Ping(w, 1.3, 392, 392, 0.4, 0.08);
         Ping(w, 1.35, 466, 466, 0.35, 0.06);
       }},
      {"BeachAtmos", 100, 2500, 0.85, 0.5, [](Wave& w) { Ping(w, 2.5, 2200, 1900, 0.15, 0.05); }},
      {"HallAtmos", 80, 900, 0.25, 0.25, [](Wave& w) { Ping(w, 0.7, 180, 170, 0.6, 0.06); }},
      {"CafeAtmos", 300, 1500, 0.4, 2,
       [](Wave& w) {
         Ping(w, 0.9, 2600, 2600, 0.3, 0.1);
         Ping(w, 2.8, 3100, 3100, 0.25, 0.08);
       }},
      {"BathAtmos", 1500, 5000, 0.1, 0.25,
       [](Wave& w) {
         for (int i = 0; i < 4; ++i) Ping(w, 0.3 + i, 1200 + 150.0 * i, 1800, 0.08, 0.2);
       }},
      {"TrainAtmos", 40, 500, 0.3, 1,
       [](Wave& w) {
         for (int i = 0; i < 4; ++i) {
           Ping(w, 0.1 + i, 90, 60, 0.12, 0.4);
           Ping(w, 0.3 + i, 90, 60, 0.12, 0.4);
         }
       }},
      {"AircraftAtmos", 100, 1200, 0.05, 0.25, nullptr},
      {"TechnoAtmos", 40, 300, 0.2, 2,
       [](Wave& w) {
         for (int i = 0; i < 8; ++i) Ping(w, 0.5 * i, 110, 45, 0.2, 0.5);
       }},
      {"SpaceAtmos", 30, 150, 0.5, 0.25,
       [](Wave& w) {
         Ping(w, 0, 110, 110, 4, 0.12);
         Ping(w, 0, 165.5, 165.5, 4, 0.08);
       }},
      {"WindAtmos", 300, 1600, 0.8, 0.5, nullptr},
      {"WoodsAtmos", 200, 1500, 0.4, 0.25,
       [](Wave& w) {
         for (int i = 0; i < 5; ++i) Ping(w, 0.4 + 0.7 * i, 3200 + 200.0 * i, 4200, 0.08, 0.15);
       }},
      {"SwampAtmos", 100, 800, 0.3, 0.5,
       [](Wave& w) {
         for (int i = 0; i < 6; ++i) Ping(w, 0.2 + 0.6 * i, 140, 110, 0.15, 0.3);
       }},
      {"MountainAtmos", 800, 3000, 0.7, 0.25, nullptr},
      {"CaveAtmos", 40, 300, 0.2, 0.25,
       [](Wave& w) {
         for (int i = 0; i < 3; ++i) {
           Ping(w, 0.5 + 1.2 * i, 1500, 1900, 0.06, 0.25);
           Ping(w, 0.75 + 1.2 * i, 1500, 1900, 0.06, 0.1);
         }
       }},
      {"OceanAtmos", 40, 900, 0.9, 0.25, nullptr},
  };
}

// ---- Themes ---------------------------------------------------------------------------------

// A four-bar loop in eighth notes: melody and bass as semitones over the key (-99 rests, -98
// holds), drums as a pattern of k (kick), s (snare), h (hat) per eighth.
struct Theme {
  std::string name;
  double bpm;
  int key;            // MIDI note of the tonic
  const char* drums;  // 8 steps, repeated every bar
  std::vector<int> melody, bass;
  double leadIndex, leadRatio, leadDecay;  // the lead's FM colour and length of its notes
  double square;                           // 0 round bass .. 1 buzzing bass
};

constexpr int R = -99, H = -98;

void Note(Wave& w, double at, double len, double hz, double gain, double index, double ratio,
          double decay) {
  const std::size_t off = Samples(at, kRate);
  const std::size_t n = Samples(len, kRate);
  for (std::size_t i = 0; i < n && off + i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = Env(t, 0.01, decay) * std::min(1.0, (len - t) * 60);
    const double mod = index * env * std::sin(2 * kPi * hz * ratio * t);
    w[off + i] += gain * env * std::sin(2 * kPi * hz * t + mod);
  }
}

void Bass(Wave& w, double at, double len, double hz, double gain, double square) {
  const std::size_t off = Samples(at, kRate);
  LowPass lp(400 + 800 * square, kRate);
  for (std::size_t i = 0; i < Samples(len, kRate) && off + i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double s = std::sin(2 * kPi * hz * t);
    const double shaped = std::tanh(s * (1 + 5 * square));
    w[off + i] += gain * lp(shaped) * Env(t, 0.005, len) * std::min(1.0, (len - t) * 80);
  }
}

void Drum(Wave& w, double at, char kind) {
  const std::size_t off = Samples(at, kRate);
  LowPass lp(kind == 'h' ? 9000 : 4000, kRate), lo(kind == 'h' ? 5000 : 300, kRate);
  double ph = 0;
  for (std::size_t i = 0; i < Samples(0.25, kRate) && off + i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double s = 0;
    if (kind == 'k') {
      ph += 2 * kPi * (50 + 90 * std::exp(-t / 0.03)) / kRate;
      s = std::sin(ph) * Env(t, 0.001, 0.12) * 0.9;
    } else if (kind == 's') {
      const double n = noise.Next();
      s = ((lp(n) - lo(n)) * 1.2 * Env(t, 0.001, 0.06) +
           std::sin(2 * kPi * 190 * t) * Env(t, 0.001, 0.04) * 0.4);
    } else if (kind == 'h') {
      const double n = noise.Next();
      s = (n - lo(n)) * 0.25 * Env(t, 0.0005, 0.02);
    }
    w[off + i] += s;
  }
}

Wave MakeTheme(const Theme& th) {
  const double eighth = 30.0 / th.bpm;
  const int steps = 32;
  Wave w(Samples(eighth * steps + 1.0, kRate));  // a tail that folds onto the start
  for (int i = 0; i < steps; ++i) {
    const double at = eighth * i;
    const char d = th.drums[i % 8];
    if (d == 'k' || d == 'b') Drum(w, at, 'k');
    if (d == 's' || d == 'b') Drum(w, at, 's');
    Drum(w, at, 'h');
    auto length = [&](const std::vector<int>& line) {
      int n = 1;
      while (i + n < steps && line[static_cast<std::size_t>(i + n)] == H) ++n;
      return eighth * n;
    };
    const int m = th.melody[static_cast<std::size_t>(i)];
    if (m > R + 1)
      Note(w, at, length(th.melody), MidiHz(th.key + 12 + m), 0.33, th.leadIndex, th.leadRatio,
           th.leadDecay);
    const int b = th.bass[static_cast<std::size_t>(i)];
    if (b > R + 1) Bass(w, at, length(th.bass) * 0.95, MidiHz(th.key - 12 + b), 0.45, th.square);
  }
  // Fold the ringing past the fourth bar back onto the start: the loop continues seamlessly.
  const std::size_t body = Samples(eighth * steps, kRate);
  for (std::size_t i = body; i < w.size(); ++i) w[i - body] += w[i];
  w.resize(body);
  Normalise(w, 0.85);
  return w;
}

std::vector<Theme> Themes() {
  return {
      // Front end: bright and breezy, I-V-vi-IV in C.
      {"Theme01",
       116,
       60,
       "khskkhsh",
       {7, H, 4, 7, 9, H, 7, 4, 2, H, 4, 7, 11, H, 9, 7,
        9, H, 7, 4, 0, H, 2, 4, 5, H, 4, 2, 0,  H, R, 2},
       {0, R, 0, 12, 0, R, 7, R, 7, R, 7, 19, 7, R, 2, R,
        9, R, 9, 21, 9, R, 4, R, 5, R, 5, 17, 5, R, 7, R},
       1.2,
       2,
       0.25,
       0.2},
      // Independent: a street swagger in D minor, syncopated bass.
      {"Theme02",
       98,
       62,
       "khsh hks",
       {0, R, 3, 5, R, 7,  R, 5, 3, H, 0, R, -2, R, 0, R,
        0, R, 3, 5, R, 10, 7, H, 5, R, 3, 5, 3,  H, 0, R},
       {0, 0, R, 12, R, 0, 10, R, 0, 0, R, 12, R, 10, 7,  R,
        5, 5, R, 17, R, 5, 3,  R, 7, 7, R, 19, R, 7,  10, R},
       2.5,
       1,
       0.18,
       0.8},
      // Hero: a march in B-flat with a brassy lead.
      {"Theme03",
       128,
       58,
       "kskskskb",
       {0, H, 4, 7,  12, H, H,  7, 9, H, 7,  5,  7,  H, H, R,
        5, H, 9, 12, 14, H, 12, 9, 7, H, 11, 14, 12, H, H, R},
       {0, R, 0, R, 7, R, 7, R, 5, R, 5, R, 0, R, 7, R,
        5, R, 5, R, 2, R, 2, R, 7, R, 7, R, 0, 0, 7, 0},
       3.5,
       1,
       0.5,
       0.4},
      // Villain: a slow menace in E minor with a tritone that lurks.
      {"Theme04",
       92,
       52,
       "k hsk sh",
       {R, 12, 11, 12, 7,  H, H,  R, R,  12, 11, 12, 6, H, H, R,
        R, 12, 15, 14, 12, H, 11, 8, 11, H,  H,  H,  7, H, 6, R},
       {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 6,  6,  5, 3,
        0, 0, 0, 0, 8, 8, 8, 8, 7, 7, 7, 7, 11, 11, 6, 6},
       5,
       3.5,
       0.35,
       1.0},
  };
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dir =
      argc > 1 ? std::filesystem::path(argv[1])
               : std::filesystem::path(SourceTreeDir()) / "data" / "sounds";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  int failures = 0, made = 0;
  auto save = [&](const std::string& name, Wave w, int rate, double peak, bool loop = false) {
    Normalise(w, peak);
    if (!loop) Edges(w, rate);
    if (WriteWav(dir / (name + ".wav"), w, rate)) {
      ++made;
    } else {
      std::fprintf(stderr, "make_sounds: cannot write %s\n",
                   (dir / (name + ".wav")).string().c_str());
      ++failures;
    }
  };
  for (const Effect& e : Effects()) save(e.name, e.make(), kRate, 0.9);
  save("FireLoop", FireLoop(), kRate, 0.8, true);
  save("PhoneLoop", PhoneLoop(), kRate, 0.6, true);
  save("AlarmLoop", AlarmLoop(), kRate, 0.6, true);
  for (const Ambience& a : Ambiences()) save(a.name, MakeAmbience(a), kAmbientRate, 0.5, true);
  for (const Theme& t : Themes()) {
    if (t.melody.size() != 32 || t.bass.size() != 32) {
      std::fprintf(stderr, "make_sounds: %s needs 32 eighths of melody and bass\n", t.name.c_str());
      ++failures;
      continue;
    }
    Wave w = MakeTheme(t);
    // Themes loop: no fade at the seam.
    if (WriteWav(dir / (t.name + ".wav"), w, kRate))
      ++made;
    else
      ++failures;
  }
  std::printf("make_sounds: %d sounds written to %s\n", made, dir.string().c_str());
  return failures == 0 ? 0 : 1;
}
