/*
 * Loads characters into person rows and checks what LoadPlayer copies, corrects, resets or leaves
 * alone. Roster values, screen, mode and options must be set before LoadScene, because loading
 * reads them all. The roster is examined afterwards as well as the rows, since loading can write
 * back to it: costume, energy and attacker may change. Tests that load twice without emptying the
 * rows show that nothing of an earlier scene survives.
 */
#include "bodies/player.h"

#include <gtest/gtest.h>

#include <set>

#include "person_test_support.h"

namespace {

using hallowmere_test::PersonTest;

class PlayerTest : public PersonTest {};

TEST_F(PlayerTest, GameSceneRowCopiesTheCharacter) {
  // Character 5 goes into row 1, and most copied values differ from each other, so a mixed-up
  // index or field shows at once.
  MakeCharacter(5, 300, 350);
  roster.charDir[5] = -1;
  roster.charHealth[5] = 8000;
  roster.charHP[5] = 40;
  roster.charDT[5] = 12;
  roster.charInjured[5] = 3;
  roster.charBlind[5] = 7;
  roster.charDizzy[5] = 9;
  roster.charMental[5] = 11;
  roster.charBlood[5] = 2;
  roster.charEyes[5][1] = 1;
  roster.charPlatform[5] = 104;
  LoadScene({5});

  const auto& p = players;
  EXPECT_EQ(p.pX[1], 300);
  EXPECT_EQ(p.pY[1], 350);
  EXPECT_EQ(p.pGround[1], 350);
  EXPECT_EQ(p.pZ[1], 350);
  EXPECT_EQ(p.pFilterZ[1], 350);
  EXPECT_EQ(p.pTX[1], 300);
  EXPECT_EQ(p.pStagger[1], 300);
  EXPECT_EQ(p.pDir[1], -1);
  EXPECT_EQ(p.pActive[1], 100);
  EXPECT_EQ(p.pCostume[1], 1);
  EXPECT_EQ(p.pHealth[1], 8000);
  EXPECT_EQ(p.pHP[1], 40);
  EXPECT_EQ(p.pDT[1], 12);
  EXPECT_EQ(p.pInjured[1], 3);
  EXPECT_EQ(p.pBlind[1], 7);
  EXPECT_EQ(p.pDizzy[1], 9);
  EXPECT_EQ(p.pMental[1], 11);
  EXPECT_EQ(p.pFuel[1], 5000);
  EXPECT_EQ(p.pPlatform[1], 104);
  EXPECT_EQ(p.pOldPlatform[1], 104);
  EXPECT_EQ(p.pEyes[1], 1);
  EXPECT_EQ(p.pOldEyes[1], -1);
  EXPECT_EQ(p.pOldMouth[1], -1);
  EXPECT_EQ(p.pBlood[1], 2);
  // Civilian stats scaled by health: 80 × (0.9 + 0.1 × 0.8).
  EXPECT_DOUBLE_EQ(p.pStat[1][4], 80 * 0.98);
  // The shown values start at the loaded health and energy instead of climbing up from zero.
  EXPECT_EQ(p.pShowStat[1][1], 8000);
  EXPECT_EQ(p.pShowStat[1][4], 5000);
  EXPECT_EQ(p.pLandX[1], arena.arenaWidth / 2);
  EXPECT_EQ(p.pLandY[1], arena.arenaHorizon);
  EXPECT_EQ(p.pMessageX[1], 300);
  EXPECT_EQ(p.pMessageY[1], 350);
  EXPECT_EQ(p.pMessageAlpha[1], 0);
  EXPECT_EQ(p.pLimbY[1][kHips], kHipOffsetY);
  EXPECT_EQ(p.pLimbS[1][kLeftThigh], poses.frameS[1][kLeftThigh]);
  EXPECT_EQ(p.pLimbAlpha[1][32], 1);

  // Thirteen sprites of the worn costume, each in its own draw entry keyed by depth and rank.
  std::set<int> entries;
  for (int limb = 1; limb <= no_limbs; ++limb) {
    platform::Clip* sprite = p.pLimb[1][limb];
    ASSERT_NE(sprite, nullptr) << limb;
    EXPECT_EQ(sprite->ClassName(), limbCostume[limb][1]) << limb;
    EXPECT_EQ(EntitySprite(p.pLimbID[1][limb]), sprite) << limb;
    // Thousands carry the person's y and the remainder the limb's rank in the pose, so a person's
    // limbs stay together in the order while ranks keep below 1000.
    EXPECT_EQ(drawList.unsortedEntities[p.pLimbID[1][limb]].displayZ,
              350 * 1000 + poses.frameZ[1][limb]);
    entries.insert(p.pLimbID[1][limb]);
  }
  // A set drops duplicates, so 13 proves that no two limbs share a draw entry.
  EXPECT_EQ(entries.size(), 13u);
  ASSERT_NE(p.pShadow[1], nullptr);
  EXPECT_DOUBLE_EQ(p.pShadow[1]->Alpha(), 0.3);
  EXPECT_EQ(p.pShadow[1]->blendMode, platform::BlendMode::kMultiply);
  EXPECT_EQ(drawList.unsortedEntities[p.pShadowID[1]].displayZ, 101);
}

// Identity by transformation kind, mode and screen: what is worn and what the roster keeps.
TEST_F(PlayerTest, IdentityFollowsPowersAndMode) {
  struct Case {
    int screen, mode, kind, stored;
    int worn, storedAfter;
    double fuelAfter;
  };
  // In the first row a stored costume 2 without powers becomes 1, the roster is rewritten to match
  // and the energy of 5000 drops to 0. In the fight scene the super costume is worn while the
  // roster keeps its 1, so there the worn and stored identity differ on purpose.
  const Case cases[] = {
      {ScreenId::kGame, 1, 0, 2, 1, 1, 0},           // no powers: civilian, no energy
      {ScreenId::kGame, 1, -1, 1, 2, 2, 10000},      // always super: full energy
      {ScreenId::kGame, 0, 1, 1, 2, 1, 5000},        // fight scene: super, roster unchanged
      {ScreenId::kGame, 1, 1, 1, 1, 1, 5000},        // story, with powers: as stored
      {ScreenId::kMatchSetup, 1, 0, 2, 2, 2, 5000},  // the powers rule is the game scene's
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "screen " << k.screen << " mode " << k.mode << " kind "
                                    << k.kind << " stored " << k.stored);
    players = {};
    drawList = {};
    scr.screen = k.screen;
    gam.gamMode = k.mode;
    MakeCharacter(3, 100, 300);
    roster.charTransform[3] = k.kind;
    roster.charCostume[3] = k.stored;
    LoadScene({3});
    EXPECT_EQ(players.pCostume[1], k.worn);
    EXPECT_EQ(roster.charCostume[3], k.storedAfter);
    EXPECT_EQ(roster.charFuel[3], k.fuelAfter);
    EXPECT_EQ(players.pFuel[1], k.fuelAfter);
    // MakeCharacter gives part 1 to the limbs of all three costume ids, so the class name is the
    // same whether costume 1 or 2 is worn.
    EXPECT_EQ(players.pLimb[1][kBody]->ClassName(), limbCostume[kBody][1]);
  }
}

TEST_F(PlayerTest, OnlyTheUsersStartIsHeldInsideTheArena) {
  struct Case {
    bool user;
    double x, y;
    double wantX, wantY;
    const char* line;  // the diagnostic line, or null
  };
  arena.arenaWidth = 1000;
  arena.arenaHeight = 500;
  // Values outside go to the nearest edge: -40 to 0, 1200 to the width of 1000. A start exactly on
  // the edge, 1000 and 500, is left alone and logs nothing, and a person who is not the user's
  // keeps even an outside position.
  const Case cases[] = {
      {true, -40, 300, 0, 300, "Fixing starting X of -40"},
      {true, 1200, 300, 1000, 300, "Fixing starting X of 1200"},
      {true, 500, 620, 500, 500, "Fixing starting Y of 620"},
      {false, -40, 620, -40, 620, nullptr},
      {true, 1000, 500, 1000, 500, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "user " << k.user << " at " << k.x << ", " << k.y);
    players = {};
    // Without this a line logged by an earlier case would pass for one of the present case.
    logLines.clear();
    MakeCharacter(7, k.x, k.y);
    gam.gamChar = k.user ? 7 : 8;
    LoadScene({7});
    EXPECT_EQ(players.pX[1], k.wantX);
    EXPECT_EQ(players.pY[1], k.wantY);
    EXPECT_EQ(players.pGround[1], k.wantY);
    bool fixed = false;
    // Looks for the common start of the line, so a correction on either axis counts, even one the
    // case does not expect.
    for (const auto& line : logLines) fixed = fixed || line.rfind("Fixing starting", 0) == 0;
    EXPECT_EQ(fixed, k.line != nullptr);
    if (k.line) {
      EXPECT_TRUE(Logged(k.line));
    }
  }
}

TEST_F(PlayerTest, UsersPersonAndRowZero) {
  for (int c : {1, 2, 3}) MakeCharacter(c, 100.0 * c, 300);
  gam.gamChar = 2;
  editor.editChar = 2;  // row 0 is a copy of the user's character: it must not become the user
  opt.optControl = 2;
  LoadScene({1, 2, 3});
  // Row 0 holds the same character 2 but is loaded first, so the user's row must be recognised by
  // more than its character number.
  EXPECT_EQ(players.matchPlayer, 2);
  EXPECT_EQ(players.pControl[2], 2);
  EXPECT_EQ(players.pControl[1], 0);
  EXPECT_EQ(players.pControl[0], 0);
  EXPECT_EQ(players.pChar[0], 2);
  for (int limb = 1; limb <= no_limbs; ++limb) EXPECT_EQ(players.pLimb[0][limb], nullptr);
  EXPECT_EQ(players.pShadow[0], nullptr);
  // Each of the three persons takes 14 entries, 13 limbs and a shadow; row 0 adds none.
  EXPECT_EQ(drawList.unsortedEntities.size(), 3u * 14u);

  // The next scene without the user's character keeps no user's person.
  gam.gamChar = 9;
  drawList = {};
  LoadScene({1});
  EXPECT_EQ(players.matchPlayer, 0);
}

TEST_F(PlayerTest, FlyingStartIsLifted) {
  MakeCharacter(4, 200, 300);
  // State 20 is airborne: y is raised by 50 while the floor line stays at 300. The old y is raised
  // too, so the lift does not look like a movement on the first tick.
  roster.charAnim[4] = 20;
  LoadScene({4});
  EXPECT_EQ(players.pY[1], 250);
  EXPECT_EQ(players.pGround[1], 300);
  EXPECT_EQ(players.pOldY[1], 250);
}

TEST_F(PlayerTest, OnlyTheLivingLoseTheirAttacker) {
  MakeCharacter(4, 200, 300);
  MakeCharacter(5, 200, 300);
  roster.charAttacker[4] = 9;
  roster.charAttacker[5] = 9;
  // Death is the only difference between the two characters, so it alone decides whether the
  // roster's attacker is cleared.
  roster.charDead[5] = 1;
  LoadScene({4, 5});
  EXPECT_EQ(roster.charAttacker[4], 0);
  EXPECT_EQ(roster.charAttacker[5], 9);
  EXPECT_EQ(players.pDead[2], 1);
}

// Screens other than the game scene: full health, no injury, no shadow; the roster browser also
// shows no blood; blindness and dizziness are the game scene's.
TEST_F(PlayerTest, ScreenDifferences) {
  struct Case {
    int screen, shadows;
    bool shadow, fullHealth;
    int blood, blind;
  };
  const Case cases[] = {
      {ScreenId::kGame, 1, true, false, 3, 7},       {ScreenId::kGame, 0, false, false, 3, 7},
      {ScreenId::kEditor, 1, false, true, 3, 0},     {ScreenId::kEditSelect, 1, false, true, 0, 0},
      {ScreenId::kMatchSetup, 1, false, true, 3, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "screen " << k.screen << " shadows " << k.shadows);
    players = {};
    scr.screen = k.screen;
    opt.optShadows = k.shadows;
    MakeCharacter(6, 100, 300);
    // Damaged on purpose, so that the full health and absent injury of the other screens can be
    // told from a plain copy.
    roster.charHealth[6] = 2000;
    roster.charInjured[6] = 2;
    roster.charBlood[6] = 3;
    roster.charBlind[6] = 7;
    LoadScene({6});
    EXPECT_EQ(players.pShadow[1] != nullptr, k.shadow);
    EXPECT_EQ(players.pHealth[1], k.fullHealth ? 10000 : 2000);
    EXPECT_EQ(players.pInjured[1], k.fullHealth ? 0 : 2);
    EXPECT_EQ(players.pBlood[1], k.blood);
    EXPECT_EQ(players.pBlind[1], k.blind);
  }
}

TEST_F(PlayerTest, PoseEditorPlacesItsThreeFigures) {
  scr.screen = ScreenId::kFramer;
  // A start at 999 that no figure ends up at shows that this screen ignores the roster's position;
  // the direction set below is overruled in the same way.
  for (int c : {1, 2, 3}) MakeCharacter(c, 999, 999);
  roster.charDir[1] = -1;
  LoadScene({1, 2, 3});
  const double cx = scr.screenWidth / 2.0, cy = scr.screenHeight / 2.0 + 100;
  EXPECT_EQ(players.pX[1], cx);
  EXPECT_EQ(players.pDir[1], 1);
  EXPECT_EQ(players.pX[2], cx + 200);
  EXPECT_EQ(players.pX[3], cx + 100);
  EXPECT_EQ(players.pDir[3], -1);
  for (int n : {1, 2, 3}) EXPECT_EQ(players.pY[n], cy);
}

// Damaged roster values get a log line and a safe default, and the row still loads whole.
TEST_F(PlayerTest, DamagedCharacterLoadsWithDefaults) {
  MakeCharacter(4, 100, 300);
  // Four different kinds of damage in one character: a costume, a frame and a limb part out of
  // range, and an absent health. Each must be replaced without stopping the load of the others.
  roster.charCostume[4] = 7;
  roster.charAnimFrame[4] = 99999;
  roster.charLimb[4][1][kHead] = 999;
  roster.charHealth[4] = kAbsent;
  LoadScene({4});
  EXPECT_EQ(players.pCostume[1], 1);
  EXPECT_EQ(players.pAnimFrame[1], 1);
  EXPECT_EQ(players.pHealth[1], 0);
  ASSERT_NE(players.pLimb[1][kHead], nullptr);
  EXPECT_EQ(players.pLimb[1][kHead]->ClassName(), limbCostume[kHead][1]);
  // This is a lower bound and not one line per damaged value.
  EXPECT_GE(logLines.size(), 3u);

  players.pChar[1] = 500;  // no such character
  LoadPlayer(1);
  EXPECT_EQ(players.pChar[1], 0);
  LoadPlayer(kMaxPlays + 1);  // no such row: logged, nothing written
}

// A row reused by a later scene keeps nothing of the earlier one.
TEST_F(PlayerTest, ReloadedRowStartsFresh) {
  MakeCharacter(4, 100, 300);
  LoadScene({4});
  // One field of each sort is dirtied: a scalar, a table between persons, and a sting that is
  // reached only through its accessor functions.
  players.pSink[1] = 1;
  players.pMessageAlpha[1] = 50;
  players.pGrappling[1] = 2;
  players.pMultiSting[1][2] = 1;
  SetItemSting(1, 40, 1);
  LoadScene({4});
  EXPECT_EQ(players.pSink[1], 0);
  EXPECT_EQ(players.pMessageAlpha[1], 0);
  EXPECT_EQ(players.pGrappling[1], 0);
  EXPECT_EQ(players.pMultiSting[1][2], 0);
  EXPECT_EQ(ItemSting(1, 40), 0);
  // A fresh row is not all zeros: these three fields have starting values of their own, so
  // clearing the row is not enough.
  EXPECT_EQ(players.pHurtTim[1], 2);
  EXPECT_EQ(players.pFollowX[1], 20);
  EXPECT_EQ(players.pOldAgenda[1], -1);
}

TEST_F(PlayerTest, GreetingStateByMode) {
  // Mode 0 goes first and leaves 2 in both directions; the rows are not emptied, so the mode 1
  // load must write the zeros itself.
  for (int mode : {0, 1}) {
    gam.gamMode = mode;
    for (int c : {1, 2}) MakeCharacter(c, 100, 300);
    LoadScene({1, 2});
    EXPECT_EQ(players.pAcknowledge[1][2], mode == 0 ? 2 : 0);
    EXPECT_EQ(players.pAcknowledge[2][1], mode == 0 ? 2 : 0);
  }
}

}  // namespace
