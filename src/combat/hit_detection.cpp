// The depth test of every contact, the melee hit scan and the trade of blows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "animation/animation_frame.h"
#include "animation/pain_poses.h"
#include "animation/state_predicates.h"
#include "bodies/condition.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"  // limb numbers
#include "combat/down_time.h"
#include "combat/grapple/move_kit.h"
#include "combat/impacts.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "objects/impact_hurts.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "platform/display.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "ui/sound_effects.h"
#include "world/camera.h"
#include "world/fixtures.h"

namespace {

constexpr int kCageLocation = 7;     // the School Yard and its cage
constexpr double kCageFrontY = 502;  // ground line of the cage's front there
constexpr int kLaserSword = 59;

// Row 0 is excluded because 0 stands for nobody in fields such as pGrappler and in Blow.victim.
// The upper bound keeps the number inside the player rows before it is used as an index.
bool InRows(int person) { return person >= 1 && person < kPlayerRows; }
// Both ends are excluded: Between(sa, 1100, 1200) accepts 1101 to 1199, not 1100 or 1200.
bool Between(int v, int low, int high) { return v > low && v < high; }

// Stats are reals; whole ones are logged without a fraction.
std::string Num(double v) {
  // The 1e9 limit keeps the value within an int before it is converted; larger whole numbers take
  // the snprintf path with the fractions.
  if (v == std::trunc(v) && std::abs(v) < 1e9) return std::to_string(ToWhole(v));
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

// The stat roll of a block: the victim's Defence against half the striker's Power.
bool WinsBlockRoll(double defence, double power) { return Rnd(25, defence) > Rnd(25, power / 2); }

bool HeldInHand(int person) {
  const int prop = players.pHolding[PlayerRow(person)];
  return prop > 0 && PropWear(prop) == 0;
}

// The contact of a blow at world height h on person v: 0 none, 1 head, 2 body, 4 down on a
// platform the striker is not on.
int ContactOf(int striker, int v, int hitClass, double h) {
  const auto& p = players;
  const size_t s = PlayerRow(striker), n = PlayerRow(v);
  const int sa = p.pAnim[s];
  // World y grows downwards, so the head has the smallest value. For feet at 400, a figure at
  // scale 100 that was never drawn has its head at 250 and its body at 285.
  const double head = LimbHeight(v, kHead), body = LimbHeight(v, kBody), feet = p.pY[n];
  if (hitClass == 1 || hitClass == 2) {
    const double allowance = hitClass == 2 && Between(sa, 1100, 1200) ? 150 : 100;
    // With those heights a blow counts from above 230 to below 390, and one above 265 is a head
    // contact. The allowance measured from the feet matters for a low figure: when the head hangs
    // near the feet, the target still reaches 100 (or 150) above them.
    if ((h > head - 20 || h > feet - allowance) && h < feet - 10) {
      int contact = h < body - 20 || sa == 1190 || sa == 1193 ? 1 : 2;
      if (contact == 1 && sa == 1206) contact = 2;
      return contact;
    }
    return 0;
  }
  if (hitClass == 3 || hitClass == 4) {
    // Classes 3 and 4 are reachable here only on another platform than the striker's; on the same
    // one the result is 0. The caller relies on 4 meaning this case, and 3 is not used as a
    // contact.
    const bool raised = p.pPlatform[n] > 0 && p.pPlatform[n] != p.pPlatform[s];
    if (raised && h > head - 35 && h < feet + 20) return 4;
  }
  return 0;
}

// Whether the striker may touch v at all, as this scan sees it.
int ScanHitClass(int striker, int v) {
  const auto& p = players;
  const size_t s = PlayerRow(striker), n = PlayerRow(v);
  const int sa = p.pAnim[s], va = p.pAnim[n];
  // The class from AttackViable is the starting point, and each test below can only cancel it to
  // 0, which ContactOf then turns into no contact.
  int hitClass = AttackViable(v);
  if ((va == 100 || va == 101) && sa != 200) hitClass = 0;
  if (sa == 200) {
    // A grab needs a victim free on both sides of a hold, since Grab overwrites the victim's
    // pGrappler, and ImpactChecks does not break holds for state 200.
    if (p.pGrappling[n] > 0 || p.pGrappler[n] > 0) hitClass = 0;
    // A victim well into its own strike can shrug off the grab. The roll is made anew on each
    // scan, so a grab refused on one tick may still take on a later one.
    if (Between(va, 1000, 1200) && p.pAnimTim[n] > 100 && p.pRunUp[n] <= 0 && Rnd(0, 2) <= 1)
      hitClass = 0;
    if (gam.gamLocation == kCageLocation &&
        (p.pGround[s] - kCageFrontY) * (p.pGround[n] - kCageFrontY) < 0)
      hitClass = 0;
  }
  if (sa == 6 && p.pPlatform[n] > 0) hitClass = 0;
  return hitClass;
}

// The chosen targets (pFoc and pAnger) are accepted even if they are friends, and with pMental set
// so is everyone active. Other people are struck by chance only if they have no positive tie to
// the striker and are not team mates.
bool Considered(int striker, int v) {
  const auto& p = players;
  const size_t s = PlayerRow(striker), n = PlayerRow(v);
  if (v == striker || p.pActive[n] <= 0) return false;
  if (v == p.pFoc[s] || v == p.pAnger[s] || p.pMental[s] > 0) return true;
  const int tie = GetRelationship(p.pChar[s], p.pChar[n], p.pCostume[n]);
  return tie <= 0 && TeamMates(striker, v) == 0;
}

// What one scan found, passed unchanged to the functions that carry it out. A victim of 0 means
// nobody was found. The direction is 1 for a blow ahead, and pushes multiply it with facing, so -1
// throws the victim behind the striker.
struct Blow {
  int striker = 0, victim = 0, direction = 1, contact = 0;
  double reach = 0, distance = 0, pain = 0, effective = 0, propDivisor = 0;
  int facing = 1;
};

// A block lets a tenth of the pain through: 450 becomes 45 off pHealth and half of that off pHP.
// The parameter is a reference, so the caller's pain shrinks as well and must not be used as the
// full value afterwards.
void BlockedBlow(const Blow& b, int block, double& pain) {
  auto& p = players;
  const size_t s = PlayerRow(b.striker), n = PlayerRow(b.victim);
  const double power = p.pStat[s][2];
  pain = ToWhole(pain / 10);
  if (HeldInHand(b.striker)) SoundAt(b.striker, WeaponSound(PropType(p.pHolding[s])), 0.5);
  if (block == 2) {
    SoundAt(b.victim, sounds.sMetalShield, power / 90);
  } else {
    MaterialImpact(b.victim, b.striker, 0, 0.5);
    if (HeldInHand(b.victim)) {
      const int type = PropType(p.pHolding[n]);
      SoundAt(
          b.victim,
          type == kLaserSword ? SoundVariant(sounds.sLaserImpact, Rnd(1, 2)) : WeaponSound(type),
          0.5);
    }
    // The pain has already been divided here, so the limit of 100 corresponds to a blow of about
    // 1000 before the block.
    SoundAt(b.victim, SoundVariant(sounds.sLowImpact, pain <= 100 ? Rnd(1, 2) : Rnd(3, 4)),
            power / 90);
  }
  p.pHealth[n] -= pain;
  p.pHP[n] -= pain / 2;
  p.pDT[n] = GetDT(b.victim, ToWhole(pain));
  // Only a block with the bare guard lets the striker's prop do its own damage; blocks 2 and 3
  // stop it.
  if (b.propDivisor > 0 && block == 1) WeaponImpact(b.striker, b.victim, b.contact, b.propDivisor);
  // A victim already in state 61 is not put into it again, and contact 4, down on a platform,
  // keeps its own state.
  if ((b.contact == 1 || b.contact == 2) && p.pAnim[n] != 61) ChangeAnim(b.victim, 61);
  p.pSell[n] = b.contact >= 2 ? 1156 : 1154;
  p.pHurtTim[n] = Rnd(2, 5);
  p.pSellTim[n] = 0;
  // The victim is pushed out to the edge of the reach: reach 80 at distance 50 gives 30. The floor
  // of 10 makes even a blow at the very tip move it.
  double push = b.reach - b.distance;
  if (push < 10) push = 10;
  p.pStagger[n] = p.pX[n] + b.facing * push * b.direction;
}

void CleanBlow(const Blow& b, double pain) {
  auto& p = players;
  const size_t s = PlayerRow(b.striker), n = PlayerRow(b.victim);
  const double power = p.pStat[s][2], defence = p.pStat[n][3];
  // The state is kept from the start because DoubleImpact below may put the striker into state 60,
  // and the push must still see which strike this was.
  const int sa = p.pAnim[s];
  const double volume = power / 90;
  if (sa == 1112) {
    SoundAt(b.victim, SoundVariant(sounds.sLowImpact, 5), volume);
  } else {
    const SoundList& list =
        b.contact == 1 || b.contact == 2 ? sounds.sHighImpact : sounds.sLowImpact;
    if (pain >= 500) {
      PainSound(b.victim, 1);
      SoundAt(b.victim, SoundVariant(list, 5), volume);
    } else if (pain >= 200) {
      PainSound(b.victim, 0.75);
      SoundAt(b.victim, SoundVariant(list, Rnd(3, 4)), volume);
    } else {
      PainSound(b.victim, 0.5);
      SoundAt(b.victim, SoundVariant(list, Rnd(1, 2)), volume);
    }
  }
  if (b.contact == 1) {
    RiskHeadDamage(b.victim, ToWhole(pain / 100));
    if (sa == 1113) RiskHeadDamage(b.striker, 0);
  }
  p.pHealth[n] -= pain;
  p.pHP[n] -= pain / 2;
  p.pDT[n] = GetDT(b.victim, ToWhole(pain));

  // A stronger striker rolls over a smaller range, so pHP is emptied more often: Power 90 rolls up
  // to 30, Power 50 up to 50. A victim on a platform goes down on 5 or less instead of 1 or less.
  const int r = Rnd(0, (150 - power) / 2);
  const int va = p.pAnim[n];
  if (r <= 1 || (r <= 5 && p.pPlatform[n] > 0) || (va >= 70 && va <= 73) || sa == 8 ||
      p.pRunUp[n] > 0 || Between(sa, 1100, 1200))
    p.pHP[n] = 0;

  // This has to come before the victim's state changes below, since it asks whether the victim is
  // itself in the middle of a strike.
  DoubleImpact(b.striker, b.victim);
  if (b.propDivisor > 0) WeaponImpact(b.striker, b.victim, b.contact, b.propDivisor);
  MaterialImpact(b.victim, b.striker, b.contact == 1 ? kHead : kBody, 0.5);
  p.pHurtTim[n] = pain > 200 ? 5 : 2;
  // Pain at the floor set in LandBlow gets the shortest time. It is tested last because with a
  // large effective value that floor can itself exceed 200.
  if (pain <= 10 * b.effective) p.pHurtTim[n] = 1;

  if (AttackViable(b.victim) >= 3)
    ChangeAnim(b.victim, GroundReaction(b.victim));
  else
    ChangeAnim(b.victim, 60);
  double push = b.reach - b.distance;
  // Close victims get more push the nearer they are to the edge of the reach: 40 becomes 40 * 1.6
  // = 64, and 10 becomes 19. State 1020 replaces the result altogether, and the floor of 10 also
  // catches a negative value from there.
  push = push < 75 ? push * (1 + (100 - push) / 100) : push * RndDec(0.5, 1);
  if (sa == 1020) push = (0.85 * p.pScale[s] - b.distance) * 1.5;
  if (push < 10) push = 10;
  // A striker whose Power exceeds the victim's Defence may send it flying at ten times the push.
  // With an edge of 30 the roll runs to 70 and must be 2 or less. Victims sent into a ground
  // reaction are left out.
  const double edge = power - defence;
  if (p.pAnim[n] == 60 && edge > 0 && Rnd(0, 100 - edge) <= 2) {
    SoundAt(b.victim, SoundVariant(sounds.sHighImpact, 5), 1);
    p.pHP[n] = 0;
    push *= 10;
  }
  p.pStagger[n] = p.pX[n] + b.facing * push * b.direction;
  p.pSell[n] = GetSellAnim(b.victim, b.contact);
  p.pSellTim[n] = 0;
}

// The pain, the block and what each does; then the striker's own material and its moves.
void LandBlow(const Blow& b) {
  auto& p = players;
  const size_t s = PlayerRow(b.striker), n = PlayerRow(b.victim);
  const double power = p.pStat[s][2], defence = p.pStat[n][3];
  // Defence counts half. Power 80 against 60 leaves a margin of 50, and an effective value of 3
  // makes that a pain of 150.
  const double margin = power - defence / 2;
  double pain = ToWhole(margin * b.effective);
  platform::Log("Pain of " + Num(power) + " vs " + Num(defence) + " = " + Num(pain));
  // Whom a mind-controlled body strikes, since it may be its own side.
  if (p.pController[s] > 0 || p.pMental[s] > 0)
    platform::Log("P" + std::to_string(b.striker) + ", under mind control, strikes P" +
                  std::to_string(b.victim));
  // Where Defence outweighs Power the margin may be negative, as with 40 against 90. The floor
  // keeps the blow from healing the victim; it is applied before the run-up bonus and the doubling
  // so that both still add to it.
  if (pain < 10 * b.effective) pain = ToWhole(10 * b.effective);
  if (p.pRunUp[s] > 0) pain = ToWhole(pain * 1.25);
  if (Rnd(0, 200 - margin) == 0) pain *= 2;

  // 0 is no block, 1 the bare guard, 2 a prop of hold -2 and 3 a raised weapon. Each kind rolls
  // separately and a later success overwrites an earlier one, so an armed victim on guard gets
  // more than one chance. Blows from behind cannot be blocked.
  int block = 0;
  if (Facing(b.victim, p.pX[s])) {
    const bool guarding = p.pAnim[n] == 61;
    if (guarding && WinsBlockRoll(defence, power)) block = 1;
    const int prop = p.pHolding[n];
    if (prop > 0) {
      const int type = PropType(prop);
      const int hold = WeaponHold(type);
      const bool raisedGuard =
          p.pAnimFrame[n] == 1167 || (p.pTaunt[n] > 0 && p.pTauntFrame[n] == 1167);
      if ((hold == 1 || WeaponTaunt(type) == 1167) && (Rnd(0, 3) > 0 || guarding || raisedGuard) &&
          WinsBlockRoll(defence, power))
        block = 3;
      if (hold == -2 && WinsBlockRoll(defence, power)) block = 2;
    }
  }
  if (block > 0)
    BlockedBlow(b, block, pain);
  else
    CleanBlow(b, pain);

  // Read afresh, since DoubleImpact may have changed the striker's state during the blow.
  const int sa = p.pAnim[s];
  MaterialImpact(b.striker, b.victim, 0, 1);
  AttackMoves(b.striker, b.victim);
  const int seat = p.pSeat[s];
  if (sa == 6 && SceneItemRow(seat)) {
    SoundAt(b.striker, sounds.sItem, RndDec(0, 0.5));
    items.iAnim[static_cast<size_t>(seat)] = 1;
    items.iAnimTim[static_cast<size_t>(seat)] = 0;
    if (Rnd(0, 1) == 0) ChangeAnim(b.striker, 4);
    p.pHP[n] = 0;
  }
}

void Grab(const Blow& b) {
  auto& p = players;
  const size_t s = PlayerRow(b.striker), n = PlayerRow(b.victim);
  PainSound(b.victim, 0.5);
  SoundAt(b.victim, SoundVariant(sounds.sLowImpact, ToWhole(RndOr(1, 2))), 0.5);
  // A hold starts with at least 100 pHP, even if the victim had been worn down to nothing.
  if (p.pHP[n] < 100) p.pHP[n] = 100;
  p.pGrappling[s] = b.victim;
  p.pGrappler[n] = b.striker;
  p.pStretched[n] = 0;
  p.pGrapple[s] = 0;
  p.pGrappleAssist[s] = 0;
  p.pGrappleAssist[n] = 0;
  const int va = p.pAnim[n];
  // A victim in the air or down on a raised platform goes straight into move 216 and skips the
  // search for helpers. The links between the two are already set by then.
  if (b.contact == 4 || ((va == 20 || va == 21) && p.pY[n] < p.pGround[s] - 10)) {
    ExecuteMove(b.striker, b.victim, 216, 0);
    return;
  }
  ChangeAnim(b.victim, 60);
  p.pSell[n] = 29;
  p.pSellTim[n] = 0;
  // A helper for the striker is looked for first, and a second victim only if there is none. The
  // helper is stored on the victim's row and the second victim on the striker's, which is why
  // breaking the hold releases the assistants of both.
  const int partner = FindAssistance(b.striker, b.victim);
  const int second = partner > 0 ? 0 : FindDoubleVictim(b.striker, b.victim);
  if (InRows(partner)) {
    p.pGrappleAssist[n] = partner;
    ChangeAnim(partner, -1);
    p.pFoc[PlayerRow(partner)] = b.victim;
  } else if (InRows(second)) {
    p.pGrappleAssist[s] = second;
    ChangeAnim(second, -1);
    p.pFoc[PlayerRow(second)] = b.striker;
  } else if ((p.pAnimFrame[n] == 32 || p.pAnimFrame[n] == 33) && p.pDir[n] != p.pDir[s] &&
             p.pPlatform[n] == p.pPlatform[s]) {
    ExecuteMove(b.striker, b.victim, 361, 0);
  }
  // The victim is drawn to three quarters of the mean scale in front of the striker: 75 units for
  // two figures of scale 100.
  p.pStagger[n] = p.pX[s] + p.pDir[s] * 0.75 * ((p.pScale[s] + p.pScale[n]) / 2);
}

// A hit that costs no health: it blinds for a random time, replacing any time left, and pushes the
// victim 20 units the way the striker faces.
void Spit(const Blow& b) {
  auto& p = players;
  const size_t s = PlayerRow(b.striker), n = PlayerRow(b.victim);
  PainSound(b.victim, 1);
  p.pBlind[n] = Rnd(25, 250);
  p.pStagger[n] = p.pX[n] + p.pDir[s] * 20;
  ChangeAnim(b.victim, 60);
  p.pSell[n] = GetSellAnim(b.victim, b.contact);
  p.pSellTim[n] = 0;
}

}  // namespace

// The world height of a limb as last drawn; a figure never drawn stands upright, scaled.
double LimbHeight(int person, int limb) {
  const auto& p = players;
  const platform::Clip* clip = p.pLimb[PlayerRow(person)][static_cast<size_t>(limb)];
  if (clip != nullptr) return ZoomedY(clip->y);
  // Any limb other than the head is given the body's height. At scale 90 with feet at 400 the head
  // is at 265.
  const double above = limb == kHead ? 150 : 115;
  return p.pY[PlayerRow(person)] - above * p.pScale[PlayerRow(person)] / 100;
}

// The answer depends on the order of the two: someone on the floor can reach a person on a
// platform within 25 units, but someone on a platform never reaches a person on the floor. Sharing
// a platform is enough, whatever the ground lines.
bool InLine(int a, int b, int tolerance) {
  if (!InRows(a) || !InRows(b)) return false;
  const auto& p = players;
  const size_t m = PlayerRow(a), n = PlayerRow(b);
  const int pa = p.pPlatform[m], pb = p.pPlatform[n];
  if (pb > 0 && pa != pb) tolerance = 25;
  bool inLine = Reached(p.pGround[m], p.pGround[n], tolerance) || (pa > 0 && pa == pb);
  if (pa > 0 && pb == 0) inLine = false;
  if (inLine && fixtures.no_cells > 0) {
    const int ca = InsideCell(ToWhole(p.pX[m]), ToWhole(p.pGround[m]));
    const int cb = InsideCell(ToWhole(p.pX[n]), ToWhole(p.pGround[n]));
    const auto locked = [](int cell) {
      return cell >= 0 && static_cast<size_t>(cell) < fixtures.cellLocked.size() &&
             fixtures.cellLocked[static_cast<size_t>(cell)] > 50;
    };
    // Two people in the same locked cell still reach each other; a lock stops only contact between
    // different cells or with the outside.
    if (ca != cb && (locked(ca) || locked(cb))) inLine = false;
  }
  return inLine;
}

void FindImpacts(int striker, int direction, double reach, double height, double painLevel,
                 double propDivisor) {
  if (!InRows(striker)) return;
  auto& p = players;
  const size_t s = PlayerRow(striker);
  // pSting is the blow's one charge. A hit sets it to 0 below, so later ticks of the same strike
  // do nothing, while a miss leaves it set and the next scan may still connect. AttackFall uses
  // this to tell a miss from a hit.
  if (p.pSting[s] == 0) return;

  Blow b;
  b.striker = striker;
  b.direction = direction;
  b.propDivisor = propDivisor;
  // Pain levels above 10 are percentages and smaller ones are factors: 300 and 3 both mean 3, and
  // 10 is taken as it stands.
  b.effective = (painLevel > 10 ? painLevel / 100 : painLevel) * opt.optPain;
  b.reach = ToWhole(reach / 100 * p.pScale[s]);
  if (AttackMaterial(striker) == 3) b.reach += ToWhole(p.pScale[s] / 4);
  const int tolerance = p.pAnim[s] == 200 || p.pOldAnim[s] == 96 ? 15 : 10;
  const double x = p.pX[s];
  b.facing = p.pDir[s];

  const int last = std::min(p.no_plays, kMaxPlays);
  for (int v = 1; v <= last; ++v) {
    // Without this stop a later row would replace the victim already found. Among ordinary victims
    // the last row that passes wins, not the nearest; the focus or anger target ends the search at
    // once.
    if (b.victim > 0 && (b.victim == p.pFoc[s] || b.victim == p.pAnger[s])) break;
    // Out of reach first: most are, and that is cheaper to see than who may be struck.
    const double dx = p.pX[PlayerRow(v)] - x;
    const double distance = std::abs(dx);
    const bool ahead = b.facing > 0 ? dx > 0 : dx < 0;
    // Within 5 units a person counts as both ahead and behind, so overlapping bodies can be struck
    // either way.
    const bool inDirection = distance <= 5 || (direction == 1 ? ahead : !ahead);
    if (!inDirection || distance >= b.reach || !Considered(striker, v)) continue;
    const int hitClass = ScanHitClass(striker, v);
    const int contact = ContactOf(striker, v, hitClass, height);
    if (contact == 0 || !InLine(striker, v, tolerance)) continue;
    b.victim = v;
    b.contact = contact;
    b.distance = distance;
  }
  if (b.victim == 0) return;

  // The order matters: ImpactChecks first frees the victim from any hold, and RiskParry refuses
  // anyone still in one. A parry shows itself only through the striker's state, which is why that
  // is read after both calls.
  ImpactChecks(striker, b.victim);
  RiskParry(striker, b.victim);
  const int sa = p.pAnim[s];
  if (sa > 0 && sa != 200 && sa != 1117) LandBlow(b);
  // A grab turned against the striker is dropped here, because its state or its pGrappler has
  // changed.
  if (p.pAnim[s] == 200 && p.pGrappler[s] == 0) Grab(b);
  if (p.pAnim[s] == 1117 && (b.contact == 1 || b.contact == 2)) Spit(b);
  p.pSting[s] = 0;
}

void DoubleImpact(int striker, int victim) {
  if (!InRows(striker) || !InRows(victim)) return;
  auto& p = players;
  const size_t s = PlayerRow(striker), n = PlayerRow(victim);
  // The victim's own strike must be past tick 102 with its sting unspent and be meant for this
  // striker; otherwise the blows did not cross.
  if (!Between(p.pAnim[n], 1000, 1200) || p.pAnimTim[n] <= 102 || p.pSting[n] != 1 ||
      p.pFoc[n] != striker)
    return;
  // The number is the range of the roll, so a smaller one is likelier to succeed. Stat 4 at 80 for
  // the victim and 60 for the striker gives 150 - (80 - 30) = 100, of which a roll up to 10
  // counts.
  int chance = ToWhole(150 - (p.pStat[n][4] - p.pStat[s][4] / 2));
  if (chance < 20) chance = 20;
  platform::Log("Chance of double impact = " + std::to_string(chance));
  if (Rnd(0, chance) > 10) return;
  PainSound(striker, 0.5);
  SoundAt(striker, SoundVariant(sounds.sHighImpact, ToWhole(RndOr(1, 2))), 0.5);
  p.pHealth[s] -= p.pStat[n][2];
  p.pHP[s] = 0;
  p.pHP[n] = 0;
  ChangeAnim(striker, 60);
  p.pStagger[s] = p.pX[s] + p.pDir[n] * 50;
}
