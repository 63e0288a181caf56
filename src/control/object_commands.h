// The object steps of command resolution: a person's pick-up, put-down, throw and set-fire
// requests become lifting, carrying, stacking, picking up, dropping, bagging, throwing and
// lighting, in this fixed order each sub-step, after the guard step.
#pragma once

// An item to lift, or an empty bend for a put-down or throw with nothing in hand.
void ItemPickUpCommand(int person);
// A prop to pick up low or snatch from high, or the own bag or its content.
void PropPickUpCommand(int person);
// Setting a carried item down (onto another when it stacks, mending a broken one) or throwing it
// from overhead.
void ItemPutDownCommand(int person);
// A carrier who stands or walks carries; one taken out of carrying lets the item go.
void CarryingUpkeep(int person);
// The receiver of a wall phone is hung up once its call gesture is over.
void WallPhoneHangUp(int person);
// Dropping, handing over, bagging, taking off a worn prop or stepping off a skateboard, throwing.
void PropDropCommand(int person);
// A set-fire request starts the lighting state.
void SetFireCommand(int person);
// A computer person with a flame may light what it meant to pick up.
void ComputerIgnition(int person);
