/*
 * Ignores the person it is given and leaves all state unchanged.
 */
#include "conversations/promo_delivery_standin.h"

void DeliverPendingPromo(int) {}
