#include "conversations/promo_check.h"

#include <cstddef>
#include <span>

#include "animation/gesture_tables.h"
#include "conversations/promo.h"
#include "conversations/promo_scripts.h"
#include "conversations/promo_scripts_war.h"

namespace {

using Problems = std::vector<std::string>;

bool Said(const char* text) { return text != nullptr && *text != '\0'; }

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
  }
  for (int gesture : libGesture) {
    const std::string problem = GestureProblem(library, gesture);
    if (!problem.empty()) problems.push_back("promos: the speakers' random gesture's " + problem);
  }
  const Problems war = WarLineProblems();
  problems.insert(problems.end(), war.begin(), war.end());
  return problems;
}
