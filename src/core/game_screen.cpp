#include "core/game_screen.h"

#include "core/screen_state.h"
#include "frontend/standin_screens.h"

// Until the game scene is built the Game screen is a stand-in: its label, and back (go -1) to
// the title screen.
void SetUpGame() { StandInSetUp(ScreenId::kGame); }
void GameScreen() { StandInTick(ScreenId::kGame); }
