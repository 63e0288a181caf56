// The lifts onto the shoulder and over the head: the shoulder carry and its drops, the Drag, the
// suplex lift with its stall and finishes (a double-team partner posed alongside), the German
// suplex and the sleeper hold. Members that only open with a lift go on as another move's finish.

#include "combat/standing/move_sheet.h"
#include "combat/standing/sheet_rows.h"

namespace {

// Table shorthand. A window includes both of its ends: 0 to 4 followed by 5 to 13 leaves no gap,
// and a one-shot step names the same tick twice, as in 4, 4. E as the first tick opens a window
// with the move, F as the last leaves it open, and E with F together span the whole move.
constexpr int E = kEveryTick, F = kForever;
// Guards the rows that push the tick forward. A reversal rewinds the move, so an unguarded jump
// would meet the rewound tick and send it forward again.
constexpr std::uint16_t kNR = kNotReversing;
constexpr Side M = kMover, V = kVictim, P = kPartner;

// The victim's head, near leg and near arm show in front of the mover while it is carried.
constexpr std::uint16_t kCarriedFront = Limbs({3, 4, 5, 8, 9, 10});

// --- The shoulder carry: the mover takes the victim, facing it, onto its shoulder and holds it
// there (ticks 0-19); four members drop it themselves, the rest go on as other moves.
constexpr int kCarryIds[] = {212, 213, 214, 215, 238, 239, 260, 278,
                             279, 287, 288, 304, 305, 320, 325};

// Builds the carry family in one table: rows without a member apply to the 15 ids, member rows to
// one. Ticks 0 to 19 are common ground. Ten members leave at 19 through kContinueAs, 278 leaves at
// 23, and 212 to 215 use ticks 20 and up for their own endings. Those four reuse the same tick
// numbers, so a row added past 19 without a member would reach into each of the endings.
constexpr auto BuildCarry() {
  // Capacity, not row count. Pose spends two slots and Each one per id, which brings this table to
  // 220 of 260. Because the result initialises a constexpr object, writing past the array is a
  // compile error rather than a runtime overrun; raise the number when that happens.
  SheetRows<260> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  // Taking hold, then up onto the shoulder.
  r.Pose(0, 4, M, 163, 3);
  r.Pose(0, 4, V, 165, 3);
  r.Add(Row(0, 4, Op::kFaceMover, V));
  // The victim's distance follows the poses: 50 while it is seized, 10 once it is up, 20 during
  // the shrug, then 10 again. Each value shares its window with a pose, so moving a window
  // boundary means moving both.
  r.Add(Row(0, 4, Op::kVictimX, V, 50));
  r.Add(Row(4, 4, Op::kStepSound, M, 0.5));
  r.Add(Row(4, 4, Op::kCounterList, M, kLowHeadList));
  r.Pose(5, 13, M, 164, 3);
  r.Pose(5, 13, V, 166, 3);
  r.Add(Row(5, 13, Op::kFaceMover, V));
  r.Add(Row(5, 13, Op::kVictimX, V, 10));
  r.Add(Row(5, 13, Op::kLift, V, 0.5, 0, 0, 0, 0, kBySquares));
  // A running victim goes straight to the drop. Not while it reverses: the rewind would land
  // on these ticks again and be sent forward for ever.
  r.Add(MemberRow(215, 7, 13, Op::kSetTick, M, 20, 0, 0, 0, 0, kRunUpOnly | kNR));
  // The shrug that settles the weight.
  r.Pose(14, 17, M, 167, 3);
  // A lone pose row, since the victim keeps pose 166 from the window before; what changes in the
  // shrug is its distance, its lift (0.5 down to 0.25) and the limb offsets below.
  r.Add(Row(14, 17, Op::kPose, V, 166));
  r.Add(Row(14, 17, Op::kFaceMover, V));
  r.Add(Row(14, 17, Op::kVictimX, V, 20));
  r.Add(Row(14, 17, Op::kLift, V, 0.25, 0, 0, 0, 0, kBySquares));
  r.Add(Row(14, 17, Op::kLimbOffset, V, -10, 0, 0, 0, Limbs({1})));
  r.Add(Row(14, 17, Op::kLimbOffset, V, 40, 0, 0, 0, Limbs({3})));
  r.Add(Row(14, 17, Op::kLimbOffset, V, -30, 0, 0, 0, Limbs({4, 6})));
  r.Add(Row(14, 17, Op::kLimbOffset, V, -20, 0, 0, 0, Limbs({8})));
  r.Add(Row(14, 14, Op::kStepSound, M, 0.5));
  // The reversal and the break are rolled on the last tick of the shrug. A 215 on a running victim
  // that jumped from ticks 7 to 13 straight to 20 passes over this tick, and over the counters at
  // 19 as well.
  r.Add(Row(17, 17, Op::kReversal, M, 2));
  r.Add(Row(17, 17, Op::kBreak, M, 1, 2));
  r.Pose(18, 19, M, 164, 3);
  r.Pose(18, 19, V, 166, 3);
  r.Add(Row(18, 19, Op::kFaceMover, V));
  r.Add(Row(18, 19, Op::kVictimX, V, 10));
  r.Add(Row(18, 19, Op::kLift, V, 0.5, 0, 0, 0, 0, kBySquares));
  r.Add(Row(0, 19, Op::kDepth, V, -1));
  r.Add(Row(0, 19, Op::kLimbZ, V, 2000, 0, 0, 0, kCarriedFront));
  // The same jump for the last two ticks of the hold. Taken at 18 it leaves out the counters of
  // tick 19.
  r.Add(MemberRow(215, 18, 19, Op::kSetTick, M, 20, 0, 0, 0, 0, kRunUpOnly | kNR));
  // The second and third numbers are the first and last move of a range, here one move each. The
  // counters stand ahead of the kContinueAs rows of the same tick, so they come first in table
  // order, before a member turns into another move.
  r.Add(Row(19, 19, Op::kCounter, M, 1, 265, 265, 8));
  r.Add(Row(19, 19, Op::kCounter, M, 0, 281, 281, 8));
  r.Add(Row(19, 19, Op::kCounter, M, 1, 344, 344, 1));
  r.Add(Row(19, 19, Op::kCounter, M, 1, 345, 345, 11));
  // The members that go on from the carry.
  r.Add(MemberRow(238, 19, 19, Op::kTurnRound, M));
  // Placed after the turn, so the 30 forward is taken once the mover has been turned round, and
  // before kContinueAs, after which the mover is in move 231.
  r.Add(MemberRow(238, 19, 19, Op::kForward, M, 30));
  r.Add(MemberRow(238, 19, 19, Op::kContinueAs, M, 231, 3));
  r.Add(MemberRow(239, 19, 19, Op::kTurnRound, M));
  r.Add(MemberRow(239, 19, 19, Op::kContinueAs, M, 228, 21));
  // Joins the suplex family at its tick 100, where the finish of 218 begins, so the lift and the
  // stall of that sheet are left out. The second number of kContinueAs is the tick at which the
  // other move is entered.
  r.Add(MemberRow(260, 19, 19, Op::kContinueAs, M, 218, 100));
  r.Add(MemberRow(279, 19, 19, Op::kContinueAs, M, 268, 4));
  r.Add(MemberRow(287, 19, 19, Op::kContinueAs, M, 285, 6));
  r.Add(MemberRow(288, 19, 19, Op::kContinueAs, M, 286, 10));
  r.Add(MemberRow(304, 19, 19, Op::kContinueAs, M, 295, 8));
  r.Add(MemberRow(305, 19, 19, Op::kContinueAs, M, 294, 12));
  r.Add(MemberRow(320, 19, 19, Op::kTakeFacing, M));
  r.Add(MemberRow(320, 19, 19, Op::kContinueAs, M, 319, 6));
  r.Add(MemberRow(325, 19, 19, Op::kTakeFacing, M));
  r.Add(MemberRow(325, 19, 19, Op::kContinueAs, M, 324, 19));
  // The finish is steered before its own first steps.
  r.Add(MemberRow(214, 20, 20, Op::kDirect, M, 1));
  // The direction is the opposite of the one 214 gets just above. The other ten members have
  // already left at tick 19 and need no row here.
  r.Each({212, 213, 215, 278}, Row(20, 20, Op::kDirect, M, -1));

  // 212 "Shoulder Boulder": turned round, the victim is thrown forward onto its back.
  r.Add(MemberRow(212, 20, 20, Op::kTurnRound, M));
  r.Pose(20, 23, M, 168, 2, 212);
  r.Pose(20, 23, V, 169, 2, 212);
  r.Add(MemberRow(212, 20, 23, Op::kSameFacing, V));
  r.Add(MemberRow(212, 20, 23, Op::kVictimX, V, 20));
  r.Add(MemberRow(212, 20, 23, Op::kLift, V, 0.8, 0, 0, 0, 0, kBySquares));
  r.Add(MemberRow(212, 25, 25, Op::kThrowOut, M, 1, 80));
  r.Pose(24, 26, M, 52, 3, 212);
  r.Pose(27, 32, M, 8, 4, 212);
  r.Pose(24, 28, V, 53, 3, 212);
  r.Add(MemberRow(212, 24, 28, Op::kSameFacing, V));
  r.Add(MemberRow(212, 24, 28, Op::kVictimX, V, 110));
  r.Add(MemberRow(212, 24, 28, Op::kLift, V, 20));
  // The smash window encloses the impact: 25 to 30 around the impact at 29. The other finishes in
  // these tables that have a kSmashes row keep to this too, for example 25 to 31 around 30 for
  // 213, so shift the two together.
  r.Add(MemberRow(212, 25, 30, Op::kSmashes, V, 1, 1));
  r.Pose(29, 32, V, 54, 2, 212);
  // Four ticks at 5 carry the victim 20 along its own facing while it lies in pose 54.
  r.Add(MemberRow(212, 29, 32, Op::kForward, V, 5, 0, 0, 0, 0, kOwnFacing));
  r.Add(MemberRow(212, 30, 31, Op::kLimbOffset, V, 90, 0, 0, 0, Limbs({5, 7})));
  r.Add(MemberRow(212, 29, 29, Op::kImpact, M, 1, 10, 1));
  r.Add(MemberRow(212, 32, 32, Op::kBounce, V, 12));
  r.Add(MemberRow(212, 20, 29, Op::kDepth, V, -1));
  r.Add(MemberRow(212, 20, 29, Op::kLimbZ, V, 2000, 0, 0, 0, kCarriedFront));
  r.Pose(33, 36, M, 1, 3, 212);
  r.Add(MemberRow(212, 33, 33, Op::kStagger, V, 20));
  // Ends the victim's part. Endings in this file that use kBackFall or kFrontFall carry no kLetGo
  // row, while those that set the victim's state through kState do. Keep to one of the two
  // patterns when adding a finish.
  r.Add(MemberRow(212, 33, 33, Op::kBackFall, V));
  r.Add(MemberRow(212, 37, 37, Op::kStance, M));

  // 213 "Shoulder Face Drop": brought round in front and dropped face first; the mover goes
  // down with it.
  r.Add(MemberRow(213, 20, 20, Op::kTurnRound, M));
  r.Pose(20, 22, M, 168, 3, 213);
  r.Pose(20, 22, V, 169, 3, 213);
  r.Add(MemberRow(213, 20, 22, Op::kSameFacing, V));
  r.Add(MemberRow(213, 20, 22, Op::kVictimX, V, 20));
  r.Add(MemberRow(213, 20, 22, Op::kLift, V, 0.85, 0, 0, 0, 0, kBySquares));
  r.Pose(23, 25, M, 168, 2, 213);
  r.Pose(23, 25, V, 169, 2, 213);
  // The victim shared the mover's facing up to tick 22; from here it faces the mover and its
  // distance jumps from 20 to 65, which brings it round in front for the drop.
  r.Add(MemberRow(213, 23, 25, Op::kFaceMover, V));
  r.Add(MemberRow(213, 23, 25, Op::kVictimX, V, 65));
  r.Add(MemberRow(213, 23, 25, Op::kLift, V, 0.75, 0, 0, 0, 0, kBySquares));
  r.Add(MemberRow(213, 24, 24, Op::kThrowOut, M, 1, 82));
  r.Add(MemberRow(213, 25, 31, Op::kSmashes, V, 1, -1));
  r.Pose(26, 29, M, 170, 3, 213);
  r.Pose(26, 29, V, 87, 3, 213);
  r.Add(MemberRow(213, 26, 29, Op::kFaceMover, V));
  r.Add(MemberRow(213, 26, 29, Op::kVictimX, V, 65));
  r.Add(MemberRow(213, 26, 29, Op::kLimbOffset, V, 50, 0, 0, 0, Limbs({1})));
  r.Add(MemberRow(213, 26, 29, Op::kLift, V, -15));
  r.Pose(30, 33, M, 171, 3, 213);
  r.Add(MemberRow(213, 30, 31, Op::kLimbOffset, M, -60, 0, 0, 0, Limbs({3})));
  r.Add(MemberRow(213, 30, 33, Op::kForward, M, 1));
  r.Pose(30, 33, V, 57, 2, 213);
  r.Add(MemberRow(213, 30, 33, Op::kFaceMover, V));
  r.Add(MemberRow(213, 30, 33, Op::kVictimX, V, 75));
  r.Add(MemberRow(213, 30, 30, Op::kImpact, M, 2, 10, 1));
  r.Add(MemberRow(213, 23, 33, Op::kDepth, V, -1));
  // Runs to 38, past the last pose window, so the mover's left arm stays behind through the tick
  // that sets its final state.
  r.Add(MemberRow(213, 23, 38, Op::kLimbZ, M, -2000, 0, 0, 0, Limbs({11, 12, 13})));
  r.Pose(34, 37, M, 54, 3, 213);
  r.Add(MemberRow(213, 34, 38, Op::kNudgeY, M, 1));
  r.Add(MemberRow(213, 34, 34, Op::kNudgeY, V, -1));
  r.Add(MemberRow(213, 34, 34, Op::kBounce, V, 10));
  r.Add(MemberRow(213, 34, 34, Op::kStagger, V, 0, 25));
  r.Add(MemberRow(213, 34, 34, Op::kFrontFall, V));
  r.Add(MemberRow(213, 38, 38, Op::kStagger, M, 0));
  // The mover ends four ticks after the victim, whose fall was settled at 34. This is the latest
  // tick in the family and equals the 38 given for it in kSheets.
  r.Add(MemberRow(213, 38, 38, Op::kState, M, 90));

  // 214 "Shoulder Knee Strike": dropped from the shoulder onto the raised knee, the victim
  // stumbles away. 278 "Shoulder DDT" shares ticks 20-23 and goes on as the DDT.
  r.Each({214, 278}, {20, 23, Op::kPose, M, 168});
  // The braces fill a Step directly, leaving the remaining fields at their defaults, and Each then
  // overwrites the member field with each id in turn. Both 214 and 278 thus get their own copy,
  // two slots per line.
  r.Each({214, 278}, {20, 23, Op::kTransition, M, 2});
  r.Each({214, 278}, {20, 23, Op::kPose, V, 165});
  r.Each({214, 278}, {20, 23, Op::kTransition, V, 3});
  r.Each({214, 278}, {20, 23, Op::kFaceMover, V});
  r.Each({214, 278}, {20, 23, Op::kVictimX, V, 50});
  r.Each({214, 278}, {20, 23, Op::kLift, V, 0.65, 0, 0, 0, 0, kBySquares});
  r.Each({214, 278}, {20, 23, Op::kLimbOffset, V, -5, 0, 0, 0, Limbs({1})});
  r.Each({214, 278}, {20, 23, Op::kDepth, V, -1});
  r.Each({214, 278}, {20, 23, Op::kLimbZ, V, 2000, 0, 0, 0, kCarriedFront});
  // Leaves on the last shared tick, so the rows from 24 on can belong to 214 alone.
  r.Add(MemberRow(278, 23, 23, Op::kContinueAs, M, 264, 6));
  r.Pose(24, 26, M, 173, 2, 214);
  r.Pose(24, 26, V, 166, 2, 214);
  r.Add(MemberRow(214, 24, 26, Op::kFaceMover, V));
  r.Add(MemberRow(214, 24, 26, Op::kVictimX, V, 60));
  r.Add(MemberRow(214, 24, 26, Op::kLimbOffset, V, -30, 0, 0, 0, Limbs({1})));
  r.Add(MemberRow(214, 25, 25, Op::kImpact, M, 0, 10, 1));
  r.Add(MemberRow(214, 27, 28, Op::kPose, M, 173));
  r.Add(MemberRow(214, 27, 27, Op::kState, V, 73, 0, 0, 71));
  r.Add(MemberRow(214, 27, 27, Op::kLean, V, -30));
  // The drawing order flips here. Up to 23 the victim had depth -1 with its near limbs raised;
  // from 24 it has depth 1 and the mover's right leg and right arm are brought forward instead,
  // for the knee strike.
  r.Add(MemberRow(214, 24, 32, Op::kDepth, V, 1));
  r.Add(MemberRow(214, 24, 32, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({4, 5, 8, 9, 10})));
  r.Pose(29, 31, M, 1, 3, 214);
  r.Add(MemberRow(214, 32, 32, Op::kLetGo, M));
  r.Add(MemberRow(214, 32, 32, Op::kStance, M));

  // 215 "Samoan Drop": the mover falls back with the victim, who lands on its back behind it.
  r.Pose(20, 23, M, 174, 3, 215);
  // Nine ticks at -5 take the mover 45 backward over the whole fall, across the pose change at 24.
  r.Add(MemberRow(215, 20, 28, Op::kForward, M, -5));
  r.Add(MemberRow(215, 20, 23, Op::kLift, M, 45));
  r.Pose(20, 23, V, 166, 3, 215);
  r.Add(MemberRow(215, 20, 28, Op::kFaceMover, V));
  r.Add(MemberRow(215, 20, 23, Op::kVictimX, V, -55));
  r.Add(MemberRow(215, 20, 23, Op::kLift, V, 0.4, 0, 0, 0, 0, kBySquares));
  // The second lift row for the same ticks is intended: the scaled 0.4 is the victim's height on
  // the shoulder, and the flat 45 matches the mover's own lift, so the two rise together. Change
  // both 45s or neither.
  r.Add(MemberRow(215, 20, 23, Op::kLift, V, 45));
  r.Add(MemberRow(215, 20, 23, Op::kLimbOffset, V, 70, 0, 0, 0, Limbs({1})));
  r.Add(MemberRow(215, 23, 23, Op::kThrowOut, M, -1, 83));
  r.Pose(24, 28, M, 175, 3, 215);
  r.Add(MemberRow(215, 24, 28, Op::kPose, V, 166));
  r.Add(MemberRow(215, 24, 28, Op::kVictimX, V, -70));
  r.Add(MemberRow(215, 24, 28, Op::kLift, V, -55));
  r.Add(MemberRow(215, 24, 28, Op::kLimbOffset, V, 150, 0, 0, 0, Limbs({1})));
  r.Add(MemberRow(215, 26, 29, Op::kSmashes, V, 1, 1));
  r.Add(MemberRow(215, 27, 27, Op::kImpact, M, 1, 7, 2));
  r.Pose(29, 32, M, 84, 3, 215);
  r.Pose(29, 31, V, 54, 2, 215);
  r.Add(MemberRow(215, 29, 31, Op::kForward, V, 3, 0, 0, 0, 0, kOwnFacing));
  r.Add(MemberRow(215, 29, 29, Op::kBounce, M, 10));
  r.Add(MemberRow(215, 29, 29, Op::kBounce, V, 10));
  // Stands one tick before the victim's fall at 32. The suplexes keep the same spacing, with
  // kSeamless at 107 and kBackFall at 108.
  r.Add(MemberRow(215, 31, 31, Op::kSeamless, M, 429, 4, 1));
  r.Add(MemberRow(215, 20, 35, Op::kDepth, V, -1));
  r.Add(MemberRow(215, 20, 35, Op::kLimbZ, V, 2000, 0, 0, 0, kCarriedFront));
  r.Add(MemberRow(215, 32, 35, Op::kNudgeY, M, 1));
  r.Add(MemberRow(215, 32, 32, Op::kNudgeY, V, -1));
  r.Add(MemberRow(215, 32, 32, Op::kStagger, V, -20));
  r.Add(MemberRow(215, 32, 32, Op::kBackFall, V));
  r.Pose(33, 34, M, 56, 2, 215);
  r.Add(MemberRow(215, 33, 33, Op::kSharp, M, 0, 0, 0, 0, Limbs({1})));
  r.Add(MemberRow(215, 33, 33, Op::kTurnRound, M));
  r.Add(MemberRow(215, 35, 35, Op::kStagger, M, 0));
  r.Add(MemberRow(215, 35, 35, Op::kState, M, 92));
  return r;
}
// A named object at namespace scope rather than a temporary, because Span() points into its rows;
// kSheets keeps that pointer for the life of the program.
constexpr auto kCarry = BuildCarry();

// --- 216 "Drag": the victim is seized, swung round to the mover's other side and slammed
// onto the floor in front of it, on the mover's level from tick 10.
constexpr int kDragIds[] = {216};

// The path runs through four pairs of poses: seized at 0 to 3, swung at 4 to 6, slammed at 7 to
// 14, then the victim settles and is released at 19. Unlike the other lifts, the carry of the
// victim starts at 4, since the first four ticks ease it in instead.
constexpr auto BuildDrag() {
  SheetRows<60> r;
  r.Add(Row(0, 3, Op::kEaseY, V, 0.2));
  r.Add(Row(4, 19, Op::kCarry, V));
  r.Pose(0, 3, M, 206, 2);
  r.Pose(0, 3, V, 207, 2);
  r.Add(Row(0, 3, Op::kFaceMover, V));
  r.Add(Row(0, 3, Op::kVictimX, V, 0.35, 0, 0, 0, 0, kByScale));
  // Spans both the seizing and the swing. From tick 7 no lift row remains, so the victim comes
  // down with the slam poses.
  r.Add(Row(0, 6, Op::kLift, V, 0.25, 0, 0, 0, 0, kBySquares));
  r.Add(Row(3, 3, Op::kStepSound, M, 0.5));
  r.Add(Row(4, 4, Op::kSwingSound, V, 0.25));
  // Turned while the victim is kept facing the mover in front of it, so the turn itself brings the
  // victim to the other side. The victim's new pose and distance start on this same tick.
  r.Add(Row(4, 4, Op::kTurnRound, M));
  r.Pose(4, 6, M, 206, 2);
  r.Pose(4, 6, V, 210, 2);
  r.Add(Row(4, 6, Op::kFaceMover, V));
  r.Add(Row(4, 6, Op::kVictimX, V, 0.45, 0, 0, 0, 0, kByScale));
  r.Pose(7, 10, M, 209, 3);
  r.Pose(7, 10, V, 208, 3);
  r.Add(Row(7, 10, Op::kFaceMover, V));
  r.Add(Row(7, 10, Op::kVictimX, V, 0.4, 0, 0, 0, 0, kByScale));
  r.Add(Row(9, 9, Op::kThrowOut, M, 1, 80, 81));
  r.Add(Row(9, 12, Op::kSmashes, V, 1, 0));
  r.Add(Row(10, 19, Op::kOnMoverLevel, V));
  r.Pose(11, 14, M, 8, 3);
  r.Pose(11, 14, V, 54, 3);
  r.Add(Row(11, 14, Op::kFaceMover, V));
  r.Add(Row(11, 14, Op::kVictimX, V, 50));
  r.Add(Row(11, 11, Op::kImpact, M, 1, 3, 2));
  r.Add(Row(14, 14, Op::kBounce, V, 10));
  r.Pose(15, 18, M, 1, 3);
  r.Pose(15, 18, V, 55, 3);
  r.Add(Row(15, 18, Op::kForward, V, -3, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(0, 14, Op::kDepth, V, 1));
  r.Add(Row(0, 14, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({8, 9, 10})));
  r.Add(Row(0, 14, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({8, 9, 10})));
  r.Add(Row(0, 14, Op::kLimbZ, V, -2000, 0, 0, 0, Limbs({6, 7, 11, 12, 13})));
  // The victim's closing rows stand before kLetGo, so they are carried out while the mover still
  // holds it. The brainbusters and the German suplex end in the same order.
  r.Add(Row(19, 19, Op::kState, V, 90));
  r.Add(Row(19, 19, Op::kStagger, V, 0));
  r.Add(Row(19, 19, Op::kLetGo, M));
  r.Add(Row(19, 19, Op::kStance, M));
  return r;
}
constexpr auto kDrag = BuildDrag();

// --- The suplex lift: facing the victim, the mover lifts it over its head and holds it there
// (the stall) before the finish at tick 100. Five members finish here, the rest go on.
constexpr int kSuplexIds[] = {218, 219, 220, 221, 222, 233, 234, 235, 236, 237,
                              240, 243, 257, 258, 259, 277, 322, 327, 349};
// Kept at namespace scope because a constexpr initializer_list needs a backing array with static
// storage; as a plain local of the builder it would not compile.
constexpr std::initializer_list<int> kSuplexes = {218, 219, 220};
constexpr std::initializer_list<int> kBrainbusters = {221, 222};

// Common ticks run from 0 to 30 and resume at 100, with nothing starting in between. Three
// kSetTick rows decide the length of the stall: 220 jumps at 14, 218 and 221 at 18, the others at
// 30. At 100 fourteen members go on as other moves and five finish here, the suplexes by 108 and
// the brainbusters by 112.
constexpr auto BuildSuplex() {
  // Rows through Each(kSuplexes) cost three slots and through Each(kBrainbusters) two, so the
  // finishes take most of the 264 slots used.
  SheetRows<300> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  r.Add(Row(E, F, Op::kCarry, P));
  r.Add(Row(E, F, Op::kNudgeY, P, -1));
  // The target is one past the window, so the row no longer applies once it has acted. A running
  // victim enters at 7: the step sound at 5 is skipped, but the counter list at 10 is still met.
  r.Add(Row(E, 6, Op::kMinTick, M, 7, 0, 0, 0, 0, kRunUpOnly | kNR));
  r.Pose(0, 4, M, 259, 3);
  r.Pose(0, 4, V, 260, 3);
  r.Add(Row(0, 10, Op::kFaceMover, V));
  r.Add(Row(0, 10, Op::kVictimX, V, 60));
  r.Pose(5, 10, M, 261, 3);
  r.Pose(5, 10, V, 262, 3);
  r.Add(Row(5, 5, Op::kStepSound, M, 0.5));
  r.Add(Row(10, 10, Op::kStepSound, M, 0.5));
  r.Add(Row(10, 10, Op::kCounterList, M, kBuriedHeadList));
  r.Pose(11, 13, M, 268, 2);
  r.Pose(11, 13, V, 269, 2);
  r.Add(Row(11, 13, Op::kFaceMover, V));
  r.Add(Row(11, 13, Op::kVictimX, V, 50));
  r.Add(Row(11, 13, Op::kLift, V, 55));
  r.Add(Row(12, 12, Op::kReversal, M, 1));
  r.Add(Row(12, 12, Op::kBreak, M, 0, 1));
  r.Add(Row(0, 13, Op::kDepth, V, -1));
  r.Add(Row(0, 13, Op::kLimbZ, M, -2000, 0, 0, 0, Limbs({6, 7, 11, 12, 13})));
  // The stall: held upside down overhead, the legs swaying from tick 21.
  r.Add(Row(14, 14, Op::kCounter, M, 1, 281, 281, 8));
  // Leaves the stall on its first tick, so 220 misses the steering at 16, 21 and 26 and gets a
  // kDirect of its own at 100. 218 and 221 get the one at 16, the full stall gets three.
  r.Add(MemberRow(220, 14, 14, Op::kSetTick, M, 100));
  r.Pose(14, 30, M, 263, 2);
  r.Pose(14, 20, V, 264, 2);
  r.Pose(21, 30, V, 264, 4);
  r.Add(Row(14, 30, Op::kFaceMover, V));
  r.Add(Row(14, 30, Op::kVictimX, V, -5));
  r.Add(Row(14, 30, Op::kLift, V, 1, 0, 0, 0, 0, kByScale));
  r.Add(Row(21, 30, Op::kLimbOffset, V, 35, 0, 0, 0, Limbs({4, 6})));
  r.Add(Row(21, 30, Op::kLimbOffset, V, 70, 0, 0, 0, Limbs({5, 7})));
  r.Add(Row(15, 15, Op::kStepSound, M, 0.5));
  r.Add(Row(16, 16, Op::kDirect, M, -1));
  r.Add(Row(21, 21, Op::kDirect, M, -1));
  r.Add(Row(26, 26, Op::kDirect, M, -1));
  // These depth rows reach across the jump to 100 and on to 108, so the stall and the finish are
  // drawn alike whichever tick the member leaves from.
  r.Add(Row(14, 108, Op::kDepth, V, -1));
  r.Add(Row(14, 108, Op::kLimbZ, M, 4000, 0, 0, 0, Limbs({8, 9, 12, 13})));
  r.Add(Row(14, 108, Op::kLimbZ, M, -2000, 0, 0, 0, Limbs({10, 11})));
  r.Add(Row(14, 108, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({3, 9, 10})));
  r.Each({218, 221}, Row(18, 18, Op::kSetTick, M, 100));
  r.Add(Row(30, 30, Op::kSetTick, M, 100));
  // The partner of a double team lifts alongside (the other members leave it to the shared
  // rule of double teams).
  r.Add(Row(0, 108, Op::kSameFacing, P));
  r.Add(Row(0, 108, Op::kDepth, P, -1));
  // The partner's windows copy those of the lift (0 to 4, 5 to 10, 11 to 13, 14 to 30), so a
  // change to the mover's timing must be made here too.
  r.Pose(0, 4, P, 344, 3);
  r.Pose(5, 10, P, 345, 3);
  r.Pose(11, 13, P, 346, 2);
  r.Pose(14, 30, P, 347, 2);
  r.Add(Row(0, 30, Op::kVictimX, P, 40));
  // Tick 100: the last counters, then the members leave for their finishes.
  r.Add(MemberRow(220, 100, 100, Op::kDirect, M, -1));
  r.Add(Row(100, 100, Op::kCounter, M, 1, 265, 265, 8));
  r.Add(Row(100, 100, Op::kCounter, M, 0, 231, 231, 6));
  // Names the same move as the counter just above it and belongs directly after that row.
  r.Add(Row(100, 100, Op::kAfterCounter, M, 1, 231, 231));
  r.Add(Row(100, 100, Op::kCounter, M, 1, 345, 345, 11));
  r.Add(MemberRow(233, 100, 100, Op::kTurnRound, M));
  r.Add(MemberRow(233, 100, 100, Op::kContinueAs, M, 211, 13));
  r.Add(MemberRow(234, 100, 100, Op::kContinueAs, M, 225, 14));
  r.Add(MemberRow(235, 100, 100, Op::kContinueAs, M, 226, 21));
  r.Add(MemberRow(236, 100, 100, Op::kContinueAs, M, 227, 24));
  // Enters 215 at tick 19, so the counters of that tick and the steering at 20 are still ahead.
  // 257 enters 214 in the same way and needs no kDirect here either.
  r.Add(MemberRow(237, 100, 100, Op::kContinueAs, M, 215, 19));
  r.Add(MemberRow(240, 100, 100, Op::kTurnRound, M));
  r.Add(MemberRow(240, 100, 100, Op::kContinueAs, M, 231, 6));
  r.Add(MemberRow(243, 100, 100, Op::kDirect, M, 1));
  r.Add(MemberRow(243, 100, 100, Op::kContinueAs, M, 229, 6));
  r.Add(MemberRow(257, 100, 100, Op::kContinueAs, M, 214, 19));
  r.Add(MemberRow(258, 100, 100, Op::kDirect, M, 1));
  // Enters 213 at 23, beyond its turn and its steering at 20. That is why the row above steers 258
  // before it leaves.
  r.Add(MemberRow(258, 100, 100, Op::kContinueAs, M, 213, 23));
  r.Add(MemberRow(259, 100, 100, Op::kTurnRound, M));
  r.Add(MemberRow(259, 100, 100, Op::kContinueAs, M, 228, 27));
  r.Add(MemberRow(277, 100, 100, Op::kContinueAs, M, 264, 6));
  r.Add(MemberRow(322, 100, 100, Op::kTakeFacing, M));
  r.Add(MemberRow(322, 100, 100, Op::kContinueAs, M, 319, 6));
  r.Add(MemberRow(327, 100, 100, Op::kTakeFacing, M));
  r.Add(MemberRow(327, 100, 100, Op::kContinueAs, M, 324, 19));
  r.Add(MemberRow(349, 100, 100, Op::kContinueAs, M, 341, 4));

  // 218-220: the mover falls back with the victim, who lands on its back behind it; both go
  // down, and a partner with them.
  r.Each(kSuplexes, {100, 103, Op::kPose, M, 265});
  // Written apart from the poses because the blend speed holds for the whole fall while the pose
  // changes at 104; one row does where Pose would need two.
  r.Each(kSuplexes, {100, 108, Op::kTransition, M, 3});
  // The decimal point matters: -20.0 / 3 is about -6.67, and nine ticks from 100 to 108 come to
  // -60. Integer division would give -6 and a total of -54.
  r.Each(kSuplexes, {100, 108, Op::kForward, M, -20.0 / 3});
  r.Each(kSuplexes, {100, 103, Op::kPose, V, 264});
  r.Each(kSuplexes, {100, 108, Op::kTransition, V, 3});
  r.Each(kSuplexes, {100, 108, Op::kFaceMover, V});
  r.Each({218, 219}, Row(100, 103, Op::kVictimX, V, -0.6, 0, 0, 0, 0, kByScale));
  r.Add(MemberRow(220, 100, 103, Op::kVictimX, V, -0.6, 2, 0, 0, 0, kByScale));
  r.Each(kSuplexes, {100, 103, Op::kLift, V, 0.8, 0, 0, 0, 0, kByScale});
  r.Each(kSuplexes, {100, 103, Op::kLimbOffset, V, 30, 0, 0, 0, Limbs({1})});
  r.Each({218, 219}, Row(100, 101, Op::kLimbOffset, V, 10, 0, 0, 0, Limbs({2})));
  // 220 comes straight from the lift and has its own values here: 40 for limb 2 against 10 for the
  // others, and an extra argument on its distance row. It also has no kThrowOut at 101, leaving it
  // the one at 105.
  r.Add(MemberRow(220, 100, 101, Op::kLimbOffset, V, 40, 0, 0, 0, Limbs({2})));
  r.Each({218, 220}, Row(100, 103, Op::kLimbOffset, V, 35, 0, 0, 0, Limbs({4, 6})));
  r.Each({218, 220}, Row(100, 103, Op::kLimbOffset, V, 70, 0, 0, 0, Limbs({5, 7})));
  r.Each({218, 219}, Row(101, 101, Op::kThrowOut, M, -1, 80));
  r.Each(kSuplexes, {104, 108, Op::kPose, M, 266});
  r.Each(kSuplexes, {104, 108, Op::kPose, V, 267});
  r.Each(kSuplexes, {104, 108, Op::kVictimX, V, -1, 0, 0, 0, 0, kByScale});
  r.Each(kSuplexes, {102, 107, Op::kSmashes, V, 1, 1});
  r.Each(kSuplexes, {105, 105, Op::kThrowOut, M, -1, 80});
  r.Each(kSuplexes, {106, 106, Op::kImpact, M, 1, 6, 2, 8});
  r.Each(kSuplexes, {107, 107, Op::kSeamless, M, 429, 4, 1});
  r.Each(kSuplexes, {100, 103, Op::kPose, P, 348});
  r.Each(kSuplexes, {100, 103, Op::kVictimX, P, 30});
  r.Each(kSuplexes, {104, 108, Op::kPose, P, 349});
  r.Each(kSuplexes, {104, 108, Op::kVictimX, P, 10});
  r.Each(kSuplexes, {100, 108, Op::kTransition, P, 3});
  // The signs of the nudges follow the depth row: the victim had depth -1 and is nudged by -1, the
  // mover by 1. The German suplex has depth 1 and reverses both.
  r.Each(kSuplexes, {108, 108, Op::kNudgeY, V, -1});
  r.Each(kSuplexes, {108, 108, Op::kBounce, V, 10});
  r.Each(kSuplexes, {108, 108, Op::kLift, V, -20});
  r.Each(kSuplexes, {108, 108, Op::kStagger, V, -20});
  r.Each(kSuplexes, {108, 108, Op::kBackFall, V});
  r.Each(kSuplexes, {108, 108, Op::kState, P, 68, 0, 3});
  r.Each(kSuplexes, {108, 108, Op::kNudgeY, P, -1});
  r.Each(kSuplexes, {108, 108, Op::kBounce, P, 5});
  // Comes after the partner's own closing rows, so its state, nudge and bounce are set before it
  // is dropped.
  r.Each(kSuplexes, {108, 108, Op::kDropPartner, M});
  r.Each(kSuplexes, {108, 108, Op::kNudgeY, M, 1});
  r.Each(kSuplexes, {108, 108, Op::kBounce, M, 5});
  r.Each(kSuplexes, {108, 108, Op::kState, M, 68, 0, 3});

  // 221, 222: the mover falls back and drives the victim down head first behind it.
  r.Each(kBrainbusters, {100, 103, Op::kPose, M, 265});
  r.Each(kBrainbusters, {100, 112, Op::kTransition, M, 3});
  r.Each(kBrainbusters, {100, 108, Op::kForward, M, -20.0 / 3});
  r.Each(kBrainbusters, {100, 103, Op::kLimbOffset, M, 15, 0, 0, 0, Limbs({8})});
  r.Each(kBrainbusters, {100, 103, Op::kPose, V, 264});
  r.Each(kBrainbusters, {100, 112, Op::kTransition, V, 3});
  r.Each(kBrainbusters, {100, 112, Op::kFaceMover, V});
  r.Each(kBrainbusters, {100, 103, Op::kVictimX, V, -0.4, 0, 0, 0, 0, kByScale});
  r.Each(kBrainbusters, {100, 103, Op::kLift, V, 1, 0, 0, 0, 0, kByScale});
  r.Each(kBrainbusters, {101, 101, Op::kThrowOut, M, -1, 80});
  r.Each(kBrainbusters, {104, 108, Op::kPose, M, 270});
  r.Each(kBrainbusters, {104, 108, Op::kPose, V, 271});
  r.Each(kBrainbusters, {104, 108, Op::kVictimX, V, -0.65, 0, 0, 0, 0, kByScale});
  r.Each(kBrainbusters, {104, 109, Op::kSmashes, V, 3, 1});
  r.Each(kBrainbusters, {105, 105, Op::kThrowOut, M, -1, 80});
  r.Each(kBrainbusters, {106, 106, Op::kImpact, M, 2, 8, 2});
  r.Each(kBrainbusters, {108, 108, Op::kBounce, M, 5});
  r.Each(kBrainbusters, {108, 108, Op::kBounce, V, 10});
  // The shared depth rows still apply up to 108, so on 104 to 108 two sets name the same limbs.
  // These stand later in the table, and the rows with 0 take back what the shared ones had raised,
  // such as the victim's head. Moving them above the shared rows would undo that.
  r.Each(kBrainbusters, {104, 112, Op::kLimbZ, M, 0, 0, 0, 0, Limbs({8, 9, 10})});
  r.Each(kBrainbusters, {104, 112, Op::kLimbZ, M, -2000, 0, 0, 0, Limbs({11})});
  r.Each(kBrainbusters, {104, 112, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({12, 13})});
  r.Each(kBrainbusters, {104, 112, Op::kLimbZ, V, 0, 0, 0, 0, Limbs({3, 9, 10})});
  r.Each(kBrainbusters, {104, 112, Op::kDepth, V, -1});
  r.Each(kBrainbusters, {109, 112, Op::kPose, M, 84});
  r.Each(kBrainbusters, {109, 112, Op::kPose, V, 55});
  r.Each(kBrainbusters, {109, 112, Op::kVictimX, V, -0.85, 0, 0, 0, 0, kByScale});
  r.Each(kBrainbusters, {112, 112, Op::kState, V, 52});
  r.Each(kBrainbusters, {112, 112, Op::kStagger, V, 25, 0, 0, 0, 0, kOwnFacing});
  r.Each(kBrainbusters, {112, 112, Op::kNudgeY, V, -1});
  r.Each(kBrainbusters, {112, 112, Op::kLetGo, M});
  r.Each(kBrainbusters, {112, 112, Op::kStagger, M, 0});
  r.Each(kBrainbusters, {112, 112, Op::kNudgeY, M, 1});
  r.Each(kBrainbusters, {112, 112, Op::kState, M, 90});
  return r;
}
constexpr auto kSuplex = BuildSuplex();

// --- 223 "German Suplex": from behind, the victim is lifted and thrown back over the mover's
// head; both land on their backs.
constexpr int kGermanIds[] = {223};

// A single member, so no row names one. The grip runs to 12, the lift from 13 to 16 and the throw
// from 17, with the release of both gathered on tick 22.
constexpr auto BuildGerman() {
  SheetRows<80> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  // Poses start at 3, so the move is brought there at once. The next row takes a running victim on
  // to 9, past the step sound at 5 and the rear counter list at 8.
  r.Add(Row(E, 2, Op::kMinTick, M, 3, 0, 0, 0, 0, kNR));
  r.Add(Row(E, 8, Op::kMinTick, M, 9, 0, 0, 0, 0, kRunUpOnly | kNR));
  r.Add(Row(E, F, Op::kDepth, V, 1));
  r.Add(Row(E, F, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({8, 9, 10})));
  r.Add(Row(E, F, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({8, 9, 10})));
  r.Add(Row(E, F, Op::kLimbZ, V, -2000, 0, 0, 0, Limbs({11, 12, 13})));
  r.Add(Row(3, 22, Op::kSameFacing, V));
  r.Pose(3, 5, M, 281, 3);
  r.Pose(3, 5, V, 282, 3);
  r.Add(Row(3, 5, Op::kVictimX, V, 35));
  r.Add(Row(5, 5, Op::kStepSound, M, 0.5));
  r.Pose(6, 8, M, 283, 3);
  r.Pose(6, 8, V, 284, 3);
  r.Add(Row(6, 12, Op::kVictimX, V, 25));
  r.Add(Row(8, 8, Op::kCounterList, M, kRearList));
  r.Pose(9, 12, M, 285, 3);
  r.Pose(9, 12, V, 286, 3);
  r.Add(Row(12, 12, Op::kCounter, M, 1, 268, 268, 4));
  r.Pose(13, 16, M, 287, 3);
  r.Add(Row(13, 16, Op::kForward, M, -3));
  r.Add(Row(13, 16, Op::kLift, M, 20));
  r.Pose(13, 16, V, 288, 3);
  r.Add(Row(13, 16, Op::kVictimX, V, 5));
  r.Add(Row(13, 16, Op::kLift, V, 0.35, 0, 0, 0, 0, kByScale));
  // As in the Samoan Drop, the flat 20 equals the mover's lift and the scaled row adds the
  // victim's own height.
  r.Add(Row(13, 16, Op::kLift, V, 20));
  r.Add(Row(15, 15, Op::kReversal, M, 2));
  r.Add(Row(15, 15, Op::kBreak, M, 0, 2));
  r.Add(Row(15, 15, Op::kCounter, M, 0, 231, 231, 6));
  r.Pose(17, 22, M, 289, 3);
  r.Add(Row(17, 20, Op::kForward, M, -5));
  r.Pose(17, 22, V, 290, 3);
  // Ends at 21, one tick before the release, so the victim is no longer placed against the mover
  // when its closing rows act.
  r.Add(Row(17, 21, Op::kVictimX, V, -60));
  r.Add(Row(17, 18, Op::kLift, V, 0.3, 0, 0, 0, 0, kByScale));
  r.Add(Row(17, 19, Op::kLimbOffset, V, -80, 0, 0, 0, Limbs({4, 6})));
  r.Add(Row(17, 19, Op::kLimbOffset, V, 80, 0, 0, 0, Limbs({5, 7})));
  r.Add(Row(17, 17, Op::kThrowOut, M, -1, 80, 81));
  r.Add(Row(17, 20, Op::kSmashes, V, 3, 1));
  r.Add(Row(18, 18, Op::kImpact, M, 1, 8, 2));
  r.Add(Row(20, 20, Op::kBounce, M, 5));
  r.Add(Row(20, 20, Op::kBounce, V, 10));
  r.Add(Row(22, 22, Op::kReleaseAnim, M, 68));
  r.Add(Row(22, 22, Op::kReleaseAnim, V, 50));
  r.Add(Row(22, 22, Op::kNudgeY, V, 1));
  r.Add(Row(22, 22, Op::kStagger, V, -100));
  r.Add(Row(22, 22, Op::kState, V, 50, 4));
  r.Add(Row(22, 22, Op::kLetGo, M));
  r.Add(Row(22, 22, Op::kNudgeY, M, -1));
  r.Add(Row(22, 22, Op::kStagger, M, 0));
  r.Add(Row(22, 22, Op::kState, M, 68, 0, 3));
  return r;
}
constexpr auto kGerman = BuildGerman();

// --- 224 "Sleeper Hold": from behind, a choke held until the victim kicks out or the mover lets
// go; now and then the mover takes it down into a ground hold.
constexpr int kSleeperIds[] = {224};

// The opening runs from 0 to 8, tick 9 jumps to 100, and from 101 the rows are open-ended. The
// hold therefore has no closing tick in this table; it ends through the rows that act during it.
constexpr auto BuildSleeper() {
  SheetRows<50> r;
  r.Add(Row(E, F, Op::kDepth, V, 1));
  r.Add(Row(E, F, Op::kLimbZ, M, 3000, 0, 0, 0, Limbs({8, 9, 10})));
  r.Add(Row(5, F, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({12, 13})));
  r.Pose(0, 2, M, 137, 3);
  r.Pose(0, 2, V, 234, 3);
  r.Add(Row(0, 2, Op::kSameFacing, V));
  r.Add(Row(0, 2, Op::kVictimX, V, 30));
  r.Pose(3, 8, M, 291, 3);
  // The last field names the move the mover came from. Coming from one of these three holds, the
  // blend is 4 instead of 3; these rows must stay after the general one so that their value is the
  // later one.
  for (const int ground : {414, 430, 431})
    r.Add({3, 8, Op::kTransition, M, 4, 0, 0, 0, 0, 0, 0, ground});
  r.Add(Row(3, 8, Op::kPose, V, 292));
  r.Add(Row(3, 8, Op::kTransition, V, 3));
  for (const int ground : {414, 430, 431})
    r.Add({3, 8, Op::kTransition, V, 4, 0, 0, 0, 0, 0, 0, ground});
  r.Add(Row(3, 8, Op::kSameFacing, V));
  r.Add(Row(3, 8, Op::kVictimX, V, 25));
  r.Add(Row(3, 3, Op::kStepSound, M, 0.5));
  r.Add(Row(3, 8, Op::kWrench, V, 1));
  r.Add(Row(3, 8, Op::kReleaseAnim, M, 0));
  r.Add(Row(3, 8, Op::kReleaseAnim, V, 0));
  r.Add(Row(9, 9, Op::kSetTick, M, 100));
  // The hold: the victim creeps toward where it wants to go and the mover follows.
  r.Add({101, F, Op::kHold, M, 0.2, 5, 1, -1, 1});
  // Poses go in pairs by phase, 291 with 292 and 293 with 294, so the flags on the mover's and the
  // victim's rows must agree or the grip comes apart.
  r.Add(Row(101, F, Op::kPose, M, 291, 0, 0, 0, 0, kPhasePlus));
  r.Add(Row(101, F, Op::kPose, V, 292, 0, 0, 0, 0, kPhasePlus));
  r.Add(Row(101, F, Op::kPose, M, 293, 0, 0, 0, 0, kPhaseMinus));
  r.Add(Row(101, F, Op::kPose, V, 294, 0, 0, 0, 0, kPhaseMinus));
  r.Add(Row(101, F, Op::kToVictimY, M));
  // The roles are reversed from the opening. There the victim was placed 25 in front of the mover;
  // here the mover is placed 25 behind the victim, which is the one that moves.
  r.Add(Row(101, F, Op::kToVictim, M, -25));
  r.Add(Row(101, F, Op::kCounterList, M, kRearList, 0, 5));
  // 414 and 431 are also among the moves that get the slower figure at tick 3, so a hold regained
  // from the ground blends with 4.
  r.Add(Row(101, F, Op::kRareMorph, M, 414, 431));
  return r;
}
constexpr auto kSleeper = BuildSleeper();

// The number equals the last tick the family's rows name: 38 from 213, 112 from the brainbusters,
// and 101 for the sleeper, whose hold starts there and stays open. Lengthening a finish means
// raising it. Order counts as well: a move handed to a later sheet runs in the same pass, as 260
// does into the suplexes, while 237, 257 and 258 go back to the carry and wait for the next pass.
constexpr MoveSheet kSheets[] = {
    {kCarryIds, 38, kCarry.Span()},      {kDragIds, 19, kDrag.Span()},
    {kSuplexIds, 112, kSuplex.Span()},   {kGermanIds, 22, kGerman.Span()},
    {kSleeperIds, 101, kSleeper.Span()},
};

}  // namespace

// The one name visible outside this file. The span stays valid for the whole program, since the
// array and the tables behind it have static storage.
std::span<const MoveSheet> CarrySheets() { return kSheets; }
