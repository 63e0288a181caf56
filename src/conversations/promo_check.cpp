#include "conversations/promo_check.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "animation/gesture_tables.h"
#include "conversations/promo.h"
#include "conversations/promo_scripts.h"
#include "conversations/promo_scripts_trivia.h"
#include "conversations/promo_scripts_war.h"

namespace {

using Problems = std::vector<std::string>;

bool Said(const char* text) { return text != nullptr && *text != '\0'; }

// The peer, law-officer and lesson promos the game queues and starts, each with its talk pages and
// whether it asks: a row lost or cut short would leave people silent where they should talk.
struct ListedPromo {
  int id;
  int talkPages;
  bool asks;
};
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
    {154, 1, false}, {155, 1, false}, {156, 1, false}, {301, 1, false}, {305, 1, true},
    {601, 3, false}, {602, 4, false}, {603, 4, false}, {604, 3, false}, {605, 4, false},
    {606, 3, false}, {607, 5, false}, {608, 5, false}, {609, 5, false}, {610, 6, false},
    {611, 4, false}, {612, 5, false}, {613, 5, false}, {614, 5, false}, {615, 4, false},
    {616, 3, false}, {617, 6, false}, {618, 4, false}, {619, 5, false}, {620, 5, false},
    {621, 5, false}, {622, 3, false}, {623, 4, false}, {624, 4, false}, {625, 3, false},
    {626, 5, false}, {627, 7, false}, {628, 3, false},
};

// A name in braces that no fill knows would show as it stands.
std::string UnknownFill(const char* text) {
  if (text == nullptr) return "";
  const std::string_view line = text;
  for (std::size_t at = line.find('{'); at != std::string_view::npos; at = line.find('{', at + 1)) {
    const std::size_t end = line.find('}', at);
    if (end == std::string_view::npos) return std::string(line.substr(at));
    const std::string_view key = line.substr(at, end - at + 1);
    if (!IsPromoFill(key)) return std::string(key);
  }
  return "";
}

void CheckFills(const std::string& where, std::initializer_list<const char*> lines,
                Problems& problems) {
  for (const char* line : lines) {
    const std::string unknown = UnknownFill(line);
    if (!unknown.empty()) problems.push_back(where + " names " + unknown + ", which nothing fills");
  }
}

// A pose the file holds and that differs from the neutral pose in some limb.
bool Authored(const PoseLibrary& library, int pose) {
  if (!PoseInLibrary(library, pose)) return false;
  for (int limb = 1; limb <= no_limbs; ++limb)
    if (!(GetLimbPose(library, pose, limb) == NeutralLimb(limb))) return true;
  return false;
}

// A gesture is an authored pose, or a taunt-table row whose two poses are authored.
std::string GestureProblem(const PoseLibrary& library, int gesture) {
  if (gesture > 0)
    return Authored(library, gesture) ? "" : "pose " + std::to_string(gesture) + " is not authored";
  const int row = -gesture;
  if (row < 1 || row > no_taunts) return "taunt row " + std::to_string(row) + " does not exist";
  const TauntRow& t = tauntTable[static_cast<std::size_t>(row)];
  for (int pose : {t.tauntAnimA, t.tauntAnimB})
    if (!Authored(library, pose))
      return "taunt row " + std::to_string(row) + " plays pose " + std::to_string(pose) +
             ", which is not authored";
  return "";
}

void CheckPages(const PoseLibrary& library, int id, const char* part,
                std::span<const PromoPage> pages, Problems& problems) {
  for (std::size_t k = 0; k < pages.size(); ++k) {
    const PromoPage& page = pages[k];
    const std::string where =
        "promos: " + std::to_string(id) + " " + part + " page " + std::to_string(k + 1);
    if (!Said(page.lineA) && !Said(page.lineB)) problems.push_back(where + " has no words");
    CheckFills(where, {page.lineA, page.lineB}, problems);
    for (const PromoLines& v : page.variants) {
      if (!Said(v.lineA) && !Said(v.lineB))
        problems.push_back(where + " has a variant without words");
      CheckFills(where, {v.lineA, v.lineB}, problems);
    }
    if (page.role != kSpeaker && page.role != kAddressee)
      problems.push_back(where + " is spoken by role " + std::to_string(page.role));
    if (page.gesture != 0) {
      const std::string problem = GestureProblem(library, page.gesture);
      if (!problem.empty()) problems.push_back(where + ": its gesture's " + problem);
    }
  }
}

}  // namespace

Problems PromoScriptProblems(const PoseLibrary& library) {
  Problems problems;
  for (const PromoScript* s : AllPromoScripts()) {
    const std::string where = "promos: " + std::to_string(s->id);
    if (s->talk.empty()) problems.push_back(where + " says nothing before it ends");
    CheckPages(library, s->id, "talk", s->talk, problems);
    CheckPages(library, s->id, "first reply", s->yes, problems);
    CheckPages(library, s->id, "second reply", s->no, problems);
    const bool asks = s->optionA != nullptr || s->optionB != nullptr;
    if (asks && (!Said(s->optionA) || !Said(s->optionB)))
      problems.push_back(where + " asks a question without two answers");
    if (!asks && (!s->yes.empty() || !s->no.empty()))
      problems.push_back(where + " has replies to a question it never asks");
    CheckFills(where + " question", {s->optionA, s->optionB}, problems);
    for (const PromoLines& v : s->answers) {
      if (!Said(v.lineA) || !Said(v.lineB))
        problems.push_back(where + " has a question variant without two answers");
      CheckFills(where + " question", {v.lineA, v.lineB}, problems);
    }
  }
  for (const ListedPromo& listed : kListed) {
    const std::string where = "promos: " + std::to_string(listed.id);
    const PromoScript* s = FindPromoScript(listed.id);
    if (s == nullptr) {
      problems.push_back(where + " has no script in " + PromoFamilyName(listed.id));
      continue;
    }
    if (static_cast<int>(s->talk.size()) != listed.talkPages)
      problems.push_back(where + " talks " + std::to_string(s->talk.size()) + " pages, not " +
                         std::to_string(listed.talkPages));
    if ((s->optionA != nullptr) != listed.asks)
      problems.push_back(where + (listed.asks ? " asks nothing" : " asks a question"));
  }
  for (int gesture : libGesture) {
    const std::string problem = GestureProblem(library, gesture);
    if (!problem.empty()) problems.push_back("promos: the speakers' random gesture's " + problem);
  }
  const Problems war = WarLineProblems();
  problems.insert(problems.end(), war.begin(), war.end());
  const Problems trivia = TriviaLineProblems();
  problems.insert(problems.end(), trivia.begin(), trivia.end());
  return problems;
}
