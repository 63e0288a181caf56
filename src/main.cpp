// Hallowmere's entry point: reads the command line, picks the back end and runs the game.
#include <cstdio>
#include <memory>
#include <string>

#include "core/command_line.h"
#include "core/display_utilities.h"
#include "core/game_state.h"
#include "core/random.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/store.h"
#include "platform/text_field.h"

namespace {

std::string DefaultDataDir() {
  if (const char* env = std::getenv("HALLOWMERE_DATA_DIR"); env && *env) return env;
  return std::string(HALLOWMERE_SOURCE_DIR) + "/data";
}

// What the binary shows until the game's own screens exist: one tinted, rotated, mirrored clip
// with a sub-clip, and a caption.
void BuildTestScene() {
  platform::Clip& stage = platform::Stage();
  stage.AddChild(platform::CreateClip("IntroBG"));
  platform::Clip* figure = stage.AddChild(platform::CreateClip("TestFigure"));
  figure->x = 300;
  figure->y = 250;
  figure->rotation = 15;
  figure->scaleX = -1.5;
  figure->scaleY = 1.5;
  ChangeColour(figure, 1.3, 0.6, 0.5);
  if (platform::Clip* badge = figure->Child("Badge")) {
    badge->GotoFrame(2);
    ChangeColour(badge, 0.6, 0.9, 1.4);
  }
  auto caption = platform::CreateTextField();
  platform::TextFormat format;
  format.face = "comic";
  format.size = 22;
  format.colour = 0xFFF4C0;
  format.align = platform::TextAlign::kCentre;
  format.bold = true;
  caption->SetFormat(format);
  caption->SetBox(600, 40);
  caption->SetText("Hallowmere is being built");
  caption->x = 0;
  caption->y = 350;
  stage.AddChild(std::move(caption));
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  std::string error;
  if (!ParseCommandLine(argc, argv, &cl, &error)) {
    std::fprintf(stderr, "hallowmere: %s\n%s", error.c_str(), CommandLineUsage().c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(CommandLineUsage().c_str(), stdout);
    return 0;
  }
  if (!cl.clock.empty() && !platform::FixClock(cl.clock)) {
    std::fprintf(stderr, "hallowmere: --clock needs \"YYYY-MM-DD HH:MM\", not \"%s\"\n",
                 cl.clock.c_str());
    return 2;
  }
  if (cl.seed) SeedRandom(*cl.seed);

  platform::AppConfig config;
  config.headless = cl.headless;
  config.ticks = cl.ticks;
  config.shotPath = cl.shotPath;
  config.dataDir = cl.dataDir.empty() ? DefaultDataDir() : cl.dataDir;
  config.storeDir = cl.storeDir;
  // The script is loaded below, so that a missing one is a clear error.
  if (!platform::Init(config)) {
    std::fprintf(stderr, "hallowmere: could not start the display\n");
    return 1;
  }
  if (!cl.inputScript.empty() && !platform::LoadInputScript(cl.inputScript)) {
    std::fprintf(stderr, "hallowmere: could not read the input script \"%s\"\n",
                 cl.inputScript.c_str());
    platform::Shutdown();
    return 2;
  }

  ResetGameState();
  BuildTestScene();
  platform::SetInputHandler([](const platform::InputEvent& event) {
    if (event.kind == platform::InputKind::kQuit) platform::RequestQuit();
  });
  const int status = platform::Run([] {});
  if (!cl.shotPath.empty() && !platform::SaveScreenshot(cl.shotPath)) {
    std::fprintf(stderr, "hallowmere: could not write the screenshot \"%s\"\n",
                 cl.shotPath.c_str());
    platform::Shutdown();
    return 1;
  }
  platform::Shutdown();
  return status;
}
