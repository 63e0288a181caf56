// The ground holds (412-432): twenty submission holds on a lying victim and the mounted punches
// that alternate with the choke. Every hold is a row of one table (set-up windows, the two pose
// pairs of the wrench, the kit's hold arguments, the release states, where the mover kneels and
// which limbs are drawn in front), read by one frame; the morphs and the counters are tables too.
#include <array>
#include <cmath>
#include <string>

#include "animation/animation_frame.h"
#include "animation/knockdowns.h"
#include "bodies/condition.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "combat/grapple/ground_moves.h"
#include "combat/grapple/move_kit.h"
#include "combat/standing/move_sheet.h"  // Side
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/impact_hurts.h"
#include "platform/log.h"
#include "ui/sound_effects.h"

namespace {

// Runs one tick of a ground hold for a mover and its linked victim, entered through
// GroundHoldBlock. HoldFrame takes a hold through its set-up windows, jumps the clock to 100 and
// then lets HoldEffects work the wrench, after which the hold may morph into another or be
// countered. The mounted punches have a frame of their own, with phases below 100, from 100 and
// from 200, and trade places with the choke. Each step can change the state or end the link, so
// both are tested again before the next. ThrowOff prepares where a mover ends up clear of its
// victim.
constexpr int kStance = 0;
// Bit n stands for limb n, which is how Place reads the masks; they can be joined with | to cover
// several limbs.
constexpr std::uint16_t kRightArm = (1u << 8) | (1u << 9) | (1u << 10);
constexpr std::uint16_t kLeftArm = (1u << 11) | (1u << 12) | (1u << 13);
constexpr std::uint16_t kRightLeg = (1u << 4) | (1u << 5);
constexpr std::uint16_t kLeftLeg = (1u << 6) | (1u << 7);
constexpr std::uint16_t kShins = (1u << 5) | (1u << 7);
constexpr std::uint16_t Bit(int limb) { return static_cast<std::uint16_t>(1u << limb); }

bool In(int v, int low, int high) { return v >= low && v <= high; }
size_t R(int person) { return PlayerRow(person); }
bool Preview() { return scr.screen == ScreenId::kEditor; }
bool Human(int person) { return UserDriven(person); }
void Pose(int person, int pose, int transition) { SetPose(person, pose, transition); }

// Whose facing a place or a turn is measured by.
enum class By : std::uint8_t { kVictim, kMover };
// How the mover faces in a window: unchanged, the victim's way, opposite to it.
enum class Facing : std::uint8_t { kKeep, kVictimWay, kOpposite };
// How the victim faces in a window: unchanged, facing the mover, the mover's way.
enum class VFacing : std::uint8_t { kKeep, kFacesMover, kMoverWay };

// Both ends are included. The default `to` of -1 lies before `from`, which marks an unused slot;
// such slots are skipped.
struct Window {
  int from = 0, to = -1;
  int mover = 0, victim = 0;      // poses
  int mTrans = 3, vTrans = 3;     // transitions
  Facing facing = Facing::kKeep;  // the mover's
  VFacing vFacing = VFacing::kKeep;
  double drawn = 0;  // the victim drawn to mover x + this x mover's facing (0: not)
};
// An entry with no limbs is an unused slot. z replaces the limb's bias, so a later entry for the
// same limb overrules an earlier one.
struct Bias {
  Side who;
  std::uint16_t limbs;
  double z;
  int from = -1000;
};
// `step` is the upper end of a random volume for the mover's footstep, while `fall` is the exact
// volume of the fall sound at the victim.
struct Cue {
  int tick = -1;
  double step = 0, fall = 0;
};

// The rows of the table are filled by position, so a field inserted in the middle would shift the
// values after it in each row. New fields belong at the end with a default, like the last two.
struct HoldRow {
  int id;
  std::array<Window, 3> setup;
  int minPose, minVictim, plusPose, plusVictim;  // the wrench's two pose pairs (mover, victim)
  double travel;
  int power, tap;
  int releaseMover, releaseVictim;
  double place;           // the mover kneels at victim x + place (x scale) x facing
  bool placeByScale;      // place x the victim's scale / 100
  By placeBy;             // whose facing
  int placeFrom = 0;      // from this tick
  double placeSpeed = 0;  // 0: the mover's transition
  // 101 works as "hold phase" because the longest set-up ends at 13 and the clock then jumps to
  // 100 or beyond.
  int yFrom = 0;          // the mover takes the victim's y from this tick (101: in the hold phase)
  int depth = 1;          // the victim's depth against the mover
  std::array<Bias, 5> biases{};
  std::array<Cue, 2> cues{};
  int rollFaceDown = -1;      // the tick the victim is rolled face down
  bool keepsCounter = false;  // the set-up leaves the hold counter as it was
};

// Lies below the ticks a hold is started at, including the few negative ones, so a bias with it
// applies from the start.
constexpr int E = -1000;
// The order of the rows does not matter, but each id should occur once because RowOf returns the
// first match. 424 has no row: the mounted punches are handled before the table is read.
constexpr HoldRow kHolds[] = {
    {412,
     {{{3, 6, 109, 108, 2, 2}, {7, 12, 111, 110, 4, 4, Facing::kOpposite}}},
     112,
     113,
     111,
     110,
     0.3,
     3,
     1,
     kRiseFromHold,
     91,
     0,
     false,
     By::kVictim,
     7,
     0,
     7,
     1,
     {{{kMover, kRightArm, 2000}, {kMover, kLeftArm, -2000, E}, {kVictim, kRightLeg, 2000, E}}},
     {{{5, 1, 0.15}}}},
    {413,
     {{{0, 6, 116, 114}}},
     117,
     115,
     116,
     114,
     0.25,
     3,
     -1,
     68,
     68,
     -0.7,
     true,
     By::kVictim,
     2,
     0,
     0,
     1,
     {{{kMover, Bit(kLeftForearm), 2000},
       {kMover, Bit(kRightShoulder) | Bit(kRightForearm), 4000},
       {kVictim, Bit(kHead), 2000}}},
     {{{3, 0.5, 0.15}}}},
    {414,
     {{{0, 6, 295, 298, 4, 4, Facing::kKeep, VFacing::kMoverWay}}},
     297,
     296,
     295,
     298,
     0.25,
     1,
     -1,
     kRiseFromHold,
     68,
     -25,
     false,
     By::kMover,
     0,
     0,
     101,
     1,
     {{{kMover, Bit(kLeftForearm) | Bit(kLeftHand), 2000},
       {kMover, kRightArm, 3000},
       {kMover, kLeftLeg, -2000}}},
     {{{2, 0.5, 0}}}},
    {415,
     {{{0, 6, 328, 329, 4, 4, Facing::kKeep, VFacing::kFacesMover, 25}}},
     330,
     331,
     328,
     329,
     0.25,
     3,
     1,
     kRiseFromHold,
     93,
     -25,
     false,
     By::kMover,
     0,
     0,
     0,
     1,
     {{{kMover, kRightArm, 2000}, {kVictim, kLeftLeg, -2000}}},
     {{{2, 1, 0.15}}}},
    {416,
     {{{1, 4, 109, 108, 2, 2, Facing::kOpposite}, {5, 7, 364, 332, 2, 4}, {8, 13, 332, 333, 3, 3}}},
     334,
     335,
     332,
     333,
     0.25,
     3,
     1,
     68,
     90,
     -50,
     false,
     By::kMover,
     5,
     5,
     5,
     1,
     {{{kVictim, kLeftLeg | kLeftArm, -2000},
       {kVictim, kRightArm, 2000},
       {kMover, kRightArm | kRightLeg, 2000}}},
     {{{2, 1, 0.15}, {5, 1, 0.2}}}},
    {417,
     {{{0, 3, 180, 58, 3, 3}, {4, 10, 338, 337, 3, 3, Facing::kVictimWay}}},
     336,
     339,
     338,
     337,
     0.3,
     3,
     -1,
     68,
     91,
     50,
     false,
     By::kVictim,
     4,
     0,
     0,
     1,
     {{{kMover, kRightArm, 2000}, {kVictim, kLeftArm, -2000, 4}}},
     {{{3, 0.5, 0.2}}},
     3},
    {418,
     {{{0, 3, 180, 58, 3, 3}, {4, 10, 340, 341, 3, 3, Facing::kVictimWay}}},
     342,
     343,
     340,
     341,
     0.3,
     2,
     -1,
     kRiseFromHold,
     69,
     15,
     false,
     By::kVictim,
     4,
     0,
     0,
     -1,
     {{{kMover, kLeftArm | kLeftLeg, -2000, 4}}},
     {{{3, 0.5, 0.2}}},
     3},
    {419,
     {{{0, 5, 367, 368, 3, 3, Facing::kKeep, VFacing::kFacesMover, 40}}},
     367,
     368,
     365,
     366,
     0.2,
     1,
     1,
     kStance,
     68,
     -0.4,
     true,
     By::kMover,
     0,
     0,
     0,
     1,
     {{{kMover, kRightArm | kRightLeg, 2000}}}},
    {420,
     {{{0, 3, 180, 58, 2, 2, Facing::kKeep, VFacing::kFacesMover}, {4, 8, 564, 565, 3, 3}}},
     566,
     567,
     564,
     565,
     0.3,
     3,
     1,
     kRiseFromHold,
     69,
     -0.5,
     true,
     By::kVictim,
     4,
     0,
     0,
     1,
     {{{kMover, kRightArm | Bit(kLeftForearm) | Bit(kLeftHand), 2000}}},
     {{{3, 0.5, 0.2}}},
     3},
    {421,
     {{{0, 3, 180, 58, 2, 2, Facing::kKeep, VFacing::kFacesMover}, {4, 8, 570, 571, 3, 3}}},
     568,
     569,
     570,
     571,
     0.1,
     3,
     1,
     kRiseFromHold,
     69,
     -0.35,
     true,
     By::kMover,
     0,
     5,
     0,
     1,
     {{{kMover, kRightArm, 2000}, {kVictim, kShins, -2000, 4}}},
     {{{3, 0.5, 0.2}}},
     3},
    {422,
     {{{0, 3, 572, 573, 3, 3, Facing::kKeep, VFacing::kFacesMover, 25},
       {4, 4, 572, 574, 1, 1},
       {5, 12, 575, 576, 5, 5}}},
     577,
     578,
     575,
     576,
     0.3,
     2,
     1,
     kRiseFromHold,
     91,
     -20,
     false,
     By::kMover,
     5,
     0,
     0,
     1,
     {{{kMover, kRightArm | kRightLeg, 2000}}},
     {{{4, 1, 0.15}}}},
    {423,
     {{{0, 3, 572, 573, 3, 3, Facing::kKeep, VFacing::kFacesMover, 25},
       {4, 4, 572, 574, 1, 1},
       {5, 12, 575, 576, 5, 5}}},
     577,
     578,
     575,
     576,
     0.3,
     2,
     1,
     kRiseFromHold,
     91,
     -20,
     false,
     By::kMover,
     5,
     0,
     0,
     1,
     {{{kMover, kRightArm | kRightLeg, 2000}}},
     {{{4, 1, 0.15}}}},
    {425,
     {{{0, 5, 180, 54, 3, 3, Facing::kVictimWay}, {6, 10, 584, 585, 3, 3, Facing::kOpposite}}},
     586,
     587,
     584,
     585,
     0.25,
     1,
     1,
     kRiseFromHold,
     68,
     0,
     false,
     By::kVictim,
     0,
     5,
     0,
     -1,
     {{{kVictim, kRightArm | Bit(kHead), 2000}, {kMover, kLeftArm | kLeftLeg, -2000}}},
     {{{3, 1, 0.15}}},
     -1,
     true},
    {426,
     {{{0, 3, 180, 54, 3, 3, Facing::kVictimWay}, {4, 8, 588, 590, 3, 3, Facing::kVictimWay}}},
     589,
     591,
     588,
     590,
     0.25,
     2,
     1,
     68,
     90,
     -60,
     false,
     By::kVictim,
     0,
     5,
     0,
     1,
     {{{kMover, kRightArm | kRightLeg | Bit(kLeftShin), 2000},
       {kVictim, kRightArm, 2000},
       {kVictim, kLeftArm, -2000}}},
     {{{3, 1, 0.15}}},
     -1,
     true},
    {427,
     {{{0, 3, 597, 596, 2, 2, Facing::kVictimWay}, {4, 8, 594, 595, 3, 3, Facing::kVictimWay}}},
     593,
     592,
     594,
     595,
     0.25,
     3,
     1,
     68,
     90,
     -0.6,
     true,
     By::kVictim,
     0,
     5,
     0,
     1,
     {{{kMover, kRightArm | kRightLeg, 2000}}},
     {{{3, 1, 0.2}}},
     -1,
     true},
    {428,
     {{{0, 6, 722, 723, 4, 4, Facing::kOpposite}}},
     724,
     725,
     722,
     723,
     0.2,
     2,
     1,
     68,
     93,
     15,
     false,
     By::kVictim,
     0,
     0,
     0,
     1,
     {{{kMover, kRightArm | kRightLeg, 2000}, {kVictim, kRightArm, 2000}}}},
    {429,
     {{{0, 6, 778, 779, 3, 3}}},
     780,
     781,
     778,
     779,
     0.25,
     1,
     -1,
     68,
     68,
     -0.7,
     true,
     By::kVictim,
     2,
     0,
     0,
     1,
     {{{kMover, kRightArm, 2000}, {kVictim, kLeftArm, -2000}}},
     {{{3, 0.5, 0.15}}}},
    {430,
     {{{0, 6, 815, 816, 3, 4, Facing::kKeep, VFacing::kMoverWay, 30}}},
     817,
     818,
     815,
     816,
     0.25,
     2,
     -1,
     kRiseFromHold,
     68,
     -0.3,
     true,
     By::kMover,
     0,
     0,
     101,
     1,
     {{{kMover, Bit(kRightShoulder), 2000}, {kVictim, kLeftArm, -2000}}},
     {{{2, 0.5, 0}}}},
    {431,
     {{{0, 6, 819, 820, 3, 3, Facing::kKeep, VFacing::kMoverWay, 55}}},
     821,
     822,
     819,
     820,
     0.25,
     1,
     -1,
     kRiseFromHold,
     68,
     -0.55,
     true,
     By::kMover,
     0,
     0,
     101,
     1,
     {{{kMover, kRightArm, 2000}}},
     {{{2, 0.5, 0}}}},
    {432,
     {{{0, 2, 8, 822, 3, 3, Facing::kKeep, VFacing::kMoverWay},
       {3, 8, 823, 824, 4, 4, Facing::kKeep, VFacing::kMoverWay}}},
     825,
     826,
     823,
     824,
     0.25,
     2,
     -1,
     kStance,
     68,
     -0.5,
     true,
     By::kMover,
     0,
     0,
     0,
     1,
     {{{kMover, kRightArm, 2000}, {kMover, kLeftArm, -4000}, {kVictim, kLeftArm, -2000}}},
     {{{3, 1, 0}}}},
};

const HoldRow* RowOf(int id) {
  for (const HoldRow& row : kHolds)
    if (row.id == id) return &row;
  return nullptr;
}

// Takes the last used window's end, which relies on the windows being listed in time order: 416
// ends at 4, 7 and 13, so its set-up lasts to 13.
int LastSetupTick(const HoldRow& row) {
  int last = 0;
  for (const Window& w : row.setup)
    if (w.to >= w.from) last = w.to;
  return last;
}

// --- The morphs: each hold draws once a hold tick and compares the draw with each row.

constexpr HoldMorph k413[] = {{0, 1, 429, kSameTick, 0, false}};
// Draws 0 and 1 give 224, 2 gives 430, 3 gives 431, and any other draw up to 1000 leaves the hold
// as it is.
constexpr HoldMorph k414[] = {
    {0, 1, 224, 3, 1, false}, {2, 2, 430, 0, 0, false}, {3, 3, 431, 0, 0, false}};
constexpr HoldMorph k415[] = {{1, 1, 422, kSameTick, 0, false}, {2, 2, 423, kSameTick, 0, false}};
constexpr HoldMorph k417[] = {{0, 1, 267, 2, 1, false}};
// Tick 4 enters 421 at its second window. This leaves out the first one, with its roll face down
// at tick 3, as a victim held in 420 has been through that already.
constexpr HoldMorph k420[] = {{0, 0, 421, 4, 0, false}};
constexpr HoldMorph k422[] = {{0, 0, 415, kSameTick, 0, false}, {2, 2, 423, kSameTick, 0, false}};
constexpr HoldMorph k423[] = {{0, 0, 415, kSameTick, 0, false}, {1, 1, 422, kSameTick, 0, false}};
constexpr HoldMorph k426[] = {{0, 0, 427, 0, 0, false}};
constexpr HoldMorph k427[] = {{0, 0, 432, 0, 0, false}, {1, 1, 426, 4, 0, false}};
constexpr HoldMorph k429[] = {{0, 1, 413, kSameTick, 0, false}};
constexpr HoldMorph k430[] = {
    {0, 1, 350, kSameTick, 2, true}, {2, 2, 414, 0, 0, false}, {3, 3, 431, kSameTick, 0, true}};
// 430 is a lower id than 431 and so first runs on the next call; starting it at -1 lets its set-up
// open at 0 after one count.
constexpr HoldMorph k431[] = {
    {0, 0, 224, 3, 1, false}, {1, 1, 414, 0, 0, false}, {2, 2, 430, -1, 0, false}};
// 432 turns into the standing Arm Bar or Hammer Lock at even chance: the draw's 0 is split below.
constexpr HoldMorph k432[] = {{0, 0, 317, 0, 1, false}, {1, 1, 427, 0, 0, false}};

// A hold without a row here, such as 412 or 416, makes no draw and does not morph.
constexpr HoldMorphs kMorphs[] = {
    {413, MorphDraw::kFlat1000, k413}, {414, MorphDraw::kRnd1000, k414},
    {415, MorphDraw::kFlat1000, k415}, {417, MorphDraw::kFlat1000, k417},
    {420, MorphDraw::kFlat1000, k420}, {422, MorphDraw::kFlat1000, k422},
    {423, MorphDraw::kFlat1000, k423}, {426, MorphDraw::kRnd1000, k426},
    {427, MorphDraw::kRnd1000, k427},  {429, MorphDraw::kRnd1000, k429},
    {430, MorphDraw::kRnd1000, k430},  {431, MorphDraw::kRnd1000, k431},
    {432, MorphDraw::kRnd1000, k432},
};

// --- The counters: the chance of the roll, then the RiskCounter calls in order.

struct CounterCall {
  int risk, move, other, tick;  // other: a second move taken at even chance (0 none)
};
// The first draw passes on 0 or 1 out of 0-10, the second on 0 alone, and the fourth on 0-10 out
// of 0-100.
enum class CounterDraw { kRnd10Low, kRnd10Zero, kFlat100, kRnd100 };
struct HoldCounters {
  int hold;
  CounterDraw draw;
  std::array<CounterCall, 3> calls;
};
// 419, 421, 426 and 427 have no row and so offer no counter through this table.
constexpr HoldCounters kCounters[] = {
    {412, CounterDraw::kRnd10Low, {{{1, 281, 0, 18}}}},
    {413, CounterDraw::kRnd10Zero, {{{1, 348, 0, 10}, {1, 368, 369, 3}}}},
    {414, CounterDraw::kRnd10Low, {{{0, 230, 0, 0}, {1, 319, 0, 6}, {1, 377, 0, 5}}}},
    {415, CounterDraw::kRnd10Low, {{{1, 281, 0, 18}}}},
    {416, CounterDraw::kRnd10Low, {{{1, 416, 0, 0}, {0, 433, 0, 5}}}},
    {417, CounterDraw::kRnd10Low, {{{1, 262, 0, 4}}}},
    {418, CounterDraw::kRnd10Low, {{{1, 262, 0, 4}, {1, 341, 0, 4}, {1, 377, 0, 5}}}},
    {420, CounterDraw::kRnd10Low, {{{1, 341, 0, 4}}}},
    {422, CounterDraw::kRnd10Low, {{{1, 281, 0, 18}}}},
    {423, CounterDraw::kRnd10Low, {{{1, 281, 0, 18}}}},
    {424, CounterDraw::kRnd100, {{{2, 428, 0, 0}, {2, 345, 0, 15}, {2, 380, 0, 5}}}},
    {425, CounterDraw::kFlat100, {{{1, 428, 0, 0}, {1, 345, 0, 15}, {1, 380, 0, 5}}}},
    {428, CounterDraw::kRnd10Low, {{{1, 424, 425, 6}, {0, 433, 0, 0}, {0, 338, 0, 0}}}},
    {429, CounterDraw::kRnd10Zero, {{{1, 348, 0, 10}, {1, 368, 369, 3}}}},
    {430, CounterDraw::kRnd10Low, {{{0, 230, 0, 0}, {1, 319, 0, 3}, {1, 377, 0, 5}}}},
    {431, CounterDraw::kRnd10Low, {{{0, 230, 0, 0}, {1, 319, 0, 6}, {1, 377, 0, 5}}}},
    {432, CounterDraw::kRnd10Low, {{{1, 319, 0, 6}, {1, 377, 0, 5}}}},
};

void RollCounters(int mover, int victim) {
  const int hold = players.pAnim[R(mover)];
  for (const HoldCounters& row : kCounters) {
    if (row.hold != hold) continue;
    bool rolls = false;
    switch (row.draw) {
      case CounterDraw::kRnd10Low:
        rolls = Rnd(0, 10) <= 1;
        break;
      case CounterDraw::kRnd10Zero:
        rolls = Rnd(0, 10) == 0;
        break;
      case CounterDraw::kFlat100:
        rolls = ToWhole(RandomUnit() * 100) <= 10;
        break;
      case CounterDraw::kRnd100:
        rolls = Rnd(0, 100) <= 10;
        break;
    }
    if (!rolls) return;
    for (const CounterCall& c : row.calls) {
      // After each call the link is looked at again: once the victim is no longer held by this
      // mover, the remaining counters are not tried.
      if (c.move == 0 || VictimOf(mover) != victim) return;
      const int move = c.other != 0 && Rnd(0, 1) == 1 ? c.other : c.move;
      RiskCounter(mover, victim, c.risk, move, c.tick);
    }
    return;
  }
}

void Morph(int mover, int victim, const HoldMorph& morph) {
  auto& p = players;
  const size_t m = R(mover);
  // Read before ChangeAnim, so that a morph with kSameTick can put the same tick back afterwards.
  const int tick = p.pAnimTim[m];
  int target = morph.target;
  // 317 is the only target that is split, by a second roll here; MorphFor still reports 317 for
  // that draw.
  if (target == 317 && Rnd(0, 1) == 1) target = 318;
  if (morph.sound == 1) StepSound(victim, RndDec(0, 0.5));
  if (morph.sound == 2) StepSound(mover, RndDec(0, 0.5));
  platform::Log(Who(mover) + " turns hold " + std::to_string(p.pAnim[m]) + " into " +
                std::to_string(target));
  // A direct morph writes the id alone. The clock and pOldAnim stay as they are, so a hold beyond
  // tick 100 goes on in the new hold's wrench without a set-up.
  if (morph.direct) {
    p.pAnim[m] = target;
    return;
  }
  ChangeAnim(mover, target);
  p.pAnimTim[m] = morph.tick == kSameTick ? tick : morph.tick;
}

void RollMorph(int mover, int victim) {
  const int hold = players.pAnim[R(mover)];
  for (const HoldMorphs& row : kMorphs) {
    if (row.hold != hold) continue;
    // One draw serves all rows of the hold, so their ranges must not overlap; where they did, the
    // first row would win.
    const int draw = row.draw == MorphDraw::kFlat1000 ? ToWhole(RandomUnit() * 1000) : Rnd(0, 1000);
    const HoldMorph* morph = MorphFor(hold, draw);
    if (morph != nullptr && VictimOf(mover) == victim) Morph(mover, victim, *morph);
    return;
  }
}

void Snap(int person, std::initializer_list<int> limbs, int pose) {
  for (const int limb : limbs) SharpTransition(person, limb, pose);
}

void RollFaceDown(int victim) {
  auto& p = players;
  p.pAnimFrame[R(victim)] = 56;
  SharpTransition(victim, kHips, 56);
  // Flips the facing once, which is why HoldFrame stops turning the victim toward the mover from
  // this tick on.
  p.pDir[R(victim)] = -p.pDir[R(victim)];
}

// The odd steps of a few holds' set-ups, beyond what their rows hold.
void SetupExtras(const HoldRow& row, int mover, int victim, int t) {
  auto& p = players;
  const size_t m = R(mover), v = R(victim);
  // The move the mover came from. Several set-ups are adjusted by it, since the pair then starts
  // from another posture than after a leg or head hold.
  const int from = p.pOldAnim[m];
  switch (row.id) {
    case 412:
      if (In(t, 3, 4)) {
        p.pLimbOffsetA[m][kLeftThigh] += -75;
        p.pLimbOffsetA[m][kLeftShin] += 85;
      }
      if (In(t, 3, 6)) {
        // Brings the mover to 25 ahead of the victim over ticks 3-6. Place leaves the x of this
        // hold alone until tick 7, so the two do not pull against each other.
        p.pX[m] = SmoothTransition(p.pX[m], p.pX[v] + 25 * p.pDir[v], p.pTransition[m]);
        p.pOverrideZ[m] = p.pZ[v] + 1;
      }
      if (t == 7) {
        p.pDir[v] = -p.pDir[v];
        Snap(victim, {kHips, kRightThigh, kLeftThigh}, 110);
      }
      if (In(t, 7, 10)) {
        p.pLimbOffsetA[v][kRightShin] += 45;
        p.pLimbOffsetA[v][kLeftShin] += 45;
      }
      break;
    case 413:
      if (t <= 3) p.pLowerFrame[m] = 10;
      if (t == 3) {
        // Done once, since this hold's window leaves the facing unchanged; from here the mover
        // faces against the victim.
        p.pDir[m] = -p.pDir[v];
        Snap(victim, {kRightThigh}, 114);
      }
      break;
    case 414:
      if (t <= 2 && from == 430) p.pUpperFrame[m] = 137;
      break;
    case 416:
      if (In(t, 1, 2)) {
        p.pLimbOffsetA[m][kLeftThigh] += -75;
        p.pLimbOffsetA[m][kLeftShin] += 85;
      }
      if (In(t, 1, 4)) {
        p.pX[m] = SmoothTransition(p.pX[m], p.pX[v] + 25 * p.pDir[v], p.pTransition[m]);
        p.pOverrideZ[m] = p.pZ[v] + 1;
      }
      if (In(t, 5, 7))
        for (const int limb : {kRightThigh, kRightShin, kLeftThigh}) p.pLimbOffsetA[v][limb] += -45;
      break;
    case 417:
      // Turned from the standing headlock, which skips the roll-over: both blend more slowly,
      // and for the first ticks the mover drops to a knee with the victim's head, bringing it
      // down onto all fours before it is laid flat, so the fall reads.
      if (In(t, 4, 10) && from == 267) p.pTransition[m] = p.pTransition[v] = 5;
      if (In(t, 4, 6) && from == 267) {
        p.pAnimFrame[m] = 180;
        p.pAnimFrame[v] = 79;
      }
      break;
    case 418:
      if (t <= 3) p.pX[m] = SmoothTransition(p.pX[m], p.pX[v] - 15 * p.pDir[m], 10);
      if (In(t, 4, 7) && from == 332) p.pAnimFrame[m] = 180;
      if (In(t, 4, 10) && from == 356)
        p.pX[v] = SmoothTransition(p.pX[v], p.pX[m] - 15 * p.pDir[m], p.pTransition[v]);
      break;
    case 420:
      if (t <= 3) p.pX[m] = SmoothTransition(p.pX[m], p.pX[v] - 50 * p.pDir[m], p.pTransition[m]);
      break;
    case 422:
    case 423:
      if (t == 4) {
        // Swaps the two. With the mover at 200 facing right and the victim at 225, the mover turns
        // left and goes to 225, and the victim is put at 225 - 25 = 200. The lines must keep this
        // order, as each uses the value set before it.
        p.pDir[m] = -p.pDir[m];
        p.pX[m] -= 25 * p.pDir[m];
        p.pX[v] = p.pX[m] + 25 * p.pDir[m];
        Snap(victim, {kHips}, 574);
      }
      break;
    case 425:
      // Runs after the window loop and so overrules it: the first window lasts to tick 5 with pose
      // 180 and the victim's facing, but from tick 3 the mover already shows 584 and faces the
      // other way.
      if (In(t, 3, 5)) {
        p.pAnimFrame[m] = 584;
        p.pDir[m] = -p.pDir[v];
      }
      break;
    case 427:
      if (t <= 3 && from == 317) p.pTransition[m] = p.pTransition[v] = 4;
      break;
    case 428:
      if (t <= 2) p.pAnimFrame[m] = 251;
      break;
    case 429:
      if (t <= 3) p.pAnimFrame[m] = 8;
      if (t == 3) {
        p.pDir[m] = -p.pDir[v];
        Snap(victim, {kRightThigh}, 779);
      }
      break;
    case 430:
      if (t <= 2) p.pUpperFrame[m] = 137;
      break;
    default:
      break;
  }
}

void Place(const HoldRow& row, int mover, int victim, int t) {
  auto& p = players;
  const size_t m = R(mover), v = R(victim);
  // A place of 0 normally means the mover is not moved. For 412 and 425 it is a real place, right
  // at the victim's x, so they are named here.
  if (t >= row.placeFrom && (row.place != 0 || row.id == 412 || row.id == 425)) {
    const int facing = row.placeBy == By::kVictim ? p.pDir[v] : p.pDir[m];
    // The scaled form multiplies by pScale as it stands: -0.7 with a scale of 100 gives -70, which
    // is 70 behind the victim when measured by its facing.
    const double k = row.placeByScale ? row.place * p.pScale[v] : row.place;
    const double speed = row.placeSpeed > 0 ? row.placeSpeed : p.pTransition[m];
    if (!(row.id == 412 && t < 7)) p.pX[m] = SmoothTransition(p.pX[m], p.pX[v] + k * facing, speed);
  }
  // Until yFrom is reached the mover keeps its own y; a hold with 101 leaves it alone through the
  // whole set-up.
  if (t >= row.yFrom) p.pY[m] = p.pY[v];
  // 418 shows the victim in front during the roll-over and puts it behind the mover only from tick
  // 4, when its second window opens.
  const bool behind = row.depth < 0 && (row.id != 418 || t >= 4);
  p.pOverrideZ[v] = p.pZ[m] + (behind ? -1 : 1);
  for (const Bias& b : row.biases) {
    if (b.limbs == 0 || t < b.from) continue;
    const size_t who = b.who == kMover ? m : v;
    for (int limb = 1; limb <= 13; ++limb)
      if (b.limbs & (1u << limb)) p.pLimbZ[who][static_cast<size_t>(limb)] = b.z;
  }
  // 423 has the same windows and poses as 422. These turns of the victim's left leg are all that
  // tells the two apart on screen, so they depend on the shown pose: 576 in one half of the
  // wrench, 578 in the other.
  if (row.id == 423) {
    const int shown = p.pAnimFrame[v];
    if (shown == 576) {
      p.pLimbOffsetA[v][kLeftThigh] += -70;
      p.pLimbOffsetA[v][kLeftShin] += -90;
    }
    if (shown == 578) {
      p.pLimbOffsetA[v][kLeftThigh] += -120;
      p.pLimbOffsetA[v][kLeftShin] += -20;
    }
  }
}

// How far a body reaches from its x toward a side (+1 ahead of its facing, -1 behind) in the
// state a release leaves it in: lying it spans head to feet, sitting its legs lie ahead.
double Reach(int person, int side) {
  switch (players.pAnim[R(person)]) {
    case 68:
    case 69:
    case 90:
    case 91:
      return 55;
    case 93:
      return 30;
    case kRiseFromHold:
    case 96:
      return side > 0 ? 45 : 15;
    default:
      return 15;
  }
}

void ChokeSwitch(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover);
  if (Preview() || VictimOf(mover) != victim) return;
  const bool fromPunches = p.pOldAnim[m] == kMountedPunches;
  // Someone not driven by a user returns to the punches only if the choke came from them; a user
  // can switch whenever attack is pressed.
  if (!fromPunches && !Human(mover)) return;
  const bool go = Human(mover) ? p.pAttack[m] > 0 : ToWhole(RandomUnit() * 5) == 0;
  if (!go) return;
  ChangeAnim(mover, kMountedPunches);
  // Starts the punches with the fist already raised, leaving out the mounting, as the choke holds
  // the mover in the same place. The victim's pose is set here because the skipped phase would
  // have chosen it.
  p.pAnimTim[m] = 100;
  p.pSell[R(victim)] = 59;
}

void HoldFrame(const HoldRow& row, int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover), v = R(victim);
  int& t = p.pAnimTim[m];
  if (row.id == kSharpshooter && t < 3) t = 3;
  // 416 has no window for tick 0, so its clock is pushed to 1; otherwise the pair would spend a
  // tick without a set-up pose.
  if (row.id == 416 && t < 1) t = 1;
  // The branches below test this copy. t refers to the timer itself and may be changed on the way,
  // by a jump to 100 or by a morph.
  const int now = t;
  const int last = LastSetupTick(row);
  if (now <= last) {
    for (const Window& w : row.setup) {
      if (w.to < w.from || now < w.from || now > w.to) continue;
      p.pAnimFrame[m] = w.mover;
      p.pTransition[m] = w.mTrans;
      p.pAnimFrame[v] = w.victim;
      p.pTransition[v] = w.vTrans;
      if (w.facing == Facing::kVictimWay) p.pDir[m] = p.pDir[v];
      if (w.facing == Facing::kOpposite) p.pDir[m] = -p.pDir[v];
      // Without this the window would turn the victim back to the mover right after the roll. In
      // 420 the victim is faced on ticks 0-2, rolled at 3 and left alone from then on.
      const bool faceUntilRolled = row.rollFaceDown < 0 || now < row.rollFaceDown;
      if (w.vFacing == VFacing::kFacesMover && faceUntilRolled) p.pDir[v] = -p.pDir[m];
      if (w.vFacing == VFacing::kMoverWay) p.pDir[v] = p.pDir[m];
      if (w.drawn != 0)
        p.pX[v] = SmoothTransition(p.pX[v], p.pX[m] + w.drawn * p.pDir[m], p.pTransition[v]);
      // The last window readies the hold phase: a negative pStretched picks the first pose pair,
      // and the release states say how each comes out. A morph that carries a tick above 100 does
      // not pass through here.
      if (w.to == last) {
        p.pStretched[v] = -1;
        if (!row.keepsCounter) p.pStretchTim[v] = 0;
        p.pReleaseAnim[m] = row.releaseMover;
        p.pReleaseAnim[v] = row.releaseVictim;
      }
    }
    // Comes after the windows so that the pose of the roll replaces the one the window has just
    // set for the victim.
    if (now == row.rollFaceDown) RollFaceDown(victim);
    for (const Cue& c : row.cues) {
      if (c.tick != now) continue;
      if (c.step > 0) StepSound(mover, RndDec(0, c.step));
      if (c.fall > 0) ProduceSound(sounds.sFall, p.pX[v], p.pY[v], c.fall);
    }
    SetupExtras(row, mover, victim, now);
  } else if (now < 100) {
    // The first tick past the set-up only moves the clock. The wrench starts above 100; 419 enters
    // ten ticks later than the others.
    t = row.id == 419 ? 110 : 100;
  } else if (now > 100) {
    HoldEffects(mover, victim, row.travel, 5, row.power, row.tap, 1);
    // HoldEffects can end the hold, and then the pair must not be put back into hold poses.
    if (VictimOf(mover) == victim) {
      // The sign of pStretched swings the pair between the two pose pairs of the row.
      const bool minus = p.pStretched[v] < 0;
      p.pAnimFrame[m] = minus ? row.minPose : row.plusPose;
      p.pAnimFrame[v] = minus ? row.minVictim : row.plusVictim;
      const int id = p.pAnim[m];
      if (id == kChokeHold) ChokeSwitch(mover, victim);
      // Each step runs only if the hold is still the one it started with, so a tick brings one
      // change at most: a hold that has just morphed is not also countered by the new hold's
      // table.
      if (p.pAnim[m] == id) RollMorph(mover, victim);
      if (p.pAnim[m] == id) RollCounters(mover, victim);
    }
  }
  // Still uses the row and tick from the start of the call, even if the hold has morphed since; it
  // is left out once the link is gone or the new move is no ground hold.
  if (VictimOf(mover) == victim && GroundHold(p.pAnim[m])) Place(row, mover, victim, now);
}

// --- 424 the mounted punches.

void MountedPunches(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover), v = R(victim);
  int& t = p.pAnimTim[m];
  const int now = t;
  // The end of each punch writes the choke into pOldAnim, so this means that a punch has landed or
  // that the choke came before. It is read at the start, so a change in this call counts from the
  // next.
  const bool pastFirst = p.pOldAnim[m] == kChokeHold;
  const bool dice = (!Human(mover) || Preview()) && Rnd(0, 5) == 0;
  const bool attack = Human(mover) && p.pAttack[m] > 0;
  if (now < 100) {
    Pose(mover, now >= 3 ? 584 : 180, 3);
    // Climbs on facing the victim's way, then turns round at tick 3 as pose 584 begins.
    p.pDir[m] = now >= 3 ? -p.pDir[v] : p.pDir[v];
    if (now >= 3) p.pLimbFrame[m][kRightHand] = 582;
    // Only the mounting sets this pose. After a punch the clock returns to 10, so the victim keeps
    // the 54 or 59 drawn at the end of that punch.
    if (now <= 5) p.pSell[v] = 54;
    p.pAnimFrame[v] = p.pSell[v] > 0 ? p.pSell[v] : 54;
    if (now == 3) {
      StepSound(mover, RndDec(0, 1));
      ProduceSound(sounds.sFall, p.pX[v], p.pY[v], 0.15);
    }
    p.pStretched[v] = 99;
    p.pReleaseAnim[m] = kRiseFromHold;
    p.pReleaseAnim[v] = 68;
    // The first punch is raised at tick 6 with no button or roll; later ones need attack or, for
    // others, a 0 from 0-5.
    if (now >= 6 && (dice || attack || (!pastFirst && now < 10))) t = 100;
    // With no new punch by tick 15, five ticks after the last one ended, the mover goes back to
    // the choke. It enters at 100, past the set-up, so pStretched must be given its starting sign
    // here.
    if (pastFirst && now >= 15 && !Preview()) {
      ChangeAnim(mover, kChokeHold);
      p.pAnimTim[m] = 100;
      p.pStretched[v] = -1;
      return;
    }
  } else if (now < 200) {
    Pose(mover, 579, 3);
    Pose(victim, 580, 3);
    // A first punch falls at 105. After that a user delays it by holding attack and lands it by
    // letting go.
    if (pastFirst ? dice || (Human(mover) && !attack) : now >= 105) t = 200;
  } else {
    if (now <= 201) {
      Pose(mover, 581, 2);
      p.pAnimFrame[v] = 580;
    } else {
      Pose(mover, 582, 2);
      if (now >= 203) Pose(victim, 583, 2);
    }
    if (now == 200) ProduceSound(sounds.sSwing, p.pX[m], p.pY[m], 0.2);
    if (now == 202) {
      const double power = p.pStat[m][2], pain = GroundStrikePain(mover, victim);
      ProduceSound(SoundVariant(sounds.sHighImpact, Rnd(1, 2)), p.pX[v], p.pY[v], power / 100);
      PainSound(victim, 0.5);
      // The blow lands on this single tick; power sets the volume, while the pain also takes the
      // victim's defence into account.
      p.pHealth[v] -= pain;
      RiskHeadDamage(victim, 0);
      WeaponImpact(mover, victim, 1, 2);
      MaterialImpact(mover, victim, 10, 1);
    }
    if (now == 205) {
      p.pOldAnim[m] = kChokeHold;
      // Back to 10 and not to 0, so the pair stays mounted and the victim has the ticks up to 15
      // before the choke or the next punch.
      t = 10;
      p.pSell[v] = Rnd(0, 1) == 0 ? 54 : 59;
    }
  }
  // The mounted place and depth, shared with the choke.
  p.pY[m] = p.pY[v];
  p.pX[m] = SmoothTransition(p.pX[m], p.pX[v], 5);
  p.pOverrideZ[v] = p.pZ[m] - 1;
  for (const int limb : {kRightShoulder, kRightForearm, kRightHand}) p.pLimbZ[v][limb] = 2000;
  for (const int limb : {kLeftShoulder, kLeftForearm, kLeftHand, kLeftThigh, kLeftShin})
    p.pLimbZ[m][limb] = -2000;
  // Before the first punch has landed, the victim gets no chance to break free or counter here; in
  // the editor it gets none at all, so that the move keeps playing.
  if (p.pAnim[m] != kMountedPunches || !pastFirst || now < 10 || Preview()) return;
  ReleaseHold(mover, victim, 2);
  if (VictimOf(mover) == victim) RollCounters(mover, victim);
}

}  // namespace

bool GroundHold(int move) { return In(move, 412, 432); }

std::span<const HoldMorphs> GroundHoldMorphs() { return kMorphs; }

// Both ends of a row's range count, and nullptr is the usual answer. For 414 a draw of 3 gives the
// row to 431 and a draw of 4 gives nothing.
const HoldMorph* MorphFor(int hold, int draw) {
  for (const HoldMorphs& row : kMorphs) {
    if (row.hold != hold) continue;
    for (const HoldMorph& morph : row.morphs)
      if (draw >= morph.low && draw <= morph.high) return &morph;
  }
  return nullptr;
}

void GroundHoldBlock(int mover, int victim) {
  auto& p = players;
  const int id = p.pAnim[R(mover)];
  if (victim == 0) {
    // The link has gone (a bystander's hit before the phase was set): the mover gets up.
    ChangeAnim(mover, kStance);
    return;
  }
  if (id == kMountedPunches) {
    MountedPunches(mover, victim);
    return;
  }
  // An id without a row does nothing here beyond leaving the pair as they are.
  const HoldRow* row = RowOf(id);
  if (row != nullptr) HoldFrame(*row, mover, victim);
}

// Sets pStagger to the nearest x at which the two bodies no longer overlap, and GroundScripts then
// halves the gap to it on each tick of the rise. Both must already be in their release states,
// since Reach reads them.
void ThrowOff(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover), v = R(victim);
  const double dx = p.pX[m] - p.pX[v];
  // With both at the same x the mover is sent backwards, against its own facing.
  const int side = dx > 0 ? 1 : (dx < 0 ? -1 : -p.pDir[m]);
  const int toward = -side * p.pDir[m];  // the victim's side, seen from the mover's facing
  const double clear = Reach(mover, toward) + Reach(victim, side * p.pDir[v]);
  // With the victim lying at 300 and the mover rising at 310, facing right, the back of the mover
  // reaches 15 and the victim 55, so it slides to 370, by way of 340 and 355. A mover already 70
  // away stays put.
  p.pStagger[m] = std::fabs(dx) < clear ? p.pX[v] + side * clear : p.pX[m];
}
