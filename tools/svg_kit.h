// What the small art programs share: numbers as compact SVG text, an SVG builder, the ink
// outline, a repeatable scatter, and writing a symbol folder (manifest + one SVG per drawing).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace svg_kit {

namespace fs = std::filesystem;

inline constexpr const char* kInk = "#111111";  // outlines
inline constexpr double kOutline = 3;           // outline width, design units

// Two decimals at most, trailing zeros dropped: small files that never change by themselves.
inline std::string Num(double v) {
  if (std::abs(v) < 0.005) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// A repeatable sequence for stars and lit windows, so the output never changes by itself.
struct Scatter {
  std::uint32_t state;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  }
};

struct Svg {
  double w, h;
  std::ostringstream body;
  Svg(double width, double height) : w(width), h(height) {}
  Svg& Rect(double x, double y, double rw, double rh, const std::string& fill,
            const std::string& extra = "") {
    body << "<rect x=\"" << Num(x) << "\" y=\"" << Num(y) << "\" width=\"" << Num(rw)
         << "\" height=\"" << Num(rh) << "\" fill=\"" << fill << "\" " << extra << "/>\n";
    return *this;
  }
  Svg& Circle(double cx, double cy, double r, const std::string& fill,
              const std::string& extra = "") {
    body << "<circle cx=\"" << Num(cx) << "\" cy=\"" << Num(cy) << "\" r=\"" << Num(r)
         << "\" fill=\"" << fill << "\" " << extra << "/>\n";
    return *this;
  }
  Svg& Path(const std::string& d, const std::string& attributes) {
    body << "<path d=\"" << d << "\" " << attributes << "/>\n";
    return *this;
  }
  Svg& Raw(const std::string& text) {
    body << text << "\n";
    return *this;
  }
  std::string Text() const {
    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(w) << "\" height=\"" << Num(h)
      << "\" viewBox=\"0 0 " << Num(w) << " " << Num(h) << "\">\n"
      << body.str() << "</svg>\n";
    return s.str();
  }
};

// Stroke attributes of the ink outline.
inline std::string Ink(double width = kOutline) {
  return "stroke=\"" + std::string(kInk) + "\" stroke-width=\"" + Num(width) +
         "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

inline bool WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) std::fprintf(stderr, "could not write %s\n", path.string().c_str());
  return static_cast<bool>(out);
}

struct SubClip {
  std::string name, className;
  double x, y;
  int frame;
};

// One entry of a manifest's "subclips" list, for any sub-clip record with a name, class,
// position, frame and the parent frames it shows on (`onFrames`, empty for all); `num` writes
// the position as the program's drawings write numbers.
template <class Clip, class NumFn>
void WriteSubClipEntry(std::ostream& m, const Clip& s, bool first, NumFn num) {
  m << (first ? "" : ",") << "\n    {\"name\": \"" << s.name << "\", \"class\": \"" << s.className
    << "\", \"position\": [" << num(s.x) << ", " << num(s.y) << "], \"frame\": " << s.frame;
  if (!s.onFrames.empty()) {
    m << ", \"onFrames\": [";
    for (size_t k = 0; k < s.onFrames.size(); ++k) m << (k ? ", " : "") << s.onFrames[k];
    m << "]";
  }
  m << "}";
}

// A symbol folder written afresh: `frames` names each frame's drawing file (frames may share
// one), `drawings` holds each file once.
inline bool WriteSymbol(const fs::path& artDir, const std::string& className, double pivotX,
                        double pivotY, double w, double h, const std::vector<std::string>& frames,
                        const std::vector<std::pair<std::string, const Svg*>>& drawings,
                        const std::vector<SubClip>& subClips = {}) {
  const fs::path dir = artDir / className;
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  bool ok = true;
  for (const auto& [file, svg] : drawings) ok = WriteFile(dir / file, svg->Text()) && ok;
  std::ostringstream m;
  m << "{\n  \"pivot\": [" << Num(pivotX) << ", " << Num(pivotY) << "],\n  \"size\": [" << Num(w)
    << ", " << Num(h) << "],\n  \"frames\": [";
  for (std::size_t i = 0; i < frames.size(); ++i) m << (i ? ", " : "") << "\"" << frames[i] << "\"";
  m << "],\n  \"subclips\": [";
  for (std::size_t i = 0; i < subClips.size(); ++i) {
    const SubClip& s = subClips[i];
    m << (i ? "," : "") << "\n    {\"name\": \"" << s.name << "\", \"class\": \"" << s.className
      << "\", \"position\": [" << Num(s.x) << ", " << Num(s.y) << "], \"frame\": " << s.frame
      << "}";
  }
  m << (subClips.empty() ? "" : "\n  ") << "]\n}\n";
  return WriteFile(dir / "symbol.json", m.str()) && ok;
}

// The common case: one drawing per frame, named 1.svg, 2.svg, ..., sized as the first.
inline bool WriteSymbol(const fs::path& artDir, const std::string& className, double pivotX,
                        double pivotY, const std::vector<const Svg*>& frames,
                        const std::vector<SubClip>& subClips = {}) {
  std::vector<std::string> names;
  std::vector<std::pair<std::string, const Svg*>> drawings;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    names.push_back(std::to_string(i + 1) + ".svg");
    drawings.emplace_back(names.back(), frames[i]);
  }
  const double w = frames.empty() ? 0 : frames[0]->w, h = frames.empty() ? 0 : frames[0]->h;
  return WriteSymbol(artDir, className, pivotX, pivotY, w, h, names, drawings, subClips);
}

}  // namespace svg_kit
