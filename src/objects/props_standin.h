// Stand-in for the scene props until they exist: what the animation engine asks of the prop a
// person holds, wears or carries in a bag. Every table is empty until a test or the props
// subsystem fills it, so every prop reads as type 0 ("None"), held in the hand.
#pragma once

#include <vector>

struct ScenePropsStandin {
  std::vector<int> weapWear = {0};       // scene prop -> 0 in the hand, 2 slung, 7 underfoot
  std::vector<int> weapHold = {0};       // prop type -> grip class (2 steel chair, 7 big gun)
  std::vector<int> weapGun = {0};        // prop type -> gun kind, 0 none
  std::vector<int> weapLiftLimit = {0};  // prop type -> least Power that holds it unstrained
  int luggageLost = 0;                   // times a bag lost its contents
};
static_assert(sizeof(ScenePropsStandin) < 1 << 20, "reset on the stack: keep it small");

inline ScenePropsStandin sceneProps;

// The type of scene prop `prop`, 0 for none or a prop the tables never saw.
int PropType(int prop);
int PropWear(int prop);
int WeaponHold(int type);
int WeaponGun(int type);
int WeaponLiftLimit(int type);
// What performing a gesture pose does with the held prop this tick: nothing yet.
void PropEffects(int person, int pose, int prop);
// The prop stored in the bag falls out: only counted until props exist.
void LoseLuggage(int bag);
