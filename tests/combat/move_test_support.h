// A fixture for the two-person moves: the animation tests' two persons (1 at x 100, 2 at x 200,
// both facing right on depth 300, stats 80) with arsenals of their own, a hook that answers the
// kit's rolls, and a tick that runs both persons' frames as the game does.
#pragma once

#include <functional>
#include <vector>

#include "../animation/animation_test_support.h"
#include "combat/grapple/move_kit.h"
#include "combat/standing/move_engine.h"
#include "combat/standing/move_sheet.h"

namespace hallowmere_test {

class MoveTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    sounds.sSwing = "swing";
    sounds.sFall = "fall";
    sounds.sHardFall = "hardfall";
    sounds.sHighImpact = SoundList(6, "high");
    sounds.sLowImpact = SoundList(6, "low");
    answer() = nullptr;
    moveRollDraw = [](MoveRoll roll, int die) { return answer() ? answer()(roll, die) : -1; };
    for (int c = 1; c <= 2; ++c) {
      auto& slots = roster.charMove[static_cast<size_t>(c)];
      for (int s = 1; s <= 10; ++s) slots[static_cast<size_t>(s)] = s % 2 ? 211 : 210;
      roster.charAttack[static_cast<size_t>(c)] = {0, 1001, 1002, 1003, 1004, 1005};
    }
    players.pDir[2] = -1;  // the two face each other
  }
  void TearDown() override {
    moveRollDraw = nullptr;
    answer() = nullptr;
    AnimationTest::TearDown();
  }

  // What the rolls draw: a function of the roll and its die, or null for the random source.
  static std::function<int(MoveRoll, int)>& answer() {
    static std::function<int(MoveRoll, int)> f;
    return f;
  }
  // Every roll fails: its draw lies above any risk.
  static void RollsFail() {
    answer() = [](MoveRoll, int die) { return die + 100; };
  }

  static size_t N(int person) { return static_cast<size_t>(person); }

  // A third person at x on the pair's floor line, joined to person 1's move as its partner.
  static void AddPartner(double x) {
    players.no_plays = 3;
    players.pChar[3] = 1;
    players.pX[3] = x;
    players.pY[3] = players.pGround[3] = 300;
    players.pHP[3] = 500;
    players.pGrappleAssist[1] = 3;
    ChangeAnim(3, kMovedByOther);
  }

  // One tick of the scene for both persons, in number order.
  static void Tick() {
    for (int person = 1; person <= players.no_plays; ++person) ManageAnimations(person);
  }
  static bool Basic(int person) {
    const auto n = N(person);
    return players.pAnim[n] >= 0 && players.pAnim[n] < 200 && players.pGrappling[n] == 0 &&
           players.pGrappler[n] == 0;
  }
};

}  // namespace hallowmere_test
