// The item drawings of make_object_art: furniture, seats, beds, machines and vehicles, each
// whole and broken, in the item's own space (origin the middle of its front base line, the top
// where a climber stands at y = -height). Included by make_object_art.cpp.
#pragma once

#include <string>
#include <vector>

#include "object_art_kit.h"

namespace objart {

// Item colours: items are never tinted (the folding chair's greys excepted), so they carry
// their own colours, in light comic tones.
constexpr const char* kOak = "#c98b4f";
constexpr const char* kOakShade = "#a06a38";
constexpr const char* kOakDeep = "#7a4e28";
constexpr const char* kSteel = "#b9c1c9";
constexpr const char* kSteelShade = "#8e979f";
constexpr const char* kBaize = "#2f8a4a";
constexpr const char* kBaizeShade = "#236b39";
constexpr const char* kRed = "#d23a2e";
constexpr const char* kRedShade = "#a32a21";
constexpr const char* kBlue = "#3f72c4";
constexpr const char* kBlueShade = "#2f5796";
constexpr const char* kGreen = "#4f9a3c";
constexpr const char* kGreenShade = "#3a7a2b";
constexpr const char* kCard = "#d6a86a";
constexpr const char* kCardShade = "#b48850";
constexpr const char* kPorcelain = "#f6f6f2";
constexpr const char* kRubber = "#2b2b2b";
constexpr const char* kCream = "#efe6cf";
constexpr const char* kYellow = "#f2c230";

// How an item looks: its two drawings and the way it is turned when lifted overhead.
enum class Lift { kUpright, kUpsideDown, kOnSide };

struct ItemLook {
  std::string className;
  double halfWidth, height;
  Lift lift;
  std::function<Pic()> whole, broken;
  const char* debris;  // the colour of its splinters
  // Flame part: its class and its base point (none when the class is empty).
  std::string flame;
  double flameX = 0, flameY = 0;
};

// Four legs of a table-like item: back pair (raised by the depth) behind the front pair.
inline void Legs(Pic& p, double x, double top, double w, const char* front, const char* back,
                 double depth = 8) {
  Bar(p, -x + 5, top - depth, -x + 5, -depth, w, back);
  Bar(p, x - 1, top - depth, x - 1, -depth, w, back);
  Bar(p, -x, top, -x, 0, w, front);
  Bar(p, x, top, x, 0, w, front);
}

// A slab top: front edge y -h .. -h + t, top face rising 8 behind it.
inline void Slab(Pic& p, double hw, double h, double t, const char* front, const char* lid) {
  Block(p, -hw, hw, -h, -h + t, 8, front, lid);
}

inline Pic TableWhole() {
  Pic p;
  Legs(p, 66, -44, 7, kOak, kOakShade);
  Slab(p, 75, 50, 7, kOak, "#dca36a");
  p.Line(Seg(-70, -46, 70, -46), 1, kOakDeep);
  return p;
}
inline Pic TableBroken() {
  Pic p;
  Bar(p, -62, -8, -20, -24, 7, kOakShade);  // a leg snapped and fallen
  p.Fill(Poly({{-75, -20}, {-68, -30}, {5, -46}, S(12, -38), {8, -30}, S(-2, -36), {-70, -12}}),
         "#dca36a");
  p.Fill(Poly({{-2, -40}, {6, -48}, {75, -48}, {75, -41}, S(10, -34)}), kOak);
  Bar(p, 66, -42, 66, 0, 7, kOak);
  Bar(p, -66, -16, -66, 0, 7, kOak);
  p.Fill(Poly({{20, -6}, {40, -12}, {42, -8}, {22, -2}}), kOakShade, 2);
  return p;
}

inline Pic SnookerWhole() {
  Pic p;
  for (double x : {-78.0, -30.0, 30.0, 78.0}) {
    p.Fill(Poly({{x - 6, -32}, {x + 6, -32}, {x + 4, 0}, {x - 4, 0}}), kOakDeep);
  }
  Block(p, -88, 88, -50, -32, 9, kOak, kBaize);
  p.Fill(Poly({{-82, -52}, {-80, -57}, {82, -57}, {84, -52}}), kBaizeShade, 0);
  p.Line(Seg(-80, -44, 80, -44), 1.2, kOakDeep);
  for (double x : {-84.0, 0.0, 84.0}) p.Dot(x + 3, -55, 2.6, kInk);
  p.Dot(-20, -54, 2.4, kRed, 1).Dot(-12, -55, 2.4, kRed, 1).Dot(-16, -53, 2.4, kRed, 1);
  p.Dot(40, -54, 2.4, kWhite, 1);
  return p;
}
inline Pic SnookerBroken() {
  Pic p;
  p.Fill(Poly({{-78, 0}, {-72, -30}, {-66, -30}, {-70, 0}}), kOakDeep);
  p.Fill(Poly({{74, 0}, {70, -26}, {78, -28}, {82, 0}}), kOakDeep);
  p.Fill(Poly({{-88, -30}, {-84, -44}, S(-6, -40), {2, -30}, S(-8, -14), {-86, -18}}), kOak);
  p.Fill(Poly({{4, -30}, S(-4, -40), {86, -46}, {88, -32}, S(10, -10)}), kOak);
  p.Fill(Poly({{-84, -44}, {-80, -50}, S(-8, -46), {-6, -40}}), kBaize);
  p.Fill(Poly({{-4, -40}, {0, -46}, {84, -52}, {86, -46}}), kBaize);
  p.Dot(-40, -6, 2.6, kRed, 1).Dot(30, -4, 2.6, kWhite, 1).Dot(52, -5, 2.6, kRed, 1);
  return p;
}

inline Pic LadderShape(bool broken) {
  Pic p;
  if (!broken) {
    Bar(p, -30, -158, -34, 0, 5, kSteel);
    Bar(p, 30, -158, 34, 0, 5, kSteel);
    for (int i = 0; i < 7; ++i) {
      const double y = -14 - i * 22;
      Bar(p, -31 + i * 0.3, y, 31 - i * 0.3, y, 4, kSteelShade, 2);
    }
    p.Fill(RoundRect(-36, -162, 72, 8, 3), kSteelShade);
    return p;
  }
  Bar(p, -60, -6, 40, -30, 5, kSteel);
  Bar(p, -58, 0, 50, -14, 5, kSteel);
  for (int i = 0; i < 5; ++i) {
    const double x = -48 + i * 22;
    Bar(p, x, -8 - i * 2.6, x + 2, -24 - i * 4.6 + 10, 4, kSteelShade, 2);
  }
  Bar(p, 52, -2, 64, -60, 5, kSteel);  // a broken upright leaning on
  Bar(p, 48, -30, 70, -34, 4, kSteelShade, 2);
  return p;
}

inline Pic StepsShape(bool broken) {
  Pic p;
  if (!broken) {
    // A step ladder seen from the side: an A of two frames, treads on the front one.
    Bar(p, 10, -45, 56, 0, 5, kSteelShade);
    Bar(p, -6, -45, -56, 0, 5, kSteel);
    for (int i = 0; i < 3; ++i) {
      const double y = -11 - i * 11, x = -56 + (i + 1) * 12.5;
      p.Fill(RoundRect(x - 8, y - 2, 16, 5, 1.5), kSteel, 2.2);
    }
    p.Fill(RoundRect(-18, -50, 36, 7, 2.5), kRed);
    Bar(p, -30, -22, 30, -22, 2, kDim, 1);
    return p;
  }
  Bar(p, -60, -2, -10, -14, 5, kSteel);
  Bar(p, 0, -3, 58, -3, 5, kSteelShade);
  p.Fill(RoundRect(-26, -12, 36, 7, 2.5), kRed);
  p.Fill(RoundRect(18, -10, 16, 5, 1.5), kSteel, 2.2);
  return p;
}

inline Pic CrateWhole() {
  Pic p;
  Block(p, -50, 50, -55, 0, 8, kOak, "#dca36a");
  for (double y : {-40.0, -26.0, -12.0}) p.Line(Seg(-48, y, 48, y), 1.2, kOakDeep);
  p.Fill(Rect(-50, -55, 9, 55), kOakShade, 2);
  p.Fill(Rect(41, -55, 9, 55), kOakShade, 2);
  Bar(p, -42, -6, 42, -50, 8, kOakShade, 2);
  return p;
}
inline Pic CrateBroken() {
  Pic p;
  p.Fill(Poly({{-50, 0},
               {-48, -24},
               S(-30, -30),
               {-20, -18},
               {-4, -28},
               S(6, -14),
               {22, -22},
               {44, -30},
               {50, 0}}),
         kOak);
  p.Fill(Rect(-50, -24, 9, 24), kOakShade, 2);
  p.Line(Seg(-40, -12, 46, -12), 1.2, kOakDeep);
  Bar(p, -70, -4, -28, -10, 7, kOakShade, 2);
  Bar(p, 30, -3, 72, -12, 7, "#dca36a", 2);
  Bar(p, -14, -2, 16, -6, 6, kOakShade, 2);
  return p;
}

inline Pic TrashcanWhole() {
  Pic p;
  p.Fill(Poly({{-34, -66}, {34, -66}, {30, 0}, {-30, 0}}), kSteel);
  for (double x : {-18.0, -6.0, 6.0, 18.0})
    p.Line(Seg(x * 1.05, -60, x * 0.95, -4), 1.4, kSteelShade);
  p.Fill(Ellipse(0, -68, 38, 6), kSteelShade);
  p.Fill(RoundRect(-10, -80, 20, 8, 3), kSteel, 2.4);
  p.Line(Seg(-32, -40, 32, -40), 1.4, kDim);
  return p;
}
inline Pic TrashcanBroken() {
  Pic p;
  // Knocked over and dented, spilling rubbish.
  p.Fill(Ellipse(-30, -10, 16, 6), "#9bbf6a", 2);
  p.Fill(Poly({{-22, -2}, {-8, -10}, {0, -4}, {-14, 2}}), kWhite, 2);
  p.Fill(Poly({{-30, -34}, {40, -30}, S(36, -14), {40, 0}, {-30, -2}}), kSteel);
  p.Fill(Ellipse(-30, -18, 7, 17), kDark);
  p.Line(Seg(-14, -30, -10, -4), 1.4, kSteelShade);
  p.Line(Seg(4, -30, 10, -2), 1.4, kSteelShade);
  p.Fill(Ellipse(50, -4, 14, 4), kSteelShade);
  return p;
}

inline Pic BoxWhole() {
  Pic p;
  Block(p, -50, 50, -55, 0, 8, kCard, "#e4bd85");
  p.Fill(Rect(-6, -60, 12, 60), "#e9e1cf", 1.5);  // the tape
  p.Line(Seg(-50, -54, 50, -54), 1.2, kCardShade);
  p.Line(Seg(-40, -20, -30, -30), 1.4, kCardShade).Line(Seg(-36, -16, -26, -26), 1.4, kCardShade);
  return p;
}
inline Pic BoxBroken() {
  Pic p;
  p.Fill(Poly({{-52, 0}, {-46, -28}, S(-20, -20), {-4, -34}, {16, -18}, S(44, -30), {52, 0}}),
         kCard);
  p.Fill(Poly({{-46, -28}, {-62, -40}, {-36, -36}, S(-20, -20)}), "#e4bd85", 2);
  p.Fill(Poly({{44, -30}, {64, -38}, {50, -20}}), "#e4bd85", 2);
  p.Line(Seg(-30, -10, -10, -14), 1.4, kCardShade);
  return p;
}

inline Pic CoffinWhole() {
  Pic p;
  p.Fill(Poly({{-75, -8}, {-60, -35}, {45, -35}, {75, -20}, {60, 0}, {-68, 0}}), "#6b4226");
  p.Fill(Poly({{-70, -12}, {-58, -32}, {44, -32}, {68, -20}}), "#8a5632", 1.5);
  p.Fill(Rect(-20, -30, 6, 20), "#d9c08a", 1.5);
  p.Fill(Rect(-28, -24, 22, 6), "#d9c08a", 1.5);
  for (double x : {-48.0, 20.0, 50.0}) p.Fill(RoundRect(x - 6, -6, 12, 4, 1.5), "#d9c08a", 1.5);
  return p;
}
inline Pic CoffinBroken() {
  Pic p;
  p.Fill(
      Poly(
          {{-75, -6}, {-62, -22}, S(-10, -18), {10, -26}, {60, -22}, {72, -14}, {58, 0}, {-68, 0}}),
      "#6b4226");
  p.Fill(Poly({{-30, -20}, {-20, -44}, {36, -40}, {24, -18}}), "#8a5632");  // the lid, cracked
  Crack(p, -22, -40, 30, -24, 3);
  p.Fill(Poly({{40, -4}, {64, -10}, {70, -4}, {46, 2}}), "#8a5632", 2);
  return p;
}

inline Pic TreeShape(bool broken) {
  Pic p;
  if (!broken) {
    p.Fill(Poly({{-16, 0}, {16, 0}, {12, -16}, {-12, -16}}), kRed);  // the pot
    p.Fill(Rect(-4, -24, 8, 10), kOakDeep, 2);
    const double tiers[3][3] = {{49, -22, -62}, {38, -52, -90}, {26, -80, -120}};
    for (const auto& t : tiers) {
      p.Fill(Poly({{-t[0], t[1]},
                   S(0, t[2]),
                   {t[0], t[1]},
                   {t[0] * 0.5, t[1] - 4},
                   {0, t[1] + 2},
                   {-t[0] * 0.5, t[1] - 4}}),
             kGreen);
    }
    const double balls[6][2] = {{-28, -30}, {22, -34}, {-12, -60}, {18, -66}, {-6, -92}, {30, -26}};
    const char* colours[3] = {kRed, kYellow, kBlue};
    for (int i = 0; i < 6; ++i) p.Dot(balls[i][0], balls[i][1], 4, colours[i % 3], 1.5);
    p.Fill(Poly({{0, -132},
                 {4, -124},
                 {12, -124},
                 {6, -118},
                 {8, -110},
                 {0, -115},
                 {-8, -110},
                 {-6, -118},
                 {-12, -124},
                 {-4, -124}}),
           kYellow, 2);
    return p;
  }
  // Fallen over on its side, the pot cracked.
  p.Fill(Poly({{-49, 0}, {-45, -16}, {-30, -18}, {-30, 0}}), kRed);
  Crack(p, -40, -16, -36, -2, 5);
  const double tiers[3][3] = {{-26, 10, 46}, {8, 42, 38}, {36, 70, 26}};
  for (const auto& t : tiers) {
    p.Fill(Poly({{t[0], 0}, {t[0], -t[2] * 0.7}, S(t[1], -8), {t[1] - 2, 0}}), kGreen);
  }
  p.Dot(-12, -10, 4, kRed, 1.5).Dot(20, -6, 4, kYellow, 1.5).Dot(44, -5, 4, kBlue, 1.5);
  p.Dot(60, -3, 4, kRed, 1.5);
  return p;
}

inline Pic StretcherWhole() {
  Pic p;
  for (double x : {-58.0, 58.0}) {
    Bar(p, x, -34, x, -8, 4, kSteel, 2.4);
    p.Dot(x, -5, 5, kRubber, 2);
  }
  Bar(p, -58, -26, 58, -26, 3, kSteelShade, 2);
  Block(p, -70, 70, -44, -34, 6, kSteel, kSteel, 2.4);
  p.Fill(RoundRect(-68, -52, 136, 10, 4), "#eaf1f3");  // the mattress
  p.Fill(RoundRect(-64, -56, 28, 8, 4), kWhite, 2);    // the pillow
  p.Line(Seg(-20, -50, 40, -50), 1.1, kSteelShade);
  return p;
}
inline Pic StretcherBroken() {
  Pic p;
  Bar(p, -58, -12, -58, -2, 4, kSteel, 2.4);
  p.Dot(-58, -5, 5, kRubber, 2);
  p.Dot(40, -5, 5, kRubber, 2);
  p.Fill(Poly({{-70, -22}, {-66, -30}, {70, -8}, {66, -2}}), kSteel, 2.4);
  p.Fill(Poly({{-68, -30}, {-64, -40}, {60, -16}, {58, -8}}), "#eaf1f3");
  Bar(p, 62, -2, 74, -22, 4, kSteelShade, 2);
  return p;
}

inline Pic PaneShape(bool broken) {
  Pic p;
  if (!broken) {
    p.Fill(Rect(-50, -90, 100, 86), kGlass, 2.6);
    p.Line(Seg(-36, -80, -20, -64), 3, kWhite).Line(Seg(-30, -56, -4, -82), 3, kWhite);
    p.Line(Seg(20, -30, 36, -46), 2.4, kWhite);
    p.Fill(RoundRect(-54, -6, 108, 6, 2), kSteelShade, 2.4);  // its foot
    return p;
  }
  p.Fill(RoundRect(-54, -6, 108, 6, 2), kSteelShade, 2.4);
  p.Fill(Poly({{-50, -6},
               {-50, -40},
               S(-30, -22),
               {-14, -34},
               {0, -10},
               S(18, -30),
               {34, -14},
               {50, -44},
               {50, -6}}),
         kGlass, 2.4);
  limbart::Rng rng(11);
  for (int i = 0; i < 7; ++i) {
    const double x = rng.Range(-70, 70), y = -rng.Range(0, 6);
    p.Fill(Poly({{x, y}, {x + rng.Range(4, 9), y - rng.Range(1, 4)}, {x + 3, y + 1}}), kGlass, 1.6);
  }
  return p;
}

// The folding chair in neutral greys: its colour code tints the whole clip.
inline Pic FoldChairWhole() {
  Pic p;
  // Three-quarters from the side: the back posts run down to the rear feet, the front legs
  // cross under the seat, the seat's top shows at the sitting height, a wide back rest.
  Bar(p, -14, -50, -18, -8, 4, kDeep);                  // the far back post
  Bar(p, 26, -2, -12, -40, 4.5, kDeep);                 // front legs, crossing back
  Bar(p, -22, -86, -26, -1, 4.5, kShade);               // the near back post to the rear foot
  Bar(p, -24, -14, 22, -14, 2.6, kDeep, 1.8);           // the cross brace
  Block(p, -24, 26, -41, -36, 9, kPale, kLight, 2.4);   // the seat, its top showing
  p.Fill(RoundRect(-28, -88, 20, 24, 3), kLight, 2.6);  // the back rest
  p.Line(Seg(-24, -70, -12, -70), 1, kShade);
  p.Fill(RoundRect(20, -4, 10, 4, 1.5), kDark, 1.4);
  p.Fill(RoundRect(-31, -3, 10, 4, 1.5), kDark, 1.4);
  return p;
}
inline Pic FoldChairBroken() {
  Pic p;
  // Folded flat and bent where it was hit.
  Bar(p, -30, -6, 30, -12, 4.5, kDeep);
  Bar(p, -28, -2, 26, -2, 4.5, kShade);
  p.Fill(Poly({{-14, -20}, {26, -16}, {28, -10}, {-12, -12}}), kLight, 2.4);
  p.Fill(Poly({{-30, -14}, {-26, -26}, {-8, -22}, {-10, -12}}), kLight);
  Crack(p, -2, -20, 10, -12, 7);
  return p;
}

inline Pic OfficeChairWhole() {
  Pic p;
  // Five-star base on castors, the gas stem, the seat, a tall back.
  Bar(p, -30, -6, 30, -6, 4, kDark, 2.4);
  for (double x : {-30.0, 0.0, 30.0}) p.Dot(x, -3, 3.4, kRubber, 1.6);
  p.Fill(Rect(-3, -26, 6, 20), kSteel, 2.2);
  p.Fill(RoundRect(-32, -45, 62, 12, 5), "#3d3d46");
  p.Fill(Poly({{-34, -40}, {-40, -96}, {-24, -100}, {-18, -44}}), "#3d3d46");
  Bar(p, -22, -44, -18, -30, 3.5, kDark, 2);
  p.Line(Seg(-28, -50, -34, -92), 1.2, "#62626e");
  Bar(p, 18, -52, 22, -40, 3, kDark, 2);  // arm rest
  Bar(p, 8, -54, 30, -54, 4, kDark, 2);
  return p;
}
inline Pic OfficeChairBroken() {
  Pic p;
  Bar(p, -34, -4, 26, -4, 4, kDark, 2.4);
  p.Dot(-34, -3, 3.4, kRubber, 1.6).Dot(26, -3, 3.4, kRubber, 1.6);
  p.Fill(Poly({{-14, -22}, {-10, -10}, {-4, -10}, {-6, -20}}), kSteel, 2.2);
  p.Fill(Poly({{-30, -16}, {28, -26}, {32, -14}, {-26, -4}}), "#3d3d46");
  p.Fill(Poly({{30, -8}, {78, -6}, {76, 2}, {30, 0}}), "#3d3d46");  // the back, snapped off
  p.Fill(Ellipse(-2, -22, 6, 3), "#e8e2d0", 1.5);                   // stuffing
  return p;
}

inline Pic WheelchairShape(bool broken, bool withWheels = true) {
  Pic p;
  if (!broken) {
    if (withWheels) {
      p.Dot(-8, -22, 22, kRubber, 0);
      p.Dot(-8, -22, 22, "none", 3);
      p.Dot(-8, -22, 17, kSteel, 2);
      for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.Line(Seg(-8, -22, -8 + std::cos(a) * 16, -22 + std::sin(a) * 16), 1.2, kSteelShade);
      }
    }
    p.Dot(30, -6, 6, kRubber, 2);
    Bar(p, 30, -8, 26, -44, 3.5, kSteelShade, 2.2);
    p.Fill(RoundRect(-30, -50, 62, 8, 3), "#3d5a8a");  // seat
    Bar(p, -28, -46, -34, -88, 4, kSteelShade, 2.2);   // back post and handle
    Bar(p, -34, -88, -44, -88, 4, kRubber, 2);
    p.Fill(Poly({{-30, -52}, {-34, -86}, {-26, -86}, {-22, -52}}), "#3d5a8a", 2.2);
    Bar(p, 28, -44, 34, -14, 3.5, kSteelShade, 2.2);  // foot rest
    Bar(p, 31, -14, 40, -14, 3.5, kDark, 2);
    Bar(p, -20, -62, 20, -62, 3, kSteelShade, 2);  // arm rest
    return p;
  }
  p.Dot(-26, -14, 14, kRubber, 2.2);
  p.Dot(-26, -14, 9, kSteel, 2);
  p.Fill(Ellipse(30, -18, 8, 20), kRubber, 2.2);  // the big wheel, off and on edge
  p.Fill(Poly({{-20, -16}, {20, -30}, {24, -22}, {-14, -8}}), "#3d5a8a");
  Bar(p, -36, -4, 6, -8, 4, kSteelShade, 2.2);
  Bar(p, 42, -4, 56, -10, 3.5, kDark, 2);
  return p;
}

// The head end is at +x: a sleeper lies facing against the bed with its head behind it.
inline Pic BedWhole() {
  Pic p;
  p.Fill(RoundRect(65, -70, 10, 70, 3), kOakShade);   // headboard
  p.Fill(RoundRect(-75, -54, 10, 54, 3), kOakShade);  // footboard
  p.Fill(Rect(-66, -34, 132, 18), kOak);              // frame
  Bar(p, -62, -16, -62, 0, 6, kOakDeep);
  Bar(p, 62, -16, 62, 0, 6, kOakDeep);
  p.Fill(RoundRect(-66, -52, 132, 18, 6), kWhite);                                     // mattress
  p.Fill(RoundRect(34, -60, 30, 12, 6), kWhite, 2.4);                                  // pillow
  p.Fill(Poly({{30, -54}, {-66, -54}, {-66, -30}, {24, -30}, {34, -42}}), "#7fa7d9");  // cover
  p.Line(Seg(30, -46, -60, -46), 1.2, "#5f86b8");
  return p;
}
inline Pic BedBroken() {
  Pic p;
  p.Fill(Poly({{75, 0}, {75, -60}, {65, -60}, {65, 0}}), kOakShade);
  p.Fill(Poly({{66, -26}, {-66, -10}, {-66, 0}, {66, -12}}), kOak);  // frame, collapsed at the foot
  p.Fill(Poly({{66, -44}, {60, -48}, {-60, -24}, {-66, -14}, {64, -28}}), kWhite);
  p.Fill(Poly({{28, -42}, {-66, -22}, {-66, -12}, {24, -26}}), "#7fa7d9");
  p.Fill(Poly({{-66, -34}, {-76, -38}, {-84, 0}, {-74, 0}}), kOakShade);
  p.Fill(Ellipse(40, -10, 8, 4), "#e8e2d0", 1.5);
  return p;
}

inline Pic ToiletWhole() {
  Pic p;
  p.Fill(RoundRect(-30, -76, 22, 44, 4), kPorcelain);  // cistern
  p.Fill(RoundRect(-33, -80, 28, 7, 3), kPorcelain);
  p.Fill(RoundRect(-16, -76, 7, 4, 1.5), kSteel, 1.5);                   // flush handle
  p.Fill(Poly({{-12, 0}, {12, 0}, {10, -22}, {-14, -22}}), kPorcelain);  // pedestal
  p.Fill(Smooth({{-22, -38}, {28, -38}, {30, -32}, {20, -22}, {-18, -22}, {-22, -30}}),
         kPorcelain);                                   // bowl
  p.Fill(RoundRect(-24, -41, 56, 5, 2.5), kPale, 2.4);  // seat
  p.Line(Seg(-12, -30, 14, -30), 1.1, kShade);
  return p;
}
inline Pic ToiletBroken() {
  Pic p;
  p.Fill(Poly({{-30, 0}, {-30, -30}, S(-20, -40), {-10, -30}, {-8, 0}}), kPorcelain);
  p.Fill(Poly({{-12, 0}, {14, 0}, S(20, -14), {8, -24}, {-4, -14}}), kPorcelain);
  p.Fill(Poly({{14, -2}, {40, -6}, {42, 0}, {18, 2}}), kPale, 2.4);
  p.Fill(Ellipse(-24, -2, 14, 3), "#8fc9e8", 1.5);  // water on the floor
  p.Fill(Poly({{-40, -4}, {-34, -12}, {-28, -6}}), kPorcelain, 1.5);
  return p;
}

// The television on its low cabinet; the screen area is (-44..44, -84..-30).
inline Pic TVWhole() {
  Pic p;
  p.Fill(RoundRect(-60, -22, 120, 22, 3), kOakShade);  // cabinet
  p.Line(Seg(0, -20, 0, -2), 1.2, kOakDeep);
  p.Dot(-6, -11, 1.8, kOakDeep).Dot(6, -11, 1.8, kOakDeep);
  p.Fill(RoundRect(-52, -90, 104, 68, 8), "#4a4a52");  // the set
  p.Fill(RoundRect(-46, -86, 92, 58, 6), kScreen, 2);
  p.Fill(RoundRect(-14, -25, 28, 4, 1.5), kDark, 1.5);
  Bar(p, -8, -90, -22, -108, 2, kDark, 1.4);  // aerial
  Bar(p, 8, -90, 24, -106, 2, kDark, 1.4);
  return p;
}
inline Pic TVBroken() {
  Pic p;
  p.Fill(RoundRect(-60, -22, 120, 22, 3), kOakShade);
  p.Fill(Poly({{-50, -22}, {-52, -78}, {-10, -86}, {48, -80}, {52, -22}}), "#4a4a52");
  p.Fill(Poly({{-44, -28}, {-46, -74}, {-10, -80}, {42, -74}, {46, -28}}), kScreen, 2);
  // The smashed screen: shards radiating from the blow.
  for (int i = 0; i < 7; ++i) {
    const double a = i * 0.9 + 0.2;
    p.Line(Seg(-4, -52, -4 + std::cos(a) * 40, -52 + std::sin(a) * 24), 1.6, kGlass);
  }
  p.Fill(Poly({{-10, -58}, {4, -60}, {2, -46}, {-8, -48}}), kGlass, 1.2);
  Bar(p, 10, -84, 34, -94, 2, kDark, 1.4);
  return p;
}

inline Pic VendingWhole() {
  Pic p;
  p.Fill(RoundRect(-35, -150, 70, 150, 4), kRed);
  p.Fill(Rect(-28, -138, 40, 96), kGlass, 2.4);  // the window of snacks
  const char* snacks[4] = {kYellow, "#7a4e28", kBlue, kGreen};
  for (int row = 0; row < 4; ++row) {
    const double y = -130 + row * 23;
    p.Line(Seg(-28, y + 14, 12, y + 14), 1.4, kSteelShade);
    for (int c = 0; c < 3; ++c)
      p.Fill(RoundRect(-24 + c * 12.5, y, 9, 13, 2), snacks[(row + c) % 4], 1.3);
  }
  p.Fill(Rect(16, -138, 14, 44), "#2a2a2a", 2);  // the buttons and coin slot
  for (int i = 0; i < 3; ++i) p.Dot(23, -130 + i * 10, 2.6, kYellow, 1);
  p.Fill(Rect(20, -100, 6, 2.5), kSteel, 1);
  p.Fill(RoundRect(-26, -34, 44, 16, 2), "#2a2a2a");  // the tray
  p.Fill(Rect(-35, -150, 70, 10), kRedShade, 2.4);
  p.Line(Seg(-20, -145, 20, -145), 2, kWhite);
  return p;
}
inline Pic VendingBroken() {
  Pic p;
  p.Fill(Poly({{-35, 0}, {-35, -128}, {-10, -138}, {35, -132}, {35, 0}}), kRed);
  p.Fill(Poly({{-28, -46}, {-28, -120}, {12, -126}, {12, -46}}), kScreen, 2.4);
  p.Fill(Poly({{-28, -120}, {-12, -104}, {-28, -96}}), kGlass, 1.4);
  p.Fill(Poly({{12, -126}, {2, -100}, {12, -86}}), kGlass, 1.4);
  p.Fill(RoundRect(-22, -70, 9, 13, 2), kYellow, 1.3);
  p.Fill(RoundRect(-6, -58, 9, 13, 2), kBlue, 1.3);
  p.Fill(Rect(16, -126, 14, 40), "#2a2a2a", 2);
  p.Fill(RoundRect(-26, -34, 44, 16, 2), "#2a2a2a");
  Bar(p, 14, -70, 34, -50, 2, kYellow, 1.2);  // torn wires
  Bar(p, 20, -66, 40, -70, 2, kBlue, 1.2);
  return p;
}

inline Pic BarrelWhole() {
  Pic p;
  p.Fill(Smooth({S(-28, 0), {-33, -36}, S(-28, -73), S(28, -73), {33, -36}, S(28, 0)}), "#3f7a4a");
  p.Fill(Ellipse(0, -73, 28, 5), "#356640", 2.4);
  for (double y : {-56.0, -18.0}) p.Line(Seg(-32, y, 32, y), 2.4, kInk);
  p.Fill(Poly({{-8, -46}, {8, -46}, {0, -32}}), kYellow, 1.6);  // a hazard sign
  p.Line(Seg(0, -43, 0, -38), 1.5).Dot(0, -35.5, 0.9, kInk);
  return p;
}
inline Pic BarrelBroken() {
  Pic p;
  // Dented, fallen on its side and leaking.
  p.Fill(Ellipse(34, -2, 26, 4), "#6a6a40", 1.6);
  p.Fill(Smooth({S(-60, -4), {-24, -2}, S(12, -4), S(12, -52), {-24, -60}, S(-60, -56)}),
         "#3f7a4a");
  p.Fill(Ellipse(12, -28, 7, 24), "#356640", 2.4);
  p.Fill(Ellipse(-32, -50, 12, 5), "#2f5a36", 1.6);
  for (double x : {-46.0, -4.0}) p.Line(Seg(x, -58, x, -3), 2.4, kInk);
  return p;
}

// A desk-like item: a top 'top' high, legs; `drawers` adds a drawer pedestal on the right.
inline Pic DeskWhole(double hw, double h, bool drawers, const char* wood, const char* lid) {
  Pic p;
  Legs(p, hw - 8, -h + 6, 6, wood, kOakDeep);
  if (drawers) {
    p.Fill(Rect(hw * 0.35, -h + 6, hw * 0.6, h - 6), wood);
    for (int i = 0; i < 3; ++i) {
      const double y = -h + 10 + i * (h - 12) / 3;
      p.Line(Seg(hw * 0.35, y + (h - 12) / 3, hw * 0.95, y + (h - 12) / 3), 1.2, kOakDeep);
      p.Fill(RoundRect(hw * 0.6, y + 5, 10, 3, 1.2), kSteel, 1.2);
    }
  }
  Slab(p, hw, h, 6, wood, lid);
  return p;
}
inline Pic DeskBroken(double hw, double h, const char* wood, const char* lid) {
  Pic p;
  Bar(p, -hw + 8, -h * 0.5, -hw + 8, 0, 6, wood);
  Bar(p, hw - 8, -h * 0.4, hw - 4, 0, 6, wood);
  p.Fill(Poly({{-hw, -h * 0.45}, {-hw + 4, -h * 0.6}, S(-4, -h * 0.3), {0, -6}, S(-8, -h * 0.2)}),
         lid);
  p.Fill(Poly({{2, -4}, {6, -h * 0.32}, {hw, -h * 0.5}, {hw, -h * 0.36}, S(10, 2)}), wood);
  p.Fill(Poly({{-20, -2}, {-2, -8}, {0, -3}, {-18, 2}}), kOakDeep, 2);
  return p;
}

// A computer: a monitor and keyboard standing on a desk top at height h (facing +x).
inline void Computer(Pic& p, double x, double h, bool broken) {
  p.Fill(Rect(x - 6, -h - 8, 12, 8), kDark, 2.2);  // stand
  if (!broken) {
    p.Fill(RoundRect(x - 22, -h - 44, 44, 36, 3), "#d9d4c4");
    p.Fill(RoundRect(x - 17, -h - 40, 34, 27, 2), "#3d7fc4", 2);
    p.Line(Seg(x - 12, -h - 34, x + 6, -h - 34), 1.6, kWhite);
    p.Line(Seg(x - 12, -h - 28, x + 10, -h - 28), 1.6, "#a8d0f0");
    p.Line(Seg(x - 12, -h - 22, x + 2, -h - 22), 1.6, "#a8d0f0");
  } else {
    p.Fill(Poly({{x - 22, -h - 8}, {x - 26, -h - 36}, {x + 18, -h - 40}, {x + 22, -h - 8}}),
           "#d9d4c4");
    p.Fill(Poly({{x - 17, -h - 12}, {x - 20, -h - 33}, {x + 14, -h - 36}, {x + 17, -h - 12}}),
           kScreen, 2);
    Crack(p, x - 14, -h - 30, x + 12, -h - 16, 17);
  }
  p.Fill(Poly({{x + 14, -h - 2}, {x + 44, -h - 2}, {x + 42, -h - 6}, {x + 16, -h - 6}}), "#d9d4c4",
         2);
}

inline Pic ComputerTableWhole() {
  Pic p = DeskWhole(75, 50, false, kSteelShade, kSteel);
  Computer(p, -10, 50, false);
  p.Fill(RoundRect(-70, -42, 30, 30, 3), "#d9d4c4");  // the tower under the top
  p.Dot(-55, -34, 2, kGreen);
  return p;
}
inline Pic ComputerTableBroken() {
  Pic p = DeskBroken(75, 50, kSteelShade, kSteel);
  Computer(p, -20, 14, true);
  return p;
}

inline Pic ComputerDeskWhole() {
  Pic p = DeskWhole(70, 57, true, kOak, "#dca36a");
  Computer(p, -16, 57, false);
  return p;
}
inline Pic ComputerDeskBroken() {
  Pic p = DeskBroken(70, 57, kOak, "#dca36a");
  Computer(p, -26, 16, true);
  return p;
}

inline Pic StudentDeskWhole() {
  Pic p;
  Bar(p, -44, -50, -44, 0, 5, kSteelShade, 2.4);
  Bar(p, 44, -50, 44, 0, 5, kSteelShade, 2.4);
  Bar(p, -50, -2, -38, -2, 4, kSteelShade, 2);
  Bar(p, 38, -2, 50, -2, 4, kSteelShade, 2);
  p.Fill(Rect(-40, -42, 80, 10), kSteel, 2.2);  // book shelf under the top
  Slab(p, 55, 50, 6, kOak, "#dca36a");
  p.Fill(Rect(-20, -52, 14, 3), kBlue, 1.2);  // a pencil groove's pencil
  return p;
}

inline Pic DrumkitShape(bool broken) {
  Pic p;
  if (!broken) {
    Bar(p, -52, -66, -52, 0, 2.4, kSteelShade, 1.4);  // hi-hat stand
    Bar(p, 50, -70, 46, 0, 2.4, kSteelShade, 1.4);    // cymbal stand
    Pic cym;
    cym.Fill(Ellipse(0, 0, 14, 3), kYellow, 2);
    p.Add(cym, Tr(-52, -66));
    Pic cym2;
    cym2.Fill(Ellipse(0, 0, 17, 3.5), kYellow, 2);
    p.Add(cym2, Tr(50, -70) + " " + Rot(-12));
    p.Fill(RoundRect(-48, -48, 24, 18, 3), kRed);  // floor tom
    p.Fill(Ellipse(-36, -48, 12, 3), kWhite, 2);
    Bar(p, -46, -30, -46, 0, 2.4, kSteelShade, 1.4);
    Bar(p, -26, -30, -26, 0, 2.4, kSteelShade, 1.4);
    p.Dot(6, -26, 26, kRed, 3);  // the bass drum, face on
    p.Dot(6, -26, 19, kWhite, 2);
    p.Line(Seg(-6, -26, 18, -26), 3, kRed);
    p.Fill(RoundRect(20, -62, 22, 14, 3), kRed);  // rack tom
    p.Fill(Ellipse(31, -62, 11, 2.6), kWhite, 2);
    p.Fill(RoundRect(-22, -62, 22, 14, 3), kRed);
    p.Fill(Ellipse(-11, -62, 11, 2.6), kWhite, 2);
    return p;
  }
  Pic cym;
  cym.Fill(Ellipse(0, 0, 16, 3.5), kYellow, 2);
  p.Add(cym, Tr(-50, -4) + " " + Rot(8));
  Bar(p, -40, -2, 10, -10, 2.4, kSteelShade, 1.4);
  p.Fill(Ellipse(8, -22, 24, 20), kRed, 3);  // the bass drum, its head burst
  p.Fill(Ellipse(8, -22, 17, 14), kDark, 2);
  p.Fill(Poly({{-6, -30}, {4, -24}, {-4, -18}}), kWhite, 1.4);
  p.Fill(Poly({{20, -30}, {12, -22}, {22, -16}}), kWhite, 1.4);
  p.Fill(Poly({{36, -4}, {42, -18}, {60, -14}, {56, 0}}), kRed);
  p.Fill(Ellipse(52, -3, 12, 3), kWhite, 2);
  return p;
}

// A spoked wheel of radius r round its hub (the wheel parts turn about it).
inline Pic Wheel(double r, bool motor) {
  Pic p;
  p.Dot(0, 0, r - 2, kRubber, 3);
  p.Dot(0, 0, r - (motor ? 8 : 5), motor ? kSteelShade : kPale, 2);
  const int spokes = motor ? 5 : 12;
  for (int i = 0; i < spokes; ++i) {
    const double a = i * 2 * M_PI / spokes;
    if (motor) {
      Bar(p, 0, 0, std::cos(a) * (r - 9), std::sin(a) * (r - 9), 4, kSteel, 1.4);
    } else {
      p.Line(Seg(0, 0, std::cos(a) * (r - 5), std::sin(a) * (r - 5)), 1, kDim);
    }
  }
  p.Dot(0, 0, motor ? 6 : 3.5, kSteel, 2);
  return p;
}

// One drawing over another.
inline Pic Over(Pic under, const Pic& top) {
  under.Add(top);
  return under;
}

constexpr double kWheelY = -28;  // the hubs stand a wheel's radius above the base line

// The motorcycle's frame, tank and seat, facing +x; wheels are parts (or drawn in, `wheels`).
inline Pic MotorcycleBody(bool wheels) {
  Pic p;
  if (wheels) {
    p.Add(Wheel(28, true), Tr(-47, kWheelY));
    p.Add(Wheel(28, true), Tr(47, kWheelY));
  }
  Bar(p, -47, kWheelY, -6, -34, 6, kDark, 2.4);         // swing arm
  p.Fill(RoundRect(-14, -42, 30, 22, 5), kSteelShade);  // engine
  p.Line(Seg(-10, -34, 12, -34), 1.4, kDark).Line(Seg(-10, -28, 12, -28), 1.4, kDark);
  Bar(p, -10, -24, -60, -20, 5, kSteel, 2.2);  // exhaust
  p.Fill(Smooth({{-8, -46}, {4, -60}, {30, -62}, {38, -50}, {22, -42}, {-4, -40}}), kRed);  // tank
  p.Line(Seg(8, -56, 28, -56), 2, kWhite);
  p.Fill(RoundRect(-44, -60, 42, 9, 4), kRubber, 2.4);                   // seat
  p.Fill(Poly({{-44, -54}, {-62, -58}, {-60, -50}, {-40, -46}}), kRed);  // tail
  return p;
}
// What stands in front of the turning wheels: the fork, the mudguard, the handlebars, the lamp.
inline Pic MotorcycleFront() {
  Pic p;
  Bar(p, 47, kWheelY, 34, -66, 5, kSteel, 2.2);
  p.Fill(Smooth({{28, -50}, {44, -56}, {68, -46}, {72, -40}, {60, -44}, {40, -48}}), kRed, 2.4);
  Bar(p, 34, -66, 22, -74, 4, kDark, 2);
  p.Fill(RoundRect(16, -78, 10, 6, 2), kRubber, 1.8);
  p.Fill(Ellipse(44, -64, 6, 7), kYellow, 2.2);
  return p;
}
inline Pic MotorcycleBroken() {
  Pic p;
  // On its side: wheels flat, the tank dented, the fork bent off.
  p.Fill(Ellipse(-46, -8, 26, 8), kRubber, 3);
  p.Fill(Ellipse(-46, -8, 14, 4), kSteelShade, 2);
  p.Fill(Ellipse(50, -6, 26, 7), kRubber, 3);
  p.Fill(RoundRect(-20, -26, 34, 20, 5), kSteelShade);
  p.Fill(Smooth({{-10, -24}, {6, -38}, {30, -36}, S(24, -28), {34, -22}, {12, -18}}), kRed);
  p.Fill(RoundRect(-50, -30, 36, 8, 4), kRubber, 2.4);
  Bar(p, 20, -16, 70, -22, 5, kSteel, 2.2);
  Bar(p, -14, -6, -64, -4, 5, kSteel, 2.2);
  p.Fill(Ellipse(72, -24, 5, 6), kYellow, 2);
  return p;
}

inline Pic BicycleBody(bool wheels) {
  Pic p;
  if (wheels) {
    p.Add(Wheel(28, false), Tr(-37, kWheelY));
    p.Add(Wheel(28, false), Tr(37, kWheelY));
  }
  const char* tube = kBlue;
  Bar(p, -37, kWheelY, -2, -26, 3.6, tube, 2);   // chain stay
  Bar(p, -37, kWheelY, -12, -54, 3.6, tube, 2);  // seat stay
  Bar(p, -2, -26, -14, -56, 4, tube, 2);         // seat tube
  Bar(p, -2, -26, 28, -54, 4, tube, 2);          // down tube
  Bar(p, -13, -52, 28, -54, 4, tube, 2);         // top tube
  p.Dot(-2, -26, 5, kSteelShade, 2);             // chain ring
  Bar(p, -2, -26, 6, -16, 2.4, kDark, 1.4);      // crank and pedal
  p.Fill(RoundRect(2, -17, 10, 3, 1), kRubber, 1.4);
  Bar(p, -14, -56, -16, -60, 3, kDark, 1.6);
  p.Fill(Smooth({{-26, -62}, {-6, -63}, {-4, -60}, {-22, -58}}), kRubber, 2.2);  // saddle
  return p;
}
inline Pic BicycleFront() {
  Pic p;
  Bar(p, 37, kWheelY, 28, -60, 3.6, kBlue, 2);
  Bar(p, 28, -60, 22, -66, 3, kDark, 1.6);
  Bar(p, 22, -66, 14, -64, 3, kRubber, 1.6);
  return p;
}
inline Pic BicycleBroken() {
  Pic p;
  p.Fill(Ellipse(-34, -8, 26, 8), kRubber, 2.6);  // a buckled wheel
  p.Fill(Ellipse(-34, -8, 21, 5), kPale, 1.6);
  p.Add(Wheel(24, false), Tr(44, -24) + " " + Sc(0.7, 1));
  Bar(p, -40, -6, 10, -14, 4, kBlue, 2);
  Bar(p, 10, -14, 30, -36, 4, kBlue, 2);
  Bar(p, -20, -10, 0, -30, 4, kBlue, 2);
  p.Fill(Smooth({{-10, -36}, {8, -34}, {8, -30}, {-8, -30}}), kRubber, 2.2);
  Bar(p, 30, -36, 20, -44, 3, kRubber, 1.6);
  return p;
}

}  // namespace objart
