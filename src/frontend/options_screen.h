// The options screen: display fitting (or the window mode on desktops), game speed, music
// volume, population and gore, and the way to the controls screen. Leaving it for the title
// screen stores the options.
#pragma once

void SetUpOptions();
void OptionsScreen();
