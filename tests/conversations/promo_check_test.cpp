/*
 * Runs the promo script checker over the game's own scripts and then over small tables of
 * deliberately faulty ones. The fixture reads the pose library from the game's data, and the
 * checker looks gestures up in it. Faulty rows are added to the live script table, the checker is
 * run afresh, and its messages are searched for the expected text. Added rows must be cleared
 * after each test, or the test that expects no problems would see them.
 */
#include "conversations/promo_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/pose_library.h"
#include "conversations/promo_scripts.h"
#include "platform/app_files.h"
#include "test_support.h"

namespace {

class PromoCheckTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::string text, reason;
    ASSERT_TRUE(
        platform::ReadWholeFile(hallowmere_test::SourceDir() + "/data/Frames.txt", &text, &reason))
        << reason;
    read_ = ReadFrames(text);
    ASSERT_TRUE(read_.ok);
  }
  // The added scripts sit in a table outside the fixture, so they would outlast the test that
  // added them.
  void TearDown() override { ClearAddedPromoScripts(); }

  // Runs the whole check again on each call, so rows added between two calls are taken into
  // account. A part of a message is enough for a match.
  bool Reported(const std::string& text) const {
    for (const std::string& p : PromoScriptProblems(read_.library))
      if (p.find(text) != std::string::npos) return true;
    return false;
  }

  FramesRead read_;
};

TEST_F(PromoCheckTest, EveryScriptAndWarLineOfTheGameIsSound) {
  const std::vector<std::string> problems = PromoScriptProblems(read_.library);
  // Adds one failure per problem and carries on, so a single run lists all of them.
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

constexpr PromoPage kSilent[] = {{kSpeaker, 2, 0, "", ""}};
constexpr PromoPage kUnposed[] = {{kSpeaker, 2, 1299, "Hello.", ""}};
// A negative gesture names a taunt row by its size, so -99 is reported as row 99, while the
// positive 1299 above is looked up as a pose.
constexpr PromoPage kNoRow[] = {{kSpeaker, 2, -99, "Hello.", ""}};
constexpr PromoPage kFine[] = {{kSpeaker, 2, 0, "Hello.", ""}};

TEST_F(PromoCheckTest, EachKindOfFaultInAScriptIsReported) {
  // Each row has one fault and its own id, so a message can be traced to the row that caused it.
  static constexpr PromoScript kBad[] = {
      {.id = 171, .talk = kSilent},
      {.id = 172, .talk = kUnposed},
      {.id = 173, .talk = kNoRow},
      {.id = 174, .talk = kFine, .optionA = "Yes."},
      {.id = 176, .talk = kFine, .yes = kFine},
      {.id = 177},
  };
  AddPromoScripts(kBad);
  EXPECT_TRUE(Reported("171 talk page 1 has no words"));
  EXPECT_TRUE(Reported("172 talk page 1: its gesture's pose 1299 is not authored"));
  EXPECT_TRUE(Reported("173 talk page 1: its gesture's taunt row 99 does not exist"));
  EXPECT_TRUE(Reported("174 asks a question without two answers"));
  EXPECT_TRUE(Reported("176 has replies to a question it never asks"));
  EXPECT_TRUE(Reported("177 says nothing before it ends"));
}

// The words here are given but empty, which is a fault. The restyled variants below leave them
// unset, which is allowed.
constexpr PromoLines kMute[] = {{PromoIf::kSpeakerFond, "", ""}};
constexpr PromoLines kHalfAnswer[] = {{PromoIf::kAddresseeHero, "Yes.", nullptr}};
constexpr PromoPage kTypo[] = {{.lineA = "Give me that {porp}!"}};
constexpr PromoPage kMuteVariant[] = {{.lineA = "Hello.", .variants = kMute}};
constexpr PromoPage kTwoPages[] = {{.lineA = "Hello."}, {.lineA = "Again."}};
constexpr PromoPage kLine[] = {{.lineA = "Hello."}};
// Variants that change only the look are sound, but their gesture must be authored.
constexpr PromoLines kRestyled[] = {{.when = PromoIf::kAddresseeHero, .eyes = 3},
                                    {.when = PromoIf::kAddresseeVillain, .gesture = 1299}};
constexpr PromoPage kRestyledPage[] = {{.lineA = "Hello.", .variants = kRestyled}};

TEST_F(PromoCheckTest, EachKindOfFaultInAPeerRowIsReported) {
  static constexpr PromoScript kBad[] = {
      {.id = 171, .talk = kTypo},
      {.id = 172, .talk = kMuteVariant},
      {.id = 173, .talk = kLine, .optionA = "Yes.", .optionB = "No.", .answers = kHalfAnswer},
      {.id = 101, .talk = kTwoPages},  // shadows the game's own row
      {.id = 305, .talk = kLine},
      {.id = 174, .talk = kRestyledPage},
  };
  // Checked before the rows are added, to show that the game's own 101 is sound and that the later
  // report comes from the row shadowing it.
  EXPECT_FALSE(Reported("promos: 101"));
  AddPromoScripts(kBad);
  EXPECT_TRUE(Reported("171 talk page 1 names {porp}, which nothing fills"));
  EXPECT_TRUE(Reported("172 talk page 1 has a variant without words"));
  EXPECT_TRUE(Reported("173 has a question variant without two answers"));
  EXPECT_TRUE(Reported("promos: 101 talks 2 pages, not 1"));
  EXPECT_TRUE(Reported("promos: 305 asks nothing"));
  // The first restyled variant changes only the eyes and must pass. The same page is still
  // reported below, for the second variant's gesture.
  EXPECT_FALSE(Reported("174 talk page 1 has a variant without words"));
  EXPECT_TRUE(Reported("174 talk page 1: a variant's gesture's pose 1299 is not authored"));
}

}  // namespace
