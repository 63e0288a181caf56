// Stand-in until flying, leaping and landing exist: a person in one of these states lands at
// once on its ground line and stands, so nobody hangs in the air.
#pragma once

// The blocks of states 20, 21 and 29.
void FlightStates(int person);
