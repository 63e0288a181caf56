/*
 * Drives the per-person input step, GetInput, and checks what it leaves in the global players
 * table. A test sets up two persons, writes pad, key, mouse or timer state into shared globals,
 * calls GetInput and reads back the intents: walk target, attack, block, grapple, run, pick-up and
 * fire. The step ages the intents left from before and takes new ones from a port for a human, or
 * from the computer behaviour otherwise. State carries over between calls, so the table-driven
 * tests rebuild the persons for each row, while others chain several steps on purpose.
 */
#include "control/person_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "control/control_test_support.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"

namespace hallowmere_test {
namespace {

constexpr int kCrateType = 5;

// Fixture with two persons. The expected values below rest on where MakePersons puts them: person
// 1 at x 100 facing right, person 2 at x 300. A person is run by the computer until GivePort hands
// it a port.
class PersonInputTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    MakePersons(2);
  }
  // Port 1's d-pad and buttons all released.
  static void Release() {
    // Sticks, the stick press and the keyboard are left alone, so a test that uses those has to
    // clear them itself.
    pads.padCursorUp[1] = pads.padCursorDown[1] = pads.padCursorLeft[1] = 0;
    pads.padCursorRight[1] = 0;
    pads.padButtonA[1] = pads.padButtonS[1] = pads.padButtonZ[1] = pads.padButtonX[1] = 0;
    pads.padLeftShoulder[1] = pads.padRightShoulder[1] = 0;
  }
};

TEST_F(PersonInputTest, IntentsAgeBetweenSubSteps) {
  // One row sets up person 1 through set, runs a single input step and compares the one field that
  // read picks out. The functions take the table as an argument, so a row can be stored before the
  // players are rebuilt.
  struct Case {
    const char* what;
    std::function<void(Players&)> set;
    std::function<int(const Players&)> read;
    int expected;
  };
  // Intents age in different ways. A power command holds 100 plus the sub-steps left, so 105
  // becomes 104 but 100 drops straight to 0. A strike of 3 is over after one step, while a guard
  // of 3 only falls to 2. The pick-up and momentum rows show the same value kept or dropped
  // depending on the animation, its timer, the agenda or a move in progress.
  const Case cases[] = {
      {"a power in use counts down", [](Players& p) { p.pAttack[1] = 105; },
       [](const Players& p) { return p.pAttack[1]; }, 104},
      {"a one-sub-step power ends", [](Players& p) { p.pAttack[1] = 100; },
       [](const Players& p) { return p.pAttack[1]; }, 0},
      {"a strike ends", [](Players& p) { p.pAttack[1] = 3; },
       [](const Players& p) { return p.pAttack[1]; }, 0},
      {"a guard counts down", [](Players& p) { p.pBlock[1] = 3; },
       [](const Players& p) { return p.pBlock[1]; }, 2},
      {"a grapple ends", [](Players& p) { p.pGrapple[1] = 2; },
       [](const Players& p) { return p.pGrapple[1]; }, 0},
      {"a pick-up ends while standing", [](Players& p) { p.pPickUp[1] = 5; },
       [](const Players& p) { return p.pPickUp[1]; }, 0},
      {"a pick-up lasts while picking up", [](Players& p) { p.pPickUp[1] = 105, p.pAnim[1] = 44; },
       [](const Players& p) { return p.pPickUp[1]; }, 105},
      {"a put-down ends even then", [](Players& p) { p.pPickUp[1] = -1, p.pAnim[1] = 40; },
       [](const Players& p) { return p.pPickUp[1]; }, 0},
      {"a computer's fetch target lasts", [](Players& p) { p.pPickUp[1] = 107, p.pAgenda[1] = 3; },
       [](const Players& p) { return p.pPickUp[1]; }, 107},
      {"a fire request counts down", [](Players& p) { p.pSetFire[1] = 2; },
       [](const Players& p) { return p.pSetFire[1]; }, 1},
      {"a forced run counts down", [](Players& p) { p.pRun[1] = 20; },
       [](const Players& p) { return p.pRun[1]; }, 19},
      {"a run never goes below 0", [](Players& p) { p.pRun[1] = 0; },
       [](const Players& p) { return p.pRun[1]; }, 0},
      {"momentum decays", [](Players& p) { p.pRunUp[1] = 1; },
       [](const Players& p) { return static_cast<int>(p.pRunUp[1]); }, 0},
      {"momentum 1 lasts through a wind-up",
       [](Players& p) { p.pRunUp[1] = 1, p.pAnim[1] = 1050, p.pAnimTim[1] = 100; },
       [](const Players& p) { return static_cast<int>(p.pRunUp[1]); }, 1},
      {"but not past it",
       [](Players& p) { p.pRunUp[1] = 1, p.pAnim[1] = 1050, p.pAnimTim[1] = 101; },
       [](const Players& p) { return static_cast<int>(p.pRunUp[1]); }, 0},
      {"momentum 1 lasts through a move", [](Players& p) { p.pRunUp[1] = 1, p.pGrappler[1] = 2; },
       [](const Players& p) { return static_cast<int>(p.pRunUp[1]); }, 1},
      {"more momentum decays in a wind-up", [](Players& p) { p.pRunUp[1] = 3, p.pAnim[1] = 1050; },
       [](const Players& p) { return static_cast<int>(p.pRunUp[1]); }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Wipes what the previous row left. An animation of 1050 or an agenda of 3 carried over would
    // change how the next row's intents age.
    players = {};
    MakePersons(2);
    c.set(players);
    GetInput(1);
    EXPECT_EQ(c.read(players), c.expected);
  }
}

// The same request of 105 is dropped or kept depending on who is in charge: with no button held a
// human loses it, agenda or not, but a nonzero pMental puts the computer in charge and the agenda
// counts again.
TEST_F(PersonInputTest, AHumansPickUpLastsOnlyWhileHeldButAComputersFetchOutlivesIt) {
  auto& p = players;
  GivePort(1, 1);
  p.pAgenda[1] = 3;  // a fetch agenda means nothing to a human's input
  p.pPickUp[1] = 105;
  GetInput(1);
  EXPECT_EQ(p.pPickUp[1], 0);
  p.pMental[1] = 50;  // under a computer's mind control the fetch lasts
  // The first step cleared the request, so it is written again before the second.
  p.pPickUp[1] = 105;
  GetInput(1);
  EXPECT_EQ(p.pPickUp[1], 105);
}

TEST_F(PersonInputTest, ExactlyOneSourceWritesTheIntents) {
  auto& p = players;
  // Steps are recorded only while this is on; the recorded names then show which source ran.
  stepTrace.on = true;
  GivePort(1, 1);
  pads.padCursorRight[1] = 1;
  GetInput(1);  // a human: its port
  // A full press to the right puts the target 90 ahead of x 100.
  EXPECT_EQ(p.pTX[1], 190);
  EXPECT_EQ(stepTrace.steps, std::vector<std::string>{"GetInput 1"});

  stepTrace.steps.clear();
  GetInput(2);  // a computer person: the computer behaviour
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(stepTrace.steps, (std::vector<std::string>{"GetInput 2", "AI 2"}));

  stepTrace.steps.clear();
  // Puts the target back from the 190 of the first step; otherwise the last check could not tell a
  // fresh read of the pad from the old value.
  p.pTX[1] = 100;
  p.pMental[1] = 40;  // a human's person under a computer's mind control
  GetInput(1);
  EXPECT_EQ(stepTrace.steps, (std::vector<std::string>{"GetInput 1", "AI 1"}));
  EXPECT_NE(p.pTX[1], 190);  // the held direction was not read (the computer may wander)
}

// Rows are filled by position, so the order of these members is the order of the table's columns:
// four directions, five buttons, then the expected results. Directions are doubles because a press
// can be partial.
struct PortCase {
  const char* what;
  double left, right, up, down;
  int a, s, z, x, shoulder;
  double tx, ty;  // walk target relative to the person
  int attack, block, grapple, run, pickUp, setFire;
};

TEST_F(PersonInputTest, PortStateBecomesIntents) {
  // The walk target is the press times 90, so half left gives 0.5 * 90 = 45 to the left. Opposite
  // directions do not cancel: right beats left and down beats up. The strike value tells how it
  // was made: 2 standing still, 1 with a direction, 3 with run. Two buttons together can mean
  // something else, as with strike and grapple, which guard and leave both attack and grapple at
  // 0.
  const PortCase cases[] = {
      {"nothing", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"right", 0, 1, 0, 0, 0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 0, 0, 0},
      {"half left", 0.5, 0, 0, 0, 0, 0, 0, 0, 0, -45, 0, 0, 0, 0, 0, 0, 0},
      {"left and right: right wins", 1, 1, 0, 0, 0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 0, 0, 0},
      {"up", 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, -90, 0, 0, 0, 0, 0, 0},
      {"up and down: down wins", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 0, 0},
      {"strike", 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0},
      {"strike with a direction", 0, 1, 0, 0, 1, 0, 0, 0, 0, 90, 0, 1, 0, 0, 0, 0, 0},
      {"strike with run", 0, 0, 0, 0, 1, 0, 1, 0, 0, 90, 0, 3, 0, 0, 1, 0, 0},
      {"grapple", 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
      {"strike and grapple guard", 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
      {"shoulder guards", 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0},
      {"run runs ahead", 0, 0, 0, 0, 0, 0, 1, 0, 0, 90, 0, 0, 0, 0, 1, 0, 0},
      {"run with up goes up", 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, -90, 0, 0, 0, 1, 0, 0},
      {"pick-up with nothing near", 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, -1, 0},
      {"pick-up with run sets fire", 0, 0, 0, 0, 0, 0, 1, 1, 0, 90, 0, 0, 0, 0, 1, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    players = {};
    MakePersons(2);
    GivePort(1, 1);
    // Each row writes all nine inputs it covers, zeros included, so no release is needed between
    // rows.
    pads.padCursorLeft[1] = c.left;
    pads.padCursorRight[1] = c.right;
    pads.padCursorUp[1] = c.up;
    pads.padCursorDown[1] = c.down;
    pads.padButtonA[1] = c.a;
    pads.padButtonS[1] = c.s;
    pads.padButtonZ[1] = c.z;
    pads.padButtonX[1] = c.x;
    pads.padLeftShoulder[1] = c.shoulder;
    GetInput(1);
    const auto& p = players;
    // Compared as an offset, so the table does not depend on where the person stands.
    EXPECT_EQ(p.pTX[1] - p.pX[1], c.tx);
    EXPECT_EQ(p.pTY[1] - p.pY[1], c.ty);
    EXPECT_EQ(p.pAttack[1], c.attack);
    EXPECT_EQ(p.pBlock[1], c.block);
    EXPECT_EQ(p.pGrapple[1], c.grapple);
    EXPECT_EQ(p.pRun[1], c.run);
    EXPECT_EQ(p.pPickUp[1], c.pickUp);
    EXPECT_EQ(p.pSetFire[1], c.setFire);
    // These three are the same for every row: they do not depend on what is pressed.
    EXPECT_EQ(p.pFollowX[1], 20);
    EXPECT_EQ(p.pFollowY[1], 10);
    EXPECT_EQ(p.pFoc[1], 2);
  }
}

// With the setting on, the grapple button alone guards, and together with strike it grapples; with
// the setting off both results are the other way round, as in the port table.
TEST_F(PersonInputTest, TheBlockingSettingSwapsGrappleAndGuard) {
  auto& p = players;
  opt.optBlocking = 1;
  GivePort(1, 1);
  pads.padButtonS[1] = 1;
  GetInput(1);
  EXPECT_EQ(p.pBlock[1], 1);
  EXPECT_EQ(p.pGrapple[1], 0);
  // Clears the guard of the first step so that it plays no part in the second. The grapple button
  // stays held, so the next step sees both buttons.
  p.pBlock[1] = 0;
  pads.padButtonA[1] = 1;
  GetInput(1);
  EXPECT_EQ(p.pGrapple[1], 1);
  EXPECT_EQ(p.pAttack[1], 0);
  EXPECT_EQ(p.pBlock[1], 0);
}

// Person 1 is given port 0, which the keyboard feeds. The left key gives 100 - 90 = 10, and the
// strike comes out as 1 because a direction is held with it.
TEST_F(PersonInputTest, KeysReachPortZero) {
  GivePort(1, 0);
  ctl.cLeft = 1;
  ctl.keyA = 1;
  GetInput(1);
  EXPECT_EQ(players.pTX[1], 10);
  EXPECT_EQ(players.pAttack[1], 1);
}

// One person is taken through several situations in a row, so each block starts from the fields
// and buttons the one before left behind.
TEST_F(PersonInputTest, WalkTargetWhileRidingAirborneDizzyOrFacingLeft) {
  auto& p = players;
  GivePort(1, 1);
  p.pAnim[1] = 6;  // riding: letting go keeps the target
  p.pTX[1] = 400;
  GetInput(1);
  EXPECT_EQ(p.pTX[1], 400);

  p.pAnim[1] = 20;  // airborne: depth moves around the ground line
  // Height and ground line are set apart to show which one counts: up gives 300 - 90 = 210 from
  // the ground line, where the height would have given 110. With no sideways press the x target
  // falls back from 400 to the person's own 100.
  p.pY[1] = 200;
  p.pGround[1] = 300;
  pads.padCursorUp[1] = 1;
  GetInput(1);
  EXPECT_EQ(p.pTY[1], 210);
  EXPECT_EQ(p.pTX[1], 100);

  Release();
  p.pAnim[1] = 0;
  p.pY[1] = 300;
  p.pDizzy[1] = 5;  // dizzy: run does not run ahead
  pads.padButtonZ[1] = 1;
  GetInput(1);
  EXPECT_EQ(p.pTX[1], 100);
  p.pDizzy[1] = 0;
  // Run is still held, so with the dizziness gone the person runs ahead the way it faces: 100 - 90
  // = 10.
  p.pDir[1] = -1;
  GetInput(1);
  EXPECT_EQ(p.pTX[1], 10);

  p.pRun[1] = 30;  // a forced run keeps the target a move gave
  p.pTX[1] = 700;
  pads.padCursorLeft[1] = 1;
  // With the run button up, the count in pRun is what keeps the run going. Left is held and would
  // give a target of 10, but 700 stays.
  pads.padButtonZ[1] = 0;
  GetInput(1);
  EXPECT_EQ(p.pTX[1], 700);
}

// Scene item n (0: none) is a crate at person 1's feet, the nearest item in reach.
void PutItem(int n) {
  // The item's number doubles as the item count, so lower numbers exist but are zeroed. With 0 the
  // function stops here and older item data stays behind a count of 0. The persons must already be
  // made, since the position is copied from person 1.
  sceneObjects.no_items = n;
  if (n == 0) return;
  items = {};
  items.iType[static_cast<size_t>(n)] = kCrateType;
  items.iX[static_cast<size_t>(n)] = players.pX[1];
  items.iY[static_cast<size_t>(n)] = items.iGround[static_cast<size_t>(n)] = players.pGround[1];
}

// Reads the result as a code: 100 plus a prop's number, a plain number for a scene item, -1 to set
// down and -2 to throw. Prop 4 therefore gives 104 and item 3 gives 3.
TEST_F(PersonInputTest, PickUpButtonChoosesWhatToTake) {
  // nearestWeapon is the prop laid at the person's feet; in the bag rows it is the bag itself or
  // its content, so that the person's own things compete with the item.
  struct Case {
    const char* what;
    bool direction, run;
    int carrying, holding, bag, luggage, nearestWeapon, nearestItem;
    double runUp;
    int pickUp, setFire;
  } const cases[] = {
      {"a loose prop", false, false, 0, 0, 0, 0, 4, 3, 0, 104, 0},
      {"a loose prop with a direction", true, false, 0, 0, 0, 0, 4, 3, 0, 104, 0},
      {"nothing but an item", false, false, 0, 0, 0, 0, 0, 3, 0, 3, 0},
      {"an item never with a direction", true, false, 0, 0, 0, 0, 0, 3, 0, -1, 0},
      {"an item before one's own bag", false, false, 0, 0, 7, 0, 7, 3, 0, 3, 0},
      {"an item before the bag's content", false, false, 0, 0, 7, 8, 8, 3, 0, 3, 0},
      {"the own bag when no item is near", false, false, 0, 0, 7, 0, 7, 0, 0, 107, 0},
      {"the own bag with a direction", true, false, 0, 0, 7, 0, 7, 3, 0, 107, 0},
      {"an item carried is set down", false, false, 5, 0, 0, 0, 0, 3, 0, -1, 0},
      {"an item carried is thrown", true, false, 5, 0, 0, 0, 0, 3, 0, -2, 0},
      {"a held prop is thrown", true, false, 0, 2, 0, 0, 0, 3, 0, -2, 0},
      {"a held prop: an item or a drop", false, false, 0, 2, 0, 0, 0, 3, 0, 3, 0},
      {"run sets fire", false, true, 0, 0, 0, 0, 4, 3, 0, 0, 1},
      {"run with momentum picks up", false, true, 0, 0, 0, 0, 4, 3, 3, 104, 0},
      {"run while carrying puts down", false, true, 5, 0, 0, 0, 4, 3, 0, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    players = {};
    MakePersons(2);
    GivePort(1, 1);
    Release();
    auto& p = players;
    p.pCarrying[1] = c.carrying;
    p.pHolding[1] = c.holding;
    p.pBag[1] = c.bag;
    // A row's momentum is what the pick-up code should see. A 3 is stored as 4 and aged back to 3;
    // a 0 stays 0, as it cannot fall further.
    p.pRunUp[1] = c.runUp + (c.runUp > 0 ? 1 : 0);  // the input step takes 1 off first
    // Props 1 to 8 out of play, but for the one at the person's feet, its bag and the bag's
    // content.
    hallowmere_test::MakeSceneProps({13, 13, 13, 13, 13, 13, kPropBackpack, 13});
    // Moves the props away first, so that the ones placed below are the only candidates in reach.
    for (int e = 1; e <= 8; ++e) weaps.weapX[e] = weaps.weapY[e] = weaps.weapGround[e] = kOutOfPlay;
    const auto atFeet = [&](int e) {
      weaps.weapX[e] = p.pX[1];
      weaps.weapY[e] = weaps.weapGround[e] = p.pY[1];
    };
    if (c.nearestWeapon > 0) atFeet(c.nearestWeapon);
    // Ownership is kept on both sides: the person names its bag and the bag names its holder.
    if (c.bag > 0) {
      atFeet(c.bag);
      weaps.weapHolder[c.bag] = 1;
    }
    // Bag and content also point at each other, and both links are needed for the bag to count as
    // filled.
    if (c.luggage > 0) {
      atFeet(c.luggage);
      weaps.weapLuggage[c.bag] = c.luggage;
      weaps.weapBag[c.luggage] = c.bag;
    }
    PutItem(c.nearestItem);
    pads.padCursorRight[1] = c.direction ? 1 : 0;
    pads.padButtonZ[1] = c.run ? 1 : 0;
    pads.padButtonX[1] = 1;
    GetInput(1);
    EXPECT_EQ(p.pPickUp[1], c.pickUp);
    EXPECT_EQ(p.pSetFire[1], c.setFire);
  }
}

// In state 94 one step reads the same direction in two ways. Had the pick-up seen it, the held
// prop 2 would be thrown with -2.
TEST_F(PersonInputTest, OnTheFloorAStrikeMakesThePickUpDirectionless) {
  auto& p = players;
  GivePort(1, 1);
  p.pAnim[1] = 94;
  p.pHolding[1] = 2;
  PutItem(3);
  pads.padCursorRight[1] = 1;
  pads.padButtonA[1] = 1;
  pads.padButtonX[1] = 1;
  GetInput(1);
  EXPECT_EQ(p.pAttack[1], 1);  // the strike saw the direction
  EXPECT_EQ(p.pPickUp[1], 3);  // the pick-up did not: no throw, the item instead
}

// pDoubleTap is 3 after a first press, -3 after its release and 13 once a second press comes in
// time. The second press still counts on the fifth tick after the release tick, but on the sixth
// it is taken as a new first press.
TEST_F(PersonInputTest, DoubleTapOfRunTakesOffOnlyWithinTheWindow) {
  auto& p = players;
  GivePort(1, 1);
  // One tick with the run button held or up, made of two sub-steps. If the window were counted per
  // sub-step it would close twice as fast and the counts below would fail.
  auto tick = [&](bool held) {
    pads.padButtonZ[1] = held ? 1 : 0;
    for (int t = 1; t <= 2; ++t) {  // super speed: the window counts ticks, not sub-steps
      personTick.timeLoop = t;
      GetInput(1);
    }
  };
  tick(true);
  EXPECT_EQ(p.pDoubleTap[1], 3);
  tick(false);
  EXPECT_EQ(p.pDoubleTap[1], -3);
  for (int i = 0; i < 4; ++i) tick(false);  // the fifth tick after the release
  EXPECT_EQ(p.pDoubleTap[1], -3);
  tick(true);
  EXPECT_EQ(p.pDoubleTap[1], 13);

  // p refers to the global table, so this wipes the persons themselves and the second half starts
  // with no tap pending.
  p = {};
  MakePersons(2);
  GivePort(1, 1);
  tick(true);
  tick(false);
  for (int i = 0; i < 5; ++i) tick(false);
  tick(true);  // the sixth tick after the release: one too slow
  EXPECT_EQ(p.pDoubleTap[1], 3);
  tick(false);
  for (int i = 0; i < 6; ++i) tick(false);
  EXPECT_EQ(p.pDoubleTap[1], 0);  // and left alone it lapses

  tick(true);
  EXPECT_EQ(p.pDoubleTap[1], 3);
  // The first held tick leaves the timer at 5 and five more bring it to 0, with the tap still
  // pending at 3.
  for (int i = 0; i < 5; ++i) tick(true);
  EXPECT_EQ(p.pDoubleTapTim[1], 0);
  tick(true);  // held past the window: lapses and starts again at 3
  EXPECT_EQ(p.pDoubleTap[1], 3);
  EXPECT_EQ(p.pDoubleTapTim[1], 5);
}

// The same stick push has two outlets: outside a conversation it triggers a taunt, within one it
// only sets padTaunt. Both need the stick to go beyond 0.25.
TEST_F(PersonInputTest, GestureStickGesturesOutsideConversations) {
  auto& p = players;
  GivePort(1, 1);
  stepTrace.on = true;
  pads.padRightStickY[1] = -0.3;
  GetInput(1);
  EXPECT_EQ(stepTrace.steps, (std::vector<std::string>{"GetInput 1", "TriggerTaunt 1"}));
  EXPECT_GT(p.pTaunt[1], 0);

  stepTrace.steps.clear();
  promo.matchPromo = 7;
  GetInput(1);
  EXPECT_EQ(stepTrace.steps, std::vector<std::string>{"GetInput 1"});
  EXPECT_EQ(pads.padTaunt[1], 1);

  promo.matchPromo = 0;
  // 0.25 has an exact binary form, so this tests the very edge of the range.
  pads.padRightStickY[1] = -0.25;  // not beyond 0.25
  stepTrace.steps.clear();
  GetInput(1);
  EXPECT_EQ(pads.padTaunt[1], 0);
  EXPECT_EQ(stepTrace.steps, std::vector<std::string>{"GetInput 1"});
}

// A request is granted by changing pAnim: to 103 from standing, walking or 96, and to 7 from a
// seat. A refused request leaves the starting state in place.
TEST_F(PersonInputTest, SleepRequest) {
  struct Case {
    const char* what;
    int anim, animTim;
    double dt;
    int promo, mental;
    bool stick, meterPress;
    int expected;
  } const cases[] = {
      {"stick pressed standing", 0, 0, 0, 0, 0, true, false, 103},
      {"stick pressed walking", 10, 5, 0, 0, 0, true, false, 103},
      {"stick pressed sitting up", 96, 5, 0, 0, 0, true, false, 103},
      {"stick pressed seated dozes", 4, 5, 0, 0, 0, true, false, 7},
      {"press on the health meter", 0, 0, 0, 0, 0, false, true, 103},
      {"locked after an action", 0, -3, 0, 0, 0, true, false, 0},
      {"too hurt to lie down by choice", 96, 0, 150, 0, 0, true, false, 96},
      {"in a conversation", 0, 0, 0, 5, 0, true, false, 0},
      {"striking", 1050, 0, 0, 0, 0, true, false, 1050},
      {"nothing pressed", 0, 0, 0, 0, 0, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    players = {};
    MakePersons(2);
    GivePort(1, 1);
    auto& p = players;
    p.pAnim[1] = c.anim;
    p.pAnimTim[1] = c.animTim;
    p.pDT[1] = c.dt;
    promo.matchPromo = c.promo;
    pads.padRightStickPress[1] = c.stick ? 1 : 0;
    // The meter shown is person 1's and the pointer rests on it in every row, so the click alone
    // decides whether the meter was pressed.
    meter.meterFoc = 1;
    ctl.cClick = c.meterPress ? 3 : 0;
    ctl.cMouseSX = 120;
    ctl.cMouseSY = 20;
    GetInput(1);
    EXPECT_EQ(p.pAnim[1], c.expected);
  }
  players.pAnim[1] = 0;
  pads.padRightStickPress[1] = 0;
  ctl.cClick = 1;
  // The click is still down, so only the position can refuse it. Both ends count as outside, while
  // 120 is within.
  for (double sx : {50.0, 215.0}) {  // the meter strip's ends are outside it
    ctl.cMouseSX = sx;
    GetInput(1);
    EXPECT_EQ(players.pAnim[1], 0);
  }
  meter.meterFoc = 2;  // another person's meter
  ctl.cMouseSX = 120;
  GetInput(1);
  EXPECT_EQ(players.pAnim[1], 0);
}

// One button, the right shoulder, comes out as different intents depending on the power, the
// identity and whether a move is on.
TEST_F(PersonInputTest, PowerButtonBySuperPower) {
  struct Case {
    const char* what;
    int costume, power, grappling, timeLoop;
    int attack, setFire, grapple, slowMotion;
    double fuel;
  } const cases[] = {
      {"a power", 2, 5, 0, 1, 100, 0, 0, 0, 5000},
      {"no power grabs", 2, 0, 0, 1, 0, 0, 1, 0, 5000},
      {"Ignite sets fire", 2, 18, 0, 1, 0, 1, 0, 0, 5000},
      {"Slow Motion", 2, 24, 0, 1, 0, 0, 0, 1, 4990},
      {"Slow Motion acts once a tick", 2, 24, 0, 2, 0, 0, 0, 0, 5000},
      {"Slow Motion while moving someone", 2, 24, 2, 1, 100, 0, 0, 1, 4990},
      {"a move reads the button", 2, 18, 2, 1, 100, 0, 0, 0, 5000},
      {"the civilian has no power", 1, 5, 0, 1, 0, 0, 0, 0, 5000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    players = {};
    MakePersons(2);
    GivePort(1, 1);
    // This switch lives outside the players table, so the wipe above does not reset it and a row
    // that turned it on would affect the next.
    gam.gamSlowMotion = 0;
    auto& p = players;
    p.pCostume[1] = c.costume;
    p.pFuel[1] = 5000;
    p.pGrappling[1] = c.grappling;
    roster.charTrigger[1] = c.power;
    personTick.timeLoop = c.timeLoop;
    pads.padRightShoulder[1] = 1;
    GetInput(1);
    EXPECT_EQ(p.pAttack[1], c.attack);
    EXPECT_EQ(p.pSetFire[1], c.setFire);
    EXPECT_EQ(p.pGrapple[1], c.grapple);
    EXPECT_EQ(gam.gamSlowMotion, c.slowMotion);
    EXPECT_EQ(p.pFuel[1], c.fuel);
  }
}

// The link is held in three places: pControlling on the controller, pController and pMental on the
// victim. They have to end together, or one side would go on acting on a link the other has
// dropped.
TEST_F(PersonInputTest, MindControlLinksEndWhenTheirReasonEnds) {
  struct Case {
    const char* what;
    int controllerAnim, victimActive, victimDead;
    bool kept;
  } const cases[] = {
      {"held", 1173, 100, 0, true},
      {"controller struck out of the hold", 60, 100, 0, false},
      {"victim leaving", 1173, 1, 0, false},
      {"victim dead", 1173, 100, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    players = {};
    // Also kept outside the players table, so it is emptied separately for each row.
    mindHandBack = {};
    MakePersons(2);
    auto& p = players;
    p.pAnim[1] = c.controllerAnim;
    p.pControlling[1] = 2;
    p.pController[2] = 1;
    p.pMental[2] = 200;
    p.pActive[2] = c.victimActive;
    p.pDead[2] = c.victimDead;
    GetInput(1);
    EXPECT_EQ(p.pControlling[1] == 2, c.kept);
    EXPECT_EQ(p.pController[2] == 1, c.kept);
    EXPECT_EQ(p.pMental[2], c.kept ? 200 : 0);
  }
  // The controlled person's own step notices a controller that left the hold.
  players.pAnim[1] = 0;
  players.pControlling[1] = 2;
  players.pController[2] = 1;
  players.pActive[2] = 100;
  // The last row left the victim dead, which would end the link by itself. It is revived so that
  // the controller's animation is the only reason left.
  players.pDead[2] = 0;
  GetInput(2);
  EXPECT_EQ(players.pController[2], 0);
  EXPECT_EQ(players.pControlling[1], 0);
}

TEST_F(PersonInputTest, ADamagedLinkOrPortIsReportedNotFollowed) {
  auto& p = players;
  // 5000 is far beyond the persons made here. The step must drop the link and the mental count
  // instead of using the number as an index.
  p.pController[1] = 5000;
  p.pMental[1] = 30;
  GetInput(1);
  EXPECT_EQ(p.pController[1], 0);
  EXPECT_EQ(p.pMental[1], 0);
  GivePort(2, 17);
  ctl.cRight = 1;  // read as port 0
  GetInput(2);
  // The right key moved the target to 300 + 90, which shows that port 17 was replaced by port 0.
  EXPECT_EQ(p.pTX[2], 390);
  EXPECT_FALSE(logLines.empty());
}

}  // namespace
}  // namespace hallowmere_test
