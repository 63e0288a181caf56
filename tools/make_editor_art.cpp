// Writes the character editor's art into data/art: the background EditorBG (frame 1 the civilian
// dressing room, frame 2 the super identity's hideout), the tab strip EditorTabs with its seven
// tabs Tab01 to Tab07 and the caption anchor Text07, the copy arrow CopyArrow, the three colour
// sliders SliderR, SliderG, SliderB and the name field NameBox. Usage:
// make_editor_art [ART_DIR] (default: the source tree's data/art). Follows docs/art.md.
//
// Layout, in design units of the 600 × 400 stage:
// - EditorBG fills the stage from its top left. The figure stands on the left half with its feet
//   at (140, 385), drawn 1.75 times its height (about 290 units tall); the menu boxes stand on
//   the dark panel of the right half (x 272 to 596, below the tabs).
// - EditorTabs, pivot (0, 0), is the band of the top 50 units: tabs 1 to 4 (profile, looks,
//   powers, fight) on the left, tab 5 (civilian) and tab 6 (super) either side of the copy
//   arrow's place (360, 15), tab 7 (leave) on the right. Each tab is a light neutral panel with
//   dark lettering, so the screen's tints (white, yellow, red, green) colour the panel and the
//   letters stay readable. Tab 7 draws a door and leaves its caption to the text field the game
//   puts at Text07 (an empty MenuTextAnchor), which reads "Start" in a career start.
// - CopyArrow, pivot its centre, is a light arrow the game tints orange: frame 1 points from the
//   civilian tab to the super tab, frame 2 back.
// - SliderR/G/B, pivot their centre, are 270 × 26 tracks shaded from black to the channel's full
//   colour, dark enough all along for the white percentage the game rides along them; the middle
//   mark is 100 %, the right end 200 %.
// - NameBox, pivot (0, 0), is a 126 × 22 paper field placed at (420, 90) so its middle is the
//   name's place (483, 101); its Text sub-clip (an empty MenuTextAnchor) is where the game puts
//   the typed name.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/source_tree.h"
#include "lettering.h"
#include "svg_kit.h"

namespace {

namespace fs = std::filesystem;
using namespace svg_kit;
using lettering::Align;
using lettering::Letter;
using lettering::TextWidth;

constexpr double kStageW = 600, kStageH = 400;
constexpr double kFigureX = 140, kFloorY = 385;  // where the preview figure's feet stand
constexpr double kPanelX = 272, kPanelY = 56;    // the menu panel's top left
constexpr double kStripH = 50;
constexpr double kPlateY = 51;  // the identity plate's top; it is 15 units tall
constexpr double kPi = 3.14159265358979;

std::string Poly(const std::vector<std::pair<double, double>>& points) {
  std::string d;
  for (size_t i = 0; i < points.size(); ++i)
    d += (i ? " L" : "M") + Num(points[i].first) + " " + Num(points[i].second);
  return d + " Z";
}

void Gradient(Svg& svg, const std::string& id, const std::string& top, const std::string& bottom,
              bool radial = false) {
  if (radial) {
    svg.Raw("<defs><radialGradient id=\"" + id +
            "\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" stop-color=\"" + top +
            "\"/><stop offset=\"1\" stop-color=\"" + bottom +
            "\" stop-opacity=\"0\"/></radialGradient></defs>");
  } else {
    svg.Raw("<defs><linearGradient id=\"" + id +
            "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" + top +
            "\"/><stop offset=\"1\" stop-color=\"" + bottom + "\"/></linearGradient></defs>");
  }
}

// Rows of dots thinning away from y0 over `depth` units, inside x0..x1.
void Halftone(Svg& svg, double x0, double x1, double y0, double depth, const std::string& colour,
              double opacity, double step = 7) {
  std::string dots;
  int row = 0;
  for (double y = y0; std::abs(y - y0) <= std::abs(depth); y += depth > 0 ? step : -step, ++row) {
    const double r = 1.8 * (1 - std::abs(y - y0) / std::abs(depth));
    if (r < 0.3) break;
    for (double x = x0 + (row % 2) * step / 2; x <= x1; x += step)
      dots += "M" + Num(x - r) + " " + Num(y) + " a" + Num(r) + " " + Num(r) + " 0 1 0 " +
              Num(2 * r) + " 0 a" + Num(r) + " " + Num(r) + " 0 1 0 " + Num(-2 * r) + " 0 ";
  }
  svg.Path(dots, "fill=\"" + colour + "\" fill-opacity=\"" + Num(opacity) + "\"");
}

// The right half's dark panel that the menu boxes stand on, with a title plate.
void MenuPanel(Svg& svg, const std::string& title, const std::string& plate) {
  const double w = kStageW - 4 - kPanelX, h = kStageH - 4 - kPanelY;
  svg.Rect(kPanelX + 4, kPanelY + 4, w, h, kInk, "rx=\"10\" fill-opacity=\"0.8\"");
  svg.Rect(kPanelX, kPanelY, w, h, "#0d0b18", "rx=\"10\" fill-opacity=\"0.72\" " + Ink(3));
  Halftone(svg, kPanelX + 10, kPanelX + w - 8, kPanelY + 8, 40, "#ffffff", 0.08, 6);
  // A slanted plate on the panel's top edge at the right, between the tab strip (to y 50) and the
  // red slider (from y 69): the page's kind, lettered in the title screen's gold.
  const double px = kPanelX + w - 102, py = kPlateY;
  svg.Path(Poly({{px, py + 2}, {px + 96, py}, {px + 97, py + 13}, {px + 1, py + 15}}),
           "fill=\"" + plate + "\" " + Ink(2));
  Letter(svg, title, px + 48.5, py + 2.5, 9, Align::kCentre,
         {"#ffd23a", 0.2, 1.1, std::string("#b0122a")});
}

// A pool of light on the floor where the figure stands.
void Spotlight(Svg& svg, const std::string& id, const std::string& colour) {
  Gradient(svg, id, colour, colour, true);
  svg.Raw("<ellipse cx=\"" + Num(kFigureX) + "\" cy=\"" + Num(kFloorY - 4) +
          "\" rx=\"118\" ry=\"22\" fill=\"url(#" + id + ")\" fill-opacity=\"0.55\"/>");
  svg.Raw("<ellipse cx=\"" + Num(kFigureX) + "\" cy=\"" + Num(kFloorY - 4) +
          "\" rx=\"112\" ry=\"19\" fill=\"none\" stroke=\"" + colour +
          "\" stroke-opacity=\"0.35\" stroke-width=\"1.5\"/>");
}

// Frame 1: a dressing room at night, a bulb-ringed mirror behind the figure, a plank floor.
Svg CivilianRoom() {
  Svg svg(kStageW, kStageH);
  Gradient(svg, "wall1", "#3b2a55", "#1b1533");
  svg.Rect(0, 0, kStageW, kStageH, "url(#wall1)");
  // Wallpaper: soft stripes with a small diamond between them.
  std::string stripes, diamonds;
  for (double x = 12; x < kStageW; x += 34) {
    stripes += "M" + Num(x) + " 0 V318 ";
    for (double y = 40; y < 310; y += 46)
      diamonds += Poly({{x + 17, y - 5}, {x + 22, y}, {x + 17, y + 5}, {x + 12, y}}) + " ";
  }
  svg.Path(stripes, "fill=\"none\" stroke=\"#6a4f8f\" stroke-opacity=\"0.35\" stroke-width=\"5\"");
  svg.Path(diamonds, "fill=\"#ffd860\" fill-opacity=\"0.12\"");
  // The mirror, bulbs round its frame.
  const double mx = kFigureX, my = 205, mrx = 96, mry = 132;
  svg.Raw("<ellipse cx=\"" + Num(mx + 5) + "\" cy=\"" + Num(my + 5) + "\" rx=\"" + Num(mrx + 14) +
          "\" ry=\"" + Num(mry + 14) + "\" fill=\"#111111\" fill-opacity=\"0.6\"/>");
  svg.Raw("<ellipse cx=\"" + Num(mx) + "\" cy=\"" + Num(my) + "\" rx=\"" + Num(mrx + 14) +
          "\" ry=\"" + Num(mry + 14) + "\" fill=\"#8a5a2b\" " + Ink() + "/>");
  Gradient(svg, "glass1", "#8fb4c8", "#41587a");
  svg.Raw("<ellipse cx=\"" + Num(mx) + "\" cy=\"" + Num(my) + "\" rx=\"" + Num(mrx) + "\" ry=\"" +
          Num(mry) + "\" fill=\"url(#glass1)\" " + Ink(2.5) + "/>");
  svg.Path("M" + Num(mx - 60) + " " + Num(my - 70) + " L" + Num(mx - 20) + " " + Num(my - 112) +
               " M" + Num(mx - 70) + " " + Num(my - 40) + " L" + Num(mx + 5) + " " + Num(my - 118),
           "fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.45\" stroke-width=\"6\" "
           "stroke-linecap=\"round\"");
  for (int i = 0; i < 14; ++i) {
    const double a = kPi * (0.1 + 1.8 * i / 13.0) + kPi / 2;
    const double bx = mx + (mrx + 7) * std::cos(a), by = my - (mry + 7) * std::sin(a);
    svg.Circle(bx, by, 7.5, "#ffd860", "fill-opacity=\"0.25\"");
    svg.Circle(bx, by, 4.2, "#fff4c2", Ink(1.6));
  }
  // A clothes rail on the far left and a costume trunk at the panel's foot.
  svg.Path("M8 70 H40 M14 70 V300", "fill=\"none\" " + Ink(3.5));
  const char* coats[] = {"#b0122a", "#2458c8", "#3a8a3a"};
  for (int i = 0; i < 3; ++i) {
    const double x = 12 + i * 9.0;
    svg.Path(Poly({{x, 74}, {x + 14, 74}, {x + 18, 150}, {x - 4, 150}}),
             "fill=\"" + std::string(coats[i]) + "\" " + Ink(2));
  }
  // The floor: planks running into the room, the wall's skirting.
  Gradient(svg, "floor1", "#6b4a32", "#3a2617");
  svg.Rect(0, 318, kStageW, kStageH - 318, "url(#floor1)");
  std::string planks;
  for (double x = -200; x < kStageW + 200; x += 44)
    planks += "M" + Num(300 + (x - 300) * 0.55) + " 318 L" + Num(x) + " 400 ";
  planks += "M0 342 H600 M0 370 H600";
  svg.Path(planks, "fill=\"none\" stroke=\"#111111\" stroke-opacity=\"0.55\" stroke-width=\"1.5\"");
  svg.Rect(0, 310, kStageW, 9, "#2a1a3e", Ink(2));
  Halftone(svg, 4, kStageW, 396, -40, "#000000", 0.25);
  Spotlight(svg, "spot1", "#ffe9a8");
  MenuPanel(svg, "CIVILIAN", "#2458c8");
  return svg;
}

// Frame 2: the hideout of the super identity: a burst of rays behind the figure, an emblem in
// the mirror's place, a riveted steel floor.
Svg SuperLair() {
  Svg svg(kStageW, kStageH);
  svg.Rect(0, 0, kStageW, kStageH, "#141a3d");
  const double cx = kFigureX, cy = 200;
  std::string rays;
  for (int i = 0; i < 24; i += 2) {
    const double a0 = 2 * kPi * i / 24, a1 = 2 * kPi * (i + 1) / 24;
    rays += Poly({{cx, cy},
                  {cx + 900 * std::cos(a0), cy + 900 * std::sin(a0)},
                  {cx + 900 * std::cos(a1), cy + 900 * std::sin(a1)}}) +
            " ";
  }
  svg.Path(rays, "fill=\"#26357a\"");
  Gradient(svg, "glow2", "#6f8cff", "#6f8cff", true);
  svg.Circle(cx, cy, 190, "url(#glow2)", "fill-opacity=\"0.55\"");
  Halftone(svg, 4, kStageW, 6, 120, "#9fd0ff", 0.12);
  // The emblem: a gold star on a round shield behind the figure's chest.
  svg.Circle(cx + 5, cy + 5, 92, kInk, "fill-opacity=\"0.6\"");
  svg.Circle(cx, cy, 92, "#b0122a", Ink());
  svg.Circle(cx, cy, 74, "#f2f2f2", Ink(2.5));
  svg.Circle(cx, cy, 58, "#2458c8", Ink(2.5));
  std::vector<std::pair<double, double>> star;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? 54 : 22, a = -kPi / 2 + kPi * i / 5;
    star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  svg.Path(Poly(star), "fill=\"#ffd23a\" " + Ink(2.5));
  // Speed lines at the edges.
  std::string lines;
  for (int i = 0; i < 9; ++i) {
    const double y = 70 + i * 27;
    lines += "M0 " + Num(y) + " L" + Num(22 + (i % 3) * 10) + " " + Num(y + 2) + " ";
  }
  svg.Path(lines,
           "fill=\"none\" stroke=\"#9fd0ff\" stroke-opacity=\"0.5\" stroke-width=\"2.5\" "
           "stroke-linecap=\"round\"");
  // The floor: steel plates with rivets, lit toward the front.
  Gradient(svg, "floor2", "#4b5878", "#1e2538");
  svg.Rect(0, 318, kStageW, kStageH - 318, "url(#floor2)");
  std::string seams, rivets;
  for (double x = -200; x < kStageW + 200; x += 70)
    seams += "M" + Num(300 + (x - 300) * 0.55) + " 318 L" + Num(x) + " 400 ";
  seams += "M0 350 H600";
  svg.Path(seams, "fill=\"none\" stroke=\"#0b0f1a\" stroke-opacity=\"0.8\" stroke-width=\"2\"");
  for (double x = 20; x < kStageW; x += 35) rivets += "M" + Num(x) + " 334 h0.1 ";
  for (double x = 8; x < kStageW; x += 35) rivets += "M" + Num(x) + " 372 h0.1 ";
  svg.Path(rivets, "fill=\"none\" stroke=\"#9aa7c4\" stroke-width=\"3\" stroke-linecap=\"round\"");
  svg.Rect(0, 310, kStageW, 9, "#0b0f1a", Ink(2));
  svg.Path("M0 314 H600", "fill=\"none\" stroke=\"#6f8cff\" stroke-width=\"1.5\"");
  Spotlight(svg, "spot2", "#9fd0ff");
  MenuPanel(svg, "SUPER", "#b0122a");
  return svg;
}

// --- The tab strip --------------------------------------------------------------------------

struct TabSpot {
  const char* name;     // instance name
  const char* caption;  // lettered on the tab; empty for tab 7, whose caption is a text field
  double x, w;          // centre and width
};
constexpr double kTabY = 24, kTabH = 38;
constexpr TabSpot kTabs[] = {
    {"Tab01", "PROFILE", 34.5, 65}, {"Tab02", "LOOKS", 101.5, 65},  {"Tab03", "POWERS", 168.5, 65},
    {"Tab04", "FIGHT", 235.5, 65},  {"Tab05", "CIVILIAN", 305, 70}, {"Tab06", "SUPER", 415, 70},
    {"Tab07", "", 535, 110},
};
constexpr double kCaptionX = 548;  // Text07's place on tab 7, right of the door

// A folder tab w × kTabH centred in its box: drop shadow, light gradient, gloss, ink outline.
Svg TabFrame(const TabSpot& t) {
  Svg svg(t.w + 6, kTabH + 4);
  const double l = 2, r = t.w + 2, top = 2, bottom = kTabH + 2;
  const std::string shape = "M" + Num(l) + " " + Num(bottom) + " L" + Num(l + 3) + " " +
                            Num(top + 4) + " Q" + Num(l + 4) + " " + Num(top) + " " + Num(l + 8) +
                            " " + Num(top) + " L" + Num(r - 8) + " " + Num(top) + " Q" +
                            Num(r - 4) + " " + Num(top) + " " + Num(r - 3) + " " + Num(top + 4) +
                            " L" + Num(r) + " " + Num(bottom) + " Z";
  const std::string id = std::string("tab") + t.name;
  Gradient(svg, id, "#f6f6f6", "#bdbdbd");
  svg.Path(shape, "fill=\"" + std::string(kInk) + "\" transform=\"translate(2 1.5)\"");
  svg.Path(shape, "fill=\"url(#" + id + ")\" " + Ink(2.5));
  svg.Rect(l + 8, top + 4, t.w - 16, 3.5, "#ffffff", "rx=\"1.7\" fill-opacity=\"0.7\"");
  const double cx = svg.w / 2, cy = svg.h / 2 + 1;
  if (t.caption[0] != '\0') {
    double size = 11;
    while (size > 6 && TextWidth(t.caption, size) > t.w - 12) size -= 0.5;
    Letter(svg, t.caption, cx, cy - size / 2, size, Align::kCentre, {"#1b1533", 0.19, 0, ""});
  } else {
    // The way out: a door left ajar with an arrow leaving through it.
    const double dx = l + 14, dy = top + 8;
    svg.Rect(dx, dy, 18, 26, "#8a5a2b", Ink(2));
    svg.Path(Poly({{dx + 18, dy}, {dx + 27, dy + 4}, {dx + 27, dy + 30}, {dx + 18, dy + 26}}),
             "fill=\"#d9d9d9\" " + Ink(2));
    svg.Circle(dx + 24, dy + 16, 1.3, kInk);
    svg.Path("M" + Num(dx + 3) + " " + Num(dy + 13) + " H" + Num(dx + 13) + " M" + Num(dx + 9) +
                 " " + Num(dy + 9) + " L" + Num(dx + 13) + " " + Num(dy + 13) + " L" + Num(dx + 9) +
                 " " + Num(dy + 17),
             "fill=\"none\" stroke=\"#1b1533\" stroke-width=\"2.4\" stroke-linecap=\"round\" "
             "stroke-linejoin=\"round\"");
  }
  return svg;
}

// The band behind the tabs: the night palette, dots and an ink rule at its foot.
Svg StripFrame() {
  Svg svg(kStageW, kStripH);
  Gradient(svg, "strip", "#2b2142", "#120e22");
  svg.Rect(0, 0, kStageW, kStripH, "url(#strip)");
  Halftone(svg, 4, kStageW, 4, 24, "#ffd860", 0.1, 6);
  svg.Rect(0, kStripH - 5, kStageW, 5, kInk);
  svg.Path("M0 " + Num(kStripH - 6) + " H600",
           "fill=\"none\" stroke=\"#ffd23a\" stroke-opacity=\"0.6\" stroke-width=\"1\"");
  return svg;
}

// --- The copy arrow, the sliders and the name field -------------------------------------------

Svg CopyArrowFrame(bool right) {
  Svg svg(48, 24);
  std::vector<std::pair<double, double>> arrow = {{4, 8},   {28, 8},  {28, 2}, {44, 12},
                                                  {28, 22}, {28, 16}, {4, 16}};
  if (!right)
    for (auto& p : arrow) p.first = 48 - p.first;
  svg.Path(Poly(arrow), "fill=\"#111111\" transform=\"translate(1.5 1.5)\"");
  svg.Path(Poly(arrow), "fill=\"#f2f2f2\" " + Ink(2.2));
  // A gloss stroke along the shaft.
  const double x0 = right ? 8 : 40, x1 = right ? 26 : 22;
  svg.Path("M" + Num(x0) + " 10.5 H" + Num(x1),
           "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"1.6\" stroke-linecap=\"round\"");
  return svg;
}

constexpr double kSliderW = 270, kSliderH = 26;

// The game letters each slider's percentage in white (yellow under a controller's focus) riding
// along the track, so every part of the track stays dark enough for both to read at 4.5 : 1:
// its brightest colour, at the right end, has a relative luminance of about 0.13 at most.
Svg SliderFrame(const std::string& channel) {
  Svg svg(kSliderW + 8, kSliderH + 6);
  const double l = 4, t = 3, w = kSliderW, h = kSliderH;
  svg.Rect(l + 2, t + 2, w, h, kInk, "rx=\"" + Num(h / 2) + "\"");
  svg.Rect(l, t, w, h, channel, "rx=\"" + Num(h / 2) + "\"");
  // Shaded from black at the left end to the full colour at the right: stacked veils, each
  // reaching less far (the rasteriser has no clipping, so no gradient is cut to the track).
  for (int i = 0; i < 12; ++i) {
    const double reach = w * (1 - i / 12.0);
    svg.Rect(l, t, std::max(h, reach), h, "#000000",
             "rx=\"" + Num(h / 2) + "\" fill-opacity=\"0.13\"");
  }
  svg.Rect(l, t, w, h, "none", "rx=\"" + Num(h / 2) + "\" " + Ink(2.5));
  // A thin gloss along the top rim, above the figures' letters.
  svg.Rect(l + 14, t + 2, w - 28, 1.6, "#ffffff", "rx=\"0.8\" fill-opacity=\"0.22\"");
  // Marks at every 25 %, the middle one (100 %) the tallest: grey notches from the foot.
  std::string marks;
  for (int i = 1; i < 8; ++i) {
    const double x = l + w * i / 8, len = i == 4 ? 9 : (i % 2 == 0 ? 6 : 3.5);
    marks += "M" + Num(x) + " " + Num(t + h) + " V" + Num(t + h - len) + " ";
  }
  svg.Path(marks, "fill=\"none\" stroke=\"#5c5c5c\" stroke-width=\"1.6\" stroke-linecap=\"round\"");
  return svg;
}

constexpr double kNameW = 126, kNameH = 22;

Svg NameFieldFrame() {
  Svg svg(kNameW, kNameH);
  svg.Rect(2.5, 2.5, kNameW - 3, kNameH - 3, kInk, "rx=\"4\"");
  svg.Rect(1, 1, kNameW - 4, kNameH - 4, "#fdfdf8", "rx=\"4\" " + Ink(2));
  // Ruled like a name tag: a faint writing line and a red margin.
  svg.Path("M8 " + Num(kNameH - 6) + " H" + Num(kNameW - 10),
           "fill=\"none\" stroke=\"#9fb8ea\" stroke-width=\"1\"");
  svg.Path("M6 3 V" + Num(kNameH - 5),
           "fill=\"none\" stroke=\"#d03030\" stroke-opacity=\"0.5\" "
           "stroke-width=\"1\"");
  return svg;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path artDir = argc > 1 ? fs::path(argv[1]) : fs::path(SourceTreeDir()) / "data/art";
  bool ok = true;

  const Svg civilian = CivilianRoom(), super = SuperLair();
  ok = WriteSymbol(artDir, "EditorBG", 0, 0, {&civilian, &super}) && ok;

  std::vector<SubClip> tabs;
  for (int i = 0; i < 7; ++i) {
    const TabSpot& t = kTabs[i];
    const Svg frame = TabFrame(t);
    const std::string cls = std::string("Editor") + t.name;
    ok = WriteSymbol(artDir, cls, frame.w / 2, frame.h / 2, {&frame}) && ok;
    tabs.push_back({t.name, cls, t.x, kTabY, 1});
  }
  tabs.push_back({"Text07", "MenuTextAnchor", kCaptionX, kTabY + 1, 1});
  const Svg strip = StripFrame();
  ok = WriteSymbol(artDir, "EditorTabs", 0, 0, {&strip}, tabs) && ok;

  const Svg toSuper = CopyArrowFrame(true), toCivilian = CopyArrowFrame(false);
  ok = WriteSymbol(artDir, "CopyArrow", 24, 12, {&toSuper, &toCivilian}) && ok;

  const Svg red = SliderFrame("#c81e1e"), green = SliderFrame("#187020"),
            blue = SliderFrame("#3050e0");
  ok = WriteSymbol(artDir, "SliderR", red.w / 2, red.h / 2, {&red}) && ok;
  ok = WriteSymbol(artDir, "SliderG", green.w / 2, green.h / 2, {&green}) && ok;
  ok = WriteSymbol(artDir, "SliderB", blue.w / 2, blue.h / 2, {&blue}) && ok;

  const Svg name = NameFieldFrame();
  ok = WriteSymbol(artDir, "NameBox", 0, 0, {&name},
                   {{"Text", "MenuTextAnchor", kNameW / 2, kNameH / 2, 1}}) &&
       ok;

  std::printf("make_editor_art: wrote %s\n", artDir.string().c_str());
  return ok ? 0 : 1;
}
