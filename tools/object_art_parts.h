// The parts inside item and prop symbols that the game drives: flames, the television's
// pictures, the wheels' classes, muzzle flashes and the laser blade. Included by
// make_object_art.cpp.
#pragma once

#include <string>
#include <vector>

#include "object_art_props.h"

namespace objart {

// A flame symbol: base middle on the pivot, rising up -y.
struct FlameSize {
  const char* className;
  double width, height;
};
inline constexpr FlameSize kFlames[] = {{"FlameLarge", 96, 76},
                                        {"FlameMedium", 64, 54},
                                        {"FlameSmall", 38, 34},
                                        {"FlameStick", 24, 22},
                                        {"FlameProp", 14, 16}};

inline SymbolArt FlameSymbol(const FlameSize& f, int seed) {
  Box box{-f.width / 2 - 4, -f.height * 1.15 - 4, f.width / 2 + 4, f.height * 0.1 + 4};
  const Pic flame = FlameShape(f.width, f.height, seed);
  return Symbol(f.className, box, {&flame});
}

// The television's pictures: frames 1-20 the programmes, 21-30 switched off (30 is the one
// the game asks for). Drawn in full colour, centred on the screen's middle, 92 × 58.
inline constexpr double kScreenW = 92, kScreenH = 58;

inline Pic ScreenOff() {
  Pic p;
  p.Fill(RoundRect(-46, -29, 92, 58, 6), kScreen, 2);
  p.Soft(Poly({{-38, -22}, {-20, -22}, {-34, 8}, {-40, 8}}), kWhite, 0.12);
  return p;
}

inline Pic ScreenPicture(int n) {
  Pic p;
  const char* sky[5] = {"#7fc4ee", "#f2a35a", "#2a2f5a", "#9fe09a", "#f2e27a"};
  p.Fill(RoundRect(-46, -29, 92, 58, 6), sky[n % 5], 2);
  limbart::Rng rng(static_cast<std::uint32_t>(n * 31 + 7));
  switch (n) {
    case 1: {  // the news: a presenter at a desk
      p.Fill(RoundRect(-46, -29, 92, 58, 6), "#3d5a8a", 2);
      p.Fill(Ellipse(0, -4, 9, 10), "#f2ceb2", 1.8);
      p.Fill(Smooth({{-16, 14}, {-12, 4}, {12, 4}, {16, 14}}), kDark, 1.8);
      p.Fill(Rect(-30, 14, 60, 14), "#c8c8d0", 1.8);
      p.Fill(Rect(-44, 20, 88, 6), kRed, 0);
      p.Line(Seg(-40, 23, 20, 23), 1.4, kWhite);
      break;
    }
    case 2: {  // colour bars
      const char* bars[7] = {kWhite, kYellow, "#4ad8e0", "#4ac84a", "#d84ad0", kRed, kBlue};
      for (int i = 0; i < 7; ++i) p.Fill(Rect(-44 + i * 12.6, -27, 12.6, 40), bars[i], 0);
      p.Fill(Rect(-44, 13, 88, 14), kDark, 0);
      break;
    }
    case 3:  // a cartoon cat
      p.Fill(Ellipse(0, 2, 18, 15), kYellow, 2);
      p.Fill(Poly({{-16, -6}, {-14, -22}, {-4, -12}}), kYellow, 2);
      p.Fill(Poly({{16, -6}, {14, -22}, {4, -12}}), kYellow, 2);
      p.Dot(-6, -1, 3.4, kWhite, 1.4).Dot(6, -1, 3.4, kWhite, 1.4);
      p.Dot(-5, -1, 1.6, kInk).Dot(7, -1, 1.6, kInk);
      p.Line(Smooth({{-5, 8}, {0, 11}, {5, 8}}, false), 1.6);
      break;
    case 4:  // sunset over the sea
      p.Dot(0, 4, 14, kYellow);
      p.Fill(Rect(-44, 6, 88, 21), "#2f6fb0", 0);
      for (double y : {10.0, 15.0, 20.0}) p.Line(Seg(-12, y, 12, y), 1.4, "#f2d27a");
      break;
    case 5:  // football on the pitch
      p.Fill(Rect(-44, -6, 88, 33), "#3f9a3c", 0);
      p.Line(Seg(0, -6, 0, 27), 1.4, kWhite);
      p.Fill(Ellipse(0, 10, 10, 5), "none", 0).Line(Ellipse(0, 10, 10, 5), 1.4, kWhite);
      p.Dot(-14, 14, 2.6, kWhite, 1).Fill(Rect(-30, -4, 5, 12), kRed, 1.2);
      p.Fill(Rect(22, 0, 5, 12), kBlue, 1.2);
      break;
    case 6:  // the city at night
      for (int i = 0; i < 8; ++i) {
        const double x = -44 + i * 11, h = rng.Range(14, 40);
        p.Fill(Rect(x, 27 - h, 10, h), "#1b1533", 1);
        for (int k = 0; k < 3; ++k) p.Fill(Rect(x + 3, 30 - h + k * 8, 3, 3), "#ffd860", 0);
      }
      p.Dot(30, -18, 5, "#f2f2d0");
      break;
    case 7:  // the wrestling
      p.Fill(Rect(-44, -27, 88, 54), "#2a2a3a", 0);
      p.Fill(Poly({{-36, 8}, {36, 8}, {44, 24}, {-44, 24}}), "#e0e0e0", 1.4);
      for (double y : {-6.0, 0.0}) p.Line(Seg(-38, y, 38, y), 1.4, kRed);
      p.Dot(-10, -10, 4, "#f2ceb2", 1.2).Fill(Rect(-14, -6, 8, 14), kBlue, 1.2);
      p.Dot(12, -10, 4, "#f2ceb2", 1.2).Fill(Rect(8, -6, 8, 14), kRed, 1.2);
      break;
    case 8:  // a soap: a heart
      p.Fill(RoundRect(-46, -29, 92, 58, 6), "#f2a6c8", 2);
      p.Fill(Smooth({{0, -6}, {8, -16}, {18, -8}, S(0, 16), {-18, -8}, {-8, -16}}), kRed, 2);
      break;
    case 9:  // a car chase
      p.Fill(Rect(-44, 10, 88, 17), "#6a6a6a", 0);
      p.Fill(Poly({{-22, 8}, {-16, -2}, {8, -2}, {16, 4}, {24, 4}, {24, 10}, {-22, 10}}), kRed,
             1.8);
      p.Dot(-12, 11, 4, kRubber, 1).Dot(14, 11, 4, kRubber, 1);
      p.Line(Seg(-40, 0, -28, 0), 1.4, kWhite).Line(Seg(-38, 6, -30, 6), 1.4, kWhite);
      break;
    case 10:  // mountains
      p.Fill(Poly({{-44, 27}, {-16, -14}, {4, 10}, {20, -8}, {44, 27}}), "#6a7a8a", 1.6);
      p.Fill(Poly({{-16, -14}, {-22, -6}, {-10, -6}}), kWhite, 1);
      break;
    case 11:  // a shouting host
      p.Fill(Ellipse(0, 4, 16, 18), "#f2ceb2", 2);
      p.Fill(Ellipse(0, 12, 7, 6), kDark, 1.6);
      p.Dot(-6, -4, 2, kInk).Dot(6, -4, 2, kInk);
      p.Line(Seg(-10, -10, -3, -8), 1.8).Line(Seg(10, -10, 3, -8), 1.8);
      break;
    case 12:  // a rocket in space
      p.Fill(RoundRect(-46, -29, 92, 58, 6), "#141a33", 2);
      for (int i = 0; i < 10; ++i) p.Dot(rng.Range(-40, 40), rng.Range(-24, 24), 0.9, kWhite);
      p.Fill(Smooth({{0, -20}, {6, -8}, {6, 10}, {-6, 10}, {-6, -8}}), kWhite, 1.8);
      p.Fill(Poly({{-3, 10}, {3, 10}, {0, 20}}), kFireMid, 1.2);
      p.Dot(0, -4, 2.4, kBlue, 1.2);
      break;
    case 13:  // the weather
      p.Fill(RoundRect(-46, -29, 92, 58, 6), "#8ac8f0", 2);
      p.Fill(Smooth({{-30, 20}, {-26, -10}, {-4, -16}, {10, 0}, {4, 22}}), "#7ac86a", 1.6);
      p.Dot(20, -10, 8, kYellow, 1.6);
      p.Fill(Smooth({{-24, -4}, {-18, -12}, {-8, -10}, {-4, -2}}), kWhite, 1.4);
      break;
    case 14:  // a cookery show
      p.Fill(RoundRect(-20, -2, 40, 20, 4), kSteelShade, 1.8);
      p.Fill(Ellipse(0, -2, 20, 4), "#c8302a", 1.4);
      for (double x : {-8.0, 0.0, 8.0})
        p.Line(Smooth({{x, -8}, {x + 3, -14}, {x, -20}}, false), 1.4, kWhite);
      break;
    case 15:  // a game show
      p.Fill(RoundRect(-46, -29, 92, 58, 6), "#6a2a9a", 2);
      for (int i = 0; i < 5; ++i) {
        const double x = -32 + i * 16, y = rng.Range(-16, 14);
        p.Fill(Poly({{x, y - 6},
                     {x + 2, y - 2},
                     {x + 6, y - 2},
                     {x + 3, y + 1},
                     {x + 4, y + 6},
                     {x, y + 3},
                     {x - 4, y + 6},
                     {x - 3, y + 1},
                     {x - 6, y - 2},
                     {x - 2, y - 2}}),
               kYellow, 1.2);
      }
      break;
    case 16:  // boxing
      p.Fill(Smooth({{-14, -10}, {4, -14}, {14, -4}, {10, 10}, {-8, 12}, {-16, 2}}), kRed, 2);
      p.Fill(RoundRect(-18, 8, 14, 10, 3), kWhite, 1.6);
      Burst(p, 18, -10, 6);
      break;
    case 17:  // a flying saucer
      p.Fill(RoundRect(-46, -29, 92, 58, 6), "#141a33", 2);
      p.Fill(Ellipse(0, 4, 26, 7), kSteel, 1.8);
      p.Fill(Ellipse(0, -2, 10, 8), "#9fe0c0", 1.6);
      for (double x : {-14.0, 0.0, 14.0}) p.Dot(x, 6, 1.8, kYellow);
      break;
    case 18:  // a tree in a meadow
      p.Fill(Rect(-44, 10, 88, 17), "#6ac84a", 0);
      p.Fill(Rect(-3, -2, 6, 14), kOakDeep, 1.4);
      p.Dot(0, -10, 12, "#3f8a3a", 1.6);
      break;
    case 19:  // the music show
      p.Fill(RoundRect(-46, -29, 92, 58, 6), "#2a2a3a", 2);
      p.Fill(Ellipse(-6, 10, 6, 4.4), kYellow, 1.6);
      p.Fill(Rect(-1.6, -16, 3.2, 26), kYellow, 1.2);
      p.Fill(Poly({{1.6, -16}, {12, -10}, {12, -4}, {1.6, -10}}), kYellow, 1.2);
      for (int i = 0; i < 4; ++i) p.Dot(-34 + i * 22, -20, 3, "#f2a6c8");
      break;
    default: {  // 20: snow
      p.Fill(RoundRect(-46, -29, 92, 58, 6), "#9a9a9a", 2);
      for (int i = 0; i < 120; ++i) {
        const double x = rng.Range(-43, 42), y = rng.Range(-26, 25);
        p.Fill(Rect(x, y, 1.8, 1.2), rng.Next() < 0.5 ? kWhite : kDark, 0);
      }
      break;
    }
  }
  p.Soft(Poly({{-38, -22}, {-24, -22}, {-36, 4}, {-40, 4}}), kWhite, 0.18);
  return p;
}

inline SymbolArt ScreenSymbol() {
  const Box box{-48, -31, 48, 31};
  std::vector<Pic> pics;
  for (int n = 1; n <= 20; ++n) pics.push_back(ScreenPicture(n));
  const Pic off = ScreenOff();
  std::vector<const Pic*> frames;
  for (const Pic& p : pics) frames.push_back(&p);
  for (int n = 21; n <= 30; ++n) frames.push_back(&off);
  return Symbol("TVPictures", box, frames);
}

inline SymbolArt WheelSymbol(const std::string& className, bool motor) {
  const Box box{-30, -30, 30, 30};
  const Pic w = Wheel(28, motor);
  return Symbol(className, box, {&w});
}

// Muzzle fire: a star of flame flaring down +y from the muzzle.
inline SymbolArt MuzzleSymbol() {
  Pic p;
  std::vector<Pt> star;
  for (int i = 0; i < 12; ++i) {
    const double a = M_PI / 2 + (i - 6) * M_PI / 7.5;
    const double r = i % 2 ? 5 : (i == 6 ? 18 : 11);
    star.push_back(S(std::cos(a) * r, 6 + std::sin(a) * r));
  }
  p.Fill(Poly(star), kFireMid, 1.8);
  p.Fill(Ellipse(0, 7, 3.4, 5), kFireCore, 0);
  const Box box{-16, -10, 16, 28};
  return Symbol("MuzzleFlash", box, {&p});
}

// The jetpack's thrust: two tongues of flame roaring down +y from the nozzles of the pack worn
// on the back (7 apart at its front and side views), hot white at the root.
inline SymbolArt JetFlameSymbol() {
  Pic p;
  for (double x : {-3.5, 3.5}) {
    p.Fill(Poly({S(x - 3.2, 0), S(x - 4.4, 8), S(x - 2.2, 17), S(x, 26), S(x + 2.2, 17),
                 S(x + 4.4, 8), S(x + 3.2, 0)}),
           kFireOut, 1.6);
    p.Fill(Poly({S(x - 2, 1), S(x - 2.6, 8), S(x, 18), S(x + 2.6, 8), S(x + 2, 1)}), kFireMid, 0);
    p.Fill(Ellipse(x, 4, 1.4, 3.6), kFireCore, 0);
  }
  const Box box{-10, -4, 10, 30};
  return Symbol("JetFlame", box, {&p});
}

// The laser blade: a glow and a white core, growing down +y from the hilt (the game scales
// their height from 0 to 1). The glow is light grey so the prop's colour tints it.
inline std::vector<SymbolArt> BeamSymbols() {
  Pic glow, core;
  glow.Fill(RoundRect(-4.2, -1, 8.4, 62, 4.2), kPale, 0);
  glow.Soft(RoundRect(-6.5, -2, 13, 65, 6.5), kWhite, 0.35);
  core.Fill(RoundRect(-1.6, 0, 3.2, 58, 1.6), kWhite, 0);
  return {Symbol("SabreBeam", Box{-8, -4, 8, 66}, {&glow}),
          Symbol("SabreCore", Box{-3, -2, 3, 60}, {&core})};
}

}  // namespace objart
