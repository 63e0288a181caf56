// Starting a new story career for the user's character: a fresh character, the clock and the
// money of a first day, ties wiped but for its four links, the powered population thinned when
// it is too large, and every district given a fit ruler.
#pragma once

// Tries for a district's ruler before the career start picks one in roster order.
inline constexpr int kRulerDrawLimit = 20;

// Starts the career of gam.gamChar. The editor opens next and places the character.
void GenerateCareer();
