// Who rules the districts: drawing a ruler, giving every district one, and counting a team's
// territory.
#pragma once

// A ruler for a district: up to 100 draws of a character who is placed (location above 0), not
// dead, has powers, is of `team` when team is above 0, and rules no district yet. The first
// accepted draw, or the 100th draw when none was accepted: callers that need a fit ruler test
// for it themselves.
int AssignBoss(int team);

// Every district 1-40 a fresh ruler (any team one time in four, a Hero one in two, a Villain one
// in four), who is also its previous ruler. Challengers are left as they are.
void AssignBosses();

// Districts in play whose ruler is of `team` (0 counts those ruled by independents).
int CountTerritory(int team);

// Districts in play ruled by the character.
int BossTerritory(int char_);
