// Changing a scene person between its civilian (1) and super (2) identity, in one of four
// looks: gradual, instant, limb by limb from the feet and from the head. One counter per person
// (pTransform) drives the change, the invisibility fade and the thaw after a freeze; its sign
// gives the direction, its size the band and the step:
//   1-20 gradual, 21-28 limb by limb feet first, 31-38 head first, 100 instant, 101-120 fade.
// Witnesses of a change learn the secret identity; a change ends a war whose last known
// fighter it was, or draws the person into one.
#pragma once

inline constexpr int kTransformGradual = 1, kTransformGradualEnd = 20;
inline constexpr int kTransformFeetFirst = 21, kTransformHeadFirst = 31;
inline constexpr int kTransformInstant = 100;
inline constexpr int kTransformFade = 101, kTransformFadeEnd = 120;

// One step of the person's counter, and the requests and chances that start a change.
void ManageTransformations(int cyc);
// The counter a change of the character starts at (the caller gives the sign: + into the super
// identity): 100 instant, 21 or 31 limb by limb by the way it goes, else 1.
int GetTransformCode(int char_);
// The sound of a starting change; the uncontrollable kind also throws a fit.
void PlayTransformSound(int cyc);
// Eases the person's overall and limb sizes toward identity targetCoz's.
void TransformScale(int cyc, int targetCoz, double transition);
// Eases the live colours toward identity coz's tints, or for coz 0 toward the one tint
// (red, green, blue) in every slot, and tints the puppet with them.
void TransformColours(int cyc, int coz, double red, double green, double blue, double transition);
// Moves every limb's opacity two steps of 0.05 toward newAlpha.
void TransformVisibility(int cyc, double newAlpha);
