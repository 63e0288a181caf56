/*
 * Shows a progress bar during start-up, then picks the first screen to follow it. ShowLoader
 * places the picture and the bar and installs LoaderScreen, which counts ticks in scr.gotim and
 * widens the bar. The load flag for Frames.txt decides whether the count can reach 100 percent and
 * hand over to EndLoader. Load problems arrive through loadStatus and are written over the
 * picture, and the exit control then quits.
 */
#include "core/loader.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "control/input_devices.h"
#include "core/game_state.h"
#include "core/load_status.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "frontend/pose_editor.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/text_field.h"
#include "ui/music.h"
#include "ui/online_notice_state.h"

namespace {

constexpr const char* kMeterName = "LoadMeter";
constexpr const char* kProblemName = "LoadProblem";
constexpr const char* kOutlineName = "LoadProblemOutline";

// Names the clip after its class, which is how LoaderScreen finds the meter again. Positions are
// in layout units, scaled here by scr.resX and scr.resY. The layer takes ownership, and the
// returned pointer is for further adjustment, such as ShowLoader's zero width.
platform::Clip* Place(platform::Clip* layer, const char* className, double x, double y) {
  auto clip = platform::CreateClip(className);
  clip->name = className;
  clip->x = x * scr.resX;
  clip->y = y * scr.resY;
  clip->scaleX = scr.resX;
  clip->scaleY = scr.resY;
  return layer->AddChild(std::move(clip));
}

// What could not be loaded, in words for the user; empty while all is well.
std::string ProblemText() {
  std::string text;
  if (!loadStatus.charactersProblem.empty()) {
    text += "Characters.txt could not be read: " + loadStatus.charactersProblem;
  }
  if (!loadStatus.framesProblem.empty()) {
    if (!text.empty()) text += "\n";
    text += "Frames.txt could not be read: " + loadStatus.framesProblem;
  }
  return text;
}

// The message's lines, dark copies first: a dark outline keeps it readable over the picture.
platform::TextField* AddProblemLine(platform::Clip* layer, const char* name, std::uint32_t colour,
                                    double dx, double dy) {
  auto made = platform::CreateTextField();
  platform::TextFormat format;
  format.face = "comic";
  format.size = 17;
  format.colour = colour;
  format.align = platform::TextAlign::kCentre;
  made->SetFormat(format);
  made->SetWordWrap(true);
  made->SetBox(400, 0);  // clear of the moon on the right
  made->name = name;
  made->x = (60 + dx) * scr.resX;
  made->y = (105 + dy) * scr.resY;
  platform::TextField* field = made.get();
  layer->AddChild(std::move(made));
  return field;
}

// The loading cannot finish: say why on screen, once per change, instead of waiting silently.
void ShowProblem(platform::Clip* layer, const std::string& problem) {
  const std::string text = problem + "\n\nPress Escape or Back, or close the window, to quit.";
  platform::Clip* found = layer->Child(kProblemName);
  platform::TextField* field = found ? found->AsTextField() : nullptr;
  // The fields are made on the first call only; later ticks find them by name.
  if (!field) {
    for (const auto& [dx, dy] : {std::pair{-1.5, 0.0}, {1.5, 0.0}, {0.0, -1.5}, {0.0, 1.5}}) {
      AddProblemLine(layer, kOutlineName, 0x0B0820, dx, dy);
    }
    field = AddProblemLine(layer, kProblemName, 0xFFF4C0, 0, 0);
  }
  // LoaderScreen calls this every tick while a problem stands, so an unchanged text ends here,
  // before another log line is written.
  if (field->Text() == text) return;
  // The four outline copies share one name, so the children are walked to reach them all.
  for (int i = 0; i < layer->NumChildren(); ++i) {
    platform::Clip* line = layer->ChildAt(i);
    platform::TextField* copy = line ? line->AsTextField() : nullptr;
    if (copy && (line->name == kProblemName || line->name == kOutlineName)) copy->SetText(text);
  }
  platform::LogError("Loading stopped: " + problem);
}

void EndLoader() {
  CloseScreenLayer();
  if (music.chThemePlaying != 1) PlayTheme(1, 0, opt.optMusicVol / 100.0);
  scr.screen = ScreenId::kTitles;
  // Now and then the offer last shown may be made again.
  const bool forget = Rnd(0, 5) == 0;
  // With the last offer at 3 and adCrossover also 3, the test below skips the offer; after a reset
  // to 0 it can pass.
  if (forget || gam.gamCrossoverOffered < 0) gam.gamCrossoverOffered = 0;
  if ((opt.optDevice == 2 || opt.optDevice == 3) && gam.gamBootCount > 1 &&
      notice.adCrossover != 0 && gam.gamCrossoverOffered != notice.adCrossover) {
    scr.screen = ScreenId::kCrossover;
    gam.gamCrossoverOffered = notice.adCrossover;
  }
  // Tested last, so a request for the pose editor overrides both other choices.
  if (PoseEditorRequested()) scr.screen = ScreenId::kFramer;
  InstallTickHandler(nullptr);
  Redirect();
}

}  // namespace

// Tied to the screen because loadStatus can still hold its text after EndLoader has moved on.
std::string LoadingStoppedProblem() {
  return scr.screen == ScreenId::kStartUp ? ProblemText() : std::string();
}

void ShowLoader() {
  scr.screen = ScreenId::kStartUp;
  scr.gotim = 0;
  scr.keytim = 10;
  scr.oldScreen = 0;
  platform::Clip* layer = OpenScreenLayer();
  Place(layer, "IntroBG", 0, 0);
  Place(layer, "LoadFrame", 296, 335);
  Place(layer, kMeterName, 200, 335)->scaleX = 0;
  InstallTickHandler(LoaderScreen);
}

void LoaderScreen() {
  const double speed = opt.optDevice == 1 ? 2 : 4;  // percent a tick
  double available = 100;                           // an installed program has all its content
  // Until Frames.txt is parsed the bar stops at 90 percent, which keeps the test at the end false
  // and the loader running.
  if (gam.loadedFrames == 0) available *= 0.9;
  ++scr.gotim;
  const double percentage = std::min(available, scr.gotim * speed);

  const std::string problem = ProblemText();
  if (platform::Clip* layer = ScreenLayer()) {
    if (platform::Clip* meter = layer->Child(kMeterName))
      meter->scaleX = percentage / 100 * scr.resX;
    if (!problem.empty()) ShowProblem(layer, problem);
  }
  if (!problem.empty() && ctl.cExit != 0) {
    // Nothing more can load: the back key closes the program, as on the title screen.
    ctl.cExit = 0;
    scr.screen = ScreenId::kStartUp;
    platform::RequestQuit();
    return;
  }

  // At 4 percent a tick the bar is full on tick 25 and the loader ends on tick 26, so the full bar
  // gets a tick of its own; at 2 percent these are ticks 50 and 51.
  if (scr.gotim > 100 / speed && percentage >= 100) EndLoader();
}
