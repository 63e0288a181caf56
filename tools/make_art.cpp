// Writes the art symbols of data/art: a manifest and one SVG per frame for each class.
// Usage: make_art [ART_DIR]   (default: the source tree's data/art). Follows docs/art.md.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "svg_kit.h"
#include "core/source_tree.h"

namespace {

namespace fs = std::filesystem;
using namespace svg_kit;

// Gives bare attributes with no leading space, so callers that splice it into a raw tag must end
// the preceding text with a space.
std::string Outline() {
  return "stroke=\"" + std::string(kInk) + "\" stroke-width=\"" + Num(kOutline) +
         "\" stroke-linejoin=\"round\"";
}

// Block capitals on a 4 × 6 grid, one or more strokes each, slanted for a comic title.
using Stroke = std::vector<std::pair<double, double>>;
// Y grows downward: 0 is the cap line and 6 the baseline. A character without a case gets no
// strokes, so a new title may need new letters here.
std::vector<Stroke> Letter(char c) {
  switch (c) {
    case 'H':
      return {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}};
    case 'A':
      return {{{0, 6}, {2, 0}, {4, 6}}, {{0.9, 3.8}, {3.1, 3.8}}};
    case 'L':
      return {{{0, 0}, {0, 6}, {4, 6}}};
    case 'O':
      return {{{0.8, 0}, {3.2, 0}, {4, 1}, {4, 5}, {3.2, 6}, {0.8, 6}, {0, 5}, {0, 1}, {0.8, 0}}};
    case 'W':
      return {{{0, 0}, {1, 6}, {2, 2.2}, {3, 6}, {4, 0}}};
    case 'M':
      return {{{0, 6}, {0, 0}, {2, 3.2}, {4, 0}, {4, 6}}};
    case 'E':
      return {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}};
    case 'R':
      return {{{0, 6}, {0, 0}, {3, 0}, {4, 0.8}, {4, 2.2}, {3, 3}, {0, 3}}, {{2, 3}, {4, 6}}};
    default:
      return {};
  }
}

// Builds one path string for the whole word. Each stroke opens with M and continues with L, so the
// pen lifts between strokes. The offset dx, dy shifts the entire word, which lets the caller stack
// copies of it.
std::string TitlePaths(const std::string& word, double left, double top, double cell, double dx,
                       double dy) {
  std::ostringstream d;
  double x = left;
  for (char c : word) {
    for (const Stroke& s : Letter(c)) {
      for (size_t i = 0; i < s.size(); ++i) {
        // The slant pushes a point right by 0.22 cell for each grid row above the baseline. At
        // cell 8.5 the top row moves 11.22 units and the baseline stays put.
        const double px = x + s[i].first * cell + (6 - s[i].second) * cell * 0.22 + dx;
        const double py = top + s[i].second * cell + dy;
        d << (i ? " L" : " M") << Num(px) << " " << Num(py);
      }
    }
    // A letter is 4 cells wide, so this leaves a gap of 1.6 cells. Characters without strokes
    // still advance, leaving a blank.
    x += cell * 5.6;
  }
  return d.str();
}

// Draws the body, then any roof fitting, then the windows. It takes its random draws from the
// caller's generator, and how many depends on the building's size, so resizing one building
// changes everything scattered after it.
void DrawBuilding(Svg& svg, Scatter& rnd, double x, double w, double top, double ground,
                  bool near) {
  const std::string body = near ? "#1b1533" : "#2c2352";
  svg.Rect(x, top, w, ground - top, body, near ? Outline() : "");
  // The test on near comes first, so far buildings spend no draw here.
  if (near && rnd.Next() < 0.35) {  // a rooftop water tank or a mast
    if (rnd.Next() < 0.5) {
      svg.Rect(x + w * 0.3, top - 14, 14, 12, body, Outline());
      svg.Raw("<path d=\"M" + Num(x + w * 0.3 + 2) + " " + Num(top) + " L" + Num(x + w * 0.3 + 2) +
              " " + Num(top - 2) + "\" " + Outline() + "/>");
    } else {
      svg.Raw("<path d=\"M" + Num(x + w / 2) + " " + Num(top) + " L" + Num(x + w / 2) + " " +
              Num(top - 26) + "\" stroke=\"" + kInk + "\" stroke-width=\"2\"/>");
      svg.Circle(x + w / 2, top - 27, 2.2, "#ff4a4a");
    }
  }
  const double ww = near ? 5 : 3, wh = near ? 7 : 4, gap = near ? 4 : 3;
  // Windows keep clear of the walls, roof and ground. A near building 34 wide has columns at
  // offsets 5, 14 and 23; the next, at 32, would cross the right margin.
  for (double wy = top + 8; wy + wh < ground - 6; wy += wh + gap) {
    for (double wx = x + 5; wx + ww < x + w - 4; wx += ww + gap) {
      if (rnd.Next() < (near ? 0.38 : 0.25)) {
        svg.Rect(wx, wy, ww, wh, near ? "#ffd860" : "#c9a84a");
      }
    }
  }
}

// Paints from back to front, since later SVG shapes cover earlier ones: sky, dots, stars, moon,
// far skyline, near skyline, street, title. Moving a step changes what hides what.
Svg IntroBackground() {
  Svg svg(600, 400);
  Scatter rnd{20151031u};
  // Both gradients use stage coordinates, not those of the shape they fill. The glow's centre and
  // radius must therefore match the circle filled with it below, and moving the moon means
  // changing both, along with its craters.
  svg.Raw(
      "<defs><linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"360\" "
      "gradientUnits=\"userSpaceOnUse\">"
      "<stop offset=\"0\" stop-color=\"#070a24\"/><stop offset=\"0.55\" stop-color=\"#2a1f5e\"/>"
      "<stop offset=\"1\" stop-color=\"#7a3f6e\"/></linearGradient>"
      "<radialGradient id=\"glow\" cx=\"505\" cy=\"150\" r=\"110\" "
      "gradientUnits=\"userSpaceOnUse\">"
      "<stop offset=\"0\" stop-color=\"#fff3b0\" stop-opacity=\"0.55\"/>"
      "<stop offset=\"1\" stop-color=\"#fff3b0\" stop-opacity=\"0\"/></radialGradient></defs>");
  svg.Rect(0, 0, 600, 400, "url(#sky)");
  // Halftone dots thickening toward the horizon, the printed-page look.
  for (int row = 0; row < 14; ++row) {
    for (int col = 0; col < 61; ++col) {
      // The radius grows from 0.25 in the first row to 1.81 in the last; odd rows shift by half a
      // column to stagger the dots.
      const double r = 0.25 + row * 0.12;
      svg.Circle(col * 10 + (row % 2) * 5, 150 + row * 10, r, "#9a5aa0", "fill-opacity=\"0.35\"");
    }
  }
  for (int i = 0; i < 90; ++i) {
    svg.Circle(rnd.Next() * 600, rnd.Next() * 190, 0.5 + rnd.Next() * 1.1, "#fdf8e0");
  }
  svg.Circle(505, 150, 110, "url(#glow)");
  svg.Circle(505, 150, 34, "#f6efc4", Outline());
  svg.Circle(494, 141, 6, "#ddd3a0");
  svg.Circle(516, 160, 4.5, "#ddd3a0");
  svg.Circle(519, 137, 3, "#ddd3a0");
  // Far skyline, then the near one with outlines and lit windows.
  for (double x = -10; x < 610;) {
    const double w = 26 + rnd.Next() * 34;
    DrawBuilding(svg, rnd, x, w, 170 + rnd.Next() * 70, 330, false);
    // Stepping 4 less than the width overlaps neighbours, so no sky shows between far buildings.
    // The near row instead leaves gaps of 2.
    x += w - 4;
  }
  bool tower = false;
  for (double x = -6; x < 606;) {
    const double w = 34 + rnd.Next() * 44;
    double top = 205 + rnd.Next() * 80;
    // Picks the first near building that starts beyond x 120. Its random height is drawn first and
    // then replaced, so choosing the tower does not itself disturb the random sequence.
    const bool isTower = !tower && x > 120;  // one clock tower
    if (isTower) top = 150;
    tower = tower || isTower;
    DrawBuilding(svg, rnd, x, w, top, 372, true);
    if (isTower) {
      // The roof stands on the tower's fixed top of 150, so these literal heights must change with
      // it. The clock comes after the windows and covers those behind it; its hands, 8 up and 6
      // right, show three o'clock.
      svg.Raw("<path d=\"M" + Num(x) + " 150 L" + Num(x + w / 2) + " 104 L" + Num(x + w) +
              " 150 Z\" fill=\"#1b1533\" " + Outline() + "/>");
      svg.Circle(x + w / 2, 172, 11, "#ffe9a0", Outline());
      svg.Raw("<path d=\"M" + Num(x + w / 2) + " 172 L" + Num(x + w / 2) + " 164 M" +
              Num(x + w / 2) + " 172 L" + Num(x + w / 2 + 6) + " 172\" stroke=\"" + kInk +
              "\" stroke-width=\"2\"/>");
    }
    x += w + 2;
  }
  // Starts above the near buildings' base at 372, hiding their outlined bottom edges.
  svg.Rect(0, 360, 600, 40, "#0d0a1c", Outline());
  svg.Rect(0, 366, 600, 3, "#3a2d66");
  // The title: a red drop, a thick ink outline, then the yellow letters.
  const double cell = 8.5, left = 300 - (10 * 5.6 * cell - 1.6 * cell) / 2 - 6, top = 34;
  const std::string word = "HALLOWMERE";
  const std::string common = "fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
  svg.Raw("<path d=\"" + TitlePaths(word, left, top, cell, 5, 5) + "\" " + common +
          " stroke=\"#b0122a\" stroke-width=\"17\"/>");
  // Ink 17 wide under yellow 9 wide leaves a 4 unit border on each side. The thin highlight's
  // small offset keeps it inside the yellow.
  svg.Raw("<path d=\"" + TitlePaths(word, left, top, cell, 0, 0) + "\" " + common + " stroke=\"" +
          kInk + "\" stroke-width=\"17\"/>");
  svg.Raw("<path d=\"" + TitlePaths(word, left, top, cell, 0, 0) + "\" " + common +
          " stroke=\"#ffd23a\" stroke-width=\"9\"/>");
  svg.Raw("<path d=\"" + TitlePaths(word, left, top, cell, -1.2, -1.5) + "\" " + common +
          " stroke=\"#fff6c0\" stroke-width=\"2.5\"/>");
  return svg;
}

Svg LoadFrame() {
  Svg svg(220, 24);
  svg.Raw("<rect x=\"1.5\" y=\"1.5\" width=\"217\" height=\"21\" rx=\"7\" fill=\"#e6e6e6\" " +
          Outline() + "/>");
  // This slot has the meter's exact size, 192 by 14, so the two must change together.
  svg.Rect(14, 5, 192, 14, "#3a3a3a", "stroke=\"#111111\" stroke-width=\"1.5\"");
  return svg;
}

// Its pivot is the middle of the left edge, so scaling it horizontally would keep that edge fixed
// and extend the bar rightward.
Svg LoadMeter() {
  Svg svg(192, 14);
  svg.Rect(0, 0, 192, 14, "#f2f2f2");
  svg.Rect(0, 2, 192, 3, "#ffffff");
  svg.Rect(0, 10, 192, 4, "#cfcfcf");
  return svg;
}

// The two frames differ in silhouette, a box and a triangle, so a change of frame is plain to see.
Svg Figure(bool second) {
  Svg svg(60, 100);
  if (!second) {
    svg.Raw("<rect x=\"12\" y=\"20\" width=\"36\" height=\"78\" rx=\"8\" fill=\"#e0e0e0\" " +
            Outline() + "/>");
  } else {
    svg.Raw("<path d=\"M30 4 L56 98 L4 98 Z\" fill=\"#e0e0e0\" " + Outline() + "/>");
  }
  return svg;
}

// Frames count from 1; any number outside 1 to 3 leaves the drawing empty.
Svg Badge(int frame) {
  Svg svg(20, 20);
  if (frame == 1) svg.Circle(10, 10, 8, "#f0f0f0", Outline());
  if (frame == 2) svg.Rect(2.5, 2.5, 15, 15, "#f0f0f0", Outline());
  if (frame == 3) svg.Raw("<path d=\"M10 2 L18 18 L2 18 Z\" fill=\"#f0f0f0\" " + Outline() + "/>");
  return svg;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path artDir =
      argc > 1 ? fs::path(argv[1]) : fs::path(SourceTreeDir()) / "data/art";
  bool ok = true;
  Svg bg = IntroBackground();
  // The call stands before "&& ok" so that it runs even after an earlier failure. Reversed, one
  // failed symbol would skip all the later ones.
  ok = WriteSymbol(artDir, "IntroBG", 0, 0, {&bg}) && ok;
  Svg frame = LoadFrame();
  ok = WriteSymbol(artDir, "LoadFrame", 110, 12, {&frame}) && ok;
  Svg meter = LoadMeter();
  ok = WriteSymbol(artDir, "LoadMeter", 0, 7, {&meter}) && ok;
  Svg fig1 = Figure(false), fig2 = Figure(true);
  // The pivot is the middle of the figure's foot, so the badge at -60 sits 60 units above it, at y
  // 40 of the drawing.
  ok =
      WriteSymbol(artDir, "TestFigure", 30, 100, {&fig1, &fig2}, {{"Badge", "Badge", 0, -60, 1}}) &&
      ok;
  Svg b1 = Badge(1), b2 = Badge(2), b3 = Badge(3);
  ok = WriteSymbol(artDir, "Badge", 10, 10, {&b1, &b2, &b3}) && ok;

  // The game scene's fade to black: the whole stage, pivot at its top left.
  Svg black(600, 400);
  black.Rect(0, 0, 600, 400, "#000000");
  ok = WriteSymbol(artDir, "Blackout", 0, 0, {&black}) && ok;
  std::printf("make_art: wrote %s\n", artDir.string().c_str());
  return ok ? 0 : 1;
}
