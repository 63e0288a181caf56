// The roster browser and the fight-scene setup.
#pragma once

void SetUpEditSelect();
void EditSelectScreen();
void SetUpMatchSetup();
void MatchSetupScreen();
