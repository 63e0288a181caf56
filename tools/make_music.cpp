// Turns the text scores of tools/scores/ into the game's themes: each score becomes a MIDI file,
// rendered through a General MIDI SoundFont by the fluidsynth command, folded into a seamless
// loop (the ringing past the loop's end is laid over its start, as it would sound on the second
// time round), peak-levelled and stored as Ogg Vorbis in data/sounds.
// Usage: make_music [--wav DIR | --check] [--midi DIR] [score names...]
//   --wav DIR   writes the finished loops as WAV files into DIR instead of encoding
//   --check     encodes nothing: compares what it makes with the committed themes (a test; it
//               exits 77, skipped, when fluidsynth or the SoundFont is absent)
//   --midi DIR  keeps the MIDI files in DIR
// Needs fluidsynth and /usr/share/sounds/sf2/FluidR3_GM.sf2 (Debian: fluidsynth,
// fluid-soundfont-gm), and oggenc (vorbis-tools) unless --wav is given.
//
// Score format, one statement a line, '#' starts a comment:
//   tempo 116                 quarter notes a minute
//   meter 4                   quarter notes a bar
//   voice NAME program P [volume V] [pan P] [reverb R] [gate G]   a General MIDI instrument
//   voice NAME drums [volume V] [reverb R]                         the percussion channel
//   section NAME              starts a section; the lines after it fill it
//   transpose N               semitones added to the pitched lines that follow, in this section
//   NAME: tokens [*N]         a pitched line: c4:4 (middle C for four sixteenths), eb5:2, f#3:8,
//                             c4+e4+g4:16 (a chord), r:4 (a rest), v90 (velocity from here), '|'
//                             marks a bar line and is checked
//   NAME KEY: pattern [*N]    a drum lane, one character a sixteenth: X loud, x normal, o soft,
//                             . silent, | a checked bar line; KEY a GM drum number or name
//   form A A B A              the order in which the sections play, once round the loop
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/source_tree.h"
#include "sound_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTicksPerQuarter = 480, kTicksPerStep = kTicksPerQuarter / 4;  // a step: a 16th
constexpr int kRate = 44100;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr double kTolerance = 0.3;  // --check: the encoder's and the synthesiser's drift
constexpr int kSkipped = 77;        // what CTest takes for a skipped test

struct Voice {
  std::string name;
  bool drums = false;
  int channel = 0, program = 0, volume = 100, pan = 64, reverb = 40;
  double gate = 0.92;  // how much of its written length a note sounds
};

struct NoteEvent {
  int step = 0, length = 0, key = 0, velocity = 0;
  std::size_t voice = 0;
};

struct Section {
  std::string name;
  int steps = 0;
  std::vector<NoteEvent> notes;
  std::map<std::string, int> lanes;  // how far each voice (or drum lane) has been written
  int line = 0;                      // where it starts, for messages
};

struct Score {
  std::string name;
  double tempo = 120;
  int meter = 4;
  std::vector<Voice> voices;
  std::vector<Section> sections;
  std::vector<std::string> form;
  int Bar() const { return meter * 4; }
};

struct Errors {
  std::string file;
  int count = 0;
  void At(int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, what.c_str());
    ++count;
  }
};

// c4 = 60; sharps with '#', flats with 'b'. -1 for a bad name.
int KeyOf(const std::string& name) {
  static const int kLetter[] = {9, 11, 0, 2, 4, 5, 7};  // a .. g
  if (name.size() < 2 || name[0] < 'a' || name[0] > 'g') return -1;
  int key = kLetter[name[0] - 'a'];
  std::size_t at = 1;
  for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at)
    key += name[at] == '#' ? 1 : -1;
  if (at >= name.size()) return -1;
  int octave = 0;
  bool negative = false;
  if (name[at] == '-') {
    negative = true;
    ++at;
  }
  if (at >= name.size()) return -1;
  for (; at < name.size(); ++at) {
    if (name[at] < '0' || name[at] > '9') return -1;
    octave = octave * 10 + (name[at] - '0');
  }
  key += 12 * ((negative ? -octave : octave) + 1);
  return key >= 0 && key <= 127 ? key : -1;
}

int DrumKey(const std::string& name) {
  static const std::map<std::string, int> kNames = {
      {"kick", 36},   {"snare", 38},    {"rim", 37},     {"clap", 39},     {"hat", 42},
      {"pedal", 44},  {"openhat", 46},  {"crash", 49},   {"ride", 51},     {"bell", 53},
      {"tamb", 54},   {"splash", 55},   {"cowbell", 56}, {"hitom", 50},    {"midtom", 47},
      {"lowtom", 45}, {"floortom", 41}, {"shaker", 70},  {"triangle", 81}, {"conga", 63},
      {"bongo", 61},  {"cabasa", 69},   {"cymbal", 57}};
  auto it = kNames.find(name);
  if (it != kNames.end()) return it->second;
  char* end = nullptr;
  const long n = std::strtol(name.c_str(), &end, 10);
  return end && *end == 0 && n >= 27 && n <= 87 ? static_cast<int>(n) : -1;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Splits a trailing "*N" off a line's tokens; 1 when there is none.
int Repeats(std::vector<std::string>& words, Errors& errors, int line) {
  if (words.empty() || words.back().size() < 2 || words.back()[0] != '*') return 1;
  const int n = std::atoi(words.back().c_str() + 1);
  words.pop_back();
  if (n < 1 || n > 64) {
    errors.At(line, "a repeat needs a count from 1 to 64");
    return 1;
  }
  return n;
}

// Lays a line's notes down `repeats` times, one after the other; answers the whole length.
int Repeated(const std::vector<NoteEvent>& once, int steps, int repeats,
             std::vector<NoteEvent>& notes) {
  for (int r = 0; r < repeats; ++r)
    for (NoteEvent n : once) {
      n.step += r * steps;
      notes.push_back(n);
    }
  return steps * repeats;
}

// Reads one voice line into notes starting at step 0; answers its length in steps.
int PitchedLine(const Score& score, std::vector<std::string> words, std::size_t voice,
                int transpose, std::vector<NoteEvent>& notes, Errors& errors, int line) {
  const int repeats = Repeats(words, errors, line);
  std::vector<NoteEvent> once;
  int step = 0, velocity = 90;
  for (const std::string& w : words) {
    if (w == "|") {
      if (step % score.Bar() != 0) errors.At(line, "a bar line falls inside a bar (" + w + ")");
      continue;
    }
    if (w[0] == 'v' && w.size() > 1 && std::isdigit(static_cast<unsigned char>(w[1]))) {
      velocity = std::clamp(std::atoi(w.c_str() + 1), 1, 127);
      continue;
    }
    const std::size_t colon = w.find(':');
    const int length = colon == std::string::npos ? 0 : std::atoi(w.c_str() + colon + 1);
    if (length <= 0) {
      errors.At(line, "\"" + w + "\" needs a length in sixteenths after a colon");
      continue;
    }
    const std::string pitches = w.substr(0, colon);
    if (pitches != "r") {
      std::size_t from = 0;
      while (from <= pitches.size()) {
        const std::size_t plus = std::min(pitches.find('+', from), pitches.size());
        const int key = KeyOf(pitches.substr(from, plus - from));
        if (key < 0 || key + transpose < 0 || key + transpose > 127)
          errors.At(line, "\"" + pitches.substr(from, plus - from) + "\" is not a note");
        else
          once.push_back({step, length, key + transpose, velocity, voice});
        from = plus + 1;
      }
    }
    step += length;
  }
  if (step % score.Bar() != 0) errors.At(line, "the line does not end on a bar line");
  return Repeated(once, step, repeats, notes);
}

int DrumLine(const Score& score, std::vector<std::string> words, std::size_t voice, int key,
             std::vector<NoteEvent>& notes, Errors& errors, int line) {
  const int repeats = Repeats(words, errors, line);
  std::vector<NoteEvent> once;
  int step = 0;
  for (const std::string& w : words)
    for (char c : w) {
      if (c == '|') {
        if (step % score.Bar() != 0) errors.At(line, "a bar line falls inside a bar");
        continue;
      }
      const int velocity = c == 'X' ? 118 : c == 'x' ? 92 : c == 'o' ? 60 : 0;
      if (velocity == 0 && c != '.') errors.At(line, std::string("unknown drum mark '") + c + "'");
      if (velocity > 0) once.push_back({step, 1, key, velocity, voice});
      ++step;
    }
  if (step % score.Bar() != 0) errors.At(line, "the lane does not end on a bar line");
  return Repeated(once, step, repeats, notes);
}

bool ReadScore(const fs::path& path, Score& score) {
  Errors errors{path.string()};
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", path.string().c_str());
    return false;
  }
  score.name = path.stem().string();
  int transpose = 0, lineNo = 0;
  auto findVoice = [&](const std::string& name) {
    for (std::size_t i = 0; i < score.voices.size(); ++i)
      if (score.voices[i].name == name) return i;
    return score.voices.size();
  };
  for (std::string text; std::getline(in, text);) {
    ++lineNo;
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text[first] == '#') continue;
    const std::size_t colon = text.find(':');
    std::vector<std::string> head =
        Words(colon == std::string::npos ? text : text.substr(0, colon));
    if (head.empty()) continue;
    if (colon != std::string::npos && (head.size() == 1 || head.size() == 2) &&
        findVoice(head[0]) < score.voices.size()) {  // "lead: ..." or "drums kick: ..."
      if (score.sections.empty()) {
        errors.At(lineNo, "a line before any section");
        continue;
      }
      Section& section = score.sections.back();
      const std::size_t v = findVoice(head[0]);
      std::vector<std::string> words = Words(text.substr(colon + 1));
      int steps = 0;
      const std::string lane = head.size() == 2 ? head[0] + " " + head[1] : head[0];
      const std::size_t before = section.notes.size();
      if (score.voices[v].drums) {
        const int key = head.size() == 2 ? DrumKey(head[1]) : -1;
        if (key < 0) {
          errors.At(lineNo, "a drum lane needs a drum name or number before the colon");
          continue;
        }
        steps = DrumLine(score, words, v, key, section.notes, errors, lineNo);
      } else {
        if (head.size() != 1) errors.At(lineNo, "a pitched line takes only its voice's name");
        steps = PitchedLine(score, words, v, transpose, section.notes, errors, lineNo);
      }
      // A line goes on from where the same voice's last line in the section stopped.
      int& at = section.lanes[lane];
      for (std::size_t i = before; i < section.notes.size(); ++i) section.notes[i].step += at;
      at += steps;
      continue;
    }
    const std::string& word = head[0];
    if (word == "tempo" && head.size() == 2) {
      score.tempo = std::atof(head[1].c_str());
      if (score.tempo < 30 || score.tempo > 300) errors.At(lineNo, "tempo out of 30 .. 300");
    } else if (word == "meter" && head.size() == 2) {
      score.meter = std::clamp(std::atoi(head[1].c_str()), 1, 12);
    } else if (word == "voice" && head.size() >= 3) {
      Voice v;
      v.name = head[1];
      for (std::size_t i = 2; i < head.size(); ++i) {
        const std::string& key = head[i];
        if (key == "drums") {
          v.drums = true;
          continue;
        }
        if (i + 1 >= head.size()) {
          errors.At(lineNo, "\"" + key + "\" needs a value");
          break;
        }
        const double value = std::atof(head[++i].c_str());
        const int whole = std::clamp(ToWhole(value), 0, 127);
        if (key == "program")
          v.program = whole;
        else if (key == "volume")
          v.volume = whole;
        else if (key == "pan")
          v.pan = whole;
        else if (key == "reverb")
          v.reverb = whole;
        else if (key == "gate")
          v.gate = std::clamp(value, 0.1, 1.0);
        else
          errors.At(lineNo, "unknown voice setting \"" + key + "\"");
      }
      int melodic = 0;
      for (const Voice& other : score.voices) melodic += other.drums ? 0 : 1;
      v.channel = v.drums ? 9 : melodic < 9 ? melodic : melodic + 1;
      if (v.channel > 15) errors.At(lineNo, "too many voices");
      score.voices.push_back(v);
    } else if (word == "section" && head.size() == 2) {
      score.sections.push_back({head[1], 0, {}, {}, lineNo});
      transpose = 0;
    } else if (word == "transpose" && head.size() == 2) {
      transpose = std::atoi(head[1].c_str());
    } else if (word == "form") {
      score.form.assign(head.begin() + 1, head.end());
    } else {
      errors.At(lineNo, "cannot read \"" + text + "\"");
    }
  }
  // Every voice written in a section fills it to the end.
  for (Section& section : score.sections) {
    for (const auto& [lane, steps] : section.lanes) section.steps = std::max(section.steps, steps);
    for (const auto& [lane, steps] : section.lanes)
      if (steps != section.steps)
        errors.At(section.line, "in section " + section.name + ", \"" + lane + "\" lasts " +
                                    std::to_string(steps) + " sixteenths, the section " +
                                    std::to_string(section.steps));
  }
  for (const std::string& name : score.form) {
    if (std::none_of(score.sections.begin(), score.sections.end(),
                     [&](const Section& s) { return s.name == name; }))
      errors.At(lineNo, "the form names section \"" + name + "\", which is not written");
  }
  if (score.form.empty()) errors.At(lineNo, "no form");
  return errors.count == 0;
}

int FormSteps(const Score& score) {
  int steps = 0;
  for (const std::string& name : score.form)
    for (const Section& s : score.sections)
      if (s.name == name) steps += std::max(0, s.steps);
  return steps;
}

double LoopSeconds(const Score& score) { return FormSteps(score) * 15.0 / score.tempo; }

// ---- MIDI -----------------------------------------------------------------------------------

void VarLen(std::vector<unsigned char>& out, std::uint32_t v) {
  unsigned char bytes[5];
  int n = 0;
  do {
    bytes[n++] = static_cast<unsigned char>(v & 0x7f);
    v >>= 7;
  } while (v);
  while (n--) out.push_back(static_cast<unsigned char>(bytes[n] | (n ? 0x80 : 0)));
}

struct Event {
  std::uint32_t tick;
  int order;  // at one tick: settings, then note-offs, then note-ons
  std::vector<unsigned char> bytes;
};

std::vector<unsigned char> Track(std::vector<Event> events, std::uint32_t end) {
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  events.push_back({end, 9, {0xff, 0x2f, 0x00}});
  std::vector<unsigned char> body;
  std::uint32_t at = 0;
  for (const Event& e : events) {
    VarLen(body, e.tick - at);
    at = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  std::vector<unsigned char> track = {'M', 'T', 'r', 'k'};
  for (int i = 3; i >= 0; --i) track.push_back(static_cast<unsigned char>(body.size() >> (8 * i)));
  track.insert(track.end(), body.begin(), body.end());
  return track;
}

// The form played once, then a few silent seconds so that the last notes ring out.
std::vector<unsigned char> Midi(const Score& score) {
  const std::uint32_t loopTicks = static_cast<std::uint32_t>(FormSteps(score) * kTicksPerStep);
  const std::uint32_t end =
      loopTicks + static_cast<std::uint32_t>(ToWhole(6 * score.tempo / 60 * kTicksPerQuarter));
  std::vector<std::vector<Event>> tracks(score.voices.size() + 1);
  const auto micros = static_cast<std::uint32_t>(ToWhole(RoundHalfUp(60000000.0 / score.tempo)));
  tracks[0].push_back(
      {0,
       0,
       {0xff, 0x51, 0x03, static_cast<unsigned char>(micros >> 16),
        static_cast<unsigned char>(micros >> 8), static_cast<unsigned char>(micros)}});
  tracks[0].push_back(
      {0, 0, {0xff, 0x58, 0x04, static_cast<unsigned char>(score.meter), 2, 24, 8}});
  for (std::size_t v = 0; v < score.voices.size(); ++v) {
    const Voice& voice = score.voices[v];
    const auto ch = static_cast<unsigned char>(voice.channel);
    auto& t = tracks[v + 1];
    if (!voice.drums)
      t.push_back(
          {0,
           0,
           {static_cast<unsigned char>(0xc0 | ch), static_cast<unsigned char>(voice.program)}});
    const int controls[][2] = {{7, voice.volume}, {10, voice.pan}, {91, voice.reverb}, {93, 0}};
    for (const auto& c : controls)
      t.push_back({0,
                   0,
                   {static_cast<unsigned char>(0xb0 | ch), static_cast<unsigned char>(c[0]),
                    static_cast<unsigned char>(c[1])}});
  }
  std::uint32_t sectionStart = 0;
  for (const std::string& name : score.form) {
    const auto section = std::find_if(score.sections.begin(), score.sections.end(),
                                      [&](const Section& s) { return s.name == name; });
    for (const NoteEvent& n : section->notes) {
      const Voice& voice = score.voices[n.voice];
      const auto ch = static_cast<unsigned char>(voice.channel);
      const std::uint32_t on = sectionStart + static_cast<std::uint32_t>(n.step * kTicksPerStep);
      const double held = voice.drums ? kTicksPerStep : n.length * kTicksPerStep * voice.gate;
      const std::uint32_t off = on + static_cast<std::uint32_t>(std::max(1, ToWhole(held)));
      auto& t = tracks[n.voice + 1];
      t.push_back({on,
                   2,
                   {static_cast<unsigned char>(0x90 | ch), static_cast<unsigned char>(n.key),
                    static_cast<unsigned char>(n.velocity)}});
      t.push_back({std::min(off, loopTicks),
                   1,
                   {static_cast<unsigned char>(0x80 | ch), static_cast<unsigned char>(n.key), 0}});
    }
    sectionStart += static_cast<std::uint32_t>(std::max(0, section->steps) * kTicksPerStep);
  }
  std::vector<unsigned char> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  file.push_back(static_cast<unsigned char>(tracks.size() >> 8));
  file.push_back(static_cast<unsigned char>(tracks.size()));
  file.push_back(kTicksPerQuarter >> 8);
  file.push_back(kTicksPerQuarter & 0xff);
  for (auto& t : tracks) {
    const std::vector<unsigned char> bytes = Track(t, end);
    file.insert(file.end(), bytes.begin(), bytes.end());
  }
  return file;
}

// ---- Rendering ------------------------------------------------------------------------------

// Lays everything past the loop's length over its start: the loop then joins itself as the
// second time round would sound, ringing notes and reverberation included.
SoundData Fold(const SoundData& render, double seconds) {
  SoundData loop{render.rate, render.channels, {}};
  const auto frames = static_cast<std::size_t>(ToWhole(RoundHalfUp(seconds * render.rate)));
  const auto ch = static_cast<std::size_t>(render.channels);
  loop.samples.assign(frames * ch, 0.0);
  for (std::size_t i = 0; i < render.samples.size(); ++i)
    loop.samples[i % (frames * ch)] += render.samples[i];
  double peak = 0;
  for (double s : loop.samples) peak = std::max(peak, std::abs(s));
  // Headroom below full scale: the encoder's small overshoots must not reach it.
  if (peak > 0)
    for (double& s : loop.samples) s *= 0.8 / peak;
  return loop;
}

bool Render(const Score& score, const fs::path& work, SoundData& loop) {
  const fs::path midi = work / (score.name + ".mid"), wav = work / (score.name + ".render.wav");
  const std::vector<unsigned char> bytes = Midi(score);
  std::ofstream(midi, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Chorus off: its sweep would not line up across the fold. Reverb on, at the synth's settings.
  const std::string command = "fluidsynth -n -i -q -C 0 -R 1 -g 0.6 -r " + std::to_string(kRate) +
                              " -O float -T wav -F '" + wav.string() + "' '" + kSoundFont + "' '" +
                              midi.string() + "' > /dev/null";
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "make_music: fluidsynth failed on %s\n", midi.string().c_str());
    return false;
  }
  SoundData render;
  if (!ReadWavFile(wav, render)) {
    std::fprintf(stderr, "make_music: cannot read %s\n", wav.string().c_str());
    return false;
  }
  std::error_code ec;
  fs::remove(wav, ec);
  loop = Fold(render, LoopSeconds(score));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path source = fs::path(SourceTreeDir());
  fs::path wavDir, midiDir;
  bool check = false;
  std::vector<std::string> only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--wav" || a == "--midi") && i + 1 < argc)
      (a == "--wav" ? wavDir : midiDir) = argv[++i];
    else if (a == "--check")
      check = true;
    else
      only.push_back(a);
  }
  const bool synth = std::system("command -v fluidsynth > /dev/null 2>&1") == 0;
  if (!synth || !fs::is_regular_file(kSoundFont)) {
    std::fprintf(stderr,
                 "make_music: %s is missing, so the themes cannot be rendered (Debian packages "
                 "fluidsynth and fluid-soundfont-gm)%s\n",
                 synth ? kSoundFont : "the fluidsynth command", check ? "; check skipped" : "");
    return check ? kSkipped : 2;
  }
  const fs::path work = midiDir.empty() ? fs::temp_directory_path() / "make_music" : midiDir;
  std::error_code ec;
  fs::create_directories(work, ec);
  if (!wavDir.empty()) fs::create_directories(wavDir, ec);
  std::vector<fs::path> scores;
  for (const auto& entry : fs::directory_iterator(source / "tools" / "scores"))
    if (entry.path().extension() == ".txt") scores.push_back(entry.path());
  std::sort(scores.begin(), scores.end());
  int failures = 0, serial = 5200;
  for (const fs::path& path : scores) {
    ++serial;
    if (!only.empty() && std::find(only.begin(), only.end(), path.stem().string()) == only.end())
      continue;
    Score score;
    SoundData loop;
    if (!ReadScore(path, score) || !Render(score, work, loop)) {
      ++failures;
      continue;
    }
    const fs::path committed = source / "data" / "sounds" / (score.name + ".ogg");
    const bool ok = check            ? MatchesCommitted(loop, committed, kTolerance)
                    : wavDir.empty() ? WriteOggFile(committed, loop, 3, serial)
                                     : WriteWavFile(wavDir / (score.name + ".wav"), loop);
    if (!ok) ++failures;
    std::printf("make_music: %s, %.1f s a loop%s\n", score.name.c_str(), LoopSeconds(score),
                ok      ? ""
                : check ? " (differs)"
                        : " (not written)");
  }
  return failures == 0 ? 0 : 1;
}
