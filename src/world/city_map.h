// Who rules the city: the map overlay with one segment per location tinted by its ruler's team,
// with a marker on where the user is, and the border round the game scene.
#pragma once

// Creates the map and its two markers (hidden) on the stage.
void LoadMap();
// Tints the segments and places the marker (on the map screen: on the journey's two ends).
void UpdateMap();
// Tints the border by the ruler of the location shown, alternating with the challenger's
// colour every 5 calls while the location is at war; black in a fight scene.
void UpdateScreenBorder();
