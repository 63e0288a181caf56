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
#include "world/camera.h"

namespace {

namespace fs = std::filesystem;

// The art folder seen through a temporary one that adds a light backdrop symbol.
struct SheetFolder {
  fs::path dir;
  explicit SheetFolder(const fs::path& realArt) {
    std::string pattern = (fs::temp_directory_path() / "pose-sheet-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    dir = pattern;
    std::error_code ec;
    fs::create_directories(dir / "art" / "SheetBackdrop", ec);
    for (const auto& entry : fs::directory_iterator(realArt, ec))
      fs::create_directory_symlink(fs::absolute(entry.path()),
                                   dir / "art" / entry.path().filename(), ec);
    std::ofstream(dir / "art" / "SheetBackdrop" / "symbol.json")
        << "{\"pivot\": [0, 0], \"size\": [600, 400], \"frames\": [\"1.svg\"]}\n";
    std::ofstream(dir / "art" / "SheetBackdrop" / "1.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" "
           "viewBox=\"0 0 600 400\"><rect width=\"600\" height=\"400\" fill=\"#f4f1ea\"/></svg>\n";
  }
  ~SheetFolder() {
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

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
  SheetFolder folder(data + "/art");
  if (folder.dir.empty()) {
    std::fprintf(stderr, "pose_sheet: could not make a temporary folder\n");
    return 1;
  }
  platform::SetDataDir(folder.dir.string());
  RosterReport report;
  const int rows =
      ParseDefaultChars(ReadFile(data + "/Characters.txt"), MoveArsenalLists(), report);
  for (const std::string& line : report) std::fprintf(stderr, "%s\n", line.c_str());
  if (rows < c) {
    std::fprintf(stderr, "pose_sheet: data/Characters.txt holds %d characters\n", rows);
    return 1;
  }
  if (!FramesLoaded(ReadFile(data + "/Frames.txt"))) {
    std::fprintf(stderr, "pose_sheet: data/Frames.txt could not be read\n");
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
  const int pw = std::max(1, ToWhole(platform::kStageWidth * pixels));
  const int ph = std::max(1, ToWhole(platform::kStageHeight * pixels));
  if (!platform::OpenHeadlessRenderer(pw, ph)) {
    std::fprintf(stderr, "pose_sheet: no headless renderer\n");
    return 1;
  }
  platform::Clip& stage = platform::Stage();
  platform::Clip* backdrop = stage.AddChild(platform::CreateClip("SheetBackdrop"));
  drawList = {};
  LogEntity(backdrop, -1);  // the sort stacks the listed drawables, so the backdrop joins them
  cam = {};
  scr.screen = ScreenId::kTitles;  // a screen that draws each figure once, at the design scale
  players = {};
  players.no_plays = figures;
  for (int k = 0; k < figures; ++k) {
    const int person = k + 1;
    const int pose = firstPose + k;
    const auto n = static_cast<size_t>(person);
    const int col = k % cols, row = k / cols;
    players.pChar[n] = c;
    players.pCostume[n] = coz;
    players.pAnimFrame[n] = pose;
    players.pTransition[n] = 1;
    players.pDir[n] = 1;
    players.pEyes[n] = ToWhole(roster.charEyes[static_cast<size_t>(c)][static_cast<size_t>(coz)]);
    players.pX[n] = cellW * (col + 0.5);
    players.pY[n] = cellH * (row + 1) - 14;
    players.pFilterZ[n] = players.pY[n];
    UpdateCostume(person, c, coz, 1);
    players.pScale[n] = players.pScale[n] * figureScale / 100;
    for (int limb = 1; limb <= no_limbs; ++limb) {
      const auto l = static_cast<size_t>(limb);
      players.pLimbWidth[n][l] *= figureScale / 100;
      LogEntity(players.pLimb[n][l], 0);
      players.pLimbID[n][l] = drawList.no_entities;
    }
    RenderFrame(person);
    FacialExpressions(person);

    auto label = platform::CreateTextField();
    label->SetFormat({"plain", 6, 0x222222, platform::TextAlign::kCentre, false});
    label->SetBox(cellW, 9);
    label->SetText(std::to_string(pose));
    label->x = cellW * col;
    label->y = cellH * (row + 1) - 10;
    stage.AddChild(std::move(label));
  }
  DepthSorting();
  platform::DrawFrame();
  if (!platform::WriteScreenshot(out)) return 1;
  std::printf("pose_sheet: poses %d to %d on %s, written to %s\n", firstPose, lastPose,
              roster.charName[static_cast<size_t>(c)][static_cast<size_t>(coz)].c_str(),
              out.c_str());
  return 0;
}
