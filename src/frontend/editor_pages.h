// The character editor's pages: what each box of each page edits in the working copy (roster
// row 0), in the identity shown, and the rules that lock boxes by the way the editor was opened.
// Run inside the editor's tick in the order the screen calls them.
#pragma once

#include <string>

// Pages (`screenPage`).
inline constexpr int kPageHair = 14;
inline constexpr int kPageGrid = 15;
inline constexpr int kPageProfile = 21;
inline constexpr int kPageAbilities = 22;
inline constexpr int kPageFighting = 25;
inline constexpr int kPageRelations = 26;
inline constexpr int kPageAttacks = 30;
inline constexpr int kPageGroundLegs = 34;
inline constexpr int kPagePickList = -1;

// Tabs (`screenTab`).
inline constexpr int kTabProfile = 1, kTabAppearance = 2, kTabAbilities = 3, kTabFighting = 4;
inline constexpr int kTabCivilian = 5, kTabSuper = 6, kTabLeave = 7;

inline constexpr int kMaxNameLength = 24;  // characters a typed name keeps

// The identity shown and edited: 1 civilian, 2 super.
int Shown();
// Story mode outside a career start: the mirror (and the read-only state).
bool StoryLimited();
// The mirror on someone else's character: every box is locked.
bool ReadOnly();
// The editor was opened to start a career.
bool CareerStart();

// Locks box b (inactive) unless `active`; the read-only state locks every box.
void SetBoxActive(int b, bool active);
// The last press on box b: -1 left half, +1 right half, 0 none.
int Pressed(int b);
// True on a press of an active box that the lock-out lets through; a press of an inactive box
// gives the refusal sound and the lock-out instead.
bool TakePress(int b);

void PlayEditorSound(const std::string& sound);
// Shows `page` with the focus on box 1 (or `focus`) and builds its boxes; restartClock makes the
// new boxes wait their few ticks.
void ShowEditorPage(int page, bool restartClock, int focus = 1);

// The tint target becomes slot `limb`.
void DefaultLimbFoc(int limb);
// A press of accessory box menuID moves the tint target to slot limbID (using the press when the
// slot holds something); an inactive box refuses.
void AccessAccessory(int menuID, int limbID);

// Page handlers, in the tick's order.
void ProfilePage();      // 21
void RelationsPage();    // 26
void AbilitiesPage();    // 22
void AppearancePages();  // 15, 1-14
void FightingPage();     // 25
void MoveSlotPages();    // 30-34
void PickListPage();     // -1
// The colour sliders on pages 1-14, hidden elsewhere.
void ColourSliders();
// The tint target's blink when it moves to or from an accessory.
void TintTargetBlink();

// Leaving page 21 clears a pending "Control".
void LeaveProfilePage();
// The working copy's name in the identity shown; refilled from the character when empty.
std::string& ShownName();
void RefillShownName();
