/*
 * Checks the compiler that turns hand-written pose text into a pose library, and then the poses
 * shipped in data/poses. The first tests feed CompilePoses short texts and look at the library,
 * the number of authored poses and the error list. The later ones compile the shipped files
 * through ShippedSource and check that required poses are filled in, that knees and elbows bend
 * the right way and that rolls keep turning one way. IsNeutralPose serves them as the test for a
 * pose nobody wrote, because the compiler leaves such poses neutral.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bodies/pose_library.h"
#include "test_support.h"

namespace {

TEST(PoseSource, PosesBuildOnTheirParentsInAnyOrderAndFile) {
  // The child comes first, in the first file, so a parent has to be looked up after the whole
  // input is read. The right shin is given twice: the later line replaces angle 20 with 25 and
  // adds the mirror, while fields not named keep the inherited value.
  const PoseCompile out = CompilePoses({
      {"b.txt",
       "pose 2 crouch : low   # parent defined in another file, later\n"
       "  Head drawing 1\n"
       "pose 1300 last\n"
       "pose 1500 beyond : neutral\n"
       "  Body size 80.5\n"},
      {"a.txt",
       "# comments and blank lines are skipped\n"
       "\n"
       "base low : neutral\n"
       "  Hips y 6 angle -3\n"
       "  RightShin angle 20\n"
       "  RightShin angle 25 mirror -1\n"
       "  LeftHand drawing 12 x -1.5\n"},
  });
  for (const std::string& e : out.errors) ADD_FAILURE() << e;
  // Poses 2, 1300 and 1500 count. The base is a parent for others and has no pose number, so it
  // does not.
  EXPECT_EQ(out.authored, 3);
  // The highest pose number sets the size of the library.
  EXPECT_EQ(out.library.no_frames, 1500);

  LimbPose hips = NeutralLimb(kHips);
  hips.y = 6;
  hips.a = -3;
  EXPECT_EQ(GetLimbPose(out.library, 2, kHips), hips);
  LimbPose shin = NeutralLimb(kRightShin);
  shin.a = 25;
  shin.d = -1;
  EXPECT_EQ(GetLimbPose(out.library, 2, kRightShin), shin);
  EXPECT_EQ(out.library.frameF[2][kLeftHand], 12);
  EXPECT_EQ(out.library.frameX[2][kLeftHand], -1.5);
  // The neutral head uses drawing 2, so the 1 comes from the child's own line, applied over the
  // parent.
  EXPECT_EQ(out.library.frameF[2][kHead], 1);
  EXPECT_EQ(GetLimbPose(out.library, 2, kBody), NeutralLimb(kBody));
  EXPECT_EQ(out.library.frameS[1500][kBody], 80.5);
  // These are numbers nobody defined, plus 1300, which has a header but no limb lines and no
  // parent. Both kinds end up neutral.
  for (int f : {0, 1, 3, 1300, 1499}) {
    for (int limb = 1; limb <= no_limbs; ++limb) {
      ASSERT_EQ(GetLimbPose(out.library, f, limb), NeutralLimb(limb)) << f << " " << limb;
    }
  }
}

TEST(PoseSource, DepthMovesTheLimbAndTheOthersCloseUp) {
  // Neutral ranks back to front: LeftForearm LeftShoulder LeftHand Body Head LeftShin LeftThigh
  // RightShin RightThigh Hips RightForearm RightShoulder RightHand.
  const PoseCompile out = CompilePoses({{"d.txt",
                                         "pose 5 reach\n"
                                         "  RightShoulder depth 3\n"
                                         "  LeftForearm depth 13\n"}});
  ASSERT_TRUE(out.errors.empty()) << out.errors.front();
  // Lists limbs by their final rank, so index 0 holds the limb with rank 1, the one furthest back.
  const std::vector<int> backToFront = {
      kLeftShoulder, kRightShoulder, kLeftHand, kBody,         kHead,      kLeftShin,   kLeftThigh,
      kRightShin,    kRightThigh,    kHips,     kRightForearm, kRightHand, kLeftForearm};
  for (int rank = 1; rank <= no_limbs; ++rank) {
    const int limb = backToFront[static_cast<std::size_t>(rank - 1)];
    EXPECT_EQ(out.library.frameZ[5][limb], rank) << kLimbs[static_cast<std::size_t>(limb)].limbName;
  }
}

TEST(PoseSource, EveryBadLineIsReportedWithItsFileAndLine) {
  struct Case {
    std::string text;
    std::string error;  // expected start of the one error
  };
  const std::vector<Case> cases = {
      {"  Head angle 3\n", "s.txt:1: limb line before any"},
      {"pose 1 a\n  Neck angle 3\n", "s.txt:2: unknown limb \"Neck\""},
      {"pose 1 a\n  Head tilt 3\n", "s.txt:2: unknown field \"tilt\""},
      {"pose 1 a\n  Head angle\n", "s.txt:2: a limb line is"},
      {"pose 1 a\n\n  Head angle ten\n", "s.txt:3: angle \"ten\" is not a number"},
      {"pose 1 a\n  Head angle nan\n", "s.txt:2: angle \"nan\" is not a number"},
      {"pose 1 a\n  Hips drawing 4\n", "s.txt:2: drawing 4: Hips has drawings 1 to 3"},
      {"pose 1 a\n  RightForearm drawing 2\n", "s.txt:2: drawing 2: Right Forearm has drawings"},
      {"pose 1 a\n  LeftHand drawing 1.5\n", "s.txt:2: drawing 1.5"},
      {"pose 1 a\n  Body mirror 0\n", "s.txt:2: mirror 0: a mirror is 1 or -1"},
      {"pose 1 a\n  Body depth 14\n", "s.txt:2: depth 14: a depth rank"},
      {"pose x a\n", "s.txt:1: pose number \"x\""},
      {"pose 10000 a\n", "s.txt:1: pose number \"10000\""},
      {"pose -1 a\n", "s.txt:1: pose number \"-1\""},
      {"pose 1\n", "s.txt:1: a pose header is"},
      {"pose 1 a b\n", "s.txt:1: a pose header is"},
      {"base a :\n", "s.txt:1: a base header is"},
      {"pose 1 neutral\n", "s.txt:1: the name \"neutral\""},
      {"pose 1 a!\n", "s.txt:1: the name \"a!\""},
      {"pose 1 a\npose 1 b\n", "s.txt:2: pose 1 is already defined at s.txt:1"},
      {"pose 1 a\nbase a\n", "s.txt:2: the name \"a\" is already used at s.txt:1"},
      {"pose 1 a : nowhere\n", "s.txt:1: unknown parent \"nowhere\""},
      {"base a : b\nbase b : a\npose 3 c : a\n", "s.txt:2: the parents of \"b\" lead back"},
      {"base a : a\n", "s.txt:1: the parents of \"a\" lead back"},
  };
  for (const Case& c : cases) {
    const PoseCompile out = CompilePoses({{"s.txt", c.text}});
    ASSERT_EQ(out.errors.size(), 1u) << c.text;
    // Compares the start of the message, so wording after the expected part may change freely.
    EXPECT_EQ(out.errors[0].rfind(c.error, 0), 0u) << out.errors[0];
  }
}

TEST(PoseSource, ErrorsAreAllListedAndBadHeadersStillCheckTheirLines) {
  const PoseCompile out = CompilePoses({{"m.txt",
                                         "pose 1 ok\n"
                                         "  Head angle 5 size big depth 0\n"
                                         "pose one broken\n"
                                         "  Elbow angle 3\n"}});
  ASSERT_EQ(out.errors.size(), 4u);
  EXPECT_EQ(out.errors[0].rfind("m.txt:2: size", 0), 0u);
  EXPECT_EQ(out.errors[1].rfind("m.txt:2: depth", 0), 0u);
  EXPECT_EQ(out.errors[2].rfind("m.txt:3: pose number", 0), 0u);
  EXPECT_EQ(out.errors[3].rfind("m.txt:4: unknown limb", 0), 0u);
}

// The shipped source, every file of data/poses.
std::vector<PoseSource> ShippedSource() {
  std::vector<PoseSource> sources;
  for (const auto& entry :
       std::filesystem::directory_iterator(hallowmere_test::SourceDir() + "/data/poses")) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    sources.push_back({entry.path().filename().string(), text.str()});
  }
  return sources;
}

// Exact comparison of the values is enough, since limbs that no line touches hold the neutral
// values unchanged.
bool IsNeutralPose(const PoseLibrary& library, int f) {
  for (int limb = 1; limb <= no_limbs; ++limb) {
    if (!(GetLimbPose(library, f, limb) == NeutralLimb(limb))) return false;
  }
  return true;
}

// The poses the animation frame, the state predicates and the standing and walking states ask
// for by number: every one must be authored, not left neutral.
struct PoseGroup {
  const char* what;
  std::vector<std::pair<int, int>> ranges;  // first and last pose, both included
};
// A single pose is written as a range with equal ends, such as {10, 10}. Groups may overlap: 141
// is both a stance and an arm gesture, so it is checked twice.
const std::vector<PoseGroup> kRequiredPoses = {
    {"stances and speaking", {{1, 2}, {133, 135}, {141, 141}}},
    {"walk cycles", {{14, 17}, {951, 958}, {230, 233}, {1063, 1066}}},
    {"run cycle", {{18, 23}}},
    {"limp and sways", {{98, 99}, {234, 237}, {1067, 1068}, {1112, 1113}}},
    {"steel chair held", {{353, 354}}},
    {"kneeling legs", {{10, 10}}},
    {"staggers", {{28, 29}, {100, 101}}},
    {"lying on the back", {{54, 54}, {58, 67}, {864, 864}}},
    {"lying face down", {{56, 57}, {68, 75}, {863, 863}}},
    {"kneeling pains", {{92, 97}, {153, 154}, {237, 237}}},
    {"resting lying back", {{1091, 1092}}},
    {"taunt table rows 1-10", {{131, 132}, {145, 149}, {151, 154}, {157, 158}, {186, 191}}},
    {"taunt table rows 11-20", {{193, 202}, {204, 205}, {360, 363}, {478, 479}, {482, 483}}},
    {"taunt table rows 21-30", {{484, 484}, {487, 492}, {494, 495}, {734, 741}, {744, 745}}},
    {"taunt table rows 31-40", {{746, 755}, {1004, 1007}, {1057, 1062}}},
    {"taunt table rows 41-50",
     {{1070, 1071}, {1083, 1084}, {1099, 1108}, {1112, 1113}, {1116, 1117}}},
    {"arm gestures",
     {{4, 4},
      {130, 132},
      {141, 141},
      {143, 146},
      {150, 154},
      {161, 161},
      {480, 481},
      {1001, 1001},
      {1023, 1023},
      {1040, 1040}}},
    {"gesture list entries", {{3, 3}, {137, 140}, {142, 142}, {162, 162}, {192, 192}, {743, 743}}},
    {"drinking and the body's needs", {{979, 979}, {1074, 1076}, {95, 95}}},
    {"held props and the look back", {{493, 493}, {1035, 1039}, {1229, 1231}, {1062, 1062}}},
    {"standing strikes",
     {{24, 27},
      {118, 120},
      {245, 245},
      {302, 305},
      {309, 314},
      {317, 323},
      {654, 656},
      {664, 666},
      {727, 728},
      {730, 730},
      {933, 938},
      {962, 962},
      {971, 974},
      {980, 983}}},
    {"guards, parries and the clinch", {{1154, 1159}, {1167, 1168}, {652, 653}, {37, 37}}},
    {"falls, skids and throws",
     {{55, 55}, {82, 87}, {89, 90}, {182, 182}, {217, 217}, {221, 228}, {250, 255}, {1137, 1138}}},
    {"all fours, crawling and the kip-up", {{78, 81}, {1019, 1022}, {134, 134}}},
    {"death throes and the fit", {{1027, 1034}}},
};

TEST(PoseSource, ShippedSourceCompilesAndDefinesEveryNamedPose) {
  const PoseCompile compiled = CompilePoses(ShippedSource());
  // Adds one failure for each error and carries on, so a single run lists them together with the
  // missing poses.
  for (const std::string& error : compiled.errors) ADD_FAILURE() << error;
  for (const PoseGroup& group : kRequiredPoses) {
    for (const auto& [first, last] : group.ranges) {
      for (int f = first; f <= last; ++f) {
        // The number must lie within the library before its limbs are read, so this check stops
        // the test, whereas a pose left neutral is noted and the loop goes on.
        ASSERT_TRUE(PoseInLibrary(compiled.library, f)) << group.what << ": pose " << f;
        EXPECT_FALSE(IsNeutralPose(compiled.library, f))
            << group.what << ": pose " << f << " is not authored";
      }
    }
  }
}

// No knee or elbow of a shipped pose bends the wrong way: a shin only folds back from its
// thigh and a forearm only forward from its upper arm (a few degrees of slack for a locked
// joint). A mirrored limb turns the other way, so its sign flips.
TEST(PoseSource, NoKneeOrElbowOfAShippedPoseBendsBackward) {
  const PoseCompile compiled = CompilePoses(ShippedSource());
  // Stops here on any compile error, so that a half-built library does not produce misleading
  // joint failures.
  ASSERT_TRUE(compiled.errors.empty());
  struct Joint {
    int limb;
    double sign;  // +1: folds with positive angles
  };
  // The sign turns both kinds of joint into one measure, where a positive fold is the natural way.
  const Joint joints[] = {{kRightShin, 1}, {kLeftShin, 1}, {kRightForearm, -1}, {kLeftForearm, -1}};
  for (int f = 0; f <= compiled.library.no_frames; ++f) {
    // Numbers nobody authored hold the neutral pose and say nothing about the shipped art.
    if (IsNeutralPose(compiled.library, f)) continue;
    for (const Joint& joint : joints) {
      const LimbPose pose = GetLimbPose(compiled.library, f, joint.limb);
      // A forearm at -40 with mirror 1 gives -40 * -1 * 1 = 40. Mirrored and at +40 it gives 40 *
      // -1 * -1 = 40 as well, so one pair of limits, -3 to 170, serves each case.
      const double fold = pose.a * joint.sign * pose.d;
      EXPECT_GE(fold, -3) << "pose " << f << ": "
                          << kLimbs[static_cast<std::size_t>(joint.limb)].limbName
                          << " bends backward (" << pose.a << ")";
      EXPECT_LE(fold, 170) << "pose " << f << ": "
                           << kLimbs[static_cast<std::size_t>(joint.limb)].limbName
                           << " folds through itself (" << pose.a << ")";
    }
  }
}

// The landing rolls are eased the short way round toward each pose in turn, so each step of the
// hips from one roll pose to the next must turn the roll's way: a step the other way shows the
// body turning back on itself, a step near half a turn a leap that may go either way.
TEST(PoseSource, EachLandingRollTurnsOneWay) {
  const PoseCompile compiled = CompilePoses(ShippedSource());
  ASSERT_TRUE(compiled.errors.empty());
  struct Roll {
    const char* what;
    std::vector<int> poses;  // from the pose before the roll to the one it ends in
    double way;              // -1 backward, +1 forward
  };
  // The two rolls share pose 79: the backward one ends in it and the forward one starts from it.
  // Three poses make two steps to check, four make three.
  const Roll rolls[] = {
      {"backward roll onto all fours", {252, 255, 79}, -1},
      {"forward roll onto the back", {79, 182, 254, 250}, +1},
  };
  for (const Roll& roll : rolls) {
    // Starts at 1 because each step compares a pose with the one before it.
    for (std::size_t i = 1; i < roll.poses.size(); ++i) {
      const double from = GetLimbPose(compiled.library, roll.poses[i - 1], kHips).a;
      const double to = GetLimbPose(compiled.library, roll.poses[i], kHips).a;
      // The result lies between -180 and 180. From 350 to 10 the plain difference is -340, and the
      // remainder is 20, a small step forward.
      const double step = std::remainder(to - from, 360.0);  // the short way
      // Multiplying by the roll's direction makes a right step positive for both rolls: -70 in the
      // backward roll counts as 70. The limit of 20 also refuses steps too small to show a turn.
      EXPECT_GT(step * roll.way, 20)
          << roll.what << ": " << roll.poses[i - 1] << " to " << roll.poses[i] << " turns " << step;
      // Looks at the size alone, since near 180 a small change in either pose would flip the sign
      // of the short way.
      EXPECT_LT(std::abs(step), 150)
          << roll.what << ": " << roll.poses[i - 1] << " to " << roll.poses[i] << " turns " << step;
    }
  }
}

}  // namespace
