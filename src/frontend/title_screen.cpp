/*
 * Runs the title menu, whose pages share one screen. Each tick TitleScreen reads the back arrow,
 * then the boxes; a pressed box is looked up in kChoices by page and caption, and its action may
 * turn the page through GoToPage or name another screen in scr.screen. Actions tear nothing down:
 * the end of TitleScreen sees that scr.screen has changed and clears up. Two counters time it all:
 * scr.keytim shuts the boxes and the back arrow while above zero, and scr.gotim counts ticks,
 * going negative while a pressed link waits to open.
 */
#include "frontend/title_screen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "characters/character_record.h"
#include "control/input_devices.h"
#include "control/menu_input.h"
#include "core/display_utilities.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/whole_number.h"
#include "frontend/editor_state.h"
#include "platform/app.h"
#include "platform/art_library.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/sound.h"
#include "platform/url_fetch.h"
#include "ui/menu_boxes.h"
#include "ui/screen_menus.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"
#include "world/lighting.h"
#include "world/locations.h"

namespace {

namespace id = ScreenId;

constexpr const char* kArrowName = "BackArrow";
constexpr double kArrowStartAlpha = 0.05;
constexpr double kLinkScale = 0.75;
constexpr double kLinkY = 374;
constexpr double kLinkMargin = 34;

struct LinkLogo {
  const char* className;
  double x;
  const char* link;
};
// The logos stand at 34 and 566, equally far from the edges of the 600-unit width. className
// doubles as the clip's name, by which LinkLogos finds it again.
constexpr LinkLogo kLinkLogos[] = {
    {"VideoLogo", kLinkMargin, kVideoChannelLink},
    {"MicroblogLogo", 600 - kLinkMargin, kMicroblogLink},
};

bool Desktop() { return opt.optDevice == 0 || opt.optDevice == 1; }

platform::Clip* Part(const char* name) {
  platform::Clip* layer = ScreenLayer();
  return layer ? layer->Child(name) : nullptr;
}

// Turns the title to another page: built afresh, the focus on `focus`, input held a moment.
void GoToPage(int page, int focus = 1) {
  scr.screenPage = page;
  ChangeMenu();
  menu.foc = focus;
  // Zeroing gotim holds back the arrow as well: it waits for a count above 10, longer than the
  // five ticks for which keytim holds the boxes.
  scr.gotim = 0;
  scr.keytim = 5;
}

// "Continue" is there only while a career exists.
void MarkContinue() {
  if (scr.screenPage == kTitleStoryPage && menu.no_boxes >= 1)
    menu.menuActive[1] = gam.gamActive > 0 ? 1 : 0;
}

// --- The choices --------------------------------------------------------------------------------

void ChooseStory() {
  gam.gamMode = 1;
  // Without a career the focus passes over Continue and starts on the second box.
  GoToPage(kTitleStoryPage, gam.gamActive > 0 ? 1 : 2);
}

void ChooseFightScene() {
  gam.gamMode = 0;
  scr.screenAgenda = 2;
  if (gam.gamLocation == 0) gam.gamLocation = RandomLocation(0);
  // Fight scenes change sides; the story's teams come back from here when they end.
  for (int c = 1; c <= no_chars; ++c)
    roster.charOldTeam[static_cast<size_t>(c)] = roster.charTeam[static_cast<size_t>(c)];
  scr.screen = id::kMatchSetup;
}

void ChooseEditor() {
  gam.gamMode = 0;
  scr.screenAgenda = 1;
  scr.screen = id::kEditSelect;
}

void ChooseOptions() { scr.screen = id::kOptions; }

void ChooseMoreGames() {
  scr.gotim = 0;
  // The title stays open after the link is launched, so input is held for ten ticks, or the same
  // press could launch it again.
  scr.keytim = 10;
  platform::OpenUrlInBrowser(kMoreGamesLink);
}

void ChooseContinue() {
  if (menu.menuActive[1] <= 0) {
    // Play has already given the block sound; the hold keeps a lasting press from repeating it
    // every tick.
    scr.keytim = 5;
    return;
  }
  gam.gamMode = 1;
  editor.editChar = gam.gamChar;
  scr.screenAgenda = 0;
  InstantLighting();
  scr.screen = id::kGame;
}

void ChooseInheritCity() {
  // Agenda 3 is the roster browser's kPickCareer.
  scr.screenAgenda = 3;
  editor.editChar = editor.focChar = Rnd(1, no_chars);
  scr.screen = id::kEditSelect;
}

// The city choice; the first run of the application always keeps the city it has.
void OpenCityChoice() {
  if (gam.gamBootCount == 1) {
    ChooseInheritCity();
    return;
  }
  GoToPage(kTitleCityPage);
}

void ChooseStartNew() {
  if (gam.gamActive > 0) {
    GoToPage(kTitleConfirmPage);
  } else {
    OpenCityChoice();
  }
}

void ChooseGenerateNew() {
  scr.newScreen = id::kEditSelect;
  // Agenda -1 is the save screen's kAgendaNewCity, and newScreen is where that screen goes
  // afterwards. Since ChooseStory has set gamMode to 1, it changes the agenda to 3 on the way, so
  // the browser opens for a career pick.
  scr.screenAgenda = -1;
  scr.screen = id::kSave;
}

void ChooseRestoreDefault() {
  scr.newScreen = id::kEditSelect;
  // Agenda -2 is the save screen's kAgendaRestoreDefault. If the default roster cannot be read,
  // that screen keeps the city as it is and still goes on to the browser.
  scr.screenAgenda = -2;
  scr.screen = id::kSave;
}

using enum TitleSound;
// clang-format off
constexpr TitleChoice kChoices[] = {
  {kTitleMainPage, "Story", kTick, ChooseStory},
  {kTitleMainPage, "Fight Scene", kPage, ChooseFightScene},
  {kTitleMainPage, "Editor", kPage, ChooseEditor},
  {kTitleMainPage, "Options", kPage, ChooseOptions},
  {kTitleMainPage, "More Games", kPage, ChooseMoreGames},
  {kTitleStoryPage, "Continue", kPageOrBlock, ChooseContinue},
  {kTitleStoryPage, "Start New", kPage, ChooseStartNew},
  {kTitleConfirmPage, "Restart", kPage, OpenCityChoice},
  {kTitleCityPage, "Inherit City", kPage, ChooseInheritCity},
  {kTitleCityPage, "Generate New", kPage, ChooseGenerateNew},
  {kTitleCityPage, "Restore Default", kPage, ChooseRestoreDefault},
};
// clang-format on

void Play(TitleSound sound, int box) {
  switch (sound) {
    case kTick:
      PlayMenuSound(sounds.sTick);
      break;
    case kPage:
      PlayMenuSound(sounds.sPage);
      break;
    case kPageOrBlock:
      PlayMenuSound(menu.menuActive[static_cast<size_t>(box)] > 0 ? sounds.sPage : sounds.sBlock);
      break;
  }
}

// The first pressed box of the page with a choice, if input is open.
void TakeChoices() {
  if (scr.keytim > 0) return;
  // One choice at most acts in a tick; with several boxes pressed, the earlier row of kChoices
  // wins. The return after act matters because the action may have rebuilt the boxes being walked.
  // A caption must equal the box's title, or the press does nothing.
  for (const TitleChoice& choice : kChoices) {
    if (choice.page != scr.screenPage) continue;
    for (int b = 1; b <= menu.no_boxes; ++b) {
      const size_t r = static_cast<size_t>(b);
      if (menu.menuClicked[r] == 0 || menu.menuTitle[r] != choice.caption) continue;
      Play(choice.sound, b);
      choice.act();
      return;
    }
  }
}

// --- Back arrow and links -----------------------------------------------------------------------

// Device kinds 1, 3 and 5 have no way to quit from the first page.
bool ArrowHidden() {
  const int kind = opt.optDevice;
  return scr.screenPage == kTitleMainPage && (kind == 1 || kind == 3 || kind == 5);
}

void BackArrow() {
  platform::Clip* arrow = Part(kArrowName);
  if (ArrowHidden()) {
    if (arrow) arrow->SetAlpha(0);
    return;
  }
  if (arrow) arrow->SetAlpha(std::min(kBackArrowShown, arrow->Alpha() + 0.1));
  if (scr.keytim > 0 || scr.gotim <= 10) return;
  if (!PointerOnBackArrow() && ctl.cExit == 0) return;
  // The exit request is used up here, or it would turn another page once input reopens.
  ctl.cExit = 0;
  PlayMenuSound(sounds.sTrash);
  if (arrow) arrow->SetAlpha(kArrowStartAlpha);
  switch (scr.screenPage) {
    case kTitleMainPage:
      // The program ends; no screen follows.
      platform::Log("Quitting from the title screen");
      // kStartUp marks the quit: TitleScreen returns as soon as it sees it, without the teardown
      // that other changes of screen get.
      scr.screen = id::kStartUp;
      platform::RequestQuit();
      return;
    case kTitleStoryPage:
      GoToPage(kTitleMainPage);
      return;
    default:
      // The confirmation and city pages both go back to the story page, so backing out of the city
      // choice skips the confirmation.
      GoToPage(kTitleStoryPage);
      return;
  }
}

void LinkLogos() {
  platform::Clip* layer = ScreenLayer();
  if (!layer) return;
  for (int i = 0; i < 2; ++i) {
    platform::Clip* logo = layer->Child(kLinkLogos[i].className);
    if (!logo) continue;
    logo->SetAlpha(std::min(1.0, logo->Alpha() + 0.05));
    // A logo answers only past half opacity. This also shuts it after a press, which sets it to 0:
    // at 0.05 a tick it needs about eleven ticks to answer again.
    if (scr.gotim <= 10 || ctl.cClick <= 0 || logo->Alpha() <= 0.5) continue;
    const platform::Symbol* art = platform::FindSymbol(kLinkLogos[i].className);
    if (!art) continue;
    if (std::abs(pads.cMouseX - logo->x) > art->width * std::abs(logo->scaleX) / 2 ||
        std::abs(pads.cMouseY - logo->y) > art->height * std::abs(logo->scaleY) / 2)
      continue;
    PlayMenuSound(sounds.sTick);
    logo->SetAlpha(0);
    title.linkFoc = i + 1;
    // This tick ends at -2 and the next two at -3 and -4, so the test below passes on the third. A
    // negative count also fails the test for more than 10 ticks above, so one press cannot take
    // both logos.
    scr.gotim = -1;
  }
  // The link opens on the third tick after the press, once the logo has had time to blink.
  if (scr.gotim < -3 && title.linkFoc > 0) {
    platform::OpenUrlInBrowser(kLinkLogos[title.linkFoc - 1].link);
    title.linkFoc = 0;
    scr.gotim = 0;
  }
}

void AddTitleArt(platform::Clip* layer) {
  if (!layer) return;
  AddMenuBackground(layer);
  platform::Clip* logo = layer->AddChild(platform::CreateClip("GameLogo"));
  logo->name = "GameLogo";
  logo->GotoFrame(2);
  logo->x = 300;
  logo->y = 112;
  platform::Clip* badge = layer->AddChild(platform::CreateClip("SpecialEdition"));
  badge->name = "SpecialEdition";
  badge->GotoFrame(Desktop() ? 2 : 1);
  badge->x = 512;
  badge->y = 190;
  badge->scaleX = badge->scaleY = 0.9;
  for (const LinkLogo& link : kLinkLogos) {
    platform::Clip* logoClip = layer->AddChild(platform::CreateClip(link.className));
    logoClip->name = link.className;
    logoClip->x = link.x;
    logoClip->y = kLinkY;
    logoClip->scaleX = logoClip->scaleY = kLinkScale;
    logoClip->SetAlpha(0);
  }
  AddBackArrow(layer);
}

}  // namespace

std::span<const TitleChoice> TitleChoices() { return kChoices; }

std::span<const char* const> MenuScreenClips() {
  static constexpr const char* kClips[] = {"MenuBG",    "GameLogo",      "SpecialEdition",
                                           "VideoLogo", "MicroblogLogo", kArrowName};
  return kClips;
}

// --- Shared with the options screen -------------------------------------------------------------

void AddMenuBackground(platform::Clip* layer) {
  if (!layer) return;
  platform::Clip* background = layer->AddChild(platform::CreateClip("MenuBG"));
  background->name = "MenuBG";
}

platform::Clip* AddBackArrow(platform::Clip* layer) {
  if (!layer) return nullptr;
  platform::Clip* arrow = layer->AddChild(platform::CreateClip(kArrowName));
  arrow->name = kArrowName;
  arrow->x = kBackArrowX;
  arrow->y = kBackArrowY;
  ChangeColour(arrow, 1.25, 0.1, 0.1);
  arrow->SetAlpha(kArrowStartAlpha);
  return arrow;
}

bool PointerOnBackArrow() {
  if (ctl.cClick <= 0) return false;
  // The reach grows with resX and is applied to each axis alone, so the target is a square. The
  // editor's EditScreen relies on this test too.
  const double reach = ToWhole(kBackArrowReach * scr.resX);
  return std::abs(pads.cMouseX - kBackArrowX) <= reach &&
         std::abs(pads.cMouseY - kBackArrowY) <= reach;
}

void PlayMenuSound(const std::string& sound) {
  if (!sound.empty()) platform::sound::PlaySound(sound);
}

// --- The screen ---------------------------------------------------------------------------------

void SetUpTitles() {
  BeginScreenSetUp(id::kTitles);
  // A controller at port 1 drives the menus, and names are then typed natively.
  opt.optGamepad = pads.padConnected[1] > 0 && opt.optControllers == 1 ? 1 : 0;
  opt.optTextInput = opt.optGamepad == 1 ? 2 : 1;
  AddTitleArt(OpenScreenLayer());
  title.linkFoc = 0;
  scr.screenPage = kTitleMainPage;
  menu.foc = 1;
  ChangeMenu();
  InstallTickHandler(TitleScreen);
}

void TitleScreen() {
  // Quitting: the run ends after this tick and no screen follows.
  if (scr.screen == id::kStartUp) return;
  if (scr.screenPaused == 1) return;

  ResetText();
  if (opt.optGamepad > 0) NavigateMenu();
  BackArrow();
  // BackArrow may just have asked to quit; nothing more is then read or drawn.
  if (scr.screen == id::kStartUp) return;
  MarkContinue();
  TakeChoices();
  // Marked again because a choice may just have turned to the story page, whose boxes are new;
  // MenuCycle must find Continue's state already set.
  MarkContinue();
  if (scr.screenPage == kTitleConfirmPage) {
    // The question takes the slot after the menu's own texts, so it overwrites none of them, and
    // is written every tick because ResetText runs at the start of each.
    DisplayText(menu.menuTextCount + 1, "Are you sure?", 300, 276, 1, slots.fontComic, 26, 0,
                0xFFFFFF, 0x000000, 100);
  }
  if (scr.keytim > 0) --scr.keytim;
  MenuCycle();
  LinkLogos();
  // The count moves away from zero in either direction, so a link's negative count keeps falling
  // until LinkLogos opens it and sets 0.
  scr.gotim += scr.gotim < 0 ? -1 : 1;

  if (scr.screen == id::kTitles) return;
  ResetText();
  RemoveMenuBoxes();
  LeaveScreen();
}
