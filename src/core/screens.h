// Screens: one set-up step and one per-tick handler each; the redirect runs the set-up that
// `scr.screen` names. Exactly one per-tick handler is installed between two redirects.
#pragma once

#include <string>

using TickHandler = void (*)();

// Makes `handler` the per-tick handler (a set-up step's last act; the loader's too).
void InstallTickHandler(TickHandler handler);
TickHandler CurrentTickHandler();
// Runs the installed per-tick handler once; the platform's tick calls this.
void ScreenTick();
// Runs the set-up step of the screen `scr.screen` names ("Redirect"). A value outside the
// table goes to the title screen with a log line.
void Redirect();
// The label the redirect knows a screen by ("Titles", "Game", ...); "" for a value not in the table.
std::string ScreenLabel(int screenId);
