// The character editor's and the roster browser's choices that outlive their screens.
#pragma once

struct EditorState {
  int editChar = 0;  // the roster number the editor works on; start-up draws it
  int focChar = 0;   // the roster browser's focused character; start-up draws it
};

inline EditorState editor;
