// The native one-line text input the game opens for typing names. While it is on, typed text
// arrives as TextInput events and Backspace as a KeyDown "Backspace" (repeating while held).
#pragma once

namespace platform {

void BeginTextInput();
void EndTextInput();
bool IsTextInputActive();

}  // namespace platform
