// Stand-in for the person input step and command resolution until control exists.
#pragma once

// A controller, the keyboard, the on-screen buttons or the computer writes the person's intents.
void GetInput(int person);
// The person's intents become actions.
void TranslateInput(int person);
