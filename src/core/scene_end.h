// The end of a game scene: everything goes back to the roster and the stocks, the scene's
// drawables go, the outcome of `go` is applied and the next screen follows.
#pragma once

// The whole scene end, in the tick in which go became non-zero.
void EndScene();
// Takes everything the scene drew off the stage and forgets every pointer into it.
void RemoveSceneDrawables();

// The outcome of go alone, after the write-back and the removal: defeat, door and tunnel moves,
// the next screen (screen, newScreen, screenAgenda), the tick rate, the music and the loops.
// Enters no screen.
void ApplySceneOutcome();

// Places the user's character through door n of the location shown (go 1 to 100), with its
// sound, arrival point and facing. A door the location does not have moves nobody.
void DoorMove(int n);
