#include "bodies/step_trace.h"
#include "control/strike_commands.h"

// Stand-ins until the fight commands exist: each records its step and starts nothing.
void GrappleCommand(int person) { TraceStep("GrappleCommand", person); }
void RefineStrikeCommand(int person) { TraceStep("RefineStrikeCommand", person); }
void PlatformLeapCommand(int person) { TraceStep("PlatformLeapCommand", person); }
void StrikeChoiceCommand(int person) { TraceStep("StrikeChoiceCommand", person); }
void GuardCommand(int person) { TraceStep("GuardCommand", person); }
