// Stand-in for the storylines' choice of allies until the storylines exist.
#pragma once

// The nearest present, living team-mate of `person` (persons, not roster rows), 0 none.
// `exclude` is a person never chosen.
int FindAlly(int person, int exclude);
