// The controller calibration screen.
#pragma once

void SetUpCalibration();
void CalibrationScreen();
