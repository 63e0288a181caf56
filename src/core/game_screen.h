// The Game screen (50): its set-up step and per-tick handler.
#pragma once

void SetUpGame();
void GameScreen();
