// The puppet's heads (Head01-Head124: drawing 1 the back of the head, 2 the face, 3 the face with
// the eyes shut) and what the head holds: hair and its extension, beards, headwear, and the face
// parts (mouth, eyebrows, blood) shown on the face. Included by make_limb_art.cpp.
#pragma once

#include <set>

#include "limb_art_face.h"

namespace limbart {

// The head looks towards +x and y grows downwards, so the crown lies near y -28 and the neck ends
// at 3.5. Later shapes cover earlier ones, which fixes the order: neck, face, ear, eyes and nose,
// skin details, then whatever the special kind adds, with the brow highlight on top.
inline Canvas HeadFace(int v, bool shut) {
  const HeadLook h = HeadStyle(v);
  const char* skin = FaceFill(h);
  Canvas c;
  // A robot head is built from its own plates and returns early, so the jaw, ear, nose, scar and
  // other skin details below never apply to it.
  if (h.special == Special::kRobot) {
    c.Fill(Poly({{-5, 3}, {5, 3}, {5, -2}, {-5, -2}}), kPale, kOutline);
    c.Fill(Smooth({S(-9.5, -4),
                   {-11, -16},
                   {-6, -26},
                   {3, -28},
                   {10, -24},
                   S(12.5, -16),
                   S(12.5, -4),
                   S(8, -1),
                   S(-6, -1)}),
           kPale);
    c.Fill(Poly({S(4, -17), S(13, -17), S(13, -11.5), S(4, -11.5)}), kDark, kFine);
    // With the eyes shut the lens takes the same kDark as the visor behind it and has an edge
    // width of 0, so it simply disappears.
    c.Fill(Poly({S(5, -16), S(9, -16), S(8, -14.5), S(5, -14.5)}), shut ? kDark : kWhite, 0);
    c.Line(Smooth({{-1, -26}, {-1, -3}}, false), 1.2, DeepOf(skin));
    for (double y : {-8.0, -6.0, -4.0}) c.Line(Smooth({{7, y}, {12, y}}, false), 1);
    for (double y : {-22.0, -6.0}) c.Dot(-6, y, 0.9, kDark);
    c.Fill(Smooth({{-2, -23}, {4, -25}, {3, -20}}), kWhite, 0);
    return c;
  }
  const auto outline = FaceOutline(h);
  c.Fill(Poly({{-4.6, 3.5}, {4.2, 3.5}, {4.2, -4}, {-4.6, -4}}), skin, kOutline);  // neck
  c.Fill(Smooth(outline), skin);
  // Shade under the jaw and at the back of the skull.
  c.Fill(Smooth({{-8.6, -10}, {-9.2, -18}, {-6.2, -23.5}, {-7, -15}}), ShadeOf(skin), 0);
  // The jaw line is drawn again over the filled face to give it weight; square and heavy jaws get
  // a slightly thicker stroke, 1.2 against 1.
  c.Line(Smooth(JawLine(h.jaw), false), h.jaw == kSquare || h.jaw == kHeavyJaw ? 1.2 : 1,
         DeepOf(skin));
  // Masks cover the ear, so it is left out for them. Mask 105 is the exception because it hides
  // only the eye area and leaves the rest of the face bare.
  if (h.special != Special::kMask || h.mask == 105) Ear(c, h, -2.4);
  if (h.cheekbones && h.special == Special::kNone)
    c.Line(Smooth({{2.4, -10.6}, {4.6, -9.4}, {6.4, -9.8}}, false), 0.9, DeepOf(skin));
  // The eyes go on before the special kinds are handled. A mask that paints over this area must
  // therefore call Eyes again afterwards if they are to stay visible.
  Eyes(c, h, shut);
  Nose(c, h);
  if (h.cheekLines) c.Line(Smooth({{9.2, -10}, {8.4, -7.6}}, false), 1);
  if (h.gaunt) c.Line(Smooth({{5, -10.5}, {6, -6}}, false), 1, DeepOf(skin));
  // The comma joins both strokes into one statement, so the condition governs the two of them
  // without braces. The same form is used for the scar and in several places further down.
  if (h.wrinkles)
    c.Line(Smooth({{5, -20.5}, {10, -21}}, false), 0.9, DeepOf(skin)),
        c.Line(Smooth({{9.2, -9.6}, {8, -6.4}}, false), 1);
  if (h.freckles) {
    // The three dots sit on a slight slope: x 7.6 gives y -10.76, 8.8 gives -10.4 and 10.0 gives
    // -10.04.
    for (double x : {7.6, 8.8, 10.0}) c.Dot(x, -10.4 + (x - 8.8) * 0.3, 0.45, DeepOf(skin));
  }
  if (h.scar)
    c.Line(Smooth({{3, -19}, {5.5, -12}}, false), 1.4, DeepOf(skin)),
        c.Line(Smooth({{3.2, -16}, {5.2, -16.6}}, false), 0.8);
  if (h.cleft) c.Line(Smooth({{10.6, -2.6}, {10.4, -1.4}}, false), 1);
  switch (h.special) {
    case Special::kStone:
      c.Line(Smooth({{-6, -22}, {-2, -17}, {-4, -10}}, false), 1.2)
          .Line(Smooth({{2, -25}, {4, -21}}, false), 1.2);
      c.Fill(Smooth({{2, -19.5}, {12, -19.5}, {12.6, -17}, {2.6, -16.8}}), ShadeOf(skin), kFine);
      break;
    case Special::kBeast:
      // A pointed ear rising to y -33, well above the crown. HeadBack draws its own ear to the
      // same height on the other side of the head, so change the two together.
      c.Fill(Smooth({{-7, -22}, S(-7, -33), {-1, -25.5}}), skin, kFine);
      c.Line(Smooth({{-6, -16}, {-8, -13}}, false), 1).Line(Smooth({{-4, -8}, {-6, -5}}, false), 1);
      break;
    case Special::kAlien:
      c.Line(Smooth({{-2, -24}, {2, -26}}, false), 1, DeepOf(skin));
      break;
    case Special::kGoblin:
      // A tusk: the base lies on the mouth line at y -4.8 and the sharp tip points up to -8.
      c.Fill(Poly({{9.6, -4.8}, {11, -4.8}, S(10.6, -8)}), kWhite, 1);
      c.Line(Smooth({{4, -21}, {9, -19}}, false), 1.2);
      break;
    case Special::kMask: {
      // Seams, eye surrounds and patterns of wrestling masks, hoods and full masks.
      const int m = h.mask;
      // The seam starts on the skull outline just behind its top (90 degrees is straight up, 0 the
      // front) and runs down to the jaw. Every mask number gets it, before its own pattern.
      c.Line(Smooth({{OnSkull(95, 0).x, OnSkull(95, 0).y}, {0, -4}}, false), 1, DeepOf(skin));
      if (m == 97 || m == 98 || m == 102) {
        // The white eye surround covers the eyes drawn earlier, so they are drawn again on top,
        // with the same shut flag to keep drawings 2 and 3 different.
        c.Fill(Smooth({{3, -17.5}, {8.4, -18}, {9.6, -13.8}, {8, -11}, {3.2, -12}}), kWhite, 1.2);
        Eyes(c, h, shut);
        c.Fill(Smooth({{2, -22}, {8, -24}, {11, -19.5}, {6, -19.6}}), ShadeOf(skin), 1.2);
        if (m == 98) c.Fill(Poly({{-4, -28}, {0, -20}, {-6, -16}}), ShadeOf(skin), 1.2);
        if (m == 102) {
          // Five short slanted stitches, at y -24, -20, -16, -12 and -8.
          for (double y = -24; y < -4; y += 4) c.Line(Smooth({{-6, y}, {-3, y + 1.5}}, false), 1);
        }
      }
      if (m == 99 || m == 104) {  // a hood with an eye slit
        // The slit is filled with plain kSkin rather than the head's own fill, which here is the
        // colour of the hood. It hides the first pair of eyes, hence the second call.
        c.Fill(Smooth({{3, -16.5}, {12, -17.5}, {12, -11}, {3, -11.5}}), kSkin, 1.2);  // the slit
        Eyes(c, h, shut);
        c.Line(Smooth({{-9, -6}, {-2, -2}}, false), 1, DeepOf(skin));
      }
      if (m == 100) {
        // A dark visor laid over the eyes. They are not redrawn, so nothing inside it changes
        // between open and shut; the skull and gas mask sockets below work the same way.
        c.Fill(Poly({S(2, -19), S(12.4, -19.5), S(12.6, -11.5), S(2.5, -11)}), kDark, kFine);
        c.Fill(Poly({S(4, -18), S(8, -18), S(7, -16.4), S(4, -16.4)}), ShadeOf(skin), 0);
      }
      if (m == 103) {  // a skull
        c.Fill(Smooth(EllipsePts(6.6, -14, 2.6, 2.8)), kDark, 1);
        c.Fill(Smooth(EllipsePts(11, -14, 1.2, 2.4)), kDark, 1);
        // Four teeth, at x 6, 7.6, 9.2 and 10.8.
        for (double x = 6; x <= 11; x += 1.6) c.Line(Smooth({{x, -6.5}, {x, -3.5}}, false), 0.9);
      }
      if (m == 105)  // an eye mask on a bare face
        c.Fill(Smooth({{2.6, -16.8}, {12.4, -17.5}, {12.4, -11.4}, {2.8, -11.6}}), kShade, kFine),
            Eyes(c, h, shut);
      if (m == 115) {  // a gas mask
        c.Fill(Smooth(EllipsePts(6.4, -14, 2.8, 2.8)), kDark, kFine)
            .Fill(Smooth(EllipsePts(11, -14, 1.4, 2.6)), kDark, 1.4);
        c.Fill(Smooth({{8, -9}, {14.5, -8.5}, {15, -4}, {9, -3}}), kPale, kFine);
        c.Dot(14.6, -6.3, 1, kDark);
      }
      if (m == 116) c.Line(Smooth({{4, -16}, {12, -16}}, false), 1, DeepOf(skin));  // featureless
      if (m == 101) break;
      break;
    }
    case Special::kElf:
    case Special::kRobot:
    case Special::kNone:
      break;
  }
  c.Fill(Smooth({{2, -24.6}, {6, -24.8}, {4.6, -22.6}}), kWhite, 0);  // a highlight on the brow
  return c;
}

// Seen from behind there are no eyes, nose or jaw, so only the style number matters. It reads the
// same HeadStyle and FaceFill as HeadFace, which keeps skin and special kind matched between the
// drawings.
inline Canvas HeadBack(int v) {
  const HeadLook h = HeadStyle(v);
  const char* skin = FaceFill(h);
  Canvas c;
  c.Fill(Poly({{-4.6, 3.5}, {4.2, 3.5}, {4.2, -4}, {-4.6, -4}}), skin, kOutline);
  if (h.special == Special::kRobot) {
    c.Fill(
        Smooth({S(-11, -4), {-11.5, -16}, {-6, -26}, {3, -28}, {10, -24}, S(12, -16), S(11, -4)}),
        kPale);
    c.Line(Smooth({{0, -27}, {0, -4}}, false), 1.2, DeepOf(skin));
    // Two rows of two rivets, as Dot returns the canvas and can be chained.
    for (double y : {-20.0, -12.0}) c.Dot(-5, y, 0.9, kDark).Dot(6, y, 0.9, kDark);
    return c;
  }
  // The outline runs from the nape up the left side, over the crown from 190 down to 0 degrees,
  // and back down the right. Keep the points in this order, since the curve joins them as listed.
  c.Fill(Smooth({{-5, -3},
                 {-9.6, -9},
                 OnSkull(190, 0),
                 OnSkull(140, 0),
                 OnSkull(90, 0),
                 OnSkull(40, 0),
                 OnSkull(0, 0),
                 {10.4, -7},
                 {6, -2}}),
         skin);
  c.Fill(Smooth({{6.4, -22}, {10.4, -16}, {9.6, -8}, {7.6, -14}}), ShadeOf(skin), 0);
  // The ear sits near the right edge here, at x 10.6, instead of at -2.4 as on the face.
  if (h.special != Special::kMask) Ear(c, h, 10.6);
  if (h.special == Special::kMask) {
    c.Line(Smooth({{1, -26}, {1, -3}}, false), 1.2, DeepOf(skin));
    c.Line(Smooth({{-3, -10}, {0, -6}, {4, -10}}, false), 1, DeepOf(skin));  // the lacing
  }
  if (h.special == Special::kBeast) c.Fill(Smooth({{4, -22}, S(5, -33), {10, -24}}), skin, kFine);
  c.Line(Smooth({{-3, -4}, {1, -2.6}, {5, -4}}, false), 1, DeepOf(skin));
  return c;
}

// --- Face parts: five frames each, frame 5 the resting one.

inline Canvas Mouth(const std::string& kind, int frame) {
  Canvas c;
  const double x = 9.4, y = -6;
  // Frame 1 gives 4 and frame 5 gives 0, so a falling frame number opens the mouth.
  const double open = (5 - frame) * 1.0;  // 0 shut to 4 widest
  const bool lips = kind == "MouthLips", fangs = kind == "MouthFangs";
  if (open == 0) {
    if (lips)  // full lips, shaded, with a fine edge so the shade reads at game size
      c.Fill(Smooth({S(x - 3.2, y),
                     {x - 1.2, y - 1.1},
                     {x + 0.4, y - 0.8},
                     {x + 2.4, y - 0.9},
                     S(x + 2.8, y),
                     {x + 1.6, y + 1.5},
                     {x - 1, y + 1.4}}),
             kSkinShade, 0.6);
    c.Line(Smooth({{x - 3, y}, {x, y + 0.4}, {x + 2.6, y - 0.2}}, false), lips ? 0.9 : 1.2);
    // With the mouth shut a single fang pokes out below the lip line.
    if (fangs) c.Fill(Poly({{x - 1.2, y + 0.2}, {x, y + 0.2}, S(x - 0.5, y + 2.2)}), kWhite, 0.8);
    return c;
  }
  // Height grows faster than width, so the mouth turns from a slot into a round hole: an opening
  // of 1 gives w 2.75 and h 1.4, while 4 gives 3.8 for both.
  const double w = 2.4 + open * 0.35, h = 0.6 + open * 0.8;
  c.Fill(Smooth({{x - w, y - 0.2},
                 {x, y - 0.6 - h * 0.2},
                 {x + w * 0.8, y - 0.4},
                 {x + w * 0.6, y + h * 0.7},
                 {x - 0.2, y + h},
                 {x - w * 0.8, y + h * 0.5}}),
         kDark, lips ? 1.6 : 1.3);
  // The upper teeth need some room and appear from frame 3 down; the tongue below waits for frame
  // 2.
  if (open >= 2)
    c.Fill(Smooth({{x - w * 0.6, y + 0.1},
                   {x + w * 0.6, y - 0.1},
                   {x + w * 0.5, y + 0.9},
                   {x - w * 0.5, y + 1}}),
           kWhite, 0);
  if (open >= 3)
    c.Fill(
        Smooth({{x - w * 0.3, y + h * 0.9}, {x + w * 0.4, y + h * 0.75}, {x + 0.2, y + h * 0.45}}),
        "#c48a8a", 0);
  if (fangs) {
    // Fangs go on last so that teeth and tongue cannot cover them. They are a fixed 1.8 long,
    // which at the smallest opening (h 1.4) takes their tips past the lower lip.
    for (double fx : {x - w * 0.45, x + w * 0.35})
      c.Fill(Poly({{fx - 0.7, y}, {fx + 0.7, y}, S(fx, y + 1.8)}), kWhite, 0.7);
  }
  return c;
}

// The levels add up: each one keeps the marks of those below it, so the wounds do not jump about
// as the frame number falls. Frame 5 returns an empty canvas.
inline Canvas Blood(int frame) {
  Canvas c;
  const int level = 5 - frame;  // 0 clean to 4 bloodiest
  if (level <= 0) return c;
  const char* red = "#d01818";
  const char* dark = "#7a0808";
  c.Fill(Smooth({{4, -22}, {6.5, -23}, {7.4, -21.4}, {5, -20.6}}), red, 0.9);
  if (level >= 2) c.Fill(Smooth({{11.6, -9.6}, {12.8, -9.4}, {12.4, -6.6}, {11.8, -7}}), red, 0.8);
  if (level >= 3) {
    // The trickle begins at y -21, inside the brow wound painted above, so that the two join into
    // one mark.
    c.Fill(Smooth({{6, -21}, {7, -20.8}, {6.4, -15.6}, {5.8, -16.6}}), red, 0.8);
    c.Line(Smooth({{-1, -24}, {1.6, -20}}, false), 1.2, dark);
  }
  if (level >= 4) {
    c.Fill(Smooth({{7.8, -5.4}, {9.8, -4.4}, {9.4, 0}, {8.4, -1.6}}), red, 0.8);
    c.Fill(Smooth({{2, -13}, {4.2, -12}, {3.6, -8}, {2.4, -9.6}}), red, 0.8);
  }
  return c;
}

// --- Hair (1-90; women's styles 47, 48, 51-64, 68, 69, 72-75, 77; 78 fire).

struct HairLook {
  int kind;       // 0 close crop, 1 short, 2 spiky, 3 curly, 4 afro, 5 mohawk, 6 balding, 7 slick,
                  // 8 long, 9 bob, 10 fringe, 11 pompadour, 12 flat top
  double volume;  // how far the hair stands off the skull
  // A y position rather than a distance: negative values end on the head, near the nape, and
  // positive ones hang below it. Seen with the face only kinds 8 and 9 use it; from behind it
  // counts for other kinds too once it is above -3.
  double length;  // how far down the back it falls (y)
  // Drawn only in the view with the face, and never for kinds 5 and 6.
  bool parting;
};

// The generator is seeded from v alone, so the front and back drawings of a style agree on its
// look. Each draw uses up a number, so adding, removing or reordering draws changes the values
// that follow.
inline HairLook HairStyle(int v) {
  const bool woman = InList(v, {47, 48, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
                                61, 62, 63, 64, 68, 69, 72, 73, 74, 75, 77});
  Rng rng(static_cast<std::uint32_t>(v * 101 + 7));
  HairLook h{};
  if (woman) {
    static const int kinds[] = {8, 9, 10, 8, 3, 8, 9, 1};
    h.kind = kinds[rng.Pick(8)];
    h.volume = rng.Range(1.2, 2.6);
    h.length = h.kind == 9 ? rng.Range(-4, 0) : rng.Range(8, 24);
    // Short and curly cuts replace the long value picked above. The first draw is still used up,
    // so the parting below depends on both.
    if (h.kind == 1 || h.kind == 3) h.length = rng.Range(-2, 6);
  } else {
    static const int kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 1, 2, 0, 7, 8};
    // Since 7 and 16 share no factor, v * 7 visits all sixteen slots in sixteen consecutive
    // styles, and neighbours land far apart. Style 1 starts at slot 7 and style 2 at slot 14,
    // before the small random step.
    h.kind = kinds[(v * 7 + rng.Pick(3)) % 16];
    h.volume = h.kind == 0 ? 0.4 : h.kind == 4 ? rng.Range(5, 7.5) : rng.Range(0.8, 2.2);
    h.length = h.kind == 8 ? rng.Range(4, 16) : rng.Range(-6, -3);
  }
  h.parting = rng.Next() < 0.4;
  if (v == 78) h.kind = 2, h.volume = 2.4;
  return h;
}

// The hair mass seen with the face: from the hairline over the top and down the back.
inline std::vector<Pt> HairOutline(const HairLook& h, Rng& rng, bool back) {
  std::vector<Pt> p;
  const double v = h.volume;
  const double start = back ? -10 : (h.kind == 10 || h.kind == 9 ? 20 : 35);
  const double end = back ? 190 : 205;
  if (h.kind == 5) {  // a crest only
    for (double a = 40; a <= 175; a += 15) p.push_back(S(OnSkull(a, 5.5).x, OnSkull(a, 5.5).y));
    // The crest's lower edge runs back at 0.8 inside the skull line, so no gap shows between hair
    // and head.
    for (double a = 170; a >= 45; a -= 25) p.push_back(OnSkull(a, -0.8));
    return p;
  }
  // The step sets how many points the arc has. The value 13 for spiky hair must stay odd, because
  // the spike test below relies on the angle switching between odd and even.
  for (double a = start; a <= end; a += (h.kind == 2 ? 13 : h.kind == 3 || h.kind == 4 ? 11 : 20)) {
    double grow = v;
    bool sharp = false;
    // Every other point becomes a sharp spike. From the front the angles run 35, 48, 61, 74, so 48
    // and 74 are raised by at least 3.6 while 35 and 61 stay low.
    if (h.kind == 2 && static_cast<int>(a) % 2 == 0) grow += 3.6 + rng.Range(0, 1.4), sharp = true;
    // Dividing by the step of 11 gives the point's index, and odd ones stand out 1.4 further,
    // which makes the edge lumpy.
    if (h.kind == 3 || h.kind == 4) grow += (static_cast<int>((a - start) / 11) % 2) ? 1.4 : 0;
    if (h.kind == 11 && a > 30 && a < 100) grow += 4;
    if (h.kind == 12 && a > 40 && a < 150) grow += 3;
    if (h.kind == 6 && a > 60 && a < 150) continue;  // bald on top
    Pt q = OnSkull(a, grow);
    // Up is negative, so min lifts the low corners to at least 2.5 above the crown and leaves
    // higher points alone. That squares off the top.
    if (h.kind == 12 && a > 40 && a < 150) q.y = std::min(q.y, kSkullY - kSkullRY - 2.5);
    q.sharp = sharp;
    p.push_back(q);
  }
  if (h.kind == 8 || h.kind == 9 || (back && h.length > -3)) {
    // Long hair falls down the back, away from the face.
    p.push_back({-11 - v, h.length * 0.5});
    p.push_back({-10.5 - v, h.length});
    // From behind the hair spans the whole back, out to x 8; with the face it stops at -3 so that
    // it stays behind the jaw.
    p.push_back({back ? 8.0 : -3.0, h.length + 1});
    if (back) p.push_back({11 + v * 0.5, h.length * 0.5});
  }
  if (!back) {
    // The inner edge: behind the ear and along the temple back to the hairline.
    if (h.kind != 8 && h.kind != 9) p.push_back({-5.4, -4.5});
    p.push_back({-3, -9});
    p.push_back({-2.4, -16.5});
    if (h.kind == 10 || h.kind == 9) {  // a fringe over the forehead
      // Sharp points alternate between about y -17 and -19.5 to form the ragged ends of the
      // fringe. The loop then closes from the last one to the start of the arc at the front.
      p.push_back(S(3, -17.5));
      p.push_back(S(5.5, -19.5));
      p.push_back(S(7.5, -17));
      p.push_back(S(9.5, -19.5));
      p.push_back(S(11.6, -17.2));
    } else {
      // Without a fringe the edge stays at y -20 to -21.5, which leaves the forehead bare.
      p.push_back({3, -20});
      p.push_back({7.5, -21.5});
    }
  } else if (h.length <= -3) {
    p.push_back({9, -5});
    p.push_back({1, -4});
    p.push_back({-7, -5.5});
  }
  return p;
}

// Numbers outside 1 to 90 give an empty canvas, meaning no hair.
inline Canvas Hair(int v, bool back) {
  Canvas c;
  if (v < 1 || v > 90) return c;
  const HairLook h = HairStyle(v);
  // The view is part of this seed, so loose detail such as curls differs between front and back,
  // while the cut itself comes from HairStyle and stays the same.
  Rng rng(static_cast<std::uint32_t>(v * 103 + (back ? 1 : 0)));
  // Style 78 is flames alone and skips the outline, strands and shine.
  if (v == 78) {  // hair of fire
    Flames(c, 0, -42, -16, 12, rng);
    return c;
  }
  const auto p = HairOutline(h, rng, back);
  c.Fill(Smooth(p), kLight);
  // Strands and shine.
  if (h.kind == 7 || h.kind == 8 || h.kind == 9 || h.kind == 1) {
    for (double a : {70.0, 110.0, 150.0}) {
      // Both ends lie inside the hair's surface, 1.2 and 2.5 deep, so a strand slopes inwards as
      // it runs towards the back and does not cross the outline.
      const Pt q1 = OnSkull(a, h.volume - 1.2), q2 = OnSkull(a + 25, h.volume - 2.5);
      c.Line(Smooth({q1, q2}, false), 1, kDeep);
    }
  }
  if (h.kind == 3 || h.kind == 4) {
    // Six small hooks scattered over the top and back, between the skull and the hair's surface.
    for (int i = 0; i < 6; ++i) {
      const Pt q = OnSkull(rng.Range(50, 190), rng.Range(0, h.volume));
      c.Line(Smooth({{q.x - 1, q.y}, {q.x, q.y - 1}, {q.x + 1, q.y}}, false), 0.9, kDeep);
    }
  }
  if (h.kind == 0 && !back) {
    // Eight dots from 60 to 186 degrees, set 1.6 inside the skull line, suggest cropped stubble.
    for (double a = 60; a < 190; a += 18) c.Dot(OnSkull(a, -1.6).x, OnSkull(a, -1.6).y, 0.5, kDeep);
  }
  if (h.parting && !back && h.kind != 5 && h.kind != 6) {
    const Pt a = OnSkull(75, h.volume), b = OnSkull(95, h.volume - 3);
    c.Line(Smooth({a, b}, false), 1.1);
  }
  c.Fill(Smooth({OnSkull(100, h.volume - 1.4), OnSkull(75, h.volume - 1.2),
                 OnSkull(85, h.volume - 3)}),
         kWhite, 0);
  if ((h.kind == 8 || h.kind == 9) && !back)
    c.Line(Smooth({{-8, -10}, {-8.5, h.length * 0.5}, {-7.5, h.length - 1}}, false), 1, kDeep);
  return c;
}

// Extension 1-21 (frame 22 none): ponytails, braids, buns and tails at the back of the head.
inline Canvas Extension(int e, bool back) {
  Canvas c;
  if (e < 1 || e > 21) return c;
  // The root is at the middle of the head from behind and at its rear edge with the face. Shape
  // comes from e % 7 and height from e % 3, so the 21 numbers give each pairing once: 8 is a
  // ponytail (8 % 7 = 1) rooted at y -23 (8 % 3 = 2).
  const double bx = back ? 1 : -10, by = -17 - (e % 3) * 3;
  switch (e % 7) {
    case 0:  // bun
      c.Fill(Smooth(EllipsePts(bx - 1, by - 4, 4.6, 4.2)), kLight);
      c.Line(Smooth({{bx - 4, by - 4}, {bx, by - 6}, {bx + 2, by - 3}}, false), 1, kDeep);
      break;
    case 1:  // ponytail
    case 2: {
      const double len = e % 7 == 1 ? 22 : 34;
      c.Fill(Smooth({{bx + 1, by - 2.5},
                     {bx - 5, by + 1},
                     {bx - 9, by + len * 0.5},
                     S(bx - 6.5, by + len),
                     {bx - 3, by + len * 0.55},
                     {bx + 1.5, by + 2.5}}),
             kLight);
      // The hair tie is painted after the tail so that it covers the root.
      c.Fill(Smooth(EllipsePts(bx, by, 2.2, 2)), kPale, kFine);
      c.Line(Smooth({{bx - 2, by + 4}, {bx - 3.6, by + len * 0.6}}, false), 1, kDeep);
      break;
    }
    case 3: {  // braid
      for (int i = 0; i < 6; ++i)
        c.Fill(Smooth(EllipsePts(bx - 1 - i * 0.4, by + 2 + i * 4.4, 2.8, 2.8)), kLight, kFine);
      c.Fill(Smooth(EllipsePts(bx - 3.4, by + 28, 1.8, 1.4)), kPale, 1.4);
      break;
    }
    case 4:  // top knot
      // The knot sits on the crown at a fixed y of -30, so the height chosen by e % 3 plays no
      // part here.
      c.Fill(Smooth(EllipsePts(back ? 1 : -2, -30, 3.6, 3.2)), kLight);
      c.Fill(Smooth({{-1.6, -28}, {1.6, -28}, {2, -26.5}, {-2, -26.5}}), kPale, 1.4);
      break;
    case 5:  // two bunches (pigtails)
      for (double dx : {0.0, 6.0}) {
        const double x = bx + (back ? dx - 9 : -dx * 0.3);
        c.Fill(
            Smooth(
                {{x + 1, by}, {x - 4, by + 4}, {x - 3, by + 16}, S(x, by + 20), {x + 2, by + 8}}),
            kLight, kFine);
        // With the face only the bunch at the rear edge is drawn.
        if (!back) break;
      }
      break;
    default:  // a long loose tail or a mane
      c.Fill(Smooth({{bx + 2, by - 6},
                     {bx - 6, by},
                     {bx - 9, by + 20},
                     S(bx - 6, by + 40),
                     {bx - 2, by + 24},
                     {bx + 3, by + 4}}),
             kLight);
      for (double t : {0.3, 0.6})
        c.Line(Smooth({{bx - 3, by + 4}, {bx - 6 + t * 4, by + 36 * t + 6}}, false), 1, kDeep);
      break;
  }
  return c;
}

// --- Beards (1-35), seen with the face only.

inline Canvas Beard(int v) {
  Canvas c;
  if (v < 1 || v > 35) return c;
  // The twelve shapes repeat at three sizes: 1 is a goatee, 13 the same at 1.1 and 25 at 1.25.
  // Some shapes, such as stubble, ignore the size.
  const int kind = v % 12;
  const double big = v > 24 ? 1.25 : v > 12 ? 1.1 : 1;
  // Shared by several kinds and called after the beard so that it lies on top. Droop lowers the
  // outer end in full and the inner end by half: the walrus value 3.2 moves them to y -3.8 and -5.
  // Width pushes the outer end forward.
  auto moustache = [&](double droop, double width) {
    c.Fill(Smooth({{7.2, -8},
                   {10, -9.2},
                   {12.6 + width, -8.4},
                   {12.8 + width, -7 + droop},
                   {10.6, -7.6},
                   {8, -6.6 + droop * 0.5}}),
           kLight, 1.4);
  };
  switch (kind) {
    case 0:  // stubble
      // Seven columns by three rows. Lower rows shift forward, and columns past x 8 rise by up to
      // 0.9 to follow the chin.
      for (double x = 2; x <= 11; x += 1.5) {
        for (double y = -5; y <= -1; y += 1.6)
          c.Dot(x + (y + 5) * 0.2, y - (x > 8 ? (x - 8) * 0.3 : 0), 0.35, kDark);
      }
      break;
    case 1:  // goatee
      c.Fill(Smooth({{7.6, -4}, {11.2, -4.2}, {11 * big, 0.6 * big}, S(9.6, 2.8 * big), {8, 0}}),
             kLight, 1.4);
      moustache(1, 0);
      break;
    case 2:  // full beard
    case 3:
      c.Fill(Smooth({{-2.6, -10},
                     {-1, -4},
                     {3, 0.5 * big},
                     {9, 2.5 * big},
                     {12 * big, -2},
                     {11.4, -5},
                     {8.6, -4.4},
                     {5, -5.6},
                     {0.6, -9}}),
             kLight);
      moustache(kind == 3 ? 2 : 0.5, 0.4);
      if (kind == 3) c.Line(Smooth({{4, -2}, {6.5, 0}}, false), 1, kDeep);
      break;
    case 4:  // moustache only
      moustache(0.4, 0.2 * big);
      break;
    case 5:  // handlebar
      // This has its own shape because the tip curls up to y -10.4, which the shared moustache
      // does not do.
      c.Fill(Smooth({{6.8, -8},
                     {10, -9.2},
                     {13, -8.4},
                     {15.2, -10.4},
                     S(14.6, -7.2),
                     {10.6, -7.4},
                     {7.4, -6.6}}),
             kLight, 1.4);
      break;
    case 6:  // walrus
      moustache(3.2, 0.8);
      break;
    case 7:  // chin strap
      c.Fill(Smooth({{-2, -9},
                     {0.6, -3},
                     {5, -0.6},
                     {10, -0.4},
                     {10.2, 0.8},
                     {4.6, 0.8},
                     {-0.4, -2},
                     {-3, -8}}),
             kLight, 1.2);
      break;
    case 8:  // mutton chops
      c.Fill(Smooth({{-2.4, -12}, {1, -12}, {4, -5.5}, {3, -1.6}, {-0.4, -3}}), kLight, 1.4);
      break;
    case 9:  // a long flowing beard
      c.Fill(Smooth({{-1.6, -9},
                     {2, -3},
                     {6, 4},
                     {7, 16 * big},
                     S(10, 22 * big),
                     {12, 10},
                     {12, -3},
                     {9, -4.4},
                     {4, -5.6}}),
             kLight);
      for (double x : {7.0, 9.6}) c.Line(Smooth({{x, -1}, {x + 0.6, 14 * big}}, false), 1, kDeep);
      moustache(1.4, 0.4);
      break;
    case 10:  // soul patch and pencil moustache
      c.Fill(Smooth(EllipsePts(9.6, -3.2, 1, 1.2, 6)), kLight, 1.1);
      c.Line(Smooth({{8.2, -7.6}, {12.4, -8.2}}, false), 1.6);
      break;
    default:  // braided
      c.Fill(Smooth({{1, -6}, {5, -1}, {10, 0}, {12, -3}, {11, -5}, {6, -5}}), kLight, 1.4);
      for (int i = 0; i < 3; ++i)
        c.Fill(Smooth(EllipsePts(9 - i * 0.2, 2 + i * 3.2, 1.8, 1.8, 6)), kLight, 1.2);
      moustache(0.8, 0.2);
      break;
  }
  return c;
}

// --- Headwear (1-97). Those that hide the hair cover the whole skull; 26 is a pair of pointed
// ears in the skin's tone; 57 a crown of fire.

inline bool HatHidesHair(int v) {
  return InList(v, {1, 2, 12, 13, 14, 18, 31, 32, 38, 45, 47, 61, 62, 63, 64, 65, 71, 80, 95, 97});
}

inline Canvas Hat(int v, bool back) {
  Canvas c;
  if (v < 1 || v > 97) return c;
  Rng rng(static_cast<std::uint32_t>(v * 107 + (back ? 1 : 0)));
  const double g = 1.2 + (v % 3) * 0.5;  // how far headwear stands off the skull
  // Styles 57 and 26 are handled before the general rules, which would make them a beret (57 % 16
  // = 9) and a military cap (26 % 16 = 10).
  if (v == 57) {
    Flames(c, 1, -44, -26, 10, rng);
    // The band is painted after the flames so that it covers their foot.
    c.Fill(Smooth(Wrap(EllipsePts(kSkullX, kSkullY, kSkullRX + 1.4, kSkullRY + 1.4, 12), -27, -23,
                       0.4)),
           kPale, kFine);
    return c;
  }
  if (v == 26) {
    c.Fill(Smooth({{back ? 9 : -2.2, -10},
                   {back ? 8.6 : -2.6, -15},
                   S(back ? 12 : -6, -25),
                   {back ? 12.0 : 2.0, -15},
                   {back ? 11.6 : 1.6, -10}}),
           kSkin, kFine);
    return c;
  }
  if (HatHidesHair(v)) {
    const int kind = v % 6;
    // Shell over the whole skull.
    std::vector<Pt> shell;
    // Eleven points from the front over the top to the nape; hoods stand off 1.5 more. The points
    // added next close the loop, either along the brow to leave the face open or straight across
    // the neck from behind.
    for (double a = -15; a <= 200; a += 20) shell.push_back(OnSkull(a, g + (kind == 2 ? 1.5 : 0)));
    shell.push_back({-9.6 - g, -4});
    shell.push_back({-4, -3});
    if (!back)
      shell.insert(shell.end(), {{-1, -8}, {4, -18}, {11.6, -19}});
    else
      shell.insert(shell.end(), {{6, -3}, {11.5, -6}});
    c.Fill(Smooth(shell), kLight);
    switch (kind) {
      case 0:  // helmet with a visor
        if (!back)
          c.Fill(Smooth({{2, -21}, {13.6, -21}, {15, -15}, {13, -11}, {3, -13}}), kDark, kFine),
              c.Fill(Smooth({{6, -20}, {11, -20}, {9, -17}}), kShade, 0);
        c.Line(Smooth({OnSkull(100, g), OnSkull(190, g - 1)}, false), 1.4, kDeep);
        break;
      case 1:  // beanie with a cuff and pom
        c.Fill(Smooth(Wrap(EllipsePts(kSkullX, kSkullY, kSkullRX + g + 0.6, kSkullRY + g + 0.6, 12),
                           -20, -15, 0.2)),
               kPale, kFine);
        // The pom has a radius of 3 but its centre is only 2.4 above the cap, so it overlaps the
        // cap and does not float.
        c.Fill(Smooth(EllipsePts(OnSkull(95, g).x, OnSkull(95, g).y - 2.4, 3, 3)), kWhite, kFine);
        break;
      case 2:  // hood
        c.Line(Smooth({{-2, -6}, {1, -16}, {6, -22}}, false), 1.2, kDeep);
        break;
      case 3:  // turban or wrap
        for (double y = -26; y < -14; y += 4)
          c.Line(Smooth({OnSkull(10, g).x < 0 ? Pt{0, y} : Pt{11, y + 2}, {1, y - 2}, {-9, y + 3}},
                        false),
                 1, kDeep);
        c.Dot(9, -22, 2, kWhite, 1.2);
        break;
      case 4:  // a knight's or soldier's helmet
        c.Fill(Smooth(Wrap(EllipsePts(kSkullX, kSkullY, kSkullRX + g + 0.8, kSkullRY + g + 0.8, 12),
                           -19, -16, 0.2)),
               kPale, kFine);
        if (!back && v > 40)
          c.Fill(Poly({S(6, -16.5), S(14, -16.5), S(14, -14.5), S(6, -14.5)}), kDark, 1);
        for (double a : {60.0, 130.0})
          c.Dot(OnSkull(a, g - 1.4).x, OnSkull(a, g - 1.4).y, 0.8, kDark);
        break;
      default:  // swim cap or bandana knotted behind
        c.Line(Smooth({OnSkull(30, g - 0.4), OnSkull(170, g - 0.8)}, false), 1, kDeep);
        if (v > 30) c.Fill(Smooth({{-10, -12}, {-16, -8}, S(-15, -3), {-11, -7}}), kLight, kFine);
        break;
    }
    return c;
  }
  // Headwear that leaves the hair showing, in families.
  const int family = v % 16;
  const bool alt = v > 48;
  // The y of the headwear's base above the crown. Subtracting from it moves up, adding moves down
  // onto the head.
  const double top = kSkullY - kSkullRY - g;
  switch (family) {
    case 0: {  // baseball cap
      c.Fill(Smooth({OnSkull(10, g),
                     OnSkull(60, g + 0.6),
                     OnSkull(110, g + 0.6),
                     OnSkull(175, g),
                     {-9, -16},
                     {2, -20},
                     S(11, -18)}),
             kLight);
      if (!back)
        c.Fill(Smooth({S(8, -19.5), {16, -19}, {alt ? 17.0 : 19.0, -17.4}, S(10, -17.2)}), kPale,
               kFine);
      else
        c.Fill(Smooth({S(-8, -19.5), {-14, -18}, S(-13, -16.4), S(-8, -17)}), kPale, kFine);
      break;
    }
    case 1: {  // top hat
      const double h = alt ? 10 : 15;
      c.Fill(Poly({S(-8, top + 2), S(-7, top - h), S(9, top - h), S(10, top + 2)}), kLight);
      c.Fill(Poly({S(-8, top + 0.5), S(10, top + 0.5), S(10, top - 2.5), S(-8, top - 2.5)}), kShade,
             kFine);
      // The brim comes after the crown and band so that it hides their lower edge.
      c.Fill(Smooth({{-13, top + 2.6}, {1, top + 0.8}, {15, top + 2.6}, {1, top + 4.6}}), kLight,
             kFine);
      break;
    }
    case 2: {  // bowler or fedora
      c.Fill(Smooth({{-9, top + 4},
                     {-7, top - 3},
                     {1, top - 7 + (alt ? 2 : 0)},
                     {9, top - 3},
                     {11, top + 4}}),
             kLight);
      c.Fill(
          Smooth({{-14, top + 4.4}, {1, top + 2.6}, {alt ? 17.0 : 15.0, top + 4}, {1, top + 6.4}}),
          kLight, kFine);
      c.Line(Smooth({{-8.6, top + 1.6}, {1, top + 0.6}, {10.4, top + 1.6}}, false), 1.8, kDeep);
      break;
    }
    case 3: {  // cowboy hat
      c.Fill(Smooth({{-8, top + 4}, {-6, top - 5}, S(1, top - 3), {8, top - 5}, {10, top + 4}}),
             kLight);
      c.Fill(Smooth({{-17, top + 1},
                     {-12, top + 5.5},
                     {1, top + 3.6},
                     {14, top + 5.5},
                     {19, top + 1},
                     {14, top + 8},
                     {1, top + 6.4},
                     {-12, top + 8}}),
             kLight, kFine);
      break;
    }
    case 4: {  // crown or tiara
      std::vector<Pt> crown = {S(-7, top + 6), S(-8, top - 1)};
      const int points = alt ? 3 : 5;
      for (int i = 0; i < points; ++i) {
        // The 18 units from x -8 to 10 are split into equal slots, with a tip in the middle and a
        // notch at the end of each. Three points put tips at -5, 1 and 7 and notches at -2, 4 and
        // 10.
        const double x = -8 + 18.0 * (i + 0.5) / points;
        crown.push_back(S(x, top - (alt ? 3 : 6)));
        crown.push_back(S(x + 9.0 / points, top + 1));
      }
      crown.push_back(S(10, top - 1));
      crown.push_back(S(9, top + 6));
      c.Fill(Poly(crown), kLight, kFine);
      c.Dot(1, top + 3, 1.3, kWhite, 1);
      break;
    }
    case 5:  // headband or sweatband
      c.Fill(Smooth(Wrap(EllipsePts(kSkullX, kSkullY, kSkullRX + 0.8, kSkullRY + 0.8, 12), -23,
                         -19.5, 0.2, 0, 0)),
             kLight, kFine);
      if (alt) c.Fill(Smooth({{-10, -20}, {-16, -16}, S(-16, -12), {-11, -17}}), kLight, kFine);
      break;
    case 6: {  // horns
      // The side flips only the outward offsets, so one shape serves for both horns. The plain
      // pair rises 9 and leans out 6; the variant spreads 9 but rises 4.
      for (double side : {-1.0, 1.0}) {
        const double x = 1 + side * 6;
        c.Fill(Smooth({{x - 2, top + 4},
                       {x + 2, top + 4},
                       {x + side * 4, top - 3},
                       S(x + side * (alt ? 9 : 6), top - (alt ? 4 : 9)),
                       {x + side * 1, top - 2}}),
               kLight, kFine);
      }
      break;
    }
    case 7:  // glasses, sunglasses
      if (!back) {
        // The far lens is narrower, 1.5 against 2.8, because the head is turned partly away.
        c.Fill(Smooth(EllipsePts(6.6, -14, 2.8, 2.4)), alt ? kDark : kWhite, 1.4);
        c.Fill(Smooth(EllipsePts(11.3, -14, 1.5, 2.2)), alt ? kDark : kWhite, 1.4);
        c.Line(Smooth({{9.2, -14.4}, {9.9, -14.6}}, false), 1.2)
            .Line(Smooth({{3.8, -14.4}, {-1, -13.6}}, false), 1.2);
      } else {
        c.Line(Smooth({{-9, -14}, {11, -14}}, false), 1.2);
      }
      break;
    case 8:  // eye patch or domino mask
      if (!back) {
        // The domino mask covers the eyes, so they are drawn again on it. Hat knows neither the
        // head nor whether its eyes are shut, so it uses a default look with open eyes.
        if (alt)
          c.Fill(
              Smooth(
                  {{2.4, -16.6}, {8, -17.4}, {12.6, -16.6}, {12.4, -12}, {8.6, -12.6}, {3, -11.6}}),
              kLight, kFine),
              Eyes(c, HeadLook{}, false);
        else
          c.Fill(Smooth(EllipsePts(6.6, -14, 2.6, 2.4)), kDark, 1.2),
              c.Line(Smooth({{4.4, -15.4}, {-6, -20}}, false), 1.2);
      }
      c.Line(Smooth({{-9.6, -15}, {-2, -15.4}}, false), 1.2);
      break;
    case 9: {  // beret or flat cap
      c.Fill(Smooth({{-9, top + 5}, {-8, top - 1}, {4, top - 2.4}, {13, top + 2}, {10, top + 5.6}}),
             kLight);
      if (alt)
        c.Fill(Smooth({{8, top + 4}, {16, top + 5}, {9, top + 6.6}}), kPale, kFine);
      else
        c.Dot(0, top - 2.2, 1, kDark);
      break;
    }
    case 10: {  // police or military cap
      c.Fill(Smooth({{-9, top + 5}, {-10, top - 2}, {1, top - 3.8}, {12, top - 2}, {10, top + 5}}),
             kLight);
      c.Fill(Poly({S(-9, top + 5), S(10, top + 5), S(10, top + 2), S(-9, top + 2)}), kShade, kFine);
      if (!back)
        c.Fill(Smooth({S(7, top + 5), {15, top + 6}, S(8, top + 7.4)}), kDark, kFine),
            Emblem(c, alt ? 1 : 3, 4, top, 2.2);
      break;
    }
    case 11:  // halo or antennae
      if (alt) {
        for (double x : {-3.0, 5.0})
          c.Line(Smooth({{x, top + 3}, {x + 1.5, top - 6}}, false), 1.4),
              c.Dot(x + 1.5, top - 7, 1.6, kWhite, 1.2);
      } else {
        c.Fill(Smooth(EllipsePts(1, top - 5, 9, 2.4)), kWhite, kFine);
        // The halo's hole is a painted shade, not a gap, so nothing behind shows through it.
        c.Fill(Smooth(EllipsePts(1, top - 5, 6, 1)), kShade, 0);
      }
      break;
    case 12:  // animal ears on a band
      for (double x : {-5.0, 6.0}) {
        if (alt)
          c.Fill(Smooth({{x - 2, top + 3},
                         {x - 2.6, top - 10},
                         {x, top - 13},
                         {x + 2, top - 10},
                         {x + 2, top + 3}}),
                 kLight, kFine);
        else
          c.Fill(Poly({S(x - 3, top + 3), S(x, top - 6), S(x + 3, top + 3)}), kLight, kFine);
      }
      break;
    case 13:  // headphones
      // The same curve is drawn twice, 3.6 wide in ink and then 1.6 in the light tone, which
      // leaves an ink border of 1 on both sides.
      c.Line(Smooth({OnSkull(175, 1.6), OnSkull(95, 2.2), OnSkull(20, 1.6)}, false), 3.6, kInk);
      c.Line(Smooth({OnSkull(175, 1.6), OnSkull(95, 2.2), OnSkull(20, 1.6)}, false), 1.6, kLight);
      c.Fill(Smooth(EllipsePts(back ? 10 : -0.8, -12.5, 3.4, 4.4)), kLight, kFine);
      break;
    case 14:  // a flower or a bow
      if (alt) {
        c.Fill(Poly({{-2, top + 1}, {-8, top - 3}, {-8, top + 4}}), kLight, kFine)
            .Fill(Poly({{-2, top + 1}, {4, top - 3}, {4, top + 4}}), kLight, kFine);
        c.Dot(-2, top + 1, 1.3, kPale, 1.2);
      } else {
        // Five petals 72 degrees apart, 2.4 from the centre. With a radius of 1.8 they overlap,
        // and the dot drawn afterwards covers the middle.
        for (int i = 0; i < 5; ++i) {
          const double a = i * 2 * M_PI / 5;
          c.Fill(
              Smooth(EllipsePts(-4 + 2.4 * std::cos(a), top + 3 + 2.4 * std::sin(a), 1.8, 1.8, 6)),
              kLight, 1);
        }
        c.Dot(-4, top + 3, 1.1, kPale, 1);
      }
      break;
    default: {  // 15: wizard's or party hat
      c.Fill(Smooth({S(-9, top + 5),
                     {-2, top - 6},
                     S(alt ? 3 : -4, top - (alt ? 14 : 20)),
                     {6, top - 4},
                     S(12, top + 5)}),
             kLight);
      c.Fill(Smooth({{-13, top + 5}, {1, top + 3}, {16, top + 5}, {1, top + 7}}), kLight, kFine);
      // The pom sits exactly on the plain hat's tip at x -4, top - 20, so the two must move
      // together.
      if (!alt) c.Dot(-4, top - 20, 1.8, kWhite, 1.2);
      break;
    }
  }
  return c;
}

}  // namespace limbart
