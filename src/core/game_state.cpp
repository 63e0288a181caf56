#include "core/game_state.h"

#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "core/random.h"

void ResetGameState() {
  opt = {};
  gam = {};
  mission = {};
  roster = {};
  poses = {};

  // A start value that is a draw: a default member initialiser cannot draw, so it is made here.
  gam.gamChar = Rnd(1, 100);
}
