// The backgrounds' moving and changing parts, each a sub-clip of BGClip shown on its location's
// frame only: the Subway's train, the Time Machine's craft and time-log panels, the Train's view
// out of the windows, the Rooftop's skyline, the Classroom's board, the wall pay phones, and the
// School Yard's cage (never shown). Where a layer moves behind a location's scenery, the frame
// draws only what lies behind it and a front part draws the rest. Included by make_backgrounds.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "backgrounds_kit.h"
#include "world/fixtures.h"
#include "world/platforms.h"

namespace bgart {

// --- The Subway: the back wall and the track behind the train; the platform in front of it. ---

inline void SubwayBack(Place& p) {
  BackWall(p, "#e6e1cf", "#bfb9a3", 0);
  p.c.Rect(-5, 40, p.w + 10, 26, "#2f6fb0", kThin);
  p.c.Sign("METRO", 100, 44, 3, "#ffffff", "");
  std::string d;
  for (double y = 80; y < 215; y += 18) d += "M-5 " + Num(y) + "H" + Num(p.w + 5);
  for (double x = 0; x < p.w; x += 36) d += "M" + Num(x) + " 80V215";
  p.c.Lines(d, 1, "#b8b2a0");
  p.c.Rect(-5, 215, p.w + 10, p.hz - 215, "#3a3530");
  std::string sleepers;
  for (double x = 0; x < p.w; x += 26) sleepers += "M" + Num(x) + " 246l-6 56";
  p.c.Lines(sleepers, 5, "#4e4238");
  p.c.Rect(-5, 250, p.w + 10, 8, "#9aa0a6").Rect(-5, 290, p.w + 10, 8, "#9aa0a6");
}

inline void SubwayFront(Place& p) {
  Floor(p, FloorKind::kTiles, "#c9c2ae", "#938b75");
  p.c.Rect(-5, p.hz, p.w + 10, 14, "#ffd23a", kThin);  // the platform's yellow edge
  p.c.Rect(475, p.hz + 14, 195, 6, "#e5e5e5", 0);      // where the train's doors open
  // The tunnel mouths at both ends: the train runs in and out behind them.
  SideWall(p, {65, 0, 65, p.hz - 1, -25, 340, -25, 0}, "#b0a890", "#8a836e");
  SideWall(p, {p.w + 25, 0, p.w + 25, 340, p.w - 65, p.hz - 1, p.w - 65, 0}, "#b0a890", "#8a836e");
}

// The train: five cars long, its nose west (it comes in from the east); pivot on its centre line
// at the depth it runs at, so that at x 800 its boarding door faces the platform's door.
constexpr double kTrainLength = 1500, kTrainHeight = 200, kTrainPivotY = 100;
inline Frame SubwayTrain() {
  Canvas c(kTrainLength, kTrainHeight);
  const double L = kTrainLength;
  c.Shape("M70 10H" + Num(L - 12) + "V190H8V80Q12 16 70 10Z", "#c9ced6");  // body, sloped nose
  c.Rect(8, 150, L - 20, 10, "#2f6fb0", 0).Rect(8, 162, L - 20, 4, "#ffd23a", 0);
  c.Shape("M70 10H" + Num(L - 12) + "V190H8V80Q12 16 70 10Z", "none");
  c.Shape("M16 78Q20 28 70 24H104V92H16Z", "#1b2a3a", 2.5);  // the cab's windscreen
  c.Ellipse(20, 128, 7, 7, "#fff3a0", 2);
  std::string joints;
  for (double x = 300; x < L; x += 300) joints += "M" + Num(x) + " 12V188";
  c.Lines(joints, 2.5, kInk);
  // Doors every 220 from the boarding door at 522 (the door of the platform at x 572 from 800).
  for (double x = 522 - 440; x < L - 60; x += 220) {
    if (x < 120) continue;
    c.Rect(x - 50, 28, 100, 160, "#aab2bc", 2.5);
    c.Line({{x, 28}, {x, 188}}, 2);
    c.Round(x - 40, 44, 32, 56, 5, "#2a3a4e", 2).Round(x + 8, 44, 32, 56, 5, "#2a3a4e", 2);
  }
  for (double x = 140; x < L - 40; x += 110) {
    bool clear = std::fmod(x + 23, 300) > 40 && std::fmod(x + 23, 300) < 260;  // car joints
    for (double d = 522 - 440; d < L; d += 220)
      if (std::abs(x + 23 - d) < 80) clear = false;
    if (clear)
      c.Round(x, 40, 46, 52, 6, "#2a3a4e", 2.5).Line({{x + 8, 48}, {x + 4, 64}}, 2, "#8ab4d8");
  }
  c.Rect(10, 188, L - 24, 10, "#2a2a2a", 2);  // the bogies' skirt
  for (double x = 60; x < L; x += 300) {
    c.Ellipse(x, 194, 12, 5, "#555", 1.5).Ellipse(x + 160, 194, 12, 5, "#555", 1.5);
  }
  c.Halftone(8, 110, L - 20, 40, "#8a929c", 0.35, 10, 0.4, 1.6);
  return {"1.svg", c.Text()};
}

// --- The Time Machine's craft: it hangs from its pivot at the top middle, so at depth -117 its
// legs stand on the dock's pad at 265. ---
constexpr double kCraftW = 230, kCraftH = 386;
inline Frame TimeCraft() {
  Canvas c(kCraftW, kCraftH);
  c.Lines("M60 350L40 382M170 350L190 382M115 352V382", 5);
  c.Rect(28, 378, 24, 6, "#9aa0a6", 2).Rect(178, 378, 24, 6, "#9aa0a6", 2);
  c.Ellipse(115, 252, 58, 44, "#9fe8ff").Lines("M86 236q10 -20 30 -24", 3, "#ffffff");
  c.Ellipse(115, 322, 110, 32, "#c0c8d8");
  c.Ellipse(115, 312, 104, 12, "#e0e6f0", 2);
  c.Halftone(10, 322, 210, 30, "#7a8498", 0.5, 9, 0.4, 1.8);
  for (double x = 35; x < 200; x += 32) c.Ellipse(x, 330, 7, 5, "#ffd23a", 2);
  c.Ellipse(115, 352, 34, 8, "#49e3ff", 2);
  return {"1.svg", c.Text()};
}

// --- The Train: the frame is only the wall behind the view; the carriage is drawn in front. ---

inline void TrainBack(Place& p) { BackWall(p, "#c9d3dc", "#6a7682", 0); }

// The back-wall doors (door table rows 4 and 5) and the bench stretches where a person walking
// against the back wall sits down (the seat code's stretches, x 20-275, 530-630, 885-990 and
// 1245-1495); the benches stand between the doors, which stay clear down to the floor.
constexpr double kTrainDoors[][2] = {{380, 480}, {1090, 1200}};
constexpr double kBenchSeatTop = 274, kBenchBackTop = 212;  // depth of the seat and back tops

// The windows' left edges: spread evenly over each stretch of wall between the doors' frames.
inline std::vector<double> TrainWindows(double w) {
  std::vector<double> xs;
  constexpr double kPitch = 190, kFrame = 8, kWide = 150;
  double from = 0;
  for (int i = 0; i <= 2; ++i) {
    const double to = i < 2 ? kTrainDoors[i][0] - kFrame : w;
    const int count = static_cast<int>((to - from + 20) / kPitch);
    const double first = (from + to) / 2 - (count - 1) * kPitch / 2 - kWide / 2;
    for (int k = 0; k < count; ++k) xs.push_back(first + k * kPitch);
    if (i < 2) from = kTrainDoors[i][1] + kFrame;
  }
  return xs;
}

// A bench along the back wall: a buttoned back, the seat cushion and the heater box under it,
// standing on the back-wall line; x0-x1 is where people sit, the ends reach a little past.
inline void TrainBench(Place& p, double x0, double x1) {
  const double l = x0 - 14, r = x1 + 14;
  p.c.Round(l + 6, kBenchBackTop, r - l - 12, kBenchSeatTop - kBenchBackTop + 8, 10, "#5a7a9a");
  std::string seams;
  const int pads = std::max(1, static_cast<int>((r - l) / 60 + 0.5));
  for (int k = 1; k < pads; ++k) {
    const double x = l + (r - l) * k / pads;
    seams += "M" + Num(x) + " " + Num(kBenchBackTop + 10) + "V" + Num(kBenchSeatTop - 4);
  }
  p.c.Lines(seams, 2, "#3f5c78");
  p.c.Rect(l + 10, kBenchSeatTop + 18, r - l - 20, p.hz - kBenchSeatTop - 18, "#3e4c5a");
  std::string grille;
  for (double y = kBenchSeatTop + 30; y < p.hz - 8; y += 9)
    grille += "M" + Num(l + 24) + " " + Num(y) + "H" + Num(r - 24);
  p.c.Lines(grille, 2, "#2a343e");
  p.c.Round(l, kBenchSeatTop, r - l, 22, 8, "#7896b4");
  p.c.Line({{l + 10, kBenchSeatTop + 6}, {r - 10, kBenchSeatTop + 6}}, 2, "#a4bcd2");
  for (const double x : {l - 2, r - 8})  // the grab poles at the ends
    p.c.Rect(x, kBenchBackTop - 20, 10, p.hz - kBenchBackTop + 20, "#b8c0c8", 2);
}

// The carriage: its wall with the windows cut out, the doors, rail, benches and floor.
inline void TrainFront(Place& p) {
  std::string wall = "M-5 -5H" + Num(p.w + 5) + "V" + Num(p.hz + 1) + "H-5Z";
  for (double x : TrainWindows(p.w))
    wall += "M" + Num(x + 16) + " 70H" + Num(x + 134) + "A16 16 0 0 1 " + Num(x + 150) + " 86V174" +
            "A16 16 0 0 1 " + Num(x + 134) + " 190H" + Num(x + 16) + "A16 16 0 0 1 " + Num(x) +
            " 174V86A16 16 0 0 1 " + Num(x + 16) + " 70Z";
  p.c.Shape(wall, "#c9d3dc", 0, " fill-rule=\"evenodd\"");
  for (double x : TrainWindows(p.w)) {
    p.c.Raw("<rect x=\"" + Num(x - 4) + "\" y=\"66\" width=\"158\" height=\"128\" rx=\"19\" " +
            "fill=\"none\" stroke=\"#e8ecf0\" stroke-width=\"8\"/>");
    p.c.Round(x - 8, 62, 166, 136, 22, "none", 2).Round(x, 70, 150, 120, 16, "none", kOutline);
  }
  p.c.Rect(-5, 20, p.w + 10, 14, "#e0e0e0", 2);      // hand rail
  p.c.Rect(-5, p.hz - 10, p.w + 10, 10, "#6a7682");  // skirting, where no bench stands
  for (const auto& door : kTrainDoors) Door(p, door[0], door[1], DoorKind::kGlass, 240);
  for (const auto& bench : kTrainBenches) TrainBench(p, bench[0], bench[1]);
  Floor(p, FloorKind::kMats, "#8a8f95", "#5b6066");
}

// The view out of the windows: the layer holds one long strip that repeats every
// kSceneryPeriod units, which the game slides west while the train runs.
constexpr double kSceneryPeriodArt = kSceneryPeriod, kViewLeft = 60,
                 kViewWidth = 1584 + 2 * kViewLeft + kSceneryPeriod;
inline Frame TrainView() {
  Canvas c(kViewWidth, 260);
  const double o = kViewLeft;  // drawing x of the strip's origin
  c.Gradient(0, 0, kViewWidth, 260, "#7cc4f0", "#d9f1ff");
  std::string hills = "M0 150";
  for (double x = -o; x < kViewWidth; x += 200)
    hills += "Q" + Num(o + x + 50) + " " + Num(110) + " " + Num(o + x + 100) + " 150T" +
             Num(o + x + 200) + " 150";
  hills += "V260H0Z";
  c.Shape(hills, "#9cc49a", 2);
  c.Rect(0, 162, kViewWidth, 98, "#86b26a", 0).Line({{0, 162}, {kViewWidth, 162}}, 2);
  Rng rng(13);
  std::vector<std::pair<double, double>> trees;  // one period of trees, repeated
  for (int i = 0; i < 6; ++i)
    trees.push_back({rng.Range(0, kSceneryPeriodArt), rng.Range(0.7, 1.2)});
  for (double base = -kSceneryPeriodArt; base < kViewWidth; base += kSceneryPeriodArt) {
    for (const auto& [tx, s] : trees) {
      const double x = o + base + tx;
      c.Rect(x - 4 * s, 150 - 10 * s, 8 * s, 24 * s, "#7a5230", 2);
      c.Ellipse(x, 130 - 14 * s, 26 * s, 30 * s, "#3f7a44", 2.5);
    }
    for (double px = 0; px < kSceneryPeriodArt; px += 400) {  // telegraph poles and wire
      const double x = o + base + px + 90;
      c.Rect(x - 3, 60, 6, 130, "#5a4030", 2).Rect(x - 16, 66, 32, 5, "#5a4030", 1.5);
      c.Lines("M" + Num(x) + " 70Q" + Num(x + 200) + " 96 " + Num(x + 400) + " 70", 1.5);
    }
  }
  c.Halftone(0, 170, kViewWidth, 90, "#5f8f4a", 0.4, 12, 0.5, 2);
  return {"1.svg", c.Text()};
}

// --- The Rooftop: the frame is the sky; the skyline is its own layer; the roof is in front. ---

inline void RooftopBack(Place& p) { Sky(p, "#8fd0ff", "#e6f6ff", 6); }

constexpr double kSkylineMargin = 110;  // the layer moves up to 100 either way
inline Frame RooftopSkyline(double w, double hz) {
  Canvas c(w + 2 * kSkylineMargin, hz + 40);
  Canvas& cc = c;
  Place p{cc, 25, w + 2 * kSkylineMargin, hz + 40, hz, Rng(125)};
  for (double x = 0; x < p.w; x += 90)
    Building(p, x, 84, 120 + p.rng.Range(0, 60), hz + 30, "#9fb0c4", "#dcecf6", false);
  for (double x = 40; x < p.w; x += 360) {  // a few taller towers with lit tops
    const double top = 70 + p.rng.Range(0, 30);
    Building(p, x, 60, top, hz + 30, "#8397ae", "#dcecf6", true);
    p.c.Line({{x + 30, top}, {x + 30, top - 26}}, 2).Ellipse(x + 30, top - 28, 3, 3, "#ff5a4a", 1);
  }
  return {"1.svg", c.Text()};
}

inline void RooftopFront(Place& p) {
  p.c.Rect(-5, p.hz - 40, p.w + 10, 40, "#8a8f95");  // the roof's back parapet
  p.c.Rect(1240, p.hz - 200, 260, 200, "#b4a590");   // the stair hut, with the pay phone
  Door(p, 1275, 1430, DoorKind::kElevator, 150);
  p.c.Rect(1230, p.hz - 212, 280, 16, "#8a7f6c");
  p.c.Rect(700, 60, 90, 100, "#a06a3a").Lines("M700 160l-10 60M790 160l10 60M745 160v60", 5);
  p.c.Lines("M700 90h90M700 125h90", 2);
  Floor(p, FloorKind::kConcrete, "#b7b2a7", "#8b867a");
  for (const bool west : {true, false}) {
    const double edge = west ? -30 : p.w + 30, inner = west ? 235 : 2490;
    p.c.Poly({{edge, -5}, {inner, 80}, {inner, p.hz - 1}, {west ? 0.0 : p.w, 545}, {edge, 545}},
             "#c9a27a");
    const double sx = west ? 40 : p.w - 40, ex = west ? 180 : p.w - 180;
    p.c.Poly({{sx, 305}, {ex, 305}, {ex, 420}, {sx, 420}}, "#2a2320");
    for (int i = 0; i < 5; ++i)
      p.c.Rect(std::min(sx, ex), 320 + i * 20, std::abs(ex - sx), 10, "#8a7a6a", kThin);
  }
}

// --- The Classroom's board: frame 1 a lesson, frame 2 a fight drawn up in chalk. Its pivot is
// the middle of the chalk ledge. ---
inline std::vector<Frame> ClassroomBoard() {
  std::vector<Frame> frames;
  for (int f = 1; f <= 2; ++f) {
    Canvas c(270, 134);
    c.Rect(5, 4, 260, 120, "#2f5d45").Rect(1, 124, 268, 8, "#b89a6a");
    if (f == 1) {
      c.Lines("M25 34h70M25 54h110M25 74h50M155 44l30 30M185 44l-30 30M200 90h40", 2, "#e8f0e8");
      c.Lines("M210 30a12 12 0 1 1 0.1 0", 2, "#e8f0e8");
    } else {
      // Two stick fighters, an arrow of the move and a score.
      c.Lines("M60 40a8 8 0 1 1 0.1 0M60 48v30l-12 24M60 78l12 24M60 58l20 -8M60 58l-16 10", 2,
              "#e8f0e8");
      c.Lines("M190 40a8 8 0 1 1 0.1 0M190 48v30l-12 24M190 78l12 24M190 58l-20 -6M190 58l16 8", 2,
              "#e8f0e8");
      c.Lines("M90 30q35 -20 70 0l-8 -8M160 30l-10 4", 2, "#ffd860");
      c.Lines("M110 96h30M125 82v28", 2, "#ff9a9a");
    }
    c.Halftone(5, 4, 260, 120, "#ffffff", 0.06, 10, 0.3, 0.9);
    c.Rect(60, 121, 22, 5, "#ffffff", 1).Rect(200, 121, 14, 5, "#f0d050", 1);  // chalk
    frames.push_back({std::to_string(f) + ".svg", c.Text()});
  }
  return frames;
}

// --- The time-log panels: a glowing screen whose texts the game writes; each text part is an
// empty placeholder at the top middle of its line, with its outline copy under it. ---
inline Frame TimeLogPanel() {
  Canvas c(164, 84);
  c.Round(2, 2, 160, 80, 8, "#0b3a26", kOutline);
  c.Raw(
      "<rect x=\"7\" y=\"7\" width=\"150\" height=\"70\" rx=\"5\" fill=\"none\" stroke=\"#49e3a0\" "
      "stroke-width=\"1.5\"/>");
  std::string scan;
  for (double y = 10; y < 76; y += 4) scan += "M9 " + Num(y) + "H155";
  c.Lines(scan, 1, "#14553a");
  return {"1.svg", c.Text()};
}
inline std::vector<SubClip> TimeLogParts() {
  std::vector<SubClip> parts;
  const std::pair<const char*, double> lines[] = {
      {"Title", -38}, {"Time", -23}, {"Date", 0}, {"Year", 15}};
  for (const auto& [name, y] : lines) {
    parts.push_back({std::string(name) + "Outline", "LogTextAnchor", 0, y, 1});
    parts.push_back({std::string(name) + "Text", "LogTextAnchor", 0, y, 1});
  }
  return parts;
}

// --- A wall pay phone; its pivot is the hook the receiver hangs from. ---
inline Frame PayPhone() {
  Canvas c(42, 76);
  c.Round(2, 2, 38, 72, 5, "#3a4a5a");
  c.Round(12, 10, 24, 52, 4, "#c0c6cc", 2);
  c.Rect(18, 14, 12, 8, "#2a3a4e", 1.5);  // the display
  std::string keys;
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 3; ++k)
      keys += "M" + Num(17 + k * 5.5) + " " + Num(28 + r * 6) + "h3.5v3.5h-3.5Z";
  c.Shape(keys, "#f2f2f2", 1);
  c.Rect(20, 54, 8, 3, "#111111", 0);  // the coin slot
  c.Lines("M9 22v14q0 6 -4 8", 3);     // the hook and the cord's socket
  c.Ellipse(9, 46, 3, 3, "#111111", 0);
  return {"1.svg", c.Text()};
}

// Where each location's pay phone hangs: its receiver's hook on the back wall.
struct PhoneSpot {
  int location;
  double x, y;
};
constexpr PhoneSpot kPhones[] = {{10, 470, 215}, {11, 955, 120},  {12, 1340, 130}, {14, 1320, 95},
                                 {20, 690, 150}, {25, 1458, 170}, {37, 575, 140},  {40, 440, 115}};

// --- The School Yard's cage: three chain-link walls round the court, never shown in play. ---
inline std::vector<Frame> CagePieces(double w, double h, double hz) {
  std::vector<Frame> frames;
  const double walls[3][4] = {{430, hz, 430, h - 20}, {430, hz, 820, hz}, {820, hz, 820, h - 20}};
  for (const auto& wall : walls) {
    Canvas c(w, h);
    const double x0 = wall[0], y0 = wall[1], x1 = wall[2], y1 = wall[3];
    c.Poly({{x0, y0 - 160}, {x1, y1 - 160}, {x1, y1}, {x0, y0}}, "#7f8a8f", 0);
    c.Line({{x0, y0 - 160}, {x1, y1 - 160}}, 4, "#5f6a6f").Line({{x0, y0}, {x1, y1}}, 4, "#5f6a6f");
    frames.push_back({std::to_string(frames.size() + 1) + ".svg", c.Text()});
  }
  return frames;
}

}  // namespace bgart
