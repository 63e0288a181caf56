// The taunt command: a person's wish to gesture becomes the use of what is at hand (a coin
// machine, money, a bag, a guitar, a skateboard, a digging tool, a ringing phone, the notice
// board, a computer) or a 30-tick gesture drawn from the gesture lists.
#pragma once

// The taunt command of the person; runs before its animation state in the tick.
void TriggerTaunt(int person);
