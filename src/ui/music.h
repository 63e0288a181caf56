// What lasts: the four themes with their fades, the ambience of the location shown, and the
// scene loops of fire and ringing phones whose loudness follows the scene.
#pragma once

#include "platform/sound.h"

namespace platform {
class Clip;
}

inline constexpr int kThemeCount = 4;   // themes 1-4; 0 is silence
inline constexpr int kTitleTheme = 1;   // the menus' theme
inline constexpr int kAtmosCount = 16;  // ambiences 1-16; 0 is none

struct MusicState {
  platform::sound::Channel chTheme = platform::sound::kNoChannel;
  int chThemePlaying = 0;  // the theme that plays, 0 none
  double chThemeVol = 1;   // its volume, 0 to 1
  int chThemeChange = 0;   // the theme wanted now

  int arenaAtmos = 1;  // the ambience of the scene shown, 0 none
  platform::sound::Channel chAtmos = platform::sound::kNoChannel;
  double atmosVol = 0.1;     // its volume now
  double atmosTarget = 0.5;  // the volume it moves toward

  double arenaFire = 0;  // fire loudness gathered during this tick for the next
  platform::sound::Channel chFire = platform::sound::kNoChannel;
  double phoneVol = 0;  // loudest ringing phone of this tick, for the next
  platform::sound::Channel chPhone = platform::sound::kNoChannel;
  platform::sound::Channel chAlarm = platform::sound::kNoChannel;  // no warrant ever sounds it

  // The game scene's blackout layer (null while there is none): its opacity quietens the scene.
  // Held here until the scene's own state keeps it.
  platform::Clip* gBlackout = nullptr;
};

inline MusicState music;

// Replaces whatever theme plays: theme 0-4 (0 silence) at volume. Every caller starts at 0 ms,
// so start is taken as the loop's beginning.
void PlayTheme(int theme, int start, double volume);
// Sets the theme's volume at once (only stored while no theme channel exists).
void ChangeMusicVol(double volume);
// The menus' music: the title theme from its start unless it plays already, at the music
// option's volume.
void PlayTitleTheme();
// One step of the music on the game scene and the editor: fades toward the theme of the side
// that holds or challenges the location, through silence when it changes.
void ManageMusic();
// The application goes to the background / comes back.
void StopSounds();
void RestoreSounds();
// Starts an ambience (0 none) from silence and, on the game scene, the scene loops at 0.
void LoadAtmos(int ambience);
// One step of the ambience and of the scene loops.
void ManageAtmos();
// The theme of a side: 2 independent, 3 Hero, 4 Villain; any other team counts as independent.
int ThemeOfTeam(double team);
