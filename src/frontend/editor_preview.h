// The character editor's two preview persons: person 1 shows the working copy (roster row 0)
// large on the left half, person 2 is the companion (a relationship partner standing beside it,
// or the victim of the move previewed). The editor builds them at its set-up and ticks them once
// per tick, after the name box and before depth sorting.
#pragma once

namespace platform {
class Clip;
}

struct EditorPreview {
  int oldCostume = -1;  // identity person 1's limbs were last built for; -1 forces a rebuild
};
static_assert(sizeof(EditorPreview) < 1 << 20, "reset on the stack: keep it small");

inline EditorPreview preview;

inline constexpr int kPreviewFigure = 1;     // the working copy's person
inline constexpr int kPreviewCompanion = 2;  // the companion's person

// Builds both persons (no_plays 2): person 1 of row 0 at (140, 390), person 2 of editChar off
// screen; draws them once and takes the identity shown as oldCostume.
void LoadEditorPersons();

// One tick of both persons: the rebuild after an identity change (and the background's frame,
// when a background is given), the companion, the states the page asks for, placement and
// drawing.
void ManageEditorPersons(platform::Clip* background);

// The state person 1 is brought to on the page shown (0 standing, 201 the clinch, 402 and 403
// the holds at a downed person, or the focused entry of a pick list), and whether person 2 is
// its victim.
struct PreviewAct {
  int state = 0;
  bool withVictim = false;
};
PreviewAct WantedPreviewAct();

// Where the drawing shrinks both persons to their plain height so that two fit: the pick lists
// of moves (opened from the fighting page or the move pages).
bool PreviewAtPlainHeight();
// Where the companion is drawn as a black silhouette: the move pages and their pick lists.
bool PreviewSilhouette();
