// Renders art symbols with the game's own renderer (headless) into a labelled contact sheet PNG,
// for review. Usage:
//   art_sheet --out FILE.png [--frames 1-3] [--cols N] [--cell UNITS] [--px PIXELS]
//             [--under CLASS@FRAME] [--tint R,G,B] [--subs] [--show Sub=frame]...
//             [--prefix PREFIX]... [CLASS[@FRAMES]]...
//   art_sheet --out FILE.png --figure HIPS,BODY,HEAD,THIGH,SHIN,BICEP,FOREARM,HAND[,Sub=frame]...
// FRAMES is a list such as 1-3,5. --prefix adds every class of the art folder whose name starts
// with PREFIX. --under draws a limb below each cell (to see sub-clip art on its limb); --subs
// shows the cells' own sub-clips at their first frames (hidden otherwise); --show Sub=frame shows
// only that sub-clip, at that frame. --figure assembles a
// standing puppet from the limb table's neutral pose; Sub=frame shows that sub-clip (for example
// Hair=12, Shirt=3) on every limb that holds one, the others stay hidden. Figures go in a row.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bodies/pose_library.h"
#include "core/whole_number.h"
#include "platform/app_files.h"
#include "platform/art_library.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "platform/text_field.h"
#include "sheet_kit.h"
#include "core/source_tree.h"

namespace {

namespace fs = std::filesystem;
using platform::Clip;

// One square of the grid holds one class at one frame, so an argument such as Arm@2-4 becomes
// three cells.
struct Cell {
  std::string className;
  int frame = 1;
};

// Turns "1-3,5" into 1, 2, 3, 5. Text that is not a number reads as 0, and numbers below 1 are
// dropped, so the result can be empty. A range that runs backwards, such as 3-1, gives nothing.
std::vector<int> ParseFrames(const std::string& text) {
  std::vector<int> frames;
  std::stringstream list(text);
  std::string part;
  while (std::getline(list, part, ',')) {
    const size_t dash = part.find('-');
    const int a = std::atoi(part.substr(0, dash).c_str());
    const int b = dash == std::string::npos ? a : std::atoi(part.substr(dash + 1).c_str());
    // The second condition stops a mistyped range after 1000 numbers.
    for (int f = a; f <= b && f - a < 1000; ++f) {
      if (f >= 1) frames.push_back(f);
    }
  }
  return frames;
}

// Empty pieces in the middle are kept, so "a,,b" gives three parts, but a trailing separator adds
// none and empty text gives an empty list. Callers check the size before they index.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::stringstream list(text);
  std::string part;
  while (std::getline(list, part, by)) parts.push_back(part);
  return parts;
}

// Clears the flag on direct children only; deeper clips keep their own setting. Call it before
// ShowSubClips, which turns the wanted ones back on.
void HideSubClips(Clip* clip) {
  for (int i = 0; i < clip->NumChildren(); ++i) clip->ChildAt(i)->visible = false;
}

// Sub=frame settings: shows the named sub-clip at that frame wherever it is found.
void ShowSubClips(Clip* clip, const std::map<std::string, int>& show) {
  for (int i = 0; i < clip->NumChildren(); ++i) {
    Clip* child = clip->ChildAt(i);
    auto it = show.find(child->name);
    if (it != show.end()) {
      child->visible = true;
      child->GotoFrame(it->second);
    }
    // The search goes on below every child, matched or not, so a name is found at any depth. A
    // match does not make its parents visible.
    ShowSubClips(child, show);
  }
}

std::unique_ptr<platform::TextField> Label(const std::string& text, double x, double y,
                                           double width) {
  auto label = platform::CreateTextField();
  platform::TextFormat format;
  format.size = 5;
  format.colour = 0x202020;
  format.align = platform::TextAlign::kCentre;
  label->SetFormat(format);
  label->SetBox(width, 8);
  label->SetText(text);
  label->x = x;
  label->y = y;
  return label;
}

// A standing puppet: each limb placed by the limb table at the neutral pose, stacked by rank.
void AddFigure(Clip* root, const std::vector<std::string>& parts, double baseX, double baseY) {
  std::map<std::string, int> show;
  std::string limbClass[no_limbs + 1];
  // Maps a limb number to its place in the class list; entry 0 is unused because limbs count from
  // 1. Entries 3 to 7 appear twice since both sides of the body share a class: limbs 4 and 6 both
  // take parts[3], the thigh.
  const int part[no_limbs + 1] = {0, 0, 1, 2, 3, 4, 3, 4, 5, 6, 7, 5, 6, 7};
  for (size_t i = 8; i < parts.size(); ++i) {
    const auto kv = Split(parts[i], '=');
    if (kv.size() == 2) show[kv[0]] = std::atoi(kv[1].c_str());
  }
  for (int limb = 1; limb <= no_limbs; ++limb)
    limbClass[limb] = parts[static_cast<size_t>(part[limb])];
  // Joint positions and inherited rotation, indexed by limb number. A child reads its parent's
  // entries, so a parent must have a lower number than its children.
  double px[no_limbs + 1] = {}, py[no_limbs + 1] = {}, rot[no_limbs + 1] = {};
  std::vector<std::pair<int, std::unique_ptr<Clip>>> clips;
  for (int limb = 1; limb <= no_limbs; ++limb) {
    const Limb& row = kLimbs[static_cast<size_t>(limb)];
    const LimbPose pose = NeutralLimb(limb);
    if (limb == kHips) {
      px[limb] = baseX;
      // The hips are the root of the chain and sit 85 units above the base line. With the base of
      // 194 that main passes, they land at y 109.
      py[limb] = baseY - 85;
    } else {
      const int p = row.limbParent;
      const LimbPose parentPose = NeutralLimb(p);
      // Hips and body have a separate attachment point for each of their frames; every other
      // parent uses entry 1.
      const size_t drawing = (p == kHips || p == kBody) ? static_cast<size_t>(parentPose.f) : 1;
      double angle = row.limbBindAngle[drawing];
      // A negative d means the parent is mirrored, so the attachment angle flips to the other side
      // as well.
      if (parentPose.d < 0) angle = -angle;
      angle += rot[p];
      // Angles count clockwise from straight up while y grows downwards, hence the 90 taken off.
      // An angle of 180 with distance 20 gives dx 0 and dy 20, straight below the parent.
      double dx = std::cos((angle - 90) * M_PI / 180) * row.limbBindDistance[drawing];
      const double dy = std::sin((angle - 90) * M_PI / 180) * row.limbBindDistance[drawing];
      if (limb == kRightShoulder || limb == kLeftShoulder) dx *= (100 + 100) / 200.0;
      // Pose scale is a percentage, and the parent's scale also shortens or stretches the distance
      // to its child: 90 gives 0.9.
      const double size = parentPose.s / 100;
      px[limb] = px[p] + dx * size;
      py[limb] = py[p] + dy * size;
      // The hips start at 0 and each limb copies its parent, so the tilt seen in the figure comes
      // from each limb's own pose.a, added below.
      rot[limb] = rot[p];
    }
    auto clip = platform::CreateClip(limbClass[limb]);
    HideSubClips(clip.get());
    ShowSubClips(clip.get(), show);
    clip->x = px[limb];
    clip->y = py[limb];
    clip->rotation = rot[limb] + pose.a * (pose.d < 0 ? -1 : 1);
    // Mirroring is done with a negative horizontal scale, and the rotation above changes sign with
    // it.
    clip->scaleX = pose.s / 100 * (pose.d < 0 ? -1 : 1);
    clip->scaleY = pose.s / 100;
    clip->GotoFrame(pose.f);
    clips.emplace_back(pose.z, std::move(clip));
  }
  // Limbs of equal rank keep their limb-number order, so the stacking is the same on every run.
  std::stable_sort(clips.begin(), clips.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [z, clip] : clips) root->AddChild(std::move(clip));
}

// A temporary application folder whose art is the real one plus a plain backdrop.
struct SheetFolder {
  // Stays empty when the folder could not be made; main tests this, and the destructor then
  // removes nothing.
  fs::path dir;
  explicit SheetFolder(const fs::path& realArt) {
    std::string pattern = (fs::temp_directory_path() / "art-sheet-XXXXXX").string();
    // mkdtemp replaces the X characters inside pattern itself, so the real path can be read from
    // pattern afterwards.
    if (!mkdtemp(pattern.data())) return;
    dir = pattern;
    std::error_code ec;
    fs::create_directories(dir / "art" / "SheetBackdrop", ec);
    for (const auto& entry : fs::directory_iterator(realArt, ec)) {
      // The link target must be absolute, because a relative one would be resolved from the
      // temporary folder.
      fs::create_directory_symlink(fs::absolute(entry.path()),
                                   dir / "art" / entry.path().filename(), ec);
    }
    // The backdrop is 10 by 10 units with its pivot at the top left, so main scales it by the
    // wanted size divided by 10. Frame 1 is the page colour and frame 2 the darker shade for
    // alternate cells.
    std::ofstream(dir / "art" / "SheetBackdrop" / "symbol.json")
        << "{\"pivot\": [0, 0], \"size\": [10, 10], \"frames\": [\"1.svg\", \"2.svg\"]}\n";
    std::ofstream(dir / "art" / "SheetBackdrop" / "1.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 "
           "10\">"
           "<rect width=\"10\" height=\"10\" fill=\"#f4f1ea\"/></svg>\n";
    std::ofstream(dir / "art" / "SheetBackdrop" / "2.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 "
           "10\">"
           "<rect width=\"10\" height=\"10\" fill=\"#dcd6c8\"/></svg>\n";
  }
  ~SheetFolder() {
    std::error_code ec;
    // remove_all deletes the links without following them, so the real art stays in place.
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
};

}  // namespace

// Reads the options, expands classes and prefixes into cells, then lays out figures and cells on
// one surface and saves it. Returns 2 for bad arguments and 1 when the folder, the surface or the
// picture fails.
int main(int argc, char** argv) {
  std::string out;
  std::vector<int> defaultFrames = {1};
  int cols = 10;
  double cellSize = 60, pixels = 4;
  std::string under;
  bool subs = false;
  double tint[3] = {1, 1, 1};
  std::vector<std::pair<std::string, std::string>> items;  // class, frames text (empty: default)
  std::vector<std::string> prefixes;
  std::vector<std::vector<std::string>> figures;
  std::map<std::string, int> show;
  const fs::path realArt = fs::path(SourceTreeDir()) / "data/art";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that needs a value but comes last matches no branch below and ends in the usage
    // error.
    const bool hasValue = i + 1 < argc;
    if (a == "--out" && hasValue)
      out = argv[++i];
    else if (a == "--frames" && hasValue)
      defaultFrames = ParseFrames(argv[++i]);
    else if (a == "--cols" && hasValue)
      cols = std::max(1, std::atoi(argv[++i]));
    else if (a == "--cell" && hasValue)
      cellSize = std::max(10.0, std::atof(argv[++i]));
    else if (a == "--px" && hasValue)
      pixels = std::clamp(std::atof(argv[++i]), 0.5, 16.0);
    else if (a == "--under" && hasValue)
      under = argv[++i];
    else if (a == "--subs")
      subs = true;
    else if (a == "--show" && hasValue) {
      const auto kv = Split(argv[++i], '=');
      if (kv.size() == 2) show[kv[0]] = std::atoi(kv[1].c_str());
    } else if (a == "--prefix" && hasValue)
      prefixes.push_back(argv[++i]);
    else if (a == "--figure" && hasValue)
      figures.push_back(Split(argv[++i], ','));
    else if (a == "--tint" && hasValue) {
      const auto t = Split(argv[++i], ',');
      // Missing numbers leave their channel at 1, so "0.5" changes red only.
      for (size_t k = 0; k < 3 && k < t.size(); ++k) tint[k] = std::atof(t[k].c_str());
    } else if (!a.empty() && a[0] != '-') {
      const size_t at = a.find('@');
      // Empty frames text stands for the default list, which is looked up after all options are
      // read, so --frames also applies to classes given before it.
      items.emplace_back(a.substr(0, at), at == std::string::npos ? "" : a.substr(at + 1));
    } else {
      std::fprintf(stderr,
                   "art_sheet: unknown or incomplete option %s (see the usage at the top of "
                   "tools/art_sheet.cpp)\n",
                   a.c_str());
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "art_sheet: --out FILE.png is needed\n");
    return 2;
  }
  for (const std::string& prefix : prefixes) {
    std::vector<std::string> names;
    std::error_code ec;
    // Directory order is unspecified, so the names are sorted below to keep the sheet repeatable.
    // Prefix matches follow the classes named outright, and duplicates are kept.
    for (const auto& entry : fs::directory_iterator(realArt, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) items.emplace_back(name, "");
  }
  std::vector<Cell> cells;
  for (const auto& [className, frames] : items) {
    for (int f : frames.empty() ? defaultFrames : ParseFrames(frames))
      cells.push_back({className, f});
  }
  for (size_t i = 0; i < figures.size(); ++i) {
    // AddFigure indexes the first eight names without checking, so short lists must stop here.
    if (figures[i].size() < 8) {
      std::fprintf(stderr,
                   "art_sheet: --figure needs eight classes: hips, body, head, thigh, shin, bicep, "
                   "forearm, hand\n");
      return 2;
    }
  }
  if (cells.empty() && figures.empty()) {
    std::fprintf(stderr, "art_sheet: nothing to draw\n");
    return 2;
  }

  SheetFolder folder(realArt);
  if (folder.dir.empty()) {
    std::fprintf(stderr, "art_sheet: could not make a temporary folder\n");
    return 1;
  }
  // Must come before the first clip or symbol is requested, so that SheetBackdrop is found beside
  // the real art.
  platform::SetDataDir(folder.dir.string());

  // Figures stand 190 units tall in cells 110 wide; the grid of cells follows below them.
  const double labelHeight = 8;
  const double figureW = 110, figureH = figures.empty() ? 0 : 200;
  const int columns = cells.empty() ? 0 : std::min<int>(cols, static_cast<int>(cells.size()));
  // Rounds up: 23 cells in 10 columns give (23 + 9) / 10 = 3 rows. Without cells, columns is 0 and
  // the test avoids dividing by it.
  const int rows = columns ? (static_cast<int>(cells.size()) + columns - 1) / columns : 0;
  const double width = std::max(columns * cellSize, figures.size() * figureW);
  // Each row is a cell plus its label strip, so three rows of 60-unit cells without figures need 3
  // * 68 = 204 units.
  const double height = figureH + rows * (cellSize + labelHeight);
  int pw = 0, ph = 0;
  Clip* root = sheet_kit::OpenSheetSurface("art_sheet", width, height, pixels, &pw, &ph);
  if (!root) return 1;

  auto backdrop = platform::CreateClip("SheetBackdrop");
  backdrop->scaleX = width / 10;
  backdrop->scaleY = height / 10;
  // Added first so that everything else lies on top of it.
  root->AddChild(std::move(backdrop));

  for (size_t i = 0; i < figures.size(); ++i) {
    const double x = i * figureW + figureW / 2;
    AddFigure(root, figures[i], x, figureH - 6);
    // The figure is labelled with its head class, the third name in the list.
    root->AddChild(Label(figures[i][2], x - figureW / 2, figureH - 6, figureW));
  }
  platform::ColourTransform colour;
  colour.redMultiplier = tint[0];
  colour.greenMultiplier = tint[1];
  colour.blueMultiplier = tint[2];
  for (size_t i = 0; i < cells.size(); ++i) {
    // With 10 columns, cell 12 is column 2, row 1; at 60 units a cell its left edge is 120 and its
    // top is 68 below the figures.
    const int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns;
    const double left = c * cellSize, top = figureH + r * (cellSize + labelHeight);
    if ((c + r) % 2) {
      auto shade = platform::CreateClip("SheetBackdrop");
      shade->GotoFrame(2);
      shade->x = left;
      shade->y = top;
      shade->scaleX = shade->scaleY = cellSize / 10;
      // Replaces the height set just above so that the shade covers the label strip too: 68 / 10 =
      // 6.8.
      shade->scaleY = (cellSize + labelHeight) / 10;
      shade->SetAlpha(0.35);
      root->AddChild(std::move(shade));
    }
    // Every symbol is drawn about its pivot: put the pivot where its box sits centred.
    const platform::Symbol* symbol = platform::FindSymbol(cells[i].className);
    double cx = left + cellSize / 2, cy = top + cellSize / 2;
    // A class that is not found, or has no width, leaves its cell empty but still gets its label.
    if (symbol && symbol->width > 0) {
      // Large art shrinks to leave 2 units free on each side, and small art is never enlarged. An
      // 80 by 40 symbol in a 60-unit cell gets 56 / 80 = 0.7.
      const double fit = std::min(1.0, (cellSize - 4) / std::max(symbol->width, symbol->height));
      // With that symbol and a pivot at x 20, the shift is (20 - 40) * 0.7 = -14, so the pivot
      // sits at 16 and the art spans 2 to 58.
      cx = left + cellSize / 2 + (symbol->pivotX - symbol->width / 2) * fit;
      cy = top + cellSize / 2 + (symbol->pivotY - symbol->height / 2) * fit;
      if (!under.empty()) {
        const size_t at = under.find('@');
        auto base = platform::CreateClip(under.substr(0, at));
        HideSubClips(base.get());
        base->GotoFrame(at == std::string::npos ? 1 : std::atoi(under.substr(at + 1).c_str()));
        // Sub-clips share their limb's frame bank drawing: a bank past the first uses that drawing.
        base->x = cx;
        // The limb shares the pivot point and scale of the cell's own art, so the two line up as
        // they would when joined, and adding it first puts it underneath.
        base->y = cy;
        base->scaleX = base->scaleY = fit;
        base->SetColourTransform(colour);
        root->AddChild(std::move(base));
      }
      auto clip = platform::CreateClip(cells[i].className);
      // Hiding comes first so that --show can bring back its named sub-clips; with --subs the
      // others stay visible as well.
      if (!subs) HideSubClips(clip.get());
      ShowSubClips(clip.get(), show);
      clip->GotoFrame(cells[i].frame);
      clip->x = cx;
      clip->y = cy;
      clip->scaleX = clip->scaleY = fit;
      clip->SetColourTransform(colour);
      root->AddChild(std::move(clip));
    }
    root->AddChild(Label(cells[i].className + " " + std::to_string(cells[i].frame), left,
                         top + cellSize, cellSize));
  }
  // The picture is taken while the stage still holds the sheet. The result is kept so that the
  // teardown and the summary line run even when saving fails.
  const bool ok = platform::WriteScreenshot(out);
  platform::ClearStage();
  platform::ClearArtCache();
  platform::CloseRenderer();
  std::printf("art_sheet: %s (%zu cells, %zu figures, %d x %d pixels)\n", out.c_str(), cells.size(),
              figures.size(), pw, ph);
  return ok ? 0 : 1;
}
