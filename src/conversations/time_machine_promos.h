// The time machine's two questions: record the present as the snapshot to come back to, and
// go back to the recorded snapshot.
#pragma once

// Runs this tick of the running promo's script when it is one of the time machine's; false
// when the running promo is none of them.
bool TimeMachinePromo();
