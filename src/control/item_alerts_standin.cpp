/*
 * Accepts every alert and does nothing with it.
 */
#include "control/item_alerts_standin.h"

void AlertToItem(int, int, int) {}
