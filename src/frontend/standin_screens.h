// Stand-ins for the front-end screens until each is built: the screen's label, centred, and the
// way out the screen table gives (the back key, or by itself for a transitional screen).
#pragma once

// The shared engine of every stand-in, driven by the screen table's row for `screenId`.
void StandInSetUp(int screenId);
void StandInTick(int screenId);

// One set-up step and one per-tick handler per screen; each real screen replaces its pair.
void SetUpFramer();
void FramerScreen();
void SetUpTitles();
void TitleScreen();
void SetUpOptions();
void OptionsScreen();
void SetUpCrossover();
void CrossoverScreen();
void SetUpCalibration();
void CalibrationScreen();
void SetUpControls();
void ControlsScreen();
void SetUpEditor();
void EditScreen();
void SetUpEditSelect();
void EditSelectScreen();
void SetUpMatchSetup();
void MatchSetupScreen();
void SetUpSave();
void SaveScreen();
void SetUpMap();
void MapScreen();
void SetUpTimeMachine();
void TimeScreen();
void SetUpCommercialBreak();
void CommercialScreen();
