// The art of the small screens around the options and of the pose editor, written with the menu
// art.
//
// Grid (the pose editor's sheet) fills the 600 × 400 stage from its top left: a dark drafting
// sheet with a line every 10 units and a stronger one every 50, the ground line the figures stand
// on (y 300) and the two screen buttons' plates: the mode button centred 100 left of the right
// edge and 20 from the top, the save button centred at (300, 375). The game letters the buttons.
//
// CalibratorDeck (the calibration diagram) fills the stage from its top left, one page per step
// 1 to 22: the controller of the control guide with the control asked for ringed and named, and
// the step's count; a band is left free at y 52 to 78 for the ControllerName field that the game
// adds. Page 22 is the closing page.
//
// Crossover holds one picture per offer 1 to 12 and a 13th for every offer above 12, whose link is
// the maker's home page: a 340 × 180 comic poster with its pivot at its middle. The game centres
// it on the stage, above the screen's two buttons.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "lettering.h"
#include "menu_art_guides.h"
#include "svg_kit.h"

namespace menu_art_editor {

namespace fs = std::filesystem;
using namespace svg_kit;
using lettering::Align;
using lettering::Letter;
using lettering::TextWidth;
using menu_art_guides::Box;
using menu_art_guides::Caption;
using menu_art_guides::DeckSpots;
using menu_art_guides::kStageH;
using menu_art_guides::kStageW;
using menu_art_guides::Leader;
using menu_art_guides::NotePanel;
using menu_art_guides::Title;

// --- The pose editor's grid ------------------------------------------------------------------

inline constexpr double kGroundY = 300;  // the figures' feet at their start point

// A grey comic plate for a screen button, centred on (x, y).
inline void ButtonPlate(Svg& svg, const std::string& id, double x, double y, double w, double h) {
  svg.Raw("<defs><linearGradient id=\"" + id +
          "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
          "<stop offset=\"0\" stop-color=\"#9a9a9a\"/>"
          "<stop offset=\"0.55\" stop-color=\"#6c6c6c\"/>"
          "<stop offset=\"1\" stop-color=\"#4a4a4a\"/></linearGradient></defs>");
  svg.Rect(x - w / 2 + 3, y - h / 2 + 3, w, h, kInk, "rx=\"7\"");
  svg.Rect(x - w / 2, y - h / 2, w, h, "url(#" + id + ")", "rx=\"7\" " + Ink(2.5));
  svg.Rect(x - w / 2 + 5, y - h / 2 + 3, w - 10, 4, "#ffffff", "rx=\"2\" fill-opacity=\"0.25\"");
}

inline Svg GridFrame() {
  Svg svg(kStageW, kStageH);
  svg.Raw(
      "<defs><radialGradient id=\"sheet\" cx=\"0.5\" cy=\"0.6\" r=\"0.75\">"
      "<stop offset=\"0\" stop-color=\"#2c3550\"/>"
      "<stop offset=\"1\" stop-color=\"#141a2b\"/></radialGradient></defs>");
  svg.Rect(0, 0, kStageW, kStageH, "url(#sheet)");
  std::string fine, bold;
  for (int x = 10; x < kStageW; x += 10) {
    std::string& d = x % 50 == 0 ? bold : fine;
    d += "M" + Num(x) + " 0 V" + Num(kStageH) + " ";
  }
  for (int y = 10; y < kStageH; y += 10) {
    std::string& d = y % 50 == 0 ? bold : fine;
    d += "M0 " + Num(y) + " H" + Num(kStageW) + " ";
  }
  svg.Path(fine, "fill=\"none\" stroke=\"#7f9bd1\" stroke-opacity=\"0.16\" stroke-width=\"0.6\"");
  svg.Path(bold, "fill=\"none\" stroke=\"#9fb8ea\" stroke-opacity=\"0.34\" stroke-width=\"1\"");
  // The middle of the stage across and the ground line, where figure 1 stands.
  svg.Path("M300 0 V400",
           "fill=\"none\" stroke=\"#ffd23a\" stroke-opacity=\"0.35\" "
           "stroke-width=\"1\" stroke-dasharray=\"4 4\"");
  svg.Path("M0 " + Num(kGroundY) + " H600",
           "fill=\"none\" stroke=\"#ffd23a\" stroke-opacity=\"0.7\" stroke-width=\"1.6\"");
  // Hatching under the ground line: the floor.
  std::string hatch;
  for (double x = -100; x < kStageW; x += 12)
    hatch +=
        "M" + Num(x) + " " + Num(kGroundY + 40) + " L" + Num(x + 40) + " " + Num(kGroundY) + " ";
  svg.Path(hatch, "fill=\"none\" stroke=\"#ffd23a\" stroke-opacity=\"0.1\" stroke-width=\"1.4\"");
  // The read-outs' corner, the mode button and the save button.
  svg.Rect(4, 4, 196, 112, "#0b0f1a", "rx=\"6\" fill-opacity=\"0.55\" " + Ink(1.5));
  ButtonPlate(svg, "mode", kStageW - 100, 20, 180, 32);
  ButtonPlate(svg, "save", kStageW / 2, 375, 120, 36);
  return svg;
}

// --- The calibration diagram -----------------------------------------------------------------

// Where the control of each step sits on the controller and what the page asks; steps 19 and 21
// are never shown but get a page all the same.
struct StepPage {
  const char* ask;   // the request, in capitals
  const char* what;  // what the control does in a scene
  double x, y;       // the control on the drawing (0, 0: no control ringed)
  double r;          // the ring's radius
};

inline std::array<StepPage, 23> StepPages() {
  const DeckSpots s;
  const double fx = s.faceX, fy = s.faceY;
  return {{
      {"", "", 0, 0, 0},
      {"PRESS UP ON THE D-PAD", "WALK UP", s.padX, s.padY - 12, 9},
      {"PRESS DOWN ON THE D-PAD", "WALK DOWN", s.padX, s.padY + 12, 9},
      {"PRESS LEFT ON THE D-PAD", "WALK LEFT", s.padX - 12, s.padY, 9},
      {"PRESS RIGHT ON THE D-PAD", "WALK RIGHT", s.padX + 12, s.padY, 9},
      {"PRESS THE BOTTOM BUTTON", "RUN", fx, fy + 15, 11},
      {"PRESS THE RIGHT BUTTON", "PICK UP", fx + 15, fy, 11},
      {"PRESS THE LEFT BUTTON", "ATTACK", fx - 15, fy, 11},
      {"PRESS THE TOP BUTTON", "GRAPPLE", fx, fy - 15, 11},
      {"PRESS THE LEFT SHOULDER", "GUARD", s.lbX, s.shoulderY, 32},
      {"PRESS THE RIGHT SHOULDER", "SUPER POWER", s.rbX, s.shoulderY, 32},
      {"PULL THE LEFT TRIGGER", "ZOOM OUT", s.lbX, s.triggerY, 24},
      {"PULL THE RIGHT TRIGGER", "ZOOM IN", s.rbX, s.triggerY, 24},
      {"PUSH THE LEFT STICK LEFT", "WALK", s.stickLX, s.stickLY, 21},
      {"PUSH THE LEFT STICK UP", "WALK", s.stickLX, s.stickLY, 21},
      {"PRESS THE LEFT STICK IN", "CHANGE IDENTITY", s.stickLX, s.stickLY, 21},
      {"PUSH THE RIGHT STICK LEFT", "TAUNT", s.stickRX, s.stickRY, 21},
      {"PUSH THE RIGHT STICK UP", "TAUNT", s.stickRX, s.stickRY, 21},
      {"PRESS THE RIGHT STICK IN", "SLEEP", s.stickRX, s.stickRY, 21},
      {"PRESS SELECT", "PAUSE", s.backX, s.menuY, 10},
      {"PRESS START", "PAUSE", s.startX, s.menuY, 10},
      {"NOT USED", "", 0, 0, 0},
      {"ALL DONE!", "", 0, 0, 0},
  }};
}

// Steps the user is asked for, counted for "STEP N OF M" (select and the spare slot are not).
inline int AskedIndex(int step) {
  int n = 0;
  for (int k = 1; k <= step; ++k) n += k != 19 && k != 21;
  return n;
}

inline Svg CalibratorPage(int step) {
  Svg svg(kStageW, kStageH);
  const std::array<StepPage, 23> pages = StepPages();
  const StepPage& page = pages[static_cast<std::size_t>(step)];
  svg.Rect(0, 0, kStageW, kStageH, "#141a2b");
  Title(svg, "CALIBRATION", kStageW / 2, 10, 22);
  // The band the game writes the controller's name into.
  svg.Rect(150, 52, 300, 26, "#0b0f1a", "rx=\"6\" fill-opacity=\"0.6\" " + Ink(1.5));
  menu_art_guides::Controller(svg, DeckSpots{});
  constexpr int kAsked = 19;  // the controls a calibration asks for
  if (step == 22) {
    Caption(svg, kStageW / 2, 96, Align::kCentre, "ALL DONE!", "PRESS ANY BUTTON OR TAP TO FINISH",
            14);
    NotePanel(svg, "calNote", kStageW / 2, 344, {"THE LAYOUT IS KEPT FOR THIS CONTROLLER"});
    return svg;
  }
  // The control asked for: a yellow ring with an ink rim, and a leader from the request.
  if (page.r > 0) {
    svg.Circle(page.x, page.y, page.r + 3, "none", Ink(5));
    svg.Circle(page.x, page.y, page.r + 3, "none", "stroke=\"#ffd23a\" stroke-width=\"3\"");
  }
  // A stick step shows the push it asks for: an arrow across the stick, left or up.
  if (step == 13 || step == 14 || step == 16 || step == 17) {
    const bool left = step == 13 || step == 16;
    const double dx = left ? -1 : 0, dy = left ? 0 : -1, len = 13;
    const double sx = page.x - dx * len, sy = page.y - dy * len;
    const double ex = page.x + dx * len, ey = page.y + dy * len;
    const std::string shaft = "M" + Num(sx) + " " + Num(sy) + " L" + Num(ex) + " " + Num(ey);
    const std::string head = "M" + Num(ex + dx * 7) + " " + Num(ey + dy * 7) + " L" +
                             Num(ex - dy * 7) + " " + Num(ey + dx * 7) + " L" + Num(ex + dy * 7) +
                             " " + Num(ey - dx * 7) + " Z";
    svg.Path(shaft, "fill=\"none\" " + Ink(7));
    svg.Path(head, "fill=\"#ffd23a\" " + Ink(2));
    svg.Path(shaft,
             "fill=\"none\" stroke=\"#ffd23a\" stroke-width=\"3.5\" stroke-linecap=\"round\"");
  }
  const Box ask = Caption(svg, kStageW / 2, 92, Align::kCentre, page.ask,
                          page.what[0] != '\0' ? std::string(page.what) : std::string(), 12);
  if (page.r > 0) {
    const double tx = page.x, ty = page.y - page.r - 5;
    Leader(svg, {{ask.MidX(), ask.Bottom()}, {tx, ty}});
  }
  const int n = AskedIndex(step);
  Letter(svg, "STEP " + std::to_string(n) + " OF " + std::to_string(kAsked), kStageW / 2, 316, 9,
         Align::kCentre, {"#ffffff", 0.18, 0, ""});
  NotePanel(svg, "calNote", kStageW / 2, 344, {"NO SUCH CONTROL? TAP THE SCREEN TO SKIP IT"});
  return svg;
}

// --- The cross-promotion pictures --------------------------------------------------------------

inline constexpr double kPosterW = 340, kPosterH = 180;
inline constexpr int kHomePagePoster = 13;  // the picture of every offer above 12

// The home page's poster carries a browser window along its top: three buttons, and an address
// bar with a house, the page every game of ours starts from.
inline void BrowserBar(Svg& svg) {
  const double x = 40, y = 16, w = kPosterW - 80, h = 22;
  svg.Rect(x + 2.5, y + 2.5, w, h, kInk, "rx=\"5\"");
  svg.Rect(x, y, w, h, "#dfe6ee", "rx=\"5\" " + Ink(2));
  const char* lights[] = {"#e0502a", "#ffd23a", "#3aa84a"};
  for (int i = 0; i < 3; ++i) svg.Circle(x + 12 + i * 11, y + h / 2, 3.6, lights[i], Ink(1.2));
  const double barX = x + 50, barW = w - 60;
  svg.Rect(barX, y + 4, barW, h - 8, "#ffffff", "rx=\"4\" " + Ink(1.2));
  // The house: a roof over a box with a door.
  const double hx = barX + 10, hy = y + h / 2;
  svg.Path("M" + Num(hx - 5.5) + " " + Num(hy - 0.5) + " L" + Num(hx) + " " + Num(hy - 5.5) + " L" +
               Num(hx + 5.5) + " " + Num(hy - 0.5) + " Z",
           "fill=\"#b0122a\" " + Ink(1));
  svg.Rect(hx - 4, hy - 0.5, 8, 5.5, "#f2f2f2", Ink(1));
  svg.Rect(hx - 1.2, hy + 1.5, 2.4, 3.5, kInk);
  // The address the game opens for these offers (the screen's home link).
  Letter(svg, "WWW.EXAMPLE.COM", hx + 10, y + 7, 8, Align::kLeft, {kInk, 0.17, 0, ""});
}

struct Poster {
  const char* title;
  const char* line;  // under the title
  const char* back;  // the poster's ground
  const char* rays;
};

inline Svg CrossoverPicture(int offer) {
  static constexpr Poster kPosters[kHomePagePoster + 1] = {
      {"", "", "#000000", "#000000"},
      {"STREET BRAWLERS", "FIGHT FOR EVERY BLOCK", "#6e0f1e", "#a3182c"},
      {"RING KINGS", "THE WRESTLING EMPIRE", "#0f2f6e", "#1f4fa8"},
      {"CITY OF CAPES", "HEROES WANTED", "#1d5a2a", "#2f8a40"},
      {"BACKSTAGE BOSS", "RUN THE SHOW", "#4a1d6e", "#6f33a3"},
      {"TITLE RUN", "ONE BELT. ONE NIGHT.", "#6e4a0f", "#a8781f"},
      {"CAGE FIGHTERS", "NO WAY OUT", "#333333", "#555555"},
      {"SUPER LEAGUE", "CAPES AND CHAMPIONS", "#0f5a5a", "#1f8a8a"},
      {"NIGHT PATROL", "THE CITY NEVER SLEEPS", "#1b1533", "#2e2557"},
      {"OUR WEBSITE", "EVERY GAME WE MAKE", "#6e0f1e", "#a3182c"},
      {"NEWS", "WHAT WE ARE MAKING NEXT", "#0f2f6e", "#1f4fa8"},
      {"FOLLOW US", "NEWS AS IT HAPPENS", "#1d5a2a", "#2f8a40"},
      {"ANNOUNCEMENT", "SOMETHING NEW IS COMING", "#4a1d6e", "#6f33a3"},
      {"OUR HOME PAGE", "ALL OUR GAMES IN ONE PLACE", "#7a3a0a", "#b35a14"},
  };
  const Poster& p = kPosters[offer];
  Svg svg(kPosterW, kPosterH);
  const double cx = kPosterW / 2, cy = kPosterH * 0.55, r = 400;
  svg.Rect(3, 3, kPosterW - 6, kPosterH - 6, p.back, "rx=\"10\"");

  constexpr double kPi = 3.14159265358979;
  // Each ray is cut to the poster's box by hand: the rasteriser knows no clipping paths.
  const double inset = 9, left = inset, right = kPosterW - inset, top = inset,
               bottom = kPosterH - inset;
  const auto edge = [&](double a) {
    const double dx = std::cos(a), dy = std::sin(a);
    double t = r;
    if (dx > 1e-9) t = std::min(t, (right - cx) / dx);
    if (dx < -1e-9) t = std::min(t, (left - cx) / dx);
    if (dy > 1e-9) t = std::min(t, (bottom - cy) / dy);
    if (dy < -1e-9) t = std::min(t, (top - cy) / dy);
    return std::pair<double, double>{cx + dx * t, cy + dy * t};
  };
  const std::array<std::pair<double, double>, 4> corners = {
      {{right, bottom}, {left, bottom}, {left, top}, {right, top}}};
  std::string rays;
  for (int i = 0; i < 32; i += 2) {
    const double a = i * kPi / 16 + offer * 0.13, b = (i + 1) * kPi / 16 + offer * 0.13;
    const auto [ax, ay] = edge(a);
    const auto [bx, by] = edge(b);
    rays += "M" + Num(cx) + " " + Num(cy) + " L" + Num(ax) + " " + Num(ay);
    // The box's corners that the wedge passes, in turn.
    for (const auto& [kx, ky] : corners) {
      double k = std::atan2(ky - cy, kx - cx);
      while (k < a) k += 2 * kPi;
      if (k < b) rays += " L" + Num(kx) + " " + Num(ky);
    }
    rays += " L" + Num(bx) + " " + Num(by) + " Z ";
  }
  svg.Path(rays, "fill=\"" + std::string(p.rays) + "\"");
  Scatter dots{static_cast<std::uint32_t>(offer * 7 + 3)};
  for (double y = 12; y < kPosterH - 8; y += 10) {
    for (double x = 12 + (static_cast<int>(y / 10) % 2) * 5; x < kPosterW - 8; x += 10) {
      const double far = std::min(1.0, std::hypot(x - cx, (y - cy) * 1.6) / 200);
      if (far < 0.6) continue;
      svg.Circle(x, y, 0.4 + far * 1.4 + dots.Next() * 0.2, "#111111", "fill-opacity=\"0.25\"");
    }
  }
  // The title, fitted to the poster's width, and its line on a caption strip.
  double size = 34;
  while (TextWidth(p.title, size) > kPosterW - 40 && size > 12) size -= 1;
  if (offer == kHomePagePoster) BrowserBar(svg);
  Letter(svg, p.title, cx, 52, size, Align::kCentre, {"#ffd23a", 0.2, 1.8, "#111111"});
  const double lineW = TextWidth(p.line, 11) + 20;
  svg.Rect(cx - lineW / 2 + 2.5, 116 + 2.5, lineW, 22, kInk, "rx=\"3\"");
  svg.Rect(cx - lineW / 2, 116, lineW, 22, "#f2f2f2", "rx=\"3\" " + Ink(2));
  Letter(svg, p.line, cx, 121, 11, Align::kCentre, {kInk, 0.17, 0, ""});
  svg.Rect(3, 3, kPosterW - 6, kPosterH - 6, "none", "rx=\"10\" " + Ink(5));
  svg.Rect(8, 8, kPosterW - 16, kPosterH - 16, "none",
           "rx=\"7\" stroke=\"#ffd23a\" stroke-width=\"1.5\" stroke-opacity=\"0.8\"");
  return svg;
}

inline bool WriteEditorArt(const fs::path& artDir) {
  const Svg grid = GridFrame();
  bool ok = WriteSymbol(artDir, "Grid", 0, 0, {&grid});

  std::vector<Svg> pages;
  for (int step = 1; step <= 22; ++step) pages.push_back(CalibratorPage(step));
  std::vector<const Svg*> pageFrames;
  for (const Svg& page : pages) pageFrames.push_back(&page);
  ok = WriteSymbol(artDir, "CalibratorDeck", 0, 0, pageFrames) && ok;

  std::vector<Svg> posters;
  for (int offer = 1; offer <= kHomePagePoster; ++offer) posters.push_back(CrossoverPicture(offer));
  std::vector<const Svg*> posterFrames;
  for (const Svg& poster : posters) posterFrames.push_back(&poster);
  ok = WriteSymbol(artDir, "Crossover", kPosterW / 2, kPosterH / 2, posterFrames) && ok;
  return ok;
}

}  // namespace menu_art_editor
