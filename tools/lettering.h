// Comic capitals for the art programs' captions and signs: each sign is strokes on a grid 6 units
// tall (most 4 wide), drawn with round caps and joins, so that SVG text (which the rasteriser does
// not draw) is never needed. Lower-case letters are drawn as capitals, as comic lettering is.
#pragma once

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "svg_kit.h"

namespace lettering {

using Pts = std::vector<std::pair<double, double>>;

// One character's shape. y runs down from 0 at the top to 6 at the baseline, and each stroke is a
// separate open polyline. The width sets how far the next sign moves on and does not clip: the
// tail of Q reaches x 4.2 and y 6.4 in a width of 4.
struct Sign {
  double width;  // grid units
  std::vector<Pts> strokes;
};

// An octagon-like loop with cut corners, shared by O, Q and 0. The first point is repeated at the
// end because TextStrokes never closes a path.
inline const Pts kRing = {{0.8, 0}, {3.2, 0}, {4, 0.8}, {4, 5.2}, {3.2, 6},
                          {0.8, 6}, {0, 5.2}, {0, 0.8}, {0.8, 0}};
// Stem and bowl in one stroke, from the foot up and round back to the stem at 3.4. R starts its
// leg on that lower edge, so moving the edge means moving the leg too.
inline const Pts kBowl = {{0, 6}, {0, 0}, {3.2, 0}, {4, 0.8}, {4, 2.6}, {3.2, 3.4}, {0, 3.4}};
// Half a unit long; the round caps drawn by Letter make it read as a dot.
inline const Pts kDot = {{0.5, 5.4}, {0.5, 5.9}};

inline Sign SignOf(char c) {
  // The cast matters: toupper is undefined for negative values, which plain char can hold for
  // bytes above 127. Text is taken byte by byte, so a two-byte UTF-8 letter becomes two blank
  // gaps.
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'A':
      return {4, {{{0, 6}, {0, 2}, {2, 0}, {4, 2}, {4, 6}}, {{0, 3.6}, {4, 3.6}}}};
    case 'B':
      return {4,
              {{{0, 0}, {0, 6}, {3.2, 6}, {4, 5.2}, {4, 3.8}, {3.2, 3}, {0, 3}},
               {{0, 0}, {2.9, 0}, {3.7, 0.8}, {3.7, 2.2}, {2.9, 3}}}};
    case 'C':
      return {4,
              {{{4, 0.8}, {3.2, 0}, {0.8, 0}, {0, 0.8}, {0, 5.2}, {0.8, 6}, {3.2, 6}, {4, 5.2}}}};
    case 'D':
      return {4, {{{0, 0}, {0, 6}, {2.6, 6}, {4, 4.6}, {4, 1.4}, {2.6, 0}, {0, 0}}}};
    case 'E':
      return {3.6, {{{3.6, 0}, {0, 0}, {0, 6}, {3.6, 6}}, {{0, 3}, {2.8, 3}}}};
    case 'F':
      return {3.6, {{{3.6, 0}, {0, 0}, {0, 6}}, {{0, 3}, {2.8, 3}}}};
    case 'G':
      return {4,
              {{{4, 0.8},
                {3.2, 0},
                {0.8, 0},
                {0, 0.8},
                {0, 5.2},
                {0.8, 6},
                {3.2, 6},
                {4, 5.2},
                {4, 3.4},
                {2.2, 3.4}}}};
    case 'H':
      return {4, {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}};
    case 'I':
      return {2, {{{0, 0}, {2, 0}}, {{1, 0}, {1, 6}}, {{0, 6}, {2, 6}}}};
    case 'J':
      return {4, {{{4, 0}, {4, 5.2}, {3.2, 6}, {0.8, 6}, {0, 5.2}, {0, 4.4}}}};
    case 'K':
      return {4, {{{0, 0}, {0, 6}}, {{4, 0}, {0, 3.6}}, {{1.4, 2.4}, {4, 6}}}};
    case 'L':
      return {3.6, {{{0, 0}, {0, 6}, {3.6, 6}}}};
    case 'M':
      return {4.8, {{{0, 6}, {0, 0}, {2.4, 3.4}, {4.8, 0}, {4.8, 6}}}};
    case 'N':
      return {4, {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}};
    case 'O':
      return {4, {kRing}};
    case 'P':
      return {4, {kBowl}};
    case 'Q':
      return {4, {kRing, {{2.4, 4.4}, {4.2, 6.4}}}};
    case 'R':
      return {4, {kBowl, {{2, 3.4}, {4, 6}}}};
    case 'S':
      return {4,
              {{{4, 0.8},
                {3.2, 0},
                {0.8, 0},
                {0, 0.8},
                {0, 2.2},
                {0.8, 3},
                {3.2, 3},
                {4, 3.8},
                {4, 5.2},
                {3.2, 6},
                {0.8, 6},
                {0, 5.2}}}};
    case 'T':
      return {4, {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}};
    case 'U':
      return {4, {{{0, 0}, {0, 5.2}, {0.8, 6}, {3.2, 6}, {4, 5.2}, {4, 0}}}};
    case 'V':
      return {4, {{{0, 0}, {2, 6}, {4, 0}}}};
    case 'W':
      return {4.8, {{{0, 0}, {1, 6}, {2.4, 2.4}, {3.8, 6}, {4.8, 0}}}};
    case 'X':
      return {4, {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}}};
    case 'Y':
      return {4, {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}}};
    case 'Z':
      return {4, {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}}};
    case '0':
      // The slash inside the ring is all that tells a zero from the letter O.
      return {4, {kRing, {{3.4, 0.8}, {0.6, 5.2}}}};
    case '1':
      return {2.8, {{{0.4, 1}, {1.6, 0}, {1.6, 6}}, {{0.4, 6}, {2.8, 6}}}};
    case '2':
      return {4, {{{0, 0.8}, {0.8, 0}, {3.2, 0}, {4, 0.8}, {4, 2.4}, {0, 6}, {4, 6}}}};
    case '3':
      return {4,
              {{{0, 0.8}, {0.8, 0}, {3.2, 0}, {4, 0.8}, {4, 2.2}, {3.2, 3}, {1.4, 3}},
               {{3.2, 3}, {4, 3.8}, {4, 5.2}, {3.2, 6}, {0.8, 6}, {0, 5.2}}}};
    case '4':
      return {4, {{{3, 6}, {3, 0}, {0, 4.2}, {4, 4.2}}}};
    case '5':
      return {4,
              {{{4, 0},
                {0.3, 0},
                {0, 2.8},
                {3.2, 2.8},
                {4, 3.6},
                {4, 5.2},
                {3.2, 6},
                {0.8, 6},
                {0, 5.2}}}};
    case '6':
      return {4,
              {{{3.6, 0},
                {1.6, 0},
                {0, 2},
                {0, 5.2},
                {0.8, 6},
                {3.2, 6},
                {4, 5.2},
                {4, 3.8},
                {3.2, 3},
                {0, 3}}}};
    case '7':
      return {4, {{{0, 0}, {4, 0}, {1.6, 6}}}};
    case '8':
      // The lower loop is left open at the top: it starts and ends on the bottom edge of the upper
      // loop, which closes it.
      return {4,
              {{{0.8, 0},
                {3.2, 0},
                {3.9, 0.7},
                {3.9, 2.3},
                {3.2, 3},
                {0.8, 3},
                {0.1, 2.3},
                {0.1, 0.7},
                {0.8, 0}},
               {{0.8, 3}, {0, 3.8}, {0, 5.2}, {0.8, 6}, {3.2, 6}, {4, 5.2}, {4, 3.8}, {3.2, 3}}}};
    case '9':
      return {4,
              {{{4, 3},
                {0.8, 3},
                {0, 2.2},
                {0, 0.8},
                {0.8, 0},
                {3.2, 0},
                {4, 0.8},
                {4, 4},
                {2.4, 6},
                {0.4, 6}}}};
    case '.':
      return {1, {kDot}};
    case ',':
      // The tail goes below the baseline, to y 7, so a line can reach lower than its nominal size.
      return {0.8, {{{0.6, 5.4}, {0.1, 7}}}};
    case ':':
      return {1, {{{0.5, 1.8}, {0.5, 2.3}}, kDot}};
    case ';':
      return {1, {{{0.5, 1.8}, {0.5, 2.3}}, {{0.6, 5.4}, {0.1, 7}}}};
    case '!':
      return {1, {{{0.5, 0}, {0.5, 4}}, kDot}};
    case '?':
      return {4,
              {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {2, 3.4}, {2, 4.2}}, {{2, 5.4}, {2, 5.9}}}};
    case '\'':
      return {0.8, {{{0.4, 0}, {0.4, 1.6}}}};
    case '/':
      return {3, {{{3, 0}, {0, 6}}}};
    case '-':
      return {3, {{{0.3, 3}, {2.7, 3}}}};
    case '+':
      return {3.2, {{{1.6, 1.4}, {1.6, 4.6}}, {{0, 3}, {3.2, 3}}}};
    case '=':
      return {3.2, {{{0, 2}, {3.2, 2}}, {{0, 4}, {3.2, 4}}}};
    case '(':
      return {1.8, {{{1.6, -0.4}, {0.2, 1.6}, {0.2, 4.4}, {1.6, 6.4}}}};
    case ')':
      return {1.8, {{{0.2, -0.4}, {1.6, 1.6}, {1.6, 4.4}, {0.2, 6.4}}}};
    case '>':
      return {3, {{{0, 0.6}, {3, 3}, {0, 5.4}}}};
    case '<':
      return {3, {{{3, 0.6}, {0, 3}, {3, 5.4}}}};
    case ' ':
      // No strokes, but the width still counts: a space moves the pen on by 1.6 + 1.5 = 3.1 units.
      return {1.6, {}};
    default:
      return {2.4, {}};  // an unknown sign leaves a gap rather than a wrong letter
  }
}

inline constexpr double kGap = 1.5;  // grid units between signs

// Width of a line of lettering `size` units tall.
inline double TextWidth(const std::string& text, double size) {
  // Every sign adds a gap and the last one is taken off again, so "HI" at size 12 is (4 + 1.5 + 2)
  // * 2 = 15 wide. Empty text returns 0, since it has no gap to take off. Slant, stroke thickness
  // and outline are not counted.
  double w = 0;
  for (char c : text) w += SignOf(c).width + kGap;
  return text.empty() ? 0 : (w - kGap) * size / 6;
}

// Says which point of the line x names: its left end, its middle or its right end.
enum class Align { kLeft, kCentre, kRight };

// The strokes of a line as one path, its top left at (x, y) after alignment; `slant` leans the
// tops to the right by that share of the height, as hand lettering does.
inline std::string TextStrokes(const std::string& text, double x, double y, double size,
                               Align align = Align::kLeft, double slant = 0.08) {
  using svg_kit::Num;
  const double cell = size / 6;
  double left = x;
  // "HI" at size 12 is 15 wide, so with x at 100 it starts at 92.5 when centred and at 85 when
  // aligned right.
  if (align == Align::kCentre) left -= TextWidth(text, size) / 2;
  if (align == Align::kRight) left -= TextWidth(text, size);
  std::string d;
  for (char c : text) {
    const Sign s = SignOf(c);
    for (const Pts& stroke : s.strokes) {
      for (std::size_t i = 0; i < stroke.size(); ++i) {
        const auto [gx, gy] = stroke[i];
        // M lifts the pen at the start of each stroke and L draws on from there. The lean is
        // measured from the baseline: at slant 0.08 a point at y 0 moves right by 0.48 units, one
        // at y 6 stays put, and a comma's tail at y 7 moves slightly left.
        d += (i ? " L" : " M") + Num(left + (gx + (6 - gy) * slant) * cell) + " " +
             Num(y + gy * cell);
      }
    }
    // This must advance exactly as TextWidth counts, or centred and right-aligned lines drift from
    // their anchor.
    left += (s.width + kGap) * cell;
  }
  return d;
}

// How Letter paints a line. Weight scales with the letter height, while outline is an absolute
// width. The colours are written into the SVG attributes as they are.
struct Style {
  std::string face = "#ffffff";  // the letters' colour
  double weight = 0.17;          // stroke width as a share of the height
  double outline = 0;            // ink around each stroke, design units (0: none)
  std::string drop;              // colour of a drop shadow below right (empty: none)
};

// Draws a line of lettering into the drawing.
inline void Letter(svg_kit::Svg& svg, const std::string& text, double x, double y, double size,
                   Align align = Align::kLeft, const Style& style = {}) {
  using svg_kit::Num;
  const double w = size * style.weight;
  // Adds one copy of the whole line, shifted by (dx, dy). The fill is switched off because SVG
  // otherwise fills even open paths with black. The slant is not passed on, so TextStrokes uses
  // its default.
  const auto stroke = [&](double dx, double dy, const std::string& colour, double width) {
    svg.Path(TextStrokes(text, x + dx, y + dy, size, align),
             "fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
                 "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"");
  };
  const double d = size * 0.09;
  // Painting order is what makes the layers work: shadow first, then ink, then face, each covering
  // part of the one before. The shadow is as wide as the outlined letter, so it matches the full
  // silhouette.
  if (!style.drop.empty()) stroke(d, d, style.drop, w + 2 * style.outline);
  // The outline counts twice because it shows on both sides: at size 20 the face is 3.4 wide, and
  // an outline of 1 gives ink 5.4 wide, leaving 1 visible on each side.
  if (style.outline > 0) stroke(0, 0, svg_kit::kInk, w + 2 * style.outline);
  stroke(0, 0, style.face, w);
}

}  // namespace lettering
