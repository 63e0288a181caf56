// What a prop shows after it has moved: held, worn and bagged props bound to their holder's
// limbs and depths, the drawing frame, the sprite's place, scale and turn, the laser sword's
// beam, the muzzle flare, ringing phones and burning props.
#pragma once

// Binding limbs of a held prop.
inline constexpr int kPropHips = 1, kPropBody = 2, kPropHead = 3, kPropRightShoulder = 8,
                     kPropRightForearm = 9, kPropRightHand = 10, kPropLeftHand = 13;

// The limb a held prop is bound to this tick, 0 when the prop is not held.
int BindingLimb(int prop);
// The placing, drawing and state steps of one prop for this tick, after its motion.
void PlaceWeapon(int prop);
// Sets the prop on fire when it can burn (its type burns and its art has a flame).
void IgniteWeapon(int prop);
// Puts the prop's fire out.
void ExtinguishWeapon(int prop);
