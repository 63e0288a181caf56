// Renders a contact sheet of roster characters from data/Characters.txt with the game's own
// puppet renderer, headless: each character in its civilian and its super identity, dressed and
// standing in pose 1, named below. Usage:
//   roster_sheet --out FILE.png [--count N] [--first C] [--cols N] [--px PIXELS]
// N characters from roster row C (default 24 from 1), N × 2 figures in rows of --cols figures
// (default 12), at PIXELS pixels per design unit (default 4).
#include <unistd.h>

#include <algorithm>
#include <cmath>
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
#include "core/source_tree.h"

namespace {

namespace fs = std::filesystem;
using namespace sheet_kit;

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  int count = 24, first = 1, cols = 12;
  double pixels = 4;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--out" && hasValue)
      out = argv[++i];
    else if (a == "--count" && hasValue)
      count = std::clamp(std::atoi(argv[++i]), 1, no_chars);
    else if (a == "--first" && hasValue)
      first = std::clamp(std::atoi(argv[++i]), 1, no_chars);
    else if (a == "--cols" && hasValue)
      cols = std::clamp(std::atoi(argv[++i]), 1, 40);
    else if (a == "--px" && hasValue)
      pixels = std::clamp(std::atof(argv[++i]), 0.5, 16.0);
    else {
      std::fprintf(stderr,
                   "roster_sheet: unknown or incomplete option %s (see the usage at the "
                   "top of tools/roster_sheet.cpp)\n",
                   a.c_str());
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "roster_sheet: --out FILE.png is needed\n");
    return 2;
  }
  count = std::min(count, no_chars - first + 1);

  ResetGameState();
  SeedRandom(1);
  const std::string data = std::string(SourceTreeDir()) + "/data";
  SheetFolder folder(data + "/art", "roster-sheet");
  if (folder.dir.empty()) {
    std::fprintf(stderr, "roster_sheet: could not make a temporary folder\n");
    return 1;
  }
  platform::SetDataDir(folder.dir.string());
  const int rows = LoadSheetData("roster_sheet", data);
  if (rows < 0) return 1;
  if (rows < first) {
    std::fprintf(stderr, "roster_sheet: data/Characters.txt holds %d characters\n", rows);
    return 1;
  }

  // The sheet is the 600 × 400 stage: cells of figures, scaled to fit.
  const int figures = count * 2;
  const int sheetRows = (figures + cols - 1) / cols;
  const double cellW = platform::kStageWidth / cols;
  const double cellH = platform::kStageHeight / sheetRows;
  const double figureScale = std::min(cellW / 0.6, (cellH - 10) / 1.75);  // percent
  if (!OpenSheet("roster_sheet", pixels, figures)) return 1;
  // Two figures a character can outnumber the person rows: once every row has drawn its figure,
  // the rows start again for the next ones, and the figures already drawn stay as they are.
  for (int k = 0; k < figures; ++k) {
    if (k > 0 && k % kMaxPlays == 0) ReleaseFigures();
    const int person = k % kMaxPlays + 1;
    const int c = first + k / 2;
    const int coz = k % 2 ? kSuper : kCivilian;
    const int col = k % cols, row = k / cols;
    if (!StandFigure(person, c, coz, 1, cellW * (col + 0.5), cellH * (row + 1) - 10, figureScale))
      return 1;
    AddLabel(roster.charName[static_cast<size_t>(c)][static_cast<size_t>(coz)], 5, cellW * col,
             cellH * (row + 1) - 8, cellW);
  }
  DepthSorting();
  platform::DrawFrame();
  if (!platform::WriteScreenshot(out)) return 1;
  std::printf("roster_sheet: %d characters, %d figures, written to %s\n", count, figures,
              out.c_str());
  return 0;
}
