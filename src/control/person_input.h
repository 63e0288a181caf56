// The person input step and command resolution, once per sub-step of every present person.
#pragma once

// A controller, the keyboard, the on-screen buttons or the computer writes the person's intents.
void GetInput(int person);
// The person's intents become actions.
void TranslateInput(int person);
