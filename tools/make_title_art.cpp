// Writes the art of the title and options screens: the background (the city at night seen from a
// rooftop), the game's logo, the edition badge and the two link logos.
// Usage: make_title_art [ART_DIR]   (default: the source tree's data/art). Follows docs/art.md.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/source_tree.h"
#include "svg_kit.h"

namespace {

namespace fs = std::filesystem;
using namespace svg_kit;

constexpr double kPi = 3.14159265358979;

std::string Outline(double width = kOutline) {
  return "stroke=\"" + std::string(kInk) + "\" stroke-width=\"" + Num(width) +
         "\" stroke-linejoin=\"round\"";
}

// A closed polygon path from points.
std::string Polygon(const std::vector<std::pair<double, double>>& points) {
  std::ostringstream d;
  for (size_t i = 0; i < points.size(); ++i)
    d << (i ? " L" : "M") << Num(points[i].first) << " " << Num(points[i].second);
  d << " Z";
  return d.str();
}

// --- Lettering ----------------------------------------------------------------------------------

// Block capitals on a 4 × 6 grid as strokes; drawn thick with an ink outline they read as comic
// lettering.
using Stroke = std::vector<std::pair<double, double>>;
std::vector<Stroke> Letter(char c) {
  switch (c) {
    case 'A':
      return {{{0, 6}, {2, 0}, {4, 6}}, {{0.9, 3.9}, {3.1, 3.9}}};
    case 'C':
      return {{{4, 0.8}, {3.3, 0}, {0.8, 0}, {0, 1}, {0, 5}, {0.8, 6}, {3.3, 6}, {4, 5.2}}};
    case 'D':
      return {{{0, 0}, {0, 6}, {2.6, 6}, {4, 4.6}, {4, 1.4}, {2.6, 0}, {0, 0}}};
    case 'E':
      return {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}};
    case 'H':
      return {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}};
    case 'I':
      return {{{2, 0}, {2, 6}}, {{0.8, 0}, {3.2, 0}}, {{0.8, 6}, {3.2, 6}}};
    case 'L':
      return {{{0, 0}, {0, 6}, {4, 6}}};
    case 'M':
      return {{{0, 6}, {0, 0}, {2, 3.4}, {4, 0}, {4, 6}}};
    case 'N':
      return {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}};
    case 'O':
      return {{{0.8, 0}, {3.2, 0}, {4, 1}, {4, 5}, {3.2, 6}, {0.8, 6}, {0, 5}, {0, 1}, {0.8, 0}}};
    case 'P':
      return {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}};
    case 'R':
      return {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{2, 3}, {4, 6}}};
    case 'S':
      return {{{4, 0.7},
               {3.3, 0},
               {0.7, 0},
               {0, 0.8},
               {0, 2.3},
               {0.7, 3},
               {3.3, 3},
               {4, 3.7},
               {4, 5.2},
               {3.3, 6},
               {0.7, 6},
               {0, 5.3}}};
    case 'T':
      return {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}};
    case 'W':
      return {{{0, 0}, {1, 6}, {2, 2.4}, {3, 6}, {4, 0}}};
    default:
      return {};
  }
}

// How one letter of a word sits: its grid cell size, where its top left is and its lean.
struct Placement {
  double x, y, cell, slant;
};

// Letters along a gentle arch, the outer letters taller, the whole word centred on centreX.
std::vector<Placement> ArchedWord(const std::string& word, double centreX, double baseY,
                                  double cell, double arch, double grow) {
  std::vector<Placement> placed;
  const double n = static_cast<double>(word.size());
  std::vector<double> cells;
  double width = 0;
  for (size_t i = 0; i < word.size(); ++i) {
    const double t = n > 1 ? (static_cast<double>(i) / (n - 1)) * 2 - 1 : 0;  // -1 .. 1
    const double c = cell * (1 + grow * t * t);
    cells.push_back(c);
    width += c * (i + 1 < word.size() ? 5.5 : 4);
  }
  double x = centreX - width / 2;
  for (size_t i = 0; i < word.size(); ++i) {
    const double t = n > 1 ? (static_cast<double>(i) / (n - 1)) * 2 - 1 : 0;
    const double c = cells[i];
    const double bottom = baseY - arch * (1 - t * t);
    placed.push_back({x, bottom - 6 * c, c, 0.2});
    x += c * 5.5;
  }
  return placed;
}

std::string WordPaths(const std::string& word, const std::vector<Placement>& placed, double dx,
                      double dy) {
  std::ostringstream d;
  for (size_t i = 0; i < word.size(); ++i) {
    const Placement& p = placed[i];
    for (const Stroke& s : Letter(word[i])) {
      for (size_t k = 0; k < s.size(); ++k) {
        const double px = p.x + s[k].first * p.cell + (6 - s[k].second) * p.cell * p.slant + dx;
        const double py = p.y + s[k].second * p.cell + dy;
        d << (k ? " L" : " M") << Num(px) << " " << Num(py);
      }
    }
  }
  return d.str();
}

// Thick lettering: a coloured drop, the ink outline, the face colour and a thin shine.
void Lettering(Svg& svg, const std::string& word, const std::vector<Placement>& placed,
               double weight, const std::string& face, const std::string& drop, double dropBy) {
  const std::string common =
      "fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\" stroke-width=\"";
  const double outlined = weight + 2 * kOutline + 1;
  svg.Path(WordPaths(word, placed, dropBy, dropBy),
           common + Num(outlined) + "\" stroke=\"" + kInk + "\"");
  svg.Path(WordPaths(word, placed, dropBy * 0.6, dropBy * 0.6),
           common + Num(weight + 1) + "\" stroke=\"" + drop + "\"");
  svg.Path(WordPaths(word, placed, 0, 0), common + Num(outlined) + "\" stroke=\"" + kInk + "\"");
  svg.Path(WordPaths(word, placed, 0, 0), common + Num(weight) + "\" stroke=\"" + face + "\"");
  svg.Path(WordPaths(word, placed, -weight * 0.16, -weight * 0.2),
           common + Num(weight * 0.25) + "\" stroke=\"#fff8d0\" stroke-opacity=\"0.85\"");
}

// --- The background -----------------------------------------------------------------------------

// The save and time-machine screens letter their white message across the middle at y 300 (the
// longest, "Could Not Save Progress", about 320 wide at size 30): no window or warning light is
// lit behind it, so that it reads on the dark blocks. The draws are made all the same, so that
// the rest of the city stays as it was.
constexpr double kQuietLeft = 130, kQuietRight = 470, kQuietTop = 280, kQuietBottom = 326;

bool Quiet(double x, double y, double w, double h) {
  return x < kQuietRight && x + w > kQuietLeft && y < kQuietBottom && y + h > kQuietTop;
}

void Building(Svg& svg, Scatter& rnd, double x, double w, double top, double ground, int depth) {
  static const char* kBodies[] = {"#3a2e66", "#271f4d", "#17122d"};
  static const char* kWindows[] = {"#a88b4a", "#d9b452", "#ffd860"};
  const std::string body = kBodies[depth];
  svg.Rect(x, top, w, ground - top, body, depth == 2 ? Outline() : "");
  const double ww = 2.5 + depth * 1.5, wh = 3.5 + depth * 2, gap = 2.5 + depth * 0.8;
  const double lit = 0.18 + depth * 0.1;
  for (double wy = top + 5 + depth; wy + wh < ground - 4; wy += wh + gap) {
    for (double wx = x + 4; wx + ww < x + w - 3; wx += ww + gap) {
      if (rnd.Next() < lit && !Quiet(wx, wy, ww, wh)) svg.Rect(wx, wy, ww, wh, kWindows[depth]);
    }
  }
  if (depth == 2 && rnd.Next() < 0.5) {  // a mast with a warning light
    svg.Path(
        "M" + Num(x + w * 0.6) + " " + Num(top) + " L" + Num(x + w * 0.6) + " " + Num(top - 22),
        "stroke=\"" + std::string(kInk) + "\" stroke-width=\"2\"");
    if (!Quiet(x + w * 0.6 - 2.4, top - 25.4, 4.8, 4.8))
      svg.Circle(x + w * 0.6, top - 23, 2.4, "#ff4a4a");
  }
}

Svg MenuBackground() {
  Svg svg(600, 400);
  Scatter rnd{20170614u};
  svg.Raw(
      "<defs><linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"330\" "
      "gradientUnits=\"userSpaceOnUse\"><stop offset=\"0\" stop-color=\"#05071c\"/>"
      "<stop offset=\"0.6\" stop-color=\"#241a55\"/><stop offset=\"1\" stop-color=\"#6e3a6c\"/>"
      "</linearGradient>"
      "<radialGradient id=\"moonglow\" cx=\"78\" cy=\"66\" r=\"95\" "
      "gradientUnits=\"userSpaceOnUse\">"
      "<stop offset=\"0\" stop-color=\"#fff3b0\" stop-opacity=\"0.45\"/>"
      "<stop offset=\"1\" stop-color=\"#fff3b0\" stop-opacity=\"0\"/></radialGradient>"
      "<radialGradient id=\"shade\" cx=\"300\" cy=\"250\" r=\"330\" "
      "gradientUnits=\"userSpaceOnUse\">"
      "<stop offset=\"0.45\" stop-color=\"#000000\" stop-opacity=\"0\"/>"
      "<stop offset=\"1\" stop-color=\"#000000\" stop-opacity=\"0.45\"/></radialGradient></defs>");
  svg.Rect(0, 0, 600, 400, "url(#sky)");
  // Halftone dots, heavier toward the horizon: the printed page.
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < 61; ++col) {
      svg.Circle(col * 10 + (row % 2) * 5, 120 + row * 10, 0.25 + row * 0.11, "#9a5aa0",
                 "fill-opacity=\"0.3\"");
    }
  }
  for (int i = 0; i < 110; ++i) {
    const double r = 0.4 + rnd.Next() * 1.1;
    svg.Circle(rnd.Next() * 600, rnd.Next() * 200, r, "#fdf8e0",
               "fill-opacity=\"" + Num(0.5 + rnd.Next() * 0.5) + "\"");
  }
  // The moon to the upper left, half behind the logo.
  svg.Circle(78, 66, 95, "url(#moonglow)");
  svg.Circle(78, 66, 28, "#f6efc4", Outline());
  svg.Circle(68, 58, 5, "#ddd3a0");
  svg.Circle(88, 76, 4, "#ddd3a0");
  svg.Circle(90, 55, 2.6, "#ddd3a0");
  // Two searchlights sweep up from the city: a soft beam with a brighter core.
  for (const double foot : {156.0, 474.0}) {
    const double lean = foot < 300 ? 110 : -70;
    svg.Path(
        Polygon({{foot - 7, 330}, {foot + 7, 330}, {foot + lean + 40, 0}, {foot + lean - 40, 0}}),
        "fill=\"#fff2a8\" fill-opacity=\"0.09\"");
    svg.Path(
        Polygon({{foot - 3, 330}, {foot + 3, 330}, {foot + lean + 16, 0}, {foot + lean - 16, 0}}),
        "fill=\"#fff2a8\" fill-opacity=\"0.1\"");
  }
  // Three depths of skyline.
  for (double x = -8; x < 608;) {
    const double w = 18 + rnd.Next() * 26;
    Building(svg, rnd, x, w, 200 + rnd.Next() * 60, 330, 0);
    x += w - 3;
  }
  for (double x = -10; x < 610;) {
    const double w = 26 + rnd.Next() * 30;
    Building(svg, rnd, x, w, 232 + rnd.Next() * 60, 345, 1);
    x += w - 2;
  }
  // The near blocks stay low in the middle, where the menus sit, and rise at the sides.
  for (double x = -6; x < 606;) {
    const double w = 40 + rnd.Next() * 36;
    const double centre = std::abs(x + w / 2 - 300) / 300;  // 0 middle .. 1 edges
    const double top = 330 - centre * 120 + rnd.Next() * 20;
    Building(svg, rnd, x, w, top, 400, 2);
    x += w + 1;
  }
  // One spire on the right with its beacon.
  svg.Rect(538, 150, 34, 250, "#17122d", Outline());
  svg.Path(Polygon({{538, 150}, {555, 112}, {572, 150}}), "fill=\"#17122d\" " + Outline());
  svg.Path("M555 112 L555 86", "stroke=\"" + std::string(kInk) + "\" stroke-width=\"2.5\"");
  svg.Circle(555, 84, 3.2, "#ff4a4a", Outline(1.5));
  for (double wy = 160; wy < 390; wy += 14) {
    svg.Rect(545, wy, 6, 8, rnd.Next() < 0.55 ? "#ffd860" : "#2b2250");
    svg.Rect(559, wy, 6, 8, rnd.Next() < 0.55 ? "#ffd860" : "#2b2250");
  }
  // The rooftop we stand on: a parapet along the bottom and a water tower at the left.
  svg.Rect(-4, 384, 608, 20, "#0d0a1c", Outline());
  svg.Rect(-4, 384, 608, 3, "#3a2d66");
  svg.Rect(18, 300, 8, 86, "#0d0a1c", Outline(2));
  svg.Rect(58, 300, 8, 86, "#0d0a1c", Outline(2));
  svg.Path(Polygon({{10, 300}, {74, 300}, {70, 238}, {14, 238}}), "fill=\"#1d1638\" " + Outline());
  svg.Path(Polygon({{8, 240}, {42, 214}, {76, 240}}), "fill=\"#1d1638\" " + Outline());
  for (double y = 252; y < 300; y += 14)
    svg.Path("M14 " + Num(y) + " L70 " + Num(y), "stroke=\"#3a2d66\" stroke-width=\"2\"");
  svg.Rect(0, 0, 600, 400, "url(#shade)");
  return svg;
}

// --- The logo -----------------------------------------------------------------------------------

// A comic burst: points alternating between two radii.
std::string Burst(double cx, double cy, double rx, double ry, double inner, int points,
                  double turn) {
  std::vector<std::pair<double, double>> p;
  for (int i = 0; i < points * 2; ++i) {
    const double a = turn + kPi * i / points;
    const double k = i % 2 == 0 ? 1 : inner;
    p.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
  }
  return Polygon(p);
}

constexpr double kLogoW = 470, kLogoH = 170;

void LogoWord(Svg& svg) {
  const std::string word = "HALLOWMERE";
  const std::vector<Placement> placed = ArchedWord(word, kLogoW / 2 - 8, 128, 7.0, 16, 0.28);
  Lettering(svg, word, placed, 11, "#ffd23a", "#b0122a", 6);
}

Svg LogoPlain() {
  Svg svg(kLogoW, kLogoH);
  LogoWord(svg);
  return svg;
}

// The title picture: the word on a burst, with a banner below it.
Svg LogoTitle() {
  Svg svg(kLogoW, kLogoH);
  svg.Path(Burst(kLogoW / 2 + 4, 84 + 4, 232, 84, 0.8, 22, 0.1),
           "fill=\"" + std::string(kInk) + "\" fill-opacity=\"0.6\"");
  svg.Path(Burst(kLogoW / 2, 84, 230, 82, 0.8, 22, 0.1), "fill=\"#c8233c\" " + Outline());
  svg.Path(Burst(kLogoW / 2, 84, 200, 64, 0.86, 22, 0.25), "fill=\"#e8474f\"");
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 40; ++col) {
      const double x = 40 + col * 10 + (row % 2) * 5, y = 44 + row * 10;
      const double dx = (x - kLogoW / 2) / 190, dy = (y - 84) / 60;
      if (dx * dx + dy * dy < 1) svg.Circle(x, y, 1.4, "#ff8f7a", "fill-opacity=\"0.55\"");
    }
  }
  LogoWord(svg);
  // A ribbon under the word with three stars.
  svg.Path(Polygon({{150, 142}, {320, 142}, {332, 154}, {320, 166}, {150, 166}, {138, 154}}),
           "fill=\"#1b1533\" " + Outline(2.5));
  for (int i = 0; i < 3; ++i) {
    const double cx = 205 + i * 30;
    svg.Path(Burst(cx, 154, 7, 7, 0.45, 5, -kPi / 2), "fill=\"#ffd23a\" " + Outline(1.2));
  }
  return svg;
}

// --- The badge and the link logos ---------------------------------------------------------------

// A seal with "SPECIAL EDITION" lettered across it; the desktop edition is blue.
Svg EditionBadge(const std::string& seal, const std::string& ring) {
  Svg svg(96, 96);
  svg.Path(Burst(48, 48, 46, 46, 0.88, 18, 0), "fill=\"" + seal + "\" " + Outline(2.5));
  svg.Circle(48, 48, 33, "none", "stroke=\"" + ring + "\" stroke-width=\"3\"");
  const std::vector<Placement> top = ArchedWord("SPECIAL", 46, 46, 1.9, 4, 0);
  const std::vector<Placement> bottom = ArchedWord("EDITION", 46, 66, 1.9, -4, 0);
  Lettering(svg, "SPECIAL", top, 2.6, "#ffffff", "#111111", 1);
  Lettering(svg, "EDITION", bottom, 2.6, "#ffd23a", "#111111", 1);
  svg.Path(Burst(48, 20, 5.5, 5.5, 0.45, 5, -kPi / 2), "fill=\"#ffd23a\" " + Outline(1));
  return svg;
}

// A video channel: a play button on a red screen.
Svg VideoLogo() {
  Svg svg(64, 46);
  svg.Raw("<rect x=\"3\" y=\"3\" width=\"58\" height=\"40\" rx=\"11\" fill=\"#e02a2a\" " +
          Outline() + "/>");
  svg.Raw(
      "<rect x=\"8\" y=\"7\" width=\"48\" height=\"8\" rx=\"4\" fill=\"#ff7a6a\" "
      "fill-opacity=\"0.6\"/>");
  svg.Path(Polygon({{26, 13}, {43, 23}, {26, 33}}), "fill=\"#ffffff\" " + Outline(2));
  return svg;
}

// A microblog: a speech bubble on a blue disc.
Svg MicroblogLogo() {
  Svg svg(50, 50);
  svg.Circle(25, 25, 22, "#2d8fe0", Outline());
  svg.Raw("<ellipse cx=\"25\" cy=\"22\" rx=\"13\" ry=\"9.5\" fill=\"#ffffff\" " + Outline(2) +
          "/>");
  svg.Path(Polygon({{20, 29}, {17, 37}, {27, 30.5}}), "fill=\"#ffffff\"");
  svg.Path("M20 30 L17 37 L26 31.2", "fill=\"none\" " + Outline(2));
  for (int i = 0; i < 3; ++i) svg.Circle(19 + i * 6, 22, 1.8, "#2d8fe0");
  return svg;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path artDir = argc > 1 ? fs::path(argv[1]) : fs::path(SourceTreeDir()) / "data/art";
  bool ok = true;
  const Svg background = MenuBackground();
  ok = WriteSymbol(artDir, "MenuBG", 0, 0, {&background}) && ok;
  const Svg logoPlain = LogoPlain(), logoTitle = LogoTitle();
  ok = WriteSymbol(artDir, "GameLogo", kLogoW / 2, kLogoH / 2, {&logoPlain, &logoTitle}) && ok;
  const Svg mobile = EditionBadge("#c8233c", "#ffd23a"),
            desktop = EditionBadge("#2458c8", "#9fd0ff");
  ok = WriteSymbol(artDir, "SpecialEdition", 48, 48, {&mobile, &desktop}) && ok;
  const Svg video = VideoLogo(), microblog = MicroblogLogo();
  ok = WriteSymbol(artDir, "VideoLogo", 32, 23, {&video}) && ok;
  ok = WriteSymbol(artDir, "MicroblogLogo", 25, 25, {&microblog}) && ok;
  if (!ok) return 1;
  std::printf("make_title_art: wrote MenuBG, GameLogo, SpecialEdition, VideoLogo, MicroblogLogo\n");
  return 0;
}
