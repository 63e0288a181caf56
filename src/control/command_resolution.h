// Command resolution: a person's intents become actions, in one fixed order of steps each
// sub-step, right after the person's input step. TranslateInput is declared with the input
// step in person_input.h, which the person tick includes.
#pragma once

#include "control/person_input.h"

// Gesture pose of a greeting from afar, and its length in ticks.
inline constexpr int kGreetingWavePose = 1040;
inline constexpr int kGreetingWaveTicks = 15;
