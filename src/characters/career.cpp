/*
 * Resets one roster row, the clock, the money and the shared world tables so that a story career
 * can begin on them. The work runs in one pass over the global roster, game, location and tunnel
 * state: the user's character first, then its ties to everyone along with the thinning of powers,
 * then the district rulers. That order matters, because thinning can strip a sitting ruler of
 * powers and the ruler check must see the result.
 */
#include "characters/career.h"

#include <cstddef>
#include <string>

#include "characters/character_record.h"
#include "characters/roster_queries.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "world/districts.h"
#include "world/lighting.h"
#include "world/locations.h"
#include "world/tunnels.h"

namespace {

std::size_t Row(int index) { return static_cast<std::size_t>(index); }

// The powered population the career start thins down to.
constexpr int kPoweredLimit = no_chars * 3 / 4;

// Looks only at the links g itself holds; a character that names g as friend or enemy without
// being named back does not count.
bool IsLinkOf(int g, int v) {
  const std::size_t i = Row(g);
  for (const std::vector<double>* link :
       {&roster.charPartner, &roster.charLover, &roster.charFriend, &roster.charEnemy}) {
    if (ToWhole((*link)[i]) == v) return true;
  }
  return false;
}

// Too many powered characters: the side that is not behind gives up a few, and independents
// mostly lose their powers.
void Rebalance(int v) {
  // Counted afresh for each character, so thinning stops once the limit is reached: with 160
  // characters, at 120 powered.
  const int powered = CountCharacters(3, 1);
  if (powered <= kPoweredLimit) return;
  platform::Log("Reducing number of active superhumans from " + std::to_string(powered));
  const std::size_t i = Row(v);
  const int team = ToWhole(roster.charTeam[i]);
  const int heroes = CountCharacters(1, 1);
  const int villains = CountCharacters(2, 1);
  // On equal counts both sides qualify, so a tie does not block the thinning.
  if ((team == 1 && heroes >= villains) || (team == 2 && villains >= heroes)) {
    platform::Log("Taking from team " + std::to_string(team) + " because " +
                  std::to_string(heroes) + " vs " + std::to_string(villains));
    if (Rnd(0, 2) == 0) roster.charTeam[i] = 0;
  }
  // The team is read again, so someone just moved to team 0 faces the loss at once: 1/3 times 3/4,
  // a one in four chance for a member of the larger side.
  if (ToWhole(roster.charTeam[i]) == 0 && Rnd(0, 3) > 0) roster.charTransform[i] = 0;
}

// The range test comes first because it guards the table reads; a district with ruler 0 simply
// counts as unfit.
bool FitRuler(int c, int g) {
  return c >= 1 && c <= no_chars && c != g && roster.charTransform[Row(c)] != 0 &&
         !(roster.charDead[Row(c)] > 0);
}

bool RulesDistrict(int c) {
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) {
    if (ToWhole(locations.mapBoss[Row(area)]) == c) return true;
  }
  return false;
}

// When the draws find nobody fit: the first fit character in the city who rules nothing yet,
// else any fit one, else anyone but the user's character, so that no district is left to the
// user's character, a dead or a powerless ruler while someone better exists.
int RulerInOrder(int g) {
  for (int c = 1; c <= no_chars; ++c) {
    if (FitRuler(c, g) && roster.charLocation[Row(c)] > 0 && !RulesDistrict(c)) return c;
  }
  for (int c = 1; c <= no_chars; ++c) {
    if (FitRuler(c, g)) return c;
  }
  return g == 1 ? 2 : 1;
}

void ChooseRuler(int area, int g) {
  // The sitting ruler is tested before any draw, so a fit one stays and mapOldBoss is left
  // untouched.
  const std::size_t n = Row(area);
  for (int draw = 0; draw < kRulerDrawLimit && !FitRuler(ToWhole(locations.mapBoss[n]), g);
       ++draw) {
    const int boss = AssignBoss(Rnd(0, 2));
    locations.mapBoss[n] = boss;
    locations.mapOldBoss[n] = boss;
  }
  // The loop also ends when the last permitted draw was fit, so its outcome is tested again.
  if (FitRuler(ToWhole(locations.mapBoss[n]), g)) return;
  const int boss = RulerInOrder(g);
  platform::LogError("No fit ruler drawn for location " + std::to_string(area) + "; taking " +
                     std::to_string(boss));
  locations.mapBoss[n] = boss;
  locations.mapOldBoss[n] = boss;
}

}  // namespace

void GenerateCareer() {
  const int g = gam.gamChar;
  if (g < 1 || g > no_chars) {
    platform::LogError("GenerateCareer: no character " + std::to_string(g));
    return;
  }
  Roster& r = roster;
  const std::size_t gi = Row(g);
  platform::Log("Generating rest of career");
  gam.gamActive = 1;

  ResetCharacter(g);
  r.charHealth[gi] = Rnd(5000, 10000);
  r.charFuel[gi] = Rnd(5000, 10000);
  r.charBlood[gi] = 0;
  r.charInjured[gi] = 0;
  if (opt.optOrigin == 1) r.charTransform[gi] = 0;

  gam.gamBank = 100;
  gam.gamMonth = 10;
  gam.gamWeek = 1;
  gam.gamDay = 1;
  gam.gamHours = GetRealHour();
  gam.gamMins = GetRealMins();
  gam.gamMission = 0;
  gam.gamPhonePromo = 0;
  gam.gamWarrant = 0;

  for (int v = 1; v <= no_chars; ++v) {
    const std::size_t vi = Row(v);
    if (!IsLinkOf(g, v)) ChangeRelationship(g, v, 0);
    r.charKnowledge[gi][vi] = 0;
    r.charKnowledge[vi][gi] = 0;
    r.charHistory[gi][vi] = 0;
    r.charHistory[vi][gi] = 0;
    r.charPromo[vi] = 0;
    if (v != g) Rebalance(v);
    r.charTransformed[vi] = 0;
  }
  AssumeRelationships(g);

  for (int t = 1; t <= no_tutorials; ++t) {
    // Each lesson at 1 or above has a one in eleven chance of returning to 0.
    double& lesson = gam.gamTutorial[Row(t)];
    if (lesson >= 1 && Rnd(0, 10) == 0) lesson = 0;
  }

  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) {
    locations.mapThreat[Row(area)] = 0;
    ChooseRuler(area, g);
  }

  r.charLocation[gi] = RandomLocation(0);
  tunnels.tunnelStock = 0;
  InstantLighting();
}
