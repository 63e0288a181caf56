// The animation frame: the state switch and the per-tick state machine of a scene person, with
// the overlays laid over whatever pose the state chose.
#pragma once

// What the frame remembers for its log lines, so a damaged value is reported once, not every
// tick.
struct AnimationNotes {
  int badStanceChar = -1;  // character whose stance was last reported out of range
  int badTauntRow = 0;     // taunt-table row last reported out of range
};
static_assert(sizeof(AnimationNotes) < 1 << 20, "reset on the stack: keep it small");

inline AnimationNotes animNotes;

// The state switch: pOldAnim takes pAnim, pAnim takes `anim`, pAnimTim becomes 0; nothing else.
void ChangeAnim(int person, int anim);
// One sub-step of the person's animation: the state blocks in ascending order of id, the
// catalogues, then depth drift, gestures, pain poses, holds, head turns, ice, weapon-drop risks
// and the tick.
void ManageAnimations(int person);
// 1 when the face may grimace and blink at random (defined with the state predicates).
int GrimaceViable(int person);

// The overlays, in the order the frame runs them; exposed for the frame's tests.
void DepthDrift(int person);
void GestureOverlay(int person);
void PainOverlay(int person);
void PhoneHold(int person);
void LookTowardSpeaker(int person);
void IceCycle(int person);
void WeaponDropRisks(int person);
