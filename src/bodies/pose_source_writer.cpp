#include "bodies/pose_source_writer.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace {

using WholePose = std::array<LimbPose, no_limbs + 1>;

struct Header {
  std::size_t file = 0;
  std::size_t line = 0;     // index of the header line
  std::size_t bodyEnd = 0;  // one past the last limb line that belongs to it
  int number = -1;          // -1 for a base
  std::string name, parent = "neutral";
};

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string_view> Words(std::string_view line) {
  if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
    line = line.substr(0, hash);
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool IsHeader(const std::vector<std::string_view>& words) {
  return !words.empty() && (words[0] == "pose" || words[0] == "base");
}

// The headers of every file, with the lines of each one's body. Comment and blank lines at the
// end of a body belong to what follows (they describe the next pose).
std::vector<Header> FindHeaders(const std::vector<std::vector<std::string>>& lines) {
  std::vector<Header> headers;
  for (std::size_t f = 0; f < lines.size(); ++f) {
    const std::vector<std::string>& file = lines[f];
    for (std::size_t i = 0; i < file.size(); ++i) {
      const std::vector<std::string_view> words = Words(file[i]);
      if (!IsHeader(words)) continue;
      Header h;
      h.file = f;
      h.line = i;
      const bool pose = words[0] == "pose";
      const std::size_t nameAt = pose ? 2 : 1;
      if (words.size() > nameAt) h.name = std::string(words[nameAt]);
      if (words.size() == nameAt + 3) h.parent = std::string(words[nameAt + 2]);
      if (pose && words.size() > 1) {
        int n = -1;
        auto [end, error] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), n);
        if (error == std::errc() && end == words[1].data() + words[1].size()) h.number = n;
      }
      std::size_t end = i + 1;
      std::size_t lastLimb = i + 1;
      while (end < file.size() && !IsHeader(Words(file[end]))) {
        if (!Words(file[end]).empty()) lastLimb = end + 1;
        ++end;
      }
      h.bodyEnd = lastLimb;
      headers.push_back(h);
    }
  }
  return headers;
}

std::string NumberText(double value) {
  if (value == 0) return "0";
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc()) return "0";
  return std::string(text, end);
}

std::string SourceLimbName(int limb) {
  std::string name;
  for (const char* c = kLimbs[static_cast<std::size_t>(limb)].limbName; *c; ++c) {
    if (*c != ' ') name += *c;
  }
  return name;
}

WholePose PoseOf(const PoseLibrary& library, int f) {
  WholePose pose{};
  for (int limb = 1; limb <= no_limbs; ++limb) {
    pose[static_cast<std::size_t>(limb)] =
        PoseInLibrary(library, f) ? GetLimbPose(library, f, limb) : NeutralLimb(limb);
  }
  return pose;
}

WholePose NeutralPose() {
  WholePose pose{};
  for (int limb = 1; limb <= no_limbs; ++limb)
    pose[static_cast<std::size_t>(limb)] = NeutralLimb(limb);
  return pose;
}

// The same rule as the compiler's: the limbs between the old and the new rank close up.
void MoveToRank(WholePose& pose, int limb, int rank) {
  const int old = pose[static_cast<std::size_t>(limb)].z;
  for (int l = 1; l <= no_limbs; ++l) {
    if (l == limb) continue;
    int& z = pose[static_cast<std::size_t>(l)].z;
    if (rank < old && z >= rank && z < old) ++z;
    if (rank > old && z > old && z <= rank) --z;
  }
  pose[static_cast<std::size_t>(limb)].z = rank;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

std::vector<std::string> PoseDifferenceLines(const WholePose& parent, const WholePose& target) {
  std::vector<std::string> lines;
  for (int limb = 1; limb <= no_limbs; ++limb) {
    const LimbPose& p = parent[static_cast<std::size_t>(limb)];
    const LimbPose& t = target[static_cast<std::size_t>(limb)];
    std::string line;
    const auto add = [&line](const char* field, double a, double b) {
      if (a != b) line += std::string(" ") + field + " " + NumberText(b);
    };
    add("x", p.x, t.x);
    add("y", p.y, t.y);
    add("angle", p.a, t.a);
    add("size", p.s, t.s);
    add("mirror", p.d, t.d);
    add("drawing", p.f, t.f);
    if (!line.empty()) lines.push_back("  " + SourceLimbName(limb) + line);
  }
  // The fewest depth moves found: one limb moved, or the ranks set from the back (each move
  // leaves the ranks behind it alone) or from the front.
  const auto ranksOf = [](const WholePose& pose) {
    std::array<int, no_limbs + 1> z{};
    for (int limb = 1; limb <= no_limbs; ++limb)
      z[static_cast<std::size_t>(limb)] = pose[static_cast<std::size_t>(limb)].z;
    return z;
  };
  const auto want = ranksOf(target);
  std::vector<std::pair<int, int>> best;  // (limb, rank) moves
  bool found = ranksOf(parent) == want;
  for (int limb = 1; limb <= no_limbs && !found; ++limb) {
    WholePose trial = parent;
    MoveToRank(trial, limb, want[static_cast<std::size_t>(limb)]);
    if (ranksOf(trial) == want) {
      best = {{limb, want[static_cast<std::size_t>(limb)]}};
      found = true;
    }
  }
  for (const bool fromBack : {true, false}) {
    if (found && best.size() <= 1) break;
    WholePose current = parent;
    std::vector<std::pair<int, int>> moves;
    for (int k = 1; k <= no_limbs; ++k) {
      const int rank = fromBack ? k : no_limbs + 1 - k;
      for (int limb = 1; limb <= no_limbs; ++limb) {
        if (want[static_cast<std::size_t>(limb)] != rank) continue;
        if (current[static_cast<std::size_t>(limb)].z != rank) {
          moves.emplace_back(limb, rank);
          MoveToRank(current, limb, rank);
        }
        break;
      }
    }
    if (!found || moves.size() < best.size()) best = moves;
    found = true;
  }
  for (const auto& [limb, rank] : best)
    lines.push_back("  " + SourceLimbName(limb) + " depth " + std::to_string(rank));
  return lines;
}

namespace {

// Every definition's value in a source: numbered poses from the library, bases through probe
// poses placed past the library's end. Empty errors on success.
struct Values {
  std::vector<WholePose> of;  // by header, in FindHeaders order
  std::vector<std::string> errors;
};

Values Evaluate(const std::vector<PoseSource>& files, const std::vector<Header>& headers,
                int firstProbe) {
  Values v;
  std::string probe;
  int next = firstProbe;
  std::vector<int> probeOf(headers.size(), -1);
  for (std::size_t k = 0; k < headers.size(); ++k) {
    if (headers[k].number >= 0) continue;
    probeOf[k] = next;
    probe += "pose " + std::to_string(next++) + " probe_" + std::to_string(k) + "_" +
             headers[k].name + " : " + headers[k].name + "\n";
  }
  if (next > kMaxFrames + 1) {
    v.errors.push_back("no room past the library to read the bases");
    return v;
  }
  std::vector<PoseSource> probed = files;
  probed.push_back({"(bases)", probe});
  const PoseCompile compiled = CompilePoses(probed);
  v.errors = compiled.errors;
  for (std::size_t k = 0; k < headers.size(); ++k) {
    const int f = headers[k].number >= 0 ? headers[k].number : probeOf[k];
    v.of.push_back(PoseOf(compiled.library, f));
  }
  return v;
}

// The body brought to `target` with the least change to what its author wrote: a value the
// body sets takes the new value where it stands, a new value joins its limb's line (or a new
// line), and depth moves follow at the end. `now` is what the body gives today.
std::vector<std::string> PatchBody(std::vector<std::string> body, const WholePose& now,
                                   const WholePose& target) {
  struct Field {
    const char* word;
    double LimbPose::*real;
    int LimbPose::*whole;
  };
  static constexpr Field kFields[] = {
      {"x", &LimbPose::x, nullptr},      {"y", &LimbPose::y, nullptr},
      {"angle", &LimbPose::a, nullptr},  {"size", &LimbPose::s, nullptr},
      {"mirror", nullptr, &LimbPose::d}, {"drawing", nullptr, &LimbPose::f},
  };
  const auto value = [](const LimbPose& p, const Field& f) {
    return f.real != nullptr ? p.*f.real : static_cast<double>(p.*f.whole);
  };
  for (int limb = 1; limb <= no_limbs; ++limb) {
    const std::string name = SourceLimbName(limb);
    for (const Field& field : kFields) {
      const double want = value(target[static_cast<std::size_t>(limb)], field);
      if (value(now[static_cast<std::size_t>(limb)], field) == want) continue;
      // The last line of the limb that sets the field, else the last line of the limb.
      int setsIt = -1, ofLimb = -1;
      for (std::size_t i = 0; i < body.size(); ++i) {
        const std::vector<std::string_view> words = Words(body[i]);
        if (words.empty() || words[0] != name) continue;
        ofLimb = static_cast<int>(i);
        for (std::size_t w = 1; w + 1 < words.size(); w += 2)
          if (words[w] == field.word) setsIt = static_cast<int>(i);
      }
      const std::string pair = std::string(field.word) + " " + NumberText(want);
      if (setsIt >= 0) {
        std::string& line = body[static_cast<std::size_t>(setsIt)];
        const std::size_t hash = line.find('#');
        const std::string comment = hash == std::string::npos ? "" : "  " + line.substr(hash);
        const std::vector<std::string_view> words = Words(line);
        std::string rebuilt = "  " + name;
        for (std::size_t w = 1; w + 1 < words.size(); w += 2) {
          const bool it = words[w] == field.word;
          rebuilt += " " + std::string(words[w]) + " " +
                     (it ? NumberText(want) : std::string(words[w + 1]));
        }
        line = rebuilt + comment;
      } else if (ofLimb >= 0 &&
                 body[static_cast<std::size_t>(ofLimb)].find('#') == std::string::npos) {
        body[static_cast<std::size_t>(ofLimb)] += " " + pair;
      } else {
        body.push_back("  " + name + " " + pair);
      }
    }
  }
  // Depth: the moves that take today's ranks to the target's.
  WholePose ranked = now;
  for (int limb = 1; limb <= no_limbs; ++limb)
    ranked[static_cast<std::size_t>(limb)].z = target[static_cast<std::size_t>(limb)].z;
  for (const std::string& line : PoseDifferenceLines(now, ranked)) body.push_back(line);
  return body;
}

}  // namespace

PoseRewrite RewritePoseSource(const std::vector<PoseSource>& files, const PoseLibrary& edited,
                              const std::string& newFileName) {
  PoseRewrite out;
  out.files = files;
  const PoseCompile old = CompilePoses(files);
  if (!old.errors.empty()) {
    out.errors = old.errors;
    return out;
  }
  if (edited.no_frames != old.library.no_frames) {
    out.errors.push_back("the edited library holds poses 0 to " + std::to_string(edited.no_frames) +
                         ", the source 0 to " + std::to_string(old.library.no_frames));
    return out;
  }
  const int firstProbe = edited.no_frames + 1;
  const auto changed = [&](int f) { return PoseOf(edited, f) != PoseOf(old.library, f); };

  std::vector<PoseSource> result = files;
  std::vector<std::vector<std::string>> lines;
  for (const PoseSource& file : files) lines.push_back(SplitLines(file.text));
  std::vector<Header> headers = FindHeaders(lines);

  // What each definition must come out as: a pose as edited, a base as it was, so that the
  // poses built on a base that the edit did not touch keep their lines.
  std::map<std::string, WholePose> targets;
  {
    const Values before = Evaluate(files, headers, firstProbe);
    if (!before.errors.empty()) {
      out.errors = before.errors;
      return out;
    }
    for (std::size_t k = 0; k < headers.size(); ++k) {
      targets[headers[k].name] =
          headers[k].number >= 0 ? PoseOf(edited, headers[k].number) : before.of[k];
    }
  }

  // Poses the source never wrote, now changed: a new pose each, built on the neutral pose.
  std::set<int> defined;
  std::set<std::string> names;
  for (const Header& h : headers) {
    if (h.number >= 0) defined.insert(h.number);
    names.insert(h.name);
  }
  std::vector<std::string> added;
  for (int f = 0; f <= edited.no_frames; ++f) {
    if (defined.count(f) > 0 || !changed(f)) continue;
    std::string name = "edited-" + std::to_string(f);
    while (names.count(name) > 0) name += "x";
    added.push_back("");
    added.push_back("pose " + std::to_string(f) + " " + name);
    for (const std::string& line : PoseDifferenceLines(NeutralPose(), PoseOf(edited, f)))
      added.push_back(line);
    out.added.push_back(f);
  }
  if (!added.empty()) {
    auto target = std::find_if(result.begin(), result.end(),
                               [&](const PoseSource& s) { return s.name == newFileName; });
    if (target == result.end()) {
      result.push_back(
          {newFileName,
           "# Poses first made in the pose editor; move each to its family's file.\n"});
      target = result.end() - 1;
    }
    target->text += Joined(added);
  }

  // Each round rewrites, relative to its parent as it now comes out, every definition that does
  // not come out as it must; a round fixes at least one more step down every chain of parents.
  std::set<int> rewritten;
  std::map<std::string, int> patched;  // times each definition was corrected
  for (int round = 0;; ++round) {
    lines.clear();
    for (const PoseSource& file : result) lines.push_back(SplitLines(file.text));
    headers = FindHeaders(lines);
    const Values now = Evaluate(result, headers, firstProbe);
    if (!now.errors.empty()) {
      out.errors = now.errors;
      break;
    }
    std::map<std::string, std::size_t> byName;
    for (std::size_t k = 0; k < headers.size(); ++k) byName[headers[k].name] = k;
    struct Replacement {
      std::size_t from, to;
      std::vector<std::string> body;
    };
    std::vector<std::vector<Replacement>> replacements(result.size());
    bool any = false;
    for (std::size_t k = 0; k < headers.size(); ++k) {
      const Header& h = headers[k];
      auto want = targets.find(h.name);
      if (want == targets.end() || now.of[k] == want->second) continue;
      // A parent that is still to be set right goes first: its children may then need nothing.
      if (const auto parent = byName.find(h.parent); parent != byName.end()) {
        const auto parentWant = targets.find(h.parent);
        if (parentWant != targets.end() && now.of[parent->second] != parentWant->second) {
          any = true;
          continue;
        }
      }
      // The author's lines are kept and corrected; should that not settle, the body is
      // written afresh from its parent.
      std::vector<std::string> body;
      if (++patched[h.name] <= 2) {
        const std::vector<std::string>& file = lines[h.file];
        body.assign(file.begin() + static_cast<std::ptrdiff_t>(h.line + 1),
                    file.begin() + static_cast<std::ptrdiff_t>(h.bodyEnd));
        body = PatchBody(std::move(body), now.of[k], want->second);
      } else {
        const auto parent = byName.find(h.parent);
        const WholePose from = parent == byName.end() ? NeutralPose() : now.of[parent->second];
        body = PoseDifferenceLines(from, want->second);
      }
      replacements[h.file].push_back({h.line + 1, h.bodyEnd, std::move(body)});
      if (h.number >= 0) rewritten.insert(h.number);
      any = true;
    }
    if (!any) break;
    if (round > no_limbs * 4 + static_cast<int>(headers.size())) {
      out.errors.push_back("the poses' parents do not settle; the source is left as it was");
      break;
    }
    for (std::size_t f = 0; f < result.size(); ++f) {
      std::vector<Replacement>& list = replacements[f];
      if (list.empty()) continue;
      std::vector<std::string>& file = lines[f];
      std::sort(list.begin(), list.end(),
                [](const Replacement& a, const Replacement& b) { return a.from > b.from; });
      for (const Replacement& r : list) {
        file.erase(file.begin() + static_cast<std::ptrdiff_t>(r.from),
                   file.begin() + static_cast<std::ptrdiff_t>(r.to));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(r.from), r.body.begin(),
                    r.body.end());
      }
      result[f].text = Joined(file);
    }
  }

  // The proof: the rewritten source compiles to the edited library, pose for pose.
  if (out.errors.empty()) {
    const PoseCompile check = CompilePoses(result);
    out.errors = check.errors;
    for (int f = 0; f <= edited.no_frames && check.errors.empty(); ++f) {
      if (PoseOf(check.library, f) != PoseOf(edited, f))
        out.errors.push_back("pose " + std::to_string(f) + " would not come out as edited");
    }
  }
  if (!out.errors.empty()) {
    out.added.clear();
    return out;
  }
  for (const int f : rewritten) {
    if (std::find(out.added.begin(), out.added.end(), f) == out.added.end())
      out.rewritten.push_back(f);
  }
  out.files = std::move(result);
  return out;
}
