// The strike scripts: one tick of a person's strike, crush attack or flying attack, run by the
// animation frame for the person's present state.
#pragma once

// Standing and running strikes, power aims, guns and prop swings: above 1000, below 1200.
void AttackAnims(int person);
// Crush attacks on a grounded person: above 1200, below 1300.
void CrushAnims(int person);
// Flying attacks: 1300 to 1399.
void FlyingAnims(int person);

// Where the standing strikes send their hit scan. Null (the default) is FindImpacts; tests put a
// recorder here to see on which ticks, and with what, a swing may land.
using ImpactScan = void (*)(int striker, int direction, double reach, double height,
                            double painLevel, double propDivisor);
inline ImpactScan impactScan = nullptr;
