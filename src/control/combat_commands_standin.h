// Stand-ins for the power and object steps of command resolution until they exist.
// Each is one step of the fixed order; the stand-ins start nothing, so nobody is left in a
// state that has no script yet, and the person stays as the earlier steps left it.
#pragma once

#include "control/strike_commands.h"  // the fight steps, in the same order

// Powers: a computer person's Rescale.
void RescaleCommand(int person);
// Powers: shots, aims, Invisibility, Attract Object, Telepathy, Alchemy, Manifestation.
void PowerCommands(int person);
// Objects: pick-ups, put-downs and throws, carrying, the wall phone, dropping and bagging props,
// setting fire, a computer person's ignition at pick-up.
void ItemPickUpCommand(int person);
void PropPickUpCommand(int person);
void ItemPutDownCommand(int person);
void CarryingUpkeep(int person);
void WallPhoneHangUp(int person);
void PropDropCommand(int person);
void SetFireCommand(int person);
void ComputerIgnition(int person);
