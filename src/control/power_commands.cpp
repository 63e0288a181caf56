/*
 * Starts the powers of people in their super identity from a command of 100 or more in pAttack.
 * The character's power number picks the handler, which changes the animation state, leaves a shot
 * request, marks a prop as attracted, shows names or begins a fade. RescaleCommand is separate: it
 * works on for as long as the command lasts and writes the new size into the roster. Invisibility
 * may also act without a command, when energy runs low or a computer person's draw says so.
 */
#include "control/power_commands.h"

#include <algorithm>
#include <string>

#include "animation/animation_frame.h"
#include "animation/object_use.h"
#include "animation/state_predicates.h"
#include "bodies/overhead_messages.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "bodies/transformation.h"
#include "characters/character_record.h"
#include "control/control_queries.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "objects/scene_props.h"
#include "objects/shot_requests.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/blocks.h"
#include "world/locations.h"

namespace {

constexpr int kPowerCommand = 100;
constexpr int kStanding = 0, kWalking = 10, kRisingToSit = 95, kKneeling = 96, kGrab = 200,
              kGroundGrab = 400;
constexpr int kPointAim = 1173;

// Powers by number.
constexpr int kInvisibility = 7, kMindControl = 10, kAttractObject = 11, kImitateAppearance = 12,
              kForcePush = 17, kRescale = 19, kTelepathy = 21, kAlchemy = 22, kManifestation = 23;

// Invisibility: no toggle at this energy or less; a see-through human comes back into sight once
// its energy has fallen to the level above it.
constexpr double kInvisibleFloor = 25, kReappearLevel = 26;
constexpr double kAttractCost = 5;

constexpr int kWhite = 0xFFFFFF, kHeroGreen = 0x00FF00, kVillainRed = 0xFF0000,
              kBossYellow = 0xFFEE00;

int PowerOf(int person) {
  return ToWhole(roster.charTrigger[static_cast<size_t>(CharacterOfPerson(person))]);
}

// The aim state a shot power takes from standing, walking or sitting on the floor; 0 for a power
// without one.
int AimState(int power) {
  switch (power) {
    case 1:
    case 4:
    case 5:
    case 6:
    case 20:
    case 25:
      return 1170;
    case 2:
    case 26:
      return 1171;
    case 3:
      return 1172;
    case 9:
      return 1174;
    case 8:
      return 1183;
    default:
      return 0;
  }
}

// A shot fired without an aim state: a one-tick request in the code's band; arrows and stars are
// single codes.
int ShotRequest(int code) { return code < 1000 ? code + 1 : code; }

bool PointPower(int power) {
  // Covers 10 and 12 to 17; 11 is left out because Attract has a state of its own.
  return power == kMindControl || (power >= kImitateAppearance && power <= kForcePush);
}

// Standing (its short lock after an action run out), walking or sitting on the floor: where a
// power takes its own state.
bool Free(size_t n) {
  const int anim = players.pAnim[n];
  return (anim == kStanding && players.pAnimTim[n] >= 0) || anim == kWalking || anim == kKneeling;
}

bool Commanded(size_t n) { return players.pAttack[n] >= kPowerCommand; }

void Shots(int person, size_t n, int power) {
  auto& p = players;
  if (!Commanded(n) || p.pGrappling[n] != 0) return;
  // A power that has no projectile gives no positive code and ends here.
  const int code = GetProjectileCode(power);
  if (code <= 0) return;
  const int anim = p.pAnim[n];
  if (anim == kStanding || anim == kWalking || anim == kKneeling) {
    const int aim = AimState(power);
    if (Free(n) && aim > 0) ChangeAnim(person, aim);
    // Returning even when no aim was started keeps a person in these three states from firing
    // without aiming, for example during the short lock after an action.
    return;
  }
  // In the middle of another state the shot leaves without an aim. A code of 500 would be
  // requested as 501, while 1000 and above go through unchanged.
  if (AttackViable(person) <= 2 && anim < 1000 && anim != kRisingToSit && anim != kGrab &&
      anim != kGroundGrab)
    p.pLaserRequest[n] = ShotRequest(code);
}

void PointRay(int person, size_t n, int power) {
  if (Commanded(n) && PointPower(power) && Free(n)) ChangeAnim(person, kPointAim);
}

void Invisibility(size_t n) {
  auto& p = players;
  // A fade already under way must finish before another may start.
  if (p.pTransform[n] != 0) return;
  const bool visible = p.pLimbAlpha[n][1] > 0.5;
  const bool human = p.pControl[n] > 0;
  // Energy falls two or three a tick while see-through, so a single level would be skipped.
  const bool runningOut = human && !visible && p.pFuel[n] <= kReappearLevel;
  // The exception lets a see-through human past the energy floor, since otherwise it could not
  // come back into sight.
  if (p.pFuel[n] <= kInvisibleFloor && !runningOut) return;
  bool toggle = false;
  if (human) {
    // Takes exactly 100, the value the power button writes; the higher values of a longer command
    // do not toggle.
    toggle = p.pGrappling[n] == 0 && (p.pAttack[n] == kPowerCommand || runningOut);
  } else {
    // The smaller the range, the likelier the toggle. At 100 energy a visible person draws from 0
    // to 396 and a see-through one from 0 to 20, so low energy favours coming back into sight.
    const int chance = ToWhole(visible ? (10000 - p.pFuel[n]) / 25 : p.pFuel[n] / 5);
    toggle = Rnd(0, chance) == 0;
  }
  if (!toggle) return;
  ProduceSound(sounds.sTransformation, p.pX[n], p.pY[n], 1);
  p.pTransform[n] = visible ? kTransformFade : -kTransformFade;
}

void Attract(int person, size_t n) {
  auto& p = players;
  if (!Commanded(n)) return;
  // Only the gesture needs a free state; the search for a prop below goes ahead either way.
  if (Free(n)) ChangeAnim(person, kAnimAttract);
  const int prop = AttractWeapon(person);
  if (prop <= 0 || static_cast<size_t>(prop) >= weaps.weapAttractor.size()) return;
  weaps.weapAttractor[static_cast<size_t>(prop)] = person;
  // The cost is paid only when a prop was found, and 3 energy left becomes 0 rather than -2.
  p.pFuel[n] = std::max(0.0, p.pFuel[n] - kAttractCost);
}

// Every other person's name over its head, the hidden identity's where it has one; the boss of
// the place shown is named as such.
void Telepathy(int person, size_t n) {
  const auto& p = players;
  if (!Commanded(n)) return;
  const int last = std::min(p.no_plays, kMaxPlays);
  const size_t here = static_cast<size_t>(gam.gamLocation);
  // A location outside the table gives boss 0. The check for c above 0 below then keeps character
  // 0 from being named as boss.
  const int boss = here < locations.mapBoss.size() ? ToWhole(locations.mapBoss[here]) : 0;
  for (int v = 1; v <= last; ++v) {
    if (v == person) continue;
    const int c = CharacterOfPerson(v);
    const size_t k = static_cast<size_t>(c);
    const bool hidden = p.pCostume[PlayerRow(v)] == kCivilian && roster.charTransform[k] != 0;
    std::string text = roster.charName[k][hidden ? 2 : 1];
    int colour = kWhite;
    const int team = ToWhole(roster.charTeam[k]);
    if (team == 1) colour = kHeroGreen;
    if (team == 2) colour = kVillainRed;
    // Tested after the team colours so that the boss label and its yellow win over them.
    if (c > 0 && c == boss) {
      text = "BOSS";
      colour = kBossYellow;
    }
    OverheadMessage(v, text, colour);
  }
}

void MakeProp(int person, size_t n, int power) {
  const auto& p = players;
  if (!Commanded(n)) return;
  const int anim = p.pAnim[n];
  // Stricter than Free: someone sitting must also have no down time left.
  const bool ready = (anim == kStanding && p.pAnimTim[n] >= 0) || anim == kWalking ||
                     (anim == kKneeling && p.pDT[n] <= 0);
  if (!ready) return;
  const int held = p.pHolding[n];
  // Alchemy needs a prop in the hand; a worn one does not count.
  if (power == kAlchemy && held > 0 && PropWear(held) == 0) ChangeAnim(person, kAnimAlchemy);
  if (power == kManifestation) ChangeAnim(person, kAnimManifest);
}

}  // namespace

void RescaleCommand(int person) {
  TraceStep("RescaleCommand", person);
  if (!ValidPersonRow(person, "RescaleCommand") || person == 0) return;
  auto& p = players;
  const size_t n = PlayerRow(person);
  if (p.pCostume[n] != kSuper || PowerOf(person) != kRescale || p.pTransform[n] != 0) return;
  // A computer person's command counts down in AgeIntents: a draw of 110 stays at command level
  // until it has passed 100, eleven passes if nothing else rewrites it.
  if (p.pControl[n] == 0 && p.pGrappling[n] == 0 && Rnd(0, 200) == 0) p.pAttack[n] = Rnd(110, 200);
  if (!Commanded(n)) return;
  // A human grows with a direction held and shrinks without one; a computer person goes by the way
  // it faces.
  const bool grow = p.pControl[n] > 0 ? DirPressed(person) : p.pDir[n] > 0;
  // A reference into the roster, so the change belongs to the character and not just to this
  // person in the scene.
  double& scale = roster.charScale[static_cast<size_t>(CharacterOfPerson(person))][kSuper][0];
  // Moves in steps of 2, so an even scale stops exactly at 200 or 10.
  if (grow && scale < 200) scale += 2;
  if (!grow && scale > 10) scale -= 2;
  if (scale > 10 && scale < 200 && Rnd(0, 3) == 0)
    ProduceSound(sounds.sGrow, p.pX[n], p.pY[n], RndDec(0, 0.5));
  TransformScale(person, kSuper, 1);
  // The walk target is put back on the person's own spot, so a direction held for growing does not
  // also make it walk.
  p.pTX[n] = p.pX[n];
  p.pTY[n] = OffGround(person) ? p.pGround[n] : p.pY[n];
  p.pRunX[n] = p.pRunY[n] = 0;
}

void PowerCommands(int person) {
  TraceStep("PowerCommands", person);
  if (!ValidPersonRow(person, "PowerCommands") || person == 0) return;
  const size_t n = PlayerRow(person);
  if (players.pCostume[n] != kSuper) return;
  const int power = PowerOf(person);
  Shots(person, n, power);
  PointRay(person, n, power);
  if (power == kInvisibility) Invisibility(n);
  if (power == kAttractObject) Attract(person, n);
  if (power == kTelepathy) Telepathy(person, n);
  if (power == kAlchemy || power == kManifestation) MakeProp(person, n, power);
}
