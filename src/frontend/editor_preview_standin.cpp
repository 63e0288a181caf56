#include "frontend/editor_preview_standin.h"

#include <cstddef>

#include "animation/animation_frame.h"
#include "bodies/draw_list.h"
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

void RemoveClip(platform::Clip*& clip) {
  if (clip && clip->Parent()) clip->Parent()->RemoveChild(clip);
  clip = nullptr;
}

}  // namespace

void SetUpPreviewPersons() {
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
  editor.oldCostume = p.pCostume[1];
}

void PreviewPersons() {
  auto& p = players;
  if (p.pCostume[1] != editor.oldCostume) {
    UpdateCostume(1, 0, p.pCostume[1], 1);
    editor.oldCostume = p.pCostume[1];
  }
  for (int n = 1; n <= kPersons; ++n) {
    if (p.pAnim[Row(n)] != 0) ChangeAnim(n, 0);
    RenderFrame(n);
    FacialExpressions(n);
  }
}

void RemovePreviewPersons() {
  auto& p = players;
  for (int n = 1; n <= kPersons; ++n) {
    for (int limb = 1; limb <= no_limbs; ++limb) {
      platform::Clip*& sprite = p.pLimb[Row(n)][Row(limb)];
      if (sprite && EntitySprite(p.pLimbID[Row(n)][Row(limb)]) == sprite)
        SetEntitySprite(p.pLimbID[Row(n)][Row(limb)], nullptr);
      RemoveClip(sprite);
    }
    platform::Clip*& shadow = p.pShadow[Row(n)];
    if (shadow && EntitySprite(p.pShadowID[Row(n)]) == shadow)
      SetEntitySprite(p.pShadowID[Row(n)], nullptr);
    RemoveClip(shadow);
  }
  p.no_plays = 0;
  drawList = {};
}
