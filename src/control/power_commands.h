// The power steps of command resolution, for people in their super identity: a rescale (grow or
// shrink while the command lasts), then the shots and aims, the point-ray aim, Invisibility,
// Attract Object, Telepathy, Alchemy and Manifestation.
#pragma once

// Rescale; a computer person also decides here, now and then, to start one.
void RescaleCommand(int person);
// Shots, aims and the other powers a power command (pAttack 100 or more) starts.
void PowerCommands(int person);
