#include "platform/app.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/app_files.h"
#include "platform/art_library.h"
#include "platform/device_internal.h"
#include "platform/display.h"
#include "platform/input_script.h"
#include "platform/input_sdl.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/sound.h"
#include "platform/store.h"
#include "platform/text_field.h"
#include "platform/url_fetch.h"

namespace platform {
namespace {

AppConfig g_config;
bool g_started = false;
bool g_quit = false;
constexpr int kStartTickRate = 30;  // the display's own rate, until the game sets one
int g_tickRate = kStartTickRate;
long long g_ticks = 0;
int g_windowedW = 0, g_windowedH = 0;  // the drawing size before full screen (mode 1 keeps it)

void MeasureScreen() {
  ScreenInfo info;
  if (RendererOpen()) OutputSize(&info.surfaceWidth, &info.surfaceHeight);
  info.deviceWidth = std::max(info.surfaceWidth, info.surfaceHeight);
  info.deviceHeight = std::min(info.surfaceWidth, info.surfaceHeight);
  SDL_DisplayMode mode;
  if (!g_config.headless && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    info.deviceWidth = std::max(mode.w, mode.h);
    info.deviceHeight = std::min(mode.w, mode.h);
    float ddpi = 0, hdpi = 0, vdpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) == 0 && hdpi > 0) {
      info.diagonalInches = info.deviceWidth / static_cast<double>(hdpi);
    }
  }
  SetScreenInfo(info);
}

// 0 windowed; 1 full screen showing the windowed drawing size scaled up; 2 full screen at the
// display's own resolution. Answers whether the window is now full screen.
bool SwitchFullscreen(int mode) {
  SDL_Window* window = CurrentSdlWindow();
  if (!window) return false;  // headless: nothing to switch
  const bool wasFull = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!wasFull) OutputSize(&g_windowedW, &g_windowedH);
  if (mode <= 0) {
    SDL_SetWindowFullscreen(window, 0);
    SetLowResolutionSurface(0, 0);
    OnSurfaceResized();
    return false;
  }
  if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    LogError(std::string("display: full screen refused: ") + SDL_GetError());
    return wasFull;
  }
  if (mode == 1) {
    SetLowResolutionSurface(g_windowedW, g_windowedH);
  } else {
    SetLowResolutionSurface(0, 0);
  }
  OnSurfaceResized();
  return true;
}

void HandleWindowEvent(const SDL_Event& e) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      OnSurfaceResized();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      g_quit = true;
      break;
    default:
      input::OnSdlEvent(e);  // focus and the like are the game's business
      break;
  }
}

void PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(e);
      continue;
    }
    if (e.type == SDL_QUIT) g_quit = true;
    input::OnSdlEvent(e);
  }
}

// FILE.png of --shot becomes FILE-TICK.png, the tick zero-padded so the pictures sort.
void SaveTickShot(long long tick) {
  std::string stem = g_config.shotPath;
  if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0)
    stem.resize(stem.size() - 4);
  char number[32];
  std::snprintf(number, sizeof number, "-%05lld.png", tick);
  if (!WriteScreenshot(stem + number))
    LogError("could not write the picture of tick " + std::to_string(tick));
}

}  // namespace

bool Init(const AppConfig& config) {
  if (g_started) Shutdown();
  g_config = config;
  if (config.headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogError(std::string("SDL did not start: ") + SDL_GetError());
    return false;
  }
  // Controllers and sensors are welcome but not needed.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log(std::string("no game controller support: ") + SDL_GetError());
  }
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
    Log(std::string("no sensor support: ") + SDL_GetError());
  }
  if (TTF_Init() != 0) LogError(std::string("text: fonts unavailable: ") + TTF_GetError());
  if (!config.dataDir.empty()) SetDataDir(config.dataDir);
  if (!config.storeDir.empty()) SetStoreDir(config.storeDir);
  if (!config.inputScript.empty()) LoadInputScript(config.inputScript);

  const bool opened =
      config.headless ? OpenHeadlessRenderer(config.surfaceWidth, config.surfaceHeight)
                      : OpenWindowRenderer(config.windowWidth, config.windowHeight, "Hallowmere");
  if (!opened) {
    LogError("display did not open");
    TTF_Quit();
    SDL_Quit();
    return false;
  }
  MeasureScreen();
  SetFullscreenHook(SwitchFullscreen);
  // A window's links reach the desktop's browser; a headless run only logs them.
  SetBrowserHeadless(config.headless);
  // SDL keeps the screen saver off from its video start already; the request makes it so.
  SetKeepAwakeHook([](bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); });
  g_started = true;
  g_quit = false;
  g_ticks = 0;
  g_tickRate = kStartTickRate;
  input::Start();
  if (config.headless && !config.mixHeadlessSound)
    sound::StartLogOnly();
  else
    sound::Start(config.headless);
  return true;
}

const AppConfig& Config() { return g_config; }
bool IsHeadless() { return g_config.headless; }

// Wide enough for slow motion (3) and the sleep speed-up (60); never 0, which would stall the loop.
void SetTickRate(int ticksPerSecond) {
  g_tickRate = std::clamp(ticksPerSecond, kMinTickRate, kMaxTickRate);
}
int TickRate() { return g_tickRate; }

namespace {

Pacing g_pacing;  // a test's; empty members are the real ones

double RealNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void RealWaitUntil(double reading) {
  const double left = reading - RealNow();
  // Whole milliseconds, rounded up: a wait that ends a little late is made up by the next ticks.
  if (left > 0) SDL_Delay(static_cast<Uint32>(std::min(std::ceil(left * 1000), 1000.0)));
}

bool BudgetLeft() { return !g_quit && (g_config.ticks < 0 || g_ticks < g_config.ticks); }

// Pumps events and, unless they end the run, runs one tick. False when the run ends first.
bool RunTick(const std::function<void()>& onTick) {
  PumpEvents();
  if (g_quit) return false;
  input::BeginTick(g_ticks + 1);
  PollFileCompletions();
  PollFetches();
  input::DispatchPending();
  if (onTick) onTick();
  return true;
}

bool ShotDue() { return g_config.shotsFrom >= 0 && g_ticks + 1 >= g_config.shotsFrom; }

// Counts the tick just run and writes its picture when one is due.
void FinishTick(bool shotDue) {
  ++g_ticks;
  if (shotDue) SaveTickShot(g_ticks);
}

// Ticks back to back; a picture is drawn only where one is looked at. Answers whether the last
// tick's picture is still to be drawn.
bool RunHeadless(const std::function<void()>& onTick) {
  bool undrawn = false;
  while (BudgetLeft()) {
    if (!RunTick(onTick)) break;
    const bool shotDue = ShotDue();
    const bool last = g_quit || (g_config.ticks >= 0 && g_ticks + 1 >= g_config.ticks);
    // The game's own drawing work (posing, the draw list) ran in onTick; rasterising is the
    // platform's, and a picture that no screenshot and no end of the run shows is not looked at.
    undrawn = !g_config.drawEveryTick && !shotDue && !(last && g_config.drawLastTick);
    if (!undrawn) {
      DrawFrame();
      PresentFrame();
    }
    FinishTick(shotDue);
  }
  return undrawn;
}

// A tick this close to due is due: sums of periods are not exact, and a wait for less than the
// clock can tell would wait for ever.
constexpr double kSlack = 1e-9;

// Ticks at the tick rate against the clock, each picture drawn and presented after the ticks that
// were due by then. Time spent in the present (waiting for the display) is owed to the next
// ticks, not lost.
void RunPaced(const std::function<void()>& onTick) {
  const auto now = g_pacing.now ? g_pacing.now : RealNow;
  const auto waitUntil = g_pacing.waitUntil ? g_pacing.waitUntil : RealWaitUntil;
  const std::function<void()> present = g_pacing.present ? g_pacing.present : PresentFrame;
  double period = 1.0 / g_tickRate;
  double owed = period;  // seconds of ticks due and not run yet; the first tick runs at once
  double then = now();
  while (BudgetLeft()) {
    const double reading = now();
    owed = std::min(owed + (reading - then), period + kMostTimeMadeUp);
    then = reading;
    if (owed + kSlack < period) {
      waitUntil(reading + (period - owed));
      continue;
    }
    bool ran = false;
    while (owed + kSlack >= period && BudgetLeft() && RunTick(onTick)) {
      FinishTick(ShotDue());
      ran = true;
      owed -= period;
      period = 1.0 / g_tickRate;  // a tick may change the rate
    }
    if (ran) {
      DrawFrame();
      present();
    }
  }
}

}  // namespace

void SetPacing(Pacing pacing) { g_pacing = std::move(pacing); }

int Run(const std::function<void()>& onTick) {
  if (!g_started) {
    LogError("Run: call Init first");
    return 1;
  }
  const bool paced = !g_config.headless || g_pacing.now || g_pacing.waitUntil || g_pacing.present;
  if (paced) {
    RunPaced(onTick);
  } else if (RunHeadless(onTick) && g_config.drawLastTick) {  // quit between ticks
    DrawFrame();
  }
  if (!g_config.shotPath.empty() && !SaveScreenshot(g_config.shotPath)) {
    LogError("could not write the screenshot \"" + g_config.shotPath + "\"");
    return 1;
  }
  return 0;
}

void RequestQuit() { g_quit = true; }
long long TickCount() { return g_ticks; }

bool SaveScreenshot(const std::string& path) { return WriteScreenshot(path); }

void ShowStartProblem(const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hallowmere", text.c_str(), nullptr) != 0)
    Log(std::string("no message box: ") + SDL_GetError());
}

void Shutdown() {
  if (!g_started) return;
  g_started = false;
  StopFetches();
  sound::Stop();
  input::Stop();
  SetFullscreenHook(nullptr);
  SetBrowserHeadless(true);
  SetKeepAwakeHook(nullptr);
  ClearStage();  // text fields and art give their textures back before the renderer goes
  CloseRenderer();
  CloseFonts();
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
}

}  // namespace platform
