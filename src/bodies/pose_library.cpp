/*
 * Converts poses between text and an in-memory library, and edits the shared library that the game
 * uses. Text arrives in two forms: a bar-separated list of numbers, read and written back here,
 * and a line-based source in which named definitions inherit from one another. Both readers start
 * from the neutral pose, so a rejected value leaves a usable one in place, and faults are gathered
 * as messages with file and line instead of ending the read. A loaded number list replaces the
 * global poses, on which the copying, depth and transition functions then work by pose and limb
 * number.
 */
#include "bodies/pose_library.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "core/game_state.h"
#include "core/options.h"
#include "core/whole_number.h"
#include "platform/app_files.h"
#include "platform/log.h"

namespace {

// "Stem01": the number in two digits at least, as the art names the clips.
std::string Numbered(const char* stem, int n) {
  // Numbers of 100 and above keep their three digits, so 7 gives "Head07" and 124 gives "Head124".
  return std::string(stem) + (n < 10 ? "0" : "") + std::to_string(n);
}

void AddNumbered(std::vector<std::string>& list, const char* stem, int last) {
  for (int i = 1; i <= last; ++i) list.push_back(Numbered(stem, i));
}

// The carriage return counts as blank, so files with Windows line ends read the same as others.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A decimal real the whole text is (blanks around it allowed, a leading "+" too); anything
// else, the infinities and not-a-number included, is no number.
std::optional<double> ParseNumber(std::string_view s) {
  s = Trim(s);
  // std::from_chars takes no leading plus, so it is removed here. Without the check for a second
  // sign, "+-5" would then read as -5.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars stops at the first character it cannot use and also accepts "inf" and "nan". The
  // end test refuses "12abc", and isfinite refuses the other two.
  if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// The shortest text that reads back to the same number; whole numbers without a point.
std::string NumberText(double value) {
  if (value == 0) return "0";  // no "-0"
  char text[32];
  // Without a format argument to_chars picks the shorter of fixed and exponent form, so 100000
  // becomes "1e+05", which ParseNumber reads back. 32 characters hold the shortest form of any
  // double.
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc()) return "0";
  return std::string(text, end);
}

std::string Quoted(std::string_view s) {
  std::string out = "\"";
  // Cut at 40 bytes so that a damaged file with one huge field still gives a readable message.
  out.append(s.substr(0, 40));
  if (s.size() > 40) out += "...";
  return out + "\"";
}

// The seven values of a limb group, in file order, and what each must be.
enum class Value { kX, kY, kZ, kA, kS, kD, kF };
// ReadFrames and WriteFrames cast the indices 0 to 6 straight to Value, and kValueNames is indexed
// the same way. The enum, the names and the file layout must therefore change together.
constexpr int kValuesPerLimb = 7;
constexpr int kFieldsPerPose = no_limbs * kValuesPerLimb;
constexpr const char* kValueNames[kValuesPerLimb] = {"x offset", "y offset", "depth rank", "angle",
                                                     "size",     "mirror",   "drawing"};

// The double return lets the whole-number fields and the real ones go through the same writing and
// message code.
double Get(const LimbPose& p, Value v) {
  switch (v) {
    case Value::kX:
      return p.x;
    case Value::kY:
      return p.y;
    case Value::kZ:
      return p.z;
    case Value::kA:
      return p.a;
    case Value::kS:
      return p.s;
    case Value::kD:
      return p.d;
    case Value::kF:
      return p.f;
  }
  return 0;
}

// Bounds of the real values of a limb: offsets within a stage's width of the joint, angles
// within two turns either way, sizes up to four times as drawn. Poses need far less; a value
// beyond these is damage and would only throw the figure off every screen.
constexpr double kLastOffset = 600;
constexpr double kLastAngle = 720;
constexpr double kLastSize = 400;

// Both bounds are allowed values. On failure the field is not touched, which is what lets
// ReadFrames keep the neutral value already in it.
std::string Bounded(double value, double low, double high, double* field) {
  if (value < low || value > high) {
    return "is outside " + NumberText(low) + " to " + NumberText(high);
  }
  *field = value;
  return "";
}

// Checks one value for a limb; on success stores it and returns "", else the reason.
std::string Accept(LimbPose& p, int limb, Value v, std::optional<double> parsed) {
  if (!parsed) return "is not a number";
  const double value = *parsed;
  switch (v) {
    case Value::kX:
      return Bounded(value, -kLastOffset, kLastOffset, &p.x);
    case Value::kY:
      return Bounded(value, -kLastOffset, kLastOffset, &p.y);
    case Value::kA:
      return Bounded(value, -kLastAngle, kLastAngle, &p.a);
    case Value::kS:
      return Bounded(value, 0, kLastSize, &p.s);
    case Value::kZ:
      // The upper test is "below no_limbs + 1" rather than "at most no_limbs", so a fraction such
      // as 13.5 passes and is left to ToWhole. The drawing number below is tested in the same way.
      if (value < 1 || value >= no_limbs + 1) return "is not a depth rank 1 to 13";
      p.z = ToWhole(value);
      return "";
    case Value::kD:
      if (ToWhole(value) != 1 && ToWhole(value) != -1) return "is not a mirror sign 1 or -1";
      p.d = ToWhole(value);
      return "";
    case Value::kF: {
      // The highest drawing differs by limb, so the same number can be accepted for one limb and
      // refused for another.
      const int last = kLimbs[static_cast<std::size_t>(limb)].drawings;
      if (value < 1 || value >= last + 1) {
        return "is not a drawing of this limb (1 to " + std::to_string(last) + ")";
      }
      p.f = ToWhole(value);
      return "";
    }
  }
  return "";
}

struct Field {
  std::string_view text;
  int line;
};

// The text split at every "|", each piece with the line its value starts on. The blank rest
// after the last bar is no field.
std::vector<Field> SplitFields(std::string_view text) {
  std::vector<Field> fields;
  int line = 1;
  std::size_t start = 0;
  // 0 means that no visible character of the current piece has been met yet. A piece that stays
  // blank gets the line on which it ends.
  int valueLine = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '|') {
      fields.push_back({text.substr(start, i - start), valueLine ? valueLine : line});
      start = i + 1;
      valueLine = 0;
    } else if (c == '\n') {
      ++line;
    } else if (!IsBlank(c) && valueLine == 0) {
      valueLine = line;
    }
  }
  const std::string_view rest = text.substr(start);
  // WriteFrames puts a bar after its last value too, so without this test each file it writes
  // would seem to hold one field too many.
  if (!Trim(rest).empty()) fields.push_back({rest, valueLine ? valueLine : line});
  return fields;
}

std::string LinePrefix(std::string_view fileName, int line) {
  return std::string(fileName) + ":" + std::to_string(line) + ": ";
}

}  // namespace

std::array<std::vector<std::string>, no_limbs + 1> MakeLimbCostume() {
  // The first index is the limb and the second the drawing. Each list begins with the empty clip,
  // so drawing numbers start at 1, and row 0, which is no limb, holds nothing else.
  std::array<std::vector<std::string>, no_limbs + 1> table;
  for (auto& list : table) list.push_back("EmptyClip");
  // Stored costumes hold the index, so this order is fixed.
  for (int n : {1, 2, 3, 18, 17, 16, 14, 15, 8, 9, 7, 19, 29, 30, 31, 32, 33, 34, 35, 36, 21, 22}) {
    // The place in the list is the index, not the number in the name: index 4 of the hips is
    // "Hips18".
    table[kHips].push_back(Numbered("Hips", n));
  }
  AddNumbered(table[kBody], "Body", 15);
  AddNumbered(table[kHead], "Head", 124);
  // Both sides of the body use the same clip names, so a drawing index means the same clip left
  // and right.
  for (int limb : {kRightThigh, kLeftThigh}) AddNumbered(table[limb], "Thigh", 18);
  for (int limb : {kRightShin, kLeftShin}) AddNumbered(table[limb], "Shin", 23);
  for (int limb : {kRightShoulder, kLeftShoulder}) AddNumbered(table[limb], "Bicep", 17);
  for (int limb : {kRightForearm, kLeftForearm}) AddNumbered(table[limb], "Forearm", 9);
  for (int limb : {kRightHand, kLeftHand}) AddNumbered(table[limb], "Hand", 8);
  return table;
}

LimbPose NeutralLimb(int limb) {
  // Fields not set below keep the defaults of LimbPose. The limb must be 1 to no_limbs, because it
  // indexes kLimbs unchecked.
  LimbPose p;
  p.z = kLimbs[static_cast<std::size_t>(limb)].limbZ;
  if (limb == kLeftThigh || limb == kLeftShin || limb == kLeftShoulder || limb == kLeftForearm ||
      limb == kLeftHand) {
    p.s = 95;
  }
  if (limb == kLeftShoulder) p.d = -1;
  if (limb == kHead || limb == kLeftShoulder) p.f = 2;
  if (limb == kRightHand) p.f = 8;
  if (limb == kLeftHand) p.f = 10;
  return p;
}

void SetLimbPose(PoseLibrary& library, int f, int limb, const LimbPose& value) {
  // A pose is spread over seven parallel tables, each indexed by pose and then limb. Neither index
  // is checked here, so callers must make sure of both first.
  const auto p = static_cast<std::size_t>(f);
  const auto l = static_cast<std::size_t>(limb);
  library.frameX[p][l] = value.x;
  library.frameY[p][l] = value.y;
  library.frameZ[p][l] = value.z;
  library.frameA[p][l] = value.a;
  library.frameS[p][l] = value.s;
  library.frameD[p][l] = value.d;
  library.frameF[p][l] = value.f;
}

void SetNeutralPose(PoseLibrary& library, int f) {
  for (int limb = 1; limb <= no_limbs; ++limb) SetLimbPose(library, f, limb, NeutralLimb(limb));
}

namespace {

// A library of poses 0 to no_frames (at least 1300), every table sized once.
PoseLibrary SizedLibrary(int no_frames) {
  PoseLibrary library;
  library.no_frames = no_frames;
  // One row more than no_frames, because poses count from 0 and no_frames is itself a pose.
  const auto rows = static_cast<std::size_t>(no_frames) + 1;
  for (auto* table : {&library.frameX, &library.frameY, &library.frameA, &library.frameS}) {
    // These rows are not yet the neutral pose. ReadFrames and PoseCompiler::Run each fill the
    // poses from 0 to no_frames before handing the library on.
    table->assign(rows, {});
  }
  for (auto* table : {&library.frameZ, &library.frameD, &library.frameF}) table->assign(rows, {});
  return library;
}

}  // namespace

FramesRead ReadFrames(std::string_view text, std::string_view fileName) {
  FramesRead read;
  // The fields are views into text and are used until the end of the function.
  const std::vector<Field> fields = SplitFields(text);
  if (fields.empty()) {
    read.problems.push_back(std::string(fileName) + ": the pose file is empty");
    return read;
  }
  // One field is enough for success. Wrong values, a bad count and a short file add problems but
  // leave ok set, so callers must look at both.
  read.ok = true;
  auto report = [&](int line, const std::string& what) {
    read.problems.push_back(LinePrefix(fileName, line) + what);
  };

  // The count. A bad one gives way to the poses the file holds.
  const auto posesHeld = static_cast<int>(
      std::min<std::size_t>((fields.size() - 1 + kFieldsPerPose - 1) / kFieldsPerPose,
                            static_cast<std::size_t>(kMaxFrames) + 1));
  const std::optional<double> count = ParseNumber(fields[0].text);
  int n = 0;
  // A fraction is allowed through to ToWhole, as with the whole-number fields of a limb.
  if (count && *count >= 0 && *count < kMaxFrames + 1) {
    n = ToWhole(*count);
  } else {
    // posesHeld is rounded up so that a cut-off last pose counts. With 13 limbs a pose takes 91
    // fields, so 184 fields are a count and 183 values, (183 + 90) / 91 = 3 poses, numbered 0 to
    // 2. The cap on posesHeld keeps n within kMaxFrames, and the max keeps it at 0 when the file
    // holds only a count.
    n = std::max(posesHeld - 1, 0);
    report(fields[0].line, "the count " + Quoted(Trim(fields[0].text)) +
                               " is not a whole number 0 to " + std::to_string(kMaxFrames) +
                               "; the " + std::to_string(n + 1) +
                               " poses the file holds are read (0 to " + std::to_string(n) + ")");
  }
  read.count = n;
  // The library has at least kStartFrames as its last pose however few the file holds, while
  // read.count keeps the file's own figure.
  read.library = SizedLibrary(std::max(n, kStartFrames));
  PoseLibrary& library = read.library;

  // Field 0 was the count. The index moves on for each expected value, even past the end of the
  // fields, so a short file cannot also be reported as having extra ones.
  std::size_t index = 1;
  bool shortFile = false;
  for (int f = 0; f <= n; ++f) {
    for (int limb = 1; limb <= no_limbs; ++limb) {
      // A separate copy is kept because value changes as fields are accepted, and the message has
      // to name the neutral value that was kept.
      const LimbPose neutral = NeutralLimb(limb);
      LimbPose value = neutral;
      for (int k = 0; k < kValuesPerLimb; ++k, ++index) {
        const auto v = static_cast<Value>(k);
        if (index >= fields.size()) {
          // Only the first absent value is reported; otherwise a file cut off early would give a
          // message for each remaining value.
          if (!shortFile) {
            shortFile = true;
            const std::string name = kLimbs[static_cast<std::size_t>(limb)].limbName;
            const std::string rest =
                f < n ? " and poses " + std::to_string(f + 1) + " to " + std::to_string(n) + " take"
                      : " takes";
            // With a count of 3 and 92 fields, pose 0 is whole and the text says that the file
            // ends before pose 1, and that pose 1 and poses 2 to 3 take the neutral pose.
            report(fields.back().line,
                   "the file ends after field " + std::to_string(fields.size()) +
                       (limb == 1 && k == 0
                            ? ", before pose " + std::to_string(f) + "; pose " + std::to_string(f)
                            : ", inside pose " + std::to_string(f) + " at " + name + " " +
                                  kValueNames[k] + "; the rest of pose " + std::to_string(f)) +
                       rest + " the neutral pose");
          }
          continue;  // the neutral value stays
        }
        const Field& field = fields[index];
        const std::string_view trimmed = Trim(field.text);
        // Empty text is caught before parsing so that the message says so, rather than that it is
        // not a number.
        std::string why = trimmed.empty() ? std::string("is empty")
                                          : Accept(value, limb, v, ParseNumber(trimmed));
        if (!why.empty()) {
          // The field number in the message counts from 1, with the pose count as field 1.
          report(field.line, "field " + std::to_string(index + 1) + " (pose " + std::to_string(f) +
                                 ", " + kLimbs[static_cast<std::size_t>(limb)].limbName + ", " +
                                 kValueNames[k] + "): " + Quoted(trimmed) + " " + why +
                                 "; the neutral value " + NumberText(Get(neutral, v)) + " is used");
        }
      }
      SetLimbPose(library, f, limb, value);
    }
  }
  if (index < fields.size()) {
    report(fields[index].line, std::to_string(fields.size() - index) + " fields after pose " +
                                   std::to_string(n) + " are ignored");
  }
  // Poses past the file's count would otherwise keep the blank rows from SizedLibrary.
  for (int f = n + 1; f <= library.no_frames; ++f) SetNeutralPose(library, f);
  return read;
}

std::string WriteFrames(const PoseLibrary& library) {
  std::string out;
  // Only an estimate of about three characters a field, to save reallocations; longer output still
  // grows the string.
  out.reserve(static_cast<std::size_t>(library.no_frames + 1) * kFieldsPerPose * 3);
  auto put = [&out](double value) {
    out += NumberText(value);
    out += '|';
  };
  // The count written is that of the library, not of the file it came from, so a short file that
  // is loaded and saved comes back padded with neutral poses.
  put(library.no_frames);
  for (int f = 0; f <= library.no_frames; ++f) {
    for (int limb = 1; limb <= no_limbs; ++limb) {
      const LimbPose p = GetLimbPose(library, f, limb);
      for (int k = 0; k < kValuesPerLimb; ++k) put(Get(p, static_cast<Value>(k)));
    }
  }
  return out;
}

bool FramesLoaded(std::string_view text) {
  FramesRead read = ReadFrames(text);
  // Problems are logged even when the load succeeds, since a damaged file is still taken with
  // neutral values in the gaps.
  for (const std::string& problem : read.problems) platform::LogError(problem);
  if (!read.ok) return false;
  // The new library knows nothing of the present clipboard value, so it is carried across the
  // move. When the read fails, the function has already returned with poses unchanged.
  const int clipboard = poses.frameClipboard;
  poses = std::move(read.library);
  poses.frameClipboard = clipboard;
  platform::Log("Loaded " + std::to_string(read.count) + " frames of animation.");
  gam.loadedFrames = 1;
  return true;
}

bool SaveFrames() {
  // With this option at 1 nothing is written, and the result is false.
  if (opt.optLoad == 1) return false;
  return platform::WriteTextFile("Frames.txt", WriteFrames(poses));
}

void CopyFrame(int sourceFrame, int targetFrame, int bodyPart) {
  if (!PoseInLibrary(poses, sourceFrame) || !PoseInLibrary(poses, targetFrame)) {
    platform::LogError("CopyFrame: pose " + std::to_string(sourceFrame) + " or " +
                       std::to_string(targetFrame) + " is outside the library");
    return;
  }
  for (int limb = 1; limb <= no_limbs; ++limb) {
    // 0 copies the whole figure, 1 the upper body and 2 the lower. Another number matches no limb,
    // so nothing is copied.
    const bool included = bodyPart == 0 || (bodyPart == 1 && IsUpperBody(limb)) ||
                          (bodyPart == 2 && IsLowerBody(limb));
    if (!included) continue;
    LimbPose value = GetLimbPose(poses, sourceFrame, limb);
    // A partial copy keeps the target's own depth ranks. Ranks brought in for some limbs could
    // equal those of limbs left alone: a copied head at rank 13 would clash with a target hand
    // already at 13.
    if (bodyPart != 0) value.z = poses.frameZ[static_cast<std::size_t>(targetFrame)][limb];
    SetLimbPose(poses, targetFrame, limb, value);
  }
}

void ChangeLimbZ(int f, int limb, int dir) {
  if (!PoseInLibrary(poses, f) || limb < 1 || limb > no_limbs) {
    platform::LogError("ChangeLimbZ: pose " + std::to_string(f) + ", limb " + std::to_string(limb) +
                       " is outside the library");
    return;
  }
  // A limb moves one rank by changing places with its neighbour, so no rank is lost or doubled.
  // Going up from 5, the limb gets 6 and the one that had 6 gets 5.
  auto& z = poses.frameZ[static_cast<std::size_t>(f)];
  // Returns 0 when no limb has the rank, and the callers below then leave the ranks alone. If
  // several share it, the lowest limb number is taken.
  auto firstWithRank = [&z](int rank) {
    for (int l = 1; l <= no_limbs; ++l) {
      if (z[l] == rank) return l;
    }
    return 0;
  };
  int r = z[limb];
  // The sign of dir chooses between this step and the one below, so at most one of them acts, and
  // 0 changes nothing.
  if (const int above = firstWithRank(r + 1); dir > 0 && above > 0 && r < no_limbs) {
    z[above] = r;
    z[limb] = r + 1;
  }
  r = z[limb];
  if (const int below = firstWithRank(r - 1); dir < 0 && below > 0 && r > 1) {
    z[below] = r;
    z[limb] = r - 1;
  }
}

double SmoothTransition(double current, double target, double transition) {
  return SmoothTransition(current, target, ToWhole(transition));
}

LiveLimb SharpTransitionValues(int limb, int f, double pLimbOffsetA, double pOffsetY) {
  LimbPose p;
  if (limb < 1 || limb > no_limbs) {
    platform::LogError("SharpTransition: limb " + std::to_string(limb) + " does not exist");
    // An unknown limb has no neutral pose to fall back on, so a default LiveLimb is returned.
    return {};
  }
  if (PoseInLibrary(poses, f)) {
    p = GetLimbPose(poses, f, limb);
  } else {
    platform::LogError("SharpTransition: pose " + std::to_string(f) +
                       " is outside the library; the neutral pose is shown");
    p = NeutralLimb(limb);
  }
  // The values follow the member order of LiveLimb. The angle offset is added for whichever limb
  // is asked for, the height offset for the hips alone: with pOffsetY at 10, hips at y 5 give 15
  // and a head at y 5 stays at 5.
  return {p.a + pLimbOffsetA, p.x, p.y + (limb == kHips ? pOffsetY : 0), p.s};
}

// The pose source: "base" and "pose" headers, each followed by limb lines that change the
// values the header's parent gives (data/poses/README.md).
namespace {

// The built-in parent that ends each chain. Header refuses it as a name, so a source cannot
// redefine it.
constexpr const char* kNeutralName = "neutral";

// Limb and value were checked when the line was parsed, so ApplyEdit uses them without testing
// again.
struct Edit {
  int limb;
  Value field;
  double value;
};

struct Definition {
  std::string name;
  int number = -1;  // -1: a base, not written to the library
  std::string parent = kNeutralName;
  std::string where;  // "file:line: " of the header
  // Kept in source order, because a later edit of the same field wins and each depth edit works on
  // the ranks left by the one before.
  std::vector<Edit> edits;
};

using WholePose = std::array<LimbPose, no_limbs + 1>;

WholePose NeutralWholePose() {
  // Element 0 stays blank, so limb numbers can be used as indices directly.
  WholePose pose{};
  for (int limb = 1; limb <= no_limbs; ++limb) pose[limb] = NeutralLimb(limb);
  return pose;
}

std::vector<std::string_view> Words(std::string_view line) {
  // Only blanks divide words, so the colon of a header must stand alone: "kick : stand" is three
  // words, but "kick:stand" is one and is refused as a name.
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool IsName(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

// The limb's name as the source writes it: its display name without spaces.
int SourceLimb(std::string_view word) {
  for (int limb = 1; limb <= no_limbs; ++limb) {
    std::string name;
    for (const char* c = kLimbs[static_cast<std::size_t>(limb)].limbName; *c; ++c) {
      if (*c != ' ') name += *c;
    }
    if (word == name) return limb;
  }
  return 0;
}

struct SourceField {
  const char* word;
  Value value;
};
constexpr SourceField kSourceFields[] = {
    {"x", Value::kX},    {"y", Value::kY},      {"depth", Value::kZ},   {"angle", Value::kA},
    {"size", Value::kS}, {"mirror", Value::kD}, {"drawing", Value::kF},
};

bool IsWhole(double v) { return v == std::trunc(v); }

// Why a value cannot stand for this limb's field, or "".
std::string CheckSourceValue(int limb, Value field, double v) {
  // Whole-number fields are stricter here than in Accept: a depth of 2.5 is an error instead of
  // going to ToWhole.
  switch (field) {
    case Value::kZ:
      return IsWhole(v) && v >= 1 && v <= no_limbs ? "" : "a depth rank is a whole number 1 to 13";
    case Value::kD:
      return v == 1 || v == -1 ? "" : "a mirror is 1 or -1";
    case Value::kF: {
      const int last = kLimbs[static_cast<std::size_t>(limb)].drawings;
      if (IsWhole(v) && v >= 1 && v <= last) return "";
      return std::string(kLimbs[static_cast<std::size_t>(limb)].limbName) + " has drawings 1 to " +
             std::to_string(last);
    }
    default:
      return "";
  }
}

// Moves the limb to a depth rank; the limbs between its old and new rank close up, so the
// ranks stay one each.
void MoveToRank(WholePose& pose, int limb, int rank) {
  // Moving a limb from rank 2 to 5 lowers the limbs at 3, 4 and 5 to 2, 3 and 4; moving it from 5
  // to 2 raises those at 2, 3 and 4. The ranks stay distinct only if they were so beforehand.
  const int old = pose[limb].z;
  for (int l = 1; l <= no_limbs; ++l) {
    if (l == limb) continue;
    int& z = pose[l].z;
    if (rank < old && z >= rank && z < old) ++z;
    if (rank > old && z > old && z <= rank) --z;
  }
  pose[limb].z = rank;
}

void ApplyEdit(WholePose& pose, const Edit& e) {
  LimbPose& p = pose[e.limb];
  switch (e.field) {
    case Value::kX:
      p.x = e.value;
      break;
    case Value::kY:
      p.y = e.value;
      break;
    case Value::kA:
      p.a = e.value;
      break;
    case Value::kS:
      p.s = e.value;
      break;
    case Value::kD:
      p.d = ToWhole(e.value);
      break;
    case Value::kF:
      p.f = ToWhole(e.value);
      break;
    case Value::kZ:
      // Depth is the one edit that also changes other limbs, which is why the whole pose is passed
      // in.
      MoveToRank(pose, e.limb, ToWhole(e.value));
      break;
  }
}

class PoseCompiler {
 public:
  PoseCompile Run(const std::vector<PoseSource>& files) {
    // All files are parsed before anything is resolved, so a parent may be defined further down or
    // in a later file.
    for (const PoseSource& file : files) Parse(file);
    // Sized once here and not resized afterwards, because Resolve returns references into it.
    resolved_.assign(definitions_.size(), {});
    state_.assign(definitions_.size(), kUnvisited);
    int highest = kStartFrames;
    for (const Definition& d : definitions_) highest = std::max(highest, d.number);
    out_.library = SizedLibrary(highest);
    // Numbers that no source defines stay neutral.
    for (int f = 0; f <= highest; ++f) SetNeutralPose(out_.library, f);
    for (std::size_t i = 0; i < definitions_.size(); ++i) {
      const WholePose& pose = Resolve(i);
      if (definitions_[i].number < 0) continue;
      for (int limb = 1; limb <= no_limbs; ++limb) {
        SetLimbPose(out_.library, definitions_[i].number, limb, pose[limb]);
      }
      ++out_.authored;
    }
    // The result is moved out of the member, so a compiler object serves for one run.
    return std::move(out_);
  }

 private:
  enum State { kUnvisited, kVisiting, kDone };

  void Error(const std::string& where, const std::string& what) {
    out_.errors.push_back(where + what);
  }

  void Parse(const PoseSource& file) {
    std::string_view text = file.text;
    int line = 0;
    // Starts empty for each file, so limb lines at the top of one cannot fall to the last
    // definition of the file before. Adding a definition may move the vector, but Header then
    // returns a fresh pointer, so this one does not go stale.
    Definition* current = nullptr;
    while (!text.empty()) {
      ++line;
      const std::size_t end = text.find('\n');
      // On a last line without a newline, end is npos and substr takes all that is left.
      std::string_view row = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
      if (const std::size_t hash = row.find('#'); hash != std::string_view::npos) {
        row = row.substr(0, hash);
      }
      const std::vector<std::string_view> words = Words(row);
      if (words.empty()) continue;
      const std::string where = file.name + ":" + std::to_string(line) + ": ";
      if (words[0] == "pose" || words[0] == "base") {
        current = Header(words, where);
      } else if (current == nullptr) {
        Error(where, "limb line before any \"pose\" or \"base\" header");
      } else {
        LimbLine(words, where, *current);
      }
    }
  }

  // "pose NUMBER NAME [: PARENT]" or "base NAME [: PARENT]". A bad header still opens a
  // definition (not written out), so its limb lines are checked too.
  Definition* Header(const std::vector<std::string_view>& words, const std::string& where) {
    const bool isPose = words[0] == "pose";
    const std::size_t nameAt = isPose ? 2 : 1;
    Definition d;
    d.where = where;
    bool ok = true;
    // Counts the words after the name; the min keeps the unsigned subtraction from wrapping on a
    // short header. "pose 5 kick : stand" has 5 words and the name at 2, so 5 - 3 = 2, the colon
    // and the parent.
    const std::size_t rest = words.size() - std::min(words.size(), nameAt + 1);
    if (words.size() <= nameAt || (rest != 0 && rest != 2) ||
        (rest == 2 && words[nameAt + 1] != ":")) {
      Error(where, isPose ? "a pose header is \"pose NUMBER NAME\" or \"pose NUMBER NAME : PARENT\""
                          : "a base header is \"base NAME\" or \"base NAME : PARENT\"");
      scratch_ = d;
      return &scratch_;
    }
    if (isPose) {
      const std::optional<double> number = ParseNumber(words[1]);
      if (!number || !IsWhole(*number) || *number < 0 || *number > kMaxFrames) {
        Error(where, "pose number " + Quoted(words[1]) + " is not a whole number 0 to " +
                         std::to_string(kMaxFrames));
        ok = false;
      } else if (auto seen = numbers_.find(ToWhole(*number)); seen != numbers_.end()) {
        // The stored place ends in ": ", and the last two characters are dropped to fit it into
        // the sentence.
        Error(where, "pose " + std::string(words[1]) + " is already defined at " +
                         seen->second.substr(0, seen->second.size() - 2));
        ok = false;
      } else {
        d.number = ToWhole(*number);
      }
    }
    d.name = std::string(words[nameAt]);
    if (!IsName(d.name) || d.name == kNeutralName) {
      Error(where, "the name " + Quoted(d.name) +
                       " must be letters, digits, '-' or '_' and not \"neutral\"");
      ok = false;
    } else if (auto seen = names_.find(d.name); seen != names_.end()) {
      Error(where, "the name " + Quoted(d.name) + " is already used at " +
                       definitions_[seen->second].where.substr(
                           0, definitions_[seen->second].where.size() - 2));
      ok = false;
    }
    if (rest == 2) d.parent = std::string(words[nameAt + 2]);
    // Tested only now, so that one header can report both a bad number and a bad name.
    if (!ok) {
      scratch_ = d;
      return &scratch_;
    }
    // Registered only once the whole header is good, so a refused one takes up neither its number
    // nor its name.
    if (d.number >= 0) numbers_[d.number] = where;
    // An index rather than a pointer, since push_back may move the definitions. It is taken before
    // the push, when the size equals the place of the new element.
    names_[d.name] = definitions_.size();
    definitions_.push_back(std::move(d));
    return &definitions_.back();
  }

  // "LIMB FIELD VALUE [FIELD VALUE]..."
  void LimbLine(const std::vector<std::string_view>& words, const std::string& where,
                Definition& d) {
    const int limb = SourceLimb(words[0]);
    if (limb == 0) {
      Error(where, "unknown limb " + Quoted(words[0]) +
                       " (Hips, Body, Head, RightThigh, RightShin, LeftThigh, LeftShin, "
                       "RightShoulder, RightForearm, RightHand, LeftShoulder, LeftForearm, "
                       "LeftHand)");
      return;
    }
    // A limb and its pairs always make an odd number of words, three at the least.
    if (words.size() < 3 || words.size() % 2 == 0) {
      Error(where, "a limb line is the limb, then pairs of field and value");
      return;
    }
    for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
      const SourceField* field = nullptr;
      for (const SourceField& f : kSourceFields) {
        if (words[i] == f.word) field = &f;
      }
      if (field == nullptr) {
        Error(where,
              "unknown field " + Quoted(words[i]) + " (x, y, depth, angle, size, mirror, drawing)");
        // Only this pair is dropped; the rest of the line is still checked and stored.
        continue;
      }
      const std::optional<double> value = ParseNumber(words[i + 1]);
      if (!value) {
        Error(where, std::string(field->word) + " " + Quoted(words[i + 1]) + " is not a number");
        continue;
      }
      if (std::string why = CheckSourceValue(limb, field->value, *value); !why.empty()) {
        Error(where, std::string(field->word) + " " + std::string(words[i + 1]) + ": " + why);
        continue;
      }
      d.edits.push_back({limb, field->value, *value});
    }
  }

  const WholePose& Resolve(std::size_t i) {
    // Each definition is worked out once and then reused, however many others name it as their
    // parent.
    if (state_[i] == kDone) return resolved_[i];
    const Definition& d = definitions_[i];
    // Must be set before going to the parent, as it is what stops a loop. If a has parent b and b
    // has parent a, resolving a reaches b, which finds a still being visited, reports the loop and
    // builds on the neutral pose instead; a then builds on b.
    state_[i] = kVisiting;
    WholePose pose = NeutralWholePose();
    if (d.parent != kNeutralName) {
      auto parent = names_.find(d.parent);
      if (parent == names_.end()) {
        Error(d.where, "unknown parent " + Quoted(d.parent) + " of " + Quoted(d.name));
      } else if (state_[parent->second] == kVisiting) {
        Error(d.where, "the parents of " + Quoted(d.name) + " lead back to " + Quoted(d.parent));
      } else {
        pose = Resolve(parent->second);
      }
    }
    // Applied on top of the parent's finished pose, so fields without an edit are inherited.
    for (const Edit& e : d.edits) ApplyEdit(pose, e);
    resolved_[i] = pose;
    state_[i] = kDone;
    return resolved_[i];
  }

  PoseCompile out_;
  std::vector<Definition> definitions_;
  std::map<std::string, std::size_t> names_;
  std::map<int, std::string> numbers_;  // pose number -> "file:line: " of its header
  Definition scratch_;                  // the limb lines of a bad header land here
  std::vector<WholePose> resolved_;
  // Runs parallel to definitions_ and resolved_, with one index for all three.
  std::vector<State> state_;
};

}  // namespace

// A new compiler for each call, so no names or numbers carry over from an earlier one.
PoseCompile CompilePoses(const std::vector<PoseSource>& files) { return PoseCompiler().Run(files); }
