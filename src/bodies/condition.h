// A scene person's condition: health, balance, down time, power energy, injury, bleeding,
// blindness, dizziness, mind control and anger, with the live stats they scale.
#pragma once

// One sub-step of condition; the person tick calls it once per sub-step of every person.
void MonitorStatus(int person);
// pStat 1-4 from the worn identity's stored stats, scaled by health: civilian 90 % to 100 %,
// super 80 % to 100 % from health 0 to 10000.
void ExhaustStats(int person);
// One sub-step of recovery while asleep (in a seat or bed, or on the floor).
void SleepEffects(int person);
// A hard blow to the head may cut it open, blind or daze; risk 0 or more.
void RiskHeadDamage(int person, int risk);
// Sickness: the choking voice, vomiting for `duration` ticks, health and power energy halved.
void Puke(int person, int duration);
// A hard blow may injure a body part (bodyPart 0: the roll picks); risk -1, 0, 1 or 10.
void RiskInjury(int person, int bodyPart, int risk);
// 1 while the person could notice anything: awake, not out cold, seeing, steady and alive.
int Conscious(int person);
// A lasting change of the user's character's Power, Defence or Speed (stat 2-4) in story mode.
void ChangeStat(int person, int stat, int change);
// Kept for its callers: money is not earned this way.
void EarnMoney(int amount);
