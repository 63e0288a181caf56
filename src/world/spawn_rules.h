// Where characters, items and props appear: the location drawn for someone sent somewhere at
// random, and the point inside a location by that location's own rules.
#pragma once

// What GetSpawnCords places.
inline constexpr int kSpawnCharacter = 0;  // a roster row
inline constexpr int kSpawnItem = 1;       // an item stock row
inline constexpr int kSpawnProp = 2;       // a prop stock row

// A location for character char_: up to 100 draws among 1-40, each of which its ties, home,
// injuries and the Rooftop may replace, refused when the place is full, small, the Elevator, the
// Hospital for the healthy, the Bedroom for those the user does not like, ruled by another team
// or out of play. The 100th draw stands when all are refused. Never the Afterlife: a living
// character sent there would never come back. char_ 0 (an object) is RandomLocation(0).
int RandomLocationFor(int char_);

// Every location counts as outdoors.
int Outside(int area);

// Writes a spawn point in location `area` for row cyc of kind `entity` (a character's charX and
// charY, an item's or prop's stock point). Characters may start off the floor's ends and front
// and walk in, except the user's, who always starts on the floor.
void GetSpawnCords(int cyc, int entity, int area);
