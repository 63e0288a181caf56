// Writes the city's scenery symbols into data/art: the location backgrounds (BGClip, one frame per
// location 1-40), the foregrounds, the prison's upper cells, the shower, the hoop, the light
// overlay, the tunnel ends, the city map with its 40 areas and markers, and the screen border.
// Usage: make_backgrounds [ART_DIR]   (default: the source tree's data/art). See docs/art.md.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "backgrounds_places.h"
#include "world/locations.h"

namespace {

using namespace bgart;

// Every background frame shares the box of the largest floor; each frame draws its own floor
// from the top left corner and leaves the rest of the box clear.
double BoxWidth() {
  double w = 0;
  for (int n = 1; n <= kLastDistrict; ++n) w = std::max(w, double(kLocationTable[size_t(n)].width));
  return w;
}
double BoxHeight() {
  double h = 0;
  for (int n = 1; n <= kLastDistrict; ++n)
    h = std::max(h, double(kLocationTable[size_t(n)].height));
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

bool Backgrounds(const fs::path& art) {
  std::vector<SubClip> parts;
  if (!BackgroundParts(art, &parts)) return false;
  const double bw = BoxWidth(), bh = BoxHeight();
  std::vector<Frame> frames;
  for (int n = 1; n <= kLastDistrict; ++n) {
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
    Places().at(n)(p);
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
  // The hoop's rim and net; the board and pole are in the background.
  Canvas net(60, 50);
  net.Lines("M6 6L14 44M18 8L22 44M30 8V44M42 8L38 44M54 6L46 44M10 24H50M14 40H46", 1.5,
            "#f2f2f2");
  net.Lines("M6 6L14 44M54 6L46 44", 1, kInk);
  net.Ellipse(30, 6, 25, 5, "none", 4, " stroke=\"#e0502a\"");
  ok = WriteSymbol(art, "BasketballNet", 30, 4, 60, 50, {{"1.svg", net.Text()}}) && ok;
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

// The city map: a harbour, roads and 40 district blocks on a 9 × 5 grid; a few large districts
// take two cells. Each district is its own light symbol so its ruler's colour tints it.
struct AreaCell {
  int col, row, span;
};
constexpr AreaCell kAreas[41] = {
    {},        {4, 2, 1}, {3, 0, 1}, {4, 3, 1}, {3, 3, 1}, {6, 1, 1}, {0, 0, 1},
    {1, 0, 2}, {4, 0, 1}, {8, 2, 1}, {5, 1, 1}, {6, 2, 1}, {5, 0, 2}, {2, 3, 1},
    {7, 0, 2}, {7, 1, 1}, {8, 3, 1}, {0, 2, 1}, {1, 4, 1}, {0, 4, 1}, {7, 2, 1},
    {2, 4, 1}, {3, 4, 1}, {4, 4, 1}, {5, 4, 1}, {2, 1, 3}, {1, 2, 1}, {0, 3, 1},
    {0, 1, 2}, {5, 2, 1}, {6, 4, 1}, {2, 2, 2}, {7, 4, 2}, {5, 3, 1}, {6, 3, 1},
    {7, 3, 1}, {1, 3, 1}, {8, 1, 1}, {6, 0, 1}, {7, 5, 2}, {0, 5, 1},
};
constexpr double kCellW = 124, kCellH = 100, kGap = 12, kMapLeft = 40, kMapTop = 30;
constexpr double kMapW = kMapLeft * 2 + 9 * kCellW + 8 * kGap;
constexpr double kMapH = kMapTop * 2 + 6 * kCellH + 5 * kGap;

bool CityMap(const fs::path& art) {
  bool ok = true;
  Canvas map(kMapW, kMapH);
  map.Round(2, 2, kMapW - 4, kMapH - 4, 24, "#f4ecd6", 5);
  map.Halftone(10, 10, kMapW - 20, kMapH - 20, "#d8c8a0", 0.5, 14, 1, 1);
  map.Shape("M" + Num(kMapW - 4) + " " + Num(kMapH * 0.72) + "Q" + Num(kMapW * 0.7) + " " +
                Num(kMapH * 0.76) + " " + Num(kMapW * 0.55) + " " + Num(kMapH - 4) + "H" +
                Num(kMapW - 26) + "Q" + Num(kMapW - 4) + " " + Num(kMapH - 4) + " " +
                Num(kMapW - 4) + " " + Num(kMapH - 26) + "Z",
            "#8ac8e8", 0);
  std::string roads;
  for (int c = 1; c < 9; ++c) {
    const double x = kMapLeft + c * (kCellW + kGap) - kGap / 2;
    roads += "M" + Num(x) + " 20V" + Num(kMapH - 20);
  }
  for (int r = 1; r < 6; ++r) {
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
    Canvas seg(w, h);
    seg.Round(2, 2, w - 4, h - 4, 12, inPlay ? "#f2f2f2" : "#c8c8c8", kOutline);
    seg.Halftone(6, h * 0.55, w - 12, h * 0.4, "#bcbcbc", 0.8, 8, 0.4, 1.6);
    // The name in block letters, one word a line.
    std::string name = kLocationTable[size_t(n)].name;
    for (char& ch : name) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    std::vector<std::string> words;
    for (size_t at = 0; at <= name.size();) {
      const size_t sp = std::min(name.find(' ', at), name.size());
      words.push_back(name.substr(at, sp - at));
      at = sp + 1;
    }
    double longest = 0;
    for (const auto& word : words) longest = std::max(longest, SignWidth(word, 1));
    const double cell = std::min(2.6, (w - 20) / longest);
    const double top = h / 2 - words.size() * cell * 9 / 2 + cell;
    for (size_t i = 0; i < words.size(); ++i) {
      seg.Sign(words[i], w / 2 - SignWidth(words[i], cell) / 2, top + i * cell * 9, cell, "#3a3a3a",
               "");
    }
    const std::string cls = "MapArea" + Two(n);
    ok = WriteSymbol(art, cls, w / 2, h / 2, w, h, {{"1.svg", seg.Text()}}) && ok;
    // Positions are in the map's own space, whose origin is its pivot (the middle).
    areas.push_back({"Area" + Two(n), cls, x + w / 2 - kMapW / 2, y + h / 2 - kMapH / 2, 1});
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
  const fs::path art = argc > 1 ? fs::path(argv[1]) : fs::path(HALLOWMERE_SOURCE_DIR) / "data/art";
  bool ok = Backgrounds(art);
  ok = Foregrounds(art) && ok;
  ok = PrisonCells(art) && ok;
  ok = SceneFixtures(art) && ok;
  ok = CityMap(art) && ok;
  ok = Border(art) && ok;
  std::printf("make_backgrounds: wrote %s\n", art.string().c_str());
  return ok ? 0 : 1;
}
