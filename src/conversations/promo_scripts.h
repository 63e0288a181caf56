// Promo scripts as tables: each promo is a row of pages (talk), an optional question with its
// two answers and a reply to each, read by one runner. The families are chosen by the id's
// range; a family whose words are not written yet has an empty table, and a promo with no row
// ends at once. The war family chooses its lines as it runs (storylines/war_promos.h).
//
// Lines may name the roles: {1} the addressee, {2} the speaker, {3} the subject, as the promo
// calls them; {moment} is the time the time machine recorded.
#pragma once

#include <span>
#include <string>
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
};

struct PromoConsequence {
  PromoEffect kind = PromoEffect::kNone;
  int value = 0;
  int detail = 0;
};

struct PromoPage {
  int role = kSpeaker;  // who speaks: the speaker, or the addressee (a thought, a reply)
  int eyes = 2;         // 1 angry, 2 neutral, 3 happy, 0 as they are
  int gesture = 0;      // 0 the speaker's random gesture, else a pose or negative taunt row
  const char* lineA = "";
  const char* lineB = "";
  PromoConsequence effect{};  // once: mid-page on a talk page, from the first line on a reply
};

struct PromoScript {
  int id = 0;
  std::span<const PromoPage> talk{};
  const char* optionA = nullptr;     // the agreeing answer; null: no question, the talk ends it
  const char* optionB = nullptr;     // the refusing answer
  std::span<const PromoPage> yes{};  // the reply to the first answer
  std::span<const PromoPage> no{};   // the reply to the second
  PromoConsequence onYes{}, onNo{};  // as the outcome begins, before its reply
  int photoRole = 0;                 // the role whose head shows top right, 0 none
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
