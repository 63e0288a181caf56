// The control guides and the commercial break's title card, written with the menu art.
//
// ControlsLegend, GuideKeys and GuideDeck are laid over the whole 600 × 400 stage from its top
// left (pivot (0, 0)) above the dimmed scene, so they are transparent but for their captions.
// ControlsLegend and GuideKeys draw the on-screen d-pad and buttons where the game puts them at
// button size 1 (LoadVirtualControls), in the controls' own art, so that each caption points at
// a picture of its control whatever the scene below shows; they also point at the health
// meter's portrait (a press changes identity) and the meter (held, sleep). GuideKeys adds the
// desktop keys and the mouse.
// GuideDeck draws a controller with what each control does in a scene (gamepads.cpp and
// person_input.cpp): the face buttons by position, lettered as most pads letter them.
//
// CommercialBreak fills the stage (pivot (0, 0)); its sub-clips Commercial and Break are the two
// words of the title, each with its pivot at its centre, placed wholly off either side of the
// stage: the break screen slides them 60 units a tick to x 300, where they meet in nine ticks.
//
// Captions are comic caption boxes (yellow, ink lettering), drawn in full colour: the game never
// tints these.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "lettering.h"
#include "menu_art_controls.h"
#include "svg_kit.h"

namespace menu_art_guides {

namespace fs = std::filesystem;
using namespace svg_kit;
using lettering::Align;
using lettering::Letter;
using lettering::Style;
using lettering::TextWidth;

inline constexpr double kStageW = 600, kStageH = 400;
inline constexpr const char* kCaptionFill = "#ffd23a";
inline constexpr const char* kDropRed = "#b0122a";

// Where the on-screen controls sit at button size 1 on the 600 × 400 stage.
inline constexpr double kPadX = 110, kPadY = 295;  // the d-pad's centre
inline constexpr double kButtonR = 34;             // a button's face radius
struct ButtonSpot {
  double x, y;
};
// Buttons 1 to 6: A, G, R, P, T, S.
// S would run off the stage beside G; the game lifts it to the stage's edge, 75 from G.
inline constexpr ButtonSpot kButtonSpots[6] = {{433, 272}, {508, 272}, {395, 347},
                                               {470, 347}, {545, 347}, {560, 218}};
inline constexpr double kClockX = 300, kClockY = 370;  // the pause spot
// The health meter as LoadHealthMeter lays it (at 45, 32) and its portrait beside it.
inline constexpr double kPortraitX = 28, kPortraitY = 36;

struct Box {
  double x, y, w, h;
  double Left() const { return x; }
  double Right() const { return x + w; }
  double Top() const { return y; }
  double Bottom() const { return y + h; }
  double MidX() const { return x + w / 2; }
  double MidY() const { return y + h / 2; }
};

// A caption box: a bold title line and an optional smaller line under it. `x` is the box's left
// edge, centre or right edge by `align`; `y` its top.
inline Box Caption(Svg& svg, double x, double y, Align align, const std::string& title,
                   const std::string& sub = "", double size = 9) {
  const double subSize = size * 0.7, padX = 5, padY = 4;
  const double textW = std::max(TextWidth(title, size), TextWidth(sub, subSize));
  const double w = textW + 2 * padX;
  const double h = 2 * padY + size + (sub.empty() ? 0 : 3.5 + subSize);
  const double left = align == Align::kLeft ? x : align == Align::kCentre ? x - w / 2 : x - w;
  svg.Rect(left + 2.5, y + 2.5, w, h, kInk, "rx=\"3\"");
  svg.Rect(left, y, w, h, kCaptionFill, "rx=\"3\" " + Ink(2));
  const Style ink{kInk, 0.17, 0, ""};
  Letter(svg, title, left + w / 2, y + padY, size, Align::kCentre, ink);
  if (!sub.empty()) {
    Letter(svg, sub, left + w / 2, y + padY + size + 3.5, subSize, Align::kCentre,
           {kInk, 0.19, 0, ""});
  }
  return {left, y, w, h};
}

// A white leader with an ink edge through the points, ending in an arrowhead at the last one.
inline void Leader(Svg& svg, std::initializer_list<std::pair<double, double>> points,
                   bool arrow = true) {
  const std::vector<std::pair<double, double>> p(points);
  if (p.size() < 2) return;
  std::string d;
  for (std::size_t i = 0; i < p.size(); ++i)
    d += (i ? " L" : "M") + Num(p[i].first) + " " + Num(p[i].second);
  svg.Path(d, "fill=\"none\" " + Ink(5));
  svg.Path(d,
           "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2\" stroke-linejoin=\"round\" "
           "stroke-linecap=\"round\"");
  if (!arrow) return;
  const auto [ex, ey] = p.back();
  const auto [sx, sy] = p[p.size() - 2];
  const double len = std::hypot(ex - sx, ey - sy);
  if (len <= 0) return;
  const double ux = (ex - sx) / len, uy = (ey - sy) / len;
  const double bx = ex - ux * 8, by = ey - uy * 8;
  svg.Path("M" + Num(ex) + " " + Num(ey) + " L" + Num(bx - uy * 4.5) + " " + Num(by + ux * 4.5) +
               " L" + Num(bx + uy * 4.5) + " " + Num(by - ux * 4.5) + " Z",
           "fill=\"#ffffff\" " + Ink(1.6));
}

// A comic title in yellow with the red drop, centred on x.
inline void Title(Svg& svg, const std::string& text, double x, double y, double size) {
  Letter(svg, text, x, y, size, Align::kCentre, {"#ffd23a", 0.2, 1.6, kDropRed});
}

// The title of a guide laid over a scene: on a dark plate, so that no sign or lettering of the
// scene below runs into it.
inline void PlatedTitle(Svg& svg, const std::string& text, double x, double y, double size) {
  const double w = TextWidth(text, size) + size, h = size * 1.45, top = y - size * 0.2;
  svg.Rect(x - w / 2 + 3, top + 3, w, h, kInk, "rx=\"6\" fill-opacity=\"0.6\"");
  svg.Rect(x - w / 2, top, w, h, "#1c1c1c", "rx=\"6\" fill-opacity=\"0.88\" " + Ink(2));
  Title(svg, text, x, y, size);
}

// A menu-style panel (the grey comic gradient with an ink rim) holding lines of white lettering,
// centred on x; returns its box.
inline Box NotePanel(Svg& svg, const std::string& id, double x, double y,
                     const std::vector<std::string>& lines, double size = 7.5) {
  double textW = 0;
  for (const std::string& line : lines) textW = std::max(textW, TextWidth(line, size));
  const double lineH = size + 5, w = textW + 20, h = lines.size() * lineH + 9;
  const double left = x - w / 2;
  svg.Raw("<defs><linearGradient id=\"" + id +
          "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
          "<stop offset=\"0\" stop-color=\"#5a5a5a\"/>"
          "<stop offset=\"1\" stop-color=\"#2a2a2a\"/></linearGradient></defs>");
  svg.Rect(left + 3, y + 3, w, h, kInk, "rx=\"6\"");
  svg.Rect(left, y, w, h, "url(#" + id + ")", "rx=\"6\" fill-opacity=\"0.92\" " + Ink(2.5));
  for (std::size_t i = 0; i < lines.size(); ++i)
    Letter(svg, lines[i], x, y + 7 + i * lineH, size, Align::kCentre, {"#ffffff", 0.18, 0, ""});
  return {left, y, w, h};
}

// A key cap with its name, its top left at (x, y); returns its box.
inline Box KeyCap(Svg& svg, double x, double y, const std::string& name) {
  const double w = std::max(22.0, TextWidth(name, 8) + 12), h = 20;
  svg.Rect(x + 2, y + 3, w, h, kInk, "rx=\"4\"");
  svg.Rect(x, y, w, h, "#e8e8e8", "rx=\"4\" " + Ink(2));
  svg.Rect(x + 3, y + 2.5, w - 6, h - 7, "#ffffff", "rx=\"3\"");
  Letter(svg, name, x + w / 2, y + 4.5, 8, Align::kCentre, {kInk, 0.19, 0, ""});
  return {x, y, w, h};
}

// One drawing of the controls' art placed into the guide: its box's top left at (x, y), turned
// by `degrees` about the box's middle.
inline void Place(Svg& svg, const Svg& art, double x, double y, double degrees = 0) {
  svg.Raw("<g transform=\"translate(" + Num(x) + " " + Num(y) + ") rotate(" + Num(degrees) + " " +
          Num(art.w / 2) + " " + Num(art.h / 2) + ")\">" + art.body.str() + "</g>");
}

// What a caption of the on-screen guides names.
enum class Named {
  kPad,
  kButton1,
  kButton2,
  kButton3,
  kButton4,
  kButton5,
  kButton6,
  kPortrait,
  kMeter,
  kClock
};
inline Named ButtonNamed(int n) {
  return static_cast<Named>(static_cast<int>(Named::kButton1) + n - 1);
}

// A caption's leader: the caption's title, what it names and where its arrow ends.
struct Callout {
  std::string title;
  Named named;
  double tipX, tipY;
};
// A picture the guide draws itself, and its box.
struct Picture {
  Named named;
  Box box;
};
// Where a guide's captions point, what it draws and what its note says (tests read it).
struct GuideLayout {
  std::vector<Callout> callouts;
  std::vector<Picture> pictures;
  std::vector<std::string> note;
};

// Where a guide is shown. Over a scene (the pause menu) it points at the scene's own health
// meter, portrait and clock; on the controls screen there is no scene, so it draws them, below
// the back arrow and beside the d-pad, and lifts the buttons clear of the "Button Size" box
// (300, 350; 300 × 40 with its touch margin).
// kControlsScreen is the screen with boxes below, where only a press on the upper half goes back;
// kControlsScreenNoBoxes the desktop's without boxes, where any press goes back.
enum class Shown { kOverScene, kControlsScreen, kControlsScreenNoBoxes };

struct Placing {
  double buttonsDY = 0;  // the buttons' lift from where the scene has them
  double meterDY = 0;    // the meter's and the portrait's drop below where the scene has them
  double clockX = kClockX, clockY = kClockY;
  bool drawsScene = false;  // the guide draws the meter, the portrait and the clock
};
inline Placing PlacingFor(Shown shown) {
  if (shown == Shown::kOverScene) return {};
  if (shown == Shown::kControlsScreenNoBoxes) return {0, 36, kClockX, kClockY, true};
  return {-56, 36, 285, 300, true};
}

using menu_art_controls::kArmFar;
using menu_art_controls::kArmHalfW;
using menu_art_controls::kArmNear;

// The d-pad's four arms and the six buttons.
inline void OnScreenControls(Svg& svg, const Placing& at, GuideLayout& layout) {
  using menu_art_controls::kButtonBox;
  using menu_art_controls::kPadBox;
  const Svg arm = menu_art_controls::DPadArm();
  for (double degrees : {0, 90, 180, 270})
    Place(svg, arm, kPadX - kPadBox / 2, kPadY - kPadBox / 2, degrees);
  const double w = 2 * kArmHalfW, l = kArmFar - kArmNear;
  for (const Box& b : {Box{kPadX - kArmHalfW, kPadY - kArmFar, w, l},
                       Box{kPadX + kArmNear, kPadY - kArmHalfW, l, w},
                       Box{kPadX - kArmHalfW, kPadY + kArmNear, w, l},
                       Box{kPadX - kArmFar, kPadY - kArmHalfW, l, w}})
    layout.pictures.push_back({Named::kPad, b});
  const std::string letters = "AGRPTS";
  for (int n = 0; n < 6; ++n) {
    const Svg face = menu_art_controls::ButtonFace(letters[static_cast<size_t>(n)], false);
    const double x = kButtonSpots[n].x, y = kButtonSpots[n].y + at.buttonsDY;
    Place(svg, face, x - kButtonBox / 2, y - kButtonBox / 2);
    layout.pictures.push_back(
        {ButtonNamed(n + 1), {x - kButtonR, y - kButtonR, 2 * kButtonR, 2 * kButtonR}});
  }
}

// The health meter's plate as the scene shows it (150 × 46 at 1.25), its bars lit, and the
// portrait beside it: a head in profile.
inline constexpr double kMeterX = 45, kMeterY = 32, kMeterScale = 1.25;
inline void ScenePictures(Svg& svg, const Placing& at, GuideLayout& layout) {
  const double top = kMeterY + at.meterDY;
  const auto px = [](double x) { return Num(kMeterX + x * kMeterScale); };
  const auto py = [&](double y) { return Num(top + y * kMeterScale); };
  svg.Path("M" + px(11) + " " + py(7) + " L" + px(150) + " " + py(5) + " L" + px(145) + " " +
               py(46) + " L" + px(5) + " " + py(45) + " Z",
           "fill=\"" + std::string(kInk) + "\"");
  svg.Path("M" + px(8) + " " + py(4) + " L" + px(148) + " " + py(2) + " L" + px(142) + " " +
               py(44) + " L" + px(2) + " " + py(42) + " Z",
           "fill=\"#3a3a44\" " + Ink(2.5));
  const auto bar = [&](double x, double y, double w, double h, const char* base, const char* fill,
                       double share) {
    svg.Rect(kMeterX + x * kMeterScale, top + y * kMeterScale, w * kMeterScale, h * kMeterScale,
             base, Ink(1));
    svg.Rect(kMeterX + x * kMeterScale, top + y * kMeterScale, w * share * kMeterScale,
             h * kMeterScale, fill);
  };
  bar(14, 19, 124, 8, "#7a1010", "#2fbf3a", 0.7);
  bar(14, 28, 124, 6, "#5a4a2a", "#d8b23a", 0.5);
  bar(14, 36, 60, 5, "#3a1a4a", "#b03ad0", 0.4);
  bar(78, 36, 60, 5, "#1a2a4a", "#4a7ad8", 0.6);
  Letter(svg, "YOUR NAME", kMeterX + 14 * kMeterScale, top + 4, 9, Align::kLeft,
         {"#d8d8d8", 0.17, 0, ""});
  layout.pictures.push_back({Named::kMeter, {kMeterX, top, 150 * kMeterScale, 46 * kMeterScale}});

  // The portrait: a head looking right, skin and hair in the meter's light tones.
  const double hx = kPortraitX, hy = kPortraitY + at.meterDY;
  svg.Raw("<ellipse cx=\"" + Num(hx) + "\" cy=\"" + Num(hy) +
          "\" rx=\"12\" ry=\"14\" fill=\"#e0b48a\" " + Ink(2) + "/>");
  svg.Path("M" + Num(hx + 11) + " " + Num(hy - 1) + " L" + Num(hx + 16) + " " + Num(hy + 3) + " L" +
               Num(hx + 11) + " " + Num(hy + 5) + " Z",
           "fill=\"#e0b48a\" " + Ink(1.6));
  svg.Path("M" + Num(hx - 12) + " " + Num(hy + 2) + " Q" + Num(hx - 14) + " " + Num(hy - 17) + " " +
               Num(hx + 2) + " " + Num(hy - 15) + " Q" + Num(hx + 13) + " " + Num(hy - 13) + " " +
               Num(hx + 12) + " " + Num(hy - 5) + " L" + Num(hx - 2) + " " + Num(hy - 7) + " Q" +
               Num(hx - 6) + " " + Num(hy - 2) + " " + Num(hx - 12) + " " + Num(hy + 2) + " Z",
           "fill=\"#4a3424\" " + Ink(2));
  svg.Circle(hx + 6, hy - 2, 1.6, kInk);
  layout.pictures.push_back({Named::kPortrait, {hx - 13, hy - 15, 30, 30}});

  // The clock as a scene shows it: digital figures on a dark plate.
  const double cx = at.clockX, cy = at.clockY;
  svg.Rect(cx - 30, cy - 12, 60, 24, "#1c1c1c", "rx=\"4\" fill-opacity=\"0.9\" " + Ink(2));
  Letter(svg, "10:00", cx, cy - 6, 12, Align::kCentre, {"#c8c8c8", 0.16, 0, ""});
  layout.pictures.push_back({Named::kClock, {cx - 30, cy - 12, 60, 24}});
}

// A leader from a caption to what it names, kept for the layout.
inline void Point(Svg& svg, GuideLayout& layout, const std::string& title, Named named,
                  std::initializer_list<std::pair<double, double>> points) {
  Leader(svg, points);
  const auto tip = *(points.end() - 1);
  layout.callouts.push_back({title, named, tip.first, tip.second});
}

// The call-outs at the on-screen d-pad, the six buttons, the pause clock, the meter's portrait
// and the meter; `verb` is how the player presses them ("TAP" on a touch screen, "CLICK" with a
// mouse).
inline void OnScreenCallouts(Svg& svg, const std::string& verb, const Placing& at,
                             GuideLayout& layout) {
  OnScreenControls(svg, at, layout);
  if (at.drawsScene) ScenePictures(svg, at, layout);
  // The portrait: a press in the corner above y 50 changes identity; the meter: a hold on its
  // top strip (x 50 to 215, above y 50) sleeps. Their captions stand below them.
  const double captionY = 100 + at.meterDY;
  const Box identity =
      Caption(svg, 6, captionY, Align::kLeft, "CHANGE IDENTITY", verb + " YOUR PORTRAIT", 8);
  Point(svg, layout, "CHANGE IDENTITY", Named::kPortrait,
        {{kPortraitX, identity.Top()}, {kPortraitX, kPortraitY + at.meterDY + 10}});
  const Box sleep = Caption(svg, identity.Right() + 10, captionY, Align::kLeft, "SLEEP",
                            "HOLD THE HEALTH METER", 8);
  Point(svg, layout, "SLEEP", Named::kMeter,
        {{sleep.MidX(), sleep.Top()}, {200, kMeterY + at.meterDY + 14}});

  // The d-pad: above its up arm.
  const Box walk = Caption(svg, 16, 148 + at.meterDY / 2, Align::kLeft, "WALK",
                           "HOLD; PUSH INTO A DOOR TO LEAVE");
  Point(svg, layout, "WALK", Named::kPad, {{kPadX, walk.Bottom()}, {kPadX, kPadY - kArmFar + 4}});

  const double dy = at.buttonsDY;
  const auto top = [&](int n) { return kButtonSpots[n - 1].y + dy - kButtonR + 3; };
  const auto cx = [](int n) { return kButtonSpots[n - 1].x; };
  // The bottom row's captions stand highest; their leaders drop through the gaps of the top row.
  const double high = 134 + dy, low = 196 + dy;
  const auto button = [&](int n, double y, const std::string& title, const std::string& sub) {
    const Box box = Caption(svg, cx(n), y, Align::kCentre, title, sub);
    Point(svg, layout, title, ButtonNamed(n), {{cx(n), box.Bottom()}, {cx(n), top(n)}});
  };
  button(3, high, "RUN", "HOLD");
  button(4, high, "PICK UP", "DROP, THROW");
  button(5, high, "TAUNT", "");
  button(1, low, "ATTACK", "");
  button(2, low, "GRAPPLE", "OR GUARD");
  // The super-power button sits above the others at the right edge; its caption stands higher
  // still, its leader dropping clear of TAUNT's caption.
  const Box power = Caption(svg, kStageW - 3, 103 + dy, Align::kRight, "SUPER", "POWER");
  Point(svg, layout, "SUPER", Named::kButton6,
        {{580, power.Bottom()}, {580, kButtonSpots[5].y + dy - 25}});

  const Box pause =
      Caption(svg, at.clockX - 12, at.clockY - 62, Align::kCentre, "PAUSE", verb + " THE CLOCK");
  Point(svg, layout, "PAUSE", Named::kClock,
        {{at.clockX - 12, pause.Bottom()}, {at.clockX - 4, at.clockY - 8}});
}

// The note of the touch legend, by where it is shown.
inline std::vector<std::string> LegendNote(Shown shown) {
  if (shown == Shown::kOverScene)
    return {"THE MENU KEY PAUSES TOO", "TOUCH BETWEEN A AND R, OR A AND G, TO PRESS BOTH",
            "TAP ANYWHERE FOR THE PAUSE MENU"};
  return {"THE MENU KEY PAUSES TOO", "TOUCH BETWEEN A AND R,", "OR A AND G, TO PRESS BOTH",
          "TAP THE UPPER HALF TO GO BACK"};
}

// ControlsLegend: frame 1 over a scene, frame 2 on the controls screen.
inline Svg ControlsLegendFrame(Shown shown, GuideLayout* out = nullptr) {
  GuideLayout layout;
  Svg svg(kStageW, kStageH);
  PlatedTitle(svg, "CONTROLS", kStageW / 2, 10, 24);
  layout.note = LegendNote(shown);
  if (shown == Shown::kOverScene) {
    // Right of the health meter, which ends at x 232.
    NotePanel(svg, "legendNote", 400, 50, layout.note);
  } else {
    // Between the d-pad and the buttons, above the clock's caption.
    NotePanel(svg, "legendNote", 288, 170, layout.note);
  }
  OnScreenCallouts(svg, "TAP", PlacingFor(shown), layout);
  if (out) *out = layout;
  return svg;
}

// GuideKeys: frame 1 over a scene, frame 2 on the controls screen with boxes, frame 3 on the
// controls screen without them. On the controls screen the buttons stay where the scene has them
// (a desktop shows no "Button Size" box).
inline Svg GuideKeysFrame(Shown shown, GuideLayout* out = nullptr) {
  GuideLayout layout;
  Svg svg(kStageW, kStageH);
  PlatedTitle(svg, "CONTROLS", kStageW / 2, 6, 22);
  layout.note = {shown == Shown::kOverScene        ? "CLICK ANYWHERE FOR THE PAUSE MENU"
                 : shown == Shown::kControlsScreen ? "CLICK THE UPPER HALF TO GO BACK"
                                                   : "CLICK ANYWHERE TO GO BACK"};
  // The keys, side by side on one panel.
  const double y = 38;
  svg.Raw(
      "<defs><linearGradient id=\"keysNote\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      "<stop offset=\"0\" stop-color=\"#5a5a5a\"/>"
      "<stop offset=\"1\" stop-color=\"#2a2a2a\"/></linearGradient></defs>");
  const double left = 236, w = 358, h = 86;  // right of the health meter, which ends at x 232
  svg.Rect(left + 3, y + 3, w, h, kInk, "rx=\"6\"");
  svg.Rect(left, y, w, h, "url(#keysNote)", "rx=\"6\" fill-opacity=\"0.92\" " + Ink(2.5));
  const Style white{"#ffffff", 0.18, 0, ""};
  const Box esc = KeyCap(svg, left + 14, y + 9, "ESC");
  Letter(svg, "BACK", esc.Right() + 8, y + 15, 8, Align::kLeft, white);
  const Box f1 = KeyCap(svg, left + 168, y + 9, "F1");
  Letter(svg, "OR", f1.Right() + 5, y + 16, 6, Align::kLeft, white);
  const Box menuKey = KeyCap(svg, f1.Right() + 21, y + 9, "MENU");
  Letter(svg, "PAUSE MENU", menuKey.Right() + 8, y + 15, 8, Align::kLeft, white);
  // The mouse: a rounded body with its left button lit.
  const double mx = left + 26, my = y + 40;
  svg.Raw("<path d=\"M" + Num(mx - 10) + " " + Num(my + 8) + " Q" + Num(mx - 10) + " " +
          Num(my - 2) + " " + Num(mx) + " " + Num(my - 2) + " Q" + Num(mx + 10) + " " +
          Num(my - 2) + " " + Num(mx + 10) + " " + Num(my + 8) + " L" + Num(mx + 10) + " " +
          Num(my + 28) + " Q" + Num(mx + 10) + " " + Num(my + 38) + " " + Num(mx) + " " +
          Num(my + 38) + " Q" + Num(mx - 10) + " " + Num(my + 38) + " " + Num(mx - 10) + " " +
          Num(my + 28) + " Z\" fill=\"#e8e8e8\" " + Ink(2) + "/>");
  svg.Raw("<path d=\"M" + Num(mx - 10) + " " + Num(my + 12) + " L" + Num(mx - 10) + " " +
          Num(my + 8) + " Q" + Num(mx - 10) + " " + Num(my - 2) + " " + Num(mx) + " " +
          Num(my - 2) + " L" + Num(mx) + " " + Num(my + 12) + " Z\" fill=\"" + kCaptionFill +
          "\" " + Ink(2) + "/>");
  svg.Path("M" + Num(mx - 10) + " " + Num(my + 12) + " L" + Num(mx + 10) + " " + Num(my + 12) +
               " M" + Num(mx) + " " + Num(my - 2) + " L" + Num(mx) + " " + Num(my + 12),
           "fill=\"none\" " + Ink(2));
  Letter(svg, "THE MOUSE IS YOUR FINGER:", mx + 20, my + 2, 7, Align::kLeft, white);
  Letter(svg, "HOLD IT DOWN ON THE D-PAD OR A BUTTON", mx + 20, my + 14, 7, Align::kLeft, white);
  Letter(svg, layout.note[0], mx + 20, my + 26, 7, Align::kLeft, {"#ffd23a", 0.18, 0, ""});
  OnScreenCallouts(svg, "CLICK",
                   PlacingFor(shown == Shown::kOverScene ? shown : Shown::kControlsScreenNoBoxes),
                   layout);
  if (out) *out = layout;
  return svg;
}

// --- The controller --------------------------------------------------------------------------

inline constexpr double kDeckX = 300, kDeckY = 232;  // the controller's middle
struct DeckSpots {
  double stickLX = 246, stickLY = 207;  // left stick
  double padX = 270, padY = 256;        // d-pad
  double faceX = 354, faceY = 207;      // the middle of the face buttons
  double stickRX = 330, stickRY = 256;  // right stick
  double backX = 285, startX = 315, menuY = 208;
  double lbX = 222, rbX = 378, shoulderY = 168, triggerY = 150;
};

inline void Controller(Svg& svg, const DeckSpots& s) {
  const auto stick = [&](double x, double y) {
    svg.Circle(x, y, 17, "#2a2a2a", Ink(2.5));
    svg.Circle(x, y, 11.5, "#8a8a8a", Ink(2));
    svg.Circle(x - 2, y - 2, 5, "#b8b8b8");
  };
  // Triggers, then shoulders, behind the body.
  for (double x : {s.lbX, s.rbX}) {
    svg.Rect(x - 20, s.triggerY - 12, 40, 24, "#6a6a6a", "rx=\"9\" " + Ink(2.5));
    svg.Rect(x - 29, s.shoulderY - 8, 58, 16, "#808080", "rx=\"7\" " + Ink(2.5));
  }
  svg.Raw(
      "<defs><linearGradient id=\"deck\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      "<stop offset=\"0\" stop-color=\"#9a9a9a\"/>"
      "<stop offset=\"0.55\" stop-color=\"#6c6c6c\"/>"
      "<stop offset=\"1\" stop-color=\"#4a4a4a\"/></linearGradient></defs>");
  const std::string body =
      "M215 172 Q300 162 385 172 Q428 176 443 215 L468 294 Q476 326 448 330 Q426 333 406 304 "
      "L382 276 Q300 268 218 276 L194 304 Q174 333 152 330 Q124 326 132 294 L157 215 Q172 176 "
      "215 172 Z";
  svg.Raw("<path d=\"" + body + "\" fill=\"" + kInk + "\" transform=\"translate(3 3)\"/>");
  svg.Raw("<path d=\"" + body + "\" fill=\"url(#deck)\" " + Ink() + "/>");
  // A band of halftone over the top of the body, clear of its rim.
  for (int row = 0; row < 3; ++row) {
    const double cy = 182 + row * 5;
    for (double cx = 200 + (row % 2) * 2.5; cx < 400; cx += 5)
      svg.Circle(cx, cy, 1.3 - row * 0.3, "#ffffff", "fill-opacity=\"0.22\"");
  }
  stick(s.stickLX, s.stickLY);
  stick(s.stickRX, s.stickRY);
  // The d-pad cross.
  svg.Path("M" + Num(s.padX - 6) + " " + Num(s.padY - 18) +
               " h12 v12 h12 v12 h-12 v12 h-12 v-12 "
               "h-12 v-12 h12 Z",
           "fill=\"#2a2a2a\" " + Ink(2));
  // Back and start.
  for (double x : {s.backX, s.startX})
    svg.Rect(x - 7, s.menuY - 4, 14, 8, "#2a2a2a", "rx=\"4\" " + Ink(1.6));
  // Face buttons by position: top, left, right, bottom.
  const struct {
    double dx, dy;
    const char* fill;
    const char* letter;
  } faces[] = {{0, -15, "#f2c230", "Y"},
               {-15, 0, "#3f7fe0", "X"},
               {15, 0, "#e0453a", "B"},
               {0, 15, "#5fbf4a", "A"}};
  for (const auto& f : faces) {
    const double x = s.faceX + f.dx, y = s.faceY + f.dy;
    svg.Circle(x, y, 8, f.fill, Ink(2));
    Letter(svg, f.letter, x, y - 3.5, 7, Align::kCentre, {"#ffffff", 0.2, 0.8, ""});
  }
}

// A row of the face-button list: the button's colour and letter, then what it does.
inline void FaceRow(Svg& svg, double x, double y, const char* fill, const std::string& letter,
                    const std::string& action) {
  svg.Circle(x + 7, y + 5, 7, fill, Ink(1.8));
  Letter(svg, letter, x + 7, y + 2, 6, Align::kCentre, {"#ffffff", 0.2, 0.8, ""});
  Letter(svg, action, x + 19, y + 1, 8, Align::kLeft, {kInk, 0.17, 0, ""});
}

// GuideDeck: frame 1 over a scene, frame 2 on the controls screen.
inline Svg GuideDeckFrame(Shown shown) {
  Svg svg(kStageW, kStageH);
  const DeckSpots s;
  PlatedTitle(svg, "CONTROLLER", kStageW / 2, 8, 22);
  Controller(svg, s);

  // Left column, right-aligned at x 146.
  const double lx = 146;
  const Box zoomOut = Caption(svg, lx, 118, Align::kRight, "ZOOM OUT", "LEFT TRIGGER");
  Leader(svg, {{zoomOut.Right(), zoomOut.MidY()}, {s.lbX - 21, s.triggerY - 2}});
  const Box guard = Caption(svg, lx, 166, Align::kRight, "GUARD", "LEFT SHOULDER");
  Leader(svg, {{guard.Right(), guard.MidY()}, {s.lbX - 30, s.shoulderY + 3}});
  const Box walk = Caption(svg, lx, 222, Align::kRight, "WALK", "LEFT STICK OR D-PAD");
  Leader(svg, {{walk.Right(), walk.MidY() - 4}, {s.stickLX - 18, s.stickLY + 2}});
  Leader(svg, {{walk.Right(), walk.MidY() + 4}, {s.padX - 19, s.padY + 1}});

  // Right column, left-aligned at x 454.
  const double rx = 454;
  const Box zoomIn = Caption(svg, rx, 118, Align::kLeft, "ZOOM IN", "RIGHT TRIGGER");
  Leader(svg, {{zoomIn.Left(), zoomIn.MidY()}, {s.rbX + 21, s.triggerY - 2}});
  const Box power = Caption(svg, rx, 166, Align::kLeft, "SUPER POWER", "RIGHT SHOULDER");
  Leader(svg, {{power.Left(), power.MidY()}, {s.rbX + 30, s.shoulderY + 3}});

  // The face buttons' list, below the right column; its leader meets the right button.
  const double fx = 474, fy = 212, fw = 122, rowH = 15;
  svg.Rect(fx + 2.5, fy + 2.5, fw, 4 * rowH + 8, kInk, "rx=\"3\"");
  svg.Rect(fx, fy, fw, 4 * rowH + 8, kCaptionFill, "rx=\"3\" " + Ink(2));
  FaceRow(svg, fx + 4, fy + 5, "#f2c230", "Y", "GRAPPLE");
  FaceRow(svg, fx + 4, fy + 5 + rowH, "#3f7fe0", "X", "ATTACK");
  FaceRow(svg, fx + 4, fy + 5 + 2 * rowH, "#e0453a", "B", "PICK UP");
  FaceRow(svg, fx + 4, fy + 5 + 3 * rowH, "#5fbf4a", "A", "RUN");
  Leader(svg, {{fx, fy + 12}, {s.faceX + 25, s.faceY}});

  // Under the body: the right stick, then what it takes to pause and to go back.
  const Box taunt = Caption(svg, 332, 300, Align::kLeft, "TAUNT: PUSH", "SLEEP: PRESS IN");
  Leader(svg, {{taunt.Left() + 10, taunt.Top()}, {s.stickRX, s.stickRY + 19}});
  const Box pause = Caption(svg, 268, 300, Align::kRight, "PAUSE", "BACK OR START");
  Leader(svg,
         {{pause.Right() - 10, pause.Top()}, {s.backX - 2, s.menuY + 44}, {s.backX, s.menuY + 7}});
  Leader(
      svg,
      {{pause.Right() - 10, pause.Top()}, {s.startX - 6, s.menuY + 44}, {s.startX, s.menuY + 7}});
  // Kept above y 368: the controls screen shows this guide at 0.65 over boxes from y 245 down.
  NotePanel(
      svg, "deckNote", kStageW / 2, 334,
      {"X WITH Y: GUARD", shown == Shown::kOverScene ? "A, B, X OR Y BRINGS BACK THE PAUSE MENU"
                                                     : "B, OR A TAP ON THE UPPER HALF, GOES BACK"});
  return svg;
}

// --- The commercial break --------------------------------------------------------------------

inline constexpr double kWordY1 = 165, kWordY2 = 250;  // the two words' middles
inline constexpr double kWordSize1 = 46, kWordSize2 = 64;
inline constexpr int kSlideSteps = 9;  // ticks the words take to meet

// The card behind the words: rays from the middle over a deep red, halftone toward the edges.
inline Svg BreakCard() {
  Svg svg(kStageW, kStageH);
  svg.Rect(0, 0, kStageW, kStageH, "#6e0f1e");
  const double cx = kStageW / 2, cy = 205, r = 520;
  constexpr double kPi = 3.14159265358979;
  std::string rays;
  for (int i = 0; i < 24; i += 2) {
    const double a = i * kPi / 12, b = (i + 1) * kPi / 12;
    rays += "M" + Num(cx) + " " + Num(cy) + " L" + Num(cx + r * std::cos(a)) + " " +
            Num(cy + r * std::sin(a)) + " L" + Num(cx + r * std::cos(b)) + " " +
            Num(cy + r * std::sin(b)) + " Z ";
  }
  svg.Path(rays, "fill=\"#a3182c\"");
  Scatter dots{7};
  for (double y = 8; y < kStageH; y += 12) {
    for (double x = 8 + (static_cast<int>(y / 12) % 2) * 6; x < kStageW; x += 12) {
      const double far = std::min(1.0, std::hypot(x - cx, (y - cy) * 1.5) / 330);
      if (far < 0.45) continue;
      svg.Circle(x, y, 0.6 + far * 2.2 + dots.Next() * 0.2, "#111111", "fill-opacity=\"0.35\"");
    }
  }
  // A television screen's rounded frame around the whole card.
  svg.Rect(10, 10, kStageW - 20, kStageH - 20, "none",
           "rx=\"28\" stroke=\"#111111\" stroke-width=\"9\"");
  svg.Rect(10, 10, kStageW - 20, kStageH - 20, "none",
           "rx=\"28\" stroke=\"#ffd23a\" stroke-width=\"2.5\"");
  Letter(svg, "WE'LL BE RIGHT BACK!", cx, 322, 13, Align::kCentre, {"#ffffff", 0.2, 1.4, kInk});
  return svg;
}

// One word of the title, centred in its own box.
inline Svg BreakWord(const std::string& word, double size) {
  const double w = TextWidth(word, size) + size * 0.8, h = size * 1.5;
  Svg svg(w, h);
  Letter(svg, word, w / 2, (h - size) / 2, size, Align::kCentre,
         {"#ffd23a", 0.2, size * 0.06, "#111111"});
  return svg;
}

inline bool WriteGuideArt(const fs::path& artDir) {
  const Svg legend = ControlsLegendFrame(Shown::kOverScene),
            legendScreen = ControlsLegendFrame(Shown::kControlsScreen);
  bool ok = WriteSymbol(artDir, "ControlsLegend", 0, 0, {&legend, &legendScreen});
  const Svg keys = GuideKeysFrame(Shown::kOverScene),
            keysBoxes = GuideKeysFrame(Shown::kControlsScreen),
            keysAlone = GuideKeysFrame(Shown::kControlsScreenNoBoxes);
  ok = WriteSymbol(artDir, "GuideKeys", 0, 0, {&keys, &keysBoxes, &keysAlone}) && ok;
  const Svg deck = GuideDeckFrame(Shown::kOverScene),
            deckScreen = GuideDeckFrame(Shown::kControlsScreen);
  ok = WriteSymbol(artDir, "GuideDeck", 0, 0, {&deck, &deckScreen}) && ok;

  const Svg card = BreakCard();
  const Svg word1 = BreakWord("COMMERCIAL", kWordSize1), word2 = BreakWord("BREAK", kWordSize2);
  ok = WriteSymbol(artDir, "CommercialWord", word1.w / 2, word1.h / 2, {&word1}) && ok;
  ok = WriteSymbol(artDir, "BreakWord", word2.w / 2, word2.h / 2, {&word2}) && ok;
  // Wholly off either side, a whole number of 60-unit steps from the middle.
  const double start1 = kStageW / 2 - kSlideSteps * 60, start2 = kStageW / 2 + kSlideSteps * 60;
  if (start1 + word1.w / 2 > 0 || start2 - word2.w / 2 < kStageW) {
    std::fprintf(stderr, "make_menu_art: a break word starts on the stage; raise kSlideSteps\n");
    ok = false;
  }
  ok = WriteSymbol(artDir, "CommercialBreak", 0, 0, {&card},
                   {{"Commercial", "CommercialWord", start1, kWordY1, 1},
                    {"Break", "BreakWord", start2, kWordY2, 1}}) &&
       ok;
  return ok;
}

}  // namespace menu_art_guides
