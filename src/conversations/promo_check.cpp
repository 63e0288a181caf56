/*
 * Gathers faults in the conversation data as text lines; an empty list means no check found one.
 * Control starts in PromoScriptProblems, which walks the scripts, then compares the listed ids
 * with the scripts found for them, then tests the random gestures and the mission, war and trivia
 * lines. The helpers append to the one Problems list passed by reference, or return a fragment
 * that the caller puts a place in front of. Nothing here stops at the first faulty script, so one
 * run reports faults from all the groups.
 */
#include "conversations/promo_check.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "animation/gesture_tables.h"
#include "conversations/promo.h"
#include "conversations/promo_scripts.h"
#include "conversations/promo_scripts_missions.h"
#include "conversations/promo_scripts_trivia.h"
#include "conversations/promo_scripts_war.h"
#include "conversations/war_talk.h"

namespace {

using Problems = std::vector<std::string>;

// Null and empty text both count as no words, so callers can pass an unset line straight in.
bool Said(const char* text) { return text != nullptr && *text != '\0'; }

// The peer, civilian, law-officer and lesson promos the game queues and starts, each with its
// talk pages and whether it asks: a row lost or cut short would leave people silent where they
// should talk.
struct ListedPromo {
  int id;
  // Compared exactly with the size of the script's talk, so an added page is reported as well as a
  // lost one.
  int talkPages;
  // Compared with whether the script's optionA is set.
  bool asks;
};
// Changing a script's talk length or question means changing its row too: {127, 2, true} demands
// two talk pages and a question.
constexpr ListedPromo kListed[] = {
    {101, 1, false}, {102, 1, false}, {103, 1, true},  {104, 1, false}, {105, 1, false},
    {106, 1, false}, {107, 1, false}, {108, 1, true},  {109, 1, false}, {110, 1, false},
    {111, 1, false}, {112, 1, false}, {113, 1, false}, {114, 1, false}, {115, 1, false},
    {117, 1, true},  {118, 1, false}, {119, 1, false}, {120, 1, false}, {121, 1, false},
    {122, 1, false}, {123, 1, false}, {124, 1, false}, {125, 1, false}, {126, 1, false},
    {127, 2, true},  {128, 2, true},  {131, 1, true},  {132, 1, true},  {133, 1, true},
    {134, 1, true},  {137, 2, true},  {139, 2, true},  {142, 1, true},  {143, 1, true},
    {144, 1, true},  {145, 1, false}, {146, 1, true},  {147, 1, false}, {148, 1, false},
    {149, 1, false}, {150, 1, false}, {151, 2, true},  {152, 1, true},  {153, 2, false},
    {154, 1, false}, {155, 1, false}, {156, 1, false}, {157, 2, true},  {158, 2, true},
    {159, 2, true},  {160, 1, false}, {161, 2, false}, {162, 2, true},  {163, 1, true},
    {164, 2, false}, {176, 1, false}, {177, 1, false}, {178, 1, false}, {179, 1, false},
    {180, 1, false}, {185, 1, false}, {186, 1, false}, {187, 1, false}, {188, 1, false},
    {189, 2, true},  {194, 1, false}, {195, 1, false}, {196, 2, true},  {197, 2, true},
    {198, 2, true},  {200, 1, false}, {201, 1, false}, {204, 1, true},  {205, 1, true},
    {206, 1, true},  {207, 1, true},  {209, 1, false}, {210, 1, false}, {211, 1, false},
    {212, 1, false}, {213, 1, false}, {214, 1, false}, {215, 3, false}, {216, 1, true},
    {217, 1, true},  {218, 1, false}, {219, 2, true},  {220, 2, true},  {221, 2, true},
    {222, 1, false}, {223, 1, true},  {224, 1, true},  {225, 1, false}, {226, 1, false},
    {227, 1, false}, {228, 2, true},  {229, 2, true},  {230, 1, false}, {231, 2, true},
    {232, 2, true},  {233, 2, true},  {234, 2, true},  {301, 1, false}, {305, 1, true},
    {601, 3, false}, {602, 4, false}, {603, 4, false}, {604, 3, false}, {605, 4, false},
    {606, 3, false}, {607, 5, false}, {608, 5, false}, {609, 5, false}, {610, 6, false},
    {611, 4, false}, {612, 5, false}, {613, 5, false}, {614, 5, false}, {615, 4, false},
    {616, 3, false}, {617, 6, false}, {618, 4, false}, {619, 5, false}, {620, 5, false},
    {621, 5, false}, {622, 3, false}, {623, 4, false}, {624, 4, false}, {625, 3, false},
    {626, 5, false}, {627, 7, false}, {628, 3, false},
};
// The phone calls that answering a phone can choose.
constexpr ListedPromo kListedCalls[] = {
    {403, 2, false}, {404, 2, false}, {405, 2, false}, {406, 1, true},  {407, 1, true},
    {410, 1, false}, {412, 1, false}, {413, 1, false}, {415, 2, false}, {416, 1, false},
    {417, 1, false}, {418, 1, false}, {419, 3, false}, {420, 1, false}, {421, 1, false},
    {422, 2, false}, {423, 1, false}, {424, 1, false},
};

// A name in braces that no fill knows would show as it stands.
std::string UnknownFill(const char* text) {
  // An unset line names nothing, and the empty result means no fault.
  if (text == nullptr) return "";
  const std::string_view line = text;
  // Only the first unknown name is returned. With "{A} and {B", "{A}" is looked up first; if it is
  // known, the scan goes on from the next brace and returns "{B".
  for (std::size_t at = line.find('{'); at != std::string_view::npos; at = line.find('{', at + 1)) {
    const std::size_t end = line.find('}', at);
    // Without a closing brace there is no name to look up, so the rest of the line is the fault.
    if (end == std::string_view::npos) return std::string(line.substr(at));
    // The key keeps both braces, hence the + 1; IsPromoFill is asked with them on.
    const std::string_view key = line.substr(at, end - at + 1);
    if (!IsPromoFill(key)) return std::string(key);
  }
  return "";
}

// Adds at most one problem per line of text, so a second unknown name in the same line shows up
// only once the first is mended.
void CheckFills(const std::string& where, std::initializer_list<const char*> lines,
                Problems& problems) {
  for (const char* line : lines) {
    const std::string unknown = UnknownFill(line);
    if (!unknown.empty()) problems.push_back(where + " names " + unknown + ", which nothing fills");
  }
}

// A pose the file holds and that differs from the neutral pose in some limb.
bool Authored(const PoseLibrary& library, int pose) {
  // Tested before any limb is read, so GetLimbPose is asked only about poses the library holds.
  if (!PoseInLibrary(library, pose)) return false;
  // Limbs count from 1, and a single one off neutral is enough.
  for (int limb = 1; limb <= no_limbs; ++limb)
    if (!(GetLimbPose(library, pose, limb) == NeutralLimb(limb))) return true;
  return false;
}

// A gesture is an authored pose, or a taunt-table row whose two poses are authored.
std::string GestureProblem(const PoseLibrary& library, int gesture) {
  // The sign picks the table: 137 is pose 137, while -16 is taunt row 16.
  if (gesture > 0)
    return Authored(library, gesture) ? "" : "pose " + std::to_string(gesture) + " is not authored";
  // A gesture of 0 would become row 0 and be reported as missing, so callers leave out 0 where it
  // means no gesture.
  const int row = -gesture;
  if (row < 1 || row > no_taunts) return "taunt row " + std::to_string(row) + " does not exist";
  // The row must have passed the range test above before it is used as an index.
  const TauntRow& t = tauntTable[static_cast<std::size_t>(row)];
  // Stops at the first unauthored pose of the two, so a row yields one fault at most.
  for (int pose : {t.tauntAnimA, t.tauntAnimB})
    if (!Authored(library, pose))
      return "taunt row " + std::to_string(row) + " plays pose " + std::to_string(pose) +
             ", which is not authored";
  return "";
}

// An empty span adds nothing; whether a part may be empty is for the caller to decide.
void CheckPages(const PoseLibrary& library, int id, const char* part,
                std::span<const PromoPage> pages, Problems& problems) {
  for (std::size_t k = 0; k < pages.size(); ++k) {
    const PromoPage& page = pages[k];
    // Pages are reported from 1, as promoPage counts them, while k starts at 0.
    const std::string where =
        "promos: " + std::to_string(id) + " " + part + " page " + std::to_string(k + 1);
    // One line is enough, since a page may leave either of its two unset.
    if (!Said(page.lineA) && !Said(page.lineB)) problems.push_back(where + " has no words");
    CheckFills(where, {page.lineA, page.lineB}, problems);
    for (const PromoLines& v : page.variants) {
      // A variant may come without words when it changes the eyes or the gesture; only one that
      // changes nothing at all is reported.
      const bool restyles = v.eyes != kPageEyes || v.gesture != kPageGesture;
      if (!Said(v.lineA) && !Said(v.lineB) && !restyles)
        problems.push_back(where + " has a variant without words");
      CheckFills(where, {v.lineA, v.lineB}, problems);
      // kPageGesture is left out because the page's own gesture is tested further down.
      if (v.gesture != kPageGesture && v.gesture != 0) {
        const std::string problem = GestureProblem(library, v.gesture);
        if (!problem.empty()) problems.push_back(where + ": a variant's gesture's " + problem);
      }
    }
    // The subject, role 3, may be spoken to but may not speak a page.
    if (page.role != kSpeaker && page.role != kAddressee)
      problems.push_back(where + " is spoken by role " + std::to_string(page.role));
    // Listener 0 is allowed and means nobody; 1 to 3 are the roles.
    if (page.listener < 0 || page.listener > kSubject)
      problems.push_back(where + " is spoken to role " + std::to_string(page.listener));
    if (page.gesture != 0) {
      const std::string problem = GestureProblem(library, page.gesture);
      if (!problem.empty()) problems.push_back(where + ": its gesture's " + problem);
    }
  }
}

// The mission talks' words: every name in braces filled, every gesture authored.
void CheckMissionLines(const PoseLibrary& library, Problems& problems) {
  // Scans like UnknownFill, but asks IsMissionFill and reports each unknown name in the line, not
  // just the first.
  const auto fills = [&](const std::string& where, const char* text) {
    if (text == nullptr) return;
    const std::string_view line = text;
    for (std::size_t at = line.find('{'); at != std::string_view::npos;
         at = line.find('{', at + 1)) {
      const std::size_t end = line.find('}', at);
      const std::string_view key =
          end == std::string_view::npos ? line.substr(at) : line.substr(at, end - at + 1);
      // The missing brace is tested first, so an unclosed name is reported without being looked
      // up.
      if (end == std::string_view::npos || !IsMissionFill(key))
        problems.push_back(where + " names " + std::string(key) + ", which nothing fills");
    }
  };
  for (const MissionLine& l : MissionLines()) {
    const std::string where = "promos: " + std::to_string(l.id) + " page " + std::to_string(l.page);
    fills(where, l.lineA);
    fills(where, l.lineB);
    if (l.gesture != 0) {
      const std::string problem = GestureProblem(library, l.gesture);
      if (!problem.empty()) problems.push_back(where + ": its gesture's " + problem);
    }
  }
  for (const MissionQuestion& q : MissionQuestions()) {
    fills("promos: " + std::to_string(q.id) + " question", q.optionA);
    fills("promos: " + std::to_string(q.id) + " question", q.optionB);
  }
  // Appended as they come, with no place added in front.
  const Problems words = MissionLineProblems();
  problems.insert(problems.end(), words.begin(), words.end());
}

}  // namespace

// The order of the checks sets only the order of the report; none depends on what an earlier one
// found.
Problems PromoScriptProblems(const PoseLibrary& library) {
  Problems problems;
  for (const PromoScript* s : AllPromoScripts()) {
    const std::string where = "promos: " + std::to_string(s->id);
    // CheckPages stays silent on an empty span, so an empty talk has to be caught here.
    if (s->talk.empty()) problems.push_back(where + " says nothing before it ends");
    CheckPages(library, s->id, "talk", s->talk, problems);
    CheckPages(library, s->id, "first reply", s->yes, problems);
    CheckPages(library, s->id, "second reply", s->no, problems);
    CheckPages(library, s->id, "other second reply", s->noOther, problems);
    // The other second reply is an alternative to the second one, so it cannot stand alone.
    if (!s->noOther.empty() && s->no.empty())
      problems.push_back(where + " draws between two second replies but has one");
    // Either option being set counts as asking, so a script with just one answer is reported below
    // instead of passing as one without a question.
    const bool asks = s->optionA != nullptr || s->optionB != nullptr;
    if (asks && (!Said(s->optionA) || !Said(s->optionB)))
      problems.push_back(where + " asks a question without two answers");
    // noOther needs no mention: alone it is caught above, and beside a second reply it is caught
    // here.
    if (!asks && (!s->yes.empty() || !s->no.empty()))
      problems.push_back(where + " has replies to a question it never asks");
    CheckFills(where + " question", {s->optionA, s->optionB}, problems);
    // Stricter than for page variants: a question variant must bring both answers.
    for (const PromoLines& v : s->answers) {
      if (!Said(v.lineA) || !Said(v.lineB))
        problems.push_back(where + " has a question variant without two answers");
      CheckFills(where + " question", {v.lineA, v.lineB}, problems);
    }
  }
  // The two tables differ in length, so spans let one loop walk both.
  for (std::span<const ListedPromo> table :
       {std::span<const ListedPromo>(kListed), std::span<const ListedPromo>(kListedCalls)})
    for (const ListedPromo& listed : table) {
      const std::string where = "promos: " + std::to_string(listed.id);
      const PromoScript* s = FindPromoScript(listed.id);
      if (s == nullptr) {
        problems.push_back(where + " has no script in " + PromoFamilyName(listed.id));
        // Goes on to the next row, because the tests below read through s.
        continue;
      }
      if (static_cast<int>(s->talk.size()) != listed.talkPages)
        problems.push_back(where + " talks " + std::to_string(s->talk.size()) + " pages, not " +
                           std::to_string(listed.talkPages));
      // Reported in both directions: a listed question that is gone, and a question where the row
      // expects none.
      if ((s->optionA != nullptr) != listed.asks)
        problems.push_back(where + (listed.asks ? " asks nothing" : " asks a question"));
    }
  // GetNewPromoGesture draws from this table for speakers whose page sets no gesture, so a bad
  // entry would not be found through the scripts above.
  for (int gesture : libGesture) {
    const std::string problem = GestureProblem(library, gesture);
    if (!problem.empty()) problems.push_back("promos: the speakers' random gesture's " + problem);
  }
  CheckMissionLines(library, problems);
  const Problems war = WarLineProblems();
  problems.insert(problems.end(), war.begin(), war.end());
  const Problems talk = WarTalkProblems();
  problems.insert(problems.end(), talk.begin(), talk.end());
  const Problems trivia = TriviaLineProblems();
  problems.insert(problems.end(), trivia.begin(), trivia.end());
  return problems;
}
