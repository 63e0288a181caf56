// What every page of the editor shares: the identity shown, the locks of each way in, presses
// and page changes.
#include "frontend/editor_pages.h"

#include <cstddef>
#include <string>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "frontend/editor_state.h"
#include "frontend/roster_screens.h"
#include "frontend/title_screen.h"
#include "platform/text_field.h"
#include "ui/menu_boxes.h"
#include "ui/screen_menus.h"
#include "ui/sound_table.h"

namespace {
std::size_t Row(int n) { return static_cast<std::size_t>(n); }
bool ValidBox(int b) { return b >= 1 && b <= menu.no_boxes; }
}  // namespace

// Any value but kSuper counts as civilian, so the result can index the roster even when the
// preview shows neither identity.
int Shown() { return players.pCostume[1] == kSuper ? kSuper : kCivilian; }

bool CareerStart() { return scr.screenAgenda == kPickCareer; }
bool StoryLimited() { return gam.gamMode == 1 && !CareerStart(); }
bool ReadOnly() { return StoryLimited() && editor.editChar != gam.gamChar; }

// An out-of-range box is ignored, so callers need not know how many boxes the page has.
void SetBoxActive(int b, bool active) {
  if (!ValidBox(b)) return;
  menu.menuActive[Row(b)] = active && !ReadOnly() ? 1 : 0;
}

int Pressed(int b) { return ValidBox(b) ? menu.menuClicked[Row(b)] : 0; }

// The caller must set keytim itself after a true result, as Grid does; here it is set just for a
// refusal. While keytim is running, a press is dropped without a sound.
bool TakePress(int b) {
  if (Pressed(b) == 0 || scr.keytim != 0) return false;
  if (menu.menuActive[Row(b)] > 0) return true;
  PlayEditorSound(sounds.sBlock);
  scr.keytim = 5;
  return false;
}

void PlayEditorSound(const std::string& sound) { PlayMenuSound(sound); }

void ShowEditorPage(int page, bool restartClock, int focus) {
  if (scr.screenPage == kPageProfile && page != kPageProfile) LeaveProfilePage();
  scr.screenPage = page;
  if (restartClock) scr.gotim = 0;
  // Set before ChangeMenu so that it runs with this focus, and again after it so that the page
  // ends there whatever ChangeMenu did.
  menu.foc = focus;
  ChangeMenu();
  menu.foc = focus;
  if (page == kPageProfile && editor.nameBox) editor.nameBox->SetText(ShownName());
}

void LeaveProfilePage() { editor.confirmer = 0; }

std::string& ShownName() { return roster.charName[0][Row(Shown())]; }

void RefillShownName() {
  std::string& name = ShownName();
  const int e = editor.editChar;
  // With no valid edited character the name stays empty.
  if (name.empty() && e >= 1 && e <= no_chars) name = roster.charName[Row(e)][Row(Shown())];
}
