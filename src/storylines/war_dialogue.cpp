/*
 * Plays the talks that surround a war, one scene per promo id, and picks the topics for an
 * elimination and for a war's end. WarDialogue runs the current scene afresh on each call, so a
 * scene is a list of tests on page and tick: acts at tick 0, words above it, the end just after
 * the last page. Scenes with a question move from talk to question to outcome and act on the
 * answer there. What must last between ticks sits in the promo record; results go into players,
 * roster and locations.
 */
#include "storylines/war_dialogue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>

#include "bodies/player.h"
#include "bodies/transformation.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "conversations/promo_scripts.h"
#include "conversations/war_talk.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "storylines/teams.h"
#include "storylines/war_sides.h"
#include "storylines/wars.h"
#include "ui/formatting.h"
#include "ui/labels.h"
#include "world/locations.h"

namespace {

using namespace war_sides;

constexpr int kFaceAsIs = 0, kAngry = 1, kCalm = 2, kDocile = 3;
constexpr int kFollow = 1;  // the agenda that walks after pFoc
constexpr int kLastLeft = 1;
constexpr double kRevived = 2500, kAwakened = 5000;
constexpr int kAlwaysSuper = -1, kUncontrollable = 5;
constexpr int kBathroom = 5;

// Taunt rows a page names (a gesture is minus its row).
constexpr int Taunt(int row) { return -row; }

int Page() { return std::max(1, promo.promoPage); }
bool Talking() { return promo.negStage == kStageTalk; }
// The page's set-up moment, ten ticks in: its acts run there once.
bool SetUp(int page) { return Talking() && Page() == page && promo.promoTim == 0; }
// True on each tick of the page after set-up, so Say is repeated all through it, and an act placed
// here must bear repeating.
bool Shows(int page) { return Talking() && Page() == page && promo.promoTim > 0; }
// The first tick of the page after `last`: what follows the last page happens there.
bool After(int last) { return Talking() && Page() > last && promo.promoTim > 0; }

// 0 stands for a role that nobody in the scene fills; AngryAt, Revive and MarkBeaten do nothing
// for it.
int Actor(int role) {
  const int p = promo.promoActor[Row(role)];
  return Person(p) ? p : 0;
}
int CharIn(int role) { return promo.promoChar[Row(role)]; }
int TeamAtStart(int role) {
  // JoinTeam changes charTeam and not this record, so a scene that moves somebody across can still
  // ask which side each began on.
  const int team = promo.promoTeam[Row(role)];
  return team >= 0 && team <= 2 ? team : kNoTeam;
}
int Fighters(int team) { return team >= 0 && team <= 2 ? teams.teamCount[Row(team)] : 0; }
int Territory(int team) { return team >= 0 && team <= 2 ? teams.teamTerritory[Row(team)] : 0; }
int OldRuler() { return HereIsPlace() ? ToWhole(locations.mapOldBoss[Row(gam.gamLocation)]) : 0; }
int Stat(int p, int stat) { return ToWhole(players.pStat[Row(p)][Row(stat)]); }
int Worn(int p) { return players.pCostume[Row(p)]; }
bool Knows(int a, int b) {
  return IsChar(a) && IsChar(b) && roster.charKnowledge[Row(a)][Row(b)] > 0;
}
int Kind(int c) { return IsChar(c) ? ToWhole(roster.charTransform[Row(c)]) : 0; }

void End(const char* how) {
  platform::Log("Promo " + std::to_string(promo.matchPromo) + " ended" + how);
  promo.matchPromo = 0;
}

// ---- Words ------------------------------------------------------------------------------------

// What this tick's lines fill in beyond the roles' names and the district.
struct Extras {
  int count = 0;      // {N}
  int shareTeam = 0;  // {P}: this side's share of the city
};

std::string Clause(int super, int civilian, const char* more, const char* less, const char* same) {
  // The figure is the plain difference in points: 80 as super against 65 gives "15% stronger", 50
  // against 65 gives "15% weaker", and equal values "the same strength".
  if (super == civilian) return std::string("the same ") + same;
  return std::to_string(std::abs(super - civilian)) + "% " + (super > civilian ? more : less);
}

// promoVariable means a district in Report but a door in StayOrGo, so Filled checks its range
// before using it as a row.
int ReportPlace() { return promo.promoVariable; }

std::string PowerKey() {
  if (opt.optGamepad > 0) return "right shoulder button";
  return opt.optDevice <= 1 ? "SHIFT key" : "S button";
}

std::string Filled(const char* text, const Extras& extras) {
  if (text == nullptr || *text == '\0') return "";
  const int a = CharIn(kAddressee);
  const int report = ReportPlace();
  const bool reportKnown = report >= 0 && report <= no_locations;
  const auto& scale = IsChar(a) ? roster.charScale[Row(a)] : roster.charScale[0];
  // Stats 6, 7 and 8 are the super side of 2, 3 and 4. Row 0 serves when the addressee is no
  // character, since every fill is worked out even if the text lacks its key.
  const auto& stat = IsChar(a) ? roster.charStat[Row(a)] : roster.charStat[0];
  const int trigger = IsChar(a) ? ToWhole(roster.charTrigger[Row(a)]) : 0;
  // Adding 0.5 before the floor rounds to the nearest whole: 33.4 shows as 33%, 66.7 as 67%.
  const std::string share =
      std::to_string(ToWhole(std::floor(GetPercent(Territory(extras.shareTeam), no_areas) + 0.5))) +
      "%";
  const std::pair<const char*, std::string> fills[] = {
      {"{reportname}", reportKnown ? locations.mapName[Row(report)] : ""},
      {"{report}", reportKnown ? DescribeLocation(report) : ""},
      {"{N}", std::to_string(extras.count)},
      {"{P}", share},
      {"{trigger}", std::string(textTrigger[Row(trigger >= 0 && trigger < 27 ? trigger : 0)])},
      {"{powerkey}", PowerKey()},
      {"{size}", Clause(ToWhole(scale[2][0]), ToWhole(scale[1][0]), "bigger", "smaller", "size")},
      {"{power}", Clause(ToWhole(stat[6]), ToWhole(stat[2]), "stronger", "weaker", "strength")},
      {"{defence}",
       Clause(ToWhole(stat[7]), ToWhole(stat[3]), "tougher", "more fragile", "toughness")},
      {"{speed}", Clause(ToWhole(stat[8]), ToWhole(stat[4]), "faster", "slower", "speed")},
  };
  std::string out = text;
  for (const auto& [key, value] : fills) ReplaceAll(out, key, value);
  out = FillPromoLine(out.c_str());
  // A line that opens with a name or a place opens with a capital.
  return *text == '{' ? Capitalised(out) : out;
}

// s says the topic's lines to l (0: a thought), in the voice given.
void Say(int s, int l, int mood, int gesture, int topic, TalkVoice voice, Extras extras = {}) {
  // The speech is made even when no line is found, leaving both lines empty; a scene that wants no
  // bubble then has to look first, as Victory does.
  MakeSpeech(s, l, mood, gesture);
  const WarTalkLine* line = FindWarTalk(promo.matchPromo, topic, voice);
  std::string a = line != nullptr ? Filled(line->lineA, extras) : "";
  std::string b = line != nullptr ? Filled(line->lineB, extras) : "";
  if (promo.promoTim == 1)
    platform::Log("Promo " + std::to_string(promo.matchPromo) + " page " +
                  std::to_string(promo.promoPage) + " (topic " + std::to_string(topic) + "): " + a +
                  " / " + b);
  promo.promoLineA = std::move(a);
  promo.promoLineB = std::move(b);
}

// The question's two answers, set on every tick it waits: both from one topic, or the first
// and the second from topics of their own voices.
void Answers(int topic, TalkVoice voice) {
  const WarTalkLine* line = FindWarTalk(promo.matchPromo, topic, voice);
  promo.optionA = line != nullptr ? Filled(line->lineA, {}) : "";
  promo.optionB = line != nullptr ? Filled(line->lineB, {}) : "";
}
void Answers(int topicA, TalkVoice voiceA, int topicB, TalkVoice voiceB) {
  const WarTalkLine* a = FindWarTalk(promo.matchPromo, topicA, voiceA);
  const WarTalkLine* b = FindWarTalk(promo.matchPromo, topicB, voiceB);
  promo.optionA = a != nullptr ? Filled(a->lineA, {}) : "";
  promo.optionB = b != nullptr ? Filled(b->lineA, {}) : "";
}

// The thread's voice: a negative thread speaks as a villain.
TalkVoice SignVoice(int thread) { return thread < 0 ? TalkVoice::kVillain : TalkVoice::kHero; }

// ---- Acts -------------------------------------------------------------------------------------

void AngryAt(int a, int b) {
  if (!Person(a)) return;
  players.pAnger[Row(a)] = Person(b) ? b : 0;
}
void AtEachOther(int a, int b) {
  AngryAt(a, b);
  AngryAt(b, a);
}
void Revive(int p) {
  if (!Person(p)) return;
  auto& P = players;
  P.pDead[Row(p)] = 0;
  P.pActive[Row(p)] = 100;
  P.pHealth[Row(p)] = std::max(P.pHealth[Row(p)], kRevived);
}
void MarkBeaten(int p) {
  if (!Person(p)) return;
  players.pDead[Row(p)] = 1;
  players.pActive[Row(p)] = 1;
}
void Relate(int a, int b, int code) {
  if (IsChar(a) && IsChar(b)) ChangeRelationship(a, b, code);
}
bool Partnerless(int c) { return IsChar(c) && ToWhole(roster.charPartner[Row(c)]) == 0; }

// A question's outcome: its acts once as the reply begins, the reply on page 1, the end (and
// what both answers share) on page 2.
template <typename Reply, typename Closing>
void Outcome(Reply reply, Closing closing) {
  // Called on every tick of a question scene but idle until the outcome stage. promoReact must be
  // below 1 when that stage starts: the first reply tick sets it, so `once` marks the moment to
  // act while the words go on repeating.
  if (promo.negStage != kStageOutcome || promo.promoTim <= 0) return;
  const bool yes = promo.negVerdict > 0;
  if (Page() == 1) {
    const bool once = promo.promoReact < 1;
    if (once) promo.promoReact = 1;
    reply(yes, once);
    return;
  }
  // End zeroes matchPromo, so WarDialogue does not come back to this scene and the closing runs
  // one time.
  closing();
  End(yes ? " on the first answer" : " on the second answer");
}
void Ask(int lastTalkPage) {
  if (After(lastTalkPage)) NextStage(kStageQuestion);
}

// ---- Before an elimination -------------------------------------------------------------------

void GangUp() {
  const int user = Actor(kAddressee), s = Actor(kSpeaker);
  if (Shows(1)) Say(s, user, kAngry, Taunt(8), 1, TalkVoice::kAny);
  if (Shows(2)) Say(s, user, kAngry, Taunt(5), 2, TalkVoice::kAny);
  if (!After(2)) return;
  // Everyone present who is now on the side the speaker began with is turned. pAnger names the
  // target, and the follow agenda needs pFoc to know whom to walk after.
  const int side = TeamAtStart(kSpeaker);
  for (int p = 1; p <= players.no_plays; ++p) {
    if (p == user || !Person(p) || TeamOf(p) != side) continue;
    players.pAnger[Row(p)] = user;
    players.pFoc[Row(p)] = user;
    players.pAgenda[Row(p)] = kFollow;
  }
  End(": the side turns on the user");
}

void Defection() {
  const int ally = Actor(kAddressee), defector = Actor(kSpeaker);
  const int d = CharIn(kSpeaker), a = CharIn(kAddressee);
  if (SetUp(1) && IsChar(d)) {
    // A villain goes to the heroes, and anyone else, teamless included, to the villains.
    JoinTeam(d, TeamOfChar(d) == kVillains ? kHeroes : kVillains);
    if (HereIsPlace() && IsChar(a)) {
      const std::size_t here = Row(gam.gamLocation);
      // A defector who ruled or threatened the district hands that role to the ally, so the place
      // does not change sides with it.
      if (Ruler() == d) locations.mapBoss[here] = a;
      if (Threat() == d) locations.mapThreat[here] = a;
    }
    // Comes after JoinTeam, whose draw may leave an old team-mate neutral or as it was; this
    // settles the pair as enemies.
    Relate(d, a, kEnemy);
  }
  // Read after the move, so the defector speaks in the voice of the side it has just joined.
  const TalkVoice voice = TeamOfChar(d) == kHeroes ? TalkVoice::kHero : TalkVoice::kVillain;
  if (Shows(1))
    Say(defector, ally, voice == TalkVoice::kHero ? kDocile : kAngry,
        voice == TalkVoice::kHero ? 0 : Taunt(16), 1, voice);
  if (Shows(2)) Say(ally, defector, kAngry, 0, 2, voice);
  if (Page() > 1 || promo.promoTim >= 0) SplitIntoTeams(ally, defector);
  if (!After(2)) return;
  WageWar();
  End(": the defector fights the other side");
}

void Desertion() {
  const int ally = Actor(kAddressee), deserter = Actor(kSpeaker);
  if (SetUp(1)) {
    if (IsChar(CharIn(kSpeaker))) JoinTeam(CharIn(kSpeaker), kNoTeam);
    if (Person(deserter)) players.pActive[Row(deserter)] = 1;
  }
  if (Shows(1)) Say(deserter, ally, kAngry, 0, 1, TalkVoice::kAny);
  if (!After(1)) return;
  Relate(CharIn(kSpeaker), CharIn(kAddressee), kEnemy);
  End(": the deserter leaves");
}

// ---- After an elimination --------------------------------------------------------------------

// 1010 and 1011: a farewell by the loser (the speaker) or a taunt by the winner.
void Parting(bool loserSpeaks) {
  const int s = Actor(kSpeaker), l = Actor(kAddressee);
  // The sign of the thread is the voice and its size the topic: -11 gives topic 11 as a villain,
  // and 0 falls back to topic 1.
  const int thread = promo.promoThread, topic = std::abs(thread);
  if (Shows(1)) {
    Say(s, l, kAngry, 0, topic == 0 ? 1 : topic, SignVoice(thread));
    // The loser's powers leave it while the words say so.
    const int loser = loserSpeaks ? CharIn(kSpeaker) : CharIn(kAddressee);
    // Topic 75 is the loss of powers; writing 0 again on later ticks changes nothing.
    if (topic == 75 && IsChar(loser)) roster.charTransform[Row(loser)] = 0;
  }
  if (After(1)) End("");
}

void LoserToAlly() {
  const int loser = Actor(kSpeaker), ally = Actor(kSubject);
  const int side = TeamOf(loser);
  const bool alone = Fighters(side) == kLastLeft;
  const bool theirs = TeamOfChar(Ruler()) == side;
  // Topic 1: fighters to spare and the district is theirs; 2: fighters to spare, not theirs; 3:
  // down to one, theirs; 4: down to one, not theirs.
  if (Shows(1)) Say(loser, ally, kDocile, 0, (alone ? 3 : 1) + (theirs ? 0 : 1), TalkVoice::kAny);
  if (After(1)) End("");
}

void WinnerToNext() {
  const int winner = Actor(kSpeaker), next = Actor(kSubject);
  AtEachOther(winner, next);
  const bool last = Fighters(TeamOf(next)) == kLastLeft;
  const TalkVoice voice =
      TeamAtStart(kSpeaker) == kVillains ? TalkVoice::kVillain : TalkVoice::kAny;
  if (Shows(1)) Say(winner, next, kAngry, Taunt(8), last ? 2 : 1, voice);
  if (After(1)) End("");
}

void LoserAllyReacts() {
  const int loser = Actor(kAddressee), winner = Actor(kSpeaker), ally = Actor(kSubject);
  if (!Shows(1) && Page() <= 1) {
    // Runs on each tick before the words, drawing promoThread anew; the last draw stands once page
    // 1 is showing.
    promo.promoFoc = ally;
    // With nobody who beat the loser, the ally has only the loser to speak to.
    promo.promoThread = winner > 0 ? Rnd(1, 2) : 1;
  }
  if (!Shows(1)) {
    if (After(1)) End("");
    return;
  }
  if (promo.promoThread == 2) {
    AtEachOther(winner, ally);
    Say(ally, winner, kAngry, Taunt(5), 5, TalkVoice::kAny);
    return;
  }
  const int left = Fighters(TeamOf(loser));
  const bool theirs = TeamOfChar(Ruler()) == TeamOf(ally);
  // The district counts the other way round from LoserToAlly: with two or more left, topic 1 is
  // for a district that is not theirs and 2 for one that is; on the last fighter 3 and 4 likewise.
  // The count also fills {N}.
  Say(ally, loser, kAngry, Taunt(8), (left <= kLastLeft ? 3 : 1) + (theirs ? 1 : 0),
      TalkVoice::kAny, {left, 0});
}

void WinnerAllyThanks() {
  const int loser = Actor(kAddressee), winner = Actor(kSpeaker), ally = Actor(kSubject);
  if (Page() <= 1 && !Shows(1)) promo.promoFoc = ally;
  const int left = Fighters(TeamOf(loser));
  if (Shows(1))
    Say(ally, winner, kDocile, 0, left <= kLastLeft ? 2 : 1, TalkVoice::kAny, {left, 0});
  if (!After(1)) return;
  Relate(CharIn(kSubject), CharIn(kSpeaker), kFriend);
  End("");
}

void JoinOrDie() {
  const int user = Actor(kAddressee), winner = Actor(kSpeaker);
  const TalkVoice winnerVoice = VoiceOfTeam(TeamAtStart(kSpeaker));
  // Repeated through page 1, so a user who regains life meanwhile is put down again before the
  // question.
  if (Talking() && Page() == 1) MarkBeaten(user);
  if (Shows(1)) Say(winner, user, kFaceAsIs, Taunt(5), 1, winnerVoice);
  Ask(1);
  if (promo.negStage == kStageQuestion)
    Answers(2, winnerVoice, 3, VoiceOfTeam(TeamAtStart(kAddressee)));
  Outcome(
      [&](bool yes, bool once) {
        if (yes && once) {
          Revive(user);
          if (IsChar(CharIn(kAddressee))) JoinTeam(CharIn(kAddressee), TeamAtStart(kSpeaker));
          Relate(CharIn(kSpeaker), CharIn(kAddressee), kFriend);
        }
        Say(winner, user, yes ? kFaceAsIs : kAngry, 0, yes ? 4 : 5, winnerVoice);
      },
      [] {});
}

void Mercy() {
  const int user = Actor(kAddressee), loser = Actor(kSpeaker);
  const int userTeam = TeamAtStart(kAddressee);
  // The mood follows the user's starting side and serves again in the reply to a yes: docile to a
  // hero, angry to a villain, calm to a teamless user.
  const int mood = userTeam == kHeroes ? kDocile : userTeam == kVillains ? kAngry : kCalm;
  if (Talking() && Page() == 1) MarkBeaten(loser);
  if (Shows(1)) Say(loser, user, mood, Taunt(16), 1, TalkVoice::kAny);
  Ask(1);
  if (promo.negStage == kStageQuestion) Answers(2, TalkVoice::kAny);
  Outcome(
      [&](bool yes, bool once) {
        const int l = CharIn(kSpeaker), u = CharIn(kAddressee);
        if (yes && once) {
          Revive(loser);
          if (IsChar(l)) JoinTeam(l, userTeam);
          Relate(l, u, kFriend);
          // The loser becomes partner only to a user who has none; otherwise the user keeps the
          // present partner and gains a friend.
          if (Partnerless(u) && IsChar(l)) BecomePartners(l, u);
        }
        Say(loser, user, yes ? mood : kAngry, yes ? Taunt(5) : 0, yes ? 3 : 4,
            VoiceOfTeam(userTeam));
      },
      [] {});
}

// ---- A war's end -----------------------------------------------------------------------------

void Victory() {
  const int s = Actor(kSpeaker), l = Actor(kAddressee);
  // Asked for once, because GetWinContext draws at random and could change its answer from tick to
  // tick.
  if (SetUp(1)) promo.promoThread = GetWinContext(s, l);
  const int thread = promo.promoThread, topic = std::abs(thread);
  TalkVoice voice = SignVoice(thread);
  // A teamless speaker uses the free voice for these three topics; for others the sign of the
  // thread still picks the voice.
  if (TeamAtStart(kSpeaker) == kNoTeam && (topic == 1 || topic == 21 || topic == 87))
    voice = TalkVoice::kFree;
  // Some outcomes have nothing to say: the page passes without a bubble.
  if (Shows(1) && FindWarTalk(promo.matchPromo, topic, voice) != nullptr) {
    // Topic 82 is the speaker's side being behind in territory, so {P} quotes the listener's
    // share; elsewhere it is the speaker's own.
    const int shareTeam = topic == 82 ? TeamOf(l) : TeamOf(s);
    Say(s, l, kDocile, 0, topic, voice, {0, shareTeam});
  }
  if (After(1)) End("");
}

// 1021 to 1024: one docile or angry page; a friend made after it when `befriend`.
void OnePage(int mood, int topic, bool befriend) {
  const int s = Actor(kSpeaker), l = Actor(kAddressee);
  if (Shows(1)) Say(s, l, mood, 0, topic, TalkVoice::kAny);
  if (!After(1)) return;
  if (befriend) Relate(CharIn(kSpeaker), CharIn(kAddressee), kFriend);
  End("");
}

void SidekickOffer() {
  const int user = Actor(kAddressee), s = Actor(kSpeaker);
  if (Shows(1)) Say(s, user, kDocile, 0, 1, TalkVoice::kAny);
  Ask(1);
  if (promo.negStage == kStageQuestion) Answers(2, TalkVoice::kAny);
  Outcome(
      [&](bool yes, bool once) {
        // BecomePartners puts its first character on the second's team, so here the user moves to
        // the speaker's side.
        if (yes && once && IsChar(CharIn(kAddressee)) && IsChar(CharIn(kSpeaker)))
          BecomePartners(CharIn(kAddressee), CharIn(kSpeaker));
        Say(s, user, kDocile, 0, yes ? 3 : 4, TalkVoice::kAny);
      },
      [] { Relate(CharIn(kSpeaker), CharIn(kAddressee), kFriend); });
}

// ---- Reports ----------------------------------------------------------------------------------

// A report of `pages` pages in one mood; the reporter's feeling toward the user changes after.
void Report(int pages, int mood, int topic, int feeling) {
  const int user = Actor(kAddressee), s = Actor(kSpeaker);
  const int reporter = CharIn(kSpeaker);
  if (SetUp(1) && IsChar(reporter))
    promo.promoVariable = ToWhole(roster.charPromoVariable[Row(reporter)]);
  // Pages take consecutive topics: two pages from topic 1 say topics 1 and 2.
  for (int page = 1; page <= pages; ++page)
    if (Shows(page)) Say(s, user, mood, 0, topic + page - 1, TalkVoice::kAny);
  if (!After(pages)) return;
  Relate(reporter, CharIn(kAddressee), feeling);
  End("");
}

// ---- Exits ------------------------------------------------------------------------------------

// Leaves through the door the user was stopped at, unless the answer cleared it.
void LeaveByDoor() {
  // Staying sets promoVariable to 0 on the first reply tick, so the closing then opens no door.
  if (promo.promoVariable > 0) scr.go = promo.promoVariable;
}

void GiveUpDistrict(int newRuler) {
  if (!HereIsPlace()) return;
  const std::size_t here = Row(gam.gamLocation);
  // The old ruler is saved before the new one is written. Without a valid new ruler the present
  // one stays, and the threat is lifted either way.
  locations.mapOldBoss[here] = locations.mapBoss[here];
  if (IsChar(newRuler)) locations.mapBoss[here] = newRuler;
  locations.mapThreat[here] = 0;
}

void StayOrGo(bool teamMate) {
  const int user = Actor(kAddressee), s = Actor(kSpeaker);
  if (Shows(1)) Say(s, user, kAngry, Taunt(teamMate ? 12 : 8), 1, TalkVoice::kAny);
  Ask(1);
  if (promo.negStage == kStageQuestion) Answers(2, TalkVoice::kAny);
  Outcome(
      [&](bool stays, bool once) {
        const int c = CharIn(kSpeaker), u = CharIn(kAddressee);
        if (stays && once) promo.promoVariable = 0;
        if (stays && !teamMate) AtEachOther(s, user);
        if (!stays && once) {
          const int ruler = Ruler();
          const bool ours = TeamOfChar(ruler) == TeamOfChar(u);
          // Walking out on a team-mate leaves the district to the other side: to the threat if the
          // user's side ruled, else to the present ruler. Walking out before an opponent gives it
          // to that opponent. Ruler and threat are read before GiveUpDistrict overwrites them.
          GiveUpDistrict(teamMate ? (ours ? Threat() : ruler) : c);
          if (Person(user)) LeaveWar(user);
          Relate(c, u, teamMate ? kEnemy : kGrudge);
        }
        const int mood = stays && teamMate ? kDocile : kAngry;
        const int gesture = stays ? Taunt(5) : teamMate ? 0 : Taunt(16);
        Say(s, user, mood, gesture, stays ? 3 : 4, TalkVoice::kAny);
      },
      LeaveByDoor);
}

void Refusal(int topic) {
  const int user = Actor(kAddressee), witness = Actor(kSpeaker);
  if (Shows(1)) {
    AngryAt(witness, user);
    Say(witness, user, kAngry, Taunt(16), topic, TalkVoice::kAny);
  }
  if (After(1)) End(": the way is refused");
}

// ---- The awakening ----------------------------------------------------------------------------

constexpr int kClauses = 2, kPowerPage = 3, kFlightPage = 4, kControlPage = 5, kNamePage = 6,
              kAttackerPage = 7;

bool PageSaid(int page, int awakened, int c) {
  // Pages 2 to 5 are for a human at the controls, so a computer-run person goes from page 1 to
  // page 6.
  const bool human = awakened == players.matchPlayer && players.pControl[Row(awakened)] != 0;
  if (page >= kClauses && page <= kControlPage && !human) return false;
  if (page == kPowerPage) return IsChar(c) && ToWhole(roster.charTrigger[Row(c)]) != 0;
  if (page == kFlightPage) return IsChar(c) && ToWhole(roster.charFlight[Row(c)]) != 0;
  return true;
}

int ControlTopic(int c) {
  // The kind of powers is tested before the input device. Topics 10 and 11 belong to these two
  // kinds, and Awakening turns the mood angry from 10 up.
  if (Kind(c) == kAlwaysSuper) return 10;
  if (Kind(c) == kUncontrollable) return 11;
  if (opt.optGamepad > 0) return 8;
  return opt.optDevice <= 1 ? 9 : 7;
}

void BindToAttacker(int c, int attacker) {
  if (!IsChar(c) || !IsChar(attacker)) return;
  // The sides as they began decide the bond. Each partner link is filled separately and only when
  // empty, so one may be set while the other keeps an earlier partner.
  if (TeamAtStart(kAddressee) == TeamAtStart(kSpeaker)) {
    ChangeRelationship(c, attacker, kFriend);
    if (Partnerless(attacker)) roster.charPartner[Row(attacker)] = c;
    if (Partnerless(c)) roster.charPartner[Row(c)] = attacker;
  } else {
    ChangeRelationship(c, attacker, kEnemy);
  }
}

void Awakening() {
  auto& P = players;
  const int awakened = Actor(kAddressee), attacker = Actor(kSpeaker);
  const int c = CharIn(kAddressee);
  if (!Person(awakened) || !IsChar(c)) {
    End(": nobody awakens");
    return;
  }
  const std::size_t n = Row(awakened);
  // Repeated on every tick, so damage taken during the scene cannot hold health or fuel below the
  // floor.
  P.pHealth[n] = std::max(P.pHealth[n], kAwakened);
  P.pFuel[n] = std::max(P.pFuel[n], kAwakened);
  if (SetUp(1)) {
    PlayTransformSound(awakened);
    P.pTransform[n] = GetTransformCode(c);
  }
  if (Talking() && Page() >= 2) roster.charTransformed[Row(c)] = 1;
  // Pages that do not concern this person are passed at their set-up moment.
  if (Talking() && promo.promoTim == 0)
    while (Page() >= kClauses && Page() <= kControlPage && !PageSaid(Page(), awakened, c))
      ++promo.promoPage;
  // With no attacker the page steps past the last one, so the scene ends on its next tick above 0
  // and no bond is made.
  if (SetUp(kAttackerPage)) {
    if (attacker == 0 || !IsChar(CharIn(kSpeaker)))
      ++promo.promoPage;
    else
      BindToAttacker(c, CharIn(kSpeaker));
  }
  const int team = TeamAtStart(kAddressee);
  const TalkVoice voice = VoiceOfTeam(team);
  // Before page 2 the record still says whether these powers were had before.
  if (Shows(1))
    Say(awakened, 0, kAngry, 0, ToWhole(roster.charTransformed[Row(c)]) == 1 ? 2 : 1,
        TalkVoice::kAny);
  if (Shows(kClauses)) Say(awakened, 0, kDocile, 0, 3, TalkVoice::kAny);
  if (Shows(kPowerPage)) Say(awakened, 0, kDocile, 0, 4, TalkVoice::kAny);
  if (Shows(kFlightPage))
    Say(awakened, 0, kDocile, 0, ToWhole(roster.charFlight[Row(c)]) == 1 ? 5 : 6, TalkVoice::kAny);
  if (Shows(kControlPage)) {
    const int topic = ControlTopic(c);
    Say(awakened, 0, topic >= 10 ? kAngry : kCalm, 0, topic, TalkVoice::kAny);
  }
  if (Shows(kNamePage)) {
    const int mood = team == kVillains ? kAngry : team == kHeroes ? kDocile : kCalm;
    Say(awakened, 0, mood, Taunt(5), 12, voice);
  }
  if (Shows(kAttackerPage)) {
    const bool same = TeamAtStart(kAddressee) == TeamAtStart(kSpeaker);
    Say(awakened, attacker, same ? kDocile : kAngry, same ? 0 : Taunt(8), same ? 13 : 14, voice);
  }
  if (After(kAttackerPage)) End(": the awakened stands");
}

}  // namespace

// One call plays one tick. The cases pass in mood and topic where scenes share a function; the
// result is true even on the tick a scene ends, and false tells the caller that the id is none of
// these scenes.
bool WarDialogue() {
  switch (promo.matchPromo) {
    case 1004:
      GangUp();
      return true;
    case 1005:
      Defection();
      return true;
    case 1006:
      Desertion();
      return true;
    case 1010:
      Parting(true);
      return true;
    case 1011:
      Parting(false);
      return true;
    case 1012:
      LoserToAlly();
      return true;
    case 1013:
      WinnerToNext();
      return true;
    case 1014:
      LoserAllyReacts();
      return true;
    case 1015:
      WinnerAllyThanks();
      return true;
    case 1016:
      JoinOrDie();
      return true;
    case 1017:
      Mercy();
      return true;
    case 1020:
      Victory();
      return true;
    case 1021:
      OnePage(kAngry, 1, false);
      return true;
    case 1022:
      OnePage(kDocile, 1, false);
      return true;
    case 1023:
    case 1024: {
      const bool kept = TeamOfChar(Ruler()) == TeamOfChar(OldRuler());
      OnePage(kDocile, promo.matchPromo == 1024 && !kept ? 2 : 1, true);
      return true;
    }
    case 1025:
      SidekickOffer();
      return true;
    case 1030:
    case 1032:
      Report(1, kDocile, 1, kFriend);
      return true;
    case 1031:
    case 1033:
      Report(1, kAngry, 1, kFriend);
      return true;
    case 1034:
    case 1035:
      Report(2, kAngry, 1, kEnemy);
      return true;
    case 1036: {
      const bool harsh = TeamAtStart(kSpeaker) == kVillains || TeamAtStart(kAddressee) == kHeroes;
      Report(1, kAngry, harsh ? 1 : 2, kEnemy);
      return true;
    }
    case 1040:
      StayOrGo(false);
      return true;
    case 1041:
      StayOrGo(true);
      return true;
    case 1042: {
      const bool trusted = TeamAtStart(kSpeaker) == kHeroes || TeamAtStart(kAddressee) == kVillains;
      Refusal(trusted ? 1 : 2);
      return true;
    }
    case 1043:
      Refusal(gam.gamLocation == kBathroom ? 1 : 2);
      return true;
    case 1050:
      Awakening();
      return true;
    default:
      return false;
  }
}

// Works through its tests in order, each one that holds overwriting the last, so later topics win
// over earlier ones; 1 is left when none holds.
int GetEliminationContext(int winner, int loser) {
  if (!Person(loser)) return 1;
  auto& P = players;
  const std::size_t l = Row(loser);
  const int lc = CharOf(loser);
  const bool super = Worn(loser) == 2;
  int thread = 1;
  if (!Person(winner)) {
    // Nobody beat it: only what concerns the loser alone, and nothing said to a winner.
    if (super && Kind(lc) > 0 && Rnd(0, 2) == 0) thread = 72;
    if ((P.pDead[l] == 0 || lc == gam.gamChar) && super &&
        ((Kind(lc) != 0 && Rnd(0, 3) == 0) || Kind(lc) == kAlwaysSuper))
      thread = 75;
    return thread;
  }
  const int wc = CharOf(winner);
  if (P.pDead[l] == 1) thread = 11;
  if (std::abs(P.pStretched[l]) == 2) thread = 21;
  // One roll from 1 to 15 lets at most one of the six comparisons count; 1 and 8 to 15 skip them
  // all. On a roll of 2, power 80 against power 65 and defence 70 gives 62, as 80 is above both 75
  // and 70.
  const int r = Rnd(1, 15);
  const int wPower = Stat(winner, 2), wDefence = Stat(winner, 3), wSpeed = Stat(winner, 4);
  const int lPower = Stat(loser, 2), lDefence = Stat(loser, 3), lSpeed = Stat(loser, 4);
  if (r == 2 && wPower > lPower + 10 && wPower > lDefence) thread = 62;
  if (r == 3 && wDefence > lPower + 10) thread = 63;
  if (r == 4 && wSpeed > lSpeed + 10) thread = 64;
  if (r == 5 && wPower < lPower - 10) thread = 65;
  if (r == 6 && wDefence < lPower - 10) thread = 66;
  if (r == 7 && wSpeed < lSpeed - 10) thread = 67;
  // A winner who knows the loser's secret may remark on it in either costume (73 civilian, 74
  // super); one who does not may get 72 when the loser is super and its charTransform is above 0.
  if (Knows(wc, lc)) {
    if (!super && Rnd(0, 2) == 0) thread = 73;
    if (super && Rnd(0, 2) == 0) thread = 74;
  } else if (super && Kind(lc) > 0 && Rnd(0, 2) == 0) {
    thread = 72;
  }
  // A super loser still alive, or the user's own character even if dead, may get the loss of
  // powers: one chance in four for other kinds, and no draw needed for kAlwaysSuper.
  if ((P.pDead[l] == 0 || lc == gam.gamChar) && super &&
      ((Kind(lc) != 0 && Rnd(0, 3) == 0) || Kind(lc) == kAlwaysSuper))
    thread = 75;
  const int history = IsChar(wc) && IsChar(lc) ? ToWhole(roster.charHistory[Row(wc)][Row(lc)]) : 0;
  // The size of the history is the identity it was made in: -2 matches a loser in super costume,
  // but not a civilian one unless the winner knows the secret. Its sign then picks 91 or 96.
  const bool recognised = std::abs(history) == Worn(loser) || Knows(wc, lc);
  if (history > 0 && Rnd(0, 2) == 0 && recognised) thread = 91;
  if (history < 0 && Rnd(0, 2) == 0 && recognised) thread = 96;
  platform::Log("Elimination context " + std::to_string(thread));
  return thread;
}

int GetWinContext(int speaker, int addressee) {
  const int a = TeamOf(speaker), b = TeamOf(addressee);
  const int ruler = Ruler(), old = OldRuler();
  const int sc = CharOf(speaker), ac = CharOf(addressee);
  int thread = 1;
  // Compares sides and not persons, so a new ruler from the same side counts as kept.
  const bool kept = TeamOfChar(ruler) == TeamOfChar(old);
  if (kept) {
    if (TeamOfChar(ruler) == a) thread = 1;
    if (TeamOfChar(ruler) == b) thread = 11;
  } else {
    if (ruler == sc) thread = 21;
    if (ruler == ac) thread = 31;
    if (old == sc) thread = 36;
    if (old == ac) thread = 26;
    // From here the tests look at each side's share of districts and, coming later, replace the
    // personal topics above. With no_areas 12, a speaker's side that now rules here gets 85 when
    // it holds 11 and 87 when it holds all 12.
    if (Territory(a) > no_areas / 2 && Rnd(0, 3) == 0) thread = 81;
    if (Territory(a) < Territory(b) && Rnd(0, 3) == 0) thread = 82;
    if (Territory(a) == 0 && a == TeamOfChar(old)) thread = 83;
    if (Territory(b) == 0 && b == TeamOfChar(old)) thread = 84;
    if (Territory(a) == no_areas - 1 && a == TeamOfChar(ruler)) thread = 85;
    if (Territory(b) == no_areas - 1 && a == TeamOfChar(ruler)) thread = 86;
    if (Territory(a) == no_areas && a == TeamOfChar(ruler)) thread = 87;
    if (Territory(b) == no_areas && a == TeamOfChar(ruler)) thread = 88;
  }
  // A teamless speaker facing a hero also takes the villain's sign: topic 36 becomes -36, which
  // Victory reads back as topic 36 in the villain's voice.
  const bool villain = a == kVillains || (a == kNoTeam && b == kHeroes);
  platform::Log("Win context " + std::to_string(villain ? -thread : thread));
  return villain ? -thread : thread;
}
