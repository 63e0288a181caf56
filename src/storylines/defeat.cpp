/*
 * Settles what follows when a person falls: death or awakened powers, then relationships, stats,
 * the war and the words spoken. TriggerDeath and ConcedeDefeat both lead to Concede, which settles
 * with or without a winner and may go on to EndWar. Person numbers (cyc, v) index `players`, while
 * CharOf gives the character number that indexes `roster`. The loser's side must be counted before
 * the loser is marked, since the war ends on the change from that count to zero. Promo calls share
 * one `promo` record, so their order matters.
 */
#include "storylines/defeat.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "animation/animation_frame.h"
#include "bodies/condition.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/roster_queries.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "storylines/missions.h"  // EndMission
#include "storylines/relationships.h"
#include "storylines/teams.h"
#include "storylines/war_dialogue.h"
#include "storylines/war_sides.h"
#include "storylines/wars.h"
#include "ui/sound_effects.h"
#include "world/city_map.h"
#include "world/districts.h"
#include "world/fixtures.h"
#include "world/locations.h"

namespace {

using namespace war_sides;

enum Promo {
  kGrudgeGivenUp = 148,
  kGrudgeEnded = 149,
  kLoserSpeaks = 1010,
  kWinnerSpeaks = 1011,
  kLoserCallsAlly = 1012,
  kWinnerSeesOpponent = 1013,
  kWinnerWarnsAlly = 1014,
  kWinnerWithAlly = 1015,
  kWinnerMocksUser = 1016,
  kLoserPraisesUser = 1017,
  kWinnerGloats = 1020,
  kLoserConcedes = 1021,
  kVanished = 1022,
  kWinnerToAlly = 1023,
  kAllyToWinner = 1024,
  kPartnerOffer = 1025,
  kAwakening = 1050,
};

constexpr int kDefeatMission = 6;
// Values for charTransform; InstantDeath and ActivateSuperhuman act only while it is still 0.
constexpr int kGradual = 1, kAlwaysSuper = -1, kUncontrollable = 5;
constexpr double kAwakenedStrength = 5000;
constexpr int kSpeed = 4, kDefence = 3, kPower = 2;

std::string Who(int p) { return "P" + std::to_string(p); }

// Every war promo starts with a fresh line variant and no third role.
void StartPromo(int speaker, int addressee, int id) {
  TriggerPromo(speaker, addressee, id);
  promo.promoThread = 0;
  promo.promoActor[3] = 0;
}

void StartWithThird(int speaker, int addressee, int id, int third) {
  StartPromo(speaker, addressee, id);
  AddActor(3, third);
}

// The villain side speaks: a Villain, or an independent toward a Hero.
bool VillainSide(int speaker, int other) {
  const int team = TeamOf(speaker);
  return team == 2 || (team == 0 && TeamOf(other) == 1);
}

// The sign carries the speaker's side and the size the context: 40 stays 40 for most speakers and
// becomes -40 for the villain side.
int SignedContext(int speaker, int other, int winner, int loser) {
  const int context = GetEliminationContext(winner, loser);
  return VillainSide(speaker, other) ? -context : context;
}

// Ignores a number that is no person, so Concede may pass 0 for no winner.
void Celebrate(int p) {
  if (Person(p)) players.pReaction[Row(p)] = RndArray(std::span<const int>(libCelebrate), 0);
}

// Grudge and war between the two ease to enmity of the same identity.
void EaseToEnmity(int a, int b) {
  // Each direction climbs by itself in tens until it is above kGrudge, so the two may take
  // different numbers of steps.
  for (double* level :
       {&roster.charRelationship[Row(a)][Row(b)], &roster.charRelationship[Row(b)][Row(a)]})
    while (*level <= kGrudge) *level += 10;
}

// Without a winner the loser's wars are lifted; returns the last character (in roster order)
// whose level was lifted, 0 none.
int LiftWars(int c) {
  int last = 0;
  for (int o = 1; o <= no_chars; ++o) {
    double& there = roster.charRelationship[Row(c)][Row(o)];
    double& back = roster.charRelationship[Row(o)][Row(c)];
    bool lifted = false;
    // One rise of 20 per direction. The comma keeps both actions under the `if`, and either
    // direction at war is enough to count the character.
    if (there <= kAtWar) there += 20, lifted = true;
    if (back <= kAtWar) back += 20, lifted = true;
    if (lifted) last = o;
  }
  return last;
}

void SettleWithWinner(int cyc, int v, int oldCount) {
  auto& P = players;
  const int w = CharOf(cyc), l = CharOf(v);
  if (!IsChar(w) || !IsChar(l)) return;
  const int user = P.matchPlayer;
  roster.charAttacker[Row(l)] = w;
  // Read before EaseToEnmity below, which would lift the grudge or war that the next tests look
  // for.
  const int f = GetRelationship(l, w, P.pCostume[Row(cyc)]);
  if (f == kGrudge && (cyc == user || v == user)) {
    if (cyc == user && Rnd(0, 1) == 0) StartPromo(v, cyc, kGrudgeGivenUp);
    if (v == user && Rnd(0, 1) == 0) StartPromo(cyc, v, kGrudgeEnded);
    // The general words come only if neither grudge line, nor anything else, is being spoken.
    if (promo.matchPromo == 0 && Rnd(0, 1) == 0) GetEliminationPromo(cyc, v);
  }
  if (f == kAtWar) GetEliminationPromo(cyc, v);
  EaseToEnmity(w, l);
  // The old count includes the loser, the new one does not: 1 before and 0 now means the last
  // fighter has fallen. With 0 before there were no fighters to lose, and only beating the ruler
  // from another team changes things.
  if (oldCount > 0 && CountCombatants(TeamOf(v)) == 0) {
    EndWar(cyc, v, 0);
  } else if (oldCount == 0 && l == Ruler() && TeamOf(cyc) != TeamOf(v)) {
    EndWar(cyc, v, -1);
  }
  // Each row stores the costume the other one wore, positive for the winner and negated for the
  // loser.
  roster.charHistory[Row(w)][Row(l)] = P.pCostume[Row(v)];
  roster.charHistory[Row(l)][Row(w)] = -P.pCostume[Row(cyc)];
  // Only a stat in which the loser was better moves, up for the winner and down for the loser.
  for (const int stat : {kSpeed, kDefence, kPower}) {
    if (P.pStat[Row(v)][Row(stat)] > P.pStat[Row(cyc)][Row(stat)]) {
      ChangeStat(cyc, stat, 1);
      ChangeStat(v, stat, -1);
    }
  }
}

void SettleWithoutWinner(int v, int oldCount) {
  const int l = CharOf(v);
  if (!IsChar(l)) return;
  const int last = LiftWars(l);
  if (last == 0) return;
  // The last character whose war was lifted stands in as winner. If this gives no valid person,
  // the promo treats it as no winner and EndWar looks for an opponent itself.
  const int winner = FindCharacter(last);
  GetEliminationPromo(winner, v);
  // Only a war fought here ends: a war level kept from elsewhere settles nothing in this district.
  if (oldCount > 0 && CountCombatants(TeamOf(v)) == 0) EndWar(winner, v, 0);
}

bool RunningPromoGoesOn() {
  const int m = promo.matchPromo;
  // The size alone counts, because SignedContext negates it for the villain side: -75 goes on just
  // as 75 does.
  const int thread = std::abs(promo.promoThread);
  if (m == kLoserSpeaks || m == kWinnerSpeaks)
    return thread == 75 || (thread > 60 && Rnd(0, 2) == 0);
  return m == kWinnerMocksUser || m == kLoserPraisesUser;
}

// Reason 1 has its own line and skips both the check for a running promo and the ally's words.
void VictoryPromos(int cyc, int v, int reason) {
  if (reason == 1) {
    StartPromo(cyc, v, kVanished);
    return;
  }
  if (RunningPromoGoesOn()) return;
  // One roll picks the whole exchange. 1 and 4 keep the first line, while 2 and 3 start a second
  // promo with an ally if there is one: on 2 the winner speaks to the ally, on 3 the ally to the
  // winner.
  const int r = Rnd(1, 4);
  if (r <= 2)
    StartPromo(v, cyc, kLoserConcedes);
  else
    StartPromo(cyc, v, kWinnerGloats);
  const int a = FindAlly(cyc, 0);
  if (a == 0) return;
  if (r == 2) StartPromo(cyc, a, kWinnerToAlly);
  if (r == 3) StartPromo(a, cyc, kAllyToWinner);
  const int user = gam.gamChar;
  // Only a user without a partner gets the offer, and the other of the two speaks it.
  if ((r == 2 || r == 3) && IsChar(user) && ToWhole(roster.charPartner[Row(user)]) == 0 &&
      Rnd(0, 1) == 0) {
    if (CharOf(cyc) == user) StartPromo(a, cyc, kPartnerOffer);
    if (CharOf(a) == user) StartPromo(cyc, a, kPartnerOffer);
  }
}

// The prison opens the cells of the winner's side.
void OpenCells(int cyc) {
  if (fixtures.no_cells <= 0) return;
  const int team = TeamOf(cyc);
  for (int cell = 1; cell <= kCells; ++cell) {
    // Cells 1 to 3 open for team 1, cells from 4 up for team 2, and all of them for team 0. Cells
    // that are not locked are left alone.
    const bool theirs = team == 0 || (team == 1 && cell <= 3) || (team == 2 && cell >= 4);
    if (theirs && fixtures.cellLocked[Row(cell)] > 0) fixtures.cellLockSpeed[Row(cell)] = -20;
  }
}

// Concede and EndWar set pActive to 1 for a beaten person other than the player's, which makes
// this false.
bool Present(int v) { return Person(v) && players.pActive[Row(v)] > 1; }

// Loser v, present, concedes; oldCount is its side's fighters before the defeat.
void Concede(int cyc, int v, int oldCount) {
  auto& P = players;
  // A person recorded as its own attacker (a crash landing) was beaten by nobody.
  const int winner = Person(cyc) && cyc != v ? cyc : 0;
  platform::Log(Who(v) + " concedes" + (winner > 0 ? " to " + Who(winner) : std::string()));
  if (v == P.matchPlayer)
    P.pDead[Row(v)] = 1;
  else
    P.pActive[Row(v)] = 1;
  // The mission counts as won only when the player's own person beats the target character.
  if (gam.gamMission == kDefeatMission && winner > 0 && winner == P.matchPlayer &&
      CharOf(v) == mission.missionTarget)
    EndMission(1);
  if (winner > 0)
    SettleWithWinner(winner, v, oldCount);
  else
    SettleWithoutWinner(v, oldCount);
  if (gam.gamMode == 0 && (teams.teamCount[1] == 0 || teams.teamCount[2] == 0) &&
      CountCombatants(-1) <= 1)
    Celebrate(winner);
}

}  // namespace

void TriggerDeath(int cyc, int newAnim) {
  if (!Person(cyc)) return;
  auto& P = players;
  const std::size_t n = Row(cyc);
  platform::Log(Who(cyc) + " goes into death throes (state " + std::to_string(newAnim) + ")");
  DeathVoice(cyc, 1, 1);
  ChangeAnim(cyc, newAnim);
  // Awakening cancels the defeat: nobody is marked dead and no winner is settled.
  if (ActivateSuperhuman(cyc) == 1) return;
  // The first roll can only be softened: a super costume may turn death off by a second roll, and
  // a part in the running promo always does.
  int dies = Rnd(0, 1);
  if (P.pCostume[n] == kSuper && Rnd(0, 1) == 0) dies = 0;
  if (promo.matchPromo > 0 && FindActor(cyc) > 0) dies = 0;
  if (!Present(cyc)) {
    // The player's person keeps a death mark it already has; for others the new roll replaces it.
    // Somebody no longer present has been settled before, so nothing is conceded again.
    P.pDead[n] = cyc == P.matchPlayer ? std::max(P.pDead[n], dies) : dies;
    return;
  }
  // The loser's side is counted with the loser still standing: counted once it is marked dying,
  // a dying last fighter would leave its side's war running for ever. The words that follow
  // see it dying.
  const int oldCount = CountCombatants(TeamOf(cyc));
  P.pDead[n] = cyc == P.matchPlayer ? std::max(P.pDead[n], dies) : dies;
  Concede(P.pAttacker[n], cyc, oldCount);
}

// Applies only to the player's own civilian without powers, in mode 1. It empties health and hit
// points and leaves the dying itself to other code.
void InstantDeath(int cyc) {
  if (!Person(cyc) || gam.gamMode != 1 || cyc != players.matchPlayer) return;
  const int c = CharOf(cyc);
  if (!IsChar(c) || players.pCostume[Row(cyc)] != kCivilian) return;
  if (ToWhole(roster.charTransform[Row(c)]) != 0 || ToWhole(roster.charTransformed[Row(c)]) != 0)
    return;
  players.pHealth[Row(cyc)] = 0;
  players.pHP[Row(cyc)] = 0;
}

// Answers 1 when powers awaken, which TriggerDeath takes as the end of the dying. Only civilians
// without powers, in mode 1, can awaken.
int ActivateSuperhuman(int cyc) {
  if (!Person(cyc) || gam.gamMode != 1) return 0;
  auto& P = players;
  const std::size_t n = Row(cyc);
  const int c = CharOf(cyc);
  if (!IsChar(c) || P.pCostume[n] != kCivilian || ToWhole(roster.charTransform[Row(c)]) != 0)
    return 0;
  const bool user = c == gam.gamChar;
  // Three ways in: by chance for anyone while no promo runs and pStretched is 0, certainly for the
  // user's character while charTransformed is 0, and by a further chance for the user's character.
  const bool awakens = (promo.matchPromo == 0 && P.pStretched[n] == 0 && Rnd(0, 2) == 0) ||
                       (user && ToWhole(roster.charTransformed[Row(c)]) == 0) ||
                       (user && Rnd(0, 2) == 0);
  if (!awakens) return 0;
  P.pDead[n] = 0;
  P.pActive[n] = 100;
  int kind = kGradual;
  // The second roll overrides the first, so if both succeed the kind is kUncontrollable.
  if (Rnd(0, 3) == 0) kind = kAlwaysSuper;
  if (Rnd(0, 3) == 0) kind = kUncontrollable;
  roster.charTransform[Row(c)] = kind;
  // The maximum means awakening only ever raises health and fuel.
  P.pHealth[n] = std::max(P.pHealth[n], kAwakenedStrength);
  P.pFuel[n] = std::max(P.pFuel[n], kAwakenedStrength);
  int team = Rnd(0, 2);
  const int v = Person(P.pAttacker[n]) && P.pAttacker[n] != cyc ? P.pAttacker[n] : 0;
  const int attacker = CharOf(v);
  if (IsChar(attacker)) {
    const int theirs = TeamOfChar(attacker);
    // When the rolled team matches the attacker's, a further roll may set the two against each
    // other: 1 becomes 2, 2 becomes 1, and 0 becomes 1 or 2.
    if (Rnd(0, 1) == 0 && team == theirs) team = theirs == 1 ? 2 : theirs == 2 ? 1 : Rnd(1, 2);
    roster.charKnowledge[Row(attacker)][Row(c)] = 1;
  }
  roster.charTeam[Row(c)] = team;
  platform::Log(Who(cyc) + " awakens powers (kind " + std::to_string(kind) + ", team " +
                std::to_string(team) + ")");
  StartPromo(IsChar(attacker) ? v : 0, cyc, kAwakening);
  return 1;
}

// The side is counted while building the call, before Concede marks the loser. Somebody not
// present is skipped.
void ConcedeDefeat(int cyc, int v) {
  if (!Present(v)) return;
  Concede(cyc, v, CountCombatants(TeamOf(v)));
}

// Picks the words after a defeat. A general line starts first, and chance may then start a more
// particular one over it; without a winner the loser speaks.
void GetEliminationPromo(int cyc, int v) {
  if (!Person(v)) return;
  const int winner = Person(cyc) ? cyc : 0;
  const int user = gam.gamChar;
  if (winner > 0 && Rnd(0, 1) == 0) {
    StartPromo(winner, v, kWinnerSpeaks);
    // Must follow StartPromo, which sets the thread to 0. A promo started further down begins at 0
    // again.
    promo.promoThread = SignedContext(winner, v, winner, v);
    if (CharOf(v) == user && Rnd(0, 4) == 0) StartPromo(winner, v, kWinnerMocksUser);
    if (WarHere()) {
      const int o = FindOpponent(winner);
      if (o > 0 && Rnd(0, 2) == 0) StartWithThird(winner, v, kWinnerSeesOpponent, o);
      const int a = FindAlly(winner, 0);
      if (a > 0 && Rnd(0, 2) == 0) StartWithThird(winner, v, kWinnerWithAlly, a);
    }
    return;
  }
  StartPromo(v, winner, kLoserSpeaks);
  promo.promoThread = SignedContext(v, winner, winner, v);
  if (winner > 0 && CharOf(winner) == user && Rnd(0, 4) == 0)
    StartPromo(v, winner, kLoserPraisesUser);
  if (WarHere()) {
    const int a = FindAlly(v, 0);
    if (a > 0 && Rnd(0, 2) == 0) StartWithThird(v, winner, kLoserCallsAlly, a);
    if (a > 0 && Rnd(0, 2) == 0) StartWithThird(winner, v, kWinnerWarnsAlly, a);
  }
}

// Closes the war at this place in order: ruler, threat, loser, territory, then celebration, words
// and cells.
void EndWar(int cyc, int v, int reason) {
  int winner = Person(cyc) ? cyc : 0;
  // A missing winner, or one on the loser's own team (team 0 excepted), is replaced by an opponent
  // of the loser.
  if (winner == 0 || (TeamOf(winner) == TeamOf(v) && TeamOf(v) > 0)) winner = FindOpponent(v);
  if (HereIsPlace()) {
    const std::size_t here = Row(gam.gamLocation);
    // Saved before the new ruler is written; if the winner already rules, both fields end up with
    // the same character.
    locations.mapOldBoss[here] = locations.mapBoss[here];
    const int w = CharOf(winner);
    if (winner > 0 && IsChar(w) && w != Ruler()) locations.mapBoss[here] = w;
    // A running threat is negated and keeps its size, 3 becoming -3; zero or a negative value
    // stays as it is.
    if (locations.mapThreat[here] > 0) locations.mapThreat[here] = -locations.mapThreat[here];
    platform::Log("War at " + std::to_string(gam.gamLocation) + " ends (reason " +
                  std::to_string(reason) + "): ruler " + std::to_string(Ruler()) +
                  ", former ruler " + std::to_string(ToWhole(locations.mapOldBoss[here])));
  }
  if (Person(v) && v != players.matchPlayer && players.pActive[Row(v)] > 1)
    players.pActive[Row(v)] = 1;
  for (int t = 0; t <= 2; ++t) teams.teamTerritory[Row(t)] = CountTerritory(t);
  UpdateScreenBorder();
  // Without a winner the place is still settled, but nobody celebrates or speaks and no cell
  // opens.
  if (winner == 0) return;
  Celebrate(winner);
  for (int p = 1; p <= players.no_plays; ++p)
    if (p != winner && players.pActive[Row(p)] > 1 && TeamMates(p, winner) == 1) Celebrate(p);
  VictoryPromos(winner, v, reason);
  OpenCells(winner);
}
