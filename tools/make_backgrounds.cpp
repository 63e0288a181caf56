// Writes the city's scenery symbols into data/art: the location backgrounds (BGClip, one frame per
// location 1-41), the foregrounds, the prison's upper cells, the shower, the hoop, the light
// overlay, the tunnel ends, the city map with its 40 areas and markers, and the screen border.
// Usage: make_backgrounds [ART_DIR]   (default: the source tree's data/art). See docs/art.md.
#include <cctype>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "backgrounds_places.h"
#include "core/source_tree.h"
#include "world/locations.h"

namespace {

using namespace bgart;

// Every background frame shares the box of the largest floor; each frame draws its own floor
// from the top left corner and leaves the rest of the box clear.
double BoxWidth() {
  double w = 0;
  for (int n = 1; n <= no_locations; ++n) w = std::max(w, double(kLocationTable[size_t(n)].width));
  return w;
}
double BoxHeight() {
  double h = 0;
  for (int n = 1; n <= no_locations; ++n) h = std::max(h, double(kLocationTable[size_t(n)].height));
  return h;
}

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A location's front part: the floor-sized layer drawn over its moving part.
Frame FrontOf(int n, void (*draw)(Place&)) {
  const LocationRow& row = kLocationTable[size_t(n)];
  const double h = std::max(400.0, double(row.height));
  Canvas c(row.width, h);
  Place p{c, n, double(row.width), h, double(row.horizon), Rng(std::uint32_t(n + 100))};
  draw(p);
  return {"1.svg", c.Text()};
}

// The parts of single background frames, written as their own symbols; answers the BGClip's
// sub-clips, each shown on its location's frame only and stacked in this order.
bool BackgroundParts(const fs::path& art, std::vector<SubClip>* parts) {
  bool ok = true;
  auto one = [&](const std::string& cls, double px, double py, double w, double h, Frame f,
                 const std::vector<SubClip>& subs = {}) {
    std::vector<Frame> frames(1);
    frames[0] = std::move(f);
    ok = WriteSymbol(art, cls, px, py, w, h, frames, subs) && ok;
  };
  auto floorSize = [](int n, double* w, double* h) {
    *w = kLocationTable[size_t(n)].width;
    *h = std::max(400.0, double(kLocationTable[size_t(n)].height));
  };
  double w = 0, h = 0;
  ok = WriteSymbol(art, "ClassroomBoard", 135, 128, 270, 134, ClassroomBoard()) && ok;
  parts->push_back({"Board", "ClassroomBoard", 430, 174, 1, {2}});

  one("SubwayTrain", kTrainLength / 2, kTrainPivotY, kTrainLength, kTrainHeight, SubwayTrain());
  floorSize(4, &w, &h);
  one("SubwayPlatform", 0, 0, w, h, FrontOf(4, SubwayFront));
  parts->push_back({"Vehicle", "SubwayTrain", 800, 222, 1, {4}});
  parts->push_back({"Platform", "SubwayPlatform", 0, 0, 1, {4}});

  one("TrainView", kViewLeft, 0, kViewWidth, 260, TrainView());
  ok = WriteSymbol(art, "TrainScenery", 0, 0, 0, 0, {}, {{"View", "TrainView", 0, 0, 1}}) && ok;
  floorSize(13, &w, &h);
  one("TrainCarriage", 0, 0, w, h, FrontOf(13, TrainFront));
  parts->push_back({"Parallax", "TrainScenery", 0, 0, 1, {13}});
  parts->push_back({"Carriage", "TrainCarriage", 0, 0, 1, {13}});

  one("TimeCraft", kCraftW / 2, 0, kCraftW, kCraftH, TimeCraft());
  one("TimeLogPanel", 82, 42, 164, 84, TimeLogPanel(), TimeLogParts());
  ok = WriteSymbol(art, "LogTextAnchor", 0, 0, 0, 0, {}) && ok;
  parts->push_back({"Vehicle", "TimeCraft", 806, -117, 1, {18}});
  parts->push_back({"CreateLog", "TimeLogPanel", 242, 140, 1, {18}});
  parts->push_back({"ReturnLog", "TimeLogPanel", 1375, 140, 1, {18}});

  floorSize(25, &w, &h);
  const double hz = kLocationTable[25].horizon;
  one("RooftopSkyline", kSkylineMargin, 0, w + 2 * kSkylineMargin, hz + 40, RooftopSkyline(w, hz));
  one("RooftopDeck", 0, 0, w, h, FrontOf(25, RooftopFront));
  parts->push_back({"Parallax", "RooftopSkyline", 0, 0, 1, {25}});
  parts->push_back({"Deck", "RooftopDeck", 0, 0, 1, {25}});

  // One class per place: the display tells same-named parts apart by their class.
  for (const PhoneSpot& spot : kPhones) {
    const std::string cls = "PayPhone" + Two(spot.location);
    one(cls, 9, 28, 42, 76, PayPhone());
    parts->push_back({"Phone", cls, spot.x, spot.y, 1, {spot.location}});
  }

  floorSize(7, &w, &h);
  ok = WriteSymbol(art, "CagePiece", 0, 0, w, h,
                   CagePieces(w, h, double(kLocationTable[7].horizon))) &&
       ok;
  return ok;
}

// Where characters go when they leave the city: no door leads here. A misty, empty quay at
// the far edge of the harbour, the city a grey outline across the water.
void PartsUnknown(Place& p) {
  Sky(p, "#a7adbb", "#e3e4e8", 0);
  const double water = p.hz - 52;  // the far shore's waterline
  for (double x = -5; x < p.w;) {  // the far city, flat and pale with distance
    const double bw = p.rng.Range(40, 90), top = water - p.rng.Range(30, 95);
    p.c.Rect(x, top, bw, water - top + 2, "#bcc1cc", 0);
    x += bw + p.rng.Range(-6, 14);
  }
  p.c.Rect(-5, water - 6, p.w + 10, 8, "#c8ccd4", 0);
  p.c.Rect(-5, water, p.w + 10, p.hz - water, "#8e9aa6", 0);  // the harbour
  std::string ripples;
  for (int i = 0; i < 22; ++i) {
    const double x = p.rng.Range(0, p.w), y = p.rng.Range(water + 6, p.hz - 8);
    ripples += "M" + Num(x) + " " + Num(y) + "h" + Num(p.rng.Range(14, 34));
  }
  p.c.Lines(ripples, 2, "#b4c0ca");
  for (const double x : {150.0, 182.0, 214.0, 690.0, 736.0})  // the stumps of an old pier
    p.c.Rect(x, p.hz - 44 + (x > 500 ? 8 : 0), 12, 40 - (x > 500 ? 8 : 0), "#5e5650", 2);
  p.c.Rect(132, p.hz - 48, 100, 7, "#6e655c", 2);
  Floor(p, FloorKind::kConcrete, "#a49f94", "#7a756b");
  p.c.Rect(-5, p.hz - 1, p.w + 10, 10, "#c2bcae", 2);  // the quay's edge stone
  // A lamp that no longer lights and a signpost whose board has weathered blank.
  p.c.Rect(842, 40, 8, p.hz - 34, "#5a5e66", 2).Line({{846, 44}, {880, 30}}, 5, "#5a5e66");
  p.c.Poly({{868, 30}, {900, 24}, {898, 40}, {872, 42}}, "#d0d2d4", 2);
  p.c.Rect(330, p.hz - 120, 7, 126, "#6e5a46", 2);
  p.c.Poly(
      {{290, p.hz - 118}, {380, p.hz - 124}, {398, p.hz - 107}, {380, p.hz - 92}, {290, p.hz - 88}},
      "#cfc6b2", 2.5);
  std::string weeds;  // tufts in the cracks, and the cracks themselves
  for (int i = 0; i < 14; ++i) {
    const double x = p.rng.Range(20, p.w - 20), y = p.rng.Range(p.hz + 30, p.h - 20);
    weeds += "M" + Num(x) + " " + Num(y) + "l-4 -12M" + Num(x + 3) + " " + Num(y) + "l2 -15M" +
             Num(x + 6) + " " + Num(y) + "l6 -10";
  }
  p.c.Lines(weeds, 2, "#6f7a58");
  p.c.Lines("M120 300l40 18l-10 30l36 22M610 262l-24 30l30 26M760 420l48 -14l20 26", 2, "#6c675e");
  for (const auto& [x, y, rx] : {std::tuple{240.0, 380.0, 60.0}, std::tuple{700.0, 330.0, 44.0},
                                 std::tuple{520.0, 450.0, 80.0}})
    p.c.Ellipse(x, y, rx, rx * 0.18, "#b7c0c6", 1.5);  // puddles holding the sky
  // The mist: banks of pale haze over the water and the floor's far half, soft where they meet.
  for (const auto& [y, ry] :
       {std::pair{water - 22, 20.0}, std::pair{p.hz - 10, 22.0}, std::pair{p.hz + 44, 26.0}}) {
    for (double x = p.rng.Range(-60, 0); x < p.w + 60; x += p.rng.Range(120, 180))
      p.c.Ellipse(x, y + p.rng.Range(-6, 6), p.rng.Range(130, 200), ry, "#f0f2f5", 0,
                  " fill-opacity=\"0.3\"");
  }
}

bool Backgrounds(const fs::path& art) {
  std::vector<SubClip> parts;
  if (!BackgroundParts(art, &parts)) return false;
  const double bw = BoxWidth(), bh = BoxHeight();
  std::vector<Frame> frames;
  for (int n = 1; n <= no_locations; ++n) {
    const LocationRow& row = kLocationTable[size_t(n)];
    // Each frame is its own floor's size: the symbol's box cut to it, drawn from the top left.
    const double fw = row.width > 0 ? std::min(bw, double(row.width)) : bw,
                 fh = std::min(bh, std::max(400.0, double(row.height)));
    Canvas c(fw, fh);
    Place p{c,
            n,
            double(row.width),
            std::max(400.0, double(row.height)),
            double(row.horizon),
            Rng(std::uint32_t(n))};
    if (n == kPartsUnknown) {
      PartsUnknown(p);
    } else {
      Places().at(n)(p);
    }
    frames.push_back({Two(n) + ".svg", c.Text(), fw, fh});
  }
  return WriteSymbol(art, "BGClip", 0, 0, bw, bh, frames, parts);
}

// Foregrounds stand in front of everyone: the Rooftop's front parapet, the Docks' bollards.
bool Foregrounds(const fs::path& art) {
  const double bw = BoxWidth(), bh = BoxHeight();
  std::vector<Frame> frames;
  for (int n = 1; n <= 39; ++n) {
    if (n != 25 && n != 39) {
      frames.push_back(Blank(bw, bh));
      continue;
    }
    const LocationRow& row = kLocationTable[size_t(n)];
    const double w = row.width, h = row.height;
    Canvas c(bw, bh);
    if (n == 25) {
      c.Rect(-5, 468, w + 10, h - 468 + 5, "#9c968a");
      c.Rect(-5, 468, w + 10, 14, "#c4beb0");
      std::string d;
      for (double x = 40; x < w; x += 80) d += "M" + Num(x) + " 482V" + Num(h);
      c.Lines(d, kThin, "#7a7468");
      c.Halftone(-5, 500, w + 10, h - 500, "#5a554c", 0.3);
    } else {
      for (double x = 120; x < w; x += 360) {
        c.Rect(x, 450, 34, 52, "#3a3a3a").Ellipse(x + 17, 450, 22, 8, "#5a5a5a");
      }
      std::string d;
      for (double x = 137; x + 360 < w; x += 360) d += "M" + Num(x) + " 462q180 40 360 0";
      c.Lines(d, 5, "#c8a868");
    }
    frames.push_back({Two(n) + ".svg", c.Text()});
  }
  return WriteSymbol(art, "FGClip", 0, 0, bw, bh, frames);
}

// The prison's front layer: the walkway of the upper tier and the pillars between the cells, in
// front of the inmates; the six barred doors hang from it (shut at y 49, open at -143).
bool PrisonCells(const fs::path& art) {
  const LocationRow& row = kLocationTable[14];
  const double w = row.width, h = row.height;
  const double cells[] = {184, 504, 824, 1576, 1896, 2216};
  Canvas c(w, h);
  for (const auto& [x0, x1] : {std::pair{-51.0, 1059.0}, std::pair{1341.0, 2451.0}}) {
    c.Rect(x0, 0, x1 - x0, 40, "#8f8b80");
    std::string d;
    for (double x = x0 + 10; x < x1; x += 18) d += "M" + Num(x) + " 4V36";
    c.Lines(d, 2, "#4a4740");
  }
  const double pillars[][2] = {{-16, 66},    {302, 384},   {622, 704},   {942, 1024},
                               {1376, 1458}, {1694, 1776}, {2014, 2096}, {2334, 2416}};
  for (const auto& pl : pillars) c.Rect(pl[0], 40, pl[1] - pl[0], 225, "#b4b0a4");
  Canvas door(236, 216);
  std::string bars;
  for (double x = 10; x < 236; x += 22) bars += "M" + Num(x) + " 4V212";
  door.Lines(bars, 6, kInk).Lines(bars, 3, "#8a9098");
  door.Rect(2, 2, 232, 14, "#6a7078")
      .Rect(2, 110, 232, 12, "#6a7078")
      .Rect(2, 200, 232, 14, "#6a7078");
  door.Rect(196, 120, 20, 26, "#c8a040", 2);
  std::vector<SubClip> doors;
  for (int i = 0; i < 6; ++i) doors.push_back({"Door" + Two(i + 1), "CellDoor", cells[i], 49, 1});
  // Built one by one: g++ 12 at -O3 misreads the braced lists here as maybe-uninitialised.
  std::vector<Frame> upper(1), cellDoor(1);
  upper[0] = Frame{"1.svg", c.Text()};
  cellDoor[0] = Frame{"1.svg", door.Text()};
  return WriteSymbol(art, "UpperCells", 0, 0, w, h, upper, doors) &&
         WriteSymbol(art, "CellDoor", 118, 0, 236, 216, cellDoor);
}

bool SceneFixtures(const fs::path& art) {
  bool ok = true;
  // Water falling from the Bathroom's shower head (its origin sits at the tray, 148, 190).
  Canvas water(140, 170);
  Rng rng(5);
  std::string d;
  for (int i = 0; i < 18; ++i) {
    const double x = 46 + rng.Range(0, 48), spread = (x - 70) * 0.6;
    d += "M" + Num(x) + " 2l" + Num(spread) + " " + Num(rng.Range(130, 160));
  }
  water.Lines(d, 2.5, "#e8f6ff", " stroke-opacity=\"0.75\" stroke-dasharray=\"18 7\"");
  water.Halftone(20, 140, 100, 26, "#ffffff", 0.6, 8, 1, 2.5);
  ok = WriteSymbol(art, "ShowerWater", 70, 130, 140, 170, {{"1.svg", water.Text()}}) && ok;
  // The hoop's rim and net; the board and pole are in the background. Frame 1 hangs still;
  // 2 to 4 are the swish of a ball through it: stretched under the ball, snapping back short
  // and wide, swinging.
  const char* strings[][2] = {
      {"M6 6L14 44M18 8L22 44M30 8V44M42 8L38 44M54 6L46 44M10 24H50M14 40H46",
       "M6 6L14 44M54 6L46 44"},
      {"M6 6L11 28L19 49M18 8L21 28L25 49M30 8V49M42 8L39 28L35 49M54 6L49 28L41 49M11 28H49"
       "M19 47H41",
       "M6 6L11 28L19 49M54 6L49 28L41 49"},
      {"M6 6L11 36M18 8L20 36M30 8V36M42 8L40 36M54 6L49 36M8 21H52M11 34H49",
       "M6 6L11 36M54 6L49 36"},
      {"M6 6L17 43M18 8L25 43M30 8L33 43M42 8L41 43M54 6L49 43M12 24H51M17 40H49",
       "M6 6L17 43M54 6L49 43"},
  };
  std::vector<Frame> netFrames;
  for (const auto& [white, ink] : strings) {
    Canvas net(60, 50);
    net.Lines(white, 1.5, "#f2f2f2");
    net.Lines(ink, 1, kInk);
    net.Ellipse(30, 6, 25, 5, "none", 4, " stroke=\"#e0502a\"");
    netFrames.push_back(Frame{std::to_string(netFrames.size() + 1) + ".svg", net.Text()});
  }
  ok = WriteSymbol(art, "BasketballNet", 30, 4, 60, 50, netFrames) && ok;
  // The light overlay: plain white, so its tint and opacity are the light.
  Canvas light(600, 400);
  light.Rect(0, 0, 600, 400, "#ffffff", 0);
  ok = WriteSymbol(art, "LightOverlay", 0, 0, 600, 400, {{"1.svg", light.Text()}}) && ok;
  // Tunnel ends, seven stages from a scratch to an open mouth: a hole in the floor at its point,
  // and a hole in the back wall standing on the back-wall line.
  std::vector<Frame> ground, rear;
  for (int s = 1; s <= 7; ++s) {
    Canvas g(120, 50), r(100, 120);
    const double k = s / 7.0;
    g.Ellipse(60, 25, 18 + 40 * k, 6 + 16 * k, "#8a6a48", 2);
    g.Ellipse(60, 26, 6 + 34 * k, 2 + 12 * k, s == 7 ? "#0d0a08" : "#3a2a1e", 2);
    r.Shape("M" + Num(50 - 12 - 34 * k) + " 118V" + Num(118 - 20 - 70 * k) + "a" +
                Num(12 + 34 * k) + " " + Num(12 + 34 * k) + " 0 0 1 " + Num(24 + 68 * k) +
                " 0V118Z",
            s == 7 ? "#0d0a08" : "#3a2a1e");
    r.Lines("M" + Num(40 - 30 * k) + " 40l10 12l-6 10M" + Num(60 + 30 * k) + " 30l-8 14l8 8", 2);
    ground.push_back({std::to_string(s) + ".svg", g.Text()});
    rear.push_back({std::to_string(s) + ".svg", r.Text()});
  }
  ok = WriteSymbol(art, "GroundTunnel", 60, 25, 120, 50, ground) && ok;
  ok = WriteSymbol(art, "RearTunnel", 50, 118, 100, 120, rear) && ok;
  return ok;
}

// The city map: 40 district blocks on a 9 × 6 grid of roads, the harbour along its foot. A few
// large districts take two cells (the large marker rings two). Each district in play is its own
// light symbol, MapAreaNN (the part AreaNN), so its ruler's colour tints it; the seven out of play
// are vacant lots, MapLotNN (the part LotNN), which the game leaves untinted, so they never read
// as a side. Every block carries its name as a sub-clip Name (MapNameNN): black block capitals at
// least 12 units tall (15 pixels with the stroke at 1920 × 1080, where the map is drawn at 0.4 of
// 2.7 pixels a unit), on a part of the block kept plain, so that they read at 4.5 : 1 or more on
// white, on the hero's green and on the villain's red, whose brightest is (255, 0, 0).
struct AreaCell {
  int col, row, span;
};
constexpr int kMapCols = 9, kMapRows = 6;
constexpr AreaCell kAreas[41] = {
    {},        {4, 2, 1}, {3, 0, 1}, {4, 3, 1}, {3, 3, 1}, {6, 1, 1}, {0, 0, 1},
    {1, 0, 2}, {4, 0, 1}, {8, 2, 1}, {5, 1, 1}, {6, 2, 1}, {5, 0, 2}, {2, 3, 1},
    {7, 0, 2}, {7, 1, 1}, {8, 3, 1}, {0, 2, 1}, {1, 4, 1}, {0, 4, 1}, {7, 2, 1},
    {2, 4, 1}, {3, 4, 1}, {4, 4, 1}, {5, 4, 1}, {2, 1, 2}, {1, 2, 1}, {0, 3, 1},
    {0, 1, 2}, {5, 2, 1}, {6, 4, 1}, {2, 2, 2}, {7, 4, 2}, {5, 3, 1}, {6, 3, 1},
    {7, 3, 1}, {1, 3, 1}, {8, 1, 1}, {4, 1, 1}, {7, 5, 2}, {0, 5, 1},
};
// The harbour: the foot row's cells from this column on are water, save the Docks' pier.
constexpr int kShoreCol = 1, kDocks = 39;

// Every district owns its cells: on the grid, one or two wide, no cell shared (no block hides
// another's name) and none but the Docks out in the harbour.
constexpr bool AreasOwnTheirCells() {
  int owner[kMapRows][kMapCols] = {};
  for (int n = 1; n <= kLastDistrict; ++n) {
    const AreaCell& a = kAreas[n];
    if (a.span < 1 || a.span > 2 || a.col < 0 || a.row < 0 || a.row >= kMapRows ||
        a.col + a.span > kMapCols)
      return false;
    if (a.row == kMapRows - 1 && a.col + a.span > kShoreCol && n != kDocks) return false;
    for (int c = a.col; c < a.col + a.span; ++c) {
      if (owner[a.row][c] != 0) return false;
      owner[a.row][c] = n;
    }
  }
  return true;
}
static_assert(AreasOwnTheirCells(), "two districts share a map cell, or one leaves the grid");

constexpr double kCellW = 136, kCellH = 100, kGap = 12, kMapLeft = 24, kMapTop = 30;
constexpr double kMapW = kMapLeft * 2 + kMapCols * kCellW + (kMapCols - 1) * kGap;
constexpr double kMapH = kMapTop * 2 + kMapRows * kCellH + (kMapRows - 1) * kGap;

// A district's name: one word a line, centred a little above the block's middle (clear of the
// foot's dots), as large as the block's width allows up to 15 units and never under 12. The
// name's box is its block's, so the block draws the same with its name shown or not.
constexpr double kNameSmallest = 12, kNameLargest = 15, kNameWeight = 0.2, kNameRise = 5;

std::string DistrictName(std::string name, double blockW, double blockH, const std::string& ink) {
  for (char& ch : name) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  std::vector<std::string> words;
  for (size_t at = 0; at <= name.size();) {
    const size_t sp = std::min(name.find(' ', at), name.size());
    words.push_back(name.substr(at, sp - at));
    at = sp + 1;
  }
  double longest = 0;
  for (const auto& word : words) longest = std::max(longest, lettering::TextWidth(word, 1));
  const double room = blockW - 14;
  const double size = std::clamp(room / (longest + kNameWeight), kNameSmallest, kNameLargest);
  if ((longest + kNameWeight) * size > room)
    std::fprintf(stderr, "make_backgrounds: the name %s is wider than its block\n", name.c_str());
  const double pitch = size * 1.5;
  const double top = blockH / 2 - kNameRise - (size + (words.size() - 1) * pitch) / 2;
  Canvas c(blockW, blockH);
  for (size_t i = 0; i < words.size(); ++i)
    c.Lines(lettering::TextStrokes(words[i], blockW / 2, top + i * pitch, size,
                                   lettering::Align::kCentre, 0),
            size * kNameWeight, ink);
  return c.Text();
}

bool CityMap(const fs::path& art) {
  bool ok = true;
  Canvas map(kMapW, kMapH);
  map.Round(2, 2, kMapW - 4, kMapH - 4, 24, "#f4ecd6", 5);
  map.Halftone(10, 10, kMapW - 20, kMapH - 20, "#d8c8a0", 0.5, 14, 1, 1);
  // The harbour fills the foot row east of the shore, up to the waterfront road.
  const double shoreY = kMapTop + (kMapRows - 1) * (kCellH + kGap) - kGap / 2,
               shoreX = kMapLeft + kShoreCol * (kCellW + kGap) + 8;
  map.Shape("M" + Num(shoreX) + " " + Num(kMapH - 4) + "Q" + Num(shoreX) + " " + Num(shoreY + 4) +
                " " + Num(shoreX + 60) + " " + Num(shoreY + 4) + "H" + Num(kMapW - 4) + "V" +
                Num(kMapH - 26) + "Q" + Num(kMapW - 4) + " " + Num(kMapH - 4) + " " +
                Num(kMapW - 26) + " " + Num(kMapH - 4) + "Z",
            "#8ac8e8", 0);
  std::string waves;
  const double pier = kMapLeft + kAreas[kDocks].col * (kCellW + kGap);  // the Docks' west side
  for (double x = shoreX + 70; x < pier; x += 96)
    for (const double dx : {0.0, 40.0})
      if (x + dx + 48 < pier - 16)
        waves += "M" + Num(x + dx) + " " + Num(shoreY + (dx > 0 ? 74 : 34)) + "q12 -8 24 0t24 0";
  map.Lines(waves, 2.5, "#ffffff");
  std::string roads;
  for (int c = 1; c < kMapCols; ++c) {
    const double x = kMapLeft + c * (kCellW + kGap) - kGap / 2;
    roads += "M" + Num(x) + " 20V" + Num(c <= kShoreCol ? kMapH - 20 : shoreY);
  }
  for (int r = 1; r < kMapRows; ++r) {
    const double y = kMapTop + r * (kCellH + kGap) - kGap / 2;
    roads += "M20 " + Num(y) + "H" + Num(kMapW - 20);
  }
  map.Lines(roads, 8, "#b8ad92").Lines(roads, 2, "#ffffff", " stroke-dasharray=\"10 8\"");
  std::vector<SubClip> areas;
  for (int n = 1; n <= kLastDistrict; ++n) {
    const AreaCell& a = kAreas[n];
    const double w = a.span * kCellW + (a.span - 1) * kGap, h = kCellH;
    const double x = kMapLeft + a.col * (kCellW + kGap), y = kMapTop + a.row * (kCellH + kGap);
    const bool inPlay = kLocationTable[size_t(n)].inPlay;
    Canvas block(w, h);
    if (inPlay) {
      block.Round(2, 2, w - 4, h - 4, 12, "#ffffff", kOutline);
      block.Halftone(8, h * 0.76, w - 16, h * 0.2, "#bcbcbc", 0.8, 8, 0.4, 1.6);
    } else {
      // A vacant lot: the map's paper a shade darker, a dashed kerb, hatching along its foot.
      block.Round(3, 3, w - 6, h - 6, 12, "#e2d8bf", 0);
      // The kerb's dashes are drawn one by one: the rasteriser's dashing of a closed outline
      // leaves a stray stroke across it at some scales.
      const double r = 12, x0 = 3, y0 = 3, x1 = w - 3, y1 = h - 3;
      std::string kerb = "M" + Num(x0) + " " + Num(y0 + r) + "Q" + Num(x0) + " " + Num(y0) + " " +
                         Num(x0 + r) + " " + Num(y0) + "M" + Num(x1 - r) + " " + Num(y0) + "Q" +
                         Num(x1) + " " + Num(y0) + " " + Num(x1) + " " + Num(y0 + r) + "M" +
                         Num(x1) + " " + Num(y1 - r) + "Q" + Num(x1) + " " + Num(y1) + " " +
                         Num(x1 - r) + " " + Num(y1) + "M" + Num(x0 + r) + " " + Num(y1) + "Q" +
                         Num(x0) + " " + Num(y1) + " " + Num(x0) + " " + Num(y1 - r);
      const auto dashes = [&](double from, double to, const auto& at) {
        const double span = to - from, count = std::max(1.0, std::round(span / 15));
        const double step = span / count;
        for (int i = 0; i < int(count); ++i)
          kerb += at(from + step * (i + 0.2), from + step * (i + 0.8));
      };
      dashes(x0 + r, x1 - r, [&](double a, double b) {
        return "M" + Num(a) + " " + Num(y0) + "H" + Num(b) + "M" + Num(a) + " " + Num(y1) + "H" +
               Num(b);
      });
      dashes(y0 + r, y1 - r, [&](double a, double b) {
        return "M" + Num(x0) + " " + Num(a) + "V" + Num(b) + "M" + Num(x1) + " " + Num(a) + "V" +
               Num(b);
      });
      block.Lines(kerb, 2.5, "#8f8468");
      std::string hatch;
      for (double hx = 10; hx < w - 22; hx += 12)
        hatch += "M" + Num(hx) + " " + Num(h - 10) + "l12 -14";
      block.Lines(hatch, 2, "#c4b898");
    }
    const std::string prefix = inPlay ? "Area" : "Lot";
    const std::string cls = (inPlay ? "MapArea" : "MapLot") + Two(n);
    const std::string nameCls = "MapName" + Two(n);
    ok = WriteSymbol(art, nameCls, w / 2, h / 2, w, h,
                     {{"1.svg", DistrictName(kLocationTable[size_t(n)].name, w, h,
                                             inPlay ? "#000000" : "#4a4234")}}) &&
         ok;
    ok = WriteSymbol(art, cls, w / 2, h / 2, w, h, {{"1.svg", block.Text()}},
                     {{"Name", nameCls, 0, 0, 1}}) &&
         ok;
    // Positions are in the map's own space, whose origin is its pivot (the middle).
    areas.push_back({prefix + Two(n), cls, x + w / 2 - kMapW / 2, y + h / 2 - kMapH / 2, 1});
  }
  ok = WriteSymbol(art, "MapClip", kMapW / 2, kMapH / 2, kMapW, kMapH, {{"1.svg", map.Text()}},
                   areas) &&
       ok;
  // Markers: a bold ring around one district cell, or around a two-cell district.
  for (const bool large : {false, true}) {
    const double w = (large ? 2 * kCellW + kGap : kCellW) + 24, h = kCellH + 24;
    Canvas m(w, h);
    m.Round(6, 6, w - 12, h - 12, 16, "none", 10);
    m.Raw("<rect x=\"6\" y=\"6\" width=\"" + Num(w - 12) + "\" height=\"" + Num(h - 12) +
          "\" rx=\"16\" fill=\"none\" stroke=\"#ffd23a\" stroke-width=\"5\"/>");
    m.Poly({{w / 2 - 14, -0.0 + 0}, {w / 2 + 14, 0}, {w / 2, 16}}, "#ffd23a", 2.5);
    ok = WriteSymbol(art, large ? "MapHighlightLarge" : "MapHighlightSmall", w / 2, h / 2, w, h,
                     {{"1.svg", m.Text()}}) &&
         ok;
  }
  return ok;
}

// The frame around the game scene, drawn light so that the ruling team's colour tints it.
bool Border(const fs::path& art) {
  Canvas b(600, 400);
  const double t = 8;
  b.Shape("M0 0H600V400H0ZM" + Num(t) + " " + Num(t) + "V" + Num(400 - t) + "H" + Num(600 - t) +
              "V" + Num(t) + "Z",
          "#f2f2f2", 0, " fill-rule=\"evenodd\"");
  b.Rect(t, t, 600 - 2 * t, 400 - 2 * t, "none", 2.5);
  b.Rect(1, 1, 598, 398, "none", 2);
  return WriteSymbol(art, "ScreenBorder", 0, 0, 600, 400, {{"1.svg", b.Text()}});
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path art = argc > 1 ? fs::path(argv[1]) : fs::path(SourceTreeDir()) / "data/art";
  bool ok = Backgrounds(art);
  ok = Foregrounds(art) && ok;
  ok = PrisonCells(art) && ok;
  ok = SceneFixtures(art) && ok;
  ok = CityMap(art) && ok;
  ok = Border(art) && ok;
  std::printf("make_backgrounds: wrote %s\n", art.string().c_str());
  return ok ? 0 : 1;
}
