/*
 * Each step only passes its name and person to TraceStep.
 */
#include "bodies/step_trace.h"
#include "control/person_input.h"

void GetInput(int person) { TraceStep("GetInput", person); }
void TranslateInput(int person) { TraceStep("TranslateInput", person); }
