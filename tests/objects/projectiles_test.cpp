/*
 * Fires each kind of shot through the ring of bullet slots and checks what it hits, how far it
 * reaches and that it ends. CreateBullet starts a shot or refreshes one still being fed,
 * BulletCycle then moves the ring on by one tick, and bulletRotor names the slot used last. A shot
 * is over when its slot reads kShotFree. Tests must therefore feed before they cycle, and a tick
 * without feeding counts as letting go. Hits, sounds and explosions are read back from the shared
 * game state.
 */
#include "objects/projectiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "combat/impacts.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "objects/explosions.h"
#include "objects/scene_objects.h"
#include "objects/spurts.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "scene_props_support.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"

namespace hallowmere_test {
namespace {

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

std::vector<std::string> played;
void Record(const SoundName& sound, double) { played.push_back(sound); }
bool Played(const SoundName& sound) {
  return std::find(played.begin(), played.end(), sound) != played.end();
}

constexpr double kGround = 300, kHand = 250;

class ProjectilesTest : public GameTest {
 protected:
  // The data folder has to be set before the sounds, explosions and bullets are loaded. Several
  // tests call this again in mid-test to start a new case from a fresh scene.
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearStage();
    platform::SetDataDir(SourceDir() + "/data");
    SeedRandom(5);
    LoadSounds();
    played.clear();
    effectSink = Record;
    scr.screen = ScreenId::kGame;
    arena.arenaWidth = 1200;
    arena.arenaHorizon = 225;
    arena.arenaHeight = 400;
    sceneObjects.no_explosions = 6;
    LoadExplosions();
    LoadBullets();
  }
  void TearDown() override {
    effectSink = nullptr;
    platform::ClearStage();
  }
  // Scene person p standing at x on the floor line, Defence 50.
  static void Person(int p, double x) {
    StandScenePerson(p, x, kGround);
    players.pStat[Row(p)] = {0, 100, 100, 50, 100};
    players.pHP[Row(p)] = 1000;
    players.pAnimFrame[Row(p)] = 1;
    players.pAnimTim[Row(p)] = 50;
  }
  // Fires from person 1's hand toward +x, feeding a beam or holding a thrown shot for `fed`
  // ticks, then lets the ring run until the slot is free.
  static int Shoot(int kind, int colour, double scale, int fed = 1, double angle = 90) {
    // Returns the tick on which the slot came free, counted from 0, or 400 if it never did. The
    // slot is checked while feeding too, so a shot that ends early is not fed again.
    int ticks = 0;
    for (; ticks < 400; ++ticks) {
      if (ticks < fed) CreateBullet(1, kind, colour, scale, 100, kHand, kGround + 1, angle, 1);
      BulletCycle();
      if (bullets.bulletState[Row(bullets.bulletRotor)] == kShotFree) break;
    }
    return ticks;
  }
};

TEST_F(ProjectilesTest, EveryKindStopsAtThePersonInItsPathAndHurtsOrFreezes) {
  struct Case {
    const char* name;
    int kind, colour;
    double scale;
    int fed;
    bool bleeds, frozen;
  };
  // Ice is not a kind of its own: it is a laser in the colour kShotIce, and the colour alone
  // decides between harm and freezing.
  const Case cases[] = {
      {"bullet", kShotBullet, 0, 0.25, 1, true, false},
      {"laser", kShotLaser, kShotRainbow, 0.25, 6, true, false},
      {"web rope", kShotWeb, 0, 1, 6, false, false},
      {"lightning", kShotLightning, 0, 1, 8, true, false},
      {"flame", kShotFlame, 0, 1, 12, true, false},
      {"arrow", kShotArrow, 0, 0.6, 1, true, false},
      {"rocket", kShotRocket, 0, 0.4, 1, true, false},
      {"throwing star", kShotStar, 0, 0.5, 1, true, false},
      {"ice", kShotLaser, kShotIce, 0.25, 6, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Person(1, 100);
    Person(2, 260);
    // Person sets frame 1, so a 7 found later in pFreezeFrame can only be the frame the victim was
    // in when the ice struck.
    players.pAnimFrame[2] = 7;
    Shoot(c.kind, c.colour, c.scale, c.fed);
    const auto& p = players;
    EXPECT_EQ(bullets.bulletState[Row(bullets.bulletRotor)], kShotFree) << "the shot ended";
    if (c.frozen) {
      EXPECT_EQ(p.pHealth[2], 10000) << "ice does no harm";
      EXPECT_EQ(p.pFreezeFrame[2], 7);
      EXPECT_TRUE(Played(sounds.sIce));
    } else {
      EXPECT_LT(p.pHealth[2], 10000);
      EXPECT_EQ(p.pFreezeFrame[2], 0);
    }
    // The value is the shooter's number, person 1, not a yes or no.
    EXPECT_EQ(p.pAnger[2], 1) << "the victim knows who shot";
    EXPECT_EQ(p.pHealth[1], 10000) << "never the shooter";
  }
}

TEST_F(ProjectilesTest, AFrozenPersonThawsAtTheNextBlow) {
  Person(1, 100);
  Person(2, 260);
  players.pAnimFrame[2] = 7;
  Shoot(kShotLaser, kShotIce, 0.25, 6);
  // Stops here if the ice missed, since the check for 0 below would otherwise pass without any
  // thaw.
  ASSERT_EQ(players.pFreezeFrame[2], 7);
  // The freezing played the same sound, so it has to be forgotten before the thaw can be heard.
  played.clear();
  ImpactChecks(1, 2);
  EXPECT_EQ(players.pFreezeFrame[2], 0);
  EXPECT_TRUE(Played(sounds.sIce));
}

TEST_F(ProjectilesTest, BeamsGrowToTheirCapOrTheSceneEdgeAndShrinkAwayWhenReleased) {
  struct Case {
    int kind;
    double scale, most;  // longest length while fed
  };
  // The laser is stopped by the scene edge: from x 100 to 1300, which is 100 past the arena's
  // width of 1200, less 7, makes 1193. The flame and the web stop at their own caps of 200 and
  // 600, well inside the scene.
  const Case cases[] = {
      {kShotLaser, 0.25, 1300 - 100 - 7}, {kShotFlame, 1, 200}, {kShotWeb, 1, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SetUp();
    Person(1, 100);
    double longest = 0;
    for (int t = 0; t < 40; ++t) {
      CreateBullet(1, c.kind, 0, c.scale, 100, kHand, kGround + 1, 90, 1);
      BulletCycle();
      longest = std::max(longest, bullets.bulletLength[Row(bullets.bulletRotor)]);
    }
    EXPECT_NEAR(longest, c.most, 1);
    // Nothing is fed from here on, so each cycle works on a released beam. The slot is kept by
    // number to follow this one shot to its end.
    const int s = bullets.bulletRotor;
    int ticks = 0;
    while (bullets.bulletState[Row(s)] != kShotFree && ticks < 30) {
      BulletCycle();
      ++ticks;
    }
    EXPECT_LT(ticks, 12) << "released, it slides on and shrinks to nothing";
  }
}

TEST_F(ProjectilesTest, ABulletThatHitsNothingIsNeverDrawn) {
  Person(1, 100);
  CreateBullet(1, kShotBullet, 0, 0.25, 100, kHand, kGround + 1, 90, 1);
  const int s = bullets.bulletRotor;
  // A single tick carries the bullet through its whole flight, so there is no moment at which it
  // could be shown.
  BulletCycle();
  EXPECT_EQ(bullets.bulletState[Row(s)], kShotFree);
  EXPECT_FALSE(bullets.bulletSprite[Row(s)]->visible);
}

TEST_F(ProjectilesTest, ARefreshedArrowKeepsItsSlotOnTheBowUntilLetGo) {
  Person(1, 100);
  for (int t = 0; t < 5; ++t) {
    CreateBullet(1, kShotArrow, 0, 0.6, 100 + t, kHand, kGround + 1, 90, 1);
    BulletCycle();
    // A refresh must reuse the slot; taking a new one would move the rotor on to 2 at the second
    // tick.
    EXPECT_EQ(bullets.bulletRotor, 1);
    EXPECT_DOUBLE_EQ(bullets.bulletX[1], 100 + t) << "held on the bow";
  }
  BulletCycle();
  // The last refresh left it at 104, so it covers more than 26 in its first free tick.
  EXPECT_GT(bullets.bulletX[1], 130) << "let go, it flies";
}

TEST_F(ProjectilesTest, ARocketBurstsInTheAirAtABodyAndOnTheFloorAtTheFloor) {
  Person(1, 100);
  Person(2, 260);
  Shoot(kShotRocket, 0, 0.4);
  EXPECT_EQ(explosions.exType[Row(explosions.exRotor)], kStyleAirFire);

  SetUp();
  Person(1, 100);
  Shoot(kShotRocket, 0, 0.4, 1, 150);  // aimed at the floor
  // The rotor must have left 0 before it can serve as the row of a burst.
  ASSERT_GT(explosions.exRotor, 0);
  EXPECT_EQ(explosions.exType[Row(explosions.exRotor)], kStyleFire);
  EXPECT_DOUBLE_EQ(explosions.exY[Row(explosions.exRotor)], kGround + 1);
}

TEST_F(ProjectilesTest, TwoBeamsMeetingTipToTipStopEachOtherWithARicochet) {
  Person(1, 100);
  Person(2, 700);
  // Both beams are fed on every tick, since one left unfed would shrink back instead of meeting
  // the other. The hands are 600 apart, so lengths adding up to more than 600 would mean the beams
  // had crossed.
  for (int t = 0; t < 4; ++t) {
    CreateBullet(1, kShotLaser, 0, 0.25, 100, kHand, kGround + 1, 90, 1);
    CreateBullet(2, kShotLaser, 0, 0.25, 700, kHand, kGround + 1, 270, 1);
    BulletCycle();
  }
  EXPECT_TRUE(Played(sounds.sRicochet[1]) || Played(sounds.sRicochet[2]));
  EXPECT_GT(bullets.bulletImpactTim[1] + bullets.bulletImpactTim[2], 0);
  EXPECT_LE(bullets.bulletLength[1] + bullets.bulletLength[2], 600) << "each cut where they met";
}

// Shots fired every way from all over the floor: each ends by itself, and none is ever seen
// beyond the scene's edges.
TEST_F(ProjectilesTest, NoShotLeavesTheSceneWithoutEnding) {
  SeedRandom(77);
  const int kinds[] = {kShotBullet, kShotLaser, kShotWeb,    kShotLightning,
                       kShotFlame,  kShotArrow, kShotRocket, kShotStar};
  Person(1, 100);
  for (int shot = 0; shot < 300; ++shot) {
    const int kind = kinds[shot % 8];
    const double x = Rnd(0, 1200), y = Rnd(150, 300), angle = Rnd(0, 359);
    const int fed = Rnd(1, 20);
    int ticks = 0;
    // Works out the slot the next shot will take before it is fired: one past the rotor, going
    // back to 1 after the last slot.
    const int s = bullets.bulletRotor % kBulletSlots + 1;
    for (; ticks < 500; ++ticks) {
      if (ticks < fed) CreateBullet(1, kind, 0, 0.5, x, y, kGround + 1, angle, 1);
      BulletCycle();
      const auto i = Row(s);
      if (bullets.bulletState[i] == kShotFree) break;
      double tipX = bullets.bulletX[i], tipY = bullets.bulletY[i];
      // A beam's position is its near end, so the far end is found by going its length along its
      // angle: from x 100 at angle 90 with length 200 the tip is at 300.
      if (BeamShot(kind)) {
        tipX += AdvanceX(bullets.bulletAngle[i], bullets.bulletLength[i]);
        tipY += AdvanceY(bullets.bulletAngle[i], bullets.bulletLength[i]);
      }
      ASSERT_GE(tipX, -150) << "kind " << kind << " shot " << shot;
      ASSERT_LE(tipX, 1350) << "kind " << kind << " shot " << shot;
      if (kind != kShotArrow) {
        ASSERT_GE(tipY, -150) << "kind " << kind << " shot " << shot;
      }
      ASSERT_LE(tipY, 550) << "kind " << kind << " shot " << shot;
    }
    // Feeding stops after 20 ticks at the latest, which leaves a released shot at least 480 ticks
    // to end.
    ASSERT_LT(ticks, 500) << "kind " << kind << " shot " << shot << " never ended";
  }
}

}  // namespace
}  // namespace hallowmere_test
