// What the contact-sheet programs share: the art folder with a light backdrop, loading the roster
// and the poses, and standing a dressed figure on the sheet with a label under it.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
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
#include "characters/character_record.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "platform/text_field.h"
#include "world/camera.h"

namespace sheet_kit {

namespace fs = std::filesystem;

// The art folder seen through a temporary one that adds a light backdrop symbol.
struct SheetFolder {
  fs::path dir;
  SheetFolder(const fs::path& realArt, const std::string& tag) {
    std::string pattern = (fs::temp_directory_path() / (tag + "-XXXXXX")).string();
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

// Adds the "SheetGround" symbol, a thin red line for a figure's floor, to the folder's art.
inline void AddGroundSymbol(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir / "art" / "SheetGround", ec);
  std::ofstream(dir / "art" / "SheetGround" / "symbol.json")
      << "{\"pivot\": [0, 0], \"size\": [100, 1], \"frames\": [\"1.svg\"]}\n";
  std::ofstream(dir / "art" / "SheetGround" / "1.svg")
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"1\" "
         "viewBox=\"0 0 100 1\"><rect width=\"100\" height=\"1\" fill=\"#d03030\" "
         "fill-opacity=\"0.55\"/></svg>\n";
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reads the shipped roster and poses; the number of characters read, or -1 (said on stderr).
inline int LoadSheetData(const std::string& tool, const std::string& data) {
  RosterReport report;
  const int rows =
      ParseDefaultChars(ReadFile(data + "/Characters.txt"), MoveArsenalLists(), report);
  for (const std::string& line : report) std::fprintf(stderr, "%s\n", line.c_str());
  if (!FramesLoaded(ReadFile(data + "/Frames.txt"))) {
    std::fprintf(stderr, "%s: data/Frames.txt could not be read\n", tool.c_str());
    return -1;
  }
  return rows;
}

// Person `person` (1..kMaxPlays) as character c in identity coz, pose `pose`, standing at
// (x, y), scaled to `scale` percent of its size, registered in the draw list and drawn once.
// False (said on stderr) for a person beyond the person rows.
inline bool StandFigure(int person, int c, int coz, int pose, double x, double y, double scale) {
  if (person < 1 || person > kMaxPlays) {
    std::fprintf(stderr, "sheet: no person row %d (rows 1 to %d)\n", person, kMaxPlays);
    return false;
  }
  const auto n = static_cast<std::size_t>(person);
  players.pChar[n] = c;
  players.pCostume[n] = coz;
  players.pAnimFrame[n] = pose;
  players.pTransition[n] = 1;
  players.pDir[n] = 1;
  players.pEyes[n] =
      ToWhole(roster.charEyes[static_cast<std::size_t>(c)][static_cast<std::size_t>(coz)]);
  players.pX[n] = x;
  players.pY[n] = y;
  players.pFilterZ[n] = y;
  UpdateCostume(person, c, coz, 1);
  players.pScale[n] = players.pScale[n] * scale / 100;
  for (int limb = 1; limb <= no_limbs; ++limb) {
    const auto l = static_cast<std::size_t>(limb);
    players.pLimbWidth[n][l] *= scale / 100;
    LogEntity(players.pLimb[n][l], 0);
    players.pLimbID[n][l] = drawList.no_entities;
  }
  RenderFrame(person);
  FacialExpressions(person);
  return true;
}

// Lets the person rows stand for further figures: the figures drawn so far stay on the stage and
// in the draw list, where the rows no longer reach them.
inline void ReleaseFigures() {
  players = {};
  players.no_plays = kMaxPlays;
}

// The sheet's stage at `pixels` per design unit with its backdrop, ready for `figures` persons;
// false (said on stderr) without a renderer.
inline bool OpenSheet(const std::string& tool, double pixels, int figures) {
  const int pw = std::max(1, ToWhole(platform::kStageWidth * pixels));
  const int ph = std::max(1, ToWhole(platform::kStageHeight * pixels));
  if (!platform::OpenHeadlessRenderer(pw, ph)) {
    std::fprintf(stderr, "%s: no headless renderer\n", tool.c_str());
    return false;
  }
  platform::Clip* backdrop = platform::Stage().AddChild(platform::CreateClip("SheetBackdrop"));
  drawList = {};
  LogEntity(backdrop, -1);  // the sort stacks the listed drawables, so the backdrop joins them
  cam = {};
  scr.screen = ScreenId::kTitles;  // a screen that draws each figure once, at the design scale
  players = {};
  players.no_plays = std::min(figures, kMaxPlays);
  return true;
}

// A headless surface of width × height design units at `pixels` per unit, and a root clip on the
// emptied stage in which one unit is one design unit again (the stage is stretched over the
// surface); null (said on stderr) without a renderer.
inline platform::Clip* OpenSheetSurface(const std::string& tool, double width, double height,
                                        double pixels, int* pixelW, int* pixelH) {
  const int pw = std::max(1, ToWhole(std::ceil(width * pixels)));
  const int ph = std::max(1, ToWhole(std::ceil(height * pixels)));
  *pixelW = pw;
  *pixelH = ph;
  if (!platform::OpenHeadlessRenderer(pw, ph)) {
    std::fprintf(stderr, "%s: no headless renderer\n", tool.c_str());
    return nullptr;
  }
  platform::ClearStage();
  auto root = platform::CreateContainer();
  root->scaleX = pixels / (pw / platform::kStageWidth);
  root->scaleY = pixels / (ph / platform::kStageHeight);
  return platform::Stage().AddChild(std::move(root));
}

// A centred caption in a box of the cell's width.
inline void AddLabel(const std::string& text, double size, double x, double y, double width) {
  auto label = platform::CreateTextField();
  label->SetFormat({"plain", size, 0x222222, platform::TextAlign::kCentre, false});
  label->SetBox(width, size + 3);
  label->SetText(text);
  label->x = x;
  label->y = y;
  platform::Stage().AddChild(std::move(label));
}

}  // namespace sheet_kit
