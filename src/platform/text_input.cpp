#include "platform/text_input.h"

#include <SDL.h>

namespace platform {
namespace {
bool g_active = false;
}

// Our own flag is the truth: desktop SDL turns text input on by itself when video starts.
void BeginTextInput() {
  g_active = true;
  SDL_StartTextInput();
}

void EndTextInput() {
  g_active = false;
  SDL_StopTextInput();
}

bool IsTextInputActive() { return g_active; }

}  // namespace platform
