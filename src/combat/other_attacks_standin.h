// Stand-in for the flying attacks until they have scripts: FlyingAnims (combat/strike_scripts.h)
// ends a flying attack at once and leaves the person standing, so nobody is stuck in it.
#pragma once

#include "combat/strike_scripts.h"
