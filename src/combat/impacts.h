// Hit detection and the aftermath of a blow: the depth test of every contact, the melee hit
// scan, the trade of blows, what every hit does to its victim, the parry roll, and the strikes
// that turn into two-person moves on contact.
#pragma once

#include <array>

// True when a (acting) and b (acted on) are level enough to touch: ground lines within
// `tolerance` (25 when b stands on another platform than a), or both on one platform; never
// from a platform down to the floor, nor between two cells when either is more than half locked.
bool InLine(int a, int b, int tolerance);

// The scene height of a limb as last drawn; a figure never drawn stands upright, scaled.
double LimbHeight(int person, int limb);

// The melee hit scan of one tick of a strike's hit window (only while the striker's pSting is
// 1): the blow of `striker` toward `direction` (1 ahead, -1 behind) reaching `reach` percent of
// its scale at world height `height`, of pain level `painLevel` (above 10 a percentage, 0 a
// grab), with the held prop striking too at its damage over `propDivisor` (0: it does not).
void FindImpacts(int striker, int direction, double reach, double height, double painLevel,
                 double propDivisor);
// The hit scan of a strike at a grounded person (crushes, prop slams, the ground grab): the
// first person down whose body the point `impactX` on the striker's ground line touches, the
// focus first; pain level as FindImpacts', 0 for the grab, which links the pair instead of
// hurting. The reach is the callers' but the touch test alone decides.
void FindGroundImpacts(int striker, double impactX, double reach, double painLevel,
                       double propFlag);
// The trade of blows: a victim whose own strike on the striker is still live hits back.
void DoubleImpact(int striker, int victim);

// What every kind of hit does to its victim before any pain: grapples broken, a reaction
// queued, the seat left, a freeze thawed, the victim turned on its hitter (0: no person).
void ImpactChecks(int hitter, int victim);
// The victim may catch the strike and turn it into a move; the striker is then in state -1.
void RiskParry(int striker, int victim);
// The landing of a strike that left the ground; landing side 1 back, -1 front, 0 feet. A strike
// that never landed its blow costs the striker 100 health and may floor it.
void AttackFall(int striker, int side);
// The Kick calls this at its end; it does nothing.
void KickInFinisher(int striker, int focus);
// The stat nudges of a ground hit: one Rnd(-50, 50); 2 / -2 move Power, 3 / -3 Defence, toward
// the victim's when the victim's is higher.
void AttackStatEffects(int striker, int victim);
// A landed strike that turns into a two-person move (Spear, Clothesline, crossbodies...).
void AttackMoves(int striker, int victim);
// Costume material of the striking limb of the person's present state: 0 none, 1 metal,
// 2 fire, 3 blade.
int AttackMaterial(int person);

// The reaction gestures a computer-controlled person who is hit draws from: a pose, or minus a
// row of the taunt table.
inline constexpr std::array<int, 16> libAssault = {-3,  137, 142, -4,  -2,  -10, 190, -12,
                                                   195, -16, -5,  480, 481, 483, 484, -21};
