// Draws the render comparison test's scenes (a dressed crowd, a fight with an effect of every
// blend mode, the title) headless and writes them as the test's reference pictures. Usage:
//   make_render_references [OUT_DIR]
// (default the source tree's tests/fixtures/render). Review the pictures by eye before
// committing them.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../bench/render_scenes.h"
#include "platform/renderer.h"
#include "core/source_tree.h"

namespace {

bool Write(const std::string& dir, const char* name) {
  const std::string path = dir + "/" + name;
  if (!platform::WriteScreenshot(path)) return false;
  std::printf("wrote %s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string out =
      argc > 1 ? argv[1] : std::string(SourceTreeDir()) + "/tests/fixtures/render";
  std::filesystem::create_directories(out);
  bool ok = render_scenes::LoadCrowd("make_render_references");
  if (ok) {
    render_scenes::PoseCrowd(5);
    ok = Write(out, "crowd.png");
  }
  ok = ok &&
       render_scenes::LoadFightWithEffects("make_render_references", render_scenes::kFightTicks) &&
       Write(out, "fight.png");
  platform::CloseRenderer();
  const std::filesystem::path stores = std::filesystem::temp_directory_path() /
                                       ("hallowmere-references-" + std::to_string(getpid()));
  ok = ok && render_scenes::LoadTitle(stores.string(), render_scenes::kTitleTicks) &&
       Write(out, "title.png");
  platform::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(stores, ignored);
  if (!ok) std::fprintf(stderr, "make_render_references: a scene could not be drawn\n");
  return ok ? 0 : 1;
}
