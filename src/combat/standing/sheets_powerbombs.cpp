// The powerbomb lift (the victim pulled in bent over and hoisted up facing the mover) and the
// press lift (raised overhead facing the mover's way) with the finishes they hold, and three
// short drops of their own: the Powerslam and the two facebusters.

#include <utility>

#include "combat/standing/move_sheet.h"
#include "combat/standing/sheet_rows.h"

namespace {

// Builds, at compile time, five tables of timed rows that take a mover and a victim through lifts,
// drops and slams, and hands them out as one list of sheets. A row gives a tick range, an
// operation, the side it acts on and its numbers, and may be narrowed to one member move, a flag
// or the move it came from. The two lifts share their opening among many moves; members then
// either run a finish held in the same table or jump by kContinueAs to a tick of another move. Row
// order matters: a later pose or blend overrules an earlier one on the same ticks.
constexpr int E = kEveryTick, F = kForever;
constexpr std::uint16_t kNR = kNotReversing;
constexpr Side M = kMover, V = kVictim;

// --- The powerbomb lift: the mover takes its distance, pulls the victim in bent over and
// hoists it up facing it (ticks 0-23); 225 and 232 lift it their own way from tick 14.
constexpr int kPowerbombIds[] = {225, 226, 227, 232, 241, 242, 245, 246, 247, 248, 249, 250,
                                 273, 274, 275, 289, 290, 291, 292, 321, 335, 373, 376};
// Every member but the two with lifts of their own.
constexpr std::initializer_list<int> kHoisted = {226, 227, 241, 242, 245, 246, 247,
                                                 248, 249, 250, 273, 274, 275, 289,
                                                 290, 291, 292, 321, 335, 373, 376};

constexpr auto BuildPowerbomb() {
  SheetRows<1200> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  // The range stops one tick short of the value: ticks up to 8 are raised to 9, where the row no
  // longer matches. A run-up therefore skips the distance and the first pull of 0-8 and starts at
  // the pose of 9-13, still ahead of the counter list at 13.
  r.Add(Row(E, 8, Op::kMinTick, M, 9, 0, 0, 0, 0, kRunUpOnly | kNR));
  // Taking the distance, then the pull-in.
  r.Pose(0, 3, M, 372, 3);
  r.Add(Row(0, 3, Op::kToVictim, M, -70, 3));
  r.Add(Row(0, 3, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({8, 9, 10})));
  r.Pose(0, 3, V, 373, 3);
  r.Add(Row(0, 13, Op::kFaceMover, V));
  r.Add(Row(0, 3, Op::kDepth, V, 1));
  r.Pose(4, 8, M, 370, 3);
  r.Add(Row(4, 13, Op::kLimbZ, M, -2000, 0, 0, 0, Limbs({6, 7, 11, 12, 13})));
  r.Pose(4, 8, V, 371, 3);
  // The offset shrinks as the victim goes up: 50 here, 15 in the first half of the hoist and 0 at
  // the top, while the lift goes from 0.5 to 0.75. Change these together, or the body no longer
  // rises over the mover.
  r.Add(Row(4, 13, Op::kVictimX, V, 50));
  r.Add(Row(4, 13, Op::kDepth, V, -1));
  r.Add(Row(4, 13, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({4, 9, 10})));
  r.Add(Row(4, 4, Op::kStepSound, M, 0.5));
  r.Pose(9, 13, M, 374, 3);
  r.Pose(9, 13, V, 375, 3);
  r.Add(Row(13, 13, Op::kCounterList, M, kBuriedHeadList));
  // The hoist: half the mover's height, then three quarters.
  r.Each(kHoisted, {14, 17, Op::kPose, M, 382});
  // Each takes single rows, so pose and blend are added apart, and one blend row per side covers
  // both poses of the hoist (14-17 and 18-23). The shared rows end at 13, so 225 and 232, which
  // are not in kHoisted, have to bring their own pose, facing, offset and lift from 14.
  r.Each(kHoisted, {14, 23, Op::kTransition, M, 3});
  r.Each(kHoisted, {14, 17, Op::kPose, V, 383});
  r.Each(kHoisted, {14, 23, Op::kTransition, V, 3});
  r.Each(kHoisted, {14, 23, Op::kFaceMover, V});
  r.Each(kHoisted, {14, 17, Op::kVictimX, V, 15});
  r.Each(kHoisted, {14, 17, Op::kLift, V, 0.5, 0, 0, 0, 0, kByScale});
  r.Each(kHoisted, {15, 15, Op::kReversal, M, 2});
  r.Each(kHoisted, {15, 15, Op::kBreak, M, 0, 2});
  r.Each(kHoisted, {18, 23, Op::kPose, M, 384});
  r.Each(kHoisted, {18, 23, Op::kPose, V, 385});
  r.Each(kHoisted, {18, 23, Op::kVictimX, V, 0});
  r.Each(kHoisted, {18, 23, Op::kLift, V, 0.75, 0, 0, 0, 0, kByScale});
  r.Each(kHoisted, {21, 21, Op::kDirect, M, 1});
  // This range runs past the exits at 23 for 226 and 227, the two hoisted moves that stay in this
  // table. 227 lays its own values over it for the same limbs: 3000 on 24-27 and 4000 on 28-32.
  r.Each(kHoisted, {14, 31, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({8, 9, 10})});
  r.Each(kHoisted, {14, 23, Op::kDepth, V, -1});
  r.Each(kHoisted, {14, 23, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({4, 5, 8, 9, 10})});
  // The counters of the top of the lift, then the members leave for their finishes.
  struct Counter {
    // These are doubles because they are passed inside the braces of a row, whose number slots
    // also take fractions such as 0.5. A non-constant int there would be a narrowing error.
    double risk, move, tick;
  };
  // The counters sit on tick 23 together with the exits and have to be added before them. With a
  // kContinueAs row first, a member would change its move before its counters had been rolled.
  for (const Counter c :
       {Counter{0, 265, 8}, Counter{0, 268, 4}, Counter{0, 232, 14}, Counter{1, 281, 14},
        Counter{0, 337, 8}, Counter{1, 343, 14}, Counter{1, 344, 1}, Counter{0, 345, 8},
        Counter{0, 356, 8}, Counter{0, 357, 8}, Counter{1, 370, 4}}) {
    // The one move fills both move slots, as in the single counter rows that say 281, 281. The
    // tick is where the counter move is entered: 232 at 14 is the same entry point that 246 uses
    // below.
    r.Each(kHoisted, {23, 23, Op::kCounter, M, c.risk, c.move, c.move, c.tick});
    if (c.move == 356 || c.move == 357)
      r.Each(kHoisted, {23, 23, Op::kAfterCounter, M, 2, 356, 357});
  }
  // The hoist holds the victim facing the mover, but 231 needs both facing one way, and entering
  // at 3 passes its kTakeFacing on tick 2. The mover's turn makes up for that. 252 enters at the
  // same tick without a turn, since the facings already agree in the press lift.
  r.Add(MemberRow(241, 23, 23, Op::kTurnRound, M));
  r.Add(MemberRow(241, 23, 23, Op::kContinueAs, M, 231, 3));
  // Entering at 19 lands on the last tick of 225's own lift, past its rolls at 15 and 17 and
  // nearly all of its jump, because the victim is already up. 280 comes from the press lift and
  // enters at 14, so it goes through the whole of it.
  r.Add(MemberRow(242, 23, 23, Op::kContinueAs, M, 225, 19));
  r.Add(MemberRow(245, 23, 23, Op::kDirect, M, 1));
  // Tick 6 lies after the Powerslam's turn on 5 but before its reversal and break rolls on 7 and
  // its counters on 8, so those still apply. 251 uses the same entry from the press lift.
  r.Add(MemberRow(245, 23, 23, Op::kContinueAs, M, 229, 6));
  r.Add(MemberRow(246, 23, 23, Op::kContinueAs, M, 232, 14));
  r.Add(MemberRow(247, 23, 23, Op::kContinueAs, M, 214, 19));
  r.Add(MemberRow(248, 23, 23, Op::kTurnRound, M));
  // Tick 21 is the overhead stage of the press lift, so this member meets the counters on tick 26
  // there before the throw starts at 27. The turn comes first because the press holds the victim
  // facing the mover's way.
  r.Add(MemberRow(248, 23, 23, Op::kContinueAs, M, 228, 21));
  r.Add(MemberRow(249, 23, 23, Op::kDirect, M, 1));
  r.Add(MemberRow(249, 23, 23, Op::kContinueAs, M, 213, 20));
  r.Add(MemberRow(250, 23, 23, Op::kContinueAs, M, 218, 100));
  r.Each({273, 274}, Row(23, 23, Op::kTurnRound, M));
  r.Each({273, 274, 373, 376}, Row(23, 23, Op::kHipsToBase, V));
  r.Add(MemberRow(273, 23, 23, Op::kContinueAs, M, 262, 10));
  r.Add(MemberRow(274, 23, 23, Op::kContinueAs, M, 266, 10));
  r.Add(MemberRow(275, 23, 23, Op::kContinueAs, M, 264, 6));
  r.Add(MemberRow(289, 23, 23, Op::kContinueAs, M, 285, 6));
  r.Add(MemberRow(290, 23, 23, Op::kContinueAs, M, 286, 10));
  r.Add(MemberRow(291, 23, 23, Op::kContinueAs, M, 295, 8));
  r.Add(MemberRow(292, 23, 23, Op::kContinueAs, M, 294, 12));
  r.Add(MemberRow(321, 23, 23, Op::kTakeFacing, M));
  r.Add(MemberRow(321, 23, 23, Op::kContinueAs, M, 319, 6));
  r.Add(MemberRow(335, 23, 23, Op::kContinueAs, M, 332, 100));
  r.Add(MemberRow(373, 23, 23, Op::kContinueAs, M, 366, 27));
  r.Add(MemberRow(376, 23, 23, Op::kContinueAs, M, 375, 7));

  // 226 "Powerbomb": dropped in front onto its back.
  r.Pose(24, 26, M, 386, 3, 226);
  r.Pose(24, 26, V, 387, 3, 226);
  r.Add(MemberRow(226, 24, 30, Op::kFaceMover, V));
  r.Add(MemberRow(226, 24, 26, Op::kVictimX, V, 50));
  r.Add(MemberRow(226, 25, 25, Op::kThrowOut, M, 1, 80));
  r.Add(MemberRow(226, 26, 26, Op::kThrowOut, M, 1, 81));
  // In each finish of this file the kSmashes range opens before the kImpact tick and outlasts it,
  // here 25-31 around 28. When an impact is moved, its range has to move with it.
  r.Add(MemberRow(226, 25, 31, Op::kSmashes, V, 3, 1));
  r.Pose(27, 30, M, 388, 3, 226);
  r.Pose(27, 29, V, 389, 2, 226);
  r.Pose(30, 30, V, 390, 2, 226);
  r.Add(MemberRow(226, 27, 30, Op::kVictimX, V, 70));
  r.Add(MemberRow(226, 28, 28, Op::kImpact, M, 1, 8, 2));
  r.Add(MemberRow(226, 24, 30, Op::kDepth, V, -1));
  r.Add(MemberRow(226, 31, 31, Op::kBounce, V, 10));
  r.Add(MemberRow(226, 31, 31, Op::kStagger, V, 30));
  r.Add(MemberRow(226, 31, 31, Op::kBackFall, V));
  // The two are nudged opposite ways in Y as the hold ends, the victim by 1 and the mover by -1.
  // The facebusters use the opposite signs.
  r.Add(MemberRow(226, 31, 31, Op::kNudgeY, V, 1));
  r.Add(MemberRow(226, 31, 31, Op::kNudgeY, M, -1));
  r.Add(MemberRow(226, 31, 31, Op::kState, M, 0, -5));

  // 227 "Sitting Powerbomb": walked forward held up in front, then a jump and a sitting drop.
  r.Pose(24, 27, M, 391, 3, 227);
  r.Add(MemberRow(227, 24, 27, Op::kLimbZ, M, 3000, 0, 0, 0, Limbs({8, 9, 10})));
  r.Pose(24, 27, V, 392, 3, 227);
  r.Add(MemberRow(227, 24, 32, Op::kFaceMover, V));
  r.Add(MemberRow(227, 24, 27, Op::kVictimX, V, 45));
  r.Add(MemberRow(227, 24, 27, Op::kLift, V, 0.6, 0, 0, 0, 0, kByScale));
  r.Add(MemberRow(227, 24, 32, Op::kDepth, V, 1));
  r.Add(MemberRow(227, 24, 32, Op::kLimbZ, V, -2000, 0, 0, 0, Limbs({6, 7, 11, 12, 13})));
  r.Add(MemberRow(227, 24, 32, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({4, 5, 8, 9, 10})));
  r.Add(MemberRow(227, 26, 32, Op::kSmashes, V, 3, 0));
  // One-tick rows give both sides the same height, so the pair leaves the ground together: 15, 30,
  // 45, 30, 15 on ticks 24-28, with the impact at 30. Only the first pair names its type; the bare
  // braces after it convert to that type.
  for (const auto& [tick, lift] : {std::pair{24, 15}, {25, 30}, {26, 45}, {27, 30}, {28, 15}}) {
    r.Add(MemberRow(227, tick, tick, Op::kLift, M, lift));
    r.Add(MemberRow(227, tick, tick, Op::kLift, V, lift));
  }
  r.Add(MemberRow(227, 24, 32, Op::kForward, M, 3));
  r.Pose(28, 32, M, 393, 3, 227);
  r.Add(MemberRow(227, 28, 32, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({4, 5})));
  r.Add(MemberRow(227, 28, 32, Op::kLimbZ, M, 4000, 0, 0, 0, Limbs({8, 9, 10})));
  r.Pose(28, 32, V, 394, 3, 227);
  // This row and the next are a pair split by the wall flag, and both keep a gap of 25. In the
  // open the victim is placed from the mover; at a wall the mover is placed from the victim.
  // Change both numbers together.
  r.Add(MemberRow(227, 28, 32, Op::kVictimX, V, 25, 0, 0, 0, 0, kNotHeldBack));
  // Held back by a wall, the mover comes to the victim instead.
  r.Add(MemberRow(227, 28, 32, Op::kToVictim, M, 25, 0, 0, 0, 0, kHeldBack | kOwnFacing));
  r.Add(MemberRow(227, 30, 30, Op::kImpact, M, 1, 8, 2));
  r.Add(MemberRow(227, 32, 32, Op::kBounce, M, 12));
  r.Add(MemberRow(227, 32, 32, Op::kBounce, V, 12));
  r.Add(MemberRow(227, 33, 33, Op::kPose, M, 380));
  // The last number limits the row to a 227 that came from 345, which keeps the sitting pose 393
  // instead of 380. It has to follow the general row for the same tick to overrule it; the
  // victim's pair below works the same way.
  r.Add({33, 33, Op::kPose, M, 393, 0, 0, 0, 0, 0, 227, 345});
  r.Add(MemberRow(227, 33, 33, Op::kPose, V, 55));
  r.Add({33, 33, Op::kPose, V, 394, 0, 0, 0, 0, 0, 227, 345});
  r.Add(MemberRow(227, 33, 33, Op::kLimbOffset, V, -20, 0, 0, 0, Limbs({3})));
  r.Add(MemberRow(227, 33, 33, Op::kStagger, V, 50));
  r.Add(MemberRow(227, 33, 33, Op::kState, V, 50, 4, 0, 51));
  // The finishes here that put the victim into a state with kState also have a kLetGo row, while
  // those that end it with kBackFall or kFrontFall have none. Keep to that pairing when changing
  // how a finish ends.
  r.Add(MemberRow(227, 33, 33, Op::kLetGo, M));
  r.Add(MemberRow(227, 33, 33, Op::kNudgeY, V, 1));
  r.Add(MemberRow(227, 33, 33, Op::kNudgeY, M, -1));
  r.Add(MemberRow(227, 33, 33, Op::kStagger, M, -15, 0, 0, 0, 0, kOwnFacing));
  r.Add(MemberRow(227, 33, 33, Op::kState, M, 68, 0, 4));

  // 225 "Piledriver": lifted upside down against the mover, who jumps back and sits it onto its
  // head, then lies back.
  r.Pose(14, 19, M, 376, 3, 225);
  r.Add(MemberRow(225, 14, 19, Op::kForward, M, -2));
  r.Pose(14, 19, V, 377, 3, 225);
  r.Add(MemberRow(225, 14, 30, Op::kFaceMover, V));
  r.Add(MemberRow(225, 14, 19, Op::kVictimX, V, 25));
  r.Add(MemberRow(225, 14, 19, Op::kLift, V, 0.55, 0, 0, 0, 0, kBySizes));
  r.Add(MemberRow(225, 15, 15, Op::kReversal, M, 2));
  r.Add(MemberRow(225, 15, 15, Op::kBreak, M, 0, 2));
  r.Add(MemberRow(225, 17, 17, Op::kCounter, M, 0, 281, 281, 14));
  // The jump starts a tick after the lift pose and peaks at 45 on ticks 17 and 18. It is still at
  // 30 on 19, the last tick of that pose; the sitting pose takes over at 20 without a jump row,
  // and the impact follows at 21.
  for (const auto& [tick, lift] : {std::pair{15, 15}, {16, 30}, {17, 45}, {18, 45}, {19, 30}}) {
    r.Add(MemberRow(225, tick, tick, Op::kLift, M, lift));
    r.Add(MemberRow(225, tick, tick, Op::kLift, V, lift));
  }
  r.Pose(20, 25, M, 378, 3, 225);
  r.Add({20, 30, Op::kForward, M, -1, 0, 0, 0, 0, 0, 225, -346});
  r.Pose(20, 25, V, 379, 3, 225);
  r.Add(MemberRow(225, 20, 25, Op::kVictimX, V, 15));
  r.Add(MemberRow(225, 20, 27, Op::kSmashes, V, 3, 0));
  r.Add(MemberRow(225, 21, 21, Op::kImpact, M, 2, 8, 2));
  r.Add(MemberRow(225, 24, 24, Op::kBounce, M, 10));
  r.Add(MemberRow(225, 24, 24, Op::kBounce, V, 10));
  // Opposite angles, -45 for limbs 4 and 6 and 45 for 5 and 7, spread the two pairs apart. The
  // range starts with the bounce at 24 and carries over into the first tick of the lying pose at
  // 26.
  r.Add(MemberRow(225, 24, 26, Op::kLimbOffset, V, -45, 0, 0, 0, Limbs({4, 6})));
  r.Add(MemberRow(225, 24, 26, Op::kLimbOffset, V, 45, 0, 0, 0, Limbs({5, 7})));
  r.Add(MemberRow(225, 26, 26, Op::kFallSound, M, 0.3));
  r.Pose(26, 30, M, 380, 4, 225);
  r.Pose(26, 30, V, 381, 4, 225);
  r.Add(MemberRow(225, 26, 30, Op::kForward, V, 5));
  r.Add(MemberRow(225, 14, 30, Op::kDepth, V, -1));
  r.Add(MemberRow(225, 14, 30, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({4, 9, 10})));
  r.Add(MemberRow(225, 31, 31, Op::kStagger, V, 30));
  r.Add(MemberRow(225, 31, 31, Op::kState, V, 53, 0, 0, 91));
  r.Add(MemberRow(225, 31, 31, Op::kLetGo, M));
  r.Add(MemberRow(225, 31, 31, Op::kNudgeY, V, 1));
  r.Add(MemberRow(225, 31, 31, Op::kNudgeY, M, -1));
  r.Add(MemberRow(225, 31, 31, Op::kStagger, M, -15, 0, 0, 0, 0, kOwnFacing));
  r.Add(MemberRow(225, 31, 31, Op::kState, M, 90));

  // 232 "Underhook Facebuster": the arms hooked, a jump in which both drift back, and the victim
  // lands on its front.
  r.Add(MemberRow(232, 0, 23, Op::kLimbZ, M, -2000, 0, 0, 0, Limbs({6, 7, 11, 12, 13})));
  r.Add(MemberRow(232, 0, 23, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({8, 9})));
  r.Add(MemberRow(232, 0, 23, Op::kDepth, V, -1));
  r.Add(MemberRow(232, 0, 23, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({8})));
  r.Add(MemberRow(232, 0, 23, Op::kLimbZ, V, 4000, 0, 0, 0, Limbs({9, 10})));
  // Only the poses are replaced here. The blend of 3 for ticks 9-13 still comes from the shared
  // rows, so a change there reaches 232 as well.
  r.Add(MemberRow(232, 9, 13, Op::kPose, M, 426));
  r.Add(MemberRow(232, 9, 13, Op::kPose, V, 427));
  r.Pose(14, 17, M, 428, 3, 232);
  r.Pose(14, 17, V, 429, 3, 232);
  r.Add(MemberRow(232, 14, 23, Op::kFaceMover, V));
  r.Add(MemberRow(232, 14, 23, Op::kVictimX, V, 50));
  // For a 232 reached through 246 the victim is already at the top of the hoist, not bent over. On
  // the first pose alone it gets a hip turn of 90 and a lift of 30; from 18 on, both ways in use
  // the same rows.
  r.Add({14, 17, Op::kLimbOffset, V, 90, 0, 0, 0, Limbs({1}), 0, 232, 246});
  r.Add({14, 17, Op::kLift, V, 30, 0, 0, 0, 0, 0, 232, 246});
  r.Add(MemberRow(232, 15, 15, Op::kReversal, M, 3));
  r.Add(MemberRow(232, 15, 15, Op::kBreak, M, 0, 3));
  for (const auto& [tick, lift] : {std::pair{14, 20}, {15, 40}, {16, 60}, {17, 60}, {18, 40}}) {
    r.Add(MemberRow(232, tick, tick, Op::kLift, M, lift));
    r.Add(MemberRow(232, tick, tick, Op::kLift, V, lift));
  }
  r.Add(MemberRow(232, 15, 21, Op::kSmashes, V, 3, 0));
  r.Pose(18, 23, M, 430, 3, 232);
  r.Pose(18, 23, V, 431, 3, 232);
  r.Add(MemberRow(232, 19, 19, Op::kImpact, M, 2, 10, 2));
  // Mover and victim get the same drift over the same ticks, so the gap of 50 set by kVictimX
  // holds through the jump and the landing.
  r.Add(MemberRow(232, 14, 23, Op::kForward, M, -3));
  r.Add(MemberRow(232, 14, 23, Op::kForward, V, -3));
  r.Add(MemberRow(232, 22, 22, Op::kBounce, M, 10));
  r.Add(MemberRow(232, 22, 22, Op::kBounce, V, 10));
  r.Add(MemberRow(232, 22, 22, Op::kLift, V, -20));
  // The two front falls, here and in the Falling Facebuster, stagger the victim with 0 and 25,
  // where the back falls use a first value of 30.
  r.Add(MemberRow(232, 23, 23, Op::kStagger, V, 0, 25));
  r.Add(MemberRow(232, 23, 23, Op::kFrontFall, V));
  r.Add(MemberRow(232, 23, 23, Op::kNudgeY, V, 1));
  r.Add(MemberRow(232, 23, 23, Op::kNudgeY, M, -1));
  r.Add(MemberRow(232, 23, 23, Op::kState, M, 93, -5));
  return r;
}
constexpr auto kPowerbomb = BuildPowerbomb();

// --- The press lift: the bent-over victim is scooped, turned to face the mover's way and raised
// overhead (ticks 4-26); the Press Slam throws it forward.
// The Backbreaker runs the opening only (4-16) and then its own finish from 96.
constexpr int kPressIds[] = {228, 251, 252, 253, 254, 255, 256, 261, 276, 280, 323, 326, 332, 336};

constexpr auto BuildPress() {
  SheetRows<200> r;
  r.Add(Row(E, F, Op::kCarry, V));
  // Nothing is posed before tick 4 in this table, so a move that is not being reversed is put
  // straight there.
  r.Add(Row(E, 3, Op::kMinTick, M, 4, 0, 0, 0, 0, kNR));
  r.Pose(4, 8, M, 49, 3);
  r.Add(Row(4, 8, Op::kForward, M, 1, 0, 0, 0, 0, kNR));
  r.Add(Row(4, 8, Op::kLimbZ, M, -2000, 0, 0, 0, Limbs({9, 10})));
  r.Pose(4, 8, V, 29, 4);
  r.Add(Row(4, 8, Op::kLimbOffset, V, 10, 0, 0, 0, Limbs({4})));
  r.Add(Row(4, 8, Op::kFaceMover, V));
  r.Add(Row(4, 8, Op::kVictimX, V, 40));
  r.Add(Row(4, 8, Op::kDepth, V, -1));
  r.Add(Row(4, 8, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({4, 5})));
  r.Add(Row(5, 5, Op::kStepSound, M, 0.5));
  r.Add(Row(8, 8, Op::kCounterList, M, kLowHeadList));
  // A running victim goes straight up overhead.
  r.Add(Row(9, 9, Op::kSetTick, M, 17, 0, 0, 0, 0, kRunUpOnly | kNR));
  r.Pose(9, 12, M, 395, 3);
  r.Pose(9, 12, V, 396, 3);
  r.Add(Row(9, 38, Op::kSameFacing, V));
  r.Add(Row(9, 12, Op::kVictimX, V, -15));
  r.Add(Row(9, 12, Op::kLift, V, 0.35, 0, 0, 0, 0, kByScale));
  r.Pose(13, 16, M, 397, 3);
  r.Pose(13, 16, V, 398, 3);
  r.Add(Row(13, 16, Op::kVictimX, V, -10));
  // The victim dips before the push: the lift goes 0.35, 0.1, 0.45 and then 0.9 of the mover's
  // height over the four stages. The low value is part of the movement, so don't smooth it out.
  r.Add(Row(13, 16, Op::kLift, V, 0.1, 0, 0, 0, 0, kByScale));
  r.Add(Row(15, 15, Op::kCounter, M, 1, 378, 378, 0));
  r.Add(Row(16, 16, Op::kReversal, M, 2));
  r.Add(Row(9, 16, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({9, 10, 12, 13})));
  r.Pose(17, 20, M, 399, 3);
  r.Add({17, 20, Op::kSharp, M, 0, 0, 0, 0, Limbs({8, 9}), 0, 0, 301});
  r.Pose(17, 20, V, 400, 3);
  r.Add(Row(17, 20, Op::kVictimX, V, -25));
  r.Add(Row(17, 20, Op::kLift, V, 0.45, 0, 0, 0, 0, kByScale));
  // The other sheets roll reversal and break on one tick; here they are on 16 and 18. A member
  // that leaves at 16 has only the first, a run-up that jumps from 9 to 17 has only the second,
  // and 248, entering at 21, has neither.
  r.Add(Row(18, 18, Op::kBreak, M, 1, 2));
  r.Pose(21, 26, M, 401, 3);
  r.Pose(21, 26, V, 402, 3);
  r.Add(Row(21, 26, Op::kVictimX, V, -20));
  r.Add(Row(21, 26, Op::kLift, V, 0.9, 0, 0, 0, 0, kByScale));
  r.Add(Row(9, 26, Op::kLift, V, 1, 0, 0, 0, 0, kSmallerVictim));
  // The victim's depth changes sign with the turn at 9, from -1 to 1, and the limb values change
  // with it, from 2000 on one set to -2000 on another. The signs stay opposed, which sorts those
  // limbs apart from the rest of the body; flip both or neither.
  r.Add(Row(9, 38, Op::kDepth, V, 1));
  r.Add(Row(9, 38, Op::kLimbZ, V, -2000, 0, 0, 0, Limbs({6, 7, 11, 12, 13})));
  // The Backbreaker leaves the lift once its tick-16 reversal roll has failed; its finish runs
  // at 96 in this pass (the takedowns come later in the order).
  r.Add(MemberRow(332, 16, 16, Op::kContinueAs, M, 332, 96, 0, 0, 0, kNR));
  // The counters overhead, then the members leave for their finishes.
  r.Add(Row(26, 26, Op::kCounter, M, 0, 265, 265, 8));
  r.Add(Row(26, 26, Op::kCounter, M, 0, 268, 268, 4));
  r.Add(Row(26, 26, Op::kCounter, M, 0, 281, 281, 8));
  r.Add(Row(26, 26, Op::kAfterCounter, M, 3, 281, 281));
  r.Add(Row(26, 26, Op::kCounter, M, 0, 356, 356, 8));
  r.Add(Row(26, 26, Op::kCounter, M, 0, 357, 357, 8));
  r.Add(MemberRow(251, 26, 26, Op::kDirect, M, 1));
  r.Add(MemberRow(251, 26, 26, Op::kHipsToBase, V));
  r.Add(MemberRow(251, 26, 26, Op::kContinueAs, M, 229, 6));
  r.Add(MemberRow(252, 26, 26, Op::kContinueAs, M, 231, 3));
  // 214, 218 and 264 are also reached from the powerbomb lift, by 247, 250 and 275, without a
  // turn, because the victim faces the mover there. Here it faces the mover's way, so the mover
  // turns first and the finish starts from the same facings.
  r.Each({253, 254, 256, 276}, Row(26, 26, Op::kTurnRound, M));
  r.Add(MemberRow(253, 26, 26, Op::kContinueAs, M, 214, 19));
  r.Add(MemberRow(254, 26, 26, Op::kContinueAs, M, 215, 20));
  r.Add(MemberRow(255, 26, 26, Op::kContinueAs, M, 213, 20));
  r.Add(MemberRow(256, 26, 26, Op::kContinueAs, M, 218, 100));
  r.Add(MemberRow(261, 26, 26, Op::kContinueAs, M, 223, 13));
  r.Add(MemberRow(276, 26, 26, Op::kContinueAs, M, 264, 6));
  r.Add(MemberRow(280, 26, 26, Op::kContinueAs, M, 225, 14));
  r.Add(MemberRow(323, 26, 26, Op::kContinueAs, M, 319, 6));
  r.Add(MemberRow(326, 26, 26, Op::kContinueAs, M, 324, 19));
  // 336 runs the whole press, then joins the Backbreaker's finish at 96, the same tick 332 jumps
  // to from 16. A change to that entry affects both moves.
  r.Add(MemberRow(336, 26, 26, Op::kContinueAs, M, 332, 96));

  // 228 "Press Slam": pressed higher, then thrown forward onto its back.
  r.Pose(27, 30, M, 403, 3, 228);
  r.Pose(27, 30, V, 404, 3, 228);
  r.Add(MemberRow(228, 27, 30, Op::kVictimX, V, 45));
  r.Add(MemberRow(228, 27, 30, Op::kLift, V, 0.8, 0, 0, 0, 0, kByScale));
  r.Add(MemberRow(228, 27, 27, Op::kDirect, M, 1));
  r.Pose(31, 34, M, 405, 3, 228);
  r.Pose(31, 34, V, 406, 3, 228);
  // The throw shows as a growing offset from the mover: 45 while pressed, 105 in flight and 130 at
  // the landing, with the impact at 36. The mover itself has no kForward row after tick 8.
  r.Add(MemberRow(228, 31, 34, Op::kVictimX, V, 105));
  r.Add(MemberRow(228, 33, 33, Op::kThrowOut, M, 1, 82));
  r.Add(MemberRow(228, 34, 34, Op::kThrowOut, M, 1, 83));
  r.Pose(35, 38, M, 133, 3, 228);
  r.Pose(35, 38, V, 407, 3, 228);
  // The forward tumble lands: the hips take the lying turn at once, not back through upright.
  r.Add(MemberRow(228, 35, 35, Op::kSharp, V, 0, 0, 0, 0, Limbs({1})));
  r.Add(MemberRow(228, 35, 38, Op::kVictimX, V, 130));
  r.Add(MemberRow(228, 35, 38, Op::kLift, V, -10));
  r.Add(MemberRow(228, 35, 35, Op::kThrowOut, M, 1, 80));
  r.Add(MemberRow(228, 34, 38, Op::kSmashes, V, 1, 1));
  r.Add(MemberRow(228, 36, 36, Op::kImpact, M, 1, 8, 0));
  r.Add(MemberRow(228, 38, 38, Op::kNudgeY, V, 1));
  r.Add(MemberRow(228, 38, 38, Op::kBounce, V, 10));
  r.Add(MemberRow(228, 38, 38, Op::kStagger, V, 30));
  r.Add(MemberRow(228, 38, 38, Op::kBackFall, V));
  // The mover stays on its feet after the throw, so it goes back to its stance here; the other
  // finishes of this file end it with a kState row.
  r.Add(MemberRow(228, 38, 38, Op::kStance, M));
  return r;
}
constexpr auto kPress = BuildPress();

// --- 229 "Powerslam": turned round with the victim held up against the body, carried forward
// and slammed in front; the mover ends sitting.
constexpr int kPowerslamIds[] = {229};

constexpr auto BuildPowerslam() {
  SheetRows<70> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  r.Add(Row(E, 1, Op::kMinTick, M, 2, 0, 0, 0, 0, kRunUpOnly | kNR));
  r.Pose(0, 4, M, 49, 3);
  // A run-up starts at tick 2 and has only 2-4 left to reach the pose, so its blend is 2 instead
  // of 3. The row must come after r.Pose, which sets the 3.
  r.Add(Row(0, 4, Op::kTransition, M, 2, 0, 0, 0, 0, kRunUpOnly));
  r.Add(Row(0, 4, Op::kForward, M, 1, 0, 0, 0, 0, kNR));
  r.Add(Row(0, 4, Op::kLimbZ, M, -2000, 0, 0, 0, Limbs({9, 10})));
  r.Pose(0, 4, V, 29, 3);
  r.Add(Row(0, 4, Op::kTransition, V, 2, 0, 0, 0, 0, kRunUpOnly));
  r.Add(Row(0, 4, Op::kLimbOffset, V, 10, 0, 0, 0, Limbs({4})));
  r.Add(Row(0, 4, Op::kFaceMover, V));
  r.Add(Row(0, 4, Op::kVictimX, V, 40));
  r.Add(Row(0, 8, Op::kDepth, V, -1));
  r.Add(Row(0, 4, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({4, 5})));
  r.Add(Row(2, 2, Op::kStepSound, M, 0.5));
  r.Add(Row(4, 4, Op::kCounterList, M, kLowHeadList));
  // The turn with the victim held up (not for one caught out of a flying attack).
  r.Add(Row(5, 5, Op::kTurnRound, M, 0, 0, 0, 0, 0, kNotFlyer));
  r.Add(Row(5, 5, Op::kForward, M, -10, 0, 0, 0, 0, kNotFlyer));
  r.Add(Row(5, 5, Op::kSwingSound, M, 0.5, 0, 0, 0, 0, kNotFlyer));
  r.Pose(5, 8, M, 409, 2);
  r.Add(Row(5, 8, Op::kLimbZ, M, -2000, 0, 0, 0, Limbs({9, 10, 12, 13})));
  r.Pose(5, 8, V, 410, 2);
  r.Add(Row(5, 16, Op::kSameFacing, V));
  r.Add(Row(5, 8, Op::kVictimX, V, 0));
  r.Add(Row(5, 8, Op::kLift, V, 0.45, 0, 0, 0, 0, kByScale));
  r.Add(Row(5, 8, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({4, 5, 8, 9, 10})));
  r.Add(Row(5, 5, Op::kSwingSound, M, 0.25));
  r.Add(Row(7, 7, Op::kReversal, M, 1));
  r.Add(Row(7, 7, Op::kBreak, M, 1, 1));
  r.Add(Row(8, 8, Op::kCounter, M, 0, 281, 281, 14));
  r.Add(Row(8, 8, Op::kCounter, M, 0, 357, 357, 14));
  r.Pose(9, 11, M, 413, 2);
  r.Pose(9, 11, V, 414, 2);
  r.Add(Row(9, 11, Op::kVictimX, V, 40));
  r.Add(Row(9, 11, Op::kLift, V, 0.1, 0, 0, 0, 0, kByScale));
  r.Add(Row(11, 16, Op::kSmashes, V, 1, 1));
  r.Pose(12, 16, M, 411, 2);
  r.Pose(12, 16, V, 412, 2);
  r.Add(Row(12, 16, Op::kVictimX, V, 20));
  r.Add(Row(12, 12, Op::kImpact, M, 1, 6, 2));
  r.Add(Row(9, 16, Op::kDepth, V, 1));
  r.Add(Row(9, 16, Op::kLimbZ, V, -2000, 0, 0, 0, Limbs({6, 7, 11, 12, 13})));
  // Both sides move forward by the same amount over the same ticks, so the gap between them is set
  // by kVictimX alone: 0 while held up, 40 on the way down and 20 at the slam.
  r.Add(Row(5, 16, Op::kForward, M, 5));
  r.Add(Row(5, 16, Op::kForward, V, 5));
  r.Add(Row(16, 16, Op::kBounce, M, 10));
  r.Add(Row(16, 16, Op::kBounce, V, 10));
  r.Add(Row(16, 16, Op::kStagger, V, 30));
  r.Add(Row(16, 16, Op::kBackFall, V));
  r.Add(Row(16, 16, Op::kNudgeY, V, 1));
  r.Add(Row(16, 16, Op::kNudgeY, M, -1));
  r.Add(Row(16, 16, Op::kState, M, 96, -5));
  return r;
}
constexpr auto kPowerslam = BuildPowerslam();

// --- The facebusters: in front of the victim, both facing the same way, the mover jumps and
// brings it down; the Sitting Facebuster behind the mover, the Falling Facebuster face first
// ahead. Both leave the mover on its back.
constexpr int kSittingFacebusterIds[] = {230};
constexpr int kFallingFacebusterIds[] = {231};

// The steps both share, from `first`: the turn to the victim's facing, the first blend (slower
// unless begun at the clinch), the snap of the body, the rolls of tick 5 and the jump.
template <std::size_t N>
constexpr void FacebusterOpening(SheetRows<N>& r, int first, int jumpFrom) {
  // The range ends just below the value it sets: with first = 1 ticks up to 0 are raised to 1,
  // with first = 2 ticks up to 1 are raised to 2. A move entered later, such as 231 at tick 3, is
  // left where it is.
  r.Add(Row(E, first - 1, Op::kMinTick, M, first, 0, 0, 0, 0, kNR));
  r.Add(Row(first, first, Op::kTakeFacing, M, 0, 0, 0, 0, 0, kNR));
  r.Add(Row(first, 5, Op::kPose, M, 416));
  r.Add(Row(first, 5, Op::kTransition, M, 3));
  // For a move that came from 201 this overrules the blend of 3 just above, so it has to stay
  // below it. The victim's rows follow the same order.
  r.Add({first, 5, Op::kTransition, M, 2, 0, 0, 0, 0, 0, 0, 201});
  r.Add(Row(first, first, Op::kSharp, M, 0, 0, 0, 0, Limbs({2})));
  r.Add(Row(first, 5, Op::kPose, V, 417));
  r.Add(Row(first, 5, Op::kTransition, V, 3));
  r.Add({first, 5, Op::kTransition, V, 2, 0, 0, 0, 0, 0, 0, 201});
  r.Add(Row(first, 12, Op::kSameFacing, V));
  r.Add(Row(2, 2, Op::kStepSound, M, 0.5));
  r.Add(Row(5, 5, Op::kCounterList, M, kBackList));
  r.Add(Row(5, 5, Op::kReversal, M, 3));
  r.Add(Row(5, 5, Op::kBreak, M, 0, 3));
  // The ticks are relative to jumpFrom. With 3 the lifts 15, 30, 30, 15 fall on ticks 3-6 and the
  // Sitting Facebuster hits at 7; with 5 they fall on 5-8 and the Falling one hits at 9. Moving
  // jumpFrom means moving the caller's impact and poses too.
  for (const auto& [tick, lift] : {std::pair{0, 15}, {1, 30}, {2, 30}, {3, 15}}) {
    r.Add(Row(jumpFrom + tick, jumpFrom + tick, Op::kLift, M, lift));
    r.Add(Row(jumpFrom + tick, jumpFrom + tick, Op::kLift, V, lift));
  }
}

constexpr auto BuildSittingFacebuster() {
  SheetRows<60> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  FacebusterOpening(r, 1, 3);
  // Out of a Choke Facebuster the shoulders keep the grip they had.
  r.Add({1, 5, Op::kSharp, M, 0, 0, 0, 0, Limbs({8, 11}), 0, 0, 303});
  r.Add(Row(1, 5, Op::kVictimX, V, -40));
  r.Pose(6, 10, M, 418, 3);
  r.Add(Row(6, 10, Op::kForward, M, 5));
  r.Pose(6, 10, V, 419, 3);
  r.Add(Row(6, 10, Op::kVictimX, V, -40));
  r.Add(Row(6, 10, Op::kForward, V, 5));
  r.Add(Row(6, 10, Op::kSmashes, V, 1, 0));
  r.Add(Row(6, 10, Op::kSmashes, M, 1, 0));
  r.Add(Row(7, 7, Op::kImpact, M, 2, 10, 2));
  r.Add(Row(1, 10, Op::kLimbZ, M, -2000, 0, 0, 0, Limbs({11, 12, 13})));
  r.Add(Row(1, 10, Op::kDepth, V, -1));
  r.Add(Row(1, 10, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({3})));
  // The victim is finished with here: it gets its state and is let go at 10, and the rows from 11
  // on pose and move the mover alone until its own state at 15.
  r.Add(Row(10, 10, Op::kState, V, 73, 0, 0, 71));
  r.Add(Row(10, 10, Op::kLean, V, -30));
  r.Add(Row(10, 10, Op::kLetGo, M));
  r.Add(Row(10, 10, Op::kNudgeY, M, 1));
  r.Add(Row(10, 10, Op::kNudgeY, V, -1));
  r.Pose(11, 15, M, 421, 3);
  r.Add(Row(11, 15, Op::kForward, M, 1));
  r.Add(Row(11, 11, Op::kBounce, M, 10));
  r.Add(Row(15, 15, Op::kState, M, 68, 0, 4));
  return r;
}
constexpr auto kSittingFacebuster = BuildSittingFacebuster();

constexpr auto BuildFallingFacebuster() {
  SheetRows<60> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  FacebusterOpening(r, 2, 5);
  // The spacing is handled on the mover by kMid, which grows from 20 to 42 to 50 with the three
  // poses. The Sitting Facebuster instead keeps the victim at a fixed kVictimX of -40.
  r.Add(Row(2, 5, Op::kMid, M, 20));
  r.Pose(6, 8, M, 424, 2);
  r.Pose(6, 8, V, 425, 3);
  r.Add(Row(6, 8, Op::kMid, M, 42));
  r.Add(Row(6, 12, Op::kSmashes, V, 1, 0));
  r.Add(Row(6, 12, Op::kSmashes, M, 1, 0));
  r.Pose(9, 12, M, 422, 2);
  r.Pose(9, 12, V, 423, 3);
  r.Add(Row(9, 12, Op::kMid, M, 50));
  r.Add(Row(9, 9, Op::kImpact, M, 2, 10, 2));
  r.Add(Row(2, 12, Op::kForward, M, 5));
  r.Add(Row(2, 12, Op::kForward, V, 5));
  r.Add(Row(2, 12, Op::kLimbZ, M, -2000, 0, 0, 0, Limbs({11, 12, 13})));
  r.Add(Row(2, 12, Op::kDepth, V, -1));
  r.Add(Row(2, 12, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({3})));
  // Tick 13 does two jobs: it ends the victim's part with the front fall and starts the mover's
  // lying pose, which goes on alone to 17. The shared facing and the victim's forward motion
  // therefore stop at 12.
  r.Add(Row(13, 13, Op::kBounce, M, 10));
  r.Add(Row(13, 13, Op::kBounce, V, 10));
  r.Add(Row(13, 13, Op::kStagger, V, 0, 25));
  r.Add(Row(13, 13, Op::kFrontFall, V));
  r.Add(Row(13, 13, Op::kNudgeY, M, 1));
  r.Add(Row(13, 13, Op::kNudgeY, V, -1));
  r.Pose(13, 17, M, 421, 3);
  r.Add(Row(13, 17, Op::kForward, M, 1));
  r.Add(Row(17, 17, Op::kState, M, 68, 0, 4));
  return r;
}
constexpr auto kFallingFacebuster = BuildFallingFacebuster();

// The middle number is the highest tick that the sheet's rows reach, leaving out the kForever
// ones. The 33 comes from 227, though 232 is done at 23. Raise it when a finish gets longer. The
// spans point into the constexpr tables above, which last as long as the program.
constexpr MoveSheet kSheets[] = {
    {kPowerbombIds, 33, kPowerbomb.Span()},
    {kPressIds, 38, kPress.Span()},
    {kPowerslamIds, 16, kPowerslam.Span()},
    {kSittingFacebusterIds, 15, kSittingFacebuster.Span()},
    {kFallingFacebusterIds, 17, kFallingFacebuster.Span()},
};

}  // namespace

// Returns a view of the static array without copying it, so callers may keep the span.
std::span<const MoveSheet> PowerbombSheets() { return kSheets; }
