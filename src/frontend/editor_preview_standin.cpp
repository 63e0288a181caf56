/*
 * Builds and ticks the two figures on the editor screen. Person 1 wears the identity chosen for
 * roster row 0, and person 2 waits off screen. LoadEditorPersons has to run before the first tick;
 * after that, setting preview.oldCostume to -1 makes the next tick dress person 1 again.
 */
#include "frontend/editor_preview_standin.h"

#include <cstddef>

#include "animation/animation_frame.h"
#include "bodies/dressing.h"
#include "bodies/facial_expressions.h"
#include "bodies/player.h"
#include "bodies/puppet_renderer.h"
#include "characters/character_record.h"
#include "frontend/editor_state.h"
#include "platform/display.h"

namespace {

constexpr int kPersons = 2;
constexpr double kFigureX = 140, kFigureY = 390;
constexpr double kOffScreen = -100;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

void Place(int n, double x, double y) {
  auto& p = players;
  p.pX[Row(n)] = x;
  p.pY[Row(n)] = y;
  p.pZ[Row(n)] = y;
  p.pGround[Row(n)] = y;
  p.pDir[Row(n)] = 1;
}

}  // namespace

void LoadEditorPersons() {
  auto& p = players;
  p.no_plays = kPersons;
  p.pChar[1] = 0;
  p.pChar[2] = editor.editChar;
  for (int n = 1; n <= kPersons; ++n) {
    LoadPlayer(n);
    if (n == 1)
      Place(n, kFigureX, kFigureY);
    else
      Place(n, kOffScreen, kOffScreen);
    RenderFrame(n);
  }
  // Recording the costume just drawn keeps the first tick from dressing person 1 a second time.
  preview.oldCostume = p.pCostume[1];
}

void ManageEditorPersons(platform::Clip* background) {
  auto& p = players;
  if (p.pCostume[1] != preview.oldCostume) {
    UpdateCostume(1, 0, p.pCostume[1], 1);
    preview.oldCostume = p.pCostume[1];
  }
  if (background) background->GotoFrame(p.pCostume[1]);
  for (int n = 1; n <= kPersons; ++n) {
    if (p.pAnim[Row(n)] != 0) ChangeAnim(n, 0);
    RenderFrame(n);
    FacialExpressions(n);
  }
}
