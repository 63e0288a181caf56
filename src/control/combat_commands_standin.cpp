#include "control/combat_commands_standin.h"

#include "bodies/step_trace.h"

void RescaleCommand(int person) { TraceStep("RescaleCommand", person); }
void PowerCommands(int person) { TraceStep("PowerCommands", person); }
void ItemPickUpCommand(int person) { TraceStep("ItemPickUpCommand", person); }
void PropPickUpCommand(int person) { TraceStep("PropPickUpCommand", person); }
void ItemPutDownCommand(int person) { TraceStep("ItemPutDownCommand", person); }
void CarryingUpkeep(int person) { TraceStep("CarryingUpkeep", person); }
void WallPhoneHangUp(int person) { TraceStep("WallPhoneHangUp", person); }
void PropDropCommand(int person) { TraceStep("PropDropCommand", person); }
void SetFireCommand(int person) { TraceStep("SetFireCommand", person); }
void ComputerIgnition(int person) { TraceStep("ComputerIgnition", person); }
