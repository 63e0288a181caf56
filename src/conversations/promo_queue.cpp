/*
 * Carries a promo from being queued on a character to being the running conversation. RiskPromo
 * writes an id and an argument into the roster, and DeliverPendingPromo, called for a computer
 * person, first lets the rules look for something to say, then has RevisePromos drop what no
 * longer fits, and starts the rest once the user is the right one to hear it and near enough.
 * DeliverOwnPromo does this for the user's own pending promo, and TriggerPromo starts one
 * directly. The three meet in StartPromo, which stamps the hour, fills the roles and sets
 * matchPromo; a nonzero matchPromo keeps both deliveries waiting.
 */
#include "conversations/promo_queue.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "bodies/condition.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/roster_queries.h"
#include "control/perception.h"
#include "conversations/promo.h"
#include "conversations/promo_opportunities.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/scene_props.h"
#include "objects/stocks.h"
#include "platform/log.h"
#include "storylines/defeat.h"
#include "storylines/missions.h"
#include "storylines/relationships.h"
#include "storylines/tutorials.h"
#include "storylines/wars.h"
#include "ui/names.h"
#include "world/arena.h"
#include "world/fixtures.h"
#include "world/locations.h"

namespace {

constexpr int kFollow = 1;                  // AgendaCode: walk after the focus
constexpr int kReachX = 200, kReachY = 50;  // a holder starts its promo this near the user
constexpr int kCellReach = 100;             // in a cell, both ways
constexpr int kOwnPromoSettle = 10;         // scene ticks before the user's own promo starts
constexpr int kDrawBound = 4;               // subject draws: this many times the candidates
constexpr int kBook = 21, kBroom = 23;      // prop types

std::size_t Row(int n) { return static_cast<std::size_t>(n); }
bool Person(int p) { return p >= 1 && p <= players.no_plays && p <= kMaxPlays; }
bool Char(int c) { return c >= 1 && c <= no_chars; }
int Whole(const std::vector<double>& t, int row) {
  return row >= 0 && Row(row) < t.size() ? ToWhole(t[Row(row)]) : 0;
}
bool Among(int id, std::initializer_list<int> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
bool Between(int id, int lo, int hi) { return id >= lo && id <= hi; }

// True in a locked or an open cell alike.
bool InCell(int person) {
  return InsideCell(ToWhole(players.pX[Row(person)]), ToWhole(players.pGround[Row(person)])) > 0;
}

// Ids whose argument is a location or an identity-change count, never a character to cast.
bool ArgumentNotACharacter(int id) { return Among(id, {147, 200, 201, 209, 210, 226, 227}); }

// Linked ids share their hour stamp.
void StampLinked(int id, int hour) {
  static constexpr int kPairs[][2] = {{108, 122}, {111, 112}, {113, 114},
                                      {211, 212}, {213, 214}, {617, 618}};
  for (const auto& pair : kPairs) {
    if (id == pair[0]) promo.promoUsed[pair[1]] = hour;
    if (id == pair[1]) promo.promoUsed[pair[0]] = hour;
  }
  // This link runs one way: starting 540 does not stamp 500.
  if (id == 500) promo.promoUsed[540] = hour;
  if (Between(id, 613, 616))
    for (int k = 613; k <= 616; ++k) promo.promoUsed[k] = hour;
}

// Draws a value of lo..hi with Rnd until `fits` takes one; 0 when none fits within the bound.
template <class Fits>
int Draw(int lo, int hi, Fits fits) {
  if (hi < lo) return 0;
  for (int k = 0; k < kDrawBound * (hi - lo + 1); ++k) {
    const int c = Rnd(lo, hi);
    if (fits(c)) return c;
  }
  return 0;
}

// Reads the table without a range check, so both numbers must be valid characters.
int Relation(int a, int b) { return ToWhole(roster.charRelationship[Row(a)][Row(b)]); }

// The subject of a call: a living character somewhere else in the city.
bool PhoneSubject(int c) {
  const int user = gam.gamChar;
  const int where = Whole(roster.charLocation, c);
  return c != user && where > 0 && where <= 40 && where != Whole(roster.charLocation, user) &&
         Whole(roster.charDead, c) == 0;
}

// The subject draws of the promos that pick theirs at the start; false when none qualified.
bool DrawSubject(int id) {
  const int user = gam.gamChar;
  const int speaker = promo.promoChar[kSpeaker];
  const int gender = Whole(roster.charGender, user);
  // Answers false in about one draw of 101 even for the same gender, so such a candidate is rare
  // but not ruled out.
  auto sameGender = [&](int c) {
    return Whole(roster.charGender, c) == gender && Rnd(0, 100) != 0;
  };
  int found = 0;
  switch (id) {
    case 158:
      found = Draw(1, no_chars, [&](int c) {
        if (sameGender(c)) return false;
        if (Char(speaker) && GetRelationship(speaker, c, Whole(roster.charCostume, c)) < 0)
          return false;
        return Whole(roster.charTeam, c) == Whole(roster.charTeam, user) &&
               Whole(roster.charLocation, c) > 0 && Whole(roster.charDead, c) == 0 && c != user &&
               c != speaker;
      });
      // Kept as the speaker's argument so that CastSubject, which runs next, puts the character
      // into the subject role.
      if (found > 0 && Char(speaker)) roster.charPromoVariable[Row(speaker)] = found;
      break;
    case 410:
      found = Draw(1, no_chars, [&](int c) {
        const int code = Relation(c, user);
        // The two tests add up: a positive relationship passes, 0 passes one time in three, and a
        // negative one has to win both draws, one time in nine.
        if (code <= 0 && Rnd(0, 2) > 0) return false;
        if (code < 0 && Rnd(0, 2) > 0) return false;
        return PhoneSubject(c);
      });
      break;
    case 418:
      found = Draw(1, no_chars, PhoneSubject);
      break;
    case 422:
    case 423:
      found = Draw(1, no_chars, [&](int c) {
        if (id == 422 && sameGender(c)) return false;
        // A character with any relationship to the user, good or bad, gets past in about one draw
        // of 11, so strangers are preferred.
        if (Relation(c, user) != 0 && Rnd(0, 10) != 0) return false;
        return PhoneSubject(c);
      });
      break;
    case 412:
      found = Draw(1, weaponStock.weapStock, [&](int w) {
        const int where = Whole(weaponStock.stock_weapLocation, w);
        return where != gam.gamLocation && where > 0 && where <= 12 &&
               Whole(weaponStock.stock_weapHolder, w) <= 0;
      });
      break;
    case 413:
      found = Draw(1, itemStock.iStock, [&](int i) {
        const int where = Whole(itemStock.stock_iLocation, i);
        return where != gam.gamLocation && where > 0 && where <= 12;
      });
      break;
    // Promos without a draw of their own count as successful, with promoVariable left at 0.
    default:
      return true;
  }
  if (found == 0) return false;
  promo.promoVariable = found;
  // 412 and 413 are left out because their result is a stock number, and 158 because CastSubject
  // fills its role.
  if (Among(id, {410, 418, 422, 423})) {
    // A character elsewhere: the subject role, for the photo, the names and the acts.
    promo.promoChar[kSubject] = found;
    promo.promoTeam[kSubject] = Whole(roster.charTeam, found);
    promo.promoName[kSubject] = GetPromoName(found, found, 0);
  }
  return true;
}

// Roles 1 and 2, with the names the two call each other by.
void CastPair(int cyc, int v, int id) {
  // The index is the role: 0 is unused, then addressee, speaker and subject.
  promo.promoActor = {0, Person(v) ? v : 0, Person(cyc) ? cyc : 0, 0};
  promo.promoChar = {};
  promo.promoTeam = {};
  promo.promoName = {};
  for (int role : {kAddressee, kSpeaker}) {
    int c = CharacterOfPerson(promo.promoActor[Row(role)]);
    if (promo.promoActor[Row(role)] == 0) c = 0;
    // A mission promo can start with nobody in the scene speaking; the client then takes the role
    // as a character, while its actor stays 0.
    if (role == kSpeaker && c == 0 && Between(id, 500, 599)) c = mission.missionClient;
    if (!Char(c)) continue;
    promo.promoChar[Row(role)] = c;
    promo.promoTeam[Row(role)] = Whole(roster.charTeam, c);
    promo.promoName[Row(role)] = GetPromoName(0, c, Whole(roster.charCostume, c));
  }
  const int a = promo.promoChar[kAddressee], s = promo.promoChar[kSpeaker];
  // A second pass, because each name depends on how the other one feels and both characters must
  // be known first. It replaces the neutral names set in the loop.
  if (a > 0 && s > 0) {
    promo.promoName[kAddressee] = GetPromoName(s, a, Whole(roster.charCostume, a));
    promo.promoName[kSpeaker] = GetPromoName(a, s, Whole(roster.charCostume, s));
  }
}

void CastSubject(int cyc, int id) {
  const int s = promo.promoChar[kSpeaker];
  if (!Char(s) || ArgumentNotACharacter(id)) return;
  const int arg = Whole(roster.charPromoVariable, s);
  // An argument outside the characters, such as 0 or a stock number lying above no_chars, leaves
  // the subject role empty.
  if (!Char(arg)) return;
  promo.promoChar[kSubject] = arg;
  const int namer = Person(cyc) ? CharacterOfPerson(cyc) : 0;
  promo.promoName[kSubject] = GetPromoName(namer, arg, 0);
  promo.promoActor[kSubject] = FindCharacter(arg);
  promo.promoTeam[kSubject] = Whole(roster.charTeam, arg);
}

// A start of any kind; `delivered` when the speaker brings its own pending promo, whose
// argument is then its subject. A direct start clears the speaker's old argument first, so a
// value left from an earlier delivery is never taken for this promo's subject.
void StartPromo(int cyc, int v, int id, bool delivered) {
  // Set before the casting, because GetPromoName looks at it to recognise a phone promo.
  promo.matchPromo = id;
  promo.promoFoc = Person(cyc) ? cyc : 0;
  promo.promoPage = 1;
  promo.promoTim = kPromoPageStart;
  promo.promoThread = promo.promoReact = 0;
  promo.negStage = kStageTalk;
  promo.negVerdict = 0;
  promo.promoVariable = 0;
  promo.promoLegacy.clear();
  promo.foc = 1;
  const int hour = EncodedTime();
  // Stamped under the id that was asked for, so 500 and not the mission's promo, and before the
  // subject is drawn: a promo that then finds none still counts as used for this hour.
  promo.promoUsed[id] = hour;
  StampLinked(id, hour);
  promo.promoDelay = kPromoPause;
  // For these ids every pending copy goes, whoever holds it, so that a second person does not
  // bring up the same thing afterwards. The sign does not matter: starting 133 also clears -133.
  if (Among(id, {110, 111, 114, 133, 134, 1004})) {
    for (int c = 1; c <= no_chars; ++c) {
      double& pending = roster.charPromo[Row(c)];
      if (std::abs(ToWhole(pending)) == id) pending = 0;
    }
  }
  if (gam.gamPhonePromo == id) gam.gamPhonePromo = 0;
  if (id == 500) {
    AssignMission(cyc);
    // The running id is the base plus the outcome, so mission 4 runs as 504 and, below, reward 3
    // as 573. The base id still goes to CastPair, which tests for 500 to 599.
    promo.matchPromo = 500 + gam.gamMission;
  } else if (id == 570) {
    mission.missionReward = GetReward(cyc);
    promo.matchPromo = 570 + mission.missionReward;
  }
  CastPair(cyc, v, id);
  // Has to come after CastPair, which finds the speaker, and before the draw for 158 and
  // CastSubject, which write and read this argument.
  if (!delivered && Char(promo.promoChar[kSpeaker]))
    roster.charPromoVariable[Row(promo.promoChar[kSpeaker])] = 0;
  if (Person(cyc) && Person(v) && players.pAcknowledge[Row(cyc)][Row(v)] < 1) {
    players.pAcknowledge[Row(cyc)][Row(v)] = 1;
    players.pAcknowledge[Row(v)][Row(cyc)] = 1;
  }
  const int running = promo.matchPromo;
  // 158 draws before CastSubject because its result travels through the speaker's argument. The
  // other drawing promos come after it, so that a character they find replaces whatever it put
  // into the subject role.
  if (running == 158 && !DrawSubject(158)) {
    promo.matchPromo = 0;
    return;
  }
  CastSubject(cyc, running);
  if (running != 158 && !DrawSubject(running)) {
    platform::Log("Promo " + std::to_string(running) + " found no subject; it does not run");
    promo.matchPromo = 0;
    return;
  }
  platform::Log("Promo " + std::to_string(running) + " starts: speaker " + std::to_string(cyc) +
                ", addressee " + std::to_string(v));
}

// The revision table: true when the pending promo no longer fits.
bool Stale(int cyc, int v, int id, int arg) {
  const auto& P = players;
  const std::size_t h = Row(cyc), u = Row(v);
  // War promos skip the tests for the hour and for death below, but not the ones for being active
  // or in a cell.
  const bool war = Between(id, 1030, 1039);
  if (Between(id, 101, 299) && promo.promoDelay > 0) return true;
  if (!war && EncodedTime() <= PromoLastStarted(id)) return true;
  // A lesson given meanwhile; trivia may come again.
  if (Between(id, 601, 600 + no_tutorials) && gam.gamTutorial[Row(id - 600)] > 0) return true;
  if (!war && (P.pDead[h] > 0 || P.pDead[u] > 0)) return true;
  if (P.pActive[h] <= 1 || P.pActive[u] <= 1) return true;
  if (id == 131 && P.pPlatform[u] == 0) return true;
  // The user must still hold the very thing the promo was about: argument 1037 means stock 37, and
  // swapping it for stock 12 cancels the promo.
  if (Among(id, {103, 113, 143, 144, 146, 305}) &&
      (P.pHolding[u] <= 0 || HeldPropStock(v) != arg - 1000))
    return true;
  if (Among(id, {103, 113, 143, 144}) && P.pHolding[h] > 0) return true;
  if (id == 145 && (P.pHolding[h] <= 0 || HeldPropStock(cyc) != arg - 1000)) return true;
  if (id == 132 && P.pSeat[u] == 0) return true;
  // The rule that queues 134 asks for animation 4 or 7; 6 is accepted here as well.
  if (id == 134 && !Among(P.pAnim[u], {4, 6, 7})) return true;
  if (Among(id, {131, 133}) && !Among(P.pAnim[u], {7, 104})) return true;
  if (id == 137 && HeldPropType(v) != kBook) return true;
  if (id == 139 && HeldPropType(v) != kBroom) return true;
  if (id == 142 && P.pInjured[u] == 0) return true;
  if (Among(id, {151, 152}) && P.pCostume[h] != P.pCostume[u]) return true;
  if (Among(id, {153, 154}) && Whole(roster.charDead, arg) == 0) return true;
  if (id == 120 && arg == gam.gamChar) return true;
  if (Among(id, {216, 1034, 1035, 1036}) && !InCell(v)) return true;
  if (id == 217 && !InCell(cyc)) return true;
  if (Among(id, {219, 220}) && Whole(roster.charTransform, gam.gamChar) != 0) return true;
  // These speak for the district's rulers, so the speaker must still be on the team of whoever
  // rules now; a change of ruler in the meantime cancels them.
  if (Among(id, {133, 134, 146, 147})) {
    const int ruler = Whole(locations.mapBoss, gam.gamLocation);
    if (Whole(roster.charTeam, CharacterOfPerson(cyc)) != Whole(roster.charTeam, ruler))
      return true;
  }
  if (id == 518 && gam.gamMission > 0) return true;
  return false;
}

// Ids that skip the distance test in DeliverPendingPromo.
bool StartsAnywhere(int id) {
  return Among(id,
               {101, 103, 106, 107, 108, 118, 119, 120, 123, 124, 125, 126, 145, 150, 155, 156});
}

bool WithinReach(int cyc, int v) {
  // In a cell the reach is square, 100 both ways, instead of 200 by 50: shorter across but deeper.
  // Only the user's being in a cell counts, not the speaker's.
  const bool caged = fixtures.no_cells > 0 && InCell(v);
  const int rx = caged ? kCellReach : kReachX, ry = caged ? kCellReach : kReachY;
  return InProximity(cyc, v, rx, ry, 1) > 0;
}

}  // namespace

// 0 covers an invalid person, empty hands and a number beyond the table, so callers can compare
// the result directly.
int HeldPropStock(int person) {
  if (!Person(person)) return 0;
  const int w = players.pHolding[Row(person)];
  return w > 0 && Row(w) < weaps.weapStockID.size() ? weaps.weapStockID[Row(w)] : 0;
}

int HeldPropType(int person) {
  if (!Person(person)) return 0;
  const int w = players.pHolding[Row(person)];
  return w > 0 && Row(w) < weaps.weapType.size() ? weaps.weapType[Row(w)] : 0;
}

// Hours since the first hour of year 1, with 5 days to a week, 20 to a month and 240 to a year.
// Year 2, month 1, week 2, day 3, hour 6 gives (240 + 5 + 2) * 24 + 6 = 5934. All but the hour
// count from 1.
int EncodedTime() {
  const GameProgress& g = gam;
  return ((g.gamYear - 1) * 240 + (g.gamMonth - 1) * 20 + (g.gamWeek - 1) * 5 + g.gamDay - 1) * 24 +
         g.gamHours;
}

int PromoLastStarted(int id) {
  const auto at = promo.promoUsed.find(id);
  return at == promo.promoUsed.end() ? kNeverStarted : at->second;
}

int PromoIntent(int) { return 0; }

void RiskArrest(int, int) {}

// Does not look whether a promo is already running and would replace it, so a caller that minds
// has to test matchPromo first, as DeliverOwnPromo does.
void TriggerPromo(int cyc, int v, int id) {
  if (id <= 0) return;
  StartPromo(cyc, v, id, false);
}

void RiskPromo(int char_, int id, int promoVar, int chance) {
  // Told of every call, before any refusal, so it also sees promos that are not queued.
  if (riskPromoWatch) riskPromoWatch(char_, id, promoVar, chance);
  // The user's own pending promos are written directly; a queued one could never be delivered
  // and would block every later one.
  if (!Char(char_) || char_ == gam.gamChar || id == 0) return;
  // One pending promo per character, and the first one stays until it is delivered or cancelled.
  if (ToWhole(roster.charPromo[Row(char_)]) != 0) return;
  if (promo.matchPromo > 0 &&
      (char_ == promo.promoChar[kAddressee] || char_ == promo.promoChar[kSpeaker]))
    return;
  if (PromoLastStarted(id) == EncodedTime()) return;
  // Passes only on a 0, so a chance of 0 is certain and 1 is an even draw.
  if (Rnd(0, chance) != 0) return;
  const bool civilian = Char(gam.gamChar) && Whole(roster.charCostume, gam.gamChar) == 1;
  // The sign records the user's costume at the time: 205 queued while he is in costume 1 is stored
  // as -205. DeliverPendingPromo matches it against what he wears later, so readers of the id
  // itself need std::abs.
  roster.charPromo[Row(char_)] = civilian ? -id : id;
  roster.charPromoVariable[Row(char_)] = promoVar;
}

void RevisePromos(int cyc, int v) {
  if (!Person(cyc) || !Person(v)) return;
  const int c = CharacterOfPerson(cyc);
  if (!Char(c)) return;
  const int pending = ToWhole(roster.charPromo[Row(c)]);
  if (pending == 0) return;
  if (Stale(cyc, v, std::abs(pending), Whole(roster.charPromoVariable, c))) {
    platform::Log("Pending promo " + std::to_string(pending) + " of person " + std::to_string(cyc) +
                  " cancelled");
    roster.charPromo[Row(c)] = 0;
  }
}

// A role outside 1 to 3 is ignored, while an invalid person empties the role. The character is
// stored before the name is made, since the name depends on who holds the speaker role.
void AddActor(int role, int cyc) {
  if (role < 1 || role > 3) return;
  const std::size_t r = Row(role);
  promo.promoActor[r] = Person(cyc) ? cyc : 0;
  const int c = Person(cyc) ? CharacterOfPerson(cyc) : 0;
  promo.promoChar[r] = c;
  promo.promoTeam[r] = Char(c) ? Whole(roster.charTeam, c) : 0;
  promo.promoName[r] =
      Char(c) ? GetPromoName(promo.promoChar[kSpeaker], c, players.pCostume[Row(cyc)]) : "";
}

std::string GetPromoName(int speaker, int char_, int coz) {
  if (!Char(char_)) return "";
  if (coz == 0) coz = Whole(roster.charCostume, char_);
  coz = std::clamp(coz, 1, 2);
  const std::string& name = roster.charName[Row(char_)][Row(coz)];
  if (coz == 2) return name;
  const bool phone = promo.matchPromo > 400 && promo.matchPromo < 500;
  if (speaker <= 0 && !phone) return name;
  const int r = Char(speaker) ? GetRelationship(speaker, char_, coz) : 0;
  // A stranger's draw has five values: two give ShortName's form 0, one form 1 and two the full
  // name. With a bad relationship it is two in three for form 0 and one for form 1, and a good one
  // takes form 0 whatever the draw. Two calls can thus differ, so the name is kept in promoName.
  const int k = r != 0 ? Rnd(-1, 1) : Rnd(-1, 3);
  if (r > 0 || k <= 0) return ShortName(name, 0);
  if (k == 1) return ShortName(name, 1);
  return name;
}

// The subject is not reported: someone who is only talked about gives 0, as does anyone while no
// promo runs.
int FindActor(int cyc) {
  if (promo.matchPromo <= 0 || cyc <= 0) return 0;
  if (promo.promoActor[kSpeaker] == cyc) return 2;
  if (promo.promoActor[kAddressee] == cyc) return 1;
  return 0;
}

int PromoViable(int cyc) {
  if (!Person(cyc)) return 0;
  const std::size_t n = Row(cyc);
  const auto& p = players;
  const bool inside = p.pX[n] >= 0 && p.pX[n] <= arena.arenaWidth && p.pY[n] <= arena.arenaHeight;
  return inside && p.pDead[n] == 0 && p.pActive[n] > 1 && p.pFreezeFrame[n] == 0 ? 1 : 0;
}

void DeliverPendingPromo(int cyc) {
  const int v = players.matchPlayer;
  if (promo.matchPromo != 0 || !Person(cyc) || !Person(v)) return;
  const std::size_t n = Row(cyc);
  auto& P = players;
  if (Conscious(cyc) == 0 || P.pX[n] <= 0 || P.pX[n] >= arena.arenaWidth ||
      P.pGround[n] >= arena.arenaHeight || P.pController[n] != 0)
    return;
  const int c = CharacterOfPerson(cyc);
  if (!Char(c) || cyc == v) return;
  // The rules find nothing in a fight scene, so its fights draw no numbers for them.
  if (gam.gamMode > 0 && ToWhole(roster.charPromo[Row(c)]) == 0 && Rnd(1, P.no_plays) == cyc)
    FindPromos(cyc, v);
  // The search above can already queue something before the scene clock starts, but nothing is
  // delivered until then.
  if (scr.gotim <= 0 || ToWhole(roster.charPromo[Row(c)]) == 0) return;
  RevisePromos(cyc, v);
  // Read again because RevisePromos may just have cleared it.
  const int pending = ToWhole(roster.charPromo[Row(c)]);
  if (pending == 0 || P.pFreezeFrame[n] != 0) return;
  const int worn = P.pCostume[Row(v)];
  // A promo waits until the user wears the costume it was raised for, so -205 needs costume 1.
  // Someone who knows him does not wait, and neither does a mission offer stored with a positive
  // id.
  const bool due = (pending < 0 && worn == 1) || (pending > 0 && worn == 2) ||
                   roster.charKnowledge[Row(c)][Row(gam.gamChar)] > 0 || Between(pending, 500, 599);
  if (!due) return;
  // Now and then, about once in 10 * no_plays calls, the holder is set to walk after the user, so
  // that a promo refused below for distance gets a chance later.
  if (Rnd(0, P.no_plays * 10) == cyc) {
    P.pFoc[n] = v;
    P.pAgenda[n] = kFollow;
  }
  const int id = std::abs(pending);
  if (!StartsAnywhere(id) && !WithinReach(cyc, v)) return;
  StartPromo(cyc, v, id, true);
  // Cleared whether or not StartPromo found a subject, so a promo that could not run is not tried
  // again on the next call.
  roster.charPromo[Row(c)] = 0;
}

void DeliverOwnPromo(int person) {
  const int user = gam.gamChar;
  if (person != players.matchPlayer || !Char(user) || promo.matchPromo != 0) return;
  const int pending = ToWhole(roster.charPromo[Row(user)]);
  // Only positive ids count here; the sign for the costume is RiskPromo's, and that refuses the
  // user's character.
  if (pending <= 0 || scr.gotim < kOwnPromoSettle || PromoViable(person) == 0) return;
  // Speaker 0 means nobody in the scene; for a mission promo CastPair then puts the client into
  // the role.
  TriggerPromo(0, person, pending);
  roster.charPromo[Row(user)] = 0;
}
