/*
 * Supplies facts for characters to quote: world records and reading tips in two fixed tables, plus
 * functions that word them. A lookup walks its table and returns a pointer into it, or null. The
 * line builders look nothing up themselves; names and values come from the caller, and most
 * sentences are split into two parts meant to be shown in order. TriviaLineProblems goes through
 * the expected number ranges and checks that each has a usable row.
 */
#include "conversations/promo_scripts_trivia.h"

#include <string>

namespace {

// Each block of three must stay unbroken and apart from the other, because the check at the end
// tests only its first and last number.
constexpr int kPower = 2, kDefence = 3, kSpeed = 4;                 // civilian stats
constexpr int kSuperPower = 6, kSuperDefence = 7, kSuperSpeed = 8;  // super stats
constexpr int kAny = -1, kHeroes = 1, kVillains = 2;
// These share the values 1 and 2 with the sides above, so swapping the two columns in a row would
// compile unnoticed.
constexpr int kCivilian = 1, kSuper = 2;

// The columns are id, stat, side, identity and two words. Row 685, for example, compares super
// defence among heroes and is worded "toughest superhero". The words are lower case because they
// fall inside sentences.
constexpr WorldRecord kRecords[] = {
    {681, kSuperPower, kAny, kSuper, "strongest", "superhuman"},
    {682, kSuperDefence, kAny, kSuper, "toughest", "superhuman"},
    {683, kSuperSpeed, kAny, kSuper, "fastest", "superhuman"},
    {684, kSuperPower, kHeroes, kSuper, "strongest", "superhero"},
    {685, kSuperDefence, kHeroes, kSuper, "toughest", "superhero"},
    {686, kSuperSpeed, kHeroes, kSuper, "fastest", "superhero"},
    {687, kSuperPower, kVillains, kSuper, "strongest", "villain"},
    {688, kSuperDefence, kVillains, kSuper, "toughest", "villain"},
    {689, kSuperSpeed, kVillains, kSuper, "fastest", "villain"},
    {690, kPower, kAny, kCivilian, "strongest", "civilian"},
    {691, kDefence, kAny, kCivilian, "toughest", "civilian"},
    {692, kSpeed, kAny, kCivilian, "fastest", "civilian"},
};

// The optional second pair of lines is the wording for a controller, given for tips 12, 15 and 16.
// The others leave it null, which the check takes to mean there is none.
constexpr ReadingTip kTips[] = {
    {3, "Information can be found by using the taunt", "command near books, computers or tablets."},
    {4, "Scientists have discovered a third dimension", "to this universe! More on page 9..."},
    {5, "The special command in a grapple", "starts a special move."},
    {6, "Holding a direction while dropping an object", "throws it instead."},
    {7, "Run and pick-up together set fire", "to flammable objects."},
    {8, "Pressing run twice quickly jumps,", "and some can even fly that way."},
    {9, "Food or drink restores health", "and energy faster."},
    {10, "Sleeping somewhere restores health", "and energy faster."},
    {11, "Beating superior opponents", "improves your own powers."},
    {12, "Once it is activated, touch your portrait", "to change form.",
     "Once it is activated, press the left", "thumbstick to change form."},
    {13, "Change only when nobody is looking", "to protect your identity."},
    {14, "Projectiles can be aimed up or down", "by holding that direction."},
    {15, "Touch the bottom of the screen", "to pause the action.", "Press START or SELECT",
     "to pause the action."},
    {16, "Pinch the middle of the screen", "to zoom in or out.", "Press the left or right trigger",
     "to zoom in or out."},
};

// The null test must come first, as the second test reads through the pointer.
bool Said(const char* text) { return text != nullptr && *text != '\0'; }

}  // namespace

std::span<const WorldRecord> WorldRecords() { return kRecords; }

// The result points into the static table, so it never expires, but it is null for an unknown id
// such as 693 and must be tested before use.
const WorldRecord* FindWorldRecord(int id) {
  for (const WorldRecord& r : kRecords)
    if (r.id == id) return &r;
  return nullptr;
}

std::span<const ReadingTip> ReadingTips() { return kTips; }

// Searches by the tip's own number, which starts at 3 and so is not its index.
const ReadingTip* FindReadingTip(int thread) {
  for (const ReadingTip& t : kTips)
    if (t.thread == thread) return &t;
  return nullptr;
}

// Completes the openers below, which stop at "is the": "strongest villain in the whole world, at
// 87%". The first word is made a std::string because two plain char pointers can't be added. The
// value is printed as given, without limits.
std::string RecordLineTwo(const WorldRecord& record, int value) {
  return std::string(record.superlative) + " " + record.category + " in the whole world, at " +
         std::to_string(value) + "%";
}

std::string ReadRecordOpener(const std::string& holder) {
  return "It says here that " + holder + " is the";
}
std::string AskRecordOpener(const std::string& holder) {
  return "Did you know that " + holder + " is the";
}
std::string OwnRecordOpener(const std::string& addressee) {
  return "Did you know, " + addressee + ", that I am the";
}
std::string NoHolderLineA(const WorldRecord& record) {
  return std::string("There isn't a single ") + record.category;
}
// Takes the record only to pair with line A; the words are the same for every category.
std::string NoHolderLineB(const WorldRecord&) { return "left anywhere in the world!"; }

std::string BossLineA(const std::string& boss) { return "According to this, " + boss + " is"; }
std::string BossLineB(const std::string& place) { return "the boss of " + place + "."; }
std::string NoBossLineA(const std::string& place) { return "According to this, " + place; }
std::string NoBossLineB() { return "has no boss at the moment."; }
std::string IdentityLineA(const std::string& worn) {
  return "It says here that " + worn + " is secretly";
}
std::string IdentityLineB(const std::string& hidden) { return "none other than " + hidden + "!"; }

// An empty result means that both tables passed.
std::vector<std::string> TriviaLineProblems() {
  std::vector<std::string> problems;
  for (int thread = kFirstTip; thread <= kLastTip; ++thread) {
    const ReadingTip* t = FindReadingTip(thread);
    const std::string where = "trivia: tip " + std::to_string(thread);
    if (t == nullptr) {
      problems.push_back(where + " has no words");
      // Skips the remaining tests, which would read through the null pointer.
      continue;
    }
    if (!Said(t->lineA) || !Said(t->lineB)) problems.push_back(where + " lacks a line");
    // The first half catches a pair with one side null, the second a pair that is present but has
    // an empty line, such as "" beside real words.
    if ((t->padA != nullptr) != (t->padB != nullptr) ||
        (t->padA != nullptr && (!Said(t->padA) || !Said(t->padB))))
      problems.push_back(where + " has a controller wording without two lines");
  }
  for (int id = kFirstRecordPromo; id <= kLastRecordPromo; ++id) {
    const WorldRecord* r = FindWorldRecord(id);
    const std::string where = "trivia: record " + std::to_string(id);
    if (r == nullptr) {
      problems.push_back(where + " has no row");
      continue;
    }
    if (!Said(r->superlative) || !Said(r->category)) problems.push_back(where + " lacks a word");
    const bool super = r->identity == kSuper;
    // There is no skip here, so an unknown identity goes on to be tested against the civilian
    // stats: identity 3 with stat 6 yields two problems.
    if (r->identity != kCivilian && !super)
      problems.push_back(where + " names identity " + std::to_string(r->identity));
    // The conditional binds looser than ||, so each branch is a whole range test: 6 to 8 for
    // super, 2 to 4 otherwise. A super row with stat 3 is reported.
    if (super ? r->stat < kSuperPower || r->stat > kSuperSpeed
              : r->stat < kPower || r->stat > kSpeed)
      problems.push_back(where + " reads stat " + std::to_string(r->stat) +
                         ", which is not of its identity");
  }
  return problems;
}
