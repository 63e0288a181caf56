// The screens around the title menu's options: the controls screen (the guide to the controls
// of the device in use, the controller options and the way into calibration, or the size of the
// on-screen buttons) and the cross-promotion screen shown between the loader and the title menu
// once per offer the online notice names. The calibration screen is control/calibration_screen.h.
#pragma once

#include <string>

void SetUpControls();
void ControlsScreen();

void SetUpCrossover();
void CrossoverScreen();

// The link box 1 of the cross-promotion screen opens for an offer (1 to 8 a product's store
// page, 10 and 12 the announcement page, 11 the microblog, anything else the home page).
std::string CrossoverLink(int offer);
