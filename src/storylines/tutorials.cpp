/*
 * Runs the page on which the user reads a tip or a fact and the one on which somebody asks about a
 * world record, and tells which lessons are open. On each tick the id in promo.matchPromo picks
 * reading or trivia. At tick 0 of page 1 the subject is chosen and kept in promoThread and
 * promoVariable; later ticks draw from those two, and the first tick above 0 on page 2 closes the
 * promo.
 */
#include "storylines/tutorials.h"

#include <cstddef>
#include <string>

#include "animation/gesture_tables.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/roster_queries.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "conversations/promo_scripts_trivia.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "world/locations.h"

namespace {

// promoThread holds one number whatever was found: -1 a ruler, 1 or 2 a reveal, else a record or
// tip id. The reveal numbers are also the identity worn, which ReadingPage uses to index charName.
constexpr int kBossThread = -1, kCivilianReveal = 1, kSuperReveal = 2;
constexpr int kSeated = 4;           // AnimId of a person on a seat
constexpr int kIdentityDraws = 100;  // draws before the identity reveal looks round the roster
constexpr int kMidPage = 50;         // the reveal's portrait turns to the hidden identity here

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

bool Given(int n) { return gam.gamTutorial[Row(n)] > 0; }

bool IsChar(int c) { return c >= 1 && c <= no_chars; }
bool InScene(int person) { return person >= 1 && person <= players.no_plays; }

int Identity(int c) { return ToWhole(roster.charCostume[Row(c)]) == 2 ? 2 : 1; }

std::string Tag() { return "Promo " + std::to_string(promo.matchPromo); }

void End() {
  platform::Log(Tag() + " ended");
  promo.matchPromo = 0;
}

void Show(const std::string& a, const std::string& b) {
  promo.promoLineA = a;
  promo.promoLineB = b;
  // Show runs on each tick of a page, so the log takes the first one alone.
  if (promo.promoTim == 1) platform::Log(Tag() + " page 1: " + a + " / " + b);
}

// The character's head in an identity, the identity it wears left as it was.
void PhotoIn(int c, int identity) {
  if (!IsChar(c)) return;
  double& worn = roster.charCostume[Row(c)];
  // DisplayPhoto is given a character and no identity, so the stored costume is switched for the
  // call and must be put back after it.
  const double kept = worn;
  worn = identity;
  DisplayPhoto(c);
  worn = kept;
}

// A character behind a mask who is not the user's and not in the Afterlife.
bool Revealable(int c) {
  // Any charTransform but 0 will do, so -1 counts as a mask too.
  return IsChar(c) && c != gam.gamChar && ToWhole(roster.charTransform[Row(c)]) != 0 &&
         ToWhole(roster.charLocation[Row(c)]) != 0;
}

// The subject of an identity reveal, 0 when nobody qualifies.
int RevealSubject() {
  // Rnd and the modulo below need at least one row.
  if (no_chars < 1) return 0;
  for (int k = 0; k < kIdentityDraws; ++k) {
    const int c = Rnd(1, no_chars);
    if (Revealable(c)) return c;
  }
  // Few qualify: go round the roster from a random place.
  const int start = Rnd(1, no_chars);
  // Visits each row once, wrapping at the end: with 10 rows and a start of 9 it tries 9, 10, 1, 2
  // and so on up to 8.
  for (int k = 0; k < no_chars; ++k) {
    const int c = (start - 1 + k) % no_chars + 1;
    if (Revealable(c)) return c;
  }
  return 0;
}

// What the reader finds, chosen at the page's set-up moment.
void ChooseReading() {
  // The tip is drawn first so that the later choices can fall back on it. Of the five draws, -1
  // and 0 keep it, 1 asks for a ruler, 2 for a reveal and 3 for a record.
  promo.promoThread = Rnd(kFirstTip, kLastTip);
  const int k = Rnd(-1, 3);
  if (k == 1) {
    promo.promoThread = kBossThread;
    promo.promoVariable = RandomLocation(0);
  } else if (k == 2) {
    // With no mask left to lift, the tip drawn stands.
    const int subject = RevealSubject();
    if (subject > 0) {
      promo.promoVariable = subject;
      promo.promoThread = Identity(subject) == 2 ? kSuperReveal : kCivilianReveal;
      DisplayPhoto(subject);
      // Learnt at set-up, before the page is read; from now on GetRelationship treats the
      // subject's two identities as one for the user.
      if (IsChar(gam.gamChar)) roster.charKnowledge[Row(gam.gamChar)][Row(subject)] = 1;
    }
  } else if (k == 3) {
    const int id = Rnd(kFirstRecordPromo, kLastRecordPromo);
    const WorldRecord* record = FindWorldRecord(id);
    const int holder = record != nullptr ? FindBestChar(record->stat, record->team) : 0;
    // A record nobody holds says nothing worth reading: the tip stands.
    if (holder > 0) {
      promo.promoThread = id;
      promo.promoVariable = holder;
    }
  }
}

int StatValue(int c, int stat) { return ToWhole(roster.charStat[Row(c)][Row(stat)]); }

// The reader keeps the use pose: the held prop's, or the computer's.
int ReadingPose(int reader) {
  const int held = players.pHolding[Row(reader)];
  if (held > 0) {
    const int type = PropType(held);
    if (type >= 1 && type <= no_weaptypes) return weapTypes.weapTaunt[Row(type)];
  }
  // Gestures that name a taunt row are passed as its negative.
  return players.pAnim[Row(reader)] == kSeated ? -kTauntTypingSeated : -kTauntTypingStanding;
}

void ReadingPage() {
  const int reader = promo.promoActor[kAddressee];
  if (InScene(reader)) MakeSpeech(reader, 0, 3, ReadingPose(reader));
  const int thread = promo.promoThread, subject = promo.promoVariable;
  const bool first = promo.promoTim == 1;
  if (thread == kBossThread) {
    const int place = subject;
    const std::string where = DescribeLocation(place);
    const int boss =
        place >= 0 && place <= no_locations ? ToWhole(locations.mapBoss[Row(place)]) : 0;
    if (!IsChar(boss)) {
      Show(NoBossLineA(where), NoBossLineB());
      return;
    }
    if (first) DisplayPhoto(boss);
    Show(BossLineA(GetPromoName(0, boss, 0)), BossLineB(where));
    return;
  }
  if ((thread == kCivilianReveal || thread == kSuperReveal) && IsChar(subject)) {
    const int hidden = thread == kCivilianReveal ? 2 : 1;
    // Matches a single tick, so the portrait turns once, halfway, while the lines stay the same.
    if (promo.promoTim == kMidPage) PhotoIn(subject, hidden);
    Show(IdentityLineA(roster.charName[Row(subject)][Row(thread)]),
         IdentityLineB(roster.charName[Row(subject)][Row(hidden)]));
    return;
  }
  // Record and tip ids share promoThread, so the record table is asked first and a number it does
  // not know is looked up as a tip.
  if (const WorldRecord* record = FindWorldRecord(thread); record != nullptr && IsChar(subject)) {
    if (first) PhotoIn(subject, record->identity);
    Show(ReadRecordOpener(roster.charName[Row(subject)][Row(record->identity)]),
         RecordLineTwo(*record, StatValue(subject, record->stat)) + ".");
    return;
  }
  const ReadingTip* tip = FindReadingTip(thread);
  // An unknown number reads as the first tip, which must therefore be in the table, as tip is used
  // unchecked below.
  if (tip == nullptr) tip = FindReadingTip(kFirstTip);
  // padA alone decides for both lines: a tip that has padA needs padB too, because Show takes them
  // as strings.
  const bool pad = opt.optGamepad > 0 && tip->padA != nullptr;
  Show(pad ? tip->padA : tip->lineA, pad ? tip->padB : tip->lineB);
}

// What the reader found, for the log.
std::string ItemName(int thread) {
  if (thread == kBossThread) return "a district's boss";
  if (thread == kCivilianReveal || thread == kSuperReveal) return "a secret identity";
  if (FindWorldRecord(thread) != nullptr) return "world record " + std::to_string(thread);
  return "tip " + std::to_string(thread);
}

void Reading() {
  const int page = promo.promoPage < 1 ? 1 : promo.promoPage;
  // Chosen once and not while drawing, so the random subject cannot change from tick to tick.
  if (page == 1 && promo.promoTim == 0) {
    ChooseReading();
    platform::Log(Tag() + " finds " + ItemName(promo.promoThread));
  }
  if (promo.promoTim <= 0) return;
  if (page >= 2) {
    End();
    return;
  }
  ReadingPage();
}

void TriviaPage(const WorldRecord& record) {
  const int teller = promo.promoActor[kSpeaker], user = promo.promoActor[kAddressee];
  // A teller who is no person in the scene, such as a caller, makes no speech here, but the lines
  // still show.
  if (InScene(teller)) MakeSpeech(teller, InScene(user) ? user : 0, 3, 0);
  const int subject = promo.promoVariable;
  if (!IsChar(subject)) {
    Show(NoHolderLineA(record), NoHolderLineB(record));
    return;
  }
  if (promo.promoTim == 1) PhotoIn(subject, record.identity);
  const bool own = subject == promo.promoChar[kSpeaker];
  Show(own ? OwnRecordOpener(promo.promoName[kAddressee])
           : AskRecordOpener(roster.charName[Row(subject)][Row(record.identity)]),
       RecordLineTwo(record, StatValue(subject, record.stat)) + "?");
}

void Trivia(const WorldRecord& record) {
  const int page = promo.promoPage < 1 ? 1 : promo.promoPage;
  if (page == 1 && promo.promoTim == 0) {
    promo.promoThread = record.id;
    promo.promoVariable = FindBestChar(record.stat, record.team);
  }
  if (promo.promoTim <= 0) return;
  if (page >= 2) {
    // A teller here in the scene, not a caller, becomes a friend.
    if (InScene(promo.promoActor[kSpeaker]))
      ChangeRelationship(promo.promoChar[kSpeaker], promo.promoChar[kAddressee], 1);
    End();
    return;
  }
  TriviaPage(record);
}

}  // namespace

int TutorialViable(int n) {
  // The range is tested before Given, which indexes gamTutorial without a check.
  if (n < 1 || n > no_tutorials || Given(n)) return 0;
  if (n >= 4 && n <= 9 && !Given(3)) return 0;
  // Lesson 9 also falls in the range above, so it needs both 3 and 7.
  if (n == 9 && !Given(7)) return 0;
  if ((n == 12 || n == 20) && !Given(11)) return 0;
  const int user = gam.gamChar;
  const bool powers = IsChar(user) && ToWhole(roster.charTransform[Row(user)]) != 0;
  if ((n == 13 || n == 18 || n == 19 || n == 27) && !powers) return 0;
  return 1;
}

bool TutorialPromos() {
  const int id = promo.matchPromo;
  if (id == kReadingPromo) {
    Reading();
    return true;
  }
  if (const WorldRecord* record = FindWorldRecord(id)) {
    Trivia(*record);
    return true;
  }
  return false;
}
