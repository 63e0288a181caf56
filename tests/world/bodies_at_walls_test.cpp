// Bodies knocked down against a wall, played through the game scene's own ticks with the poses
// the game ships: a body that lies, skids or flies stays out of the wall as a standing one does.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "animation/animation_frame.h"
#include "bodies/person_test_support.h"
#include "bodies/pose_library.h"
#include "core/game_screen.h"
#include "core/screens.h"
#include "platform/app_files.h"
#include "ui/music.h"
#include "world/camera.h"

namespace {

constexpr int kElevator = 10;
constexpr double kDepth = 360;  // where the body falls, between the horizon 310 and the front
constexpr double kStandingReach = 20;  // a standing body's reach past its feet, at scale 100

// The Elevator's side walls slant out toward the front: their faces at a depth.
double EastFace(double depth) { return 405 + (depth - 309) * 195 / 176; }
double WestFace(double depth) { return 195 - (depth - 309) * 195 / 176; }

class BodiesAtWallsTest : public hallowmere_test::PersonTest {
 protected:
  void SetUp() override {
    PersonTest::SetUp();
    std::ifstream in(hallowmere_test::SourceDir() + "/data/Frames.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    FramesRead read = ReadFrames(text.str());
    ASSERT_TRUE(read.ok) << "data/Frames.txt does not read";
    library = std::move(read.library);
  }
  void TearDown() override {
    InstallTickHandler(nullptr);
    music.gBlackout = nullptr;
    PersonTest::TearDown();
  }

  // The user alone in the Elevator, in the scene as the game sets it up.
  void EnterElevator() {
    TearDown();
    PersonTest::SetUp();
    poses = library;
    gam.gamChar = 1;
    MakeCharacter(1, 300, 400);
    roster.charLocation[1] = kElevator;
    SetUpGame();
    ASSERT_EQ(players.no_plays, 1);
  }

  // How far the drawn body passes the wall on the given side (negative: short of it), from its
  // joints and the top of its head.
  static double PastWall(int side) {
    const auto& p = players;
    const double face = side > 0 ? EastFace(p.pGround[1]) : WestFace(p.pGround[1]);
    double past = -1e9;
    auto at = [&](const platform::Clip* sprite, double lx, double ly) {
      const platform::Affine m = platform::LocalAffine(*sprite);
      const double x = (m.a * lx + m.c * ly + m.tx) / cam.camZoom - cam.camX;
      past = std::max(past, side > 0 ? x - face : face - x);
    };
    for (int limb = 1; limb <= no_limbs; ++limb) {
      const platform::Clip* sprite = p.pLimb[1][static_cast<std::size_t>(limb)];
      if (sprite == nullptr) continue;
      at(sprite, 0, 0);
      if (limb == kHead) at(sprite, 0, -50);
    }
    return past;
  }

  PoseLibrary library;
};

TEST_F(BodiesAtWallsTest, AKnockedDownBodyLiesClearOfTheWall) {
  struct Case {
    const char* what;
    int side;  // the wall it goes toward: 1 east, -1 west
    int anim;
  };
  const Case cases[] = {
      {"thrown onto the back, east", 1, 80},  {"thrown onto the front, east", 1, 81},
      {"thrown onto the back, west", -1, 80}, {"thrown onto the front, west", -1, 81},
      {"skidding on the back, east", 1, 74},  {"skidding on the front, west", -1, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterElevator();
    auto& p = players;
    // Struck down facing away from the wall, a stride from it.
    p.pX[1] = p.pOldX[1] = c.side > 0 ? 450 : 150;
    p.pY[1] = p.pGround[1] = p.pOldY[1] = kDepth;
    const bool backward = c.anim == 80 || c.anim == 74;
    p.pDir[1] = backward ? -c.side : c.side;
    p.pLandX[1] = p.pX[1] + 300 * c.side;
    p.pLandY[1] = kDepth;
    p.pFlight[1] = 8;
    ChangeAnim(1, c.anim);
    for (int t = 0; t < 150; ++t) GameScreen();
    ASSERT_GE(p.pAnim[1], 90) << "lies at the end";
    ASSERT_LE(p.pAnim[1], 102);
    EXPECT_LE(PastWall(c.side), kStandingReach + 1) << "the body reaches through the wall";
  }
}

}  // namespace
