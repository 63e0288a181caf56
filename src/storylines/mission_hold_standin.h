// Stand-in for the storylines' mission rule on who must stay put, until the missions exist.
#pragma once

// 1 when the running mission needs the character to stay where it is: the target of mission
// types 6 to 9, 12 and 18, the client of type 12, and the client of type 17 once it waits at the
// meeting place; else 0.
int StayForMission(int char_);
