// Stand-ins for what the computer behaviour asks of the scene objects until they exist: where
// each scene prop lies and who holds it, and the computer a person stands at. Every table is empty
// until a test or the scene objects fill it, so every prop reads as lying at the floor's origin,
// unheld, in the scene.
#pragma once

#include <vector>

struct BehaviourQueriesStandin {
  // Per scene prop 1..no_weaps.
  std::vector<double> weapX = {0};       // world units along the floor
  std::vector<double> weapY = {0};       // below 0 once taken out of the scene
  std::vector<double> weapGround = {0};  // floor depth it lies on
  std::vector<int> weapHolder = {0};     // the person holding it, 0 none
};
static_assert(sizeof(BehaviourQueriesStandin) < 1 << 20, "reset on the stack: keep it small");

inline BehaviourQueriesStandin behaviourQueries;

// Scene prop rows; a row the tables never saw reads as 0.
double PropX(int prop);
double PropY(int prop);
double PropGround(int prop);
int PropHolder(int prop);
