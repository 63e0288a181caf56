// The running and big attacks, 1101 to 1119: strikes thrown with the whole body, most of them
// leaping, that land through AttackFall or end on the floor, kneeling or standing up.
#pragma once

inline constexpr int kFirstRunningAttack = 1101, kLastRunningAttack = 1119;

constexpr bool IsRunningAttack(int anim) {
  return anim >= kFirstRunningAttack && anim <= kLastRunningAttack;
}

// One tick of the running attack the person is in (its state is one of 1101 to 1119).
void RunningAttackAnims(int person);
