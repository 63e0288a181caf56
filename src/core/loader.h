// The loader: background, meter frame and meter bar, ticked until the pose library is in.
#pragma once

#include <string>

// Places the loader's drawables and installs LoaderScreen (start-up's last step).
void ShowLoader();
// The loader's per-tick handler.
void LoaderScreen();
// Why loading stopped, while the loader is still showing it; empty otherwise.
std::string LoadingStoppedProblem();
