/*
 * Puts person 1 into the states that use a held prop, a bag or a machine, and checks what changes
 * in the shared scene data. A test first fills globals such as players, weaps and items, then
 * starts a state through TriggerTaunt or ChangeAnim, and steps it, mostly with Tick. Tick counts
 * include tick 0, so after a state starts, eight steps run ticks 0 to 7 and the ninth runs tick 8.
 * Two checks need no stepping: one holds the gesture tables against the shipped pose library, the
 * other samples ConjuredPropType.
 */
#include "animation/object_use.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <span>
#include <sstream>

#include "animation/animation_test_support.h"
#include "animation/gesture_tables.h"
#include "animation/gestures.h"
#include "bodies/pose_library.h"
#include "combat/impacts.h"
#include "objects/item_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"

namespace {

using hallowmere_test::AnimationTest;

size_t Row(int n) { return static_cast<size_t>(n); }

constexpr int kGuitar = 6, kBook = 21, kHammer = 19, kBagOfCoins = 30, kCash = 37, kShovel = 49,
              kSandwich = 41, kBackpack = 51, kSkateboard = 62;
constexpr int kBar = 37;
constexpr double kJukeBoxX = 520;

class ObjectUseTest : public AnimationTest {
 protected:
  // Makes person 1 human, since a computer person decides some commands by chance. Tests with
  // several cases call this again inside their loops, so that one case leaves nothing behind for
  // the next.
  void SetUp() override {
    AnimationTest::SetUp();
    players.pControl[1] = 1;
    sounds.sCash = "cash";
    sounds.sReload = "reload";
  }
  static void Tick(int person, int ticks = 1) {
    for (int i = 0; i < ticks; ++i) ManageAnimations(person);
  }
  // Scene props 1.. of the given types; the first is in person 1's hand.
  static void HoldFirst(std::initializer_list<int> types) {
    hallowmere_test::MakeSceneProps(types);
    // The hold is stored on both sides, the prop naming its holder and the person naming the prop,
    // and the two must agree.
    weaps.weapHolder[1] = 1;
    players.pHolding[1] = 1;
  }
  // Person 1 stands at the bar's jukebox.
  static void AtJukeBox() {
    gam.gamLocation = kBar;
    // At x 510 and facing -1 the person has the jukebox at 520 behind, so a test can see whether a
    // command turns the person round.
    players.pX[1] = kJukeBoxX - 10;
    players.pY[1] = players.pGround[1] = arena.arenaHorizon + 2;
    players.pDir[1] = -1;
  }
};

// The library the game ships, read as the game reads it.
PoseLibrary ShippedPoses() {
  // Binary mode keeps line endings as they are on disk, so the reader gets the same bytes on each
  // platform.
  std::ifstream in(hallowmere_test::SourceDir() + "/data/Frames.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  FramesRead read = ReadFrames(text.str());
  // An ASSERT needs a function returning void, so a failed read is only recorded here and the
  // library is returned all the same.
  EXPECT_TRUE(read.ok) << "data/Frames.txt does not read";
  // A member of a local is not moved implicitly, so without std::move the whole library would be
  // copied.
  return std::move(read.library);
}

// A pose counts as authored as soon as one limb differs from its neutral setting. One whose limbs
// are all neutral cannot be told from one that was never filled in.
bool Authored(const PoseLibrary& library, int pose) {
  for (int limb = 1; limb <= no_limbs; ++limb)
    if (GetLimbPose(library, pose, limb) != NeutralLimb(limb)) return true;
  return false;
}

TEST(GesturePoses, EveryTauntRowAndGestureNamesAuthoredPoses) {
  const PoseLibrary library = ShippedPoses();
  for (int r = 1; r <= no_taunts; ++r) {
    const TauntRow& row = tauntTable[static_cast<size_t>(r)];
    EXPECT_TRUE(Authored(library, row.tauntAnimA)) << "row " << r << " pose " << row.tauntAnimA;
    EXPECT_TRUE(Authored(library, row.tauntAnimB)) << "row " << r << " pose " << row.tauntAnimB;
    EXPECT_GT(row.tauntSpeed, 0) << "row " << r;
  }
  // A gesture is a pose or a row of the table, wherever it is drawn from or set.
  const auto sound = [&](int gesture, const std::string& where) {
    // The sign picks the meaning: -5 is row 5 of the taunt table, 5 is pose 5 itself. Zero names
    // no gesture and passes unchecked.
    if (gesture < 0) {
      EXPECT_LE(-gesture, no_taunts) << where << " names row " << -gesture;
    } else if (gesture > 0) {
      EXPECT_TRUE(Authored(library, gesture)) << where << " names pose " << gesture;
    }
  };
  const struct {
    const char* name;
    std::span<const int> list;
  } lists[] = {{"libDisappoint", libDisappoint},
               {"libReferee", libReferee},
               {"libCelebrate", libCelebrate},
               {"libGesture", libGesture},
               {"libAssault", libAssault}};
  for (const auto& l : lists)
    for (int g : l.list) sound(g, l.name);
  for (int type = 1; type <= no_weaptypes; ++type)
    sound(kWeaponTypes[static_cast<size_t>(type)].taunt,
          kWeaponTypes[static_cast<size_t>(type)].name);
  // The poses of the object-use states and of the gestures they set.
  for (int pose : {361,  360,  1054, 1082, 1081, 1095, 1096, 1097, 1098, 8,   1118,
                   1119, 1143, 1144, 1166, 1189, 1190, 151,  481,  493,  1001})
    sound(pose, "an object-use state");
}

TEST_F(ObjectUseTest, TheTauntCommandUsesWhatIsAtHandOrGestures) {
  struct Case {
    const char* what;
    int type;        // held prop, 0 none
    int wear;        // of the held prop
    bool jukebox;    // standing at the bar's jukebox
    bool board;      // idle at the notice board
    int state;       // after the command
    int tauntFrame;  // 0: any gesture of the two lists
  };
  // The last rows fix the priority: at the jukebox, empty hands start the coin machine state, but
  // held cash still starts spending.
  const Case cases[] = {
      {"empty hands", 0, 0, false, false, 0, 0},
      {"food is eaten", kSandwich, 0, false, false, 0, -41},
      {"water is drunk", kPropWater, 0, false, false, 0, 979},
      {"a book is read", kBook, 0, false, false, 0, 1055},
      {"a slung guitar is played", kGuitar, 2, false, false, 0, -kTauntGuitar},
      {"an unslung guitar is slung first", kGuitar, 0, false, false, kAnimSlingGuitar, 0},
      {"a skateboard goes underfoot", kSkateboard, 0, false, false, kAnimSkateboard, 0},
      {"cash is spent", kCash, 0, false, false, kAnimSpendMoney, 0},
      {"a shovel digs", kShovel, 0, false, false, 110, 0},
      {"the jukebox takes coins", 0, 0, true, false, kAnimCoinMachine, 0},
      {"cash at the jukebox is spent all the same", kCash, 0, true, false, kAnimSpendMoney, 0},
      {"the notice board is read", 0, 0, false, true, 0, -kTauntNoticeBoard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.type > 0) {
      HoldFirst({c.type});
      weaps.weapWear[1] = c.wear;
    }
    if (c.jukebox) AtJukeBox();
    if (c.board) {
      HangNoticeBoard(150);
      // The board hangs at the back wall, so the person is moved to just in front of the horizon.
      players.pY[1] = players.pGround[1] = arena.arenaHorizon + 2;
    }
    TriggerTaunt(1);
    EXPECT_EQ(players.pAnim[1], c.state);
    if (c.state != 0) {
      // A leftover gesture is accepted if its timer has run out or TauntViable refuses it in the
      // new state; either way it cannot show over the state's own poses.
      EXPECT_EQ(players.pTaunt[1] <= 0 || TauntViable(1) == 0, true) << "no gesture plays";
      continue;
    }
    EXPECT_EQ(players.pTaunt[1], c.board ? 100 : 30);
    if (c.tauntFrame != 0) {
      EXPECT_EQ(players.pTauntFrame[1], c.tauntFrame);
    } else {
      // With empty hands the gesture is a random draw, so membership of either list is all that
      // can be checked.
      const int g = players.pTauntFrame[1];
      EXPECT_TRUE(InList(libReferee, g) || InList(libDisappoint, g)) << g;
    }
  }
}

TEST_F(ObjectUseTest, AtTheJukeBoxCashIsSpentFacingTheJukeBox) {
  HoldFirst({kCash});
  AtJukeBox();
  // From x 530 the jukebox lies to the left, so the person, set to face 1, has to end up facing
  // -1.
  players.pX[1] = kJukeBoxX + 10;
  players.pDir[1] = 1;
  TriggerTaunt(1);
  EXPECT_EQ(players.pAnim[1], kAnimSpendMoney);
  EXPECT_EQ(players.pDir[1], -1);
}

TEST_F(ObjectUseTest, TheGuitarIsSlungWithoutAGestureAndPlayedAtTheNextTilt) {
  HoldFirst({kGuitar});
  TriggerTaunt(1);
  // The wear value changes with the command itself, before the first tick of the slinging state.
  EXPECT_EQ(weaps.weapWear[1], 2);
  int ticks = 0;
  // The cap of 100 turns a state that never ends into a failed count instead of a hang.
  while (players.pAnim[1] == kAnimSlingGuitar && ticks < 100) {
    Tick(1);
    ++ticks;
    EXPECT_EQ(players.pTaunt[1], 0) << "no gesture while slinging";
  }
  EXPECT_EQ(ticks, 17);  // ticks 0 to 16
  Tick(1, 3);            // the last gesture's window has passed
  TriggerTaunt(1);
  EXPECT_EQ(players.pTauntFrame[1], -kTauntGuitar);
  Tick(1);
  // The command stores the negative row number; the next tick resolves it to a pose, starting with
  // the row's first.
  EXPECT_EQ(players.pAnimFrame[1], tauntTable[kTauntGuitar].tauntAnimA);
}

TEST_F(ObjectUseTest, BagsComeOffOnlyUnlessHandsAreFullAndGoOnOnlyAFreeBack) {
  // A human wearing a bag with empty hands takes it off.
  hallowmere_test::MakeSceneProps({kBackpack, kBackpack});
  players.pBag[1] = 1;
  weaps.weapHolder[1] = 1;
  TriggerTaunt(1);
  EXPECT_EQ(players.pAnim[1], kAnimTakeOffBag);

  // Holding a second backpack while wearing one: no second bag goes on.
  SetUp();
  hallowmere_test::MakeSceneProps({kBackpack, kBackpack});
  players.pBag[1] = 1;
  players.pHolding[1] = 2;
  weaps.weapHolder[1] = weaps.weapHolder[2] = 1;
  TriggerTaunt(1);
  // Only the outcome that must not happen is named, because the command is free to do something
  // else with the held backpack.
  EXPECT_NE(players.pAnim[1], kAnimPutOnBag);
  EXPECT_EQ(players.pBag[1], 1);

  // With a free back it goes on.
  players.pBag[1] = 0;
  weaps.weapHolder[1] = 0;
  // Clears the gesture timer that the refused command may have set, so that the next command
  // starts without one.
  players.pTaunt[1] = 0;
  TriggerTaunt(1);
  EXPECT_EQ(players.pAnim[1], kAnimPutOnBag);
}

TEST_F(ObjectUseTest, AComputerPersonTakesItsBagOffOneTimeInFour) {
  players.pControl[1] = 0;
  hallowmere_test::MakeSceneProps({kBackpack});
  int off = 0;
  const int tries = 4000;
  // The three resets undo what the last try changed, so each try is an independent draw.
  for (int i = 0; i < tries; ++i) {
    players.pAnim[1] = 0;
    players.pBag[1] = 1;
    players.pTaunt[1] = 0;
    TriggerTaunt(1);
    off += players.pAnim[1] == kAnimTakeOffBag;
  }
  // Of 4000 tries 1000 are expected, and 801 to 1199 pass. One standard deviation is about 27, so
  // chance alone practically never fails this.
  EXPECT_GT(off, tries / 4 - tries / 20);
  EXPECT_LT(off, tries / 4 + tries / 20);
}

TEST_F(ObjectUseTest, TheBagStatesMoveThePropAtTheirTickAndOnlyWhenItIsThere) {
  // Prop 1 is a backpack, prop 2 a sandwich; `moved` is the prop the state moves.
  struct Case {
    int anim, changeTick, idleTick, moved;
    int hand, bag, luggage;                 // before
    int handAfter, bagAfter, luggageAfter;  // after the change tick
  };
  const Case cases[] = {
      {kAnimPutOnBag, 4, 9, 1, 1, 0, 0, 0, 1, 0},
      {kAnimTakeOffBag, 5, 6, 1, 0, 1, 0, 1, 0, 0},
      {kAnimIntoBag, 4, 9, 2, 2, 1, 0, 0, 1, 2},
      {kAnimOutOfBag, 4, 9, 2, 0, 1, 2, 2, 1, 0},
  };
  for (const Case& c : cases) {
    for (const bool present : {true, false}) {
      SCOPED_TRACE(std::to_string(c.anim) + (present ? " with its prop" : " without"));
      SetUp();
      hallowmere_test::MakeSceneProps({kBackpack, kSandwich});
      // Removes just the moved prop in the second pass. For kAnimIntoBag that empties the hand
      // (prop 2) but leaves the backpack, prop 1, on the back.
      const auto keep = [&](int prop) { return present || prop != c.moved ? prop : 0; };
      players.pHolding[1] = keep(c.hand);
      players.pBag[1] = keep(c.bag);
      for (int w : {players.pHolding[1], players.pBag[1]})
        if (w > 0) weaps.weapHolder[static_cast<size_t>(w)] = 1;
      // Luggage is linked both ways too: bag 1 names prop 2 as its content and prop 2 names bag 1.
      // A packed prop has no holder of its own.
      if (keep(c.luggage) > 0) weaps.weapLuggage[1] = 2, weaps.weapBag[2] = 1;
      const int handBefore = players.pHolding[1], bagBefore = players.pBag[1];
      const SoundName sound = kWeaponTypes[static_cast<size_t>(weaps.weapType[Row(c.moved)])].sound;
      ChangeAnim(1, c.anim);
      // Stops one tick short of the change. With a change at tick 4 this runs ticks 0 to 3, and
      // the single step further down runs tick 4.
      Tick(1, c.changeTick);
      EXPECT_EQ(players.pBag[1], bagBefore) << "nothing moves before its tick";
      EXPECT_EQ(players.pHolding[1], handBefore);
      Tick(1);
      if (present) {
        EXPECT_EQ(players.pHolding[1], c.handAfter);
        EXPECT_EQ(players.pBag[1], c.bagAfter);
        EXPECT_EQ(weaps.weapLuggage[1], c.luggageAfter);
        EXPECT_EQ(weaps.weapBag[2], c.luggageAfter == 2 ? 1 : 0);
        // The sandwich has no holder while packed, person 1 once taken out, and none in the two
        // backpack cases, where it just lies in the scene.
        EXPECT_EQ(weaps.weapHolder[2], c.luggageAfter == 2 ? 0 : c.moved == 2 ? 1 : 0);
        EXPECT_EQ(PlayedCount(sound), 1) << "the moved prop's own sound";
      } else {
        EXPECT_EQ(players.pHolding[1], handBefore);
        EXPECT_EQ(players.pBag[1], bagBefore);
        EXPECT_EQ(PlayedCount(sound), 0);
      }
      // The change tick has already run, so for 4 and 9 these five steps are ticks 5 to 9.
      Tick(1, c.idleTick - c.changeTick);
      EXPECT_EQ(players.pAnim[1], 0) << "idle at tick " << c.idleTick;
    }
  }
}

TEST_F(ObjectUseTest, SpendingMoneyTakesThePropAtTheEighthTickAndWaitsAfter) {
  for (const int type : {kBagOfCoins, kCash, kSandwich}) {
    SCOPED_TRACE(type);
    SetUp();
    HoldFirst({type});
    ChangeAnim(1, kAnimSpendMoney);
    Tick(1, 8);
    // Ticks 0 to 7 have run and the prop is still in the hand; the next step is tick 8, which
    // takes it.
    EXPECT_EQ(players.pHolding[1], 1);
    Tick(1);
    EXPECT_EQ(players.pHolding[1], 0) << "whatever it is, it is spent";
    EXPECT_LT(weaps.weapY[1], 0) << "out of play";
    Tick(1, 5);
    EXPECT_EQ(players.pAnim[1], 0);
    // The idle state begins with its counter below zero, which is the wait after paying.
    EXPECT_LT(players.pAnimTim[1], 0);
  }
}

TEST_F(ObjectUseTest, TheSkateboardGoesUnderfootAndBackAtTheFourthTick) {
  HoldFirst({kSkateboard});
  // The order matters, because the second round starts from the wear of 7 left by the first and
  // must bring it back to 0.
  for (const int wear : {7, 0}) {
    ChangeAnim(1, kAnimSkateboard);
    Tick(1, 5);
    EXPECT_EQ(weaps.weapWear[1], wear);
    EXPECT_EQ(players.pAnim[1], 0);
  }
  // Without a board the person just stands again.
  players.pHolding[1] = 0;
  ChangeAnim(1, kAnimSkateboard);
  Tick(1, 5);
  EXPECT_EQ(players.pAnim[1], 0);
}

TEST_F(ObjectUseTest, TheJukeBoxPlaysForEnergyAndNothingWithout) {
  AtJukeBox();
  // This loop does not call SetUp again, so the recorded sounds and log lines are cleared by hand;
  // otherwise the second round would count those of the first.
  for (const double fuel : {0.0, 1000.0}) {
    SCOPED_TRACE(fuel);
    played().clear();
    logLines.clear();
    players.pFuel[1] = fuel;
    ChangeAnim(1, kAnimCoinMachine);
    Tick(1, 10);
    const bool paid = fuel > 0;
    EXPECT_EQ(PlayedCount("cash"), paid ? 1 : 0);
    EXPECT_EQ(PlayedCount(kWeaponTypes[33].sound), paid ? 0 : 1) << "the handgun's click";
    EXPECT_EQ(LoggedContaining("Playing theme #2"), paid);
    // A play costs 100, so 1000 becomes 900. With nothing to pay, the energy stays at 0 and does
    // not go negative.
    EXPECT_EQ(players.pFuel[1], paid ? 900 : 0);
    Tick(1, 5);
    EXPECT_EQ(players.pAnim[1], 0);
  }
}

TEST_F(ObjectUseTest, AHammerTooHeavyIsStrainedUnderAtOnceAndSlipsOnlyFromTheEleventhTick) {
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    SetUp();
    players.pStat[1][2] = 85;
    // A seed per round gives 40 different but repeatable runs of the dice that decide when the
    // hammer slips.
    SeedRandom(static_cast<unsigned>(round));
    HoldFirst({kHammer});
    players.pHealth[1] = 5000;
    Tick(1);
    ASSERT_EQ(players.pAnim[1], kAnimStrain) << "in the same tick";
    int t = 1;
    // If the hammer never slips, the loop stops at 2000 and the idle check below fails, since the
    // person is still straining.
    while (players.pHolding[1] > 0 && t < 2000) {
      Tick(1);
      ++t;
    }
    // t also counts the tick that entered the strain, so 12 means eleven more ticks after it.
    ASSERT_GE(t, 12) << "dropped before its eleventh tick";
    EXPECT_EQ(players.pAnim[1], 0);
    EXPECT_LT(players.pAnimTim[1], 0);
    EXPECT_LT(players.pHealth[1], 5000) << "straining costs health";
  }
}

TEST_F(ObjectUseTest, AReloadReturnsToTheSeatOrTheKnees) {
  struct Case {
    const char* what;
    int from;  // the state before
    int seatType;
    int after;
    int legs;
  };
  const Case cases[] = {
      {"standing", 0, 0, 0, 0},
      {"on a motorcycle", 4, kMotorcycle, 4, 1002},
      {"on a chair", 4, kFoldChair, 4, 677},
      {"kneeling", 96, 0, 96, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    HoldFirst({33});
    if (c.seatType > 0) {
      sceneObjects.no_items = 1;
      items = {};
      items.iType[1] = c.seatType;
      items.iGround[1] = players.pGround[1];
      players.pSeat[1] = 1;
    }
    // Must be set before ChangeAnim. Standing and kneeling differ in nothing else here, so the
    // reload can learn where to return only from the state it replaces.
    players.pAnim[1] = c.from;
    ChangeAnim(1, kAnimReload);
    for (int t = 0; t < 10; ++t) {
      ObjectUseStates(1);
      if (c.legs != 0) {
        EXPECT_EQ(players.pLowerFrame[1], c.legs) << t;
      }
      EXPECT_TRUE(players.pAnimFrame[1] == 1189 || players.pAnimFrame[1] == 1190);
      // ObjectUseStates is called directly, and the test advances the counter itself; ticks 0 to 9
      // run in this loop and tick 10, after it, ends the reload.
      players.pAnimTim[1] += 1;
    }
    EXPECT_EQ(PlayedCount("reload"), 1);
    ObjectUseStates(1);
    EXPECT_EQ(players.pAnim[1], c.after);
  }
}

TEST_F(ObjectUseTest, AConjuredPropIsNeverThePayPhoneNorTheHeldType) {
  // Nothing held, the first type, the barred type and the last type: the places where a draw that
  // skips values is likeliest to be off by one.
  for (const int held : {0, 1, kPropPayPhone, no_weaptypes}) {
    SCOPED_TRACE(held);
    bool first = false, last = false;
    for (int i = 0; i < 3000; ++i) {
      const int type = ConjuredPropType(held);
      ASSERT_GE(type, 1);
      ASSERT_LE(type, no_weaptypes);
      ASSERT_NE(type, kPropPayPhone);
      ASSERT_NE(type, held);
      first = first || type == 1;
      last = last || type == no_weaptypes;
    }
    // Checks that both ends of the range can be reached, unless that end is the held type, which
    // must never come up.
    EXPECT_EQ(first, held != 1) << "the table's first type comes up";
    EXPECT_EQ(last, held != no_weaptypes) << "the table's last type comes up";
  }
}

}  // namespace

namespace {

class MadePropTest : public ObjectUseTest {
 protected:
  // A vending machine, scene item 1, just behind person 1.
  static void AtVendingMachine() {
    sceneObjects.no_items = 1;
    items = {};
    items.iType[1] = kVendingMachine;
    items.iX[1] = players.pX[1] + 20;
    items.iY[1] = items.iGround[1] = players.pGround[1] - 10;
  }
};

// A sale costs 500, so 1000 drops to 500. The goods are a random type within the inclusive food
// range and appear at the machine's x with no holder.
TEST_F(MadePropTest, AVendingMachineSellsFoodOrDrinkForEnergy) {
  AtVendingMachine();
  players.pFuel[1] = 1000;
  TriggerTaunt(1);
  ASSERT_EQ(players.pAnim[1], kAnimCoinMachine);
  EXPECT_EQ(players.pDir[1], 1) << "facing the machine";
  Tick(1, 10);
  EXPECT_EQ(players.pFuel[1], 500);
  EXPECT_EQ(PlayedCount("cash"), 1);
  // Stops the test here if nothing was sold, as the checks below read prop slot 1.
  ASSERT_EQ(sceneObjects.no_weaps, 1);
  EXPECT_GE(weaps.weapType[1], kPropFirstFood);
  EXPECT_LE(weaps.weapType[1], kPropLastSnack);
  EXPECT_EQ(weaps.weapX[1], items.iX[1]);
  EXPECT_EQ(weaps.weapHolder[1], 0);
}

TEST_F(MadePropTest, AlchemyTurnsTheHeldPropAndManifestationTossesANewOne) {
  // Changing the held prop: it stays in the hand as another type.
  HoldFirst({kBook});
  weaps.weapStockID[1] = 1;  // every scene prop keeps a stock slot
  players.pFuel[1] = 5000;
  ChangeAnim(1, kAnimAlchemy);
  Tick(1, 3);
  // The prop is changed in its own slot, so the count stays at 1 and the hand keeps pointing at
  // it.
  EXPECT_EQ(sceneObjects.no_weaps, 1);
  EXPECT_EQ(players.pHolding[1], 1);
  EXPECT_NE(weaps.weapType[1], kBook);
  EXPECT_NE(weaps.weapType[1], kPropPayPhone);
  EXPECT_EQ(players.pFuel[1], 4900);
  Tick(1, 2);
  EXPECT_EQ(players.pAnim[1], 0);

  // Conjuring from kneeling: a new prop leaves the hand and the person kneels again.
  players.pHolding[1] = 0;
  weaps.weapHolder[1] = 0;
  // Set before the change of state, so that conjuring knows to return to kneeling.
  players.pAnim[1] = 96;
  ChangeAnim(1, kAnimManifest);
  Tick(1, 3);
  EXPECT_EQ(sceneObjects.no_weaps, 2);
  EXPECT_EQ(weaps.weapHolder[2], 0);
  EXPECT_LT(weaps.weapGravity[2], 0) << "tossed up";
  // Changing the prop cost 100 (5000 to 4900); conjuring one costs 1000 (4900 to 3900).
  EXPECT_EQ(players.pFuel[1], 3900);
  EXPECT_EQ(players.pLowerFrame[1], 10);
  Tick(1, 2);
  EXPECT_EQ(players.pAnim[1], 96);
}

}  // namespace
