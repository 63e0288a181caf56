/*
 * Chooses hurt and lying poses by rolling a die against small pose tables. GetSellAnim picks the
 * table from the person's state and returns one pose without storing it; injuries, mind control
 * and blindness override the roll. GetSellSet calls it up to three times and stores the result,
 * first as one pose for the whole upper body and, failing that, as separate poses for the arms.
 */
#include "animation/pain_poses.h"

#include <array>

#include "bodies/player.h"
#include "core/random.h"
#include "core/whole_number.h"

namespace {

constexpr int kHeadInjury = 1, kRibInjury = 2, kArmInjury = 3, kLegInjury = 4;

// round(random × n): each end value has half the chance of the values between.
int Die(double n) { return ToWhole(RoundHalfUp(RandomUnit() * n)); }

// Stagger: whether the push point lies ahead of the person decides forward or backward.
int StaggerPose(size_t n, int guarantee) {
  const auto& p = players;
  const bool ahead = p.pDir[n] > 0 ? p.pStagger[n] > p.pX[n] : p.pStagger[n] < p.pX[n];
  if (ahead) return guarantee == 2 ? 101 : 100;
  return guarantee == 2 ? 28 : 29;
}

// Lying dice share their injury and mind-control overrides; a rib, arm or leg injury beats
// mind control.
int LyingDie(size_t n, double sides, int guarantee) {
  const auto& p = players;
  // The die grows with guarantee while the tables do not. With 12 sides and guarantee 10 it runs
  // from 0 to 120 and anything above 12 means no pose. The overrides below land inside both
  // tables, so an injured person gets a pose whatever the guarantee.
  int d = Die(sides * guarantee);
  if (p.pInjured[n] == kHeadInjury || p.pMental[n] > 0) d = 4;
  if (p.pInjured[n] == kRibInjury) d = 2;
  if (p.pInjured[n] == kArmInjury) d = ToWhole(RndOr(9, 10));
  if (p.pInjured[n] == kLegInjury) d = ToWhole(RndOr(5, 6));
  return d;
}

int OnBack(size_t n, int guarantee) {
  if (players.pDead[n] > 0) {
    // The dead ignore guarantee and injuries. Entry 0 is a filler, as the draw starts at 1.
    constexpr std::array<int, 8> dead = {0, 54, 58, 59, 60, 63, 64, 67};
    const int i = Rnd(1, 7);
    return dead[static_cast<size_t>(i >= 1 && i <= 7 ? i : 1)];
  }
  constexpr std::array<int, 13> byDie = {54, 54, 58, 58, 59, 61, 62, 63, 65, 66, 67, 60, 864};
  const int d = LyingDie(n, 12, guarantee);
  return d >= 0 && d <= 12 ? byDie[static_cast<size_t>(d)] : 0;
}

int FaceDown(size_t n, int guarantee) {
  constexpr std::array<int, 12> byDie = {57, 56, 56, 56, 68, 72, 73, 74, 75, 71, 70, 863};
  const int d = LyingDie(n, 11, guarantee);
  return d >= 0 && d <= 11 ? byDie[static_cast<size_t>(d)] : 0;
}

int Kneeling(size_t n, int guarantee) {
  const auto& p = players;
  // The order of overrides differs from LyingDie: mind control beats a head injury here, ribs and
  // arms beat both, and a leg injury has no effect. Blindness comes last and gives a pose even
  // where the roll gave none.
  int d = Die(7.0 * guarantee);
  if (p.pInjured[n] == kHeadInjury) d = 7;
  if (p.pMental[n] > 0) d = 2;
  if (p.pInjured[n] == kRibInjury) d = 1;
  if (p.pInjured[n] == kArmInjury) d = ToWhole(RndOr(5, 6));
  int pose = 0;
  constexpr std::array<int, 7> byDie = {97, 97, 92, 96, 95, 94, 93};
  if (d >= 0 && d <= 6) pose = byDie[static_cast<size_t>(d)];
  if (d == 7) pose = Rnd(153, 154);
  if (p.pBlind[n] > 0) pose = 237;
  return pose;
}

}  // namespace

int GetSellAnim(int person, int guarantee) {
  if (!ValidPersonRow(person, "GetSellAnim")) return 0;
  const size_t n = PlayerRow(person);
  switch (players.pAnim[n]) {
    case 60:
      return StaggerPose(n, guarantee);
    case 90:
      return OnBack(n, guarantee);
    case 91:
      return FaceDown(n, guarantee);
    case 95:
    case 96:
    case 97:
      return Kneeling(n, guarantee);
    default:
      return 0;
  }
}

void GetSellSet(int person) {
  if (!ValidPersonRow(person, "GetSellSet")) return;
  auto& p = players;
  const size_t n = PlayerRow(person);
  p.pLeftSell[n] = 0;
  p.pRightSell[n] = 0;
  // At guarantee 10 the kneeling die runs from 0 to 70 and 0 to 7 give a pose, so this is mostly 0
  // for a person without injury and the arms get their own rolls.
  p.pSell[n] = GetSellAnim(person, 10);
  // The tick count is whole here, so the fraction of 25 + random × 50 is dropped.
  p.pSellTim[n] = ToWhole(25 + RandomUnit() * 50);
  if (p.pSell[n] != 0) return;
  p.pRightSell[n] = GetSellAnim(person, 10);
  p.pLeftSell[n] = GetSellAnim(person, 10);
  if (Die(10) == 0 || p.pInjured[n] == kHeadInjury) p.pLeftSell[n] = 154;
  // Poses 93 and 94 are refused for a single arm, and the right arm also refuses 153 and 154; the
  // left may keep the 154 just set.
  if (p.pLeftSell[n] == 93 || p.pLeftSell[n] == 94) p.pLeftSell[n] = 0;
  const int r = p.pRightSell[n];
  if (r == 93 || r == 94 || r == 153 || r == 154) p.pRightSell[n] = 0;
}
