/*
 * Advances the roster by one step while the player is between scenes. RelocateChars fills empty
 * ruler posts, decides once whether rivals gang up, then takes the characters in order: the living
 * go through MoveOn and the dead may be removed. MoveOn asks Destination for a place, moves the
 * character, brings the user's partner along and lets condition, identity, ties and props drift.
 * The steps share the roster, the locations table and the game state, and a move made early in the
 * pass changes the head counts that later characters see.
 */
#include "world/offscreen_world.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "characters/character_generation.h"
#include "characters/character_record.h"
#include "characters/roster_queries.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "objects/stocks.h"
#include "platform/log.h"
#include "storylines/missions.h"
#include "storylines/relationships.h"
#include "world/districts.h"
#include "world/locations.h"
#include "world/relocation.h"
#include "world/spawn_rules.h"

namespace {

constexpr int kMissionLearnIdentity = 13, kMissionMeetClient = 17;
constexpr int kPromoGangUp = 1004;
// Limits the draws for one district, so that a roster with nobody fit to rule cannot hang the loop
// in RefillRulers.
constexpr int kRulerRounds = 100;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

bool IsCharacter(int c) { return c >= 1 && c <= no_chars; }
bool IsLocation(int area) { return area >= 0 && area <= no_locations; }

int Whole(const std::vector<double>& rows, int c) { return ToWhole(rows[Row(c)]); }
bool Dead(int c) { return roster.charDead[Row(c)] > 0; }
bool HasPowers(int c) { return Whole(roster.charTransform, c) != 0; }

// An unknown location reads as 0, which matches no character number, so comparisons with a
// character simply fail.
int MapField(const std::vector<double>& field, int area) {
  return IsLocation(area) ? ToWhole(field[Row(area)]) : 0;
}

bool VacantRuler(int boss) {
  // IsCharacter must come first: the other two tests index the roster with `boss`.
  return !IsCharacter(boss) || Whole(roster.charLocation, boss) == 0 || Dead(boss);
}

void RefillRulers() {
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) {
    const auto a = Row(area);
    // The ruler is tested before each draw, so a district with a living ruler who is somewhere in
    // the world keeps both its ruler and its previous one.
    for (int round = 0; round < kRulerRounds && VacantRuler(ToWhole(locations.mapBoss[a]));
         ++round) {
      locations.mapOldBoss[a] = locations.mapBoss[a];
      locations.mapBoss[a] = AssignBoss(Rnd(0, 2));
    }
  }
}

// Rivals gang up on a user whose team holds most of the city and who rules a good share of it
// himself, unless they did so within the last two game hours.
bool GangUpDue() {
  const int user = gam.gamChar;
  if (Rnd(0, 9) != 0 || !IsCharacter(user)) return false;
  const int territory = CountTerritory(Whole(roster.charTeam, user));
  // With 33 areas the team needs at least 17. The user must then rule at least 17 / 4 = 4.25 of
  // them himself, so five.
  if (territory * 2 <= no_areas) return false;
  if (BossTerritory(user) < territory / 4.0) return false;
  const int last = PromoLastStarted(kPromoGangUp);
  return last == kNeverStarted || EncodedTime() - last > 1;
}

bool SummonedByPromo(int promo) {
  return promo == 202 || promo == 203 || (promo >= 560 && promo <= 599) ||
         (promo >= 1030 && promo <= 1039);
}

void MaybeSuitUp(int c) {
  // A character with 2000 fuel or less cannot suit up here, and more fuel makes it likelier.
  if (HasPowers(c) && Rnd(0, roster.charFuel[Row(c)]) > 2000) roster.charCostume[Row(c)] = 2;
}

// Where the character heads this time, if anywhere.
std::optional<int> Destination(int c, bool gangUp) {
  const Roster& r = roster;
  const int here = gam.gamLocation;
  // The rules run from weakest to strongest, and a later one overwrites an earlier one: wandering,
  // then ruling or challenging here, a promo, the mission, and last the team rules. An empty
  // result means the character stays where it is. The team rules also change costume, promo and
  // relationship, so call this once per character and step.
  std::optional<int> to;
  if (Rnd(0, 3) == 0) to = RandomLocationFor(c);
  if (MapField(locations.mapBoss, here) == c) to = here;
  if (MapField(locations.mapThreat, here) == c) to = here;
  if (SummonedByPromo(Whole(r.charPromo, c))) to = here;
  if (gam.gamMission == kMissionLearnIdentity && mission.missionClient == c && Rnd(0, 9) == 0)
    to = here;
  if (gam.gamMission == kMissionMeetClient && mission.missionClient == c)
    to = mission.missionTarget;

  const int team = Whole(r.charTeam, c);
  if (team <= 0) return to;
  // Unlike LocationCapacity, this gives 0 for rows 0 and 41, so the team rules below never send
  // anybody there.
  const double room =
      IsLocation(here) ? PercentOf(locations.mapPopulation[Row(here)], opt.optPopulation) : 0;
  if (!(CountPopulation(0, here) < room)) return to;

  // A team about to lose its last district rallies to it.
  const int boss = MapField(locations.mapBoss, here);
  if (IsCharacter(boss) && Whole(r.charTeam, boss) == team && Rnd(0, 1) == 0 &&
      CountTerritory(team) <= 1) {
    to = here;
    MaybeSuitUp(c);
  }

  const int user = gam.gamChar;
  // Besides belonging to another team, the character needs a way to connect the user with his
  // deeds: the user is in costume 2, the character has knowledge of him, or he has no powers at
  // all.
  if (gangUp && IsCharacter(user) && team != Whole(r.charTeam, user) && Rnd(0, 1) == 0 &&
      (Whole(r.charCostume, user) == 2 || r.charKnowledge[Row(c)][Row(user)] > 0 ||
       !HasPowers(user))) {
    to = here;
    // A tie already at -11 or lower is left alone.
    if (GetRelationship(c, user, Whole(r.charCostume, user)) > -11)
      ChangeRelationship(c, user, -11);
    roster.charPromo[Row(c)] = kPromoGangUp;
    MaybeSuitUp(c);
  }
  return to;
}

// The partner comes to the user, one step aside toward the middle of the floor, and always onto
// the floor: from the back-wall line it steps forward, from anywhere else back.
void JoinUser(int c) {
  const int user = gam.gamChar;
  const int here = gam.gamLocation;
  if (!IsCharacter(user) || here < kFirstDistrict || here > no_locations) return;
  RelocateChar(c, here, ToWhole(roster.charX[Row(user)]), ToWhole(roster.charY[Row(user)]));
  // Goes by where the character really ended up, so that the offsets below are not applied in some
  // other location.
  if (Whole(roster.charLocation, c) != here) return;
  const auto h = Row(here);
  const double W = locations.mapWidth[h], H = locations.mapHeight[h], Z = locations.mapHorizon[h];
  double& x = roster.charX[Row(c)];
  double& y = roster.charY[Row(c)];
  x += x < W / 2 ? -50 : 50;
  y += y == Z ? 25 : -25;
  // std::clamp is undefined when its low bound exceeds its high one; the max and min here rule
  // that out for odd floor sizes. A partner placed at depth 310 with the back wall at 300 would
  // step to 285 and is brought back to 300.
  x = std::clamp(x, 0.0, std::max(W, 0.0));
  y = std::clamp(y, std::min(Z, H), H);
}

void DriftCondition(int c) {
  Roster& r = roster;
  const auto i = Row(c);
  // Health and fuel are drawn afresh, not moved from their old values. Healing comes before the
  // rare new wounds, so that a wound dealt in this step is not healed in the same step.
  if (Rnd(0, 2) == 0) r.charHealth[i] = Rnd(0, 10000);
  if (Rnd(0, 2) == 0) r.charFuel[i] = Rnd(0, 10000);
  if (Rnd(0, 2) == 0 && r.charBlood[i] > 0) r.charBlood[i] -= 1;
  if (Rnd(0, 10) == 0 && r.charInjured[i] > 0) r.charInjured[i] = 0;
  if (Rnd(0, 10000) == 0) r.charBlood[i] = Rnd(1, 4);
  if (Rnd(0, 5000) == 0) r.charInjured[i] = Rnd(1, 4);
  CheckStatLimits(c);
}

void ChangeIdentity(int c, int identity, const char* why) {
  roster.charCostume[Row(c)] = identity;
  platform::Log(roster.charName[Row(c)][2] + (identity == 2 ? " suits up " : " changes back ") +
                why);
}

void DriftIdentity(int c) {
  if (!HasPowers(c)) return;
  if (gam.gamMission == kMissionLearnIdentity && mission.missionTarget == c) return;
  const double fuel = roster.charFuel[Row(c)];
  // The three tests draw separately and a later one can undo an earlier one. With fuel below 250
  // the first always succeeds. With fuel 6000 the second cannot, but the ruler of the location
  // entered still suits up on a draw above 5000.
  if (Rnd(0, fuel) < 250) ChangeIdentity(c, 1, "to rest");
  if (Rnd(0, fuel) > 7500) ChangeIdentity(c, 2, "with energy to spare");
  if (MapField(locations.mapBoss, gam.gamLocation) == c && Rnd(0, fuel) > 5000)
    ChangeIdentity(c, 2, "to hold its district");
}

void TakeSignatureProp(int c) {
  const Roster& r = roster;
  const int type = Whole(r.charProp, c);
  if (type <= 0 || r.charHolding[Row(c)] > 0 || Whole(r.charCostume, c) != 2) return;
  for (int prop = 1; prop <= PropStockCount(); ++prop) {
    // Only a prop that nobody holds, that is in no bag and that is not mounted may be taken. The
    // first match wins.
    if (PropStockHolder(prop) != 0 || PropStockBag(prop) != 0 || PropStockMounted(prop)) continue;
    if (PropStockType(prop) != type) continue;
    // The character's row and the stock's row both record the holder, and the two must be changed
    // together.
    roster.charHolding[Row(c)] = prop;
    SetPropStockHolder(prop, c);
    return;
  }
}

void MoveOn(int c, bool gangUp) {
  // A character held by a mission skips the whole step, its drift included. The meeting mission is
  // exempt, because there Destination itself sends the client to the target place.
  const bool held = gam.gamMission != kMissionMeetClient && StayForMission(c) != 0;
  if (held) return;
  const std::optional<int> to = Destination(c, gangUp);
  if (to && *to != Whole(roster.charLocation, c)) {
    // A living character is never sent out of the city: nothing would bring it back.
    if (*to >= kFirstDistrict && *to <= no_locations) {
      RelocateChar(c, *to, 0, 0);
    } else {
      platform::LogError("RelocateChars: char " + std::to_string(c) + " has no place " +
                         std::to_string(*to) + " to go to; it stays");
    }
  }
  // Runs after the ordinary move and overrides it, so the partner ends up with the user wherever
  // Destination pointed. A partner already here keeps its position.
  const int user = gam.gamChar;
  if (IsCharacter(user) && Whole(roster.charPartner, user) == c &&
      Whole(roster.charLocation, c) != gam.gamLocation)
    JoinUser(c);
  DriftCondition(c);
  DriftIdentity(c);
  DriftRelationship(c);
  // Comes after DriftIdentity, so that a character who has just suited up can take its prop in the
  // same step.
  TakeSignatureProp(c);
}

}  // namespace

void DriftRelationship(int c) {
  if (!IsCharacter(c)) return;
  const Roster& r = roster;
  const int v = Rnd(1, no_chars);
  // An unsuitable draw is not repeated; the chance is simply lost for this step.
  if (v == gam.gamChar || v == c) return;
  const bool sameTeam = Whole(r.charTeam, c) == Whole(r.charTeam, v);
  if (Rnd(0, 1000) == 0 && sameTeam) ChangeRelationship(c, v, 1);
  if (Rnd(0, 1000) == 0 && !sameTeam) ChangeRelationship(c, v, -1);
  // Zero is an end value of the draw and has half weight, so the odds are one in 2,000,000 for the
  // same gender and one in 20,000 otherwise.
  const double chance = Whole(r.charGender, c) == Whole(r.charGender, v) ? 1000000 : 10000;
  if (Rnd(0, chance) == 0 && sameTeam) ChangeRelationship(c, v, 11);
}

void RelocateChars() {
  // The order matters: the stocks are sized before TakeSignatureProp searches them, and the rulers
  // are filled before GangUpDue counts territory and Destination looks up who rules here.
  SizeStocks();
  RefillRulers();
  const bool gangUp = GangUpDue();
  for (int c = 1; c <= no_chars; ++c) {
    // Location 0 is skipped, so a dead character is handled until it has been sent there once and
    // then no more.
    if (c == gam.gamChar || Whole(roster.charLocation, c) == 0) continue;
    if (!Dead(c)) {
      MoveOn(c, gangUp);
    } else if (Rnd(0, 1) == 0) {
      RelocateChar(c, 0, 0, 0);
      RemoveRelationships(c);
    }
  }
}
