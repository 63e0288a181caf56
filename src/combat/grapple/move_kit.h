// The kit every two-person move uses: the link between mover and victim, starting a move, the
// choice at the clinch and at a grounded victim, double teams, the escape, reversal, counter and
// break rolls, the damage of a move, throw-outs, the counter lists, holds and their release.
//
// The link lives in the person tables (bodies/player.h): the mover's pGrappling names the
// victim, the victim's pGrappler the mover, and the victim is in state -1 while linked. Every
// operation that acts on a running move takes the victim from the mover's link and does nothing
// once the link has ended, so a script whose victim is gone keeps running harmlessly.
#pragma once

#include <string>

inline constexpr int kMovedByOther = -1;  // the victim's state while a mover poses it
inline constexpr int kClinch = 201;
inline constexpr int kStaggerState = 60;

// The person the mover moves, or 0 when the link has ended (or the mover is no person).
int VictimOf(int mover);
// Clears the link of mover and victim both ways (either may be 0).
void ClearLink(int mover, int victim);
// "P3" for the log.
std::string Who(int person);

// --- Starting and choosing.

// Links the pair and starts the move at the start tick; the victim is put into -1. An earlier
// link of either person to a third one is let go first, so nobody is stranded in -1.
void ExecuteMove(int mover, int victim, int move, int startTick);
// The choice at the clinch, once per clinch tick: a move, an escape or letting go.
void TriggerMoves(int mover, int victim);
// The choice at a grounded victim's head (end 1) or legs (end 2).
void TriggerGroundMoves(int mover, int victim, int end);
// A friend of the mover (or enemy of the victim) joining the grab, or 0.
int FindAssistance(int mover, int victim);
// An enemy beside the victim taken in the same move, or 0.
int FindDoubleVictim(int mover, int victim);
// Turns the mover toward (+1) or away from (-1) its walk target, swinging the victim round.
void DirectMove(int mover, int victim, int direction);
// May chain the move into another (as a rule a ground hold) at the start tick.
void SeamlessHold(int mover, int victim, int move, int startTick, int chance);
bool MoveInArsenal(int character, int move);
// The ten standing holds.
bool StandingHold(int move);

// --- Rolls. Each succeeds when its draw is small; the die grows with the mover's edge.

// The escape die: the mover's whole average of Power, Defence and Speed minus half the victim's,
// at least 10; logged.
int GetReversalChance(int mover, int victim);
void RiskReversal(int mover, int victim, int risk);
// The draw made (0 up), or -1 when no roll was made; the roles turn round on success.
int RiskCounter(int mover, int victim, int risk, int counterMove, int startTick);
void BreakMove(int mover, int victim, int style, int risk);
// style -1 heavy fall only, 0 high impact, 1 low impact with a fall, 2 head, 3 bending.
void MoveImpact(int mover, int victim, int style, double level, double weapon);
void MoveThrowOuts(int mover, int victim, int direction, int fall);
void CounterStatEffects(int loser, int winner);
void RiskRearCounters(int mover, int victim);
void RiskBackMoves(int mover, int victim);
void RiskBuriedHeadCounters(int mover, int victim);
void RiskLowHeadMoves(int mover, int victim);
void RiskLeapCounters(int mover, int victim, int direction);

// --- Holds.

// One tick of a submission hold (the hold's tick from 101 on).
void HoldEffects(int mover, int victim, double travel, int transition, int power, int tapper,
                 int weapon);
// The release roll of a hold: the victim kicks out, or the mover lets go.
void ReleaseHold(int mover, int victim, int risk);

// Which roll of the kit asks for a draw.
enum class MoveRoll {
  kEscape,        // the clinch's escape, Rnd(0, die)
  kGroundEscape,  // the ground grapple's escape and counters, round(random x die)
  kReversal,      // Rnd(0, die)
  kCounter,       // int(random x die)
  kBreak,         // Rnd(0, die)
  kSubmission,    // Rnd(0, die)
  kKickOut,       // Rnd(0, die)
  kThrowOut,      // the two coins of a throw-out
  kSheetChance,   // a sheet's own chance of a turn or of counter rolls, int(random x die)
};
// Where the rolls take their draws. Null (the default) is the random source; tests put a fixed
// answer here to force every roll to fail, or a reversal to succeed, at a chosen tick. A hook
// that returns a negative value leaves that draw to the random source.
using MoveRollDraw = int (*)(MoveRoll roll, int die);
inline MoveRollDraw moveRollDraw = nullptr;

// The draw of a roll: the hook's answer when it gives one, else `fromSource`.
inline int RollDraw(MoveRoll roll, int die, int fromSource) {
  if (moveRollDraw != nullptr) {
    const int forced = moveRollDraw(roll, die);
    if (forced >= 0) return forced;
  }
  return fromSource;
}
