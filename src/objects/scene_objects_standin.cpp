#include "objects/scene_objects_standin.h"

#include "bodies/step_trace.h"

void BindToVehicle(int person, int /*item*/) { TraceStep("BindToVehicle", person); }
void RenderLaserRequests(int person) { TraceStep("RenderLaserRequests", person); }
