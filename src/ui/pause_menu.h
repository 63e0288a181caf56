// The game scene's pause menu: the pause key, the menu key and the pause spot stop the scene
// under a half-dark overlay with four boxes (resume, controls legend, city map, leave).
#pragma once

// Centre of the pause spot at the bottom of the scene, and how far from it a press counts.
inline constexpr double kPauseSpotX = 300, kPauseSpotY = 370;  // design units
inline constexpr double kPauseSpotReachX = 30, kPauseSpotReachY = 20;

// Pages of the paused scene (screenPage).
inline constexpr int kPauseBoxes = 0, kPauseControls = 2, kPauseMap = 3;
inline constexpr int kPausedTickRate = 15;  // ticks per second while paused

// First step of every tick of the game scene, after keytim's count-down: starts and ends the
// pause and runs the pause menu's pages.
void PauseProcess();

// Shows the pause menu when gam.matchPaused is 1, hides it when 0.
void TogglePauseMenu();
