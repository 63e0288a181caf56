// Stand-in for the storylines' change of a relationship until they exist: the quiet form the
// career start uses, with no reactions and no scene person touched.
#pragma once

// Both directions between a and b become `level`; at level 0 a's friend, lover and partner links
// are cleared if they name b, and b's if they name a (enemy links stay).
void ChangeRelationship(int a, int b, int level);
