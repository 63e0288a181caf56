// Stand-in for the editor's two preview persons until their own code lands: person 1 shows the
// working copy (roster row 0) large on the left, person 2 the edited character off screen. It
// builds them, rebuilds person 1 after an identity change, keeps both standing and draws them.
#pragma once

namespace platform {
class Clip;
}

struct EditorPreview {
  int oldCostume = -1;  // identity person 1's limbs were last built for; -1 forces a rebuild
};

inline EditorPreview preview;

// Builds both persons and draws them once; oldCostume takes the identity shown.
void LoadEditorPersons();
// One tick of both persons: rebuild after an identity change (and the background's frame, when
// a background is given), standing, drawing.
void ManageEditorPersons(platform::Clip* background);
