#include "core/screen_state.h"
#include "frontend/roster_screens.h"
#include "frontend/standin_screens.h"

// Stand-ins until the screens are built: the label and the way out.
// clang-format off
void SetUpEditSelect() { StandInSetUp(ScreenId::kEditSelect); }
void EditSelectScreen() { StandInTick(ScreenId::kEditSelect); }
void SetUpMatchSetup() { StandInSetUp(ScreenId::kMatchSetup); }
void MatchSetupScreen() { StandInTick(ScreenId::kMatchSetup); }
// clang-format on
