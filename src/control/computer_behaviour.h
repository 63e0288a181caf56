// Stand-ins for the computer behaviour and the focus choice of perception until they exist.
#pragma once

// Writes a computer-driven person's intents. The stand-in leaves the aged intents alone, so a
// computer person stays where its walk target is.
void AI(int person);
// The present person the person would act on, scored from the point (checkX, checkY): nearest
// first, those behind, down or dead counted farther; with `enemy` above 0 friends and team-mates
// (not its anger) too. 0 when nobody else is present.
int NearestOpponent(int person, double checkX, double checkY, int enemy);
