// The program's run loop on SDL: one thread, one tick at a time, a window or headless.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

struct AppConfig {
  bool headless = false;     // software renderer on a surface, dummy video driver, no audio
  long long ticks = -1;      // stop after this many ticks; -1 runs until quit
  std::string shotPath;      // PNG of the last picture, written when the run ends
  long long shotsFrom = -1;  // from this tick on, also FILE-TICK.png after every tick; -1 none
  std::string dataDir;       // the application folder (Characters.txt, Frames.txt, art, sounds)
  std::string storeDir;      // where the stores live; empty = SDL_GetPrefPath
  std::string inputScript;   // scripted input events, replayed through the real input path
  int windowWidth = 1200;    // initial window size in pixels (window mode)
  int windowHeight = 800;
  int surfaceWidth = 600;  // headless drawing surface in pixels
  int surfaceHeight = 400;
  // Headless, only the pictures looked at are drawn: those of the ticks that write a screenshot
  // and the last tick's, which Run leaves to be read. This draws every tick's, as a window does
  // (tests that compare the two ways ask for it).
  bool drawEveryTick = false;
  bool drawLastTick = true;  // headless; a run that reads no picture at its end need not draw it
  // Headless, nobody listens: sounds are looked for and logged but neither decoded nor mixed.
  // This mixes them on the dummy audio driver (tests that compare the two ways ask for it).
  bool mixHeadlessSound = false;
};

// Starts SDL, the back end and the display. False (with a message on stderr) when that fails.
bool Init(const AppConfig& config);
const AppConfig& Config();
bool IsHeadless();

// Ticks per second; the game changes it (3 to 60). Headless runs ticks back to back.
inline constexpr int kMinTickRate = 3, kMaxTickRate = 60;
void SetTickRate(int ticksPerSecond);
int TickRate();

// Runs ticks until quit or the tick budget is spent. Each tick: pump events, complete file reads
// and fetches, hand input to the game, call onTick. Headless, ticks run back to back and a
// tick's picture is drawn only when it is looked at: on a tick that writes a screenshot and on
// the last tick (see AppConfig). In a window, ticks keep to the tick rate against the real clock
// and the picture is drawn and presented after the ticks that were due, so a present that waits
// for the display neither slows nor skips a tick: a display slower than the tick rate shows
// several ticks a picture, a faster one waits for the next tick.
// Returns the exit status.
int Run(const std::function<void()>& onTick);
void RequestQuit();

// What a paced run keeps time by: a steady clock, a wait until a reading of it, and the present,
// which in a window returns at the display's refresh. A test puts in a clock and a display of its
// own; that paces a headless run as a window is paced. A member left empty is the real one, and
// SetPacing({}) puts all of them back.
struct Pacing {
  std::function<double()> now;                    // seconds
  std::function<void(double reading)> waitUntil;  // returns once now() has reached the reading
  std::function<void()> present;                  // shows the picture just drawn
};
void SetPacing(Pacing pacing);
// Ticks that fall further behind the clock than a tick and this many seconds (a stall: the window
// dragged, the machine asleep) are not made up in a burst: the game goes on from where it stood.
inline constexpr double kMostTimeMadeUp = 0.1;
long long TickCount();  // ticks completed so far

bool SaveScreenshot(const std::string& path);  // the last presented picture, as PNG

// Tells the player why the game cannot start, in the system's message box (before Init too);
// nothing when there is no display to show it on.
void ShowStartProblem(const std::string& text);
void Shutdown();

}  // namespace platform
