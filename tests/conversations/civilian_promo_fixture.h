// The fixture of the district, cell and power promo tests: the peer promos' scene (the user 1,
// a speaker 2 and a subject 3), with the Prison Block's cells standing, and a table of cases,
// each a promo started as its delivery starts it and run to its end on one answer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "conversations/peer_promo_fixture.h"
#include "conversations/promo_opportunities.h"
#include "conversations/promo_scripts.h"
#include "world/fixtures.h"

namespace peer_test {

constexpr int kUserCell = 1, kSpeakerCell = 2;  // the cells the tests lock people in
constexpr int kNoSpeaker = 0;                   // the case's promo is the user's own thought

struct CivilianCase {
  int id;
  int answer;  // 0: the promo asks nothing
  std::function<void()> setUp;
  std::function<void(const Lines&)> check;
  About about = About::kNothing;
  int speaker = kSpeakerP;
};

// A situation the speaker's rules look at, the promos they ask for (id to argument) and one
// they must not ask for.
struct Situation {
  const char* what;
  std::function<void()> setUp;
  std::map<int, int> asked;
  int never = 0;
};

class CivilianPromoTest : public PeerPromoTest {
 public:
  void SetUp() override {
    PeerPromoTest::SetUp();
    fixtures.no_cells = kCells;
  }

  // Person p stands inside cell c, its door shut.
  static void LockIn(int p, int c) {
    players.pX[Row(p)] = fixtures.cellX[Row(c)];
    players.pY[Row(p)] = players.pGround[Row(p)] = fixtures.cellY[Row(c)] + 20;
    fixtures.cellLocked[Row(c)] = kCellShut;
    fixtures.cellLockSpeed[Row(c)] = 0;
  }
  static bool Opening(int c) { return fixtures.cellLockSpeed[Row(c)] < 0; }

  // Every case from a fresh scene, to its end, with the lines it showed checked for fills.
  void RunCases(std::span<const CivilianCase> cases) {
    for (const CivilianCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "promo " << c.id << " answer " << c.answer);
      SetUp();
      if (c.setUp) c.setUp();
      if (c.speaker == kNoSpeaker) {
        TriggerPromo(0, kUser, c.id);
      } else {
        Start(c.id, c.about);
      }
      ASSERT_EQ(promo.matchPromo, c.id);
      c.check(RunToEnd(c.answer));
    }
  }

  // What the speaker's rules ask to queue for the user in one look at him, whatever the
  // chances draw: the civilian ids, each with its argument.
  static std::map<int, int> Asked() {
    std::map<int, int> asked;
    riskPromoWatch = [&](int c, int id, int arg, int) {
      if (c == 2 && id >= 200 && id <= 299) asked[id] = arg;
    };
    gam.gamMode = 1;
    FindPromos(kSpeakerP, kUser);
    riskPromoWatch = nullptr;
    return asked;
  }

  // Each situation from a fresh scene: the rules ask for its promos with their arguments.
  void CheckSituations(std::span<const Situation> situations) {
    for (const Situation& c : situations) {
      SCOPED_TRACE(c.what);
      SetUp();
      c.setUp();
      const std::map<int, int> asked = Asked();
      for (const auto& [id, arg] : c.asked) {
        ASSERT_EQ(asked.count(id), 1u) << id;
        EXPECT_EQ(asked.at(id), arg) << id;
      }
      if (c.never != 0) {
        EXPECT_EQ(asked.count(c.never), 0u) << c.never;
      }
    }
  }

  // Every row of the table has a case for each of its answers.
  static void ExpectEveryRowCovered(std::span<const PromoScript> rows,
                                    std::span<const CivilianCase> cases) {
    for (const PromoScript& s : rows)
      for (int answer : s.optionA != nullptr ? std::vector<int>{1, 2} : std::vector<int>{0}) {
        bool found = false;
        for (const CivilianCase& c : cases) found = found || (c.id == s.id && c.answer == answer);
        EXPECT_TRUE(found) << s.id << " answer " << answer;
      }
  }
};

}  // namespace peer_test
