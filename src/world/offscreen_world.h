// The off-screen world: what the roster does between scenes.
#pragma once

// Moves the world on by one step at each story scene entry, before the scene is built: vacant
// rulers are replaced, rulers, challengers and the user's partner come to the location entered,
// a losing team may rally there and rivals may gang up on a dominant user, others wander, and
// condition, identities, ties and signature props drift; half of the dead leave the city.
void RelocateChars();

// One character's chance of a new tie with a random other: a friend or an enemy one time in
// 2000, a lover far more rarely; never with the user's character, never with itself.
void DriftRelationship(int char_);
