// Drawing helpers of make_limb_art: points, smooth outlines, one SVG canvas per frame and the
// symbol writer that shares identical frames between frame numbers. Included by make_limb_art.cpp.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "svg_kit.h"

namespace limbart {

namespace fs = std::filesystem;

// Palette (docs/art.md): ink outlines, neutral light tones that the game's tints colour, and a
// light skin tone for bare skin, so that a skin tint of (1, 1, 1) already reads as skin.
constexpr const char* kInk = "#111111";
constexpr const char* kLight = "#f2f2f2";      // cloth base
constexpr const char* kPale = "#e0e0e0";       // a second cloth tone
constexpr const char* kShade = "#cfcfcf";      // shading
constexpr const char* kDeep = "#b4b4b4";       // deep shading, metal bands
constexpr const char* kWhite = "#ffffff";      // highlights, eye whites
constexpr const char* kDark = "#3a3a3a";       // irises, mouth insides
constexpr const char* kSkin = "#f2ceb2";       // bare skin base
constexpr const char* kSkinShade = "#cfae96";  // shading on skin, in kShade's ratio to kLight
constexpr const char* kSkinDeep = "#b39883";   // creases on skin, in kDeep's ratio to kLight
constexpr double kOutline = 3;                 // silhouettes
constexpr double kFine = 2;                    // small parts: hands, faces
constexpr double kDetail = 1.3;                // interior lines

// The shading and crease tones that go with a base fill, so skin shades stay warm.
inline const char* ShadeOf(std::string_view fill) { return fill == kSkin ? kSkinShade : kShade; }
inline const char* DeepOf(std::string_view fill) { return fill == kSkin ? kSkinDeep : kDeep; }

struct Pt {
  double x = 0, y = 0;
  bool sharp = false;  // a corner: the outline does not round it
};
inline Pt S(double x, double y) { return {x, y, true}; }

// The tool's own repeatable sequence: variety that stays the same on every run.
struct Rng {
  std::uint32_t state;
  explicit Rng(std::uint32_t seed) : state(seed * 2654435761u + 12345u) { Next(); }
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  }
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
  int Pick(int n) { return std::min(n - 1, static_cast<int>(Next() * n)); }
};

inline std::string Num(double v) {
  if (std::abs(v) < 0.005) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

inline std::string P2(const Pt& p) { return Num(p.x) + " " + Num(p.y); }

// A closed (or open) outline through the points, rounded between them (Catmull-Rom as cubic
// curves) except at sharp points.
inline std::string Smooth(const std::vector<Pt>& p, bool closed = true) {
  const int n = static_cast<int>(p.size());
  if (n < 2) return "";
  std::string d = "M" + P2(p[0]);
  const int segments = closed ? n : n - 1;
  auto at = [&](int i) -> const Pt& {
    if (closed) return p[static_cast<size_t>((i % n + n) % n)];
    return p[static_cast<size_t>(std::clamp(i, 0, n - 1))];
  };
  for (int i = 0; i < segments; ++i) {
    const Pt &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
    Pt c1 = p1, c2 = p2;
    if (!p1.sharp) c1 = {p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
    if (!p2.sharp) c2 = {p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
    d += "C" + P2(c1) + " " + P2(c2) + " " + P2(p2);
  }
  if (closed) d += "Z";
  return d;
}

inline std::string Poly(const std::vector<Pt>& p, bool closed = true) {
  std::string d;
  for (size_t i = 0; i < p.size(); ++i) d += (i ? "L" : "M") + P2(p[i]);
  if (closed) d += "Z";
  return d;
}

// Moves, scales and mirrors point lists (x mirrored about 0).
inline std::vector<Pt> Xf(std::vector<Pt> p, double dx, double dy, double sx = 1, double sy = 1) {
  for (Pt& q : p) q = {q.x * sx + dx, q.y * sy + dy, q.sharp};
  return p;
}

inline std::vector<Pt> EllipsePts(double cx, double cy, double rx, double ry, int n = 8) {
  std::vector<Pt> p;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return p;
}

// The drawing's box in the limb's own space: the pivot (the joint) is the origin.
struct Box {
  double left, top, right, bottom;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

// One frame's drawing, written in the limb's own space.
class Canvas {
 public:
  // A filled shape with an ink outline (width 0: no outline).
  Canvas& Fill(const std::string& d, const std::string& fill, double outline = kOutline) {
    s_ << "<path d=\"" << d << "\" fill=\"" << fill << "\"";
    if (outline > 0) {
      s_ << " stroke=\"" << kInk << "\" stroke-width=\"" << Num(outline)
         << "\" stroke-linejoin=\"round\"";
    }
    s_ << "/>";
    return *this;
  }
  // An open line: creases, seams, strands.
  Canvas& Line(const std::string& d, double width = kDetail, const std::string& colour = kInk) {
    s_ << "<path d=\"" << d << "\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\""
       << Num(width) << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    return *this;
  }
  Canvas& Dot(double x, double y, double r, const std::string& fill, double outline = 0) {
    s_ << "<circle cx=\"" << Num(x) << "\" cy=\"" << Num(y) << "\" r=\"" << Num(r) << "\" fill=\""
       << fill << "\"";
    if (outline > 0) s_ << " stroke=\"" << kInk << "\" stroke-width=\"" << Num(outline) << "\"";
    s_ << "/>";
    return *this;
  }
  // Mirrors everything drawn after this call about x = 0 until Unmirror.
  Canvas& Mirror() {
    s_ << "<g transform=\"scale(-1 1)\">";
    return *this;
  }
  Canvas& Unmirror() {
    s_ << "</g>";
    return *this;
  }
  bool Empty() const { return s_.str().empty(); }
  std::string Svg(const Box& b) const {
    if (Empty()) return "";
    std::ostringstream o;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(b.Width()) << "\" height=\""
      << Num(b.Height()) << "\" viewBox=\"0 0 " << Num(b.Width()) << " " << Num(b.Height())
      << "\">\n<g transform=\"translate(" << Num(-b.left) << " " << Num(-b.top) << ")\">"
      << s_.str() << "</g>\n</svg>\n";
    return o.str();
  }

 private:
  std::ostringstream s_;
};

struct SubClip {
  std::string name, className;
  int frame = 1;
  double x = 0, y = 0;
  std::vector<int> onFrames = {};  // the parent frames it shows on; empty: all
};

// A symbol being written: frame n is frames[n - 1], an empty text being an empty frame.
struct SymbolArt {
  std::string className;
  Box box{};
  std::vector<std::string> frames;
  std::vector<SubClip> subClips;
  void SetFrame(int n, const std::string& svg) {
    if (static_cast<int>(frames.size()) < n) frames.resize(static_cast<size_t>(n));
    frames[static_cast<size_t>(n - 1)] = svg;
  }
};

inline std::uintmax_t g_bytesWritten = 0;
inline int g_filesWritten = 0;

inline bool WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    std::fprintf(stderr, "make_limb_art: could not write %s\n", path.string().c_str());
    return false;
  }
  g_bytesWritten += text.size();
  ++g_filesWritten;
  return true;
}

// Writes the symbol's folder afresh: identical frames share one file, empty frames share an
// empty drawing, so a bank of hundreds of frames stays a handful of files.
inline bool WriteSymbol(const fs::path& artDir, const SymbolArt& art) {
  const fs::path dir = artDir / art.className;
  std::error_code ec;
  if (fs::exists(dir, ec)) {
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      const std::string ext = entry.path().extension().string();
      if (ext == ".svg" || entry.path().filename() == "symbol.json") fs::remove(entry.path(), ec);
    }
  }
  fs::create_directories(dir, ec);
  bool ok = true;
  std::map<std::string, std::string> fileOf;  // drawing text -> file name
  std::vector<std::string> names;
  for (size_t i = 0; i < art.frames.size(); ++i) {
    const std::string& text = art.frames[i];
    auto it = fileOf.find(text);
    if (it == fileOf.end()) {
      const std::string name = text.empty() ? "empty.svg" : std::to_string(i + 1) + ".svg";
      const std::string body =
          text.empty()
              ? "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(art.box.Width()) +
                    "\" height=\"" + Num(art.box.Height()) + "\" viewBox=\"0 0 " +
                    Num(art.box.Width()) + " " + Num(art.box.Height()) + "\"/>\n"
              : text;
      ok = WriteText(dir / name, body) && ok;
      it = fileOf.emplace(text, name).first;
    }
    names.push_back(it->second);
  }
  std::ostringstream m;
  m << "{\n  \"pivot\": [" << Num(-art.box.left) << ", " << Num(-art.box.top) << "],\n  \"size\": ["
    << Num(art.box.Width()) << ", " << Num(art.box.Height()) << "],\n  \"frames\": [";
  for (size_t i = 0; i < names.size(); ++i) {
    m << (i ? (i % 10 ? ", " : ",\n    ") : "") << "\"" << names[i] << "\"";
  }
  m << "],\n  \"subclips\": [";
  for (size_t i = 0; i < art.subClips.size(); ++i)
    svg_kit::WriteSubClipEntry(m, art.subClips[i], i == 0, [](double v) { return Num(v); });
  m << (art.subClips.empty() ? "" : "\n  ") << "]\n}\n";
  return WriteText(dir / "symbol.json", m.str()) && ok;
}

}  // namespace limbart

namespace limbart {

// Points along the rounded outline Smooth draws (for measuring a shape's width at a height).
inline std::vector<Pt> Dense(const std::vector<Pt>& p, int steps = 8) {
  const int n = static_cast<int>(p.size());
  std::vector<Pt> out;
  auto at = [&](int i) -> const Pt& { return p[static_cast<size_t>((i % n + n) % n)]; };
  for (int i = 0; i < n; ++i) {
    const Pt &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
    Pt c1 = p1, c2 = p2;
    if (!p1.sharp) c1 = {p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
    if (!p2.sharp) c2 = {p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
    for (int k = 0; k < steps; ++k) {
      const double t = static_cast<double>(k) / steps, u = 1 - t;
      out.push_back(
          {u * u * u * p1.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p2.x,
           u * u * u * p1.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p2.y});
    }
  }
  return out;
}

// The leftmost and rightmost x of a closed outline at height y; false when it misses.
inline bool Span(const std::vector<Pt>& dense, double y, double* xl, double* xr) {
  bool hit = false;
  const size_t n = dense.size();
  for (size_t i = 0; i < n; ++i) {
    const Pt& a = dense[i];
    const Pt& b = dense[(i + 1) % n];
    if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y)) {
      const double x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
      if (!hit) *xl = *xr = x;
      *xl = std::min(*xl, x);
      *xr = std::max(*xr, x);
      hit = true;
    }
  }
  return hit;
}

// A piece of cloth wrapped round a shape between two heights: its sides follow the shape,
// a little outside it; the hems sag by topSag and bottomSag (positive: downward in the middle).
inline std::vector<Pt> Wrap(const std::vector<Pt>& shape, double y1, double y2, double out = 0.8,
                            double topSag = 0, double bottomSag = 0) {
  const std::vector<Pt> dense = Dense(shape);
  std::vector<Pt> left, right;
  const int steps = std::max(2, static_cast<int>(std::abs(y2 - y1) / 4) + 1);
  for (int i = 0; i <= steps; ++i) {
    const double y = y1 + (y2 - y1) * i / steps;
    double xl = 0, xr = 0;
    if (!Span(dense, y, &xl, &xr)) continue;
    left.push_back({xl - out, y});
    right.push_back({xr + out, y});
  }
  std::vector<Pt> p;
  if (left.size() < 2) return p;
  const Pt tl = left.front(), tr = right.front(), bl = left.back(), br = right.back();
  // Top hem, left to right, then down the right side, bottom hem right to left, up the left.
  p.push_back(S(tl.x, tl.y));
  p.push_back({(tl.x + tr.x) / 2, (tl.y + tr.y) / 2 + topSag});
  for (size_t i = 0; i < right.size(); ++i) {
    Pt q = right[i];
    q.sharp = i == 0 || i + 1 == right.size();
    p.push_back(q);
  }
  p.push_back({(bl.x + br.x) / 2, (bl.y + br.y) / 2 + bottomSag});
  for (size_t i = left.size() - 1; i >= 1; --i) {
    Pt q = left[i];
    q.sharp = i + 1 == left.size();
    p.push_back(q);
  }
  return p;
}

// A line straight across the shape at height y (seams, hems, stripes), sagging in the middle.
inline std::string Across(const std::vector<Pt>& shape, double y, double sag = 0, double in = 0.5) {
  double xl = 0, xr = 0;
  if (!Span(Dense(shape), y, &xl, &xr)) return "";
  return Smooth({{xl + in, y}, {(xl + xr) / 2, y + sag}, {xr - in, y}}, false);
}

}  // namespace limbart
