// Stand-in for taking props into the hand until picking up, dropping and handing exist: the
// prop cycle's telekinetic pull hands its prop over through SnatchWeapon, which meanwhile only
// moves the links (out of a bag or another hand, off a table, into the taker's hand).
#pragma once

// The taker takes the prop from fromPerson (0 when it lies, hangs, sits in a bag or is pulled).
void SnatchWeapon(int taker, int fromPerson, int prop);
// The bag's content falls out.
void LoseLuggage(int bag);
