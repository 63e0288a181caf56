// The fight steps of command resolution: grabs and tackles, strike refinement, the leap attack
// from a platform, strike choice and the guard.
#pragma once

void GrappleCommand(int person);
void RefineStrikeCommand(int person);
void PlatformLeapCommand(int person);
void StrikeChoiceCommand(int person);
void GuardCommand(int person);
