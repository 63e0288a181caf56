// The computer behaviour: how every person that no human drives chooses whom to look at and
// fight, which plan to follow, where to walk, when to strike, gesture or doze, and when a
// departing person leaves the scene. It keeps no state of its own: it works on the person's
// focus, anger, agenda and intent fields, which other parts of the game write too.
#pragma once

// One sub-step of a computer-driven person's thinking: writes its intents for command
// resolution to carry out in the same sub-step.
void AI(int person);
// The present person the person would act on, scored from the point (checkX, checkY): nearest
// first, those behind, down or dead counted farther; with `enemy` above 0 friends and team-mates
// (not its anger) too. 0 when nobody else is present.
int NearestOpponent(int person, double checkX, double checkY, int enemy);

// Parts of AI with no entry point of their own, in separate files.
// The combat decision: strike, grapple, guard or power intents toward the focus.
void ComputerCombat(int person);
// Gestures, dozing off and the habits of some powers.
void IdleActions(int person);

// The person's relationship toward other in the identity other wears; 0 for no person.
int RelationshipToward(int person, int other);
