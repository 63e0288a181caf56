// Leaving the character editor: the working copy (roster row 0) goes back to the edited
// character, a career start places the user's character in the city, the row is saved and the
// next screen is chosen by the mode and the reason the editor was opened.
#pragma once

// Steps of the way out, in the order LeaveEditor runs them; each stands alone for the tests.

// The working copy goes back to editor.editChar: names refilled and kept apart from team-mates,
// a changed home moved to, a new prop handed out, then every copied field and the identity
// person 1 shows (players.pCostume[1]).
void WriteBackWorkingCopy();
// A career start (screenAgenda 3) puts gam.gamChar where its career begins: a powerless one in
// the Bedroom with its opening monologue pending, one with a home at home, always at the centre
// of the floor and as that location's ruler.
void PlaceNewCareer();
// Sets scr.screen (and newScreen, focChar or gamOldLocation) for the screen after the editor:
// the map screen on the way to the game scene in story mode, else the roster browser.
void ChooseEditorExit();

// Saves the edited character's row and, in free editing, what else the visit changed: the rows
// of the characters in its relationship slots, the weapon stock after a new prop (newProp) and
// the progress after "Control" took the character.
void SaveEditorChanges(bool newProp);

// The whole way out of the editor, ending in the redirect. The screen takes its own drawables
// off the display first; its screen layer goes here.
void LeaveEditor();
