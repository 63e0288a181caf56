// Moving through the air on one's own power: flying (state 20) for fliers in their super
// identity and jetpack wearers, the leap (21), and the landing that ends both (29).
#pragma once

// The blocks of states 20, 21 and 29; a landing in 20 or 21 runs 29 in the same tick.
void FlightStates(int person);
