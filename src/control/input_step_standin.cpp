#include "control/input_step_standin.h"

#include "bodies/step_trace.h"

void GetInput(int person) { TraceStep("GetInput", person); }
void TranslateInput(int person) { TraceStep("TranslateInput", person); }
