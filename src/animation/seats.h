// Sitting on a seat item or a bench, getting off, riding a vehicle, dozing in a seat and riding a
// skateboard underfoot, with the seat's upkeep and release between them.
#pragma once

// The blocks of states 4 to 7.
void SeatStates(int person);
// Every tick, whatever the state: a burning, carried or broken seat throws its sitter off, and a
// person out of the seated states lets its seat go.
void SeatUpkeep(int person);
// The block of state 8.
void SkateState(int person);
