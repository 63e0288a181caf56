/*
 * Opens and closes the character editor while it has no editing pages. SetUpEditor copies the
 * chosen character into row 0 of the roster and puts up a label, a caption and the back arrow;
 * EditScreen then ticks until the player asks to leave and calls LeaveEditor. scr.gotim carries
 * the state between ticks: it climbs while the screen is open and runs downward once leaving has
 * begun.
 */
#include "frontend/standin_screens.h"

#include <algorithm>
#include <memory>
#include <string>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "control/control_state.h"
#include "control/input_devices.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/whole_number.h"
#include "frontend/editor_leave.h"
#include "frontend/editor_state.h"
#include "frontend/roster_screens.h"
#include "frontend/title_screen.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/text_field.h"

namespace {

constexpr double kLabelSize = 40;  // design units

void ShowLabel(platform::Clip* layer, const char* label) {
  auto text = platform::CreateTextField();
  platform::TextFormat format;
  format.face = "comic";
  format.size = kLabelSize;
  format.colour = 0xF2E8C9;
  format.align = platform::TextAlign::kCentre;
  text->SetFormat(format);
  text->SetBox(platform::kStageWidth, 0);
  text->SetText(label);
  text->name = "Label";
  text->y = (platform::kStageHeight - kLabelSize * 1.2) / 2;  // a line is about 1.2 em high
  layer->AddChild(std::move(text));
}

void FadeInBackArrow() {
  if (platform::Clip* layer = ScreenLayer()) {
    if (platform::Clip* arrow = layer->Child("BackArrow"))
      arrow->SetAlpha(std::min(kBackArrowShown, arrow->Alpha() + 0.1));
  }
}

}  // namespace

// --- Editor -------------------------------------------------------------------------------------
// Until its pages exist the editor edits nothing, but it is entered and left as the real one:
// the working copy is taken at set-up and the way out writes it back, starts a career, saves.

namespace {

constexpr int kLeaveTick = -4;  // gotim at which a leave request has run its course

void ShowEditorCaption(platform::Clip* layer) {
  auto text = platform::CreateTextField();
  platform::TextFormat format;
  format.face = "comic";
  format.size = 16;
  format.colour = 0xF2E8C9;
  format.align = platform::TextAlign::kCentre;
  text->SetFormat(format);
  text->SetBox(platform::kStageWidth, 0);
  // The career test comes first, so a career pick promises the career whatever gamMode holds.
  const char* way = scr.screenAgenda == kPickCareer ? "starts your career"
                    : gam.gamMode == 1              ? "takes you back to the city"
                                                    : "takes you back to the roster";
  text->SetText(std::string("Editing is not available yet. The back arrow ") + way + ".");
  text->name = "Caption";
  // The label's line of 48 units is centred on the stage and ends 24 below the middle; starting 40
  // below leaves a gap of 16.
  text->y = platform::kStageHeight / 2 + kLabelSize;
  layer->AddChild(std::move(text));
}

bool LeaveRequested() {
  if (ctl.cExit != 0 || PointerOnBackArrow()) return true;
  return opt.optGamepad > 0 && (pads.padSelect[1] > 0.3 || pads.padStart[1] > 0.3);
}

}  // namespace

void SetUpEditor() {
  BeginScreenSetUp(ScreenId::kEditor);
  // A relationship pick becomes a plain edit before CopyCharacter and the caption read the agenda.
  if (scr.screenAgenda == kPickRelation) scr.screenAgenda = kPickToEdit;
  const int e = editor.editChar;
  // For a number outside 1..no_chars, row 0 keeps what it held and the screen still opens with its
  // arrow.
  if (e >= 1 && e <= no_chars) {
    CopyCharacter(e, 0, scr.screenAgenda);
    roster.charCostume[0] = roster.charCostume[static_cast<size_t>(e)];
    players.pCostume[1] = ToWhole(roster.charCostume[0]);
  } else {
    platform::LogError("Editor: no character " + std::to_string(e) + " to edit");
  }
  platform::Clip* layer = OpenScreenLayer();
  ShowLabel(layer, "Editor");
  ShowEditorCaption(layer);
  AddBackArrow(layer);
  InstallTickHandler(EditScreen);
}

void EditScreen() {
  if (scr.screen == ScreenId::kStartUp) return;  // the program is ending
  if (scr.screenPaused == 1) return;
  FadeInBackArrow();
  if (scr.keytim > 0) --scr.keytim;
  // A request counts only while gotim is not negative, so a held button cannot restart the
  // countdown. The tick that takes it goes from -1 to -2, the next reaches -3 and the one after
  // -4, where LeaveEditor runs.
  if (scr.gotim >= 0 && scr.keytim == 0 && LeaveRequested()) {
    ctl.cExit = 0;
    scr.gotim = -1;
  }
  scr.gotim += scr.gotim < 0 ? -1 : 1;
  if (scr.gotim <= kLeaveTick) LeaveEditor();
}
