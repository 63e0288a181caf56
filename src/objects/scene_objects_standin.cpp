#include "objects/scene_objects_standin.h"

#include "bodies/step_trace.h"

void RenderLaserRequests(int person) { TraceStep("RenderLaserRequests", person); }
