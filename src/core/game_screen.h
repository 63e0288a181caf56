// The Game screen (50): the scene of one location with the people present, built by its set-up
// step and driven by its per-tick handler in a fixed order of steps.
#pragma once

#include <array>

namespace platform {
class Clip;
}

// Effect ring slots by the effects option: explosions from 1, spurts from 2, pools from 3.
inline constexpr int kExplosionSlots = 6, kSpurtSlots = 30, kPoolSlots = 10;
inline constexpr int kControlColour = 5614335;  // the "Control" tag over the user's person
inline constexpr double kFadeStep = 0.01;       // blackout opacity per tick

struct GameScene {
  int oldFoc = 1;                       // the pause menu's focus to come back to
  platform::Clip* menuArrow = nullptr;  // the back arrow, transparent until the pause menu shows it
};
static_assert(sizeof(GameScene) < 1 << 20, "reset on the stack: keep it small");

inline GameScene gameScene;

// Builds the scene of gam.gamLocation, runs one untimed step and installs GameScreen.
void SetUpGame();
// One tick of the scene.
void GameScreen();

// The people present: roster order, while fewer than optPopulation / 5 have joined; the user's
// character always; everyone at the location in a fight scene. Sets no_plays and pChar.
void ChoosePeoplePresent();
// True when the user's side has lost this tick, so the screen fades to black.
bool UserSideLost();
