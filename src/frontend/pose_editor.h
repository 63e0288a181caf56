// The developers' pose editor: three figures on a grid (the figure being posed, a preview of the
// blend into the next pose, an opponent for two-person moves), driven by the desktop keys and the
// pointer, writing the whole pose library to Frames.txt. No screen of the game leads to it; a
// developer's command-line flag opens it in place of the title screen.
#pragma once

// Editing modes (`optEditMode`).
inline constexpr int kModeFrame = 0;     // the focused limb of the focused figure's pose
inline constexpr int kModePosition = 1;  // the focused figure's place
inline constexpr int kModeProject = 2;   // the focused figure by angle and distance from another

struct PoseEditorState {
  int cycFoc = 1;           // focused figure, 1 to 3
  int optEditMode = 0;      // kModeFrame, kModePosition or kModeProject
  int projectAngle = 0;     // degrees
  int projectDistance = 0;  // pixels
};
static_assert(sizeof(PoseEditorState) < 1 << 20, "reset on the stack: keep it small");

inline PoseEditorState framer;

// The developer's flag: the loader opens the pose editor instead of the title screen. Kept
// outside the game state, which start-up resets.
void RequestPoseEditor();
bool PoseEditorRequested();

void SetUpFramer();
void FramerScreen();

// The number of drawings limb's clip offers (frameF cycles through 1 to it).
int LimbDrawings(int limb);
