/*
 * Fills a person's row from its roster character when a scene is set up, and keeps the growing
 * per-person sting tables. LoadPlayer first resets the row, then settles character, control,
 * identity, place, pose and condition, and makes sprites last, because those read the scale, depth
 * and pose already stored. Missing or damaged roster data is replaced by a usable value, in
 * several cases with a log entry, so later code can index without checking again. On the game
 * screen loading also writes back to the roster, and it decides which row is the user's person.
 */
#include "bodies/player.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "bodies/condition.h"
#include "bodies/draw_list.h"
#include "bodies/dressing.h"
#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "frontend/editor_state.h"
#include "platform/display.h"
#include "platform/log.h"
#include "world/arena.h"
#include "world/camera.h"

namespace {

// An absent roster number (NaN) reads as 0, like every element never written.
double Real(double v) { return std::isnan(v) ? 0 : v; }
int Whole(double v) { return ToWhole(v); }

// The number as the diagnostic lines print it: no trailing ".0" for whole values.
std::string NumberText(double v) {
  // A stream prints 640.0 as 640, where std::to_string would give 640.000000.
  std::ostringstream out;
  out << v;
  return out.str();
}

// Where the scene's drawables live until the scene set-up provides its own container.
platform::Clip& PersonLayer() { return platform::Stage(); }

// Character 0 counts as valid; it is also the fallback LoadPlayer uses.
bool ValidCharacterForPerson(int c) { return c >= 0 && c <= no_chars; }

// The limb's costume variant as stored, held to the clip list: damaged data draws variant 1.
int LimbVariant(int c, int identity, int limb) {
  const int v = Whole(roster.charLimb[static_cast<size_t>(c)][static_cast<size_t>(identity)]
                                     [static_cast<size_t>(limb)]);
  // The highest index the list offers: with five entries it is 4, so a stored 5 is logged and
  // variant 1 is drawn.
  const int last = static_cast<int>(limbCostume[static_cast<size_t>(limb)].size()) - 1;
  if (v >= 0 && v <= last) return v;
  platform::LogError("LoadPlayer: character " + std::to_string(c) + " limb " +
                     std::to_string(limb) + " has no costume variant " + std::to_string(v) +
                     "; variant 1 used");
  // A list with a single entry has no variant 1, so its entry 0 serves.
  return last >= 1 ? 1 : 0;
}

// Builds one limb sprite, puts it on the display and registers it in the draw list.
void MakeLimbSprite(int person, int c, int identity, int limb) {
  auto& p = players;
  const size_t n = static_cast<size_t>(person);
  const size_t l = static_cast<size_t>(limb);
  const std::string& cls = limbCostume[l][static_cast<size_t>(LimbVariant(c, identity, limb))];
  platform::Clip* sprite = PersonLayer().AddChild(platform::CreateClip(cls));
  // Stored before the two calls below, which are given the person and limb numbers and not the
  // sprite.
  p.pLimb[n][l] = sprite;
  ApplyScale(person, limb, c, identity);
  ApplyCostume(person, limb, c, identity, 1);
  const int f = p.pAnimFrame[n];
  // Multiplying by 1000 leaves room for the pose's limb ranks inside one unit of depth: pZ 250
  // with rank 7 gives 250007. Both pZ and pAnimFrame must be set by now.
  LogEntity(sprite, p.pZ[n] * 1000 + poses.frameZ[static_cast<size_t>(f)][l]);
  // The entry just logged is the last one, so its index is read before anything else can be
  // logged.
  p.pLimbID[n][l] = drawList.no_entities;
}

void MakeShadow(int person) {
  auto& p = players;
  const size_t n = static_cast<size_t>(person);
  platform::Clip* shadow = PersonLayer().AddChild(platform::CreateClip("ShadowClip"));
  shadow->GotoFrame(1);
  shadow->SetAlpha(0.3);
  shadow->blendMode = platform::BlendMode::kMultiply;
  // Percent becomes a factor: scale 80 at zoom 1.5 gives 1.2. PlaceShadow rescales only when the
  // zoom changes, so the size has to be right from the start.
  shadow->scaleX = shadow->scaleY = p.pScale[n] / 100 * cam.camZoom;
  p.pShadow[n] = shadow;
  LogEntity(shadow, 100 + person);
  // As with the limbs, this must directly follow LogEntity. PlaceShadow uses the index to change
  // the shadow's depth.
  p.pShadowID[n] = drawList.no_entities;
}

// Copies row n of every table but pChar (set by the caller) from a fresh record.
template <class... Table>
void CopyRow(Players& to, const Players& from, size_t n, Table... table) {
  ((((to.*table)[n]) = (from.*table)[n]), ...);
}

void StartRow(size_t n) {
  // Built once, on the first call, and never changed, so it keeps the start values declared in
  // Players.
  static const Players fresh;
  // The list is kept by hand: a new per-person table has to be added here, or its row carries over
  // from the scene before. Clip pointers are merely overwritten; the clips themselves are not
  // touched.
  CopyRow(players, fresh, n, &Players::pCostume, &Players::pRole, &Players::pScale, &Players::pLimb,
          &Players::pLimbScale, &Players::pLimbWidth, &Players::pLimbID, &Players::pLimbAlpha,
          &Players::pTransform, &Players::pShadow, &Players::pShadowID, &Players::pEyes,
          &Players::pOldEyes, &Players::pOldMouth, &Players::pOldBlood, &Players::pBlinkTim,
          &Players::pMouth, &Players::pSpeaking, &Players::pBlood, &Players::pActive, &Players::pX,
          &Players::pY, &Players::pGround, &Players::pZ, &Players::pOverrideZ, &Players::pFilterZ,
          &Players::pOldX, &Players::pOldY, &Players::pA, &Players::pDir, &Players::pStagger,
          &Players::pAccel, &Players::pFlight, &Players::pGravity, &Players::pSpinner,
          &Players::pLandX, &Players::pLandY, &Players::pBounce, &Players::pBounceTarget,
          &Players::pBounceState, &Players::pSink, &Players::pRunUp, &Players::pExcusedWorld,
          &Players::pExcusedItems, &Players::pReachLeft, &Players::pReachRight, &Players::pPlatform,
          &Players::pOldPlatform, &Players::pPlatformX, &Players::pPlatformY, &Players::pPlatformZ,
          &Players::pSeat, &Players::pAnim, &Players::pOldAnim, &Players::pAnimTim,
          &Players::pWalkTim, &Players::pAnimFrame, &Players::pTransition, &Players::pUpperFrame,
          &Players::pOldUpperFrame, &Players::pLowerFrame, &Players::pLimbFrame,
          &Players::pLimbLastAnimFrame, &Players::pLimbOldFrame, &Players::pLimbX, &Players::pLimbY,
          &Players::pLimbA, &Players::pLimbS, &Players::pLimbOffsetA, &Players::pLimbZ,
          &Players::pImitateZ, &Players::pOffsetY, &Players::pFreezeFrame, &Players::pBreathe,
          &Players::pBreatheTim, &Players::pBreatheSpeed, &Players::pSell, &Players::pLeftSell,
          &Players::pRightSell, &Players::pSellTim, &Players::pSellA, &Players::pHurtTim,
          &Players::pTaunt, &Players::pTauntFrame, &Players::pTauntTim, &Players::pTauntCycle,
          &Players::pReaction, &Players::pSting, &Players::pMultiSting, &Players::pItemSting,
          &Players::pWeapSting, &Players::pGrappling, &Players::pGrappler, &Players::pGrappleAssist,
          &Players::pStretched, &Players::pStretchTim, &Players::pReverse, &Players::pReleaseAnim,
          &Players::pHealth, &Players::pHP, &Players::pDT, &Players::pDead, &Players::pFuel,
          &Players::pMental, &Players::pInjured, &Players::pBlind, &Players::pDizzy,
          &Players::pToiletTim, &Players::pPukeTim, &Players::pStat, &Players::pShowStat,
          &Players::pControl, &Players::pGamepad, &Players::pController, &Players::pControlling,
          &Players::pAttack, &Players::pBlock, &Players::pGrapple, &Players::pRun,
          &Players::pPickUp, &Players::pSetFire, &Players::pCharge, &Players::pDoubleTap,
          &Players::pDoubleTapTim, &Players::pAim, &Players::pLaserRequest, &Players::pAgenda,
          &Players::pOldAgenda, &Players::pFoc, &Players::pAnger, &Players::pAttacker,
          &Players::pAcknowledge, &Players::pTX, &Players::pTY, &Players::pRunX, &Players::pRunY,
          &Players::pOverrideX, &Players::pOverrideY, &Players::pFollowX, &Players::pFollowY,
          &Players::pFrictionX, &Players::pFrictionY, &Players::pNowhere, &Players::pSatisfied,
          &Players::pHolding, &Players::pBag, &Players::pCarrying, &Players::pMessageText,
          &Players::pMessageX, &Players::pMessageY, &Players::pMessageColour,
          &Players::pMessageAlpha);
}

}  // namespace

void ReportNoPersonRow(int person, const char* caller) {
  platform::LogError(std::string(caller) + ": no person " + std::to_string(person));
}

namespace {
int ReadSting(const std::vector<std::vector<int>>& table, int person, int thing) {
  // Bad numbers read as 0 without a log entry, and reading never enlarges the row.
  if (person < 0 || person > kMaxPlays || thing < 0) return 0;
  const auto& row = table[static_cast<size_t>(person)];
  return static_cast<size_t>(thing) < row.size() ? row[static_cast<size_t>(thing)] : 0;
}
void WriteSting(std::vector<std::vector<int>>& table, int person, int thing, int value,
                const char* caller) {
  if (!ValidPersonRow(person, caller) || thing < 0) return;
  auto& row = table[static_cast<size_t>(person)];
  // Rows start empty and grow on demand: writing thing 7 to a row of 3 entries makes it 8 long,
  // with the new entries 0 until written.
  if (static_cast<size_t>(thing) >= row.size()) row.resize(static_cast<size_t>(thing) + 1, 0);
  row[static_cast<size_t>(thing)] = value;
}
}  // namespace

int ItemSting(int person, int item) { return ReadSting(players.pItemSting, person, item); }
void SetItemSting(int person, int item, int value) {
  WriteSting(players.pItemSting, person, item, value, "SetItemSting");
}
int WeapSting(int person, int prop) { return ReadSting(players.pWeapSting, person, prop); }
void SetWeapSting(int person, int prop, int value) {
  WriteSting(players.pWeapSting, person, prop, value, "SetWeapSting");
}

// The caller sets pChar for rows above 0, and no_plays must already be known because the greeting
// table is filled up to it.
void LoadPlayer(int person) {
  if (!ValidPersonRow(person, "LoadPlayer")) return;
  auto& p = players;
  const size_t n = static_cast<size_t>(person);
  const int screen = scr.screen;
  const bool game = screen == ScreenId::kGame;

  // Whatever an earlier scene left in the row goes: every field takes its start value first.
  StartRow(n);

  // 1. Row 0 is the editor's character.
  if (person == 0) p.pChar[0] = editor.editChar;
  // StartRow leaves pChar alone, so the caller's choice is still here.
  int c = p.pChar[n];
  if (!ValidCharacterForPerson(c)) {
    platform::LogError("LoadPlayer: person " + std::to_string(person) + " has no character " +
                       std::to_string(c) + "; character 0 used");
    c = 0;
    // Written back so that later readers of the row use the same character as this load.
    p.pChar[n] = 0;
  }
  const size_t ci = static_cast<size_t>(c);

  // 2. Control. The scene's first row (0) clears the user's person of the scene before, so a
  // scene without the user's character keeps none; row 0 itself never becomes it.
  p.pControl[n] = 0;
  p.pGamepad[n] = 0;
  if (game && person == 0) p.matchPlayer = 0;
  // Outside the game screen no row is given control, and pControl stays 0.
  if (game && person > 0 && c == gam.gamChar) {
    p.matchPlayer = person;
    p.pControl[n] = opt.optControl;
  }
  // Worked out after the assignment above, so it holds for the row that has just become the
  // user's.
  const bool user = game && person > 0 && p.matchPlayer == person;

  // 3. Identity.
  const int kind = Whole(roster.charTransform[ci]);
  // The roster itself is changed, and before it is read: kind 0 always starts as a civilian
  // without energy, kind -1 as super with a full 10000. Other kinds keep the identity and energy
  // they had.
  if (game) {
    if (kind == 0) {
      roster.charCostume[ci] = 1;
      roster.charFuel[ci] = 0;
    } else if (kind == -1) {
      roster.charCostume[ci] = 2;
      roster.charFuel[ci] = 10000;
    }
  }
  int identity = Whole(roster.charCostume[ci]);
  if (identity != kCivilian && identity != kSuper) {
    platform::LogError("LoadPlayer: character " + std::to_string(c) + " wears identity " +
                       std::to_string(identity) + "; the civilian identity used");
    identity = kCivilian;
  }
  // In mode 0 everyone with a second identity appears in it. Only this row is affected; the roster
  // keeps the stored costume.
  if (gam.gamMode == 0 && kind != 0) identity = kSuper;
  p.pCostume[n] = identity;
  const size_t id = static_cast<size_t>(identity);
  p.pRole[n] = Whole(roster.charRole[ci]);
  {
    // The overall size; dressing the limbs refines the per-limb widths.
    const double s = roster.charScale[ci][id][0];
    // Sizes are stored per identity, so this needs the final one. A missing, zero or negative size
    // would make the figure vanish or flip, hence 100.
    p.pScale[n] = std::isnan(s) || s <= 0 ? 100 : s;
  }

  // 4. Place.
  p.pX[n] = Real(roster.charX[ci]);
  p.pY[n] = Real(roster.charY[ci]);
  // Only the user's person is brought inside: in an arena 2000 wide, -30 becomes 0 and 2100
  // becomes 2000. Others may start beyond the edges, and a Y that is too small is left alone for
  // everyone.
  if (user) {
    if (p.pX[n] < 0 || p.pX[n] > arena.arenaWidth) {
      platform::Log("Fixing starting X of " + NumberText(p.pX[n]));
      p.pX[n] = p.pX[n] < 0 ? 0 : arena.arenaWidth;
    }
    if (p.pY[n] > arena.arenaHeight) {
      platform::Log("Fixing starting Y of " + NumberText(p.pY[n]));
      p.pY[n] = arena.arenaHeight;
    }
  }
  // Anything but a negative number, a missing value included, faces right.
  p.pDir[n] = Whole(roster.charDir[ci]) < 0 ? -1 : 1;
  p.pActive[n] = 100;
  // This screen ignores the roster place. On an 800 by 600 screen persons stand at (400, 400),
  // except person 2 at x 600 and person 3 at x 500 facing left.
  if (screen == ScreenId::kFramer) {
    p.pX[n] = scr.screenWidth / 2.0;
    p.pY[n] = scr.screenHeight / 2.0 + 100;
    p.pDir[n] = 1;
    if (person == 2) p.pX[n] += 200;
    if (person == 3) {
      p.pX[n] += 100;
      p.pDir[n] = -1;
    }
  }
  // Taken once the place is final but before the state can lift the feet off the floor.
  p.pGround[n] = p.pY[n];
  p.pZ[n] = p.pGround[n];
  p.pFilterZ[n] = p.pZ[n];

  // 5. Platform: the scene's item loading turns the stock number into a scene number.
  p.pPlatform[n] = Whole(roster.charPlatform[ci]);
  // Equal values keep the first tick from seeing a change of platform.
  p.pOldPlatform[n] = p.pPlatform[n];

  // 6. State.
  p.pAnim[n] = Whole(roster.charAnim[ci]);
  int frame = Whole(roster.charAnimFrame[ci]);
  // The pose number indexes the pose tables below and in MakeLimbSprite without another check.
  if (!PoseInLibrary(poses, frame)) {
    platform::LogError("LoadPlayer: character " + std::to_string(c) + " rests in pose " +
                       std::to_string(frame) + ", which the library lacks; pose 1 used");
    frame = 1;
  }
  p.pAnimFrame[n] = frame;
  p.pTransition[n] = 1;
  // The feet start 50 above the floor while pGround stays: a floor line of 400 puts pY at 350,
  // with depth and shadow still at 400.
  if (p.pAnim[n] == 20) p.pY[n] = p.pGround[n] - 50;
  // In mode 0 everyone counts as already met, so no greeting is due; elsewhere all start as
  // strangers.
  for (int v = 1; v <= p.no_plays && v <= kMaxPlays; ++v)
    p.pAcknowledge[n][static_cast<size_t>(v)] = gam.gamMode == 0 ? 2 : 0;
  // Old position, walk target and glide target all start where the person stands. Left at 0 from
  // StartRow, they would point to the world's origin.
  p.pOldX[n] = p.pX[n];
  p.pOldY[n] = p.pY[n];
  p.pTX[n] = p.pX[n];
  p.pTY[n] = p.pY[n];
  p.pStagger[n] = p.pX[n];
  p.pLandX[n] = arena.arenaWidth / 2;
  p.pLandY[n] = arena.arenaHorizon;

  // 7. Condition and stats.
  if (Whole(roster.charDead[ci]) == 0) roster.charAttacker[ci] = 0;
  p.pHealth[n] = Real(roster.charHealth[ci]);
  p.pHP[n] = Real(roster.charHP[ci]);
  p.pDT[n] = Real(roster.charDT[ci]);
  p.pDead[n] = Whole(roster.charDead[ci]);
  p.pInjured[n] = Whole(roster.charInjured[ci]);
  // Reads the energy that the identity step may just have reset.
  p.pFuel[n] = Real(roster.charFuel[ci]);
  p.pMental[n] = Whole(roster.charMental[ci]);
  p.pToiletTim[n] = Whole(roster.charToiletTim[ci]);
  // On other screens both stay at the 0 set by StartRow.
  if (game) {
    p.pBlind[n] = Whole(roster.charBlind[ci]);
    p.pDizzy[n] = Whole(roster.charDizzy[ci]);
  }
  // These screens show the character unhurt whatever the roster says. It must happen before the
  // stats and meter values are taken.
  if (screen == ScreenId::kEditor || screen == ScreenId::kEditSelect ||
      screen == ScreenId::kMatchSetup) {
    p.pInjured[n] = 0;
    p.pHealth[n] = 10000;
  }
  // pStat is still all 0 here, and the meter values below are copied from it.
  ExhaustStats(person);
  // The meter starts at the true values instead of gliding up from 0. The slots do not match pStat
  // throughout: slot 4 here is power energy, while pStat 4 is the live Speed.
  p.pShowStat[n][1] = p.pHealth[n];
  p.pShowStat[n][2] = p.pStat[n][2];
  p.pShowStat[n][3] = p.pStat[n][3];
  p.pShowStat[n][4] = p.pFuel[n];

  // 8. Limbs: sprites for the real rows; every row takes the pose's values.
  const size_t f = static_cast<size_t>(frame);
  for (int limb = 1; limb <= no_limbs; ++limb) {
    const size_t l = static_cast<size_t>(limb);
    // Row 0 is data only, so its pLimb entries stay null and users of the table must allow for
    // that.
    if (person > 0) MakeLimbSprite(person, c, identity, limb);
    p.pLimbA[n][l] = poses.frameA[f][l];
    p.pLimbX[n][l] = poses.frameX[f][l];
    // The hips take the fixed height and not the pose's own, matching the start value of pOffsetY.
    p.pLimbY[n][l] = limb == kHips ? kHipOffsetY : poses.frameY[f][l];
    p.pLimbS[n][l] = poses.frameS[f][l];
  }
  p.pLimbAlpha[n].fill(1.0);

  // 9. Face.
  p.pEyes[n] = Whole(roster.charEyes[ci][id]);
  // No real face value is -1, so the first facial update sees a change in each and applies it.
  p.pOldEyes[n] = p.pOldMouth[n] = p.pOldBlood[n] = -1;
  p.pBlood[n] = screen == ScreenId::kEditSelect ? 0 : Whole(roster.charBlood[ci]);

  // 10. Shadow.
  if (game && opt.optShadows > 0 && person > 0) MakeShadow(person);

  // 11. Message.
  p.pMessageText[n].clear();
  p.pMessageX[n] = p.pX[n];
  p.pMessageY[n] = p.pY[n];
  p.pMessageColour[n] = 0;
  // Zero keeps the empty message from being drawn until OverheadMessage sets 100.
  p.pMessageAlpha[n] = 0;
}
