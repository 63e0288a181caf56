// The save, map, time-machine and commercial-break screens: passing screens without a menu that
// show a message or the map for a few ticks, read or write the world's stores, and hand on.
#pragma once

#include <string>

// Why the save screen or the time machine was entered (`screenAgenda`).
inline constexpr int kAgendaRestoreDefault = -2;  // the default roster from Characters.txt
inline constexpr int kAgendaNewCity = -1;         // a new random roster
inline constexpr int kAgendaFreeEditing = 1;
inline constexpr int kAgendaReloadWorld = 2;  // leaving fight-scene mode: the main stores again
inline constexpr int kAgendaChooseCareer = 3;
inline constexpr int kAgendaRecordTime = 100;
inline constexpr int kAgendaRestoreTime = 101;

// The save screen's own record, set at its set-up.
struct SaveScreenState {
  int agenda = 0;             // why it was entered; reads on the way may change screenAgenda
  bool rosterFailed = false;  // Characters.txt could not be read for "Restore Default"
  int warnTim = 0;            // ticks left of the failed-save warning (save and map screens)
};
static_assert(sizeof(SaveScreenState) < 1 << 20, "reset on the stack: keep it small");

inline SaveScreenState saveScreen;

void SetUpSave();
void SaveScreen();
void SetUpMap();
void MapScreen();
void SetUpTimeMachine();
void TimeScreen();
void SetUpCommercialBreak();
void CommercialScreen();

// The message a save screen shows for `agenda`.
const char* SaveMessage(int agenda);
// The time machine's message: recording or going back.
const char* TimeMachineMessage(int agenda);
// What the save and map screens show, for a few seconds before handing on, when a store could
// not be written: the player must not take lost progress for saved.
inline constexpr const char* kSaveFailedMessage = "Could Not Save Progress";
inline constexpr int kSaveWarningTicks = 45;
// Shows the warning in the screen's text slot and holds the screen for it.
void StartSaveWarning();
// One tick of a running warning; true while it still holds the screen, false once it is over
// (and when none runs).
bool SaveWarningHolds();

// The set-up the save and time-machine screens share: the menu background, the logo and one text
// slot showing `message`; then `handler` ticks.
void SetUpMessageScreen(int screenId, void (*handler)(), const std::string& message);
// Shows this tick's message in the one text slot.
void ShowScreenMessage(const std::string& message);
// Takes the background, the logo and the text slot away.
void RemoveMessageScreen();

// The time machine's stamp from a reading of the device clock: "9:05", "21st March", "2026".
struct TimeStamp {
  std::string timeLog, dateLog, yearLog;
};
TimeStamp MakeTimeStamp(int hour, int mins, int day, int month, int year);

// Records the world into the "Time_" copies with the device clock's stamp in System.
void RecordTimeSnapshot();
// Brings the world back from the copies, the user's present character reinserted; the main
// stores are then written. Without a record nothing changes. True when the world came back.
bool RestoreTimeSnapshot();
