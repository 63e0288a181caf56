/*
 * Runs each tick of a person lying, crawling, kneeling and getting up, and of the death throes and
 * the fit of state 102. LyingStates finds the script for the current state; the script sets a pose
 * from the tick count and picks the next state. The usual way up is 90 or 91, 92, 93 (with 94 for
 * crawling), 95, 96, 97, then 0. Down time (pDT) gates it: below optLieTim the person may leave
 * the floor, below optCrawlTim it may kneel. No health left on the floor leads to the throes
 * instead, which end in death or a revival.
 */
#include "animation/lying.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animation/animation_frame.h"
#include "animation/knockdowns.h"
#include "animation/pain_poses.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "combat/down_time.h"
#include "combat/impacts.h"
#include "control/alerts.h"
#include "control/control_queries.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "platform/log.h"
#include "storylines/defeat.h"
#include "storylines/relationships.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/camera.h"

namespace {

constexpr int kSpeed = 4;  // pStat column
// The two roll-about poses are partners: RollOver swaps one for the other, and both make a further
// roll more likely.
constexpr int kBackRollAbout = 864;
constexpr int kFrontRollAbout = 863;
constexpr double kFootstep = 0.5;
constexpr double kInFront = 5000, kBehind = -5000;  // pLimbZ
constexpr int kApology = 107, kRevengeVow = 106, kPeaceOffer = 148;
constexpr int kFriendsBlame = 153, kEnemysThanks = 154;

size_t Row(int person) { return static_cast<size_t>(person); }
bool InRows(int person) { return person >= 1 && person < kPlayerRows; }
size_t L(int limb) { return static_cast<size_t>(limb); }

void Pose(size_t n, int frame, int blend) {
  players.pAnimFrame[n] = frame;
  players.pTransition[n] = blend;
}

int Tick(size_t n) { return players.pAnimTim[n]; }
// Lifts a fresh state past its opening ticks and leaves a later count alone, so a tick preset by
// RollOver or EndThroes survives.
void AtLeastTick(size_t n, int first) {
  players.pAnimTim[n] = std::max(players.pAnimTim[n], first);
}

// A uniform whole number below `bound`.
int Below(double bound) { return ToWhole(RandomUnit() * ToWhole(bound)); }

bool Held(size_t n) { return players.pGrappler[n] > 0; }

std::string Who(int person) { return "P" + std::to_string(person); }

// Once as a fall or a throw ends on the floor; rolling over or a jolt on the floor is no new lie.
void LogLyingDown(int person, const char* how) {
  const size_t n = Row(person);
  const int before = players.pOldAnim[n];
  // Callers must log before AtLeastTick, which lifts tick 0 to 1 and would silence this line.
  if (Tick(n) != 0 || before == 68 || before == 69 || before == 90 || before == 91) return;
  platform::Log(Who(person) + " lies " + how);
}

// Computer-run people and those with pMental above 0 count as wanting to rise on every tick;
// others must press something.
bool WantsToRise(int person) {
  const size_t n = Row(person);
  return DirPressed(person) || ActionPressed(person) || players.pControl[n] == 0 ||
         players.pMental[n] > 0;
}

bool ComputerOrMindControlled(size_t n) {
  return players.pControl[n] == 0 || players.pMental[n] > 0;
}

// Hits on 1 in (100 + health / 10) while down time is left, and always with no health left.
bool RelapseRoll(size_t n) {
  // With health 1000 the draw is below 200, so the chance is 1 in 200 per tick; lower health makes
  // a relapse likelier.
  const int x = Below(100 + players.pHealth[n] / 10);
  return (x == 0 && players.pDT[n] > 0) || players.pHealth[n] <= 0;
}

void Footstep(int person) { StepSound(person, kFootstep); }
void TurnRound(size_t n) { players.pDir[n] = -players.pDir[n]; }

void SetLimbZ(size_t n, int first, int last, double z) {
  for (int l = first; l <= last; ++l) players.pLimbZ[n][L(l)] = z;
}

// On the floor, the right arm in front and the left arm and leg behind.
void FloorDepths(size_t n) {
  // A person on a platform keeps the limb depths it already has.
  if (players.pPlatform[n] != 0) return;
  SetLimbZ(n, kRightShoulder, kRightHand, kInFront);
  SetLimbZ(n, kLeftShoulder, kLeftHand, kBehind);
  SetLimbZ(n, kLeftThigh, kLeftShin, kBehind);
}

bool NearWalkTarget(size_t n) {
  const auto& p = players;
  // pY carries optOffsetY and pTY does not, so it is taken off before comparing. The limits are
  // inclusive: a gap of exactly 50 across still counts as near.
  return std::fabs(p.pTX[n] - p.pX[n]) <= 50 &&
         std::fabs(p.pY[n] - opt.optOffsetY - p.pTY[n]) <= 20;
}

// The lying pose, picked afresh at tick 1 or when none is set, with its arm poses laid over it.
void LyingPose(int person, int blend) {
  auto& p = players;
  const size_t n = Row(person);
  if (Tick(n) == 1 || p.pSell[n] == 0) {
    p.pSell[n] = GetSellAnim(person, 1);
    // Arm poses belong to the lying pose they were set with, so a new pose starts without them.
    p.pLeftSell[n] = p.pRightSell[n] = 0;
  }
  Pose(n, p.pSell[n], blend);
  if (p.pLeftSell[n] > 0)
    for (int l = kLeftShoulder; l <= kLeftHand; ++l) p.pLimbFrame[n][L(l)] = p.pLeftSell[n];
  if (p.pRightSell[n] > 0)
    for (int l = kRightShoulder; l <= kRightHand; ++l) p.pLimbFrame[n][L(l)] = p.pRightSell[n];
}

// Rolls onto the other side; a roll-about pose carries over as its partner, kept from tick 2.
void RollOver(int person, int hips, int anim, int rollAboutFrom, int rollAboutTo) {
  auto& p = players;
  const size_t n = Row(person);
  const bool rollAbout = p.pSell[n] == rollAboutFrom;
  StepSound(person, RandomUnit() * 0.25);
  SharpTransition(person, kHips, hips);
  ChangeAnim(person, anim);
  TurnRound(n);
  if (rollAbout) {
    // Tick 2 and a pose other than 0 both keep LyingPose from drawing a new pose over the partner.
    p.pSell[n] = rollAboutTo;
    p.pAnimTim[n] = 2;
  }
}

void OnBack(int person) {
  auto& p = players;
  const size_t n = Row(person);
  LogLyingDown(person, "on the back");
  AtLeastTick(n, 1);
  const int t = Tick(n);
  const int before = p.pOldAnim[n];
  LyingPose(person, (p.pDead[n] > 0 || before == 375) ? 5 : 3);
  // The dead keep only their pose: no roll, no rise, no second set of throes and no slide.
  if (p.pDead[n] > 0) return;
  const bool rollAbout = p.pSell[n] == kBackRollAbout;
  // The chance is 1 in 100 per tick in the roll-about pose and 1 in 300 otherwise. A roll to 91
  // lets FaceDown run later in the same tick.
  if (Below(rollAbout ? 100 : 300) == 1 && t >= 10 && !Held(n))
    RollOver(person, 56, 91, kBackRollAbout, kFrontRollAbout);
  const int firstRise = rollAbout ? 10 : (before == 100 ? 7 : 5);
  // t was read before the roll above, so the state is checked again; otherwise a person who has
  // just rolled over could also start to rise.
  if (t >= firstRise && p.pAnim[n] == 90 && !Held(n) && p.pDT[n] < opt.optLieTim &&
      WantsToRise(person)) {
    // Springing up needs less than half the crawl time left and a draw between 50 and the speed
    // that beats 75, so faster people manage it more often.
    if (p.pDT[n] < opt.optCrawlTim / 2.0 && Rnd(50, p.pStat[n][kSpeed]) > 75) {
      ChangeAnim(person, 99);
    } else {
      Footstep(person);
      // Rising from the back also turns the body over, hence the snapped hips and flipped facing;
      // FaceDown enters 92 with neither.
      SharpTransition(person, kHips, 56);
      ChangeAnim(person, 92);
      TurnRound(n);
    }
  }
  // Tested after the rise, so a person without health goes into the throes even if it has just
  // begun to get up. One rolled to 91 is left to FaceDown's own test.
  if (p.pHealth[n] <= 0 && !Held(n) && p.pAnim[n] != 91) TriggerDeath(person, 100);
  // Closes a tenth of the remaining gap to the stagger point per tick: from 100 away, first 10,
  // then 9.
  if (t <= 5) p.pX[n] += (p.pStagger[n] - p.pX[n]) / 10;
}

void FaceDown(int person) {
  auto& p = players;
  const size_t n = Row(person);
  LogLyingDown(person, "face down");
  AtLeastTick(n, 1);
  const int t = Tick(n);
  LyingPose(person, p.pDead[n] > 0 ? 5 : 3);
  if (p.pDead[n] > 0) return;
  const bool rollAbout = p.pSell[n] == kFrontRollAbout;
  const int settle = rollAbout ? 10 : 5;
  // Held in its own state (a ground grab drawing near), it stays as it lies.
  if (!Held(n) && Below(rollAbout ? 100 : 300) == 1 && t >= settle)
    RollOver(person, 58, 90, kFrontRollAbout, kBackRollAbout);
  if (t >= settle && p.pAnim[n] == 91 && !Held(n) && p.pDT[n] < opt.optLieTim &&
      WantsToRise(person))
    ChangeAnim(person, 92);
  // After a roll to 90 the death is left to OnBack, so that the throes match the side the body
  // lies on.
  if (p.pHealth[n] <= 0 && p.pDead[n] == 0 && !Held(n) && p.pAnim[n] != 90)
    TriggerDeath(person, 101);
  if (t <= 10) p.pX[n] += (p.pStagger[n] - p.pX[n]) / 10;
}

void RollUp(int person) {
  const size_t n = Row(person);
  AtLeastTick(n, 4);
  const int t = Tick(n);
  // The blend falls from 8 at tick 4 to 2 from tick 10 on, so the move tightens as it ends.
  Pose(n, 79, 12 - std::min(t, 10));
  SetLimbZ(n, kRightShoulder, kRightHand, kInFront);
  if (t >= 11) {
    Footstep(person);
    ChangeAnim(person, 93);
  }
}

// The relapse, the sink back and the rise onto the knees shared by all fours and crawling; the
// result is the state the tick ends in.
int DownOnAllFours(int person, int next) {
  auto& p = players;
  const size_t n = Row(person);
  // A relapse lifts down time to at least optLieTim, so the next test sends the person to 77. With
  // no health left this happens on every call.
  if (RelapseRoll(n)) {
    PainSound(person, 0.5);
    p.pDT[n] = opt.optLieTim + Below(100);
  }
  if (p.pDT[n] >= opt.optLieTim) next = 77;
  // Pressing a direction alone does not raise a player from here, unlike in WantsToRise; it takes
  // an action.
  if (p.pDT[n] < opt.optCrawlTim && (ActionPressed(person) || ComputerOrMindControlled(n)))
    next = 95;
  return next;
}

void Finish(int person, int next) {
  // Staying in the same state must not go through ChangeAnim, as that would enter the state anew.
  // A new crawl starts its leg cycle from 0.
  if (next == players.pAnim[Row(person)]) return;
  ChangeAnim(person, next);
  if (next == 94) players.pWalkTim[Row(person)] = 0;
}

void AllFours(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int t = Tick(n);
  const bool fromCrawl = p.pOldAnim[n] == 94;
  Pose(n, 79, 4);
  // The head drops as down time runs out: 30 below optLieTim gives an offset of 10, 60 gives -20,
  // and 105 or more stays at -65.
  if (p.pDT[n] < opt.optLieTim)
    p.pLimbOffsetA[n][kHead] += std::clamp(40 - (opt.optLieTim - p.pDT[n]), -65.0, 10.0);
  int next = 93;
  // Someone arriving from a crawl is already in the pose and skips the five ticks of settling.
  if (t >= 5 || fromCrawl) {
    // A computer-run person sets off only once pSatisfied is used up; Crawl sets it to 10 on
    // arrival, which makes for a pause.
    if (!NearWalkTarget(n) && (p.pControl[n] > 0 || p.pSatisfied[n] <= 0)) next = 94;
    next = DownOnAllFours(person, next);
  }
  FloorDepths(n);
  Finish(person, next);
}

double CrawlStep(double gap, double speed) {
  // The pace eases off within 100 of the target. At speed 100, a gap of 50 gives a step of 1, and
  // 100 or more gives 2.
  return std::min(std::fabs(gap) / 10, 10.0) / 500 * speed;
}
double Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

void Crawl(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const double speed = p.pStat[n][kSpeed];
  const double gapX = p.pTX[n] - p.pX[n];
  const double gapY = p.pTY[n] - (p.pY[n] - opt.optOffsetY);
  p.pX[n] += Sign(gapX) * CrawlStep(gapX, speed);
  p.pY[n] += Sign(gapY) * CrawlStep(gapY, speed) / 2;

  // Counts 1 to 28 once under way, about seven ticks per pose, with a step sound at 14 and 28.
  int& cycle = p.pWalkTim[n];
  if (cycle <= 7)
    Pose(n, 80, 6);
  else if (cycle <= 14)
    Pose(n, 79, 6);
  else if (cycle <= 21)
    Pose(n, 81, 6);
  else
    Pose(n, 79, 6);
  if ((cycle == 14 || cycle == 28) && opt.optSound > 0) Footstep(person);
  if (cycle >= 28) cycle = 0;
  ++cycle;

  int next = 94;
  // A margin of 1 keeps a person almost on its target from turning back and forth.
  const bool behind = p.pDir[n] > 0 ? p.pTX[n] < p.pX[n] - 1 : p.pTX[n] > p.pX[n] + 1;
  if (p.pAttack[n] == 0 && behind) next = 98;
  // Later choices win: arrival cancels the turn, and DownOnAllFours below can override both.
  if (NearWalkTarget(n)) {
    next = 93;
    p.pSatisfied[n] = 10;
  }
  next = DownOnAllFours(person, next);
  p.pLimbOffsetA[n][kHead] += (p.pDT[n] - opt.optLieTim) / 4;
  FloorDepths(n);
  Finish(person, next);
}

void RiseToKnees(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int t = Tick(n);
  Pose(n, 10, 5);
  if (t <= 1) {
    SharpTransition(person, kLeftThigh, 10);
    SharpTransition(person, kLeftShin, 10);
  }
  // A running pSellTim keeps the current pose; TransformationFit sets it to 30 so that its own
  // pose 92 lasts.
  if (t == 1 && p.pSellTim[n] <= 0) GetSellSet(person);
  if (t >= 5) {
    Footstep(person);
    p.pHP[n] = std::max(p.pHP[n], 100.0);
    ChangeAnim(person, 96);
  }
}

void Kneel(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int t = Tick(n);
  Pose(n, 10, 4);
  if (p.pOldAnim[n] == 378) SetLimbZ(n, kRightShoulder, kRightHand, kInFront);
  if (t < 5) return;
  int next = 96;
  if (RelapseRoll(n)) {
    PainSound(person, 0.5);
    // Puts down time back to at least optCrawlTim, which the next test turns into state 79.
    p.pDT[n] = opt.optCrawlTim + Below(100);
  }
  if (p.pDT[n] >= opt.optCrawlTim) next = 79;
  if (p.pDT[n] <= 0) {
    // With down time spent, rising waits for the person's wish. Before that there is a 1 in 200
    // chance per tick of getting up early, at the price of 25 to 124 of dizziness.
    if (WantsToRise(person)) next = 97;
  } else if (Below(200) == 0) {
    next = 97;
    p.pDizzy[n] = 25 + Below(100);
  }
  if (next != 96) ChangeAnim(person, next);
}

void StandUp(int person) {
  auto& p = players;
  const size_t n = Row(person);
  Pose(n, 1, 4);
  // Only someone who left the kneel early still has down time here. The roll can take all its
  // balance, and with that it goes down again.
  if (p.pOldAnim[n] == 96 && p.pDT[n] > 0 && Below(100 + p.pHealth[n] / 10) == 0) {
    PainSound(person, 0.5);
    p.pHP[n] = 0;
  }
  if (Tick(n) >= 5) {
    Footstep(person);
    ChangeAnim(person, 0);
    platform::Log(Who(person) + " stands up");
  }
}

void TurnOnAllFours(int person) {
  const size_t n = Row(person);
  const int t = Tick(n);
  if (t <= 3) Pose(n, 78, 3);
  if (t == 4) {
    // Facing flips on tick 4 alone, between poses 78 and 79; a wider test would flip it back.
    Footstep(person);
    TurnRound(n);
  }
  if (t >= 4) Pose(n, 79, 6);
  if (t >= 6) {
    ChangeAnim(person, 94);
    players.pWalkTim[n] = 0;
  }
}

// The world height of the left shin as last drawn; a figure never drawn kicks at knee height.
double ShinHeight(size_t n) {
  const platform::Clip* clip = players.pLimb[n][L(kLeftShin)];
  if (clip != nullptr) return ZoomedY(clip->y);
  return players.pY[n] - 40 * players.pScale[n] / 100;
}

void KipUp(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int t = Tick(n);
  if (t <= 4) {
    Pose(n, 1019, 3);
    // Arms the kick. It can strike on ticks 6 to 10 only, and only while pSting is still 1.
    p.pSting[n] = 1;
  } else if (t <= 8) {
    Pose(n, 1020, 2);
  } else if (t <= 11) {
    Pose(n, 1021, 2);
  } else if (t <= 14) {
    Pose(n, 1022, 2);
  } else {
    Pose(n, 134, 3);
  }
  if (t == 5) ProduceSound(sounds.sSwing, p.pX[n], p.pY[n], 0.5);
  if (t >= 5) p.pX[n] += p.pDir[n];
  if (t >= 6 && t <= 10 && p.pSting[n] == 1) FindImpacts(person, 1, 75, ShinHeight(n), 300, 0);
  if (t == 12) {
    ProduceSound(sounds.sHardFall, p.pX[n], p.pY[n], 0.5);
    // The landing is decided once, on tick 12: a draw up to the speed that comes to 10 or less
    // fails, so slow people fall more often.
    if (Rnd(0, p.pStat[n][kSpeed]) <= 10) {
      PainSound(person, 1);
      ChangeAnim(person, Rnd(71, 73));
      platform::Log(Who(person) + " falls (state " + std::to_string(p.pAnim[n]) + ")");
      p.pDT[n] = GetDT(person, 100);
      // Balance is a tenth of health but at least 100: health 3000 gives 300, health 500 gives
      // 100.
      p.pHP[n] = std::max(p.pHealth[n] / 10, 100.0);
      return;
    }
  }
  if (t >= 17) {
    // Springing up restores balance as rising through the kneel does; one who lay with none
    // (come through the death throes) would otherwise fall again at once.
    p.pHP[n] = std::max(p.pHP[n], 100.0);
    ChangeAnim(person, 0);
    platform::Log(Who(person) + " stands up");
  }
}

// Who reacts to the throes' end: the attacker apologises to the user, the user's victim vows
// revenge, and the roster blames or thanks the user for a death.
void ThroesPromos(int person, int attacker) {
  const auto& p = players;
  const size_t n = Row(person), a = Row(attacker);
  const bool dead = p.pDead[n] > 0;
  const int user = p.matchPlayer;
  const int beaten = p.pChar[n], hitter = p.pChar[a];
  // An attacker on bad terms with the beaten character does not apologise; a neutral one, at 0,
  // may.
  if (person == user && !dead && GetRelationship(hitter, beaten, p.pCostume[n]) >= 0)
    RiskPromo(hitter, kApology, 0, 2);
  if (attacker == user && !dead && promo.matchPromo != kPeaceOffer &&
      GetRelationship(hitter, beaten, p.pCostume[n]) >= 0)
    RiskPromo(beaten, kRevengeVow, 0, 2);
  if (attacker == user && dead) {
    for (int c = 1; c <= no_chars; ++c) {
      // Passes over the user's own character, the dead one, and those who already have a promo
      // waiting.
      if (c == gam.gamChar || c == beaten || roster.charPromo[static_cast<size_t>(c)] != 0)
        continue;
      const int level = GetRelationship(c, beaten, p.pCostume[n]);
      if (level > 0) RiskPromo(c, kFriendsBlame, beaten, 1);
      if (level < 0) RiskPromo(c, kEnemysThanks, beaten, 1);
    }
  }
}

void EndThroes(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int attacker = p.pAttacker[n];
  // Without another person as attacker, nobody is alerted and no promo follows.
  if (InRows(attacker) && attacker != person) {
    AlertOthers(attacker, person);
    ThroesPromos(person, attacker);
  }
  const bool alive = p.pDead[n] == 0;
  platform::Log(Who(person) + (alive ? " comes through the death throes" : " dies"));
  if (alive) ChokeVoice(person, 0.5);
  // Read before ChangeAnim replaces the state that tells back from front.
  const bool back = p.pAnim[n] == 100;
  ChangeAnim(person, back ? 90 : 91);
  // The stagger point is set to where the body lies, or the floor scripts would drag it towards an
  // old one.
  p.pStagger[n] = p.pX[n];
  if (!back) Pose(n, 1034, 2);
  if (alive) {
    p.pSell[n] = back ? 58 : 56;
    p.pAnimTim[n] = 1;
    p.pHealth[n] = 1000;
    // A full optLieTim holds the survivor down, since both floor scripts need less than that to
    // let it rise.
    p.pDT[n] = opt.optLieTim;
  }
}

void Throes(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const bool back = p.pAnim[n] == 100;
  const int t = Tick(n);
  if (back)
    Pose(n, t <= 9 ? 1031 : 1030, 6);
  else if (t <= 2)
    Pose(n, 1034, 3);
  else
    Pose(n, t <= 12 ? 1032 : 1033, 6);
  // One draw serves both uses: 0 to 4 can end the throes, 5 or 6 gives a cry, so the two do not
  // fall on the same tick.
  const int die = Rnd(0, 100);
  if ((die == 5 || die == 6) && t > 5) DeathVoice(person, 2, 1);
  // Whoever the running conversation is about writhes on until it ends: a person asked to join
  // or to be spared must still be there to answer, and the answer may revive it.
  const bool heldByTalk = p.pDead[n] > 0 && promo.matchPromo > 0 && FindActor(person) > 0;
  if (die <= 4 && t > 10 && !heldByTalk) {
    EndThroes(person);
    return;
  }
  // Loops the writhing until the draw ends it. The count starts again below 10, so each round has
  // a stretch in which the end cannot come.
  if (back && t >= 20) p.pAnimTim[n] = -1;
  if (!back && t >= 22) p.pAnimTim[n] = 2;
}

void TransformationFit(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int t = Tick(n);
  if (t <= 7) {
    Pose(n, 1027, 3);
    if (p.pOldAnim[n] == 96) p.pLowerFrame[n] = 1028;
  } else if (t <= 22) {
    Pose(n, 1028, 5);
  } else if (t <= 28) {
    Pose(n, 79, 5);
  } else if (t <= 45) {
    Pose(n, 1029, 5);
  } else {
    Pose(n, 79, 5);
  }
  if (t >= 55) {
    ChangeAnim(person, 95);
    // One below optCrawlTim, because Kneel sends anyone at or above it down to 79.
    p.pDT[n] = opt.optCrawlTim - 1;
    p.pSell[n] = 92;
    p.pSellTim[n] = 30;
    p.pAgenda[n] = 0;
    p.pOldAgenda[n] = -1;
  }
}

struct LyingScript {
  int anim;
  void (*run)(int person);
};

// Ascending, so that a change to a higher id runs that state's script in the same tick.
constexpr LyingScript kScripts[] = {
    {90, OnBack},
    {91, FaceDown},
    {92, RollUp},
    {93, AllFours},
    {94, Crawl},
    {95, RiseToKnees},
    {96, Kneel},
    {97, StandUp},
    {98, TurnOnAllFours},
    {99, KipUp},
    {100, Throes},
    {101, Throes},
    {102, TransformationFit},
};

}  // namespace

void LyingStates(int person) {
  if (!InRows(person)) return;
  const int a = players.pAnim[Row(person)];
  if (a < 90 || a > 102) return;
  TraceStep("LyingStates", person);
  // The state is read again for each row, so 90 changing to 92 runs RollUp at once, while 94
  // changing to 93 waits for the next tick. No row runs twice in a pass.
  for (const LyingScript& s : kScripts)
    if (players.pAnim[Row(person)] == s.anim) s.run(person);
}

bool HasDied(int person) {
  if (person < 1 || person > players.no_plays) return false;
  const size_t n = Row(person);
  const int anim = players.pAnim[n];
  // The dead flag can be set while the throes still run, and a talk may yet revive the person, so
  // death counts only once 100 and 101 are over.
  return players.pDead[n] > 0 && players.pHealth[n] <= 0 && anim != 100 && anim != 101;
}
