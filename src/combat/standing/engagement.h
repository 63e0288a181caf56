// The scripts of engagement and friendly contact: the grab, the clinch, the handshake, the
// embraces, handing over a prop, and the caught limb of a parry. They are behaviour rather than
// choreography (walking the pair about, relationships, props changing hands), so they are code;
// every throw after them is a sheet.
#pragma once

#include <array>

// The grab swing (200); it has no victim until it connects.
void GrabScript(int mover);
void ClinchScript(int mover, int victim);      // 201
void HandshakeScript(int mover, int victim);   // 202
void EmbraceScript(int mover, int victim);     // 203 and 204
void HandOverScript(int mover, int victim);    // 205
void ContactRules(int mover, int victim);      // after 202-205
void CaughtLimbScript(int mover, int victim);  // 209

// Eases a person's x and depth toward a point by the person's own transition.
void EaseTo(int person, double x, double transition);

// The poses these scripts set, for the data checks.
inline constexpr std::array<int, 22> kEngagementPoses = {
    1,    31,   32,   33,   34,   35,   36,   37,   235,  1041, 1042,
    1043, 1044, 1045, 1046, 1047, 1048, 1053, 1085, 1086, 1087, 1088};
