// The person input step and command resolution, once per sub-step of every present person.
#pragma once

// Keeps mind control consistent, ages the last sub-step's intents and lets exactly one source
// write fresh ones: the person's controller port for a human, the computer behaviour otherwise.
void GetInput(int person);
// A human's intents from controller port `port` (0 the keyboard or on-screen controls, 1..4
// game controllers).
void GamepadInput(int person, int port);
// The touch-screen control mode, which no setting selects: nothing.
void TouchInput(int person);
// The person's intents become actions (command_resolution.cpp).
void TranslateInput(int person);
