// Drawing helpers of make_backgrounds: a canvas per frame, comic primitives (ink-outlined flat
// shapes, halftone dots, block lettering) and the symbol writer. Included by make_backgrounds.cpp.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "lettering.h"
#include "svg_kit.h"

namespace bgart {

namespace fs = std::filesystem;

constexpr const char* kInk = "#111111";
constexpr double kOutline = 3;  // design units, the house outline
constexpr double kThin = 1.5;   // interior lines: planks, tiles, mortar

// The tool's own repeatable sequence: the same art on every run.
struct Rng {
  std::uint32_t state;
  explicit Rng(std::uint32_t seed) : state(seed * 2654435761u + 7u) {}
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  }
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
};

inline std::string Num(double v) {
  if (std::abs(v) < 0.05) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  std::string s = buf;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

using Pts = std::vector<std::pair<double, double>>;

inline std::string Path(const Pts& p, bool closed = true) {
  std::string d;
  for (size_t i = 0; i < p.size(); ++i) {
    d += (i ? "L" : "M") + Num(p[i].first) + " " + Num(p[i].second);
  }
  if (closed) d += "Z";
  return d;
}

// One frame. The declared box may be larger than the drawing (symbols share one box); the
// drawing itself stays inside (0, 0)-(w, h) of the canvas.
class Canvas {
 public:
  Canvas(double boxW, double boxH) : boxW_(boxW), boxH_(boxH) {}

  static std::string Ink(double width = kOutline) {
    return " stroke=\"" + std::string(kInk) + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
  }
  // A filled shape; ink 0 draws no outline.
  Canvas& Shape(const std::string& d, const std::string& fill, double ink = kOutline,
                const std::string& extra = "") {
    s_ << "<path d=\"" << d << "\" fill=\"" << fill << "\"" << (ink > 0 ? Ink(ink) : "") << extra
       << "/>\n";
    return *this;
  }
  Canvas& Poly(const Pts& p, const std::string& fill, double ink = kOutline) {
    return Shape(Path(p), fill, ink);
  }
  Canvas& Rect(double x, double y, double w, double h, const std::string& fill,
               double ink = kOutline) {
    return Poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, fill, ink);
  }
  Canvas& Round(double x, double y, double w, double h, double r, const std::string& fill,
                double ink = kOutline) {
    s_ << "<rect x=\"" << Num(x) << "\" y=\"" << Num(y) << "\" width=\"" << Num(w) << "\" height=\""
       << Num(h) << "\" rx=\"" << Num(r) << "\" fill=\"" << fill << "\""
       << (ink > 0 ? Ink(ink) : "") << "/>\n";
    return *this;
  }
  Canvas& Ellipse(double cx, double cy, double rx, double ry, const std::string& fill,
                  double ink = kOutline, const std::string& extra = "") {
    s_ << "<ellipse cx=\"" << Num(cx) << "\" cy=\"" << Num(cy) << "\" rx=\"" << Num(rx)
       << "\" ry=\"" << Num(ry) << "\" fill=\"" << fill << "\"" << (ink > 0 ? Ink(ink) : "")
       << extra << "/>\n";
    return *this;
  }
  // Open ink strokes.
  Canvas& Line(const Pts& p, double width = kThin, const std::string& colour = kInk,
               const std::string& extra = "") {
    s_ << "<path d=\"" << Path(p, false) << "\" fill=\"none\" stroke=\"" << colour
       << "\" stroke-width=\"" << Num(width) << "\" stroke-linecap=\"round\"" << extra << "/>\n";
    return *this;
  }
  Canvas& Lines(const std::string& d, double width = kThin, const std::string& colour = kInk,
                const std::string& extra = "") {
    s_ << "<path d=\"" << d << "\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\""
       << Num(width) << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" << extra << "/>\n";
    return *this;
  }
  // A vertical gradient fill over a rectangle (skies, glows).
  Canvas& Gradient(double x, double y, double w, double h, const std::string& top,
                   const std::string& bottom) {
    const std::string id = "g" + std::to_string(++gradients_);
    s_ << "<defs><linearGradient id=\"" << id << "\" x1=\"0\" y1=\"" << Num(y)
       << "\" x2=\"0\" y2=\"" << Num(y + h)
       << "\" gradientUnits=\"userSpaceOnUse\"><stop offset=\"0\" stop-color=\"" << top
       << "\"/><stop offset=\"1\" stop-color=\"" << bottom << "\"/></linearGradient></defs>\n";
    return Rect(x, y, w, h, "url(#" + id + ")", 0);
  }
  // Halftone dots over a rectangle, growing from the top to the bottom: the printed-page shade.
  // One path of many small circles keeps the file small.
  Canvas& Halftone(double x, double y, double w, double h, const std::string& colour,
                   double opacity, double step = 12, double rTop = 0.6, double rBottom = 2.4) {
    std::ostringstream d;
    int row = 0;
    for (double cy = y + step / 2; cy < y + h; cy += step, ++row) {
      const double r = rTop + (rBottom - rTop) * (cy - y) / std::max(1.0, h);
      for (double cx = x + (row % 2 ? step / 2 : 0) + step / 4; cx < x + w; cx += step) {
        d << "M" << Num(cx - r) << " " << Num(cy) << "a" << Num(r) << " " << Num(r) << " 0 1 0 "
          << Num(2 * r) << " 0a" << Num(r) << " " << Num(r) << " 0 1 0 " << Num(-2 * r) << " 0";
      }
    }
    char alpha[16];
    std::snprintf(alpha, sizeof alpha, "%.2f", opacity);
    return Shape(d.str(), colour, 0, std::string(" fill-opacity=\"") + alpha + "\"");
  }
  // Block capitals drawn as strokes (the rasteriser has no text): a drop, ink, then the face.
  Canvas& Sign(const std::string& text, double x, double y, double cell, const std::string& face,
               const std::string& drop = "#b0122a");
  Canvas& Raw(const std::string& text) {
    s_ << text << "\n";
    return *this;
  }

  std::string Text() const {
    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(boxW_) << "\" height=\""
        << Num(boxH_) << "\" viewBox=\"0 0 " << Num(boxW_) << " " << Num(boxH_) << "\">\n"
        << s_.str() << "</svg>\n";
    return out.str();
  }
  double BoxW() const { return boxW_; }
  double BoxH() const { return boxH_; }

 private:
  double boxW_, boxH_;
  int gradients_ = 0;
  std::ostringstream s_;
};

// Width of a sign in units, for centring.
inline double SignWidth(const std::string& text, double cell) {
  return text.empty() ? 0 : (static_cast<double>(text.size()) * 5.6 - 1.6) * cell;
}

inline Canvas& Canvas::Sign(const std::string& text, double x, double y, double cell,
                            const std::string& face, const std::string& drop) {
  auto strokes = [&](double dx, double dy) {
    std::string d;
    double left = x;
    for (char c : text) {
      // Each sign stands centred in a 4-unit cell, so every sign keeps one pitch.
      const lettering::Sign sign = lettering::SignOf(c);
      const double centre = (4 - sign.width) / 2;
      for (const Pts& s : sign.strokes) {
        Pts p;
        for (const auto& [gx, gy] : s)
          p.push_back({left + (gx + centre) * cell + dx, y + gy * cell + dy});
        d += Path(p, false);
      }
      left += cell * 5.6;
    }
    return d;
  };
  const double w = std::max(1.2, cell * 0.9);
  if (!drop.empty()) Lines(strokes(cell * 0.5, cell * 0.5), w + cell * 1.2, drop);
  Lines(strokes(0, 0), w + cell * 1.2, kInk);
  Lines(strokes(0, 0), w, face);
  return *this;
}

struct SubClip {
  std::string name, className;
  double x, y;
  int frame;
  std::vector<int> onFrames = {};  // the parent frames it shows on; empty: every frame
};

inline bool WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) std::fprintf(stderr, "make_backgrounds: could not write %s\n", path.string().c_str());
  return static_cast<bool>(out);
}

// A frame of a symbol: its file name and drawing (empty text: the shared blank frame).
struct Frame {
  std::string file;
  std::string svg;
  double w = 0, h = 0;  // the frame's own box; 0: the symbol's
};

// Writes the symbol's folder afresh: the manifest and each distinct frame file once.
inline bool WriteSymbol(const fs::path& artDir, const std::string& className, double pivotX,
                        double pivotY, double boxW, double boxH, const std::vector<Frame>& frames,
                        const std::vector<SubClip>& subClips = {}) {
  const fs::path dir = artDir / className;
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  bool ok = true;
  std::ostringstream m;
  m << "{\n  \"pivot\": [" << Num(pivotX) << ", " << Num(pivotY) << "],\n  \"size\": [" << Num(boxW)
    << ", " << Num(boxH) << "],\n  \"frames\": [";
  std::vector<std::string> written;
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    m << (i ? ", " : "") << (i % 8 == 0 && i ? "\n    " : "") << "\"" << f.file << "\"";
    if (std::find(written.begin(), written.end(), f.file) != written.end()) continue;
    written.push_back(f.file);
    ok = WriteFile(dir / f.file, f.svg) && ok;
  }
  m << "]";
  const bool ownSizes =
      std::any_of(frames.begin(), frames.end(), [](const Frame& f) { return f.w > 0; });
  if (ownSizes) {
    m << ",\n  \"frameSizes\": [";
    for (size_t i = 0; i < frames.size(); ++i) {
      m << (i ? ", " : "") << (i % 8 == 0 && i ? "\n    " : "");
      if (frames[i].w > 0) {
        m << "[" << Num(frames[i].w) << ", " << Num(frames[i].h) << "]";
      } else {
        m << "null";
      }
    }
    m << "]";
  }
  m << ",\n  \"subclips\": [";
  for (size_t i = 0; i < subClips.size(); ++i)
    svg_kit::WriteSubClipEntry(m, subClips[i], i == 0, [](double v) { return Num(v); });
  m << (subClips.empty() ? "" : "\n  ") << "]\n}\n";
  return WriteFile(dir / "symbol.json", m.str()) && ok;
}

inline Frame Blank(double boxW, double boxH) { return {"empty.svg", Canvas(boxW, boxH).Text()}; }

}  // namespace bgart
