// Renders every location in play with the game's renderer (headless) into a labelled contact
// sheet PNG: the background with its fixed scene clips, optionally under the light overlay of
// an hour. Usage:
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

#include "core/whole_number.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "platform/text_field.h"
#include "world/locations.h"

namespace {

using platform::Clip;

// The light overlay of the hour in a location with natural light: opacity, red, green, blue.
struct Light {
  double alpha, r, g, b;
};
Light HourLight(int hour) {
  if (hour >= 8 && hour <= 18) return {0, 1, 1, 1};
  if (hour == 7 || hour == 19 || hour == 20) return {0.3, 0.5, 0.2, 0.1};
  if (hour == 6 || hour == 21 || hour == 22) return {0.4, 0.1, 0.25, 0.5};
  return {0.5, 0.1, 0.2, 0.3};
}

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

// The location's scene clips at their world points inside one scaled holder.
void AddScene(Clip* root, int n, double left, double top, double scale, int hour) {
  auto holder = platform::CreateContainer();
  holder->x = left;
  holder->y = top;
  holder->scaleX = holder->scaleY = scale;
  auto add = [&](const std::string& cls, double x, double y, int frame) {
    auto clip = platform::CreateClip(cls);
    clip->x = x;
    clip->y = y;
    clip->GotoFrame(frame);
    holder->AddChild(std::move(clip));
  };
  add("BGClip", 0, 0, n);
  if (n == 14) add("UpperCells", 0, 0, 1);
  if (n == 5) add("ShowerWater", 148, 190, 1);
  if (n == 7) add("BasketballNet", 624, 60, 1);
  if (n == 16) add("BasketballNet", 882, 38, 1);
  if (n == 25 || n == 39) add("FGClip", 0, 0, n);
  const LocationRow& row = kLocationTable[static_cast<size_t>(n)];
  const Light light = n == 37 ? Light{0, 1, 1, 1} : HourLight(hour);  // the Bar has no daylight
  if (light.alpha > 0) {
    auto overlay = platform::CreateClip("LightOverlay");
    overlay->scaleX = row.width / platform::kStageWidth;
    overlay->scaleY = std::max(400, row.height) / platform::kStageHeight;
    platform::ColourTransform tint;
    tint.redMultiplier = light.r;
    tint.greenMultiplier = light.g;
    tint.blueMultiplier = light.b;
    tint.alphaMultiplier = light.alpha;
    overlay->SetColourTransform(tint);
    overlay->blendMode = platform::BlendMode::kMultiply;
    holder->AddChild(std::move(overlay));
  }
  root->AddChild(std::move(holder));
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
    else if (!a.empty() && a[0] != '-' && std::atoi(a.c_str()) >= 1 && std::atoi(a.c_str()) <= 40)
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
  const int pw = std::max(1, ToWhole(std::ceil(width * pixels)));
  const int ph = std::max(1, ToWhole(std::ceil(height * pixels)));
  platform::SetDataDir(std::string(HALLOWMERE_SOURCE_DIR) + "/data");
  if (!platform::OpenHeadlessRenderer(pw, ph)) {
    std::fprintf(stderr, "location_sheet: no headless renderer\n");
    return 1;
  }
  platform::ClearStage();
  auto rootOwner = platform::CreateContainer();
  Clip* root = rootOwner.get();
  root->scaleX = pixels / (pw / platform::kStageWidth);
  root->scaleY = pixels / (ph / platform::kStageHeight);
  platform::Stage().AddChild(std::move(rootOwner));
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
