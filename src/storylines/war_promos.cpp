/*
 * Runs the spoken scenes around a war, the challenge that opens it and the words of a late joiner,
 * and passes other ids on to WarDialogue. The shared promo record drives each tick: at time 0 of a
 * speaking page a picker chooses a thread, and from then on the line for that thread is looked up,
 * filled in and shown. The pickers let a later match overwrite an earlier one, so the order of
 * their tests is the priority. A negative thread is the same topic in the villain voice. The war
 * itself moves on set ticks: declared as page 1 begins, waged on the last page.
 */
#include "storylines/war_promos.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "conversations/promo_scripts.h"
#include "conversations/promo_scripts_war.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "storylines/teams.h"
#include "storylines/war_dialogue.h"
#include "storylines/war_sides.h"
#include "storylines/wars.h"
#include "ui/formatting.h"
#include "ui/labels.h"
#include "world/locations.h"

namespace {

using namespace war_sides;

constexpr int kAngry = 1;
constexpr int kFollow = 1;  // the agenda that walks after pFoc
constexpr int kLinePage = 1, kClosingPage = 2, kFightPage = 3;
constexpr int kFarAhead = 10;  // a stat this much above the other's is far above it

bool OneIn4() { return Rnd(0, 2) == 0; }
bool OneIn6() { return Rnd(0, 3) == 0; }
bool OneIn2() { return Rnd(0, 1) == 0; }

int RulingTeam() { return TeamOfChar(Ruler()); }
int OldRuler() { return HereIsPlace() ? ToWhole(locations.mapOldBoss[Row(gam.gamLocation)]) : 0; }
int Territory(int team) { return teams.teamTerritory[Row(team)]; }
int Fighters(int team) { return teams.teamCount[Row(team)]; }
int Stat(int p, int stat) { return ToWhole(players.pStat[Row(p)][Row(stat)]); }
// One-way knowledge, a of b, so the order of the arguments matters; IdentityTopic asks it in both
// directions.
bool Knows(int a, int b) {
  return IsChar(a) && IsChar(b) && roster.charKnowledge[Row(a)][Row(b)] > 0;
}
bool Powered(int c) { return IsChar(c) && ToWhole(roster.charTransform[Row(c)]) != 0; }
int Worn(int p) { return players.pCostume[Row(p)]; }

// The villain voice: a Villain, or an independent facing a Hero.
int Voiced(int thread, int mine, int theirs) {
  return mine == kVillains || (mine == kNoTeam && theirs == kHeroes) ? -thread : thread;
}

// The territory topics, shared by both pickers: the last district of a side, all but one of
// them, or all of them.
void TerritoryTopic(int& thread, int mine, int theirs, bool mineRules) {
  // Later tests win, and no match leaves the thread alone. If mine rules here with its only
  // district and theirs holds all but one, 83 is set and then replaced by 86.
  if (Territory(mine) == 1 && mineRules) thread = 83;
  if (Territory(theirs) == 1 && RulingTeam() == theirs) thread = 84;
  if (Territory(mine) == no_areas - 1 && !mineRules) thread = 85;
  if (Territory(theirs) == no_areas - 1 && mineRules) thread = 86;
  if (Territory(mine) == no_areas) thread = 87;
  if (Territory(theirs) == no_areas) thread = 88;
}

int Returned(int thread) {
  platform::Log("Returning promoThread=" + std::to_string(thread));
  return thread;
}

// The last fight between the two, as the speaker remembers it: 91 won, 96 lost, 0 neither or
// not recognised in what the listener wears now.
int LastFight(int s, int l) {
  // The sign of the history is the result and its size is matched against the listener's costume.
  // A stored -2 can give 96 while the listener wears costume 2, or in another costume once the
  // speaker knows them.
  const int a = CharOf(s), b = CharOf(l);
  if (!IsChar(a) || !IsChar(b)) return 0;
  const int history = ToWhole(roster.charHistory[Row(a)][Row(b)]);
  const bool recognised = std::abs(history) == Worn(l) || Knows(a, b);
  if (history > 0 && OneIn4() && recognised) return 91;
  if (history < 0 && OneIn4() && recognised) return 96;
  return 0;
}

// Both topics are withheld when the one in costume 1 is powered and already known to the other.
// For such a listener GetIntroContext has 73 instead.
int IdentityTopic(int s, int l) {
  const int a = CharOf(s), b = CharOf(l);
  if (Worn(s) == 2 && Worn(l) == 1 && OneIn4() && (!Powered(b) || !Knows(a, b))) return 71;
  if (Worn(s) == 1 && Worn(l) == 2 && OneIn4() && (!Powered(a) || !Knows(b, a))) return 72;
  return 0;
}

// A single roll decides which stat may be tried, so at most one is compared. The margin is strict:
// on roll 4, 70 against 60 gives nothing, 71 gives 64.
int StatTopic(int s, int l) {
  const int r = Rnd(1, 12);
  if (r == 2 && Stat(s, 2) > Stat(l, 2) + kFarAhead && Stat(s, 2) > Stat(l, 3)) return 62;
  if (r == 3 && Stat(s, 3) > Stat(l, 2) + kFarAhead) return 63;
  if (r == 4 && Stat(s, 4) > Stat(l, 4) + kFarAhead) return 64;
  return 0;
}

// The ally who stands by, cast as the third party: 46 the speaker's, 56 the listener's.
int AllyTopic(int s, int l) {
  // Rolls 1 and 2 accept a side of two or more, 3 and 4 only a side of exactly two, so a pair has
  // two chances to be picked and a larger side one.
  const int r = Rnd(0, 4);
  const int mine = TeamOf(s), theirs = TeamOf(l);
  int side = 0;
  if ((r == 1 && Fighters(mine) > 1) || (r == 3 && Fighters(mine) == 2)) side = s;
  if ((r == 2 && Fighters(theirs) > 1) || (r == 4 && Fighters(theirs) == 2)) side = l;
  if (side == 0) return 0;
  promo.promoVariable = FindAlly(side, 0);
  if (promo.promoVariable == 0) return 0;
  // The ally's name reaches the line through this slot. The casting stays even if a later topic in
  // GetIntroContext replaces the thread.
  AddActor(kSubject, promo.promoVariable);
  return side == s ? 46 : 56;
}

// A page's words with the names filled in.
struct Words {
  std::string a, b;
};

std::string Share(int team) {
  // Adding a half before the floor rounds to the nearest whole: 12.5 shows as 13%, 12.4 as 12%.
  const int share = ToWhole(std::floor(GetPercent(Territory(team), no_areas) + 0.5));
  return std::to_string(share) + "%";
}

// A new placeholder needs the 9 raised here and in Line together with its entry; a size without an
// entry would leave a null key.
std::string Filled(const char* line,
                   const std::array<std::pair<const char*, std::string>, 9>& fills) {
  std::string out = line;
  for (const auto& [key, text] : fills) ReplaceAll(out, key, text);
  // A line that opens with a district's name opens with a capital.
  return *line == '{' ? Capitalised(out) : out;
}

// The line for the running promo's thread, spoken by scene person s to l.
Words Line(WarScene scene, int s, int l) {
  const WarLine* line = FindWarLine(scene, promo.promoThread, promo.promoTeam[kSpeaker]);
  if (line == nullptr) return {};
  // The listener's slot in the cast. The speaker's own is 3 - them, which relies on the two slots
  // being 1 and 2.
  const int them = l == promo.promoActor[kAddressee] ? kAddressee : kSpeaker;
  const int b = CharOf(l), ally = promo.promoChar[kSubject];
  const bool join = scene == WarScene::kJoinEnemy || scene == WarScene::kJoinAlly;
  // The sides' sizes: a challenger's and a defender's by their teams now; a joiner's against
  // the other side as the promo began.
  const int mine = TeamOf(s), theirs = join ? promo.promoTeam[kAddressee] : TeamOf(l);
  // {P} is the speaker's own share of the city, except in thread 82, where it is the listener's.
  // The sign is dropped so that the villain voice gets the same figure.
  const int shareOf = std::abs(promo.promoThread) == 82 ? promo.promoTeam[Row(them)]
                                                        : promo.promoTeam[Row(3 - them)];
  const std::size_t allyGender = IsChar(ally) && roster.charGender[Row(ally)] > 0 ? 1 : 0;
  // All nine values are built whether or not the line uses them, so a team outside 0 to 2 needs a
  // fallback: no fighters for {M}, team 0's share for {P}.
  const std::array<std::pair<const char*, std::string>, 9> fills = {{
      {"{them}", promo.promoName[Row(them)]},
      {"{place}", HereIsPlace() ? DescribeLocation(gam.gamLocation) : ""},
      {"{N}", std::to_string(Fighters(mine))},
      {"{M}", std::to_string(theirs >= 0 && theirs <= 2 ? Fighters(theirs) : 0)},
      {"{P}", Share(shareOf >= 0 && shareOf <= 2 ? shareOf : 0)},
      {"{ally}", promo.promoName[kSubject]},
      {"{him}", Lower(std::string(Him[allyGender]))},
      {"{super}", IsChar(b) ? roster.charName[Row(b)][2] : ""},
      {"{civilian}", IsChar(b) ? roster.charName[Row(b)][1] : ""},
  }};
  return {Filled(line->lineA, fills), Filled(line->lineB, fills)};
}

// Runs on each tick of a page after time 0 but logs only at time 1, giving one entry a page. The
// log must come before the moves, which take the text out of words.
void Say(WarScene scene, int s, int l, int expression) {
  MakeSpeech(s, l, expression, 0);
  Words words = Line(scene, s, l);
  if (promo.promoTim == 1)
    platform::Log("Promo " + std::to_string(promo.matchPromo) + " page " +
                  std::to_string(promo.promoPage) + " (thread " +
                  std::to_string(promo.promoThread) + "): " + words.a + " / " + words.b);
  promo.promoLineA = std::move(words.a);
  promo.promoLineB = std::move(words.b);
}

// One speaker's page of the challenge: the thread is picked as it begins, then the line shows.
void IntroPage(WarScene scene, int s, int l) {
  // The picks are random, so choosing once at time 0 keeps the line from changing while it is on
  // screen.
  if (promo.promoTim == 0) promo.promoThread = GetIntroContext(s, l);
  if (promo.promoTim > 0) Say(scene, s, l, kAngry);
}

// The id is logged before it is cleared; 0 means that no promo is running.
void End(const char* how) {
  platform::Log("Promo " + std::to_string(promo.matchPromo) + " ended" + how);
  promo.matchPromo = 0;
}

void Join() {
  const int joiner = promo.promoActor[kSpeaker], other = promo.promoActor[kAddressee];
  const int page = promo.promoPage < 1 ? 1 : promo.promoPage;
  if (page == kLinePage) {
    if (promo.promoTim == 0) promo.promoThread = GetJoinContext(joiner);
    if (promo.promoTim > 0)
      Say(promo.matchPromo == kPromoJoinAlly ? WarScene::kJoinAlly : WarScene::kJoinEnemy, joiner,
          other, 0);
  } else if (page >= kClosingPage && promo.promoTim > 0) {
    // This reads the promo id, so it has to come before End clears it. Speaking to an enemy
    // changes no relationship here.
    if (promo.matchPromo == kPromoJoinAlly)
      ChangeRelationship(promo.promoChar[kSpeaker], promo.promoChar[kAddressee], kFriend);
    End("");
  }
  // The joiner keeps walking up to the one it speaks to, on the closing tick as well.
  const int foc = promo.promoFoc;
  if (Person(foc) && Person(other) && foc != other) {
    players.pAgenda[Row(foc)] = kFollow;
    players.pFoc[Row(foc)] = other;
  }
}

}  // namespace

// A challenge or a join counts as handled even on the tick that ends it, when matchPromo is
// already 0.
bool WarPromos() {
  switch (promo.matchPromo) {
    case kPromoChallenge:
    case kPromoChallengeAnswered:
      WarIntros();
      return true;
    case kPromoJoinEnemy:
    case kPromoJoinAlly:
      Join();
      return true;
    default:
      return WarDialogue();
  }
}

void WarIntros() {
  const int id = promo.matchPromo;
  if (id != kPromoChallenge && id != kPromoChallengeAnswered) return;
  const int defender = promo.promoActor[kSpeaker], challenger = promo.promoActor[kAddressee];
  const int page = promo.promoPage < 1 ? 1 : promo.promoPage;
  if (page == 1 && promo.promoTim <= 0) promo.promoFoc = defender;
  // Tested for exactly 0, unlike the focus above, so the waiting ticks do not declare the war. It
  // precedes IntroPage so that the thread is picked with the war already declared.
  if (page == 1 && promo.promoTim == 0) DeclareWar(defender, challenger);
  // In a plain challenge the defender speaks on page 1 and the challenger on 3 - 1 = 2; in an
  // answered one they swap.
  const int defenderPage = id == kPromoChallenge ? 1 : 2;
  if (page == defenderPage) IntroPage(WarScene::kDefender, defender, challenger);
  if (page == 3 - defenderPage) IntroPage(WarScene::kChallenger, challenger, defender);
  // Repeats on every tick from time 0 of page 1, the final one included, so the sides are split
  // before WageWar.
  if (page > 1 || promo.promoTim >= 0) SplitIntoTeams(challenger, defender);
  if (page >= kFightPage && promo.promoTim > 0) {
    WageWar();
    End(": the war is on");
  }
}

// Call it once for each speaking page: besides choosing a thread it clears promoVariable and may
// cast an ally into the scene.
int GetIntroContext(int speaker, int listener) {
  promo.promoVariable = 0;
  int thread = 1;
  if (!Person(speaker) || !Person(listener)) return Returned(thread);
  const int a = CharOf(speaker), b = CharOf(listener);
  const int mine = TeamOfChar(a), theirs = TeamOfChar(b);
  const int ruler = Ruler();
  if (b == ruler) thread = 21;
  if (a == ruler) thread = 11;
  // Only a change of rule brings up the old boss. A new ruler speaking to the one they replaced
  // gets 11 first, then 26.
  if (ruler != OldRuler()) {
    if (a == OldRuler()) thread = 16;
    if (b == OldRuler()) thread = 26;
  }
  // An independent facing a side takes 101 outright if no ruler topic was set, and otherwise only
  // by chance.
  if (mine == kNoTeam && theirs != kNoTeam && (thread == 1 || OneIn4())) thread = 101;
  if (theirs == kNoTeam && mine != kNoTeam && (thread == 1 || OneIn4())) thread = 111;
  if (Fighters(mine) == 1 && Fighters(theirs) == 1) {
    if (OneIn4()) thread = 31;
  } else if (Fighters(mine) > Fighters(theirs)) {
    if (OneIn4()) thread = 41;
  } else if (Fighters(mine) < Fighters(theirs)) {
    if (OneIn4()) thread = 51;
  }
  if (const int ally = AllyTopic(speaker, listener)) thread = ally;
  if (const int fight = LastFight(speaker, listener)) thread = fight;
  if (const int identity = IdentityTopic(speaker, listener)) thread = identity;
  if (Powered(b) && Knows(a, b)) {
    if (Worn(listener) == 1 && OneIn4()) thread = 73;
    if (Worn(listener) == 2 && OneIn4()) thread = 74;
  }
  if (const int stat = StatTopic(speaker, listener)) thread = stat;
  if (Territory(mine) > no_areas / 2 && OneIn6()) thread = 81;
  if (Territory(mine) < Territory(theirs) && OneIn6()) thread = 82;
  TerritoryTopic(thread, mine, theirs, mine == RulingTeam());
  platform::Log("Territory = " + std::to_string(Territory(mine)) + " vs " +
                std::to_string(Territory(theirs)));
  // The sign goes on last because the tests above compare with positive numbers; a Villain's 41
  // leaves as -41.
  return Returned(Voiced(thread, mine, theirs));
}

int GetJoinContext(int joiner) {
  int thread = 1;
  if (!Person(joiner)) return Returned(thread);
  const int mine = TeamOf(joiner);
  const int rival = teams.teamRival[Row(mine)];
  // A rival outside 0 to 2 is treated as no team, so the counts below read a valid row.
  const int theirs = rival >= 0 && rival <= 2 ? rival : kNoTeam;
  if (Fighters(mine) == Fighters(theirs)) thread = 11;
  if (Fighters(mine) == Fighters(theirs) + 1) thread = 12;
  if (mine == RulingTeam() && OneIn2()) thread = 81;
  if (theirs == RulingTeam() && OneIn2()) thread = 82;
  TerritoryTopic(thread, mine, theirs, mine == RulingTeam());
  return Returned(Voiced(thread, mine, theirs));
}

void JoinWarByChange(int cyc) {
  if (!Person(cyc) || Worn(cyc) != 2 || !WarHere()) return;
  const int team = TeamOf(cyc);
  if (team == kNoTeam || players.pController[Row(cyc)] != 0) return;
  if (team != RulingTeam() && team != TeamOfChar(Threat())) return;
  if (FightsAnyone(cyc)) return;
  // The join takes effect here, before the promo checks. If the user is the joiner or another
  // promo is running, only the speech is dropped.
  int enemy = JoinWar(cyc);
  int ally = FindAlly(cyc, 0);
  const int user = players.matchPlayer;
  if (enemy == 0 || cyc == user || promo.matchPromo != 0) return;
  const int userTeam = TeamOfChar(gam.gamChar);
  // When the user is present and on the side of the enemy or ally found, the joiner speaks to the
  // user instead.
  if (Person(user)) {
    if (TeamOf(enemy) == userTeam) enemy = user;
    if (ally > 0 && TeamOf(ally) == userTeam) ally = user;
  }
  // With no ally the joiner turns to the enemy; with one, chance decides between the two.
  if (ally > 0 && OneIn2())
    TriggerPromo(cyc, ally, kPromoJoinAlly);
  else
    TriggerPromo(cyc, enemy, kPromoJoinEnemy);
}
