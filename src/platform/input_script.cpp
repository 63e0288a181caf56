/*
 * Reads a text script of input events and plays it back tick by tick. A line is a tick, a verb and
 * its arguments, as in "12 press 300 200"; ParseInputScript turns good lines into Scripted
 * records, logs and skips bad ones, and sorts the rest by tick. QueueScriptedEvents then walks the
 * records with a cursor and feeds those due to the input queue functions. The one Script behind
 * both is replaced whole by a new parse or load, so it holds one script at a time.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/app_files.h"
#include "platform/input.h"
#include "platform/log.h"

namespace platform {
namespace {

enum class Op {
  kPress,
  kMove,
  kRelease,
  kKey,
  kPadAdd,
  kPadRemove,
  kPadAxis,
  kPadButton,
  kTouch,
  kFocus,
  kTilt,
  kText,
  kQuit
};

// One parsed line; which fields count depends on op. a and b are X and Y for the mouse and touch,
// a alone is an axis level, and tilt fills all three.
struct Scripted {
  long long tick = 0;
  Op op = Op::kQuit;
  std::string name;  // key, control, device name or text
  int id = 0;
  double a = 0, b = 0, c = 0;
  bool flag = false;  // key down, button down, focus gained
};

struct Script {
  std::vector<Scripted> lines;  // in tick order, file order within a tick
  size_t next = 0;              // the first line not queued yet
};

Script& TheScript() {
  static Script script;
  return script;
}

constexpr std::array<std::string_view, 6> kAxes = {"leftx",  "lefty",       "rightx",
                                                   "righty", "lefttrigger", "righttrigger"};
constexpr std::array<std::string_view, 15> kButtons = {"a",
                                                       "b",
                                                       "x",
                                                       "y",
                                                       "back",
                                                       "guide",
                                                       "start",
                                                       "leftstick",
                                                       "rightstick",
                                                       "leftshoulder",
                                                       "rightshoulder",
                                                       "dpup",
                                                       "dpdown",
                                                       "dpleft",
                                                       "dpright"};

// Bounds of what a script may say: far past the stage, a finger count no hand reaches, an
// acceleration of ten times gravity (m/s²).
constexpr double kMaxCoordinate = 10000;
constexpr int kMaxPadId = 9999;
constexpr double kMaxTilt = 100;
// The numbers in these two messages are written out, so they must be changed along with
// kMaxCoordinate and kMaxPadId.
const std::string kExpectedPoint = "expected two numbers X Y, each within 10000 of 0";
const std::string kExpectedPad = "expected a controller id (0 to 9999)";

// The carriage return counts as a blank so that lines ending in CR LF read the same.
bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

// Splits off the next word; `rest` keeps what follows, its leading blanks removed.
std::string_view NextWord(std::string_view* rest) {
  // The words are views into the script text, so ParseEvent copies what a Scripted keeps. A
  // leading blank would give an empty word, which is why ParseInputScript strips it first.
  std::string_view& r = *rest;
  size_t i = 0;
  while (i < r.size() && !IsSpace(r[i])) ++i;
  std::string_view word = r.substr(0, i);
  while (i < r.size() && IsSpace(r[i])) ++i;
  r.remove_prefix(i);
  return word;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool ParseLong(std::string_view s, long long* out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  // The whole word must be the number: 12x stops early and fails, and a value too big for long
  // long sets ec.
  return ec == std::errc() && end == s.data() + s.size();
}

// A whole number in [low, high].
bool ParseId(std::string_view s, int* out, int low, int high) {
  long long v = 0;
  // Compared as long long before the cast, so a huge number is refused rather than wrapped into
  // range.
  if (!ParseLong(s, &v) || v < low || v > high) return false;
  *out = static_cast<int>(v);
  return true;
}

bool ParseReal(std::string_view s, double* out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  // from_chars accepts inf and nan as numbers; neither can be a position or a level.
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(*out);
}

// Reads the reals of the rest of the line; exactly `count` of them, each within `limit` of 0,
// or fails.
bool ParseReals(std::string_view rest, int count, double limit, double* out) {
  for (int i = 0; i < count; ++i) {
    if (!ParseReal(NextWord(&rest), &out[i]) || std::fabs(out[i]) > limit) return false;
  }
  return rest.empty();
}

// The line up to a comment: "#" where a word may begin (at the start or after a blank).
std::string_view BeforeComment(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    // A # inside a word stays: "text a#b" types a#b, while "text a #b" types only a.
    if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) return line.substr(0, i);
  }
  return line;
}

template <size_t N>
bool OneOf(const std::array<std::string_view, N>& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// One line after its tick. Empty result: fine; otherwise why the line is refused.
std::string ParseEvent(std::string_view rest, Scripted* s) {
  // Fields of s may be filled before a later check fails; the caller throws s away on a refusal.
  const std::string_view verb = NextWord(&rest);
  double v[3] = {0, 0, 0};
  if (verb == "press" || verb == "move" || verb == "release") {
    if (!ParseReals(rest, 2, kMaxCoordinate, v)) return kExpectedPoint;
    s->op = verb == "press" ? Op::kPress : verb == "move" ? Op::kMove : Op::kRelease;
    s->a = v[0];
    s->b = v[1];
    return "";
  }
  if (verb == "key") {
    // Key names may hold spaces ("Left Shift"): the state is the last word.
    const size_t cut = rest.find_last_of(" \t");
    if (cut == std::string_view::npos) return "expected a key name and down or up";
    const std::string_view state = rest.substr(cut + 1);
    if (state != "down" && state != "up") return "expected down or up after the key name";
    s->op = Op::kKey;
    // With "Left Shift down" the cut falls before down and leaves Left Shift. TrimRight covers
    // several blanks in between.
    s->name = std::string(TrimRight(rest.substr(0, cut)));
    s->flag = state == "down";
    return "";
  }
  if (verb == "pad") {
    const std::string_view what = NextWord(&rest);
    if (what == "add") {
      if (!ParseId(NextWord(&rest), &s->id, 0, kMaxPadId)) return kExpectedPad;
      if (rest.empty()) return "expected a controller name";
      s->op = Op::kPadAdd;
      s->name = std::string(rest);
      return "";
    }
    if (what == "remove") {
      if (!ParseId(NextWord(&rest), &s->id, 0, kMaxPadId) || !rest.empty()) return kExpectedPad;
      s->op = Op::kPadRemove;
      return "";
    }
    // Neither add nor remove: the word must be the id itself, as in "pad 3 leftx -0.5".
    if (!ParseId(what, &s->id, 0, kMaxPadId)) {
      return "expected add, remove or a controller id (0 to " + std::to_string(kMaxPadId) + ")";
    }
    const std::string_view control = NextWord(&rest);
    const std::string_view value = NextWord(&rest);
    if (!rest.empty() || !ParseReal(value, &v[0])) return "expected a control and a value";
    s->name = std::string(control);
    if (OneOf(kAxes, control)) {
      if (v[0] < -1 || v[0] > 1) return "axis value outside -1..1";
      s->op = Op::kPadAxis;
      s->a = v[0];
      return "";
    }
    if (OneOf(kButtons, control)) {
      if (v[0] != 0 && v[0] != 1) return "button value must be 0 or 1";
      s->op = Op::kPadButton;
      s->flag = v[0] == 1;
      return "";
    }
    return "unknown controller control \"" + std::string(control) + "\"";
  }
  if (verb == "touch") {
    // Fingers are 1 and up: touch 0 is the mouse, which press, move and release drive.
    const std::string_view phase = NextWord(&rest);
    if (phase != "begin" && phase != "move" && phase != "end") {
      return "expected begin, move or end after touch";
    }
    if (!ParseId(NextWord(&rest), &s->id, 1, input::kMaxTouchId)) {
      return "expected a finger id (1 to " + std::to_string(input::kMaxTouchId) + ")";
    }
    if (!ParseReals(rest, 2, kMaxCoordinate, v)) return kExpectedPoint;
    s->op = Op::kTouch;
    // The phase travels in name, as one Op serves all three; Run turns it back into an InputKind.
    s->name = std::string(phase);
    s->a = v[0];
    s->b = v[1];
    return "";
  }
  if (verb == "focus") {
    const std::string_view state = NextWord(&rest);
    if (!rest.empty() || (state != "lost" && state != "gained")) return "expected lost or gained";
    s->op = Op::kFocus;
    s->flag = state == "gained";
    return "";
  }
  if (verb == "tilt") {
    if (!ParseReals(rest, 3, kMaxTilt, v)) {
      return "expected three numbers X Y Z, each within " + std::to_string(int(kMaxTilt)) + " of 0";
    }
    s->op = Op::kTilt;
    s->a = v[0];
    s->b = v[1];
    s->c = v[2];
    return "";
  }
  if (verb == "text") {
    if (rest.empty()) return "expected the text";
    s->op = Op::kText;
    s->name = std::string(rest);
    return "";
  }
  if (verb == "quit") {
    if (!rest.empty()) return "quit takes nothing after it";
    s->op = Op::kQuit;
    return "";
  }
  return verb.empty() ? "expected an event after the tick"
                      : "unknown event \"" + std::string(verb) + "\"";
}

// The queue functions still apply their own checks when a line is played: a control for a
// controller not yet added parses well but is logged and dropped at this point, and text is
// dropped while text input is off.
void Run(const Scripted& s) {
  switch (s.op) {
    case Op::kPress:
      // The last argument makes the scripted mouse act as touch 0 too, from press through move to
      // release.
      input::QueueMouseButton(true, s.a, s.b, true);
      break;
    case Op::kMove:
      input::QueueMouseMove(s.a, s.b, true);
      break;
    case Op::kRelease:
      input::QueueMouseButton(false, s.a, s.b, true);
      break;
    case Op::kKey:
      input::QueueKey(s.name, s.flag);
      break;
    case Op::kPadAdd:
      input::AddController(s.id, s.name);
      break;
    case Op::kPadRemove:
      input::RemoveController(s.id);
      break;
    case Op::kPadAxis:
      input::QueueControllerAxis(s.id, s.name, s.a);
      break;
    case Op::kPadButton:
      input::QueueControllerButton(s.id, s.name, s.flag);
      break;
    case Op::kTouch:
      input::QueueTouch(s.name == "begin"  ? InputKind::kTouchBegin
                        : s.name == "move" ? InputKind::kTouchMove
                                           : InputKind::kTouchEnd,
                        s.id, s.a, s.b);
      break;
    case Op::kFocus:
      input::QueueFocus(s.flag);
      break;
    case Op::kTilt:
      input::QueueTilt(s.a, s.b, s.c);
      break;
    case Op::kText:
      input::QueueText(s.name);
      break;
    case Op::kQuit:
      input::QueueQuit();
      break;
  }
}

}  // namespace

int ParseInputScript(std::string_view text, const std::string& name) {
  ClearInputScript();
  std::vector<Scripted> lines;
  int number = 0;
  while (!text.empty()) {
    // Counted before blank and comment lines are skipped, so the number in a message is the line's
    // place in the text.
    ++number;
    // find gives npos on a last line without a newline; min then takes all that is left, and keeps
    // end + 1 below from overflowing.
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view rest = TrimRight(BeforeComment(text.substr(0, end)));
    text.remove_prefix(std::min(end + 1, text.size()));
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    if (rest.empty()) continue;
    Scripted s;
    std::string problem;
    // NextWord has moved rest past the tick by the time ParseEvent sees it. A tick of 0 is refused
    // as well as a missing one.
    if (!ParseLong(NextWord(&rest), &s.tick) || s.tick < 1) {
      problem = "expected a tick (1 or more) at the start";
    } else {
      problem = ParseEvent(rest, &s);
    }
    if (!problem.empty()) {
      LogError(name + ":" + std::to_string(number) + ": " + problem + "; line skipped");
      continue;
    }
    lines.push_back(std::move(s));
  }
  // The cursor in QueueScriptedEvents needs tick order. The sort is stable, so a press and release
  // on the same tick play in the order written.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const Scripted& l, const Scripted& r) { return l.tick < r.tick; });
  const int count = static_cast<int>(lines.size());
  TheScript().lines = std::move(lines);
  return count;
}

bool LoadInputScript(const std::string& path) {
  // Cleared before reading, so a failed read leaves no script rather than the previous one.
  ClearInputScript();
  std::string text, reason;
  if (!ReadWholeFile(path, &text, &reason)) {
    LogError("input script: cannot read " + path + ": " + reason);
    return false;
  }
  ParseInputScript(text, path);
  // True means the file was read, even if some of its lines were refused.
  return true;
}

void ClearInputScript() { TheScript() = {}; }

namespace input {

void QueueScriptedEvents(long long tick) {
  Script& script = TheScript();
  // Lines at or before tick are due, so skipped ticks are caught up: after tick 4, a call with 7
  // queues those of 5, 6 and 7. next has moved on before Run is entered, so a line is queued once.
  while (script.next < script.lines.size() && script.lines[script.next].tick <= tick) {
    Run(script.lines[script.next++]);
  }
}

}  // namespace input
}  // namespace platform
