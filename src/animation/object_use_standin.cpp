#include "animation/object_use_standin.h"

#include "animation/animation_frame.h"
#include "bodies/condition_standin.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "objects/prop_handling.h"

void ObjectUseStates(int person) {
  const int a = players.pAnim[static_cast<size_t>(person)];
  if (!(a >= 130 && a <= 144)) return;
  TraceStep("ObjectUseStates", person);
  // Straining under a prop too heavy to hold: let it go, or the frame sends the person back.
  if (a == 140) DropWeapon(person, 9999);
  ChangeAnim(person, 0);
}
