// Older name of the scene's state; include world/arena.h instead.
#pragma once

#include "world/arena.h"
