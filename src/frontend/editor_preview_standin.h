// Stand-in for the editor's two preview persons until their own code lands: person 1 shows the
// working copy (roster row 0) large on the left, person 2 the edited character off screen. It
// builds them, rebuilds person 1 after an identity change, keeps both standing and draws them.
#pragma once

// Builds both persons and draws them once; leaves editor.oldCostume at the identity shown.
void SetUpPreviewPersons();
// One tick of both persons: rebuild after an identity change, state, placement and drawing.
void PreviewPersons();
// Takes both persons' sprites off the display (the editor leaving).
void RemovePreviewPersons();
