/*
 * Checks how a power command in pAttack, together with a person's power, turns into a state, a
 * shot request, a size change, a fade or a message. Most tests write the intent by hand and call
 * PowerCommands or RescaleCommand directly; one runs GetInput and then TranslateInput to cover the
 * whole path from button to effect. Energy, identity and the current animation act as gates, so
 * the tests vary one of them and keep the rest open. Sounds are caught in a list instead of being
 * played.
 */
#include "control/power_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animation/animation_frame.h"
#include "bodies/transformation.h"
#include "control/command_resolution.h"
#include "control/control_test_support.h"
#include "control/person_input.h"
#include "objects/scene_props.h"
#include "objects/shot_requests.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/locations.h"

namespace hallowmere_test {
namespace {

// Three persons start with the gates open: super identity, fully visible, 5000 energy and a scale
// of 100. A test then only has to name a power and close the gate it is about.
class PowerCommandTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    MakePersons(3);
    for (int i = 1; i <= 3; ++i) {
      const size_t n = static_cast<size_t>(i);
      players.pCostume[n] = kSuper;
      players.pLimbAlpha[n][1] = 1;
      players.pFuel[n] = 5000;
      roster.charScale[n][kSuper][0] = 100;
    }
    // The two names must differ, or Played could not tell one sound from the other.
    sounds.sGrow = "grow";
    sounds.sTransformation = "transformation";
    // The list outlives a single test, so it is emptied before the sink starts adding to it.
    played().clear();
    effectSink = [](const SoundName& sound, double) { played().push_back(sound); };
  }
  void TearDown() override {
    // Unhooks the sink before the base clean-up, so sounds from later tests do not land in this
    // list.
    effectSink = nullptr;
    ControlTest::TearDown();
  }
  // A static local, built on first use, so the sink can reach it without capturing anything.
  static std::vector<SoundName>& played() {
    static std::vector<SoundName> list;
    return list;
  }
  static int Played(const SoundName& sound) {
    return static_cast<int>(std::count(played().begin(), played().end(), sound));
  }
  static void Power(int person, int power) {
    roster.charTrigger[static_cast<size_t>(person)] = power;
  }
  // Returns a reference, so a test can set the scale as well as read it.
  static double& Scale(int person) {
    return roster.charScale[static_cast<size_t>(person)][kSuper][0];
  }
};

struct EntryCase {
  const char* what;
  int power, anim, animTim;
  double dt;
  int grappling, attack, costume;
  bool withProp;
  int state;    // the state afterwards
  bool isShot;  // the power's shot: the state or the request holds only once it has its code
  int request;  // the pending shot afterwards, as a shot request of the code (0: none)
};

// Which power command starts which state, from where; shots wait for their projectile codes.
TEST_F(PowerCommandTest, EntryTable) {
  // Shots start from standing, walking or kneeling; from a seat, a ride or while carrying, the
  // state stays and a request is left instead. A negative timer is the lock after an action and
  // blocks a start. Kneeling with pDT above 0 still allows a laser or a force push, but not
  // manifestation, which stays at 96.
  const EntryCase cases[] = {
      {"palm laser from standing", 1, 0, 0, 0, 0, 100, 2, false, 1170, true, 0},
      {"freeze walking", 4, 10, 0, 0, 0, 100, 2, false, 1170, true, 0},
      {"green laser kneeling, still down", 20, 96, 0, 9, 0, 100, 2, false, 1170, true, 0},
      {"eye laser", 2, 0, 0, 0, 0, 150, 2, false, 1171, true, 0},
      {"mouth flame", 26, 0, 0, 0, 0, 100, 2, false, 1171, true, 0},
      {"chest laser", 3, 0, 0, 0, 0, 100, 2, false, 1172, true, 0},
      {"arrow", 8, 0, 0, 0, 0, 100, 2, false, 1183, true, 0},
      {"ninja star", 9, 10, 0, 0, 0, 100, 2, false, 1174, true, 0},
      {"palm laser seated: a shot from the seat", 1, 4, 5, 0, 0, 100, 2, false, 4, true, 2},
      {"web while riding", 5, 6, 5, 0, 0, 100, 2, false, 6, true, 42},
      {"arrow while carrying", 8, 41, 0, 0, 0, 100, 2, false, 41, true, 1003},
      {"laser while moving someone", 1, 0, 0, 0, 2, 100, 2, false, 0, false, 0},
      {"laser rising to sit", 1, 95, 0, 0, 0, 100, 2, false, 95, false, 0},
      {"laser in a grab", 1, 200, 0, 0, 0, 100, 2, false, 200, false, 0},
      {"laser lying", 1, 90, 0, 0, 0, 100, 2, false, 90, false, 0},
      {"laser in a strike", 1, 1001, 3, 0, 0, 100, 2, false, 1001, false, 0},
      {"laser during the lock after an action", 1, 0, -3, 0, 0, 100, 2, false, 0, false, 0},
      {"laser, command lapsed", 1, 0, 0, 0, 0, 0, 2, false, 0, false, 0},
      {"laser in the civilian identity", 1, 0, 0, 0, 0, 100, 1, false, 0, false, 0},
      {"mind control", 10, 0, 0, 0, 0, 100, 2, false, 1173, false, 0},
      {"sleep while moving someone", 13, 0, 0, 0, 2, 100, 2, false, 1173, false, 0},
      {"force push kneeling", 17, 96, 0, 5, 0, 100, 2, false, 1173, false, 0},
      {"point ray during the lock", 14, 0, -5, 0, 0, 100, 2, false, 0, false, 0},
      {"point ray seated", 12, 4, 0, 0, 0, 100, 2, false, 4, false, 0},
      {"no power", 0, 0, 0, 0, 0, 100, 2, false, 0, false, 0},
      {"a code the table lacks", 30, 0, 0, 0, 0, 100, 2, false, 0, false, 0},
      {"attract object", 11, 10, 0, 0, 0, 100, 2, false, 141, false, 0},
      {"attract object lying", 11, 90, 0, 0, 0, 100, 2, false, 90, false, 0},
      {"alchemy with a prop", 22, 0, 0, 0, 0, 100, 2, true, 143, false, 0},
      {"alchemy with empty hands", 22, 0, 0, 0, 0, 100, 2, false, 0, false, 0},
      {"manifestation", 23, 96, 0, 0, 0, 100, 2, false, 144, false, 0},
      {"manifestation kneeling, still down", 23, 96, 0, 3, 0, 100, 2, false, 96, false, 0},
  };
  // The players are not wiped between rows, so each field a row depends on is written again,
  // including the request and the held prop.
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto& p = players;
    p.pAnim[1] = c.anim;
    p.pAnimTim[1] = c.animTim;
    p.pDT[1] = c.dt;
    p.pGrappling[1] = c.grappling;
    p.pAttack[1] = c.attack;
    p.pCostume[1] = c.costume;
    p.pLaserRequest[1] = 0;
    p.pHolding[1] = 0;
    if (c.withProp) {
      MakeSceneProps({13});
      p.pHolding[1] = 1;
      weaps.weapHolder[1] = 1;
    }
    Power(1, c.power);
    PowerCommands(1);
    const bool shoots = GetProjectileCode(c.power) > 0;
    const int from = c.anim;
    // A shot whose power has no projectile code does nothing. The palm laser from standing then
    // stays at 0 instead of reaching 1170. Rows that expect a request keep their state either way,
    // so for them the state is checked as it stands.
    EXPECT_EQ(p.pAnim[1], c.isShot && !shoots && c.request == 0 ? from : c.state);
    EXPECT_EQ(p.pLaserRequest[1], shoots ? c.request : 0);
  }
}

TEST_F(PowerCommandTest, RescaleGrowsWithADirectionAndShrinksWithoutToItsLimits) {
  auto& p = players;
  Power(1, 19);
  GivePort(1, 1);
  // The pad field is written directly because no input step runs in this test to fill it.
  pads.padRight[1] = 1;  // a direction held
  p.pAttack[1] = 100;
  p.pTX[1] = 400;
  p.pRunX[1] = p.pRunY[1] = 50;
  RescaleCommand(1);
  // One step changes the scale by 2, so 100 becomes 102 and the two shrinking steps below end at
  // 98. The walk target is pulled back to the person's own x and the run is cleared, so nobody
  // walks while changing size.
  EXPECT_EQ(Scale(1), 102);
  EXPECT_EQ(p.pTX[1], p.pX[1]);
  EXPECT_EQ(p.pRunX[1], 0);
  pads.padRight[1] = 0;
  RescaleCommand(1);
  RescaleCommand(1);
  EXPECT_EQ(Scale(1), 98);
  // At the limits the scale stops and the growth sound with it.
  Scale(1) = 10;
  played().clear();
  // Fifty steps of 2 would go 100 below the start, so the lower limit of 10 has to hold.
  for (int i = 0; i < 50; ++i) RescaleCommand(1);
  EXPECT_EQ(Scale(1), 10);
  EXPECT_EQ(Played("grow"), 0);
  pads.padRight[1] = 1;
  Scale(1) = 198;
  for (int i = 0; i < 50; ++i) RescaleCommand(1);
  EXPECT_EQ(Scale(1), 200);
  // This covers the first step too, the one that goes from 198 to 200: reaching the limit is
  // already silent.
  EXPECT_EQ(Played("grow"), 0);
  // No rescale during a fade, nor in the civilian identity.
  p.pTransform[1] = 105;
  // With the direction released a working command would shrink to 198, so an unchanged 200 shows
  // that it was refused.
  pads.padRight[1] = 0;
  RescaleCommand(1);
  p.pTransform[1] = 0;
  p.pCostume[1] = kCivilian;
  RescaleCommand(1);
  EXPECT_EQ(Scale(1), 200);
}

// The computer starts a rescale by chance and stores its length in pAttack, as 100 plus the
// sub-steps to go. Its facing takes the place of the held direction.
TEST_F(PowerCommandTest, ComputerRescaleFollowsItsFacingForItsCountedSpan) {
  auto& p = players;
  Power(2, 19);
  p.pDir[2] = -1;  // faces left: shrinks
  int started = 0;
  // Repeats until the chance comes up; the limit of 5000 keeps a start that never comes from
  // hanging the test.
  for (int i = 0; i < 5000 && started == 0; ++i) {
    RescaleCommand(2);
    started = p.pAttack[2];
  }
  ASSERT_GE(started, 110);
  ASSERT_LE(started, 200);
  // The call that starts the span already rescales once, which is why the step count below begins
  // at 1.
  EXPECT_EQ(Scale(2), 98);
  // The input step counts the command down to 100 and then drops it: one step per sub-step.
  int steps = 1;
  for (int i = 0; i < 300; ++i) {
    p.pAttack[2] = p.pAttack[2] > 100 ? p.pAttack[2] - 1 : 0;
    if (p.pAttack[2] < 100) break;
    RescaleCommand(2);
    ++steps;
  }
  // With a start of 110 the loop runs for 109 down to 100, ten steps, and the first makes 11 = 110
  // - 99. The scale is then 100 - 22 = 78. A start of 200 gives 101 steps and would pass 0, so the
  // limit of 10 applies.
  EXPECT_EQ(steps, started - 99);
  EXPECT_EQ(Scale(2), std::max(10.0, 100 - 2.0 * steps));
}

TEST_F(PowerCommandTest, HumanPowerButtonHoldsTheCommandOnlyWhileHeld) {
  auto& p = players;
  Power(1, 19);
  GivePort(1, 1);
  pads.padRightShoulder[1] = 1;
  pads.padCursorRight[1] = 1;
  for (int i = 0; i < 3; ++i) {
    // The order matters: GetInput writes the command and TranslateInput acts on it. Three rounds
    // of 2 give 106. After the release GetInput drops the command first, so the last round changes
    // nothing.
    GetInput(1);
    TranslateInput(1);
  }
  EXPECT_EQ(Scale(1), 106);
  pads.padRightShoulder[1] = 0;
  GetInput(1);
  TranslateInput(1);
  EXPECT_EQ(p.pAttack[1], 0);
  EXPECT_EQ(Scale(1), 106);
}

TEST_F(PowerCommandTest, InvisibilityTogglesByButtonOrChanceAboveItsFloor) {
  auto& p = players;
  Power(1, 7);
  Power(2, 7);
  // A computer person at full energy vanishes at its first chance.
  p.pFuel[2] = 10000;
  PowerCommands(2);
  EXPECT_EQ(p.pTransform[2], kTransformFade);
  EXPECT_EQ(Played("transformation"), 1);
  // No second toggle while the fade runs.
  PowerCommands(2);
  EXPECT_EQ(p.pTransform[2], kTransformFade);
  // Invisible at full energy, it comes back with a chance of 1 in 4000 a sub-step.
  p.pTransform[2] = 0;
  // At this opacity the person counts as invisible, so the next toggle is a return.
  p.pLimbAlpha[2][1] = 0.05;
  int back = 0;
  for (int i = 0; i < 40000; ++i) {
    PowerCommands(2);
    if (p.pTransform[2] != 0) ++back;
    // Clears a fade that has just begun, since a running fade blocks the next toggle and the later
    // tries would be wasted.
    p.pTransform[2] = 0;
  }
  // 40000 tries at 1 in 4000 give about 10 returns. The bounds leave room for chance but still
  // catch a rate that is far off.
  EXPECT_GT(back, 3);
  EXPECT_LT(back, 20);

  // A human toggles on the button's press alone, not on a computer's counted command.
  GivePort(1, 1);
  p.pAttack[1] = 101;
  PowerCommands(1);
  EXPECT_EQ(p.pTransform[1], 0);
  p.pAttack[1] = 100;
  PowerCommands(1);
  EXPECT_EQ(p.pTransform[1], kTransformFade);
  // Nothing at 25 energy or less.
  p.pTransform[1] = 0;
  // The command is still 100, so the energy is the only thing that can stop the toggle.
  p.pFuel[1] = 25;
  PowerCommands(1);
  EXPECT_EQ(p.pTransform[1], 0);
}

TEST_F(PowerCommandTest, SeeThroughHumanRunningOutOfEnergyComesBackIntoSight) {
  auto& p = players;
  Power(1, 7);
  GivePort(1, 1);
  p.pLimbAlpha[1][1] = 0.05;
  // The energy falls past 26 without touching it: the person still fades back in.
  for (double fuel : {27.0, 24.0}) {
    p.pTransform[1] = 0;
    p.pFuel[1] = fuel;
    PowerCommands(1);
    EXPECT_EQ(p.pTransform[1], fuel <= 26 ? -kTransformFade : 0) << fuel;
  }
  // A visible person is not made to vanish by low energy.
  p.pTransform[1] = 0;
  p.pLimbAlpha[1][1] = 1;
  p.pFuel[1] = 26;
  PowerCommands(1);
  EXPECT_EQ(p.pTransform[1], 0);
}

TEST_F(PowerCommandTest, AttractPullsTheNearestFreePropAtFiveEnergyEachSubStep) {
  auto& p = players;
  Power(1, 11);
  MakeSceneProps({13});
  weaps.weapX[1] = 200;
  weaps.weapY[1] = weaps.weapGround[1] = 300;
  p.pAttack[1] = 100;
  // The first step takes 5 and leaves 2; the second has less than 5 to take and stops at 0.
  p.pFuel[1] = 7;
  PowerCommands(1);
  EXPECT_EQ(p.pAnim[1], 141);
  EXPECT_EQ(weaps.weapAttractor[1], 1);
  EXPECT_EQ(p.pFuel[1], 2);
  PowerCommands(1);  // energy never below 0
  EXPECT_EQ(p.pFuel[1], 0);
  // No free prop: the pose alone.
  weaps.weapAttractor[1] = 0;
  // A prop in someone's hands is not free. The state is put back to 0 so that 141 shows the pose
  // was entered again, and the unchanged 100 shows that a pull without a prop costs nothing.
  weaps.weapHolder[1] = 2;
  p.pAnim[1] = 0;
  p.pFuel[1] = 100;
  PowerCommands(1);
  EXPECT_EQ(p.pAnim[1], 141);
  EXPECT_EQ(weaps.weapAttractor[1], 0);
  EXPECT_EQ(p.pFuel[1], 100);
}

TEST_F(PowerCommandTest, TelepathyNamesEveryoneElseAndTheBoss) {
  auto& p = players;
  opt.optDisplays = 1;
  Power(1, 21);
  for (int c = 1; c <= 3; ++c) {
    // Indexed by identity: 1 is the civilian name and 2 the super name, with slot 0 unused.
    roster.charName[static_cast<size_t>(c)] = {"", "Civ" + std::to_string(c),
                                               "Super" + std::to_string(c)};
  }
  roster.charTeam[2] = 1;
  p.pCostume[2] = kCivilian;
  roster.charTransform[2] = 1;  // can change: the hidden identity shows
  roster.charTeam[3] = 2;
  // The boss is looked up by the current location, so both must be set. Being the boss replaces
  // the name and the team colour of person 3; once it is lifted, the same person shows as Civ3 in
  // 0xFF0000.
  gam.gamLocation = 5;
  locations.mapBoss[5] = 3;
  p.pAttack[1] = 100;
  PowerCommands(1);
  EXPECT_EQ(p.pMessageText[1], "");
  EXPECT_EQ(p.pMessageText[2], "Super2");
  EXPECT_EQ(p.pMessageColour[2], 0x00FF00);
  EXPECT_EQ(p.pMessageText[3], "BOSS");
  EXPECT_EQ(p.pMessageColour[3], 0xFFEE00);
  locations.mapBoss[5] = 0;
  roster.charTransform[2] = 0;
  PowerCommands(1);
  EXPECT_EQ(p.pMessageText[2], "Civ2");
  EXPECT_EQ(p.pMessageText[3], "Civ3");
  EXPECT_EQ(p.pMessageColour[3], 0xFF0000);
}

}  // namespace
}  // namespace hallowmere_test
