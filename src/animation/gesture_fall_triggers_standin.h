// Stand-ins for the gesture command and the knock-down until they exist.
#pragma once

// The gesture command: when the person may gesture and none is running, a 30-tick wave.
void TriggerTaunt(int person);
// The knock-down of a person whose balance is spent: a knock-down on the spot (which the fall
// stand-in ends at once), its holds let go, off its seat, and its balance given back so that it
// is not knocked down again at the next sub-step.
void TriggerFall(int person);
