#include "control/calibration_screen.h"
#include "core/screen_state.h"
#include "frontend/standin_screens.h"

// Stand-ins until the screens are built: the label and the way out.
// clang-format off
void SetUpCalibration() { StandInSetUp(ScreenId::kCalibration); }
void CalibrationScreen() { StandInTick(ScreenId::kCalibration); }
// clang-format on
