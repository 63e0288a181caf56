// How loose props move: falling, bouncing, sliding, rolling, riding tables, hanging on the wall
// phone, flying into people and walls, being kicked and being pulled through the air. The prop
// cycle runs these steps for each prop, then the placing and drawing of held_props.h.
#pragma once

// The prop meets a surface at height surfaceY (its floor line, or the hoop's rim).
void WeaponGroundBounce(int prop, int surfaceY);
// The prop meets something side-on and rebounds.
void WeaponWallBounce(int prop);
// The motion steps of one prop for this tick.
void MoveWeapon(int prop);
// The prop bursts into its blast or splash at the point and leaves play.
void BurstWeapon(int prop, double x, double y, double z);
