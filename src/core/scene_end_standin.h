// Stand-in for the game scene's end until it exists: everything the scene made goes and the
// title screen follows.
#pragma once

void EndScene();
