// Builds and removes the scene of the location shown: background, foreground, the fixed extra
// clips of a few places, the floor's size, the starting zoom and camera.
#pragma once

// Builds the scene of gam.gamLocation around the user's character's roster position.
void LoadWorld();
// Removes what LoadWorld made (the light overlay is the scene end's to remove).
void RemoveWorld();
// Where the scene's pay phone hangs: its background part's point, a little left of and above
// the hook; 0 for both where the background has none.
int GetPhoneX();
int GetPhoneY();

// The notice board of the scene's background, where its frame has one (the Classroom's).
struct NoticeBoard {
  bool present = false;
  double x = 0;  // the board's middle, world units
};
NoticeBoard SceneNoticeBoard();
