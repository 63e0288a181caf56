/*
 * Runs the theme music and the background loops through the shared music state. PlayTheme and
 * LoadAtmos replace channels and set their stored volumes; ManageMusic and ManageAtmos then move
 * those volumes a little per call and pass them to the channels. A theme change goes through
 * silence: ManageMusic fades the old theme to 0 and only then has PlayTheme start the wanted one.
 * Scene loops run muted until ManageAtmos gives them the loudness gathered since its last call.
 */
#include "ui/music.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "platform/display.h"
#include "platform/log.h"
#include "ui/menu_boxes.h"
#include "ui/sound_table.h"
#include "world/locations.h"

namespace {

namespace snd = platform::sound;

constexpr int kLoopForever = 99999;  // repeats of an ambience or scene loop
constexpr int kThemeRepeats = 999;
constexpr int kProfilePage = 21, kAllegianceBox = 5;  // the editor's box whose music jumps

constexpr std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// Numbers start at 1, so entry 0 is never returned. A number outside the list gives an empty name,
// which StartLoop turns into no channel.
SoundName Listed(const SoundList& list, int n) {
  if (n < 1 || Row(n) >= list.size()) return {};
  return list[Row(n)];
}

// Stops a loop's channel and forgets it.
void Drop(snd::Channel& channel) {
  if (channel != snd::kNoChannel) snd::StopChannel(channel);
  channel = snd::kNoChannel;
}

snd::Channel StartLoop(const SoundName& sound, double volume) {
  if (sound.empty()) return snd::kNoChannel;
  return snd::PlaySound(sound, kLoopForever, volume);
}

bool BlackoutShown() {
  return scr.screen == ScreenId::kGame && music.gBlackout && music.gBlackout->visible;
}

// Call only after BlackoutShown returned true: the layer pointer is not checked here.
double BlackoutOpacity() { return std::clamp(music.gBlackout->Alpha(), 0.0, 1.0); }

double TeamOf(double character) {
  const int c = ToWhole(character);
  if (c < 1 || Row(c) >= roster.charTeam.size()) return 0;
  return roster.charTeam[Row(c)];
}

// The theme the location's deciding side wants, and whether it is only the ruler's (played at
// half volume).
int PlaceTheme(bool& rulerOnly) {
  const int loc = gam.gamLocation;
  rulerOnly = true;
  if (loc < 0 || Row(loc) >= locations.mapThreat.size() || Row(loc) >= locations.mapBoss.size())
    return ThemeOfTeam(0);
  // A challenger outranks the ruler and keeps the theme at full volume.
  if (locations.mapThreat[Row(loc)] > 0) {
    rulerOnly = false;
    return ThemeOfTeam(TeamOf(locations.mapThreat[Row(loc)]));
  }
  return ThemeOfTeam(TeamOf(locations.mapBoss[Row(loc)]));
}

}  // namespace

int ThemeOfTeam(double team) {
  // Comparing with the unconverted value rejects fractions: 1 gives theme 3, while 1.5 falls back
  // to 2.
  const int t = ToWhole(team);
  // 2 + team names a theme only for the three sides; an unchecked team stays independent.
  return t >= 0 && t <= 2 && t == team ? 2 + t : 2;
}

void PlayTheme(int theme, int /*start*/, double volume) {
  platform::Log("Playing theme #" + std::to_string(theme));
  Drop(music.chTheme);
  if (theme > kThemeCount) {
    platform::LogError("PlayTheme: no theme " + std::to_string(theme) + "; the music stops");
    theme = 0;
  }
  if (theme > 0) {
    music.chTheme = snd::PlaySound(Listed(sounds.sTheme, theme), kThemeRepeats, volume);
    ChangeMusicVol(volume);
  }
  // A negative theme is stored as 0, so ManageMusic sees silence.
  music.chThemePlaying = std::max(theme, 0);
}

void ChangeMusicVol(double volume) {
  music.chThemeVol = volume;
  if (music.chTheme != snd::kNoChannel) snd::SetChannelVolume(music.chTheme, volume);
}

void PlayTitleTheme() {
  const double volume = opt.optMusicVol / 100.0;
  if (music.chThemePlaying == kTitleTheme)
    ChangeMusicVol(volume);
  else
    PlayTheme(kTitleTheme, 0, volume);
}

void ManageMusic() {
  // After silence nothing fades in from here; PlayTheme has to start a theme first.
  if (music.chThemePlaying == 0) return;
  double v = opt.optMusicVol / 100.0;
  if (scr.screen == ScreenId::kGame) {
    bool rulerOnly = true;
    music.chThemeChange = PlaceTheme(rulerOnly);
    if (rulerOnly) v /= 2;
  } else if (scr.screen == ScreenId::kEditor) {
    music.chThemeChange = 1;
  }
  // While another theme is wanted the target is silence, whatever the option says.
  if (music.chThemePlaying != music.chThemeChange) v = 0;
  // A twentieth of the gap, at least 0.01: a gap of 1 moves 0.05, a gap of 0.1 moves 0.01. Without
  // the minimum the fade would only creep toward 0 and the theme switch below would wait on it.
  double step = std::max(std::abs(v - music.chThemeVol) / 20, 0.01);
  if (scr.screenPage == kProfilePage && menu.foc == kAllegianceBox) step = 1;
  if (music.chThemeVol < v) {
    music.chThemeVol += step;
  } else if (music.chThemeVol > v) {
    music.chThemeVol -= step;
  }
  // The last step may overshoot, as from 0.005 to -0.005; clamping makes that exactly 0.
  music.chThemeVol = std::clamp(music.chThemeVol, 0.0, 1.0);
  // Stored, so under the layer the theme sinks from tick to tick.
  if (BlackoutShown()) music.chThemeVol *= 1 - BlackoutOpacity();
  ChangeMusicVol(music.chThemeVol);
  if (opt.optMusicVol > 0 && music.chThemeVol <= 0 && music.chThemePlaying != music.chThemeChange) {
    // The new theme starts at volume 0, and later calls fade it in.
    PlayTheme(music.chThemeChange, 0, music.chThemeVol);
  } else if (opt.optMusicVol <= 0 && music.chThemeVol <= 0) {
    Drop(music.chTheme);
    music.chThemePlaying = 0;
  }
}

// The theme and ambience numbers stay stored, because RestoreSounds reads them to restart both.
void StopSounds() {
  snd::StopAllSounds();
  music.chAlarm = snd::kNoChannel;
}

void RestoreSounds() {
  if (music.chThemePlaying > 0) PlayTheme(music.chThemePlaying, 0, music.chThemeVol);
  if (scr.screen == ScreenId::kGame) LoadAtmos(music.arenaAtmos);
}

void LoadAtmos(int ambience) {
  if (ambience > kAtmosCount) {
    platform::LogError("LoadAtmos: no ambience " + std::to_string(ambience) + "; none plays");
    ambience = 0;
  }
  if (ambience > 0) {
    music.arenaAtmos = ambience;
    Drop(music.chAtmos);
    music.chAtmos = StartLoop(Listed(sounds.sAtmos, ambience), 0);
    music.atmosVol = 0;
    music.atmosTarget = RndDec(0, 1);
  }
  if (scr.screen != ScreenId::kGame) return;
  music.arenaFire = 0;
  Drop(music.chFire);
  music.chFire = StartLoop(sounds.sFireLoop, 0);
  // The alarm belongs to warrants, and none is ever issued: it stays silent.
  music.phoneVol = 0;
  Drop(music.chPhone);
  music.chPhone = StartLoop(sounds.sPhone, 0);
}

void ManageAtmos() {
  if (music.arenaAtmos > 0) {
    // Only 0 and 1 pick a new target, so the ambience drifts rarely; the cap folds 500 into 499.
    const int r = std::min(ToWhole(RndDec(0, 500)), 499);
    if (r == 0) music.atmosTarget = RndDec(0, 1);
    if (r == 1) music.atmosTarget = RndDec(0.5, 1);
    constexpr int kCafe = 5;
    const double crowd = players.no_plays / 20.0;
    // Five players limit the target to 0.25; from twenty on there is no limit.
    if (music.arenaAtmos == kCafe && music.atmosTarget > crowd) music.atmosTarget = crowd;
    if (music.atmosVol < music.atmosTarget) {
      music.atmosVol += 0.0025;
    } else if (music.atmosVol > music.atmosTarget) {
      music.atmosVol -= 0.0025;
    }
    // A cap, not a repeated multiplication as for the theme: opacity 0.8 holds the ambience at 0.2
    // or below.
    if (BlackoutShown()) music.atmosVol = std::min(music.atmosVol, 1 - BlackoutOpacity());
    if (music.chAtmos != snd::kNoChannel) snd::SetChannelVolume(music.chAtmos, music.atmosVol);
  }
  music.arenaFire = std::min(music.arenaFire, 1.0);
  if (music.chFire != snd::kNoChannel) snd::SetChannelVolume(music.chFire, music.arenaFire);
  // Cleared once used, so a fire must report its loudness again before the next call or it falls
  // silent.
  music.arenaFire = 0;
  music.phoneVol = std::min(music.phoneVol, 1.0);
  if (music.chPhone != snd::kNoChannel) snd::SetChannelVolume(music.chPhone, music.phoneVol);
  music.phoneVol = 0;
}
