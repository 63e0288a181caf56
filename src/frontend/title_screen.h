// The title menu, the hub every mode starts from: story (continue, or a new career in this city,
// a new city or the default city), fight scenes, free editing and the options.
#pragma once

#include <span>
#include <string>

// Title pages (`screenPage`).
inline constexpr int kTitleMainPage = 1;
inline constexpr int kTitleStoryPage = 3;
inline constexpr int kTitleConfirmPage = 4;
inline constexpr int kTitleCityPage = 6;

struct TitleState {
  int linkFoc = 0;  // the link logo whose link opens shortly (1 video channel, 2 microblog), 0 none
};
static_assert(sizeof(TitleState) < 1 << 20, "reset on the stack: keep it small");

inline TitleState title;

// Links of this build (the maker's pages); a build for a store sets its own.
inline constexpr const char* kVideoChannelLink = "https://www.example.com/hallowmere/videos";
inline constexpr const char* kMicroblogLink = "https://www.example.com/hallowmere/news";
inline constexpr const char* kMoreGamesLink = "https://www.example.com/hallowmere/games";

// Art of the menu screens, placed in design units.
inline constexpr double kBackArrowX = 34, kBackArrowY = 30;
inline constexpr double kBackArrowReach = 40;  // pointer distance on each axis that presses it
inline constexpr double kBackArrowShown = 0.75;

// One entry of a title page and what taking it does (its sound, its effect, where it leads).
enum class TitleSound { kTick, kPage, kPageOrBlock };  // kPageOrBlock: sBlock while inactive
struct TitleChoice {
  int page;
  const char* caption;
  TitleSound sound;
  void (*act)();
};
std::span<const TitleChoice> TitleChoices();

void SetUpTitles();
void TitleScreen();

// Every art class the title and options screens create, for the data check.
std::span<const char* const> MenuScreenClips();

// Shared with the options screen.
namespace platform {
class Clip;
}
// The menu screens' background on the screen's layer.
void AddMenuBackground(platform::Clip* layer);
// The back arrow at the top left, tinted red and nearly transparent; null without a layer.
platform::Clip* AddBackArrow(platform::Clip* layer);
// A pointer press within reach of the arrow's centre on both axes.
bool PointerOnBackArrow();
// Plays an interface sound once; an empty name plays nothing.
void PlayMenuSound(const std::string& sound);
