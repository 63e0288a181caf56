#include "world/blocks.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "objects/scene_items.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/block_table.h"
#include "world/exits.h"
#include "world/fixtures.h"
#include "world/locations.h"
#include "world/platforms.h"

namespace {

constexpr int kRooftop = 25;
constexpr int kStairsNorth = 305, kStairsSouth = 400;  // the Rooftop's stairs, ground depths
constexpr int kPushes = 10;  // a push counter above this has pushed for ten steps

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// What the step took on entry, whole numbers.
struct StepStart {
  int x, y, oldX, oldY;
  bool airborne;
  int platform;
};

// The depth the walls test: the ground line in the air, the feet otherwise.
double& TestedDepth(std::size_t n, bool airborne) {
  return airborne ? players.pGround[n] : players.pY[n];
}

void FloorLimits(int cyc, const StepStart& s) {
  auto& p = players;
  const std::size_t n = Row(cyc);
  const double W = ToWhole(arena.arenaWidth), H = ToWhole(arena.arenaHorizon),
               D = ToWhole(arena.arenaHeight);
  // A second to fourth player is held on the floor, away from the doors in the margins; so is
  // the user's person where no door works (a fight scene), or it would walk off the camera.
  if (p.pControl[n] > 0 && (cyc != p.matchPlayer || !ExitsWork())) {
    p.pX[n] = std::clamp(p.pX[n], 0.0, W);
    if (p.pY[n] > D + 50) p.pY[n] = p.pGround[n] = D + 50;
  }
  if (s.airborne) {
    if (p.pGround[n] < H) {
      p.pGround[n] = H;
      p.pFrictionY[n] += 2;
    }
  } else if (p.pY[n] < H && s.oldY >= H) {
    p.pY[n] = H;
    p.pFrictionY[n] += 2;
  } else if (p.pY[n] > D + 200 && s.oldY <= D + 200) {
    p.pY[n] = D + 200;
    p.pFrictionY[n] += 2;
  }
  // The limits act only on a crossing, so someone placed beyond a line can walk back in.
  if (p.pX[n] < -100 && s.oldX >= -100) {
    p.pX[n] = -100;
    p.pFrictionX[n] += 2;
    blocks.runBlock = -1;
  } else if (p.pX[n] > W + 100 && s.oldX <= W + 100) {
    p.pX[n] = W + 100;
    p.pFrictionX[n] += 2;
    blocks.runBlock = -1;
  }
}

bool StrictlyBetween(double v, int a, int b) { return v > std::min(a, b) && v < std::max(a, b); }

// A wall the user pushed long enough may end the scene through its door code.
void BlockDoor(int cyc, int b) {
  auto& p = players;
  const std::size_t n = Row(cyc);
  const int code = blocks.blockDoor[Row(b)];
  if (code == 0 || scr.gotim <= 10 || promo.matchPromo != 0 || cyc != p.matchPlayer) return;
  if (p.pFrictionX[n] <= kPushes && p.pFrictionY[n] <= kPushes) return;
  scr.go = code;
  p.pFrictionX[n] = p.pFrictionY[n] = 0;
  if (gam.gamLocation == kRooftop && (code == 1 || code == 2)) {
    if (p.pGround[n] < kStairsNorth || p.pGround[n] > kStairsSouth) scr.go = 0;
  }
  if (code == -3 && PersonTeam(cyc) != RulerTeam()) {
    scr.go = 0;
    ProduceSound(sounds.sBlock, 0, 0, 1);
    const int guard = NearestGuard(cyc, true);
    if (guard > 0) {
      TriggerPromo(guard, cyc, kPromoEditorOurs);
      promo.promoTim = 0;
    }
  }
}

// True when the point (x, depth) lies within block b's bounding box.
bool WithinBlock(int b, double x, double depth) {
  const auto& bx = blocks.blockX[Row(b)];
  const auto& by = blocks.blockY[Row(b)];
  const int west = std::min(bx[kSW], bx[kNW]), east = std::max(bx[kNE], bx[kSE]);
  const int north = std::min(by[kNW], by[kNE]);
  const int south = std::max(by[kSW], by[kSE]);
  return x >= west && x <= east && depth >= north && depth <= south;
}

// Holds the body point `reach` units beside the feet (0: the feet themselves) at block b's east
// and west edges, which stop anyone, on foot or in the air. Answers how many edges held it.
int HoldAtSideEdges(int cyc, int b, const StepStart& s, double reach) {
  auto& p = players;
  const std::size_t n = Row(cyc);
  const auto& x = blocks.blockX[Row(b)];
  const auto& y = blocks.blockY[Row(b)];
  const double depth = TestedDepth(n, s.airborne);
  int held = 0;
  if (StrictlyBetween(depth, y[kNE], y[kSE])) {
    const int edge =
        ToWhole(x[kNE] == x[kSE] ? x[kNE] : AngleEdgeX(x[kSE], y[kSE], x[kNE], y[kNE], depth));
    if (p.pX[n] + reach < edge && s.oldX + reach >= std::min(x[kNE], x[kSE])) {
      p.pX[n] = edge - reach;
      ++held;
    }
  }
  if (StrictlyBetween(depth, y[kNW], y[kSW])) {
    const int edge =
        ToWhole(x[kNW] == x[kSW] ? x[kNW] : AngleEdgeX(x[kSW], y[kSW], x[kNW], y[kNW], depth));
    if (p.pX[n] + reach > edge && s.oldX + reach <= std::max(x[kNW], x[kSW])) {
      p.pX[n] = edge - reach;
      ++held;
    }
  }
  return held;
}

void CollideBlock(int cyc, int b, const StepStart& s) {
  auto& p = players;
  const std::size_t n = Row(cyc);
  const auto& x = blocks.blockX[Row(b)];
  const auto& y = blocks.blockY[Row(b)];
  double& depth = TestedDepth(n, s.airborne);
  if (!WithinBlock(b, s.x, depth)) return;
  bool touched = false;
  // North and south edges; an airborne person's ground line moves instead, untouched.
  if (StrictlyBetween(p.pX[n], x[kNW], x[kNE])) {
    const int edge =
        ToWhole(y[kNW] == y[kNE] ? y[kNW] : AngleEdgeY(x[kNW], y[kNW], x[kNE], y[kNE], p.pX[n]));
    if (depth > edge && s.oldY <= std::max(y[kNW], y[kNE])) {
      depth = edge;
      if (!s.airborne) {
        p.pFrictionY[n] += 2;
        touched = true;
      }
    }
  }
  if (StrictlyBetween(p.pX[n], x[kSW], x[kSE])) {
    const int edge =
        ToWhole(y[kSW] == y[kSE] ? y[kSW] : AngleEdgeY(x[kSW], y[kSW], x[kSE], y[kSE], p.pX[n]));
    if (depth < edge && s.oldY >= std::min(y[kSW], y[kSE])) {
      depth = edge;
      if (!s.airborne) {
        p.pFrictionY[n] += 2;
        touched = true;
      }
    }
  }
  const int held = HoldAtSideEdges(cyc, b, s, 0);
  if (held > 0) {
    p.pFrictionX[n] += 2 * held;
    touched = true;
    blocks.runBlock = -1;
  }
  if (touched) BlockDoor(cyc, b);
}

void CollideBlocks(int cyc, const StepStart& s) {
  const std::size_t n = Row(cyc);
  const double depth = TestedDepth(n, s.airborne);
  if (blocks.no_blocks <= 0 || (s.x == s.oldX && ToWhole(depth) == s.oldY)) return;
  const int count = std::min(blocks.no_blocks, static_cast<int>(blocks.blockX.size()) - 1);
  for (int b = 1; b <= count; ++b) {
    if (blocks.blockActive[Row(b)] == 0) continue;
    CollideBlock(cyc, b, s);
  }
}

// A body that is down: landing, toppling, skidding, knocked flying, lying, crawling, rising.
bool BodyDown(int anim) {
  return (anim >= 50 && anim <= 55) || (anim >= 68 && anim <= 83) || (anim >= 90 && anim <= 102);
}

// How far a standing body reaches past its feet at scale 100, and so into a wall that holds them.
constexpr double kStandingReach = 20;

// A body that is down reaches far beyond its feet. Its ends are held at the walls' side edges as
// the feet are, as far into them as a standing body reaches; it is not walking into the wall, so
// no push is counted.
void HoldDownBody(int cyc, const StepStart& s) {
  auto& p = players;
  const std::size_t n = Row(cyc);
  if (blocks.no_blocks <= 0 || !BodyDown(p.pAnim[n])) return;
  const double allowance = kStandingReach * p.pScale[n] / 100;
  // Signed offsets of the two ends from the feet, each 0 when it reaches no further than that.
  const double ends[] = {std::max(0.0, p.pReachRight[n] - allowance),
                         -std::max(0.0, p.pReachLeft[n] - allowance)};
  const double depth = TestedDepth(n, s.airborne);
  const int count = std::min(blocks.no_blocks, static_cast<int>(blocks.blockX.size()) - 1);
  for (int b = 1; b <= count; ++b) {
    if (blocks.blockActive[Row(b)] == 0) continue;
    for (const double reach : ends)
      if (reach != 0 && WithinBlock(b, p.pX[n] + reach, depth)) HoldAtSideEdges(cyc, b, s, reach);
  }
}

// Shut cells hold people of normal size behind a band of bars, 255 to 265 deep; anyone inside
// the band (caught there by a closing door) may leave it either way.
void CellBars(int cyc, int startX, int oldY, bool airborne) {
  auto& p = players;
  const std::size_t n = Row(cyc);
  double& depth = TestedDepth(n, airborne);
  if (fixtures.no_cells <= 0 || ToWhole(depth) == oldY || p.pScale[n] <= 25) return;
  const auto& f = fixtures;
  for (int c = 1; c <= kCells; ++c) {
    const auto i = Row(c);
    if (f.cellLocked[i] <= 25) continue;
    if (startX <= f.cellX[i] - f.cellWidth || startX >= f.cellX[i] + f.cellWidth) continue;
    if (depth < kCellBarLine && oldY >= kCellBarLine) depth = kCellBarLine;
    if (depth > kCellBarLine - 10 && oldY <= kCellBarLine - 10) depth = kCellBarLine - 10;
  }
}

void Bookkeeping(int cyc, const StepStart& s) {
  auto& p = players;
  const std::size_t n = Row(cyc);
  if (p.pFrictionX[n] > 0) --p.pFrictionX[n];
  if (p.pFrictionY[n] > 0) --p.pFrictionY[n];
  const int anim = p.pAnim[n];
  const bool still =
      ToWhole(p.pX[n]) == ToWhole(p.pOldX[n]) && ToWhole(p.pY[n]) == ToWhole(p.pOldY[n]);
  if ((anim == 10 || anim == 94) && still) {
    ++p.pNowhere[n];
  } else if (p.pNowhere[n] > 0) {
    --p.pNowhere[n];
  }
  const bool airborne = OffGround(cyc);
  p.pOldX[n] = p.pX[n];
  p.pOldY[n] = airborne ? p.pGround[n] : p.pY[n];
  // Just off an item: start from the item, so that it does not stop the landing.
  const int left = p.pOldPlatform[n] - kItemPlatform;
  if (s.platform > kItemPlatform && p.pPlatform[n] == 0 && left >= 1) {
    if (SceneItemRow(left)) {
      p.pOldX[n] = items.iX[Row(left)];
      p.pOldY[n] = items.iGround[Row(left)];
    }
  }
  p.pExcusedWorld[n] = 0;
  p.pExcusedItems[n] = 0;
}

}  // namespace

int PersonTeam(int person) {
  if (person < 0 || person > kMaxPlays) return 0;
  const int c = players.pChar[Row(person)];
  return c >= 0 && c <= no_chars ? ToWhole(roster.charTeam[Row(c)]) : 0;
}

int RulerTeam() {
  const int here = gam.gamLocation;
  if (here < 0 || here > no_locations) return 0;
  const int boss = ToWhole(locations.mapBoss[Row(here)]);
  // A damaged store may name a ruler outside the roster: such a district has no ruling team.
  return boss >= 0 && boss <= no_chars ? ToWhole(roster.charTeam[Row(boss)]) : 0;
}

void MeasureBlocks() {
  Blocks& b = blocks;
  b.no_blocks = 0;
  const std::vector<BlockRow> rows =
      LocationBlocks(gam.gamLocation, ToWhole(arena.arenaWidth), ToWhole(arena.arenaHorizon),
                     ToWhole(arena.arenaHeight));
  const std::size_t need = rows.size() + 1;
  if (b.blockX.size() < need) {
    b.blockX.resize(need);
    b.blockY.resize(need);
    b.blockActive.resize(need, 0);
    b.blockDoor.resize(need, 0);
  }
  int n = 0;
  for (const BlockRow& row : rows) {
    const std::size_t i = Row(++n);
    b.blockX[i] = row.x;
    b.blockY[i] = row.y;
    b.blockActive[i] = 1;
    b.blockDoor[i] = row.door;
  }
  b.no_blocks = n;
}

bool OffGround(int person) {
  if (person < 0 || person > kMaxPlays) return false;
  const int a = players.pAnim[Row(person)];
  return a == 20 || a == 21 || (a >= 30 && a <= 32) || (a >= 80 && a <= 83) ||
         (a >= 1300 && a < 1400);
}

void EnforceBlocks(int cyc) {
  TraceStep("EnforceBlocks", cyc);
  if (cyc < 1 || cyc > kMaxPlays) {
    platform::LogError("EnforceBlocks: no person " + std::to_string(cyc));
    return;
  }
  auto& p = players;
  const std::size_t n = Row(cyc);
  const StepStart s{ToWhole(p.pX[n]),    ToWhole(p.pY[n]), ToWhole(p.pOldX[n]),
                    ToWhole(p.pOldY[n]), OffGround(cyc),   p.pPlatform[n]};
  blocks.runBlock = 0;
  if (p.pExcusedWorld[n] == 0 && s.platform == 0 && p.pSink[n] == 0) {
    FloorLimits(cyc, s);
    CollideBlocks(cyc, s);
    HoldDownBody(cyc, s);
    CellBars(cyc, s.x, s.oldY, s.airborne);
  }
  StandOnItem(cyc, s.platform);
  ItemObstacles(cyc, s.platform, s.x, s.y, s.oldX, s.oldY);
  if (gam.gamLocation == 13 && p.pAnim[n] == 10) FindScenerySeat(cyc);
  RunIntoWall(cyc);
  if (scr.gotim > 10 && cyc == p.matchPlayer && p.pAnim[n] >= 0 && p.pAnim[n] <= 199)
    FindExits(cyc);
  Bookkeeping(cyc, s);
}
