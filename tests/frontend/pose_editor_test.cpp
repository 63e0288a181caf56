// The pose editor: the desktop keys and the pointer on the focused figure's pose and place, as a
// developer drives it tick by tick.
#include "frontend/pose_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "control/control_state.h"
#include "control/input_devices.h"
#include "core/screen_state.h"
#include "core/screens.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "test_support.h"
#include "ui/menu_boxes.h"

namespace {

// Each test starts on the pose editor with every pose neutral. Tests choose the pose by writing
// figure 1's pAnimFrame and the limb by writing menu.foc, then drive keys or the pointer and read
// the pose library back.
class PoseEditorTest : public hallowmere_test::StoresFolderTest {
 protected:
  void SetUp() override {
    StoresFolderTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ClearStage();
    // The bound is inclusive because poses run from 0 to no_frames. Neutral poses give the tests
    // fixed starting numbers, such as angle 0 and the right hand at rank 13.
    for (int f = 0; f <= poses.no_frames; ++f) SetNeutralPose(poses, f);
    scr.screen = ScreenId::kFramer;
    Redirect();
    ASSERT_EQ(CurrentTickHandler(), &FramerScreen);
  }
  void TearDown() override {
    InstallTickHandler(nullptr);
    platform::ClearStage();
    StoresFolderTest::TearDown();
  }
  // Holds a key (by its platform name) for `ticks` ticks, then lets it go.
  void Hold(const std::string& key, int ticks = 1) {
    // No tick follows the release, so the key acts for exactly the given number of ticks.
    SetKeyStatus(key, 1);
    Run(ticks);
    SetKeyStatus(key, 0);
  }
  void Run(int ticks) {
    for (int t = 0; t < ticks; ++t) ScreenTick();
  }
  // Ends the wait between presses at once. Keys and clicks that start such a wait would otherwise
  // be ignored when the next press follows closely.
  void Settle() { scr.keytim = 0; }
  int Pose() const { return players.pAnimFrame[1]; }
  LimbPose Limb(int limb) const { return GetLimbPose(poses, Pose(), limb); }
};

TEST_F(PoseEditorTest, TheMinusAndPlusKeysStepThePoseAndAStepPastAnEndLandsOnTheFarEnd) {
  struct Case {
    int from;
    const char* key;
    bool space;
    int to;
  };
  const int last = poses.no_frames;
  // Space makes a step of 10 instead of 1. A step past an end does not carry its remainder over: 5
  // - 10 = -5 lands on the last pose, not on last - 4.
  for (const Case c : {Case{0, "-", false, last}, Case{last, "=", false, 0},
                       Case{5, "-", true, last}, Case{10, "=", true, 20}, Case{7, "-", false, 6}}) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.key);
    players.pAnimFrame[1] = c.from;
    Settle();
    if (c.space) SetKeyStatus("Space", 1);
    Hold(c.key);
    SetKeyStatus("Space", 0);
    EXPECT_EQ(Pose(), c.to);
  }
}

TEST_F(PoseEditorTest, ArrowsTurnTheTrunkWithThemAndTheLimbsAgainstThem) {
  players.pAnimFrame[1] = 40;
  menu.foc = kHead;
  // Arrows act on every tick, 5 degrees at a time, so three ticks make 15. The head goes to -15
  // and the thigh, under the same key, to +15.
  Hold("Left", 3);
  EXPECT_EQ(Limb(kHead).a, -15);
  menu.foc = kRightThigh;
  Hold("Left", 3);
  EXPECT_EQ(Limb(kRightThigh).a, 15);
  Hold("Delete");
  EXPECT_EQ(Limb(kRightThigh), NeutralLimb(kRightThigh)) << "Delete clears offset, angle, size";
}

TEST_F(PoseEditorTest, MirrorFlipsTheLimbAndEveryLimbHangingFromIt) {
  players.pAnimFrame[1] = 41;
  // One sign for each limb, in limb order, shows at a glance which limbs a key flipped.
  const auto signs = [this] {
    std::string s;
    for (int limb = 1; limb <= no_limbs; ++limb) s += Limb(limb).d > 0 ? '+' : '-';
    return s;
  };
  const std::string before = signs();  // the left shoulder is drawn mirrored
  ASSERT_EQ(before, "++++++++++-++");
  menu.foc = kRightForearm;
  Settle();
  Hold("D");
  EXPECT_EQ(signs(), "++++++++---++") << "the forearm and its hand";
  menu.foc = kHips;
  Settle();
  Hold("D");
  // Each limb flips from its own current state: limbs 9 to 11 were mirrored and turn back to plus,
  // while the other ten become minus.
  EXPECT_EQ(signs(), "--------+++--") << "every limb";
}

TEST_F(PoseEditorTest, FCyclesTheLimbsDrawingsAndHandsStepEveryTwoTicks) {
  players.pAnimFrame[1] = 42;
  menu.foc = kRightForearm;
  Settle();
  Hold("F");
  EXPECT_EQ(Limb(kRightForearm).f, 1) << "a forearm has one drawing";
  menu.foc = kLeftHand;  // drawing 10 in the neutral pose
  Settle();
  Hold("F", 5);  // steps on ticks 1, 3, 5
  EXPECT_EQ(Limb(kLeftHand).f, 1) << "10, 11, 12, then back to 1";
}

TEST_F(PoseEditorTest, TheClipboardPastesWholeOrByHalfBody) {
  // Pose 50 differs from the neutral pose 60 in every limb's angle and rank order.
  for (int limb = 1; limb <= no_limbs; ++limb) {
    LimbPose p = GetLimbPose(poses, 50, limb);
    p.a = 7 * limb;
    // Reversing the ranks keeps each one used once: with 13 limbs, limb 1 gets 13 and limb 13 gets
    // 1.
    p.z = no_limbs + 1 - limb;
    SetLimbPose(poses, 50, limb, p);
  }
  players.pAnimFrame[1] = 50;
  Settle();
  Hold("1");
  EXPECT_EQ(poses.frameClipboard, 50);
  players.pAnimFrame[1] = 60;
  Settle();
  Hold("3");  // the upper body
  for (int limb = 1; limb <= no_limbs; ++limb) {
    SCOPED_TRACE(limb);
    EXPECT_EQ(Limb(limb).a, IsUpperBody(limb) ? 7 * limb : 0);
    // A half-body paste leaves ranks alone, since taking them for some limbs only could put two
    // limbs on the same rank. The whole paste below takes them too.
    EXPECT_EQ(Limb(limb).z, NeutralLimb(limb).z) << "ranks stay";
  }
  Settle();
  Hold("2");  // whole
  for (int limb = 1; limb <= no_limbs; ++limb) EXPECT_EQ(Limb(limb), GetLimbPose(poses, 50, limb));
}

TEST_F(PoseEditorTest, DepthSwapsWithTheNeighbouringRankAndStopsAtTheFront) {
  players.pAnimFrame[1] = 43;
  menu.foc = kRightHand;  // rank 13, the front
  Settle();
  // While Z is held, Left and Right change depth instead of the angle. It stays down across both
  // presses, so only the wait has to be cleared between them.
  SetKeyStatus("Z", 1);
  Hold("Right");
  EXPECT_EQ(Limb(kRightHand).z, 13);
  Settle();
  Hold("Left");
  SetKeyStatus("Z", 0);
  EXPECT_EQ(Limb(kRightHand).z, 12);
  EXPECT_EQ(Limb(kRightShoulder).z, 13) << "the two swapped";
}

TEST_F(PoseEditorTest, InPositionModeDeleteSendsTheOpponentBesideFigureOne) {
  framer.optEditMode = kModePosition;
  framer.cycFoc = 3;
  Hold("Down", 4);
  // Moves the figure off sideways as well, so Delete has to mend both coordinates. The result is
  // measured from figure 1, not from a fixed place.
  players.pX[3] += 77;
  Hold("Delete");
  EXPECT_EQ(players.pX[3] - players.pX[1], 50);
  EXPECT_EQ(players.pY[3] - players.pY[1], 0);
}

TEST_F(PoseEditorTest, ThePointerPicksFigureAndLimbAndTheSaveButtonWritesTheLibrary) {
  Run(12);
  // Aims slightly off the limb's own position, since a press need only be near it. The wait is
  // cleared just before the tick that must take the press.
  const auto press = [this](const platform::Clip* at) {
    ctl.cClick = 1;
    pads.cMouseX = at->x + 2;
    pads.cMouseY = at->y - 1;
    Settle();
    Run(1);
    ctl.cClick = 0;
  };
  ASSERT_NE(players.pLimb[3][kHips], nullptr);
  press(players.pLimb[3][kHips]);
  EXPECT_EQ(framer.cycFoc, 3);
  press(players.pLimb[3][kHead]);
  EXPECT_EQ(menu.foc, kHead);
  press(players.pLimb[1][kHead]);
  EXPECT_EQ(framer.cycFoc, 3) << "only a figure's hips pick the figure";

  hallowmere_test::TempDir folder("framer");
  // Sends the save to a temporary folder, so Frames.txt in the source tree is not overwritten. The
  // angle 33 set next is the mark looked for when the file is read back.
  platform::SetDataDir(folder.path().string());
  poses.frameA[7][kHead] = 33;
  ctl.cClick = 1;
  pads.cMouseX = 300;
  pads.cMouseY = 375;
  Settle();
  Run(1);
  ctl.cClick = 0;
  std::string written, reason;
  ASSERT_TRUE(platform::ReadWholeFile(folder / "Frames.txt", &written, &reason)) << reason;
  const FramesRead back = ReadFrames(written);
  EXPECT_TRUE(back.problems.empty());
  EXPECT_EQ(back.library.frameA[7][kHead], 33);
  EXPECT_EQ(scr.keytim, 50) << "a held press writes once in 50 ticks";
}

TEST_F(PoseEditorTest, TheBackKeyLeavesForTheTitleScreenAndTakesTheFiguresAlong) {
  Run(3);
  Hold("Escape");
  EXPECT_EQ(scr.screen, ScreenId::kTitles);
  // Leaving removes the figures' clips, so these pointers have to be null or later code could
  // reach a clip that is gone.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(players.pLimb[static_cast<size_t>(n)][kHips], nullptr);
  EXPECT_EQ(platform::Stage().Child("FramerGrid"), nullptr);
  SetKeyStatus("Left", 1);
  EXPECT_EQ(ctl.cLeft, 0) << "outside the pose editor this build's keys do not move anyone";
}

}  // namespace
