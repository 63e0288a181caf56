// Stand-in for what the promo queue asks of the tutorials until they exist: which lesson may be
// given next.
#pragma once

// 1 when lesson n has not been given yet and its earlier lessons have.
int TutorialViable(int n);
