// Stand-ins for the power steps of command resolution until they exist. Each is one step of the
// fixed order; the stand-ins start nothing, so nobody is left in a state that has no script yet,
// and the person stays as the earlier steps left it.
#pragma once

#include "control/object_commands.h"  // the object steps, in the same order
#include "control/strike_commands.h"  // the fight steps, in the same order

// Powers: a computer person's Rescale.
void RescaleCommand(int person);
// Powers: shots, aims, Invisibility, Attract Object, Telepathy, Alchemy, Manifestation.
void PowerCommands(int person);
