// Stand-ins for the body effects the animation frame calls until they exist: the toilet and
// vomiting urges and the colour blend of a frozen or changing body.
#pragma once

// Toilet urges and vomiting; they start gestures. Nothing yet.
void BodilyFunctions(int person);
// Blends the limb colours toward the identity's costume, or toward the given multipliers for
// identity 0. Nothing yet.
void TransformColours(int person, int identity, double red, double green, double blue,
                      double divisor);
