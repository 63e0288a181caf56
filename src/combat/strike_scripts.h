// Stand-ins for the strike catalogues until they exist: a strike, crush attack or flying attack
// of a known number ends at once and leaves the person standing, so nobody is stuck in it.
#pragma once

// Standing and running strikes, power aims, guns and prop swings: above 1000, below 1200.
void AttackAnims(int person);
// Crush attacks on a grounded person: above 1200, below 1300.
void CrushAnims(int person);
// Flying attacks: 1300 to 1399.
void FlyingAnims(int person);
