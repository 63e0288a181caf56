// Stand-in for what the war's elimination dialogue and the conversation engine will hold: the
// signed line variant of a running war promo, the pick of that variant, and the casting of a
// third role. Meanwhile no variant is picked (0) and the third role is only remembered.
#pragma once

struct WarDialogue {
  int promoThread = 0;  // the running war promo's line variant; negative: the villain side speaks
  int thirdActor = 0;   // scene person cast in role 3 of the running promo, 0 none
};
static_assert(sizeof(WarDialogue) < 1 << 20, "reset on the stack: keep it small");

inline WarDialogue warDialogue;

// The line variant of an elimination promo (1010, 1011) between winner and loser: 0 for now.
int GetEliminationContext(int winner, int loser);
// Puts the scene person into a role of the running promo; only role 3 is kept here.
void AddActor(int role, int person);
