// Draws a two-person move as a strip of ticks with the game's own move engine and renderer,
// headless: two dressed roster characters are linked at a move and tick, the engine plays the
// move tick by tick, and each tick's picture of the pair joins the strip.
// Usage:
//   move_strip --out FILE.png --move ID [--tick T] [--ticks N] [--skip K] [--after A] [--rolls]
//              [--seed S] [--mover C] [--victim C] [--gap D] [--cols N] [--px PIXELS]
//              [--face-down] [--upright] [--every E] [--keys K] [--to-end] [--flight KIND]
// The move starts at tick T (default 0) and N ticks are drawn (default 30), after K ticks
// played undrawn (default 0: a long hold's later turn, with the same rolls as from its start).
// --after A enters the move from the mover's state A (201: from the clinch), which several
// moves play differently. Without --rolls every escape, reversal, counter, break and throw-out
// roll fails, so the move plays as told; with --rolls they are drawn from the random source
// seeded by S (default 1). The mover is character C (default 1) facing right, the victim
// (default 2) D units ahead of it (default 60), facing it. Move 200 (the grab) is started as
// command resolution starts it; the ground grab 400 and the crush attacks (1201-1214) likewise,
// at a victim lying on its back (with --face-down, on its front); a strike (1001-1199) at the
// victim standing, released at once. A flying attack (1301-1320) is launched as from a table 60
// high through the aim 1300, at a victim lying on its back when the attack is a body drop
// (upright with --upright), and nobody catches unless --rolls; a thrown state (80-83) flies the
// mover toward a point past the victim. Flying (20) and the leap (21) are the mover's alone, in
// its super identity, of flight kind KIND (default 3 and 1), toward a point D beyond the victim.
// Each cell is labelled with the mover's state and tick before the pass, and a red line marks the
// floor. --every E draws only
// every E-th tick (the key frames of a contact sheet), the move still played tick by tick;
// --keys K keeps K cells spread evenly from the first drawn tick to the last. --to-end stops
// drawing a few ticks after the move (and any move it went on as) has ended, so a strip of N
// ticks of a move that skips ahead or ends early is not padded with people standing about.
// Every cell shows one frame of the stage: the pair's starting middle, widened (and raised) to
// hold wherever the two bodies go on any drawn tick, so a move that travels reads to its end.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "animation/animation_frame.h"
#include "animation/knockdowns.h"
#include "characters/character_record.h"
#include "combat/flying_attacks.h"
#include "combat/grapple/move_kit.h"
#include "combat/standing/move_engine.h"
#include "core/game_state.h"
#include "core/random.h"
#include "sheet_kit.h"
#include "ui/sound_table.h"
#include "world/blocks.h"
#include "core/source_tree.h"

namespace {

namespace fs = std::filesystem;
using namespace sheet_kit;

constexpr double kGroundY = 330;  // the pair's floor line on the stage
constexpr double kCellW = 210;    // design units of the smallest cell, around the pair
constexpr double kCellH = 230;
constexpr double kMargin = 8;  // design units kept clear around the bodies in a cell
constexpr int kGapPx = 4;

struct StripOptions {
  std::string out;
  int move = 0, tick = 0, ticks = 30, skip = 0, after = 0, seed = 1, mover = 1, victim = 2,
      cols = 8, every = 1, keys = 0, flight = 0;
  bool rolls = false, faceDown = false, toEnd = false;
  double gap = 60, px = 2;
  bool upright = false;
};

bool Parse(int argc, char** argv, StripOptions* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool value = i + 1 < argc;
    if (a == "--out" && value)
      o->out = argv[++i];
    else if (a == "--move" && value)
      o->move = std::atoi(argv[++i]);
    else if (a == "--tick" && value)
      o->tick = std::atoi(argv[++i]);
    else if (a == "--ticks" && value)
      o->ticks = std::clamp(std::atoi(argv[++i]), 1, 200);
    else if (a == "--after" && value)
      o->after = std::atoi(argv[++i]);
    else if (a == "--skip" && value)
      o->skip = std::clamp(std::atoi(argv[++i]), 0, 100000);
    else if (a == "--seed" && value)
      o->seed = std::atoi(argv[++i]);
    else if (a == "--mover" && value)
      o->mover = std::atoi(argv[++i]);
    else if (a == "--victim" && value)
      o->victim = std::atoi(argv[++i]);
    else if (a == "--gap" && value)
      o->gap = std::atof(argv[++i]);
    else if (a == "--cols" && value)
      o->cols = std::clamp(std::atoi(argv[++i]), 1, 40);
    else if (a == "--px" && value)
      o->px = std::clamp(std::atof(argv[++i]), 0.5, 8.0);
    else if (a == "--every" && value)
      o->every = std::clamp(std::atoi(argv[++i]), 1, 200);
    else if (a == "--keys" && value)
      o->keys = std::clamp(std::atoi(argv[++i]), 2, 200);
    else if (a == "--to-end")
      o->toEnd = true;
    else if (a == "--upright")
      o->upright = true;
    else if (a == "--face-down")
      o->faceDown = true;
    else if (a == "--flight" && value)
      o->flight = std::clamp(std::atoi(argv[++i]), 1, 4);
    else if (a == "--rolls")
      o->rolls = true;
    else
      return false;
  }
  return !o->out.empty() &&
         ((o->move >= 200 && o->move <= 499) || (o->move >= 1001 && o->move <= 1199) ||
          (o->move >= 1201 && o->move <= 1214) ||
          (o->move >= kFirstFlyingAttack && o->move <= kLastFlyingAttack) ||
          (o->move >= 80 && o->move <= 83) || o->move == 20 || o->move == 21);
}

int FailEveryRoll(MoveRoll, int die) { return die + 1000; }
int NeverCatch(int die) { return die + 1000; }

// The flying attacks that strike standing people; the rest are body drops.
bool UprightFlyingAttack(int id) {
  for (const int up : {1302, 1303, 1313, 1317, 1318, 1319, 1320})
    if (id == up) return true;
  return false;
}

void Dress(int person, int c, double x, int dir) {
  const auto n = static_cast<size_t>(person);
  StandFigure(person, c, kCivilian, 1, x, kGroundY, 100);
  players.pDir[n] = dir;
  players.pGround[n] = players.pZ[n] = kGroundY;
  players.pTX[n] = x;
  players.pTY[n] = kGroundY;
  for (int s = 1; s <= 4; ++s) players.pStat[n][static_cast<size_t>(s)] = 80;
  players.pHP[n] = 500;
  players.pActive[n] = 100;
}

// What the scene's person tick does around the animation pass that a strip needs: the floor
// line follows the feet, the depth override is taken, and the body is drawn.
// A body in a move stands on the line of its feet; a flier or leaper keeps its own ground line.
void Settle(int person, bool ownGround) {
  auto& p = players;
  const auto n = static_cast<size_t>(person);
  if (!ownGround && !OffGround(person)) p.pGround[n] = p.pY[n];
  p.pZ[n] = p.pOverrideZ[n] > 0 ? p.pOverrideZ[n] : p.pGround[n];
  p.pOverrideZ[n] = 0;
  p.pFilterZ[n] = p.pZ[n];
  p.pExcusedItems[n] = 0;
  RenderFrame(person);
  FacialExpressions(person);
}

// Widens `box` (pixels; empty while w is 0) to every pixel of `shot` above row `floor` that
// differs from the empty stage `blank`: where the bodies are drawn.
void GrowToFigures(const SDL_Surface* shot, const SDL_Surface* blank, int floor, SDL_Rect* box) {
  if (shot->w != blank->w || shot->h != blank->h || shot->format->format != blank->format->format)
    return;
  const int bpp = shot->format->BytesPerPixel;
  int x0 = box->w > 0 ? box->x : shot->w, y0 = box->w > 0 ? box->y : shot->h;
  int x1 = box->w > 0 ? box->x + box->w : 0, y1 = box->w > 0 ? box->y + box->h : 0;
  for (int y = 0; y < std::min(floor, shot->h); ++y) {
    const auto* a = static_cast<const unsigned char*>(shot->pixels) + y * shot->pitch;
    const auto* b = static_cast<const unsigned char*>(blank->pixels) + y * blank->pitch;
    for (int x = 0; x < shot->w; ++x) {
      if (std::equal(a + x * bpp, a + (x + 1) * bpp, b + x * bpp)) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x + 1);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y + 1);
    }
  }
  if (x1 > x0) *box = {x0, y0, x1 - x0, y1 - y0};
}

// Whether the strip's pair is still in a two-person move: either in a move's state, or moved by
// the other (a counter swaps the roles).
bool InTwoPersonMove(int anim1, int anim2) {
  const auto inMove = [](int anim) {
    return (anim >= 200 && anim <= 499) || (anim >= 1201 && anim <= 1214) ||
           (anim >= 1300 && anim <= kLastFlyingAttack) || (anim >= 80 && anim <= 83) ||
           anim == kMovedByOther;
  };
  return inMove(anim1) || inMove(anim2);
}

}  // namespace

int main(int argc, char** argv) {
  StripOptions o;
  if (!Parse(argc, argv, &o)) {
    std::fprintf(
        stderr,
        "usage: move_strip --out FILE.png --move ID [--tick T] [--ticks N] [--skip K] [--after A] "
        "[--rolls] [--seed S] [--mover C] [--victim C] [--gap D] [--cols N] [--px PIXELS] "
        "[--face-down] [--upright] [--every E] [--keys K] [--to-end] [--flight KIND]\n");
    return 2;
  }
  ResetGameState();
  SeedRandom(static_cast<std::uint64_t>(o.seed));
  const std::string data = std::string(SourceTreeDir()) + "/data";
  SheetFolder folder(data + "/art", "move-strip");
  if (folder.dir.empty()) return 1;
  AddGroundSymbol(folder.dir);
  platform::SetDataDir(folder.dir.string());
  const int rows = LoadSheetData("move_strip", data);
  if (rows < std::max(o.mover, o.victim) || o.mover < 1 || o.victim < 1) {
    std::fprintf(stderr, "move_strip: data/Characters.txt holds %d characters\n", rows);
    return 1;
  }
  if (!OpenSheet("move_strip", o.px, 2)) return 1;
  LoadSounds();
  const fs::path shots = folder.dir / "shots";
  fs::create_directories(shots);
  // The empty stage, against which each tick's bodies are found.
  platform::DrawFrame();
  const std::string blankShot = (shots / "blank.png").string();
  if (!platform::WriteScreenshot(blankShot)) return 1;
  SDL_Surface* blank = IMG_Load(blankShot.c_str());
  if (!blank) return 1;
  const double x0 = 300 - o.gap / 2;
  Dress(1, o.mover, x0, 1);
  Dress(2, o.victim, x0 + o.gap, -1);
  players.pFoc[1] = 2;
  players.pFoc[2] = 1;
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 2; ++b)
      players.pAcknowledge[static_cast<size_t>(a)][static_cast<size_t>(b)] = 2;
  platform::Clip* line = platform::Stage().AddChild(platform::CreateClip("SheetGround"));
  line->x = 0;  // across the stage: a cell may be widened anywhere
  line->y = kGroundY;
  line->scaleX = platform::kStageWidth / 100;
  line->scaleY = 0.5;
  auto labelClip = platform::CreateTextField();
  platform::TextField* label = labelClip.get();
  label->SetFormat({"plain", 8, 0x222222, platform::TextAlign::kCentre, false});
  label->SetBox(kCellW, 12);
  label->x = 300 - kCellW / 2;
  label->y = kGroundY + 6;
  platform::Stage().AddChild(std::move(labelClip));
  if (!o.rolls) moveRollDraw = FailEveryRoll;

  if (o.move == 200) {
    ChangeAnim(1, 200);
    players.pAnimTim[1] = o.tick;
    players.pTX[1] = players.pX[2];
  } else if (o.move >= 80 && o.move <= 83) {
    ChangeAnim(1, o.move);
    players.pLandX[1] = x0 + o.gap + 100;
    players.pLandY[1] = kGroundY;
  } else if (o.move > 1300) {
    const size_t c = static_cast<size_t>(o.mover);
    roster.charAttack[c][5] = roster.charCrush[c][5] = o.move;
    if (!o.upright && !UprightFlyingAttack(o.move)) {
      ChangeAnim(2, 90);
      players.pAnimFrame[2] = players.pSell[2] = 54;
      players.pAnimTim[2] = 2;
      players.pDT[2] = 1000;
      players.pStagger[2] = players.pX[2];  // lies where it is
      for (int limb = 1; limb <= 13; ++limb) SharpTransition(2, limb, 54);
    }
    players.pY[1] = kGroundY - 60;  // on a table's top, its floor line below
    players.pControl[1] = 0;
    ChangeAnim(1, 1300);
    players.pOldAnim[1] = 21;  // launches at once, as from a leap
    if (!o.rolls) catchDraw = NeverCatch;
  } else if (o.move == 400 || o.move > 1200) {
    // The victim lies ahead of the mover, its head toward it.
    ChangeAnim(2, o.faceDown ? 91 : 90);
    players.pAnimFrame[2] = players.pSell[2] = o.faceDown ? 56 : 54;
    players.pAnimTim[2] = 2;
    players.pDT[2] = 1000;
    players.pDir[2] = o.faceDown ? -1 : 1;
    for (int limb = 1; limb <= 13; ++limb) SharpTransition(2, limb, players.pAnimFrame[2]);
    ChangeAnim(1, o.move);
    players.pAnimTim[1] = o.tick;
    players.pTX[1] = players.pX[2];
    players.pControl[1] = 0;
  } else if (o.move > 1000 && o.move < 1200) {
    // A strike at the victim standing ahead, thrown by a human who let go of attack, so the
    // wind-up is released as soon as the strike allows.
    ChangeAnim(1, o.move);
    players.pAnimTim[1] = o.tick;
    players.pTX[1] = players.pX[2];
    players.pControl[1] = 1;
  } else if (o.move == 20 || o.move == 21) {
    // Flying or leaping alone, in the super identity, toward a point `gap` beyond the victim:
    // a computer flier thrusts until it is there, then drops.
    players.pCostume[1] = 2;
    roster.charFlight[static_cast<size_t>(CharacterOfPerson(1))] = o.flight > 0   ? o.flight
                                                                   : o.move == 20 ? 3
                                                                                  : 1;
    ChangeAnim(1, o.move);
    players.pAnimTim[1] = o.tick;
    players.pAccel[1] = 0.5;
    players.pControl[1] = 0;
    players.pTX[1] = players.pX[2] + o.gap;
    players.pTY[1] = players.pGround[1];
  } else {
    if (o.after != 0) ChangeAnim(1, o.after);
    ExecuteMove(1, 2, o.move, o.tick);
  }

  const bool alone = o.move == 20 || o.move == 21;
  std::vector<SDL_Surface*> cells;
  const double unitsToPx = o.px;
  // The smallest cell: the stage around the pair's starting middle; the label lies inside it.
  SDL_Rect crop{static_cast<int>((300 - kCellW / 2) * unitsToPx),
                static_cast<int>((kGroundY + 20 - kCellH) * unitsToPx),
                static_cast<int>(kCellW * unitsToPx), static_cast<int>(kCellH * unitsToPx)};
  const int floorPx = static_cast<int>((kGroundY - 1) * unitsToPx);
  SDL_Rect figures{0, 0, 0, 0};
  constexpr int kAfterEnd = 6;  // ticks still drawn with --to-end once the move is over
  int ended = 0;
  for (int k = -o.skip; k < o.ticks && ended <= kAfterEnd; ++k) {
    if (o.toEnd && (ended > 0 || !InTwoPersonMove(players.pAnim[1], players.pAnim[2]))) ++ended;
    label->SetText(std::to_string(players.pAnim[1]) + " t" + std::to_string(players.pAnimTim[1]) +
                   "  |  " + std::to_string(players.pAnim[2]));
    scr.screen = ScreenId::kGame;
    ManageAnimations(1);
    ManageAnimations(2);
    scr.screen = ScreenId::kTitles;
    Settle(1, alone);
    Settle(2, false);
    DepthSorting();
    if (k < 0 || k % o.every != 0) continue;
    platform::DrawFrame();
    const std::string shot = (shots / ("t" + std::to_string(k) + ".png")).string();
    if (!platform::WriteScreenshot(shot)) return 1;
    SDL_Surface* s = IMG_Load(shot.c_str());
    if (!s) return 1;
    GrowToFigures(s, blank, floorPx, &figures);
    cells.push_back(s);
  }
  SDL_FreeSurface(blank);
  if (o.keys > 0 && static_cast<int>(cells.size()) > o.keys) {
    // Cell i of the K kept is drawn tick round(i x (n - 1) / (K - 1)).
    std::vector<SDL_Surface*> kept;
    const int n = static_cast<int>(cells.size());
    for (int i = 0, next = 0; i < n; ++i) {
      if (next < o.keys && i == (next * (n - 1) + (o.keys - 1) / 2) / (o.keys - 1)) {
        kept.push_back(cells[static_cast<size_t>(i)]);
        ++next;
      } else {
        SDL_FreeSurface(cells[static_cast<size_t>(i)]);
      }
    }
    cells = std::move(kept);
  }
  // The frame of every cell: the smallest cell grown to the bodies of all drawn ticks with a
  // margin, within the stage.
  if (figures.w > 0 && !cells.empty()) {
    const int margin = static_cast<int>(kMargin * unitsToPx);
    const int left = std::max(0, std::min(crop.x, figures.x - margin));
    const int top = std::max(0, std::min(crop.y, figures.y - margin));
    const int right =
        std::min(cells[0]->w, std::max(crop.x + crop.w, figures.x + figures.w + margin));
    crop = {left, top, right - left, crop.y + crop.h - top};
  }
  const int count = static_cast<int>(cells.size());
  const int cols = std::min(o.cols, count);
  const int sheetRows = (count + cols - 1) / cols;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * crop.w + (cols + 1) * kGapPx,
                                                      sheetRows * crop.h + (sheetRows + 1) * kGapPx,
                                                      32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 40, 40));
  for (int i = 0; i < count; ++i) {
    SDL_Rect from = crop;
    SDL_Rect to{kGapPx + (i % cols) * (crop.w + kGapPx), kGapPx + (i / cols) * (crop.h + kGapPx),
                crop.w, crop.h};
    SDL_BlitSurface(cells[static_cast<size_t>(i)], &from, sheet, &to);
    SDL_FreeSurface(cells[static_cast<size_t>(i)]);
  }
  const bool ok = IMG_SavePNG(sheet, o.out.c_str()) == 0;
  SDL_FreeSurface(sheet);
  moveRollDraw = nullptr;
  catchDraw = nullptr;
  if (!ok) {
    std::fprintf(stderr, "move_strip: cannot write %s\n", o.out.c_str());
    return 1;
  }
  std::printf("move_strip: move %d from tick %d, %d ticks, written to %s\n", o.move, o.tick, count,
              o.out.c_str());
  return 0;
}
