// Writes the menu art of data/art: the MenuBox panel (frame 1 a button, frame 3 an option box),
// its highlight, tick mark and text anchors, the BackArrow button, the on-screen controls, the
// roster tabs, the control guides and the commercial break's card. Usage:
// make_menu_art [ART_DIR] (default: the source tree's data/art). Follows docs/art.md.
//
// MenuBox conventions: the pivot is the box centre; every frame shares a 300 × 40 box, and the
// panel of frame n is the size of box type n (1: 140 × 30, 3: 280 × 30; frame 2 repeats the
// button). The text parts (TitleText, TitleOutline, ValueText, ValueOutline, IDText) are empty
// MenuTextAnchor placeholders that the game replaces by text fields; it positions and fits them
// itself. Highlight shows the frame numbered the box type: a full bar for a button, a half bar
// for an option box (mirrored toward the pressed side). Panels are neutral greys with white
// lettering so the menu's tints (dimming, red for inactive, yellow focus) colour them.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "menu_art_controls.h"
#include "menu_art_editor.h"
#include "menu_art_guides.h"
#include "menu_art_roster.h"
#include "svg_kit.h"
#include "core/source_tree.h"

namespace {

namespace fs = std::filesystem;
using namespace svg_kit;

constexpr double kBoxW = 300, kBoxH = 40;  // shared drawing box of MenuBox, design units

std::string RoundRect(double x, double y, double w, double h, double r, const std::string& fill,
                      const std::string& extra = "") {
  return "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" +
         Num(h) + "\" rx=\"" + Num(r) + "\" fill=\"" + fill + "\" " + extra + "/>";
}

// A comic panel of w × h centred in the shared box: an ink drop shadow, a grey gradient, a band
// of halftone dots fading toward the bottom, a gloss strip and a bold outline.
void Panel(Svg& svg, double w, double h, const std::string& id) {
  const double left = (svg.w - w) / 2, top = (svg.h - h) / 2;
  svg.Raw("<defs><linearGradient id=\"" + id +
          "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
          "<stop offset=\"0\" stop-color=\"#9a9a9a\"/>"
          "<stop offset=\"0.55\" stop-color=\"#6c6c6c\"/>"
          "<stop offset=\"1\" stop-color=\"#4a4a4a\"/></linearGradient></defs>");
  svg.Raw(RoundRect(left + 3, top + 3, w, h, 6, kInk));
  svg.Raw(RoundRect(left, top, w, h, 6, "url(#" + id + ")"));
  // Halftone: rows of dots shrinking downward, kept clear of the rounded corners.
  const double step = 4.5;
  for (int row = 0; row < 4; ++row) {
    const double cy = top + 4 + row * step;
    const double r = 1.25 - row * 0.28;
    const double shift = (row % 2) * step / 2;
    for (double cx = left + 7 + shift; cx < left + w - 6; cx += step) {
      svg.Raw("<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) +
              "\" fill=\"#ffffff\" fill-opacity=\"0.22\"/>");
    }
  }
  svg.Raw(RoundRect(left + 4, top + 2.5, w - 8, 4, 2, "#ffffff", "fill-opacity=\"0.25\""));
  svg.Raw(RoundRect(left, top, w, h, 6, "none", Ink()));
}

// An option box: a darker inset holds the value on the right half, and arrows at either end
// say that each half steps the value.
void OptionMarks(Svg& svg, double w, double h) {
  const double cx = svg.w / 2, top = (svg.h - h) / 2;
  svg.Raw(RoundRect(cx + 3, top + 4, w / 2 - 8, h - 8, 4, "#262626",
                    "fill-opacity=\"0.45\" stroke=\"#111111\" stroke-width=\"1.2\""));
  const double left = cx - w / 2, right = cx + w / 2, mid = svg.h / 2;
  svg.Raw("<path d=\"M" + Num(left + 11) + " " + Num(mid - 5) + " L" + Num(left + 5) + " " +
          Num(mid) + " L" + Num(left + 11) + " " + Num(mid + 5) + " Z\" fill=\"#f2f2f2\" " +
          Ink(1.2) + "/>");
  svg.Raw("<path d=\"M" + Num(right - 11) + " " + Num(mid - 5) + " L" + Num(right - 5) + " " +
          Num(mid) + " L" + Num(right - 11) + " " + Num(mid + 5) + " Z\" fill=\"#f2f2f2\" " +
          Ink(1.2) + "/>");
}

Svg BoxFrame(int type) {
  Svg svg(kBoxW, kBoxH);
  const double w = type == 3 ? 280 : 140;
  Panel(svg, w, 30, "panel" + std::to_string(type));
  if (type == 3) OptionMarks(svg, w, 30);
  return svg;
}

// Highlight (150 × 40, pivot at its centre): frame 1 rings a whole button, frame 3 fills the
// right half of an option box and points outward; white, so the game's orange tint colours it.
Svg HighlightFrame(int type) {
  Svg svg(150, 40);
  if (type == 3) {
    svg.Raw(
        "<path d=\"M5 6 L132 6 L144 20 L132 34 L5 34 Z\" fill=\"#ffffff\" "
        "fill-opacity=\"0.55\" stroke=\"#ffffff\" stroke-width=\"3.5\" "
        "stroke-linejoin=\"round\"/>");
  } else {
    svg.Raw(RoundRect(4, 4, 142, 32, 8, "#ffffff",
                      "fill-opacity=\"0.45\" stroke=\"#ffffff\" stroke-width=\"4\""));
  }
  return svg;
}

Svg TickFrame() {
  Svg svg(20, 20);
  svg.Raw("<path d=\"M3 11 L8 16 L17 4\" fill=\"none\" " + Ink(5.5) + "/>");
  svg.Raw(
      "<path d=\"M3 11 L8 16 L17 4\" fill=\"none\" stroke=\"#f2f2f2\" stroke-width=\"2.5\" "
      "stroke-linejoin=\"round\" stroke-linecap=\"round\"/>");
  return svg;
}

// The back arrow of menu screens: a chunky left-pointing arrow on a round comic badge.
Svg BackArrowFrame() {
  Svg svg(48, 40);
  svg.Raw("<circle cx=\"27\" cy=\"23\" r=\"16\" fill=\"#111111\"/>");
  svg.Raw(
      "<defs><linearGradient id=\"back\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      "<stop offset=\"0\" stop-color=\"#9a9a9a\"/>"
      "<stop offset=\"1\" stop-color=\"#4a4a4a\"/></linearGradient></defs>");
  svg.Raw("<circle cx=\"24\" cy=\"20\" r=\"16\" fill=\"url(#back)\" " + Ink() + "/>");
  svg.Raw("<path d=\"M10 20 L21 10 L21 16 L35 16 L35 24 L21 24 L21 30 Z\" fill=\"#f2f2f2\" " +
          Ink(2.2) + "/>");
  return svg;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path artDir =
      argc > 1 ? fs::path(argv[1]) : fs::path(SourceTreeDir()) / "data/art";
  bool ok = true;

  const Svg button = BoxFrame(1), option = BoxFrame(3);
  // Bottom to top: the highlight under the lettering, shadows under their texts, then the
  // number label and the tick.
  ok = WriteSymbol(artDir, "MenuBox", kBoxW / 2, kBoxH / 2, kBoxW, kBoxH,
                   {"button.svg", "button.svg", "option.svg"},
                   {{"button.svg", &button}, {"option.svg", &option}},
                   {{"Highlight", "MenuHighlight", 0, 0, 1},
                    {"TitleOutline", "MenuTextAnchor", 0, 0, 1},
                    {"TitleText", "MenuTextAnchor", 0, 0, 1},
                    {"ValueOutline", "MenuTextAnchor", 69, 0, 1},
                    {"ValueText", "MenuTextAnchor", 69, 0, 1},
                    {"IDText", "MenuTextAnchor", -64, -7, 1},
                    {"Tick", "MenuTick", 56, 0, 1}}) &&
       ok;

  const Svg barWhole = HighlightFrame(1), barHalf = HighlightFrame(3);
  ok = WriteSymbol(artDir, "MenuHighlight", 75, 20, 150, 40, {"whole.svg", "whole.svg", "half.svg"},
                   {{"whole.svg", &barWhole}, {"half.svg", &barHalf}}) &&
       ok;
  const Svg tick = TickFrame();
  ok = WriteSymbol(artDir, "MenuTick", 10, 10, 20, 20, {"1.svg"}, {{"1.svg", &tick}}) && ok;
  ok = WriteSymbol(artDir, "MenuTextAnchor", 0, 0, 1, 1, {}, {}) && ok;
  const Svg back = BackArrowFrame();
  ok = WriteSymbol(artDir, "BackArrow", 24, 20, 48, 40, {"1.svg"}, {{"1.svg", &back}}) && ok;

  ok = menu_art_controls::WriteControlArt(artDir) && ok;
  ok = menu_art_roster::WriteRosterMenuArt(artDir) && ok;
  ok = menu_art_guides::WriteGuideArt(artDir) && ok;
  ok = menu_art_editor::WriteEditorArt(artDir) && ok;

  std::printf("make_menu_art: wrote %s\n", artDir.string().c_str());
  return ok ? 0 : 1;
}
