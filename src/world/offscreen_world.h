// The off-screen world: what the roster does between scenes.
#pragma once

// Moves the other characters about the city for the time that passed off screen (story mode).
void RelocateChars();
