// The controller calibration screen: asks for the controls of the controller on port 1 one by
// one, page by page (the press itself is recorded where controller input arrives, by
// CalibrationCapture), lets a tap skip a control, and at the end gives the custom layout to port
// 1 and to every port holding a controller of the same name, and stores it.
#pragma once

void SetUpCalibration();
void CalibrationScreen();

// The last step of the calibration, the closing page's.
inline constexpr int kCalibrationClosingPage = 22;
