/*
 * Keeps the ties between roster characters, counts and picks characters, fills the two casts of a
 * fight scene and finds a computer-controlled person. Ties are written in both directions at once,
 * and GenerateRelationships first turns the named links into ties, then draws for pairs that still
 * have none. Casting works on shared state: GenerateFightScene empties the casts, and each new
 * member is stored and counted before the next draw, because the fitness check searches the casts
 * so far. Searches return 0 when they find nobody.
 */
#include "characters/roster_queries.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "storylines/teams.h"

namespace {

std::size_t Row(int index) { return static_cast<std::size_t>(index); }

int Team(int c) { return ToWhole(roster.charTeam[Row(c)]); }

// A tie in both directions, each knowing the other's secret identity.
void Tie(int a, int b, double level) {
  // Callers pass 1 for a friend or partner, 11 for a lover and -1 for an enemy. A later call for
  // the same pair replaces the earlier level.
  roster.charRelationship[Row(a)][Row(b)] = level;
  roster.charRelationship[Row(b)][Row(a)] = level;
  roster.charKnowledge[Row(a)][Row(b)] = 1;
  roster.charKnowledge[Row(b)][Row(a)] = 1;
}

// Names the other in a link that names nobody yet, on both sides.
void LinkIfFree(std::vector<double>& link, int a, int b) {
  // The two sides are tested separately: if a already names 5 and b names nobody, a keeps 5 and b
  // now names a.
  if (ToWhole(link[Row(a)]) == 0) link[Row(a)] = b;
  if (ToWhole(link[Row(b)]) == 0) link[Row(b)] = a;
}

// A roster number a link may name.
bool RealCharacter(int c) { return c >= 1 && c <= no_chars; }

bool InCast(int c) {
  for (int side = 1; side <= 2; ++side) {
    // Looks no further than the counted members, so a cast entry is visible here once
    // teamCastCount includes it.
    for (int k = 1; k <= teams.teamCastCount[Row(side)]; ++k) {
      if (fightCasts.teamCast[Row(side)][Row(k)] == c) return true;
    }
  }
  return false;
}

// Who may stand in a cast: of the side's team or independent, alive, in the city, not cast yet.
bool FitsCast(int c, int side) {
  const std::size_t i = Row(c);
  const int team = Team(c);
  if (team > 0 && team != side) return false;
  // Written as a negated comparison so that a location of NaN is refused along with 0.
  if (roster.charDead[i] > 0 || !(roster.charLocation[i] > 0)) return false;
  return !InCast(c);
}

// One cast member. The draws follow the game's odds (an independent is refused half the time);
// when they find nobody, the first fitting character in order joins, and when nobody fits at
// all the cast stays short: a dead, departed or doubly cast fighter would break the scene.
int DrawCastMember(int side) {
  // The cheap team tests come before FitsCast, and the coin is tossed for independents alone.
  // Reordering them would change how many random numbers a casting uses.
  for (int draw = 0; draw < kCastDrawLimit; ++draw) {
    const int c = Rnd(1, no_chars);
    if (Team(c) > 0 && Team(c) != side) continue;
    if (Team(c) == 0 && Rnd(0, 1) == 0) continue;
    if (FitsCast(c, side)) return c;
  }
  for (int c = 1; c <= no_chars; ++c) {
    if (FitsCast(c, side)) return c;
  }
  return 0;
}

bool ComputerControlled(int person) { return players.pControl[Row(person)] == 0; }

int PersonTeam(int person) {
  const int c = players.pChar[Row(person)];
  // A person whose character number lies outside the roster counts as team 0 instead of indexing
  // past the table.
  return c >= 0 && c <= no_chars ? Team(c) : 0;
}

}  // namespace

void AssumeRelationships(int char_) {
  if (!ValidCharacterRow(char_, "AssumeRelationships")) return;
  const std::size_t c = Row(char_);
  // When one character fills several links the last matching line wins: a partner who is also the
  // enemy ends at -1, a friend who is also the lover at 11. A link of 0 matches nobody, as v
  // starts at 1.
  for (int v = 1; v <= no_chars; ++v) {
    if (ToWhole(roster.charPartner[c]) == v) Tie(char_, v, 1);
    if (ToWhole(roster.charFriend[c]) == v) Tie(char_, v, 1);
    if (ToWhole(roster.charLover[c]) == v) Tie(char_, v, 11);
    if (ToWhole(roster.charEnemy[c]) == v) Tie(char_, v, -1);
  }
}

void GenerateRelationships(int char_) {
  // The scratch row (0) is seeded never: it takes part in no roster loop.
  if (!ValidCharacterRow(char_, "GenerateRelationships") || char_ == 0) return;
  platform::Log("Generating relationships for char=" + std::to_string(char_));
  AssumeRelationships(char_);
  Roster& r = roster;
  const std::size_t c = Row(char_);
  for (int v = 1; v <= no_chars; ++v) {
    if (v == char_ || v == gam.gamChar) continue;
    // Leaves alone the ties taken from links and those drawn earlier from the other side.
    if (r.charRelationship[c][Row(v)] != 0) continue;
    if (Team(char_) == Team(v)) {
      // Rnd includes both ends, so with 100 characters a teammate becomes a friend once in 11
      // draws, a lover of another gender once in 51, and someone of another team an enemy once in
      // 21. Two independents share team 0 and count as teammates. If both teammate draws succeed,
      // the tie ends at 11 and the friend link stays.
      if (Rnd(0, no_chars / 10) == 0) {
        Tie(char_, v, 1);
        LinkIfFree(r.charFriend, char_, v);
      }
      if (ToWhole(r.charGender[c]) != ToWhole(r.charGender[Row(v)]) && Rnd(0, no_chars / 2) == 0) {
        Tie(char_, v, 11);
        LinkIfFree(r.charLover, char_, v);
      }
    } else if (Rnd(0, no_chars / 5) == 0) {
      Tie(char_, v, -1);
      LinkIfFree(r.charEnemy, char_, v);
    }
  }
}

void RemoveRelationships(int char_) {
  if (!ValidCharacterRow(char_, "RemoveRelationships")) return;
  Roster& r = roster;
  const std::size_t c = Row(char_);
  for (int v = 1; v <= no_chars; ++v) {
    r.charRelationship[c][Row(v)] = 0;
    r.charRelationship[Row(v)][c] = 0;
  }
  for (std::vector<double>* link : {&r.charPartner, &r.charLover, &r.charFriend, &r.charEnemy}) {
    const int other = ToWhole((*link)[c]);
    if (other == 0) continue;
    // The range check keeps a damaged link from being used as an index.
    if (RealCharacter(other)) (*link)[Row(other)] = 0;
    (*link)[c] = 0;
  }
}

int CountRelationships(int char_, int category) {
  if (!ValidCharacterRow(char_, "CountRelationships") || category == 0) return 0;
  int count = 0;
  for (int v = 1; v <= no_chars; ++v) {
    if (v == char_ || !(roster.charLocation[Row(v)] > 0)) continue;
    // Reads what v feels towards the character, not the reverse. A positive category counts
    // feelings above 0, a negative one those below.
    const double feeling = roster.charRelationship[Row(v)][Row(char_)];
    if (category > 0 ? feeling > 0 : feeling < 0) ++count;
  }
  return count;
}

int CountCharacters(int team, int active) {
  int count = 0;
  for (int c = 1; c <= no_chars; ++c) {
    const std::size_t i = Row(c);
    // Team 3 stands for any team. An active of -1 counts characters at location 0, 0 those without
    // a transformation and 1 those with one above 0; other values count nobody.
    if (team != 3 && roster.charTeam[i] != team) continue;
    const double kind = roster.charTransform[i];
    if ((active == -1 && roster.charLocation[i] == 0) || (active == 0 && kind == 0) ||
        (active == 1 && kind > 0)) {
      ++count;
    }
  }
  return count;
}

int FindBestChar(int category, int team) {
  if (category < 1 || category > kStatCount) {
    platform::LogError("FindBestChar: no stat " + std::to_string(category));
    return 0;
  }
  int best = 0;
  double bestStat = 0;
  for (int c = 1; c <= no_chars; ++c) {
    const std::size_t i = Row(c);
    if (!(roster.charLocation[i] > 0)) continue;
    if (team >= 0 && roster.charTeam[i] != team) continue;
    if (category > 4 && roster.charTransform[i] == 0) continue;
    const double stat = roster.charStat[i][Row(category)];
    // Skips absent stats, which are NaN and fail the comparison, as well as negative ones.
    if (!(stat >= 0)) continue;
    // The test for best == 0 lets a character with a stat of 0 be chosen. On a tie the lower
    // number stays, because a later one must be strictly greater.
    if (best == 0 || stat > bestStat) {
      best = c;
      bestStat = stat;
    }
  }
  return best;
}

int FindCharacter(int char_) {
  if (char_ == 0) return 0;
  int found = 0;
  for (int p = 1; p <= players.no_plays && p <= kMaxPlays; ++p) {
    // There is no early exit, so when several persons show the character the highest-numbered one
    // is returned.
    if (players.pChar[Row(p)] == char_) found = p;
  }
  return found;
}

void GenerateFightScene() {
  // A population of 60 gives 2.4 and so 2 per side, 63 gives 2.52 and so 3, and a small one still
  // gives 1.
  const int size = std::max(1, ToWhole(RoundHalfUp(opt.optPopulation / 25.0)));
  fightCasts = {};
  teams.teamCastCount = {0, 0, 0};
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= size && k <= kCastLimit; ++k) {
      const int member = DrawCastMember(side);
      if (member == 0) {
        platform::LogError("Fight scene: nobody left to cast on side " + std::to_string(side));
        // Ends this side alone; the other side is still cast, and the count keeps the members
        // already found.
        break;
      }
      fightCasts.teamCast[Row(side)][Row(k)] = member;
      teams.teamCastCount[Row(side)] = k;
    }
  }
}

int IncludeHuman() {
  const int persons = std::min(players.no_plays, kMaxPlays);
  const int mine = PersonTeam(players.matchPlayer);
  if (opt.optMultiplayer == 1 || opt.optMultiplayer == 2) {
    // Mode 2 looks for a person on the match player's team and mode 1 for one on another team. If
    // none is computer-controlled, the random pick below takes over.
    const bool sameTeam = opt.optMultiplayer == 2;
    for (int p = 1; p <= persons; ++p) {
      if (ComputerControlled(p) && (PersonTeam(p) == mine) == sameTeam) return p;
    }
  }
  // The lower limit of 1 keeps the search off index 0 when there are no persons, and the loop then
  // ends at once.
  for (int p = std::max(1, Rnd(1, persons)); p <= persons; ++p) {
    if (ComputerControlled(p)) return p;
  }
  return 0;
}
