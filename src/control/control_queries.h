// Direction and action queries, the body-touch test and the end of a mind-control link.
#pragma once

#include <vector>

#include "bodies/player.h"  // kPlayerRows

// What a mind-control link took from the person it holds: its own ControlMode and port, so a
// second human's person goes back to that human and not to the computer when the link ends.
struct MindControlHandBack {
  std::vector<int> heldBy = std::vector<int>(kPlayerRows, 0);  // controller whose port it took
  std::vector<int> ownControl = std::vector<int>(kPlayerRows, 0);
  std::vector<int> ownGamepad = std::vector<int>(kPlayerRows, 0);
};
static_assert(sizeof(MindControlHandBack) < 1 << 20, "reset on the stack: keep it small");

inline MindControlHandBack mindHandBack;

// True while the human behind the person holds a direction on its port (port 0 for a person
// without one). On all fours, crawling or getting up a strike request cancels it.
bool DirPressed(int person);
// True while the person asks for any action: grapple, strike, run, pick-up, a guard it is not
// already holding, or (lying or crawling on a port) the gesture stick.
bool ActionPressed(int person);
// Where the point lies on the person's body, with `range` percent of its size as slack:
// 0 nowhere, 1 upper body, 2 lower body of an upright person, 3 anywhere on a grounded one.
int TouchingBody(int person, double x, double y, int range);

// Gives `victim` the port of a human `controller` for this sub-step, remembering the victim's
// own controls the first time.
void LendControllerPort(int controller, int victim);
// Ends the link of `controller` over `victim`.
void LoseMindControl(int controller, int victim);
// A person lent a controller's port drives itself again as before the loan, and the loan is
// forgotten; nothing for a person never lent one.
void ReturnLentPort(int victim);
