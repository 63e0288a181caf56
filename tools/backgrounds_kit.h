// The building kit of the location drawings: skies, back walls, floors, doors, windows and the
// side walls that stand where a location's collision blocks are. Included by make_backgrounds.cpp.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "backgrounds_svg.h"

namespace bgart {

// One location being drawn: its floor runs from x 0 to w and from the back-wall line hz to the
// front edge h; world points are drawing points (the background hangs at the scene's origin).
struct Place {
  Canvas& c;
  int n;
  double w, h, hz;
  Rng rng;
};

// Flat daylight sky with a few comic clouds.
inline void Sky(Place& p, const std::string& top = "#8fd0ff", const std::string& low = "#d9f1ff",
                int clouds = 4) {
  p.c.Gradient(-5, -5, p.w + 10, p.hz + 11, top, low);
  for (int i = 0; i < clouds; ++i) {
    const double x = p.rng.Range(60, p.w - 60), y = p.rng.Range(20, std::max(30.0, p.hz * 0.35));
    const double s = p.rng.Range(0.7, 1.3);
    std::string d;
    p.c.Shape("M" + Num(x - 50 * s) + " " + Num(y + 12 * s) + "a" + Num(18 * s) + " " +
                  Num(14 * s) + " 0 0 1 " + Num(22 * s) + " -18a" + Num(22 * s) + " " +
                  Num(18 * s) + " 0 0 1 " + Num(40 * s) + " -6a" + Num(18 * s) + " " + Num(14 * s) +
                  " 0 0 1 " + Num(38 * s) + " 24Z",
              "#ffffff", 2.2);
  }
}

// Birds far off in the sky, each an ink "v" (x, y, size): they read by day and by night alike.
inline void SkyBirds(Place& p, const std::vector<std::array<double, 3>>& birds) {
  std::string d;
  for (const auto& [x, y, s] : birds) {
    d += "M" + Num(x - 9 * s) + " " + Num(y - 3 * s) + "q" + Num(5 * s) + " " + Num(-2 * s) + " " +
         Num(9 * s) + " " + Num(3 * s) + "q" + Num(4 * s) + " " + Num(-5 * s) + " " + Num(9 * s) +
         " " + Num(-3 * s);
  }
  p.c.Lines(d, 2, "#2a2a2a");
}

// A plain back wall from the top of the drawing down to the back-wall line, with its skirting.
inline void BackWall(Place& p, const std::string& fill, const std::string& skirting = "#5a4636",
                     double skirtingHeight = 10) {
  p.c.Rect(-5, -5, p.w + 10, p.hz + 11, fill, 0);  // runs under the floor: no seam
  if (skirtingHeight > 0) p.c.Rect(-5, p.hz - skirtingHeight, p.w + 10, skirtingHeight, skirting);
  p.c.Line({{-5, p.hz}, {p.w + 5, p.hz}}, kOutline);
}

// Horizontal bands down a wall (a dado rail, tiles' upper edge).
inline void WallBand(Place& p, double y, double height, const std::string& fill) {
  p.c.Rect(-5, y, p.w + 10, height, fill, kThin);
}

enum class FloorKind { kPlanks, kTiles, kConcrete, kAsphalt, kGrass, kSand, kSnow, kMetal, kMats };

// The walkable floor from the back-wall line to the front edge, with lines that widen toward
// the viewer so that depth reads.
inline void Floor(Place& p, FloorKind kind, const std::string& fill, const std::string& line) {
  Canvas& c = p.c;
  c.Rect(-5, p.hz - 1, p.w + 10, p.h - p.hz + 6, fill, 0);  // overlaps the wall: no seam
  c.Line({{-5, p.hz}, {p.w + 5, p.hz}}, 2);
  const double depth = p.h - p.hz;
  std::string d;
  auto rows = [&](double first, double grow) {
    std::vector<double> ys;
    double step = first;
    for (double y = p.hz + step; y < p.h; step *= grow, y += step) ys.push_back(y);
    return ys;
  };
  switch (kind) {
    case FloorKind::kPlanks: {
      const auto ys = rows(8, 1.18);
      double prev = p.hz;
      for (double y : ys) {
        d += "M-5 " + Num(y) + "H" + Num(p.w + 5);
        for (double x = p.rng.Range(0, 120); x < p.w; x += p.rng.Range(140, 260))
          d += "M" + Num(x) + " " + Num(prev) + "V" + Num(y);
        prev = y;
      }
      break;
    }
    case FloorKind::kTiles:
    case FloorKind::kMats: {
      const auto ys = rows(kind == FloorKind::kMats ? 30 : 10, 1.2);
      for (double y : ys) d += "M-5 " + Num(y) + "H" + Num(p.w + 5);
      // Joints that fan out from a point far above the middle of the floor.
      const double cx = p.w / 2, cy = p.hz - depth * 3;
      const double step = kind == FloorKind::kMats ? 120 : 60;
      for (double x = -p.w; x < 2 * p.w; x += step) {
        const double t = (p.h - cy) / (p.hz - cy);
        const double bx = cx + (x - cx) * t;
        if (bx < -50 && x < -50) continue;
        if (bx > p.w + 50 && x > p.w + 50) continue;
        d += "M" + Num(x) + " " + Num(p.hz) + "L" + Num(bx) + " " + Num(p.h);
      }
      break;
    }
    case FloorKind::kConcrete:
    case FloorKind::kMetal: {
      const auto ys = rows(28, 1.35);
      for (double y : ys) d += "M-5 " + Num(y) + "H" + Num(p.w + 5);
      for (double x = 90; x < p.w; x += kind == FloorKind::kMetal ? 120 : 200)
        d += "M" + Num(x) + " " + Num(p.hz) + "L" + Num(x + (x - p.w / 2) * 0.35) + " " + Num(p.h);
      break;
    }
    case FloorKind::kAsphalt:
      for (int i = 0; i < 40; ++i) {
        const double x = p.rng.Range(0, p.w), y = p.rng.Range(p.hz + 10, p.h - 4);
        d += "M" + Num(x) + " " + Num(y) + "h" + Num(p.rng.Range(6, 18));
      }
      break;
    case FloorKind::kGrass:
    case FloorKind::kSnow:
    case FloorKind::kSand:
      for (int i = 0; i < static_cast<int>(p.w / 25); ++i) {
        const double x = p.rng.Range(0, p.w), y = p.rng.Range(p.hz + 8, p.h - 4);
        const double s = 0.5 + (y - p.hz) / depth;
        if (kind == FloorKind::kGrass)
          d += "M" + Num(x) + " " + Num(y) + "l" + Num(3 * s) + " " + Num(-8 * s) + "M" +
               Num(x + 5 * s) + " " + Num(y) + "l" + Num(-1 * s) + " " + Num(-10 * s);
        else
          d += "M" + Num(x) + " " + Num(y) + "q" + Num(10 * s) + " " + Num(-5 * s) + " " +
               Num(20 * s) + " 0";
      }
      break;
  }
  c.Lines(d, kThin, line);
  c.Halftone(-5, p.h - depth * 0.35, p.w + 10, depth * 0.35 + 5, line, 0.25, 12, 0.3, 1.8);
}

enum class DoorKind { kPanel, kDouble, kElevator, kStairs, kOpening, kGlass };

// A doorway on the back wall between x0 and x1, standing on the back-wall line.
inline void Door(Place& p, double x0, double x1, DoorKind kind, double height = 0,
                 const std::string& fill = "#9a6b3f") {
  Canvas& c = p.c;
  const double w = x1 - x0;
  const double top = p.hz - (height > 0 ? height : std::min(p.hz - 8, std::max(120.0, w * 1.1)));
  const double hgt = p.hz - top;
  c.Rect(x0 - 8, top - 8, w + 16, hgt + 8, "#3b2b22");  // the frame
  switch (kind) {
    case DoorKind::kPanel:
      c.Rect(x0, top, w, hgt, fill);
      c.Rect(x0 + w * 0.18, top + hgt * 0.1, w * 0.64, hgt * 0.32, "none", kThin);
      c.Rect(x0 + w * 0.18, top + hgt * 0.52, w * 0.64, hgt * 0.36, "none", kThin);
      c.Ellipse(x0 + w * 0.85, top + hgt * 0.55, 4, 4, "#ffd23a", 1.5);
      break;
    case DoorKind::kDouble:
      c.Rect(x0, top, w / 2, hgt, fill).Rect(x0 + w / 2, top, w / 2, hgt, fill);
      c.Rect(x0 + w * 0.1, top + hgt * 0.12, w * 0.3, hgt * 0.3, "#cfefff", kThin);
      c.Rect(x0 + w * 0.6, top + hgt * 0.12, w * 0.3, hgt * 0.3, "#cfefff", kThin);
      break;
    case DoorKind::kElevator:
      c.Rect(x0, top, w / 2, hgt, "#c7ccd4").Rect(x0 + w / 2, top, w / 2, hgt, "#c7ccd4");
      c.Line({{x0 + w * 0.25, top + 6}, {x0 + w * 0.25, p.hz - 6}}, 1, "#9aa1ab");
      c.Line({{x0 + w * 0.75, top + 6}, {x0 + w * 0.75, p.hz - 6}}, 1, "#9aa1ab");
      c.Round(x0 + w / 2 - 14, top - 26, 28, 12, 3, "#222");
      c.Poly({{x0 + w / 2 - 6, top - 16}, {x0 + w / 2, top - 23}, {x0 + w / 2 + 6, top - 16}},
             "#ff6a3a", 0);
      c.Round(x1 + 12, top + hgt * 0.45, 10, 22, 3, "#d9d9d9", 2);
      break;
    case DoorKind::kStairs: {
      c.Rect(x0, top, w, hgt, "#2a2320");
      const int steps = 7;
      for (int i = 0; i < steps; ++i) {
        const double y = p.hz - (i + 1) * hgt * 0.8 / steps;
        c.Rect(x0 + i * w / (steps * 2.2), y, w - i * w / (steps * 2.2), hgt * 0.8 / steps,
               i % 2 ? "#8a7a6a" : "#9d8d7c", kThin);
      }
      c.Line({{x0 + 6, p.hz - 10}, {x0 + w * 0.45, top + 14}}, 3, "#d0b070");
      break;
    }
    case DoorKind::kOpening:
      c.Rect(x0, top, w, hgt, "#1d1a22");
      c.Gradient(x0 + 3, top + 3, w - 6, hgt - 3, "#0d0b10", "#3a3444");
      break;
    case DoorKind::kGlass:
      c.Rect(x0, top, w, hgt, "#bfe6f5");
      c.Line({{x0 + w * 0.2, top + 10}, {x0 + w * 0.05, top + 40}}, 2.5, "#ffffff");
      c.Line({{x0 + w / 2, top}, {x0 + w / 2, p.hz}}, kOutline);
      c.Rect(x0 + w * 0.38, top + hgt * 0.5, w * 0.24, 6, "#b8b8b8", 1.5);
      break;
  }
}

// A window of a room, with its frame, panes and a glint.
inline void Window(Place& p, double x, double y, double w, double h,
                   const std::string& glass = "#bfe6f5", int panes = 2) {
  Canvas& c = p.c;
  c.Rect(x - 6, y - 6, w + 12, h + 12, "#e8e2d6");
  c.Rect(x, y, w, h, glass);
  for (int i = 1; i < panes; ++i) c.Line({{x + w * i / panes, y}, {x + w * i / panes, y + h}}, 2.5);
  c.Line({{x, y + h / 2}, {x + w, y + h / 2}}, 2.5);
  c.Line({{x + w * 0.15, y + h * 0.15}, {x + w * 0.05, y + h * 0.35}}, 2.5, "#ffffff");
  c.Rect(x - 10, y + h + 4, w + 20, 6, "#d6cfc0", 2);
}

// A building front standing on the line y (for streets and skylines).
inline void Building(Place& p, double x, double w, double top, double bottom,
                     const std::string& fill, const std::string& window = "#bfe6f5",
                     bool outline = true) {
  Canvas& c = p.c;
  c.Rect(x, top, w, bottom - top, fill, outline ? kOutline : 0);
  const double ww = 12, wh = 16, gx = 10, gy = 14;
  std::string d;
  for (double y = top + 12; y + wh < bottom - 18; y += wh + gy) {
    for (double xx = x + 10; xx + ww < x + w - 6; xx += ww + gx)
      d += "M" + Num(xx) + " " + Num(y) + "h" + Num(ww) + "v" + Num(wh) + "h" + Num(-ww) + "Z";
  }
  c.Shape(d, window, outline ? kThin : 0);
}

// A side wall standing where a collision block stops people: the block's footprint on the floor,
// carried up to the top of the drawing. Corners NE, SE, SW, NW as the block table gives them.
struct Quad {
  double nex, ney, sex, sey, swx, swy, nwx, nwy;
};

inline void SideWall(Place& p, const Quad& q, const std::string& face, const std::string& top) {
  Canvas& c = p.c;
  // The wall above the floor, up to the top, then its slanted footing on the floor.
  c.Poly(
      {{q.nwx, -10}, {q.nex, -10}, {q.nex, q.ney}, {q.sex, q.sey}, {q.swx, q.swy}, {q.nwx, q.nwy}},
      face);
  c.Line({{q.swx, q.swy}, {q.sex, q.sey}}, 5);
  c.Poly({{q.swx, q.swy}, {q.sex, q.sey}, {q.sex, q.sey - 12}, {q.swx, q.swy - 12}}, top, kThin);
}

// A side wall of a room seen in perspective: from the drawing's edge at x `edge` it recedes to
// the back-wall corner at x `corner`; the floor line runs from (corner, hz) to (edge, floorY).
inline void RoomSide(Place& p, double edge, double corner, double floorY, const std::string& face,
                     const std::string& skirting = "#5a4636") {
  Canvas& c = p.c;
  // A footing that runs past the front edge is cut there.
  double footX = edge, footY = floorY;
  if (floorY > p.h) {
    footX = corner + (edge - corner) * (p.h - p.hz) / (floorY - p.hz);
    footY = p.h;
  }
  Pts face_ = {{edge, -10}, {corner, -10}, {corner, p.hz}, {footX, footY}};
  if (footX != edge) face_.push_back({edge, p.h});
  c.Poly(face_, face);
  c.Poly({{corner, p.hz}, {footX, footY}, {footX, footY - 16}, {corner, p.hz - 10}}, skirting,
         kThin);
  c.Line({{corner, -10}, {corner, p.hz}}, kOutline);
}

}  // namespace bgart
