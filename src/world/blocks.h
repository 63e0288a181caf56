// The collision step: walls, floor limits, platforms and items as obstacles.
#pragma once

// Walls, floor limits, platforms and items as obstacles: one collision step of the person.
void EnforceBlocks(int person);
// True while the person is off the ground: flying, leaping, climbing a platform, knocked flying
// or in a flying attack.
bool OffGround(int person);
