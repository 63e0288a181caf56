// The faces of the puppet's heads: who has which eyes, brows, nose and jaw, and how each is drawn.
// The cast is spread so that neighbouring heads differ in every feature, as a comic's cast does.
// Included by limb_art_head.h.
#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "limb_art_torso.h"

namespace limbart {

// The head hangs from the top of the neck; the skull's middle is (1, -15) and the face looks +x.
inline constexpr Box kHeadBox{-26, -52, 26, 34};
constexpr double kSkullX = 1, kSkullY = -15, kSkullRX = 10.5, kSkullRY = 11.5;
// The eyes' line, and the near and far eye (three-quarters: the far one is foreshortened).
constexpr double kEyeY = -14.2, kNearEyeX = 5.4, kFarEyeX = 10.2;

inline Pt OnSkull(double degrees, double grow) {
  const double a = degrees * M_PI / 180;
  return {kSkullX + (kSkullRX + grow) * std::cos(a), kSkullY - (kSkullRY + grow) * std::sin(a)};
}

inline bool InList(int v, std::initializer_list<int> list) {
  for (int x : list) {
    if (x == v) return true;
  }
  return false;
}

inline bool WomansFace(int v) {
  return InList(v, {21, 22, 32, 40, 41, 42, 44, 45, 53, 54, 55, 56, 57, 58, 59, 60,
                    61, 64, 70, 71, 74, 78, 79, 80, 81, 90, 91, 92, 93, 94, 95});
}
inline bool MaskedFace(int v) { return (v >= 97 && v <= 105) || v == 115 || v == 116; }

enum class Special { kNone, kMask, kRobot, kStone, kBeast, kAlien, kGoblin, kElf };

enum class Eye {
  kBead,    // a dark bean with a glint: the plain comic eye
  kAlmond,  // pointed at both corners, the iris under the lid
  kNarrow,  // a slit between two heavy lids
  kHeavy,   // the upper lid half down over the iris
  kWide,    // a big white round a small pupil
  kSquint,  // screwed up, with crow's feet
  kDroopy,  // outer corner sagging, bags below
  kLashes,  // a woman's almond eye with lashes
  kCat,     // a woman's eye sweeping up at the outer corner
  kDoe,     // a woman's big round eye with lashes
  kSultry,  // a woman's heavy-lidded eye with lashes
  kSlit,    // a beast's pale eye with a slit pupil
  kSocket,  // a stone face's deep socket with a pin of light
};

enum Nose { kStraight, kButton, kLong, kHooked, kBulb, kBroad, kSnub };
enum Jaw { kRound, kSquare, kPointed, kHeavyJaw, kSoft, kLongJaw, kWeak };

struct HeadLook {
  int jaw = kRound;
  int nose = kStraight;
  int ear = 0;  // 0 round, 1 big, 2 pointed
  Eye eyes = Eye::kAlmond;
  bool wrinkles = false, cheekLines = false, freckles = false, scar = false, cleft = false;
  bool gaunt = false, bags = false, browRidge = false, cheekbones = false;
  Special special = Special::kNone;
  int mask = 0;  // pattern of a masked face
  std::string mouth = "Mouth", brows = "Eyebrows";
  double mouthDx = 0, mouthDy = 0, browDy = 0;
};

// A fixed shuffle of a feature list spread over n faces: every entry comes about equally often,
// independently of the other features.
template <class T>
std::vector<T> Spread(const std::vector<T>& kinds, size_t n, std::uint32_t seed) {
  std::vector<T> out;
  for (size_t i = 0; i < n; ++i) out.push_back(kinds[i % kinds.size()]);
  Rng rng(seed);
  for (size_t i = out.size(); i > 1; --i)
    std::swap(out[i - 1], out[static_cast<size_t>(rng.Pick(static_cast<int>(i)))]);
  return out;
}

struct CastFeatures {
  Eye eyes;
  std::string brows;
  int nose, jaw;
};

// The features of every plain face (not masked, metal, stone or beast), men and women apart.
inline CastFeatures CastOf(int v) {
  static const std::array<CastFeatures, 125> cast = [] {
    std::array<CastFeatures, 125> all{};
    std::vector<int> men, women;
    for (int h = 1; h <= 124; ++h) (WomansFace(h) ? women : men).push_back(h);
    auto fill = [&](const std::vector<int>& heads, const std::vector<Eye>& eyes,
                    const std::vector<std::string>& brows, const std::vector<int>& noses,
                    const std::vector<int>& jaws, std::uint32_t seed) {
      const auto e = Spread(eyes, heads.size(), seed);
      const auto n = Spread(noses, heads.size(), seed + 1);
      const auto b = Spread(brows, heads.size(), seed + 2);
      const auto j = Spread(jaws, heads.size(), seed + 3);
      for (size_t i = 0; i < heads.size(); ++i)
        all[static_cast<size_t>(heads[i])] = {e[i], b[i], n[i], j[i]};
    };
    fill(men,
         {Eye::kBead, Eye::kAlmond, Eye::kNarrow, Eye::kHeavy, Eye::kSquint, Eye::kBead,
          Eye::kAlmond, Eye::kNarrow, Eye::kHeavy, Eye::kDroopy, Eye::kWide},
         {"Eyebrows", "EyebrowsHeavy", "EyebrowsAngry", "EyebrowsArched", "EyebrowsBushy",
          "EyebrowsThin", "EyebrowsAngry", "EyebrowsHeavy"},
         {kStraight, kButton, kLong, kHooked, kBulb, kBroad, kSnub},
         {kRound, kSquare, kPointed, kHeavyJaw, kLongJaw, kWeak, kSquare, kHeavyJaw}, 41);
    fill(women, {Eye::kLashes, Eye::kCat, Eye::kDoe, Eye::kSultry, Eye::kLashes, Eye::kCat},
         {"EyebrowsThin", "EyebrowsArched", "Eyebrows", "EyebrowsThin", "EyebrowsArched",
          "EyebrowsAngry"},
         {kButton, kSnub, kStraight, kButton, kLong}, {kSoft, kPointed, kSoft, kRound, kSquare},
         73);
    return all;
  }();
  // The faces of the leading cast, chosen for their parts rather than dealt.
  static const std::map<int, CastFeatures> leads = {
      {3, {Eye::kAlmond, "Eyebrows", kStraight, kSquare}},       // the square-jawed hero
      {7, {Eye::kNarrow, "EyebrowsHeavy", kBroad, kHeavyJaw}},   // a brawler
      {9, {Eye::kNarrow, "EyebrowsAngry", kHooked, kPointed}},   // the mastermind
      {14, {Eye::kBead, "EyebrowsBushy", kBulb, kHeavyJaw}},     // the heavy
      {23, {Eye::kSquint, "EyebrowsHeavy", kBroad, kHeavyJaw}},  // a bruiser
      {42, {Eye::kLashes, "EyebrowsArched", kButton, kSoft}},    // the heroine
      {54, {Eye::kCat, "EyebrowsThin", kStraight, kPointed}},    // a flyer
      {56, {Eye::kCat, "EyebrowsAngry", kLong, kPointed}},       // the villainess
      {22, {Eye::kSultry, "EyebrowsArched", kSnub, kSoft}},      // a night prowler
  };
  const auto lead = leads.find(v);
  if (lead != leads.end()) return lead->second;
  return cast[static_cast<size_t>(std::clamp(v, 0, 124))];
}

// How far the brows sit from their drawn place: above a big eye, down on a heavy one.
inline double BrowLift(Eye e) {
  switch (e) {
    case Eye::kWide:
      return -0.9;
    case Eye::kDoe:
      return -0.6;
    case Eye::kBead:
      return -0.2;
    case Eye::kHeavy:
    case Eye::kSultry:
      return 0.4;
    case Eye::kNarrow:
    case Eye::kSlit:
      return 0.5;
    case Eye::kSquint:
      return 0.7;
    default:
      return 0;
  }
}

// A well-mixed fraction for a head and a trait, so rare marks fall on few heads, unrelated.
inline double Chance(int v, std::uint32_t trait) {
  std::uint32_t x = static_cast<std::uint32_t>(v) * 0x9e3779b9u + trait * 0x85ebca6bu;
  x ^= x >> 16, x *= 0x7feb352du, x ^= x >> 15, x *= 0x846ca68bu, x ^= x >> 16;
  return (x >> 8) / 16777216.0;
}

inline HeadLook HeadStyle(int v) {
  HeadLook h;
  const bool woman = WomansFace(v);
  const CastFeatures f = CastOf(v);
  h.eyes = f.eyes, h.brows = f.brows, h.nose = f.nose, h.jaw = f.jaw;
  h.ear = Chance(v, 1) < 0.15 ? 1 : 0;
  h.cheekLines = !woman && Chance(v, 2) < 0.25;
  h.freckles = Chance(v, 3) < 0.12;
  h.scar = !woman && Chance(v, 4) < 0.08;
  h.cleft = !woman && (h.jaw == kSquare || h.jaw == kHeavyJaw) && Chance(v, 5) < 0.5;
  h.cheekbones = Chance(v, 6) < 0.2;
  h.browRidge = !woman && (h.brows == "EyebrowsHeavy" || h.brows == "EyebrowsBushy") &&
                h.jaw != kWeak && h.jaw != kPointed;
  h.bags = h.eyes == Eye::kDroopy;
  if (woman) h.mouth = "MouthLips";
  if (InList(v, {4, 10, 13, 41, 83, 84})) {  // older faces
    h.wrinkles = h.bags = true;
    h.eyes = woman ? Eye::kSultry : v % 2 ? Eye::kHeavy : Eye::kDroopy;
    if (!woman) h.brows = "EyebrowsBushy";
  }
  if (InList(v, {29, 37, 46, 47, 60, 74, 75, 76, 78, 79, 88, 89, 123, 124, 85, 86, 87}))
    h.nose = kBroad;
  if (InList(v, {12, 58, 59, 119, 120, 121, 122})) {
    h.gaunt = h.cheekbones = true;
    if (h.jaw == kHeavyJaw || h.jaw == kRound) h.jaw = kLongJaw;
  }
  if (InList(v, {119, 120, 121})) {  // pale faces with a vampire's bite
    h.mouth = "MouthFangs", h.eyes = Eye::kCat, h.brows = "EyebrowsArched";
    h.nose = kLong;
  }
  if (v == 82) h.special = Special::kElf, h.ear = 2, h.eyes = Eye::kCat, h.jaw = kPointed;
  if (MaskedFace(v)) {
    h.special = Special::kMask, h.mask = v;
    h.eyes = InList(v, {99, 104}) ? Eye::kNarrow : Eye::kAlmond;
  }
  if (v == 101) h.special = Special::kRobot;
  if (v >= 106 && v <= 108) {
    h.special = Special::kStone, h.jaw = kHeavyJaw, h.brows = "EyebrowsHeavy";
    h.eyes = Eye::kSocket, h.nose = v == 107 ? kBroad : kStraight, h.browRidge = true;
  }
  if (v >= 109 && v <= 111) {
    h.special = Special::kBeast, h.mouth = "MouthFangs", h.ear = 2, h.brows = "EyebrowsHeavy";
    h.eyes = Eye::kSlit;
  }
  if (v >= 112 && v <= 114) h.special = Special::kAlien, h.nose = kButton, h.jaw = kPointed;
  if (v == 117) {
    h.special = Special::kGoblin, h.mouth = "MouthFangs", h.ear = 2, h.nose = kLong;
    h.eyes = Eye::kWide, h.brows = "EyebrowsAngry";
  }
  h.browDy = BrowLift(h.eyes);
  if (h.browRidge) h.browDy += 0.3;
  if (h.jaw == kLongJaw) h.mouthDy = 0.8;
  if (h.jaw == kHeavyJaw) h.mouthDx = 0.6, h.mouthDy = 0.3;
  if (h.jaw == kWeak) h.mouthDx = -0.3, h.mouthDy = -0.4;
  return h;
}

// The outline of the head with its face, looking +x: brow, nose, lips and the jaw's chin.
inline std::vector<Pt> FaceOutline(const HeadLook& h) {
  std::vector<Pt> p = {{-4.6, 3},       {-5.2, -4},     {-9.6, -9.5},   OnSkull(180, 0),
                       OnSkull(140, 0), OnSkull(95, 0), OnSkull(50, 0), {11, -19.5}};
  if (h.browRidge)
    p.insert(p.end(), {{12.4, -17.8}, {11.6, -16}});
  else
    p.push_back({11.8, -16.4});
  const double m = h.special == Special::kBeast ? 3.5 : 0;
  const bool flat = h.special == Special::kRobot || h.special == Special::kAlien ||
                    (h.special == Special::kMask && h.mask != 105 && h.mask != 115);
  if (!flat) {
    switch (h.nose) {
      case kButton:
        p.insert(p.end(), {{12.1, -13.4}, {13.8, -11.5}, {13.5, -10.1}, {12.2, -9.8}});
        break;
      case kLong:
        p.insert(p.end(), {{12.9, -14.6}, S(17.6 + m, -10.4), {13.6, -9.8}, {12.2, -9.6}});
        break;
      case kHooked:
        p.insert(p.end(), {{13.1, -15.4},
                           {15.1 + m, -13.2},
                           {15.7 + m, -11.2},
                           S(14.8 + m, -9.2),
                           {13.2, -9.9},
                           {12.2, -9.6}});
        break;
      case kBulb:
        p.insert(p.end(),
                 {{12.4, -13.9}, {14.4 + m, -12.9}, {16 + m, -11}, {14.9 + m, -9.3}, {12.4, -9.8}});
        break;
      case kBroad:
        p.insert(p.end(),
                 {{12.4, -14}, {14.4 + m, -12}, {15.3 + m, -10.4}, {14.5 + m, -9.4}, {12, -9.7}});
        break;
      case kSnub:
        p.insert(p.end(),
                 {{12.2, -14}, {13.4 + m, -12.2}, S(15 + m, -11.3), {13.6, -10}, {12.2, -9.8}});
        break;
      default:
        p.insert(p.end(), {{12.6, -14.4}, S(15.4 + m, -10.6), {12.2, -9.8}});
        break;
    }
  } else {
    p.push_back({12, -12});
  }
  p.push_back({11.8 + m * 0.8, -7.6});
  const double mx = m * 0.6;
  switch (h.jaw) {
    case kSquare:
      p.insert(p.end(), {{12 + mx, -4.6}, S(11.9, -0.8), S(5.4, -0.4)});
      break;
    case kPointed:
      p.insert(p.end(), {{11.3 + mx, -4.8}, S(10.3, -0.5), {4.8, -2}});
      break;
    case kHeavyJaw:
      p.insert(p.end(), {{12.8 + mx, -4.6}, {13.3, -1.6}, S(12.2, 1), S(3.6, 1.3)});
      break;
    case kSoft:
      p.insert(p.end(), {{11 + mx, -4.8}, {9, -1.8}, {4.4, -1.8}});
      break;
    case kLongJaw:
      p.insert(p.end(), {{11.6 + mx, -3.6}, {10.4, 1.4}, {4.4, 0.8}});
      break;
    case kWeak:
      p.insert(p.end(), {{11.2 + mx, -5.6}, {9.4, -3.2}, {5.2, -2.4}});
      break;
    default:
      p.insert(p.end(), {{11.6 + mx, -4.6}, {10, -1}, {4.6, -0.6}});
      break;
  }
  p.push_back({h.jaw == kHeavyJaw ? 4.4 : 4.0, 3});
  return p;
}

// The crease under the jaw, from below the ear to the chin: it shows the jaw's shape.
inline std::vector<Pt> JawLine(int jaw) {
  switch (jaw) {
    case kSquare:
      return {{-1.4, -6.6}, S(-0.8, -2.6), {5.2, -1.4}};
    case kHeavyJaw:
      return {{-2.2, -6.8}, S(-1.6, -1.2), {6, -0.1}};
    case kPointed:
      return {{-0.6, -5}, {4, -2.8}, {8.4, -1.6}};
    case kLongJaw:
      return {{-1, -4}, {3.5, -0.8}, {8, 0.2}};
    case kWeak:
      return {{0, -5.2}, {4, -3.6}, {7.8, -3}};
    case kSoft:
      return {{0, -4.8}, {4, -2.8}, {7.6, -2.4}};
    default:
      return {{-1, -4.5}, {3.5, -2.5}, {8, -2}};
  }
}

// The base fill of a head: skin, except where the head is a material (a robot's metal, stone) or
// covered by a mask; an eye mask (105) leaves the face bare.
inline const char* FaceFill(const HeadLook& h) {
  if (h.special == Special::kRobot) return kPale;
  if (h.special == Special::kStone) return kLight;
  if (h.special == Special::kMask && h.mask != 105) return kLight;
  return kSkin;
}

inline void Ear(Canvas& c, const HeadLook& h, double x) {
  const char* skin = FaceFill(h);
  if (h.ear == 2) {
    c.Fill(Smooth({{x - 2.2, -10}, {x - 2.6, -15}, S(x - 5.5, -23), {x + 2, -15}, {x + 1.6, -10}}),
           skin, kFine);
  } else {
    const double r = h.ear == 1 ? 3.4 : 2.6;
    c.Fill(Smooth({{x + 1, -11 - r * 1.3},
                   {x - r * 0.9, -11.4 - r},
                   {x - r, -11},
                   {x - r * 0.5, -11 + r * 1.1},
                   {x + 1.2, -11 + r * 1.2}}),
           skin, kFine);
  }
  c.Line(Smooth({{x + 0.4, -13.4}, {x - 1, -11.6}, {x + 0.2, -9.8}}, false), 1, DeepOf(skin));
}

// --- Eyes. Each eye is an opening between two lids running from the outer corner to the inner
// one; the iris is cut by the lids, the upper lid is the heavy ink line.

struct EyeForm {
  double hw, up, lo;  // half width; how far the upper lid rises and the lower one falls
  double tilt;        // the outer corner's drop (negative: swept up)
  double peak;        // where along the eye the upper lid is highest (0 outer, 1 inner)
  double iris, irisDy;
  double lid;         // the upper lid's greatest thickness
  double wing = 0;    // lashes: how far the lid sweeps out past the outer corner
  bool white = true;  // false: a bead, no white
};

inline EyeForm FormOf(Eye e) {
  switch (e) {
    case Eye::kBead:
      return {1.3, 1.6, 1.6, 0, 0.5, 1.3, 0, 0, 0, false};
    case Eye::kNarrow:
      return {2.6, 0.9, 0.75, 0, 0.5, 1.35, 0, 1.5};
    case Eye::kHeavy:
      return {2.5, 0.7, 1.5, 0.2, 0.5, 1.55, 0.35, 1.7};
    case Eye::kWide:
      return {2.3, 2.6, 2.2, 0, 0.5, 1.05, 0.1, 1.1};
    case Eye::kSquint:
      return {2.5, 0.7, 0.4, -0.3, 0.55, 1.25, 0, 1.6};
    case Eye::kDroopy:
      return {2.5, 1.8, 1.1, 1.2, 0.62, 1.45, 0.15, 1.4};
    case Eye::kLashes:
      return {2.6, 2.1, 1.35, -0.4, 0.5, 1.6, 0.1, 1.7, 1.5};
    case Eye::kCat:
      return {2.7, 1.6, 0.95, -1.1, 0.62, 1.45, 0.15, 1.8, 2.2};
    case Eye::kDoe:
      return {2.5, 2.5, 1.8, -0.2, 0.5, 1.75, 0.2, 1.6, 1.3};
    case Eye::kSultry:
      return {2.6, 0.9, 1.45, -0.3, 0.55, 1.6, 0.35, 1.9, 1.6};
    case Eye::kSlit:
      return {2.6, 1.4, 1.1, -0.8, 0.6, 1.3, 0, 1.4};
    case Eye::kSocket:
      return {2.3, 1.9, 1.5, 0, 0.5, 0.65, 0, 1.2, 0, false};
    default:
      return {2.6, 2.0, 1.35, -0.2, 0.55, 1.55, 0.1, 1.5};  // almond
  }
}

// One eye's lids: t runs from the outer corner (0) to the inner corner (1).
struct EyeLids {
  double xo, xi, yo, yi, up, lo, peak;
  double X(double t) const { return xo + (xi - xo) * t; }
  double Base(double t) const { return yo + (yi - yo) * t; }
  static double Bump(double t, double peak) {
    const double s = t < peak ? t / peak * 0.5 : 0.5 + (t - peak) / (1 - peak) * 0.5;
    return std::sin(M_PI * std::clamp(s, 0.0, 1.0));
  }
  double Upper(double t) const { return Base(t) - up * Bump(t, peak); }
  double Lower(double t, double scale = 1) const { return Base(t) + lo * scale * Bump(t, 0.5); }
  double At(double x) const { return std::clamp((x - xo) / (xi - xo), 0.0, 1.0); }
  std::vector<Pt> UpperPts(double from = 0, double to = 1) const {
    std::vector<Pt> p;
    for (int i = 0; i <= 6; ++i) {
      const double t = from + (to - from) * i / 6;
      p.push_back({X(t), Upper(t)});
    }
    return p;
  }
  std::vector<Pt> LowerPts(double from = 0, double to = 1, double scale = 1) const {
    std::vector<Pt> p;
    for (int i = 0; i <= 6; ++i) {
      const double t = from + (to - from) * i / 6;
      p.push_back({X(t), Lower(t, scale)});
    }
    return p;
  }
  std::vector<Pt> Opening() const {
    std::vector<Pt> p = UpperPts();
    p.front().sharp = p.back().sharp = true;
    auto low = LowerPts();
    for (size_t i = low.size() - 1; i >= 2; --i) p.push_back(low[i - 1]);
    return p;
  }
  // A point moved inside the opening (the lids cut the iris).
  Pt Inside(Pt q) const {
    const double t = At(q.x);
    return {X(t), std::clamp(q.y, Upper(t), Lower(t))};
  }
};

// A lid line as a filled stroke along a curve y(t): thickest toward the outer corner, thin at
// the inner one; with a wing it sweeps out past the outer corner to a point (lashes).
template <class CurveY>
void LidStroke(Canvas& c, const EyeLids& e, CurveY y, double thick, double wing, double wingUp,
               double dir) {
  std::vector<Pt> top, bottom;
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0;
    const double th = thick * (t < 0.3 ? 0.75 + t / 0.3 * 0.25 : 1 - (t - 0.3) / 0.7 * 0.75);
    top.push_back({e.X(t), y(t) - th * 0.8});
    bottom.push_back({e.X(t), y(t) + th * 0.2});
  }
  std::vector<Pt> shape;
  if (wing > 0) {
    shape.push_back(S(e.xo + dir * wing, y(0) - wingUp));
  } else {
    shape.push_back(S(e.xo + dir * thick * 0.2, y(0) - thick * 0.2));
  }
  shape.insert(shape.end(), top.begin(), top.end());
  shape.back().sharp = true;
  for (size_t i = bottom.size() - 1; i > 0; --i) shape.push_back(bottom[i - 1]);
  c.Fill(Smooth(shape), kInk, 0);
}

// Draws one eye; far is the foreshortened eye beyond the nose's bridge, whose outer corner is
// toward the face's edge.
inline void OneEye(Canvas& c, const HeadLook& h, const EyeForm& f, bool far, bool shut) {
  const char* skin = FaceFill(h);
  const double sx = far ? 0.55 : 1, sy = far ? 0.92 : 1;
  const double cx = far ? kFarEyeX : kNearEyeX, cy = kEyeY;
  const double dir = far ? 1 : -1;  // toward the outer corner
  const EyeLids e{cx + dir * f.hw * sx,
                  cx - dir * f.hw * sx,
                  cy + f.tilt * sy,
                  cy - f.tilt * 0.15,
                  f.up * sy,
                  f.lo * sy,
                  f.peak};
  const double lid = f.lid * (far ? 0.8 : 1);
  const double wing = f.wing * (far ? 0.5 : 1), wingUp = h.eyes == Eye::kCat ? 1.3 : 0.7;
  const bool heavy = h.eyes == Eye::kHeavy || h.eyes == Eye::kSultry;
  if (h.eyes == Eye::kSocket) {  // a deep socket in stone
    c.Fill(Smooth(e.Opening()), DeepOf(skin), 0);
    if (!shut) c.Dot(cx + 0.3 * sx, cy, f.iris * sx, kWhite);
    LidStroke(
        c, e, [&](double t) { return e.Upper(t); }, lid, 0, 0, dir);
    return;
  }
  if (shut) {
    // The upper lid down on the lower one: a curve sagging toward the cheek.
    LidStroke(
        c, e, [&](double t) { return e.Lower(t, 0.5); }, std::max(1.1, lid * 0.8), wing, -0.2, dir);
    if (heavy || h.eyes == Eye::kDroopy)
      c.Line(Smooth(Xf(e.UpperPts(0.1, 0.9), 0, -0.5), false), 0.8, DeepOf(skin));
  } else if (!f.white) {  // a bead: no white, a dark bean with a glint
    c.Fill(Smooth(EllipsePts(cx + 0.25 * sx, cy, f.iris * sx * 0.85, f.iris * 1.25 * sy, 10)), kInk,
           0);
    c.Dot(cx + 0.55 * sx, cy - 0.65, far ? 0.32 : 0.5, kWhite);
  } else {
    c.Fill(Smooth(e.Opening()), h.eyes == Eye::kSlit ? "#f4e9a8" : kWhite, 0);
    // The iris looks the way the face does, cut by the lids.
    const double ix = cx + (far ? 0.35 : 0.55) * sx, iy = cy + f.irisDy * sy;
    if (h.eyes == Eye::kSlit) {
      c.Fill(Poly({e.Inside({ix, iy - 2}), e.Inside({ix + 0.5 * sx, iy}), e.Inside({ix, iy + 2}),
                   e.Inside({ix - 0.5 * sx, iy})}),
             kInk, 0);
    } else {
      std::vector<Pt> iris;
      for (int k = 0; k < 20; ++k) {
        const double a = 2 * M_PI * k / 20;
        iris.push_back(
            e.Inside({ix + f.iris * 0.8 * sx * std::cos(a), iy + f.iris * sy * std::sin(a)}));
      }
      c.Fill(Poly(iris), kInk, 0);
      const Pt glint{ix + 0.45 * sx, iy - f.iris * 0.4};
      if (glint.y > e.Upper(e.At(glint.x)) + 0.25)
        c.Dot(glint.x, glint.y, far ? 0.3 : 0.48, kWhite);
    }
    // The lower lid, light; a wide eye's is drawn all round.
    c.Line(Smooth(e.LowerPts(0.1, 0.9), false), 0.8, DeepOf(skin));
    if (heavy) {
      // The heavy lid: a fold of skin standing over the eye.
      std::vector<Pt> fold = e.UpperPts();
      fold.front().sharp = fold.back().sharp = true;
      auto crease = Xf(e.UpperPts(0.06, 0.94), 0, -1.3 * sy);
      for (size_t i = crease.size(); i > 0; --i) fold.push_back(crease[i - 1]);
      c.Fill(Smooth(fold), ShadeOf(skin), 0);
      c.Line(Smooth(crease, false), 0.8, DeepOf(skin));
    }
    if (h.eyes == Eye::kDroopy)  // the lid hangs on past the outer corner
      LidStroke(
          c, e, [&](double t) { return e.Upper(t) + (t < 0.2 ? (0.2 - t) * 2 : 0); }, lid, 0.6,
          -0.5, dir);
    else
      LidStroke(
          c, e, [&](double t) { return e.Upper(t); }, lid, wing, wingUp, dir);
  }
  if (h.eyes == Eye::kSquint && !far) {  // crow's feet
    c.Line(Smooth({{e.xo - 0.6, e.yo - 0.4}, {e.xo - 1.9, e.yo - 1}}, false), 0.8);
    c.Line(Smooth({{e.xo - 0.6, e.yo + 0.4}, {e.xo - 1.8, e.yo + 1.2}}, false), 0.8);
  }
  if (h.bags && !far) c.Line(Smooth(Xf(e.LowerPts(0.15, 0.8), 0, 1.1), false), 0.8, DeepOf(skin));
}

inline void Eyes(Canvas& c, const HeadLook& h, bool shut) {
  const char* skin = FaceFill(h);
  const double nearX = kNearEyeX, y = kEyeY;
  if (h.special == Special::kRobot) return;
  if (h.special == Special::kAlien) {
    c.Fill(
        Smooth(
            {{nearX - 3, y - 1.6}, {nearX + 1, y - 2.8}, {nearX + 3, y - 0.6}, {nearX, y + 1.8}}),
        shut ? ShadeOf(skin) : kDark, 1.2);
    if (!shut) c.Dot(nearX + 0.6, y - 1, 0.7, kWhite);
    return;
  }
  const EyeForm f = FormOf(h.eyes);
  OneEye(c, h, f, true, shut);
  OneEye(c, h, f, false, shut);
  if (h.wrinkles)
    c.Line(Smooth({{nearX - 3.8, y + 0.5}, {nearX - 4.4, y + 1.8}}, false), 0.8, DeepOf(skin));
}

// The nose's inner lines: the wing round the nostril, drawn over the face.
inline void Nose(Canvas& c, const HeadLook& h) {
  if (h.special == Special::kRobot || h.special == Special::kAlien || h.special == Special::kMask)
    return;
  const double m = h.special == Special::kBeast ? 3.5 : 0;
  switch (h.nose) {
    case kButton:
      c.Line(Smooth({{11.5 + m, -11.6}, {11.6 + m, -10.5}, {12.6 + m, -10.3}}, false), 1);
      break;
    case kLong:
      c.Line(Smooth({{11.4 + m, -11}, {12 + m, -10.1}, {13.4 + m, -10.1}}, false), 1);
      c.Line(Smooth({{11.2, -16}, {12.6 + m * 0.5, -12.8}}, false), 0.8, DeepOf(FaceFill(h)));
      break;
    case kHooked:
      c.Line(Smooth({{11.8 + m, -11.8}, {11.7 + m, -10.2}, {13 + m, -9.9}}, false), 1);
      c.Line(Smooth({{11.9, -15.6}, {13, -14.6}}, false), 0.8, DeepOf(FaceFill(h)));
      break;
    case kBulb:
      c.Line(Smooth({{12.6 + m, -12.6}, {11.8 + m, -11}, {12.8 + m, -9.9}}, false), 1);
      break;
    case kBroad:
      c.Line(Smooth({{11.6 + m, -12}, {10 + m, -10.9}, {10.6 + m, -9.7}, {12.2 + m, -9.8}}, false),
             1.2);
      c.Dot(12.7 + m, -10.4, 0.55, kDark);
      break;
    case kSnub:
      c.Line(Smooth({{11.4 + m, -11.5}, {11.7 + m, -10.4}, {12.6 + m, -10.5}}, false), 1);
      c.Dot(13.4 + m, -10.5, 0.5, kDark);
      break;
    default:
      c.Line(Smooth({{10.6 + m, -12.6}, {11.6 + m, -10.6}, {12.8 + m, -10.4}}, false), 1);
      break;
  }
  if (h.special == Special::kBeast) c.Dot(15.2 + m, -11.2, 1.4, kDark);
}

// --- Eyebrows: five frames, 1 raised, 2 docile, 3 level, 4 angry, 5 none. Each kind is a
// filled stroke, thick at the inner end; some kinds rest arched or frowning.

struct BrowForm {
  double inner, outer;  // thickness at the inner and outer end
  double arch;          // how far the middle rises
  double peak;          // where the arch is highest (0 outer, 1 inner)
  double frown;         // the inner end lowered at rest (negative: raised)
  double lift;          // the whole brow raised
  bool tufts = false;   // a ragged top edge
  double length = 1;
};

inline BrowForm BrowFormOf(const std::string& kind) {
  if (kind == "EyebrowsThin") return {1.0, 0.45, 1.1, 0.45, -0.1, 0.3};
  if (kind == "EyebrowsHeavy") return {2.6, 2.1, 0.5, 0.5, 0.3, -0.2};
  if (kind == "EyebrowsArched") return {1.5, 0.6, 2, 0.6, -0.2, 0.6};
  if (kind == "EyebrowsAngry") return {2.1, 1.0, 0.3, 0.5, 1.1, 0, false, 1.05};
  if (kind == "EyebrowsBushy") return {2.5, 2, 0.8, 0.5, 0, 0.1, true, 1.1};
  return {1.7, 1.1, 0.9, 0.5, 0, 0};  // Eyebrows
}

inline std::vector<std::string> BrowKinds() {
  return {"Eyebrows",       "EyebrowsThin",  "EyebrowsHeavy",
          "EyebrowsArched", "EyebrowsAngry", "EyebrowsBushy"};
}

inline void OneBrow(Canvas& c, const BrowForm& f, double xo, double xi, double oy, double iy,
                    double arch, double scale) {
  std::vector<Pt> top, bottom;
  const int n = 8;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;  // outer to inner
    const double x = xo + (xi - xo) * t;
    const double y = oy + (iy - oy) * t - arch * EyeLids::Bump(t, f.peak);
    const double th = (f.outer + (f.inner - f.outer) * t) * scale;
    const double rag = f.tufts && i % 2 ? 0.45 * scale : 0;
    top.push_back({x, y - th * 0.55 - rag, rag > 0});
    bottom.push_back({x, y + th * 0.45});
  }
  std::vector<Pt> shape = top;
  shape.front().sharp = true;
  for (size_t i = bottom.size(); i > 0; --i) shape.push_back(bottom[i - 1]);
  shape.back().sharp = true;
  c.Fill(Smooth(shape), kInk, 0);
}

inline Canvas Brows(const std::string& kind, int frame) {
  Canvas c;
  if (frame < 1 || frame >= 5) return c;  // none
  const BrowForm f = BrowFormOf(kind);
  // Inner end (toward the nose) and outer end heights per frame, and the arch each frame adds.
  const double innerY[5] = {0, -19.8, -18.8, -17.6, -16.2};
  const double outerY[5] = {0, -19.2, -17.2, -17.8, -18.8};
  const double archAdd[5] = {0, 0.6, -0.3, 0, -0.4};
  // An angry brow frowns less when the face is raised or docile, and most when angry.
  const double frownAt[5] = {0, 0.4, 0.3, 1, 0.9};
  const double iy = innerY[frame] - f.lift + f.frown * frownAt[frame];
  const double oy = outerY[frame] - f.lift - f.frown * frownAt[frame] * 0.3;
  const double arch = std::max(0.0, f.arch + archAdd[frame]);
  OneBrow(c, f, 8.9 - 5.6 * f.length, 8.9, oy, iy, arch, 1);
  // The far brow, foreshortened beyond the bridge of the nose.
  OneBrow(c, f, 12.3, 10.1, oy + 0.3, iy - 0.1, arch * 0.5, 0.8);
  return c;
}

}  // namespace limbart
