/*
 * Keeps feelings between characters, the links that name friends, lovers, enemies and partners,
 * and the teams in step when one of them changes. A change of feeling writes the level both ways,
 * then the links, and on the game screen goes on to queue promos and calm the two persons. Team
 * moves and partnerships go through that same change, so they can set off the same reactions.
 * Order matters: some steps need values already written, others need the old team still in place.
 */
#include "storylines/relationships.h"

#include <cstddef>
#include <string>
#include <vector>

#include "bodies/dressing.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/roster_queries.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "storylines/wars.h"
#include "world/locations.h"

namespace {

// Promos the changes queue or are held back by.
enum Promo {
  kWelcome = 110,
  kCoolWelcome = 111,
  kReproach = 114,
  kFeudEnds = 149,
  kFeudTalk = 150,
  kFirstFriend = 159,
  kFriendOfFriend = 160,
  kDislikesToo = 161,
  kBadCompany = 162,
  kWhyBefriend = 163,
  kWarnOff = 164,
  kTakenLover = 194,
  kNewLover = 195,
  kLoveScene = 189,
  kWedding = 197,
  kBreakUp = 199,
};

std::size_t Row(int c) { return static_cast<std::size_t>(c); }
bool IsChar(int c) { return c >= 1 && c <= no_chars; }
int Whole(const std::vector<double>& table, int c) { return ToWhole(table[Row(c)]); }
double& Stored(int a, int b) { return roster.charRelationship[Row(a)][Row(b)]; }
int StoredLevel(int a, int b) { return ToWhole(Stored(a, b)); }
int TeamOf(int c) { return IsChar(c) ? Whole(roster.charTeam, c) : 0; }

// The identity a character wears, as the level's units digit records it: 2 super, else 1.
int Worn(int c) { return Whole(roster.charCostume, c) == 2 ? 2 : 1; }

bool OnGameScreen() { return scr.screen == ScreenId::kGame; }

// The level written toward `other`: one further from zero for its super identity.
double Tied(int level, int other) {
  // Makes the units digit match the identity: toward a super identity kLover 11 becomes 12 and
  // kEnemy -1 becomes -2, toward a civilian one both stay as they are; 0 carries no identity.
  const int shift = Worn(other) - 1;
  return level > 0 ? level + shift : level < 0 ? level - shift : 0;
}

// Whether the game screen lets the request through: friendship only raises a level below a
// friend's, enmity only lowers one above an enemy's; lovers, grudges, war and peace always.
bool Applies(int stored, int level) {
  // Off the game screen every request passes, so there a lover can drop to friend; in the game a
  // stored 11 refuses kFriend and stays 11.
  if (!OnGameScreen()) return true;
  if (level == kFriend) return stored < 1;
  if (level == kEnemy) return stored > -1;
  return level >= kLover || level <= kGrudge || level == kNeutral;
}

void ClearIfNames(std::vector<double>& link, int c, int named) {
  // Compared first so that a link naming some third character survives.
  if (Whole(link, c) == named) link[Row(c)] = 0;
}

void UpdatePointers(int a, int b, int level) {
  Roster& r = roster;
  if (level > 0) {
    // Runs even when Applies refused the level, so a friend request between lovers still fills
    // charFriend.
    auto& link = level == kLover ? r.charLover : r.charFriend;
    link[Row(a)] = b;
    link[Row(b)] = a;
    ClearIfNames(r.charEnemy, a, b);
    ClearIfNames(r.charEnemy, b, a);
  }
  if (level < 0) {
    r.charEnemy[Row(a)] = b;
    r.charEnemy[Row(b)] = a;
  }
  if (level <= 0) {
    for (std::vector<double>* link : {&r.charFriend, &r.charLover, &r.charPartner}) {
      ClearIfNames(*link, a, b);
      ClearIfNames(*link, b, a);
    }
  }
}

// The user's loved one has taken a new lover: both may tell the user.
void TellTheUser(int a, int b) {
  const int user = gam.gamChar;
  if (!IsChar(user) || a == user || b == user) return;
  if (promo.matchPromo == kLoveScene || promo.matchPromo == kWedding) return;
  // Read after the new level is stored and for the costume b wears now: a love tied to b's other
  // identity does not count unless the user knows the secret.
  if (GetRelationship(user, b, Worn(b)) == kLover) {
    RiskPromo(a, kTakenLover, b, 1);
    RiskPromo(b, kNewLover, a, 1);
  }
  if (GetRelationship(user, a, Worn(a)) == kLover) {
    RiskPromo(a, kNewLover, b, 1);
    RiskPromo(b, kTakenLover, a, 1);
  }
}

// One bystander drawn at random may have a word with the user about `other`; the rows are tried
// in order and the first queued stands (RiskPromo keeps one pending promo per character).
void BystanderDraw(int draw, int other, int level) {
  const int user = gam.gamChar;
  const int b = Rnd(1, no_chars);
  if (b == user || b == other || Whole(roster.charLocation, b) <= 0) return;
  const int toOther = StoredLevel(b, other), toUser = StoredLevel(b, user);
  if (level > 0) {
    if (toOther < 0 && toUser >= 0) RiskPromo(b, kBadCompany, other, 0);
    // A character with toOther -1 and toUser 1 passes this test and the one before; kBadCompany,
    // asked for first, stands if it was queued.
    if (toOther <= 0 && toUser > 0) RiskPromo(b, kWhyBefriend, other, 0);
    if ((draw == 1 || level == kLover) && toOther > 0 && toUser <= 0)
      RiskPromo(b, kFirstFriend, other, 0);
    if (draw == 2 && toOther > 0) RiskPromo(b, kFriendOfFriend, other, 0);
  } else {
    // A change to neutral (level 0) is remarked on in the same way as enmity.
    if (draw == 1 && toOther < 0) RiskPromo(b, kDislikesToo, other, 0);
    if (draw == 2 && toOther > 0) RiskPromo(b, kWarnOff, other, 0);
  }
}

void Bystanders(int a, int b, int level) {
  const int user = gam.gamChar;
  if (!OnGameScreen() || (a != user && b != user)) return;
  const int m = promo.matchPromo;
  if (m == kFeudEnds || m == kFeudTalk || m == kBreakUp) return;
  const int other = a == user ? b : a;
  BystanderDraw(1, other, level);
  BystanderDraw(2, other, level);
}

// The two persons in the scene stop fighting; new lovers greet each other afresh.
void CalmPersons(int a, int b, int level) {
  if (!OnGameScreen() || level < 0) return;
  const int pa = FindCharacter(a), pb = FindCharacter(b);
  if (pa == 0 || pb == 0) return;
  players.pAnger[PlayerRow(pa)] = 0;
  players.pAnger[PlayerRow(pb)] = 0;
  if (level == kLover) {
    players.pAcknowledge[PlayerRow(pa)][PlayerRow(pb)] = 0;
    players.pAcknowledge[PlayerRow(pb)][PlayerRow(pa)] = 0;
  }
}

}  // namespace

int TeamMates(int cyc, int v) {
  const int a = CharacterOfPerson(cyc), b = CharacterOfPerson(v);
  if (!IsChar(a) || !IsChar(b) || cyc < 1 || v < 1 || cyc > kMaxPlays || v > kMaxPlays) return 0;
  // Only cyc's side of the feeling counts, read for the costume v wears in the scene. A dislike
  // tied to v's other identity reads as 0 and does not part them, unless cyc knows the secret.
  if (GetRelationship(a, b, players.pCostume[PlayerRow(v)]) < 0) return 0;
  const bool partners = Whole(roster.charPartner, a) == b || Whole(roster.charPartner, b) == a;
  return partners || (TeamOf(a) > 0 && TeamOf(a) == TeamOf(b)) ? 1 : 0;
}

void ChangeRelationship(int char_, int v, int newRelationship) {
  if (!IsChar(char_) || !IsChar(v)) return;
  int level = newRelationship;
  if (level == 2) level = kLover;
  // A repeated friend request between two genders has one chance in three of becoming love; a
  // first request finds no friend level yet and stays friendship.
  if (level == kFriend && Whole(roster.charGender, char_) != Whole(roster.charGender, v) &&
      GetRelationship(char_, v, Worn(v)) == kFriend && Rnd(0, 2) == 0)
    level = kLover;
  // One test on char_'s level decides for both directions, so v's level toward char_ is
  // overwritten without a test of its own.
  if (Applies(StoredLevel(char_, v), level)) {
    Stored(char_, v) = Tied(level, v);
    Stored(v, char_) = Tied(level, char_);
  }
  UpdatePointers(char_, v, level);
  if (level == kLover && OnGameScreen()) TellTheUser(char_, v);
  Bystanders(char_, v, level);
  CalmPersons(char_, v, level);
}

void JoinTeam(int char_, int team) {
  if (!IsChar(char_)) return;
  if (team < 0 || team > 2) {
    platform::LogError("JoinTeam: no team " + std::to_string(team));
    return;
  }
  const int oldTeam = TeamOf(char_);
  const bool user = char_ == gam.gamChar;
  for (int v = 1; v <= no_chars; ++v) {
    if (v == char_) continue;
    const int theirs = TeamOf(v);
    // The new side is tested first, so joining the team already held makes nobody react as
    // deserted.
    if (theirs == team) {
      if (user && StoredLevel(v, char_) == 0)
        RiskPromo(v, Rnd(0, 1) == 0 ? kWelcome : kCoolWelcome, 0, 1);
      const int feeling = StoredLevel(v, char_);
      if (team > 0 && (feeling == -1 || feeling == -2)) {
        const int r = Rnd(0, 2);
        if (r == 0) ChangeRelationship(v, char_, kNeutral);
        if (r == 1) ChangeRelationship(v, char_, kFriend);
      }
      // Adding 20 turns war into plain enmity and keeps the identity digit: -21 becomes -1, -22
      // becomes -2.
      if (Stored(char_, v) <= kAtWar) Stored(char_, v) += 20;
      if (Stored(v, char_) <= kAtWar) Stored(v, char_) += 20;
    } else if (theirs == oldTeam && oldTeam > 0) {
      const int r = Rnd(0, 2);
      if (r == 0) ChangeRelationship(v, char_, kNeutral);
      if (r == 1) ChangeRelationship(v, char_, kEnemy);
      if (user) RiskPromo(v, kReproach, 0, 1);
    }
  }
  // charTeam still holds the old side here, so a client who is char_ itself also counts as left
  // behind.
  if (gam.gamMission > 0 && TeamOf(mission.missionClient) == oldTeam && oldTeam != team) {
    platform::Log("The mission ends: character " + std::to_string(char_) +
                  " left the client's side");
    gam.gamMission = 0;
  }
  roster.charTeam[Row(char_)] = team;
  const int here = gam.gamLocation;
  const int person = FindCharacter(char_);
  if (OnGameScreen() && here >= 0 && here <= no_locations && locations.mapThreat[Row(here)] > 0 &&
      person > 0) {
    // The new team is stored by now, so leaving and joining again enters the person on its new
    // side.
    LeaveWar(person);
    JoinWar(person);
  }
  const int eyes = GetTeamEyes(char_);
  roster.charEyes[Row(char_)][1] = eyes;
  roster.charEyes[Row(char_)][2] = eyes;
}

void BecomePartners(int char_, int v) {
  if (!IsChar(char_) || !IsChar(v)) return;
  ChangeRelationship(char_, v, kFriend);
  // Written straight, without JoinTeam: no team-mate reacts to the move, no mission ends and the
  // eyes stay as they were.
  roster.charTeam[Row(char_)] = roster.charTeam[Row(v)];
  roster.charPartner[Row(char_)] = v;
  roster.charPartner[Row(v)] = char_;
}
