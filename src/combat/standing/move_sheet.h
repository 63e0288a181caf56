// A two-person move as data: the rows of its sheet, each a tick window of the mover and one thing
// done in every pass whose tick lies in it — a pose, an offset, a lift, a sound, a roll of the
// kit, the release. One engine (move_engine.cpp) reads every sheet; a new move is new rows.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

// S is the mover's scale, s the victim's. What a row does. "Who" is the mover or the victim (the
// victim of the pass: read once, so a row for it acts on nobody once the link had ended before the
// pass).
enum class Op : std::uint8_t {
  kPose,          // pAnimFrame a
  kTransition,    // pTransition a
  kCountdown,     // pTransition a - tick, at least b
  kForward,       // x += a x the mover's facing (kOwnFacing: own facing; kByScale: a x S / 100)
  kVictimX,       // victim x eases to mover x + (a + c x (S - s)) x facing (kByScale: a x S),
                  // at its transition (b > 0: at b)
  kFaceMover,     // victim faces the mover
  kSameFacing,    // victim faces the mover's way
  kTurnRound,     // who's facing flips
  kDepth,         // victim drawn at the mover's depth + a
  kLimbZ,         // pLimbZ of the limbs = a
  kLimbOffset,    // pLimbOffsetA of the limbs += a + c x (S - s)
  kLift,          // pOffsetY -= a + b x S + c x s, + (S - s) for d 2, + its excess for d 1
                  // (kBySquares: a x S x S / s; kByScale a x S; kBySizes a x S x s / 100;
                  // kSmallerVictim a x (S - s) for a smaller victim, else nothing)
  kCarry,         // victim's y = the mover's; it passes through items
  kNudgeY,        // y += a
  kMinTick,       // a tick below a becomes a
  kStepSound,     // StepSound(who, volume below a)
  kSwingSound,    // sSwing at who, volume a (b > 0: random below b)
  kStagger,       // pStagger = own x + a x the mover's facing (kOwnFacing: its own), + a whole
                  // int(random x 2b - b)
  kBounce,        // landing bounce of height a
  kBackFall,      // victim: SellBackFall, then the link is cleared
  kRunOff,        // victim: runs 20-120 ticks toward 500 px ahead of itself; link cleared
  kSlip,          // RiskSlip(who)
  kStance,        // mover: stance (pose a when a > 0)
  kContinueAs,    // mover: ChangeAnim(a), tick b; the link stays
  kReversal,      // RiskReversal(a)
  kCounter,       // RiskCounter(a, Rnd(b, c), d)
  kBreak,         // BreakMove(a, b)
  kThrowOut,      // MoveThrowOuts(a, fall b; or c, with equal chance, when c > 0)
  kImpact,        // MoveImpact(a, b, c), at level d instead when the mover has a partner
  kSeamless,      // SeamlessHold(a, b, c)
  kDirect,        // DirectMove(a)
  kSmashes,       // FindSmashes(who, a, b); the victim's body only while it is held
  kCounterList,   // the counter list a (kRear... below), direction b for the leaps; c > 0: only
                  // on a uniform 0-99 of at most c
  kHold,          // HoldEffects(a travel, b transition, c power, d tapper, weapon = limbs)
  kWrench,        // victim: pStretched a, pStretchTim 0 (a hold's set-up)
  kRelease,       // pReleaseAnim: mover a, victim b
  kSnap,          // SharpTransition of the limbs to pose a
  kLimbFrame,     // pLimbFrame of the limbs = a
  kFallSound,     // sFall at who, volume a
  kChance,        // the next c rows run only on int(random x a) <= b, and only while linked
  kFrontFall,     // victim: SellFrontFall, then the link is cleared
  kFallInto,      // victim: state a from tick b, then the link is cleared
  kSwapState,     // who: state a becomes state b (tick 0)
  kHurtTim,       // pHurtTim = a
  kNoBalance,     // pHP = 0
  kEndIn,         // mover: the state a of the animation engine (below 200), from tick b
  kSetTick,       // the mover's tick = a; later rows of the pass see it
  kState,         // who: ChangeAnim(a) at tick b, or d at 0 on a coin when d > 0; pHurtTim c if > 0
  kLetGo,         // the link is cleared; one still held stands
  kLean,          // pSellA = a
  kSharp,         // the limbs snap to who's pose (SharpTransition)
  kOnMoverLevel,  // victim: the mover's platform, and its old place the mover's, as if arrived
  kToVictim,      // mover x eases to the victim's x + (a + c x s) x facing (kOwnFacing: the
                  // victim's), at b
  kToVictimY,     // mover y = the victim's (a hold follows the victim's drift); a > 0: moves a
                  // of the way to it
  kMid,           // both ease about their midpoint: mover to mid + a x facing, victim to mid - a
  kTakeFacing,    // mover takes the victim's facing
  kHipsToBase,    // victim's pOffsetY back to its base, dropping this pass's lifts
  kAfterCounter,  // a victim now moving the mover in a move from b to c: a 1 it turns round,
                  // 2 the mover takes its facing, 3 the mover turns round
  kReleaseAnim,   // who's pReleaseAnim = a
  kRareMorph,     // on Rnd(0, 1000) <= 1 the mover goes to a (with a fall sound 0.25), on = 2 to b
  kDropPartner,   // the double team is over: the mover's partner is let go
  kEaseY,         // who's y moves a of the way to the mover's; it passes through items
  kFaceAgainst,   // mover: faces opposite to the victim's facing
  kSell,          // who's lying pose pSell = a
  kAngles,        // who's live angles of the limbs set at once to pose a's (plus their offsets)
  kPainCry,       // PainSound(who, volume a)
  kHoldTurn,      // one draw of int(random x 1000) while linked, not in the preview: 0 or 1 the
                  // mover goes on as a at tick b, 2 as c at 0, 3 as d at 0 (none when 0); each
                  // turn with the victim's step sound at 0.5
  kMorphInto,     // on Rnd(0, 1000) <= 1 while linked, not in the preview, the mover's state
                  // becomes a as it stands (no ChangeAnim: its tick and pOldAnim stay), with its
                  // step sound below 0.5
  kContest,       // the test of strength's swap: a uniform 0-99 d; on d <= a, or when the mover
                  // came from anywhere but the clinch, RiskCounter(b, this move, 0); the next c
                  // rows run only on a value in hand (that roll's draw when it rolled, else d) of
                  // at most a
  kFuel,          // who's pFuel -= a
  kCycle,         // the end of a cycle: the victim's stings reset, and the tick becomes a; on a
                  // draw of Rnd(0, 2) other than 1 or 2 it becomes b instead (the ending rows)
};

// The partner is the mover's double-team partner (pGrappleAssist), when it has one.
enum Side : std::uint8_t { kMover, kVictim, kPartner };

// Row conditions.
enum : std::uint16_t {
  kNotReversing = 1,       // skipped while the victim reverses the move
  kNotPreview = 2,         // skipped in the editor's move preview
  kOnlyRewind = 4,         // only while the victim reverses or in the preview
  kOwnFacing = 8,          // kForward in the person's own facing
  kByScale = 16,           // kForward, kLift and kVictimX scaled by the mover's scale
  kBySquares = 32,         // kLift scaled by S x S / s
  kRunUpOnly = 64,         // only while the victim has run-up momentum
  kNoRunUp = 128,          // only while it has none
  kHeldBack = 256,         // only while the victim pushes against a wall or an item
  kNotHeldBack = 512,      // only while it does not
  kPhasePlus = 1024,       // only while the victim's hold phase is positive
  kPhaseMinus = 2048,      // only while it is negative
  kNotFlyer = 4096,        // only when the victim was not caught out of a flying attack
  kBySizes = 8192,         // kLift scaled by S x s / 100
  kSmallerVictim = 16384,  // kLift by (S - s) x a, only for a victim smaller than the mover
  kAfterChain = 32768,     // still made in a pass after the mover has chained on (at its tick)
};

// The counter lists a sheet may call.
inline constexpr int kRearList = 1, kBackList = 2, kBuriedHeadList = 3, kLowHeadList = 4,
                     kLeapList = 5;

struct Step {
  int from, to;  // the mover's tick window, inclusive
  Op op;
  Side who = kMover;
  double a = 0, b = 0, c = 0, d = 0;
  std::uint16_t limbs = 0;  // bit L for limb L
  std::uint16_t when = 0;   // the conditions above
  int only = 0;             // the one move id this row serves (0 every id of the sheet)
  int came = 0;             // the mover's pOldAnim must be this (negative: must not be -came)
  bool (*test)(int mover, int victim) = nullptr;  // the row runs only when this holds
};

// Limb masks: Limbs(9, 10) is the right forearm and hand.
constexpr std::uint16_t Limbs(std::initializer_list<int> limbs) {
  std::uint16_t mask = 0;
  for (const int l : limbs) mask = static_cast<std::uint16_t>(mask | (1u << l));
  return mask;
}

inline constexpr int kEveryTick = -1000;  // "every pass": a window from here ...
inline constexpr int kForever = 1000;     // ... to here

struct MoveSheet {
  std::span<const int> ids;  // the move ids this sheet tells (a family shares one)
  int last;                  // the last tick the sheet reaches on its own
  std::span<const Step> steps;
};

// Each family of moves keeps its sheets in a file of its own; move_sheets.cpp lists the families.
std::span<const MoveSheet> ThrowSheets();  // the Irish whip and the Body Slam
// The shoulder carries, the Drag, the suplex lifts, the German suplex and the sleeper hold.
std::span<const MoveSheet> CarrySheets();
// The powerbomb and press lifts, the Powerslam and the two facebusters.
std::span<const MoveSheet> PowerbombSheets();
std::span<const MoveSheet> SuplexSheets();  // the rear waist-lock family, DDTs, front suplexes
std::span<const MoveSheet> HoldSheets();    // the headlock, bulldog, abdominal stretch, bear hug
// The leaps onto the victim, the Collar Bone Slam and the choke lifts.
std::span<const MoveSheet> LeapSheets();
// The backbreaker finish, the tackles and leg takedowns, the presses and the roll-ups.
std::span<const MoveSheet> TakedownSheets();
// The holds from behind, the nelson and tiger throws, the underhooks, snapmare and tombstones.
std::span<const MoveSheet> NelsonSheets();
// The rear grip, the side slam, the leap from behind, the bent-over lift, the Test Of Strength
// and the Burning Hammer.
std::span<const MoveSheet> ReverseSheets();
// The gutwrench lifts, the Backslide, the neckbreakers and the Falling Clothesline.
std::span<const MoveSheet> GutwrenchSheets();
// The jumping, flipping and sweeping moves and the Brontax Smash.
std::span<const MoveSheet> JumpingSheets();

// Every sheet of the catalogue.
std::span<const MoveSheet> MoveSheets();
// The sheet that tells the move, or null.
const MoveSheet* SheetOf(int move);
