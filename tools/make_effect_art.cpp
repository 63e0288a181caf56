// Writes the scene's effect clips into data/art: the ground and air explosions and the splash
// (12 frames each), the liquid spurt (9), the smoke puff (14) and the puddle. Usage:
// make_effect_art [ART_DIR] (default: the source tree's data/art). Follows docs/art.md.
//
// Conventions: the fire explosions are drawn in their own colours (the game does not tint
// them); the splash, the spurt and the puddle in light neutral tones, which the game tints by
// the liquid. The smoke is a mid grey without ink, so that the lightening blend brightens and
// the darkening one darkens the scene behind it. Pivots: the ground explosion and the splash
// at the middle of their ground point, the air explosion at its centre, the spurt at the point
// it leaves (the jet rising and arcing toward +x at angle 0), the smoke where it starts to rise,
// the puddle at its middle.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "svg_kit.h"
#include "core/source_tree.h"

namespace {

namespace fs = std::filesystem;
using namespace svg_kit;

constexpr double kPi = 3.141592653589793;

// Fire and smoke colours, core to rim.
constexpr const char* kFlash = "#fffbe6";
constexpr const char* kYellow = "#ffd23a";
constexpr const char* kOrange = "#ff8a1c";
constexpr const char* kRed = "#d8321a";
constexpr const char* kSoot = "#3a3330";
constexpr const char* kAsh = "#6a625c";
constexpr const char* kAshLight = "#8d857e";
// Liquids: neutral, so the game's tint is the colour.
constexpr const char* kLiquid = "#f0f0f0";
constexpr const char* kLiquidShade = "#cfcfcf";
constexpr const char* kLiquidLight = "#ffffff";

struct Blob {
  double x, y, r;
};

// Circles merged into one shape with a single ink edge round the whole: the edges first, twice
// the outline wide, then the fills over them.
void Cloud(Svg& svg, const std::vector<Blob>& blobs, const std::string& fill, double ink,
           const std::string& edge = kInk, double opacity = 1) {
  const std::string op = opacity < 1 ? " fill-opacity=\"" + Num(opacity) + "\"" : "";
  if (ink > 0)
    for (const Blob& b : blobs) svg.Circle(b.x, b.y, b.r + ink / 2, edge, op);
  for (const Blob& b : blobs) svg.Circle(b.x, b.y, b.r, fill, op);
}

// A burst of spikes round (cx, cy): radii alternate between the outer and inner ones, each
// spike a little shorter or longer by the scatter.
std::string Star(double cx, double cy, double outer, double inner, int spikes, Scatter& rng,
                 double squash = 1) {
  std::string d;
  for (int k = 0; k < spikes * 2; ++k) {
    const double a = kPi * k / spikes - kPi / 2;
    const double r = (k % 2 == 0 ? outer * (0.8 + 0.35 * rng.Next()) : inner);
    d += (k == 0 ? "M" : "L") + Num(cx + std::cos(a) * r) + " " +
         Num(cy + std::sin(a) * r * squash) + " ";
  }
  return d + "Z";
}

// A chip of rubble or a spark, turned at random.
void Chip(Svg& svg, double x, double y, double size, const std::string& fill, Scatter& rng) {
  const double a = rng.Next() * 2 * kPi;
  std::string d;
  for (int k = 0; k < 4; ++k) {
    const double r = size * (k % 2 ? 0.55 : 1);
    d += (k == 0 ? "M" : "L") + Num(x + std::cos(a + k * kPi / 2) * r) + " " +
         Num(y + std::sin(a + k * kPi / 2) * r) + " ";
  }
  svg.Path(d + "Z", "fill=\"" + fill + "\" " + Ink(1.6));
}

// A ring of blobs about a centre, each at its own distance and size.
std::vector<Blob> Ring(double cx, double cy, double radius, double blob, int count, Scatter& rng,
                       double squash = 1) {
  std::vector<Blob> ring;
  for (int k = 0; k < count; ++k) {
    const double a = 2 * kPi * (k + 0.3 * rng.Next()) / count;
    const double r = radius * (0.85 + 0.3 * rng.Next());
    ring.push_back(
        {cx + std::cos(a) * r, cy + std::sin(a) * r * squash, blob * (0.75 + 0.5 * rng.Next())});
  }
  return ring;
}

// --- The fire explosions. t runs 1..12. ---

constexpr double kBlastW = 260, kBlastH = 270, kBlastFoot = 22;

// The scorch left on the floor: a dark ragged ellipse with cracks.
void Scorch(Svg& svg, double cx, double cy, double w, double opacity, Scatter& rng) {
  std::string d;
  for (int k = 0; k < 18; ++k) {
    const double a = 2 * kPi * k / 18;
    const double r = 0.8 + 0.3 * rng.Next();
    d += (k == 0 ? "M" : "L") + Num(cx + std::cos(a) * w * r) + " " +
         Num(cy + std::sin(a) * w * 0.22 * r) + " ";
  }
  svg.Path(d + "Z", "fill=\"#1d1815\" fill-opacity=\"" + Num(opacity) + "\"");
  svg.Path(d + "Z", "fill=\"none\" stroke=\"#3a2a20\" stroke-width=\"1.5\" stroke-opacity=\"" +
                        Num(opacity) + "\"");
}

// A fireball of layered clouds: soot rim, red, orange, yellow, the white core, in proportions
// that move from hot to burnt out as `burn` runs from 0 to 1.
void Fireball(Svg& svg, double cx, double cy, double radius, double burn, Scatter& rng,
              double squash = 1) {
  const int blobs = 9;
  const double spread = radius * 0.55;
  const std::vector<Blob> rim = Ring(cx, cy, spread, radius * 0.5, blobs, rng, squash);
  std::vector<Blob> all = rim;
  all.push_back({cx, cy, radius * 0.7});
  const auto scaled = [&](double f, double dy) {
    std::vector<Blob> out;
    for (const Blob& b : all)
      out.push_back({cx + (b.x - cx) * f, cy + (b.y - cy) * f + dy, b.r * f});
    return out;
  };
  if (burn > 0.2) Cloud(svg, scaled(1.0, 0), kSoot, kOutline);
  Cloud(svg, scaled(1.0 - 0.25 * burn, -radius * 0.05), kRed, burn > 0.2 ? 0 : kOutline);
  if (burn < 0.9) Cloud(svg, scaled(0.82 - 0.35 * burn, -radius * 0.1), kOrange, 0);
  if (burn < 0.7) Cloud(svg, scaled(0.6 - 0.4 * burn, -radius * 0.14), kYellow, 0);
  if (burn < 0.4) svg.Circle(cx, cy - radius * 0.15, radius * (0.32 - 0.6 * burn), kFlash);
}

// Smoke billows: soot clouds lit from above, shrinking apart and paling as `fade` runs to 1.
// Drawn opaque: overlapping translucent circles would show every seam.
void Billows(Svg& svg, std::vector<Blob> blobs, double fade) {
  for (Blob& b : blobs) b.r *= 1 - 0.35 * fade;
  Cloud(svg, blobs, fade < 0.6 ? kSoot : kAsh, kOutline);
  std::vector<Blob> lit;
  for (const Blob& b : blobs) lit.push_back({b.x - b.r * 0.18, b.y - b.r * 0.22, b.r * 0.68});
  Cloud(svg, lit, fade < 0.6 ? kAsh : kAshLight, 0);
  std::vector<Blob> glint;
  for (const Blob& b : lit) glint.push_back({b.x - b.r * 0.25, b.y - b.r * 0.3, b.r * 0.35});
  Cloud(svg, glint, fade < 0.6 ? kAshLight : "#b3aba4", 0);
}

// Rubble thrown from the centre, rising then falling.
void Debris(Svg& svg, double cx, double cy, int t, bool radial, Scatter& rng) {
  if (t < 3) return;
  for (int k = 0; k < 12; ++k) {
    const double a = radial ? 2 * kPi * (k + rng.Next()) / 12 : -kPi * (0.1 + 0.8 * rng.Next());
    const double speed = 11 + 5 * rng.Next();
    const double dt = t - 2;
    const double x = cx + std::cos(a) * speed * dt;
    const double y = cy + std::sin(a) * speed * dt + (radial ? 0.8 : 1.6) * dt * dt;
    if (!radial && y > cy + 2) continue;
    Chip(svg, x, y, 4 + 2 * rng.Next(), k % 3 == 0 ? kOrange : "#5a4a40", rng);
  }
}

Svg GroundBlast(int t) {
  Scatter rng{static_cast<std::uint32_t>(1000 + t * 7919)};
  Svg svg(kBlastW, kBlastH);
  const double gx = kBlastW / 2, gy = kBlastH - kBlastFoot;  // the ground point, the pivot
  if (t >= 4) Scorch(svg, gx, gy, 40 + 5 * std::min(t, 8), std::min(1.0, 0.3 + 0.12 * t), rng);
  if (t == 1) {
    svg.Path(Star(gx, gy - 18, 40, 14, 10, rng), "fill=\"" + std::string(kYellow) + "\" " + Ink());
    svg.Circle(gx, gy - 18, 12, kFlash);
    return svg;
  }
  if (t == 2) {
    svg.Path(Star(gx, gy - 45, 95, 40, 14, rng, 0.85),
             "fill=\"" + std::string(kOrange) + "\" " + Ink());
    svg.Path(Star(gx, gy - 45, 62, 28, 12, rng, 0.85), "fill=\"" + std::string(kYellow) + "\"");
    svg.Circle(gx, gy - 45, 24, kFlash);
    return svg;
  }
  // The fireball rises and swells, burns out into billows that climb and thin.
  const double burn = std::clamp((t - 3) / 5.0, 0.0, 1.0);
  const double radius = 60 + 5 * std::min(t - 3, 4);
  const double cy = gy - 64 - 7 * std::min(t - 3, 6);
  if (t >= 7) {
    const double fade = (t - 7) / 5.0;
    const double top = cy - 5 * (t - 7);
    std::vector<Blob> smoke = Ring(gx, top, radius * 0.72, radius * 0.44, 9, rng, 0.75);
    smoke.push_back({gx, top, radius * 0.5});
    // A column of smoke down to the ground, going as the cloud lifts.
    for (double y = gy - 20; y > cy; y -= 22)
      smoke.push_back({gx + 10 * (rng.Next() - 0.5), y, 20 * (1 - fade * 0.5)});
    Billows(svg, smoke, fade);
  }
  if (t <= 9) {
    // The stem of fire from the ground up into the ball.
    std::vector<Blob> stem;
    for (double y = gy - 10; y > cy; y -= 20)
      stem.push_back({gx + 8 * (rng.Next() - 0.5), y, 24 - 0.1 * (gy - y)});
    const double f = t <= 6 ? 1 : 1 - (t - 6) / 4.0;
    for (Blob& b : stem) b.r *= f;
    Cloud(svg, stem, t <= 5 ? kOrange : kRed, kOutline);
    Fireball(svg, gx, cy, radius * (t <= 8 ? 1 : 1 - (t - 8) / 3.0), burn, rng, 0.9);
  }
  Debris(svg, gx, gy - 10, t, false, rng);
  return svg;
}

Svg AirBlast(int t) {
  Scatter rng{static_cast<std::uint32_t>(5000 + t * 6007)};
  Svg svg(kBlastW, kBlastW);
  const double c = kBlastW / 2;
  if (t == 1) {
    svg.Path(Star(c, c, 42, 15, 10, rng), "fill=\"" + std::string(kYellow) + "\" " + Ink());
    svg.Circle(c, c, 13, kFlash);
    return svg;
  }
  if (t == 2) {
    svg.Path(Star(c, c, 100, 44, 16, rng), "fill=\"" + std::string(kOrange) + "\" " + Ink());
    svg.Path(Star(c, c, 66, 30, 12, rng), "fill=\"" + std::string(kYellow) + "\"");
    svg.Circle(c, c, 26, kFlash);
    return svg;
  }
  const double burn = std::clamp((t - 3) / 5.0, 0.0, 1.0);
  if (t >= 6) {
    // A ring of smoke flung outward, thinning into puffs, round a pall at the centre.
    const double fade = (t - 6) / 6.0;
    std::vector<Blob> smoke = Ring(c, c, 42 + 8 * (t - 6), 30 - 1.5 * (t - 6), 13, rng);
    if (t >= 9) {
      const std::vector<Blob> pall = Ring(c, c - 4 * (t - 9), 22, 24 - 2 * (t - 9), 5, rng);
      smoke.insert(smoke.end(), pall.begin(), pall.end());
    }
    Billows(svg, smoke, fade);
  }
  if (t <= 10) {
    const double radius = (t <= 7 ? 60 + 6 * (t - 3) : 84 - 18 * (t - 7)) * (t <= 10 ? 1 : 0);
    if (radius > 4) Fireball(svg, c, c, radius, burn, rng);
  }
  Debris(svg, c, c, t, true, rng);
  return svg;
}

// --- The splash: a crown of liquid that rises, breaks into drops and spreads on the floor. ---

// One drop: round at the bottom, drawn out into a point along its way.
void Drop(Svg& svg, double x, double y, double r, double dx, double dy) {
  const double len = std::hypot(dx, dy);
  if (len < 0.5) {
    svg.Circle(x, y, r, kLiquid, Ink(1.8));
    return;
  }
  const double ux = dx / len, uy = dy / len;
  const double tail = std::min(len * 1.5, r * 3.5);
  const std::string d = "M" + Num(x - ux * tail) + " " + Num(y - uy * tail) + " L" +
                        Num(x - uy * r) + " " + Num(y + ux * r) + " A" + Num(r) + " " + Num(r) +
                        " 0 1 0 " + Num(x + uy * r) + " " + Num(y - ux * r) + " Z";
  svg.Path(d, "fill=\"" + std::string(kLiquid) + "\" " + Ink(1.8));
  svg.Circle(x - ux * r * 0.2 - r * 0.3, y - uy * r * 0.2 - r * 0.3, r * 0.3, kLiquidLight);
}

// A flat splat of liquid on the floor: a ragged ellipse with a lit rim.
void Splat(Svg& svg, double cx, double cy, double w, double h, Scatter& rng, double ink = 2.5) {
  // A smooth outline: curves through the midpoints between ragged corner points.
  const int n = 16;
  std::vector<Blob> corner;
  for (int k = 0; k < n; ++k) {
    const double a = 2 * kPi * k / n;
    const double r = k % 2 ? 0.82 + 0.15 * rng.Next() : 1 + 0.12 * rng.Next();
    corner.push_back({cx + std::cos(a) * w * r, cy + std::sin(a) * h * r, 0});
  }
  const auto mid = [&](int k) {
    const Blob& a = corner[static_cast<std::size_t>(k % n)];
    const Blob& b = corner[static_cast<std::size_t>((k + 1) % n)];
    return Num((a.x + b.x) / 2) + " " + Num((a.y + b.y) / 2);
  };
  std::string d = "M" + mid(0);
  for (int k = 1; k <= n; ++k) {
    const Blob& c = corner[static_cast<std::size_t>(k % n)];
    d += " Q" + Num(c.x) + " " + Num(c.y) + " " + mid(k);
  }
  svg.Path(d + " Z", "fill=\"" + std::string(kLiquidShade) + "\" " + Ink(ink));
  svg.Path("M" + Num(cx - w * 0.6) + " " + Num(cy - h * 0.1) + " Q" + Num(cx) + " " +
               Num(cy - h * 0.75) + " " + Num(cx + w * 0.55) + " " + Num(cy - h * 0.2),
           "fill=\"none\" stroke=\"" + std::string(kLiquidLight) + "\" stroke-width=\"" +
               Num(std::max(1.5, h * 0.25)) + "\" stroke-linecap=\"round\"");
}

Svg SplashFrame(int t) {
  Scatter rng{static_cast<std::uint32_t>(9000 + t * 4001)};
  Svg svg(kBlastW, kBlastH);
  const double gx = kBlastW / 2, gy = kBlastH - kBlastFoot;
  // The liquid on the floor spreads from the start.
  const double spread = std::min(1.0, t / 8.0);
  Splat(svg, gx, gy, 30 + 75 * spread, 8 + 12 * spread, rng);
  // The crown: a sheet that climbs to frame 5 and falls back by frame 9.
  const double rise = t <= 5 ? t / 5.0 : std::max(0.0, 1 - (t - 5) / 4.0);
  if (rise > 0.05) {
    const double h = 110 * rise, w = 30 + 40 * std::min(1.0, t / 5.0);
    // Tips with concave flanks, a bead of liquid gathering on each as the crown tops out.
    const int points = 7;
    const double step = w * 2.2 / points;
    std::string d = "M" + Num(gx - w * 1.05) + " " + Num(gy);
    std::vector<Blob> beads;
    for (int k = 0; k < points; ++k) {
      const double u = (k + 0.5) / points;
      const double x = gx - w * 1.1 + step * (k + 0.5);
      const double tip = gy - h * (0.55 + 0.45 * std::sin(u * kPi)) * (0.85 + 0.2 * rng.Next());
      const double valley = gy - h * 0.35 * std::sin(u * kPi);
      d += " Q" + Num(x - step * 0.1) + " " + Num(tip + h * 0.25) + " " + Num(x) + " " + Num(tip);
      d += " Q" + Num(x + step * 0.1) + " " + Num(tip + h * 0.25) + " " + Num(x + step / 2) + " " +
           Num(k + 1 < points ? valley : gy);
      if (rise > 0.6) beads.push_back({x, tip - 3, 3 + 2 * rng.Next()});
    }
    d += " L" + Num(gx + w * 1.05) + " " + Num(gy) + " Z";
    svg.Path(d, "fill=\"" + std::string(kLiquid) + "\" " + Ink());
    for (const Blob& b : beads) Drop(svg, b.x, b.y, b.r, 0, 0);
    svg.Path("M" + Num(gx - w * 0.5) + " " + Num(gy - 6) + " Q" + Num(gx) + " " +
                 Num(gy - h * 0.5) + " " + Num(gx + w * 0.4) + " " + Num(gy - 8),
             "fill=\"none\" stroke=\"" + std::string(kLiquidShade) + "\" stroke-width=\"3\"");
  }
  // Drops flung up and out from the crown's tips, falling back from frame 4.
  for (int k = 0; k < 14; ++k) {
    const double side = k % 2 ? 1 : -1;
    const double vx = side * (2 + 7 * rng.Next());
    const double vy = -(18 + 12 * rng.Next());
    const double dt = t + 0.5;
    const double x = gx + vx * dt * 1.6;
    const double y = gy - 30 + vy * dt + 2.6 * dt * dt;
    if (y > gy - 2) continue;
    Drop(svg, x, y, 3.5 + 3 * rng.Next(), vx, vy + 5.2 * dt);
  }
  return svg;
}

// --- The spurt: a jet that leaves the pivot upward, arcs toward +x and breaks into drops. ---

constexpr double kSpurtW = 110, kSpurtH = 110, kSpurtPX = 25, kSpurtPY = 95;

// The jet's centre line: up from the pivot, bending over toward +x, u from 0 to 1.
void JetPoint(double u, double* x, double* y) {
  *x = kSpurtPX + 70 * u * u;
  *y = kSpurtPY - 85 * u + 60 * u * u * u;
}

Svg SpurtFrame(int t) {
  Scatter rng{static_cast<std::uint32_t>(3000 + t * 2711)};
  Svg svg(kSpurtW, kSpurtH);
  // Frames 1-4 the jet grows, 5-9 its tail leaves the pivot and it breaks up as it falls.
  const double head = std::min(1.0, t / 4.0 + 0.15);
  const double tail = t <= 4 ? 0 : (t - 4) / 5.0;
  const double solid = t <= 5 ? head : std::max(tail, head - 0.5 * (9 - t) / 4);
  if (t <= 6) {
    std::string left, right;
    const int steps = 12;
    for (int k = 0; k <= steps; ++k) {
      const double u = tail + (std::min(solid, head) - tail) * k / steps;
      double x, y, x2, y2;
      JetPoint(u, &x, &y);
      JetPoint(u + 0.01, &x2, &y2);
      const double len = std::hypot(x2 - x, y2 - y);
      const double nx = -(y2 - y) / len, ny = (x2 - x) / len;
      const double w = 3.8 * (1 - 0.45 * u) * (t >= 5 ? 0.75 : 1);
      left += (k == 0 ? "M" : "L") + Num(x + nx * w) + " " + Num(y + ny * w) + " ";
      right = "L" + Num(x - nx * w) + " " + Num(y - ny * w) + " " + right;
    }
    svg.Path(left + right + "Z", "fill=\"" + std::string(kLiquid) + "\" " + Ink(1.8));
    // The head of the jet swells into a bead.
    double hx, hy;
    JetPoint(std::min(solid, head), &hx, &hy);
    Drop(svg, hx, hy, 5, 1, 1);
  }
  // Drops along the arc beyond the solid part and, later, all along it, falling.
  const int drops = 3 + t;
  for (int k = 0; k < drops; ++k) {
    const double u =
        std::clamp(tail + (head - tail) * (k + 0.5) / drops + 0.05 * rng.Next(), 0.0, 1.15);
    if (t <= 5 && u < solid) continue;
    double x, y;
    JetPoint(u, &x, &y);
    const double fall = t >= 6 ? 3.5 * (t - 5) * (t - 5) * (0.5 + rng.Next()) : 0;
    const double r = (4.5 - 2.2 * u) * (t >= 8 ? 0.75 : 1);
    if (y + fall > kSpurtPY + 10) continue;
    Drop(svg, x + 4 * (rng.Next() - 0.5), y + fall, std::max(r, 1.8), 2, 2 + fall * 0.5);
  }
  return svg;
}

// --- The smoke puff: a soft grey cloud that swells and rises, frames 1..14. ---

constexpr double kSmokeW = 110, kSmokeH = 150, kSmokePX = 55, kSmokePY = 135;

Svg SmokeFrame(int t) {
  Scatter rng{77};  // the same billows in every frame, so the puff reads as one cloud
  Svg svg(kSmokeW, kSmokeH);
  const double grow = 1 - std::pow(1 - t / 14.0, 2);
  const double cy = kSmokePY - 12 - 80 * grow;
  const double r = 10 + 24 * grow;
  std::vector<Blob> blobs = Ring(kSmokePX, cy, r * 0.55, r * 0.55, 6, rng, 0.8);
  blobs.push_back({kSmokePX, cy, r * 0.65});
  // Late frames drift apart into wisps.
  const double drift = t > 8 ? (t - 8) / 6.0 : 0;
  for (Blob& b : blobs) {
    b.x += (b.x - kSmokePX) * drift * 0.6;
    b.y += (b.y - cy) * drift * 0.6 - 4 * drift;
    b.r *= 1 - 0.25 * drift;
  }
  Cloud(svg, blobs, "#5e5e5e", 3, "#4a4a4a");
  std::vector<Blob> lit;
  for (const Blob& b : blobs) lit.push_back({b.x - b.r * 0.2, b.y - b.r * 0.25, b.r * 0.6});
  Cloud(svg, lit, "#7c7c7c", 0);
  std::vector<Blob> glint;
  for (const Blob& b : lit) glint.push_back({b.x - b.r * 0.25, b.y - b.r * 0.3, b.r * 0.35});
  Cloud(svg, glint, "#989898", 0);
  return svg;
}

Svg PuddleFrame() {
  Scatter rng{4242};
  Svg svg(120, 40);
  Splat(svg, 60, 20, 48, 12, rng, 2);
  // A few drops round the edge.
  const Blob drops[] = {{8, 18, 3.5}, {112, 24, 3}, {30, 33, 2.5}, {95, 8, 2.5}};
  for (const Blob& d : drops) {
    svg.Circle(d.x, d.y, d.r, kLiquidShade, Ink(1.6));
    svg.Circle(d.x - d.r * 0.3, d.y - d.r * 0.3, d.r * 0.35, kLiquidLight);
  }
  return svg;
}

template <class Make>
bool WriteFrames(const fs::path& artDir, const std::string& cls, double pivotX, double pivotY,
                 int count, Make make) {
  std::vector<Svg> frames;
  frames.reserve(static_cast<std::size_t>(count));
  for (int t = 1; t <= count; ++t) frames.push_back(make(t));
  std::vector<const Svg*> pointers;
  for (const Svg& f : frames) pointers.push_back(&f);
  return WriteSymbol(artDir, cls, pivotX, pivotY, pointers);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path artDir =
      argc > 1 ? fs::path(argv[1]) : fs::path(SourceTreeDir()) / "data/art";
  bool ok = true;
  ok = WriteFrames(artDir, "GroundExplosion", kBlastW / 2, kBlastH - kBlastFoot, 12, GroundBlast) &&
       ok;
  ok = WriteFrames(artDir, "HighExplosion", kBlastW / 2, kBlastW / 2, 12, AirBlast) && ok;
  ok = WriteFrames(artDir, "SplashFX", kBlastW / 2, kBlastH - kBlastFoot, 12, SplashFrame) && ok;
  ok = WriteFrames(artDir, "SpurtFX", kSpurtPX, kSpurtPY, 9, SpurtFrame) && ok;
  ok = WriteFrames(artDir, "SmokeFX", kSmokePX, kSmokePY, 14, SmokeFrame) && ok;
  ok = WriteFrames(artDir, "PuddleFX", 60, 20, 1, [](int) { return PuddleFrame(); }) && ok;
  std::printf("make_effect_art: wrote %s\n", artDir.string().c_str());
  return ok ? 0 : 1;
}
