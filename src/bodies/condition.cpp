/*
 * Advances the condition of a scene person by one sub-step and applies the blows, sickness and
 * rest that change it. MonitorStatus runs the helpers in a fixed order over the shared players
 * table: wounds and losses first, then the limits on health and balance, then down time, power
 * energy, mind control and anger. ExhaustStats closes the round by scaling the stored stats with
 * the health that is left. The risk functions, Puke and SleepEffects change the same fields from
 * outside that round, and leave the upper limits to the next one. ChangeStat alone writes to the
 * stored stats in the roster.
 */
#include "bodies/condition.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animation/animation_frame.h"
#include "animation/state_predicates.h"
#include "bodies/health_meter.h"
#include "bodies/overhead_messages.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "bodies/transformation.h"
#include "characters/character_record.h"
#include "combat/down_time.h"
#include "control/alerts.h"
#include "control/control_queries.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "objects/spurts.h"
#include "storylines/missions.h"
#include "storylines/relationships.h"
#include "ui/labels.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/fixtures.h"

namespace {

constexpr int kSaveFriend = 18;   // mission kind whose target lies wounded
constexpr int kCrutch = 29;       // prop type that keeps an injured person up
constexpr int kStagger = 60;      // AnimId of a stagger
constexpr int kBurnPain = 28;     // pain pose of a burn
constexpr int kWakeGesture = 92;  // gesture when mind control wears off
constexpr int kIncrease = 0x00FF00;
constexpr int kDecrease = 0xFF0000;

size_t Row(int person) { return static_cast<size_t>(person); }

bool ScenePerson(int person) {
  return person >= 1 && person <= players.no_plays && person < kPlayerRows;
}

// A character number out of range becomes 0, which keeps roster lookups in bounds; ChangeStat
// refuses to alter record 0.
int CharOf(int person) {
  const int c = players.pChar[Row(person)];
  return c >= 0 && c <= no_chars ? c : 0;
}

bool Asleep(int anim) { return anim == 7 || anim == 104; }

// int(random x n): each of 0..n-1 with chance 1/n.
int Draw(int n) { return ToWhole(RandomUnit() * n); }

// Gives 50 to 199 ticks; RiskHeadDamage uses it for dizziness as well as blindness.
int BlindTicks() { return 50 + Draw(150); }

// The wounds are written again in every sub-step, so the target cannot heal or get up while it
// lies inside the 50 unit margins. Nearer the edge only the bleeding is renewed, and the other
// values can change.
void MissionWound(int person) {
  auto& p = players;
  const size_t n = Row(person);
  if (gam.gamMission != kSaveFriend || CharOf(person) != mission.missionTarget) return;
  p.pBlood[n] = 4;
  const bool inside =
      p.pX[n] > 50 && p.pX[n] < arena.arenaWidth - 50 && p.pGround[n] < arena.arenaHeight - 50;
  if (!inside) return;
  if (p.pInjured[n] == 0) p.pInjured[n] = Rnd(1, 5);
  p.pHealth[n] = 1000;
  p.pHP[n] = 0;
  p.pDT[n] = 1000;
}

void Healing(int person, bool super) {
  auto& p = players;
  const size_t n = Row(person);
  if (p.pInjured[n] > 0) {
    int chance = 2500;
    if (gam.gamSpeedUp == 1) chance /= 4;
    if (super) chance /= 2;
    if (Rnd(0, chance) == 0) {
      p.pInjured[n] = 0;
      if (person == p.matchPlayer && opt.optDisplays > 0) ColourHealthMeter();
    }
  }
  if (p.pBlood[n] > 0) {
    // Chance is the upper end of the roll, so a smaller number heals sooner. With speed-up 1, a
    // super costume and a shower, 10000 becomes 2500, then 1250, then 12.
    int chance = 10000;
    if (gam.gamSpeedUp == 1) chance /= 4;
    if (super) chance /= 2;
    if (ShowerViable(p.pX[n], p.pGround[n]) > 0) chance /= 100;
    if (Rnd(0, chance) <= 1) p.pBlood[n] -= 1;
  }
  if (p.pDizzy[n] > 0) p.pDizzy[n] -= 1;
  if (p.pBlind[n] > 0) p.pBlind[n] -= 1;
}

void CollapseRisk(int person) {
  auto& p = players;
  const size_t n = Row(person);
  int chance = 0;
  if (p.pInjured[n] > 0) chance = 1000;
  // This overrides the injury value, so an injured person who is also dizzy or blind runs the
  // higher risk of 200.
  if (p.pDizzy[n] > 0 || p.pBlind[n] > 0) chance = 200;
  if (chance == 0 || CollapseViable(person) == 0 || p.pSeat[n] != 0) return;
  if (p.pHolding[n] > 0 && PropType(p.pHolding[n]) == kCrutch) return;
  if (Rnd(0, chance) <= 1) {
    PainSound(person, RandomUnit());
    p.pHP[n] = 0;
    p.pStagger[n] = p.pX[n] + Rnd(-50, 50);
  }
  // The drain applies in each sub-step that reaches this point, whether or not the roll failed; a
  // seat or a crutch spares the person both.
  p.pHealth[n] -= 1;
  p.pFuel[n] -= 1;
}

void BurningObject(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const bool burning = ItemFire(p.pCarrying[n]) > 0 || PropFire(p.pHolding[n]) > 0;
  const int a = p.pAnim[n];
  if (!burning || !(a == 0 || a == 10 || a == 41)) return;
  // The draw is 0 once in 200, so the person usually holds on to the fire for a while before
  // dropping it.
  if (Draw(200) != 0) return;
  DropWeapon(person, 9999);
  PainSound(person, 1);
  ChangeAnim(person, kStagger);
  p.pSell[n] = kBurnPain;
  p.pStagger[n] = p.pX[n];
  p.pHealth[n] -= 100;
}

// Settles health first and balance after it, because the ceiling on balance is worked out from
// health. The losses taken earlier in the round may have pushed health below 0, and this is where
// it is brought back.
void HealthAndBalance(int person, bool super) {
  auto& p = players;
  const size_t n = Row(person);
  const bool frozen = p.pFreezeFrame[n] != 0;
  if (!super && p.pHealth[n] > 0 && !Asleep(p.pAnim[n])) {
    if (Rnd(0, 1) == 0) p.pHealth[n] -= Rnd(0, 1);
  }
  if (gam.gamMode > 0 && super && p.pHealth[n] > 0 && p.pInjured[n] == 0 && !frozen)
    p.pHealth[n] += Rnd(0, 1);
  if (frozen) p.pHealth[n] -= Rnd(0, 1);

  if (p.pHealth[n] > 10000) p.pHealth[n] = 10000;
  if (scr.gotim > 0 && p.pDead[n] > 0) p.pHealth[n] /= 2;
  if (p.pHealth[n] < 0) p.pHealth[n] = 0;

  // Balance grows only from above 0, so a collapse set earlier in the round is not undone here.
  if (p.pHealth[n] > 0 && p.pHP[n] > 0) p.pHP[n] += 1;
  if (p.pHealth[n] > 0) {
    // Balance may reach a tenth of health but the ceiling never sinks below 100: health 6000
    // allows 600, and health 500 still allows 100.
    const double cap = std::max(100, ToWhole(p.pHealth[n] / 10));
    if (p.pHP[n] > cap) p.pHP[n] = cap;
  }
  if (p.pHealth[n] <= 0 || p.pDead[n] > 0) p.pHP[n] = 0;
}

// Counts down time off by 0 to 3 per sub-step, then rolls for a sudden recovery. HealthAndBalance
// has to run first, since a person without health gets no such roll.
void DownTime(int person, bool super) {
  auto& p = players;
  const size_t n = Row(person);
  int passes = p.pInjured[n] > 0 ? Rnd(0, 1) : 1;
  if (p.pAnim[n] == 96) passes += 1;
  if (super) passes += 1;
  p.pDT[n] -= passes;
  if (p.pDT[n] < 0) p.pDT[n] = 0;

  if (p.pDT[n] <= 0 || p.pHealth[n] <= 0) return;
  // A larger range makes the lucky results 0 to 8 rarer. With stat 3 at 75, full health gives 150;
  // health 5000 adds 250 for 400, and an injury doubles that to 800.
  int chance = ToWhole(225 - p.pStat[n][3] + (10000 - p.pHealth[n]) / 20);
  if (p.pInjured[n] > 0) chance *= 2;
  const double r = RoundHalfUp(RandomUnit() * chance);
  if (r >= 0 && r <= 5) {
    p.pDT[n] *= 0.9;
  } else if (r == 6) {
    p.pDT[n] *= 0.75;
  } else if (r == 7) {
    p.pDT[n] *= 0.5;  // the rung between a quarter off and awake at once
  } else if (r == 8) {
    p.pDT[n] = 0;
  }
}

void PowerEnergy(int person, bool super) {
  auto& p = players;
  const size_t n = Row(person);
  const bool frozen = p.pFreezeFrame[n] != 0;
  if (!super && p.pInjured[n] == 0 && !frozen) p.pFuel[n] += Rnd(1, 2);
  if (super && promo.matchPromo == 0) p.pFuel[n] -= Rnd(1, 2);
  if (frozen) p.pFuel[n] -= 1;
  if (p.pLimbAlpha[n][1] < 0.5) p.pFuel[n] -= 1;
  if (p.pFuel[n] > 10000) p.pFuel[n] = 10000;
  const double kind = roster.charTransform[static_cast<size_t>(CharOf(person))];
  // Kinds 0 and -1 pin the energy after the gains and losses above, so those have no lasting
  // effect on them. A super of kind 0 therefore falls straight into the transformation below.
  if (kind == 0) p.pFuel[n] = 0;
  if (kind == -1) p.pFuel[n] = 10000;
  if ((p.pDead[n] > 0 && scr.gotim > 0) || (p.pActive[n] <= 1 && person != p.matchPlayer))
    p.pFuel[n] = RoundHalfUp(p.pFuel[n] * 0.9);
  if (p.pFuel[n] <= 0) {
    p.pFuel[n] = 0;
    // The test for 0 keeps the sound and the code from being set again while a transformation is
    // already under way.
    if (super && p.pTransform[n] == 0) {
      PlayTransformSound(person);
      p.pTransform[n] = -GetTransformCode(CharOf(person));
    }
  }
}

// Acts once, in the sub-step where the timer reaches 0: the person loses balance, gets down time
// unless it already has some, and the controller is told. At 0 the first test returns, so this is
// not repeated.
void MindControl(int person) {
  auto& p = players;
  const size_t n = Row(person);
  if (p.pMental[n] <= 0) return;
  p.pMental[n] -= 1;
  if (p.pMental[n] > 0) return;
  p.pHP[n] = 0;
  p.pStagger[n] = p.pX[n] + Rnd(-50, 50);
  p.pReaction[n] = kWakeGesture;
  if (p.pDT[n] <= 0) p.pDT[n] = GetDT(person, 200);
  if (p.pController[n] > 0) LoseMindControl(p.pController[n], person);
}

void AngerCools(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int v = p.pAnger[n];
  if (v <= 0) return;
  // A foe who is not in the scene, or has been taken out of it, keeps no anger going: else the
  // person would stand waiting for someone gone, and look for nobody else.
  if (!ScenePerson(v) || p.pActive[Row(v)] == 0) {
    p.pAnger[n] = 0;
    return;
  }
  // The halvings add up in whole numbers: a team mate who is down, and super against a civilian,
  // takes 100 to 50, 25 and 12, and anger fades sooner.
  int chance = 100;
  if (TeamMates(person, v) > 0 || GetRelationship(CharOf(v), CharOf(person), p.pCostume[n]) > 0)
    chance /= 2;
  if (AttackViable(v) >= 3) chance /= 2;
  if (p.pCostume[Row(v)] == kSuper && p.pCostume[n] == kCivilian) chance /= 2;
  if (Rnd(0, chance) == 0) p.pAnger[n] = 0;
}

}  // namespace

// The order matters: CollapseRisk and BurningObject spend health before HealthAndBalance limits
// it, and ExhaustStats must see the limited value. DownTime runs earlier than ExhaustStats and so
// uses the stats as they were last scaled.
void MonitorStatus(int person) {
  TraceStep("MonitorStatus", person);
  if (!ScenePerson(person)) return;
  const bool super = players.pCostume[Row(person)] == kSuper;
  MissionWound(person);
  Healing(person, super);
  CollapseRisk(person);
  BurningObject(person);
  HealthAndBalance(person, super);
  DownTime(person, super);
  PowerEnergy(person, super);
  MindControl(person);
  AngerCools(person);
  ExhaustStats(person);
  if (gam.gamMission > 0) CheckMission(person);
}

void ExhaustStats(int person) {
  if (person < 0 || person >= kPlayerRows) return;
  auto& p = players;
  const size_t n = Row(person);
  const int c = p.pChar[n];
  if (c < 0 || c > no_chars) return;
  const double health = p.pHealth[n];
  const bool super = p.pCostume[n] == kSuper;
  // Slots 1 to 4 hold the civilian stats and 5 to 8 the super ones. At health 5000 a civilian 80
  // becomes 76 and a super 160 becomes 144.
  for (int s = 1; s <= 4; ++s) {
    double stored = roster.charStat[static_cast<size_t>(c)][static_cast<size_t>(super ? s + 4 : s)];
    if (std::isnan(stored)) stored = 0;
    p.pStat[n][static_cast<size_t>(s)] =
        super ? stored * (0.8 + 0.2 * health / 10000) : stored * (0.9 + 0.1 * health / 10000);
  }
}

void SleepEffects(int person) {
  if (!ScenePerson(person)) return;
  auto& p = players;
  const size_t n = Row(person);
  const bool fast = gam.gamSpeedUp == 2;
  if (person == p.matchPlayer) {
    if (Rnd(0, fast ? 40 : 20) == 0)
      ProduceSound(sounds.sSnore, p.pX[n], p.pGround[n], RandomUnit() * 0.5);
  } else if (Rnd(0, fast ? 80 : 40) == 0) {
    ProduceSound(sounds.sSnore, p.pX[n], p.pGround[n], RandomUnit() * 0.25);
  }
  // In these two promos the person snores but recovers nothing.
  if (promo.matchPromo == 133 || promo.matchPromo == 134) return;
  // This lifts balance even from 0, which HealthAndBalance does not do. A raised sleeper with the
  // fast setting gains 17 health and 8 energy per sub-step.
  p.pHP[n] += 1;
  const bool raised = p.pPlatform[n] > 0 || p.pSeat[n] > 0;
  p.pHealth[n] += raised ? 12 : 6;
  p.pFuel[n] += raised ? 6 : 3;
  if (fast) {
    p.pHealth[n] += 5;
    p.pFuel[n] += 2;
  }
}

// Makes three separate rolls, for a cut, blindness and dizziness, so one blow can cause more than
// one. A cut blinds as well, which makes the second roll's effect impossible.
void RiskHeadDamage(int person, int risk) {
  if (!ScenePerson(person)) return;
  auto& p = players;
  const size_t n = Row(person);
  const int chance = std::max(1, ToWhole(p.pStat[n][3]));
  // Draw starts at 0, so risk 0 still succeeds: with stat 3 at 60 the odds are 1 in 60, and risk 1
  // makes them 2 in 60.
  if (Draw(chance) <= risk && opt.optGore > 0 && p.pBlood[n] < 4) {
    p.pBlood[n] += 1;
    ProduceSound(sounds.sBleed, p.pX[n], p.pGround[n], 0.2 + 0.2 * p.pBlood[n]);
    SpurtFromLimb(person, 3, 0, 5, RandomUnit() * 0.5);
    SetSpurtSpeed(1);
    p.pBlind[n] = BlindTicks();
    if (p.pAttacker[n] > 0) AlertOthers(p.pAttacker[n], person);
  }
  ImpactSpurt(person, 3);
  if (Draw(chance) <= risk && p.pBlind[n] == 0) {
    ProduceSound(sounds.sBleed, p.pX[n], p.pGround[n], 0.5);
    p.pBlind[n] = BlindTicks();
  }
  if (Draw(chance) <= risk && p.pDizzy[n] == 0) {
    ProduceSound(sounds.sBleed, p.pX[n], p.pGround[n], 0.5);
    p.pDizzy[n] = BlindTicks();
  }
}

// Only starts the sickness; Vomiting counts pPukeTim down. Each call halves health and energy
// again, even when the person is already vomiting.
void Puke(int person, int duration) {
  if (!ScenePerson(person)) return;
  const size_t n = Row(person);
  ChokeVoice(person, 1);
  players.pPukeTim[n] = duration;
  players.pHealth[n] /= 2;
  players.pFuel[n] /= 2;
}

void RiskInjury(int person, int bodyPart, int risk) {
  if (!ScenePerson(person)) return;
  auto& p = players;
  const size_t n = Row(person);
  // With stat 3 at 60 the range is 300: risk 0 injures once in 300, risk 10 eleven times in 300,
  // and risk -1 once in 3000. A person already injured is left as it is.
  int chance = std::max(1, ToWhole(5 * p.pStat[n][3]));
  if (risk < 0) {
    chance *= 10;
    risk = 0;
  }
  if (Draw(chance) > risk || p.pInjured[n] != 0) return;
  ProduceSound(sounds.sBend, p.pX[n], p.pGround[n], 1);
  AgonyVoice(person, Rnd(2, 3), 1);
  p.pInjured[n] = bodyPart > 0 ? bodyPart : Rnd(1, 4);
  p.pHealth[n] /= 2;
  p.pFuel[n] /= 2;
  p.pHP[n] = 0;
  if (p.pAttacker[n] > 0) AlertOthers(p.pAttacker[n], person);
  const int part = p.pInjured[n];
  // The injured part picks the stat that suffers: 1 and 4 cost stat 4, 2 and 3 cost stat 2.
  // ChangeStat ignores the call for characters other than the user's.
  if (part == 1 || part == 4) ChangeStat(person, 4, -3);
  if (part == 2 || part == 3) ChangeStat(person, 2, -3);
}

int Conscious(int person) {
  if (person < 0 || person >= kPlayerRows) return 0;
  const auto& p = players;
  const size_t n = Row(person);
  if (Asleep(p.pAnim[n]) || p.pDT[n] >= opt.optLieTim || p.pDizzy[n] > 0 || p.pBlind[n] > 0 ||
      p.pDead[n] > 0)
    return 0;
  return 1;
}

// Changes the roster and not pStat, so the live value follows at the next ExhaustStats.
void ChangeStat(int person, int stat, int change) {
  if (scr.screen != ScreenId::kGame || gam.gamMode <= 0 || stat < 2 || stat > 4) return;
  if (!ScenePerson(person) || players.pChar[Row(person)] != gam.gamChar) return;
  const int c = CharOf(person);
  if (c <= 0) return;
  auto& stats = roster.charStat[static_cast<size_t>(c)];
  auto bound = [](double& value, double most) { value = std::clamp(value, 50.0, most); };
  // The super stat changes in either costume, within 50 to 200; the civilian one follows only in
  // civilian costume, within 50 to 99. A civilian stat of 98 raised by 3 stops at 99.
  stats[static_cast<size_t>(stat + 4)] += change;
  bound(stats[static_cast<size_t>(stat + 4)], 200);
  if (players.pCostume[Row(person)] == kCivilian) {
    stats[static_cast<size_t>(stat)] += change;
    bound(stats[static_cast<size_t>(stat)], 99);
  }
  if (opt.optDisplays <= 0 || change == 0) return;
  const std::string name(textStat[static_cast<size_t>(stat)]);
  if (change > 0) {
    ProduceSound(sounds.sIncrease, 0, 0, 1);
    OverheadMessage(person, "+" + std::to_string(change) + " " + name, kIncrease);
  } else {
    ProduceSound(sounds.sDecrease, 0, 0, 0.5);
    OverheadMessage(person, std::to_string(change) + " " + name, kDecrease);
  }
}

void EarnMoney(int) {}
