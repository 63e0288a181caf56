#include "ui/pause_menu_standin.h"

// The menu cannot be opened yet: the scene never pauses.
void PauseProcess() {}
