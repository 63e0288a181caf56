#include "objects/scene_objects_standin.h"

#include "bodies/step_trace.h"
#include "objects/scene_objects.h"

void RenderLaserRequests(int person) { TraceStep("RenderLaserRequests", person); }
int GetProjectileCode(int) { return 0; }
void LoadBullets() {}
void BulletCycle() {}
