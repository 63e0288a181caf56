#include "conversations/conversation_services_standin.h"

#include "conversations/promo_standin.h"

// The engine's tick and the bubble's lines are in promo_engine_standin.cpp.

// No conversation runs yet, so nobody acts in one; the bubble's person stands in as the actor.
int FindActor(int person) { return promo.matchPromo > 0 && person == promo.promoFoc ? 1 : 0; }

// There is no bubble drawing yet: the lines go into the scene's text slots, which the scene has
// just built afresh.
void LoadSpeechBubble() {
  promo.bubbleShown = false;
  promo.shownLineA.clear();
}
