// Promo scripts as tables: each promo is a row of pages (talk), an optional question with its
// two answers and a reply to each, read by one runner. The families are chosen by the id's
// range; a family whose words are not written yet has an empty table, and a promo with no row
// ends at once. The war family chooses its lines as it runs (storylines/war_promos.h).
//
// Lines may name the roles: {1} the addressee, {2} the speaker, {3} the subject, as the promo
// calls them; {moment} is the time the time machine recorded. A promo about a prop names it from
// its argument: {prop} (lower case, "thing" when it names none), {props} its plural, {a prop}
// with "a", "an" or "some", {verb} "eat", "drink" or "take" by its use; {place} is the location
// as a sentence says it, {mapname} its table name in lower case; {he} and {him} are the
// subject's words, {He} capitalised; {civilian} and {super} the speaker's two names, {1 civilian}
// and {1 super} the addressee's, {super3} the subject's super name. Of the subject's gender too:
// {his}, {guy} ("guy", "girl"), {man}, {boyfriend} and {Boyfriend} capitalised; of the
// addressee's: {man1}, {him1} and {Boyfriend1}. {legacy} is the super name a handover passed on;
// {power} the speaker's power, {flight} "jump" or "fly" as he takes off; {rulers} "people",
// "heroes" or "villains" by the side of the location's ruler.
// A call's subject drawn at its start (promo.promoVariable): {3place} where the subject is;
// {a tip prop} and {tip prop place} a prop of the stock with "a" and where it lies,
// {a tip item} and {tip item place} the same of an item.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversations/promo.h"

enum class PromoEffect {
  kNone,
  kRelationship,  // ChangeRelationship(addressee, speaker, value)
  kStat,          // ChangeStat(addressee, value = stat 2..4, detail = change)
  kAnger,         // the speaker turns on the addressee
  kCalm,          // both drop their anger at each other
  kEndScene,      // go = value
  kGiveProp,      // the speaker's held prop goes to the addressee's hand
  kTakeProp,      // the addressee's held prop goes to the speaker's hand
  // Acts between two roles a and b (kAddressee, kSpeaker, kSubject):
  kRelate,         // ChangeRelationship(a, b, value)
  kHate,           // a comes to hate b (-11) unless a already does, or worse
  kOwnFeeling,     // a's own stored level toward b becomes value (one way only)
  kAngerAt,        // a's person goes for b's (b 0, or b not in the scene: a calms down)
  kAlert,          // AlertPlayer(a, b): a computer a turns on b (b absent: on nobody)
  kFetchProp,      // a computer speaker with empty hands goes for the argument's prop (value 1:
                   // only while it is in the scene)
  kFetchHeld,      // a computer speaker with empty hands goes for the addressee's held prop
  kFetchItem,      // a computer speaker carrying nothing goes for the argument's item
  kHandOver,       // the addressee puts his prop down standing or walking, else drops it
  kLetGoItem,      // the addressee lets go of the item he carries
  kGetUp,          // the addressee leaves his place; value: the kLeave... flags
  kHeal,           // the addressee's health is whole and his injury gone
  kCopyCostume,    // b dresses in a's worn costume (clothes only) and is redrawn
  kJoinTeam,       // a's character joins team value
  kLearnIdentity,  // a's character learns b's secret identity
  kJoinTeamOf,     // a's character joins b's team as it is now
  kPartnerUp,      // BecomePartners(a, b): a takes b's team, no side-change reactions
  kSplitUp,        // a's and b's links naming each other are cleared, nothing else
  kPursue,         // a's person fights b's, follows it and focuses on it
  kRelateEither,   // ChangeRelationship(a, b, value or detail, either as likely)
  // Districts, cells and powers:
  kLearnChanger,      // kLearnIdentity while b is in civilian clothes and has powers
  kOpenCell,          // the cell that holds a's person opens, when it is still locked
  kJoinSide,          // a's character joins b's team; value: the kSide... flags
  kSidekick,          // a becomes b's partner, when b has none
  kRestorePowers,     // a's powers come back (Gradual when none) and a's change starts
  kLearnPower,        // a's character takes b's power
  kLearnFlight,       // a's character takes b's kind of flight
  kHandOverIdentity,  // giver a hands his super identity and powers to heir b
  kSerum,             // a's kind of powers becomes value, and a's change starts as it needs
  kOpenMakerPage,     // the maker's page value (1 or 2) opens in the browser
  kCountLesson,       // the running lesson counts as given once more
  kBefriend,          // ChangeRelationship(a, b, value), only while a's person is in the scene
  kDemonstrate,       // a standing or walking computer speaker picks up (value 44) or drops (45)
                      // on the spot, taking nothing
};

// kJoinSide: whose team, and when.
inline constexpr int kSideAtStart = 1;  // b's team at the start, else his team now
inline constexpr int kSideIfApart = 2;  // only when the two began on different teams

// kGetUp: from which places the addressee gets up.
inline constexpr int kLeaveBed = 1;         // lying asleep (104) gets up (105)
inline constexpr int kLeaveSeat = 2;        // seated, riding or asleep in a seat (4, 6, 7) gets off
inline constexpr int kLeaveSeatAsleep = 4;  // asleep in a seat (7) gets off

// Once at the page's moment, or on every tick of the page while its lines show.
enum class PromoTiming { kOnce, kEveryTick };

struct PromoConsequence {
  PromoEffect kind = PromoEffect::kNone;
  int value = 0;
  int detail = 0;
  int a = kSpeaker, b = kAddressee;
  PromoTiming when = PromoTiming::kOnce;
};

// The moment of a page's once-only acts: mid-page on a talk page, the first line on a reply,
// unless the page names the other.
enum class PromoMoment { kUsual, kMidPage, kFirstLine };

// A line variant for a page (or, on a script, for its two answers), taken when its condition
// holds; a null line keeps the one before. Every variant that holds applies, in order.
enum class PromoIf {
  kAddresseeHero,  // the addressee's team at the start
  kAddresseeVillain,
  kAddresseeNone,
  kSpeakerHero,  // the speaker's team at the start
  kSpeakerVillain,
  kSpeakerFond,        // the speaker likes the addressee (above 0)
  kSpeakerLoves,       // the speaker loves the addressee (11 or more)
  kSpeakerInCostume,   // the speaker wears his super identity
  kSpeakerNone,        // the speaker's team at the start is none
  kSameTeam,           // the two had the same team at the start
  kSpeakerDislikes,    // the speaker dislikes the addressee (below 0)
  kPartners,           // either is the other's partner
  kArgumentRaised,     // the argument is above 0 (a change into the super identity)
  kHeroesLead,         // the Hero team rules more districts than the Villain team
  kAlways,             // holds always: a variant with one condition
  kSpeakerStoredFond,  // the speaker's stored level toward the addressee is above 0, in any
                       // identity
  kSubjectHero,        // the subject's team at the start
  kSubjectVillain,
  kSubjectCouldChange,  // the subject is in civilian clothes and has powers
  kGamepad,             // the user plays with a game controller
  kPlayStationPad,      // ... one that names its face buttons by shape
  kSwipeControl,        // the user's person is steered by swipes
  kBlockButtonLayout,   // the grab and block buttons swapped
};
inline constexpr int kPageEyes = -1;           // a variant keeps the page's eyes
inline constexpr int kPageGesture = -1000000;  // a variant keeps the page's gesture
struct PromoLines {
  PromoIf when = PromoIf::kSpeakerFond;
  const char* lineA = nullptr;
  const char* lineB = nullptr;
  PromoIf also = PromoIf::kAlways;  // a second condition that must hold as well
  int eyes = kPageEyes;             // the eyes and gesture the page shows instead
  int gesture = kPageGesture;
};

struct PromoPage {
  int role = kSpeaker;  // who speaks: the speaker, or the addressee (a thought, a reply)
  int eyes = 2;         // 1 angry, 2 neutral, 3 happy, 0 as they are
  int gesture = 0;      // 0 the speaker's random gesture, else a pose or negative taunt row
  const char* lineA = "";
  const char* lineB = "";
  PromoConsequence effect{};  // once: mid-page on a talk page, from the first line on a reply
  std::span<const PromoConsequence> acts{};  // more acts, once at the moment or every tick
  PromoMoment moment = PromoMoment::kUsual;
  std::span<const PromoLines> variants{};
  int listener = 0;  // the role spoken to, 0 the other of speaker and addressee
  int lateEyes = 0;  // the eyes once the page clock passes kPromoLateEyes, 0 the page's eyes
};
inline constexpr int kPromoLateEyes = 30;

struct PromoScript {
  int id = 0;
  std::span<const PromoPage> talk{};
  const char* optionA = nullptr;     // the agreeing answer; null: no question, the talk ends it
  const char* optionB = nullptr;     // the refusing answer
  std::span<const PromoPage> yes{};  // the reply to the first answer
  std::span<const PromoPage> no{};   // the reply to the second
  PromoConsequence onYes{}, onNo{};  // as the outcome begins, before its reply
  int photoRole = 0;                 // the role whose head shows top right, 0 none
  std::span<const PromoLines> answers{};  // variants of the two answers
  // In the question, once the first answer is chosen: kOnce acts at that tick, kEveryTick ones
  // on every tick until the outcome.
  std::span<const PromoConsequence> onAnswer{};
  std::span<const PromoConsequence> closing{};  // on the tick the promo ends by its own rows
  bool photoOtherIdentity = false;              // the photo shows the speaker as he is not dressed
  // A second reply to the second answer: with one, that answer's verdict is drawn -1 (`no`) or
  // -2 (this) as the outcome's first page starts.
  std::span<const PromoPage> noOther{};
  bool silentCaller = false;  // with no speaker in the scene only the lines show, nobody acts
};

// Runs this tick of the running promo's script (the engine's dispatch step).
void RunPromoScript();
// The script row of a promo id, null when its family has none yet.
const PromoScript* FindPromoScript(int id);
// Every script row the runner can find (added tables first), for the data check.
std::vector<const PromoScript*> AllPromoScripts();
// The family that runs an id ("PeerPromos", ...), or "" for ids no family holds.
const char* PromoFamilyName(int id);
// Adds a table searched before the families (test tables); the table must outlive its use.
void AddPromoScripts(std::span<const PromoScript> table);
void ClearAddedPromoScripts();
// A line with its role names and the recorded moment filled in.
std::string FillPromoLine(const char* line);
// True for a name in braces that FillPromoLine fills ("{prop}").
bool IsPromoFill(std::string_view key);

// Builders for script rows.
namespace promo_rows {
inline constexpr int kEyesKept = 0, kEyesAngry = 1, kEyesNeutral = 2, kEyesHappy = 3;
// Role a changes its relationship with role b to `code` (both ways).
constexpr PromoConsequence Relate(int code, int a = kSpeaker, int b = kAddressee) {
  return {PromoEffect::kRelate, code, 0, a, b};
}
constexpr PromoConsequence Hate(int a = kSpeaker, int b = kAddressee) {
  return {PromoEffect::kHate, 0, 0, a, b};
}
// Role a goes for role b; b 0 calms a down.
constexpr PromoConsequence AngerAt(int a = kSpeaker, int b = kAddressee) {
  return {PromoEffect::kAngerAt, 0, 0, a, b};
}
constexpr PromoConsequence Calm() { return AngerAt(kSpeaker, 0); }
constexpr PromoConsequence Act(PromoEffect kind, int value = 0, int a = kSpeaker,
                               int b = kAddressee) {
  return {kind, value, 0, a, b};
}
// Role a changes its relationship with role b to one of two codes, drawn.
constexpr PromoConsequence RelateEither(int code, int other, int a = kSpeaker, int b = kAddressee) {
  return {PromoEffect::kRelateEither, code, other, a, b};
}
constexpr PromoConsequence EveryTick(PromoConsequence c) {
  c.when = PromoTiming::kEveryTick;
  return c;
}
}  // namespace promo_rows
