// The ground moves (states 400-437): the ground grab of a lying person, the approach, the holds
// at the head and the legs with their drags, the release states, the drag-ups into the clinch,
// the slingshot and the ground strikes, and the submission holds. Only the mover has a script;
// the victim is in -1 and posed by it.
#pragma once

#include <span>

// Ids of the ground game that code or tests name.
inline constexpr int kGroundGrab = 400, kGroundApproach = 401, kHeadHold = 402, kLegHold = 403;
inline constexpr int kLetGo = 404, kRiseFromHold = 405;
inline constexpr int kDragUpByHead = 410, kDragUpByFeet = 411;
inline constexpr int kSharpshooter = 412, kMountedPunches = 424, kChokeHold = 425;
inline constexpr int kArmBar = 427, kSlingshot = 433, kGroinStomp = 434, kGroinKick = 435;
inline constexpr int kHeadSnap = 436, kBrontaxSmash = 437;

// One call of the ground states of the person: each state's block in ascending order; a change
// to a higher id runs that block in the same call, a lower one on the next.
void GroundScripts(int person);
// True for the ground ids with a script of their own.
bool GroundMoveHasScript(int move);

// Shared by the ground scripts: a person the user drives (not mind-controlled), and a pose with
// its blend speed.
bool UserDriven(int person);
void SetPose(int person, int pose, int transition);
// The pain of a ground strike or a mounted punch: Power less half the Defence, times the pain
// option, whole at each step. Defence above twice Power makes it negative, and the blow heals.
double GroundStrikePain(int mover, int victim);

// --- The holds (412-432), run by one frame from their tables.

bool GroundHold(int move);
// A victim that kicks out of a ground hold throws the holder off: the holder's stagger point,
// which its release states glide toward, is set clear of the victim's body (its own x when the
// two do not overlap), so it does not lie or sit across the victim.
void ThrowOff(int mover, int victim);
// One pass of the hold block of the mover's state; the victim of the pass (0 once let go).
void GroundHoldBlock(int mover, int victim);

// A morph of a hold: on the roll's draw `value` (of the hold's own draw) it turns into `target`.
struct HoldMorph {
  int low, high;  // the draw values that take it
  int target;
  int tick;     // kSameTick keeps the hold's tick; else the target's start tick
  int sound;    // 0 none, 1 the victim's step sound, 2 the mover's
  bool direct;  // the state is set directly (the tick and the state before are kept)
};
inline constexpr int kSameTick = -100;
enum class MorphDraw { kNone, kFlat1000, kRnd1000 };
struct HoldMorphs {
  int hold;
  MorphDraw draw;
  std::span<const HoldMorph> morphs;
};
// The morph table, one row per hold that has morphs.
std::span<const HoldMorphs> GroundHoldMorphs();
// The morph a draw of the hold's roll takes, or null.
const HoldMorph* MorphFor(int hold, int draw);
