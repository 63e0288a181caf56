// Scene props for tests: the scene's prop list holds entries 1..N of the given types, lying
// unheld on the floor at the origin, with every table sized to match.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "bodies/player.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"

namespace hallowmere_test {

inline void MakeSceneProps(std::initializer_list<int> types) {
  const std::size_t size = types.size() + 1;
  SceneProps& w = weaps;
  w = {};
  for (std::vector<int>* t :
       {&w.weapStockID, &w.weapType,      &w.weapLogID,      &w.weapDir,        &w.weapOldDir,
        &w.weapFrame,   &w.weapOldFrame,  &w.weapStacked,    &w.weapHolder,     &w.weapOldHolder,
        &w.weapWear,    &w.weapLuggage,   &w.weapBag,        &w.weapFire,       &w.weapAnim,
        &w.weapAnimTim, &w.weapAttractor, &w.weapAttractTim, &w.weapReboundTim, &w.weapRinging,
        &w.weapShoot})
    t->resize(size, 0);
  for (std::vector<double>* t :
       {&w.weapX, &w.weapY, &w.weapOldX, &w.weapOldY, &w.weapGround, &w.weapZ, &w.weapAngle,
        &w.weapTargetAngle, &w.weapGravity, &w.weapFlight, &w.weapFilterZ, &w.weapOldAngle})
    t->resize(size, 0);
  w.weapSprite.resize(size, nullptr);
  std::size_t e = 1;
  for (const int type : types) {
    w.weapType[e] = type;
    w.weapDir[e] = 1;
    ++e;
  }
  sceneObjects.no_weaps = static_cast<int>(types.size());
}

// Scene person p standing still at (x, ground), the scene's persons counted up to it.
inline void StandScenePerson(int p, double x, double ground) {
  const auto n = static_cast<std::size_t>(p);
  players.no_plays = std::max(players.no_plays, p);
  players.pChar[n] = p;
  players.pX[n] = x;
  players.pY[n] = players.pGround[n] = ground;
  players.pAnim[n] = 0;
}

}  // namespace hallowmere_test
