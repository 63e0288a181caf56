// Renders a contact sheet of poses from data/Frames.txt with the game's own puppet renderer,
// headless: each pose drawn on one stock dressed figure (a roster character), its number below.
// Usage:
//   pose_sheet --out FILE.png [--poses A-B] [--char C] [--super] [--cols N] [--px PIXELS]
// Poses A to B (default 1-24) on character C (default 1) in its civilian identity (--super: its
// super identity), in rows of --cols figures (default 8), at PIXELS pixels per design unit
// (default 4). Poses past the end of the library are left out.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  int firstPose = 1, lastPose = 24, c = 1, cols = 8;
  int coz = kCivilian;
  double pixels = 4;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--out" && hasValue) {
      out = argv[++i];
    } else if (a == "--poses" && hasValue) {
      if (!ParseRange(argv[++i], &firstPose, &lastPose)) {
        std::fprintf(stderr, "pose_sheet: --poses takes A-B (0 <= A <= B), not %s\n", argv[i]);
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
  const std::string data = std::string(HALLOWMERE_SOURCE_DIR) + "/data";
  SheetFolder folder(data + "/art", "pose-sheet");
  if (folder.dir.empty()) {
    std::fprintf(stderr, "pose_sheet: could not make a temporary folder\n");
    return 1;
  }
  platform::SetDataDir(folder.dir.string());
  const int rows = LoadSheetData("pose_sheet", data);
  if (rows < 0) return 1;
  if (rows < c) {
    std::fprintf(stderr, "pose_sheet: data/Characters.txt holds %d characters\n", rows);
    return 1;
  }
  lastPose = std::min(lastPose, poses.no_frames);
  if (firstPose > lastPose) {
    std::fprintf(stderr, "pose_sheet: the library holds poses 0 to %d\n", poses.no_frames);
    return 1;
  }
  const int figures = lastPose - firstPose + 1;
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
    const int pose = firstPose + k;
    const int col = k % cols, row = k / cols;
    StandFigure(person, c, coz, pose, cellW * (col + 0.5), cellH * (row + 1) - 14, figureScale);
    AddLabel(std::to_string(pose), 6, cellW * col, cellH * (row + 1) - 10, cellW);
  }
  DepthSorting();
  platform::DrawFrame();
  if (!platform::WriteScreenshot(out)) return 1;
  std::printf("pose_sheet: poses %d to %d on %s, written to %s\n", firstPose, lastPose,
              roster.charName[static_cast<size_t>(c)][static_cast<size_t>(coz)].c_str(),
              out.c_str());
  return 0;
}
