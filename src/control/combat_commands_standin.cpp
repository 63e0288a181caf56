/*
 * Both power steps leave a trace and change nothing else.
 */
#include "control/combat_commands_standin.h"

#include "bodies/step_trace.h"

void RescaleCommand(int person) { TraceStep("RescaleCommand", person); }
void PowerCommands(int person) { TraceStep("PowerCommands", person); }
