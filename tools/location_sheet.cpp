// Renders every location in play with the game's renderer (headless) into a labelled contact
// sheet PNG: each location as the game's scene assembly builds it and as its lighting lights it
// at an hour, with the camera undone so that the whole floor shows. Usage:
//   location_sheet --out FILE.png [--cols N] [--cell UNITS] [--px PIXELS] [--hour H]...
//                  [--all] [LOCATION]...
// Each --hour adds a row of the same locations lit for that hour (12 is daylight, 21 night);
// without one the sheet shows plain daylight. --all adds the rows out of play as well; listed
// numbers draw only those locations.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bodies/draw_list.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/whole_number.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "platform/text_field.h"
#include "sheet_kit.h"
#include "world/arena.h"
#include "world/camera.h"
#include "world/fixtures.h"
#include "world/lighting.h"
#include "world/locations.h"
#include "world/scene_assembly.h"
#include "core/source_tree.h"

namespace {

using platform::Clip;

std::unique_ptr<platform::TextField> Label(const std::string& text, double x, double y,
                                           double width) {
  auto label = platform::CreateTextField();
  platform::TextFormat format;
  format.size = 7;
  format.colour = 0xf0f0f0;  // on the black stage
  format.align = platform::TextAlign::kCentre;
  label->SetFormat(format);
  label->SetBox(width, 10);
  label->SetText(text);
  label->x = x;
  label->y = y;
  return label;
}

// The location's scene as the game assembles and lights it, moved into one scaled holder with
// the camera undone, so the cell shows the whole floor.
void AddScene(Clip* root, int n, double left, double top, double scale, int hour) {
  auto holderOwner = platform::CreateContainer();
  Clip* holder = holderOwner.get();
  holder->x = left;
  holder->y = top;
  holder->scaleX = holder->scaleY = scale;
  root->AddChild(std::move(holderOwner));

  arena = {};
  drawList = {};
  gam.gamMode = 1;  // story: the hour's light
  gam.gamLocation = n;
  gam.gamHours = hour;
  gam.gamChar = 1;
  const LocationRow& row = kLocationTable[static_cast<size_t>(n)];
  roster.charX[1] = row.width / 2.0;
  roster.charY[1] = row.horizon;
  roster.charScale[1][0][0] = 0;
  roster.charCostume[1] = 0;
  cam.camOldZoom = 1;
  LoadWorld();
  DepthSorting();
  InstantLighting();
  LoadLighting();
  // What LoadWorld and LoadLighting put on the stage, in the order the depth sort stacked it.
  std::vector<Clip*> made;
  for (Clip* c : {arena.gBGClip, arena.gFGClip, arena.gUpperCells, arena.gShower, arena.gBasket})
    if (c != nullptr) made.push_back(c);
  for (Clip* c : fixtures.cagePieces)  // hidden, but theirs to go with the scene
    if (c != nullptr) made.push_back(c);
  std::sort(made.begin(), made.end(), [](const Clip* a, const Clip* b) {
    return platform::Stage().GetChildIndex(a) < platform::Stage().GetChildIndex(b);
  });
  made.push_back(arena.gLighting);
  for (Clip* clip : made) {
    std::unique_ptr<Clip> owned = platform::Stage().RemoveChild(clip);
    if (clip == arena.gLighting) {
      // The overlay covers the screen; here it covers the whole floor.
      owned->scaleX = row.width / platform::kStageWidth;
      owned->scaleY = std::max(400, row.height) / platform::kStageHeight;
    } else {
      owned->x = ZoomedX(owned->x);
      owned->y = ZoomedY(owned->y);
      owned->scaleX /= cam.camZoom;
      owned->scaleY /= cam.camZoom;
    }
    holder->AddChild(std::move(owned));
  }
  arena = {};
  drawList = {};
  fixtures = {};  // the cells' doors went with the holder
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  int cols = 4;
  double cell = 300, pixels = 2;
  bool all = false;
  std::vector<int> hours, only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--out" && hasValue)
      out = argv[++i];
    else if (a == "--cols" && hasValue)
      cols = std::max(1, std::atoi(argv[++i]));
    else if (a == "--cell" && hasValue)
      cell = std::max(50.0, std::atof(argv[++i]));
    else if (a == "--px" && hasValue)
      pixels = std::clamp(std::atof(argv[++i]), 0.5, 8.0);
    else if (a == "--hour" && hasValue)
      hours.push_back(std::atoi(argv[++i]));
    else if (a == "--all")
      all = true;
    else if (!a.empty() && a[0] != '-' && std::atoi(a.c_str()) >= 1 && std::atoi(a.c_str()) <= no_locations)
      only.push_back(std::atoi(a.c_str()));
    else {
      std::fprintf(stderr, "location_sheet: unknown option %s (see tools/location_sheet.cpp)\n",
                   a.c_str());
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "location_sheet: --out FILE.png is needed\n");
    return 2;
  }
  if (hours.empty()) hours.push_back(12);
  std::vector<int> places = only;
  if (places.empty()) {
    for (int n = kFirstDistrict; n <= kLastDistrict; ++n)
      if (all || kLocationTable[static_cast<size_t>(n)].inPlay) places.push_back(n);
  }
  std::vector<std::pair<int, int>> cells;  // location, hour
  for (int n : places)
    for (int h : hours) cells.emplace_back(n, h);
  const double labelH = 12, cellH = cell * 0.5 + labelH;
  const int columns = std::min<int>(cols, static_cast<int>(cells.size()));
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  const double width = columns * cell, height = rows * cellH;
  platform::SetDataDir(std::string(SourceTreeDir()) + "/data");
  int pw = 0, ph = 0;
  Clip* root = sheet_kit::OpenSheetSurface("location_sheet", width, height, pixels, &pw, &ph);
  if (!root) return 1;
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto [n, hour] = cells[i];
    const int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns;
    const LocationRow& row = kLocationTable[static_cast<size_t>(n)];
    const double scale =
        std::min((cell - 6) / row.width, (cellH - labelH - 4) / std::max(400, row.height));
    AddScene(root, n, c * cell + 3, r * cellH + 2, scale, hour);
    const std::string text = std::to_string(n) + " " + row.name +
                             (hours.size() > 1 ? " " + std::to_string(hour) + ":00" : "");
    root->AddChild(Label(text, c * cell, r * cellH + cellH - labelH, cell));
  }
  const bool ok = platform::WriteScreenshot(out);
  platform::ClearStage();
  platform::CloseRenderer();
  std::printf("location_sheet: %s (%zu cells, %d x %d pixels)\n", out.c_str(), cells.size(), pw,
              ph);
  return ok ? 0 : 1;
}
