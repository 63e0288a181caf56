#include "storylines/war_dialogue_standin.h"

int GetEliminationContext(int, int) { return 0; }

void AddActor(int role, int person) {
  if (role == 3) warDialogue.thirdActor = person;
}
