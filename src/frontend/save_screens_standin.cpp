#include "core/screen_state.h"
#include "frontend/save_screens.h"
#include "frontend/standin_screens.h"

// Stand-ins until the screens are built: the label and the way out.
// clang-format off
void SetUpSave() { StandInSetUp(ScreenId::kSave); }
void SaveScreen() { StandInTick(ScreenId::kSave); }
void SetUpMap() { StandInSetUp(ScreenId::kMap); }
void MapScreen() { StandInTick(ScreenId::kMap); }
void SetUpTimeMachine() { StandInSetUp(ScreenId::kTimeMachine); }
void TimeScreen() { StandInTick(ScreenId::kTimeMachine); }
void SetUpCommercialBreak() { StandInSetUp(ScreenId::kCommercialBreak); }
void CommercialScreen() { StandInTick(ScreenId::kCommercialBreak); }
// clang-format on
