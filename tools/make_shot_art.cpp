// Writes the clips of the scene's shots into data/art: the beams (laser, web rope, lightning,
// flame) as a root drawing with a `Middle` part the game stretches to the beam's length and an
// `End` tip, and the bullet, arrow, rocket and throwing star with frame 1 in flight and their
// strike from frame 12 to 15. Usage: make_shot_art [ART_DIR] (default: the source tree's
// data/art). Follows docs/art.md ("Shots and beams").
//
// Every shot points right (+x) at rotation 0 and hangs from where it leaves: a beam's root, the
// tail of a bullet, arrow, rocket or star. A beam's Middle is 100 units long from its left end,
// so a horizontal scale of n spans 100 × n; it starts 14 past the root (the root glow), except
// the web rope's, which starts at the root. The laser is drawn in light neutrals so that its
// colour schemes tint it; lightning, flame, web, arrow, rocket and star carry their own colours.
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
constexpr double kGlow = 14;  // the root glow before a beam's Middle
constexpr int kFlightFrames = 11, kStrikeFrames = 4;

// Fire, as the explosions draw it.
constexpr const char* kFlash = "#fffbe6";
constexpr const char* kYellow = "#ffd23a";
constexpr const char* kOrange = "#ff8a1c";
constexpr const char* kRed = "#d8321a";
// Lightning.
constexpr const char* kBoltCore = "#f4fbff";
constexpr const char* kBoltGlow = "#9fd0ff";
constexpr const char* kBoltEdge = "#3a6ad8";
// Metal and wood.
constexpr const char* kSteel = "#c9ced6";
constexpr const char* kSteelShade = "#8d939c";
constexpr const char* kShaft = "#c89a5a";
constexpr const char* kFeather = "#e8e2d2";
constexpr const char* kRocketRed = "#c8282a";

std::string Poly(const std::vector<std::pair<double, double>>& points, bool close = true) {
  std::string d;
  for (std::size_t k = 0; k < points.size(); ++k)
    d += (k == 0 ? "M" : "L") + Num(points[k].first) + " " + Num(points[k].second) + " ";
  return close ? d + "Z" : d;
}

// A spiked burst round (cx, cy).
std::string Burst(double cx, double cy, double outer, double inner, int spikes, Scatter& rng,
                  double turn = 0) {
  std::vector<std::pair<double, double>> p;
  for (int k = 0; k < spikes * 2; ++k) {
    const double a = kPi * k / spikes + turn;
    const double r = k % 2 == 0 ? outer * (0.75 + 0.4 * rng.Next()) : inner;
    p.emplace_back(cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  return Poly(p);
}

std::string Fill(const std::string& colour, double opacity = 1) {
  return "fill=\"" + colour + "\"" +
         (opacity < 1 ? " fill-opacity=\"" + Num(opacity) + "\"" : std::string());
}

// --- Beams. ---

// The glow where the beam leaves, its bands running on under the start of the Middle.
Svg LaserRoot() {
  Svg svg(28.5, 28);
  svg.Circle(14, 14, 13, "#e0e0e0", "fill-opacity=\"0.45\"");
  svg.Rect(14, 3, 14.5, 22, "#e0e0e0", "fill-opacity=\"0.45\"");
  svg.Circle(14, 14, 8, "#f2f2f2", "fill-opacity=\"0.8\"");
  svg.Rect(14, 7, 14.5, 14, "#f2f2f2", "fill-opacity=\"0.8\"");
  svg.Circle(14, 14, 4.5, "#ffffff");
  svg.Rect(14, 11, 14.5, 6, "#ffffff");
  return svg;
}

// Bands of one height along the whole length, so that stretching keeps them even.
Svg LaserMiddle() {
  Svg svg(100, 24);
  svg.Rect(0, 1, 100, 22, "#e0e0e0", "fill-opacity=\"0.45\"");
  svg.Rect(0, 5, 100, 14, "#f2f2f2", "fill-opacity=\"0.8\"");
  svg.Rect(0, 9, 100, 6, "#ffffff");
  return svg;
}

Svg LaserEnd() {
  Svg svg(16, 24);
  svg.Path("M0 1 L6 1 Q16 1 16 12 Q16 23 6 23 L0 23 Z", Fill("#e0e0e0", 0.45));
  svg.Path("M0 5 L5 5 Q12 5 12 12 Q12 19 5 19 L0 19 Z", Fill("#f2f2f2", 0.8));
  svg.Path("M0 9 L4 9 Q8 9 8 12 Q8 15 4 15 L0 15 Z", Fill("#ffffff"));
  return svg;
}

Svg WebRoot() {
  Svg svg(12, 12);
  svg.Circle(6, 6, 4.5, "#f4f4f4", Ink(1.4));
  return svg;
}

// Two strands twisting round each other, with a few loose threads.
Svg WebMiddle() {
  Svg svg(100, 10);
  for (int strand = 0; strand < 2; ++strand) {
    std::vector<std::pair<double, double>> p;
    for (int k = 0; k <= 20; ++k) {
      const double x = k * 5.0;
      p.emplace_back(x, 5 + std::sin(k * kPi / 5 + strand * kPi) * 2.6);
    }
    const std::string d = Poly(p, false);
    svg.Path(d, "fill=\"none\" stroke=\"#111111\" stroke-width=\"2.6\" stroke-linecap=\"round\"");
    svg.Path(d, "fill=\"none\" stroke=\"#f4f4f4\" stroke-width=\"1.4\" stroke-linecap=\"round\"");
  }
  return svg;
}

// The web splayed where it strikes: spokes and two rings.
Svg WebEnd() {
  Svg svg(20, 30);
  const double cx = 8, cy = 15;
  std::string spokes;
  for (int k = 0; k < 7; ++k) {
    const double a = -kPi / 2 + kPi * k / 6;
    spokes += "M" + Num(cx) + " " + Num(cy) + " L" + Num(cx + std::cos(a) * 11) + " " +
              Num(cy + std::sin(a) * 14) + " ";
  }
  svg.Path(spokes,
           "fill=\"none\" stroke=\"#111111\" stroke-width=\"2.2\" stroke-linecap=\"round\"");
  svg.Path(spokes,
           "fill=\"none\" stroke=\"#f4f4f4\" stroke-width=\"1.1\" stroke-linecap=\"round\"");
  for (double r : {5.0, 10.0}) {
    std::vector<std::pair<double, double>> ring;
    for (int k = 0; k <= 6; ++k) {
      const double a = -kPi / 2 + kPi * k / 6;
      ring.emplace_back(cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r);
    }
    svg.Path(Poly(ring, false), "fill=\"none\" stroke=\"#f4f4f4\" stroke-width=\"1.1\"");
  }
  svg.Circle(cx, cy, 2.5, "#f4f4f4", Ink(1.2));
  return svg;
}

Svg LightningRoot() {
  Scatter rng{31};
  Svg svg(24, 24);
  svg.Path(Burst(12, 12, 11, 4, 6, rng), Fill(kBoltGlow, 0.7));
  svg.Path(Burst(12, 12, 7, 3, 6, rng, 0.4), Fill(kBoltCore));
  return svg;
}

// A forked bolt across the 100 units: a glow, an inked edge and a white core.
Svg LightningMiddle() {
  Scatter rng{57};
  Svg svg(100, 40);
  std::vector<std::pair<double, double>> bolt{{0, 20}};
  for (int k = 1; k < 10; ++k) bolt.emplace_back(k * 10.0, 20 + (rng.Next() - 0.5) * 26);
  bolt.emplace_back(100, 20);
  const std::string d = Poly(bolt, false);
  auto line = [&](const std::string& path, const char* colour, double width, double opacity) {
    svg.Path(path, "fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"" +
                       Num(width) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"" +
                       (opacity < 1 ? " stroke-opacity=\"" + Num(opacity) + "\"" : ""));
  };
  line(d, kBoltGlow, 11, 0.45);
  // Two forks leaving the bolt.
  for (int fork : {3, 7}) {
    const auto [x, y] = bolt[static_cast<std::size_t>(fork)];
    const double side = fork == 3 ? -1 : 1;
    const std::string f = Poly(
        {{x, y}, {x + 6, y + side * 8}, {x + 4, y + side * 12}, {x + 11, y + side * 17}}, false);
    line(f, kBoltEdge, 3.4, 1);
    line(f, kBoltCore, 1.4, 1);
  }
  line(d, kBoltEdge, 5.5, 1);
  line(d, kBoltCore, 2.6, 1);
  return svg;
}

Svg FlameRoot() {
  Svg svg(28, 28);
  svg.Path("M2 14 Q8 6 16 8 Q26 10 28 14 Q26 18 16 20 Q8 22 2 14 Z", Fill("#7fb6ff", 0.85));
  svg.Path("M6 14 Q10 10 16 11 Q22 12 24 14 Q22 16 16 17 Q10 18 6 14 Z", Fill(kFlash));
  return svg;
}

// A cone of fire widening from the root: red rim, orange, yellow, a white core, ragged edges.
Svg FlameMiddle() {
  Scatter rng{91};
  Svg svg(100, 50);
  auto cone = [&](double near, double far, const char* colour, bool ink) {
    std::vector<std::pair<double, double>> p{{0, 25 - near}};
    for (int k = 1; k <= 10; ++k) {
      const double x = k * 10.0;
      const double half = near + (far - near) * x / 100;
      p.emplace_back(x, 25 - half * (0.85 + 0.3 * rng.Next()));
    }
    for (int k = 10; k >= 1; --k) {
      const double x = k * 10.0;
      const double half = near + (far - near) * x / 100;
      p.emplace_back(x, 25 + half * (0.85 + 0.3 * rng.Next()));
    }
    p.emplace_back(0, 25 + near);
    svg.Path(Poly(p), Fill(colour) + (ink ? " " + Ink(2) : ""));
  };
  cone(5, 21, kRed, true);
  cone(4, 16, kOrange, false);
  cone(2.5, 10, kYellow, false);
  cone(1, 4, kFlash, false);
  return svg;
}

Svg FlameEnd() {
  Svg svg(16, 50);
  svg.Path("M0 3 Q10 6 16 14 Q10 18 14 25 Q10 32 16 36 Q10 44 0 47 Z", Fill(kRed) + " " + Ink(2));
  svg.Path("M0 9 Q8 12 11 18 Q7 25 11 32 Q8 38 0 41 Z", Fill(kOrange));
  svg.Path("M0 15 Q6 20 5 25 Q6 30 0 35 Z", Fill(kYellow));
  return svg;
}

// --- Bullets and thrown shots: a box round the pivot, the shot ahead of it in flight. ---

struct Box {
  double w, h, px, py;
};

// Sparks flung from the point struck, `t` 0..3 through the strike.
void Sparks(Svg& svg, double cx, double cy, double size, int t, Scatter& rng) {
  const double spread = size * (0.6 + 0.35 * t);
  const double fade = 1 - t * 0.22;
  if (t < 2)
    svg.Path(Burst(cx, cy, size * (1 - 0.3 * t), size * 0.35, 8, rng),
             Fill(kYellow, fade) + " " + Ink(2));
  if (t < 3) svg.Circle(cx, cy, size * 0.3 * (1 - 0.25 * t), kFlash);
  for (int k = 0; k < 7; ++k) {
    const double a = 2 * kPi * (k + 0.4 * rng.Next()) / 7;
    const double r0 = spread * 0.7, r1 = spread * (1.05 + 0.2 * rng.Next());
    svg.Path("M" + Num(cx + std::cos(a) * r0) + " " + Num(cy + std::sin(a) * r0) + " L" +
                 Num(cx + std::cos(a) * r1) + " " + Num(cy + std::sin(a) * r1),
             "stroke=\"" + std::string(kOrange) + "\" stroke-width=\"" + Num(3.5 - 0.6 * t) +
                 "\" stroke-linecap=\"round\" stroke-opacity=\"" + Num(fade) + "\"");
  }
  if (t >= 1) {
    const double r = size * 0.25 * t;
    svg.Circle(cx - size * 0.1, cy - size * 0.25 * t, r, "#8a8a8a",
               "fill-opacity=\"" + Num(0.5 * fade) + "\"");
  }
}

constexpr Box kBulletBox{140, 120, 60, 60};

Svg BulletFlight() {
  Svg svg(kBulletBox.w, kBulletBox.h);
  const double y = kBulletBox.py, x0 = kBulletBox.px;
  svg.Path("M" + Num(x0) + " " + Num(y) + " L" + Num(x0 + 62) + " " + Num(y),
           "stroke=\"#ffe9a0\" stroke-width=\"6\" stroke-linecap=\"round\" stroke-opacity=\"0.6\"");
  svg.Path("M" + Num(x0 + 62) + " " + Num(y - 6) + " L" + Num(x0 + 72) + " " + Num(y - 6) + " Q" +
               Num(x0 + 80) + " " + Num(y) + " " + Num(x0 + 72) + " " + Num(y + 6) + " L" +
               Num(x0 + 62) + " " + Num(y + 6) + " Z",
           Fill("#d9a441") + " " + Ink(2.5));
  return svg;
}

Svg BulletStrike(int t) {
  Scatter rng{static_cast<std::uint32_t>(400 + t)};
  Svg svg(kBulletBox.w, kBulletBox.h);
  Sparks(svg, kBulletBox.px, kBulletBox.py, 34, t, rng);
  return svg;
}

constexpr Box kArrowBox{170, 60, 85, 30};

// The arrow from its nock at (x, y) to its point, 75 long, turned by `tilt` degrees round the
// point (a struck arrow quivers round where it stuck).
void Arrow(Svg& svg, double nockX, double y, double tilt) {
  const double tipX = nockX + 75;
  std::string g = "<g transform=\"rotate(" + Num(tilt) + " " + Num(tipX) + " " + Num(y) + ")\">";
  Svg part(0, 0);
  part.Rect(nockX + 2, y - 2, 62, 4, kShaft, Ink(1.6));
  // Fletching.
  for (double side : {-1.0, 1.0})
    part.Path(Poly({{nockX, y + side * 1.5},
                    {nockX + 4, y + side * 9},
                    {nockX + 18, y + side * 9},
                    {nockX + 16, y + side * 1.5}}),
              Fill(kFeather) + " " + Ink(1.6));
  part.Rect(nockX - 2, y - 2.5, 4, 5, "#6a4a2a", Ink(1.2));
  // The head.
  part.Path(Poly({{nockX + 62, y - 6}, {tipX, y}, {nockX + 62, y + 6}, {nockX + 65, y}}),
            Fill(kSteel) + " " + Ink(1.8));
  svg.Raw(g + part.body.str() + "</g>");
}

Svg ArrowFlight() {
  Svg svg(kArrowBox.w, kArrowBox.h);
  Arrow(svg, kArrowBox.px, kArrowBox.py, 0);
  return svg;
}

// Stuck: the point buried 8 past the pivot, quivering less each frame.
Svg ArrowStrike(int t) {
  Svg svg(kArrowBox.w, kArrowBox.h);
  const double tilt[] = {6, -4, 2, 0};
  Arrow(svg, kArrowBox.px - 75 + 8, kArrowBox.py, tilt[t]);
  if (t < 2) {
    // Quiver lines by the shaft.
    const double x = kArrowBox.px - 50;
    for (double side : {-1.0, 1.0})
      svg.Path(
          "M" + Num(x) + " " + Num(kArrowBox.py + side * 12) + " q8 " + Num(side * 3) + " 16 0",
          "fill=\"none\" stroke=\"#111111\" stroke-width=\"1.5\" stroke-linecap=\"round\"");
  }
  return svg;
}

constexpr Box kRocketBox{200, 80, 100, 40};

void RocketBody(Svg& svg, double x0, double y) {
  // Fins, body, nose cone and a band.
  for (double side : {-1.0, 1.0})
    svg.Path(Poly({{x0 + 2, y + side * 5},
                   {x0 - 4, y + side * 16},
                   {x0 + 14, y + side * 16},
                   {x0 + 20, y + side * 5}}),
             Fill(kRocketRed) + " " + Ink(2));
  svg.Rect(x0, y - 7, 56, 14, "#e8e8e8", Ink(2.2) + " rx=\"2\"");
  svg.Path("M" + Num(x0 + 56) + " " + Num(y - 7) + " Q" + Num(x0 + 75) + " " + Num(y) + " " +
               Num(x0 + 56) + " " + Num(y + 7) + " Z",
           Fill(kRocketRed) + " " + Ink(2.2));
  svg.Rect(x0 + 40, y - 7, 5, 14, kRocketRed);
}

Svg RocketFlight() {
  Scatter rng{23};
  Svg svg(kRocketBox.w, kRocketBox.h);
  const double x0 = kRocketBox.px, y = kRocketBox.py;
  // Exhaust: a flame trailing behind, then a smoke trail.
  svg.Circle(x0 - 52, y, 10, "#9a9a9a", "fill-opacity=\"0.5\"");
  svg.Circle(x0 - 70, y + 2, 13, "#a8a8a8", "fill-opacity=\"0.35\"");
  svg.Path(Poly({{x0, y - 6},
                 {x0 - 20, y - 10},
                 {x0 - 42, y - rng.Next() * 3},
                 {x0 - 30, y},
                 {x0 - 44, y + 3},
                 {x0 - 20, y + 10},
                 {x0, y + 6}}),
           Fill(kOrange) + " " + Ink(2));
  svg.Path(Poly({{x0, y - 4}, {x0 - 18, y - 4}, {x0 - 26, y}, {x0 - 18, y + 4}, {x0, y + 4}}),
           Fill(kYellow));
  RocketBody(svg, x0, y);
  return svg;
}

Svg RocketStrike(int t) {
  Scatter rng{static_cast<std::uint32_t>(600 + t)};
  Svg svg(kRocketBox.w, kRocketBox.h);
  Sparks(svg, kRocketBox.px, kRocketBox.py, 38, t, rng);
  // Bits of the casing flung off.
  for (int k = 0; k < 4; ++k) {
    const double a = 2 * kPi * (k + rng.Next()) / 4;
    const double r = 14 + 9 * t;
    const double x = kRocketBox.px + std::cos(a) * r, y = kRocketBox.py + std::sin(a) * r * 0.7;
    svg.Path(Poly({{x - 4, y - 2}, {x + 3, y - 4}, {x + 4, y + 2}, {x - 2, y + 4}}),
             Fill(k % 2 ? kRocketRed : "#e8e8e8") + " " + Ink(1.5));
  }
  return svg;
}

constexpr Box kStarBox{80, 80, 40, 40};

// A four-pointed star centred at (cx, cy), turned by `turn` degrees.
void Star(Svg& svg, double cx, double cy, double r, double turn) {
  std::vector<std::pair<double, double>> p;
  for (int k = 0; k < 8; ++k) {
    const double a = (turn + 45.0 * k) * kPi / 180;
    const double rr = k % 2 == 0 ? r : r * 0.32;
    p.emplace_back(cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  svg.Path(Poly(p), Fill(kSteel) + " " + Ink(2));
  // A bevel on each blade and the hole.
  for (int k = 0; k < 4; ++k) {
    const double a = (turn + 90.0 * k) * kPi / 180;
    svg.Path("M" + Num(cx) + " " + Num(cy) + " L" + Num(cx + std::cos(a) * r * 0.9) + " " +
                 Num(cy + std::sin(a) * r * 0.9),
             "stroke=\"" + std::string(kSteelShade) + "\" stroke-width=\"1.4\"");
  }
  svg.Circle(cx, cy, r * 0.16, "#3a3a3a", Ink(1.2));
}

Svg StarFlight() {
  Svg svg(kStarBox.w, kStarBox.h);
  const double cx = kStarBox.px + 10, cy = kStarBox.py;
  // Spin streaks round the star.
  svg.Path(
      "M" + Num(cx - 10) + " " + Num(cy - 17) + " A17 17 0 0 0 " + Num(cx - 16) + " " + Num(cy + 6),
      "fill=\"none\" stroke=\"#111111\" stroke-width=\"1.5\" stroke-linecap=\"round\"");
  Star(svg, cx, cy, 13, 15);
  return svg;
}

// Stuck by one blade, the rest standing out, a glint at the point struck.
Svg StarStrike(int t) {
  Scatter rng{static_cast<std::uint32_t>(800 + t)};
  Svg svg(kStarBox.w, kStarBox.h);
  Star(svg, kStarBox.px - 8, kStarBox.py, 13, 0);
  if (t < 3) Sparks(svg, kStarBox.px + 2, kStarBox.py, 12 - 2 * t, t, rng);
  return svg;
}

// --- Writing. ---

bool WritePlain(const fs::path& dir, const std::string& cls, double px, double py, const Svg& svg) {
  return WriteSymbol(dir, cls, px, py, {&svg});
}

bool WriteBeam(const fs::path& dir, const std::string& cls, const Svg& root, double rootPX,
               double rootPY, const Svg& middle, const Svg* end, double middleX) {
  bool ok = WritePlain(dir, cls + "Middle", 0, middle.h / 2, middle);
  if (end != nullptr) ok = WritePlain(dir, cls + "End", 0, end->h / 2, *end) && ok;
  std::vector<SubClip> parts{{"Middle", cls + "Middle", middleX, 0, 1}};
  if (end != nullptr) parts.push_back({"End", cls + "End", middleX + 100, 0, 1});
  return WriteSymbol(dir, cls, rootPX, rootPY, {&root}, parts) && ok;
}

// Frames 1..11 show the shot in flight (one drawing), 12..15 its strike.
template <class Strike>
bool WriteShot(const fs::path& dir, const std::string& cls, const Box& box, const Svg& flight,
               Strike strike) {
  std::vector<Svg> strikes;
  for (int t = 0; t < kStrikeFrames; ++t) strikes.push_back(strike(t));
  std::vector<std::string> frames(kFlightFrames, "flight.svg");
  std::vector<std::pair<std::string, const Svg*>> drawings{{"flight.svg", &flight}};
  for (int t = 0; t < kStrikeFrames; ++t) {
    const std::string file = "strike" + std::to_string(t + 1) + ".svg";
    frames.push_back(file);
    drawings.emplace_back(file, &strikes[static_cast<std::size_t>(t)]);
  }
  return WriteSymbol(dir, cls, box.px, box.py, box.w, box.h, frames, drawings);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::path(SourceTreeDir()) / "data/art";
  bool ok = true;
  const Svg laserEnd = LaserEnd(), webEnd = WebEnd(), flameEnd = FlameEnd();
  ok = WriteBeam(dir, "LaserClip", LaserRoot(), 14, 14, LaserMiddle(), &laserEnd, kGlow) && ok;
  ok = WriteBeam(dir, "WebRope", WebRoot(), 6, 6, WebMiddle(), &webEnd, 0) && ok;
  ok =
      WriteBeam(dir, "LightningBeam", LightningRoot(), 12, 12, LightningMiddle(), nullptr, 0) && ok;
  ok = WriteBeam(dir, "FlameThrower", FlameRoot(), 0, 14, FlameMiddle(), &flameEnd, kGlow) && ok;
  ok = WriteShot(dir, "BulletClip", kBulletBox, BulletFlight(), BulletStrike) && ok;
  ok = WriteShot(dir, "ArrowClip", kArrowBox, ArrowFlight(), ArrowStrike) && ok;
  ok = WriteShot(dir, "Rocket", kRocketBox, RocketFlight(), RocketStrike) && ok;
  ok = WriteShot(dir, "NinjaStar", kStarBox, StarFlight(), StarStrike) && ok;
  std::printf("make_shot_art: wrote %s\n", dir.string().c_str());
  return ok ? 0 : 1;
}
