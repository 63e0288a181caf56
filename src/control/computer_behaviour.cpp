/*
 * Each sub-step turns one computer-driven person's situation into a focus, an agenda, a walking
 * target and action intents, all written to the shared players fields. AI runs the steps in a
 * fixed order: focus and agenda are drawn first, the agenda step then sets pTX/pTY with the stop
 * distances pFollowX/pFollowY, and combat, detours, running and idle actions work from the result.
 * Later steps may overwrite earlier ones, so moving a call changes which rule wins. Most choices
 * are one random draw whose number bands select an outcome, and widening the draw makes them all
 * rarer.
 */
#include "control/computer_behaviour.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animation/state_predicates.h"
#include "bodies/dressing.h"  // Invisible
#include "bodies/player.h"
#include "bodies/puppet_renderer.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "control/alerts.h"
#include "control/perception.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "conversations/promo_queue.h"  // promoActor
#include "core/game_state.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/item_use.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "platform/display.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "storylines/wars.h"
#include "world/arena.h"
#include "world/blocks.h"  // OffGround
#include "world/camera.h"  // OnScreen
#include "world/fixtures.h"
#include "world/locations.h"

namespace {

constexpr int kTrain = 13;          // its floor reaches 50 behind the back-wall line
constexpr int kFoldChair = 12;      // item type of the folding chair
constexpr double kCellFront = 265;  // the row of cells' front line
// Agenda of a person walking out of the scene. The other agendas appear as bare numbers: 0 wander,
// 1 follow the focus, 2 go to a seat, 3 fetch an item, 4 fetch a prop.
constexpr int kLeaving = 5;

bool PromoRuns() { return promo.matchPromo > 0; }

// Roster tables are indexed by character, not by person number, so a person must be converted here
// before its roster data is read.
size_t CharRow(int person) { return static_cast<size_t>(CharacterOfPerson(person)); }

int TeamOf(int person) { return ToWhole(roster.charTeam[CharRow(person)]); }

// Strictly above 0: a neutral or absent person counts as not liked.
bool Likes(int person, int other) { return RelationshipToward(person, other) > 0; }

bool MindControlled(int person) { return players.pController[PlayerRow(person)] > 0; }

// A uniform whole number from 0 to n - 1.
int DrawBelow(int n) { return n <= 0 ? 0 : ToWhole(RandomUnit() * n); }

int ItemCount() { return std::min(sceneObjects.no_items, kMostItems); }

// The back edge is not tested: a point behind the horizon line still counts as on the floor.
bool OffFloor(double x, double y) { return x < 0 || x > arena.arenaWidth || y > arena.arenaHeight; }

// A person other than `person`, each with the weight it has in Rnd(1, no_plays): the two end
// numbers half as likely as the others. Drawn directly, so the draw always ends.
int DrawOtherPerson(int person) {
  const int n = std::min(players.no_plays, kMaxPlays);
  // With four persons and person 2 drawing, the weights are 0.5, 1 and 0.5, so persons 1, 3 and 4
  // come up with chances 1/4, 1/2 and 1/4.
  auto weight = [n](int i) { return i == 1 || i == n ? 0.5 : 1.0; };
  double total = 0;
  for (int i = 1; i <= n; ++i)
    if (i != person) total += weight(i);
  // Nobody else to draw; callers must treat 0 as no person.
  if (total <= 0) return 0;
  double u = RandomUnit() * total;
  int last = 0;
  for (int i = 1; i <= n; ++i) {
    if (i == person) continue;
    last = i;
    u -= weight(i);
    if (u < 0) return i;
  }
  // Reached when rounding leaves u at or just above 0 after the final weight; the last candidate
  // then takes it.
  return last;
}

// Whether p, just drawn at random as the new focus, is also taken for an enemy: never while the
// district is at war, more often while cyc is in costume, only across the team lines (within its
// own team while mind-controlled), and then only when p shows what it is (in costume, its secret
// known, or without powers), is an enemy, or 1 time in 11.
bool RandomAnger(int cyc, int p) {
  auto& P = players;
  const size_t n = PlayerRow(cyc), m = PlayerRow(p);
  const int loc = gam.gamLocation;
  if (loc >= 0 && loc <= no_locations && locations.mapThreat[static_cast<size_t>(loc)] > 0)
    return false;
  // Costume 2 gives Rnd(0, 1), which passes half the time. Costume 0 gives Rnd(0, 3), where 0 is
  // an end number and comes up about 1 time in 6.
  if (Rnd(0, 3 - P.pCostume[n]) != 0) return false;
  const int rel = RelationshipToward(cyc, p);
  const bool teamSide =
      MindControlled(cyc) ? TeamOf(p) == TeamOf(cyc) : TeamOf(p) != TeamOf(cyc) && rel <= 0;
  if (!teamSide) return false;
  return P.pCostume[m] == 2 || roster.charKnowledge[CharRow(cyc)][CharRow(p)] > 0 ||
         ToWhole(roster.charTransform[CharRow(p)]) == 0 || rel < 0 || Rnd(0, 10) == 0;
}

// One draw decides which change of attention, if any, is tried. With 4 persons r runs from -1 to
// 80: -1 looks to the nearest, 0 to a random other, 1 to 4 consider that very person, 5 to 40
// search for a bitter enemy, and the rest change nothing. A running promo stretches the range to
// 800.
void FocusAndAnger(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  const int plays = P.no_plays;
  int B = 20 * plays;
  if (PromoRuns()) B *= 10;
  const int r = Rnd(-1, B);
  // A person already angry, or whose focus is not viable, keeps its focus through this block.
  if (FocViable(cyc) == 1 && P.pAnger[n] == 0) {
    if (r == -1) P.pFoc[n] = NearestOpponent(cyc, P.pX[n], P.pGround[n], 0);
    if (r == 0 && plays > 1) {
      const int p = DrawOtherPerson(cyc);
      if (p > 0) {
        P.pFoc[n] = p;
        if (RandomAnger(cyc, p)) P.pAnger[n] = p;
      }
    }
    if (r >= 1 && r <= plays && r != cyc && PersonInScene(r)) {
      const int rel = RelationshipToward(cyc, r);
      if (rel != 0) P.pFoc[n] = r;
      if (rel < 0) P.pAnger[n] = r;
    }
    if (r > plays && r <= 10 * plays && !MindControlled(cyc)) {
      // Folds r back onto person numbers: with 4 persons, 5 gives person 1, 8 gives person 4 and
      // 40 gives person 4 again, so each person owns nine of the values.
      const int p = ((r - 1) % plays) + 1;
      // The switch needs a relationship of -11 or lower, and a current focus that is not already
      // that bad. An absent focus counts as 0 and so gives way.
      if (p != P.pFoc[n] && p != cyc && RelationshipToward(cyc, P.pFoc[n]) > -11 &&
          RelationshipToward(cyc, p) <= -11) {
        P.pFoc[n] = p;
        if (Rnd(0, 1) == 0) P.pAgenda[n] = 1;
      }
    }
    // A friend or team-mate held in a hold: go to the rescue.
    if (r >= 1 && r <= plays && r != cyc && PersonInScene(r) && !MindControlled(cyc)) {
      // p is the one doing the holding and becomes the target of the alert. Anger is read again
      // below because the block for the same r may just have set it.
      const int p = r;
      const int victim = P.pGrappling[PlayerRow(p)];
      if (PersonInScene(victim) && P.pStretched[PlayerRow(victim)] != 0 &&
          (TeamMates(cyc, victim) == 1 || Likes(cyc, victim)) && p != P.pFoc[n] &&
          P.pAnger[n] == 0 && RelationshipToward(cyc, P.pFoc[n]) > -11 && LineOfSight(cyc, p) == 1)
        AlertPlayer(cyc, p);
    }
  }
  // Pulls the eyes back to the one it is angry with, including anger set a moment ago in this
  // call.
  if (r <= plays && !PromoRuns() && P.pAnger[n] > 0) P.pFoc[n] = P.pAnger[n];
}

// Picks the prop to fetch: a random one, one from the bag or near at hand, the focus's own, or
// the character's signature prop; leaves pPickUp 0 and the agenda 0 when no prop will do.
void ChooseProp(int cyc) {
  // pPickUp carries several kinds of request: 1 to 99 names a scene item, 100 + w names prop w,
  // and 0 is nothing. Negative values are written here just for a person already carrying or
  // holding something. The candidates below overwrite one another, so the last that applies wins.
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  const int props = sceneObjects.no_weaps;
  P.pAgenda[n] = 4;
  P.pPickUp[n] = 100 + Rnd(1, props);
  if (P.pBag[n] > 0) {
    if (Rnd(0, 1) == 0 && WeapLuggage(P.pBag[n]) > 0) P.pPickUp[n] = 100 + WeapLuggage(P.pBag[n]);
  } else if (Rnd(0, 1) == 0) {
    P.pPickUp[n] = 100 + NearestWeapon(cyc, P.pX[n], P.pY[n], 300);
  }
  const int f = P.pFoc[n];
  if (PersonInScene(f) && (RelationshipToward(cyc, f) <= 0 || P.pAnger[n] > 0)) {
    if (Rnd(0, 2) == 0 && P.pBag[PlayerRow(f)] > 0) P.pPickUp[n] = 100 + P.pBag[PlayerRow(f)];
    if (Rnd(0, 1) == 0 && P.pHolding[PlayerRow(f)] > 0)
      P.pPickUp[n] = 100 + P.pHolding[PlayerRow(f)];
  }
  const int signature = ToWhole(roster.charProp[CharRow(cyc)]);
  if (signature > 0) {
    // One random prop is tested against the signature type, so the more other props lie about, the
    // less often this hits.
    const int q = Rnd(1, props);
    if (PropType(q) == signature) P.pPickUp[n] = 100 + q;
  }
  // Exactly 100 means prop number 0, that is, none was found. It is tested first so PropY is not
  // asked about prop 0.
  if (P.pPickUp[n] == 100 || PropY(P.pPickUp[n] - 100) < 0) {
    P.pPickUp[n] = 0;
    P.pAgenda[n] = 0;
  }
}

// Counts folding chairs alone, while ChooseSeat accepts any item whose type has a seat; the count
// just decides whether sitting is considered.
int SeatCount() {
  int seats = 0;
  for (int i = 1; i <= ItemCount(); ++i)
    if (items.iType[static_cast<size_t>(i)] == kFoldChair) ++seats;
  return seats;
}

void ChooseSeat(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  // The two draws multiply: 0 is an end number in both, so about 1/200 times 1/50, or 1 sub-step
  // in 10000, gets through.
  if (!(SeatCount() > 4 && Rnd(0, 100) == 0 && !FightsAnyone(cyc) && P.pSeat[n] == 0 &&
        P.pAgenda[n] != 2 && Rnd(0, 25) == 0))
    return;
  // The bound on tries keeps a scene with every seat taken from looping forever.
  for (int tries = 0; tries < 100; ++tries) {
    const int s = Rnd(1, ItemCount());
    if (!SceneItemRow(s)) continue;
    const size_t i = static_cast<size_t>(s);
    if (itemTypes.iSeat[static_cast<size_t>(ItemTypeRow(s))] != 0 && items.iRider[i] == 0) {
      // The target is copied once. AI does not refresh it for agenda 2, it just narrows the stop
      // distances so the person ends right at the chair.
      P.pTX[n] = items.iX[i];
      P.pTY[n] = items.iGround[i];
      P.pAgenda[n] = 2;
      platform::Log("P" + std::to_string(cyc) + " aiming to sit in chair " + std::to_string(s));
      return;
    }
  }
  platform::Log("Could not find a seat for P" + std::to_string(cyc));
}

// Draws r from 0 to 600 and changes the agenda on a few low numbers, keeping it otherwise. An
// errand under way or a running promo widens the range to 6000, so a fetch is dropped about ten
// times less often than a plain walk is changed.
void AgendaChoice(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  int B = 600;
  if (P.pAgenda[n] > 1 || PromoRuns()) B *= 10;
  if (P.pMental[n] > 0) B /= 2;
  const int r = Rnd(0, B);
  if (r <= 4) P.pAgenda[n] = 0;
  if ((r == 5 || r == 6) && P.pFoc[n] > 0 && !PromoRuns()) P.pAgenda[n] = 1;
  // Stat 2 at 100 or more always accepts the errand; others accept it half the time.
  if (r == 10 && ItemCount() > 0 && P.pCarrying[n] == 0 && P.pPlatform[n] == 0 &&
      (Rnd(0, 1) == 0 || P.pStat[n][2] >= 100)) {
    P.pAgenda[n] = 3;
    P.pPickUp[n] = Rnd(1, ItemCount());
    if (Rnd(0, 1) == 0) P.pPickUp[n] = NearestItem(cyc, P.pX[n], P.pGround[n], 300);
  }
  if (r == 11 && sceneObjects.no_weaps > 0 && P.pHolding[n] == 0) ChooseProp(cyc);
  ChooseSeat(cyc);
  if (PromoRuns()) {
    const int u = DrawBelow(100);
    if (u <= 1 && promo.matchPromo != 1002 && promo.matchPromo != 1003 && FindActor(cyc) > 0)
      StayStill(cyc);
  }
  // The person stops where it stands. pOldAgenda becomes 0 or -1 with equal chance: -1 differs
  // from agenda 0, so WanderTarget picks a new goal in this same sub-step, while 0 lets it stay
  // put until a random draw moves it.
  if (P.pNowhere[n] > 10) {
    P.pTX[n] = P.pX[n];
    P.pTY[n] = P.pY[n];
    P.pAgenda[n] = 0;
    P.pOldAgenda[n] = -Rnd(0, 1);
    P.pNowhere[n] = 0;
    platform::Log("P" + std::to_string(cyc) + " was getting nowhere.");
  }
  // Comes last so that it overrides every plan chosen above.
  if (P.pBlind[n] > 0 || P.pDizzy[n] > 0) P.pAgenda[n] = 0;
}

// Draws a new goal on 2 of 500 draws, or 4 of 500 while satisfied, and at once when the agenda has
// just changed. It must run before AI copies pAgenda into pOldAgenda, or that change would go
// unseen.
void WanderTarget(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  const int u = DrawBelow(PromoRuns() ? 2500 : 500);
  if (!(u <= 1 || (u <= 3 && P.pSatisfied[n] > 0) || P.pAgenda[n] != P.pOldAgenda[n])) return;
  if (P.pRun[n] <= 1) P.pRunX[n] = P.pRunY[n] = 0;
  P.pTX[n] = Rnd(0, arena.arenaWidth);
  P.pTY[n] = gam.gamLocation == kTrain ? Rnd(arena.arenaHorizon - 50, arena.arenaHeight)
                                       : Rnd(arena.arenaHorizon, arena.arenaHeight);
  if (fixtures.no_cells > 0) {
    // Someone in a cell locked above 50 gets a goal inside that same cell. The cell's width and
    // height serve as distances to either side of its centre point.
    const int cell = InsideCell(ToWhole(P.pX[n]), ToWhole(P.pGround[n]));
    if (cell > 0 && cell <= kCells && fixtures.cellLocked[static_cast<size_t>(cell)] > 50) {
      P.pTX[n] =
          fixtures.cellX[static_cast<size_t>(cell)] + Rnd(-fixtures.cellWidth, fixtures.cellWidth);
      P.pTY[n] = fixtures.cellY[static_cast<size_t>(cell)] +
                 Rnd(-fixtures.cellHeight, fixtures.cellHeight);
    }
  }
}

// Aims at the focus and sets how near to come. The distance rules overwrite one another in order,
// so a promo's 100 by 20 beats the gap for friends, which beats the one for a seated focus.
void Follow(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  const int f = P.pFoc[n];
  if (!PersonInScene(f)) return;
  const size_t m = PlayerRow(f);
  P.pTX[n] = P.pX[m];
  P.pTY[n] = P.pY[m];
  P.pFollowX[n] = 40;
  // For a focus up on a platform or in the air, pGround is the height to walk to instead of pY.
  if ((P.pPlatform[m] > 0 && P.pPlatform[n] == 0) || OffGround(f)) P.pTY[n] = P.pGround[m];
  if (P.pPlatform[m] > 0 && P.pPlatform[m] != P.pPlatform[n]) P.pFollowX[n] = P.pFollowY[n] = 1;
  if (P.pSeat[m] > 0) {
    P.pFollowX[n] = 60;
    P.pFollowY[n] = 30;
  }
  if (f != P.pAnger[n] && (Likes(cyc, f) || TeamMates(cyc, f) == 1)) {
    P.pFollowX[n] = 60;
    P.pFollowY[n] = 20;
  }
  if (PromoRuns()) {
    P.pFollowX[n] = 100;
    P.pFollowY[n] = 20;
  }
  // Now and then goes for the enemy's weapon instead. AI tests agenda 4 after this call, so
  // FetchProp already acts on it in the same sub-step.
  if (f == P.pAnger[n] && P.pHolding[m] > 0 && P.pHolding[n] == 0 && P.pCarrying[n] == 0 &&
      Rnd(0, 100) == 0) {
    P.pAgenda[n] = 4;
    P.pPickUp[n] = 100 + P.pHolding[m];
  }
  // AI has already stored agenda 1 in pOldAgenda, so dropping to 0 here makes WanderTarget choose
  // a fresh goal next sub-step, provided the agenda is still 0.
  if (OffFloor(P.pX[m], P.pGround[m])) {
    P.pAgenda[n] = 0;
    platform::Log("Not following off-screen");
  }
  if (P.pActive[m] <= 1) {
    P.pAgenda[n] = 0;
    platform::Log("Not following inactive enemy");
  }
  // Losing sight of the focus also ends the anger, and the target becomes the person's own
  // position so it does not walk to where the other is.
  if (Invisible(f) != 0) {
    P.pAgenda[n] = 0;
    P.pTX[n] = P.pX[n];
    P.pTY[n] = P.pY[n];
    P.pAnger[n] = 0;
    platform::Log("Not following invisible enemy");
  }
}

void FetchItem(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  const int item = P.pPickUp[n];
  if (item < 1 || item > 99) return;  // no item named: the target stays as it was
  if (!SceneItemRow(item)) {
    P.pAgenda[n] = 0;
    P.pPickUp[n] = 0;
    return;
  }
  const size_t i = static_cast<size_t>(item);
  P.pTX[n] = items.iX[i];
  P.pTY[n] = items.iGround[i];
  // In mission 11 the client does not go after the very item the mission is about.
  const bool missionItem = gam.gamMission == 11 &&
                           CharacterOfPerson(cyc) == mission.missionClient &&
                           ItemStockID(item) == mission.missionProp;
  if (items.iCarrier[i] > 0 || items.iStacked[i] > 0 || missionItem) {
    P.pAgenda[n] = 0;
    P.pPickUp[n] = 0;
  }
}

void Carrying(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  if (P.pCarrying[n] <= 0) return;
  // A carrier does not walk off the floor with its load. The new goal is drawn here, so pOldAgenda
  // is set to match agenda 0 and WanderTarget does not replace it straight away.
  if (OffFloor(P.pTX[n], P.pTY[n])) {
    P.pTX[n] = Rnd(0, arena.arenaWidth);
    P.pTY[n] = Rnd(arena.arenaHorizon, arena.arenaHeight);
    // A departing person keeps leaving: its own step sends the target off the floor again.
    if (P.pAgenda[n] != 0 && P.pAgenda[n] != kLeaving) {
      P.pAgenda[n] = 0;
      P.pOldAgenda[n] = 0;
    }
  }
  const int r = Rnd(0, 100);
  if (r == 0) P.pPickUp[n] = -1;
  if (r == 1) P.pPickUp[n] = -2;
  // Something is in hand, so the fetch is over.
  if (P.pAgenda[n] == 3) P.pAgenda[n] = 0;
}

// Both fields go together: a leftover pPickUp would still stand as a request. The drop from 4 to 0
// also lets WanderTarget pick a new goal next sub-step.
void GiveUpFetch(int cyc) {
  players.pAgenda[PlayerRow(cyc)] = 0;
  players.pPickUp[PlayerRow(cyc)] = 0;
}

void FetchProp(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  // A pPickUp of 107 means prop 7; anything from 100 down fails the range test.
  const int w = P.pPickUp[n] - 100;
  if (w <= 0 || w > sceneObjects.no_weaps) {
    GiveUpFetch(cyc);
    return;
  }
  P.pTX[n] = PropX(w);
  P.pTY[n] = PropGround(w);
  const int h = PropHolder(w);
  if (PersonInScene(h)) {
    // A held prop is reached through its holder, so the holder's floor position replaces the
    // prop's.
    P.pTY[n] = P.pGround[PlayerRow(h)];
    if (Likes(cyc, h) || TeamMates(cyc, h) == 1) {
      GiveUpFetch(cyc);
    } else if (Rnd(0, 25) == 0 &&
               (AttackSensible(cyc, h) == 0 || P.pCostume[PlayerRow(h)] > P.pCostume[n])) {
      GiveUpFetch(cyc);
    } else if (PromoRuns() && promo.negStage < 2 && promo.promoActor[2] == cyc) {
      GiveUpFetch(cyc);
      // Matching pOldAgenda to the cleared agenda keeps WanderTarget from drawing a new goal at
      // once, so the person goes on toward the holder.
      P.pOldAgenda[n] = 0;
    }
  }
  const bool missionProp = (gam.gamMission == 8 || gam.gamMission == 10) &&
                           CharacterOfPerson(cyc) == mission.missionClient &&
                           PropStockID(w) == mission.missionProp;
  if (PropY(w) < 0 || missionProp) GiveUpFetch(cyc);
}

void HoldingProp(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  const int m = promo.matchPromo;
  if (P.pHolding[n] <= 0 || m == 551 || m == 552 || m == 553) return;
  // Out of 10000 draws, 2 set -1 and 1 sets -2. For types 1, 2 and 7 the numbers 2 to 12 all set
  // -2, making it 11 in 10000.
  const int u = DrawBelow(10000);
  const int type = PropType(P.pHolding[n]);
  const bool ball = type == 1 || type == 2 || type == 7;
  if (u <= 1) {
    P.pPickUp[n] = -1;
  } else if (u == 2 || (ball && u <= 12)) {
    P.pPickUp[n] = -2;
  }
  if (P.pAgenda[n] == 4) P.pAgenda[n] = 0;
}

// Runs after Carrying, so its -1 replaces whatever that step asked for. A person whose pActive is
// above 1 is not departing for good and returns to agenda 0.
void Leave(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  if (promo.matchPromo == 1016 || promo.matchPromo == 1017) return;
  LeaveArea(cyc);
  if (P.pCarrying[n] > 0) P.pPickUp[n] = -1;
  if (P.pActive[n] > 1) P.pAgenda[n] = 0;
}

// Takes a departed person out of the scene once it is well out of sight. True when it did.
bool TakeOut(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  if (!(P.pActive[n] == 1 || P.pDead[n] > 0)) return false;
  // The character in gam.gamChar is not removed, and nobody is while a promo runs.
  if (P.pChar[n] == gam.gamChar || PromoRuns()) return false;
  if (OnScreen(P.pX[n], P.pY[n], 100) != 0) return false;
  // Removing one half of a hold would leave the other person tied to someone no longer there.
  if (P.pGrappling[n] != 0 || P.pGrappler[n] != 0) return false;
  platform::Log("Removing " + roster.charName[CharRow(cyc)][2] + " from scene");
  // The position changes before RenderFrame so that the last frame is made with the person far off
  // to the side.
  P.pX[n] = -1000;
  RenderFrame(cyc);
  if (P.pShadow[n] != nullptr) P.pShadow[n]->visible = false;
  P.pActive[n] = 0;
  return true;
}

// Applies whatever the agenda, so it replaces a goal set by wandering, fetching or leaving
// whenever the focus is not viable.
void WalkToBusyFocus(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  const int f = P.pFoc[n];
  if (!PersonInScene(f) || FocViable(cyc) != 0 || P.pGrappling[n] != 0 || PromoRuns()) return;
  const size_t m = PlayerRow(f);
  P.pTX[n] = P.pX[m];
  P.pTY[n] = P.pY[m];
  P.pFollowX[n] = 40;
  if (P.pPlatform[m] > 0 && P.pPlatform[n] == 0) P.pTY[n] = P.pGround[m];
}

// A person leaves its cell and walks along the front before it enters another.
void CellRoutes(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  if (fixtures.no_cells <= 0) return;
  // The goal's depth is saved first because the first detour overwrites pTY, and the test for cell
  // b needs the real goal.
  const double t = P.pTY[n];
  const int a = InsideCell(ToWhole(P.pX[n]), ToWhole(P.pGround[n]));
  const int b = InsideCell(ToWhole(P.pTX[n]), ToWhole(t));
  if (a == b) return;
  // Going from cell 1 to cell 2, the person first heads for the front line at 265. It then keeps
  // to that line until its x is within cellWidth of cell 2's centre, when the true depth applies
  // again. Follow and the fetch steps restore that depth each sub-step.
  if (a > 0 && t <= kCellFront) P.pTY[n] = kCellFront;
  if (b > 0 && b <= kCells &&
      std::abs(P.pX[n] - fixtures.cellX[static_cast<size_t>(b)]) > fixtures.cellWidth)
    P.pTY[n] = kCellFront;
}

// A run starts on 2 of B draws: B is 500, 250 when the goal is over 100 away, and 125 with anger
// as well. Running comes after CellRoutes, so the run heads for the detour point and not through a
// cell wall.
void Running(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  int B = 500;
  if (std::abs(P.pTX[n] - P.pX[n]) > 100) B /= 2;
  if (P.pAnger[n] > 0) B /= 2;
  if (DrawBelow(B) <= 1 && P.pRun[n] <= 1) {
    P.pRunX[n] = P.pTX[n];
    P.pRunY[n] = P.pTY[n];
  }
}

// No range check here: NearestOpponent bounds both person numbers before using it.
size_t BehindRow(int person) { return static_cast<size_t>(person); }

bool Behind(int person, int v) {
  const auto& p = players;
  return p.pDir[BehindRow(person)] > 0 ? p.pX[BehindRow(v)] < p.pX[BehindRow(person)]
                                       : p.pX[BehindRow(v)] > p.pX[BehindRow(person)];
}

}  // namespace

// Absent people give 0, so tests such as "above -11" pass for them and tests for liking fail.
int RelationshipToward(int person, int other) {
  if (!PersonInScene(person) || !PersonInScene(other)) return 0;
  return GetRelationship(CharacterOfPerson(person), CharacterOfPerson(other),
                         players.pCostume[PlayerRow(other)]);
}

void AI(int cyc) {
  TraceStep("AI", cyc);
  if (!PersonInScene(cyc)) {
    platform::LogError("AI: no person " + std::to_string(cyc) + " in the scene");
    return;
  }
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  if (P.pAgenda[n] != kLeaving) {
    FocusAndAnger(cyc);
    AgendaChoice(cyc);
  }
  // Default stop distances, reset each sub-step so that a gap widened for an earlier agenda does
  // not linger.
  P.pFollowX[n] = 10;
  P.pFollowY[n] = 5;
  if (P.pSatisfied[n] > 0) P.pSatisfied[n] -= 1;
  if (P.pAgenda[n] == 0) WanderTarget(cyc);
  if (P.pActive[n] <= 1) P.pAgenda[n] = kLeaving;
  // Must stand between WanderTarget and the agenda steps: the first compares against the old
  // value, and a step that later drops its agenda is noticed next time through the mismatch.
  P.pOldAgenda[n] = P.pAgenda[n];
  if (P.pAgenda[n] == 1) Follow(cyc);
  if (P.pAgenda[n] == 2) {
    P.pFollowX[n] = 5;
    P.pFollowY[n] = 1;
  }
  if (P.pAgenda[n] == 3) FetchItem(cyc);
  Carrying(cyc);
  if (P.pAgenda[n] == 4) FetchProp(cyc);
  HoldingProp(cyc);
  if (P.pAgenda[n] == kLeaving) Leave(cyc);
  if (TakeOut(cyc)) return;  // out of the scene: nothing more to decide
  ComputerCombat(cyc);
  WalkToBusyFocus(cyc);
  CellRoutes(cyc);
  Running(cyc);
  IdleActions(cyc);
  if (!MindControlled(cyc)) DeliverPendingPromo(cyc);
}

// Each candidate gets a distance score that is multiplied up for drawbacks; the lowest wins and a
// tie goes to the lower person number. At 100 across and 10 in depth, the score is 100 + 50 = 150
// from the floor and 300 + 30 = 330 from a platform.
int NearestOpponent(int person, double checkX, double checkY, int enemy) {
  if (person < 1 || person > players.no_plays || person >= kPlayerRows) return 0;
  const auto& p = players;
  const size_t n = BehindRow(person);
  const int cx = ToWhole(checkX), cy = ToWhole(checkY);
  int best = 999999, found = 0;
  for (int v = 1; v <= p.no_plays && v < kPlayerRows; ++v) {
    const size_t m = BehindRow(v);
    if (v == person || p.pActive[m] <= 0) continue;
    double score;
    if (p.pPlatform[n] > 0) {
      score = (std::abs(p.pX[m] - cx) + 500) / 2 + std::abs(p.pGround[m] - cy) * 3;
      if (Behind(person, v)) score *= 10;
    } else {
      score = std::abs(p.pX[m] - cx) + std::abs(p.pGround[m] - cy) * 5;
      // From 3 upward the score doubles, but being behind then costs a further 4, so 8 in all
      // instead of the usual 10.
      if (AttackViable(v) >= 3) {
        score *= 2;
        if (Behind(person, v)) score *= 4;
      } else if (Behind(person, v) && !(p.pAnim[n] >= 93 && p.pAnim[n] <= 96)) {
        score *= 10;
      }
    }
    // Sharing a platform numbered above 100 outweighs most distance, unless animation 1300 rules
    // that person out below.
    if (p.pPlatform[n] > 100 && p.pPlatform[m] == p.pPlatform[n]) score /= 10;
    if (enemy > 0 && p.pAnger[n] != v && p.pMental[n] <= 0) {
      const int c = p.pChar[n], vc = p.pChar[m];
      if (GetRelationship(c, vc, p.pCostume[m]) > 0 || TeamMates(person, v) == 1) score *= 4;
    }
    if (p.pDead[m] > 0) score *= 4;
    if (p.pAnim[n] == 1300 && p.pPlatform[n] > 100 && p.pPlatform[m] == p.pPlatform[n]) continue;
    if (score < best) {
      best = ToWhole(score);
      found = v;
    }
  }
  return found;
}
