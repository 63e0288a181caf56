/*
 * Advances the scene's persons in two passes: behaviour for every row first, then drawing, so that
 * a figure is drawn after the others have had their chance to move it. A sub-step takes input,
 * storylines, animation, blocks, bounce, floor line, depth, status and identity change in that
 * order, and a fast person repeats the chain before the next person runs. The shared personTick
 * tells the called code which sub-step is running. Control can pass between persons during the
 * first pass.
 */
#include "bodies/person_tick.h"

#include <algorithm>
#include <cmath>

#include "animation/animation_frame.h"
#include "bodies/condition.h"
#include "bodies/draw_list.h"
#include "bodies/facial_expressions.h"
#include "bodies/overhead_messages.h"
#include "bodies/player.h"
#include "bodies/puppet_renderer.h"
#include "bodies/transformation.h"
#include "characters/character_record.h"
#include "control/person_input.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/item_use.h"
#include "objects/shot_requests.h"
#include "platform/display.h"
#include "storylines/teams.h"
#include "storylines/wars.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/blocks.h"
#include "world/camera.h"

namespace {

constexpr int kControlColour = 0x55AAFF;  // the hand-off message, light blue

size_t Row(int person) { return static_cast<size_t>(person); }

// In a fight scene a beaten human hands its controls to the last present computer fighter of
// its side (of any side in a free-for-all).
void HandOffControl(int person) {
  auto& p = players;
  const size_t n = Row(person);
  // Only a human-controlled row gets past this, and only in mode 0 with no promo running.
  if (gam.gamMode != 0 || promo.matchPromo != 0 || p.pControl[n] <= 0) return;
  if (p.pAnim[n] == 100 || p.pAnim[n] == 101) return;
  if (!(p.pActive[n] <= 1 || p.pDead[n] > 0)) return;
  if (CountCombatants(-1) <= 1) return;
  // Sides count only when both teams have a cast; otherwise any computer person qualifies.
  const bool casts = teams.teamCastCount[1] > 0 && teams.teamCastCount[2] > 0;
  auto team = [&](int v) {
    const int c = p.pChar[Row(v)];
    return c >= 0 && c <= no_chars ? ToWhole(roster.charTeam[static_cast<size_t>(c)]) : 0;
  };
  // The loop does not stop at the first match, so with candidates 2 and 5 the heir is 5. Zero
  // means nobody was found and the controls stay where they are.
  int heir = 0;
  for (int v = 1; v <= p.no_plays; ++v) {
    if (p.pActive[Row(v)] <= 1 || p.pControl[Row(v)] != 0) continue;
    if (casts && team(v) != team(person)) continue;
    heir = v;
  }
  if (heir == 0 || heir == person) return;
  const size_t h = Row(heir);
  ProduceSound(sounds.sSwing, p.pX[h], p.pY[h], 1);
  // Both values are copied before the giver's are cleared. An heir with a higher row number has
  // yet to run in this pass, so it reads input under its new control in the same tick; a lower one
  // waits for the next.
  p.pGamepad[h] = p.pGamepad[n];
  p.pControl[h] = p.pControl[n];
  p.pControl[n] = 0;
  p.pGamepad[n] = 0;
  OverheadMessage(heir, "Control", kControlColour);
  // The camera and gamChar move along with the user's person. LoadPlayer picks the user's row by
  // comparing characters with gamChar, so the next scene gives control to the heir's character.
  if (p.matchPlayer == person) {
    p.matchPlayer = heir;
    arena.camFoc = heir;
    gam.gamChar = p.pChar[h];
  }
}

// A bounce of 10 rises and falls through 5, 10, 5, 0, then 2.5, 5, 2.5, 0, and so on.
void Bounce(size_t n) {
  auto& p = players;
  if (p.pBounceTarget[n] <= 0) return;
  // Each half takes two steps of half the target. Any state that is not positive counts as
  // falling, so whoever starts a bounce must set the state to 1 along with the target.
  if (p.pBounceState[n] > 0) {
    p.pBounce[n] += p.pBounceTarget[n] / 2;
    if (p.pBounce[n] >= p.pBounceTarget[n]) p.pBounceState[n] = -1;
  } else {
    p.pBounce[n] -= p.pBounceTarget[n] / 2;
    if (p.pBounce[n] <= 0) {
      p.pBounceState[n] = 1;
      p.pBounceTarget[n] /= 2;
    }
  }
  // The target halves after every bounce: 10, 5, 2.5, 1.25, 0.625, 0.3125, then 0.15625, which
  // ends it. Without this cut-off the halving would go on with invisible movements.
  if (p.pBounceTarget[n] < 0.25) {
    p.pBounceTarget[n] = 0;
    p.pBounce[n] = 0;
  }
}

// On the floor the floor line follows the feet; a body whose platform gave way drops to it.
void FloorLine(int person) {
  // In the air or on a platform pGround is left alone, so it keeps the floor line for depth and
  // shadow while pY changes.
  auto& p = players;
  const size_t n = Row(person);
  if (p.pPlatform[n] > 0 || OffGround(person)) {
    p.pSink[n] = 0;
  } else if (p.pSink[n] != 0) {
    // A sixth of the gap, but at least 8: a gap of 120 drops 20 and a gap of 30 drops 8. The
    // minimum makes the fall end; the overshoot it can cause is corrected by setting pY to the
    // floor line below.
    p.pY[n] += std::max(ToWhole((p.pGround[n] - p.pY[n]) / 6), 8);
    if (p.pY[n] >= p.pGround[n]) {
      ProduceSound(sounds.sHardFall, p.pX[n], p.pY[n], 1);
      p.pY[n] = ToWhole(p.pGround[n]);
      p.pSink[n] = 0;
      p.pBounceTarget[n] = 10;
      p.pBounceState[n] = 1;
    }
  } else {
    p.pGround[n] = p.pY[n];
  }
}

void Depth(size_t n) {
  auto& p = players;
  p.pZ[n] = p.pGround[n];
  // The override is used up here, so it must be set again for every sub-step that needs it.
  if (p.pOverrideZ[n] > 0) {
    p.pZ[n] = p.pOverrideZ[n];
    p.pOverrideZ[n] = 0;
  }
  p.pFilterZ[n] = p.pZ[n];
}

void ClearOneRender(int person) {
  // Row 0 is refused because pGrappling is 0 when nobody is held.
  if (person <= 0 || person > kMaxPlays) return;
  auto& p = players;
  const size_t n = Row(person);
  p.pOffsetY[n] = kHipOffsetY;
  p.pLimbOffsetA[n].fill(0);
  p.pLimbZ[n].fill(0);
}

bool InAttack(int anim) { return anim >= 1000 && anim < 1400; }

void RunPerson(int person, int initiate) {
  auto& p = players;
  const size_t n = Row(person);
  // A live Speed of 135 gives 2 extra sub-steps, so 3 in all.
  const int loops = 1 + FindSuperSpeed(person);
  personTick.no_time_loops = loops;
  for (int t = 1; t <= loops; ++t) {
    personTick.timeLoop = t;
    // Taken anew in each sub-step, so the check at the end sees only a pose change made in this
    // one.
    const int oldFrame = p.pAnimFrame[n];
    // Drawing happens once, after all sub-steps. These adjustments are cleared before each one so
    // that leftovers from an earlier sub-step do not reach that drawing.
    if (loops > 1) {
      ClearOneRender(person);
      ClearOneRender(p.pGrappling[n]);
    }
    // The set-up run also takes absent persons through the chain, but input is read only for those
    // present.
    if (p.pActive[n] > 0 || initiate != 0) {
      HandOffControl(person);
      if (p.pActive[n] > 0) {
        GetInput(person);
        TranslateInput(person);
      }
      if (promo.matchPromo == 0) TriggerStorylines(person);
      ManageAnimations(person);
      EnforceBlocks(person);
      Bounce(n);
      FloorLine(person);
      Depth(n);
      MonitorStatus(person);
      ManageTransformations(person);
    }
    // A fast person's attack changes its pose at most once per tick.
    if (p.pAnimFrame[n] != oldFrame && InAttack(p.pAnim[n])) break;
  }
}

void PlaceShadow(int person) {
  auto& p = players;
  const size_t n = Row(person);
  platform::Clip* shadow = p.pShadow[n];
  if (scr.screen != ScreenId::kGame || opt.optShadows <= 0 || shadow == nullptr) return;
  shadow->x = (cam.camX + p.pX[n]) * cam.camZoom;
  // The shadow uses pGround instead of pY, so it stays on the floor under a jumping person. At
  // scale 100 it sits 14 units above the floor line.
  shadow->y = (cam.camY + p.pGround[n] - 0.14 * p.pScale[n]) * cam.camZoom;
  // Between zoom changes the scale set earlier still holds; MakeShadow supplies the first one.
  if (cam.camZoom != cam.camOldZoom)
    shadow->scaleX = shadow->scaleY = p.pScale[n] / 100 * cam.camZoom;
  // Limbs are logged at pZ times 1000 plus a rank, so 190000 is the depth of a body at 190. Person
  // 3's shadow goes to 103 or 190003, and adding the number keeps shadows apart.
  SetEntityDepth(p.pShadowID[n], p.pFilterZ[n] < 190 ? 100 + person : 190000 + person);
}

void DrawPerson(int person, int initiate) {
  auto& p = players;
  const size_t n = Row(person);
  // Must come before RenderFrame, which would otherwise blend from the old pose.
  if (initiate != 0) p.pTransition[n] = 1;
  RenderFrame(person);
  if (p.pFreezeFrame[n] == 0) FacialExpressions(person);
  PlaceShadow(person);
  if ((p.pAnim[n] == 6 || p.pOldAnim[n] == 6) && p.pSeat[n] > 0) BindToVehicle(person, p.pSeat[n]);
  RenderLaserRequests(person);
  if (opt.optStatReports > 0) DrawOverheadMessage(person);
}

}  // namespace

void PlayerCycle(int initiate) {
  const int count = std::min(players.no_plays, kMaxPlays);
  for (int person = 1; person <= count; ++person) RunPerson(person, initiate);
  for (int person = 1; person <= count; ++person)
    if (players.pActive[Row(person)] > 0 || initiate != 0) DrawPerson(person, initiate);
}

int FindSuperSpeed(int person) {
  if (person < 0 || person > kMaxPlays) return 0;
  const size_t n = Row(person);
  if (scr.screen != ScreenId::kGame || players.pGrappler[n] != 0) return 0;
  const double speed = players.pStat[n][4];
  if (!(speed >= 110)) return 0;  // also a speed that is not a number
  // Each band is 20 wide and includes its lower end: 149 gives 2 and 150 gives 3.
  if (speed < 130) return 1;
  if (speed < 150) return 2;
  if (speed < 170) return 3;
  if (speed < 190) return 4;
  return 5;
}

void FaceTarget(int person, double x) {
  if (!ValidPersonRow(person, "FaceTarget")) return;
  const size_t n = Row(person);
  // With pX at 100, targets 99 to 101 change nothing and 98 turns the person left. The gap stops a
  // person standing on its target from flipping to and fro.
  const int target = ToWhole(x);
  if (target < players.pX[n] - 1)
    players.pDir[n] = -1;
  else if (target > players.pX[n] + 1)
    players.pDir[n] = 1;
}

bool Facing(int person, double x) {
  if (!ValidPersonRow(person, "Facing")) return false;
  const size_t n = Row(person);
  const int target = ToWhole(x);
  // There is no tolerance here, unlike in FaceTarget. A person at 100 facing left with x at 101 is
  // not facing it, and FaceTarget will not turn it, so code must not wait for the one to satisfy
  // the other.
  return (players.pDir[n] > 0 && target > players.pX[n]) ||
         (players.pDir[n] < 0 && target < players.pX[n]);
}
