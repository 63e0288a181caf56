// The prop drawings of make_object_art: each prop drawn once in its own upright space (its grip
// at the origin, a long prop running down +y as far as its listed length), from which the frame
// set makes the lying, held and worn frames. Included by make_object_art.cpp.
#pragma once

#include <string>
#include <vector>

#include "object_art_items.h"

namespace objart {

constexpr const char* kGold = "#f0c23a";
constexpr const char* kGoldShade = "#c79a1e";
constexpr const char* kBrown = "#8a5a32";
constexpr const char* kGunMetal = "#4a4e56";
constexpr const char* kLeather = "#7a4a2a";

// How the frames are made from a prop's drawing.
enum class PropKind {
  kLong,   // lies on its side; held at the grip, running down the hand's line
  kSmall,  // stands on its base when loose; held at its middle
  kBall,   // a ball: loose, centred on the pivot (the game raises it by 3/4 of its width)
};

// The record for one prop, made of the drawing and the numbers that place it. It holds its Pics by
// value, so it owns the SVG text and can outlive whatever built it. The fields with initialisers
// may be left out of a braced list. Such a list is positional, so reordering or inserting fields
// silently shifts the values that follow.
struct PropLook {
  std::string className;
  PropKind kind;
  Pic draw;
  // Extent of the drawing along its own y (top, bottom) and its half thickness in x.
  double top, bottom, half;
  // SVG's y axis points down, which is why a positive angle turns clockwise.
  double holdAngle = 0;           // the drawing turned in the hand, degrees clockwise
  double holdX = 2.6, holdY = 9;  // the hand's grip hole (drawing 6 of the hand)
  // The list starts at frame 3, so extra[0] is frame 3 and extra[1] is frame 4; inserting at the
  // front renumbers the rest.
  std::vector<Pic> extra = {};    // own frames from 3 on (worn, alternate, the bow's draw)
  std::vector<Pic> hand = {};     // an own frame 2 in place of the drawing at the grip
  std::vector<SubClip> subs = {};
  double flameX = 0, flameY = 0;  // the flame part, at the drawing's top in the lying frame
  bool flame = true;
};

inline constexpr double kCupX = 5, kCupY = 15;  // where a cupped hand (drawing 1) holds

// --- Long props, grip at (0, 0), running down +y.

inline Pic Stick(double from, double to, double w, const char* fill, double outline = 2.2) {
  Pic p;
  // A corner radius of half the width makes both ends full half circles. RoundRect cuts the radius
  // to half the length when the stick is shorter than it is wide, but `to` must stay above `from`
  // or the height and radius turn negative.
  p.Fill(RoundRect(-w / 2, from, w, to - from, w / 2), fill, outline);
  return p;
}

// As in the other drawings here, SVG paints shapes in the order they are added, so later ones hide
// the joins of earlier ones: the knob (y -7 to -3) overlaps the end of the handle by one unit and
// the tape is wrapped over it last.
inline Pic BatDraw() {
  Pic p;
  p.Fill(Smooth({S(-2, -4), S(2, -4), {2, 10}, {5, 28}, {4.6, 35}, {-4.6, 35}, {-5, 28}, {-2, 10}}),
         "#d8a867", 2.2);
  p.Fill(RoundRect(-3.5, -7, 7, 4, 2), "#d8a867", 2);
  p.Fill(Rect(-2.2, -2, 4.4, 10), kDark, 1.2);  // grip tape
  return p;
}
inline Pic SwordDraw() {
  Pic p;
  p.Fill(Poly({{-3, 6}, {3, 6}, {3, 46}, S(0, 52), {-3, 46}}), "#e6edf2", 2);
  p.Line(Seg(0, 8, 0, 46), 1, kSteelShade);
  // The guard spans y 3 to 7 and so covers the blade's square end at y 6. The grip is painted
  // after it and ends at y 4, inside the guard, which leaves no gap between the parts.
  p.Fill(RoundRect(-9, 3, 18, 4, 2), kGold, 2);
  p.Fill(RoundRect(-2, -5, 4, 9, 1.5), kLeather, 1.8);
  p.Dot(0, -6, 2.4, kGold, 1.6);
  return p;
}
inline Pic CueDraw() {
  Pic p;
  p.Fill(Poly({{-2.2, -14}, {2.2, -14}, {1, 60}, {-1, 60}}), "#e0b47a", 1.8);
  // The dark butt follows the taper of the shaft beneath it. The half width falls from 2.2 at y
  // -14 to 1 at y 60, which at y 6 gives 2.2 - 1.2 * 20 / 74, or about 1.9. If the shaft's ends
  // change, this figure must be worked out again.
  p.Fill(Poly({{-2.2, -14}, {2.2, -14}, {1.9, 6}, {-1.9, 6}}), kOakDeep, 1.8);
  p.Fill(Rect(-1, 58, 2, 2.5), kBlue, 1);
  return p;
}
inline Pic GolfDraw() {
  Pic p;
  p.Fill(Poly({{-1.5, -6}, {1.5, -6}, {1, 42}, {-1, 42}}), kSteel, 1.6);
  p.Fill(Rect(-2.4, -6, 4.8, 12), kRubber, 1.6);
  // The head starts at y 40, two units above the end of the shaft at y 42, so the two join without
  // a gap. It sticks out to the +x side only.
  p.Fill(Smooth({{-1.4, 40}, {9, 41}, {10, 45}, {-2, 46}}), kSteel, 2);
  return p;
}
inline Pic HockeyDraw() {
  Pic p;
  p.Fill(Poly({{-2, -6}, {2, -6}, {2.4, 34}, {12, 37}, {12, 41}, {-2, 41}, {-2.4, 34}}), "#d8a867",
         2);
  p.Fill(Rect(-2.2, -6, 4.4, 10), kRubber, 1.4);
  p.Fill(Rect(-2.2, 35, 14, 3), kWhite, 1);
  return p;
}
inline Pic RacketDraw() {
  Pic p;
  p.Fill(Rect(-2, -4, 4, 14), kWhite, 1.8);
  Bar(p, 0, 8, 0, 14, 3, kRed, 1.6);
  p.Fill(Ellipse(0, 22, 8, 10), "none", 0);
  // The frame is a full red ellipse with a smaller pale one painted over it, so the ring that
  // stays visible is 2.5 wide on every side.
  p.Fill(Ellipse(0, 22, 8.5, 10.5), kRed, 2.2);
  p.Fill(Ellipse(0, 22, 6, 8), "#f4f6e0", 1.2);
  // The ends of the strings are fitted to the pale ellipse, since nothing clips them. At x 3 its
  // half height is 8 * sqrt(1 - 0.25), about 6.9 around y 22, hence y 15 to 29.
  for (double x : {-3.0, 0.0, 3.0}) p.Line(Seg(x, 15, x, 29), 0.6, kDim);
  for (double y : {18.0, 22.0, 26.0}) p.Line(Seg(-5, y, 5, y), 0.6, kDim);
  return p;
}
// Two separate drawings share this function. Both put the hand at the origin but differ in length:
// the crutch ends at y 42 and the cane at y 60, so their listed extents must differ too.
inline Pic CaneDraw(bool crutch) {
  Pic p;
  if (crutch) {
    // The rails close in from 4 either side at the top to 2 at y 26, where the single leg takes
    // over. At the hand's height, y 0, they are about 3.4 out, so a grip running from -3 to 3 ends
    // inside them.
    Bar(p, -4, -10, -2, 26, 2.6, kSteel, 1.6);
    Bar(p, 4, -10, 2, 26, 2.6, kSteel, 1.6);
    p.Fill(RoundRect(-7, -13, 14, 4, 2), kRubber, 1.6);
    Bar(p, -3, 0, 3, 0, 3, kRubber, 1.4);  // the hand grip
    Bar(p, 0, 26, 0, 40, 3, kSteel, 1.6);
    p.Fill(RoundRect(-2.4, 38, 4.8, 4, 1.5), kRubber, 1.4);
    return p;
  }
  // One closed outline makes both shaft and crook: up the left edge, round the hook out to x -12,
  // back along its inner side and down the right edge. The hook lies wholly on the -x side, so the
  // drawing is far from symmetrical about the grip.
  p.Fill(Smooth({{-1.8, 60},
                 {-1.8, -2},
                 {-8, -8},
                 {-12, -2},
                 {-10, 0},
                 {-8, -4},
                 {-4, -2},
                 {1.8, 2},
                 {1.8, 60}}),
         kOakShade, 2);
  return p;
}
inline Pic BroomDraw(bool shovel) {
  Pic p;
  // The shaft stops two units inside whichever head follows: 34 against the blade's top at 32, or
  // 44 against the red collar's top at 42. Moving a head means moving this end as well.
  Bar(p, 0, -8, 0, shovel ? 34 : 44, 3.4, "#d8a867", 1.8);
  if (shovel) {
    p.Fill(RoundRect(-4, -12, 8, 4, 2), kRubber, 1.6);
    p.Fill(Smooth({S(-6, 32), S(6, 32), {7, 42}, S(0, 48), {-7, 42}}), kSteelShade, 2);
    return p;
  }
  p.Fill(Poly({{-3, 42}, {3, 42}, {4, 46}, {-4, 46}}), kRed, 1.6);
  p.Fill(Poly({{-4, 46}, {4, 46}, {10, 60}, {-10, 60}}), "#e8cf6a", 2);
  // Halving x at the upper end makes the bristle lines fan out with the brush: the outer ones go
  // from 2.5 to 5 while the brush widens from 4 to 10.
  for (double x : {-5.0, 0.0, 5.0}) p.Line(Seg(x * 0.5, 48, x, 59), 0.8, "#b89a3a");
  return p;
}
inline Pic HammerDraw() {
  Pic p;
  Bar(p, 0, -4, 0, 18, 3.4, "#d8a867", 1.8);
  // The head lies at the far end because +y leads away from the hand; it overlaps the last two
  // units of the handle.
  p.Fill(RoundRect(-7, 16, 14, 6, 1.5), kGunMetal, 2);
  p.Fill(Poly({{-7, 16}, {-11, 14}, {-10, 20}, {-7, 22}}), kGunMetal, 2);
  return p;
}
inline Pic AxeDraw() {
  Pic p;
  Bar(p, 0, -6, 0, 40, 3.6, "#d8a867", 1.8);
  p.Fill(Smooth({S(1, 28), {10, 24}, S(13, 30), {13, 40}, S(10, 44), S(1, 38)}), kSteel, 2);
  p.Line(Seg(12, 31, 12, 40), 1, kWhite);
  return p;
}
inline Pic TridentDraw() {
  Pic p;
  Bar(p, 0, -8, 0, 40, 3, "#c9a24a", 1.6);
  p.Fill(Smooth({{-8, 38}, {8, 38}, {8, 41}, {-8, 41}}), kGold, 1.6);
  // The prongs start at y 40, inside the crossbar (y 38 to 41), and are painted after it so that
  // they seem to grow out of it. Their tips at y 52 set the length of the prop.
  for (double x : {-7.0, 0.0, 7.0})
    p.Fill(Poly({{x - 1.5, 40}, {x + 1.5, 40}, {x + 1.5, 48}, S(x, 52), {x - 1.5, 48}}), kGold,
           1.6);
  return p;
}
inline Pic PlankDraw() {
  Pic p;
  p.Fill(Rect(-4, -4, 8, 34), kOak, 2);
  p.Line(Seg(-1, 2, 1, 28), 0.8, kOakDeep).Dot(0, 24, 1, kOakDeep);
  // The nail reaches y -9, five units past the end of the board, so the nail and not the wood sets
  // the top of the drawing.
  p.Fill(Poly({{-1, -4}, {1, -9}, {2, -4}}), kSteel, 1);  // a nail
  return p;
}
inline Pic PipeDraw() {
  Pic p;
  p.Fill(Rect(-2.6, -2, 5.2, 30), kSteelShade, 2);
  p.Fill(RoundRect(-4, -4, 8, 5, 1), kSteel, 1.8);
  p.Fill(RoundRect(-4, 26, 8, 5, 1), kSteel, 1.8);
  p.Line(Seg(-1, 3, -1, 24), 1, kWhite);
  return p;
}
inline Pic NightstickDraw() {
  Pic p;
  p.Fill(RoundRect(-2.4, -6, 4.8, 32, 2.4), kRubber, 2);
  Bar(p, 0, 4, -8, 4, 3.4, kRubber, 1.8);  // the side handle
  return p;
}
inline Pic MicDraw() {
  Pic p;
  p.Fill(Poly({{-2, -2}, {2, -2}, {3, 10}, {-3, 10}}), kRubber, 1.8);
  p.Fill(Ellipse(0, 13, 4.5, 4.5), kSteel, 2);
  p.Line(Seg(-3, 12, 3, 12), 0.7, kDim).Line(Seg(-3, 14, 3, 14), 0.7, kDim);
  Bar(p, 0, -2, -3, -8, 1, kDark, 0);
  return p;
}
inline Pic ForkDraw(bool knife) {
  Pic p;
  // Fork and knife share the handle's shape and differ in its colour; the knife then leaves early
  // with its blade.
  p.Fill(RoundRect(-1.8, -4, 3.6, 9, 1.5), knife ? kRubber : kSteel, 1.4);
  if (knife) {
    p.Fill(Smooth({S(-1.4, 5), S(2, 5), {2.2, 13}, S(-1.4, 16)}), "#e6edf2", 1.4);
    return p;
  }
  Bar(p, 0, 5, 0, 9, 1.6, kSteel, 1);
  for (double x : {-2.0, 0.0, 2.0}) Bar(p, x, 9, x, 15, 0.9, kSteel, 0.7);
  // The crosspiece goes on last to cover the tops of the tines. Its half width of 2.5 just takes
  // in the outer tines, which reach 2 + 0.45.
  p.Fill(Rect(-2.5, 8.5, 5, 1.5), kSteel, 0.8);
  return p;
}
// Only the hilt is drawn here. The blade has symbols of its own, from BeamSymbols, because the
// game scales its height separately and that must not stretch the hilt.
inline Pic SabreHilt() {
  Pic p;
  p.Fill(RoundRect(-2.6, -4, 5.2, 15, 1.5), kSteel, 1.8);
  for (double y : {1.0, 4.0, 7.0}) p.Line(Seg(-2.4, y, 2.4, y), 1.1, kDark);
  p.Fill(RoundRect(-3.4, 10, 6.8, 3, 1), kDark, 1.4);
  p.Dot(1.4, -1, 0.9, kRed);
  return p;
}
// Which layer of a prop with a tinted part to draw: all of it, the untinted base, or only the
// part its colour tints (the `Pattern` part, drawn above the base).
enum class Layer { kAll, kBase, kPattern };
inline bool Draws(Layer layer, bool tinted) {
  // For a single layer the shape is drawn when its tint flag matches: kPattern takes the tinted
  // shapes and kBase the others, while kAll takes both. Each shape of a layered drawing has to sit
  // behind this test with the right flag, or it would turn up in both layers.
  return layer == Layer::kAll || (layer == Layer::kPattern) == tinted;
}
constexpr const char* kUrethane = "#f0e2a8";  // skateboard wheels

inline Pic SkateboardDraw(Layer layer = Layer::kAll) {
  // The board on edge in the hand: deck along y, wheels to the +x side.
  Pic p;
  if (Draws(layer, true)) p.Fill(RoundRect(-2, -24, 4, 48, 2), kLight, 2);
  // For kPattern the deck is the whole drawing, so the trucks and wheels are skipped.
  if (!Draws(layer, false)) return p;
  for (double y : {-15.0, 15.0}) {
    // The trucks start at x 2, exactly the edge of the deck, so the two layers meet only along
    // their ink and look nearly the same whichever is on top.
    p.Fill(Rect(2, y - 2.5, 3, 5), kSteel, 1.2);
    p.Dot(6.5, y - 3, 2.4, kUrethane, 1.3).Dot(6.5, y + 3, 2.4, kUrethane, 1.3);
  }
  return p;
}
inline Pic SkateboardDeck(Layer layer = Layer::kAll) {
  // The board seen from the side, wheels down, its deck on y -9 .. -5.
  Pic p;
  const double hw = 24;
  if (Draws(layer, false)) {
    // The axles sit 8 in from each end, at x -16 and 16. Wheels of radius 2.6 centred on y -2.6
    // touch y 0, so the board stands on the pivot line.
    for (double x : {-hw + 8, hw - 8}) {
      p.Fill(Rect(x - 2, -5.4, 4, 2), kSteel, 1);
      p.Dot(x, -2.6, 2.6, kUrethane, 1.3);
    }
  }
  // The deck comes after the wheels so that kAll gives the same stacking as a pattern layer laid
  // over a base layer.
  if (Draws(layer, true)) {
    p.Fill(Smooth({S(-hw, -8),
                   {-hw - 3, -11},
                   {-hw + 2, -9},
                   S(hw - 2, -9),
                   {hw + 3, -11},
                   S(hw, -8),
                   S(hw - 1, -5),
                   S(-hw + 1, -5)}),
           kLight, 2);
  }
  return p;
}

// --- Guns: the grip in the fist, the barrel running down +y beside it.

inline Pic HandgunDraw(bool freeze) {
  Pic p;
  // Both pistols keep the barrel at x 2 and beyond and lay the grip across the origin, where the
  // fist is. The grip is painted after the barrel so that it crosses in front of it.
  if (freeze) {
    p.Fill(RoundRect(2, -4, 8, 12, 3), "#8fd4f0", 2);
    p.Fill(Poly({{3, 8}, {9, 8}, {8, 14}, {4, 14}}), "#cfeefa", 1.8);
    for (double y : {9.5, 11.5}) p.Line(Seg(4, y, 8, y), 1, "#3aa6d6");
    p.Fill(Rect(-3, -1, 6, 5), kGunMetal, 1.8);
    p.Dot(6, 15, 2.2, "#bff4ff", 1.2);
    return p;
  }
  p.Fill(RoundRect(2, -4, 6.5, 18, 1.2), kGunMetal, 2);  // slide and barrel
  p.Fill(RoundRect(-4, -2, 8, 6, 1.5), kDark, 1.8);      // the grip, across the fist
  p.Line(Seg(4, 0, 4, 12), 0.8, kDim);
  p.Fill(Rect(6, 13, 2, 1.5), kDark, 0.6);
  return p;
}
// Each kind keeps its grip around the origin; negative y is the part behind the hand and positive
// y the barrel. The lengths differ a lot, with muzzles at y 28, 48, 30 and 45 in the order of the
// kinds, so one shared extent would not fit them.
inline Pic LongGunDraw(int kind) {
  // 0 machine gun, 1 rifle, 2 laser rifle, 3 rocket launcher.
  Pic p;
  switch (kind) {
    case 0:
      p.Fill(Poly({{2, -12}, {8, -12}, {8, 14}, {6, 14}, {6, 28}, {4, 28}, {4, 14}, {2, 14}}),
             kGunMetal, 2);
      p.Fill(RoundRect(-6, -2, 10, 5, 1.5), kDark, 1.6);
      p.Fill(Rect(-4, 6, 6, 4), kDark, 1.6);  // magazine
      p.Fill(RoundRect(1, -20, 8, 10, 2), kDark, 1.8);
      break;
    case 1:
      p.Fill(Poly({{1, -22}, {8, -20}, {8, 10}, {6, 10}, {5.6, 48}, {4, 48}, {3.6, 10}, {1, 8}}),
             kOakShade, 2);
      // The outline beneath runs stock and barrel together in wood. This metal strip covers its
      // narrow part from y 8 to 48, leaving the wood visible as the stock.
      p.Fill(Rect(4, 8, 2, 40), kGunMetal, 1.6);
      p.Fill(RoundRect(8, -4, 4, 16, 2), kGunMetal, 1.6);  // the sight
      p.Fill(RoundRect(-4, -2, 7, 5, 1.5), kOakDeep, 1.6);
      break;
    case 2:
      p.Fill(RoundRect(1, -14, 10, 34, 4), kWhite, 2);
      p.Fill(Rect(4, 20, 4, 10), kSteelShade, 1.6);
      p.Fill(Rect(3, 0, 6, 10), "#5ad0ff", 1.6);
      p.Fill(RoundRect(-5, -2, 8, 5, 1.5), kDark, 1.6);
      break;
    // Any value other than 0, 1 or 2 also ends up here and draws the launcher.
    default:
      p.Fill(RoundRect(1, -22, 12, 66, 3), "#5f7a4a", 2.2);
      p.Fill(Rect(0, 40, 14, 5), kDark, 1.8);
      p.Fill(Rect(0, -22, 14, 5), kDark, 1.8);
      p.Fill(RoundRect(-5, -2, 8, 5, 1.5), kDark, 1.6);
      p.Fill(RoundRect(12, 0, 5, 10, 2), kDark, 1.6);
      break;
  }
  return p;
}

// --- Small things, drawn about their middle (their base at y = bottom).

inline Pic BottleDraw(const char* glass, const char* liquid, bool potion) {
  Pic p;
  // The flask has a fixed glass colour, so `glass` affects only the plain bottle; `liquid` is used
  // by both.
  if (potion) {
    p.Fill(Smooth({{-2, -9}, {2, -9}, {2, -4}, {7, 1}, {7, 6}, {0, 9}, {-7, 6}, {-7, 1}, {-2, -4}}),
           "#cfe8f2", 2);
    p.Fill(Smooth({{-6.4, 2}, {6.4, 2}, {6, 6}, {0, 8.4}, {-6, 6}}), liquid, 0);
    p.Fill(RoundRect(-2.6, -11, 5.2, 3, 1), kOakShade, 1.4);
    p.Dot(-3, 1, 1.2, kWhite);
    return p;
  }
  p.Fill(
      Smooth(
          {S(-1.8, -9), S(1.8, -9), {1.8, -4}, {4, -1}, S(4, 9), S(-4, 9), {-4, -1}, {-1.8, -4}}),
      glass, 1.8);
  // The surface of the liquid at y 1 is hidden by the label, which covers y 0 to 4 across the full
  // width. The liquid therefore shows only below the label, from y 4 to 9.
  p.Fill(Rect(-4, 1, 8, 8), liquid, 0);
  p.Fill(Rect(-4, 0, 8, 4), kWhite, 1.2);  // label
  p.Fill(RoundRect(-2.2, -10.5, 4.4, 2.2, 0.8), kRed, 1.2);
  return p;
}
inline Pic CanDraw() {
  Pic p;
  p.Fill(RoundRect(-3.6, -6, 7.2, 12, 1.5), kRed, 1.8);
  p.Line(Seg(-3, -2, 3, 1), 1.6, kWhite);
  p.Fill(Ellipse(0, -6, 3.6, 1), kSteel, 1.2);
  return p;
}
inline Pic TrophyDraw() {
  Pic p;
  p.Fill(Rect(-6, 7, 12, 4), kOakDeep, 1.8);
  p.Fill(Rect(-1.6, 2, 3.2, 5), kGold, 1.6);
  p.Fill(Smooth({S(-7, -10), S(7, -10), {5, -2}, {0, 2}, {-5, -2}}), kGold, 2);
  p.Line(Smooth({{-7, -8}, {-11, -6}, {-7, -2}}, false), 1.6)
      .Line(Smooth({{7, -8}, {11, -6}, {7, -2}}, false), 1.6);
  p.Line(Seg(-3, -7, -2, -3), 1.2, kWhite);
  return p;
}
inline Pic DumbbellDraw() {
  // The bar along y through the fist, a weight at each end.
  Pic p;
  Bar(p, 0, -8, 0, 8, 2.4, kSteel, 1.4);
  // Each weight begins at 7 from the middle while the bar runs to 8, so the ends of the bar are
  // tucked one unit under the weights.
  p.Fill(RoundRect(-5, -12, 10, 5, 1.5), kDark, 1.8);
  p.Fill(RoundRect(-5, 7, 10, 5, 1.5), kDark, 1.8);
  return p;
}
inline Pic BookDraw(bool open, Layer layer = Layer::kAll) {
  // The pages are white; the cover, which the book's colour tints, lies above them.
  Pic p;
  if (open) {
    if (Draws(layer, false)) {
      p.Fill(Poly({{-12, -7}, {0, -5}, {0, 7}, {-12, 5}}), kWhite, 1.8);
      p.Fill(Poly({{12, -7}, {0, -5}, {0, 7}, {12, 5}}), kWhite, 1.8);
      for (double y : {-3.0, 0.0, 3.0}) {
        p.Line(Seg(-10, y - 1, -2, y), 0.7, kDim).Line(Seg(2, y, 10, y - 1), 0.7, kDim);
      }
    }
    if (Draws(layer, true)) {
      // The cover lies above the pages, so it is cut as a rim instead of a full sheet: the path
      // follows the lower corners of the pages, (-12, 5), (0, 7) and (12, 5), then returns along
      // the outer edge. Change the pages' corners and these together, or the tinted layer will
      // cover the paper or leave a gap.
      p.Fill(Poly({{-13.5, -7.6},
                   {-12, -7},
                   {-12, 5},
                   {0, 7},
                   {12, 5},
                   {12, -7},
                   {13.5, -7.6},
                   {13.5, 6.4},
                   {0, 8.8},
                   {-13.5, 6.4}}),
             kPale, 1.6);
    }
    return p;
  }
  if (Draws(layer, false)) {
    // The pages reach x 7 and the cover only 5.5, which leaves a strip 1.5 wide of untinted paper
    // beside the cover.
    p.Fill(RoundRect(-4, -7.4, 11, 14.8, 1), kWhite, 1.6);  // the page edges
    p.Line(Seg(5.4, -5, 5.4, 5), 0.6, kShade);
  }
  if (Draws(layer, true)) {
    p.Fill(RoundRect(-6, -8, 11.5, 16, 1), kPale, 2);
    // Spine and title plate use other light greys than the cover, so they still stand out after
    // one colour has been multiplied over the whole layer.
    p.Fill(Rect(-6, -8, 2.4, 16), kShade, 1.4);
    p.Fill(Rect(-1, -4, 4.6, 3), kLight, 1);
  }
  return p;
}
inline Pic GiftDraw() {
  Pic p;
  p.Fill(Rect(-8, -7, 16, 14), kRed, 2);
  p.Fill(Rect(-1.6, -7, 3.2, 14), kYellow, 1);
  // The loops of the bow rise to y -12, five units above the box, so the drawing reaches further
  // up than down.
  p.Fill(Smooth({{0, -7}, {-6, -12}, {-5, -7}}), kYellow, 1.4);
  p.Fill(Smooth({{0, -7}, {6, -12}, {5, -7}}), kYellow, 1.4);
  return p;
}
inline Pic BombDraw(bool grenade) {
  Pic p;
  if (grenade) {
    p.Fill(Ellipse(0, 1, 5, 6.4), "#5f7a4a", 1.8);
    for (double y : {-2.0, 1.0, 4.0}) p.Line(Seg(-4.5, y, 4.5, y), 0.8, "#3f5530");
    p.Fill(Rect(-2, -7.6, 4, 3), kSteel, 1.2);
    p.Line(Smooth({{2, -6.4}, {6, -5}, {5, -1}}, false), 1.2, kSteelShade);
    // With no fill the pin's ring stays see-through. Dot leaves out the stroke when the outline is
    // 0, so the outline of 1 is what makes it visible at all.
    p.Dot(-2.4, -8, 1.6, "none", 1);
    return p;
  }
  p.Dot(0, 2, 8, kRubber, 2);
  // The cap ends at y -4.6 while the ball's top is at y -6, so it bites into the ball and hides
  // the curve under it.
  p.Fill(Rect(-2.6, -8, 5.2, 3.4), kDark, 1.4);
  p.Line(Smooth({{0, -8}, {2, -11}, {5, -11}}, false), 1.4, kOakShade);
  p.Dot(-3, -1, 1.8, "#6a6a6a");
  return p;
}
inline Pic BagDraw(bool open) {
  Pic p;
  p.Fill(
      Smooth({{-3, -10}, {3, -10}, {4, -7}, {10, 0}, {9, 8}, {0, 10}, {-9, 8}, {-10, 0}, {-4, -7}}),
      "#c9a86a", 2);
  p.Line(Seg(-4, -7, 4, -7), 1.4, kOakDeep);
  p.Fill(Smooth({{-3, -1}, {3, -1}, {3, 5}, {-3, 5}}), kGold, 1);  // the coin sign
  if (open) {
    // The spilt coins reach x 18.6 (16 plus the radius 2.6) against about 10 for the bag itself,
    // so the open bag needs far more room on the right than the closed one.
    p.Dot(12, 8, 2.6, kGold, 1.2).Dot(16, 9, 2.6, kGold, 1.2).Dot(14, 5, 2.6, kGold, 1.2);
  }
  return p;
}
inline Pic BriefcaseDraw() {
  Pic p;
  p.Fill(RoundRect(-14, -8, 28, 19, 2), kLeather, 2);
  p.Fill(RoundRect(-5, -12, 10, 5, 2), "none", 0);
  p.Line(Smooth({{-5, -8}, {-5, -12}, {5, -12}, {5, -8}}, false), 2.2);
  p.Fill(Rect(-10, -4, 3, 2), kGold, 1).Fill(Rect(7, -4, 3, 2), kGold, 1);
  p.Line(Seg(-14, -1, 14, -1), 1, "#5a3418");
  return p;
}
inline Pic ExtinguisherDraw() {
  Pic p;
  p.Fill(RoundRect(-5, -6, 10, 20, 4), kRed, 2);
  p.Fill(Rect(-2, -10, 4, 4), kDark, 1.4);
  Bar(p, -2, -10, 7, -11, 2, kDark, 1.2);
  p.Line(Smooth({{2, -9}, {7, -6}, {7, 2}}, false), 1.6, kRubber);
  p.Fill(Rect(-3.6, 0, 7.2, 5), kWhite, 1);
  return p;
}
inline Pic CameraDraw() {
  Pic p;
  p.Fill(RoundRect(-9, -5, 18, 11, 2), kDark, 2);
  p.Fill(Rect(-6, -8, 6, 3), kDark, 1.6);
  p.Dot(2, 0.5, 4.2, kSteel, 1.6);
  p.Dot(2, 0.5, 2.2, "#3d7fc4", 1);
  p.Fill(Rect(5, -7, 3, 2), kWhite, 1);
  return p;
}
inline Pic TabletDraw(bool phone) {
  Pic p;
  // These are the sizes of the glass area; the casing adds 1 on every side. The screen is then cut
  // short at the bottom to leave a chin: on the tablet it ends at y 4.5 and the casing at y 7.5,
  // on the phone at 3 and 5.5.
  const double w = phone ? 5 : 10, h = phone ? 9 : 13;
  p.Fill(RoundRect(-w / 2 - 1, -h / 2 - 1, w + 2, h + 2, 1.5), kDark, 1.8);
  p.Fill(Rect(-w / 2, -h / 2, w, h - (phone ? 1.5 : 2)), "#5aa8e6", 0);
  p.Line(Seg(-w / 2 + 1, -h / 2 + 2, w / 2 - 2, -h / 2 + 2), 0.8, kWhite);
  return p;
}
inline Pic KnucklesDraw() {
  // Across the fingers where a fist strikes: four rings and the palm bar.
  Pic p;
  p.Fill(RoundRect(-7, -1, 14, 4.4, 2), kSteel, 1.8);
  for (double x : {-5.2, -1.8, 1.8, 5.2}) p.Dot(x, -2.2, 1.9, kSteel, 1.4);
  p.Line(Seg(-5, 1.2, 5, 1.2), 0.8, kWhite);
  return p;
}
inline Pic CashDraw() {
  Pic p;
  p.Fill(RoundRect(-7, -4, 14, 8, 1), "#8fc47a", 1.8);
  // The second note is the first one shifted by (1, -1.6), which reads as a stack. The paper band
  // is painted last so that it wraps both.
  p.Fill(RoundRect(-6, -5.6, 14, 8, 1), "#a6d68f", 1.6);
  p.Dot(1, -1.6, 2, "#6aa454", 0.8);
  p.Fill(Rect(-2, -6, 3, 9), kWhite, 0.8);
  return p;
}
inline Pic HandsetDraw() {
  Pic p;
  p.Fill(Smooth({{-2, -10},
                 {2, -10},
                 {4, -8},
                 {2, -6},
                 {2, 6},
                 {4, 8},
                 {2, 10},
                 {-2, 10},
                 {-3, 8},
                 {-2, 6},
                 {-2, -6},
                 {-3, -8}}),
         kDark, 1.8);
  return p;
}
inline Pic ToiletRollDraw() {
  Pic p;
  p.Fill(RoundRect(-6, -6, 12, 12, 2), kWhite, 1.8);
  p.Fill(Ellipse(-6, 0, 2, 6), kPale, 1.4);
  p.Dot(-6, 0, 1.2, kShade);
  // The loose sheet hangs to y 10 although the roll ends at y 6, so the sheet sets the bottom of
  // the drawing.
  p.Fill(Poly({{6, 2}, {9, 3}, {9, 10}, {6, 6}}), kWhite, 1.4);
  return p;
}
inline Pic CrystalDraw() {
  Pic p;
  p.Fill(Poly({{0, -9}, {5, -3}, {3, 8}, {-3, 8}, {-5, -3}}), "#a8f0e0", 1.8);
  p.Line(Seg(0, -9, 0, 8), 0.8, "#5ac8b4").Line(Seg(-5, -3, 5, -3), 0.8, "#5ac8b4");
  p.Dot(-1.6, -3.6, 1.2, kWhite);
  return p;
}
inline Pic BackpackDraw() {
  Pic p;
  // The bag and its pocket use only light neutral greys, so a single tint can colour the whole of
  // it and no split into layers is needed.
  p.Fill(RoundRect(-9, -11, 18, 22, 6), kPale, 2);
  p.Fill(RoundRect(-6, 1, 12, 8, 2.5), kShade, 1.6);
  p.Line(Smooth({{-5, -11}, {0, -15}, {5, -11}}, false), 2);
  return p;
}
inline Pic JetpackDraw() {
  Pic p;
  p.Fill(RoundRect(-9, -12, 8, 22, 4), kSteel, 2);
  p.Fill(RoundRect(1, -12, 8, 22, 4), kSteel, 2);
  p.Fill(Rect(-4, -6, 8, 8), kRed, 1.6);
  // The nozzles open at y 14, centred on x -5 and 5. The thrust is a symbol of its own,
  // JetFlameSymbol, with its own spacing, so check that one when moving these.
  p.Fill(Poly({{-8, 10}, {-2, 10}, {-3, 14}, {-7, 14}}), kDark, 1.4);
  p.Fill(Poly({{2, 10}, {8, 10}, {7, 14}, {3, 14}}), kDark, 1.4);
  return p;
}
inline Pic GuitarDraw() {
  // Along y: the head at the top, the neck, the body below.
  Pic p;
  // The origin falls on the neck, which runs from y -22 to 4, so the hand holds the guitar there
  // with the body hanging below it.
  p.Fill(Rect(-1.8, -22, 3.6, 26), kOakDeep, 1.6);
  p.Fill(RoundRect(-3, -28, 6, 7, 1.5), kOakDeep, 1.6);
  p.Fill(Smooth({{-5, 4},
                 {5, 4},
                 {9, 9},
                 {7, 15},
                 {11, 22},
                 {8, 30},
                 {0, 32},
                 {-8, 30},
                 {-11, 22},
                 {-7, 15},
                 {-9, 9}}),
         kRed, 2.2);
  p.Dot(0, 14, 3, kRubber, 1.2);
  p.Fill(Rect(-4, 23, 8, 2.4), kRubber, 1);
  // The string is painted last so that it passes over the neck and the sound hole, and it stops at
  // the bridge.
  p.Line(Seg(0, -26, 0, 23), 0.5, kWhite);
  return p;
}
inline Pic ShieldDraw() {
  Pic p;
  p.Fill(Smooth({{-12, -14}, {12, -14}, {13, 2}, {0, 17}, {-13, 2}}), kSteel, 2.4);
  p.Fill(Smooth({{-8, -10}, {8, -10}, {9, 1}, {0, 12}, {-9, 1}}), kRed, 1.6);
  p.Fill(Poly({{0, -7}, {3, 0}, {0, 8}, {-3, 0}}), kGold, 1.2);
  return p;
}
// The bow: its limbs across the hand (along x), the string toward -y, drawn back by `pull`.
inline Pic BowDraw(double pull, bool arrow, bool twang = false) {
  Pic p;
  p.Fill(Smooth({{-22, -2},
                 {-12, 3},
                 {0, 5},
                 {12, 3},
                 {22, -2},
                 {21, -4},
                 {12, 0},
                 {0, 1.8},
                 {-12, 0},
                 {-21, -4}}),
         kOakShade, 1.8);
  p.Fill(RoundRect(-3, -1, 6, 7, 1.5), kLeather, 1.4);
  // The y of the string's middle, where the arrow is nocked. With `pull` 0 it is -3, level with
  // the ends, and the string is straight; with `pull` 10 it is -13 and the string forms a V. A
  // bigger pull therefore also raises the top of the drawing.
  const double sy = -3 - pull;
  p.Line(Poly({{-21.5, -3}, {0, sy}, {21.5, -3}}, false), 0.9, kDark);
  if (twang) {
    p.Line(Smooth({{-21.5, -3}, {-8, -6}, {0, -2}, {8, -6}, {21.5, -3}}, false), 0.7, kDim);
  }
  if (arrow) {
    // Shaft, head and feathers are all measured from the string, so the arrow slides back with the
    // draw: its tip is at sy + 34, which is y 31 at rest and y 21 for a pull of 10.
    p.Fill(Rect(-0.8, sy, 1.6, 30), "#d8a867", 1);
    p.Fill(Poly({{-2.6, sy + 29}, {2.6, sy + 29}, {0, sy + 34}}), kSteel, 1);
    p.Fill(Poly({{-2.4, sy}, {0, sy + 4}, {2.4, sy}, {0, sy + 1.5}}), kRed, 0.8);
  }
  return p;
}

// --- Food, all drawn in their own colours, held cupped.

inline Pic FoodDraw(const std::string& cls) {
  Pic p;
  // The name must match exactly, capitals included. An unknown one falls through the whole chain
  // and returns a picture with nothing in it and no error; Pic::Empty() tells that case apart.
  if (cls == "BurgerFood") {
    p.Fill(Smooth({{-7, -1}, {-6, -5}, {0, -7}, {6, -5}, {7, -1}}), "#e0a050", 1.8);
    // The layers are stacked downwards, each starting about where the one above ends: -1, 1.4 and
    // 4.2. Making one thicker means shifting all those below it.
    p.Fill(Rect(-7.4, -1, 14.8, 2.4), kGreen, 1.2);
    p.Fill(RoundRect(-7, 1.4, 14, 3, 1.4), "#7a4422", 1.4);
    p.Fill(RoundRect(-7, 4.2, 14, 2.6, 1.2), "#e0a050", 1.4);
    p.Dot(-2, -4.6, 0.5, kWhite).Dot(2, -5.2, 0.5, kWhite);
  } else if (cls == "HamFood") {
    p.Fill(Smooth({{-8, 2}, {-6, -5}, {2, -6}, {8, -1}, {6, 5}, {-4, 6}}), "#e88a8a", 2);
    p.Fill(Ellipse(-1, 0, 3.4, 2.6), "#f4c0c0", 1);
    Bar(p, 6, 2, 11, 5, 2.4, kWhite, 1.2);
  } else if (cls == "AppleFood") {
    p.Fill(Smooth({{0, -5}, {5, -7}, {7.5, -1}, {5, 6}, {0, 7.5}, {-5, 6}, {-7.5, -1}, {-5, -7}}),
           "#d8322a", 2);
    p.Line(Seg(0, -5, 1, -9), 1.4, kOakDeep);
    p.Fill(Smooth({{1, -8}, {5, -10}, {3, -7}}), kGreen, 1);
    p.Dot(-3, -3, 1.2, kWhite);
  } else if (cls == "BananaFood") {
    p.Fill(Smooth({{-9, -4}, {-4, 2}, {4, 3}, {9, -2}, {8, 1}, {3, 6}, {-4, 5}, {-9, -1}}),
           "#f2d23a", 1.8);
    p.Fill(Rect(-10.5, -5, 2, 2.4), "#6a4a2a", 1);
  } else if (cls == "CarrotFood") {
    p.Fill(Poly({{-3, -6}, {3, -6}, S(0, 10)}), "#f08a2a", 1.8);
    p.Line(Seg(-2, -2, 0, -1.5), 0.8, "#c06a1a").Line(Seg(0, 3, 1.5, 2.6), 0.8, "#c06a1a");
    p.Fill(Poly({{-1, -6}, {-4, -11}, {0, -8}, {2, -11}, {1, -6}}), kGreen, 1.2);
  } else if (cls == "PizzaFood") {
    p.Fill(Poly({{-7, -5}, {7, -5}, S(0, 8)}), "#f2c85a", 1.8);
    // The crust covers y -7 to -4 and so hides the straight upper edge of the slice at y -5.
    p.Fill(RoundRect(-7.6, -7, 15.2, 3, 1.5), "#d89a40", 1.6);
    p.Dot(-2, -2, 1.4, "#c8302a").Dot(2, -1, 1.4, "#c8302a").Dot(0, 3, 1.2, "#c8302a");
  } else if (cls == "ChocFood") {
    p.Fill(RoundRect(-8, -4, 16, 8, 1), "#5a3418", 1.8);
    // The wrapper is a little taller than the bar (9.2 against 8) so that it seems to go round it,
    // and it starts at x -2 to leave the left end bare.
    p.Fill(Rect(-2, -4.6, 10, 9.2), "#c8302a", 1.4);
    p.Line(Seg(-5, -4, -5, 4), 0.8, "#3a200c");
  } else if (cls == "ChickenFood") {
    p.Fill(Smooth({{-7, -4}, {-1, -6}, {4, -2}, {2, 3}, {-5, 4}}), "#c8823a", 1.8);
    Bar(p, 2, 1, 8, 5, 2, kWhite, 1.2);
    p.Dot(8.6, 4.4, 1.6, kWhite, 1).Dot(8.2, 6.2, 1.6, kWhite, 1);
  } else if (cls == "CoconutFood") {
    p.Dot(0, 0, 7, "#7a4a2a", 1.8);
    p.Dot(-2, -2, 1, kDark).Dot(1.4, -2.6, 1, kDark).Dot(-0.2, 0.4, 1, kDark);
  } else if (cls == "CornFood") {
    p.Fill(Smooth({{-2, -8}, {2, -8}, {3.6, 0}, {2, 8}, {-2, 8}, {-3.6, 0}}), "#f2d23a", 1.8);
    for (double y : {-4.0, 0.0, 4.0}) p.Line(Seg(-2.6, y, 2.6, y), 0.6, "#c8a22a");
    p.Fill(Poly({{-3, 2}, {-6, 9}, {-1, 8}}), kGreen, 1.2);
    p.Fill(Poly({{3, 2}, {6, 9}, {1, 8}}), kGreen, 1.2);
  } else if (cls == "FishFood") {
    p.Fill(Smooth({{-8, 0}, {-2, -4}, {4, -3}, {7, 0}, {4, 3}, {-2, 4}}), "#8fb4c8", 1.8);
    p.Fill(Poly({{-7, 0}, {-11, -4}, {-11, 4}}), "#8fb4c8", 1.6);
    p.Dot(4, -1, 0.9, kInk);
  } else if (cls == "GrapesFood") {
    const double g[7][2] = {{-3, -3}, {0, -3}, {3, -3}, {-1.5, 0}, {1.5, 0}, {0, 3}, {-3, 0.2}};
    // The added 1 moves the whole bunch down to make room for the stalk: with a radius of 2.2 the
    // berries span y -4.2 to 6.2. They overlap, so their order in the table decides which lies in
    // front.
    for (const auto& b : g) p.Dot(b[0], b[1] + 1, 2.2, "#7a3a9a", 1.2);
    p.Line(Seg(0, -5, 1, -8), 1.2, kOakDeep);
  } else if (cls == "MelonFood") {
    p.Fill(Smooth({S(-9, -3), S(9, -3), {6, 3}, {0, 5}, {-6, 3}}), "#4f9a3c", 1.8);
    // The flesh shares the rind's top edge at y -3 but is drawn in by 1 at the sides and 1.8 at
    // the bottom, which leaves the green as a thin crescent. It has no ink of its own, so no line
    // parts the two.
    p.Fill(Smooth({S(-8, -3), S(8, -3), {5, 1.6}, {0, 3.2}, {-5, 1.6}}), "#f26a5a", 0);
    p.Dot(-3, -1, 0.6, kInk).Dot(0, 0, 0.6, kInk).Dot(3, -1, 0.6, kInk);
  } else if (cls == "OrangeFood") {
    p.Dot(0, 0, 7, "#f59a2a", 1.8);
    p.Dot(-2.6, -2.6, 1.2, "#ffd08a");
    p.Fill(Poly({{0, -7}, {3, -9}, {2, -6}}), kGreen, 1);
  } else if (cls == "PineappleFood") {
    p.Fill(Ellipse(0, 2, 5.6, 7), "#e0b03a", 1.8);
    p.Line(Seg(-4, -1, 3, 6), 0.7, "#a07a1a").Line(Seg(4, -1, -3, 6), 0.7, "#a07a1a");
    p.Fill(Poly({{-4, -4}, {-5, -11}, {-1, -6}, {0, -12}, {1, -6}, {5, -11}, {4, -4}}), kGreen,
           1.2);
  } else if (cls == "RibsFood") {
    p.Fill(RoundRect(-9, -4, 18, 8, 3), "#a0522a", 1.8);
    for (double x : {-5.0, 0.0, 5.0}) {
      p.Line(Seg(x, -4, x, 4), 0.8, "#6a3018");
      // Each bone starts at the lower edge of the meat, y 4, in line with the groove above it, and
      // sticks out three units.
      Bar(p, x, 4, x, 7, 1.6, kWhite, 0.8);
    }
  } else if (cls == "TomatoFood") {
    p.Fill(Smooth({{0, -6}, {6, -5}, {7.5, 1}, {4, 6.5}, {-4, 6.5}, {-7.5, 1}, {-6, -5}}),
           "#e0302a", 2);
    p.Fill(Poly({{0, -6}, {-3, -8}, {-1, -5}, {2, -8}, {1.4, -5}}), kGreen, 1);
    p.Dot(-3, -2, 1.2, kWhite);
  }
  return p;
}

}  // namespace objart
