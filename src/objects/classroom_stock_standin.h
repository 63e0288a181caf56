// Stand-in for the item stock's part of the Classroom's re-roll, until the item stock exists.
#pragma once

// Every item of the stock in the room: folding chairs take the seat colour; desks and computer
// desks become computer desks facing left or right with even odds.
void RefitClassroomStock(int room, double seatColour);
