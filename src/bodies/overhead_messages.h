// The message a person shows over its head: queued by OverheadMessage, drawn and faded by the
// person tick's drawing pass.
#pragma once

#include <string>

// Gives person cyc the message in colour (0xRRGGBB) over its head at full opacity, replacing
// the one it had; nothing while the displays option is off.
void OverheadMessage(int cyc, const std::string& displayText, int colour);

// How the message of a person is drawn this tick.
struct OverheadText {
  bool show = false;  // false: nothing drawn
  int slot = 0;       // text slot, 10 + the person
  std::string text;
  double x = 0, y = 0;  // stage point of the text's centre, design units
  int size = 16;        // comic lettering, bold, black outline
  int colour = 0;       // 0xRRGGBB
  double alpha = 0;     // opacity, percent
};

// The drawing of the person's message this tick; a name tag that was not renewed is hidden
// first (its opacity set to 0).
OverheadText OverheadTextFor(int person);
// Draws the person's message and fades it: one percent of opacity and one world unit up a tick.
void DrawOverheadMessage(int person);
