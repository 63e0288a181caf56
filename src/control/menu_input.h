// What the menus and the person input step read of the controller ports: ButtonBrowse,
// ButtonPressed, ReconcileDirectionInput and MapKeysToGamepad live with the controllers.
#pragma once

#include "control/gamepads.h"
