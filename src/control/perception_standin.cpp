/*
 * Gives fixed answers: everyone may look around and sees everyone.
 */
#include "control/perception.h"

int FocViable(int) { return 1; }
int LineOfSight(int, int) { return 1; }
