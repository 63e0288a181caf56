// Stand-in for the conversation engine's delivery step until it exists: the last step of a
// computer person's behaviour, which would find, revise and deliver its pending promo to the
// user. The stand-in brings nothing, so no promo starts from the behaviour.
#pragma once

void DeliverPendingPromo(int person);
