// Stand-in for the scene's ring of shots (bullets, beams, arrows) until it exists: the ring is
// sized by the game scene but stays empty, so its cycle has nothing to do.
#include "objects/scene_objects.h"

void LoadBullets() {}
void BulletCycle() {}
