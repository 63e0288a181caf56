// Pain poses: which hurt or lying pose a person shows for its state, and the set chosen for a
// person who has come to kneel.
#pragma once

// A pain or lying pose for the present state, 0 for none. guarantee widens the die: 1 always
// yields a pose, larger values mostly 0. In state 60 it is the height of the contact (1 high,
// 2 low).
int GetSellAnim(int person, int guarantee);
// Chooses pSell, pLeftSell, pRightSell and pSellTim (25 to 74 ticks) for a kneeling person.
void GetSellSet(int person);
