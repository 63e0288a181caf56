// Stand-in for the scene's sound effects until they exist: plays a sound at a scene place.
#pragma once

#include <string>

void ProduceSound(const std::string& sound, double x, double volume);
