#include "conversations/phone_calls.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/scene_props.h"
#include "platform/log.h"
#include "platform/url_fetch.h"
#include "storylines/tutorials.h"

namespace {

constexpr int kPhoneAtEar = 1001;  // the pose of a phone held to the ear
constexpr int kNeutralEyes = 2;
constexpr int kStand = 0;
constexpr int kReceiverTicks = 30;               // the user's person lifting a wall receiver
constexpr int kTalkLeast = 30, kTalkMost = 300;  // a computer person on the phone, ticks
constexpr int kMissionOffer = 500, kMissionCall = 540;
constexpr int kTutorialCalls = 600, kFirstTrivia = 681, kLastTrivia = 692;

// The maker's calls and how often each comes up, out of their sum.
struct MakerCall {
  int id;
  int weight;
};
constexpr std::array<MakerCall, 5> kMakerCalls = {
    {{403, 19}, {404, 22}, {405, 22}, {406, 22}, {407, 11}}};

// The maker's two pages, as the build sets them; only web links are ever opened.
constexpr std::string_view kPageNames[] = {"", HALLOWMERE_NETWORK_1, HALLOWMERE_NETWORK_2};
constexpr std::string_view kPageLinks[] = {"", HALLOWMERE_NETWORK_1_LINK,
                                           HALLOWMERE_NETWORK_2_LINK};
constexpr bool WebLink(std::string_view link) {
  return link.starts_with("https://") || link.starts_with("http://");
}
static_assert(WebLink(kPageLinks[1]) && WebLink(kPageLinks[2]),
              "HALLOWMERE_NETWORK_1_LINK and _2_LINK must be http:// or https:// links");

std::size_t Row(int n) { return static_cast<std::size_t>(n); }
bool Person(int p) { return p >= 1 && p <= players.no_plays && p < kPlayerRows; }
bool Char(int c) { return c >= 1 && c <= no_chars; }

int MakerCallDrawn() {
  int sum = 0;
  for (const MakerCall& c : kMakerCalls) sum += c.weight;
  int r = Rnd(0, sum - 1);
  for (const MakerCall& c : kMakerCalls) {
    if (r < c.weight) return c.id;
    r -= c.weight;
  }
  return kMakerCalls.back().id;
}

// A computer person stands and talks on the phone for `ticks`.
void TalkFor(int person, int ticks) {
  auto& p = players;
  const std::size_t n = Row(person);
  p.pTaunt[n] = ticks;
  p.pTauntFrame[n] = kPhoneAtEar;
  ChangeAnim(person, kStand);
  p.pAnimTim[n] = -ticks;
}

// A follow-up call that waited takes the chosen call's place; nobody says it in person then.
int WaitingCall(int call) {
  const int waiting = gam.gamPhonePromo;
  if (waiting <= 0) return call;
  gam.gamPhonePromo = 0;
  for (int c = 1; c <= no_chars; ++c) {
    double& pending = roster.charPromo[Row(c)];
    if (std::abs(ToWhole(pending)) == waiting) pending = 0;
  }
  return waiting;
}

}  // namespace

int ChoosePhoneCall(int person) {
  const int c = Person(person) ? CharacterOfPerson(person) : 0;
  const int kind = Char(c) ? ToWhole(roster.charTransform[Row(c)]) : 0;
  for (;;) {
    int call = Rnd(410, 424);
    if (Rnd(0, 6) == 0) call = MakerCallDrawn();
    // No call for these draws; and nobody can know a secret identity a person does not have.
    const bool rejected = call == 411 || call == 414 || (call == 421 && kind <= 0);
    if (opt.optTutorials > 0) {
      const int n = Rnd(0, no_tutorials * 3);
      if (n >= 1 && n <= no_tutorials && TutorialViable(n) > 0) call = kTutorialCalls + n;
    }
    if (Rnd(0, 4) == 0) call = Rnd(kFirstTrivia, kLastTrivia);
    if (gam.gamMission > 0) {
      const int client = mission.missionClient;
      const bool away =
          !Char(client) || ToWhole(roster.charLocation[Row(client)]) != gam.gamLocation;
      if (away && Rnd(0, 1) == 0) call = kMissionCall;
    } else if (gam.gamMode > 0 && Rnd(0, 1) == 0) {
      call = kMissionOffer;
    }
    if (!rejected) return call;
  }
}

void AnswerPhone(int person, int prop) {
  if (!Person(person)) return;
  if (prop >= 1 && Row(prop) < weaps.weapRinging.size()) weaps.weapRinging[Row(prop)] = 0;
  players.pEyes[Row(person)] = kNeutralEyes;
  if (person == players.matchPlayer && promo.matchPromo == 0) {
    const int call = WaitingCall(ChoosePhoneCall(person));
    platform::Log("Triggering phone promo " + std::to_string(call));
    TriggerPromo(0, person, call);
  }
  if (players.pControl[Row(person)] == 0) TalkFor(person, Rnd(kTalkLeast, kTalkMost));
}

void FakePhoneCall(int person) {
  if (!Person(person)) return;
  if (players.pControl[Row(person)] == 0) {
    TalkFor(person, Rnd(kTalkLeast, kTalkMost));
    return;
  }
  players.pTaunt[Row(person)] = kReceiverTicks;
  players.pTauntFrame[Row(person)] = kPhoneAtEar;
}

const char* MakerPageName(int page) {
  return page == 1 || page == 2 ? kPageNames[page].data() : "";
}

const char* MakerPageLink(int page) {
  return page == 1 || page == 2 ? kPageLinks[page].data() : "";
}

bool OpenMakerPage(int page) {
  const std::string link = MakerPageLink(page);
  if (!WebLink(link)) {
    platform::LogError("The maker's page " + std::to_string(page) + " has no web link");
    return false;
  }
  platform::Log("Opening the maker's page " + link);
  return platform::OpenUrlInBrowser(link);
}
