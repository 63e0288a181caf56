/*
 * Plays, a tick at a time, the states in which two people meet on their feet, writing poses,
 * facing, positions and limb depths into the shared players rows. StandingMoves picks the script
 * from the mover's state and passes on the victim it read once, so a script that may have broken
 * the link asks VictimOf again. GrabScript leads into the clinch or an embrace, the friendly
 * scripts can turn into one another, and ContactRules follows them in the same pass. Poses and
 * facing are set before the spacing, which reads the transition and direction just written.
 */
#include "combat/standing/engagement.h"

#include <algorithm>
#include <cmath>

#include "animation/animation_frame.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "combat/grapple/move_kit.h"
#include "combat/impacts.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/options.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "platform/display.h"
#include "storylines/relationships.h"
#include "ui/sound_effects.h"
#include "world/camera.h"

namespace {

constexpr int kGrab = 200;
constexpr int kHandshake = 202, kHug = 203, kEmbrace = 204, kHandOver = 205;
constexpr int kShowProp = 132;
constexpr int kShove = 1116;
// Poses rather than states: CaughtLimbScript compares them with pAnimFrame and sets no pose
// itself, so the mover must already be in one for the limb's own moves to be drawn.
constexpr int kArmCaught = 652, kLegCaught = 653;
constexpr int kLawOfficer = 3;
// Holds limbs 8 to 10 only, despite its name; 11 to 13 are in kLeftArm, so placing both arms takes
// two calls.
constexpr int kArmsAll[] = {8, 9, 10};
constexpr int kLeftArm[] = {11, 12, 13};

// Person 0 means nobody and is refused along with numbers past the table. GrabScript needs this
// before it uses pFoc as a row.
bool InRows(int person) { return person >= 1 && person < kPlayerRows; }
size_t R(int person) { return PlayerRow(person); }

// Directional: this is how a stands toward b, looked up with b's costume, so swapping the
// arguments can change the answer.
int Tie(int a, int b) {
  return GetRelationship(CharacterOfPerson(a), CharacterOfPerson(b), players.pCostume[R(b)]);
}
// Only a's side is asked, both for the tie and for the anger. Callers put the person whose consent
// matters first.
bool LikesAndPeaceful(int a, int b) { return Tie(a, b) > 0 && players.pAnger[R(a)] != b; }

void Set(int person, int pose, double transition) {
  players.pAnimFrame[R(person)] = pose;
  players.pTransition[R(person)] = ToWhole(transition);
}

template <size_t N>
void LimbZ(int person, const int (&limbs)[N], double z) {
  for (const int l : limbs) players.pLimbZ[R(person)][static_cast<size_t>(l)] = z;
}

// The mover's facing wins and the victim is turned to oppose it.
void FaceEachOther(int mover, int victim) { players.pDir[R(victim)] = -players.pDir[R(mover)]; }

// Both ease toward their midpoint, each `r` on its own side of it.
void MeetAtMidpoint(int mover, int victim, double r) {
  // The midpoint is taken before either moves, so the first step cannot shift the second's goal.
  // The two must already face each other: at x 100 and 200, facing 1 and -1, an r of 40 sends them
  // toward 110 and 190, while equal facings would send both to one point.
  auto& p = players;
  const double mid = (p.pX[R(mover)] + p.pX[R(victim)]) / 2;
  for (const int who : {mover, victim})
    EaseTo(who, mid - p.pDir[R(who)] * r, p.pTransition[R(who)]);
}

double MeanScale(int a, int b) { return (players.pScale[R(a)] + players.pScale[R(b)]) / 2; }

// The world height of the mover's right forearm as last drawn (upright when never drawn).
double ForearmHeight(int person) {
  const auto& p = players;
  const platform::Clip* clip = p.pLimb[R(person)][kRightForearm];
  if (clip != nullptr) return ZoomedY(clip->y);
  return p.pY[R(person)] - 115 * p.pScale[R(person)] / 100;
}

// A strike from the character's own list, accepted only from 1001 to 1199. A person without a
// character, or a slot outside that range, gives the shove, so the caller gets a strike it can
// start.
int StrikeSlot(int person, int slot) {
  const int c = CharacterOfPerson(person);
  if (c <= 0) return kShove;
  const int strike = ToWhole(roster.charAttack[static_cast<size_t>(c)][static_cast<size_t>(slot)]);
  return strike > 1000 && strike < 1200 ? strike : kShove;
}

// Unlike StrikeSlot this hands back the raw entry, 0 when there is no character, so the caller
// must check the range before starting it.
int MoveSlot(int person, int slot) {
  const int c = CharacterOfPerson(person);
  if (c <= 0) return 0;
  return ToWhole(roster.charMove[static_cast<size_t>(c)][static_cast<size_t>(slot)]);
}

// A strike out of a grapple: at once, aimed, armed, without glide.
void StrikeAt(int striker, int target, int strike) {
  auto& p = players;
  ChangeAnim(striker, strike);
  p.pOldAnim[R(striker)] = -1;
  p.pFoc[R(striker)] = target;
  p.pSting[R(striker)] = 1;
  p.pStagger[R(striker)] = p.pX[R(striker)];
}

void PlanAnew(int person, int oldAgenda) {
  players.pAgenda[R(person)] = 0;
  players.pOldAgenda[R(person)] = oldAgenda;
}

// The tick is written after the state change so that it is the one that stays. Callers pass -4 or
// -5, which starts state 0 below tick zero.
void Stand(int person, int tick) {
  ChangeAnim(person, 0);
  players.pAnimTim[R(person)] = tick;
}

// The two swap what they hold; each new holder shows its prop.
void ExchangeProps(int giver, int receiver) {
  auto& p = players;
  std::swap(p.pHolding[R(giver)], p.pHolding[R(receiver)]);
  for (const int who : {giver, receiver}) {
    const int prop = p.pHolding[R(who)];
    if (prop <= 0) continue;
    SetPropHolder(prop, who);
    ProduceSound(WeaponSound(PropType(prop)), p.pX[R(who)], p.pY[R(who)], 0.25);
    if (Rnd(0, 1) == 0) ChangeAnim(who, kShowProp);
  }
  const int prop = p.pHolding[R(receiver)];
  if (prop <= 0) return;
  // Only a gift from the match player draws a spoken answer, and only while no promo is running.
  if (giver == p.matchPlayer && promo.matchPromo == 0) {
    const bool likes = LikesAndPeaceful(receiver, giver);
    const bool dislikes = Tie(receiver, giver) < 0 || p.pAnger[R(receiver)] == giver;
    // Anger counts as dislike even where the tie is good. The range leans with the feeling, and a
    // mood of 0 passes without a word or a change.
    const int mood = dislikes ? Rnd(-2, 1) : likes ? Rnd(-1, 4) : Rnd(-1, 2);
    const int about = 1000 + PropStockID(prop);
    const int rc = CharacterOfPerson(receiver), gc = CharacterOfPerson(giver);
    if (mood > 0) {
      RiskPromo(rc, 123, about, 2);
      if (p.pRole[R(receiver)] != kLawOfficer && Rnd(0, 1) == 0) ChangeRelationship(rc, gc, 1);
    }
    if (mood < 0) RiskPromo(rc, 124, about, 2);
  }
  // The receiver becomes the mover of a handshake, hug or embrace. The tie is read again here, so
  // a gift that has just improved it can count.
  if (LikesAndPeaceful(receiver, giver) && Rnd(0, 2) == 0)
    ExecuteMove(receiver, giver, Rnd(202, 204), 0);
}

}  // namespace

void EaseTo(int person, double x, double transition) {
  auto& p = players;
  p.pX[R(person)] = SmoothTransition(p.pX[R(person)], x, transition);
}

// Up to tick 99 the mover winds up and tracks its target; the jump to 100 releases the swing,
// which reaches out on 101 to 106, recovers on 107 to 110 and stands at 111. The tick is read
// again after the jump, so the release takes effect in the same pass.
void GrabScript(int mover) {
  auto& p = players;
  const size_t m = R(mover);
  const bool human = p.pControl[m] == 1;
  if (p.pAnimTim[m] <= 99) {
    Set(mover, 31, human ? 3 : 2);
    FaceTarget(mover, p.pTX[m]);
    // The goal of the lunge, renewed on each wind-up tick so that it starts from where the mover
    // is at release. From tick 100 a tenth of the remaining gap is covered per pass: 6 of the 60,
    // then 5.4.
    p.pStagger[m] = p.pX[m] + 60 * p.pDir[m];
    p.pSting[m] = 1;
    const int t = p.pAnimTim[m];
    // A human holds the wind-up for as long as pGrapple is set; others release once past tick 2.
    if ((human && p.pGrapple[m] == 0 && t >= 1) || (!human && t > 2)) p.pAnimTim[m] = 100;
  }
  const int t = p.pAnimTim[m];
  if (t == 101) ProduceSound(sounds.sSwing, p.pX[m], p.pY[m], 0.25);
  if (t >= 101 && t <= 103) Set(mover, 32, 2);
  if (t == 103) StepSound(mover, RndDec(0, 0.25));
  if (t >= 101 && t <= 105 && VictimOf(mover) == 0)
    FindImpacts(mover, 1, 85, ForearmHeight(mover) + 20, 0, 0);
  if (t >= 104 && t <= 106) Set(mover, 33, 2);
  const int v = VictimOf(mover);
  // A catch waits for tick 106 so the reach plays out, unless the victim is running in, when it is
  // taken up at once.
  if (v > 0 && p.pAnim[m] == kGrab && (t >= 106 || p.pRunUp[R(v)] > 0)) {
    // The clinch and ContactRules both set pAcknowledge to 2, so friends embrace from a grab only
    // until then; afterwards the same grab gives a clinch.
    const bool embrace = LikesAndPeaceful(mover, v) && p.pAcknowledge[m][R(v)] < 2;
    ChangeAnim(mover, embrace ? Rnd(kHug, kEmbrace) : kClinch);
    ChangeAnim(v, kMovedByOther);
    return;
  }
  if (p.pAnim[m] != kGrab) return;  // the hit test started a move of its own
  if (t >= 107 && t <= 110) Set(mover, 1, 3);
  if (t >= 111) {
    ChangeAnim(mover, 0);
    return;
  }
  if (t >= 100) {
    p.pX[m] += (p.pStagger[m] - p.pX[m]) / 10;
    if (v == 0 && !human) FaceTarget(mover, p.pTX[m]);
  }
  LimbZ(mover, kArmsAll, 5000);
  if (p.pAnimFrame[m] != 33) LimbZ(mover, kLeftArm, -5000);
  const int focus = p.pFoc[m];
  if (InRows(focus) && p.pScale[m] > p.pScale[R(focus)])
    p.pLimbOffsetA[m][kBody] += p.pScale[m] - p.pScale[R(focus)];
}

// The mover walks toward its target point and the victim is drawn along in front of it.
// TriggerMoves may start a move midway, so the leg swing and depths after it are applied only if
// the clinch and its link still stand.
void ClinchScript(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover);
  int& w = p.pWalkTim[m];
  w += 1;
  if (w > 21) w = 1;
  // The counter runs from 1 to 21, so the first three phases last five ticks and the last one six.
  // The two pose tables are read at the same phase and must stay matched entry for entry.
  const int phase = w <= 5 ? 0 : w <= 10 ? 1 : w <= 15 ? 2 : 3;
  static constexpr int kMoverPoses[] = {36, 35, 37, 34};
  static constexpr int kVictimPoses[] = {37, 34, 36, 35};
  Set(mover, kMoverPoses[phase], 5);
  bool walking = false;
  const double dx = p.pTX[m] - p.pX[m], dy = p.pTY[m] - (p.pY[m] - opt.optOffsetY);
  // A step of 2 with a dead band of 1 on each side settles on a still target: from 1.5 away it
  // lands 0.5 past and stops, instead of swinging to and fro.
  if (std::abs(dx) > 1) {
    p.pX[m] += dx > 0 ? 2 : -2;
    walking = true;
  }
  if (std::abs(dy) > 1) {
    p.pY[m] += dy > 0 ? 1 : -1;
    walking = true;
  }
  if (victim > 0) {
    const size_t v = R(victim);
    const double S = p.pScale[m], s = p.pScale[v];
    p.pLimbOffsetA[m][kBody] += S - s;
    Set(victim, kVictimPoses[phase], 5);
    FaceEachOther(mover, victim);
    // Half the mean scale: two people at 100 stand 50 apart. The victim closes a third of the
    // remaining gap per tick.
    const double r = 0.5 * (S + s) / 2;
    p.pX[v] += (p.pX[m] + r * p.pDir[m] - p.pX[v]) / 3;
    if (p.pPlatform[v] <= 4 || p.pPlatform[v] == p.pPlatform[m]) {
      p.pY[v] += (p.pY[m] - p.pY[v]) / 2;
      if (p.pFrictionY[v] > 0) p.pY[m] = p.pY[v];
    }
    p.pLimbOffsetA[v][kBody] += s - S;
  }
  TriggerMoves(mover, victim);
  if (victim > 0) {
    p.pAcknowledge[m][R(victim)] = 2;
    p.pAcknowledge[R(victim)][m] = 2;
  }
  if (p.pAnim[m] != kClinch || VictimOf(mover) != victim || victim == 0) return;
  const size_t v = R(victim);
  if (walking) {
    auto& mo = p.pLimbOffsetA[m];
    auto& vo = p.pLimbOffsetA[v];
    if (p.pAnimFrame[m] == 34) {
      mo[kRightShin] += 45, mo[kRightThigh] -= 25, vo[kLeftShin] += 45, vo[kLeftThigh] -= 25;
    }
    if (p.pAnimFrame[m] == 35) {
      mo[kLeftShin] += 45, mo[kLeftThigh] -= 25, vo[kRightShin] += 45, vo[kRightThigh] -= 25;
    }
    if ((w == 10 || w == 20) && opt.optSound > 0) StepSound(mover, RndDec(0, 0.25));
  }
  LimbZ(mover, kArmsAll, 5000);
  // A victim held back cannot follow, so the mover is drawn back toward arm's length instead of
  // walking through it.
  if (p.pFrictionX[v] > 0) {
    const double r = 0.5 * MeanScale(mover, victim);
    p.pX[m] += (p.pX[v] + r * p.pDir[v] - p.pX[m]) / 3;
  }
  p.pOverrideZ[v] = p.pZ[m] + 2;
  LimbZ(victim, kLeftArm, -5000);
}

void HandshakeScript(int mover, int victim) {
  if (victim == 0) return;
  auto& p = players;
  const size_t m = R(mover), v = R(victim);
  // A victim holding a prop while the mover holds none swaps the parts: the mover takes 1042 and
  // 1044, the victim 1041 and 1043. Otherwise it is the other way round.
  const int base = p.pHolding[v] > 0 && p.pHolding[m] <= 0 ? 1042 : 1041;
  p.pSell[m] = base;
  p.pSellTim[m] = 0;
  int& w = p.pWalkTim[m];
  w += 1;
  if (w >= 12) w = 0;
  const int pose = w < 6 ? base : base + 2;
  Set(mover, pose, 5);
  p.pEyes[m] = 3;
  Set(victim, base == 1041 ? pose + 1 : pose - 1, 5);
  p.pEyes[v] = 3;
  FaceEachOther(mover, victim);
  MeetAtMidpoint(mover, victim, 0.8 * MeanScale(mover, victim) / 2);
  if (pose == 1041 || pose == 1043) {
    LimbZ(victim, kArmsAll, 3000);
    p.pOverrideZ[v] = p.pY[m] - 1;
  } else {
    LimbZ(mover, kArmsAll, 3000);
    p.pOverrideZ[v] = p.pY[m] + 1;
  }
  if (p.pAnimTim[m] >= 10 && LikesAndPeaceful(victim, mover) && Rnd(0, 100) == 0)
    ChangeAnim(mover, Rnd(kHug, kEmbrace));
}

void EmbraceScript(int mover, int victim) {
  if (victim == 0) return;
  auto& p = players;
  const size_t m = R(mover), v = R(victim);
  const bool close = p.pAnim[m] == kEmbrace;
  const bool lovers = Tie(mover, victim) == kLover;
  const bool reluctant = Tie(victim, mover) <= 0 || p.pAnger[v] == mover;
  const int t = p.pAnimTim[m];
  const int pose = close ? 1046 : 1045;
  Set(mover, lovers ? (close ? 1087 : 1085) : pose, lovers ? 5 : 4);
  Set(victim, lovers ? (close ? 1088 : 1086) : pose, lovers ? 5 : 4);
  p.pEyes[m] = p.pEyes[v] = 3;
  if (lovers && close && t >= 10 && t <= 19) {
    p.pLimbOffsetA[m][kRightForearm] += 10;
    if (!reluctant) p.pLimbOffsetA[v][kRightForearm] += 10;
  }
  if (lovers && t >= 20) {
    p.pLimbOffsetA[m][kHead] -= 30;
    if (!reluctant) p.pLimbOffsetA[v][kHead] -= 30;
    // Loops the kiss over ticks 10 to 30. Going back to 9 also makes the tests for tick 10, here
    // and in ContactRules, skip this pass.
    if (t >= 30) p.pAnimTim[m] = 9;
  }
  if (reluctant) {
    if (!close && lovers) p.pAnimFrame[m] = 1088;
    // ContactRules recognises an unwilling victim by these two poses and takes pFuel from it
    // instead of adding, so a change of pose here must be made there too.
    p.pAnimFrame[v] = close ? 1047 : 1048;
    p.pEyes[v] = 1;
  }
  const double S = p.pScale[m], s = p.pScale[v];
  LimbZ(mover, kLeftArm, -3000);
  FaceEachOther(mover, victim);
  p.pOverrideZ[v] = p.pY[m] - 1;
  LimbZ(victim, kArmsAll, 3000);
  if (close) {
    p.pLimbOffsetA[m][kRightShoulder] += S - s;
    p.pLimbOffsetA[m][kLeftShoulder] += s - S;
    p.pLimbOffsetA[v][kRightShoulder] += s - S;
    p.pLimbOffsetA[v][kLeftShoulder] += S - s;
  }
  const double mean = MeanScale(mover, victim);
  // At a mean scale of 100 the embrace puts each 17.5 from the midpoint and the hug 22.5.
  MeetAtMidpoint(mover, victim, close ? (10 + 0.25 * mean) / 2 : 0.45 * mean / 2);
  if (lovers) {
    const auto kiss = [&](int i, double volume) {
      if (static_cast<size_t>(i) < sounds.sKiss.size())
        ProduceSound(SoundVariant(sounds.sKiss, i), p.pX[m], p.pY[m], volume);
    };
    const int gm = ToWhole(roster.charGender[static_cast<size_t>(CharacterOfPerson(mover))]);
    const int gv = ToWhole(roster.charGender[static_cast<size_t>(CharacterOfPerson(victim))]);
    if (Rnd(0, 7) == 0) kiss(Rnd(1, 3), RndDec(0, 1));
    if ((gm == 0 || gv == 0) && Rnd(0, 20) == 0) kiss(4, RndDec(0, 1));
    if ((gm == 1 || gv == 1) && Rnd(0, 20) == 0) kiss(5, RndDec(0, 1));
  }
  if (p.pAnimTim[m] < 10 || !LikesAndPeaceful(victim, mover)) return;
  if (close) {
    if (Rnd(0, 50) == 0) ChangeAnim(mover, kHug);
    return;
  }
  if (!lovers && Rnd(0, 50) == 0) ChangeAnim(mover, kHandshake);
  const int gm = ToWhole(roster.charGender[static_cast<size_t>(CharacterOfPerson(mover))]);
  const int gv = ToWhole(roster.charGender[static_cast<size_t>(CharacterOfPerson(victim))]);
  // Rolled after the handshake above, so when both succeed the embrace is the state that stays.
  if ((gm == 1 || gv == 1 || lovers) && Rnd(0, 50) == 1) ChangeAnim(mover, kEmbrace);
}

// Poses the pair through tick 4, then from tick 5 stands both up and makes the exchange. The link
// is cleared first because ExchangeProps may start a new move between the same two.
void HandOverScript(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover);
  const int t = p.pAnimTim[m];
  if (t <= 4 && victim > 0) {
    const size_t v = R(victim);
    const double S = p.pScale[m], s = p.pScale[v];
    Set(mover, 1053, 3);
    Set(victim, 1053, 3);
    p.pEyes[m] = p.pEyes[v] = 3;
    FaceTarget(mover, p.pX[v]);
    FaceEachOther(mover, victim);
    if (S < s) p.pLimbOffsetA[m][kRightShoulder] += s - S;
    if (s < S) p.pLimbOffsetA[v][kRightShoulder] += S - s;
    p.pOverrideZ[v] = p.pY[m] + 1;
    LimbZ(victim, kLeftArm, -3000);
    LimbZ(victim, kArmsAll, 3000);
    MeetAtMidpoint(mover, victim, 0.7 * MeanScale(mover, victim) / 2);
  }
  if (t < 5) return;
  Stand(mover, -4);
  PlanAnew(mover, -1);
  p.pPickUp[m] = 0;
  const int held = VictimOf(mover);
  if (held > 0) {
    Stand(held, -4);
    PlanAnew(held, 0);
    p.pPickUp[R(held)] = 0;
  }
  ClearLink(mover, held);
  if (held > 0 && p.pHolding[m] > 0) ExchangeProps(mover, held);
}

void ContactRules(int mover, int victim) {
  // The script before this may have ended the contact in the same pass, as the hand-over does, and
  // then nothing here applies.
  if (victim == 0 || VictimOf(mover) != victim) return;
  auto& p = players;
  const size_t m = R(mover), v = R(victim);
  for (const int who : {mover, victim}) {
    const int seat = p.pSeat[R(who)];
    if (seat > 0) {
      if (SceneItemRow(seat)) items.iRider[static_cast<size_t>(seat)] = 0;
      p.pSeat[R(who)] = 0;
    }
  }
  const double meanY = (p.pY[m] + p.pY[v]) / 2;
  p.pY[m] = SmoothTransition(p.pY[m], meanY, 5);
  p.pY[v] = SmoothTransition(p.pY[v], meanY, 5);
  p.pLimbOffsetA[m][kBody] += p.pScale[m] - p.pScale[v];
  p.pLimbOffsetA[v][kBody] += p.pScale[v] - p.pScale[m];
  p.pSpeaking[m] = p.pSpeaking[v] = 1;
  p.pFuel[m] += 1;
  const bool reluctant = p.pAnimFrame[v] == 1047 || p.pAnimFrame[v] == 1048;
  p.pFuel[v] += reluctant ? -1 : 1;
  p.pAcknowledge[m][v] = p.pAcknowledge[v][m] = 2;
  if (p.pAnim[m] == kHandOver || p.pAnimTim[m] < 10) return;
  // The wider range makes the parting roll rarer for lovers. The hand-over never gets here, since
  // it ends by its own tick.
  const int c = Tie(mover, victim) == kLover ? 50 : 25;
  if (Rnd(0, c) != 0) return;
  for (const int who : {mover, victim}) {
    Stand(who, -5);
    p.pSatisfied[R(who)] = 10;
    PlanAnew(who, -1);
  }
  ClearLink(mover, victim);
}

void CaughtLimbScript(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover);
  const bool leg = p.pAnimFrame[m] == kLegCaught;
  p.pTransition[m] = 3;
  LimbZ(mover, kArmsAll, 2000);
  p.pLimbZ[m][kLeftShoulder] = -2000;
  if (victim > 0) {
    const size_t v = R(victim);
    p.pTransition[v] = 3;
    FaceEachOther(mover, victim);
    EaseTo(victim, p.pX[m] + 50 * p.pDir[m], 3);
    p.pOverrideZ[v] = p.pZ[m] + 1;
    p.pLimbZ[v][kLeftForearm] = p.pLimbZ[v][kLeftHand] = -2000;
  }
  if (p.pAnimTim[m] < (leg ? 6 : 4)) return;
  StepSound(mover, RndDec(0, 0.5));
  p.pHP[m] = std::max(p.pHP[m], 100.0);
  int move = 0;
  // Later rolls overwrite earlier ones: a limb move replaces the slot's, then 381, 380 and 210 may
  // each replace that, and slot 10 in costume 2 comes last. If this first roll fails, move stays 0
  // and the strike ending follows.
  if (Rnd(0, 1) != 0) {
    move = MoveSlot(mover, Rnd(1, 9));
    if (Rnd(0, 1) == 0) {
      if (leg) {
        move = Rnd(338, 340);
        if (Rnd(0, 3) == 0) move = Rnd(359, 360);
      } else if (p.pAnimFrame[m] == kArmCaught) {
        move = Rnd(317, 318);
        if (Rnd(0, 2) == 0) move = 377;
        if (move == 377 && Rnd(0, 4) == 0) move = 367;
      }
      if (Rnd(0, 2) == 0) move = 381;
      if (Rnd(0, 2) == 0) move = 380;
      if (Rnd(0, 2) == 0) move = 210;
    }
    if (p.pCostume[m] == 2 && Rnd(0, 2) == 0) move = MoveSlot(mover, 10);
  }
  // An empty slot gives the strike ending rather than a move of nothing.
  if (move >= 210 && move <= 399 && VictimOf(mover) > 0) {
    ChangeAnim(mover, move);
    return;
  }
  const int held = VictimOf(mover);
  ClearLink(mover, held);
  // The victim is set staggering on its own spot before the strike starts, since the link that
  // held it is already gone.
  if (held > 0) {
    const size_t v = R(held);
    ChangeAnim(held, kStaggerState);
    p.pSell[v] = 235;
    p.pSellTim[v] = 0;
    p.pHurtTim[v] = 3;
    p.pStagger[v] = p.pX[v];
  }
  const int r = Rnd(0, 5);
  StrikeAt(mover, held, r <= 2 ? StrikeSlot(mover, 1) : r <= 4 ? StrikeSlot(mover, 2) : kShove);
}
