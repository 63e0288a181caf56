// Mind control across the fight scene's hand-off of a beaten human's controls: one port must
// drive one person, and a lent port always goes back when the link ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/animation_frame.h"
#include "bodies/person_test_support.h"
#include "bodies/person_tick.h"
#include "control/control_queries.h"
#include "control/control_state.h"
#include "control/person_input.h"
#include "storylines/teams.h"

namespace hallowmere_test {
namespace {

constexpr int kUserPort = 3;

class MindControlTest : public PersonTest {
 protected:
  // Persons 1..4 of characters 1..4 on the teams given, in a fight of two casts; `user` is
  // the user's person, driven from kUserPort.
  void FightScene(const std::vector<int>& teamOf, int user) {
    std::vector<int> chars;
    for (int c = 1; c <= 4; ++c) {
      MakeCharacter(c, 100.0 * c, 300);
      roster.charTeam[c] = teamOf[static_cast<size_t>(c - 1)];
      chars.push_back(c);
    }
    LoadScene(chars);
    gam.gamMode = 0;
    teams.teamCastCount = {0, 2, 2};
    players.matchPlayer = user;
    arena.camFoc = user;
    gam.gamChar = user;
    players.pControl[static_cast<size_t>(user)] = 1;
    players.pGamepad[static_cast<size_t>(user)] = kUserPort;
  }

  // The persons a human drives from the port.
  static std::vector<int> AnsweringPort(int port) {
    std::vector<int> out;
    for (int v = 1; v <= players.no_plays; ++v) {
      const size_t n = static_cast<size_t>(v);
      if (players.pControl[n] > 0 && players.pGamepad[n] == port) out.push_back(v);
    }
    return out;
  }
};

// The user's person leaves the fight while it mind-controls someone: its port passes to the
// last computer team-mate (3), and the victim must not keep answering it.
TEST_F(MindControlTest, HandOffDuringALinkLeavesThePortWithTheHeirOnly) {
  struct Case {
    const char* what;
    std::vector<int> teamOf;
    int controller, victim;
    bool linkOutlivesHandOff;       // the victim's input step runs before the controller's
    int victimControl, victimPort;  // the victim's own controls before the link
  };
  const Case cases[] = {
      {"link ends in the hand-off's tick, computer victim", {1, 2, 1, 2}, 1, 2, false, 0, 0},
      {"link ends in the hand-off's tick, second player's victim", {1, 2, 1, 2}, 1, 2, false, 1, 2},
      {"link outlives the hand-off, computer victim", {2, 2, 1, 1}, 4, 1, true, 0, 0},
      {"link outlives the hand-off, second player's victim", {2, 2, 1, 1}, 4, 1, true, 1, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TearDown();  // each case from a fresh scene
    SetUp();
    FightScene(k.teamOf, k.controller);
    auto& p = players;
    const size_t c = static_cast<size_t>(k.controller), v = static_cast<size_t>(k.victim);
    p.pControl[v] = k.victimControl;
    p.pGamepad[v] = k.victimPort;
    p.pControlling[c] = k.victim;
    p.pController[v] = k.controller;
    // The aim is put back before every tick while the link stands and broken in the
    // controller's own animation step (as a blow would break it), so whether the link outlives
    // the hand-off depends only on whose input step runs first.
    auto holdAim = [&] {
      if (p.pControlling[c] == k.victim) ChangeAnim(k.controller, 1173);
    };
    stepTrace.on = true;
    stepTrace.onStep = [&](const std::string& step, int who) {
      if (step == "ManageAnimations" && who == k.controller && p.pAnim[c] == 1173)
        ChangeAnim(k.controller, 0);
    };
    holdAim();
    GetInput(k.victim);
    ASSERT_EQ(AnsweringPort(kUserPort).size(), 2u);  // the lent port drives both

    p.pActive[c] = 1;  // leaving the fight, still holding the link
    holdAim();
    PlayerCycle(0);
    ASSERT_EQ(p.matchPlayer, 3);
    holdAim();
    PlayerCycle(0);
    EXPECT_EQ(p.pController[v], k.linkOutlivesHandOff ? k.controller : 0);
    EXPECT_EQ(AnsweringPort(kUserPort), std::vector<int>{3});
    EXPECT_EQ(p.pControl[v], k.victimControl);
    EXPECT_EQ(p.pGamepad[v], k.victimPort);

    ChangeAnim(k.controller, 0);  // the aim drops: the link ends
    PlayerCycle(0);
    EXPECT_EQ(p.pController[v], 0);
    EXPECT_EQ(p.pControlling[c], 0);
    EXPECT_EQ(AnsweringPort(kUserPort), std::vector<int>{3});
    EXPECT_EQ(p.pControl[v], k.victimControl);
    EXPECT_EQ(p.pGamepad[v], k.victimPort);
  }
}

// The link's end gives back what was lent even when the controller is no longer human, and
// leaves a victim it never lent to alone.
TEST_F(MindControlTest, EndOfTheLinkGivesBackALentPortWhateverTheControllerBecame) {
  FightScene({1, 2, 1, 2}, 1);
  auto& p = players;
  p.pControl[2] = 1;
  p.pGamepad[2] = 2;
  p.pControlling[1] = 2;
  p.pController[2] = 1;
  LendControllerPort(1, 2);
  ASSERT_EQ(p.pGamepad[2], kUserPort);
  p.pControl[1] = 0;  // control taken from the controller outside the input step
  p.pGamepad[1] = 0;
  LoseMindControl(1, 2);
  EXPECT_EQ(p.pControl[2], 1);
  EXPECT_EQ(p.pGamepad[2], 2);

  // A computer controller's victim was never lent a port: its controls stay its own.
  p.pControlling[4] = 2;
  p.pController[2] = 4;
  p.pMental[2] = 300;
  LoseMindControl(4, 2);
  EXPECT_EQ(p.pControl[2], 1);
  EXPECT_EQ(p.pGamepad[2], 2);
  EXPECT_EQ(p.pMental[2], 0);
}

}  // namespace
}  // namespace hallowmere_test
