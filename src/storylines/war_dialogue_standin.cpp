/*
 * Gives the elimination dialogue's callers thread 0, whichever persons are passed.
 */
#include "storylines/war_dialogue_standin.h"

int GetEliminationContext(int, int) { return 0; }
