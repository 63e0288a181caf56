// The roster browser's tab strip, written by make_menu_art: CastTabs is the 600 × 40 strip along
// the top of the screen (pivot at its top left) holding the five tabs Tab01 to Tab05, each a
// CastTab (pivot at its centre, 120 × 40) centred at x 60, 180, 300, 420 and 540. The tabs are
// light neutral panels so that the screen's tints (red, white, yellow) colour them; the game
// letters their captions over them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "svg_kit.h"

namespace menu_art_roster {

inline constexpr double kTabW = 120, kTabH = 40;

// A folder tab: a rounded panel with an ink outline, a drop shadow and a gloss strip.
inline svg_kit::Svg CastTabFrame() {
  using namespace svg_kit;
  Svg svg(kTabW, kTabH);
  svg.Raw(
      "<defs><linearGradient id=\"tab\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      "<stop offset=\"0\" stop-color=\"#f4f4f4\"/>"
      "<stop offset=\"1\" stop-color=\"#c4c4c4\"/></linearGradient></defs>");
  svg.Raw("<path d=\"M7 38 L10 7 Q11 4 15 4 L108 4 Q112 4 113 7 L116 38 Z\" fill=\"" +
          std::string(kInk) + "\" transform=\"translate(2 1)\"/>");
  svg.Raw("<path d=\"M5 37 L8 6 Q9 3 13 3 L107 3 Q111 3 112 6 L115 37 Z\" fill=\"url(#tab)\" " +
          Ink(2.5) + "/>");
  svg.Rect(14, 7, 92, 4, "#ffffff", "rx=\"2\" fill-opacity=\"0.6\"");
  return svg;
}

// The strip under the tabs: an ink rule along its bottom edge.
inline svg_kit::Svg CastStripFrame() {
  using namespace svg_kit;
  Svg svg(600, kTabH);
  svg.Rect(0, 36, 600, 4, kInk);
  return svg;
}

inline bool WriteRosterMenuArt(const std::filesystem::path& artDir) {
  using namespace svg_kit;
  const Svg tab = CastTabFrame(), strip = CastStripFrame();
  bool ok = WriteSymbol(artDir, "CastTab", kTabW / 2, kTabH / 2, {&tab});
  std::vector<SubClip> tabs;
  for (int t = 1; t <= 5; ++t)
    tabs.push_back({"Tab0" + std::to_string(t), "CastTab", kTabW * (t - 0.5), kTabH / 2, 1});
  ok = WriteSymbol(artDir, "CastTabs", 0, 0, {&strip}, tabs) && ok;
  return ok;
}

}  // namespace menu_art_roster
