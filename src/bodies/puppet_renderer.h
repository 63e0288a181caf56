// The puppet renderer: turns a scene person's chosen poses into 13 placed, rotated, scaled and
// mirrored limb sprites with the right drawings and costume pieces, a breathing motion, the glow
// of fiery costume pieces and a depth key per limb in the scene's draw list; it also records how
// far the drawn body reaches either side of the person's position.
#pragma once

#include <functional>

namespace platform {
class Clip;
}

// What the renderer leaves behind for the facial expressions, which run right after it.
struct RenderShared {
  int char_ = 0;  // the character and identity the last RenderFrame drew
  int coz = 0;
};
inline RenderShared renderShared;

// What the renderer asks of the scene's props. Until a hook is set a held prop counts as in the
// hand with an ordinary handle.
struct RendererServices {
  std::function<bool(int prop)> propWorn;  // true when the prop is worn, not held in the hand
  std::function<int(int prop)> propGrip;   // the grip class of the prop's type; 5 is cupped
};
inline RendererServices rendererServices;

inline constexpr int kPoseHandsBehind = 1075;  // upper-body pose that draws the right arm behind
inline constexpr int kPoseRelaxedHand = 1153;  // main pose in which a holding hand keeps drawing 8

// Draws person cyc (see the file comment); consumes the one-render overrides.
void RenderFrame(int cyc);
// The pose a limb follows: the main pose, beaten by the half-body overrides, beaten by the
// limb's own one-render pose.
int GetFrame(int cyc, int limb);

// Sub-clip frame banks: (parentFrame - 1) × spacing + accessory for parent drawings 1 to 3; other
// parent drawings leave the frame alone. Nothing happens for a missing sub-clip or variant 0.
void UpdateAccessoryFrame(platform::Clip* entity, int parentFrame, int accessory, int spacing);
// Head pieces: spacing + accessory while the head shows drawing 1 (its back), else accessory.
void UpdateHeadAccessoryFrame(platform::Clip* entity, int parentFrame, int accessory, int spacing);
// No costume slot counts as removed.
int RemovedAccessory(int limb);
