/*
 * Puts small scenes through PlayerCycle and reads the global person tables back to see what a tick
 * did to each row, draw entry and overhead message. Scene must come first in a test, because
 * loading fills the rows that the test then alters by hand before ticking. Where the order or
 * number of steps matters, the test switches stepTrace on and reads its entries, each a step name,
 * a space and a person number. The onStep hook of the same trace lets a test look at or change
 * state in the middle of a tick. A few rules, such as FindSuperSpeed and Facing, are called
 * directly on rows set by hand.
 */
#include "bodies/person_tick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/overhead_messages.h"
#include "person_test_support.h"
#include "storylines/teams.h"

namespace {

using hallowmere_test::PersonTest;

class PersonTickTest : public PersonTest {
 protected:
  // Persons of characters 1..count standing apart, ready for a tick.
  void Scene(int count) {
    std::vector<int> chars;
    for (int c = 1; c <= count; ++c) {
      // Person n carries character n and starts at x = 100n, all at y 300, so tests may use one
      // number for both the row and the roster entry.
      MakeCharacter(c, 100.0 * c, 300);
      chars.push_back(c);
    }
    LoadScene(chars);
  }
  // Driven from a port that holds nothing, so nobody walks off on a computer's whim.
  static void StandStill(int count) {
    // Call this after Scene: loading writes pControl and leaves 0 for anyone who is not the user's
    // person.
    for (int p = 1; p <= count; ++p) {
      players.pControl[static_cast<size_t>(p)] = 1;
      players.pGamepad[static_cast<size_t>(p)] = 1;
    }
  }
  std::vector<std::string> Steps(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& s : stepTrace.steps)
      if (s.rfind(name + " ", 0) == 0) out.push_back(s);
    return out;
  }
  int Count(const std::string& step) const {
    // The whole entry must match, so "GetInput 1" does not also count "GetInput 10".
    int n = 0;
    for (const auto& s : stepTrace.steps) n += s == step;
    return n;
  }
};

// The list fixes two orders at once: person 1 finishes all seven links before person 2 begins, and
// drawing waits until both are done. Both have speed 80, below the 110 where extra sub-steps
// start, so each link appears once.
TEST_F(PersonTickTest, EachPersonRunsItsChainInOrderThenAllAreDrawn) {
  Scene(2);
  stepTrace.on = true;
  PlayerCycle(0);
  const std::vector<std::string> want = {"GetInput 1",
                                         "TranslateInput 1",
                                         "TriggerStorylines 1",
                                         "ManageAnimations 1",
                                         "EnforceBlocks 1",
                                         "MonitorStatus 1",
                                         "ManageTransformations 1",
                                         "GetInput 2",
                                         "TranslateInput 2",
                                         "TriggerStorylines 2",
                                         "ManageAnimations 2",
                                         "EnforceBlocks 2",
                                         "MonitorStatus 2",
                                         "ManageTransformations 2",
                                         "RenderLaserRequests 1",
                                         "RenderLaserRequests 2"};
  // The steps inside each link (the computer's choices, commands) are theirs to test.
  std::vector<std::string> chain;
  // Only the name before the space is compared with the links, but the whole entry is kept, so the
  // person number takes part in the order check.
  for (const std::string& step : stepTrace.steps) {
    const std::string name = step.substr(0, step.find(' '));
    for (const char* link :
         {"GetInput", "TranslateInput", "TriggerStorylines", "ManageAnimations", "EnforceBlocks",
          "MonitorStatus", "ManageTransformations", "RenderLaserRequests"}) {
      if (name == link) chain.push_back(step);
    }
  }
  EXPECT_EQ(chain, want);
}

// Which links of the chain run, by presence, promo and the set-up's first run.
TEST_F(PersonTickTest, ChainByPresencePromoAndInitiate) {
  struct Case {
    int active, promo, initiate;
    int input, storylines, animation, drawn;
  };
  const Case cases[] = {
      {100, 0, 0, 1, 1, 1, 1}, {1, 0, 0, 1, 1, 1, 1},  // leaving: still ticked and drawn
      {100, 5, 0, 1, 0, 1, 1},                         // no storyline triggers during a promo
      {0, 0, 0, 0, 0, 0, 0},                           // removed: neither ticked nor drawn
      {0, 0, -1, 0, 1, 1, 1},  // the set-up's run takes everybody, without input
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message()
                 << "active " << k.active << " promo " << k.promo << " initiate " << k.initiate);
    // Row and trace are emptied so that the counts belong to this case alone. The presence value
    // is set after Scene because loading writes 100 into it.
    players = {};
    stepTrace = {};
    Scene(1);
    players.pActive[1] = k.active;
    promo.matchPromo = k.promo;
    stepTrace.on = true;
    PlayerCycle(k.initiate);
    EXPECT_EQ(Count("GetInput 1"), k.input);
    EXPECT_EQ(Count("TranslateInput 1"), k.input);
    EXPECT_EQ(Count("TriggerStorylines 1"), k.storylines);
    EXPECT_EQ(Count("ManageAnimations 1"), k.animation);
    EXPECT_EQ(Count("RenderLaserRequests 1"), k.drawn);
  }
}

TEST_F(PersonTickTest, InitiateSnapsEveryFigure) {
  Scene(1);
  // A transition of 5 has to be cut to 1 or less by the single set-up run; the test fixes the
  // bound and not an exact value.
  players.pTransition[1] = 5;
  PlayerCycle(-1);
  EXPECT_LE(players.pTransition[1], 1);
}

TEST_F(PersonTickTest, SuperSpeedBySpeedScreenAndHold) {
  struct Case {
    double speed;
    int screen, grappler, extra;
  };
  // From 110 upward every 20 points add one extra sub-step, up to five: 129 gives 1, 130 gives 2,
  // 150 gives 3, and both 190 and 400 give 5. The pairs around 110, 130 and 190 settle on which
  // side each limit falls. The editor screen, being held by someone and an absent speed each give
  // none, whatever else is set.
  const Case cases[] = {
      {109.9, ScreenId::kGame, 0, 0}, {110, ScreenId::kGame, 0, 1},
      {129, ScreenId::kGame, 0, 1},   {130, ScreenId::kGame, 0, 2},
      {150, ScreenId::kGame, 0, 3},   {170, ScreenId::kGame, 0, 4},
      {189, ScreenId::kGame, 0, 4},   {190, ScreenId::kGame, 0, 5},
      {400, ScreenId::kGame, 0, 5},   {190, ScreenId::kEditor, 0, 0},
      {190, ScreenId::kGame, 2, 0},   {kAbsent, ScreenId::kGame, 0, 0},
  };
  for (const Case& k : cases) {
    scr.screen = k.screen;
    players.pStat[1][4] = k.speed;
    players.pGrappler[1] = k.grappler;
    EXPECT_EQ(FindSuperSpeed(1), k.extra) << "speed " << k.speed << " screen " << k.screen;
  }
}

TEST_F(PersonTickTest, FastWalkerTakesEverySubStepButAStrikeChangesPoseOncePerTick) {
  Scene(2);
  // Condition recomputes the live stats from the character every sub-step, so speed is set there.
  auto setSpeed = [](int person, double speed) {
    const auto c = static_cast<size_t>(players.pChar[static_cast<size_t>(person)]);
    roster.charStat[c][4] = roster.charStat[c][8] = speed;
    players.pStat[static_cast<size_t>(person)][4] = speed;
  };
  // Speed 150 earns three extra sub-steps on top of the ordinary one.
  setSpeed(1, 150);          // 4 sub-steps
  players.pGrappler[2] = 1;  // held by person 1: one sub-step
  setSpeed(2, 190);
  stepTrace.on = true;
  PlayerCycle(0);
  EXPECT_EQ(Count("GetInput 1"), 4);
  EXPECT_EQ(Count("GetInput 2"), 1);
  // The loop count is one field shared by all persons, so after the tick it shows person 2, the
  // last to run, and not the 4 of person 1.
  EXPECT_EQ(personTick.no_time_loops, 1);

  // Striking, with the engine changing the pose at every sub-step: one sub-step only.
  stepTrace.steps.clear();
  players.pAnim[1] = 1100;
  // Moves the pose on at each ManageAnimations of person 1, so the first sub-step already changes
  // it and the remaining three must be dropped despite speed 150.
  stepTrace.onStep = [](const std::string& name, int person) {
    if (name == "ManageAnimations" && person == 1) players.pAnimFrame[1] += 1;
  };
  PlayerCycle(0);
  EXPECT_EQ(Count("GetInput 1"), 1);
  // A strike whose pose holds still keeps the full number.
  stepTrace.steps.clear();
  // With the hook gone the frame is no longer pushed on, which shows that the cut depends on the
  // pose changing and not on the strike state by itself.
  stepTrace.onStep = nullptr;
  setSpeed(1, 150);  // the strikes so far have tired it
  PlayerCycle(0);
  EXPECT_EQ(Count("GetInput 1"), 4);
}

TEST_F(PersonTickTest, SubStepsClearOneRenderSettingsOfPersonAndHeldPerson) {
  for (double speed : {100.0, 150.0}) {
    SCOPED_TRACE(speed);
    players = {};
    stepTrace = {};
    Scene(2);
    // Setting the live stat alone is enough here, unlike in the test above, because only the first
    // sub-step is looked at.
    players.pStat[1][4] = speed;
    players.pGrappling[1] = 2;
    // Both the holder and the held person get values that differ from the cleared ones, so that
    // clearing either row can be seen.
    for (int n : {1, 2}) {
      players.pOffsetY[n] = -50;
      players.pLimbOffsetA[n][kHead] = 30;
      players.pLimbZ[n][kHead] = 250;
    }
    double seenOffset = 0, seenHeld = 0;
    stepTrace.on = true;
    // Samples the values at the first link of sub-step 1, after any clearing but before the rest
    // of the chain can write them again.
    stepTrace.onStep = [&](const std::string& name, int person) {
      if (name == "GetInput" && person == 1 && personTick.timeLoop == 1) {
        seenOffset = players.pOffsetY[1] + players.pLimbOffsetA[1][kHead];
        seenHeld = players.pLimbZ[2][kHead];
      }
    };
    PlayerCycle(0);
    // At speed 100 there is a single sub-step and the values set before the tick survive: -50 + 30
    // = -20. At 150 they are cleared first, and the cleared sum is -85 and not 0.
    EXPECT_EQ(seenOffset, speed > 100 ? -85 : -50 + 30);
    EXPECT_EQ(seenHeld, speed > 100 ? 0 : 250);
  }
}

TEST_F(PersonTickTest, LandingBounceRisesAndFallsByHalves) {
  Scene(1);
  // Each tick moves by half the target, so a bounce takes four ticks: 5, 10, 5, 0. The target then
  // halves to 5 and the next one runs 2.5, 5, 2.5, 0.
  players.pBounceTarget[1] = 10;
  players.pBounceState[1] = 1;
  std::vector<double> heights;
  for (int t = 0; t < 8; ++t) {
    PlayerCycle(0);
    heights.push_back(players.pBounce[1]);
  }
  EXPECT_EQ(heights, (std::vector<double>{5, 10, 5, 0, 2.5, 5, 2.5, 0}));
  // These make 48 ticks, or twelve bounces. Halving alone would still leave a target of 10/4096,
  // so the exact zeros below require small bounces to be ended outright.
  for (int t = 0; t < 40; ++t) PlayerCycle(0);
  EXPECT_EQ(players.pBounceTarget[1], 0);
  EXPECT_EQ(players.pBounce[1], 0);
}

TEST_F(PersonTickTest, FloorLineFollowsTheFeetOrTheSinkingBody) {
  Scene(1);
  StandStill(1);
  players.pY[1] = 280;  // stepped back on the floor
  PlayerCycle(0);
  EXPECT_EQ(players.pGround[1], 280);
  EXPECT_EQ(players.pZ[1], 280);

  players.pAnim[1] = 20;  // airborne: the floor line stays
  players.pY[1] = 200;
  PlayerCycle(0);
  EXPECT_EQ(players.pGround[1], 280);

  // A platform gave way: 100 above the floor drops 16, then 13, ... at least 8, then lands.
  players.pAnim[1] = 0;
  players.pY[1] = 180;
  players.pSink[1] = 1;
  PlayerCycle(0);
  EXPECT_EQ(players.pY[1], 196);
  int ticks = 1;
  // The limit of 50 keeps a body that never lands from hanging the test.
  while (players.pSink[1] != 0 && ticks < 50) {
    const double before = players.pY[1];
    PlayerCycle(0);
    // The landing tick is left out of the check, since its drop ends at the floor line and may be
    // shorter than 8.
    if (players.pSink[1] != 0) {
      EXPECT_GE(players.pY[1] - before, 8);
    }
    ++ticks;
  }
  EXPECT_EQ(players.pY[1], 280);
  // Landing starts the same bounce that the bounce test sets by hand: target 10, state 1.
  EXPECT_EQ(players.pBounceTarget[1], 10);
  EXPECT_EQ(players.pBounceState[1], 1);
}

TEST_F(PersonTickTest, DepthOverrideLastsOneSubStep) {
  Scene(1);
  StandStill(1);
  // One tick is one sub-step at this speed, so the override is used for both depths and back to 0
  // within the first tick; the second returns to the feet at 300.
  players.pOverrideZ[1] = 450;
  PlayerCycle(0);
  EXPECT_EQ(players.pZ[1], 450);
  EXPECT_EQ(players.pFilterZ[1], 450);
  EXPECT_EQ(players.pOverrideZ[1], 0);
  PlayerCycle(0);
  EXPECT_EQ(players.pZ[1], 300);
}

TEST_F(PersonTickTest, ShadowFollowsFeetAndDepthBand) {
  Scene(1);
  StandStill(1);
  // An offset and a zoom that are both non-neutral make a missing term show: x must be (10 + 100)
  // × 2 = 220.
  cam.camX = 10;
  cam.camZoom = 2;
  PlayerCycle(0);
  platform::Clip* shadow = players.pShadow[1];
  ASSERT_NE(shadow, nullptr);
  EXPECT_DOUBLE_EQ(shadow->x, (10 + 100) * 2.0);
  EXPECT_DOUBLE_EQ(shadow->y, (300 - 0.14 * players.pScale[1]) * 2);
  EXPECT_DOUBLE_EQ(shadow->scaleX, players.pScale[1] / 100 * 2);
  // The shadow's key goes by bands, not by y × 1000 as the limbs' keys do: feet at 300 give
  // 190001, feet at 150 give 101.
  EXPECT_EQ(drawList.unsortedEntities[players.pShadowID[1]].displayZ, 190001);
  // The old position moves along with the new one, so the tick does not see a step of 150 units.
  players.pY[1] = players.pOldY[1] = 150;
  PlayerCycle(0);
  EXPECT_EQ(drawList.unsortedEntities[players.pShadowID[1]].displayZ, 101);
}

// The fight scene's hand-off of a beaten human's controls.
TEST_F(PersonTickTest, ControlPassesToTheLastComputerTeamMate) {
  struct Case {
    const char* what;
    std::vector<int> teamOf;  // team of persons 1..n
    int cast1, cast2;
    int anim;  // person 1's state
    int heir;  // 0 nobody
  };
  // With teams 1, 1, 2, 1, 2 and both casts filled, person 4 is the last of team 1 and inherits.
  // With the second cast empty teams no longer matter, and person 5, the last of all, inherits.
  // State 100 blocks the hand-off for the moment, and so does having no opponent left.
  const Case cases[] = {
      {"casts: last team-mate", {1, 1, 2, 1, 2}, 3, 2, 0, 4},
      {"casts: no computer team-mate", {1, 2, 2}, 1, 2, 0, 0},
      {"free-for-all: last computer person", {1, 1, 2, 1, 2}, 5, 0, 0, 5},
      {"death throes", {1, 1, 2, 1, 2}, 3, 2, 100, 0},
      {"one fighter left", {1, 1}, 2, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    players = {};
    gam.gamMode = 0;
    const int count = static_cast<int>(k.teamOf.size());
    Scene(count);
    // Teams are set after Scene because MakeCharacter resets them to 0.
    for (int n = 1; n <= count; ++n) roster.charTeam[n] = k.teamOf[n - 1];
    teams.teamCastCount = {0, k.cast1, k.cast2};
    players.matchPlayer = 1;
    arena.camFoc = 1;
    gam.gamChar = 1;
    players.pControl[1] = 1;
    players.pGamepad[1] = 3;
    // Presence 1 is the last value at which a person is still ticked, and it is here that the
    // controls pass on.
    players.pActive[1] = 1;
    players.pAnim[1] = k.anim;
    if (std::string(k.what) == "one fighter left") players.pDead[2] = 1;
    PlayerCycle(0);
    if (k.heir == 0) {
      EXPECT_EQ(players.pControl[1], 1);
      EXPECT_EQ(players.matchPlayer, 1);
      continue;
    }
    // Control, port, matchPlayer, camera focus and gamChar have to move together, or they would
    // name different persons as the user's. Note that gamChar takes the heir's character number,
    // not the row number.
    const int h = k.heir;
    EXPECT_EQ(players.pControl[h], 1);
    EXPECT_EQ(players.pGamepad[h], 3);
    EXPECT_EQ(players.pControl[1], 0);
    EXPECT_EQ(players.pGamepad[1], 0);
    EXPECT_EQ(players.matchPlayer, h);
    EXPECT_EQ(arena.camFoc, h);
    EXPECT_EQ(gam.gamChar, players.pChar[h]);
    EXPECT_EQ(players.pMessageText[h], "Control");
    EXPECT_EQ(players.pMessageColour[h], 0x55AAFF);
  }
}

TEST_F(PersonTickTest, FacingWithinOneUnitStays) {
  players.pX[1] = 100;
  struct Case {
    int dir;
    double x;
    int after;
    bool facing;  // Facing(x) before turning
  };
  // The results fit a target cut to whole units: 101.5 counts as 101, one unit off, so a
  // left-facing person stays, while 102 turns it. Facing is stricter than turning: at 100.7 a
  // right-facing person does not count as facing the target, yet it does not turn.
  const Case cases[] = {
      {1, 98.9, -1, false}, {1, 99.5, 1, false},    {1, 100, 1, false},
      {1, 101.9, 1, true},  {-1, 101.5, -1, false}, {-1, 102, 1, false},
      {-1, 99.9, -1, true}, {1, 100.7, 1, false},   {-1, 98.5, -1, true},
  };
  for (const Case& k : cases) {
    players.pDir[1] = k.dir;
    EXPECT_EQ(Facing(1, k.x), k.facing) << k.dir << " toward " << k.x;
    FaceTarget(1, k.x);
    EXPECT_EQ(players.pDir[1], k.after) << k.dir << " toward " << k.x;
  }
}

TEST_F(PersonTickTest, OrdinaryMessageRisesAndFadesOverAHundredTicks) {
  Scene(1);
  OverheadMessage(1, "Control", 0x55AAFF);
  ASSERT_EQ(players.pMessageAlpha[1], 100);
  const double startY = players.pMessageY[1];
  const OverheadText first = OverheadTextFor(1);
  EXPECT_TRUE(first.show);
  EXPECT_EQ(first.slot, 11);
  EXPECT_EQ(first.alpha, 100);
  PlayerCycle(0);
  EXPECT_EQ(players.pMessageAlpha[1], 99);
  EXPECT_EQ(players.pMessageY[1], startY - 1);
  // Starts at 1 because one tick has already run: 99 more make 100, each taking one off the alpha
  // and one off y.
  for (int t = 1; t < 100; ++t) PlayerCycle(0);
  EXPECT_EQ(players.pMessageAlpha[1], 0);
  EXPECT_EQ(players.pMessageY[1], startY - 100);
  EXPECT_FALSE(OverheadTextFor(1).show);
}

TEST_F(PersonTickTest, NameTagShowsOnlyWhileRenewed) {
  Scene(1);
  // The text decides how long a message lives: the person's own civilian name, super name and
  // "BOSS" are tags that vanish when not renewed, while other text fades slowly.
  for (const std::string& tag : {std::string("Civ1"), std::string("Super1"), std::string("BOSS")}) {
    SCOPED_TRACE(tag);
    for (int t = 0; t < 5; ++t) {
      OverheadMessage(1, tag, 0xFFFFFF);
      const double y = players.pMessageY[1];
      EXPECT_EQ(OverheadTextFor(1).alpha, 100);
      PlayerCycle(0);
      EXPECT_EQ(players.pMessageY[1], y - 1);
    }
    PlayerCycle(0);  // not renewed: gone at once
    EXPECT_EQ(players.pMessageAlpha[1], 0);
  }
}

TEST_F(PersonTickTest, MessageTextPlacementAndOptions) {
  Scene(1);
  players.pMessageText[1] = "Hello";
  players.pMessageX[1] = 100;
  players.pMessageY[1] = 150;
  players.pMessageAlpha[1] = 40;
  cam.camX = -20;
  cam.camY = 10;
  // Position is camera offset plus message position, times zoom: (100 - 20) and (150 + 10) give 80
  // and 160. Text shrinks with the zoom but never grows past 16, and the size is cut to a whole
  // number, so 0.7 gives 11.
  for (double zoom : {1.0, 2.0, 0.5, 0.7}) {
    cam.camZoom = zoom;
    const OverheadText t = OverheadTextFor(1);
    EXPECT_DOUBLE_EQ(t.x, 80 * zoom);
    EXPECT_DOUBLE_EQ(t.y, 160 * zoom);
    EXPECT_EQ(t.size, zoom < 1 ? static_cast<int>(16 * zoom) : 16) << zoom;
    EXPECT_EQ(t.alpha, 40);
  }
  cam.camZoom = 1;
  opt.optStatReports = 0;  // not drawn, not faded
  PlayerCycle(0);
  EXPECT_EQ(players.pMessageAlpha[1], 40);
  opt.optDisplays = 0;  // nothing queued
  OverheadMessage(1, "Ignored", 0);
  EXPECT_EQ(players.pMessageText[1], "Hello");
}

}  // namespace
