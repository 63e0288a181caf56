// Lays a run of screenshots side by side on one sheet, to judge motion over consecutive ticks.
// Usage:
//   strip_sheet --out SHEET.png [--crop X,Y,W,H] [--cols N] PICTURE.png...
// Each picture (cropped to the given pixel box, if any) joins the sheet in order, N to a row
// (default 6), with a thin gap between them. Uncropped, every cell is as large as the largest
// picture, so pictures of different sizes (strips of moves that travel) all show whole.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kGap = 4;

struct Options {
  std::string out;
  SDL_Rect crop{0, 0, 0, 0};
  int cols = 6;
  std::vector<std::string> pictures;
};

bool Parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) {
      o->out = argv[++i];
    } else if (a == "--crop" && i + 1 < argc) {
      SDL_Rect& r = o->crop;
      if (std::sscanf(argv[++i], "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) != 4 || r.w <= 0 ||
          r.h <= 0)
        return false;
    } else if (a == "--cols" && i + 1 < argc) {
      o->cols = std::max(1, std::atoi(argv[++i]));
    } else if (!a.empty() && a[0] != '-') {
      o->pictures.push_back(a);
    } else {
      return false;
    }
  }
  return !o->out.empty() && !o->pictures.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, &o)) {
    std::fprintf(stderr, "usage: strip_sheet --out SHEET.png [--crop X,Y,W,H] [--cols N] PNG...\n");
    return 2;
  }
  std::vector<SDL_Surface*> shots;
  for (const std::string& p : o.pictures) {
    SDL_Surface* s = IMG_Load(p.c_str());
    if (!s) {
      std::fprintf(stderr, "strip_sheet: cannot read %s: %s\n", p.c_str(), IMG_GetError());
      for (SDL_Surface* t : shots) SDL_FreeSurface(t);
      return 1;
    }
    shots.push_back(s);
  }
  SDL_Rect cell = o.crop;
  if (cell.w == 0)
    for (const SDL_Surface* s : shots)
      cell = {0, 0, std::max(cell.w, s->w), std::max(cell.h, s->h)};
  const int count = static_cast<int>(shots.size());
  const int cols = std::min(o.cols, count);
  const int rows = (count + cols - 1) / cols;
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, cols * cell.w + (cols + 1) * kGap,
                                     rows * cell.h + (rows + 1) * kGap, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 40, 40));
  for (int i = 0; i < count; ++i) {
    SDL_Rect from = cell;
    SDL_Rect to{kGap + (i % cols) * (cell.w + kGap), kGap + (i / cols) * (cell.h + kGap), cell.w,
                cell.h};
    SDL_BlitSurface(shots[static_cast<size_t>(i)], &from, sheet, &to);
  }
  const bool ok = IMG_SavePNG(sheet, o.out.c_str()) == 0;
  if (!ok)
    std::fprintf(stderr, "strip_sheet: cannot write %s: %s\n", o.out.c_str(), IMG_GetError());
  SDL_FreeSurface(sheet);
  for (SDL_Surface* s : shots) SDL_FreeSurface(s);
  return ok ? 0 : 1;
}
