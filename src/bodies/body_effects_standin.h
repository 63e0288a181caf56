// Stand-in for the body effects the animation frame calls until they exist: the toilet and
// vomiting urges.
#pragma once

// Toilet urges and vomiting; they start gestures. Nothing yet.
void BodilyFunctions(int person);
