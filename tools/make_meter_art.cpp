// Writes the health meter's art into data/art: the MeterClip plate with its name anchors, the
// four bars with their bases, and the identity-change icon. Usage: make_meter_art [ART_DIR]
// (default: the source tree's data/art). Follows docs/art.md.
//
// MeterClip conventions: the pivot is the plate's top-left corner (the meter is placed by it);
// each bar and base pivots at its left end, so horizontal scale 1 shows a full bar and the
// game scales it toward 0. Bars and bases are drawn in light neutral tones: the game tints
// every one of them. The name parts are empty MeterTextAnchor placeholders the game replaces
// by text fields. The icon pivots at its centre, where the game turns it.
#include <cstdio>
#include <filesystem>
#include <string>

#include "svg_kit.h"
#include "core/source_tree.h"

namespace {

namespace fs = std::filesystem;
using namespace svg_kit;

constexpr double kPlateW = 150, kPlateH = 46;

// A slanted comic plate: ink drop shadow, dark halftone body, bold outline.
Svg PlateFrame() {
  Svg svg(kPlateW, kPlateH);
  const std::string shape = "M8 4 L148 2 L142 44 L2 42 Z";
  svg.Raw("<path d=\"M11 7 L150 5 L145 46 L5 45 Z\" fill=\"" + std::string(kInk) + "\"/>");
  svg.Raw(
      "<defs><linearGradient id=\"plate\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      "<stop offset=\"0\" stop-color=\"#5a5a66\"/>"
      "<stop offset=\"1\" stop-color=\"#26262e\"/></linearGradient></defs>");
  svg.Path(shape, "fill=\"url(#plate)\"");
  for (int row = 0; row < 5; ++row) {
    for (double x = 12 + (row % 2) * 2.5; x < 140; x += 5) {
      svg.Circle(x, 7 + row * 4.5, 1.1 - row * 0.18, "#ffffff", "fill-opacity=\"0.16\"");
    }
  }
  svg.Path(shape, "fill=\"none\" " + Ink(2.5));
  return svg;
}

// A bar's base: the empty groove, outlined in ink.
Svg BaseFrame(double w, double h) {
  Svg svg(w, h);
  svg.Rect(0.75, 0.75, w - 1.5, h - 1.5, "#b8b8b8", Ink(1.5));
  return svg;
}

// A bar's fill: light, with a gloss strip along its top.
Svg FillFrame(double w, double h) {
  Svg svg(w, h);
  svg.Rect(1.5, 1.5, w - 3, h - 3, "#f4f4f4");
  svg.Rect(1.5, 1.5, w - 3, (h - 3) * 0.4, "#ffffff", "fill-opacity=\"0.8\"");
  return svg;
}

// The identity-change icon: a lightning star in a ring, to be turned and team-tinted.
Svg IconFrame() {
  Svg svg(18, 18);
  svg.Circle(9, 9, 7.5, "#e8e8e8", Ink(1.8));
  svg.Path("M10.5 2.5 L5 10 L8.6 10 L7.2 15.5 L13 7.8 L9.4 7.8 Z", "fill=\"#ffffff\" " + Ink(1.2));
  return svg;
}

struct Bar {
  const char* name;
  double x, y, w, h;
};

}  // namespace

int main(int argc, char** argv) {
  const fs::path artDir =
      argc > 1 ? fs::path(argv[1]) : fs::path(SourceTreeDir()) / "data/art";
  bool ok = true;

  // Health and power energy run the width of the plate; Power and Defence share a row.
  const Bar bars[] = {{"Health", 14, 19, 124, 8},
                      {"Mind", 14, 28, 124, 6},
                      {"Strength", 14, 36, 60, 5},
                      {"Defence", 78, 36, 60, 5}};
  std::vector<SubClip> parts;
  for (const Bar& b : bars) {
    const std::string cls = "MeterBar" + std::to_string(static_cast<int>(b.w)) + "x" +
                            std::to_string(static_cast<int>(b.h));
    parts.push_back({std::string(b.name) + "Base", cls + "Base", b.x, b.y, 1});
    parts.push_back({std::string(b.name) + "Meter", cls + "Fill", b.x, b.y, 1});
    const Svg base = BaseFrame(b.w, b.h), fill = FillFrame(b.w, b.h);
    ok = WriteSymbol(artDir, cls + "Base", 0, b.h / 2, b.w, b.h, {"1.svg"}, {{"1.svg", &base}}) &&
         ok;
    ok = WriteSymbol(artDir, cls + "Fill", 0, b.h / 2, b.w, b.h, {"1.svg"}, {{"1.svg", &fill}}) &&
         ok;
  }
  parts.push_back({"NameOutline", "MeterTextAnchor", 14, 2, 1});
  parts.push_back({"Name", "MeterTextAnchor", 14, 2, 1});
  parts.push_back({"TransformIcon", "MeterIcon", 4, 40, 1});

  const Svg plate = PlateFrame();
  ok = WriteSymbol(artDir, "MeterClip", 0, 0, kPlateW, kPlateH, {"1.svg"}, {{"1.svg", &plate}},
                   parts) &&
       ok;
  ok = WriteSymbol(artDir, "MeterTextAnchor", 0, 0, 1, 1, {}, {}) && ok;
  const Svg icon = IconFrame();
  ok = WriteSymbol(artDir, "MeterIcon", 9, 9, 18, 18, {"1.svg"}, {{"1.svg", &icon}}) && ok;

  std::printf("make_meter_art: wrote %s\n", artDir.string().c_str());
  return ok ? 0 : 1;
}
