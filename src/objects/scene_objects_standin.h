// Stand-in for the scene objects' services until they exist.
#pragma once

// Fires the person's pending shot.
void RenderLaserRequests(int person);
