/*
 * Checks which sounds the game's events choose and how loud they are. Most tests set up person 1
 * through the globals, call a sound function and read what arrived in played, which Record fills
 * through effectSink in the order of the calls. Choices that depend on chance are repeated
 * thousands of times after a fixed seed and compared with the expected share. Two tests go past
 * the sink: one looks for the sound files on disk, the other sends an effect through the real
 * mixer.
 */
#include "ui/sound_effects.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "test_support.h"
#include "ui/music.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/camera.h"

namespace {

using Played = std::vector<std::pair<SoundName, double>>;
// Shared by all the tests, since Record is a free function without access to the fixture. It has
// to be cleared before each measurement.
Played played;

void Record(const SoundName& sound, double volume) { played.emplace_back(sound, volume); }

class SoundEffectsTest : public hallowmere_test::GameTest {
 protected:
  // One person stands at (300, 200), the middle of a 600 × 400 view with the camera at rest. Tests
  // of volume can then expect the value they passed in, without any distance fading.
  void SetUp() override {
    GameTest::SetUp();
    LoadSounds();
    played.clear();
    effectSink = Record;
    players.no_plays = 1;
    players.pChar[1] = 1;
    players.pX[1] = 300;  // at the listening point: no distance fading
    players.pY[1] = 200;
  }
  void TearDown() override { effectSink = nullptr; }

  platform::Clip layer;
};

// A quarter of the view, 150 across and 100 in depth, is free of fading. Beyond that the excess is
// divided: x = 950 is 650 away, and 650 - 150 = 500 gives 500/700. For (500, 350) the excess is 50
// both ways, and the result is 50/700, not 50/250.
TEST_F(SoundEffectsTest, AttenuationFadesWithDistanceInDesignUnits) {
  // A 600 × 400 view on a 1200 × 400 scene: divisors 700 across and 250 in depth.
  struct Case {
    double x, y, arenaW, expected;
    const char* what;
  } cases[] = {
      {0, 0, 1200, 0, "no place"},
      {300, 200, 1200, 0, "the listening point"},
      {449, 299, 1200, 0, "within a quarter view both ways"},
      {950, 200, 1200, 500.0 / 700, "650 to the side"},
      {300, 400, 1200, 100.0 / 250, "deep in the scene: the vertical rule"},
      {500, 350, 1200, 50.0 / 700, "a tie takes the horizontal rule"},
      {9000, 200, 1200, 0.9, "far away keeps a tenth"},
      {950, 200, 500, 0, "a scene narrower than the view does not fade"},
      {950, 200, 400, 0, "nor one whose divisor would be negative"},
  };
  for (const Case& c : cases) {
    // Set for each case, because the last two narrow the scene.
    arena.arenaWidth = c.arenaW;
    EXPECT_NEAR(SoundAttenuation(c.x, c.y), c.expected, 1e-12) << c.what;
  }
}

TEST_F(SoundEffectsTest, ListeningPointFollowsTheCamera) {
  // The listening point moves against the camera offset: 300 + 600 = 900. A sound at 250 is then
  // 650 to the left and fades as much as one 650 to the right.
  cam.camX = -600;  // the view shows 600..1200
  EXPECT_EQ(SoundAttenuation(900, 200), 0);
  EXPECT_NEAR(SoundAttenuation(250, 200), 500.0 / 700, 1e-12);
}

TEST_F(SoundEffectsTest, BlackoutSetsThePlacedAttenuation) {
  scr.screen = ScreenId::kGame;
  // The blackout counts only once the scene has ticked, which the last call below checks by going
  // back to 0.
  scr.gotim = 5;
  music.gBlackout = &layer;
  layer.SetAlpha(0.5);
  ProduceSound(sounds.sThud, 300, 200, 1);
  ProduceSound(sounds.sThud, 0, 0, 1);  // no place: never dimmed
  layer.SetAlpha(1);
  // Distance alone would leave a tenth of the volume. Under a full blackout nothing is left, yet
  // the sound still reaches the sink, with volume 0.
  ProduceSound(sounds.sThud, 9000, 200, 1);
  layer.visible = false;
  ProduceSound(sounds.sThud, 300, 200, 1);
  layer.visible = true;
  scr.gotim = 0;  // the scene's first tick
  ProduceSound(sounds.sThud, 300, 200, 1);
  // In call order: half blackout, no place, full blackout, hidden layer, first tick.
  const std::vector<double> expected = {0.5, 1, 0, 1, 1};
  ASSERT_EQ(played.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_DOUBLE_EQ(played[i].second, expected[i]);
}

TEST_F(SoundEffectsTest, VolumeIsPassedOnUnclampedAndNoSoundPlaysNothing) {
  ProduceSound(sounds.sThud, 0, 0, 1.2);
  ProduceSound("", 0, 0, 1);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_DOUBLE_EQ(played[0].second, 1.2);
}

// Gender 1 or a scale below 80 selects the female voices, so 79 and 80 test the edge. Both
// non-zero values of pDead used here silence the person.
TEST_F(SoundEffectsTest, VoiceSetFollowsGenderAndScale) {
  struct Case {
    double gender, scale;
    int dead;
    const char* expected;  // "" for silence
  } cases[] = {
      {0, 100, 0, "ChokeSound"}, {1, 100, 0, "FemChoke"}, {0, 79, 0, "FemChoke"},
      {0, 80, 0, "ChokeSound"},  {1, 100, 1, ""},         {0, 100, 2, ""},
  };
  for (const Case& c : cases) {
    // Each case expects exactly its own two sounds, or none, so those of the case before have to
    // go.
    played.clear();
    roster.charGender[1] = c.gender;
    players.pScale[1] = c.scale;
    players.pDead[1] = c.dead;
    ChokeVoice(1, 0.7);
    // The second argument picks the voice within the set, so 2 gives Death02 or FemDeath02.
    DeathVoice(1, 2, 0.7);
    if (*c.expected == 0) {
      EXPECT_TRUE(played.empty()) << "a dead person cries";
      continue;
    }
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].first, c.expected) << c.gender << " " << c.scale;
    EXPECT_EQ(played[1].first, c.gender == 1 || c.scale < 80 ? "FemDeath02" : "Death02");
    EXPECT_DOUBLE_EQ(played[0].second, 0.7);
  }
}

// The two ends have a chance of 1/8 each and the three middle sounds 1/4 each, which adds up to 1.
// Of 16000 draws that is 2000 and 4000, with 400 allowed either way.
TEST_F(SoundEffectsTest, PainEndsComeHalfAsOften) {
  SeedRandom(7);
  std::map<SoundName, int> seen;
  constexpr int kDraws = 16000;
  for (int i = 0; i < kDraws; ++i) PainSound(1, 1);
  for (const auto& [sound, volume] : played) ++seen[sound];
  // Checked before the lookups below, because indexing the map with an absent name would add it
  // with a count of 0.
  ASSERT_EQ(seen.size(), 5u);
  for (const char* end : {"Pain01", "Pain05"}) EXPECT_NEAR(seen[end], kDraws / 8, kDraws / 40);
  for (const char* mid : {"Pain02", "Pain03", "Pain04"})
    EXPECT_NEAR(seen[mid], kDraws / 4, kDraws / 40);
}

TEST_F(SoundEffectsTest, FootstepVolumesAndSounds) {
  SeedRandom(3);
  players.pControl[1] = 1;
  StepSound(1, 0.02);  // a human's step is never below 0.1
  players.pControl[1] = 0;
  StepSound(1, 0.02);  // a lone bystander always sounds, at half
  players.pPlatform[1] = 101;
  StepSound(1, 0.02);  // on an item: the item's knock at the volume given
  ASSERT_EQ(played.size(), 3u);
  EXPECT_DOUBLE_EQ(played[0].second, 0.1);
  // The floor comes before the halving: 0.02 is raised to 0.1 and then halved to 0.05. The other
  // order would give 0.1.
  EXPECT_DOUBLE_EQ(played[1].second, 0.05);
  EXPECT_EQ(played[2].first, "ItemSound");
  EXPECT_DOUBLE_EQ(played[2].second, 0.02);
  for (int i : {0, 1}) {
    // The names have equal length and padded numbers, so comparing them as text also orders them
    // by number.
    const SoundName& s = played[static_cast<std::size_t>(i)].first;
    EXPECT_TRUE(s >= "Step03" && s <= "Step06") << s;
  }
}

TEST_F(SoundEffectsTest, OneMetalShinStepsOnMetal) {
  // Only the left shin changes. One such shin is enough for all the steps to use the metal sounds.
  SetCostumeVariant(1, players.pCostume[1], kSlotLeftShin, 15);
  players.pControl[1] = 1;
  for (int i = 0; i < 20; ++i) StepSound(1, 1);
  for (const auto& [sound, volume] : played) EXPECT_TRUE(sound == "Step07" || sound == "Step08");
}

TEST_F(SoundEffectsTest, BystandersInACrowdStepSeldom) {
  SeedRandom(11);
  players.no_plays = 5;
  // All five stand at the listening point, so distance plays no part in who is heard.
  for (int n = 2; n <= 5; ++n) players.pX[static_cast<std::size_t>(n)] = 300;
  constexpr int kSteps = 8000;
  for (int i = 0; i < kSteps; ++i) StepSound(3, 1);  // a middle person: chance 1/4
  // A quarter of 8000 is 2000, with 200 allowed either way.
  EXPECT_NEAR(static_cast<double>(played.size()), kSteps / 4.0, kSteps / 40.0);
  // The inner assignment makes person 1 the user's and also serves as the index, so this sets
  // pFoc[1] to 3.
  players.pFoc[players.matchPlayer = 1] = 3;  // the user's person acts on it: every step
  played.clear();
  for (int i = 0; i < 50; ++i) StepSound(3, 1);
  EXPECT_EQ(played.size(), 50u);
}

TEST_F(SoundEffectsTest, AHumanOnACrutchKnocksItHalfTheTime) {
  SeedRandom(17);
  players.pControl[1] = 1;
  players.pHolding[1] = 1;
  sceneObjects.no_weaps = 1;
  // Items are numbered from 1 and slot 0 is filler, so pHolding 1 refers to the second entry.
  weaps.weapType = {0, 29};  // a crutch
  constexpr int kSteps = 4000;
  // Counts the sounds that are not footsteps over a fresh run of steps. It leaves played filled,
  // which the last check of the test uses.
  const auto knocks = [&] {
    played.clear();
    for (int i = 0; i < kSteps; ++i) StepSound(1, 1);
    int n = 0;
    for (const auto& [sound, volume] : played) {
      // Searching backwards from position 0 can only match at the start, so this tests for the
      // prefix "Step".
      if (sound.rfind("Step", 0) == 0) continue;
      EXPECT_EQ(sound, "GunImpact");  // the crutch type's sound
      EXPECT_GE(volume, 0);
      EXPECT_LT(volume, 1.0 / 6);
      ++n;
    }
    return n;
  };
  EXPECT_NEAR(knocks(), kSteps / 2.0, kSteps / 20.0);
  players.pAnim[1] = 200;  // not a basic state
  EXPECT_EQ(knocks(), 0);
  // Back to a basic state, so that the next count can be 0 only because of the item.
  players.pAnim[1] = 0;
  weaps.weapType = {0, 22};  // a cane is no crutch
  EXPECT_EQ(knocks(), 0);
  weaps.weapType = {0, 29};
  players.pControl[1] = 0;  // a lone bystander steps, but adds no knock
  EXPECT_EQ(knocks(), 0);
  // With no knocks counted, a full list means that a step sounded each time.
  EXPECT_EQ(played.size(), static_cast<std::size_t>(kSteps));
}

// Fire and blades both apply at first, but only the fire is heard beside the fall. The blades take
// over once the fire is removed, and a fall adds one material at most.
TEST_F(SoundEffectsTest, FallsAddTheFirstMaterialFound) {
  const int coz = players.pCostume[1];
  SetCostumeVariant(1, coz, kSlotBodyAccessoryA, 41);  // a body of fire
  SetCostumeVariant(1, coz, kSlotRightHand, 4);        // blade hands
  SetCostumeVariant(1, coz, kSlotLeftHand, 4);
  FallSound(1, 0);
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], std::make_pair(SoundName("FallEffect"), 0.0));
  EXPECT_EQ(played[1], std::make_pair(SoundName("IgniteSound"), 0.0));
  played.clear();
  SetCostumeVariant(1, coz, kSlotBodyAccessoryA, 0);
  // A negative value marks a soft fall and its size gives the volume, so -0.6 plays FallEffect at
  // 0.6. The material sound varies from half of that up to just below it. A positive 0.8 selects
  // HardFall instead.
  FallSound(1, -0.6);  // soft, and the hands' blade now
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], std::make_pair(SoundName("FallEffect"), 0.6));
  EXPECT_EQ(played[1].first, "BladeImpact");
  EXPECT_GE(played[1].second, 0.3);
  EXPECT_LT(played[1].second, 0.6);
  played.clear();
  FallSound(1, 0.8);
  EXPECT_EQ(played[0].first, "HardFall");
}

TEST_F(SoundEffectsTest, EverySoundOfTheTableIsInTheData) {
  const std::filesystem::path dir =
      std::filesystem::path(hallowmere_test::SourceDir()) / "data/sounds";
  const SoundTable& s = sounds;
  std::vector<SoundName> names = {s.sClick,    s.sThud,       s.sChoke,    s.sFemRelief,
                                  s.sCageStep, s.sSabreSwing, s.sAnnounce, s.sFireLoop,
                                  s.sPhone,    s.sAlarm};
  // The lists count from 1, so element 0 is skipped when the names are gathered. That needs at
  // least one element in each list.
  for (const SoundList* list :
       {&s.sStep, &s.sKiss, &s.sHighImpact, &s.sLowImpact, &s.sPain, &s.sFemPain, &s.sAgony,
        &s.sFemAgony, &s.sDeath, &s.sFemDeath, &s.sPedal, &s.sRicochet, &s.sGuitar, &s.sTyping,
        &s.sLaserImpact, &s.sTheme, &s.sAtmos})
    names.insert(names.end(), list->begin() + 1, list->end());
  for (const SoundName& name : names)  // either form the sound loader reads
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / (name + ".ogg")) ||
                std::filesystem::is_regular_file(dir / (name + ".wav")))
        << name;
}

TEST_F(SoundEffectsTest, AnEffectReachesTheMix) {
  // Without a sink the effect goes on to the mixer.
  effectSink = nullptr;
  ASSERT_TRUE(platform::sound::Start(true));
  platform::sound::SetSoundDir(hallowmere_test::SourceDir() + "/data/sounds");
  platform::sound::MixedPeakForTests();
  ProduceSound(sounds.sGunshot, 300, 200, 1);
  double peak = 0;
  // Polls every 10 ms and stops at the first reading above silence, so a working mixer ends the
  // wait early. Silence ends it after 200 rounds, about two seconds.
  for (int i = 0; i < 200 && peak == 0; ++i) {  // the mixer runs on its own thread
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto p = platform::sound::MixedPeakForTests();
    peak = std::max(p.left, p.right);
  }
  platform::sound::Stop();
  EXPECT_GT(peak, 0.1);
}

}  // namespace
