// Renders contact sheets of the scene objects' clips with the game's own display and renderer,
// headless. Usage:
//   object_sheet --out FILE.png [--items] [--props] [--cols N] [--cell UNITS] [--px PIXELS]
//                [CLASS]...
//   object_sheet --out FILE.png --held [--worn] [--pose P]... [--px PIXELS] [CLASS]...
// The first form draws every item clip (--items), every prop clip (--props) or the listed
// classes, rows of up to N cells (clips share a row while they fit): each frame as the game shows
// it (parts that list their frames follow the frame; the flame and the muzzle fire hidden), then
// the first frame burning and firing. Items stand at game size on a floor line beside a person's
// height (the lifted frame 6 raised as the game raises it over a carrier's head). The second form
// stands a roster figure in each pose (default 1 and 1006) holding each listed prop (default all)
// in the right hand, placed as the game places a held prop: at the hand's point, turned with it,
// behind the gripping hand or in front of a fist and mirrored, its frame 2; the shield at the
// forearm. --worn puts bags on the back, the guitar slung on the body and the skateboard under the
// left foot.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bodies/draw_list.h"
#include "bodies/player.h"
#include "bodies/puppet_renderer.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/random.h"
#include "objects/item_types.h"
#include "objects/prop_types.h"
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

// The clip classes, as the item and prop type tables name them, in type order.
std::vector<std::string> ItemClips() {
  std::vector<std::string> clips;
  for (int t = 1; t <= no_itemtypes; ++t)
    clips.emplace_back(kItemTypes[static_cast<std::size_t>(t)].file);
  return clips;
}
std::vector<std::string> PropClips() {
  std::vector<std::string> clips;
  for (int t = 1; t <= no_weaptypes; ++t)
    clips.emplace_back(kWeaponTypes[static_cast<std::size_t>(t)].file);
  return clips;
}
// Props held in a cupped hand (grip class 5: the hand shows its cupped drawing for them).
std::vector<std::string> CuppedClips() {
  std::vector<std::string> clips;
  for (int t = 1; t <= no_weaptypes; ++t) {
    const WeaponTypeEntry& row = kWeaponTypes[static_cast<std::size_t>(t)];
    if (row.hold == 5) clips.emplace_back(row.file);
  }
  return clips;
}
const std::vector<std::string> kItemClips = ItemClips();
const std::vector<std::string> kPropClips = PropClips();
const std::vector<std::string> kCupped = CuppedClips();

bool Contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

std::unique_ptr<platform::TextField> Label(const std::string& text, double size, double x, double y,
                                           double width) {
  auto label = platform::CreateTextField();
  platform::TextFormat format;
  format.size = size;
  format.colour = 0x202020;
  format.align = platform::TextAlign::kCentre;
  label->SetFormat(format);
  label->SetBox(width, size + 3);
  label->SetText(text);
  label->x = x;
  label->y = y;
  return label;
}

void ShowPart(Clip* clip, const std::string& name, bool show) {
  if (Clip* part = clip->Child(name)) part->visible = show;
}

// A plain rectangle as a clip (floor lines, height marks): the sheet's backdrop symbol,
// stretched and tinted from its light base toward the colour.
std::unique_ptr<Clip> Mark(double x, double y, double w, double h, unsigned colour) {
  auto mark = platform::CreateClip("SheetBackdrop");
  mark->x = x;
  mark->y = y;
  mark->scaleX = w / platform::kStageWidth;
  mark->scaleY = h / platform::kStageHeight;
  platform::ColourTransform t;
  t.redMultiplier = ((colour >> 16) & 255) / 244.0;
  t.greenMultiplier = ((colour >> 8) & 255) / 241.0;
  t.blueMultiplier = (colour & 255) / 234.0;
  mark->SetColourTransform(t);
  return mark;
}

// A prop's frame as the game sets it: its `Pattern` part goes to the same frame, tinted with a
// sample colour so the tinted part shows.
void ShowFrame(Clip* clip, int frame) {
  clip->GotoFrame(frame);
  if (Clip* pattern = clip->Child("Pattern")) {
    pattern->GotoFrame(frame);
    platform::ColourTransform t;
    t.redMultiplier = 0.6;
    t.greenMultiplier = 0.9;
    t.blueMultiplier = 1.3;
    pattern->SetColourTransform(t);
  }
}

int FrameCount(const std::string& cls) {
  const platform::Symbol* s = platform::FindSymbol(cls);
  return s ? std::max<int>(1, static_cast<int>(s->frameFiles.size())) : 1;
}

// One row per clip: its frames, then frame 1 burning (and firing).
int FramesSheet(const std::string& out, const std::vector<std::string>& classes, int cols,
                double cell, double pixels) {
  struct Cell {
    std::string cls;
    int frame;
    bool burning;
  };
  std::vector<std::vector<Cell>> rows;
  int widest = 1;
  for (const std::string& cls : classes) {
    std::vector<Cell> row;
    const int frames = std::min(FrameCount(cls), 30);
    for (int f = 1; f <= frames; ++f) row.push_back({cls, f, false});
    row.push_back({cls, 1, true});
    // Clips share a row while they fit in it; a clip longer than a row wraps.
    for (size_t i = 0; i < row.size(); i += static_cast<size_t>(cols)) {
      std::vector<Cell> part(row.begin() + static_cast<long>(i),
                             row.begin() + static_cast<long>(std::min(row.size(), i + cols)));
      if (rows.empty() || rows.back().size() + part.size() > static_cast<size_t>(cols))
        rows.emplace_back();
      rows.back().insert(rows.back().end(), part.begin(), part.end());
      widest = std::max(widest, static_cast<int>(rows.back().size()));
    }
  }
  const double labelH = 9, cellH = cell + labelH;
  const double width = widest * cell, height = static_cast<double>(rows.size()) * cellH;
  int pw = 0, ph = 0;
  Clip* root = sheet_kit::OpenSheetSurface("object_sheet", width, height, pixels, &pw, &ph);
  if (!root) return 1;
  root->AddChild(Mark(0, 0, width, height, 0xf4f1ea));
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const Cell& k = rows[r][c];
      const double left = static_cast<double>(c) * cell, top = static_cast<double>(r) * cellH;
      if ((r + c) % 2) root->AddChild(Mark(left, top, cell, cellH, 0xe8e3d8));
      const bool item = Contains(kItemClips, k.cls);
      // Items stand on a floor line 14 above the label; props sit in the cell's middle.
      const double baseY = top + (item ? cell - 14 : cell * 0.6);
      const double midX = left + cell / 2;
      if (item) {
        root->AddChild(Mark(left + 4, baseY, cell - 8, 1.5, 0xc05050));
        root->AddChild(Mark(left + 3, baseY - 165, 3, 165, 0x7090c0));  // a person's height
      } else {
        root->AddChild(Mark(midX - 3, baseY, 6, 0.6, 0xc05050));  // the pivot
        root->AddChild(Mark(midX, baseY - 3, 0.6, 6, 0xc05050));
      }
      Clip* clip = root->AddChild(platform::CreateClip(k.cls));
      clip->x = midX;
      clip->y = baseY - (item && k.frame == 6 ? cell * 0.35 : 0);
      ShowFrame(clip, k.frame);
      const bool gun = clip->Child("GunFire") != nullptr;
      if (gun && k.burning) ShowFrame(clip, 2);  // the muzzle fires from the hand
      ShowPart(clip, "Flame", k.burning);
      ShowPart(clip, "GunFire", k.burning);
      for (const char* beam : {"Beam", "CentreBeam"}) {  // the blade is out only in the hand
        if (Clip* b = clip->Child(beam)) b->scaleY = clip->CurrentFrame() == 2 ? 1 : 0;
      }
      if (k.cls == "TVSet") {
        if (Clip* screen = clip->Child("VideoScreen"))
          screen->GotoFrame(k.burning ? 30 : 1 + static_cast<int>(r % 20));
      }
      if (k.cls == "GlassPane") clip->SetAlpha(0.4);
      const std::string text =
          k.cls + (k.burning ? (gun ? " firing" : " burning") : " " + std::to_string(k.frame));
      root->AddChild(Label(text, 5, left, top + cell, cell));
    }
  }
  const bool ok = platform::WriteScreenshot(out);
  platform::ClearStage();
  platform::CloseRenderer();
  std::printf("object_sheet: %s (%zu rows, %d x %d pixels)\n", out.c_str(), rows.size(), pw, ph);
  return ok ? 0 : 1;
}

// Figures holding props: the held prop as the game binds it to the right hand.
int HeldSheet(const std::string& out, const std::vector<std::string>& props,
              const std::vector<int>& poses, double pixels, bool worn) {
  const std::string data = std::string(SourceTreeDir()) + "/data";
  sheet_kit::SheetFolder folder(data + "/art", "object-sheet");
  if (folder.dir.empty()) return 1;
  platform::SetDataDir(folder.dir.string());
  if (sheet_kit::LoadSheetData("object_sheet", data) < 1) return 1;
  const int figures = static_cast<int>(props.size() * poses.size());
  const int cols = std::min(figures, 10);
  const int sheetRows = (figures + cols - 1) / cols;
  const double cellW = platform::kStageWidth / cols, cellH = platform::kStageHeight / sheetRows;
  const double scale = std::min(cellW / 0.7, (cellH - 10) / 1.85);
  if (!sheet_kit::OpenSheet("object_sheet", pixels, figures)) return 1;
  std::vector<std::pair<int, std::string>> held;
  for (int k = 0; k < figures; ++k) {
    const int person = k + 1;
    const std::string& cls = props[static_cast<size_t>(k) / poses.size()];
    const int pose = poses[static_cast<size_t>(k) % poses.size()];
    const int col = k % cols, row = k / cols;
    sheet_kit::StandFigure(person, 1, kCivilian, pose, cellW * (col + 0.5), cellH * (row + 1) - 10,
                           scale);
    sheet_kit::AddLabel(cls + " " + std::to_string(pose), 4, cellW * col, cellH * (row + 1) - 8,
                        cellW);
    held.emplace_back(person, cls);
  }
  // The hands grip, then the props go to them (or, worn, to the limb that wears them).
  for (const auto& [person, cls] : held) {
    const auto n = static_cast<size_t>(person);
    int limb = 10, frame = 2;
    double bias = 0;
    bool mirror = false;
    if (worn && (cls == "Backpack" || cls == "Jetpack")) {
      limb = 2;  // on the back: one frame per drawing of the body
      frame = 2 + players.pLimb[n][2]->CurrentFrame();
      bias = 0.1;
    } else if (worn && cls == "GuitarWeapon") {
      limb = 2;
      frame = 3;
      bias = 0.1;
    } else if (worn && cls == "Skateboard") {
      limb = 7;
      frame = 3;
      bias = -0.1;
    } else if (cls == "Shield") {
      limb = 9;  // at the forearm, in front of the hand
      bias = 1;
    } else {
      Clip* hand = players.pLimb[n][10];
      if (!hand) continue;
      int f = hand->CurrentFrame();
      if (f == 1 || f == 8) f = Contains(kCupped, cls) ? 1 : 6;
      if (f == 2 || f == 5) f = 7;
      hand->GotoFrame(f);
      mirror = f == 2 || f == 5 || f == 7 || f == 10 || f == 12;
      bias = mirror ? 1 : -1;
    }
    Clip* at = players.pLimb[n][static_cast<size_t>(limb)];
    Clip* parent = at ? at->Parent() : nullptr;
    if (!parent) continue;
    Clip* prop = parent->AddChild(platform::CreateClip(cls));
    ShowFrame(prop, frame);
    ShowPart(prop, "Flame", false);
    ShowPart(prop, "GunFire", false);
    prop->x = at->x;
    prop->y = at->y;
    prop->rotation = at->rotation;
    const double size = std::abs(at->scaleY) * (cls == "Skateboard" && worn ? 1.1 : 1);
    prop->scaleX = (at->scaleX < 0 ? -1 : 1) * size * (mirror ? -1 : 1);
    prop->scaleY = size;
    const double z =
        drawList
            .unsortedEntities[static_cast<size_t>(players.pLimbID[n][static_cast<size_t>(limb)])]
            .displayZ;
    LogEntity(prop, z + bias);
  }
  DepthSorting();
  platform::DrawFrame();
  if (!platform::WriteScreenshot(out)) return 1;
  std::printf("object_sheet: %d figures, written to %s\n", figures, out.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  bool items = false, props = false, heldMode = false, worn = false;
  int cols = 8;
  double cell = 0, pixels = 0;
  std::vector<std::string> classes;
  std::vector<int> poses;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--out" && hasValue)
      out = argv[++i];
    else if (a == "--items")
      items = true;
    else if (a == "--props")
      props = true;
    else if (a == "--held")
      heldMode = true;
    else if (a == "--worn")
      worn = true;
    else if (a == "--pose" && hasValue)
      poses.push_back(std::atoi(argv[++i]));
    else if (a == "--cols" && hasValue)
      cols = std::clamp(std::atoi(argv[++i]), 1, 40);
    else if (a == "--cell" && hasValue)
      cell = std::clamp(std::atof(argv[++i]), 20.0, 600.0);
    else if (a == "--px" && hasValue)
      pixels = std::clamp(std::atof(argv[++i]), 0.5, 12.0);
    else if (!a.empty() && a[0] != '-')
      classes.push_back(a);
    else {
      std::fprintf(stderr, "object_sheet: unknown option %s (see tools/object_sheet.cpp)\n",
                   a.c_str());
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "object_sheet: --out FILE.png is needed\n");
    return 2;
  }
  ResetGameState();
  SeedRandom(1);
  if (heldMode) {
    if (classes.empty()) classes = kPropClips;
    if (poses.empty()) poses = {1, 1006};
    return HeldSheet(out, classes, poses, pixels > 0 ? pixels : 3, worn);
  }
  if (items) classes.insert(classes.end(), kItemClips.begin(), kItemClips.end());
  if (props) classes.insert(classes.end(), kPropClips.begin(), kPropClips.end());
  if (classes.empty()) {
    classes = kItemClips;
    classes.insert(classes.end(), kPropClips.begin(), kPropClips.end());
  }
  const bool anyItem = std::any_of(classes.begin(), classes.end(),
                                   [](const std::string& c) { return Contains(kItemClips, c); });
  if (cell <= 0) cell = anyItem ? 200 : 60;
  if (pixels <= 0) pixels = anyItem ? 1 : 3;
  sheet_kit::SheetFolder folder(std::string(SourceTreeDir()) + "/data/art", "object-sheet");
  if (folder.dir.empty()) return 1;
  platform::SetDataDir(folder.dir.string());
  return FramesSheet(out, classes, cols, cell, pixels);
}
