/*
 * Renders one person with RenderFrame and checks what comes out: the position, rotation, scale and
 * frame of the limb clips, the depth keys in drawList, and the fields of players that the renderer
 * updates. The fixture builds the clips by hand, so most expected numbers can be worked out from
 * the pose, the camera and the bind tables. One render feeds the next, because limb angles are
 * eased from their last value and overrides are cleared once used; the order of calls within a
 * test therefore matters. The last two tests do without the fixture and look at face parts on a
 * loaded head and at the frame arithmetic for accessories.
 */
#include "bodies/puppet_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "bodies/draw_list.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "core/screen_state.h"
#include "platform/app_files.h"
#include "platform/art_library.h"
#include "platform/display.h"
#include "test_support.h"
#include "ui/music.h"
#include "world/camera.h"
#include "world/lighting.h"

namespace {

using platform::Clip;

constexpr int kPerson = 1;
// Differs from the person's number, so a mix-up between rows of players and rows of roster shows.
constexpr int kChar = 7;
constexpr int kPose = 10;  // the main pose of the tests
// A second pose from which single limbs or depth ranks are borrowed.
constexpr int kOther = 11;

// A person of 13 bare clips (each with the named sub-clips a limb may hold) in a scene
// container, registered in the draw list, wearing variant 1 on every limb.
class PuppetRendererTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The renderer reads and writes these shared structures, so they are emptied to keep one
    // test's biases, fire or services out of the next.
    players = {};
    drawList = {};
    renderShared = {};
    music = {};
    light = {};
    rendererServices = {};
    scr.screen = ScreenId::kGame;
    // Just these two poses are made neutral here; a test that needs another pose prepares it
    // itself.
    for (int f : {kPose, kOther}) SetNeutralPose(poses, f);
    auto& P = players;
    P.no_plays = 1;
    P.pChar[kPerson] = kChar;
    P.pCostume[kPerson] = kCivilian;
    P.pAnimFrame[kPerson] = kPose;
    for (int limb = 1; limb <= no_limbs; ++limb) {
      roster.charLimb[kChar][kCivilian][static_cast<size_t>(limb)] = 1;
      auto clip = std::make_unique<Clip>("Limb");
      clip->SetTotalFrames(20);
      for (const char* sub : {"Pattern", "Shirt", "Hair", "Hat", "Glove", "Sleeve", "Shoe"}) {
        auto child = std::make_unique<Clip>();
        child->name = sub;
        // Accessories use banked frames as high as 212, so the sub-clips need far more frames than
        // the limb itself.
        child->SetTotalFrames(300);
        clip->AddChild(std::move(child));
      }
      // The scene owns the clip from here on; pLimb keeps a bare pointer that is good as long as
      // the scene lives.
      Clip* sprite = scene.AddChild(std::move(clip));
      P.pLimb[kPerson][static_cast<size_t>(limb)] = sprite;
      LogEntity(sprite, 0);
      // LogEntity has just added this sprite, so the count is its entry number. It has to be read
      // before the next limb is registered.
      P.pLimbID[kPerson][static_cast<size_t>(limb)] = drawList.no_entities;
    }
  }
  Clip* Sprite(int limb) { return players.pLimb[kPerson][static_cast<size_t>(limb)]; }
  // Limbs are registered in order into an empty list, so limb n is entry n, found at index n - 1.
  double Key(int limb) { return drawList.unsortedEntities[static_cast<size_t>(limb - 1)].displayZ; }
  // Changes angle, mirroring and drawing and keeps the rest of the limb's pose, such as its depth
  // rank. Left-out arguments put d and the drawing back to 1.
  void SetPose(int f, int limb, double a, int d = 1, int drawing = 1) {
    LimbPose p = GetLimbPose(poses, f, limb);
    p.a = a;
    p.d = d;
    p.f = drawing;
    SetLimbPose(poses, f, limb, p);
  }
  Clip scene;
};

// An eased angle moves by the shortest turn divided by the transition: from 350 to 10 is +20, a
// fifth of that is 4, giving 354. A snap copies the pose's angle unchanged, so -30 stays negative.
TEST_F(PuppetRendererTest, TransitionSnapsOrEasesTheShortWayRound) {
  struct Case {
    int transition;
    double from, to, expected;
  };
  const Case cases[] = {
      {1, 350, 10, 10},    // snaps to the pose
      {0, 200, -30, -30},  // below 1 snaps too
      {5, 350, 10, 354},   // the 20 degrees through 360, a fifth of them
      {5, 10, 350, 6},     // and back the other way
      {5, -350, 0, -352},  // the short way from -350 to 0 is on through -360
      {5, 370, 20, 12},    // brought into range first: 370 is 10
      {5, 0, 100, 20},
  };
  for (const Case& c : cases) {
    SetPose(kPose, kRightThigh, c.to);
    players.pTransition[kPerson] = c.transition;
    // RenderFrame overwrites this with the new angle, so each case has to set its own start.
    players.pLimbA[kPerson][kRightThigh] = c.from;
    RenderFrame(kPerson);
    EXPECT_DOUBLE_EQ(players.pLimbA[kPerson][kRightThigh], c.expected)
        << c.transition << ": " << c.from << " to " << c.to;
  }
}

TEST_F(PuppetRendererTest, JointsChainFromTheHipsThroughTheBindTables) {
  players.pX[kPerson] = 100;
  players.pY[kPerson] = 300;
  // The camera's shift is added before the zoom, which puts the hips at (100 + 10) * 2 = 220.
  cam.camX = 10;
  cam.camZoom = 2;
  RenderFrame(kPerson);
  // Hips 85 above the feet; the body 2 above the hips, the head 49 out at 1 degree.
  EXPECT_DOUBLE_EQ(Sprite(kHips)->x, 220);
  EXPECT_DOUBLE_EQ(Sprite(kHips)->y, (300 - 85) * 2);
  EXPECT_NEAR(Sprite(kBody)->y, Sprite(kHips)->y - 2 * 2, 1e-9);
  // Pose angles count from straight up, cos and sin from the right, hence the 90 taken off. At 1
  // degree the head sits about 1.7 to the right of the body joint and 98 above it, zoom included.
  double rad = (1 - 90) * M_PI / 180;
  EXPECT_NEAR(Sprite(kHead)->x - Sprite(kBody)->x, std::cos(rad) * 49 * 2, 1e-9);
  EXPECT_NEAR(Sprite(kHead)->y - Sprite(kBody)->y, std::sin(rad) * 49 * 2, 1e-9);
  // The right shoulder hangs at -25 degrees, 40 out, its x squeezed by the body's width.
  rad = (-25 - 90) * M_PI / 180;
  EXPECT_NEAR(Sprite(kRightShoulder)->x - Sprite(kBody)->x, std::cos(rad) * 40 * 2, 1e-9);
  EXPECT_NEAR(Sprite(kRightShoulder)->y - Sprite(kBody)->y, std::sin(rad) * 40 * 2, 1e-9);
  // A parent's rotation turns its children's joints with it.
  SetPose(kPose, kRightThigh, 90);
  // A transition of 1 snaps, so the thigh is at 90 after this single render.
  players.pTransition[kPerson] = 1;
  RenderFrame(kPerson);
  // The shin joint hangs 27 below the thigh joint. A quarter turn swings that offset round to 27
  // on the left, doubled by the zoom, with no height left between the two.
  EXPECT_NEAR(Sprite(kRightShin)->x - Sprite(kRightThigh)->x, -27 * 2, 1e-9);
  EXPECT_NEAR(Sprite(kRightShin)->y, Sprite(kRightThigh)->y, 1e-9);
  EXPECT_DOUBLE_EQ(Sprite(kRightShin)->rotation, 90);
}

TEST_F(PuppetRendererTest, FacingLeftMirrorsEveryLimbAndNegatesAngles) {
  SetPose(kPose, kRightShoulder, 30);
  SetPose(kPose, kRightForearm, 20, -1);  // mirrored in the pose as well
  players.pX[kPerson] = 300;
  RenderFrame(kPerson);
  // Copied now, because the second render overwrites the same clips.
  const double rightX = Sprite(kRightShoulder)->x, rightRot = Sprite(kRightForearm)->rotation;
  const double scaleX = Sprite(kRightShoulder)->scaleX, forearmX = Sprite(kRightForearm)->scaleX;

  players.pDir[kPerson] = -1;
  RenderFrame(kPerson);
  // The mirror line is the person's own x of 300: a joint 10 to the right of it ends up 10 to the
  // left.
  EXPECT_NEAR(Sprite(kRightShoulder)->x - 300, -(rightX - 300), 1e-9);
  EXPECT_NEAR(Sprite(kRightForearm)->rotation, -rightRot, 1e-9);
  EXPECT_DOUBLE_EQ(Sprite(kRightShoulder)->scaleX, -scaleX);
  EXPECT_GT(scaleX, 0);
  EXPECT_LT(forearmX, 0) << "a limb mirrored in its pose is mirrored once more";
  EXPECT_DOUBLE_EQ(Sprite(kRightForearm)->scaleX, -forearmX);
  EXPECT_GT(Sprite(kHead)->scaleY, 0) << "the head keeps its proportions";
}

TEST_F(PuppetRendererTest, OverridesChooseThePoseAndAreConsumed) {
  // The drawings differ between the two poses, so the frame shown tells which pose a limb was
  // taken from.
  SetPose(kOther, kHead, 0, 1, 3);
  SetPose(kOther, kHips, 0, 1, 2);
  SetPose(kOther, kRightShin, 0, 1, 2);
  // This override reaches the head but not the hips, which stay on the main pose. The shin takes
  // the other pose through its own entry in pLimbFrame.
  players.pUpperFrame[kPerson] = kOther;
  players.pLimbFrame[kPerson][kRightShin] = kOther;
  players.pOffsetY[kPerson] = -40;
  RenderFrame(kPerson);
  EXPECT_EQ(players.pLimbLastAnimFrame[kPerson][kHead], kOther);
  EXPECT_EQ(players.pLimbLastAnimFrame[kPerson][kHips], kPose);
  EXPECT_EQ(players.pLimbLastAnimFrame[kPerson][kRightShin], kOther);
  EXPECT_EQ(Sprite(kHead)->CurrentFrame(), 3);
  EXPECT_EQ(Sprite(kHips)->CurrentFrame(), 1);
  EXPECT_DOUBLE_EQ(players.pLimbY[kPerson][kHips], -40);
  // The override is remembered as the old one and then cleared, so it has to be asked for again
  // before every render that needs it.
  EXPECT_EQ(players.pOldUpperFrame[kPerson], kOther);
  EXPECT_EQ(players.pUpperFrame[kPerson], 0);
  EXPECT_EQ(players.pLimbFrame[kPerson][kRightShin], 0);
  EXPECT_DOUBLE_EQ(players.pOffsetY[kPerson], kHipOffsetY);
}

// With grip 0, drawings 8 and 1 become 6, and 2 and 5 become 7; with grip 5, drawings 8 and 6
// become 1. Drawing 3 stays, and so does any drawing in the relaxed-hand pose, as the last case
// shows with 8.
TEST_F(PuppetRendererTest, HoldingHandSwitchesDrawing) {
  struct Case {
    int drawing, grip, mainPose, expected;
  };
  const Case cases[] = {
      {8, 0, kPose, 6}, {1, 0, kPose, 6}, {8, 5, kPose, 1}, {6, 5, kPose, 1},
      {2, 0, kPose, 7}, {5, 0, kPose, 7}, {3, 0, kPose, 3}, {8, 0, kPoseRelaxedHand, 8},
  };
  players.pHolding[kPerson] = 4;
  int grip = 0;
  // Captures grip by reference, so the value set in the loop is the one the next render sees.
  rendererServices.propGrip = [&](int prop) { return prop == 4 ? grip : 0; };
  SetNeutralPose(poses, kPoseRelaxedHand);
  for (const Case& c : cases) {
    grip = c.grip;
    players.pAnimFrame[kPerson] = c.mainPose;
    SetPose(c.mainPose, kRightHand, 0, 1, c.drawing);
    RenderFrame(kPerson);
    EXPECT_EQ(Sprite(kRightHand)->CurrentFrame(), c.expected)
        << "drawing " << c.drawing << " grip " << c.grip << " pose " << c.mainPose;
  }
  // A worn prop is not in the hand; the left hand keeps its drawing off the roster browser.
  players.pAnimFrame[kPerson] = kPose;
  SetPose(kPose, kRightHand, 0, 1, 8);
  SetPose(kPose, kLeftHand, 0, 1, 8);
  rendererServices.propWorn = [](int) { return true; };
  RenderFrame(kPerson);
  EXPECT_EQ(Sprite(kRightHand)->CurrentFrame(), 8);
  // An empty service counts as not worn, as in the cases above, so the prop is in the hand again.
  rendererServices.propWorn = nullptr;
  RenderFrame(kPerson);
  EXPECT_EQ(Sprite(kLeftHand)->CurrentFrame(), 8);
}

TEST_F(PuppetRendererTest, DrawingChangeRefreshesSubClipBanks) {
  // Each piece is shown at its number plus a bank for the limb's drawing: shirt 4 on body drawing
  // 3 is 200 + 4, hair 12 on the back of the head is 200 + 12.
  roster.charLimb[kChar][kCivilian][kSlotShirt] = 4;
  roster.charLimb[kChar][kCivilian][kSlotHairstyle] = 12;
  roster.charLimb[kChar][kCivilian][kSlotRightGlove] = 3;
  roster.charLimb[kChar][kCivilian][kSlotRightSleeve] = 5;
  SetPose(kPose, kBody, 0, 1, 3);
  SetPose(kPose, kHead, 0, 1, 1);
  SetPose(kPose, kRightHand, 0, 1, 2);
  SetPose(kPose, kRightShoulder, 0, 1, 2);
  RenderFrame(kPerson);
  EXPECT_EQ(Sprite(kBody)->Child("Shirt")->CurrentFrame(), 204);
  EXPECT_EQ(Sprite(kHead)->Child("Hair")->CurrentFrame(), 212);
  EXPECT_EQ(Sprite(kRightHand)->Child("Glove")->CurrentFrame(), 42);
  EXPECT_EQ(Sprite(kRightShoulder)->Child("Sleeve")->CurrentFrame(), 55);
  // The head's pieces change only between its back and its face.
  SetPose(kPose, kHead, 0, 1, 2);
  RenderFrame(kPerson);
  EXPECT_EQ(Sprite(kHead)->Child("Hair")->CurrentFrame(), 12);
  // A marker frame: had the bank been applied again, the hair would be back on 12.
  Sprite(kHead)->Child("Hair")->GotoFrame(99);
  players.pBlinkTim[kPerson] = 5;  // face 2 → shut eyes 3: no bank change
  RenderFrame(kPerson);
  EXPECT_EQ(Sprite(kHead)->CurrentFrame(), 3);
  EXPECT_EQ(Sprite(kHead)->Child("Hair")->CurrentFrame(), 99);
}

TEST_F(PuppetRendererTest, LimbWithoutCostumeIsPlacedButNotDrawn) {
  roster.charLimb[kChar][kCivilian][kRightShoulder] = 0;
  roster.charLimb[kChar][kCivilian][kSlotRightSleeve] = 5;
  SetPose(kPose, kRightShoulder, 0, 1, 2);
  // The filter depth counts in thousands, so the key becomes 200000 plus the limb's rank even
  // though the limb has no drawing.
  players.pFilterZ[kPerson] = 200;
  players.pX[kPerson] = 50;
  RenderFrame(kPerson);
  Clip* s = Sprite(kRightShoulder);
  EXPECT_EQ(s->CurrentFrame(), 1);
  EXPECT_EQ(s->Child("Sleeve")->CurrentFrame(), 1);
  EXPECT_EQ(players.pLimbOldFrame[kPerson][kRightShoulder], 0);
  EXPECT_NE(s->x, 0);
  EXPECT_EQ(Key(kRightShoulder), 200000 + GetLimbPose(poses, kPose, kRightShoulder).z);
}

TEST_F(PuppetRendererTest, DepthKeysAndBiases) {
  // 250.7 times 1000 gives the base 250700, and each limb's rank is added to it.
  players.pFilterZ[kPerson] = 250.7;
  RenderFrame(kPerson);
  for (int limb = 1; limb <= no_limbs; ++limb)
    EXPECT_EQ(Key(limb), 250700 + kLimbs[static_cast<size_t>(limb)].limbZ) << limb;

  // One-render biases and a borrowed set of ranks count for one render only.
  LimbPose head = GetLimbPose(poses, kOther, kHead);
  // A rank that differs from the head's usual one, so borrowing it through pImitateZ can be seen.
  head.z = 13;
  SetLimbPose(poses, kOther, kHead, head);
  players.pImitateZ[kPerson] = kOther;
  players.pLimbZ[kPerson][kBody] = 30.5;
  RenderFrame(kPerson);
  EXPECT_EQ(Key(kHead), 250700 + 13);
  EXPECT_EQ(Key(kBody), 250730 + kLimbs[kBody].limbZ) << "the fraction is dropped";
  EXPECT_EQ(players.pLimbZ[kPerson][kBody], 0);
  // Nothing is set again before this render, so the head returning to its own rank shows that the
  // borrowing was used up.
  RenderFrame(kPerson);
  EXPECT_EQ(Key(kHead), 250700 + kLimbs[kHead].limbZ);

  // The hands-behind pose sends the right forearm and hand back 1000.
  players.pUpperFrame[kPerson] = kPoseHandsBehind;
  SetNeutralPose(poses, kPoseHandsBehind);
  RenderFrame(kPerson);
  EXPECT_EQ(Key(kRightHand), 249700 + kLimbs[kRightHand].limbZ);
  EXPECT_EQ(Key(kRightShoulder), 250700 + kLimbs[kRightShoulder].limbZ);

  // A bag raises the right arm when the shoulder ranks behind the body.
  LimbPose shoulder = GetLimbPose(poses, kPose, kRightShoulder);
  // Puts the shoulder behind the body, whose rank is 4. The bag then adds 250 to shoulder and
  // forearm, 250700 + 250 = 250950, while the hand stays at the base.
  shoulder.z = 1;
  SetLimbPose(poses, kPose, kRightShoulder, shoulder);
  players.pBag[kPerson] = 2;
  RenderFrame(kPerson);
  EXPECT_EQ(Key(kRightShoulder), 250950 + 1);
  EXPECT_EQ(Key(kRightForearm), 250950 + kLimbs[kRightForearm].limbZ);
  EXPECT_EQ(Key(kRightHand), 250700 + kLimbs[kRightHand].limbZ);
}

TEST_F(PuppetRendererTest, BaggyCostumeLowersLegsAndRearArms) {
  roster.charLimb[kChar][kCivilian][kSlotShirt] = 3;  // a baggy shirt
  players.pFilterZ[kPerson] = 100;
  RenderFrame(kPerson);
  // Takes away the base of 100 * 1000 and the limb's own rank, which leaves what the costume
  // added.
  auto bias = [&](int limb) {
    return Key(limb) - 100000 - kLimbs[static_cast<size_t>(limb)].limbZ;
  };
  for (int limb : {kHips, kRightThigh, kRightShin, kLeftThigh, kLeftShin})
    EXPECT_EQ(bias(limb), -100);
  // Ranks behind both the left thigh (7) and the body (4): left forearm, shoulder and hand.
  for (int limb : {kLeftShoulder, kLeftForearm, kLeftHand}) EXPECT_EQ(bias(limb), -100) << limb;
  for (int limb : {kBody, kHead, kRightShoulder, kRightForearm, kRightHand})
    EXPECT_EQ(bias(limb), 0) << limb;
}

TEST_F(PuppetRendererTest, FieryPiecesRaiseTheFireLevelInTheSuperIdentityOnly) {
  // Plain pieces on every limb of the super identity give a baseline without fire, so the two
  // fiery pieces below account for all of it.
  for (int limb = 1; limb <= no_limbs; ++limb)
    roster.charLimb[kChar][kSuper][static_cast<size_t>(limb)] = 1;
  RenderFrame(kPerson);
  players.pCostume[kPerson] = kSuper;
  RenderFrame(kPerson);
  EXPECT_EQ(music.arenaFire, 0) << "no fiery pieces: no fire";
  EXPECT_EQ(light.lightOffsetR, 0);

  roster.charLimb[kChar][kSuper][kSlotHeadwear] = 57;  // a burning head: 0.025
  roster.charLimb[kChar][kSuper][kSlotLeftGlove] = 4;  // one burning hand: 0.01
  RenderFrame(kPerson);
  // The two pieces add 0.025 + 0.01 = 0.035, counted once for each of the 13 limbs: 0.455 in one
  // render.
  EXPECT_NEAR(music.arenaFire, 13 * 0.035, 1e-9);
  EXPECT_GE(light.lightOffsetR, 0);
  EXPECT_DOUBLE_EQ(light.lightOffsetB, light.lightOffsetR * 0.25);

  // Emptied so that fire left by the costumed render cannot be taken for fire from the civilian
  // one.
  music = {};
  light = {};
  players.pCostume[kPerson] = kCivilian;
  roster.charLimb[kChar][kCivilian][kSlotHeadwear] = 57;
  RenderFrame(kPerson);
  EXPECT_EQ(music.arenaFire, 0);
}

TEST_F(PuppetRendererTest, BreathingRisesAndFallsWithTheBreath) {
  players.pBreatheSpeed[kPerson] = 20;
  double high = 0;
  for (int tick = 0; tick < 20; ++tick) {
    RenderFrame(kPerson);
    // The peak is kept along the way, because the last render need not be the highest.
    high = std::max(high, players.pBreathe[kPerson]);
  }
  EXPECT_NEAR(high, 0.5, 1e-9);
  EXPECT_LT(Sprite(kHips)->y, 1) << "the hips sink by the breath";
  // Frozen: the breath runs out.
  players.pFreezeFrame[kPerson] = kPose;
  for (int tick = 0; tick < 20; ++tick) RenderFrame(kPerson);
  EXPECT_EQ(players.pBreathe[kPerson], 0);
}

TEST_F(PuppetRendererTest, SuperSpeedRunsOnePassPerSubStep) {
  // Speed 130: two extra passes, so the breath advances three steps in one render, easing runs
  // three times, and the baggy bias is added on each of the three passes.
  players.pStat[kPerson][4] = 130;
  players.pBreatheSpeed[kPerson] = 20;
  players.pTransition[kPerson] = 2;
  SetPose(kPose, kRightThigh, 80);
  roster.charLimb[kChar][kCivilian][kSlotShirt] = 3;  // baggy: -100 on the hips
  players.pFilterZ[kPerson] = 10;
  RenderFrame(kPerson);
  EXPECT_EQ(players.pBreatheTim[kPerson], 3);
  // Every pass covers half of what is left: 0 to 40, then 60, then 70. A single pass would stop at
  // 40.
  EXPECT_DOUBLE_EQ(players.pLimbA[kPerson][kRightThigh], 70);  // 40, 60, 70
  EXPECT_EQ(Key(kHips), 10000 - 300 + kLimbs[kHips].limbZ);

  // A held person takes its mover's passes; off the game screen there is one.
  players.pStat[kPerson][4] = 100;
  // The person's own speed is back at 100, so the six passes counted below come from the mover's
  // 190.
  players.pStat[2][4] = 190;
  players.pGrappler[kPerson] = 2;
  // The timer goes up by one a pass, so starting from 0 it counts the passes of the next render.
  players.pBreatheTim[kPerson] = 0;
  RenderFrame(kPerson);
  EXPECT_EQ(players.pBreatheTim[kPerson], 6);
  scr.screen = ScreenId::kEditSelect;
  players.pBreatheTim[kPerson] = 0;
  RenderFrame(kPerson);
  EXPECT_EQ(players.pBreatheTim[kPerson], 1);
}

TEST(HeadArt, FacePartsShowOnTheFaceDrawingsOnly) {
  // The folder has to be set before the art is reloaded, so that the head comes from the source
  // tree's data.
  platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
  platform::ReloadArt();
  auto head = platform::CreateClip("Head01");
  ASSERT_NE(head->Child("Mouth"), nullptr);
  // Drawing 1 is the back of the head. Returning to it at the end checks that parts shown on the
  // face are hidden again.
  for (int drawing : {1, 2, 3, 1}) {
    head->GotoFrame(drawing);
    for (const char* part : {"Mouth", "Eyebrows", "Blood"})
      EXPECT_EQ(head->Child(part)->visible, drawing != 1) << part << " on drawing " << drawing;
    EXPECT_TRUE(head->Child("Hair")->visible) << "other pieces are left to the dressing";
  }
  platform::ReloadArt();
}

TEST(AccessoryFrames, BanksAndTheHeadRule) {
  Clip sub;
  sub.SetTotalFrames(400);
  // Piece 7 in the bank at 100 gives 107. The next two calls must leave that frame alone, so it
  // also serves as their expected value.
  UpdateAccessoryFrame(&sub, 2, 7, 100);
  EXPECT_EQ(sub.CurrentFrame(), 107);
  UpdateAccessoryFrame(&sub, 4, 9, 100);  // no bank for drawing 4: left alone
  EXPECT_EQ(sub.CurrentFrame(), 107);
  UpdateAccessoryFrame(&sub, 1, 0, 100);  // no piece: left alone
  EXPECT_EQ(sub.CurrentFrame(), 107);
  UpdateHeadAccessoryFrame(&sub, 1, 12, 200);
  EXPECT_EQ(sub.CurrentFrame(), 212);
  // Only drawing 1 uses the bank on the head; a face drawing shows piece 12 on frame 12.
  UpdateHeadAccessoryFrame(&sub, 3, 12, 200);
  EXPECT_EQ(sub.CurrentFrame(), 12);
  // A limb may lack the sub-clip, so both helpers have to accept null; returning at all is the
  // whole check.
  UpdateAccessoryFrame(nullptr, 1, 1, 100);
  UpdateHeadAccessoryFrame(nullptr, 1, 1, 100);
}

}  // namespace
