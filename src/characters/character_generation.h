// Making random characters from the roster's own rows.
#pragma once

// Generates the whole row `char_` (0-160) from donors among rows 1-160.
void GenerateCharacter(int char_);
