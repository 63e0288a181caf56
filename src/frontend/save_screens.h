// The save, map, time-machine and commercial-break screens.
#pragma once

void SetUpSave();
void SaveScreen();
void SetUpMap();
void MapScreen();
void SetUpTimeMachine();
void TimeScreen();
void SetUpCommercialBreak();
void CommercialScreen();
