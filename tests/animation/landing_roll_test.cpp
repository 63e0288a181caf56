// The landing rolls played tick by tick through their states and the renderer's own ease. The
// in-betweens of a roll are never authored, so a hand or foot can pass under the floor between
// two poses that each rest on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "animation/knockdowns.h"
#include "animation_test_support.h"
#include "bodies/draw_list.h"
#include "bodies/pose_library.h"
#include "bodies/puppet_renderer.h"
#include "platform/display.h"
#include "world/camera.h"

namespace {

using platform::Clip;

constexpr int kPerson = 1;
constexpr double kSlack = 2;  // design units an end may sink: the outline and a pressed palm

// The far points of the hands and feet, in the limb's own space (its joint at the origin, the
// limb running down +y).
struct LimbEnd {
  int limb;
  const char* what;
  std::vector<std::pair<double, double>> points;
};
const LimbEnd kEnds[] = {
    {kRightHand, "near hand", {{0, 0}, {0, 15}}},  // the wrist and the finger ends
    {kLeftHand, "far hand", {{0, 0}, {0, 15}}},
    {kRightShin, "near foot", {{-4, 51}, {13, 51}}},  // heel and toe
    {kLeftShin, "far foot", {{-4, 51}, {13, 51}}},
};

// The poses the landing rolls pass through; the state a roll starts in may still show the
// pose of the fall before it for a tick.
constexpr int kRollPoses[] = {79, 182, 250, 252, 253, 254, 255};

class LandingRollTest : public hallowmere_test::DownStatesTest {
 protected:
  void SetUp() override {
    DownStatesTest::SetUp();
    // The library the game ships, as it reads it.
    std::ifstream in(hallowmere_test::SourceDir() + "/data/Frames.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    FramesRead read = ReadFrames(text.str());
    ASSERT_TRUE(read.ok) << "data/Frames.txt does not read";
    poses = std::move(read.library);
    drawList = {};
    renderShared = {};
    rendererServices = {};
    cam = {};
    for (int limb = 1; limb <= no_limbs; ++limb) {
      Clip* sprite = scene_.AddChild(std::make_unique<Clip>("Limb"));
      players.pLimb[kPerson][static_cast<size_t>(limb)] = sprite;
      LogEntity(sprite, 0);
      players.pLimbID[kPerson][static_cast<size_t>(limb)] = drawList.no_entities;
    }
  }

  // The body snapped to pose f, standing still where the fixture put it.
  static void Snap(int f) {
    players.pAnimFrame[kPerson] = f;
    players.pTransition[kPerson] = 1;
    RenderFrame(kPerson);
  }

  // How far below the floor line the deepest point of an end is drawn, design units.
  static double Depth(const LimbEnd& end) {
    const Clip* sprite = players.pLimb[kPerson][static_cast<size_t>(end.limb)];
    const double floor = (cam.camY + players.pY[kPerson]) * cam.camZoom;
    double deepest = -1e9;
    for (const auto& [lx, ly] : end.points) {
      double sx = 0, sy = 0;
      sprite->LocalToStage(lx, ly, &sx, &sy);
      deepest = std::max(deepest, (sy - floor) / cam.camZoom);
    }
    return deepest;
  }

  // One tick as the frame runs it (the states, then the drawing). With `what` set, every tick
  // that a roll's state drew in one of its own poses checks each end against the floor. Returns
  // the state the tick ends in.
  static int TickAndCheck(const std::vector<int>& watched, const char* what) {
    Step(kPerson);
    const int anim = players.pAnim[kPerson];
    RenderFrame(kPerson);
    const int f = players.pAnimFrame[kPerson];
    if (!what || std::find(watched.begin(), watched.end(), anim) == watched.end() ||
        std::find(std::begin(kRollPoses), std::end(kRollPoses), f) == std::end(kRollPoses))
      return anim;
    for (const LimbEnd& end : kEnds)
      EXPECT_LE(Depth(end), kSlack)
          << what << ", state " << anim << " tick " << players.pAnimTim[kPerson] - 1 << " (pose "
          << players.pAnimFrame[kPerson] << "): the " << end.what << " is below the floor";
    return anim;
  }

  Clip scene_;
};

// A topple backward that rolls on over the shoulders onto all fours, and now and then on into a
// dive and a forward roll onto the back: both rolls, eased as the game eases them, from the fall
// that starts them. The seed is searched for a fall that takes both.
TEST_F(LandingRollTest, RollsFromAToppleKeepHandsAndFeetAboveTheFloor) {
  // Whether the fall from `seed` rolls back and dives; with `what`, checked on the way.
  auto fall = [this](unsigned seed, const char* what) {
    SeedRandom(seed);
    players.pX[kPerson] = players.pStagger[kPerson] = 100;
    players.pAnim[kPerson] = 0;
    Snap(1);
    ChangeAnim(kPerson, 71);
    bool rolledBack = false, dived = false;
    for (int tick = 0; tick < 60; ++tick) {
      const int anim = TickAndCheck({50, 53}, what);
      rolledBack |= anim == 50;
      dived |= rolledBack && anim == 53;
      if (anim >= 90) break;
    }
    return rolledBack && dived;
  };
  unsigned seed = 1;
  while (seed <= 100 && !fall(seed, nullptr)) ++seed;
  ASSERT_LE(seed, 100u) << "no seed took the fall through both rolls";
  fall(seed, "topple backward, roll back and dive");
}

// The forward rolls out of a face-down landing.
TEST_F(LandingRollTest, RollsOutOfAFaceDownLandingKeepHandsAndFeetAboveTheFloor) {
  struct Case {
    const char* what;
    int anim;
  };
  const Case cases[] = {{"dive and forward roll onto the back", 53},
                        {"forward roll onto the back from the front", 55}};
  for (const Case& c : cases) {
    players.pAnim[kPerson] = 0;
    Snap(224);  // slammed face down
    ChangeAnim(kPerson, c.anim);
    players.pStagger[kPerson] = players.pX[kPerson];
    for (int tick = 0; tick < 30 && TickAndCheck({c.anim}, c.what) == c.anim; ++tick) {
    }
  }
}

}  // namespace
