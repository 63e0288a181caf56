// Themes: one plays at a time on the theme channel.
#pragma once

struct MusicState {
  int chThemePlaying = 0;  // the theme that plays, 0 none
  double chThemeVol = 1;   // its volume, 0 to 1
};

inline MusicState music;

// Replaces whatever theme plays: theme 0-4 from `start` milliseconds at `volume` (0 to 1).
void PlayTheme(int theme, int start, double volume);
