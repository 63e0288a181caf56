// Build settings, settings derived from the device, the user's options and the fixed tuning
// settings: everything with the `opt` prefix, plus one table that describes each user option.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Start values are those of this build (optDevice 2, a phone or tablet). The start-up
// derives the device-dependent ones again from the device it finds.
struct Options {
  // Build settings: set first at start-up, never changed.
  int optDevice = 2;   // 0, 1 desktop; 2 Android; 3 iOS; 4 another Android store; 5 TV
  int optRestore = 1;  // 1 the world's stores are read and written; forced to 1 from device 2
  int optLoad = 2;     // 2 text files from the application folder; 1 a web request (desktop)

  // Derived from the device and the screen at start-up.
  int optTV = 0;         // 1: speech bubble and prompts laid out for a television
  int optTextInput = 1;  // 1 the editor's own name box, 2 a native text field
  int optGamepad = 0;    // 1 while menus and play follow a game controller; not stored
  int optOrigin = 0;     // 1: a new career's character starts without powers
  int optQuality = 0;    // render quality handed to SetQuality

  // User options; OptionTable() gives ranges, steps, display and store keys.
  int optResolution = 0;     // fitting mode, 0-3
  int optFullscreen = 0;     // desktop window mode, 0-2
  int optFrameRate = 18;     // ticks per second of the game scene
  int optMusicVol = 100;     // percent
  int optPopulation = 100;   // percent of the population shown
  int optGore = 1;           // 0: no blood
  int optControllers = 1;    // game controllers used
  int optMultiplayer = 0;    // 0 off, 1 versus, 2 co-op, 3 mystery; not stored
  double optButtonSize = 1;  // scale of the on-screen buttons
  int optControl = 1;        // ControlMode given to the user's person: 0 AI, 1 buttons, 2 touch
  int optSpeedUp = 1;        // while asleep: 0 real time, 1 faster clock, 2 faster ticks
  int optSaving = 1;         // 1 save between scenes, 0 on exit only
  int optGameOver = 0;       // a lost story fight: 0 defeat and wake elsewhere, 1 exit
  int optDisplays = 1;       // clock, health meter, overhead texts
  int optLighting = 1;       // lighting overlay
  int optShadows = 1;        // shadows under people
  int optFX = 3;             // 0 none, 1 explosions, 2 and spurts, 3 and puddles
  int optBlocking = 0;       // 0 S grapples, S+A blocks; 1 the other way round

  // Turned on at the first start by the System store; nothing else reads them.
  int optMenuDiagram = 0;
  int optGameDiagram = 0;

  // Fixed tuning: set at start-up, changed by nothing, kept in no store.
  int optOffsetY = 0;       // depth between a person's ground line and its walk target
  int optMoveSpeed = 90;    // walk-target distance at full stick deflection
  int optLieTim = 150;      // down time, ticks, from which a lying person is out cold
  int optCrawlTim = 50;     // down time, ticks, below which a crawler may get up
  int optHealthTim = 1000;  // health (of 10000) below which a person moves wearily
  int optWakeTime = 8;      // first hour of the day
  int optBedTime = 21;      // first hour of the night
  int optLunchTime = 12;    // game hour of the daily refresh
  int optStacking = 1;      // items set down may stack
  double optPain = 1.5;     // multiplier of all pain
  int optCircles = 0;       // circling touch gesture not tracked
  int optSound = 1;         // footstep sounds
  int optCamera = 0;        // camera always follows its focus
  int optParallax = 1;      // the parallax layer moves
  int optOutline = 1;       // texts drawn with an outline copy
  int optText = 0;          // text sizes not capped
  int optStatReports = 1;   // overhead texts drawn
  int optTutorials = 1;     // tutorial conversations may be offered
};
static_assert(sizeof(Options) < 1 << 20, "Options is reset on the stack: keep it small");

inline Options opt;

enum class OptionKind { kWhole, kReal };
enum class OptionEnds { kHold, kWrap };
// How a value is shown in its box.
enum class OptionShow {
  kNumber,      // the plain number
  kSpeed,       // 100 + (v - 15) x 10, then "%"
  kPercent,     // v, then "%"
  kHundredths,  // v x 100 rounded, then "%"
  kLabels,      // the label of entry v
};

// One user option. Rows run in the order the Options store writes its keys; the one row not
// stored comes last.
struct OptionRow {
  const char* field;  // the field's name, e.g. "optFrameRate"
  OptionKind kind;
  int Options::*whole;    // set for a whole option held in `opt`
  double Options::*real;  // set for a real option held in `opt`
  double start, min, max, step;
  int delay;  // ticks between steps while a box is held
  OptionEnds ends;
  const char* storeKey;  // key in the Options store; nullptr when not stored
  OptionShow show;
  std::span<const char* const> labels;  // for kLabels
};
// "camZoom" is kept with the options but lives with the camera: its row has neither member
// pointer, and the Options store reads it into the camera's remembered zoom itself.

std::span<const OptionRow> OptionTable();
const OptionRow* FindOption(std::string_view field);
const OptionRow* FindStoredOption(std::string_view storeKey);

// The option's current value; empty for a row whose field is not in `opt`.
std::optional<double> OptionValue(const OptionRow& row);
// Stores a value by the option's kind (a whole option drops the fraction); false when the
// field is not in `opt`. No range check: that is StepOption's and the store reader's.
bool SetOptionValue(const OptionRow& row, double value);

// One press: up for direction > 0, down for < 0; past an end it wraps or holds as the row
// says. Returns the new value.
double StepOption(const OptionRow& row, int direction);

// The text its box shows ("130%", "Contained", "Off").
std::string OptionDisplay(const OptionRow& row);

// What a stored value becomes for this option: converted by kind, a stored button size of 0
// read as 1, and empty, with a log line, when the value is not a number or lies outside the
// option's range, so that a damaged store changes nothing.
std::optional<double> CheckStoredOption(const OptionRow& row, double stored);
// The store reader's way in: applies a stored value to the option with that key.
// False when no option has the key, the value was refused, or the field is not in `opt`.
bool ReadStoredOption(std::string_view storeKey, double stored);
