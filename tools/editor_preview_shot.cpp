// Shows the character editor's preview persons as the editor draws them, headless, into a PNG: a
// roster character is copied into the working row, the two persons are built and ticked on the
// editor screen over its background and tab strip, and key ticks join a sheet.
// Usage:
//   editor_preview_shot --out FILE.png [--char C] [--companion C] [--page P] [--move ID]
//                       [--stance S] [--identity 1|2] [--ticks N] [--keys K] [--cols N]
//                       [--px PIXELS]
// The character C (default 1) is edited; on page 26 (relationships) the companion C stands beside
// it as the focused sidekick. --page P shows an editor page (default 22, the abilities page, where
// the figure stands in its stance); --move ID shows the pick list of the slot that lists ID, with
// ID focused, so the figure performs it (on the companion where it is a move). --stance S (1-6)
// and --identity choose the stance and the identity shown. N ticks are played (default 40) and
// K of them (default 8, spread evenly) are drawn, each cell labelled with the figure's state and
// tick.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "animation/animation_frame.h"
#include "characters/character_record.h"
#include "combat/move_lists.h"
#include "core/game_state.h"
#include "core/random.h"
#include "frontend/editor_preview.h"
#include "frontend/editor_state.h"
#include "sheet_kit.h"
#include "ui/menu_boxes.h"
#include "ui/roster_pages.h"
#include "ui/sound_table.h"
#include "core/source_tree.h"

namespace {

namespace fs = std::filesystem;
using namespace sheet_kit;

constexpr int kGapPx = 4;

struct ShotOptions {
  std::string out;
  int char_ = 1, companion = 0, page = 22, move = 0, stance = 0, identity = 0, ticks = 40, keys = 8,
      cols = 4;
  double px = 1;
};

bool Parse(int argc, char** argv, ShotOptions* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool value = i + 1 < argc;
    const auto next = [&] { return std::atoi(argv[++i]); };
    if (a == "--out" && value)
      o->out = argv[++i];
    else if (a == "--char" && value)
      o->char_ = next();
    else if (a == "--companion" && value)
      o->companion = next();
    else if (a == "--page" && value)
      o->page = next();
    else if (a == "--move" && value)
      o->move = next();
    else if (a == "--stance" && value)
      o->stance = std::clamp(next(), 1, 6);
    else if (a == "--identity" && value)
      o->identity = std::clamp(next(), 1, 2);
    else if (a == "--ticks" && value)
      o->ticks = std::clamp(next(), 1, 400);
    else if (a == "--keys" && value)
      o->keys = std::clamp(next(), 1, 40);
    else if (a == "--cols" && value)
      o->cols = std::clamp(next(), 1, 10);
    else if (a == "--px" && value)
      o->px = std::clamp(std::atof(argv[++i]), 0.5, 4.0);
    else
      return false;
  }
  return !o->out.empty();
}

bool Lists(std::span<const int> list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// The editor page and box whose pick list holds the entry, or {0, 0}.
std::pair<int, int> ListOf(int id) {
  for (int slot = 1; slot <= 5; ++slot)
    if (Lists(libAttack[static_cast<size_t>(slot)], id)) return {30, slot};
  for (int slot = 2; slot <= 5; ++slot)
    if (Lists(libCrush[static_cast<size_t>(slot)], id)) return {31, slot - 1};
  if (Lists(libMove, id)) return {32, 1};
  if (Lists(libGroundMove[1], id)) return {33, 1};
  if (Lists(libGroundMove[2], id)) return {34, 1};
  return {0, 0};
}

}  // namespace

int main(int argc, char** argv) {
  ShotOptions o;
  if (!Parse(argc, argv, &o)) {
    std::fprintf(stderr,
                 "usage: editor_preview_shot --out FILE.png [--char C] [--companion C] [--page P] "
                 "[--move ID] [--stance S] [--identity 1|2] [--ticks N] [--keys K] [--cols N] "
                 "[--px PIXELS]\n");
    return 2;
  }
  ResetGameState();
  SeedRandom(1);
  const std::string data = std::string(SourceTreeDir()) + "/data";
  platform::SetDataDir(data);
  const int rows = LoadSheetData("editor_preview_shot", data);
  if (rows < std::max(o.char_, o.companion) || o.char_ < 1) {
    std::fprintf(stderr, "editor_preview_shot: data/Characters.txt holds %d characters\n", rows);
    return 1;
  }
  const int pw = std::max(1, static_cast<int>(platform::kStageWidth * o.px));
  const int ph = std::max(1, static_cast<int>(platform::kStageHeight * o.px));
  if (!platform::OpenHeadlessRenderer(pw, ph)) return 1;
  LoadSounds();

  // The editor's set-up, as far as the persons need it.
  scr.screen = ScreenId::kEditor;
  gam.gamMode = 0;
  editor.editChar = o.char_;
  CopyCharacter(o.char_, 0, 1);
  const auto e = static_cast<size_t>(o.char_);
  roster.charCostume[0] = roster.charCostume[e];
  if (o.stance > 0)
    for (int id = 1; id <= 2; ++id) roster.charStance[0][static_cast<size_t>(id)] = o.stance;
  if (o.companion > 0) roster.charPartner[0] = o.companion;
  platform::Clip* bg = platform::Stage().AddChild(platform::CreateClip("EditorBG"));
  platform::Clip* tabs = platform::Stage().AddChild(platform::CreateClip("EditorTabs"));
  // The page's own furniture where the editor puts it: the sliders on the limb pages, the name
  // field on the profile page, the copy arrow (tinted as offered) on the appearance tab.
  if (o.page >= 1 && o.page <= 14) {
    const char* sliders[] = {"SliderR", "SliderG", "SliderB"};
    for (int i = 0; i < 3; ++i) {
      platform::Clip* s = platform::Stage().AddChild(platform::CreateClip(sliders[i]));
      s->x = 430;
      s->y = 85 + 42 * i;
    }
  }
  if (o.page == 21) {
    platform::Clip* name = platform::Stage().AddChild(platform::CreateClip("NameBox"));
    name->x = 420;
    name->y = 90;
  }
  if (o.page == 15 || (o.page >= 1 && o.page <= 14)) {
    platform::Clip* arrow = platform::Stage().AddChild(platform::CreateClip("CopyArrow"));
    arrow->x = 360;
    arrow->y = 15;
    arrow->scaleX = arrow->scaleY = 0.75;
    platform::ColourTransform tint = arrow->GetColourTransform();
    tint.redMultiplier = 2;
    tint.greenMultiplier = 1;
    tint.blueMultiplier = 0.25;
    arrow->SetColourTransform(tint);
  }
  drawList = {};
  LoadEditorPersons();
  if (o.identity > 0) players.pCostume[1] = o.identity;

  scr.screenPage = o.page;
  menu.foc = 1;
  if (o.move > 0) {
    const auto [page, box] = ListOf(o.move);
    if (page == 0) {
      std::fprintf(stderr, "editor_preview_shot: no pick list holds %d\n", o.move);
      return 1;
    }
    scr.screenPage = page;
    menu.foc = box;
    rosterPages.listReturnPage = page;
    rosterPages.listReturnFoc = box;
    rosterPages.libAlphabet.assign(1, o.move);
    scr.screenPage = -1;
    menu.foc = 0;
  }

  auto labelClip = platform::CreateTextField();
  platform::TextField* label = labelClip.get();
  label->SetFormat({"plain", 12, 0xffffff, platform::TextAlign::kLeft, false});
  label->SetBox(260, 16);
  label->x = 8;
  label->y = 380;
  platform::Stage().AddChild(std::move(labelClip));

  const fs::path shots = fs::temp_directory_path() / "editor-preview-shot";
  fs::create_directories(shots);
  std::vector<int> drawn;
  const int keys = std::min(o.keys, o.ticks);
  for (int k = 0; k < keys; ++k)
    drawn.push_back(keys == 1 ? o.ticks - 1 : k * (o.ticks - 1) / (keys - 1));
  std::vector<SDL_Surface*> cells;
  for (int t = 0; t < o.ticks; ++t) {
    const std::string state =
        std::to_string(players.pAnim[1]) + " @" + std::to_string(players.pAnimTim[1]);
    ManageEditorPersons(bg);
    DepthSorting();
    // As the editor stacks them: the tab strip and then the background go to the back.
    platform::Stage().SetChildIndex(tabs, 0);
    platform::Stage().SetChildIndex(bg, 0);
    scr.gotim += 1;
    if (std::find(drawn.begin(), drawn.end(), t) == drawn.end()) continue;
    label->SetText("tick " + std::to_string(t) + ": state " + state);
    platform::DrawFrame();
    const std::string shot = (shots / ("cell" + std::to_string(t) + ".png")).string();
    if (!platform::WriteScreenshot(shot)) return 1;
    if (SDL_Surface* s = IMG_Load(shot.c_str())) cells.push_back(s);
  }
  const int count = static_cast<int>(cells.size());
  if (count == 0) return 1;
  const int cols = std::min(o.cols, count), sheetRows = (count + cols - 1) / cols;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * pw + (cols + 1) * kGapPx,
                                                      sheetRows * ph + (sheetRows + 1) * kGapPx, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 40, 40));
  for (int i = 0; i < count; ++i) {
    SDL_Rect to{kGapPx + (i % cols) * (pw + kGapPx), kGapPx + (i / cols) * (ph + kGapPx), pw, ph};
    SDL_BlitSurface(cells[static_cast<size_t>(i)], nullptr, sheet, &to);
    SDL_FreeSurface(cells[static_cast<size_t>(i)]);
  }
  const bool ok = IMG_SavePNG(sheet, o.out.c_str()) == 0;
  SDL_FreeSurface(sheet);
  std::error_code ec;
  fs::remove_all(shots, ec);
  if (!ok) {
    std::fprintf(stderr, "editor_preview_shot: cannot write %s\n", o.out.c_str());
    return 1;
  }
  std::printf("editor_preview_shot: %d cells written to %s\n", count, o.out.c_str());
  return 0;
}
