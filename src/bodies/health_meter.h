// The health meter: the top-left display of the person the user plays, with the identity's name,
// four gliding bars (health, power energy, Power, Defence), a head portrait that fades across
// identity changes, and the identity-change icon tinted by team.
#pragma once

#include <cstdint>

namespace platform {
class Clip;
}

struct HealthMeterState {
  platform::Clip* meterClip = nullptr;  // on the stage while the scene lasts; null none
  std::uint64_t meterSerial = 0;        // tells the meter from a later clip at its address
  int meterFoc = 0;                     // the person shown this tick
  int meterOldFoc = 0;                  // the person shown before
  int meterTransform = 0;               // tick 1-10 of the portrait change, 0 idle
  int meterCostume = 1;                 // the identity the portrait shows
  int meterTeam = 0;                    // the team whose tint the icon shows
  double meterX = 0, meterY = 0;        // where the meter was placed, design units
};
static_assert(sizeof(HealthMeterState) < 1 << 20, "reset on the stack: keep it small");

inline HealthMeterState meter;

// Builds the meter for the person at design point (x, y) and shows it once.
void LoadHealthMeter(int person, int x, int y);
// Shows the person's name, gliding bars, portrait and icon for this tick; the person is the one
// the meter follows from now on.
void UpdateHealthMeter(int person);
// Restore the health bar's and the power-energy bar's own tints; nothing while no meter exists.
void ColourHealthMeter();
void ColourSpecialMeter();
// The meter's clip while it is on the stage, else null.
platform::Clip* LiveMeter();
