// A fixture for the strike tests: the animation tests' two persons (1 at x 100, 2 at x 200, both
// facing right on depth 300), a recorder of the hit scans the standing strikes make, and a tick
// that runs the strike script and then counts the tick as the frame does.
#pragma once

#include <vector>

#include "../animation/animation_test_support.h"
#include "combat/strike_scripts.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "world/camera.h"

namespace hallowmere_test {

struct Scan {
  int tick, direction;
  double reach, height, pain, prop;
};

class StrikeTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    items = {};
    sceneObjects = {};
    cam = {};
    opt = {};
    sounds.sSwing = "swing";
    scans().clear();
    landOnFirstScan() = false;
    impactScan = [](int striker, int direction, double reach, double height, double pain,
                    double prop) {
      const auto n = static_cast<size_t>(striker);
      scans().push_back({players.pAnimTim[n], direction, reach, height, pain, prop});
      if (landOnFirstScan()) players.pSting[n] = 0;
    };
  }
  void TearDown() override {
    impactScan = nullptr;
    AnimationTest::TearDown();
  }

  static std::vector<Scan>& scans() {
    static std::vector<Scan> list;
    return list;
  }
  static bool& landOnFirstScan() {
    static bool land = false;
    return land;
  }

  static size_t N(int person) { return static_cast<size_t>(person); }

  // Puts the person into a strike, as command resolution does.
  static void Start(int person, int strike) {
    ChangeAnim(person, strike);
    players.pTX[N(person)] = players.pX[N(person)];
  }
  // One tick of the strike script, then the frame's count.
  static void Tick(int person) {
    AttackAnims(person);
    players.pAnimTim[N(person)] += 1;
  }
  // Ticks until the person leaves `strike` (at most `limit` ticks); the last tick run.
  static int RunOut(int person, int strike, int limit = 400) {
    int last = -1;
    for (int i = 0; i < limit && players.pAnim[N(person)] == strike; ++i) {
      last = players.pAnimTim[N(person)];
      Tick(person);
    }
    return last;
  }
};

}  // namespace hallowmere_test
