#include "storylines/wars.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bodies/dressing.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "characters/roster_queries.h"
#include "control/perception.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "storylines/teams.h"
#include "storylines/war_sides.h"
#include "world/arena.h"
#include "world/camera.h"
#include "world/districts.h"
#include "world/fixtures.h"
#include "world/locations.h"

namespace {

using namespace war_sides;

enum Promo {
  kChallenge = 1000,          // the ruler's side speaks first
  kChallengeAnswered = 1001,  // the ruler's side answers a challenger
  kDefection = 1005,
  kDesertion = 1006,
};

constexpr int kSightX = 300, kSightY = 100;  // how near a challenger must be to be seen
constexpr int kChallengeOdds = 500;
constexpr int kCellHolds = 50;  // a cell locked beyond this keeps its inmate out of a war
constexpr int kFarAway = 9999;
constexpr int kDislikePenalty = 300;

bool Present(int p) { return Person(p) && players.pActive[Row(p)] > 1; }
bool Alive(int p) { return players.pDead[Row(p)] == 0; }
bool Knows(int a, int b) {
  return IsChar(a) && IsChar(b) && roster.charKnowledge[Row(a)][Row(b)] > 0;
}
bool Partners(int a, int b) {
  return IsChar(a) && IsChar(b) &&
         (ToWhole(roster.charPartner[Row(a)]) == b || ToWhole(roster.charPartner[Row(b)]) == a);
}
int RulerTeam() { return TeamOfChar(Ruler()); }
int ThreatTeam() { return TeamOfChar(Threat()); }
int Level(int a, int b, int identity) { return GetRelationship(a, b, identity); }
int Worn(int p) { return players.pCostume[Row(p)]; }

bool LockedInCell(int p) {
  const int cell = InsideCell(ToWhole(players.pX[Row(p)]), ToWhole(players.pGround[Row(p)]));
  return cell > 0 && cell <= kCells && fixtures.cellLocked[Row(cell)] > kCellHolds;
}

bool Steady(int p) { return players.pFreezeFrame[Row(p)] == 0 && players.pController[Row(p)] == 0; }

// The whole-number distance between two persons' floor points.
int Distance(int a, int b) {
  return ToWhole(GetDistance(players.pX[Row(a)], players.pGround[Row(a)], players.pX[Row(b)],
                             players.pGround[Row(b)]));
}

// Whether a person of character `c` wearing `identity` takes part in a challenge toward the
// other: in the super identity, known, or already fought by the other.
bool ShowsItself(int p, int other) {
  return Worn(p) == 2 || Knows(CharOf(other), CharOf(p)) || players.pAnger[Row(other)] == p;
}

bool Challengeable(int cyc, int v) {
  auto& P = players;
  if (v == cyc || !Present(v) || !Present(cyc) || !Alive(cyc) || !Alive(v)) return false;
  if (!Steady(cyc)) return false;
  if (Ruler() <= 0 || Threat() > 0) return false;
  const int a = CharOf(cyc), b = CharOf(v);
  if (!IsChar(a) || !IsChar(b)) return false;
  if (!ShowsItself(cyc, v) || !ShowsItself(v, cyc)) return false;
  const int ta = TeamOfChar(a), tb = TeamOfChar(b);
  const bool fighting = P.pAnger[Row(v)] == cyc || P.pAnger[Row(cyc)] == v;
  if (ta == tb || Level(a, b, ToWhole(roster.charCostume[Row(b)])) > 0) return false;
  if (ta + tb != 3 && !fighting) return false;
  return InProximity(cyc, v, kSightX, kSightY, 1) == 1 && Invisible(v) == 0;
}

bool RulerSide(int c) {
  const int team = TeamOfChar(c);
  return c == Ruler() || (team > 0 && team == RulerTeam());
}

void Challenge(int cyc) {
  auto& P = players;
  const int v = Rnd(1, P.no_plays);
  if (!Challengeable(cyc, v)) return;
  if (LockedInCell(cyc) || LockedInCell(v)) return;
  const int a = CharOf(cyc), b = CharOf(v);
  const bool fighting = P.pAnger[Row(v)] == cyc || P.pAnger[Row(cyc)] == v;
  int chance = kChallengeOdds;
  if (Threat() < 0) chance *= 2;
  if (OnScreen(P.pX[Row(cyc)], P.pGround[Row(cyc)], 0) == 0) chance *= 2;
  if (OnScreen(P.pX[Row(v)], P.pGround[Row(v)], 0) == 0) chance *= 2;
  const int userTeam = TeamOfChar(gam.gamChar);
  if (TeamOfChar(a) != userTeam && TeamOfChar(b) != userTeam) chance *= 2;
  if (Ruler() == a || Ruler() == b) chance /= 5;
  if (v == P.matchPlayer) chance /= 5;
  if (fighting) chance /= 5;
  int speaker = 0, addressee = 0, id = 0;
  if (RulerSide(a)) {
    speaker = cyc, addressee = v, id = kChallenge;
  } else if (RulerSide(b)) {
    speaker = v, addressee = cyc, id = kChallengeAnswered;
  } else {
    return;
  }
  platform::Log("Risking war with chance of " + std::to_string(chance));
  if (Rnd(1, chance) == 1) TriggerPromo(speaker, addressee, id);
}

void DefectOrDesert(int cyc) {
  auto& P = players;
  if (cyc == P.matchPlayer || !Present(cyc) || !Alive(cyc) || !Steady(cyc) || !WarHere()) return;
  const int team = TeamOf(cyc);
  if (team <= 0 || teams.teamRival[Row(team)] <= 0) return;
  if (Rnd(0, 100000) != 0) return;
  if (!FightsAnyone(cyc) || teams.teamCount[Row(team)] <= 1) return;
  const int ally = FindAlly(cyc, 0);
  if (ally == 0) return;
  TriggerPromo(cyc, ally, Rnd(0, 2) == 0 ? kDesertion : kDefection);
}

void Recount() {
  for (int t = 0; t <= 2; ++t) {
    CountCombatants(t);
    teams.teamTerritory[Row(t)] = CountTerritory(t);
  }
}

// Whether q may fight p in the identity p wears.
bool Fightable(int p, int q) {
  const int pc = CharOf(p);
  if (Worn(p) == 2 || Knows(CharOf(q), pc)) return true;
  if (!IsChar(pc) || ToWhole(roster.charTransform[Row(pc)]) == 0) return true;
  return teams.teamCaptain[Row(TeamOfChar(pc))] == pc || Ruler() == pc;
}

// A walk target kept inside [low, high]; one outside is drawn afresh by `redraw`.
template <class Draw>
void KeepWithin(double& target, double low, double high, Draw redraw) {
  if (target < low || target > high) target = redraw();
}

void LineUp(int p, int leader, int rival) {
  auto& P = players;
  const std::size_t n = Row(p), l = Row(leader), r = Row(rival);
  if (P.pX[l] > P.pX[r])
    KeepWithin(P.pTX[n], P.pX[l] + 20, P.pX[l] + 100, [&] { return P.pX[l] + Rnd(20, 100); });
  else
    KeepWithin(P.pTX[n], P.pX[l] - 100, P.pX[l] - 20, [&] { return P.pX[l] - Rnd(20, 100); });
  if (P.pGround[l] < P.pGround[r])
    KeepWithin(P.pTY[n], P.pGround[l] - 50, P.pGround[l] - 10,
               [&] { return P.pGround[l] - Rnd(10, 50); });
  else
    KeepWithin(P.pTY[n], P.pGround[l] + 10, P.pGround[l] + 50,
               [&] { return P.pGround[l] + Rnd(10, 50); });
  P.pAgenda[n] = 0;
  P.pOldAgenda[n] = 0;
}

}  // namespace

void TriggerStorylines(int cyc) {
  TraceStep("TriggerStorylines", cyc);
  if (gam.gamMode != 1 || !Person(cyc)) return;
  Challenge(cyc);
  DefectOrDesert(cyc);
  DeliverOwnPromo(cyc);
}

void DeclareWar(int cyc, int v) {
  if (!Person(cyc) || !Person(v)) return;
  const int a = CharOf(cyc), b = CharOf(v);
  if (!IsChar(a) || !IsChar(b)) return;
  const int ta = TeamOfChar(a), tb = TeamOfChar(b);
  ChangeRelationship(a, b, kAtWar);
  teams.teamCaptain[Row(ta)] = a;
  teams.teamRival[Row(ta)] = tb;
  teams.teamCaptain[Row(tb)] = b;
  teams.teamRival[Row(tb)] = ta;
  if (HereIsPlace()) {
    auto& threat = locations.mapThreat[Row(gam.gamLocation)];
    if ((ta > 0 && ta == RulerTeam()) || a == Ruler()) threat = b;
    if ((tb > 0 && tb == RulerTeam()) || b == Ruler()) threat = a;
  }
  if (ta != tb) {
    const int plays = players.no_plays;
    for (int x = 1; x <= plays; ++x) {
      if (WarViable(x, a) == 0) continue;
      for (int y = 1; y <= plays; ++y) {
        if (TeamOf(y) == TeamOf(x) || WarViable(y, b) == 0 || CostumeWarViable(x, y) == 0) continue;
        ChangeRelationship(CharOf(x), CharOf(y), kAtWar);
      }
    }
  }
  Recount();
  platform::Log("War declared by P" + std::to_string(cyc) + " (" + roster.charName[Row(a)][2] +
                ", team " + std::to_string(ta) + ") on P" + std::to_string(v) + " (" +
                roster.charName[Row(b)][2] + ", team " + std::to_string(tb) + "); ruler's team " +
                std::to_string(RulerTeam()) + ", threat " + std::to_string(Threat()));
}

int WarViable(int cyc, int captain) {
  if (!Present(cyc) || !Alive(cyc) || !IsChar(captain)) return 0;
  const int c = CharOf(cyc);
  const int team = TeamOfChar(captain);
  if (!IsChar(c) || TeamOfChar(c) != team) return 0;
  if (team == 0 && c != captain && !Partners(c, captain)) return 0;
  return LockedInCell(cyc) ? 0 : 1;
}

int CostumeWarViable(int cyc, int v) {
  if (!Person(cyc) || !Person(v)) return 0;
  return Fightable(cyc, v) && Fightable(v, cyc) ? 1 : 0;
}

void SplitIntoTeams(int captainA, int captainB) {
  if (!Person(captainA) || !Person(captainB)) return;
  auto& P = players;
  const std::size_t a = Row(captainA), b = Row(captainB);
  if (std::abs(P.pTX[a] - P.pX[b]) < 50) {
    P.pTX[a] = P.pX[a] < P.pX[b] ? P.pX[b] - 50 : P.pX[b] + 50;
    P.pAgenda[a] = 0;
    P.pOldAgenda[a] = 0;
  }
  const int teamA = TeamOf(captainA), teamB = TeamOf(captainB);
  const double middle = (P.pX[a] + P.pX[b]) / 2;
  for (int p = 1; p <= P.no_plays; ++p) {
    if (p == captainA || p == captainB || !Present(p)) continue;
    const std::size_t n = Row(p);
    if (FightsAnyone(p)) {
      int leader = 0;
      if (TeamOf(p) == teamA) leader = captainA;
      if (TeamOf(p) == teamB) leader = captainB;
      if (leader > 0) LineUp(p, leader, leader == captainA ? captainB : captainA);
      continue;
    }
    P.pAgenda[n] = 0;
    P.pOldAgenda[n] = 0;
    P.pTX[n] = P.pX[n] < middle ? -200 : arena.arenaWidth + 200;
    P.pTY[n] = arena.arenaHeight + 250;
  }
}

void WageWar() {
  auto& P = players;
  for (int p = 1; p <= P.no_plays; ++p) {
    if (!FightsAnyone(p)) continue;
    const int c = CharOf(p);
    int target = 0;
    for (int k = 0; k < 100; ++k) {
      target = Rnd(1, P.no_plays);
      if (Level(c, CharOf(target), Worn(target)) <= kGrudge) break;
    }
    // Nobody hated came up: rather than follow itself, it goes for one it is at war with.
    if (target == p) target = CombatStatus(p);
    P.pFoc[Row(p)] = target;
    P.pAgenda[Row(p)] = 1;
  }
}

namespace {

// Whether a stored code is a war code: GetRelationship gives -21 for it in some identity (and
// for no other code in any). Read whole as GetRelationship reads it, without the conversion for
// the usual codes.
bool WarCode(double stored) {
  if (stored > -2147483649.0 && stored < 2147483648.0) return stored > -23 && stored <= -21;
  const int s = ToWhole(stored);
  return s == kAtWar || s == kAtWar - 1;
}

// cyc's fighting partner v in CombatStatus's terms, or false.
bool AtWarWith(int cyc, int c, int team, int v) {
  if (!Present(v) || TeamOf(v) == team) return false;
  const int vc = CharOf(v);
  const bool mine = Worn(cyc) == 2 && Level(c, vc, Worn(v)) == kAtWar;
  const bool theirs = Level(vc, c, Worn(cyc)) == kAtWar;
  return mine || theirs;
}

// The last in number order is the first found from the top.
[[maybe_unused]] int EveryFoe(int cyc, int c, int team) {
  for (int v = players.no_plays; v >= 1; --v)
    if (AtWarWith(cyc, c, team, v)) return v;
  return 0;
}

// Whether a code can be a war code at all: one at -21 or below, or one beyond whole numbers'
// range (which wraps). Most codes fail both tests at once.
bool MaybeWar(double stored) { return stored <= -21 || stored >= 2147483648.0; }

// Whether cyc (of character c and team) fights v, as EveryFoe tests it: only where a war code
// stands between the two characters one way or the other, which the levels need, is the pair
// tested whole.
bool Fights(int cyc, int c, int team, int v) {
  const auto& codes = roster.charRelationship;
  const int vc = CharacterOfPerson(v);
  const double there = codes[Row(c)][Row(vc)], back = codes[Row(vc)][Row(c)];
  const bool coded = (MaybeWar(there) && WarCode(there)) || (MaybeWar(back) && WarCode(back));
  return coded && AtWarWith(cyc, c, team, v);
}

// EveryFoe, asked of every person several times a tick. Past kMaxPlays nobody is present.
int CodedFoe(int cyc, int c, int team) {
  for (int v = std::min(players.no_plays, kMaxPlays); v >= 1; --v)
    if (Fights(cyc, c, team, v)) return v;
  return 0;
}

// Whether cyc may fight anyone here; its character and team in c and team.
bool MayFight(int cyc, int& c, int& team) {
  if (!Present(cyc) || !Alive(cyc)) return false;
  if (!WarHere() && gam.gamMode != 0) return false;
  c = CharOf(cyc);
  team = TeamOfChar(c);
  return true;
}

// The foe each person was last found to fight: whether it fights anyone is asked far more often
// than whom, and the same foe usually answers again at once.
std::vector<int> g_lastFoe(kPlayerRows, 0);

}  // namespace

int CombatStatus(int cyc) {
  int c = 0, team = 0;
  if (!MayFight(cyc, c, team)) return 0;
  const int foe = CodedFoe(cyc, c, team);
  assert(foe == EveryFoe(cyc, c, team) && "a level of -21 stands on a code WarCode misses");
  return foe;
}

bool FightsAnyone(int cyc) {
  int c = 0, team = 0;
  if (!MayFight(cyc, c, team)) return false;
  int& last = g_lastFoe[Row(cyc)];
  const bool again =
      last >= 1 && last <= std::min(players.no_plays, kMaxPlays) && Fights(cyc, c, team, last);
  if (!again) last = CodedFoe(cyc, c, team);
  assert((last > 0) == (EveryFoe(cyc, c, team) > 0) && "FightsAnyone differs from CombatStatus");
  return last > 0;
}

int CountCombatants(int team) {
  if (team < -1 || team > 2) return 0;
  int count = 0;
  for (int v = 1; v <= players.no_plays; ++v) {
    if (!Present(v) || !Alive(v)) continue;
    if (team == -1 || (TeamOf(v) == team && FightsAnyone(v))) ++count;
  }
  if (team >= 0) teams.teamCount[Row(team)] = count;
  return count;
}

int FindAlly(int cyc, int except) {
  if (!Person(cyc)) return 0;
  const int team = TeamOf(cyc);
  if (team == 0) return 0;
  const int c = CharOf(cyc);
  int best = 0, bestDistance = kFarAway;
  for (int v = 1; v <= players.no_plays; ++v) {
    if (v == cyc || v == except || !Present(v) || TeamOf(v) != team) continue;
    int d = Distance(cyc, v);
    if (Level(CharOf(v), c, Worn(cyc)) < 0) d += kDislikePenalty;
    if (d < bestDistance) {
      best = v;
      bestDistance = d;
    }
  }
  return best;
}

int FindOpponent(int cyc) {
  if (!Person(cyc)) return 0;
  const int team = TeamOf(cyc), c = CharOf(cyc);
  int best = 0, bestDistance = kFarAway;
  for (int v = 1; v <= players.no_plays; ++v) {
    if (v == cyc || !Present(v) || TeamOf(v) == team) continue;
    const int theirs = TeamOf(v), vc = CharOf(v);
    const bool opposes =
        Level(vc, c, Worn(cyc)) == kAtWar || (team > 0 && theirs > 0) ||
        (team == 0 && theirs > 0 && (theirs == RulerTeam() || theirs == ThreatTeam())) ||
        (team > 0 && theirs == 0 &&
         ((vc == Ruler() && team == ThreatTeam()) || (vc == Threat() && team == RulerTeam())));
    if (!opposes) continue;
    const int d = Distance(cyc, v);
    if (d < bestDistance) {
      best = v;
      bestDistance = d;
    }
  }
  return best;
}

int JoinWar(int cyc) {
  if (!Person(cyc)) return 0;
  const int team = TeamOf(cyc);
  if (WarViable(cyc, teams.teamCaptain[Row(team)]) == 0) return 0;
  const int rival = teams.teamRival[Row(team)];
  const int rivalCaptain = rival >= 0 && rival <= 2 ? teams.teamCaptain[Row(rival)] : 0;
  int nearest = 0, bestDistance = kFarAway;
  for (int v = 1; v <= players.no_plays; ++v) {
    if (TeamOf(v) == team || WarViable(v, rivalCaptain) == 0 || CostumeWarViable(cyc, v) == 0)
      continue;
    ChangeRelationship(CharOf(cyc), CharOf(v), kAtWar);
    platform::Log("P" + std::to_string(cyc) + " joins the war against P" + std::to_string(v));
    const int d = Distance(cyc, v);
    if (d < bestDistance) {
      nearest = v;
      bestDistance = d;
    }
  }
  if (nearest > 0)
    for (int t = 0; t <= 2; ++t) CountCombatants(t);
  return nearest;
}

void LeaveWar(int cyc) {
  const int c = CharOf(cyc);
  if (!IsChar(c)) return;
  auto& r = roster.charRelationship;
  for (int v = 1; v <= no_chars; ++v) {
    double& there = r[Row(c)][Row(v)];
    double& back = r[Row(v)][Row(c)];
    if (there <= kAtWar) there += 20;
    if (back <= kAtWar) back += 20;
  }
}

void ResumeWar() {
  const int ruler = Ruler(), challenger = Threat();
  if (challenger <= 0) return;
  const int tr = TeamOfChar(ruler), tc = TeamOfChar(challenger);
  if (IsChar(ruler) && IsChar(challenger)) {
    teams.teamCaptain[Row(tr)] = ruler;
    teams.teamRival[Row(tr)] = tc;
    teams.teamCaptain[Row(tc)] = challenger;
    teams.teamRival[Row(tc)] = tr;
  }
  // The war goes on between the two captains; ties eased since the last visit are renewed.
  // Without both of them here nobody could fight it or end it, and no new challenge could
  // come, so it lapses and the ruler keeps the district.
  const int a = IsChar(ruler) ? FindCharacter(ruler) : 0;
  const int b = FindCharacter(challenger);
  if (a > 0 && b > 0 && Present(a) && Present(b) && Alive(a) && Alive(b)) {
    DeclareWar(a, b);
    WageWar();
    return;
  }
  locations.mapThreat[Row(gam.gamLocation)] = 0;
  platform::Log("The war over " + locations.mapName[Row(gam.gamLocation)] +
                " lapses: its captains are not both here");
}
