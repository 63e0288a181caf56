// The clock at the bottom of the game scene: the time, a running mission's countdown and its
// banner; in fight scenes on touch builds the pause spot's faint label.
#pragma once

#include <string>

// The game time as the clock shows it: hours unpadded, two-digit minutes ("9:05").
std::string ClockText(int hours, int minutes);
// A mission deadline in ticks as its countdown ("5:00" for 4500 ticks, 15 ticks a second).
std::string CountdownText(int ticks);
// Draws this tick's clock into text slot 1.
void DisplayClock();
