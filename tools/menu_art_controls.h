// The on-screen controls' art, written with the menu art: `DPad`, one arm of the d-pad, and
// `Buttons`, the six buttons and the blocking face of the second. Included by make_menu_art,
// which calls WriteControlArt(artDir).
//
// DPad: the pivot is the d-pad's centre, which the game turns each arm about (0 up, 90 right,
// 180 down, 270 left); frame 1 is the up arm, covering the touch zone above the centre (30 units
// either side, from 15 to 100 units out). Buttons: the pivot is the button's centre; frame n is
// button n, lettered as the tutorials name them (A, G, R, P, T, S), and frame 7 is button 2's
// block face (G over a shield). Letters are stroked paths: the rasteriser draws no SVG text.
// Light neutral tones with ink outlines; the game fades them by opacity only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "svg_kit.h"

namespace menu_art_controls {

namespace fs = std::filesystem;
using namespace svg_kit;

inline constexpr double kPadBox = 220;    // the DPad drawing box; the centre is its middle
inline constexpr double kButtonBox = 80;  // the Buttons drawing box; the centre is its middle
// The up arm's box about the d-pad's centre: either side of it, and from and to how far out.
inline constexpr double kArmHalfW = 28, kArmNear = 14, kArmFar = 98;

inline Svg DPadArm() {
  const double c = kPadBox / 2;
  Svg svg(kPadBox, kPadBox);
  // The arm, from near the centre to its rounded tip, with a drop shadow under it.
  const auto arm = [&](double dx, double dy, const std::string& fill, const std::string& extra) {
    svg.Raw("<rect x=\"" + Num(c - kArmHalfW + dx) + "\" y=\"" + Num(c - kArmFar + dy) +
            "\" width=\"" + Num(2 * kArmHalfW) + "\" height=\"" + Num(kArmFar - kArmNear) +
            "\" rx=\"10\" fill=\"" + fill + "\" " + extra + "/>");
  };
  arm(3, 3, kInk, "fill-opacity=\"0.6\"");
  svg.Raw(
      "<defs><linearGradient id=\"arm\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      "<stop offset=\"0\" stop-color=\"#f2f2f2\"/>"
      "<stop offset=\"1\" stop-color=\"#bdbdbd\"/></linearGradient></defs>");
  arm(0, 0, "url(#arm)", Ink());
  // The arrow, pointing away from the centre.
  svg.Path("M" + Num(c) + " " + Num(c - 86) + " L" + Num(c + 16) + " " + Num(c - 58) + " L" +
               Num(c - 16) + " " + Num(c - 58) + " Z",
           "fill=\"#5a5a5a\" " + Ink(2));
  return svg;
}

// Stroked letters in a box of ±10 by ±14 around (0, 0).
inline std::string LetterPath(char letter) {
  switch (letter) {
    case 'A':
      return "M-10 14 L0 -14 L10 14 M-6 4 L6 4";
    case 'G':
      return "M9 -9 C5 -16 -10 -15 -10 0 C-10 15 6 16 10 8 L10 2 L2 2";
    case 'R':
      return "M-9 14 L-9 -14 L2 -14 C11 -14 11 0 2 0 L-9 0 M1 0 L10 14";
    case 'P':
      return "M-9 14 L-9 -14 L2 -14 C11 -14 11 0 2 0 L-9 0";
    case 'T':
      return "M-11 -14 L11 -14 M0 -14 L0 14";
    case 'S':
      return "M9 -9 C6 -15 -9 -15 -9 -7 C-9 0 9 0 9 7 C9 15 -6 15 -9 9";
    default:
      return "";
  }
}

inline Svg ButtonFace(char letter, bool shield) {
  const double c = kButtonBox / 2;
  Svg svg(kButtonBox, kButtonBox);
  svg.Circle(c + 3, c + 3, 34, kInk, "fill-opacity=\"0.6\"");
  svg.Raw(
      "<defs><radialGradient id=\"face\" cx=\"0.4\" cy=\"0.35\" r=\"0.7\">"
      "<stop offset=\"0\" stop-color=\"#f2f2f2\"/>"
      "<stop offset=\"1\" stop-color=\"#a8a8a8\"/></radialGradient></defs>");
  svg.Circle(c, c, 34, "url(#face)", Ink());
  if (shield) {
    svg.Path("M" + Num(c - 18) + " " + Num(c - 20) + " L" + Num(c + 18) + " " + Num(c - 20) + " L" +
                 Num(c + 16) + " " + Num(c + 4) + " Q" + Num(c) + " " + Num(c + 22) + " " +
                 Num(c - 16) + " " + Num(c + 4) + " Z",
             "fill=\"#cfcfcf\" " + Ink(2));
  }
  svg.Raw("<g transform=\"translate(" + Num(c) + " " + Num(c) + ")\"><path d=\"" +
          LetterPath(letter) +
          "\" fill=\"none\" stroke=\"#111111\" stroke-width=\"5\" stroke-linejoin=\"round\" "
          "stroke-linecap=\"round\"/></g>");
  return svg;
}

inline bool WriteControlArt(const fs::path& artDir) {
  const Svg arm = DPadArm();
  bool ok = WriteSymbol(artDir, "DPad", kPadBox / 2, kPadBox / 2, {&arm});
  const std::string letters = "AGRPTS";
  std::vector<Svg> faces;
  faces.reserve(7);
  for (char letter : letters) faces.push_back(ButtonFace(letter, false));
  faces.push_back(ButtonFace('G', true));
  std::vector<const Svg*> frames;
  for (const Svg& face : faces) frames.push_back(&face);
  ok = WriteSymbol(artDir, "Buttons", kButtonBox / 2, kButtonBox / 2, frames) && ok;
  return ok;
}

}  // namespace menu_art_controls
