// Hit detection and the aftermath of a blow: the melee hit scan, whom a falling body hits, the
// parry roll.
#pragma once

// The melee hit scan of one tick of a strike's hit window (only while the striker's pSting is
// 1): the blow of `striker` toward `direction` (+1 right, -1 left) reaching `reach` units at
// `height` above the floor, of pain level `painLevel`, softened by the held prop's divisor.
void FindImpacts(int striker, int direction, double reach, double height, double painLevel,
                 double propDivisor);
// Whom the victim's body hits as it goes down (hitter 0: a fall of its own).
void ImpactChecks(int hitter, int victim);
