// Handling the things of the scene: lifting, carrying (at the chest or, with Power 100 or more,
// overhead), stacking, mending and setting items down, picking props up low and high, letting go
// of a prop or handing it over, throwing props and items, the steel chair's follow-up and
// setting fire to things.
#pragma once

// The animation states the carrying block runs.
inline constexpr int kAnimLift = 40, kAnimCarry = 41, kAnimStack = 42, kAnimMend = 43,
                     kAnimReachLow = 44, kAnimLetGo = 45, kAnimThrowProp = 46, kAnimReachHigh = 47,
                     kAnimSteelChair = 48, kAnimSetFire = 49, kAnimLiftOverhead = 120,
                     kAnimCarryOverhead = 121, kAnimSetDownOverhead = 122, kAnimThrowOverhead = 123;

// The blocks of states 40 to 49 and 120 to 123; a state that hands over to a later one of them
// runs that one in the same tick.
void CarryStates(int person);
