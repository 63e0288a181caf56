/*
 * Turns events into reactions by writing intentions into players (focus, anger, agenda, pick-up
 * and walk or run targets) rather than by moving anyone. AlertOthers and AlertToItem look for
 * witnesses in sight of the doer and send the hostile ones through TurnOn to AlertPlayer, which
 * makes the change. AlertOthers also records attackers in roster and risks promos through Risk.
 * What is written for a witness is read again further down the same pass, so the order of the
 * checks matters.
 */
#include "control/alerts.h"

#include <cstddef>
#include <string>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "control/perception.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "storylines/wars.h"
#include "world/arena.h"
#include "world/locations.h"
#include "world/spawn_rules.h"

namespace {

constexpr int kLawOfficer = 3;                 // pRole
constexpr int kFetchItem = 3, kFetchProp = 4;  // pAgenda

// a's feeling toward b in the identity b wears.
int Rel(int a, int b) {
  return GetRelationship(CharacterOfPerson(a), CharacterOfPerson(b),
                         players.pCostume[PlayerRow(b)]);
}

bool Likes(int a, int b) { return Rel(a, b) > 0; }
bool Mates(int a, int b) { return TeamMates(a, b) == 1; }
bool InCombat(int person) { return FightsAnyone(person); }

// A focus of 0 counts as not hated.
bool FocusNotHated(int w) {
  // The limit is a feeling of -11: a witness at -10 toward its focus may still switch to someone
  // else, one at -11 keeps its present enemy. The range test comes first, so Rel is not asked
  // about a focus outside the list.
  const int f = players.pFoc[PlayerRow(w)];
  return f < 1 || f > players.no_plays || Rel(w, f) > -11;
}

// Character `knower` knows the secret identity of w's character.
bool Knows(int knower, int w) {
  // The range test must stay in front, because knower indexes charKnowledge; a number out of range
  // counts as not knowing.
  return knower >= 0 && knower <= no_chars &&
         roster.charKnowledge[static_cast<size_t>(knower)]
                             [static_cast<size_t>(CharacterOfPerson(w))] > 0;
}

bool Computer(int person) { return players.pControl[PlayerRow(person)] == 0; }

std::string Who(int person) { return "P" + std::to_string(person); }

// Every promo a reaction risks is logged, queued or not: the queue itself draws the chance.
void Risk(int person, int promoId, int about, int chance) {
  platform::Log(Who(person) + " may raise promo " + std::to_string(promoId) + " about " +
                std::to_string(about) + ", chance " + std::to_string(chance));
  RiskPromo(CharacterOfPerson(person), promoId, about, chance);
}

// A computer witness turns on `target`; the log says why.
void TurnOn(int w, int target, const std::string& why) {
  // A human's person is never turned, and then nothing is logged either.
  if (!Computer(w)) return;
  AlertPlayer(w, target);
  platform::Log(Who(w) + why);
}

// The promos a witness of the user's own attack may hold against it.
void RiskAttackPromos(int w, int cyc, int v) {
  const auto& p = players;
  const int vc = CharacterOfPerson(v);
  const int toUser = Rel(w, cyc);
  const int act = p.pAnim[PlayerRow(cyc)];
  // Only feelings of -1 and 0 toward the user count here: a witness that likes the user, or
  // dislikes it more strongly, does not risk 102.
  if (!InCombat(w) && (toUser == -1 || toUser == 0) && Likes(w, v)) Risk(w, 102, vc, 10);
  if (!InCombat(w) && toUser >= -1 && Mates(w, v) && !Mates(w, cyc)) Risk(w, 112, vc, 10);
  if (act >= 200 && LawEnforcer(w, cyc) == 1 && !InCombat(w)) Risk(w, 301, 0, 10);
  const int held = p.pHolding[PlayerRow(cyc)];
  // The other promos here pass a character number or 0 as their subject. A prop is passed as 1000
  // plus its stock number, so stock 12 becomes 1012.
  if ((act == 44 || act == 47) && held > 0) Risk(w, 305, 1000 + PropStockID(held), 5);
  const int victimAct = p.pAnim[PlayerRow(v)];
  if ((victimAct == 100 || victimAct == 101) && !InCombat(w))
    Risk(w, p.pDead[PlayerRow(v)] > 0 ? 105 : 104, vc, 1);
}

}  // namespace

void AlertOthers(int cyc, int v) {
  if (!PerceivedPerson(cyc, "AlertOthers") || !PerceivedPerson(v, "AlertOthers")) return;
  auto& p = players;
  // 0 means the user has no person in the list. Each promo branch below tests user > 0, so that
  // value switches them all off.
  const int user = p.matchPlayer >= 1 && p.matchPlayer <= p.no_plays ? p.matchPlayer : 0;
  const int cc = CharacterOfPerson(cyc), vc = CharacterOfPerson(v);
  for (int w = 1; w <= p.no_plays && w <= kMaxPlays; ++w) {
    if (w == cyc || w == v) continue;
    const size_t k = PlayerRow(w);
    if (p.pActive[k] > 1 && FocViable(w) == 1 && LineOfSight(w, cyc) == 1) {
      if (Likes(w, v) || Mates(w, v)) {
        if (FocusNotHated(w) && p.pAnger[k] == 0)
          TurnOn(w, cyc, " takes " + Who(v) + "'s side against " + Who(cyc));
        // Recorded for any witness on the victim's side, even one that is already angry and does
        // not turn.
        if (vc > 0) roster.charAttacker[static_cast<size_t>(vc)] = cc;
        if (user > 0 && cyc == user) RiskAttackPromos(w, cyc, v);
        if (user > 0 && v == user) {
          // Liking the user is enough. A team mate counts only when it wears costume 2 or when its
          // secret is known to the user's character or to the attacker's.
          const bool ally =
              Likes(w, user) ||
              (Mates(w, user) && (p.pCostume[k] == 2 || Knows(gam.gamChar, w) || Knows(cc, w)));
          if (ally && Rel(w, cyc) <= 0 && !Mates(w, cyc) && !InCombat(w)) Risk(w, 122, cc, 10);
        }
      }
      // Re-read: a witness that has just taken the victim's side is angry now and stays out.
      const bool accomplice =
          Likes(w, cyc) || (Mates(w, cyc) && (p.pCostume[k] == 2 || Knows(cc, w) || Knows(vc, w)));
      if (accomplice && Rel(w, v) <= 0 && !Mates(w, v) && FocusNotHated(w) && p.pAnger[k] == 0) {
        TurnOn(w, v, " joins " + Who(cyc) + "'s attack on " + Who(v));
        if (user > 0 && cyc == user && !InCombat(w)) Risk(w, 122, vc, 10);
      }
    }
    // This stands outside the sight test: it concerns someone whose pAttacker and pAnger are both
    // the victim, whether or not that person sees the user's attack.
    if (user > 0 && cyc == user && p.pAnim[PlayerRow(cyc)] >= 200 && p.pAttacker[k] == v &&
        p.pAnger[k] == v) {
      const int toUser = Rel(w, user);
      // Feeling 1 risks 119 at chance 5. Feeling -1 risks 120 at 15 - 10 = 5. Feeling 0 risks
      // both, 119 at 5 and 120 at 15 - 5 = 10.
      const int chance = toUser < 0 ? 10 : 5;
      if (!InCombat(w)) {
        if (toUser >= 0) Risk(w, 119, vc, chance);
        if (toUser <= 0) Risk(w, 120, vc, 15 - chance);
      }
    }
  }
  // The victim may tell the user about it later; not when the user was the one who hit it.
  if (user > 0 && cyc != v && cyc != user && v != user && p.pAnger[PlayerRow(user)] != cyc) {
    // The feeling runs from the victim to the user's character, judged by the costume the user's
    // person has on; being team mates serves as well.
    const bool fond =
        GetRelationship(vc, gam.gamChar, p.pCostume[PlayerRow(user)]) > 0 || Mates(v, user);
    if (fond && !InCombat(v) && !InCombat(user)) Risk(v, 108, cc, 10);
  }
}

void AlertToItem(int cyc, int other, int code) {
  if (!PerceivedPerson(cyc, "AlertToItem")) return;
  // Codes above 100 are props, so 103 is prop 3; the rest are looked up as scene items. An unknown
  // code is logged and refused before any witness is touched.
  const bool prop = code > 100;
  if (prop ? code - 100 > sceneObjects.no_weaps : !SceneItemRow(code)) {
    platform::LogError("AlertToItem: no item or prop " + std::to_string(code) + " in the scene");
    return;
  }
  auto& p = players;
  const int location = gam.gamLocation;
  const bool inPlace = location >= 1 && location <= no_locations;
  // With no valid location the keeper is 0 and publicPlace is false, so nobody passes the officer
  // or keeper test and nothing happens.
  const int keeper = inPlace ? ToWhole(locations.mapKeeper[static_cast<size_t>(location)]) : 0;
  // Officers have a say wherever the public goes; the keeper anywhere in its own place.
  const bool publicPlace = inPlace && Outside(location) == 1;
  const std::string thing =
      prop ? "prop " + std::to_string(code - 100) : "item " + std::to_string(code);
  for (int w = 1; w <= p.no_plays && w <= kMaxPlays; ++w) {
    if (w == cyc || w == other || !Computer(w)) continue;
    const size_t k = PlayerRow(w);
    if (p.pActive[k] <= 1 || FocViable(w) != 1 || LineOfSight(w, cyc) != 1) continue;
    // Nobody is given the officer's role, so the Heroes who would stop the user act as its
    // officers; toward anyone else only a real officer does.
    const bool userDid = cyc == p.matchPlayer;
    const bool officer = publicPlace && ((p.pRole[k] == kLawOfficer && Rel(w, cyc) <= 0) ||
                                         (userDid && LawEnforcer(w, cyc) == 1));
    const bool keeps = keeper > 0 && CharacterOfPerson(w) == keeper;
    if (!officer && !keeps) continue;
    if (userDid) {
      TurnOn(w, cyc, " turns on " + Who(cyc) + " over " + thing);
    } else if (prop ? p.pHolding[k] == 0 : p.pCarrying[k] == 0 && p.pPlatform[k] == 0) {
      // Free hands mean pHolding 0 for a prop, but both pCarrying and pPlatform 0 for an item.
      // pPickUp receives the full code, with a prop's 100 still added.
      p.pAgenda[k] = prop ? kFetchProp : kFetchItem;
      p.pPickUp[k] = code;
      platform::Log(Who(w) + " goes for " + thing + " after " + Who(cyc));
    }
  }
}

void AlertPlayer(int cyc, int v) {
  if (!PerceivedPerson(cyc, "AlertPlayer") || !Computer(cyc)) return;
  auto& p = players;
  const size_t n = PlayerRow(cyc);
  // These four belong together: agenda 1 and the -1 in pPickUp also overwrite a fetch that
  // AlertToItem may have ordered earlier.
  p.pFoc[n] = v;
  p.pAnger[n] = v;
  p.pAgenda[n] = 1;
  p.pPickUp[n] = -1;
}

void AlertToLocation(int cyc, int alertX, int alertY, int scare) {
  auto& p = players;
  const int sw = scr.screenWidth;
  for (int q = 1; q <= p.no_plays && q <= kMaxPlays; ++q) {
    const size_t k = PlayerRow(q);
    if (q == cyc || !Computer(q)) continue;
    if (Rnd(0, 1) != 0) continue;
    const bool brave = scare == 0 || p.pCostume[k] == 2;
    if (brave) {
      // The person stops on its own side of the point. With alertX 400, someone at 250 is sent to
      // between 300 and 400, someone at 600 to between 400 and 500.
      p.pTX[k] = p.pX[k] < alertX ? alertX - Rnd(0, 100) : alertX + Rnd(0, 100);
      p.pTY[k] = p.pGround[k] < alertY ? alertY - Rnd(0, 50) : alertY + Rnd(0, 50);
    } else {
      // Flight is measured from the person, not from the point. On a screen 800 wide, someone at
      // 250 left of the alert heads for between -150 and -550, which may lie off the floor.
      p.pTX[k] = p.pX[k] < alertX ? p.pX[k] - Rnd(sw / 2, sw) : p.pX[k] + Rnd(sw / 2, sw);
      p.pTY[k] = p.pGround[k] < alertY ? Rnd(arena.arenaHorizon, p.pGround[k])
                                       : Rnd(p.pGround[k], arena.arenaHeight + 200);
    }
    p.pAgenda[k] = 0;
    p.pOldAgenda[k] = 0;
    if (Rnd(0, 1) == 0) {
      // Both run coordinates are set, since RunDestination takes a 0 in either one to mean that no
      // run is ordered.
      p.pRunX[k] = p.pTX[k];
      p.pRunY[k] = p.pTY[k];
    }
    p.pPickUp[k] = -1;
  }
}

void LeaveArea(int cyc) {
  if (!PerceivedPerson(cyc, "LeaveArea") || !Computer(cyc)) return;
  auto& p = players;
  const size_t n = PlayerRow(cyc);
  const double width = arena.arenaWidth;
  // A target already off the floor is kept, so repeated calls do not draw a new exit each time.
  if (!(p.pTX[n] > 0 && p.pTX[n] < width && p.pTY[n] < arena.arenaHeight)) return;
  // On a floor 1000 wide, a person at 300 heads for -200 and one at 700 for 1200; exactly half way
  // counts as the far side.
  p.pTX[n] = p.pX[n] < width / 2 ? -200 : width + 200;
  p.pTY[n] = Rnd(arena.arenaHorizon, arena.arenaHeight + 250);
}

void StayStill(int cyc) {
  if (!PerceivedPerson(cyc, "StayStill")) return;
  auto& p = players;
  const size_t n = PlayerRow(cyc);
  p.pTX[n] = p.pX[n];
  p.pTY[n] = p.pY[n];
  p.pAgenda[n] = 0;
  p.pOldAgenda[n] = 0;
  // Without clearing these, RunDestination would copy the old run point over the target just set.
  p.pRunX[n] = 0;
  p.pRunY[n] = 0;
}
