// The arms and legs of the puppet and what is worn on them: thighs (shorts), shins (shoes, bare
// feet), upper arms (sleeves), forearms (wristbands) and hands (gloves). Included by
// make_limb_art.cpp after limb_art_svg.h.
#pragma once

#include <array>
#include <functional>

#include "characters/costume_rules.h"
#include "limb_art_svg.h"

namespace limbart {

// Whether the game shows this limb variant as bare skin (tinted to match the face): the game's
// own rule, asked through the scratch character's civilian look.
inline bool BareSkin(int limb, int variant) {
  // The variant must be stored before the question is asked, because FindFlesh takes only the
  // limb. Each call therefore overwrites that limb's variant in character 0's civilian look and
  // does not put the old one back.
  SetCostumeVariant(0, kCivilian, limb, variant);
  // Only a result of exactly 1 counts as bare; any other value makes the limb take its cloth tone.
  return FindFlesh(0, kCivilian, limb) == 1;
}
// The base fill of a limb drawing: skin for a bare variant, else the look's cloth tone.
inline const char* LimbFill(int limb, int variant, const char* clothFill) {
  // The game's rule alone decides between skin and cloth here. The Surface in the look tables does
  // not enter into it, so a table entry marked kSkin still gets its cloth tone if the game does
  // not call the variant bare.
  return BareSkin(limb, variant) ? kSkin : clothFill;
}

// Boxes in each limb's own space: the joint it hangs from is the origin, the limb runs down +y
// and the figure faces +x. Sub-clips share their limb's box and sit at its origin.
inline constexpr Box kThighBox{-11, -10, 11, 35};
// Wider toward +x and deeper than the leg itself because feet and shoes share this box: the claws
// in Foot reach x 16.2 in side view and y 53.5 in front view, while the shin outline ends at y 46.
inline constexpr Box kShinBox{-11, -5, 18, 54};
inline constexpr Box kBicepBox{-11, -10, 11, 30};
inline constexpr Box kForearmBox{-9, -6, 10, 28};
// The depth leaves room for claws past the fingers. In pose 12 the longest finger has its tip at y
// 18.8, and the claw of glove 5 adds 6, which ends at y 24.8.
inline constexpr Box kHandBox{-11, -4, 15, 27};

// How a costume limb is decorated: the look of cloth, armour or skin laid over the silhouette.
enum class Surface { kSkin, kMuscle, kCloth, kDenim, kTights, kStripes, kArmour, kMetal, kFur };

// --- Silhouettes (w: width factor, view 1 side or 2 front).

inline std::vector<Pt> ThighShape(int view, double w) {
  // Points start at the top left, go down the right side and come back up the left. The front view
  // mirrors itself about x = 0. Any view other than 2 falls through to the side outline.
  if (view == 2) {
    return Xf({{-7, -8},
               {0, -9},
               {7, -8},
               {7.6, 5},
               {6, 18},
               {4.8, 25},
               {4.4, 30},
               {0, 32.5},
               {-4.4, 30},
               {-4.8, 25},
               {-6, 18},
               {-7.6, 5}},
              0, 0, w, 1);
  }
  // The side outline is uneven on purpose of direction: +x is the front of the leg, so the thigh
  // bulges to 8 in front against 7.2 behind, and the knee end sits forward of the joint line.
  return Xf({{-6.6, -8},
             {0, -9},
             {6.6, -8},
             {8, 4},
             {7.2, 15},
             {5.8, 24},
             {5.6, 29},
             {1, 32.5},
             {-4.2, 30.5},
             {-5, 24},
             {-6.4, 12},
             {-7.2, 2}},
            0, 0, w, 1);
}

// The leg from the knee to the ankle; feet are drawn apart (Foot, Shoe) or by FootShape.
inline std::vector<Pt> ShinShape(int view, double w) {
  // The outline runs down to y 46 although the feet start at about y 40, so leg and foot overlap
  // at the ankle and no gap shows between the two separate drawings.
  if (view == 2) {
    return Xf({{-5, -4},
               {0, -5},
               {5, -4},
               {6, 8},
               {5, 20},
               {3.6, 34},
               {3.2, 44},
               {0, 46},
               {-3.2, 44},
               {-3.6, 34},
               {-5, 20},
               {-6, 8}},
              0, 0, w, 1);
  }
  // In side view the calf swells backward, to x -6.6 at y 9, while the front edge stays nearly
  // straight.
  return Xf({{-4.6, -4},
             {0.5, -5},
             {5.4, -3.5},
             {4.8, 8},
             {4.2, 22},
             {3.4, 36},
             {3.6, 44},
             {0, 46},
             {-3.6, 44},
             {-3.2, 36},
             {-5.4, 20},
             {-6.6, 9}},
            0, 0, w, 1);
}

// The foot below the ankle: side view toes forward, front view toes toward the viewer.
// kind 2 flat, 3 on tiptoe (for heels), 4 clawed.
inline std::vector<Pt> FootShape(int view, int kind, double grow = 0) {
  // grow pushes the outline outward, mostly at the sides, toe and sole, so that a boot or shoe
  // made from the same points encloses the foot. Any kind other than 3 gets the flat outline.
  const double g = grow;
  if (view == 2) {
    if (kind == 3)
      return {{-3.6 - g, 40}, {3.6 + g, 40}, {4.4 + g, 49 + g}, {0, 51.5 + g}, {-4.4 - g, 49 + g}};
    return {{-3.8 - g, 41}, {3.8 + g, 41},        {5.6 + g, 47}, {5.2 + g, 50.5 + g},
            {0, 51 + g},    {-5.2 - g, 50.5 + g}, {-5.6 - g, 47}};
  }
  if (kind == 3) {
    return {{-3.4 - g, 39},   {3.4 + g, 40}, {7.5 + g, 46}, {10.5 + g, 49.5 + g},
            S(9 + g, 51 + g), {6, 50 + g},   {-1, 45.5},    {-3.8 - g, 43}};
  }
  // The order of these points matters to Shoe, which replaces the one at index 4, the front of the
  // toe, to make a pointed shoe. Adding or removing a point before it would bend another part of
  // the foot.
  return {{-3.8 - g, 41},   {3.6, 41.5},       {8.5 + g, 45.5},   {12.5 + g, 47.5},
          {13 + g, 50 + g}, S(12 + g, 51 + g), S(-3 - g, 51 + g), {-4.8 - g, 48.5}};
}

// The upper arm hangs from the shoulder at the origin and ends at y 27.5. Sleeve builds its pieces
// from this same outline, so a change here moves the arm and its sleeves together.
inline std::vector<Pt> BicepShape(int view, double w) {
  if (view == 2) {
    return Xf({{-6.8, -3},
               {-3.5, -7.8},
               {3.5, -7.8},
               {6.8, -3},
               {6.2, 8},
               {5, 19},
               {4.4, 25},
               {0, 27.5},
               {-4.4, 25},
               {-5, 19},
               {-6.2, 8}},
              0, 0, w, 1);
  }
  return Xf({{-6.6, -2.5},
             {-3, -7.6},
             {3, -7.6},
             {7, -2.5},
             {6.8, 8},
             {5.2, 20},
             {4.4, 25},
             {0, 27.5},
             {-4.6, 25},
             {-5.4, 17},
             {-6.4, 7}},
            0, 0, w, 1);
}

// There is no view parameter: one outline serves both views of the forearm, and Wristband wraps
// its bands round the same points.
inline std::vector<Pt> ForearmShape(double w) {
  return Xf({{-4.8, -3.5},
             {0, -5},
             {4.6, -3.5},
             {5.6, 5},
             {4, 16},
             {3.2, 22},
             {0, 24.5},
             {-3.2, 22},
             {-3.8, 16},
             {-5.4, 6}},
            0, 0, w, 1);
}

// --- Surfaces: the interior marks that tell one variant from another.

inline void Decorate(Canvas& c, const std::vector<Pt>& shape, Surface s, double top, double bottom,
                     bool front, Rng& rng) {
  // top and bottom are the heights between which marks are placed, and callers keep them inside
  // the outline. front is true for the side view (callers pass view == 1) and moves muscle and
  // tights marks toward +x, the way the figure faces. For a thigh, -4 and 28 give a mid of 12.
  const double mid = (top + bottom) / 2;
  switch (s) {
    // Bare skin gets no marks here; creases such as the knee line are added by the limb's own
    // function.
    case Surface::kSkin:
      break;
    case Surface::kMuscle:
      // The long line follows the muscle on the forward side and ends 5 below the middle, so its
      // length changes with the limb. On a thigh it runs from y 0 through 12 to 17.
      c.Line(
          Smooth({{front ? 4.5 : 2.5, top + 4}, {front ? 2.2 : 0.8, mid}, {1.5, mid + 5}}, false));
      c.Line(Smooth({{-3.5, mid - 2}, {-2.2, mid + 3}}, false), 1);
      break;
    case Surface::kCloth: {
      c.Line(Smooth({{-0.8, top + 1}, {-1.4, mid}, {-0.8, bottom - 2}}, false), 1, kDeep);
      c.Line(Smooth({{2.5, mid - 3}, {1.5, mid + 1}}, false), 1);
      break;
    }
    case Surface::kDenim:
      c.Line(Smooth({{-1.2, top + 1}, {-1.8, mid}, {-1.2, bottom - 2}}, false), 0.9, kDark);
      c.Line(Smooth({{-0.2, top + 1}, {-0.8, mid}, {-0.2, bottom - 2}}, false), 0.6, kDeep);
      c.Line(Across(shape, mid + 4, 1.2), 0.8, kDeep);
      break;
    case Surface::kTights:
      // A closed sliver of white without an outline reads as a shine on tight cloth. It bends
      // toward the front at the middle and tapers off at both ends.
      c.Fill(Smooth({{front ? 3.2 : 1.5, top + 3},
                     {front ? 4.4 : 2.6, mid},
                     {front ? 3 : 1.6, bottom - 4},
                     {front ? 2.2 : 0.8, mid}}),
             kWhite, 0);
      break;
    case Surface::kStripes:
      // The dark fill goes down first without an outline, then its two long edges are inked
      // separately, so the top and bottom ends of the stripe stay open.
      c.Fill(Poly({{-1.8, top}, {0.6, top}, {0.6, bottom - 1}, {-1.8, bottom - 1}}), kDeep, 0);
      c.Line(Smooth({{-1.8, top}, {-1.8, bottom - 1}}, false), 0.9);
      c.Line(Smooth({{0.6, top}, {0.6, bottom - 1}}, false), 0.9);
      break;
    case Surface::kArmour:
      // Plate edges are spaced 8 apart and stop short of the end. A thigh (-4 to 28) gets lines at
      // 1, 9 and 17, since 25 is not below 25; a shin (-1 to 42) gets five, from 4 to 36.
      for (double y = top + 5; y < bottom - 3; y += 8) c.Line(Across(shape, y, 1.6), kDetail);
      c.Fill(Smooth({{-2, top + 2}, {2.5, top + 1}, {3.5, mid}, {-1.5, mid + 1}}), kWhite, 0);
      break;
    case Surface::kMetal: {
      // A white strip toward the front and a dark one toward the back make the limb look like a
      // round tube; the joint line and rivets go on top of both.
      c.Fill(Smooth({{1.6, top + 1}, {3.6, top + 2}, {3.4, bottom - 3}, {1.8, bottom - 2}}), kWhite,
             0);
      c.Fill(Smooth({{-4, top + 2}, {-2.6, top + 2}, {-2.4, bottom - 3}, {-3.8, bottom - 4}}),
             kDeep, 0);
      c.Line(Across(shape, mid, 0), kDetail);
      for (double x : {-2.5, 2.5}) c.Dot(x, mid - 2.5, 0.7, kDark);
      break;
    }
    case Surface::kFur:
      // Five short tufts are spread evenly by height and only their x is random. On a thigh they
      // start at y -2, 5, 12, 19 and 26. This is the one surface that draws from rng.
      for (int i = 0; i < 5; ++i) {
        const double y = top + 2 + (bottom - top - 4) * i / 4.0;
        const double x = rng.Range(-3, 3);
        c.Line(Smooth({{x, y}, {x + 1.2, y + 2.5}}, false), 0.9, kDark);
      }
      break;
  }
}

// --- Limb variants.

struct LimbLook {
  // Picks the marks made by Decorate. It has no say in whether the limb is filled as skin.
  Surface surface;
  double width;  // silhouette width factor
  // Cloth tone for LimbFill, which ignores it when the game calls the variant bare. Shin also uses
  // it directly for its boot shafts.
  const char* fill;
};

// Thigh01-Thigh18: 1-3 and 18 bare (2 and 3 a woman's), 12 metal, the rest clothing.
inline const std::array<LimbLook, 19> kThighLooks = {{
    {Surface::kSkin, 1, kLight},      {Surface::kMuscle, 1, kLight},
    {Surface::kSkin, 0.94, kLight},   {Surface::kSkin, 1.04, kLight},
    {Surface::kCloth, 1.02, kLight},  {Surface::kDenim, 1.03, kLight},
    {Surface::kTights, 1, kLight},    {Surface::kStripes, 1, kLight},
    {Surface::kCloth, 1.1, kPale},    {Surface::kArmour, 1.08, kLight},
    {Surface::kTights, 0.95, kPale},  {Surface::kFur, 1.06, kLight},
    {Surface::kMetal, 1.05, kPale},   {Surface::kDenim, 1.08, kPale},
    {Surface::kStripes, 1.02, kPale}, {Surface::kCloth, 1.15, kLight},
    {Surface::kArmour, 1, kPale},     {Surface::kTights, 1.02, kWhite},
    {Surface::kMuscle, 1.1, kLight},
}};

// Layers go on from back to front: silhouette, shade along the rear edge, surface marks, knee
// line, knee pad. variant indexes the table without a check, so it must lie between 0 and 18.
inline Canvas Thigh(int variant, int view) {
  const LimbLook& look = kThighLooks[static_cast<size_t>(variant)];
  // The seed comes only from the variant and the view, so a drawing's random marks do not depend
  // on which others were made before it. Variant 3 gives 94 for the side and 95 for the front.
  Rng rng(static_cast<std::uint32_t>(variant * 31 + view));
  const auto shape = ThighShape(view, look.width);
  // The right limb stands for both sides when the skin rule is asked.
  const char* fill = LimbFill(kRightThigh, variant, look.fill);
  Canvas c;
  c.Fill(Smooth(shape), fill);
  if (view == 1)
    c.Fill(Smooth({{-6.2, 0}, {-4.6, 4}, {-4.4, 26}, {-5.6, 22}, {-6.5, 10}}), ShadeOf(fill), 0);
  // The marks stop at y 28 to leave the knee, which ends at 32.5, free for the crease or pad drawn
  // next.
  Decorate(c, shape, look.surface, -4, 28, view == 1, rng);
  // The knee crease goes by the surface in the table, not by the fill, so it appears on the
  // variants marked as skin or muscle. In side view it moves forward to where the kneecap is.
  if (look.surface == Surface::kSkin || look.surface == Surface::kMuscle) {
    c.Line(
        Smooth(
            {{view == 1 ? 2.8 : -2, 26.5}, {view == 1 ? 4.6 : 0, 25.5}, {view == 1 ? 5.2 : 2, 27}},
            false),
        1);
  }
  if (variant == 10 || variant == 16)
    c.Fill(Smooth(EllipsePts(view == 1 ? 3.8 : 0, 26.5, 3.4, 3.2)), kPale, kFine);
  return c;
}

// Shin01-Shin23: 1, 2 and 23 bare; 2, 15, 16, 17 and 21 draw their own foot; 15 metal; 22 and
// 23 end in the clawed foot their Foot shows.
inline const std::array<LimbLook, 24> kShinLooks = {{
    {Surface::kSkin, 1, kLight},      {Surface::kSkin, 1, kLight},
    {Surface::kSkin, 0.92, kLight},   {Surface::kCloth, 1.05, kLight},
    {Surface::kDenim, 1.06, kLight},  {Surface::kTights, 1, kLight},
    {Surface::kStripes, 1, kLight},   {Surface::kCloth, 1.15, kPale},
    {Surface::kArmour, 1.05, kLight}, {Surface::kTights, 0.95, kPale},
    {Surface::kDenim, 1.1, kPale},    {Surface::kCloth, 1.2, kLight},
    {Surface::kStripes, 1.04, kPale}, {Surface::kFur, 1.05, kLight},
    {Surface::kCloth, 1, kWhite},     {Surface::kMetal, 1.05, kPale},
    {Surface::kCloth, 1.08, kLight},  {Surface::kArmour, 1.06, kPale},
    {Surface::kTights, 1.02, kWhite}, {Surface::kCloth, 1.3, kLight},
    {Surface::kDenim, 1, kLight},     {Surface::kArmour, 1.1, kLight},
    {Surface::kFur, 1.12, kLight},    {Surface::kMuscle, 1.05, kLight},
}};

// Listed variants get their foot inside Shin, under the leg. Variants 22 and 23 are left out
// because their clawed foot is a drawing made by Foot. Adding a variant here also means choosing
// its foot kind and growth in Shin.
inline bool ShinHasOwnFoot(int variant) {
  return variant == 2 || variant == 15 || variant == 16 || variant == 17 || variant == 21;
}

// Draws the foot first when the variant has its own, then the leg over it, so the leg's outline
// covers the top edge of the foot. variant must lie between 0 and 23, as it indexes the table
// unchecked.
inline Canvas Shin(int variant, int view) {
  const LimbLook& look = kShinLooks[static_cast<size_t>(variant)];
  Rng rng(static_cast<std::uint32_t>(variant * 37 + view));
  const auto shape = ShinShape(view, look.width);
  const char* fill = LimbFill(kRightShin, variant, look.fill);
  Canvas c;
  if (ShinHasOwnFoot(variant)) {
    // The foot is part of the drawing: a woman's pointed foot, metal, or built-in boots.
    const int kind = variant == 2 ? 3 : 2;
    // Variant 2 is a bare foot and keeps its natural size. The others stand for footwear or metal
    // and are drawn 0.8 larger, which in side view takes the toe from x 13 to 13.8.
    const double grow = variant == 2 ? 0 : 0.8;
    c.Fill(Smooth(FootShape(view, kind, grow)), fill, kOutline);
    if (variant == 15) c.Line(Across(FootShape(view, kind, grow), 46, 0.5), kDetail);
    // These two variants use the flat foot, whose outline has eight points from the side and seven
    // from the front. Both pass the size test, so the view decides which sole is drawn.
    if (variant == 16 || variant == 21)
      c.Fill(Poly(FootShape(view, kind, grow).size() > 6 && view == 1
                      ? std::vector<Pt>{{-3.8, 50}, {13, 50}, {13, 52}, {-3.8, 52}}
                      : std::vector<Pt>{{-5.6, 50}, {5.6, 50}, {5.6, 52}, {-5.6, 52}}),
             kDark, 1);
  }
  c.Fill(Smooth(shape), fill);
  if (view == 1)
    c.Fill(Smooth({{-5.8, 6}, {-4.2, 12}, {-3, 38}, {-4.6, 30}, {-6, 16}}), ShadeOf(fill), 0);
  // Marks end at y 42, just above the ankle, so they do not run into the foot.
  Decorate(c, shape, look.surface, -1, 42, view == 1, rng);
  if (variant == 9 || variant == 18 || variant == 22) {
    c.Fill(Smooth({{-4.5, -1}, {5, -1.5}, {5.2, 12}, {0, 14}, {-4.8, 12}}), kPale,
           kFine);  // knee guard
  }
  // A pale guard over the lower leg, set 1.4 outside the outline so that it stands clear of the
  // leg on both sides.
  if (variant == 17) c.Fill(Smooth(Wrap(shape, 18, 44, 1.4)), kPale, kFine);
  // The boot shaft is laid over the finished shin from y 14 to 45, low enough to overlap the foot
  // drawn earlier. It must come after Decorate, or the surface marks would run across the boot.
  if (variant == 16 || variant == 21) {
    c.Fill(Smooth(Wrap(shape, 14, 45, 1.2, -1, 0)), look.fill, kFine);
    c.Line(Across(shape, 18, 0.8), kDetail);
  }
  return c;
}

// The bare foot: kind 1 none, 2 flat, 3 on tiptoe, 4 clawed.
inline Canvas Foot(int kind, int view) {
  Canvas c;
  // Kind 1 and anything out of range give an empty canvas, which is the normal answer for a leg
  // that shows no separate foot.
  if (kind < 2 || kind > 4) return c;
  // A clawed foot is the flat one grown by 0.6, with the claws added below.
  const auto shape = FootShape(view, kind == 4 ? 2 : kind, kind == 4 ? 0.6 : 0);
  c.Fill(Smooth(shape), kSkin, kFine + 0.5);  // the bare foot takes the skin's tint
  if (view == 1) {
    // The comma joins both toe lines into one statement under the if; splitting them without
    // braces would draw the second line on each kind of foot.
    if (kind == 2)
      c.Line(Smooth({{9.5, 46.5}, {10.2, 49}}, false), 1),
          c.Line(Smooth({{7.2, 46}, {8, 49.2}}, false), 1);
    if (kind == 3) c.Line(Smooth({{7.5, 47.5}, {8.5, 50}}, false), 1);
    if (kind == 4) {
      // Each claw starts on the toe and curves forward and down past the sole. The last one, at x
      // 13, ends at x 16.2 and y 53.2, which is why the shin's box is so wide.
      for (double x : {6.0, 9.5, 13.0})
        c.Fill(Poly({{x - 1.2, 49.6}, {x + 2.6, 50.6}, S(x + 3.2, 53.2), {x + 0.2, 51.6}}), kWhite,
               1.2);
    }
  } else {
    // Seen from the front the three toes are evenly spaced, and the same positions carry either
    // claws or short lines between the toes.
    for (double x : {-2.5, 0.0, 2.5}) {
      if (kind == 4)
        c.Fill(Poly({{x - 1.2, 50}, {x + 1.2, 50}, S(x, 53.5)}), kWhite, 1.2);
      else
        c.Line(Smooth({{x, 48.5}, {x, 50.5}}, false), 1);
    }
  }
  return c;
}

// --- Upper arms and forearms.

// Bicep01-Bicep17: 1-3 and 17 bare (1 a woman's, 2 a man's), 8 metal.
inline const std::array<LimbLook, 18> kBicepLooks = {{
    {Surface::kSkin, 1, kLight},
    {Surface::kSkin, 0.92, kLight},
    {Surface::kMuscle, 1, kLight},
    {Surface::kMuscle, 1.12, kLight},
    {Surface::kCloth, 1.04, kLight},
    {Surface::kTights, 1, kLight},
    {Surface::kStripes, 1.02, kLight},
    {Surface::kArmour, 1.08, kPale},
    {Surface::kMetal, 1.06, kPale},
    {Surface::kCloth, 1.14, kPale},
    {Surface::kFur, 1.08, kLight},
    {Surface::kTights, 0.96, kWhite},
    {Surface::kDenim, 1.05, kLight},
    {Surface::kArmour, 1.02, kLight},
    {Surface::kCloth, 1.2, kLight},
    {Surface::kStripes, 1.06, kPale},
    {Surface::kTights, 1.04, kPale},
    {Surface::kSkin, 0.88, kLight},
}};

// Built like Thigh, with the shoulder cap line added before the surface marks. variant must lie
// between 0 and 17, as it indexes the table unchecked.
inline Canvas Bicep(int variant, int view) {
  const LimbLook& look = kBicepLooks[static_cast<size_t>(variant)];
  Rng rng(static_cast<std::uint32_t>(variant * 41 + view));
  const auto shape = BicepShape(view, look.width);
  const char* fill = LimbFill(kRightShoulder, variant, look.fill);
  Canvas c;
  c.Fill(Smooth(shape), fill);
  if (view == 1)
    c.Fill(Smooth({{-5.8, 2}, {-4.2, 6}, {-3.6, 23}, {-5, 17}, {-6, 8}}), ShadeOf(fill), 0);
  // The line takes its tone from the fill in use, so it suits skin as well as cloth.
  c.Line(Smooth({{-4.6, -1}, {0, 1.8}, {4.8, -0.6}}, false), 1, DeepOf(fill));  // the shoulder cap
  // Marks begin at y 2, just below the lowest point of the cap line at 1.8, so the two do not
  // cross.
  Decorate(c, shape, look.surface, 2, 24, view == 1, rng);
  // The shoulder plate is laid on last and hides the cap line and the top of the limb. Its rivets
  // for variant 8 have to follow it to be seen.
  if (variant == 8 || variant == 14) c.Fill(Smooth(EllipsePts(0, -1.5, 7.6, 6.6)), kPale, kOutline);
  if (variant == 8) c.Dot(-3, -2, 0.8, kDark).Dot(3, -2, 0.8, kDark).Dot(0, 2.5, 0.8, kDark);
  return c;
}

// Forearm01-Forearm09: 1, 2 and 9 bare, 5 metal.
inline const std::array<LimbLook, 10> kForearmLooks = {{
    {Surface::kSkin, 1, kLight},
    {Surface::kSkin, 1, kLight},
    {Surface::kMuscle, 1.1, kLight},
    {Surface::kCloth, 1.06, kLight},
    {Surface::kArmour, 1.08, kPale},
    {Surface::kMetal, 1.08, kPale},
    {Surface::kTights, 1, kLight},
    {Surface::kStripes, 1.04, kLight},
    {Surface::kFur, 1.06, kLight},
    {Surface::kSkin, 0.9, kLight},
}};

// One drawing per variant, with no view: the seed leaves the view out and Decorate is told to
// place its marks as for the side view. variant must lie between 0 and 9.
inline Canvas Forearm(int variant) {
  const LimbLook& look = kForearmLooks[static_cast<size_t>(variant)];
  Rng rng(static_cast<std::uint32_t>(variant * 43));
  const auto shape = ForearmShape(look.width);
  const char* fill = LimbFill(kRightForearm, variant, look.fill);
  Canvas c;
  c.Fill(Smooth(shape), fill);
  c.Fill(Smooth({{-4.4, 2}, {-3.2, 6}, {-2.6, 20}, {-3.6, 15}, {-4.6, 8}}), ShadeOf(fill), 0);
  Decorate(c, shape, look.surface, 1, 21, true, rng);
  if (variant == 4)
    c.Fill(Smooth(Wrap(shape, 4, 20, 1.2, 0, 0)), kPale, kFine),
        c.Line(Across(shape, 12, 0.6), kDetail);
  if (variant == 5) c.Dot(0, 2, 1.6, kLight, 1.2);
  return c;
}

// --- Clothing laid over the limbs.

// A hem that ends a piece: straight, wavy, torn or flared.
enum class Hem { kStraight, kCurved, kTorn, kFlared };

inline void Cover(Canvas& c, const std::vector<Pt>& shape, double y1, double y2, const char* fill,
                  Hem hem = Hem::kCurved, double out = 0.8, double outline = kOutline) {
  // Wrap supplies the part of the outline between y1 and y2, moved outward by out so the cloth
  // sits outside the limb. Only the curved hem asks for a sag of 1.2; the other hems begin
  // straight and may be reshaped below.
  std::vector<Pt> p = Wrap(shape, y1, y2, out, 0, hem == Hem::kCurved ? 1.2 : 0);
  // Nothing is drawn when the span gives no points. The torn hem's search for its left and right
  // ends also relies on having some.
  if (p.empty()) return;
  if (hem == Hem::kFlared) {
    // Only points level with the hem or below it are spread, so the piece keeps its fit higher up.
    // A hem corner at x 4 moves out to 5.4.
    for (Pt& q : p) {
      if (q.y > y2 - 0.5) q.x *= 1.35;
    }
  }
  if (hem == Hem::kTorn) {
    // Replace the bottom middle point with a row of teeth.
    double xl = 1e9, xr = -1e9;
    // Finds how far the hem reaches to the left and right, so the teeth can be spaced to the width
    // of the limb.
    for (const Pt& q : p) {
      if (q.y > y2 - 0.5) xl = std::min(xl, q.x), xr = std::max(xr, q.x);
    }
    std::vector<Pt> torn;
    for (const Pt& q : p) {
      // Hem points flagged sharp are kept as corners, and one that is not gives way to four teeth.
      if (q.y > y2 - 0.5 && !q.sharp) {
        // Counting down places the teeth from right to left, the way the outlines here cross their
        // bottom edge; the other order would make the outline cross itself. With ends at -5 and 5
        // the teeth fall at x 3.8, 1.8, -0.2 and -2.2, alternately 0.6 above the hem and 2.2 below
        // it.
        for (int i = 4; i >= 1; --i) {
          const double x = xl + (xr - xl) * i / 5;
          torn.push_back(S(x + 0.8, y2 + ((i % 2) ? 2.2 : -0.6)));
        }
        continue;
      }
      torn.push_back(q);
    }
    p = torn;
  }
  c.Fill(Smooth(p), fill, outline);
}

// Decorations shared by sleeves, wristbands and shorts: a band of darker cloth, stripes, studs.
inline void Band(Canvas& c, const std::vector<Pt>& shape, double y1, double y2, const char* fill) {
  // The fine outline marks this as trim, so it should be drawn after the piece it decorates or the
  // piece will cover it.
  c.Fill(Smooth(Wrap(shape, y1, y2, 0.9, 0.6, 0.6)), fill, kFine);
}

inline void Flames(Canvas& c, double cx, double top, double bottom, double half, Rng& rng) {
  // Builds one closed outline: up and down through the tongues from left to right, then back along
  // a rounded base. cx and half set the middle and half width; top is the smaller y, since y grows
  // downward.
  std::vector<Pt> outer;
  const int tongues = 4;
  outer.push_back({cx - half, bottom});
  for (int i = 0; i < tongues; ++i) {
    // The tongues sit at the middle of four equal slots. With cx 0 and half 8 they stand at x -6,
    // -2, 2 and 6, each with a dip 1 to its left.
    const double x = cx - half + (2 * half) * (i + 0.5) / tongues;
    outer.push_back({x - half / tongues * 0.5, bottom - (bottom - top) * 0.45});
    // The tip wanders by up to 0.8 sideways and stops somewhere in the top 30 percent of the
    // height. For shorts 17, from -2 to 14, tips fall between -2 and 2.8 and the dips lie at 6.8.
    outer.push_back(S(x + rng.Range(-0.8, 0.8), top + rng.Range(0, (bottom - top) * 0.3)));
  }
  outer.push_back({cx + half, bottom - (bottom - top) * 0.4});
  outer.push_back({cx + half * 0.8, bottom + 1.5});
  outer.push_back({cx, bottom + 2.4});
  c.Fill(Smooth(outer), kLight, kFine);
  // The inner flame is fixed and unlined. It starts halfway up at most on its left side, so it
  // stays inside the random outer one.
  c.Fill(Smooth({{cx - half * 0.5, bottom},
                 {cx - half * 0.2, top + (bottom - top) * 0.5},
                 S(cx + half * 0.1, top + (bottom - top) * 0.35),
                 {cx + half * 0.45, bottom - 1},
                 {cx, bottom + 1}}),
         kWhite, 0);
}

// Sleeve 1-23 on an upper arm (11 fire).
inline Canvas Sleeve(int v, int view) {
  Canvas c;
  // A number outside the range means no sleeve and gives an empty canvas.
  if (v < 1 || v > 23) return c;
  // The width is a fixed 1.04 and not that of a Bicep variant, so one sleeve drawing serves them
  // all.
  const auto shape = BicepShape(view, 1.04);
  Rng rng(static_cast<std::uint32_t>(v * 53 + view));
  // How far down the arm each sleeve reaches, indexed by its number. 27 is a full sleeve, as the
  // arm ends at 27.5. The entries for 7, 11 and 17 are not used, because those return before the
  // length matters.
  const double len[24] = {0,  10, 5,  27, 14, 27, 8,  12, 20, 4,  27, 0,
                          10, 27, 18, 6,  27, 12, 27, 9,  16, 27, 3,  27};
  const double y2 = len[v];
  if (v == 11) {
    Flames(c, 0.5, -12, 6, 7, rng);
    return c;
  }
  // Returns early, so no cloth is drawn over the shoulder and the upper arm shows above and below
  // the band.
  if (v == 7 || v == 17) {  // an armband only
    Band(c, shape, 9, 14, kPale);
    if (v == 17) c.Dot(0, 11.5, 1.3, kWhite, 1);
    return c;
  }
  const Hem hem =
      (v == 12 || v == 19) ? Hem::kTorn : (v == 2 || v == 15 ? Hem::kFlared : Hem::kCurved);
  // Starting at -8.6, above the arm's highest point at -7.8, takes in the whole shoulder. Every
  // third sleeve is pale, the rest light.
  Cover(c, shape, -8.6, y2, v % 3 == 0 ? kPale : kLight, hem, 1);
  c.Line(Smooth({{-4.6, -1}, {0, 1.6}, {4.6, -0.6}}, false), 1, kDeep);
  if (v == 4 || v == 20)
    c.Line(Across(shape, y2 - 3, 1.1), kDetail), c.Line(Across(shape, y2 - 1.5, 1.1), 0.8);
  if (v == 5 || v == 21) {
    // Both sleeves are 27 long, so the stripes start at 4, 10, 16 and 22 and each is 2.4 deep.
    // Stopping 2 short of the end keeps a stripe off the hem.
    for (double y = 4; y < y2 - 2; y += 6) Band(c, shape, y, y + 2.4, kDeep);
  }
  if (v == 13 || v == 18) Band(c, shape, y2 - 3, y2, kPale);
  if (v == 3 || v == 10 || v == 16) {
    // The pad is drawn over the sleeve and is wider than the arm. For 16 it is 1.5 wider still, to
    // carry the row of spikes that follows.
    c.Fill(Smooth(EllipsePts(0.2, -2.2, 8.4 + (v == 16 ? 1.5 : 0), 6)), kPale, kOutline);  // pad
    if (v == 16) {
      for (double x : {-4.5, 0.0, 4.5})
        c.Fill(Poly({{x - 1.6, -6.5}, {x + 1.6, -6.5}, S(x, -11.5)}), kWhite, 1.2);
    }
    if (v == 10) {
      // The fringe fans out slightly, because each strand's lower end is moved 5 percent further
      // from the middle.
      for (double x = -6; x <= 6; x += 2.4) c.Line(Smooth({{x, 3}, {x * 1.05, 7}}, false), 1.2);
    }
  }
  if (v == 8 || v == 22) c.Dot(3, 6, 1.4, kWhite, 1);
  if (v == 14) c.Line(Smooth({{-3.5, 2}, {1, 10}, {-2, 16}}, false), 1, kDeep);
  return c;
}

// Wristband 1-24 on a forearm (13 fire).
inline Canvas Wristband(int v) {
  Canvas c;
  if (v < 1 || v > 24) return c;
  const auto shape = ForearmShape(1.04);
  Rng rng(static_cast<std::uint32_t>(v * 59));
  // Numbers eight apart share a design, so each of the eight comes three times in 1 to 24: 1, 9
  // and 17 are all wrist bands. Tests on v inside a case tell the three apart.
  switch (v % 8) {
    case 1:  // a band at the wrist
      // Band 1 runs from y 15 to 21 in the light tone. 9 and 17 start 2 higher, and only 17 is
      // pale, with a line across it.
      Band(c, shape, 15 + (v > 8 ? -2 : 0), 21, v > 16 ? kPale : kLight);
      if (v == 17) c.Line(Across(shape, 18, 0.5), 1);
      break;
    case 2:  // a long cuff
      Cover(c, shape, 8, 22, kLight, Hem::kStraight, 1.1, kFine);
      c.Line(Across(shape, 10, 0.8), 1);
      // 10 and 18 add pairs of studs at y 13, 16 and 19; 2 stays plain.
      if (v > 8) {
        for (double y = 13; y < 21; y += 3) c.Dot(-1.8, y, 0.6, kDark).Dot(1.8, y, 0.6, kDark);
      }
      break;
    case 3:  // a bracelet or a watch
      Band(c, shape, 18.4, 20.2, kWhite);
      // 3 and 19 get a dial at the forward edge of the strap, and 11 is the bracelet without one.
      if (v != 11) c.Fill(Smooth(EllipsePts(3.4, 19.2, 2.2, 2.2, 6)), kWhite, 1.2);
      break;
    case 4:  // a bracer
      Cover(c, shape, 3, 21, kPale, Hem::kStraight, 1.3, kFine);
      for (double y = 7; y < 20; y += 4.5) c.Line(Across(shape, y, 0.4), 1);
      break;
    case 5:  // wrapped bandages
      // 13 falls in this group by its number but is fire, so it leaves the switch before the
      // bandage is drawn. 5 and 21 are the real bandages.
      if (v == 13) {
        Flames(c, 0, 4, 20, 5.5, rng);
        break;
      }
      Cover(c, shape, 9, 21.5, kWhite, Hem::kStraight, 0.9, kFine);
      // The wraps slope, lower on the left than on the right, and repeat each 2.6 from y 10, which
      // gives five of them.
      for (double y = 10; y < 21; y += 2.6)
        c.Line(Smooth({{-3.6, y + 1.6}, {3.6, y}}, false), 0.8, kDeep);
      break;
    case 6:  // a studded band
      Band(c, shape, 14, 21, kPale);
      for (double x = -2.4; x <= 2.4; x += 2.4) {
        c.Fill(Poly({{x - 1, 18.4}, {x + 1, 18.4}, S(x, 15.8)}), kWhite, 0.8);
      }
      break;
    case 7:  // the end of a long sleeve
      // Starting at -5, the top of the forearm, lets the cloth cover it from the elbow down and
      // meet a long sleeve above.
      Cover(c, shape, -5, 20, v > 8 ? kPale : kLight, Hem::kCurved, 0.9);
      Band(c, shape, 16.5, 20.5, kLight);
      break;
    // Takes the numbers that divide by eight: 8, 16 and 24.
    default:  // a flared gauntlet cuff
      Cover(c, shape, 11, 22, kPale, Hem::kStraight, 1, kFine);
      c.Fill(Smooth({{-6.2, 10}, {0, 12}, {7, 9.5}, {4.4, 15}, {0, 16}, {-4.2, 15}}), kLight,
             kFine);
      break;
  }
  return c;
}

// Shorts 1-25 on a thigh (5, 6 and 8 a woman's skirts, 17 fire).
inline Canvas Shorts(int v, int view) {
  Canvas c;
  if (v < 1 || v > 25) return c;
  // The width is fixed at 1.04, so the same shorts are laid over each thigh variant.
  const auto shape = ThighShape(view, 1.04);
  Rng rng(static_cast<std::uint32_t>(v * 61 + view));
  if (v == 17) {
    Flames(c, 0, -2, 14, 8, rng);
    return c;
  }
  // Three skirt lengths, 12, 18 and 24, made from the thigh outline with a larger gap of 1.4 and a
  // flared hem. The fold lines spread the same way: one starts at x 1.5 and ends at 3.
  if (v == 5 || v == 6 || v == 8) {  // skirts flare away from the leg
    const double y2 = v == 5 ? 12 : v == 6 ? 18 : 24;
    Cover(c, shape, -9, y2, kLight, Hem::kFlared, 1.4);
    for (double x : {-2.5, 2.5}) c.Line(Smooth({{x * 0.6, 0}, {x * 1.2, y2 - 1}}, false), 1, kDeep);
    return c;
  }
  // Hem height for each number. The zeros at 5, 6, 8 and 17 belong to the skirts and the fire,
  // which have returned already.
  const double len[26] = {0,  3,  8, 12, 18, 0,  0, 24, 0,  16, 6,  20, 10,
                          14, 22, 4, 26, 0,  12, 9, 15, 18, 2,  10, 14, 21};
  const Hem hem = (v == 13 || v == 21) ? Hem::kTorn : Hem::kCurved;
  // Begins at y -9, the top of the thigh outline, so the hip is covered. Odd numbers are light and
  // even ones pale.
  Cover(c, shape, -9, len[v], v % 2 ? kLight : kPale, hem, 1);
  if (v == 9 || v == 24 || v == 14) {  // a side pocket
    c.Fill(Poly({{-5.5, 4}, {-1, 4}, {-1, 10}, {-5.5, 10}}), kShade, kDetail);
  }
  // The trim takes up the last 3 of the leg, whatever its length: 9 to 12 on number 3, 17 to 20 on
  // number 11.
  if (v == 3 || v == 11 || v == 19) Band(c, shape, len[v] - 3, len[v], kShade);
  if (v == 10 || v == 20) {
    for (double x : {-3.0, 0.5})
      c.Line(Smooth({{x, -6}, {x + 0.4, len[v] - 1}}, false), 1.6, kDeep);
  }
  // The holster hangs at the rear edge, crossing the strap and reaching y 16. Both of these shorts
  // end at y 10, so most of it lies against the thigh below the hem.
  if (v == 12 || v == 23) {  // a holster strap
    Band(c, shape, 8, 11, kDeep);
    c.Fill(Poly({{-7.5, 6}, {-3.5, 6}, {-3.2, 16}, {-7.2, 16}}), kShade, kDetail);
  }
  if (v == 18 || v == 25) {  // a knee pad below the leg
    // Placed at the same height as the knee pads in Thigh, well below the hems at 12 and 21.
    c.Fill(Smooth(EllipsePts(view == 1 ? 3.6 : 0, 26.5, 4, 3.6)), kPale, kFine);
  }
  if (v == 7 || v == 22) c.Line(Across(shape, len[v] - 2.5, 1.0), kDetail);
  return c;
}

// Shoe 1-26 on a shin. 1 and 2 heels over the tiptoe foot; 8 (fire), 9, 15-18, 20, 25 and 26
// leave the foot bare; the rest cover it.
inline Canvas Shoe(int v, int view) {
  Canvas c;
  if (v < 1 || v > 26) return c;
  // The leg outline is the guide for shafts, bands and wraps. The foot has its own outline and is
  // made in the shoe lambda.
  const auto leg = ShinShape(view, 1.04);
  Rng rng(static_cast<std::uint32_t>(v * 67 + view));
  const bool side = view == 1;
  // toe is the forward end of the sole in side view. The front view has a fixed width and ignores
  // it, so callers can pass 0 there.
  auto sole = [&](double thick, double toe) {
    if (side)
      c.Fill(Poly({{-4.8, 50.2}, {toe, 50.2}, {toe, 50.2 + thick}, {-4.8, 50.2 + thick}}), kDark,
             kFine);
    else
      c.Fill(Poly({{-5.8, 50.2}, {5.8, 50.2}, {5.8, 50.2 + thick}, {-5.8, 50.2 + thick}}), kDark,
             kFine);
  };
  // upTo is the height of the shoe's top. As y grows downward, a smaller number means a taller
  // boot.
  auto shoe = [&](double upTo, const char* fill, bool pointed) {
    // Grown by 1.1, more than the 0.6 of the clawed foot, so the shoe encloses the bare foot
    // beneath it.
    std::vector<Pt> foot = FootShape(view, 2, 1.1);
    // Index 4 is the front of the toe in the flat side outline. Moving it from (14.1, 51.1) to
    // (15.5, 49.5) draws the toe out to a point.
    if (pointed && side) foot[4] = {15.5, 49.5};
    c.Fill(Smooth(foot), fill, kOutline);
    // The shaft runs down to y 45 so that it overlaps the foot, whose top is at about 41. From 42
    // on the shoe is too low to need one.
    if (upTo < 42) Cover(c, leg, upTo, 45, fill, Hem::kStraight, 1.3);
  };
  switch (v) {
    case 1:
    case 2: {  // heels: a strap over the tiptoe foot, a sole and a heel
      if (side) {
        // The heel ends at y 52.5, below the ball of the tiptoe foot at 51. It is drawn only from
        // the side, where it can be seen.
        c.Fill(Poly({{-3.6, 43}, {-1.6, 43}, {-2.4, 52.5}, {-3.2, 52.5}}), kDark, 1.2);
        c.Fill(Smooth({{5, 47}, {10.5, 49.5}, S(9.2, 51.8), {5.4, 50.6}}), kLight, kFine);
        if (v == 1)
          c.Fill(Smooth({{-3.8, 38}, {3.6, 38.5}, {3.8, 41}, {-3.9, 40.5}}), kLight, kFine);
      } else {
        c.Fill(Smooth({{-4.4, 47}, {4.4, 47}, {4.8, 50.5}, {-4.8, 50.5}}), kLight, kFine);
      }
      break;
    }
    case 8: {
      Flames(c, side ? 4 : 0, 30, 48, side ? 8 : 6, rng);
      break;
    }
    case 9:
    case 20: {  // sandals and flip-flops
      // The sole goes down first and the straps over it, with no upper, so the bare foot shows
      // between them. Only 9 has the second strap round the ankle.
      sole(1.6, 13.5);
      c.Line(side ? Smooth({{2, 42.5}, {6, 47}, {9, 49.5}}, false)
                  : Smooth({{-3.5, 45}, {0, 48.5}, {3.5, 45}}, false),
             1.4);
      if (v == 9)
        c.Line(side ? Smooth({{-3.6, 44}, {3.4, 43.5}}, false)
                    : Smooth({{-3.6, 43}, {3.6, 43}}, false),
               1.4);
      break;
    }
    case 15:
    case 26:  // anklets, ankle wraps
      Band(c, leg, 38, 42.5, v == 15 ? kWhite : kPale);
      if (v == 26) c.Line(Across(leg, 40, 0.6), 0.8);
      break;
    case 16:  // leg warmers
      Cover(c, leg, 20, 44, kLight, Hem::kStraight, 1.6, kFine);
      // Ribs run round the leg each 3 from y 24 to 42, inside the warmer's own span of 20 to 44.
      for (double y = 24; y < 43; y += 3) c.Line(Across(leg, y, 0.6, 1.2), 0.8, kDeep);
      break;
    case 17:
    case 25:  // shin guards, spats
      // The plate lies forward of the middle to follow the shin bone. It is drawn the same way in
      // both views.
      c.Fill(Smooth({{1, 2}, {5.8, 3}, {5.4, 38}, {2, 42}, {-0.8, 30}}), kPale, kFine);
      if (v == 25) Band(c, leg, 36, 44, kLight);
      break;
    case 18:  // bandage wraps round the foot's arch
      c.Fill(Smooth(Wrap(leg, 36, 44, 1)), kWhite, kFine);
      for (double y = 37; y < 44; y += 2.4) c.Line(Across(leg, y, 0.6), 0.8, kDeep);
      break;
    default: {
      // Covered feet: sneakers, shoes and boots of several heights.
      const double heights[27] = {0,  0, 0, 40, 24, 41, 10, 34, 0,  0,  16, 41, 30, 4,
                                  38, 0, 0, 0,  0,  20, 0,  12, 41, 28, 42, 0,  0};
      // Height of the shoe's top, from 4 on the tall boot 13 to 42 on 24, which gets no shaft at
      // all. The zeros belong to numbers that have a case of their own above.
      const double up = heights[v];
      const bool pointed = v == 11 || v == 19 || v == 22;
      shoe(up, v % 3 == 0 ? kPale : kLight, pointed);
      if (v == 3 || v == 24 || v == 14) {  // laces
        // Three laces step forward and down along the instep in side view, and straight down in
        // front view.
        for (double t = 0; t < 3; ++t)
          c.Line(side ? Smooth({{3 + t * 1.8, 43 + t * 1.3}, {5 + t * 1.8, 42 + t * 1.3}}, false)
                      : Smooth({{-2, 43 + t * 2}, {2, 44 + t * 2}}, false),
                 1);
      }
      sole(v == 12 || v == 23 ? 2.6 : 1.6, side ? 14.2 : 0);
      // Only boots reaching above y 30 get a rim. It must follow the shaft made by the shoe
      // lambda, which would otherwise cover it.
      if (up < 30) Band(c, leg, up, up + 2.5, kPale);
      if (v == 6 || v == 13 || v == 21) {  // a hero's boot top with a V
        // All the points hang from the boot's top, so the V moves with it. On boot 6, whose top is
        // at 10, the V dips from about 9 at the sides to 15 at its upper edge.
        c.Fill(Poly({{-6.2, up - 1},
                     {0, up + 5},
                     {6.2, up - 1.5},
                     {5.6, up + 2.5},
                     {0, up + 8},
                     {-5.6, up + 2.5}}),
               kLight, kFine);
      }
      if (v == 10)
        c.Fill(Poly({{-4, 49.5}, {-1.5, 49.5}, {-1.5, 53}, {-4, 53}}), kDark, 1);  // riding heel
      break;
    }
  }
  return c;
}

// --- Hands.

// One of the twelve hand drawings as parts, back to front; tips are the finger ends (claws).
struct HandPose {
  // Part 0 is the palm or the body of the fist. A pose with more than four parts keeps its
  // separate fingers at 1 to 4 and the thumb after them, an order DrawHandParts and the fingerless
  // glove rely on.
  std::vector<std::vector<Pt>> parts;
  // Finished path text for finger creases, drawn as it is after the parts.
  std::vector<std::string> lines;
  // Hand and Glove grow a claw or nail from each of these, all pointing along tipAngle.
  std::vector<Pt> tips;  // where a fingertip ends
  double tipAngle = 90;  // the direction fingers point, degrees (0 +x, 90 +y)
  bool holds = false;    // a grip with a hole a prop passes through
  Pt hole{};
};

// Returns plain geometry at natural size, so Hand and Glove can draw the same pose with their own
// tones and scale. Numbers that have no case of their own get the open palm of 12.
inline HandPose HandShape(int d) {
  HandPose h;
  switch (d) {
    case 1:  // cupped: fingers curl forward into a bowl
      h.parts = {
          {{-3.8, 0}, {3.8, 0}, {4.6, 6}, {3, 9.5}, {-3, 9.5}, {-4.6, 5}},
          {{-3.6, 8}, {0, 12.8}, {5, 12.4}, {8.2, 8.6}, {8.6, 5.4}, {6.6, 5}, {5, 8.6}, {1, 9.8}},
          {{3, 1}, {6.6, 2}, {8.2, 4.6}, {6.6, 5.6}, {4, 4}}};
      h.lines = {Smooth({{0.5, 10.2}, {2.5, 11.8}}, false),
                 Smooth({{3.6, 9.6}, {5.6, 11.2}}, false)};
      h.tips = {{8.4, 5.2}};
      // Negative angles point upward because y grows downward. Here the claws lean forward and up,
      // following the rim of the bowl.
      h.tipAngle = -60;
      break;
    case 2:  // fist, knuckles forward
      h.parts = {{{-4.2, 0}, {3.6, 0}, {6.4, 3}, {6.8, 9}, {4.8, 12.4}, {-2.2, 12.4}, {-4.8, 9}},
                 {{0.8, 4}, {5.8, 4.6}, {6.6, 6.6}, S(1, 7)}};
      h.lines = {Smooth({{2.6, 8.6}, {6.6, 8.6}}, false), Smooth({{2, 10.6}, {6, 10.8}}, false),
                 Smooth({{-2.6, 6}, {-1, 9.5}}, false)};
      h.tips = {{6.8, 7}, {6.4, 10}};
      h.tipAngle = 0;
      break;
    case 3:  // open and flat
      h.parts = {{{-3.8, 0},
                  {3.8, 0},
                  {4.2, 8},
                  {3.8, 16},
                  {1.5, 17.6},
                  {-1, 17.2},
                  {-3.2, 15.6},
                  {-4, 8}},
                 {{3.4, 2}, {7, 5}, {8.2, 8}, {6.6, 9.2}, {3.8, 7.6}}};
      h.lines = {Smooth({{-1.6, 9.5}, {-1.6, 16.4}}, false), Smooth({{0.4, 9.5}, {0.4, 17}}, false),
                 Smooth({{2.2, 9.5}, {2.2, 16.6}}, false)};
      h.tips = {{-2.4, 16.4}, {0.2, 17.4}, {2.6, 16.8}};
      break;
    case 4: {  // spread, grasping
      h.parts = {{{-4, 0}, {4, 0}, {4.8, 8}, {0, 9.6}, {-4.6, 8.4}}};
      // Finger ends are in tx and ty, and their roots in bx on the next line. The ends are spread
      // wider than the roots, so the fingers fan out.
      const double tx[4] = {-6.4, -2.4, 1.8, 5.6}, ty[4] = {14.4, 17.2, 17.4, 15.4};
      const double bx[4] = {-3.2, -1.1, 1.1, 3.2};
      for (int i = 0; i < 4; ++i) {
        // Each finger starts at y 7, inside the palm that reaches down to 9.6, so there is no gap
        // at the knuckles.
        h.parts.push_back({{bx[i] - 1.2, 7},
                           {bx[i] + 1.2, 7},
                           {tx[i] + 1.1, ty[i] - 0.6},
                           {tx[i], ty[i] + 0.6},
                           {tx[i] - 1.1, ty[i] - 0.6}});
        h.tips.push_back({tx[i], ty[i] + 0.4});
      }
      // The thumb has to be added after the four fingers. Placed earlier, it would take one of the
      // finger positions and its thinner outline.
      h.parts.push_back({{3, 2}, {7.8, 4}, {9.6, 6.4}, {8.4, 7.6}, {3.8, 6.6}});
      break;
    }
    case 5:  // fist seen from the thumb side
      h.parts = {
          {{-4.2, 0}, {4, 0}, {5.6, 4}, {5.6, 11}, {3, 13.2}, {-3, 13.2}, {-5, 10}, {-4.8, 3}},
          {{0, 3.4}, {4.6, 2.4}, {6.6, 4}, {5, 6.2}, {0.4, 5.6}}};
      h.lines = {Smooth({{-2, 7.6}, {5.2, 7.8}}, false), Smooth({{-2.4, 9.8}, {5.2, 10}}, false),
                 Smooth({{-2.2, 12}, {3.6, 12.2}}, false)};
      h.tips = {{5.6, 8}, {5.4, 11}};
      h.tipAngle = 0;
      break;
    case 6:  // gripping a handle that runs across the fist
      h.parts = {{{-4.2, 0}, {3.6, 0}, {6.4, 3}, {6.8, 9}, {4.8, 12.6}, {-2.2, 12.6}, {-4.8, 9}},
                 {{0.4, 3.6}, {6, 4}, {7, 6}, S(0.6, 6.8)}};
      h.lines = {Smooth({{3, 10.8}, {6.6, 10.6}}, false)};
      h.holds = true;
      // Centre of the dark opening where the handle passes. Hand scales it with the hand; Glove
      // uses it as it stands.
      h.hole = {2.6, 9};
      h.tips = {{6.6, 10}};
      h.tipAngle = 0;
      break;
    case 7:  // gripping, thumb side: the handle runs along the arm
      // The same fist as pose 5, with the thumb slightly higher and a hole in the grip.
      h.parts = {
          {{-4.2, 0}, {4, 0}, {5.6, 4}, {5.6, 11}, {3, 13.2}, {-3, 13.2}, {-5, 10}, {-4.8, 3}},
          {{0, 3.2}, {4.6, 2.2}, {6.6, 3.8}, {5, 5.8}, {0.4, 5.4}}};
      h.lines = {Smooth({{-3, 11}, {4.8, 11.2}}, false)};
      h.holds = true;
      h.hole = {0.6, 8.2};
      h.tips = {{5.6, 9}};
      h.tipAngle = 0;
      break;
    case 8:  // relaxed, fingers loosely curled
      h.parts = {{{-3.8, 0}, {3.6, 0}, {4.8, 7}, {5.6, 12}, {4, 15}, {1, 15.6}, {-2, 14}, {-4, 8}},
                 {{3, 1.4}, {6, 4.4}, {6.6, 8}, {5, 8.6}, {3.8, 6}}};
      h.lines = {Smooth({{-0.6, 9}, {0.4, 14.6}}, false), Smooth({{1.4, 9}, {2.6, 15}}, false)};
      h.tips = {{1.2, 15.4}, {3.8, 14.8}};
      h.tipAngle = 70;
      break;
    case 9:  // pointing forward
      h.parts = {{{-4, 0},
                  {3.6, 0},
                  {5.2, 4},
                  {5.2, 10.6},
                  {2.8, 12.4},
                  {-2.8, 12.4},
                  {-4.8, 9.6},
                  {-4.6, 3}},
                 {{3.2, 3.2}, {8, 3.4}, {12.6, 4}, {13.2, 5.4}, {12.4, 6.6}, {8, 6.6}, S(3.6, 6.6)},
                 {{0, 6.6}, {4.6, 6}, {5.8, 7.8}, {4.4, 9.4}, {0.4, 8.8}}};
      h.lines = {Smooth({{-2.2, 10.6}, {4.4, 10.8}}, false)};
      h.tips = {{13.4, 5.2}};
      h.tipAngle = 0;
      break;
    case 10:  // relaxed, seen from the back of the hand
      h.parts = {
          {{-3.8, 0}, {3.8, 0}, {4.8, 8}, {4.5, 13}, {2, 15.6}, {-1.5, 15}, {-4, 11}, {-4.6, 6}}};
      h.lines = {Smooth({{-3.2, 8.4}, {0, 9.4}, {3.6, 8.2}}, false),
                 Smooth({{-1.6, 9.6}, {-1.4, 14.2}}, false), Smooth({{0.8, 9.8}, {1, 15}}, false),
                 Smooth({{2.8, 9.4}, {3, 13.6}}, false)};
      h.tips = {{-1, 15}, {1.6, 15.4}, {3.6, 13.6}};
      break;
    case 11:  // flat, edge forward: a chop
      h.parts = {{{-3.2, 0}, {3.6, 0}, {4, 9}, {3.4, 17}, {0.6, 18.2}, {-2.6, 16.8}, {-3.6, 9}}};
      h.lines = {Smooth({{1.6, 2}, {3, 6}, {1.2, 8.8}}, false),
                 Smooth({{-0.6, 10}, {-0.6, 17}}, false)};
      h.tips = {{0.8, 18}};
      break;
    default: {  // 12: open palm, fingers apart (a wave or a stop)
      h.parts = {{{-4.4, 0}, {4.4, 0}, {5.2, 8.4}, {0, 10}, {-5, 8.6}}};
      // Longer and straighter fingers than in pose 4: the middle ones reach about y 19 and the
      // outer ones stay within 4.6 of the middle line.
      const double tx[4] = {-4.6, -1.6, 1.6, 4.6}, ty[4] = {16, 18.4, 18.2, 16};
      const double bx[4] = {-3.4, -1.2, 1.2, 3.4};
      for (int i = 0; i < 4; ++i) {
        h.parts.push_back({{bx[i] - 1.3, 7.4},
                           {bx[i] + 1.3, 7.4},
                           {tx[i] + 1.2, ty[i] - 0.8},
                           {tx[i], ty[i] + 0.6},
                           {tx[i] - 1.2, ty[i] - 0.8}});
        h.tips.push_back({tx[i], ty[i] + 0.4});
      }
      h.parts.push_back({{3.6, 2.4}, {8, 2.6}, {10.2, 3.8}, {9.2, 5.4}, {4.4, 6.4}});
      h.lines = {Smooth({{-2.4, 3.6}, {-0.4, 6.2}, {2.6, 5.6}}, false)};
      break;
    }
  }
  return h;
}

inline void DrawHandParts(Canvas& c, const HandPose& h, double scale, const char* fill,
                          double outline, size_t firstPart = 0, size_t lastPart = 99) {
  // Both ends of the range are included, so 0 and 0 draw just the first part. The default end of
  // 99 lies past the last part of any pose, and the size check stops the loop.
  for (size_t i = firstPart; i < h.parts.size() && i <= lastPart; ++i) {
    // Separate fingers take thinner ink, or the ink swallows them.
    const bool finger = h.parts.size() > 4 && i >= 1 && i <= 4;
    // Fingers are capped at an outline of 1.4, while the palm and thumb keep the full width. Poses
    // with up to four parts have no separate fingers and use one width throughout.
    c.Fill(Smooth(Xf(h.parts[i], 0, 0, scale, scale)), fill,
           finger ? std::min(outline, 1.4) : outline);
  }
}

// Hand01-Hand08: 1, 4 and 8 bare (4 clawed), 5 metal, 6 bladed, 2, 3 and 7 gloved.
inline Canvas Hand(int variant, int d) {
  // Builds up the hand from back to front: blades, hand, creases, grip hole, then cuff, rivets and
  // claws by variant.
  const HandPose h = HandShape(d);
  const double scale = variant == 3 ? 1.18 : variant == 8 ? 0.96 : variant == 7 ? 1.06 : 1;
  const char* fill = LimbFill(kRightHand, variant, variant == 5 ? kPale : kLight);
  Canvas c;
  if (variant == 6) {  // blades run past the knuckles, behind the fingers
    // The three blades are spread across the direction of the fingers. At 90 degrees they start at
    // (x, 6) side by side and end at y 22; at 0 degrees they start at x 1.5, at heights 6.78, 6
    // and 5.22, and end at x 17.5.
    for (double x : {-2.6, 0.0, 2.6}) {
      const double a = h.tipAngle * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
      const Pt base{x * sa + 1.5 * ca, 6 - x * ca * 0.3};
      c.Fill(Poly({{base.x - sa * 0.8 - ca, base.y + ca * 0.8},
                   {base.x + sa * 0.8 - ca, base.y - ca * 0.8},
                   S(base.x + ca * 16, base.y + sa * 16)}),
             kWhite, 1.2);
    }
  }
  // Comes after the blades so that the hand hides their roots.
  DrawHandParts(c, h, scale, fill, kFine + 0.4);
  for (const std::string& l : h.lines) c.Line(l, 1);
  // Drawn over the fist in the dark tone so that it reads as an opening. Pose 7 gets a taller one,
  // because there the handle runs along the arm.
  if (h.holds)
    c.Fill(Smooth(EllipsePts(h.hole.x * scale, h.hole.y * scale, 1.9, d == 7 ? 2.6 : 1.7, 6)),
           kDark, 1);
  if (variant == 2 || variant == 3 || variant == 7) {  // the glove's cuff
    // The cuff scales in width with the glove but keeps its height, so that it stays in place at
    // the wrist.
    c.Fill(Smooth({{-4.6 * scale, -2.5},
                   {4.6 * scale, -2.5},
                   {5 * scale, 2.4},
                   {0, 3},
                   {-5 * scale, 2.4}}),
           variant == 7 ? kPale : kLight, kFine);
  }
  if (variant == 5) {  // joints and rivets
    c.Line(Smooth({{-3.2, 5.5}, {0, 6.2}, {3.4, 5.5}}, false), 1, kDark);
    c.Dot(-2, 2.6, 0.7, kDark).Dot(2, 2.6, 0.7, kDark);
    c.Fill(Smooth({{-2.6, 0.8}, {-1.2, 0.8}, {-1.4, 4.4}, {-2.6, 4}}), kWhite, 0);
  }
  if (variant == 7) c.Line(Smooth({{-3, 6}, {0, 4.8}, {3.2, 6}}, false), 1.2);
  if (variant == 4 || variant == 8) {  // claws or long nails
    // The base of each claw is 1.1 to either side of the fingertip, at right angles to tipAngle,
    // and the point lies len along it. In pose 3 variant 4 turns the tip at y 17.4 into a claw
    // ending at y 21.4.
    for (const Pt& t : h.tips) {
      const double a = h.tipAngle * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
      const double len = variant == 4 ? 4 : 1.6;
      // The tips are stored at natural size, so they take the hand's scale here to stay on the
      // ends of the drawn fingers.
      const Pt b{t.x * scale, t.y * scale};
      c.Fill(Poly({{b.x - sa * 1.1, b.y + ca * 1.1},
                   {b.x + sa * 1.1, b.y - ca * 1.1},
                   S(b.x + ca * len, b.y + sa * len)}),
             kWhite, 1);
    }
  }
  return c;
}

// Glove 1-5 over any hand drawing: plain, cuffed gauntlet, fingerless, fire (4), claws (5).
inline Canvas Glove(int g, int d) {
  Canvas c;
  // Both the glove and the pose are checked, so a bad number gives an empty canvas and not the
  // default pose of HandShape.
  if (g < 1 || g > 5 || d < 1 || d > 12) return c;
  const HandPose h = HandShape(d);
  Rng rng(static_cast<std::uint32_t>(g * 71 + d));
  if (g == 3) {
    // Limits the drawing to part 0. In pose 4 that covers the palm down to y 9.6 and leaves the
    // fingers, which are parts of their own, bare. The creases are left out too.
    DrawHandParts(c, h, 1.02, kLight, kFine + 0.4, 0, 0);  // the palm only
  } else {
    DrawHandParts(c, h, 1.03, g == 2 ? kPale : kLight, kFine + 0.4);
    for (const std::string& l : h.lines) c.Line(l, 1);
  }
  // The glove is a separate drawing laid over the hand and would cover the hand's own grip hole,
  // so the hole is drawn again.
  if (h.holds) c.Fill(Smooth(EllipsePts(h.hole.x, h.hole.y, 1.9, d == 7 ? 2.6 : 1.7, 6)), kDark, 1);
  // Half the width of the cuff. The gauntlet's is wider and starts 1.5 higher up the wrist.
  const double cuff = g == 2 ? 6.4 : 4.8;
  c.Fill(Smooth({{-cuff, g == 2 ? -3.5 : -2},
                 {cuff, g == 2 ? -3.5 : -2},
                 {cuff + 0.4, 2.6},
                 {0, 3.2},
                 {-cuff - 0.4, 2.6}}),
         g == 2 ? kLight : kPale, kFine);
  if (g == 4) Flames(c, 1, -3, 8, 6, rng);
  if (g == 5) {
    // Made like the claws in Hand but 6 long, with a slightly broader base. The tips are used
    // unscaled, as the glove is only 3 percent larger than the pose.
    for (const Pt& t : h.tips) {
      const double a = h.tipAngle * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
      c.Fill(Poly({{t.x - sa * 1.2, t.y + ca * 1.2},
                   {t.x + sa * 1.2, t.y - ca * 1.2},
                   S(t.x + ca * 6, t.y + sa * 6)}),
             kWhite, 1);
    }
  }
  return c;
}

}  // namespace limbart
