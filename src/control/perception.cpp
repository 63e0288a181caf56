/*
 * Answers questions about who notices, sees or may attack whom, reading the shared person state
 * and storing nothing between calls. Queries about a person number first check that it belongs to
 * the scene and answer 0 when it does not. FindWitness builds on FocViable and LineOfSight, and
 * InProximity asks LineOfSight on request, so a change to what counts as seeing reaches both.
 * AttackSensible starts from yes and lets a single objection turn it to no.
 */
#include "control/perception.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "animation/state_predicates.h"
#include "bodies/dressing.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "combat/down_time.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "world/camera.h"
#include "world/fixtures.h"

namespace {

// a's feeling toward b in the identity b wears.
int Rel(int a, int b) {
  return GetRelationship(players.pChar[PlayerRow(a)], players.pChar[PlayerRow(b)],
                         players.pCostume[PlayerRow(b)]);
}

bool Likes(int a, int b) { return Rel(a, b) > 0; }
bool Mates(int a, int b) { return TeamMates(a, b) == 1; }

double CharField(const std::vector<double>& table, int person) {
  const auto c = static_cast<size_t>(CharacterOfPerson(person));
  // A negative character number turns into a huge index here, so it reads as 0 just like one past
  // the table's end.
  return c < table.size() ? table[c] : 0;
}

// 1 when x lies beyond the cell's span widened by 50 on each side.
bool BeyondCell(int cell, double x) {
  // cellWidth is measured from the centre to one side: a cell at 400 with a width of 100 covers
  // 250 to 550, and both end points still count as in front.
  const double reach = fixtures.cellWidth + 50;
  const double centre = fixtures.cellX[static_cast<size_t>(cell)];
  return x < centre - reach || x > centre + reach;
}

int CellOf(int person) {
  return InsideCell(ToWhole(players.pX[PlayerRow(person)]),
                    ToWhole(players.pGround[PlayerRow(person)]));
}

}  // namespace

int FocViable(int cyc) {
  if (!PerceivedPerson(cyc, "FocViable")) return 0;
  const auto& p = players;
  const size_t n = PlayerRow(cyc);
  const int a = p.pAnim[n];
  if (a >= 200 && a <= 499) return 0;
  if (a < 0) return 0;
  // A human keeps a free focus until the state's timer reaches 100; a computer person loses it as
  // soon as the state number passes 1000.
  if (a > 1000 && (p.pControl[n] == 0 || p.pAnimTim[n] >= 100)) return 0;
  if (promo.matchPromo > 0 && promo.promoFoc == cyc) return 0;
  return 1;
}

int AttackSensible(int cyc, int v) {
  if (!PerceivedPerson(cyc, "AttackSensible") || !PerceivedPerson(v, "AttackSensible")) return 0;
  const auto& p = players;
  const size_t n = PlayerRow(cyc), m = PlayerRow(v);
  int sensible = 1;
  // Anger at v, or pMental above 0, skips this whole block, random draws included.
  if (p.pAnger[n] != v && p.pMental[n] <= 0) {
    const int r = Rel(cyc, v);
    if (r == 0 && Mates(cyc, v)) sensible = 0;
    if (r > 0) sensible = 0;
    // A neutral stranger passes only when the draw comes out as 0, so a caller that asks often
    // makes an unprovoked attack more likely. At -1 a draw of 0 refuses, and below -1 nothing here
    // objects.
    if (r == 0 && Rnd(0, 250) != 0) sensible = 0;
    if (r == -1 && Rnd(0, 1) == 0) sensible = 0;
    if (gam.gamMission > 0 && p.pChar[n] == mission.missionClient && p.pChar[m] == gam.gamChar)
      sensible = 0;
  }
  const int c = p.pController[n];
  if (c > 0 && c <= p.no_plays) {
    // This does not look at v: a person whose controller is a friend or team-mate attacks nobody.
    if (Likes(cyc, c) || Mates(cyc, c)) sensible = 0;
    if (v == c) sensible = 0;
  }
  const int g = p.pGrappler[m];
  if (g > 0 && g <= p.no_plays && g != cyc && (Likes(cyc, g) || Mates(cyc, g))) sensible = 0;
  // Someone down who still has rising immunity is left alone, unless it is itself holding another
  // person.
  if (AttackViable(v) >= 3 && RisingImmunity(v) > 0 && p.pGrappling[m] == 0) sensible = 0;
  if (p.pActive[n] <= 1 || p.pActive[m] <= 1 || p.pDead[m] > 0) sensible = 0;
  if (cyc == v) sensible = 0;
  return sensible;
}

int InProximity(int cyc, int v, int rangeX, int rangeY, int facing) {
  if (!PerceivedPerson(cyc, "InProximity") || !PerceivedPerson(v, "InProximity")) return 0;
  const auto& p = players;
  const size_t n = PlayerRow(cyc), m = PlayerRow(v);
  if (!(std::abs(p.pX[n] - p.pX[m]) < rangeX)) return 0;
  if (!(std::abs(p.pGround[n] - p.pGround[m]) < rangeY)) return 0;
  if (facing > 0 && LineOfSight(cyc, v) == 0) return 0;
  return 1;
}

int LineOfSight(int cyc, int v) {
  if (!PerceivedPerson(cyc, "LineOfSight") || !PerceivedPerson(v, "LineOfSight")) return 0;
  const auto& p = players;
  const size_t n = PlayerRow(cyc), m = PlayerRow(v);
  int sees = 0;
  const bool alert = p.pActive[n] > 0 && p.pBlinkTim[n] <= 0 && p.pDizzy[n] <= 0 &&
                     p.pBlind[n] <= 0 && p.pDead[n] <= 0 && p.pGrappling[n] == 0 &&
                     p.pGrappler[n] == 0;
  if (alert && Facing(cyc, p.pX[m]) && std::abs(p.pX[n] - p.pX[m]) < scr.screenWidth &&
      AttackViable(cyc) <= 2 && Invisible(v) == 0)
    sees = 1;
  // Bars hide a cell's inside from anyone not standing in front of that cell, both ways.
  if (fixtures.no_cells > 0) {
    const int theirs = CellOf(v);
    if (theirs > 0 && BeyondCell(theirs, p.pX[n])) sees = 0;
    const int mine = CellOf(cyc);
    if (mine > 0 && BeyondCell(mine, p.pX[m])) sees = 0;
  }
  // Comes last so that a hold overrides everything above: a dizzy or blinking person still sees
  // the one it is locked with.
  if (p.pGrappling[n] == v || p.pGrappler[n] == v) sees = 1;
  return sees;
}

int FindWitness(int cyc, int v, int role) {
  if (!PerceivedPerson(cyc, "FindWitness")) return 0;
  const auto& p = players;
  const size_t n = PlayerRow(cyc);
  if (OnScreen(p.pX[n], p.pY[n], 25) == 0) return 0;
  int found = 0;
  double best = 0;
  for (int w = 1; w <= p.no_plays && w <= kMaxPlays; ++w) {
    const size_t k = PlayerRow(w);
    if (w == cyc || w == v) continue;
    // When cyc has the requested role itself, everyone is passed over and the result is 0.
    if (role != 0 && (p.pRole[k] != role || p.pRole[n] == role)) continue;
    // The witness must see cyc; cyc need not see the witness.
    if (FocViable(w) == 0 || LineOfSight(w, cyc) == 0) continue;
    if (OnScreen(p.pX[k], p.pY[k], 25) == 0) continue;
    const double d = GetDistance(p.pX[n], p.pY[n], p.pX[k], p.pY[k]);
    // The test for found being 0 is needed because best starts at 0, which no distance could
    // undercut.
    if (found == 0 || d < best) {
      found = w;
      best = d;
    }
  }
  return found;
}

int FindCrime(int, int, int) { return 0; }

int LawEnforcer(int cyc, int v) {
  if (!PerceivedPerson(cyc, "LawEnforcer") || !PerceivedPerson(v, "LawEnforcer")) return 0;
  if (Rel(cyc, v) > 0 || Mates(cyc, v)) return 0;
  // Only team 1 gets past here; then costume 2 or a charTransform of 0 is enough on its own.
  if (ToWhole(CharField(roster.charTeam, cyc)) != 1) return 0;
  const bool super = players.pCostume[PlayerRow(cyc)] == 2;
  const bool powerless = ToWhole(CharField(roster.charTransform, cyc)) == 0;
  return super || powerless ? 1 : 0;
}

void ReportNotPerceived(int person, const char* caller) {
  platform::LogError(std::string(caller) + ": no person " + std::to_string(person) +
                     " in the scene");
}
