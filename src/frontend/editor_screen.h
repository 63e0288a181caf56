// The character editor (screen 60): a working copy of one roster character in row 0, edited on
// seven tabs of pages beside a large live preview of it, and written back when the editor closes.
#pragma once

#include <span>

void SetUpEditor();
void EditScreen();

// Every art class the editor creates, for the data check.
std::span<const char* const> EditorScreenClips();

// The figure hit boxes: the body page (1-14) whose part of person 1 lies under the design point
// (x, y), 0 for none. Later rows of the table win over earlier ones.
int FigurePageAt(double x, double y);
// The tab (1-7) whose rectangle holds the design point, 0 outside the strip.
int TabAt(double x, double y);
