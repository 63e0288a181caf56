/*
 * Measures how much a blow hurts when the striker holds a prop or wears metal, burning or clawed
 * costume parts. The fixture opens the Bar scene with Record as the effect sink, so the sounds of
 * a blow collect in the shared list played. A test arms the striker, calls WeaponImpact or
 * MaterialImpact, then reads the victim's loss and the recorded sounds. Loss and sounds add up
 * from blow to blow, so table tests reset the game before each row.
 */
#include "objects/impact_hurts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "object_scene_support.h"
#include "objects/prop_types.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/stocks.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"

namespace hallowmere_test {
namespace {

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

constexpr int kBaseballBat = 13, kBomb = 28, kSkateboard = 62;
constexpr int kStriker = 1, kVictim = 2;

std::vector<std::pair<std::string, double>> played;
void Record(const SoundName& sound, double volume) { played.emplace_back(sound, volume); }
bool Played(const std::string& sound) {
  return std::any_of(played.begin(), played.end(), [&](const auto& s) { return s.first == sound; });
}

class ImpactHurtsTest : public GameTest {
 protected:
  // The list is cleared after the scene opens, so a sound made by the opening cannot count as part
  // of a blow. The fixed seed makes chance rolls repeat from run to run.
  void SetUp() override {
    GameTest::SetUp();
    OpenBarScene(Record);
    SeedRandom(3);
    played.clear();
    for (int p : {kStriker, kVictim}) {
      players.no_plays = 2;
      players.pChar[Row(p)] = p;
      players.pX[Row(p)] = 260 + 40 * p;  // in the middle of the view: no fading
      players.pY[Row(p)] = players.pGround[Row(p)] = 300;
      // Defence high enough that no head or injury roll changes the sums.
      players.pStat[Row(p)] = {0, 100, 150, 5000, 100};
    }
  }
  void TearDown() override { CloseBarScene(); }
  // A prop of the type in the striker's hand.
  static int Hold(int type) {
    // A hold has two sides that must agree: the prop names its holder and the person names the
    // prop.
    const int s = StockProp(type, 500, 300);
    weaps.weapHolder[Row(s)] = kStriker;
    players.pHolding[Row(kStriker)] = s;
    return s;
  }
  static double Lost() { return 10000 - players.pHealth[Row(kVictim)]; }
};

TEST_F(ImpactHurtsTest, AHeldPropHurtsByItsDamageOverTheLevel) {
  struct Case {
    const char* what;
    int type, wear, fire, anim, contact;
    double level, pain;
    const char* sound;  // "" none
    bool propSound;
  };
  // The pain column is after division by the level: the knife's 75 at level 2 means 150 for a full
  // blow. The two skateboard rows differ only in the striker's animation, and 1201 instead of 1001
  // turns no pain into 100.
  const Case cases[] = {
      {"a knife's half blow", kPropKnife, 0, 0, 1001, 1, 2, 75, "", true},
      {"a burning bat's full blow", kBaseballBat, 0, 100, 1001, 0, 1, 200, "IgniteSound", true},
      {"the laser sword always counts double", kPropLaserSword, 0, 0, 1001, 0, 1, 400,
       "LaserImpact", false},
      {"a skateboard underfoot in a standing strike", kSkateboard, 7, 0, 1001, 0, 1, 0, "", false},
      {"a skateboard underfoot in a crush", kSkateboard, 7, 0, 1201, 0, 1, 100, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp has to follow the reset, because the persons and the scene must be put back before the
    // next blow.
    ResetGameState();
    SetUp();
    const int prop = Hold(c.type);
    weaps.weapWear[Row(prop)] = c.wear;
    weaps.weapFire[Row(prop)] = c.fire;
    players.pAnim[Row(kStriker)] = c.anim;
    WeaponImpact(kStriker, kVictim, c.contact, c.level);
    EXPECT_EQ(Lost(), c.pain);
    EXPECT_EQ(-players.pHP[Row(kVictim)], c.pain);  // balance falls by the pain too
    EXPECT_EQ(Played(weapTypes.weapSound[Row(c.type)]), c.propSound);
    if (std::string(c.sound).size() > 0) {
      // Only the start of the name has to match, so numbered variants of a sound pass too.
      EXPECT_TRUE(std::any_of(played.begin(), played.end(),
                              [&](const auto& s) { return s.first.rfind(c.sound, 0) == 0; }));
    }
    if (c.propSound) {
      EXPECT_EQ(played.front().second, 1 / c.level);  // the prop's sound first, by the level
    }
  }
}

TEST_F(ImpactHurtsTest, NoHeldPropNoHurt) {
  WeaponImpact(kStriker, kVictim, 1, 1);
  EXPECT_EQ(Lost(), 0);
  EXPECT_TRUE(played.empty());
}

TEST_F(ImpactHurtsTest, AnExplosivePropBurstsOnlyWhileTheEffectsAreOn) {
  const int bomb = Hold(kBomb);
  players.pAnim[Row(kStriker)] = 1001;
  sceneObjects.no_explosions = 0;
  for (int blow = 0; blow < 60; ++blow) WeaponImpact(kStriker, kVictim, 0, 1);
  EXPECT_EQ(players.pHolding[Row(kStriker)], bomb) << "no effects: the bomb never bursts";
  sceneObjects.no_explosions = 6;
  int blows = 0;
  // How many blows the burst takes is left open. The cap of 200 ends the loop if it never comes,
  // and the check for an empty hand then fails.
  while (players.pHolding[Row(kStriker)] == bomb && blows < 200) {
    WeaponImpact(kStriker, kVictim, 0, 1);
    ++blows;
  }
  EXPECT_EQ(players.pHolding[Row(kStriker)], 0) << "the burst empties the hand";
  EXPECT_LT(weaps.weapY[Row(bomb)], 0) << "and takes the bomb out of play";
}

TEST_F(ImpactHurtsTest, CostumeMaterialsHurtByPowerWithTheirSounds) {
  struct Case {
    const char* what;
    int slot, variant;  // on the source's right hand
    double level, pain;
    std::vector<std::string> sounds;
  };
  // Here the level multiplies, where WeaponImpact divides: the metal fist gives 150 at level 1 and
  // 75 at 0.5.
  const Case cases[] = {
      {"a bare hand", kSlotRightHand, 1, 1, 0, {}},
      {"a metal fist", kSlotRightHand, 5, 1, 150, {"MetalShield"}},
      {"a metal fist at half", kSlotRightHand, 5, 0.5, 75, {"MetalShield"}},
      {"a burning glove", kSlotRightGlove, 4, 1, 150, {"IgniteSound"}},
      {"a clawed hand", kSlotRightHand, 4, 1, 150, {"BladeImpact", "StabImpact"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    SetUp();
    // The bare hand goes in first so the glove row has one under the glove; in the other rows the
    // next line overwrites it.
    roster.charLimb[Row(kStriker)][1][Row(kSlotRightHand)] = 1;
    roster.charLimb[Row(kStriker)][1][Row(c.slot)] = c.variant;
    MaterialImpact(kStriker, kVictim, 10, c.level);
    EXPECT_EQ(Lost(), c.pain);
    std::vector<std::string> heard;
    for (const auto& s : played) {
      heard.push_back(s.first);
      EXPECT_GE(s.second, c.level / 2);
      EXPECT_LT(s.second, c.level);
    }
    // Order and count matter too: the claws must sound the blade before the stab.
    EXPECT_EQ(heard, c.sounds);
  }
}

}  // namespace
}  // namespace hallowmere_test
