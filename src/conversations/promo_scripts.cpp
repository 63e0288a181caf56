#include "conversations/promo_scripts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "animation/animation_frame.h"
#include "bodies/condition.h"
#include "bodies/player.h"
#include "control/alerts.h"
#include "conversations/portraits.h"
#include "conversations/time_machine_promos.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "storylines/war_promos.h"

namespace {

constexpr int kMidPage = 50;  // a talk page's consequence runs once its clock reaches this
constexpr int kPutDown = 45;  // the state in which a person hands its held prop on

// One family of scripts, chosen by the id's range; later content joins a family's tables. A
// family whose promos choose their words as they run has a runner of its own, which says
// whether it knew the id.
struct PromoFamily {
  const char* name;
  int first, last;
  std::array<std::span<const PromoScript>, 2> tables;
  bool (*runner)() = nullptr;
};

const std::array<PromoFamily, 7>& Families() {
  static const std::array<PromoFamily, 7> families = {{
      {"PeerPromos", 100, 199, {TimeMachinePromoScripts(), {}}},
      {"CivilianPromos", 200, 299, {}},
      {"StaffPromos", 300, 399, {}},
      {"PhonePromos", 400, 499, {}},
      {"MissionPromos", 500, 599, {}},
      {"TutorialPromos", 600, 699, {}},
      {"WarPromos", 1000, 1999, {}, WarPromos},
  }};
  return families;
}

std::vector<std::span<const PromoScript>>& Added() {
  static std::vector<std::span<const PromoScript>> added;
  return added;
}

const PromoScript* Search(std::span<const PromoScript> table, int id) {
  for (const PromoScript& s : table)
    if (s.id == id) return &s;
  return nullptr;
}

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

std::string Tag() { return "Promo " + std::to_string(promo.matchPromo); }

void End(const char* how) {
  platform::Log(Tag() + " ended" + how);
  promo.matchPromo = 0;
}

bool InScene(int person) { return person >= 1 && person <= players.no_plays; }

void Consequence(const PromoConsequence& c) {
  const int addressee = promo.promoActor[kAddressee], speaker = promo.promoActor[kSpeaker];
  switch (c.kind) {
    case PromoEffect::kNone:
      return;
    case PromoEffect::kRelationship:
      ChangeRelationship(promo.promoChar[kAddressee], promo.promoChar[kSpeaker], c.value);
      break;
    case PromoEffect::kStat:
      ChangeStat(addressee, c.value, c.detail);
      break;
    case PromoEffect::kAnger:
      if (InScene(speaker) && InScene(addressee)) AlertPlayer(speaker, addressee);
      break;
    case PromoEffect::kCalm:
      for (int k : {addressee, speaker}) {
        if (!InScene(k)) continue;
        int& anger = players.pAnger[Row(k)];
        if (anger == addressee || anger == speaker) anger = 0;
      }
      break;
    case PromoEffect::kEndScene:
      scr.go = c.value;
      break;
    case PromoEffect::kGiveProp:
    case PromoEffect::kTakeProp: {
      const int giver = c.kind == PromoEffect::kGiveProp ? speaker : addressee;
      // The put-down state hands the prop to a fellow actor in reach.
      if (InScene(giver) && players.pHolding[Row(giver)] > 0) ChangeAnim(giver, kPutDown);
      break;
    }
  }
  platform::Log(Tag() + " consequence " + std::to_string(static_cast<int>(c.kind)) + " " +
                std::to_string(c.value));
}

// The page's speaker talks toward the other role; with no speaker in the scene the addressee
// thinks aloud.
void Speak(const PromoPage& page) {
  int who = promo.promoActor[Row(page.role == kAddressee ? kAddressee : kSpeaker)];
  if (who <= 0) who = promo.promoActor[kAddressee];
  const int other = who == promo.promoActor[kAddressee] ? promo.promoActor[kSpeaker]
                                                        : promo.promoActor[kAddressee];
  MakeSpeech(who, other, page.eyes, page.gesture);
  promo.promoLineA = FillPromoLine(page.lineA);
  promo.promoLineB = FillPromoLine(page.lineB);
}

void ShowPage(const PromoPage& page, const char* kind) {
  Speak(page);
  if (promo.promoTim == 1)
    platform::Log(Tag() + " " + kind + " " + std::to_string(promo.promoPage) + ": " +
                  promo.promoLineA + " / " + promo.promoLineB);
}

void Talk(const PromoScript& s) {
  // A promo set running without a start has no page yet: it reads as the first.
  const int page = std::max(1, promo.promoPage);
  if (page == 1 && promo.promoTim <= 0) {
    const int first = s.talk.empty() ? kSpeaker : s.talk[0].role;
    const int foc = promo.promoActor[Row(first)];
    promo.promoFoc = foc > 0 ? foc : promo.promoActor[kAddressee];
    if (promo.promoTim == 0 && s.photoRole > 0) DisplayPhoto(promo.promoChar[Row(s.photoRole)]);
  }
  if (promo.promoTim <= 0) return;
  if (page > static_cast<int>(s.talk.size())) {
    if (s.optionA != nullptr) {
      NextStage(kStageQuestion);
    } else {
      End("");
    }
    return;
  }
  const PromoPage& p = s.talk[Row(page - 1)];
  ShowPage(p, "page");
  if (promo.promoTim >= kMidPage && promo.promoReact < page) {
    promo.promoReact = page;
    Consequence(p.effect);
  }
}

void Outcome(const PromoScript& s) {
  if (promo.promoTim <= 0) return;
  const bool yes = promo.negVerdict > 0;
  const std::span<const PromoPage> reply = yes ? s.yes : s.no;
  const int page = std::max(1, promo.promoPage);
  if (promo.promoReact < page) {
    promo.promoReact = page;
    if (page == 1) Consequence(yes ? s.onYes : s.onNo);
    if (page <= static_cast<int>(reply.size())) Consequence(reply[Row(page - 1)].effect);
  }
  if (page > static_cast<int>(reply.size())) {
    End(yes ? " on the first answer" : " on the second answer");
    return;
  }
  ShowPage(reply[Row(page - 1)], "reply");
}

// The family's own runner, for an id no table holds; false when it has none or knows no id.
bool RunFamily(int id) {
  for (const PromoFamily& f : Families())
    if (id >= f.first && id <= f.last && f.runner != nullptr) return f.runner();
  return false;
}

}  // namespace

const PromoScript* FindPromoScript(int id) {
  for (std::span<const PromoScript> table : Added())
    if (const PromoScript* s = Search(table, id)) return s;
  for (const PromoFamily& f : Families()) {
    if (id < f.first || id > f.last) continue;
    for (std::span<const PromoScript> table : f.tables)
      if (const PromoScript* s = Search(table, id)) return s;
  }
  return nullptr;
}

std::vector<const PromoScript*> AllPromoScripts() {
  std::vector<const PromoScript*> all;
  for (std::span<const PromoScript> table : Added())
    for (const PromoScript& s : table) all.push_back(&s);
  for (const PromoFamily& f : Families())
    for (std::span<const PromoScript> table : f.tables)
      for (const PromoScript& s : table) all.push_back(&s);
  return all;
}

const char* PromoFamilyName(int id) {
  for (const PromoFamily& f : Families())
    if (id >= f.first && id <= f.last) return f.name;
  return "";
}

void AddPromoScripts(std::span<const PromoScript> table) { Added().push_back(table); }
void ClearAddedPromoScripts() { Added().clear(); }

std::string FillPromoLine(const char* line) {
  std::string out = line != nullptr ? line : "";
  const std::array<std::pair<const char*, std::string>, 4> fills = {{
      {"{1}", promo.promoName[kAddressee]},
      {"{2}", promo.promoName[kSpeaker]},
      {"{3}", promo.promoName[kSubject]},
      {"{moment}", gam.gamTimeLog + " on " + gam.gamDateLog + " " + gam.gamYearLog},
  }};
  for (const auto& [key, text] : fills) {
    for (std::size_t at = out.find(key); at != std::string::npos;
         at = out.find(key, at + text.size()))
      out.replace(at, std::string(key).size(), text);
  }
  return out;
}

void RunPromoScript() {
  const PromoScript* s = FindPromoScript(promo.matchPromo);
  if (s == nullptr && RunFamily(promo.matchPromo)) return;
  if (s == nullptr) {
    // Its family has no words for it yet: it ends before anyone waits on it.
    End(std::string("; ")
            .append(PromoFamilyName(promo.matchPromo))
            .append(" has no script")
            .c_str());
    return;
  }
  if (s->optionA != nullptr) {
    promo.optionA = s->optionA;
    promo.optionB = s->optionB != nullptr ? s->optionB : "";
  }
  if (promo.negStage == kStageTalk) Talk(*s);
  if (promo.negStage == kStageOutcome) Outcome(*s);
}
