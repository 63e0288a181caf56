// Writes the conversation art into data/art: the SpeechBubble at the foot of the screen with its
// Mouth pointer, the TanoyIcon of announcements and the PortraitBG plate behind the promo photo.
// Usage: make_promo_art [ART_DIR] (default: the source tree's data/art). Follows docs/art.md.
//
// SpeechBubble: the pivot is the bubble's centre; it holds two lines of bold comic lettering
// 16 units above and below that centre, up to 50 characters at size 20. Its child Mouth
// (class BubbleMouth) pivots where the pointer meets the bubble's top edge; the game slides it
// along that edge (±245) toward the speaker. The pointer's foot is white over the bubble's
// outline, so the two read as one shape. PortraitBG and TanoyIcon pivot at their centres.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "svg_kit.h"
#include "core/source_tree.h"

namespace {

namespace fs = std::filesystem;
using namespace svg_kit;

constexpr double kBubbleW = 560, kBubbleH = 80;  // the drawing box
constexpr double kBodyW = 540, kBodyH = 70;      // the balloon inside it
constexpr const char* kPaper = "#fdfdf8";
constexpr const char* kShade = "#e4e4dc";

// A comic balloon: a soft rounded body with a slightly wavy rim, an ink drop shadow, a band of
// faint halftone along its foot and a bold outline.
std::string BalloonPath(double cx, double cy, double w, double h) {
  // Rounded rectangle whose long sides bulge a little, drawn with quadratic curves.
  const double l = cx - w / 2, r = cx + w / 2, t = cy - h / 2, b = cy + h / 2, k = 22;
  auto n = [](double v) { return Num(v); };
  return "M" + n(l + k) + " " + n(t) + " Q" + n(cx) + " " + n(t - 5) + " " + n(r - k) + " " + n(t) +
         " Q" + n(r) + " " + n(t) + " " + n(r) + " " + n(t + k) + " L" + n(r) + " " + n(b - k) +
         " Q" + n(r) + " " + n(b) + " " + n(r - k) + " " + n(b) + " Q" + n(cx) + " " + n(b + 5) +
         " " + n(l + k) + " " + n(b) + " Q" + n(l) + " " + n(b) + " " + n(l) + " " + n(b - k) +
         " L" + n(l) + " " + n(t + k) + " Q" + n(l) + " " + n(t) + " " + n(l + k) + " " + n(t) +
         " Z";
}

Svg Bubble() {
  Svg svg(kBubbleW, kBubbleH);
  const double cx = kBubbleW / 2, cy = kBubbleH / 2;
  svg.Path(BalloonPath(cx + 4, cy + 4, kBodyW, kBodyH), "fill=\"" + std::string(kInk) + "\"");
  svg.Path(BalloonPath(cx, cy, kBodyW, kBodyH), "fill=\"" + std::string(kPaper) + "\"");
  // Halftone shading along the foot, thinning upward, kept inside the rounded ends.
  for (int row = 0; row < 4; ++row) {
    const double y = cy + kBodyH / 2 - 6 - row * 5;
    const double rad = 1.6 - row * 0.35;
    for (double x = cx - kBodyW / 2 + 26 + (row % 2) * 3; x < cx + kBodyW / 2 - 24; x += 6)
      svg.Circle(x, y, rad, kShade);
  }
  // A gloss stroke under the top rim.
  svg.Path("M" + Num(cx - kBodyW / 2 + 30) + " " + Num(cy - kBodyH / 2 + 7) + " Q" + Num(cx) + " " +
               Num(cy - kBodyH / 2 + 3) + " " + Num(cx + kBodyW / 2 - 120) + " " +
               Num(cy - kBodyH / 2 + 7),
           "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"3\" stroke-linecap=\"round\"");
  svg.Path(BalloonPath(cx, cy, kBodyW, kBodyH),
           "fill=\"none\" " + Ink(3.5) + " stroke-linejoin=\"round\"");
  return svg;
}

// The pointer: a curved tail rising from the bubble's top edge to a point 26 units above it.
// Its box is 40 × 36 with the pivot at (20, 32), on the bubble's rim.
Svg Mouth() {
  Svg svg(40, 36);
  const std::string tail = "M8 34 Q16 22 20 4 Q24 20 32 34 Z";
  svg.Path("M10 35 Q18 23 22 6 Q26 21 34 35 Z", "fill=\"" + std::string(kInk) + "\"");
  svg.Path(tail, "fill=\"" + std::string(kPaper) + "\"");
  svg.Path("M8 33 Q16 22 20 4 Q24 20 32 33", "fill=\"none\" " + Ink(3.5) +
                                                 " stroke-linejoin=\"round\" "
                                                 "stroke-linecap=\"round\"");
  // The foot covers the rim's ink between the two sides.
  svg.Rect(10, 31, 20, 5, kPaper);
  return svg;
}

// The photo plate: a tilted comic panel with a burst of rays and halftone, in warm light tones.
Svg Plate() {
  Svg svg(130, 130);
  const double c = 65;
  svg.Path("M14 10 L124 6 L120 122 L8 126 Z", "fill=\"" + std::string(kInk) + "\"");
  svg.Path("M10 6 L120 2 L116 118 L4 122 Z", "fill=\"#ffe9a8\"");
  for (int k = 0; k < 16; ++k) {
    const double a0 = k * 22.5 * M_PI / 180, a1 = (k * 22.5 + 10) * M_PI / 180;
    if (k % 2) continue;
    svg.Path("M" + Num(c) + " " + Num(c) + " L" + Num(c + 90 * std::cos(a0)) + " " +
                 Num(c + 90 * std::sin(a0)) + " L" + Num(c + 90 * std::cos(a1)) + " " +
                 Num(c + 90 * std::sin(a1)) + " Z",
             "fill=\"#ffd25e\" clip-path=\"url(#plateClip)\"");
  }
  svg.Raw(
      "<defs><clipPath id=\"plateClip\"><path d=\"M10 6 L120 2 L116 118 L4 122 Z\"/>"
      "</clipPath></defs>");
  for (int row = 0; row < 6; ++row)
    for (double x = 12 + (row % 2) * 3; x < 114; x += 6)
      svg.Circle(x, 92 + row * 5, 0.8 + row * 0.3, "#e8a83a", "fill-opacity=\"0.6\"");
  svg.Path("M10 6 L120 2 L116 118 L4 122 Z", "fill=\"none\" " + Ink(3.5));
  return svg;
}

// The announcement icon: a loudspeaker horn with sound arcs.
Svg Tanoy() {
  Svg svg(36, 30);
  svg.Path("M4 11 L11 11 L21 3 L21 27 L11 19 L4 19 Z", "fill=\"#f2f2f2\" " + Ink(2.2));
  svg.Path("M25 10 Q29 15 25 20", "fill=\"none\" " + Ink(2.2) + " stroke-linecap=\"round\"");
  svg.Path("M28 6 Q35 15 28 24", "fill=\"none\" " + Ink(2.2) + " stroke-linecap=\"round\"");
  return svg;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path artDir =
      argc > 1 ? fs::path(argv[1]) : fs::path(SourceTreeDir()) / "data/art";
  bool ok = true;
  const Svg bubble = Bubble(), mouth = Mouth(), plate = Plate(), tanoy = Tanoy();
  // The mouth sits on the balloon's top rim, at its centre until the game moves it.
  ok = WriteSymbol(artDir, "SpeechBubble", kBubbleW / 2, kBubbleH / 2, {&bubble},
                   {{"Mouth", "BubbleMouth", 0, -kBodyH / 2 + 1.5, 1}}) &&
       ok;
  ok = WriteSymbol(artDir, "BubbleMouth", 20, 32, {&mouth}) && ok;
  ok = WriteSymbol(artDir, "PortraitBG", 65, 65, {&plate}) && ok;
  ok = WriteSymbol(artDir, "TanoyIcon", 18, 15, {&tanoy}) && ok;
  std::printf("make_promo_art: wrote %s\n", artDir.string().c_str());
  return ok ? 0 : 1;
}
