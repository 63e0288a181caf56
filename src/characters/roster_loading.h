// Reading Characters.txt at start-up (and again when the default roster is restored), and the
// completion that carries the start-up on.
#pragma once

#include <string>

void LoadDefaultChars();
// The completion: parses the text into the roster, then seeds, reads the stores, starts the poses.
void LoadedDefaultChars(const std::string& text);
