// Writing a scene person back to its character when the scene ends, and sending a departing
// or dead character other than the user's elsewhere.
#pragma once

// Writes person 1..no_plays back to its roster row. Run after the scene's items and props went
// back to their stocks.
void PreservePlayer(int person);
