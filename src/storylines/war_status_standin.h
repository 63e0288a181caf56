// Stand-in for the storylines' war query until the storylines exist.
#pragma once

// A scene person at war with the person (the last present one in number order), 0 none. Asked
// only while a war is on at the location or in a fight scene.
int CombatStatus(int person);
