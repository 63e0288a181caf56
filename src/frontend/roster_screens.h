// The roster browser (Edit Select) and the fight-scene setup (Match Setup): choosing characters
// for the editor, the fight casts, a new career or a relationship slot, and staging a fight.
#pragma once

#include <memory>
#include <span>

#include "characters/character_record.h"
#include "core/game_state.h"
#include "objects/stocks.h"
#include "world/locations.h"
#include "world/tunnels.h"

void SetUpEditSelect();
// Every art class the roster browser and the fight-scene setup create, for the data check.
std::span<const char* const> RosterScreenClips();
void EditSelectScreen();
void SetUpMatchSetup();
void MatchSetupScreen();

// Why the roster browser is open (screenAgenda).
inline constexpr int kBrowseOnly = 0, kPickToEdit = 1, kPickForCast = 2, kPickCareer = 3,
                     kPickRelation = 4;

// What choosing char_ does in the roster browser, by screenAgenda.
void SelectCharacter(int char_);
// Rebuilds the head portraits beside the page's boxes.
void UpdateBoxPortraits();
// The field of character e that relationship slot `slot` names (1 sidekick, 2 lover, 3 friend,
// 4 nemesis); null for another slot or no such character.
double* RelationSlot(int e, int slot);

// The story as it stood when fight-scene mode began: the fights change the roster, the clock,
// the districts and the stocks in memory, and a first run has no stores to reload them from.
struct StoryBaseline {
  Roster roster;
  GameProgress gam;
  Mission mission;
  Locations locations;
  WeaponStock weapons;
  TunnelStock tunnels;
};

struct RosterScreens {
  int castSlot = 0;    // the cast side the browser adds to (1 or 2); also the side trimmed last
  int castFoc = 0;     // the line-up person the gamepad focuses on the setup's second page
  int lowX = 300;      // left end of the line-up, design units
  int highX = 300;     // right end
  int oldChar = 0;     // the character the browser's large figures show
  int pageBrowse = 0;  // page-arrow highlight: -5 after a turn back, 5 forward, runs toward 0
  // Taken when fight-scene mode begins, given back when it is left for the title screen.
  std::unique_ptr<StoryBaseline> baseline;
};
static_assert(sizeof(RosterScreens) < 1 << 20, "reset on the stack: keep it small");

inline RosterScreens rosterScreens;

// --- Fight-scene setup ---------------------------------------------------------------------------

// Where the setup's line-up puts member k (from 1) of a side of `count` (side 1 or 2), given the
// other side's count: screen x and y. A side of 0 with a non-empty other side is a free-for-all.
struct LineUpSpot {
  int x = 0, y = 0;
};
LineUpSpot LineUpPosition(int side, int k, int count1, int count2);
// Where the start places member k of side (1 or 2) at the fight's location; n is the line-up's
// size. Both sides' counts decide the spacing as the start does.
LineUpSpot StartPosition(int side, int k, int count1, int count2, int location);

// The location the setup's "Location" box steps to from `from` (step -1 or +1): 40 wraps to 1
// and 1 to 40, and locations out of play are passed over.
int NextLocation(int from, int step);

// The line-up person (1..no_plays) nearest the pointer horizontally, lower number on a tie, 0
// for an empty line-up.
int NearestToClick();
// Takes char_ out of its cast (the rest move up) and restarts the setup.
void RemoveFromCast(int char_);
// True while char_ stands in either cast.
bool InCast(int char_);
// Appends char_ to cast `side`; false (nothing changes) when it is listed already, the side is
// full or not 1 or 2.
bool AddToCast(int side, int char_);

// Everything written to the roster before the game scene shows the fight: the location cleared,
// the casts placed with their teams, identities and props, the line-up set at war.
void StartFight();

// Takes the story baseline if none is held; gives it back (and drops it).
void TakeStoryBaseline();
void RestoreStoryBaseline();
