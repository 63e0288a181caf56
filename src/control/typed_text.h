// What the keyboard typed while the text input was on, kept for the one reader (the editor's
// name box) until it takes it.
#pragma once

#include <string>

struct TypedText {
  std::string cTyped;  // UTF-8 text typed since the reader last took it
  int cErase = 0;      // Backspace presses since then
};

inline TypedText typing;
