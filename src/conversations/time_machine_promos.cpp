#include "conversations/time_machine_promos.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "conversations/exit_promos_standin.h"
#include "conversations/promo_engine_standin.h"
#include "conversations/promo_page_standin.h"
#include "conversations/promo_standin.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "platform/log.h"
#include "world/door_table.h"
#include "world/exits.h"

namespace {

struct TalkPage {
  int eyes;  // 1 angry, 2 neutral, 3 happy
  const char* lineA;
  const char* lineB;  // nullptr: the recorded moment, as its stamp reads
};

struct QuestionPromo {
  int id;
  std::array<TalkPage, 2> pages;
  const char* optionA;  // agrees
  const char* optionB;  // refuses
  int goOnYes;          // the scene end that the first answer asks for
};

// The user thinks aloud to himself in the machine; nobody else takes part.
constexpr std::array<QuestionPromo, 2> kPromos = {{
    {kPromoRecordTime,
     {{{3, "Do I really want to keep this moment", "as the time I can come back to?"},
       {2, "Once I record over the old moment,", "there is no way back to it."}}},
     "Yes, record new time.",
     "No, keep existing record.",
     kDoorRecordTime},
    {kPromoTravelBack,
     {{{3, "Do I really want to go back to", nullptr},
       {2, "Once I go back, I may never", "find my way to this time again."}}},
     "Yes, go back in time.",
     "No, stay in this time.",
     kDoorTravelBack},
}};

const QuestionPromo* Running() {
  for (const QuestionPromo& q : kPromos)
    if (q.id == promo.matchPromo) return &q;
  return nullptr;
}

std::string RecordedMoment() {
  return gam.gamTimeLog + " on " + gam.gamDateLog + " " + gam.gamYearLog + "?";
}

std::string Tag(const QuestionPromo& q) { return "Promo " + std::to_string(q.id); }

void End(const QuestionPromo& q, const std::string& how) {
  platform::Log(Tag(q) + " ended" + how);
  promo.matchPromo = 0;
}

}  // namespace

bool TimeMachinePromo() {
  const QuestionPromo* running = Running();
  if (running == nullptr) return false;
  const QuestionPromo& q = *running;
  const int self = promoPages.promoActor[1];
  // A promo set running without a start has no page yet: it reads as the first.
  const int page = std::max(1, promoPageState.promoPage);
  const int tim = promo.promoTim;
  promo.optionA = q.optionA;
  promo.optionB = q.optionB;

  if (promo.negStage == 0) {
    if (page == 1 && tim <= 0) promo.promoFoc = self;
    if (tim <= 0) return true;
    if (page > static_cast<int>(q.pages.size())) {
      NextStage(1);
      return true;
    }
    const TalkPage& talk = q.pages[static_cast<std::size_t>(page - 1)];
    MakeSpeech(self, 0, talk.eyes, 0);
    promo.promoLineA = talk.lineA;
    promo.promoLineB = talk.lineB != nullptr ? std::string(talk.lineB) : RecordedMoment();
    if (tim == 1)
      platform::Log(Tag(q) + " page " + std::to_string(page) + ": " + promo.promoLineA + " / " +
                    promo.promoLineB);
    return true;
  }
  if (promo.negStage == 2 && tim > 0) {
    if (promo.negVerdict > 0) {
      scr.go = q.goOnYes;
      End(q, "; to the time machine");
    } else {
      End(q, "; the user stays");
    }
  }
  return true;
}
