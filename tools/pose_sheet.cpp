// Renders a contact sheet of poses from data/Frames.txt with the game's own puppet renderer,
// headless: each pose drawn on one stock dressed figure (a roster character), its number below.
// Usage:
//   pose_sheet --out FILE.png [--poses LIST] [--char C] [--super] [--cols N] [--px PIXELS]
//              [--feet] [--play BLEND,TICKS]
// LIST is poses and ranges in the order drawn, e.g. 1-24 (the default) or 14-17,951-954,98: a
// cycle or a pose pair laid side by side. Character C (default 1) in its civilian identity
// (--super: its super identity), in rows of --cols figures (default 8), at PIXELS pixels per
// design unit (default 4). A red line marks each figure's ground line. --feet also prints how
// far each foot's lowest point (heel or toe) stands above the ground line, in design units: 0
// is planted, below 0 sinks into the floor. --play plays LIST as the game would, TICKS ticks
// per pose eased at blend divisor BLEND, and draws one figure per tick: the in-betweens of a
// cycle, where a planted foot may slide or sink. Poses past the end of the library are left
// out.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bodies/draw_list.h"
#include "bodies/dressing.h"
#include "bodies/facial_expressions.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/puppet_renderer.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "platform/text_field.h"
#include "sheet_kit.h"
#include "world/camera.h"
#include "core/source_tree.h"

namespace {

namespace fs = std::filesystem;
using namespace sheet_kit;

// "A-B" or "A"; false when the text is neither.
bool ParseRange(const std::string& text, int* first, int* last) {
  char* end = nullptr;
  const long a = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str()) return false;
  long b = a;
  if (*end == '-') {
    const char* start = end + 1;
    b = std::strtol(start, &end, 10);
    if (end == start) return false;
  }
  if (*end != '\0' || a < 0 || b < a || b > 100000) return false;
  *first = static_cast<int>(a);
  *last = static_cast<int>(b);
  return true;
}

// "A-B,C,D-E": the poses in order; false when a part is not a range.
bool ParseList(const std::string& text, std::vector<int>* list) {
  list->clear();
  std::stringstream parts(text);
  std::string part;
  while (std::getline(parts, part, ',')) {
    int a = 0, b = 0;
    if (!ParseRange(part, &a, &b)) return false;
    for (int f = a; f <= b; ++f) list->push_back(f);
  }
  return !list->empty();
}

// The lowest point of the foot a shin clip draws (heel or toe, in the shin's own space), as a
// height above the ground line gy, in design units of a figure at 100 %.
double FootClearance(const platform::Clip* shin, double gy, double scale) {
  if (!shin) return 0;
  double lowest = -1e9;
  for (const double fx : {-4.0, 13.0}) {
    double sx = 0, sy = 0;
    shin->LocalToStage(fx, 51, &sx, &sy);
    lowest = std::max(lowest, sy);
  }
  return (gy - lowest) / (scale / 100);
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  std::vector<int> wanted;
  for (int f = 1; f <= 24; ++f) wanted.push_back(f);
  bool feet = false;
  int blend = 0, ticksPerPose = 0;  // --play; 0: each pose drawn once, snapped
  int c = 1, cols = 8;
  int coz = kCivilian;
  double pixels = 4;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--out" && hasValue) {
      out = argv[++i];
    } else if (a == "--poses" && hasValue) {
      if (!ParseList(argv[++i], &wanted)) {
        std::fprintf(stderr, "pose_sheet: --poses takes A-B,C,... (0 <= A <= B), not %s\n",
                     argv[i]);
        return 2;
      }
    } else if (a == "--feet") {
      feet = true;
    } else if (a == "--play" && hasValue) {
      if (std::sscanf(argv[++i], "%d,%d", &blend, &ticksPerPose) != 2 || blend < 1 ||
          ticksPerPose < 1) {
        std::fprintf(stderr, "pose_sheet: --play takes BLEND,TICKS (both 1 or more)\n");
        return 2;
      }
    } else if (a == "--char" && hasValue) {
      c = std::clamp(std::atoi(argv[++i]), 1, no_chars);
    } else if (a == "--super") {
      coz = kSuper;
    } else if (a == "--cols" && hasValue) {
      cols = std::clamp(std::atoi(argv[++i]), 1, 40);
    } else if (a == "--px" && hasValue) {
      pixels = std::clamp(std::atof(argv[++i]), 0.5, 16.0);
    } else {
      std::fprintf(stderr,
                   "pose_sheet: unknown or incomplete option %s (see the usage at the top of "
                   "tools/pose_sheet.cpp)\n",
                   a.c_str());
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "pose_sheet: --out FILE.png is needed\n");
    return 2;
  }

  ResetGameState();
  SeedRandom(1);
  const std::string data = std::string(SourceTreeDir()) + "/data";
  SheetFolder folder(data + "/art", "pose-sheet");
  if (folder.dir.empty()) {
    std::fprintf(stderr, "pose_sheet: could not make a temporary folder\n");
    return 1;
  }
  AddGroundSymbol(folder.dir);
  platform::SetDataDir(folder.dir.string());
  const int rows = LoadSheetData("pose_sheet", data);
  if (rows < 0) return 1;
  if (rows < c) {
    std::fprintf(stderr, "pose_sheet: data/Characters.txt holds %d characters\n", rows);
    return 1;
  }
  std::erase_if(wanted, [](int f) { return f > poses.no_frames; });
  if (wanted.empty()) {
    std::fprintf(stderr, "pose_sheet: the library holds poses 0 to %d\n", poses.no_frames);
    return 1;
  }
  // Played: the pose of every tick, in order.
  std::vector<int> shown = wanted;
  if (ticksPerPose > 0) {
    shown.clear();
    for (const int f : wanted) shown.insert(shown.end(), static_cast<std::size_t>(ticksPerPose), f);
  }
  const int figures = static_cast<int>(shown.size());
  if (figures > kMaxPlays) {
    std::fprintf(stderr, "pose_sheet: at most %d poses on one sheet\n", kMaxPlays);
    return 2;
  }

  // The sheet is the 600 × 400 stage: cells of figures, scaled to fit. Poses reach out further
  // than a standing figure, so cells are wider than the roster sheet's.
  cols = std::min(cols, figures);
  const int sheetRows = (figures + cols - 1) / cols;
  const double cellW = platform::kStageWidth / cols;
  const double cellH = platform::kStageHeight / sheetRows;
  const double figureScale = std::min(cellW / 1.1, (cellH - 10) / 2.0);  // percent
  if (!OpenSheet("pose_sheet", pixels, figures)) return 1;
  for (int k = 0; k < figures; ++k) {
    const int person = k + 1;
    const int pose = shown[static_cast<std::size_t>(k)];
    const int col = k % cols, row = k / cols;
    const double ground = cellH * (row + 1) - 14;
    if (ticksPerPose > 0) {
      // Replays ticks 0 to k on this figure: it starts snapped to the last pose of the list
      // (the cycle coming round) and eases through every tick up to its own.
      const auto n = static_cast<std::size_t>(person);
      StandFigure(person, c, coz, shown.back(), cellW * (col + 0.5), ground, figureScale);
      for (int t = 0; t <= k; ++t) {
        players.pAnimFrame[n] = shown[static_cast<std::size_t>(t)];
        players.pTransition[n] = blend;
        RenderFrame(person);
      }
      FacialExpressions(person);
    } else {
      StandFigure(person, c, coz, pose, cellW * (col + 0.5), ground, figureScale);
    }
    AddLabel(
        ticksPerPose > 0 ? std::to_string(pose) + " t" + std::to_string(k) : std::to_string(pose),
        6, cellW * col, cellH * (row + 1) - 10, cellW);
    if (feet) {
      const auto n = static_cast<std::size_t>(person);
      std::printf("pose %4d  right foot %6.1f  left foot %6.1f\n", pose,
                  FootClearance(players.pLimb[n][kRightShin], ground, figureScale),
                  FootClearance(players.pLimb[n][kLeftShin], ground, figureScale));
    }
  }
  DepthSorting();
  for (int k = 0; k < figures; ++k) {
    const int col = k % cols, row = k / cols;
    platform::Clip* line = platform::Stage().AddChild(platform::CreateClip("SheetGround"));
    line->x = cellW * col + cellW * 0.1;
    line->y = cellH * (row + 1) - 14;
    line->scaleX = cellW * 0.8 / 100;
    line->scaleY = 0.5;
  }
  platform::DrawFrame();
  if (!platform::WriteScreenshot(out)) return 1;
  std::printf("pose_sheet: %d poses from %d on %s, written to %s\n", figures, wanted.front(),
              roster.charName[static_cast<size_t>(c)][static_cast<size_t>(coz)].c_str(),
              out.c_str());
  return 0;
}
