// Drawing helpers of make_object_art: a picture that nests transformed groups, the object
// palette, flames and debris, and the frame sets every item and prop symbol is built from.
// Included by make_object_art.cpp through the family headers.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "limb_art_svg.h"

namespace objart {

using limbart::Box;
using limbart::EllipsePts;
using limbart::Num;
using limbart::Poly;
using limbart::Pt;
using limbart::S;
using limbart::Smooth;
using limbart::SubClip;
using limbart::SymbolArt;

// Palette (docs/art.md): ink, neutral light tones that colour multipliers tint, and the few
// things drawn in their own colours (glass, screens, fire, food, fruit).
constexpr const char* kInk = "#111111";
constexpr const char* kLight = "#f2f2f2";
constexpr const char* kPale = "#e0e0e0";
constexpr const char* kShade = "#cfcfcf";
constexpr const char* kDeep = "#b4b4b4";
constexpr const char* kDim = "#8c8c8c";
constexpr const char* kDark = "#3a3a3a";
constexpr const char* kWhite = "#ffffff";
constexpr const char* kWood = "#e3c9a0";  // light wood: warm, still tintable
constexpr const char* kWoodShade = "#c4a67c";
constexpr const char* kWoodDeep = "#a08260";
constexpr const char* kGlass = "#cfe8f2";
constexpr const char* kScreen = "#26313a";  // a switched-off screen
constexpr const char* kFireOut = "#ff8a1c";
constexpr const char* kFireMid = "#ffc43a";
constexpr const char* kFireCore = "#fff3b0";
constexpr const char* kShadowTone = "#1a1a1a";
constexpr double kOutline = 3;   // silhouettes
constexpr double kThin = 2;      // small props
constexpr double kDetail = 1.3;  // interior lines

// One drawing, in the symbol's own space (the pivot is the origin); groups nest transforms.
class Pic {
 public:
  Pic& Fill(const std::string& d, const std::string& fill, double outline = kOutline) {
    Out s_(this);
    s_ << "<path d=\"" << d << "\" fill=\"" << fill << "\"";
    if (outline > 0)
      s_ << " stroke=\"" << kInk << "\" stroke-width=\"" << Num(outline)
         << "\" stroke-linejoin=\"round\"";
    s_ << "/>";
    return *this;
  }
  Pic& Line(const std::string& d, double width = kDetail, const std::string& colour = kInk) {
    Out s_(this);
    s_ << "<path d=\"" << d << "\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\""
       << Num(width) << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    return *this;
  }
  Pic& Dot(double x, double y, double r, const std::string& fill, double outline = 0) {
    Out s_(this);
    s_ << "<circle cx=\"" << Num(x) << "\" cy=\"" << Num(y) << "\" r=\"" << Num(r) << "\" fill=\""
       << fill << "\"";
    if (outline > 0) s_ << " stroke=\"" << kInk << "\" stroke-width=\"" << Num(outline) << "\"";
    s_ << "/>";
    return *this;
  }
  // A see-through shape (shadows, glass sheen).
  Pic& Soft(const std::string& d, const std::string& fill, double opacity) {
    Out s_(this);
    s_ << "<path d=\"" << d << "\" fill=\"" << fill << "\" fill-opacity=\"" << Num(opacity)
       << "\"/>";
    return *this;
  }
  // Another picture drawn through an SVG transform ("" for none).
  Pic& Add(const Pic& other, const std::string& transform = "") {
    if (transform.empty()) {
      text_ += other.text_;
    } else {
      text_ += "<g transform=\"" + transform + "\">" + other.text_ + "</g>";
    }
    return *this;
  }
  bool Empty() const { return text_.empty(); }
  std::string Svg(const Box& b) const {
    std::ostringstream o;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(b.Width()) << "\" height=\""
      << Num(b.Height()) << "\" viewBox=\"0 0 " << Num(b.Width()) << " " << Num(b.Height())
      << "\">\n<g transform=\"translate(" << Num(-b.left) << " " << Num(-b.top) << ")\">" << text_
      << "</g>\n</svg>\n";
    return o.str();
  }

 private:
  // Appends what is streamed into it to the picture when it goes.
  struct Out : std::ostringstream {
    Pic* pic;
    explicit Out(Pic* p) : pic(p) {}
    ~Out() override { pic->text_ += str(); }
  };
  std::string text_;
};

// Transforms as SVG text, applied right to left as SVG does.
inline std::string Tr(double x, double y) { return "translate(" + Num(x) + " " + Num(y) + ")"; }
inline std::string Rot(double deg, double cx = 0, double cy = 0) {
  return "rotate(" + Num(deg) + " " + Num(cx) + " " + Num(cy) + ")";
}
inline std::string Sc(double sx, double sy) { return "scale(" + Num(sx) + " " + Num(sy) + ")"; }

// Shapes as path data.
inline std::string Rect(double x, double y, double w, double h) {
  return Poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}
inline std::string RoundRect(double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  std::ostringstream d;
  d << "M" << Num(x + r) << " " << Num(y) << "H" << Num(x + w - r) << "Q" << Num(x + w) << " "
    << Num(y) << " " << Num(x + w) << " " << Num(y + r) << "V" << Num(y + h - r) << "Q"
    << Num(x + w) << " " << Num(y + h) << " " << Num(x + w - r) << " " << Num(y + h) << "H"
    << Num(x + r) << "Q" << Num(x) << " " << Num(y + h) << " " << Num(x) << " " << Num(y + h - r)
    << "V" << Num(y + r) << "Q" << Num(x) << " " << Num(y) << " " << Num(x + r) << " " << Num(y)
    << "Z";
  return d.str();
}
inline std::string Ellipse(double cx, double cy, double rx, double ry) {
  return Smooth(EllipsePts(cx, cy, rx, ry, 12));
}
inline std::string Seg(double x1, double y1, double x2, double y2) {
  return "M" + Num(x1) + " " + Num(y1) + "L" + Num(x2) + " " + Num(y2);
}

// A thick bar between two points with ink round it (legs, rails, handles).
inline void Bar(Pic& p, double x1, double y1, double x2, double y2, double w,
                const std::string& fill, double outline = kOutline) {
  const double dx = x2 - x1, dy = y2 - y1, len = std::max(0.01, std::hypot(dx, dy));
  const double nx = -dy / len * w / 2, ny = dx / len * w / 2;
  p.Fill(Poly({{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}}),
         fill, outline);
}

// A box seen from the front with its top showing: front face x0..x1, y top..bottom, the top
// face rising `depth` behind it.
inline void Block(Pic& p, double x0, double x1, double top, double bottom, double depth,
                  const std::string& front, const std::string& lid, double outline = kOutline) {
  p.Fill(
      Poly(
          {{x0, top}, {x0 + depth * 0.3, top - depth}, {x1 + depth * 0.3, top - depth}, {x1, top}}),
      lid, outline);
  p.Fill(Rect(x0, top, x1 - x0, bottom - top), front, outline);
}

// A soft floor shadow under an item's footprint.
inline void FloorShadow(Pic& p, double halfWidth, double depth = 10) {
  p.Soft(Ellipse(0, -depth / 2, halfWidth * 1.02, depth / 2 + 2), kShadowTone, 0.22);
}

// Comic flames: tongues over a base of width w, rising h from y 0 (their own space).
inline Pic FlameShape(double w, double h, int seed) {
  Pic p;
  limbart::Rng rng(static_cast<std::uint32_t>(seed));
  auto tongue = [&](double scale, const char* fill, double outline) {
    std::vector<Pt> pts;
    const int n = std::max(3, static_cast<int>(w / 9) + 2);
    pts.push_back({-w / 2 * scale, 0});
    for (int i = 0; i < n; ++i) {
      const double t = (i + 0.5) / n;
      const double x = (-w / 2 + w * t) * scale;
      const double peak = h * scale * (0.55 + 0.45 * std::sin(M_PI * t)) * rng.Range(0.75, 1.1);
      pts.push_back(S(x + rng.Range(-1.5, 1.5), -peak));
      if (i + 1 < n) pts.push_back({x + w * scale / n / 2, -peak * rng.Range(0.35, 0.6)});
    }
    pts.push_back({w / 2 * scale, 0});
    pts.push_back({0, h * 0.08});
    p.Fill(Smooth(pts), fill, outline);
  };
  tongue(1, kFireOut, 2.2);
  tongue(0.7, kFireMid, 0);
  tongue(0.4, kFireCore, 0);
  return p;
}

// Splinters and chips thrown out by a smash, round (cx, cy) within radius r.
// With `onFloor` they lie scattered along the floor line (y = cy) instead.
inline void Debris(Pic& p, double cx, double cy, double r, int count, const std::string& fill,
                   int seed, bool onFloor = false) {
  limbart::Rng rng(static_cast<std::uint32_t>(seed));
  for (int i = 0; i < count; ++i) {
    const double a = rng.Range(0, 2 * M_PI), d = rng.Range(0.45, 1) * r;
    const double x = cx + std::cos(a) * d;
    const double y = onFloor ? cy - rng.Range(1.5, 5) : cy - std::abs(std::sin(a)) * d * 0.9;
    const double s = rng.Range(2.5, 5.5), t = rng.Range(0, M_PI);
    p.Fill(Poly({{x + std::cos(t) * s, y + std::sin(t) * s},
                 {x + std::cos(t + 2.2) * s * 0.6, y + std::sin(t + 2.2) * s * 0.6},
                 {x + std::cos(t + 3.6) * s * 0.8, y + std::sin(t + 3.6) * s * 0.8}}),
           fill, 1.4);
  }
}

// The comic burst of a blow: short ink rays round (cx, cy).
inline void Burst(Pic& p, double cx, double cy, double r) {
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + 0.3;
    p.Line(Seg(cx + std::cos(a) * r, cy + std::sin(a) * r, cx + std::cos(a) * r * 1.6,
               cy + std::sin(a) * r * 1.6),
           2.2);
  }
}

// A zigzag crack from (x1, y1) to (x2, y2).
inline void Crack(Pic& p, double x1, double y1, double x2, double y2, int seed) {
  limbart::Rng rng(static_cast<std::uint32_t>(seed));
  std::vector<Pt> pts;
  const int n = 5;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    const double j = (i == 0 || i == n) ? 0 : rng.Range(-3, 3);
    pts.push_back(S(x1 + (x2 - x1) * t + j, y1 + (y2 - y1) * t - j * 0.5));
  }
  p.Line(Poly(pts, false), 1.8);
}

// A symbol's box grown to hold a rectangle (with a margin for the ink).
inline void Grow(Box& b, double left, double top, double right, double bottom, double pad = 3) {
  b.left = std::min(b.left, left - pad);
  b.top = std::min(b.top, top - pad);
  b.right = std::max(b.right, right + pad);
  b.bottom = std::max(b.bottom, bottom + pad);
}

inline SymbolArt Symbol(const std::string& className, const Box& box,
                        const std::vector<const Pic*>& frames, std::vector<SubClip> subs = {}) {
  SymbolArt art{className, box, {}, std::move(subs)};
  for (size_t i = 0; i < frames.size(); ++i)
    art.SetFrame(static_cast<int>(i + 1), frames[i]->Svg(box));
  return art;
}

}  // namespace objart
