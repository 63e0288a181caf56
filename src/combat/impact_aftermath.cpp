// What every hit does to its victim, the parry roll, the strikes that become moves on contact,
// and the costume material of a striking limb.
#include <algorithm>
#include <array>
#include <string>

#include "animation/animation_frame.h"
#include "animation/knockdowns.h"  // SellBackFall, SellFrontFall, SharpTransition
#include "animation/state_predicates.h"
#include "bodies/condition.h"
#include "bodies/dressing.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "combat/down_time.h"
#include "combat/grapple/move_kit.h"
#include "combat/impacts.h"
#include "combat/strike_catalogue.h"
#include "control/alerts.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "objects/shot_requests.h"
#include "objects/smashes.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "storylines/wars.h"
#include "ui/sound_effects.h"
#include "world/blocks.h"
#include "world/locations.h"

namespace {

constexpr int kLawOfficer = 3;

bool InRows(int person) { return person >= 1 && person < kPlayerRows; }
// Both ends are included, so In(va, 200, 209) covers all ten states.
bool In(int v, int low, int high) { return v >= low && v <= high; }

bool HeldInHand(int person) {
  const int prop = players.pHolding[PlayerRow(person)];
  return prop > 0 && PropWear(prop) == 0;
}

// The release state of a hold that ends: each takes its own, gliding nowhere.
void Release(int person) {
  auto& p = players;
  ChangeAnim(person, p.pReleaseAnim[PlayerRow(person)]);
  p.pStagger[PlayerRow(person)] = p.pX[PlayerRow(person)];
}

// The field is cleared even when it holds no valid row, so it is safe to call for someone who has
// no assistant.
void ReleaseAssistant(int person) {
  auto& p = players;
  const int assistant = p.pGrappleAssist[PlayerRow(person)];
  if (InRows(assistant)) ChangeAnim(assistant, 0);
  p.pGrappleAssist[PlayerRow(person)] = 0;
}

// States 200 to 209 and 400 to 409 are left out, because the opening grips are released by their
// own branches in BreakGrapples.
bool HoldMove(int anim) { return In(anim, 210, 399) || In(anim, 410, 499); }

// A hit frees whoever the victim holds and whoever holds the victim.
void BreakGrapples(int victim) {
  auto& p = players;
  const size_t n = PlayerRow(victim);
  // First the case where the victim is the one holding. Only the held person gets a new state in
  // most branches, as the blow itself decides what becomes of the victim.
  const int held = p.pGrappling[n];
  if (InRows(held)) {
    const size_t h = PlayerRow(held);
    const int va = p.pAnim[n];
    // Let go from a standing grip, the held person reels 30 units backwards, with the same sell
    // pose 29 that Grab gives.
    if (In(va, 200, 209)) {
      ChangeAnim(held, 60);
      p.pSell[h] = 29;
      p.pSellTim[h] = 0;
      p.pStagger[h] = p.pX[h] - p.pDir[h] * 30;
    } else if (In(va, 400, 403) && p.pAnim[h] == -1) {
      ChangeAnim(held, 68);
      platform::Log("Broke victim out of ground grapple");
    } else if (HoldMove(va) && p.pStretched[h] != 0) {
      Release(victim);
      Release(held);
      p.pAnimTim[h] = -5;  // no commands for five ticks
    } else if (HoldMove(va) && p.pAnim[h] == kMovedByOther) {
      // A throw in mid-air: the one thrown falls where it is rather than hang there unheld.
      p.pStagger[h] = p.pX[h];
      // A hold from the ground range drops its victim into state 68, while one from the standing
      // range makes it fall on its back.
      if (va >= 400)
        ChangeAnim(held, 68);
      else
        SellBackFall(held);
      platform::Log("Dropped victim of anim " + std::to_string(va));
    }
    // The links are cleared whichever branch ran, even if none did; a link left on one side would
    // make the next grab or parry refuse this person. Assistants are released for both, since
    // either row may name one.
    p.pGrappler[h] = 0;
    p.pGrappling[n] = 0;
    ReleaseAssistant(held);
    ReleaseAssistant(victim);
  }
  // Now the reverse: someone else holds the victim. The holder goes back to state 0 from an
  // opening grip, and the negative timer is set after the change of state so that it stays in
  // force.
  const int mover = p.pGrappler[n];
  if (InRows(mover)) {
    const size_t m = PlayerRow(mover);
    const int ma = p.pAnim[m];
    if (In(ma, 200, 209)) {
      ChangeAnim(mover, 0);
      p.pAnimTim[m] = -5;
    } else if (In(ma, 400, 403)) {
      if (p.pAnim[n] == -1) ChangeAnim(victim, 68);
      ChangeAnim(mover, 0);
      p.pAnimTim[m] = -5;
    } else if (HoldMove(ma) && p.pStretched[n] != 0) {
      Release(mover);
      Release(victim);
      p.pAnimTim[m] = -5;
    } else if (p.pAnim[n] == kMovedByOther) {
      // The mover finishes alone; the one hit reels until the blow gives it a state of its own.
      ChangeAnim(victim, 60);
      p.pSell[n] = 29;
      p.pSellTim[n] = 0;
      p.pStagger[n] = p.pX[n];
    }
    p.pGrappling[m] = 0;
    p.pGrappler[n] = 0;
    ReleaseAssistant(mover);
    ReleaseAssistant(victim);
  }
}

// The victim turns on its hitter, and the user's blows may start promos.
void Provoke(int hitter, int victim) {
  auto& p = players;
  const size_t h = PlayerRow(hitter), n = PlayerRow(victim);
  const bool byUser = hitter == p.matchPlayer;
  const int victimChar = p.pChar[n], hitterChar = p.pChar[h];
  // The old target is read before it is overwritten below. If victim and third person were angry
  // with each other and the user was fighting nobody, the user has stepped into their fight, and
  // promo 121 may follow.
  const int third = p.pAnger[n];
  if (byUser && InRows(third) && third != hitter && p.pAnger[PlayerRow(third)] == victim &&
      !FightsAnyone(hitter))
    RiskPromo(victimChar, 121, p.pChar[PlayerRow(third)], 5);
  // The attacker is recorded in every case, even when the test below keeps the victim from turning
  // on an officer.
  p.pAttacker[n] = hitter;
  const int tie = GetRelationship(victimChar, hitterChar, p.pCostume[h]);
  // A person struck by an officer does not turn on him unless he is an officer too, so law
  // enforcement starts no feud and costs no relationship.
  if (!(p.pRole[h] == kLawOfficer && p.pRole[n] != kLawOfficer)) {
    p.pFoc[n] = hitter;
    p.pAnger[n] = hitter;
    p.pAgenda[n] = 1;
    if (byUser) {
      if (tie > 0) RiskPromo(victimChar, 115, 0, 5);
      // The character number is checked before it indexes the roster, and the user must belong to
      // a team for the talk about striking a team mate.
      const bool userHasTeam = hitterChar >= 0 && hitterChar <= no_chars &&
                               roster.charTeam[static_cast<size_t>(hitterChar)] > 0;
      if (tie >= 0 && TeamMates(victim, hitter) != 0 && userHasTeam)
        RiskPromo(victimChar, 117, 0, 5);
    }
    if (Rnd(0, 10) == 0) ChangeRelationship(victimChar, hitterChar, -1);
  }
  // A grab in state 200 is not yet a hostile act that both sides acknowledge; any other hit marks
  // it in both directions.
  if (p.pAnim[h] != 200) {
    p.pAcknowledge[n][h] = 2;
    p.pAcknowledge[h][n] = 2;
  }
  if (byUser) {
    const int location = gam.gamLocation;
    // A location outside the table counts as one without a threat, which also keeps the index
    // within bounds.
    const bool noChallenger = location < 0 || location > no_locations ||
                              locations.mapThreat[static_cast<size_t>(location)] <= 0;
    if (tie >= 0 && noChallenger) RiskPromo(victimChar, 101, 0, 10);
    // An officer hit by the user may arrest him; the stolen-prop talk is the pick-up's alone.
    if (p.pRole[n] == kLawOfficer) RiskArrest(victim, hitter);
  }
  // Bystanders are alerted last, when the victim's new target and anger are already in place.
  AlertOthers(hitter, victim);
}

// One group of striking poses that are parried alike. Unused places in strikerPoses hold 0, so 0
// can never stand for a real pose here.
struct ParryRow {
  std::array<int, 10> strikerPoses;
  int victimPose;
  int strikerAfter;  // 0 keeps the striker's pose
};
constexpr std::array<ParryRow, 3> kParries = {{
    {{26, 32, 243, 304, 305, 311, 548, 656, 936, 974}, 652, 26},
    {{314, 319, 665, 934, 937, 959, 961, 972, 0, 0}, 652, 0},
    {{119, 321, 323, 326, 726, 729, 730, 733, 942, 0}, 653, 119},
}};

const ParryRow* ParryFor(int pose) {
  // Without this test a striker in pose 0 would match the padding of the second row and be parried
  // by accident.
  if (pose == 0) return nullptr;
  for (const ParryRow& row : kParries)
    for (int listed : row.strikerPoses)
      if (listed == pose) return &row;
  return nullptr;
}

// The parried striker's prop: a clatter, maybe taken by the victim, maybe dropped.
void ParriedProp(int striker, int victim) {
  auto& p = players;
  const size_t s = PlayerRow(striker), n = PlayerRow(victim);
  const int prop = p.pHolding[s];
  SoundAt(striker, WeaponSound(PropType(prop)), 0.25);
  // Only an empty-handed victim can take the prop, and a Defence of 50 or less never rolls above
  // 50.
  if (p.pHolding[n] == 0 && Rnd(0, p.pStat[n][3]) > 50) {
    p.pHolding[n] = prop;
    SetPropHolder(prop, victim);
    // The striker's hand is emptied before DropWeapon, so that it no longer claims the prop the
    // victim has just taken.
    p.pHolding[s] = 0;
  }
  DropWeapon(striker, 200);
}

}  // namespace

void ImpactChecks(int hitter, int victim) {
  if (!InRows(victim)) return;
  // A hitter outside the rows becomes 0, meaning nobody: the victim still suffers the effects
  // below, but no one is provoked.
  if (hitter != 0 && !InRows(hitter)) hitter = 0;
  auto& p = players;
  const size_t n = PlayerRow(victim);
  // States 200 and 400 begin a hold. They neither break existing holds nor empty the victim's pHP,
  // unlike a blow.
  const bool grabbing =
      hitter > 0 && (p.pAnim[PlayerRow(hitter)] == 200 || p.pAnim[PlayerRow(hitter)] == 400);

  if (!grabbing) BreakGrapples(victim);
  // With pControl at 0 the victim's answer is drawn here: an assault from the sixteen in
  // libAssault if it is still up and has none pending, and now and then a blocking time, which
  // RiskParry counts in its favour.
  if (p.pControl[n] == 0) {
    if (p.pHP[n] > 0 && p.pReaction[n] == 0 && AttackViable(victim) < 3)
      p.pReaction[n] = libAssault[static_cast<size_t>(Rnd(0, 15))];
    if (Rnd(0, 4) == 0) p.pBlock[n] = Rnd(10, 20);
  }
  p.pTaunt[n] = 0;
  const int va = p.pAnim[n];
  const bool leaping = (va == 20 || va == 21) && p.pY[n] < p.pGround[n] - 10;
  // Being hit on a seat or more than 10 units off the ground empties pHP. The seat has to be
  // tested before the lines below clear it.
  if (!grabbing && (p.pSeat[n] > 0 || leaping)) p.pHP[n] = 0;
  if (p.pSeat[n] > 0) {
    // Both sides of the seating are undone, since the item's iRider would otherwise keep naming
    // someone who no longer sits there.
    if (SceneItemRow(p.pSeat[n])) items.iRider[static_cast<size_t>(p.pSeat[n])] = 0;
    p.pSeat[n] = 0;
  }
  // Only a super with a shot already on its way keeps firing; an idle request (0) is no shot.
  const int c = p.pChar[n];
  const int power =
      c >= 0 && c <= no_chars ? ToWhole(roster.charTrigger[static_cast<size_t>(c)]) : 0;
  const int code = GetProjectileCode(power);
  // Bands run in tens. With code 25 a request of 27 would become 32 but is held at 29; with code
  // 21 a request of 22 simply becomes 27.
  const int request = p.pLaserRequest[n];
  // The five more ticks stay in the request's own band: a flame past its band's top would fire
  // nothing for a tick or turn into the next band's shot.
  if (code > 0 && request > 0 && request < 1000 && request >= code && request <= code + 3 &&
      p.pCostume[n] == 2)
    p.pLaserRequest[n] = std::min(request + 5, (request - 1) / 10 * 10 + 9);
  if (p.pFreezeFrame[n] != 0) {
    SoundAt(victim, sounds.sIce, 1);
    p.pFreezeFrame[n] = 0;
    p.pTransform[n] = p.pCostume[n] == 2 ? 1 : -1;
  }
  if (hitter > 0 && p.pAnim[PlayerRow(hitter)] != 400) Provoke(hitter, victim);
}

// A success leaves the striker in state -1, and that is the only sign the caller gets: FindImpacts
// then lands no blow.
void RiskParry(int striker, int victim) {
  if (!InRows(striker) || !InRows(victim) || striker == victim) return;
  auto& p = players;
  const size_t s = PlayerRow(striker), n = PlayerRow(victim);
  const int sa = p.pAnim[s];
  if (sa == 6 || sa == 1117 || p.pPlatform[s] != p.pPlatform[n]) return;
  // Anyone in a hold or running cannot parry, and neither can the dizzy, blind or frozen in the
  // next test.
  if (p.pGrappling[n] != 0 || p.pGrappler[n] != 0 || p.pRun[n] > 1) return;
  if (p.pDizzy[n] > 0 || p.pBlind[n] > 0 || p.pFreezeFrame[n] != 0) return;
  if (AttackViable(victim) > 2 || OffGround(victim) || p.pRole[s] == kLawOfficer) return;

  int chance = GetReversalChance(striker, victim);
  // The chance is the range of the roll, so halving it helps the victim. From 40, an active block
  // gives 20 and an armed striker 10; a roll of 0 or 1 parries.
  if (p.pBlock[n] > 0) chance = ToWhole(chance / 2.0);
  if (HeldInHand(striker)) chance = ToWhole(chance / 2.0);
  platform::Log("Risking parry with chance of " + std::to_string(chance) + "...");
  if (Rnd(0, chance) > 1) return;

  const bool victimFaces = Facing(victim, p.pX[s]);
  const bool strikerFaces = Facing(striker, p.pX[n]);
  int victimPose = 0;
  // Face to face, the striker's present pose must be in the table, or the won roll has no effect.
  // The pose is read before ExecuteMove, which may replace it.
  if (victimFaces && strikerFaces) {
    const int pose = p.pAnimFrame[s];
    if (const ParryRow* row = ParryFor(pose)) {
      ExecuteMove(victim, striker, 209, 0);
      victimPose = row->victimPose;
      p.pAnimFrame[n] = victimPose;
      if (row->strikerAfter != 0) p.pAnimFrame[s] = row->strikerAfter;
      // These three poses jump to 119 limb by limb instead of gliding there, matching the
      // strikerAfter of their row.
      if (pose == 726 || pose == 729 || pose == 730)
        for (int limb : {1, 4, 5, 6, 7}) SharpTransition(striker, limb, 119);
      platform::Log("PARRY EXECUTED!");
    }
  } else if (victimFaces) {
    // A striker with its back to the victim can be caught only out of states 1019 and 1020, each
    // with its own counter.
    if (sa == 1019) ExecuteMove(victim, striker, Rnd(317, 318), 0);
    if (sa == 1020) ExecuteMove(victim, striker, 420, 4);
  }
  // If no counter began, the striker is not in state -1, and the sound, the loss of the prop and
  // the stat effects are all skipped.
  if (p.pAnim[s] != -1) return;
  SoundAt(victim, SoundVariant(sounds.sLowImpact, 5), p.pStat[s][2] / 90);
  // Victim pose 653 and move 420 leave the prop in the striker's hand.
  if (victimPose != 653 && p.pAnim[n] != 420 && HeldInHand(striker)) ParriedProp(striker, victim);
  CounterStatEffects(striker, victim);
}

void AttackMoves(int striker, int victim) {
  if (!InRows(striker) || !InRows(victim) || striker == victim) return;
  auto& p = players;
  const size_t s = PlayerRow(striker), n = PlayerRow(victim);
  const int entry = p.pAnim[s], t = p.pAnimTim[s], pose = p.pAnimFrame[s];
  // Across different platforms only strikes above 1300 may turn into a move; the striker is then
  // brought to the victim's level at the end.
  if (p.pPlatform[s] != p.pPlatform[n] && entry <= 1300) return;
  const bool opposite = p.pDir[s] != p.pDir[n];
  const auto start = [&](int move, int tick) {
    // The first move to start wins: it changes the striker's state, so every later attempt in this
    // function fails this test.
    if (p.pAnim[s] != entry) return;
    platform::Log("P" + std::to_string(striker) + " starts anim " + std::to_string(move) + " on P" +
                  std::to_string(victim) + " at tick " + std::to_string(tick) + ", from strike " +
                  std::to_string(entry));
    ExecuteMove(striker, victim, move, tick);
  };
  const auto any = [entry](std::initializer_list<int> states) {
    for (int st : states)
      if (st == entry) return true;
    return false;
  };
  if (any({1105, 1106, 1313}) && t <= 107 && opposite && Rnd(0, 5) == 0) start(370, 0);
  if (entry == 1307 && t <= 107 && opposite) start(370, 0);
  if (entry == 1112) start(338, 0);
  if (any({1107, 1317}) && Rnd(0, 5) == 0) start(338, 0);
  if ((pose == 672 || pose == 673) && opposite && p.pAnim[s] == entry && Rnd(0, 5) == 0)
    start(281, 8);
  // The second roll is made only if the first fails, so state 1301 gets two chances at the move.
  if (entry == 1301 && opposite && (Rnd(0, 5) == 0 || Rnd(0, 1) == 0)) start(281, 8);
  if (entry == 1305 && t >= 8 && opposite && Rnd(0, 1) == 0) start(281, 14);
  if (any({1206, 1306, 1309, 1312})) start(378, 0);
  if (entry == 1304 && t >= 6) start(378, 0);
  if (entry == 1310 && t >= 8) start(378, 0);
  // A move has started, so the striker takes over the victim's height, ground line and platform.
  // Otherwise the pair would play it on two levels.
  if (p.pAnim[s] != entry) {
    p.pY[s] = p.pY[n];
    p.pOldY[s] = p.pOldY[n];
    p.pGround[s] = p.pGround[n];
    p.pPlatform[s] = p.pPlatform[n];
  }
}

int AttackMaterial(int person) {
  if (!InRows(person)) return 0;
  const int anim = players.pAnim[PlayerRow(person)];
  // State 61 is the guard, where both hands count; other states take their limbs from the
  // catalogue. The first limb with a material decides, and FindImpacts lengthens the reach when
  // that is 3.
  const std::array<int, 2> limbs =
      anim == 61 ? std::array<int, 2>{kRightHand, kLeftHand} : CatalogueStrikingLimbs(anim);
  for (int limb : limbs) {
    if (limb < 1 || limb > no_limbs) continue;
    const int material = FindMaterial(person, limb);
    if (material != 0) return material;
  }
  return 0;
}

// The landing after a leaping strike. A side of 1 falls on the back, -1 on the front, and 0 keeps
// the present state unless the roll sends the striker into 60.
void AttackFall(int striker, int side) {
  if (!InRows(striker)) return;
  auto& p = players;
  const size_t s = PlayerRow(striker);
  FallSound(striker, 0.5);
  p.pBounceTarget[s] = 10;
  p.pBounceState[s] = 1;
  p.pOffsetY[s] += 20;
  if (p.pSting[s] != 1) return;  // the blow landed: only the thud and the bounce
  PainSound(striker, 1);
  p.pHealth[s] -= 100;
  p.pDT[s] = GetDT(striker, 100);
  // A missed leap costs 100 health and now and then a point of stat 4.
  if (Rnd(0, 10) == 0) ChangeStat(striker, 4, -1);
  ShakePlatform(striker, 1);
  FindSmashes(striker, 1, 0);
  if (side == 0 && Rnd(0, 2) == 0) {
    p.pHP[s] = 0;
    ChangeAnim(striker, 60);
  }
  if (side == 1) SellBackFall(striker);
  if (side == -1) SellFrontFall(striker);
  // Tested after the falls above, so that it sees the state they may have set.
  if (p.pAnim[s] == 54) {
    ChangeAnim(striker, 69);
    p.pHurtTim[s] = 4;
  }
}

void KickInFinisher(int, int) {}

void AttackStatEffects(int striker, int victim) {
  if (!InRows(striker) || !InRows(victim)) return;
  const auto& p = players;
  const size_t s = PlayerRow(striker), n = PlayerRow(victim);
  // Only four values of the roll matter: 2 and -2 pick stat 2, 3 and -3 pick stat 3. The sign says
  // who changes.
  const int r = Rnd(-50, 50);
  const int stat = r == 2 || r == -2 ? 2 : r == 3 || r == -3 ? 3 : 0;
  // Only an underdog gains. With a roll of 3, a victim at 80 and a striker at 70, the striker's
  // stat 3 rises by 1; with -3 the victim's falls by 1. Equal stats change nothing.
  if (stat == 0 || p.pStat[n][static_cast<size_t>(stat)] <= p.pStat[s][static_cast<size_t>(stat)])
    return;
  if (r > 0)
    ChangeStat(striker, stat, 1);
  else
    ChangeStat(victim, stat, -1);
}
