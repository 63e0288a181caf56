// Stand-ins for the effects the item and prop rules set off, until the effect rings exist: a
// fire blast, a puff of smoke or a spurt do nothing yet, and there are no puddles to sweep.
#pragma once

void CreateExplosion(int style, double size, int cause, double x, double y, double z);
void CreateSpurt(int style, double size, double gravity, double angle, double x, double y,
                 double z);
// Wipes the puddles near the floor point (x, y). Stand-in: there are no puddles yet.
void CleanPuddles(int person, int x, int y);
