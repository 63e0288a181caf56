// The game's global state, one plain struct per topic. A topic's default member initialisers
// are its start values, so `x = {}` starts it afresh; ResetGameState() does so for all.
#pragma once

#include <string>
#include <vector>

#include "core/options.h"

inline constexpr int no_tutorials = 28;

// The core's game state: the gam* fields, the pause flag and the load flags. Fields are named
// by prefix, so the mission's gam* fields live here and its mission* fields in `mission`.
struct GameProgress {
  double gamVersion = 2.03;      // this build's version
  double gamOldVersion = 0;      // the version the System store held before this start
  int gamBootCount = 0;          // starts of the app, counted once the System store is read
  int gamMode = 0;               // 0 fight scene, 1 story
  int gamActive = 0;             // 1 while a story career exists
  int gamChar = 0;               // the user's character; ResetGameState draws Rnd(1, 100)
  int gamLocation = 0;           // location shown or about to be
  int gamOldLocation = 0;        // location left at the last passage
  int gamBank = 10000;           // the user's money
  int gamCamX = 0, gamCamY = 0;  // camera offset at the end of the last story scene
  int gamClock = 0;              // ticks since the last game minute
  int gamMins = 0;               // 0-59
  int gamHours = 9;              // 0-23
  int gamDay = 1;                // day of the week, 1-5
  int gamWeek = 1;               // week of the month, 1-4
  int gamMonth = 1;              // 1-12
  int gamYear = 2015;
  int gamSpeedUp = 0;           // speed-up in force this tick
  int gamSlowMotion = 0;        // 1 for a tick of slow motion
  int gamWarrant = 0;           // nothing raises it
  std::string gamTimeLog;       // real time of the time-machine snapshot, "H:MM"
  std::string gamDateLog;       // its real date: ordinal day, blank, month name
  std::string gamYearLog;       // its real year
  int gamCrossoverOffered = 0;  // the cross-promotion offer last shown
  int gamOnline = 0;            // 1 once the online notice has arrived
  int gamMission = 0;           // MissionType of the running mission, 0 none
  int gamOldMission = 0;
  int gamPhonePromo = 0;  // the phone call's follow-up promo
  // Tutorial counts, rows 1..no_tutorials; row 0 unused.
  std::vector<double> gamTutorial = std::vector<double>(no_tutorials + 1, 0);
  int matchPaused = 0;  // 1 while the game scene is paused

  int loadedDefaultChars = 0;  // 1 once Characters.txt has been parsed
  int loadedDeviceChars = 0;   // 1 once the main Characters store has been read
  int loadedFrames = 0;        // 1 once Frames.txt has been parsed
};
static_assert(sizeof(GameProgress) < 1 << 20, "GameProgress is reset on the stack: keep it small");

inline GameProgress gam;

// The running mission's details (its kind is gam.gamMission).
struct Mission {
  int missionClient = 0;    // character who gave the mission
  int missionTarget = 0;    // character it concerns
  int missionProp = 0;      // prop it concerns
  int missionLocation = 0;  // location it concerns
  int missionDeadline = 0;
  int missionReward = 0;
  int missionContext = 0;
  int missionDisplay = 0;  // banner ticks: 25 after a success, -25 after a failure; not stored
};
static_assert(sizeof(Mission) < 1 << 20, "Mission is reset on the stack: keep it small");

inline Mission mission;

// Resets every topic of the game state to its start values; the one list of topics.
void ResetGameState();
