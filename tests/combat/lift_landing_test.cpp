// Lifted and thrown bodies played tick by tick through the move engine and the renderer's own
// ease: a body turned over in a throw goes on over and never back up through standing, and at the
// pass the thrower lets go the thrown body (and a thrower that falls with it) lies on the floor.
// The in-betweens are never authored, so an ease that runs the long way round, or a landing
// eased so slowly that the link ends first, only shows here and on the strips.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bodies/draw_list.h"
#include "bodies/pose_library.h"
#include "bodies/puppet_renderer.h"
#include "move_test_support.h"
#include "platform/display.h"
#include "world/camera.h"

namespace hallowmere_test {
namespace {

using platform::Clip;

constexpr double kUpright = 35;  // degrees from standing that read as upright
constexpr double kTurned = 80;   // degrees from standing that read as turned over
constexpr double kSink = 13;     // design units a hand or foot may show below the floor mid-ease
constexpr double kLying = 30;  // design units: the highest hips' joint of a body lying on the floor

class LiftLandingTest : public MoveTest {
 protected:
  void SetUp() override {
    MoveTest::SetUp();
    // The library the game ships, as it reads it.
    std::ifstream in(SourceDir() + "/data/Frames.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(FramesLoaded(text.str()));
    drawList = {};
    renderShared = {};
    rendererServices = {};
    cam = {};
    scene_ = std::make_unique<Clip>("Scene");
    for (int person = 1; person <= 2; ++person)
      for (int limb = 1; limb <= no_limbs; ++limb) {
        Clip* sprite = scene_->AddChild(std::make_unique<Clip>("Limb"));
        players.pLimb[N(person)][static_cast<size_t>(limb)] = sprite;
        LogEntity(sprite, 0);
        players.pLimbID[N(person)][static_cast<size_t>(limb)] = drawList.no_entities;
      }
  }

  // The body's live turn from standing, -180 to 180 degrees.
  static double Turn(int person) {
    const double a = std::remainder(players.pLimbA[N(person)][kHips], 360.0);
    return a == -180 ? 180 : a;
  }
  // How far below its floor line the body's lowest hand or foot end is drawn, design units.
  static double Sinking(int person, const char** which) {
    struct End {
      int limb;
      const char* what;
      double x0, y0, x1, y1;  // two far points in the limb's own space
    };
    static constexpr End kEnds[] = {{kRightHand, "near hand", 0, 0, 0, 15},
                                    {kLeftHand, "far hand", 0, 0, 0, 15},
                                    {kRightShin, "near foot", -4, 51, 13, 51},
                                    {kLeftShin, "far foot", -4, 51, 13, 51}};
    const double floor = (cam.camY + players.pY[N(person)]) * cam.camZoom;
    double deepest = -1e9;
    for (const End& e : kEnds)
      for (const auto& [lx, ly] : {std::pair{e.x0, e.y0}, std::pair{e.x1, e.y1}}) {
        double sx = 0, sy = 0;
        players.pLimb[N(person)][static_cast<size_t>(e.limb)]->LocalToStage(lx, ly, &sx, &sy);
        if (sy - floor > deepest) {
          deepest = sy - floor;
          *which = e.what;
        }
      }
    return deepest / cam.camZoom;
  }
  // Both bodies drawn at their pose of the pass: the fixture's figures start unposed.
  static void SnapBoth() {
    for (int person = 1; person <= 2; ++person) {
      players.pTransition[N(person)] = 1;
      RenderFrame(person);
    }
  }
  // How far above its floor line the body's hips joint is drawn, design units.
  static double HipsHeight(int person) {
    double sx = 0, sy = 0;
    players.pLimb[N(person)][kHips]->LocalToStage(0, 0, &sx, &sy);
    return (cam.camY + players.pY[N(person)]) * cam.camZoom - sy;
  }

  std::unique_ptr<Clip> scene_;
};

TEST_F(LiftLandingTest, ThrownBodiesGoOnOverAndLandOnTheFloor) {
  struct Case {
    int move;
    const char* name;
    bool moverFalls;       // the thrower goes down with the thrown body
    double hips = kLying;  // the thrown body's highest hips: pinned on its shoulders, higher
  };
  for (const Case c :
       {Case{228, "Press Slam", false}, Case{262, "Back Suplex", true},
        Case{285, "Northern Lights Suplex", false}, Case{286, "Belly-To-Belly Suplex", true},
        Case{293, "Fisherman's Suplex", false, 45}}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, c.move, 0);
    bool turned = false;
    int passes = 0;
    for (; passes < 200 && players.pGrappler[2] == 1; ++passes) {
      Tick();
      RenderFrame(1);
      RenderFrame(2);
      if (players.pGrappler[2] != 1) break;
      const double turn = Turn(2);
      if (turned) {
        EXPECT_GT(std::abs(turn), kUpright)
            << c.name << ": back up through standing at tick " << players.pAnimTim[1] - 1;
      }
      turned |= std::abs(turn) >= kTurned;
    }
    ASSERT_LT(passes, 200) << c.name << " never lets go";
    EXPECT_TRUE(turned) << c.name << ": the thrown body never turned over";
    EXPECT_LT(HipsHeight(2), c.hips) << c.name << ": the thrown body lands above the floor";
    EXPECT_GT(std::abs(Turn(2)), 90 - kUpright) << c.name << ": the thrown body lands upright";
    if (c.moverFalls) {
      EXPECT_LT(HipsHeight(1), kLying) << c.name << ": the thrower lands above the floor";
    }
  }
}

// While linked, neither body puts a hand or a foot through the floor, in the moves that finish
// in these families (a continuation into another family is that family's to show). The two
// shoulder drops whose victims land in the shared fall poses are left to the strips.
TEST_F(LiftLandingTest, HandsAndFeetStayAboveTheFloor) {
  for (const int move : {214, 215, 216, 218, 219, 220, 221, 222, 223, 224, 225, 226,
                         227, 228, 229, 230, 231, 232, 262, 264, 265, 285, 286, 293}) {
    SetUp();
    RollsFail();
    SnapBoth();
    ExecuteMove(1, 2, move, 0);
    for (int passes = 0; passes < 200 && players.pGrappler[2] == 1; ++passes) {
      const int tick = players.pAnimTim[1], state = players.pAnim[1];
      Tick();
      RenderFrame(1);
      RenderFrame(2);
      if (players.pAnim[1] != state && SheetOf(players.pAnim[1]) != SheetOf(move)) break;
      for (int person = 1; person <= 2; ++person) {
        const char* which = "";
        const double sink = Sinking(person, &which);
        EXPECT_LT(sink, kSink) << "move " << move << " tick " << tick << ": the "
                               << (person == 1 ? "mover" : "victim") << "'s " << which << " is "
                               << sink << " below the floor";
      }
    }
  }
}

}  // namespace
}  // namespace hallowmere_test
