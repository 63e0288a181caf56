// Stand-in for the witnesses of what a person does to an item or a prop until perception of
// objects exists: nobody reacts yet.
#pragma once

// Witnesses of what the person did to item `code` (1-99) or prop code - 100, in sight, may react.
void AlertToItem(int person, int other, int code);
