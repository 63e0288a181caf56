#include "ui/music.h"

#include <sstream>
#include <string>

#include "platform/log.h"

// Stand-in: records the theme and its volume and says so; the theme channel comes later.
void PlayTheme(int theme, int start, double volume) {
  std::ostringstream line;
  line << "Playing theme " << theme << " from " << start << " ms at volume " << volume;
  platform::Log(line.str());
  music.chThemePlaying = theme;
  music.chThemeVol = volume;
}
