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
// and fetches, hand input to the game, call onTick, draw and present. Headless, a tick's picture
// is drawn only when it is looked at: on a tick that writes a screenshot and on the last tick
// (see AppConfig).
// Returns the exit status.
int Run(const std::function<void()>& onTick);
void RequestQuit();
long long TickCount();  // ticks completed so far

bool SaveScreenshot(const std::string& path);  // the last presented picture, as PNG

// Tells the player why the game cannot start, in the system's message box (before Init too);
// nothing when there is no display to show it on.
void ShowStartProblem(const std::string& text);
void Shutdown();

}  // namespace platform
