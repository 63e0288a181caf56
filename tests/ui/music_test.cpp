/*
 * Steps the theme music and the ambience one tick at a time and checks the volumes and numbers
 * they keep in the shared music state. PlayTheme starts a theme at a given volume; each
 * ManageMusic call then picks the wanted theme from who holds and who challenges the location, and
 * moves the volume towards its target. A change of theme fades to silence before the swap.
 * LoadAtmos and ManageAtmos do the same work for the ambience, with volume steps of their own.
 */
#include "ui/music.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "platform/display.h"
#include "test_support.h"
#include "ui/menu_boxes.h"
#include "ui/sound_table.h"
#include "world/locations.h"

namespace {

constexpr int kLoc = 3, kRuler = 10, kChallenger = 11;

class MusicTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The ambience now and then draws a new random target, so a fixed seed keeps runs repeatable.
    SeedRandom(5);
    LoadSounds();
    scr.screen = ScreenId::kGame;
    gam.gamLocation = kLoc;
    locations.mapBoss[kLoc] = kRuler;
  }
  // Ticks until the test holds, at most limit; answers the ticks taken.
  template <class Done>
  int TicksUntil(Done done, int limit = 1000) {
    // Ticks before testing, so the answer is at least 1. A -1 at the limit fails both the equality
    // and the greater-than checks of the callers.
    for (int t = 1; t <= limit; ++t) {
      ManageMusic();
      if (done()) return t;
    }
    return -1;
  }

  platform::Clip layer;
};

// Teams 1 and 2 have themes 3 and 4; other values fall back to theme 2. A positive threat names a
// challenger, whose team then decides at full volume. A threat of zero or below leaves the choice
// to the ruler at half volume.
TEST_F(MusicTest, ThemeFollowsChallengerElseRulerAtHalf) {
  struct Case {
    double rulerTeam, threat, threatTeam;
    int theme;
    double target;
  } cases[] = {
      {1, 0, 0, 3, 0.5},             // a Hero rules, unchallenged
      {1, kChallenger, 2, 4, 1},     // challenged by a Villain
      {2, -kChallenger, 1, 4, 0.5},  // a settled challenge counts as none
      {0, 0, 0, 2, 0.5},
      {3, 0, 0, 2, 0.5},  // an unchecked team never names a missing theme
      {1, kChallenger, -1, 2, 1},
  };
  for (const Case& c : cases) {
    roster.charTeam[kRuler] = c.rulerTeam;
    roster.charTeam[kChallenger] = c.threatTeam;
    locations.mapThreat[kLoc] = c.threat;
    PlayTheme(c.theme, 0, c.target);  // already the right theme: it only swings round the target
    for (int t = 0; t < 100; ++t) ManageMusic();
    EXPECT_EQ(music.chThemeChange, c.theme) << c.rulerTeam << " " << c.threat;
    EXPECT_EQ(music.chThemePlaying, c.theme);
    EXPECT_NEAR(music.chThemeVol, c.target, 0.0101);
  }
}

TEST_F(MusicTest, ACrossfadeGoesThroughSilenceIn52TicksEachWay) {
  roster.charTeam[kChallenger] = 1;
  locations.mapThreat[kLoc] = kChallenger;
  PlayTheme(2, 0, 1);
  // The new theme takes over only once the old one has sunk to 0, which the next check confirms.
  EXPECT_EQ(TicksUntil([] { return music.chThemePlaying == 3; }), 52);
  EXPECT_EQ(music.chThemeVol, 0);
  EXPECT_EQ(TicksUntil([] { return music.chThemeVol >= 1; }), 52);
}

TEST_F(MusicTest, NearTheTargetTheVolumeSwingsAcrossIt) {
  roster.charTeam[kRuler] = 1;  // ruler only: target 0.5
  PlayTheme(3, 0, 0);
  // Lets the volume reach its target first, so the ten ticks below measure only the swing around
  // it. That swing is why other tests allow 0.0101.
  for (int t = 0; t < 200; ++t) ManageMusic();
  double low = 1, high = 0;
  for (int t = 0; t < 10; ++t) {
    ManageMusic();
    low = std::min(low, music.chThemeVol);
    high = std::max(high, music.chThemeVol);
  }
  EXPECT_NEAR(high - low, 0.01, 1e-9);
  EXPECT_LT(low, 0.5);
  EXPECT_GT(high, 0.5);
}

TEST_F(MusicTest, TheBlackoutSinksTheStoredVolume) {
  roster.charTeam[kRuler] = 1;
  PlayTheme(3, 0, 0.5);
  music.gBlackout = &layer;
  layer.SetAlpha(0.5);
  for (int t = 0; t < 300; ++t) ManageMusic();
  EXPECT_NEAR(music.chThemeVol, 0.024, 0.002);
  // The layer's alpha stays at 0.5, so hiding it is enough to lift the blackout. The volume then
  // climbs back to the target it had sunk from.
  layer.visible = false;  // the menu closes
  for (int t = 0; t < 300; ++t) ManageMusic();
  EXPECT_NEAR(music.chThemeVol, 0.5, 0.0101);
}

TEST_F(MusicTest, MusicOffFadesOutThenStops) {
  opt.optMusicVol = 0;
  roster.charTeam[kRuler] = 1;
  PlayTheme(3, 0, 0.5);
  // More than one tick means a fade and not a cut, and it also rules out the -1 of a timeout.
  EXPECT_GT(TicksUntil([] { return music.chThemePlaying == 0; }), 1);
  opt.optMusicVol = 100;
  ManageMusic();  // idle until a theme is played again
  EXPECT_EQ(music.chThemePlaying, 0);
}

// On page 21, focus 5 lifts the volume from 0.2 to 1 in a single tick, while focus 4 moves it only
// to 0.24.
TEST_F(MusicTest, TheAllegianceBoxJumpsInOneTick) {
  scr.screen = ScreenId::kEditor;
  scr.screenPage = 21;
  menu.foc = 5;
  PlayTheme(1, 0, 0.2);
  ManageMusic();
  EXPECT_EQ(music.chThemeVol, 1);
  menu.foc = 4;
  PlayTheme(1, 0, 0.2);
  ManageMusic();
  EXPECT_NEAR(music.chThemeVol, 0.24, 1e-12);
}

TEST_F(MusicTest, RestoreStartsTheThemeAgainAtItsVolume) {
  PlayTheme(4, 0, 0.35);
  StopSounds();
  // Put back by hand so that the restore has a theme to start, whatever StopSounds left there.
  music.chThemePlaying = 4;
  RestoreSounds();
  EXPECT_EQ(music.chThemePlaying, 4);
  EXPECT_DOUBLE_EQ(music.chThemeVol, 0.35);
  EXPECT_EQ(music.chAtmos, platform::sound::kNoChannel) << "no mixer: nothing starts";
}

TEST_F(MusicTest, AmbienceStartsSilentAndRisesByItsStep) {
  LoadAtmos(2);
  EXPECT_EQ(music.arenaAtmos, 2);
  EXPECT_EQ(music.atmosVol, 0);
  music.atmosTarget = 0.9;
  for (int t = 1; t <= 40; ++t) {
    ManageAtmos();
    if (music.atmosTarget < 0.5) break;  // a rare new target
    // Forty steps of 0.0025 reach only 0.1, far below the target of 0.9, so the climb is a
    // straight line throughout.
    EXPECT_NEAR(music.atmosVol, 0.0025 * t, 1e-9);
  }
}

TEST_F(MusicTest, TheCafeCrowdCapsItsAmbience) {
  LoadAtmos(5);
  players.no_plays = 4;
  music.atmosTarget = 0.9;
  // Uncapped, 400 steps of 0.0025 would be enough to reach 0.9. The limits below allow one step
  // either side of 0.2.
  for (int t = 0; t < 400; ++t) ManageAtmos();
  EXPECT_LE(music.atmosVol, 0.2 + 0.0025 + 1e-9);
  EXPECT_GE(music.atmosVol, 0.2 - 0.0025 - 1e-9);
}

TEST_F(MusicTest, AnAmbienceOutsideTheTableStartsNothing) {
  LoadAtmos(3);
  // A successful load sets the volume to 0, so a surviving 0.4 shows that the bad number was
  // turned away before anything changed.
  music.atmosVol = 0.4;
  for (int bad : {0, 17}) {
    LoadAtmos(bad);
    EXPECT_EQ(music.arenaAtmos, 3) << bad;
    EXPECT_EQ(music.atmosVol, 0.4);
  }
}

// The gathered volumes return to 0 once the tick has used them, so a source that falls silent does
// not linger.
TEST_F(MusicTest, SceneLoopsUseWhatTheLastTickGathered) {
  LoadAtmos(0);
  music.arenaFire = 1.6;
  music.phoneVol = 0.3;
  ManageAtmos();
  EXPECT_EQ(music.arenaFire, 0);
  EXPECT_EQ(music.phoneVol, 0);
}

}  // namespace
