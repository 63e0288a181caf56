#include "conversations/conversation_services_standin.h"

#include "conversations/promo_standin.h"

void ManagePromos() {}
// No conversation runs yet, so nobody acts in one; the bubble's person stands in as the actor.
int FindActor(int person) { return promo.matchPromo > 0 && person == promo.promoFoc ? 1 : 0; }
void LoadSpeechBubble() {}

void DisplayPromo() {}
