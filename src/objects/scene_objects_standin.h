// Stand-in for the scene objects' services until they exist.
#pragma once

// Puts the ridden vehicle at the rider's place, ground line and facing.
void BindToVehicle(int person, int item);
// Fires the person's pending shot.
void RenderLaserRequests(int person);
