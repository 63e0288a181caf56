// The puppet's hips and torso and what is worn on them: hip patterns, shirts and the body
// accessories (belts, capes, coats, emblems). Included by make_limb_art.cpp after
// limb_art_limbs.h. Views: 1 three-quarters to the front, 2 profile, 3 three-quarters from behind.
#pragma once

#include "limb_art_limbs.h"

namespace limbart {

// Garments reach well past the bare outlines: the flap in Hips hangs to y 23, while its body
// outline ends near 15.6, and the cloak that Accessory draws for 23 comes down to y 56. Check
// these bounds whenever something is made longer or wider.
inline constexpr Box kHipsBox{-22, -10, 22, 30};
inline constexpr Box kBodyBox{-34, -60, 34, 64};

// Takes its points by value, so the caller's list is untouched. Only x changes sign; y and
// anything else a point carries stay as they were, and so does the order of the points, which
// means the outline now winds the other way round.
inline std::vector<Pt> MirrorX(std::vector<Pt> p) {
  for (Pt& q : p) q.x = -q.x;
  return p;
}

// Origin-centred outline, with y growing downwards. The three-quarter outline is lopsided, so view
// 3 is the view 1 outline mirrored rather than a second set of points. The width factor w is
// applied last and to x alone: with w 1.1 the side point at 13.6 moves to 14.96 while its y of 2
// stays.
inline std::vector<Pt> HipsShape(int view, double w) {
  std::vector<Pt> p;
  if (view == 2) {
    p = {{-10, -5}, {0, -6},    {10.5, -5}, {11.8, 2}, {10, 9},
         {4, 14},   {-2, 14.5}, {-8, 11.5}, {-11.8, 4}};
  } else {
    p = {{-12.5, -5}, {0, -6},      {12.5, -5},   {13.6, 2},  {12.5, 8}, {7, 12.5},
         {2.5, 15.6}, {-1.5, 15.6}, {-6.5, 12.5}, {-12.6, 8}, {-13.6, 1}};
    if (view == 3) p = MirrorX(p);
  }
  return Xf(p, 0, 0, w, 1);
}

// The torso from the waist (origin) up to the neck, 49 above.
inline std::vector<Pt> TorsoShape(int view, double w, bool woman, double belly = 0) {
  std::vector<Pt> p;
  // Shapes the two three-quarter views alone; the profile has its own fixed waist points.
  const double waist = woman ? 10.4 : 12.2;
  if (view == 2) {
    p = {{-3.6, -54},
         {3.6, -54},
         {4.6, -47.5},
         {9, -42.5},
         {woman ? 15.5 : 13, -31},
         {woman ? 13 : 12.6, -22},
         {10 + belly, -12},
         {10.2, -2},
         {9.8, 6},
         {0, 8},
         {-8.8, 6},
         {-9.2, -3},
         {-8, -12},
         {-10, -24},
         {-11.5, -36},
         {-8, -44},
         {-4, -48.5}};
    return Xf(p, 0, 0, w, 1);
  }
  p = {{-3.5, -54},
       {4.5, -54},
       {5.5, -47.5},
       {12, -44.5},
       {17, -40.5},
       {19.2, -33},
       {woman ? 19.5 : 18.6, -25},
       {woman ? 18.5 : 17, -18},
       {waist + 1 + belly, -10},
       {waist, -2},
       {waist + 0.5, 6},
       {0, 8},
       {-waist - 0.5, 6},
       {-waist, -3},
       {-waist - 1.8, -14},
       {-18, -27},
       {-20.5, -35},
       {-17, -42},
       {-9, -46},
       {-4.5, -48.5}};
  if (view == 3) p = MirrorX(p);
  return Xf(p, 0, 0, w, 1);
}

// Where each view's chest (or back) details sit: the front's centre line x.
inline double ChestX(int view) { return view == 1 ? 4 : view == 2 ? 8 : -2; }

// --- Hips.

// Hips variant (1-22, the order the costume list uses): its look.
struct HipsLook {
  Surface surface;
  // Scales x only. For a skirt it widens just the waist edge, so 1.1 puts the top corners at 14.3
  // either side while the hem stays at 17.5.
  double width;
  int kind;  // 0 plain, 1 waistband, 2 fly and pockets, 3 skirt, 4 pleats, 5 plates, 6 flap
};
// Indexed directly by the variant, so the order of rows is part of the contract. The 23 rows cover
// 0 to 22, and a new look belongs at the end, since inserting one would shift the looks after it.
inline const std::array<HipsLook, 23> kHipsLooks = {{
    {Surface::kSkin, 1, 0},      {Surface::kSkin, 1, 0},      {Surface::kCloth, 1.02, 1},
    {Surface::kDenim, 1.04, 2},  {Surface::kCloth, 1.04, 1},  {Surface::kCloth, 1.06, 3},
    {Surface::kTights, 1, 1},    {Surface::kCloth, 1.04, 4},  {Surface::kCloth, 1.08, 2},
    {Surface::kSkin, 1, 6},      {Surface::kCloth, 1.06, 1},  {Surface::kCloth, 1.1, 3},
    {Surface::kTights, 1, 1},    {Surface::kArmour, 1.08, 5}, {Surface::kMetal, 1.06, 5},
    {Surface::kTights, 0.98, 0}, {Surface::kCloth, 1.04, 1},  {Surface::kCloth, 1.04, 6},
    {Surface::kCloth, 1.16, 4},  {Surface::kTights, 1.02, 0}, {Surface::kDenim, 1.04, 1},
    {Surface::kCloth, 1.08, 3},  {Surface::kTights, 0.96, 0},
}};

// Paints in layers, later ones covering earlier ones: the outline, the shading on one side, then
// the details for the look's kind. The variant is used as an index without a check, so it must lie
// in 0 to 22.
inline Canvas Hips(int variant, int view) {
  const HipsLook& look = kHipsLooks[static_cast<size_t>(variant)];
  const auto shape = HipsShape(view, look.width);
  Canvas c;
  // Turns shapes written for the front views over for view 3, so a detail stays on the same side
  // of the body when seen from behind.
  const double front = view == 3 ? -1 : 1;
  // Leaves before LimbFill is asked for a fill, so a skirt is painted in kLight whatever the
  // variant, and gets no side shading. Its pleats spread from 0.7 of x at the top to 1.1 at the
  // hem, which turns the outer ones at 8 from 5.6 to 8.8.
  if (look.kind == 3) {  // a skirt flares over the tops of the thighs
    c.Fill(Smooth({{-13 * look.width, -5},
                   {13 * look.width, -5},
                   {15, 6},
                   {17.5, 19},
                   {0, 21.5},
                   {-17.5, 19},
                   {-15, 6}}),
           kLight);
    for (double x : {-8.0, 0.0, 8.0})
      c.Line(Smooth({{x * 0.7, 2}, {x * 1.1, 19.5}}, false), 1, kDeep);
    c.Line(Across(shape, -2.5, 0.5), kDetail);
    return c;
  }
  // The shading and the crease lines below are derived from the fill returned here, so they stay
  // in step with it if LimbFill picks another one.
  const char* fill = LimbFill(kHips, variant, look.surface == Surface::kMetal ? kPale : kLight);
  c.Fill(Smooth(shape), fill);
  // Shade the far side.
  c.Fill(Smooth(Xf({{-11.5, -3}, {-8, 0}, {-7.5, 10}, {-10.5, 7.5}}, 0, 0, front * look.width, 1)),
         ShadeOf(fill), 0);
  if (variant == 1 || variant == 16) {
    c.Line(Smooth(Xf({{6, -1}, {4, 4}, {1.5, 7}}, 0, 0, front, 1), false), 1, DeepOf(fill));
    return c;
  }
  switch (look.kind) {
    case 1:
      // The band is cut from the same outline that was just filled, so it follows the width of the
      // look and the view without numbers of its own.
      c.Fill(Smooth(Wrap(shape, -5.6, -1.6, 0.6, 0.3, 0.3)), kPale, kFine);
      if (variant == 10 && view != 3)
        c.Line(Smooth({{1, -2}, {0, 2}, {2, 4}}, false), 1)
            .Line(Smooth({{3, -2}, {4, 3}}, false), 1);
      break;
    case 2:
      c.Fill(Smooth(Wrap(shape, -5.6, -1.4, 0.6)), kPale, kFine);
      // The fly belongs to the front: it starts at x 2 in view 1 and x 4 in profile. From behind,
      // two patch pockets take its place, while the belt loops below are drawn in all three views.
      if (view != 3) {
        c.Line(Smooth({{ChestX(view) * 0.5, -1.2}, {ChestX(view) * 0.55, 9}}, false), 1);
        c.Line(Smooth({{8 * front, -1}, {10 * front, 4}, {13 * front, 5}}, false), 1);
      } else {
        c.Fill(Poly({{-10, 1}, {-4, 1}, {-4.5, 7}, {-9.5, 7}}), kShade, 1);
        c.Fill(Poly({{2, 1}, {8, 1}, {7.5, 7}, {2.5, 7}}), kShade, 1);
      }
      for (double x : {-8.0, 0.0, 8.0}) c.Line(Smooth({{x, -5.4}, {x, -1.6}}, false), 1);
      break;
    case 4:
      c.Line(Across(shape, -2, 0.3), kDetail);
      for (double x : {-6.0, 3.0, 9.0}) c.Line(Smooth({{x, -1.4}, {x * 0.9, 10}}, false), 1, kDeep);
      break;
    case 5: {
      // Plates stand 6 apart but are 6.8 wide at the top, so neighbours overlap by 0.8 and no
      // cloth shows between them there. The one at -9 ends at -5.6, and the next begins at -6.4.
      for (double x : {-9.0, -3.0, 3.0, 9.0}) {
        c.Fill(Smooth({{x - 3.4, -4}, {x + 3.4, -4}, {x + 3.2, 10}, {x, 12}, {x - 3.2, 10}}),
               variant == 15 ? kPale : kLight, kFine);
        if (variant == 15) c.Dot(x, -1.5, 0.8, kDark);
      }
      break;
    }
    case 6:  // a hanging flap over the front
      // Centred on 3 in the front views and on -3 from behind. The waistband is painted after it
      // because the flap starts at y -4, inside the band's -5.6 to -2.6, and its top edge has to
      // disappear underneath.
      c.Fill(Smooth({{-4 + 3 * front, -4},
                     {4 + 3 * front, -4},
                     {5 + 3 * front, 20},
                     S(3 * front, 23),
                     {-5 + 3 * front, 20}}),
             kPale, kFine);
      c.Fill(Smooth(Wrap(shape, -5.6, -2.6, 0.6)), kLight, kFine);
      break;
    default:
      if (look.surface == Surface::kTights) {
        c.Fill(Smooth(Xf({{3, -3}, {8, -2}, {9, 6}, {5, 3}}, 0, 0, front, 1)), kWhite, 0);
      }
      if (variant == 20 && view != 3)
        c.Line(Smooth({{ChestX(view) * 0.5, -6}, {ChestX(view) * 0.5, 15}}, false), 1, kDeep);
      break;
  }
  return c;
}

// Pattern 1-24 laid over the hips (16 fire).
inline Canvas Pattern(int v, int view) {
  Canvas c;
  if (v < 1 || v > 24) return c;
  // The pattern is not told which hips lie beneath it, so it is cut to one fixed width.
  const auto shape = HipsShape(view, 1.04);
  const double front = view == 3 ? -1 : 1;
  const double cx = view == 2 ? 4 : 1.5 * front;
  // Seeded from the number and the view alone, so drawing the same pattern again starts from the
  // same random state. As views run from 1 to 3 and numbers step by 73, no two pairs share a seed.
  Rng rng(static_cast<std::uint32_t>(v * 73 + view));
  switch (v % 8) {
    case 1:  // belt with a buckle
      c.Fill(Smooth(Wrap(shape, -5.8, -1.2, 0.8, 0.3, 0.3)), kPale, kFine);
      if (view != 3)
        c.Fill(Poly({{cx - 3, -5.2}, {cx + 3, -5.2}, {cx + 3, -0.8}, {cx - 3, -0.8}}), kWhite, 1.5);
      // Tells the repeats apart: 1 has a plain buckle, while 9 and 17 get a dark centre.
      if (v > 8 && view != 3)
        c.Fill(Poly({{cx - 1.4, -4}, {cx + 1.4, -4}, {cx + 1.4, -2}, {cx - 1.4, -2}}), kDark, 0);
      break;
    case 2:  // trunks outline with a star on the front
      c.Fill(Smooth(Wrap(shape, -5.8, 6, 0.8, 0, 1.5)), kLight, kFine);
      if (view != 3) {
        std::vector<Pt> star;
        // Ten points 36 degrees apart, alternating between radius 3.6 for the tips and 1.6 for the
        // notches. Starting at -90 degrees puts a tip at the top, as y grows downwards: in view 1
        // the first point is at x 4.5, y -0.6.
        for (int i = 0; i < 10; ++i) {
          const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 1.6 : 3.6;
          star.push_back(S(cx + 3 * front + r * std::cos(a), 3 + r * std::sin(a)));
        }
        c.Fill(Poly(star), kWhite, 1);
      }
      break;
    case 3:  // side stripes
      for (double x : {-11.0, 10.0}) {
        c.Fill(Poly({{x, -5.4}, {x + 2.4, -5.4}, {x + 2.4, 8}, {x, 8}}), kPale, 1.2);
      }
      break;
    case 4:  // a big plated championship buckle
      c.Fill(Smooth(Wrap(shape, -6, -0.5, 0.8)), kPale, kFine);
      if (view != 3) {
        c.Fill(Smooth(EllipsePts(cx, -3.2, 6, 4.6)), kWhite, kFine);
        c.Fill(Smooth(EllipsePts(cx, -3.2, 3, 2.2)), kShade, 1);
      }
      break;
    case 5:  // a flap hanging over the front
      // These two get a broad apron centred on the body and ending at y 12. Number 5 gets the
      // narrow flap, which follows cx and reaches y 23. The band comes afterwards to hide the top
      // edge of either.
      if (v == 13 || v == 21) {
        c.Fill(Smooth({{-6, -3}, {6, -3}, {8, 12}, {-8, 12}}), kLight, kFine);
      } else {
        c.Fill(Smooth({{cx - 4.5, -4}, {cx + 4.5, -4}, {cx + 5.5, 20}, S(cx, 23), {cx - 5.5, 20}}),
               kLight, kFine);
      }
      c.Fill(Smooth(Wrap(shape, -5.6, -2.4, 0.6)), kPale, kFine);
      break;
    case 6:  // a sash knotted at the side
      c.Fill(Smooth(Wrap(shape, -6, -0.5, 0.8, 0.3, 0.5)), kLight, kFine);
      // Flipping by front keeps the knot on one side of the wearer: it hangs at negative x in
      // views 1 and 2 and at positive x from behind.
      c.Fill(Smooth({{-10 * front, -3}, {-13 * front, 10}, {-9 * front, 14}, {-8 * front, 0}}),
             kLight, kFine);
      break;
    case 7:  // pouches on a belt
      c.Fill(Smooth(Wrap(shape, -5.8, -1.2, 0.8)), kPale, kFine);
      for (double x : {-9.0, -3.0, 7.0})
        c.Fill(Poly({{x - 2.2, -4.6}, {x + 2.2, -4.6}, {x + 2.4, 2}, {x - 2.4, 2}}), kLight, 1.4);
      break;
    default:
      // The break leaves the whole switch, so 16 gets flames instead of strips, and 8 and 24 go on
      // to the loop.
      if (v == 16) {
        Flames(c, cx, -16, 4, 10, rng);
        break;
      }
      // A skirt of strips or a grass skirt.
      for (double x = -13; x <= 13; x += 3.2) {
        c.Fill(Poly({{x - 1.7, -4},
                     {x + 1.7, -4},
                     {x * 1.15 + 1.2, 18},
                     S(x * 1.15, 20),
                     {x * 1.15 - 1.2, 18}}),
               kLight, 1.2);
      }
      break;
  }
  return c;
}

// --- The torso.

struct BodyLook {
  Surface surface;
  double width;
  bool woman;
  // Also switches markings in the front view: below 2 the stomach lines are drawn, and above 2 a
  // rounded fold is added. With the values in the table, 0 and 1 keep the lines and 4 gets the
  // fold.
  double belly;
  int kind;  // 0 bare, 1 heroic, 2 hairy, 3 ribs, 4 suit seams, 5 jacket, 6 plated, 7 zip
};
// Body indexes this with the variant and does no check, so values must stay in 0 to 15 and rows
// must keep their places.
inline const std::array<BodyLook, 16> kBodyLooks = {{
    {Surface::kSkin, 1, false, 0, 0},
    {Surface::kSkin, 1, false, 0, 0},
    {Surface::kMuscle, 1.06, false, 0, 1},
    {Surface::kSkin, 1.04, false, 4, 0},
    {Surface::kSkin, 0.92, false, 0, 3},
    {Surface::kSkin, 1, false, 1, 2},
    {Surface::kSkin, 0.94, true, 0, 0},
    {Surface::kMetal, 1.06, false, 0, 6},
    {Surface::kTights, 1.02, false, 0, 4},
    {Surface::kCloth, 1.04, false, 0, 5},
    {Surface::kTights, 0.96, true, 0, 4},
    {Surface::kCloth, 0.98, true, 0, 5},
    {Surface::kArmour, 1.1, false, 0, 6},
    {Surface::kFur, 1.06, false, 1, 0},
    {Surface::kTights, 1, false, 0, 7},
    {Surface::kMuscle, 1.1, false, 0, 1},
}};

// Draws the anatomy that several kinds of body share, on top of a torso already filled. Each view
// leaves early with its own set, so the kind and belly of the look matter in view 1 alone. The
// deep colour is passed in because it depends on the fill the caller chose.
inline void ChestMarks(Canvas& c, int view, const BodyLook& look, const char* deep) {
  const double cx = ChestX(view);
  if (view == 3) {  // the back: spine and shoulder blades
    c.Line(Smooth({{-1.5, -44}, {-2, -28}, {-1.5, -10}}, false), 1, deep);
    c.Line(Smooth({{-12, -36}, {-8, -28}, {-4, -30}}, false), 1);
    c.Line(Smooth({{10, -36}, {6, -28}, {2, -30}}, false), 1);
    return;
  }
  if (view == 2) {
    if (look.woman)
      c.Line(Smooth({{9, -33}, {13, -24}, {9, -22}}, false), 1.2);
    else
      c.Line(Smooth({{6, -33}, {10, -27}, {7, -25}}, false), 1.2);
    return;
  }
  if (look.woman) {
    c.Line(Smooth({{-4, -28}, {0, -22}, {4, -24}}, false), 1.2);
    c.Line(Smooth({{8, -28}, {12, -21}, {16, -24}}, false), 1.2);
    c.Line(Smooth({{cx, -16}, {cx + 0.2, -12}}, false), 1, deep);
    return;
  }
  c.Line(Smooth({{-6, -28}, {-1, -24.5}, {cx - 1, -25.5}}, false), 1.2);
  c.Line(Smooth({{cx + 1.5, -25.5}, {10, -24}, {15, -27}}, false), 1.2);
  // A body with ribs is left out because Body adds rib lines of its own, and a heavy belly because
  // it would hide the muscles. In view 1 the two short lines run from x 0 to 8, centred on the
  // upright one at 4.
  if (look.kind != 3 && look.belly < 2) {
    for (double y : {-19.0, -14.0})
      c.Line(Smooth({{cx - 4, y}, {cx + 4, y + 0.4}}, false), 1, deep);
    c.Line(Smooth({{cx, -22}, {cx, -10}}, false), 1, deep);
  }
}

// Layers the torso as Hips does its part: fill, side shading, markings by kind, then a highlight
// and a small waist dot. Jackets and plated bodies skip ChestMarks, since their covering replaces
// the bare chest. The variant must be a valid row of kBodyLooks.
inline Canvas Body(int variant, int view) {
  const BodyLook& look = kBodyLooks[static_cast<size_t>(variant)];
  const auto shape = TorsoShape(view, look.width, look.woman, look.belly);
  Rng rng(static_cast<std::uint32_t>(variant * 79 + view));
  Canvas c;
  const char* fill = LimbFill(kBody, variant, look.surface == Surface::kMetal ? kPale : kLight);
  c.Fill(Smooth(shape), fill);
  // The sign is opposite to the front factor used elsewhere, because the shading points below are
  // written with positive x. It puts the shadow on the negative side in views 1 and 2 and on the
  // positive side from behind.
  const double back = view == 3 ? 1 : -1;
  c.Fill(Smooth(Xf({{14, -38}, {10, -30}, {10, -4}, {12, 4}, {12.5, -12}, {17, -28}}, 0, 0,
                   back * look.width, 1)),
         ShadeOf(fill), 0);
  const char* deep = DeepOf(fill);
  const double cx = ChestX(view);
  switch (look.kind) {
    case 2:
      ChestMarks(c, view, look, deep);
      if (view != 3) {
        for (int i = 0; i < 9; ++i) {
          // Each stroke takes two random numbers, x first and then y. Changing that order or the
          // count of strokes changes the hair for a given variant and view. In view 1 the strokes
          // start between x -2 and 10.
          const double x = cx + rng.Range(-6, 6), y = rng.Range(-30, -10);
          c.Line(Smooth({{x, y}, {x + 0.8, y + 1.6}}, false), 0.8, kDark);
        }
      }
      break;
    case 3:
      ChestMarks(c, view, look, deep);
      if (view == 1) {
        for (double y : {-24.0, -20.0, -16.0})
          c.Line(Smooth({{8, y}, {12, y + 1}}, false), 0.9, deep);
      }
      break;
    case 4:
      if (view != 3) c.Line(Smooth({{-10, -40}, {cx, -30}, {17, -38}}, false), 1, deep);
      c.Line(Smooth({{-11, -6}, {0, -4}, {12, -6}}, false), 1, deep);
      ChestMarks(c, view, look, deep);
      break;
    case 5:  // a jacket's front edge and lapels
      if (view != 3) {
        c.Fill(Poly({{cx - 2, -46}, S(cx + 6, -46), S(cx + 1, -24)}), kPale, kFine);
        c.Line(Smooth({{cx + 1, -24}, {cx + 1.5, -10}, {cx + 1, 6}}, false), 1.4);
        for (double y : {-18.0, -8.0}) c.Dot(cx + 3, y, 1, kDark);
      } else {
        c.Line(Smooth({{-1.5, -46}, {-1.5, 6}}, false), 1, deep);
      }
      break;
    case 6: {  // plates and rivets
      const bool metal = look.surface == Surface::kMetal;
      c.Fill(Smooth(Xf({{-14, -44}, {16, -44}, {16, -22}, {4, -17}, {-12, -22}}, 0, 0,
                       view == 3 ? -1 : 1, 1)),
             kLight, kFine);
      for (double y : {-12.0, -4.0}) c.Line(Across(shape, y, 0.8), kDetail);
      // Metal adds rivets, and a round plate where the chest is visible; a body of armour surface
      // keeps just the plate and the two seams.
      if (metal) {
        if (view != 3)
          c.Fill(Smooth(EllipsePts(cx, -32, 4.2, 4.2)), kWhite, kFine).Dot(cx, -32, 1.8, kShade);
        for (double x : {-10.0, 12.0}) c.Dot(x * (view == 3 ? -1 : 1), -40, 0.9, kDark);
      }
      break;
    }
    case 7:
      ChestMarks(c, view, look, deep);
      if (view != 3) {
        c.Line(Smooth({{cx + 1, -50}, {cx + 1, 6}}, false), 1.4);
        c.Fill(Poly({{cx - 0.2, -44}, {cx + 2.2, -44}, {cx + 2.2, -40}, {cx - 0.2, -40}}), kWhite,
               1);
      }
      break;
    default:
      ChestMarks(c, view, look, deep);
      // Fur draws from the same generator as the chest hair, but a body has one kind, so the two
      // do not disturb each other.
      if (look.surface == Surface::kFur) Decorate(c, shape, Surface::kFur, -44, 0, true, rng);
      if (look.belly > 2 && view != 3)
        c.Line(Smooth({{cx + 6, -16}, {cx + 12, -8}, {cx + 6, -1}}, false), 1.2);
      break;
  }
  // Comes after the switch so that the gleam lies over any seams or zip already drawn.
  if (look.surface == Surface::kTights && view != 3) {
    c.Fill(Smooth({{cx + 8, -40}, {cx + 11, -34}, {cx + 9, -30}, {cx + 6.5, -35}}), kWhite, 0);
  }
  // The dot sits at cx, right beside a zip or a jacket edge running down near cx + 1, so those
  // kinds go without it.
  if (view != 3 && look.surface != Surface::kMetal && look.kind != 5 && look.kind != 7)
    c.Dot(cx, -6, 0.8, deep);
  return c;
}

// --- Shirts (1-45; 14-28 cut for a woman; 3, 4, 7, 8, 39, 40, 42 baggy, hanging past the waist).

struct ShirtLook {
  int neck;    // 0 crew, 1 vee, 2 collar, 3 turtle, 4 scoop, 5 straps (no shoulders)
  int deco;    // 0 none, 1 emblem star, 2 bolt, 3 circle, 4 stripes, 5 buttons, 6 tie, 7 pocket, 8
               // zip
  double top;  // where the shirt starts below the neck (0 = neck), for strapped tops
  // Above 10 the shirt also counts as baggy, which widens it and adds folds. The long styles here
  // use 20 to 24, and the ordinary ones use 6.
  double hem;  // y of the hem (6 waist; negative: cropped)
};

// Reads the table without a check and relies on the caller to keep v in 0 to 45, as Shirt does
// before calling. The table is static, so it is set up once, and each caller gets its own copy of
// a row.
inline ShirtLook ShirtStyle(int v) {
  static const ShirtLook kStyles[46] = {
      {0, 0, 0, 6},   {0, 0, 0, 6},  {2, 5, 0, 6},   {2, 5, 0, 20},  {3, 0, 0, 22}, {0, 7, 0, 6},
      {5, 0, 6, 6},   {0, 4, 0, 22}, {1, 8, 0, 24},  {2, 6, 0, 6},   {0, 4, 0, 6},  {1, 0, 0, 6},
      {0, 1, 0, 6},   {1, 0, 0, 6},  {4, 0, 0, 6},   {5, 0, 8, -18}, {4, 1, 0, 6},  {2, 5, 0, 6},
      {1, 0, 0, -12}, {4, 3, 0, 6},  {0, 4, 0, -10}, {4, 2, 0, 6},   {0, 0, 0, 6},  {1, 7, 0, 6},
      {1, 8, 0, 6},   {2, 4, 0, 6},  {5, 0, 6, 6},   {2, 5, 0, 6},   {3, 0, 0, 6},  {0, 2, 0, 6},
      {0, 3, 0, 6},   {3, 4, 0, 6},  {1, 1, 0, 6},   {2, 6, 0, 6},   {0, 2, 0, 6},  {5, 4, 6, 6},
      {2, 8, 0, 6},   {0, 3, 0, 6},  {3, 1, 0, 6},   {0, 0, 0, 24},  {2, 5, 0, 22}, {1, 4, 0, 6},
      {3, 7, 0, 24},  {0, 2, 0, 6},  {5, 3, 6, 6},   {1, 2, 0, 6}};
  return kStyles[v];
}

inline bool WomansShirt(int v) { return v >= 14 && v <= 28; }

// Draws round a centre, with r as the reach of the star's tips, so one set of proportions serves
// both a shirt front and a small pendant. Kinds other than 1 and 2 give the ring. The star's
// notches lie at 0.42 of r, which is 2.73 for a radius of 6.5.
inline void Emblem(Canvas& c, int kind, double x, double y, double r) {
  if (kind == 1) {
    std::vector<Pt> star;
    for (int i = 0; i < 10; ++i) {
      const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.42 : r;
      star.push_back(S(x + rr * std::cos(a), y + rr * std::sin(a)));
    }
    c.Fill(Poly(star), kWhite, 1.4);
  } else if (kind == 2) {
    c.Fill(Poly({S(x + r * 0.3, y - r), S(x - r * 0.6, y + r * 0.1), S(x, y + r * 0.1),
                 S(x - r * 0.3, y + r), S(x + r * 0.6, y - r * 0.15), S(x, y - r * 0.15)}),
           kWhite, 1.4);
  } else {
    c.Fill(Smooth(EllipsePts(x, y, r, r * 0.9)), kWhite, 1.6);
    c.Fill(Smooth(EllipsePts(x, y, r * 0.5, r * 0.45)), kShade, 1.2);
  }
}

// Works from the cloth outwards: body of the shirt, straps, neck opening, then decoration and
// folds. A number outside 1 to 45 gives a blank canvas, and this check also guards the lookup in
// ShirtStyle.
inline Canvas Shirt(int v, int view) {
  Canvas c;
  if (v < 1 || v > 45) return c;
  const ShirtLook st = ShirtStyle(v);
  const bool woman = WomansShirt(v);
  // The cloth is cut from a torso slightly wider than standard size, 1.03 for fitted shirts and
  // 1.12 for baggy ones, and the same outline is reused for the stripes so that they end at its
  // sides.
  const double baggy = st.hem > 10 ? 1.12 : 1.03;
  const auto torso = TorsoShape(view, baggy, woman);
  const double cx = ChestX(view);
  const double front = view == 3 ? -1 : 1;
  if (v == 15) {  // a bra: two cups and a band
    if (view != 3) {
      c.Fill(Smooth(Wrap(TorsoShape(view, 1.03, true), -31, -20, 0.8, 0, 1)), kLight, kFine);
      c.Line(Smooth({{cx + 1, -31}, {cx + 2, -22}}, false), 1);
      c.Line(Smooth({{cx - 6, -31}, {cx - 8, -44}}, false), 1.6)
          .Line(Smooth({{cx + 9, -31}, {cx + 11, -44}}, false), 1.6);
    } else {
      c.Fill(Smooth(Wrap(TorsoShape(view, 1.03, true), -30, -26, 0.8)), kLight, kFine);
    }
    return c;
  }
  // The higher start is above the top of the torso outline at -54, so the cloth covers it up to
  // the neck. A strapped top starts at -44, and the straps run from -50 to -43, overlapping it by
  // 1 so that no gap shows.
  const double top = st.neck == 5 ? -44 : -56;
  std::vector<Pt> cloth = Wrap(torso, top, st.hem, 0.9, 0, st.hem > 10 ? 2 : 1);
  c.Fill(Smooth(cloth), v % 4 == 1 ? kLight : kLight);
  if (st.neck == 5) {  // straps over the shoulders
    for (double x : {-7.0, 9.0})
      c.Fill(Poly({{x * front - 1.3, -50},
                   {x * front + 1.3, -50},
                   {x * front + 1.3, -43},
                   {x * front - 1.3, -43}}),
             kLight, 1.2);
  }
  // The neck opening.
  const double nx = view == 2 ? 2 : 1 * front;
  switch (st.neck) {
    case 0:
      c.Line(Smooth({{nx - 5, -49.5}, {nx, -46}, {nx + 5.5, -49.5}}, false), 1.6);
      break;
    case 1:
      // The two fills are joined by a comma, so both depend on this test. Splitting them into
      // statements needs braces, or the inner shade would be drawn on the back too.
      if (view != 3)
        c.Fill(Poly({{nx - 4, -51}, S(nx + 5, -51), S(nx + 2.5, -40)}), kLight, kFine),
            c.Fill(Poly({{nx - 2, -50}, {nx + 3.5, -50}, S(nx + 2.2, -43)}), kShade, 1);
      break;
    case 2:  // shirt collar points
      c.Fill(Poly({{nx - 6, -52}, {nx - 1, -47}, S(nx - 3.5, -43.5), {nx - 7, -48}}), kWhite,
             kFine);
      c.Fill(Poly({{nx + 6, -52}, {nx + 1.5, -47}, S(nx + 4, -43.5), {nx + 7.5, -48}}), kWhite,
             kFine);
      break;
    case 3:  // turtleneck
      c.Fill(Smooth({{nx - 5.5, -56}, {nx + 5.5, -56}, {nx + 6.5, -47}, {nx, -46}, {nx - 6, -47}}),
             kLight, kFine);
      c.Line(Smooth({{nx - 5, -51}, {nx + 5.5, -51.5}}, false), 0.9, kDeep);
      break;
    case 4:
      if (view != 3) c.Line(Smooth({{nx - 6, -48}, {nx + 2, -40}, {nx + 10, -46}}, false), 1.6);
      break;
    default:
      break;
  }
  // Returning here keeps emblems, buttons, ties and pockets off the back. Stripes are the
  // exception because they run right round, so they are drawn here as well.
  if (view == 3) {  // the back shows seams only
    if (st.hem > 10)
      c.Line(Smooth({{-6, -4}, {-7, st.hem - 2}}, false), 1, kDeep)
          .Line(Smooth({{5, -2}, {6, st.hem - 2}}, false), 1, kDeep);
    if (st.deco == 4) {
      // Starts at -36 instead of the front's -40. With a hem at 6 the loop stops before 4, giving
      // stripes at -36, -27, -18, -9 and 0, the last ending at 3.5.
      for (double y = -36; y < st.hem - 2; y += 9)
        c.Fill(Smooth(Wrap(torso, y, y + 3.5, 0.9)), kShade, 1);
    }
    return c;
  }
  const double ey = woman ? -36 : -32;
  switch (st.deco) {
    case 1:
    case 2:
    case 3:
      // The emblem shrinks in profile, where it is centred at x 10 close to the edge of the chest.
      // With radius 4.5 it reaches 14.5, where the full 6.5 would stick out to 16.5.
      Emblem(c, st.deco, cx + (view == 2 ? 2 : 0.5), ey, view == 2 ? 4.5 : 6.5);
      break;
    case 4:
      for (double y = -40; y < st.hem - 2; y += 9)
        c.Fill(Smooth(Wrap(torso, y, y + 3.5, 0.9)), kShade, 1);
      break;
    case 5:
      c.Line(Smooth({{cx, -44}, {cx + 0.4, st.hem}}, false), 1.2);
      // The number of buttons follows the hem: a hem at 6 gives six, from -38 down to 2, and a hem
      // at 20 gives seven, the last at 10.
      for (double y = -38; y < st.hem - 2; y += 8) c.Dot(cx + 1.6, y, 0.9, kDark);
      break;
    case 6:  // a tie
      c.Fill(Poly({{cx - 1.6, -46},
                   {cx + 1.8, -46},
                   {cx + 1, -43},
                   {cx + 2.8, -22},
                   S(cx + 0.2, -18),
                   {cx - 2.2, -22},
                   {cx - 0.8, -43}}),
             kShade, 1.4);
      break;
    case 7:
      c.Fill(Poly({{cx + 3, -36}, {cx + 10, -36}, {cx + 9.6, -29}, {cx + 3.4, -29}}), kPale, 1.2);
      break;
    case 8:
      c.Line(Smooth({{cx + 1, -46}, {cx + 1, st.hem}}, false), 1.6);
      c.Fill(Poly({{cx, -42}, {cx + 2.4, -42}, {cx + 2.4, -38}, {cx, -38}}), kWhite, 1);
      if (st.hem > 10)
        c.Fill(Poly({{cx + 3, -4}, {cx + 10, -4}, {cx + 10, 4}, {cx + 3, 4}}), kPale, 1.2);
      break;
    default:
      break;
  }
  if (st.hem > 10) {  // loose folds
    c.Line(Smooth({{cx + 4, -14}, {cx + 6, -4}, {cx + 5, st.hem - 3}}, false), 1, kDeep);
    c.Line(Smooth({{-6, -12}, {-7, 2}, {-6, st.hem - 3}}, false), 1, kDeep);
  }
  if (woman && view == 1) c.Line(Smooth({{8, -28}, {12, -22}, {16, -25}}, false), 1, kDeep);
  return c;
}

// --- Body accessories (1-66, worn as Accessory and AccessoryB; 32 metal, 41 fire; 19, 20 and 54
// long coats; 10, 13, 17, 18 robes; 23 a cloak that hides the limbs from behind).

inline Canvas Cape(int view, double length, bool cloak, bool high) {
  Canvas c;
  if (view == 3 || cloak) {
    // Seen from behind (or a cloak that wraps): the cape covers the back.
    const double w = cloak ? 26 : 22;
    if (view == 3 || view == 2) {
      c.Fill(Smooth({{-15, -47},
                     {15, -47},
                     {w, length - 12},
                     {w * 0.6, length},
                     {0, length - 3},
                     {-w * 0.6, length},
                     {-w, length - 12}}),
             kLight);
      for (double x : {-9.0, 0.0, 9.0})
        c.Line(Smooth({{x * 0.5, -40}, {x, length - 6}}, false), 1, kDeep);
      return c;
    }
  }
  // From the front the cape shows behind the back and round the shoulders.
  const double sx = view == 2 ? -9 : -17;
  c.Fill(Smooth({{sx + 2, -46},
                 {sx - 6, -30},
                 {sx - 11, length - 10},
                 S(sx - 4, length),
                 {sx + 4, length - 6},
                 {sx + 6, 0},
                 {sx + 5, -30}}),
         kPale);
  c.Line(Smooth({{sx - 3, -28}, {sx - 6, length - 8}}, false), 1, kDeep);
  if (high) {
    c.Fill(Smooth({{-12, -54}, {-6, -60}, {6, -60}, {12, -54}, {9, -47}, {-9, -47}}), kPale, kFine);
  }
  c.Fill(Smooth({{-6, -49}, {6, -49}, {8, -46}, {0, -44}, {-8, -46}}), kLight, kFine);
  c.Dot(ChestX(view) * 0.5, -46, 1.8, kWhite, 1.2);
  return c;
}

// Numbers outside 1 to 66 give a blank canvas. A first switch deals with the numbers that have a
// drawing of their own and returns; the others fall through to thirteen families chosen by
// remainder. The small helpers below draw straight onto c and share torso, cx and view by
// reference.
inline Canvas Accessory(int v, int view) {
  Canvas c;
  if (v < 1 || v > 66) return c;
  Rng rng(static_cast<std::uint32_t>(v * 83 + view));
  const auto torso = TorsoShape(view, 1.04, false);
  const double cx = ChestX(view);
  const double front = view == 3 ? -1 : 1;
  // The height given is the middle of the belt: y -1 covers -3.4 to 1.4, with a buckle slightly
  // taller, from -4 to 2.
  auto belt = [&](double y, bool buckle) {
    c.Fill(Smooth(Wrap(torso, y - 2.4, y + 2.4, 1.2, 0.3, 0.3)), kPale, kFine);
    if (buckle && view != 3)
      c.Fill(Poly({{cx - 3, y - 3}, {cx + 3, y - 3}, {cx + 3, y + 3}, {cx - 3, y + 3}}), kWhite,
             1.4);
  };
  // Runs from x1 at the shoulder to x2 near the waist, so different values make the strap lean.
  // The width is measured to each side of the middle.
  auto strap = [&](double x1, double x2, double width) {
    c.Fill(Poly({{x1 - width, -46}, {x1 + width, -46}, {x2 + width, -2}, {x2 - width, -2}}), kPale,
           kFine);
  };
  // The upper part is cut at 1.14, wider than the 1.12 of a baggy shirt, so it covers one. It is
  // filled after the skirt and reaches y 4, hiding the skirt's top edge at y 2. The opening and
  // lapel are painted last and skipped from behind.
  auto coat = [&](double length, bool open) {
    std::vector<Pt> p = Wrap(TorsoShape(view, 1.14, false), -50, 4, 1.2);
    // Carry the coat's skirt on down past the hips.
    std::vector<Pt> skirt = {{-15 * front, 2},
                             {15 * front, 2},
                             {17 * front, length},
                             {0, length + 1.5},
                             {-17 * front, length}};
    c.Fill(Smooth(skirt), kLight);
    c.Fill(Smooth(p), kLight);
    if (open && view != 3) {
      c.Fill(
          Poly({{cx - 2, -48}, S(cx + 7, -48), S(cx + 2, -22), {cx + 2, length}, {cx - 2, length}}),
          kShade, kFine);
      c.Fill(Poly({{cx - 2, -48}, S(cx + 6, -40), S(cx - 1, -24)}), kPale, kFine);
    }
    c.Line(Smooth({{-10 * front, 8}, {-11 * front, length - 2}}, false), 1, kDeep);
  };
  switch (v) {
    case 41:
      // Both bursts draw from one generator, so swapping them changes each one's shape.
      Flames(c, cx * 0.6, -66, -40, 16, rng);
      Flames(c, -8 * front, -42, -10, 8, rng);
      return c;
    case 32:  // a metal breastplate
      c.Fill(Smooth(Wrap(torso, -48, -14, 1.4, 0, 2)), kPale, kOutline);
      if (view != 3)
        c.Fill(Smooth({{cx - 1, -44}, {cx + 5, -42}, {cx + 6, -24}, {cx + 1, -22}}), kWhite, 0);
      c.Line(Across(torso, -22, 1.6), kDetail);
      for (double x : {-10.0, 10.0}) c.Dot(x, -44, 0.9, kDark);
      return c;
    case 19:
    case 20:
    case 54:
      // Length and front are set by number: 54 reaches 46 and the other two 38, while 20 is the
      // one worn closed.
      coat(v == 54 ? 46 : 38, v != 20);
      return c;
    case 10:
    case 13:
    case 17:
    case 18: {  // a robe or a dress to the shins
      const double length = v == 17 ? 30 : 48;
      coat(length, false);
      // Has to follow the coat, which would otherwise paint over it. The buckle goes to 13, and 18
      // gets a band at the neck.
      belt(-4, v == 13);
      if (v == 18) c.Fill(Smooth(Wrap(torso, -52, -44, 1.6)), kPale, kFine);
      return c;
    }
    case 23:
      return Cape(view, 56, true, true);
    default:
      break;
  }
  // The rest cycle through families, with a second set of details for variety.
  const int family = v % 13;
  const bool alt = v > 26;
  switch (family) {
    case 0:  // cape
      // For example, 26 is a long cape with a high collar, 39 a shorter one without, and 52 a
      // shorter one with it.
      return Cape(view, alt ? 40 : 52, false, v % 2 == 0);
    case 1:  // belt
      belt(-1, true);
      if (alt) {
        for (double x : {-8.0, 7.0, 11.0})
          c.Fill(Poly({{x - 2, -2.5}, {x + 2, -2.5}, {x + 2, 3}, {x - 2, 3}}), kLight, 1.2);
      }
      break;
    case 2:  // a diagonal sash or bandolier
      c.Fill(Poly({{-16 * front, -44}, {-10 * front, -46}, {14 * front, -2}, {8 * front, 0}}),
             kPale, kFine);
      if (alt) {
        // Six cartridges, at t 0.15 to 0.85, along the middle of the sash, which runs from (-13,
        // -45) to (11, -1). The first lands at x -9.4, y -38.4 in the front views.
        for (double t = 0.15; t < 0.95; t += 0.14) {
          const double x = (-13 + 24 * t) * front, y = -45 + 44 * t;
          c.Fill(Poly({{x - 1, y - 2}, {x + 1, y - 2}, {x + 1, y + 2}, {x - 1, y + 2}}), kWhite,
                 0.8);
        }
      }
      break;
    case 3:  // suspenders or harness straps
      strap(-6 * front, -5 * front, 1.4);
      strap(9 * front, 8 * front, 1.4);
      if (alt) c.Fill(Poly({{-8, -28}, {11, -28}, {11, -25}, {-8, -25}}), kPale, kFine);
      break;
    case 4:  // a necklace or chain with a pendant
      if (view != 3) {
        // The same line twice: a dark one 2 wide, then a white one 1 wide over it, which leaves
        // the chain with a dark rim. The order matters.
        c.Line(Smooth({{cx - 7, -48}, {cx, -36}, {cx + 7, -48}}, false), 2, kInk);
        c.Line(Smooth({{cx - 7, -48}, {cx, -36}, {cx + 7, -48}}, false), 1, kWhite);
        if (alt)
          Emblem(c, 3, cx, -33, 2.6);
        else
          c.Fill(Poly({{cx - 2, -36}, {cx + 2, -36}, S(cx, -31)}), kWhite, 1);
      }
      break;
    case 5:  // a scarf
      c.Fill(Smooth({{-8, -52}, {8, -52}, {9, -45}, {0, -43}, {-9, -45}}), kLight, kFine);
      // The tail's end must be written as -14.0 and -28.0: a whole number chosen at run time would
      // be a narrowing conversion inside the braces, which does not compile.
      c.Fill(Smooth({{-9 * front, -47},
                     {-13 * front, -30},
                     {-8 * front, alt ? -14.0 : -28.0},
                     {-6 * front, -46}}),
             kLight, kFine);
      break;
    case 6:  // a chest emblem
      // Gives a star for 6 and 45 and a bolt for 58; the last two are also larger.
      if (view != 3) Emblem(c, 1 + v % 3, cx + (view == 2 ? 2 : 0.5), -32, alt ? 8 : 6.5);
      break;
    case 7:  // a waistcoat
      c.Fill(Smooth(Wrap(torso, -46, 2, 1)), kLight, kFine);
      if (view != 3) {
        c.Fill(Poly({{cx - 3, -47}, {cx + 4, -47}, S(cx + 2, -30), S(cx - 1, -30)}), kShade, 1.2);
        for (double y : {-24.0, -14.0, -4.0}) c.Dot(cx + 1.4, y, 0.9, kDark);
      }
      break;
    case 8:  // a tie or bow tie
      if (view != 3) {
        if (alt) {
          c.Fill(Poly({{cx - 5, -50},
                       {cx, -47},
                       {cx + 5, -50},
                       {cx + 5, -44},
                       {cx, -47},
                       {cx - 5, -44}}),
                 kLight, 1.4);
        } else {
          c.Fill(Poly({{cx - 1.6, -47},
                       {cx + 1.8, -47},
                       {cx + 1, -44},
                       {cx + 2.8, -20},
                       S(cx + 0.2, -16),
                       {cx - 2.2, -20},
                       {cx - 0.8, -44}}),
                 kLight, 1.4);
        }
      }
      break;
    case 9:  // shoulder pads, spiked for the second set
      for (double x : {-17.0, 14.0}) {
        const double px = view == 2 ? -1 : x * front;
        c.Fill(Smooth(EllipsePts(px, -39, 7.5, 5.5)), kPale, kFine);
        if (alt) c.Fill(Poly({{px - 2, -43}, {px + 2, -43}, S(px, -50)}), kWhite, 1.2);
        // In profile both pads would land on x -1, so the loop stops after the first instead of
        // painting it twice.
        if (view == 2) break;
      }
      break;
    case 10:  // a backpack
      c.Fill(Smooth({{-8 * front, -44},
                     {-17 * front, -42},
                     {-20 * front, -20},
                     {-15 * front, -12},
                     {-9 * front, -16}}),
             kPale);
      strap(-6 * front, -3 * front, 1.2);
      break;
    case 11:  // a collar: spiked, or a ruff
      c.Fill(Smooth({{-8, -52}, {8, -52}, {8.5, -47}, {0, -46}, {-8.5, -47}}), kPale, kFine);
      // Four places, at -6, -2, 2 and 6, filled with spikes in the second set and with studs in
      // the first.
      for (double x = -6; x <= 6; x += 4) {
        if (alt)
          c.Fill(Poly({{x - 1.2, -51}, {x + 1.2, -51}, S(x, -55.5)}), kWhite, 1);
        else
          c.Dot(x, -49, 0.9, kWhite, 0.8);
      }
      break;
    default:  // 12: a badge or a medal
      if (view != 3) {
        // The ribbon goes down first so that the medal covers its lower end.
        c.Line(Smooth({{cx + 5, -42}, {cx + 7, -36}}, false), 2.2, kShade);
        Emblem(c, alt ? 1 : 3, cx + 7.5, -32, 3.2);
      }
      break;
  }
  return c;
}

}  // namespace limbart
