// The puppet's skeleton and the pose library: the 13 limbs, the numbered poses, the text of
// Frames.txt, the small operations that copy, reorder and follow poses, and the compiler of the
// readable pose source that data/Frames.txt is made from.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_record.h"  // no_limbs, the costume slots

constexpr int kStartFrames = 1300;  // no_frames until a pose file holds more
constexpr int kMaxFrames = 9999;    // a larger count is damage, not a library

// Limb numbers; every parent has a smaller number than its children.
enum LimbId : int {
  kHips = 1,
  kBody,
  kHead,
  kRightThigh,
  kRightShin,
  kLeftThigh,
  kLeftShin,
  kRightShoulder,
  kRightForearm,
  kRightHand,
  kLeftShoulder,
  kLeftForearm,
  kLeftHand,
};

// The lower body follows a lower-body override, the rest an upper-body one.
constexpr bool IsLowerBody(int limb) { return limb == kHips || (limb >= 4 && limb <= 7); }
constexpr bool IsUpperBody(int limb) { return limb >= 1 && limb <= no_limbs && !IsLowerBody(limb); }

// One row of the limb table. The bind pair says where the limb's pivot sits from its parent's
// pivot; it is indexed by the drawing the parent shows (1 to 3) and only the children of the
// Hips and the Body differ per drawing: the other rows repeat one pair. Column 0 is unused.
struct Limb {
  const char* limbName;
  int limbParent;                          // 0 for the Hips, the root
  int limbZ;                               // default depth rank, 1 back to 13 front
  int limbBreathe;                         // times the breathing value added to the distance
  std::array<double, 4> limbBindAngle;     // degrees, 0 up, clockwise, from the parent's rotation
  std::array<double, 4> limbBindDistance;  // design units at 100 %; negative points the other way
  int drawings;                            // valid drawings (frameF) are 1 to this
};

// Rows 1 to 13; row 0 is empty.
inline constexpr std::array<Limb, no_limbs + 1> kLimbs = {{
    {"", 0, 0, 0, {}, {}, 0},
    {"Hips", 0, 10, 1, {0, 0, 0, 0}, {0, 0, 0, 0}, 3},
    {"Body", 1, 4, -1, {0, 0, 0, 0}, {0, 2, 2, 2}, 3},
    {"Head", 2, 5, -1, {0, 1, 1, 2}, {0, 49, 49, 48}, 3},
    {"Right Thigh", 1, 9, 1, {0, 35, 4, -37}, {0, -9, -8, -13}, 2},
    {"Right Shin", 4, 8, 0, {0, 0, 0, 0}, {0, -27, -27, -27}, 2},
    {"Left Thigh", 1, 7, 1, {0, -30, -8, 22}, {0, -9, -8, -12}, 2},
    {"Left Shin", 6, 6, 0, {0, 0, 0, 0}, {0, -27, -27, -27}, 2},
    {"Right Shoulder", 2, 12, -1, {0, -25, -1, 25}, {0, 40, 38, 40}, 2},
    {"Right Forearm", 8, 11, 1, {0, 0, 0, 0}, {0, -23, -23, -23}, 1},
    {"Right Hand", 9, 13, 1, {0, 0, 0, 0}, {0, -22, -22, -22}, 12},
    {"Left Shoulder", 2, 2, -1, {0, 22, -1, -18}, {0, 38, 37, 37}, 2},
    {"Left Forearm", 11, 1, 1, {0, 0, 0, 0}, {0, -23, -23, -23}, 1},
    {"Left Hand", 12, 3, 1, {0, 0, 0, 0}, {0, -22, -22, -22}, 12},
}};

// The art clip classes that can stand for each limb, indexed by the costume variant of the
// limb's slot; variant 0 is always "EmptyClip". Callers check a stored variant against size().
std::array<std::vector<std::string>, no_limbs + 1> MakeLimbCostume();
inline const std::array<std::vector<std::string>, no_limbs + 1> limbCostume = MakeLimbCostume();

// Per pose (0 to no_frames), per limb (1 to 13; column 0 unused).
template <class T>
using PoseTable = std::vector<std::array<T, no_limbs + 1>>;

struct PoseLibrary {
  int no_frames = kStartFrames;  // highest pose number
  int frameClipboard = 0;        // pose the pose editor copied last
  // Empty (all 0) until the pose file is read.
  PoseTable<double> frameX = PoseTable<double>(kStartFrames + 1);  // design units, not scaled
  PoseTable<double> frameY = PoseTable<double>(kStartFrames + 1);  // design units at 100 %
  PoseTable<int> frameZ = PoseTable<int>(kStartFrames + 1);        // depth rank 1 to 13
  PoseTable<double> frameA = PoseTable<double>(kStartFrames + 1);  // degrees, from the parent
  PoseTable<double> frameS = PoseTable<double>(kStartFrames + 1);  // size, percent
  PoseTable<int> frameD = PoseTable<int>(kStartFrames + 1);        // mirror: 1, or -1 mirrored
  PoseTable<int> frameF = PoseTable<int>(kStartFrames + 1);        // drawing, from 1
};
static_assert(sizeof(PoseLibrary) < (1 << 20), "PoseLibrary is reset on the stack: keep it small");

inline PoseLibrary poses;

// The seven values of one limb in one pose.
struct LimbPose {
  double x = 0, y = 0;
  int z = 0;
  double a = 0, s = 100;
  int d = 1, f = 1;
  bool operator==(const LimbPose&) const = default;
};

// The neutral pose: what every pose the file does not hold receives. The accessors below take
// a pose in the library and a limb 1 to 13.
LimbPose NeutralLimb(int limb);
// Inline: every person reads every limb's pose several times a tick.
inline LimbPose GetLimbPose(const PoseLibrary& library, int f, int limb) {
  const auto p = static_cast<std::size_t>(f);
  const auto l = static_cast<std::size_t>(limb);
  return {library.frameX[p][l], library.frameY[p][l], library.frameZ[p][l], library.frameA[p][l],
          library.frameS[p][l], library.frameD[p][l], library.frameF[p][l]};
}
void SetLimbPose(PoseLibrary& library, int f, int limb, const LimbPose& value);
void SetNeutralPose(PoseLibrary& library, int f);
// Whether pose f is in the library (0 to no_frames).
inline bool PoseInLibrary(const PoseLibrary& library, int f) {
  return f >= 0 && f <= library.no_frames && static_cast<std::size_t>(f) < library.frameX.size();
}

// What reading a pose file gives: the tables, the count they were read up to and every problem.
struct FramesRead {
  bool ok = false;  // false: the text held no fields at all, and nothing was read
  int count = 0;    // the count N: poses 0 to N came from the file (or the neutral fill)
  std::vector<std::string> problems;  // "NAME:LINE: ...", in file order
  PoseLibrary library;
};

// Parses the text of a pose file. A bad value is reported and takes the neutral pose's value; a
// bad count is reported and the poses the file holds are read; a short file is reported once
// and the rest takes the neutral pose; poses after the count up to 1300 are neutral.
FramesRead ReadFrames(std::string_view text, std::string_view fileName = "Frames.txt");
// The library as pose-file text: the count no_frames, then poses 0 to no_frames.
std::string WriteFrames(const PoseLibrary& library);

// Completes the read of Frames.txt: parses it into `poses`, logs each problem and the loaded
// line, and sets loadedFrames. False for an empty text: logged, the library left as it was.
bool FramesLoaded(std::string_view text);
// Writes the whole library as Frames.txt to the application folder (not in a web build); false
// when nothing was written (the write failing is logged).
bool SaveFrames();

// Copies pose sourceFrame into targetFrame: bodyPart 0 the whole body, 1 the upper, 2 the lower.
// Half a body keeps the target's depth ranks.
void CopyFrame(int sourceFrame, int targetFrame, int bodyPart);
// Swaps limb's depth rank in pose f with the limb one rank above (dir > 0) or below (dir < 0).
void ChangeLimbZ(int f, int limb, int dir);

// Eases a live limb value toward its pose; the last unit is always closed in one step.
double SmoothTransition(double current, double target, double transition);
// The same for a whole number of steps; inline, as posing eases four values of every limb.
inline double SmoothTransition(double current, double target, int transition) {
  const int t = transition < 1 ? 1 : transition;
  const double next = current + (target - current) / t;
  if (next > target - 1 && next < target + 1) return target;
  return next;
}

// A person's live values of one limb (its pLimbA, pLimbX, pLimbY, pLimbS).
struct LiveLimb {
  double pLimbA = 0, pLimbX = 0, pLimbY = 0, pLimbS = 100;
};
// The live values that snap one limb to pose f at once: the angle gets the limb's one-render
// extra angle, the Hips' height the person's hips offset. A pose outside the library snaps to
// the neutral pose (and says so).
LiveLimb SharpTransitionValues(int limb, int f, double pLimbOffsetA, double pOffsetY);

// The readable pose source (data/poses/*.txt; the format is in data/poses/README.md).
struct PoseSource {
  std::string name;  // used in error lines, "name:line: ..."
  std::string text;
};
struct PoseCompile {
  PoseLibrary library;              // poses the source does not hold are neutral
  int authored = 0;                 // numbered poses the source defines
  std::vector<std::string> errors;  // "name:line: ...", every one found
};
PoseCompile CompilePoses(const std::vector<PoseSource>& files);
